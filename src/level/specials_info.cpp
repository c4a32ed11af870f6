/*
 * Draws a level's help card from constant tables: tutorial cards keyed by level, obstacle rows,
 * and the slots that say where a row stands. on_draw looks the tutorial card up anew each frame,
 * draws the obstacle rows first, and then either the tutorial card or a plain title. Vertical
 * positions are offsets from the entity's y, so the content travels with it while the slide timer
 * moves it down. The draw helpers change no state; they read the counts straight from the game
 * state.
 */
#include "level/specials_info.h"

#include <array>

#include "board/items.h"
#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "level/colour_goal_rows.h"
#include "services/adverts.h"

namespace bonbonia {

// What a tutorial card shows beside its lines.
enum class CardArt { none, line_block, coin, colour_goals, offer_copy, crate, bomb_count, cherry };

// One level's lesson. Cards are found by the first match on level, so their order in the table is
// free, but a second card for the same level would not be reached.
struct TutorialCard {
  int level;
  const char* title;
  CardArt art;
  double lines_x;        // left end of the lines; kCentred centres them on the scene
  double first_line_dy;  // from the card's y
  VAlign valign;
  Colour colour;
  std::array<const char*, 4> lines;  // null after the last
};

// A row about one obstacle: its picture, its count and two lines.
struct ObstacleRow {
  std::array<int, 2> pictures;  // match_items frames over the disc, 0 for none
  // A pointer to a GameState member, so a constant row can read the current level's count each
  // time it is drawn.
  int GameState::*count;
  std::array<const char*, 2> lines;
};

// Where a row stands: offsets from the card's y, and the size of its picture.
struct RowSlot {
  double picture_dy;
  double count_dy;
  double line_dy;  // the first line
  double second_line_dy;
  // Applies to the disc and the pictures only; the count and the lines keep the card's own text
  // size.
  double scale;
};

namespace {

// A marker, not a position. draw_card tests for it with ==, which is reliable because the value is
// only copied from here and never computed.
constexpr double kCentred = -1;
constexpr double kLineStep = 30;
constexpr Colour kYellow{255, 232, 64, 255};
constexpr int kSlideStep = 6;
constexpr double kGoneBelow = 1300;

// These three columns are canvas positions: a row follows the card's y but not its x.
constexpr double kPictureX = 100;
constexpr double kCountX = 160;
constexpr double kRowLinesX = 230;
// The blocks the cards show: a crate over a plain block, and a horizontal line special.
constexpr int kCratedColour = 3;
constexpr int kLineSpecial = 2 + picture::across_offset;

// The array's size is deduced, so a new lesson needs only a new entry. Levels 8 and 10 have none,
// and a card shown there gets the "Level Info" title instead.
constexpr std::array kCards{
    TutorialCard{.level = 1,
                 .title = "Gameplay",
                 .art = CardArt::none,
                 .lines_x = kCentred,
                 .first_line_dy = -40,
                 .valign = VAlign::top,
                 .colour = kWhite,
                 .lines = {"Swipe a sweet in any direction to swap it.",
                           "A swap that makes a line of 3 scores points.",
                           "Reach the target; some levels limit moves or time.", "Have fun!"}},
    TutorialCard{.level = 2,
                 .title = "Specials",
                 .art = CardArt::line_block,
                 .lines_x = 230,
                 .first_line_dy = -40,
                 .valign = VAlign::top,
                 .colour = kWhite,
                 .lines = {"Match 4 or more in a row to make", "a horizontal or vertical special.",
                           "Matching a special destroys", "a complete line."}},
    TutorialCard{.level = 3,
                 .title = "COINS",
                 .art = CardArt::coin,
                 .lines_x = 210,
                 .first_line_dy = -40,
                 .valign = VAlign::top,
                 .colour = kWhite,
                 .lines = {"Complete levels to collect coins.", "When time or moves run out,",
                           "50 coins extend the level.", nullptr}},
    TutorialCard{.level = 4,
                 .title = "Specials",
                 .art = CardArt::colour_goals,
                 .lines_x = 230,
                 .first_line_dy = -40,
                 .valign = VAlign::top,
                 .colour = kWhite,
                 .lines = {"Some levels also ask you to match", "a number of the sweets shown",
                           "before the level is won.", nullptr}},
    TutorialCard{.level = 5,
                 .title = "Tip",
                 .art = CardArt::offer_copy,
                 .lines_x = 230,
                 .first_line_dy = -40,
                 .valign = VAlign::middle,
                 .colour = kYellow,
                 .lines = {"When time or moves run out,", "\"+5 Moves\" or \"+30 Seconds\"",
                           "extends the level.", "You need 50 coins for it."}},
    TutorialCard{.level = 6,
                 .title = "Info",
                 .art = CardArt::none,
                 .lines_x = kCentred,
                 .first_line_dy = -30,
                 .valign = VAlign::middle,
                 .colour = kWhite,
                 .lines = {"Some levels count down the seconds,", "some limit your moves,",
                           "and this level does both:", "watch the clock and your moves!"}},
    TutorialCard{.level = 7,
                 .title = "CRATES",
                 .art = CardArt::crate,
                 .lines_x = 230,
                 .first_line_dy = -40,
                 .valign = VAlign::top,
                 .colour = kWhite,
                 .lines = {"Sweets in crates cannot be swapped.", "The only way to free one",
                           "is to match the candy inside", "with sweets of its colour."}},
    TutorialCard{
        .level = 9,
        .title = "BOMBS",
        .art = CardArt::bomb_count,
        .lines_x = 230,
        .first_line_dy = -40,
        .valign = VAlign::top,
        .colour = kWhite,
        .lines = {"Bombs explode after 10 moves.", "Match 3 or more in a row with",
                  "a bomb's colour to destroy it.", "If one explodes, the level is over."}},
    TutorialCard{
        .level = 11,
        .title = "GamePlay",
        .art = CardArt::none,
        .lines_x = kCentred,
        .first_line_dy = -40,
        .valign = VAlign::top,
        .colour = kWhite,
        .lines = {"There are other special combinations:", "try swapping specials with each other",
                  "and find them for yourself!", nullptr}},
    TutorialCard{.level = 12,
                 .title = "CHERRIES",
                 .art = CardArt::cherry,
                 .lines_x = 230,
                 .first_line_dy = -40,
                 .valign = VAlign::top,
                 .colour = kWhite,
                 .lines = {"A magic cherry is destroyed", "by bringing it down to",
                           "the bottom row, or by hitting", "it with a special sweet."}},
};

constexpr ObstacleRow kBombRow{
    .pictures = {picture::bomb_of_colour_1, 0},
    .count = &GameState::level_max_bomb_blocks,
    .lines = {"Destroy the bombs within 10 moves,", "before they explode!"}};
// The pictures are drawn in this order on the same spot, so the sweet must come before the crate
// that covers it.
constexpr ObstacleRow kCrateRow{.pictures = {kCratedColour, picture::crate},
                                .count = &GameState::level_max_crates,
                                .lines = {"Crates cannot be swapped", "and have to be destroyed."}};
constexpr ObstacleRow kCherryRow{
    .pictures = {picture::magic_cherry, 0},
    .count = &GameState::level_magic_blocks,
    .lines = {"Destroy the magic cherry or bring", "it down to the bottom row."}};

// With the card at y = 600, the picture stands at 550, the count at 530 and the two lines at 520
// and 545. The text hangs down from those heights, as write aligns to the top by default.
constexpr RowSlot kTopRow{
    .picture_dy = -50, .count_dy = -70, .line_dy = -80, .second_line_dy = -55, .scale = 1};
constexpr RowSlot kBottomRow{
    .picture_dy = 50, .count_dy = 25, .line_dy = 15, .second_line_dy = 40, .scale = 1};
// The bomb row under the cherry row keeps its two lines closer.
constexpr RowSlot kBottomBombRow{
    .picture_dy = 50, .count_dy = 25, .line_dy = 15, .second_line_dy = 35, .scale = 1};
// A level with all three obstacles has three rows, closer together.
constexpr std::array<RowSlot, 3> kThreeRows{{
    {.picture_dy = -65, .count_dy = -85, .line_dy = -95, .second_line_dy = -70, .scale = 0.75},
    {.picture_dy = 0, .count_dy = -20, .line_dy = -30, .second_line_dy = -5, .scale = 0.75},
    {.picture_dy = 65, .count_dy = 45, .line_dy = 35, .second_line_dy = 60, .scale = 0.75},
}};

// The result points into the constant table, so it stays valid for the whole run and the caller
// owns nothing.
const TutorialCard* tutorial_card(int level) {
  for (const TutorialCard& card : kCards) {
    if (card.level == level) return &card;
  }
  return nullptr;
}

// A count the level does not set (-1) reads 0.
int shown_count(int value) {
  return value == -1 ? 0 : value;
}

}  // namespace

bool has_tutorial_card(int level) {
  return tutorial_card(level) != nullptr;
}

// Cherries alone do not earn a card, in keeping with draw_obstacle_rows, which draws no cherry row
// unless bombs or crates stand beside it.
bool level_has_help_card(const GameState& s) {
  return s.level_max_bomb_blocks > 0 || s.level_max_crates > 0 ||
         tutorial_card(s.current_level) != nullptr;
}

void SpecialsInfo::on_create() {
  set_sprite(&sprites::specials_info);
  depth = -400;  // over everything in the scene: the panels, the settings button and its fan
  remove_my_banner(game());
}

// Each step arms the next, so one call to slide_away carries the card all the way. From y = 1000,
// 50 steps of 6 reach exactly 1300, which is not yet past the limit; the 51st gives 1306 and
// removes the card.
void SpecialsInfo::on_timer(int timer) {
  if (timer != slide) return;
  y += kSlideStep;
  if (y > kGoneBelow) {
    scene().remove(*this);
  } else {
    set_timer(slide, 1);
  }
}

// Tied to the removal and not to the slide timer, so the call does not depend on how the card came
// to be removed.
void SpecialsInfo::on_remove() {
  show_end_level_ads(game());
}

void SpecialsInfo::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  const TutorialCard* card = tutorial_card(gs().current_level);
  // The rows come first, so the footer and the tutorial card are painted over them where they
  // overlap.
  draw_obstacle_rows(canvas, card != nullptr);
  if (card) {
    SpriteDraw footer{x, y - 90};
    footer.xscale = footer.yscale = xscale;
    canvas.sprite(sprites::clear_block_footer, 0, footer);
    draw_card(canvas, *card);
  } else {
    write(canvas, "Level Info", x, y - 120, HAlign::centre);
  }
}

