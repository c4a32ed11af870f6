// Motion: speeds, downward acceleration and straight paths.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime_test_world.h"

namespace bonbonia::runtime_test {
namespace {

TEST(RuntimeMotion, APathAtAFixedSpeedEndsInTheFrameItArrivesExactlyAtItsEnd) {
  const struct {
    double x0, y0, x1, y1, speed;
    int end_frame;
  } cases[] = {
      {0, 0, 90, 0, 8, 12},         // 11 frames cover 88, the 12th arrives
      {100, 200, 154, 272, 8, 12},  // diagonal, also 90 long
      {0, 90, 0, 0, 9, 10},         // speed divides the length
      {0.1, 0.2, 7.3, 1.9, 0.7, 11},
      {0, 0, 90, 0, 500, 1},  // faster than the path is long
      {5, 5, 5, 5, 3, 1},     // no length at all
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << tc.x0 << "," << tc.y0 << ")->(" << tc.x1 << ","
                                      << tc.y1 << ") at " << tc.speed);
    TestWorld w;
    int ended = 0;
    Probe& p = w.add("p", kA, tc.x0, tc.y0, {{"path_end", [&](Probe& self) {
                                                ended = static_cast<int>(self.world().frame());
                                                EXPECT_EQ(self.x, tc.x1);
                                                EXPECT_EQ(self.y, tc.y1);
                                                EXPECT_FALSE(self.path().active);
                                              }}});
    p.start_path(tc.x1, tc.y1, tc.speed);
    const double length = std::hypot(tc.x1 - tc.x0, tc.y1 - tc.y0);
    for (int f = 1; f < tc.end_frame; ++f) {
      w.frames(1);
      ASSERT_EQ(ended, 0) << "ended early, in frame " << f;
      const double t = f * tc.speed / length;
      EXPECT_NEAR(p.x, tc.x0 + (tc.x1 - tc.x0) * t, 1e-9);
      EXPECT_NEAR(p.y, tc.y0 + (tc.y1 - tc.y0) * t, 1e-9);
    }
    w.frames(3);
    EXPECT_EQ(ended, tc.end_frame);
    EXPECT_EQ(w.journal.only("path_end").size(), 1u);
    EXPECT_EQ(p.x, tc.x1);
    EXPECT_EQ(p.y, tc.y1);
  }
}

// A swap starts its paths while input is handled: the first step is the next frame's, so a
// 90-unit glide started in frame F arrives in frame F + 12, as one started between frames does.
TEST(RuntimeMotion, APathStartedDuringAFrameFirstMovesInTheNextFrame) {
  TestWorld w;
  int ended = 0;
  Probe& p =
      w.add("p", kA, 0, 0,
            {{"timer0", [](Probe& self) { self.start_path(90, 0, 8); }},
             {"path_end", [&](Probe& self) { ended = static_cast<int>(self.world().frame()); }}});
  p.set_timer(0, 1);
  w.frames(1);  // frame 1 starts the path in its timer phase
  EXPECT_EQ(p.x, 0);
  w.frames(11);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(p.x, 88);
  w.frames(1);
  EXPECT_EQ(ended, 13);
}

// The end handler may start the next leg; stopping a path leaves the entity where it is.
TEST(RuntimeMotion, PathsChainFromTheEndHandlerAndStop) {
  TestWorld w;
  Probe& p = w.add("p", kA, 0, 0, {{"path_end", [](Probe& self) {
                                      if (self.y == 0) self.start_path(30, 40, 10);
                                    }}});
  p.start_path(30, 0, 10);
  w.frames(3);
  EXPECT_EQ(p.x, 30);
  EXPECT_TRUE(p.path().active);
  w.frames(5);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);
  EXPECT_EQ(w.journal.only("path_end").size(), 2u);

  p.start_path(0, 40, 10);
  w.frames(1);
  p.stop_path();
  w.frames(2);
  EXPECT_EQ(p.x, 20);
  EXPECT_EQ(w.journal.only("path_end").size(), 2u);
}

TEST(RuntimeMotion, GravityIsAddedToTheDownwardSpeedBeforeTheEntityMoves) {
  TestWorld w;
  Probe& p = w.add("p", kA, 10, 100);
  p.gravity = 0.5;
  p.vspeed = -2;
  p.hspeed = 3;
  const double want_y[] = {98.5, 97.5, 97, 97, 97.5, 98.5};
  for (int f = 0; f < 6; ++f) {
    w.frames(1);
    EXPECT_EQ(p.y, want_y[f]) << "frame " << f + 1;
    EXPECT_EQ(p.x, 10 + 3 * (f + 1));
  }
  EXPECT_EQ(p.vspeed, 1);
}

}  // namespace
}  // namespace bonbonia::runtime_test
