// The help card under the start panel: which levels get one, what it says, and how it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/specials_info.h"
#include "level_test_support.h"

namespace bonbonia {
namespace {

using testing::RecordingCanvas;
using testing::TestGame;

// Each case builds a level file holding a single level, enters it through CardLevel, and reads the
// card back as an entity and as the texts and pictures it records on a canvas. The case tables
// cover in turn whether a card appears, its obstacle rows, its tutorial texts, and how it slides
// away after start. Steps are counted in frames, so their order matters: the card must be decided
// on before it is read, and its position is compared frame by frame after the start press. Whether
// the banner shows is read from the service record that belongs to the running game.
const ServiceRecord& services_of(TestGame& t) {
  return dynamic_cast<RecordingServices&>(t.game().services).record();
}

// Level n of a file holding only it, entered, with its card decided on (30 frames after the
// start panel).
struct CardLevel {
  CardLevel(int n, const std::string& keys)
      : t(21, testing::level_file("[" + std::to_string(n) + "]\nlevel_target_score=900\n" + keys)) {
    t.enter_level(n);
    while (t.game().scene_frame() < 31) t.scenario().frames(1);
  }
  // Null when the level gets no card, so callers check it before drawn(), which dereferences it.
  Entity* card() { return t.scene().first(kind_specials_info); }
  RecordingCanvas drawn() {
    RecordingCanvas canvas;
    card()->on_draw(canvas);
    return canvas;
  }
  // Counts whole-text matches instead of asking whether one exists, so a row drawn twice is
  // caught; "X 1" does not match "X 12".
  int count_text(const RecordingCanvas& canvas, std::string_view text) {
    int n = 0;
    for (const auto& line : canvas.texts) n += line.text == text;
    return n;
  }

