#pragma once

#include "core/game_entity.h"

namespace bonbonia {

class items;

// The spawner above one column: drops a new block whenever its place is free.
class block_top : public GameEntity {
 public:
  block_top() : GameEntity(kind_block_top) {}

  void on_create() override;
  void on_end_step() override;
  void report_fields(FieldReport& out) const override;

  int size = 90;  // cell size

 private:
  void choose_kind(items& block);
  bool try_bomb(items& block);
  bool try_cherry(items& block);
  bool try_crate(items& block);
};

// Number of blocks on the board that are bombs / crates.
int count_bombs(const Scene& scene);
int count_crates(const Scene& scene);

// Makes the block a crate over a new random colour.
void make_crate(items& block, Random& random, int lowest_colour, int highest_colour);

}  // namespace bonbonia