// With cherries the cherry row leads; a tutorial level shows other rows only beside cherries.
void SpecialsInfo::draw_obstacle_rows(Canvas& canvas, bool tutorial) const {
  const GameState& s = gs();
  const bool bombs = s.level_max_bomb_blocks > 0;
  const bool crates = s.level_max_crates > 0;
  if (s.level_magic_blocks > 0) {
    // Without bombs or crates there is no row to draw, and the cherries are left to the tutorial
    // card if the level has one.
    if (!bombs && !crates) return;
    if (bombs && crates) {
      draw_row(canvas, kCherryRow, kThreeRows[0]);
      draw_row(canvas, kBombRow, kThreeRows[1]);
      draw_row(canvas, kCrateRow, kThreeRows[2]);
      return;
    }
    // Just one of bombs and crates is present from here on, so the else below can only mean
    // crates.
    draw_row(canvas, kCherryRow, kTopRow);
    if (bombs) {
      draw_row(canvas, kBombRow, kBottomBombRow);
    } else {
      draw_row(canvas, kCrateRow, kBottomRow);
    }
  } else if (!tutorial) {
    // Each obstacle keeps its slot when it is alone: a level with crates only uses the bottom row
    // and leaves the top one empty.
    if (bombs) draw_row(canvas, kBombRow, kTopRow);
    if (crates) draw_row(canvas, kCrateRow, kBottomRow);
  }
}