  TestGame t;
};

TEST(HelpCard, TutorialLevelsAndLevelsWithObstaclesGetOne) {
  struct Case {
    int level;
    const char* keys;
    bool card;
  };
  // The two entries for level 8 differ only in the crates key, which pins the card on the
  // obstacle. Levels 1, 12 and 10 share the same keys, so there the level number alone decides.
  const Case cases[] = {
      {8, "level_moves=20\n", false},
      {8, "level_moves=20\nlevel_max_crates=2\n", true},
      {30, "level_moves=20\nlevel_max_bomb_blocks=1\n", true},
      {30, "level_moves=20\nlevel_magic_blocks=2\n", false},  // cherries alone get no card
      {1, "level_moves=20\n", true},
      {12, "level_moves=20\n", true},
      {10, "level_moves=20\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.keys);
    CardLevel l(c.level, c.keys);
    // A mismatch has to end the test here, because the lines below dereference the card.
    ASSERT_EQ(l.card() != nullptr, c.card);
    if (!c.card) continue;
    EXPECT_EQ(l.card()->x, 360);
    EXPECT_EQ(l.card()->y, 1150);
  }
}

TEST(HelpCard, ObstacleRowsStandOnceEachWithTheirCounts) {
  struct Case {
    int level;
    const char* keys;
    std::vector<std::pair<int, double>> pictures;  // match_items frame, y from the card
    std::vector<const char*> counts;
    std::vector<double> text_dys;  // each row's count and two lines, y from the card
  };
  const Case cases[] = {
      {8, "level_max_crates=2\n", {{3, 50}, {21, 50}}, {"X 2"}, {25, 15, 40}},
      // The bomb row at the bottom, under the cherry row, has its lines 20 apart.
      {30,
       "level_max_bomb_blocks=1\nlevel_magic_blocks=3\n",
       {{23, -50}, {19, 50}},
       {"X 3", "X 1"},
       {-70, -80, -55, 25, 15, 35}},
      {30,
       "level_max_bomb_blocks=4\nlevel_max_crates=5\n",
       {{19, -50}, {3, 50}, {21, 50}},
       {"X 4", "X 5"},
       {-70, -80, -55, 25, 15, 40}},
      {40,
       "level_max_bomb_blocks=1\nlevel_max_crates=2\nlevel_magic_blocks=3\n",
       {{23, -65}, {19, 0}, {3, 65}, {21, 65}},
       {"X 3", "X 1", "X 2"},
       {-85, -95, -70, -20, -30, -5, 45, 35, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    CardLevel l(c.level, std::string("level_moves=20\n") + c.keys);
    ASSERT_NE(l.card(), nullptr);
    const RecordingCanvas canvas = l.drawn();
    EXPECT_EQ(l.count_text(canvas, "Level Info"), 1);
    std::vector<std::pair<int, double>> blocks;
    for (const auto& p : canvas.pictures) {
      if (p.sheet == "match_items") blocks.push_back({p.frame, p.y - l.card()->y});
    }
    EXPECT_EQ(blocks, c.pictures);
    for (const char* count : c.counts) EXPECT_EQ(l.count_text(canvas, count), 1) << count;
    EXPECT_EQ(canvas.texts.size(), 1 + 3 * c.counts.size());  // title, then count and two lines
    std::vector<double> text_dys;
    for (const auto& text : canvas.texts) {
      if (text.text != "Level Info") text_dys.push_back(text.y - l.card()->y);
    }
    EXPECT_EQ(text_dys, c.text_dys);
  }
}

TEST(HelpCard, EveryTutorialCardShowsItsTitleAndLines) {
  struct Case {
    int level;
    const char* title;
    size_t lines;
    const char* extra;  // a text of its picture, or null
  };
  const Case cases[] = {
      {1, "Gameplay", 4, nullptr}, {2, "Specials", 4, nullptr}, {3, "COINS", 3, nullptr},
      {4, "Specials", 3, "7 x"},   {5, "Tip", 4, "+5 Moves"},   {6, "Info", 4, nullptr},
      {7, "CRATES", 4, nullptr},   {9, "BOMBS", 4, "X 0"},      {11, "GamePlay", 3, nullptr},
      {12, "CHERRIES", 4, "X 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The same keys serve each level here: level 4 turns the goal of 7 into "7 x", while levels 9
    // and 12 have no obstacle count set and read "X 0".
    CardLevel l(c.level, "level_moves=20\nlevel_block_matches=\"7\"\n");
    ASSERT_NE(l.card(), nullptr);
    const RecordingCanvas canvas = l.drawn();
    ASSERT_FALSE(canvas.texts.empty());
    EXPECT_EQ(canvas.texts[0].text, c.title);
    EXPECT_EQ(canvas.texts[0].y, 1150 - 115);
    EXPECT_EQ(canvas.count_sheet("clear_block_footer"), 1);
    EXPECT_FALSE(canvas.has_text("Level Info"));
    if (c.extra) {
      EXPECT_TRUE(canvas.has_text(c.extra));
    }
    // Level 5 draws two texts in its picture though the table names one, so its total is 1 + 4 + 2
    // = 7.
    const size_t picture_texts = c.level == 5 ? 2 : c.extra ? 1 : 0;
    EXPECT_EQ(canvas.texts.size(), 1 + c.lines + picture_texts);
  }
}

TEST(HelpCard, StartSlidesItOutAndItsGoingBringsTheBannerUnlessBothLimitsRun) {
  struct Case {
    const char* keys;
    bool banner;
  };
  const Case cases[] = {
      {"level_moves=20\n", true},
      {"level_time=60\n", true},
      {"level_moves=20\nlevel_time=60\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    CardLevel l(1, c.keys);
    const EntityId card = l.card()->id();
    testing::press_start(l.t);  // the frame of the release
    EXPECT_EQ(l.card()->y, 1150);
    l.t.scenario().frames(1);
    EXPECT_EQ(l.card()->y, 1156);
    // Past 1300 after 26 steps of 6.
    l.t.scenario().frames(24);
    ASSERT_NE(l.t.scene().find(card), nullptr);
    EXPECT_FALSE(services_of(l.t).banner_shown);
    l.t.scenario().frames(1);
    EXPECT_EQ(l.t.scene().find(card), nullptr);
    EXPECT_EQ(services_of(l.t).banner_shown, c.banner);
    if (c.banner) {
      spawn<SpecialsInfo>(l.t.game(), 360, 1150);  // a card takes the banner away again
      EXPECT_FALSE(services_of(l.t).banner_shown);
    }
  }
}

// Level 72's card lies over the bottom-left corner where the settings button waits: the card,
// and the rows it draws, come last in the frame, over the button and its open fan.
TEST(HelpCard, TheCardIsDrawnOverEverythingElseInTheScene) {
  CardLevel l(72, "level_moves=38\nlevel_time=120\nlevel_max_bomb_blocks=2\nlevel_max_crates=4\n");
  ASSERT_NE(l.card(), nullptr);
  const Entity* gear = l.t.scene().first(kind_settings);
  ASSERT_NE(gear, nullptr);
  l.t.scenario().tap(gear->x, gear->y);
  l.t.scenario().frames(25);
  ASSERT_EQ(l.t.scene().count(kind_sound), 1);  // the fan is open
  RecordingCanvas canvas;
  l.t.game().draw(canvas);
  const auto& p = canvas.pictures;
  const auto card =
      std::find_if(p.begin(), p.end(), [](const auto& x) { return x.sheet == "specials_info"; });
  ASSERT_NE(card, p.end());
  for (auto after = card + 1; after != p.end(); ++after) {
    EXPECT_TRUE(after->sheet == "item_background" || after->sheet == "match_items")
        << after->sheet << " drawn over the card";
  }
  EXPECT_NE(std::find_if(p.begin(), card, [](const auto& x) { return x.sheet == "settings"; }),
            card);
}

}  // namespace
}  // namespace bonbonia
