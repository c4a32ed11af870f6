#pragma once

#include "core/game_entity.h"

namespace bonbonia {

struct TutorialCard;
struct ObstacleRow;
struct RowSlot;

// `specials_info`: the help card under the start panel: rows about the level's bombs, crates and
// cherries, and on the tutorial levels a card that teaches one rule. It slides away once Start is
// taken.
class SpecialsInfo : public GameEntity {
 public:
  SpecialsInfo() : GameEntity(kind_specials_info) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_remove() override;
  void on_draw(Canvas& canvas) override;

  enum Timer { slide = 5 };  // one step down, away

  // Start has been taken: the card slides away from next frame.
  void slide_away() { set_timer(slide, 1); }

 private:
  void draw_obstacle_rows(Canvas& canvas, bool tutorial) const;
  void draw_row(Canvas& canvas, const ObstacleRow& row, const RowSlot& slot) const;
  void draw_card(Canvas& canvas, const TutorialCard& card) const;
  void draw_card_art(Canvas& canvas, const TutorialCard& card) const;
  void draw_colour_goals(Canvas& canvas) const;
  void draw_offer_copy(Canvas& canvas) const;
  void draw_block(Canvas& canvas, int picture, double bx, double by, double scale = 1) const;
  void draw_count(Canvas& canvas, int count, double cx, double cy) const;
  void write(Canvas& canvas, std::string_view text, double tx, double ty, HAlign h,
             VAlign v = VAlign::top, Colour colour = kWhite) const;
};

// Whether the level teaches a rule on a card of its own.
bool has_tutorial_card(int level);

// Whether the level gets a help card: it has bombs or crates, or teaches a rule.
bool level_has_help_card(const GameState& s);

}  // namespace bonbonia
