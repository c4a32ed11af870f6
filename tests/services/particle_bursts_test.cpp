// The game's bursts: what each one emits, that it draws over the blocks and goes away with its
// last particle.
#include "services/particle_bursts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "devtools/select_fx.h"
#include "engine/runtime_test_world.h"
#include "services/particle_burst.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using runtime_test::RecordingCanvas;
using testing::TestGame;

using BurstFn = std::function<void(Game&, double, double)>;

// One row of the table below: a burst function and what it must emit. Both ends of the life range
// are allowed, and name also becomes the test's suffix.
struct BurstCase {
  const char* name;
  BurstFn emit;
  const char* sheet;
  int frame;  // first picture frame
  int count;
  Blend blend;
  int life_min, life_max;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BurstCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BurstCase& c, std::ostream* os) {
  *os << c.name;
}

// EXPECT is used because the fatal ASSERT macros only compile in functions that return void.
ParticleBurstEntity& only_burst(TestGame& t) {
  EXPECT_EQ(t.scene().count(kind_particle_burst), 1);
  return *static_cast<ParticleBurstEntity*>(t.scene().first(kind_particle_burst));
}

// The fixture has no state of its own; it only ties the tests to the parameter type.
class GameBurst : public ::testing::TestWithParam<BurstCase> {};

TEST_P(GameBurst, EmitsOneEntityWithTheTablesParticlesAndEndsWithTheLast) {
  const BurstCase& c = GetParam();
  TestGame t;
  t.enter_level(1);
  c.emit(t.game(), 300, 400);
  ParticleBurstEntity& burst = only_burst(t);
  // The id is kept because the burst is destroyed during the test. After that only a lookup by id
  // is valid, not the reference above.
  const EntityId id = burst.id();
  EXPECT_EQ(burst.depth, -50);
  EXPECT_FALSE(burst.box().contains(300, 400));
  const ParticleKind& kind = burst.burst().kind();
  EXPECT_STREQ(kind.picture->name, c.sheet);
  EXPECT_EQ(kind.frame, c.frame);
  EXPECT_EQ(kind.blend, c.blend);
  ASSERT_EQ(static_cast<int>(burst.burst().particles().size()), c.count);
  int longest = 0;
  // No frame has run since the emission, so each particle still sits on the emission point with
  // its full life. The longest life found here sets how many frames the rest of the test runs.
  for (const Particle& p : burst.burst().particles()) {
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.y, 400);
    EXPECT_TRUE(p.life >= c.life_min && p.life <= c.life_max) << p.life;
    longest = std::max(longest, p.life);
  }

  RecordingCanvas canvas;
  // This is frame 1 of the burst's life as well as the one that is drawn, which is why the loop
  // below starts at 2.
  t.game().run_frame(&canvas);
  int drawn = 0;
  for (const auto& s : canvas.sprites) {
    // The level draws its own sprites on the same canvas, so only those from the burst's sheet are
    // counted.
    if (s.sheet != kind.picture) continue;
    ++drawn;
    EXPECT_EQ(s.how.blend, c.blend);
  }
  EXPECT_GT(drawn, 0);
  // Emitted between frames, it steps from the next one on: the longest particle ends on frame
  // `longest` after the emission, and the burst with it.
  for (int frame = 2; frame < longest; ++frame) t.game().run_frame(nullptr);
  ASSERT_NE(t.scene().find(id), nullptr);
  t.game().run_frame(nullptr);
  EXPECT_EQ(t.scene().find(id), nullptr);
}

// sfx5 takes a fourth argument, so this and the two wrappers below fix it to fit BurstFn. In the
// table, sweet expects picture frame 0, cherry and star frame 1.
void sweet(Game& g, double x, double y) {
  sfx5(g, x, y, "sweet");
}
void cherry(Game& g, double x, double y) {
  sfx5(g, x, y, "cherry");
}
void star(Game& g, double x, double y) {
  sfx5(g, x, y, "star");
}

