#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A share button on the panel of a won level: a release posts the level won to the share sheet
// once, and the button shows itself used. The coin bonus for sharing is not paid yet.
class share_button : public GameEntity {
 public:
  share_button(KindId kind, const SpriteSheet& picture, int activity)
      : GameEntity(kind), picture_(picture), activity_(activity) {}

  void on_create() override;
  void on_release() override;
  void report_fields(FieldReport& out) const override;

  int trigger = 0;     // used, and locked for the rest of the panel's life
  int give_bonus = 0;  // coins to pay for the use

 private:
  const SpriteSheet& picture_;
  int activity_;  // the share sheet's preferred activity
};

}  // namespace bonbonia
