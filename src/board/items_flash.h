#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `items_flash`: a goal flash: a copy of a cleared block flying to its colour-goal icon.
class ItemsFlash : public GameEntity {
 public:
  explicit ItemsFlash(int picture) : GameEntity(kind_items_flash), picture_(picture) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { fly = 0 };  // heads for its icon
  // With no icon to catch it, it goes once it arrives.
  void on_path_end() override { scene().remove(*this); }

  int picture() const { return picture_; }

 private:
  int picture_;
};

}  // namespace bonbonia