// Several bursts draw from the sfx1 sheet, so the sheet name alone doesn't identify a row. The
// closing lambda names each test after its row; GoogleTest needs those names unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, GameBurst,
    ::testing::Values(BurstCase{"sfx1", sfx1, "sfx1", 0, 5, Blend::additive, 50, 74},
                      BurstCase{"sfx2", sfx2, "sfx2", 0, 9, Blend::additive, 57, 65},
                      BurstCase{"sfx3", sfx3, "sfx1", 0, 5, Blend::additive, 20, 35},
                      BurstCase{"sfx4", sfx4, "sfx1", 0, 5, Blend::additive, 37, 37},
                      BurstCase{"sfx5_sweet", sweet, "sfx5", 0, 1, Blend::normal, 70, 80},
                      BurstCase{"sfx5_cherry", cherry, "sfx5", 1, 1, Blend::normal, 70, 80},
                      BurstCase{"sfx5_star", star, "sfx5", 1, 1, Blend::normal, 70, 80},
                      BurstCase{"sfx6", sfx6, "sfx1", 0, 12, Blend::normal, 31, 70},
                      BurstCase{"sfx7", sfx7, "sfx7", 0, 20, Blend::normal, 20, 20},
                      BurstCase{"sfx8", sfx8, "sfx8", 0, 30, Blend::normal, 15, 20},
                      BurstCase{"sfx8_blue", sfx8_blue, "sfx8_blue", 0, 30, Blend::normal, 15, 20},
                      BurstCase{"show_some_star_sprinkles", show_some_star_sprinkles, "sfx1", 0, 5,
                                Blend::additive, 50, 74}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GameBursts, DrawOverTheBlocks) {
  TestGame t;
  t.enter_level(1);
  const Items* block = t.block(3, 3);
  ASSERT_NE(block, nullptr);
  // One burst of each blend is emitted on the same block: sfx8 has 30 normal particles and sfx1
  // five additive ones, which the count at the end relies on.
  sfx8(t.game(), block->x, block->y);
  sfx1(t.game(), block->x, block->y);
  RecordingCanvas canvas;
  t.game().draw(canvas);
  // Finds the first sprite drawn from a sheet. Sprites are recorded in drawing order, so a later
  // position means drawn on top.
  auto drawn = [&](const char* sheet) {
    return std::find_if(canvas.sprites.begin(), canvas.sprites.end(),
                        [&](const auto& s) { return std::string_view(s.sheet->name) == sheet; });
  };
  // Searching backwards gives the last block drawn, on any cell, and not just the one under the
  // burst.
  auto last_block = std::find_if(canvas.sprites.rbegin(), canvas.sprites.rend(), [](const auto& s) {
    return std::string_view(s.sheet->name) == "match_items";
  });
  ASSERT_NE(last_block, canvas.sprites.rend());
  ASSERT_NE(drawn("sfx8"), canvas.sprites.end());
  // base() of a reverse iterator points one past its element, so stepping back one gives the block
  // itself. The earliest sfx8 sprite must come after it.
  EXPECT_GT(drawn("sfx8"), last_block.base() - 1);
  // All five belong to sfx1, so this also shows that sfx8 kept normal blending and nothing else
  // drawn is additive.
  EXPECT_EQ(std::count_if(canvas.sprites.begin(), canvas.sprites.end(),
                          [](const auto& s) { return s.how.blend == Blend::additive; }),
            5);
}

// The developer's preview emits during the frame's input, before the per-frame handlers: the burst
// is drawn from that frame on, each frame of its particles' life.
TEST(GameBursts, AreOnScreenForTheirParticlesWholeLife) {
  // These two effects have a fixed life in the table, 37 and 20 frames, so the last visible frame
  // can be stated exactly.
  for (int effect : {4, 7}) {
    SCOPED_TRACE(effect);
    TestGame t;
    // Set before the level starts, because the cast below needs the SelectFx entity to be in the
    // scene.
    t.state().debugmode = 1;
    t.play_level(1);
    static_cast<SelectFx*>(t.scene().first(kind_select_fx))->current_fx = effect;
    const Items* block = t.block(3, 3);
    ASSERT_NE(block, nullptr);
    // The event is only queued here; the first run_frame() below handles it and emits the burst.
    t.game().push_input({.type = InputEvent::Type::right_release, .x = block->x, .y = block->y});
    int life = 0;
    const SpriteSheet* picture = nullptr;
    int first_shown = -1, last_shown = -1;
    for (int frame = 0; frame < 100; ++frame) {
      RecordingCanvas canvas;
      t.game().run_frame(&canvas);
      // The burst is read only on the frame that creates it, as it is gone before the loop ends.
      // The picture must be known before the search below.
      if (frame == 0) {
        const ParticleBurstEntity& burst = only_burst(t);
        picture = burst.burst().kind().picture;
        for (const Particle& p : burst.burst().particles()) life = std::max(life, p.life);
      }
      const bool shown = std::any_of(canvas.sprites.begin(), canvas.sprites.end(),
                                     [&](const auto& s) { return s.sheet == picture; });
      if (shown && first_shown < 0) first_shown = frame;
      if (shown) last_shown = frame;
    }
    EXPECT_EQ(life, effect == 4 ? 37 : 20);
    EXPECT_EQ(first_shown, 0);
    // Frames count from 0, so a life of 37 is shown on frames 0 to 36 and a life of 20 on 0 to 19.
    EXPECT_EQ(last_shown, life - 1);
  }
}

}  // namespace
}  // namespace bonbonia
