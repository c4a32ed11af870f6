// The HUD and the help cards measured with the game's own fonts: every text stays in its band
// or on its card, and no two texts run into each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fonts.h"
#include "level_test_support.h"
#include "platform/headless_display.h"
#include "platform/sdl_system.h"

namespace bonbonia {
namespace {

using testing::TestGame;

struct TextBox {
  std::string text;
  Box box;
};

// Draws nothing; keeps the area each text covers, measured by a real canvas.
class MeasuringCanvas final : public Canvas {
 public:
  explicit MeasuringCanvas(Canvas& fonts) : fonts_(fonts) {}

  void clear(Colour) override { boxes.clear(); }
  void sprite(const SpriteSheet&, int, const SpriteDraw&) override {}
  void rect(double, double, double, double, Colour, bool) override {}
  void round_rect(double, double, double, double, double, Colour, bool) override {}
  void text(std::string_view t, double x, double y, const TextStyle& style) override {
    const double w = fonts_.text_width(style.font, t) * style.scale;
    const double h = fonts_.text_height(style.font, t) * style.scale;
    const double left = style.halign == HAlign::left     ? x
                        : style.halign == HAlign::centre ? x - w / 2
                                                         : x - w;
    const double top = style.valign == VAlign::top      ? y
                       : style.valign == VAlign::middle ? y - h / 2
                                                        : y - h;
    boxes.push_back({std::string(t), Box{left, top, left + w, top + h}});
  }
  double text_width(int font, std::string_view t) override { return fonts_.text_width(font, t); }
  double text_height(int font, std::string_view t) override { return fonts_.text_height(font, t); }
  bool save_png(const std::string&) override { return false; }

  std::vector<TextBox> boxes;

 private:
  Canvas& fonts_;
};

class Measured : public ::testing::Test {
 protected:
  Measured() : display_(BONBONIA_ASSET_DIR, font_table()), canvas_(display_.canvas()) {}

  // The texts every entity of the given kinds draws this frame.
  std::vector<TextBox> texts_of(TestGame& t, std::initializer_list<KindId> kinds) {
    canvas_.boxes.clear();
    for (KindId kind : kinds) t.scene().each(kind, [&](Entity& e) { e.on_draw(canvas_); });
    return canvas_.boxes;
  }

  static void expect_inside(const std::vector<TextBox>& texts, const Box& area) {
    for (const TextBox& t : texts) {
      EXPECT_TRUE(t.box.left >= area.left && t.box.right <= area.right && t.box.top >= area.top &&
                  t.box.bottom <= area.bottom)
          << '"' << t.text << "\" at " << t.box.left << ", " << t.box.top << " .. " << t.box.right
          << ", " << t.box.bottom;
    }
  }

  static void expect_apart(const std::vector<TextBox>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(texts[i].box.overlaps(texts[j].box))
            << '"' << texts[i].text << "\" and \"" << texts[j].text << '"';
      }
    }
  }

 private:
  SdlSystem sdl_{true};
  HeadlessDisplay display_;
  MeasuringCanvas canvas_;
};

TEST_F(Measured, TheHudsTextsStayInTheirBandsAndApart) {
  TestGame t(31, testing::level_file("[75]\nlevel_moves=99\nlevel_time=999\n"
                                     "level_target_score=99999\nlevel_block_matches=\"99,99\"\n"
                                     "level_magic_blocks=99\n"));
  t.enter_level(75);
  GameState& s = t.state();
  // The widest numbers a player meets.
  s.total_stars_attained = 225;
  s.game_score = 9999999;
  s.level_score = 199998;
  for (int k = 1; k <= 6; ++k) s.level_blocks_matched[k] = 88;
  s.level_collected_magic_blocks = 88;

  const auto top = texts_of(t, {kind_Moves_show, kind_level_show, kind_timeleft, kind_TargetScore,
                                kind_main_score_total, kind_number_stars});
  EXPECT_EQ(top.size(), 7u);
  expect_inside(top, Box{0, 0, kCanvasWidth, 215});
  expect_apart(top);

  const auto goals =
      texts_of(t, {kind_scorebar, kind_matchthese_icons, kind_matchthis_special_icons});
  EXPECT_EQ(goals.size(), 4u);
  expect_inside(goals, Box{0, 1045, kCanvasWidth, 1180});
  expect_apart(goals);
}

TEST_F(Measured, EveryHelpCardsTextsStayOnTheCardAndApart) {
  struct Case {
    int level;
    const char* keys;
  };
  const Case cases[] = {
      {1, ""},
      {2, ""},
      {3, ""},
      {4, "level_block_matches=\"12,10\"\n"},
      {5, ""},
      {6, ""},
      {7, ""},
      {9, "level_max_bomb_blocks=3\n"},
      {11, ""},
      {12, "level_magic_blocks=3\n"},
      {20, "level_max_bomb_blocks=3\n"},
      {20, "level_max_bomb_blocks=3\nlevel_max_crates=12\n"},
      {20, "level_max_bomb_blocks=3\nlevel_magic_blocks=4\n"},
      {20, "level_max_crates=12\nlevel_magic_blocks=4\n"},
      {20, "level_max_bomb_blocks=3\nlevel_max_crates=12\nlevel_magic_blocks=4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.keys);
    TestGame t(32, testing::level_file("[" + std::to_string(c.level) +
                                       "]\nlevel_moves=20\nlevel_time=60\n" + c.keys));
    t.enter_level(c.level);
    while (t.game().scene_frame() < 31) t.scenario().frames(1);
    const Entity* card = t.scene().first(kind_specials_info);
    ASSERT_NE(card, nullptr);
    const auto texts = texts_of(t, {kind_specials_info});
    EXPECT_GE(texts.size(), 4u);
    // The card's face, inside its rim.
    expect_inside(texts, Box{card->x - 330, card->y - 133, card->x + 330, card->y + 120});
    expect_apart(texts);
  }
}

}  // namespace
}  // namespace bonbonia
