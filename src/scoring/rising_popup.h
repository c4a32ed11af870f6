#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// What item_scoreup and superbonus share: they rise, appear after 25 frames and slow down, pulse
// the area with which they push each other apart, and go after 80 frames.
class RisingPopup : public GameEntity {
 public:
  using GameEntity::GameEntity;

  void on_create() override;
  void on_step() override;
  void on_timer(int timer) override;

  enum Timer {
    slow_down = 0,  // shown, and slower every few frames
    gone = 1,
    swell = 5,   // the pulse of the area, out
    shrink = 6,  // and back
  };

 protected:
  // The area that overlaps other pop-ups at scale 1, with its reference point.
  void set_area(double width, double height, double origin_x, double origin_y);
  // Moves 20 units up (dir -1) or down (dir +1).
  void push(int dir);
  // Pushed by another pop-up of its own kind. Both would move the same way and slide along
  // together, so only the one already on that side (or the newer, when level) moves: they part.
  void give_way(const Entity& other, int dir);

 private:
  double area_w_ = 0;
  double area_h_ = 0;
  double area_ox_ = 0;
  double area_oy_ = 0;
};

}  // namespace bonbonia
