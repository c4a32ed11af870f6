#pragma once

#include "core/game_entity.h"

namespace bonbonia {

class items;

// Turns the block it is created at into a multiball: the block fades out, changes, fades back
// in, and input returns 65 frames after the converter came.
class multi_mutator : public GameEntity {
 public:
  multi_mutator() : multi_mutator(kind_multi_mutator) {}

  void on_create() override;
  void on_timer(int timer) override;

 protected:
  explicit multi_mutator(KindId kind) : GameEntity(kind) {}
  // What the block becomes.
  virtual void convert(items& block);

 private:
  void fade_out_block();
  void change_block();
  void finish();

  EntityId block_ = kNoEntity;  // the block being converted
};

}  // namespace bonbonia
