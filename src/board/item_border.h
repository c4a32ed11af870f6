#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `item_border`: the border tile of one cell; a nine-block blast lights it for a while.
class ItemBorder : public GameEntity {
 public:
  explicit ItemBorder(int picture) : GameEntity(kind_item_border), picture_(picture) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { remember_image = 5 };
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  // Back to the picture it had before it was lit.
  void restore_old_image();

  int old_image = -1;  // picture to return to; -1 until 60 frames after creation

 private:
  int picture_;
};

}  // namespace bonbonia
