#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// What the colour and cherry goal icons share: the goal's picture, its progress under it, the
// tick once it is met, and the celebration when a cleared block flies in.
class GoalIcon : public GameEntity {
 public:
  GoalIcon(KindId kind, int picture) : GameEntity(kind), picture_(picture) {}

  void on_create() override;
  void on_overlap(Entity& other) override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;

  enum Timer { swell = 10, settle = 11 };

 protected:
  virtual int made() const = 0;
  virtual int required() const = 0;
  // The count shown before the "/".
  virtual int shown_made() const { return made(); }

 private:
  int picture_;
};

}  // namespace bonbonia
