#pragma once

#include "core/game_entity.h"

namespace bonbonia {

class Items;

// `block_top`: the spawner above one column: drops a new block whenever its place is free.
class BlockTop : public GameEntity {
 public:
  BlockTop() : GameEntity(kind_block_top) {}

  void on_create() override;
  void on_end_step() override;
  void report_fields(FieldReport& out) const override;

  int size = 90;  // cell size

 private:
  void choose_kind(Items& block);
  bool try_bomb(Items& block);
  bool try_cherry(Items& block);
  bool try_crate(Items& block);
};

// Number of blocks on the board that are bombs / crates.
int count_bombs(const Scene& scene);
int count_crates(const Scene& scene);

// Makes the block a crate over a new random colour.
void make_crate(Items& block, Random& random, int lowest_colour, int highest_colour);

}  // namespace bonbonia
