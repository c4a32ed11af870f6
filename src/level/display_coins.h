#pragma once

#include "core/game_entity.h"
#include "services/coin_bonus.h"

namespace bonbonia {

// `display_coins`: the coin counter: shows `coins`, credits the coins that fly into it and saves
// them at once, counts rewards in one coin at a time, and turns red to warn that the coins are too
// few.
class DisplayCoins : public GameEntity, public CoinCounter {
 public:
  DisplayCoins() : GameEntity(kind_display_coins) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_timer(int timer) override;
  void on_overlap(Entity& other) override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;
  void count_in_bonus(int coins) override;
  void report_fields(FieldReport& out) const override;

  enum Timer {
    count_in = 0,   // one more coin counts in
    swell = 5,      // a pulse
    swell_end = 6,  // and back
    warning = 9,    // too few coins for what was asked: it turns red
    warning_end = 10,
  };

  // Too few coins for what the player asked: the number turns red for a moment, from next frame.
  void warn_of_too_few_coins() { set_timer(warning, 1); }

  // The level is left: the coins still flying here and those still counting in are paid at
  // once, and saved.
  void pay_what_is_owed();

  Colour mycolour = kWhite;  // colour of the number: white, or red while warning
  int tmp_add = 0;           // coins still to count in, one at a time

  static constexpr int kCoinValue = 5;  // what one flying coin is worth

 private:
  void pulse();
};

}  // namespace bonbonia
