#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// What a continue offer sells and how it looks.
struct OfferTerms {
  const char* gain_caption;  // "+5 Moves" or "+30 Seconds"
  int first_pulse;           // frames from creation to its first pulse
  int extra_moves;           // moves given back
  int extra_seconds;         // seconds added; the level clock starts again
  bool warns_when_short;     // a release with too few coins turns the coin counter red
};

// A paid continue on the end panel of a level lost on its moves or its seconds: 50 coins take
// the panel away and give the same board more to play with.
class ContinueOffer : public GameEntity {
 public:
  ContinueOffer(KindId kind, const OfferTerms& terms) : GameEntity(kind), terms_(terms) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_timer(int timer) override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  enum Timer { swell = 5, settle = 6 };

  static constexpr int kPrice = 50;

 private:
  void buy();
  void take_the_panel_away();
  void give_the_gain();
  void resume_play();

  const OfferTerms& terms_;
};

}  // namespace bonbonia