void SpecialsInfo::draw_row(Canvas& canvas, const ObstacleRow& row, const RowSlot& slot) const {
  const double py = y + slot.picture_dy;
  SpriteDraw disc{kPictureX, py};
  // The slot's scale is multiplied by the card's, so a row of three at a card scale of 0.5 gets a
  // disc of 0.75 * 0.5 = 0.375.
  disc.xscale = disc.yscale = slot.scale * xscale;
  canvas.sprite(sprites::item_background, 0, disc);
  for (int picture : row.pictures) {
    // draw_block multiplies by xscale itself, so it gets the slot's scale alone; passing the
    // disc's scale would count the card's twice.
    if (picture != 0) draw_block(canvas, picture, kPictureX, py, slot.scale);
  }
  draw_count(canvas, gs().*row.count, kCountX, y + slot.count_dy);
  write(canvas, row.lines[0], kRowLinesX, y + slot.line_dy, HAlign::left);
  write(canvas, row.lines[1], kRowLinesX, y + slot.second_line_dy, HAlign::left);
}

void SpecialsInfo::draw_card(Canvas& canvas, const TutorialCard& card) const {
  write(canvas, card.title, x, y - 115, HAlign::centre);
  draw_card_art(canvas, card);
  const bool centred = card.lines_x == kCentred;
  // The marker becomes the middle of the canvas here, and the same flag switches the alignment
  // below; one without the other would push the lines off to one side.
  const double lx = centred ? kCanvasWidth / 2 : card.lines_x;
  double ly = y + card.first_line_dy;
  for (const char* line : card.lines) {
    // A three-line card ends at its null. A card with four lines fills the array and ends with the
    // loop.
    if (!line) break;
    write(canvas, line, lx, ly, centred ? HAlign::centre : HAlign::left, card.valign, card.colour);
    // A first offset of -40 puts four lines at y - 40, y - 10, y + 20 and y + 50.
    ly += kLineStep;
  }
}

