#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

struct LineRule;
class LevelControl;

// The block pictures, the frames of `match_items`: one for each kind of block. A plain block's
// picture is its colour; a cherry, a multiball and a nine-block match as their picture (it is their
// block_image).
namespace picture {
enum Frame : int {
  blank = 0,  // a block being cleared, a fired nine-block; a colour shows again the next frame
  first_plain = 1,  // plain blocks of colours 1..6
  last_plain = 6,
  first_across = 7,  // horizontal line specials of colours 1..6
  last_across = 12,
  first_down = 13,  // vertical line specials of colours 1..6
  last_down = 18,
  bomb_of_colour_1 = 19,  // (20 is not used)
  crate = 21,             // drawn over a crated block, never a block's own picture
  cracked_crate = 22,
  magic_cherry = 23,
  multiball = 24,
  nine_block = 25,
  bomb_of_colour_5 = 26,
  bomb_of_colour_2 = 27,
};
// A line special's picture is its colour's plus this.
inline constexpr int across_offset = first_across - first_plain;
inline constexpr int down_offset = first_down - first_plain;
}  // namespace picture

// A block's special, its block_special.
namespace special {
enum Kind : int { none = 0, across = 1, down = 2, multiball = 3, nine_block = 4 };
}  // namespace special

// Block colours run from 1 to kColours.
inline constexpr int kColours = 6;
constexpr bool is_colour(int block_image) {
  return block_image >= 1 && block_image <= kColours;
}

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

  // A crate, or a block that is never swapped.
  bool refuses_swaps() const;
  // Whether a press on it would be taken now, without the press's own effects: a tap or a key
  // may pick it up.
  bool can_be_picked() const;
  // The refusals of a press on the block; a press on a crate or another block that cannot move
  // also sets `invalid_box_swiped`.
  bool press_refused();
  // What an accepted press does: the hints go, a drag starts, the block is `clicked`.
  void take_press();

  enum Timer {
    shape_test = 0,  // makes the special its lines shape, or queues it for clearing
    taken = 1,       // taken by a multiball: removed
    bomb_pulse = 2,  // a bomb about to explode starts to pulse
    swept = 3,       // the double-multiball board clear: removed
    hint = 5,        // the hint flash over it
    hit_burst = 6,   // the burst where a special's clear hit it
    collected = 7,   // a collected cherry goes
    explode = 8,     // a bomb at 0 explodes
    fade = 9,        // one fade step
    fire = 11,       // its special clearing fires
  };

  // What the board and the specials start on the block, `frames` from now.
  void test_shape_in(int frames) { set_timer(shape_test, frames); }
  void take_in(int frames) { set_timer(taken, frames); }
  void sweep_away_in(int frames) { set_timer(swept, frames); }
  bool being_swept_away() const { return timer_left(swept) >= 0; }
  void flash_hint_in(int frames) { set_timer(hint, frames); }
  void burst_in(int frames) { set_timer(hit_burst, frames); }
  void go_as_collected_in(int frames) { set_timer(collected, frames); }
  void explode_in(int frames) { set_timer(explode, frames); }
  void fire_special_in(int frames) { set_timer(fire, frames); }
  bool special_set_to_fire() const { return timer_left(fire) >= 0; }
  // Fades the block out from opaque, or in from transparent.
  void start_fade(bool out);

  // Gives the block a picture and the kind that goes with it (see picture:: above).
  void set_picture(int picture) { frame = picture; }
  int picture() const { return static_cast<int>(frame); }

  // What the block matches as: its colour, or the picture of a cherry, multiball or nine-block.
  int block_image = 0;
  int block_special = special::none;      // a special::Kind
  int bomb_block = -1;                    // -1 not a bomb, else moves left before it explodes
  int unswappable_block = 0;              // cannot be pressed or swapped into
  int boxtag = 0;                         // crate mark: 0 none, 1 crate, 2 cracked crate
  int dropper_block = 0;                  // an uncollected magic cherry
  int hidden = 1;                         // not in play: waiting above its column or being removed
  int matched = 0;                        // mark of the line search
  int matched_tracker = 0;                // copy of `matched` taken when cleared by a line
  int have_i_already_been_triggered = 0;  // its special clearing has fired
  int blue_effect = 0;                    // 0 line match, 1 nine-block blast, 2 line special
  double fade_alpha = 1;                  // opacity during a fade
  std::string fade_dir;                   // "out" or "in" while a fade runs
  int multi_block = kNoEntity;            // block_image a multiball targets
  EntityId lit_tile = kNoEntity;          // border tile a nine-block lit over it

 private:
  void fall_and_land();
  void wait_again_if_off_the_board();
  bool column_full_and_still(const LevelControl& board, int c) const;
  void collect_cherry_if_resting_on_floor();
  void fade_step();
  void pulse_if_about_to_explode();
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
