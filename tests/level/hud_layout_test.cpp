// The HUD and the help cards measured with the game's own fonts: every text stays in its band
// or on its card, and no two texts run into each other; the HUD's top band stays clear of the
// end panel's large stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fonts.h"
#include "level_test_support.h"
#include "platform/headless_display.h"
#include "platform/platform_test_pictures.h"
#include "platform/sdl_system.h"

namespace bonbonia {
namespace {

using testing::TestGame;

struct TextBox {
  std::string text;
  Box box;
  double x = 0, y = 0;  // how a text was drawn, to draw it again
  TextStyle style{};
};

// Draws nothing; keeps the area each text covers, measured by a real canvas.
class MeasuringCanvas final : public Canvas {
 public:
  explicit MeasuringCanvas(Canvas& fonts) : fonts_(fonts) {}

  void clear(Colour) override {
    boxes.clear();
    pictures.clear();
  }
  void sprite(const SpriteSheet& sheet, int, const SpriteDraw& how) override {
    const double left = how.x - sheet.origin_x * how.xscale;
    const double top = how.y - sheet.origin_y * how.yscale;
    pictures.push_back({sheet.name, Box{left, top, left + sheet.width * how.xscale,
                                        top + sheet.height * how.yscale}});
  }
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
    boxes.push_back({std::string(t), Box{left, top, left + w, top + h}, x, y, style});
  }
  double text_width(int font, std::string_view t) override { return fonts_.text_width(font, t); }
  double text_height(int font, std::string_view t) override { return fonts_.text_height(font, t); }
  bool save_png(const std::string&) override { return false; }

  std::vector<TextBox> boxes;
  std::vector<TextBox> pictures;  // named by their sheets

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

  // Everything each entity of the given kinds draws this frame, texts and pictures, one list
  // per entity.
  std::vector<std::vector<TextBox>> drawn_by(TestGame& t, std::initializer_list<KindId> kinds) {
    std::vector<std::vector<TextBox>> out;
    for (KindId kind : kinds) {
      t.scene().each(kind, [&](Entity& e) {
        canvas_.boxes.clear();
        canvas_.pictures.clear();
        e.on_draw(canvas_);
        out.push_back(canvas_.boxes);
        out.back().insert(out.back().end(), canvas_.pictures.begin(), canvas_.pictures.end());
      });
    }
    return out;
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

  // As expect_apart, but two lines set closer than the font's line box (which holds its
  // tallest accents and deepest descenders) are apart as long as their letters keep a pixel
  // between them.
  void expect_letters_apart(const std::vector<TextBox>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(texts[i].box.overlaps(texts[j].box) && letters_touch(texts[i], texts[j]))
            << '"' << texts[i].text << "\" and \"" << texts[j].text << '"';
      }
    }
  }

  // Draws each text alone, white on black, and looks for a pixel of one beside or on one of
  // the other.
  bool letters_touch(const TextBox& a, const TextBox& b) {
    const SDL_Rect area{
        static_cast<int>(std::min(a.box.left, b.box.left)) - 1,
        static_cast<int>(std::min(a.box.top, b.box.top)) - 1,
        static_cast<int>(std::max(a.box.right, b.box.right) - std::min(a.box.left, b.box.left)) + 3,
        static_cast<int>(std::max(a.box.bottom, b.box.bottom) - std::min(a.box.top, b.box.top)) +
            3};
    const std::vector<bool> first = ink(a, area), second = ink(b, area);
    for (int y = 1; y + 1 < area.h; ++y) {
      for (int x = 1; x + 1 < area.w; ++x) {
        if (!second[y * area.w + x]) continue;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if (first[(y + dy) * area.w + x + dx]) return true;
          }
        }
      }
    }
    return false;
  }

  std::vector<bool> ink(const TextBox& t, const SDL_Rect& area) {
    Canvas& canvas = display_.canvas();
    canvas.clear(kBlack);
    TextStyle white = t.style;
    white.colour = kWhite;
    canvas.text(t.text, t.x, t.y, white);
    SDL_Surface* picture = display_.surface();
    std::vector<bool> lit(static_cast<size_t>(area.w * area.h));
    for (int y = 0; y < area.h; ++y) {
      for (int x = 0; x < area.w; ++x) {
        const int px = area.x + x, py = area.y + y;
        if (px < 0 || py < 0 || px >= picture->w || py >= picture->h) continue;
        lit[y * area.w + x] = testing::pixel_at(picture, px, py) != Colour{0, 0, 0, 255};
      }
    }
    return lit;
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
    // The bomb row under the cherry row sets its lines 20 apart, closer than the small font's
    // line box.
    expect_letters_apart(texts);
  }
}