void SpecialsInfo::draw_card_art(Canvas& canvas, const TutorialCard& card) const {
  const GameState& s = gs();
  // Every CardArt value has its case and there is no default, so a compiler that warns about
  // unhandled enumerators can point out a new one.
  switch (card.art) {
    case CardArt::none:
      break;
    case CardArt::line_block:
      canvas.sprite(sprites::item_background, 0, SpriteDraw{kPictureX, y});
      draw_block(canvas, kLineSpecial, kPictureX, y);
      break;
    case CardArt::coin:
      canvas.sprite(sprites::coin_scored, 0, SpriteDraw{kPictureX, y});
      break;
    case CardArt::colour_goals:
      draw_colour_goals(canvas);
      break;
    case CardArt::offer_copy:
      draw_offer_copy(canvas);
      break;
    case CardArt::crate:
      // Disc, sweet, crate: later sprites cover earlier ones, so this order keeps the crate on top
      // with the sweet inside it.
      canvas.sprite(sprites::item_background, 0, SpriteDraw{kPictureX, y});
      draw_block(canvas, kCratedColour, kPictureX, y);
      draw_block(canvas, picture::crate, kPictureX, y);
      break;
    case CardArt::bomb_count:
      // The number comes from the level's own settings and not from the card's text, so the two
      // have to be kept in step by hand.
      draw_count(canvas, s.level_max_bomb_blocks, kCountX, y);
      draw_block(canvas, picture::bomb_of_colour_1, kPictureX, y + 10);
      break;
    case CardArt::cherry:
      canvas.sprite(sprites::item_background, 0, SpriteDraw{kPictureX, y + 15});
      draw_block(canvas, picture::magic_cherry, kPictureX, y + 15);
      draw_count(canvas, s.level_magic_blocks, kCountX, y);
      break;
  }
}

void SpecialsInfo::draw_colour_goals(Canvas& canvas) const {
  // The counts end left of the sweet, so a two-digit count never runs into it.
  draw_colour_goal_rows(
      canvas, gs(), 136, y - 35, 55,
      [&](int, int required, double tx, double ty) {
        // The first argument stays unnamed because it is not used: the card states the requirement
        // only, such as "12 x".
        write(canvas, Label().add(required).add(" x").view(), tx, ty, HAlign::right);
      },
      -8, 0.6 * xscale);
}

// The end panel's "+5 Moves" offer in small, drawn with the game's green pill.
void SpecialsInfo::draw_offer_copy(Canvas& canvas) const {
  // The captions below stand at y + 2 and y + 28, 13 above and 13 below the pill's own y + 15;
  // moving the pill means moving all three.
  SpriteDraw pill{120, y + 15};
  pill.xscale = pill.yscale = 0.55 * xscale;
  canvas.sprite(sprites::start_button, 0, pill);
  write(canvas, "+5 Moves", 120, y + 2, HAlign::centre, VAlign::middle, kBlack);
  write(canvas, "50 coins", 120, y + 28, HAlign::centre, VAlign::middle, kYellow);
}

void SpecialsInfo::draw_block(Canvas& canvas, int picture, double bx, double by,
                              double scale) const {
  // The card's xscale drives both axes, so a block keeps its proportions whatever the card's
  // yscale is.
  SpriteDraw block{bx, by};
  block.xscale = block.yscale = scale * xscale;
  canvas.sprite(sprites::match_items, picture, block);
}

void SpecialsInfo::draw_count(Canvas& canvas, int count, double cx, double cy) const {
  // The Label is a temporary that lives until write returns, so its view has to be used within
  // this one statement.
  write(canvas, Label().add("X ").add(shown_count(count)).view(), cx, cy, HAlign::centre);
}

void SpecialsInfo::write(Canvas& canvas, std::string_view text, double tx, double ty, HAlign h,
                         VAlign v, Colour colour) const {
  TextStyle style{font_small, colour, h, v};
  // Only the size of the text follows the card's scale; tx and ty are used as given, so callers
  // pass final canvas positions.
  style.scale = xscale;
  canvas.text(text, tx, ty, style);
}

}  // namespace bonbonia
