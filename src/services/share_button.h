#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A share button, on the main menu or on the panel of a won level: a release posts to the share
// sheet and pays a small coin bonus shortly after. On the menu it unlocks again 50 seconds
// later; on the panel it works once.
class ShareButton : public GameEntity {
 public:
  ShareButton(KindId kind, const SpriteSheet& picture, int activity)
      : GameEntity(kind), picture_(picture), activity_(activity) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_release() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { unlock = 5, pay = 7 };

  int trigger = 0;     // used, and locked for now
  int give_bonus = 0;  // coins to pay for the use

 private:
  const SpriteSheet& picture_;
  int activity_;  // the share sheet's preferred activity
};

}  // namespace bonbonia
