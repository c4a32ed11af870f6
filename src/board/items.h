#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

struct LineRule;
class LevelControl;

// `items`: the block, the one playing piece of the board. The same type serves the start blocks of
// the initial fill (kind block_gamestart_empty), which turn in place into blocks (kind items).
class Items : public GameEntity {
 public:
  // A start block takes a random colour and waits unseen for the flip; a block runs its
  // creation steps and waits hidden above its column.
  explicit Items(bool start_block);

  void on_create() override;
  void on_step() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_right_release() override;
  void on_path_end() override;
  void on_remove() override;
  void on_outside_scene() override;
  void on_draw(Canvas& canvas) override;

  // Gives the block a picture and the kind that goes with it (see the kind table).
  void set_picture(int picture) { frame = picture; }
  int picture() const { return static_cast<int>(frame); }

  int block_image = 0;        // what the block matches as: 1..6, 23, 24, 25
  int block_special = 0;      // 0 none, 1 horizontal, 2 vertical, 3 multiball, 4 nine-block
  int bomb_block = -1;        // -1 not a bomb, else moves left before it explodes
  int unswappable_block = 0;  // cannot be pressed or swapped into
  int boxtag = 0;             // crate mark: 0 none, 1 crate, 2 cracked crate
  int dropper_block = 0;      // an uncollected magic cherry
  int hidden = 1;             // not in play: waiting above its column or being removed
  int matched = 0;            // mark of the line search
  int matched_tracker = 0;    // copy of `matched` taken when cleared by a line
  int have_i_already_been_triggered = 0;  // its special clearing has fired
  int blue_effect = 0;                    // 0 line match, 1 nine-block blast, 2 line special
  double fade_alpha = 1;                  // opacity during a fade
  std::string fade_dir;                   // "out" or "in" while a fade runs
  int multi_block = kNoEntity;            // block_image a multiball targets
  EntityId lit_tile = kNoEntity;          // border tile a nine-block lit over it

 private:
  void fall_and_land();
  void land();
  void wait_again_if_off_the_board();
  bool column_full_and_still(const LevelControl& board, int c) const;
  void collect_cherry_if_resting_on_floor();
  void fade_step();
  void pulse_if_about_to_explode();
  bool press_refused();
  void make_special_or_queue();
  enum class Shape { made, decided, none };  // what one direction's shape rules came to
  Shape apply_line_rules(const LineRule& rule, int b, double here, double pressed);
  void become(int picture, int image, int special);

  bool start_block_;
};

// The border tile in the block's cell takes back the picture it had before it was lit.
void revert_background_image(Items& block);

// Makes the block a bomb of a random colour with ten moves left.
void create_random_bomb_block(Items& block, Random& random);

}  // namespace bonbonia
