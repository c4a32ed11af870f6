#pragma once

#include "core/game_entity.h"

namespace bonbonia {

class Items;

// `multi_mutator`: turns the block it is created at into a multiball: the block fades out, changes,
// fades back in, and input returns 65 frames after the converter came.
class MultiMutator : public GameEntity {
 public:
  MultiMutator() : MultiMutator(kind_multi_mutator) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { fade_out = 0, change = 1, done = 2 };

 protected:
  explicit MultiMutator(KindId kind) : GameEntity(kind) {}
  // What the block becomes.
  virtual void convert(Items& block);

 private:
  void fade_out_block();
  void change_block();
  void finish();

  EntityId block_ = kNoEntity;  // the block being converted
};

}  // namespace bonbonia