// The box a centred picture covers when drawn at `scale`.
Box swollen(const Box& b, double scale) {
  const double cx = (b.left + b.right) / 2;
  const double cy = (b.top + b.bottom) / 2;
  const double half_w = (b.right - b.left) / 2 * scale;
  const double half_h = (b.bottom - b.top) / 2 * scale;
  return Box{cx - half_w, cy - half_h, cx + half_w, cy + half_h};
}

void expect_clear_of(const std::vector<TextBox>& drawn, const std::vector<Box>& stars,
                     double scale) {
  for (const TextBox& d : drawn) {
    for (const Box& star : stars) {
      EXPECT_FALSE(d.box.overlaps(star))
          << '"' << d.text << "\" at " << d.box.left << ", " << d.box.top << " .. " << d.box.right
          << ", " << d.box.bottom << " lies under a large star drawn at " << scale;
    }
  }
}

// The end panel's large stars stand over the HUD's top band while its coins fly to the
// counter: no plaque or text of the HUD, nor the settings button in either of its corners, may
// lie under them or run into each other, and the counter stays clear even while a star swells
// as it lights.
TEST_F(Measured, TheTopBandClearsTheEndPanelsLargeStars) {
  struct Case {
    const char* limits;
    size_t drawn;  // entities in the top band
  };
  const Case cases[] = {
      {"level_moves=99\nlevel_time=999\n", 7},  // the settings button stays in the bottom strip
      {"level_moves=99\n", 7},                  // it takes the top-left corner
      {"level_time=999\n", 7},                  // it takes the top-right corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limits);
    TestGame t(33, testing::level_file(std::string("[75]\nlevel_target_score=99999\n") + c.limits));
    t.play_level(75);
    GameState& s = t.state();
    s.total_stars_attained = 225;
    s.game_score = 9999999;
    s.level_score = 199998;
    s.coins = 99999;
    if (s.level_moves > 0) {
      s.moves = s.level_moves;
    } else {
      s.level_time = 0;
    }
    ASSERT_TRUE(t.scenario().until_entities("exists", "star_large", 400));
    if (s.level_time >= 0) s.level_time = 999;  // the clock stopped with the panel; the widest

    std::vector<Box> stars, lighting;
    t.scene().each(kind_star_large, [&](const Entity& e) {
      stars.push_back(e.box());
      lighting.push_back(swollen(e.box(), 1.3));
    });
    ASSERT_EQ(stars.size(), 3u);
    auto top = drawn_by(t, {kind_Moves_show, kind_level_show, kind_timeleft, kind_TargetScore,
                            kind_main_score_total, kind_number_stars, kind_display_coins});
    for (auto& button : drawn_by(t, {kind_settings})) {
      if (!button.empty() && button.front().box.top < 215) top.push_back(button);
    }
    EXPECT_EQ(top.size(), c.drawn);
    for (size_t i = 0; i < top.size(); ++i) {
      expect_inside(top[i], Box{0, 0, kCanvasWidth, 215});
      expect_clear_of(top[i], stars, 1);
      for (size_t j = i + 1; j < top.size(); ++j) {
        for (const TextBox& a : top[i]) {
          for (const TextBox& b : top[j]) {
            EXPECT_FALSE(a.box.overlaps(b.box)) << '"' << a.text << "\" and \"" << b.text << '"';
          }
        }
      }
    }
    const auto coins = drawn_by(t, {kind_display_coins});
    ASSERT_EQ(coins.size(), 1u);
    expect_clear_of(coins[0], lighting, 1.3);
  }
}

}  // namespace
}  // namespace bonbonia
