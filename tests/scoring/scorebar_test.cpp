// The score bar: fill steps, pending units, star thresholds, and levels without a target.
#include <gtest/gtest.h>

#include <cmath>

#include "level/level_test_support.h"
#include "scoring/score_bar.h"
#include "scoring/star_score.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// Needs a bar in the scene, since the result of first() is dereferenced unchecked. The reference
// is good only until that bar is removed.
ScoreBar& bar_of(TestGame& t) {
  return *static_cast<ScoreBar*>(t.scene().first(kind_score_bar));
}

// A level scene with the start panel still up, so that the board scores nothing by itself.
void enter_with_target(TestGame& t, int target) {
  t.enter_level(1);
  t.state().level_target_score = target;
}

TEST(ScoreBar, AwardsFillOneStepAFrameFromThreeFramesAfterTheLastAndKeepAUnitPending) {
  TestGame t(1);
  enter_with_target(t, 1000);
  ScoreBar& bar = bar_of(t);
  // With a target of 1000 a unit is 20 points, as the bar's 100 units span twice the target. So 10
  // points leave 0.5 pending, and 15 more make it 25 / 20 = 1.25.
  increment_score_bar(t.game(), 10);  // half a unit: no step to take
  EXPECT_EQ(t.state().score_bar_moving, 0);
  increment_score_bar(t.game(), 15);  // 1.25 units
  EXPECT_EQ(t.state().level_score, 25);
  EXPECT_DOUBLE_EQ(bar.add_me, 1.25);
  EXPECT_EQ(t.state().score_bar_moving, 1);  // at once, so no judgement slips in before the fill
  t.scenario().frames(2);
  EXPECT_EQ(bar.fill_me, 0);
  t.scenario().frames(1);
  EXPECT_EQ(bar.fill_me, 1);
  EXPECT_DOUBLE_EQ(bar.add_me, 0.25);
  EXPECT_EQ(t.state().score_bar_moving, 1);
  t.scenario().frames(1);
  EXPECT_EQ(bar.fill_me, 1);
  // The 0.25 left over is too little for a step, so the flag drops one frame after the last one.
  EXPECT_EQ(t.state().score_bar_moving, 0);

  // Awards 2 frames apart: the fill waits for 3 frames after the later one.
  increment_score_bar(t.game(), 100);
  t.scenario().frames(2);
  increment_score_bar(t.game(), 100);
  t.scenario().frames(2);
  // Four frames have passed since the first award, which alone would have begun to fill at its
  // third; the second award restarted the wait.
  EXPECT_EQ(bar.fill_me, 1);
  t.scenario().frames(1);
  EXPECT_EQ(bar.fill_me, 2);
  t.scenario().frames(30);
  EXPECT_EQ(bar.fill_me, 11);  // 0.25 + 10 units: ten steps, 0.25 short of one more
  EXPECT_EQ(t.state().level_score, 225);
}

TEST(ScoreBar, StarsLightAboveOneOneAndAHalfAndNearlyTwoTimesTheTarget) {
  struct Case {
    int score;
    int fill;
    int stars;
  };
  // A step is taken only while more than one unit is pending, so a whole number of units stops one
  // short: 1000 points are 50 units and fill 49, while 1001 are 50.05 and fill 50. Stars come at
  // fills of 50, 75 and 99, and 9000 points, or 450 units, stop at 100.
  const Case cases[] = {
      {1000, 49, 0}, {1001, 50, 1}, {1500, 74, 1},  {1501, 75, 2},
      {1980, 98, 2}, {1981, 99, 3}, {9000, 100, 3},
  };
  for (const Case& c : cases) {
    TestGame t(2);
    enter_with_target(t, 1000);
    increment_score_bar(t.game(), c.score);
    // The first step falls in frame 3, so the hundredth falls in frame 102; 110 also leaves time
    // for the flag to drop.
    t.scenario().frames(110);
    ScoreBar& bar = bar_of(t);
    EXPECT_EQ(bar.fill_me, c.fill) << c.score;
    EXPECT_EQ(bar.stars(), c.stars) << c.score;
    EXPECT_EQ(t.state().score_bar_moving, 0) << c.score;
    const EntityId markers[] = {bar.one_star, bar.two_star, bar.three_star};
    for (int k = 0; k < 3; ++k) {
      const Entity* marker = t.scene().find(markers[k]);
      ASSERT_NE(marker, nullptr);
      EXPECT_EQ(marker->frame, k < c.stars ? StarScore::kLit : StarScore::kUnlit) << c.score;
    }
  }
}

TEST(ScoreBar, MarkersComeTwoFramesAfterTheBarUnderItsFiftySeventyFiveAndFullMarks) {
  TestGame t(3);
  t.scenario().level(1);
  ScoreBar& bar = bar_of(t);
  EXPECT_EQ(bar.x, kCanvasWidth / 2);
  EXPECT_EQ(t.scene().count(kind_star_score), 0);
  t.scenario().frames(2);
  ASSERT_EQ(t.scene().count(kind_star_score), 3);
  const Entity* third = t.scene().find(bar.three_star);
  // The third marker stands at the full mark although it already lights at a fill of 99.
  EXPECT_EQ(third->x, bar.x + ScoreBar::marker_dx(100));
  EXPECT_EQ(third->y, bar.y + ScoreBar::kMarkerDy);
}

TEST(ScoreBar, ALevelWithoutAPositiveTargetScoresButNeverMovesTheBar) {
  for (int target : {0, -1}) {
    TestGame t(4);
    enter_with_target(t, target);
    increment_score_bar(t.game(), 5000);
    t.scenario().frames(120);
    const ScoreBar& bar = bar_of(t);
    EXPECT_EQ(t.state().level_score, 5000) << target;
    EXPECT_EQ(bar.fill_me, 0) << target;
    // Units worked out by dividing by a target of 0 would be infinite, and would stay so in
    // add_me.
    EXPECT_TRUE(std::isfinite(bar.add_me)) << target;
    EXPECT_EQ(bar.stars(), 0) << target;
    EXPECT_EQ(t.state().score_bar_moving, 0) << target;
  }
}

TEST(ScoreBar, PointsCountWithoutABarAndAfterAJudgement) {
  TestGame t(5);
  enter_with_target(t, 1000);
  t.state().level_complete = 1;
  increment_score_bar(t.game(), 300);
  EXPECT_DOUBLE_EQ(bar_of(t).add_me, 15);
  t.scene().remove(bar_of(t));
  increment_score_bar(t.game(), 50);
  EXPECT_EQ(t.state().level_score, 350);
}

}  // namespace
}  // namespace bonbonia
