// Easing curves and tweens.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/easing.h"
#include "engine/runtime_test_world.h"

namespace bonbonia::runtime_test {
namespace {

// Checks easing curves as functions of a progress value, then runs tweens that write an eased
// value into an entity's field each frame. A tween test starts one from a TweenDef, keeps the
// returned handle, advances the world and compares the field and running(handle). The number after
// the start and end values is the duration in frames, and the frame counts in the tests follow
// from it. Each tween test builds its own world, so handles never cross tests. This list feeds
// both the endpoint test and the exact-landing test, so a new curve must be added here to be
// covered by them.
constexpr Easing kAllCurves[] = {
    Easing::linear,         Easing::in_quad,     Easing::out_quad,     Easing::in_out_quad,
    Easing::in_quint,       Easing::out_quint,   Easing::in_out_quint, Easing::in_back,
    Easing::out_back,       Easing::in_out_back, Easing::in_elastic,   Easing::out_elastic,
    Easing::in_out_elastic, Easing::in_bounce,   Easing::out_bounce,   Easing::in_out_bounce,
};

// Lets a failed expectation inside a loop print which curve it was on.
int as_int(Easing e) {
  return static_cast<int>(e);
}

TEST(RuntimeEasing, EveryCurveRunsFromZeroToOne) {
  for (Easing e : kAllCurves) {
    // The tolerance allows for rounding inside the curve formulas; exact landing is demanded of
    // tweens further down, not of ease().
    EXPECT_NEAR(ease(e, 0), 0, 1e-12) << as_int(e);
    EXPECT_NEAR(ease(e, 1), 1, 1e-12) << as_int(e);
  }
}

// Values of the standard curves, worked out from their textbook definitions.
TEST(RuntimeEasing, CurvesHaveTheirStandardShapes) {
  // c1 is the overshoot of the back curves and c2 its larger in-out form. With c1, in_back at 0.5
  // is 2.70158 / 8 - 1.70158 / 4, about -0.088, so these curves leave the range 0 to 1 and must
  // not be clamped.
  const double c1 = 1.70158, c2 = c1 * 1.525;
  const double c4 = 2 * std::numbers::pi / 3, c5 = 2 * std::numbers::pi / 4.5;
  // The four out_bounce times fall in the curve's four separate arcs, so each branch is reached.
  // The in forms mirror the out forms: in_bounce at 0.5 is 1 - 0.765625 = 0.234375, and
  // in_out_bounce at 0.25 is half of that.
  const struct {
    Easing curve;
    double t, want;
  } cases[] = {
      {Easing::linear, 0.3, 0.3},
      {Easing::in_quad, 0.5, 0.25},
      {Easing::out_quad, 0.5, 0.75},
      {Easing::in_out_quad, 0.25, 0.125},
      {Easing::in_out_quad, 0.75, 0.875},
      {Easing::in_quint, 0.5, 1.0 / 32},
      {Easing::out_quint, 0.5, 31.0 / 32},
      {Easing::in_out_quint, 0.25, 1.0 / 64},
      {Easing::in_back, 0.5, (c1 + 1) / 8 - c1 / 4},
      {Easing::out_back, 0.5, 1 - ((c1 + 1) / 8 - c1 / 4)},
      {Easing::in_out_back, 0.25, 0.25 * ((c2 + 1) * 0.5 - c2) / 2},
      {Easing::in_elastic, 0.5, -std::pow(2, -5) * std::sin((5 - 10.75) * c4)},
      {Easing::out_elastic, 0.5, std::pow(2, -5) * std::sin((5 - 0.75) * c4) + 1},
      {Easing::in_out_elastic, 0.25, -(std::pow(2, -5) * std::sin((5 - 11.125) * c5)) / 2},
      {Easing::in_out_elastic, 0.75, std::pow(2, -5) * std::sin((15 - 11.125) * c5) / 2 + 1},
      {Easing::out_bounce, 0.2, 7.5625 * 0.04},
      {Easing::out_bounce, 0.5, 0.765625},
      {Easing::out_bounce, 0.8, 7.5625 * std::pow(0.8 - 2.25 / 2.75, 2) + 0.9375},
      {Easing::out_bounce, 0.95, 7.5625 * std::pow(0.95 - 2.625 / 2.75, 2) + 0.984375},
      {Easing::in_bounce, 0.5, 0.234375},
      {Easing::in_out_bounce, 0.25, 0.1171875},
  };
  for (const auto& tc : cases) {
    EXPECT_NEAR(ease(tc.curve, tc.t), tc.want, 1e-9) << as_int(tc.curve) << " at " << tc.t;
  }
}

TEST(RuntimeEasing, InOutCurvesAreSymmetricAndOutBounceStaysInRange) {
  for (Easing e : {Easing::in_out_quad, Easing::in_out_quint, Easing::in_out_back,
                   Easing::in_out_elastic, Easing::in_out_bounce}) {
    EXPECT_NEAR(ease(e, 0.5), 0.5, 1e-12) << as_int(e);
    for (double t = 0; t <= 1; t += 0.05) {
      // The second half is the first turned about the midpoint: in_out_quad gives 0.125 at 0.25
      // and 0.875 at 0.75, which add up to 1.
      EXPECT_NEAR(ease(e, t) + ease(e, 1 - t), 1, 1e-9) << as_int(e) << " at " << t;
    }
  }
  double previous_peak = 0;
  // Repeated addition of 0.01 drifts, so the limit sits slightly above 1 to keep the last sample,
  // and std::min stops that sample from passing 1.
  for (double t = 0; t <= 1.0001; t += 0.01) {
    const double v = ease(Easing::out_bounce, std::min(t, 1.0));
    EXPECT_GE(v, 0) << t;
    EXPECT_LE(v, 1 + 1e-12) << t;
    // Only samples at the very end count, so the peak shows that the curve finishes at 1 rather
    // than touching it at an earlier bounce.
    if (t > 0.99) previous_peak = std::max(previous_peak, v);
  }
  EXPECT_NEAR(previous_peak, 1, 1e-12);
}

// ---- tweens ----

TEST(RuntimeTweens, AOnceTweenStepsEachFrameAndEndsExactlyOnItsDestination) {
  TestWorld w;
  Probe& p = w.add("p");
  // From 0 to 40 in 4 frames moves 10 a frame, and the first frame already shows 10, not the start
  // value.
  const int h = w.tweens().start(TweenDef{p.id(), TweenProperty::x, 0, 40, 4});
  EXPECT_TRUE(w.tweens().running(h));
  for (double want : {10.0, 20.0, 30.0}) {
    w.frames(1);
    EXPECT_EQ(p.x, want);
    EXPECT_TRUE(w.tweens().running(h));
  }
  w.frames(1);
  EXPECT_EQ(p.x, 40);
  EXPECT_FALSE(w.tweens().running(h));
  // A tween still writing would overwrite this 5 in the next frame.
  p.x = 5;
  w.frames(2);
  EXPECT_EQ(p.x, 5) << "an ended tween lets go";

  // Whatever the curve and the numbers, the last frame lands exactly on `to`.
  for (Easing e : kAllCurves) {
    // Many of these decimals have no exact binary form, so from + (to - from) can round to a
    // neighbour of `to`. The comparison below has no tolerance.
    for (const auto& [from, to] : {std::pair{0.1, 0.7}, {1.0, 1.1}, {-3.3, 17.9}}) {
      const int t = w.tweens().start(TweenDef{p.id(), TweenProperty::alpha, from, to, 7, e});
      w.frames(7);
      EXPECT_FALSE(w.tweens().running(t));
      EXPECT_EQ(p.alpha, to) << as_int(e) << " " << from << "->" << to;
    }
  }
}

TEST(RuntimeTweens, EachPropertyReachesItsField) {
  const struct {
    TweenProperty property;
    double Probe::*field;
    // The second field driven by the same property, null when there is none; only scale has one,
    // as it sets both axes.
    double Probe::*also;
  } cases[] = {
      {TweenProperty::x, &Probe::x, nullptr},
      {TweenProperty::y, &Probe::y, nullptr},
      {TweenProperty::scale, &Probe::xscale, &Probe::yscale},
      {TweenProperty::xscale, &Probe::xscale, nullptr},
      {TweenProperty::yscale, &Probe::yscale, nullptr},
      {TweenProperty::alpha, &Probe::alpha, nullptr},
      {TweenProperty::angle, &Probe::angle, nullptr},
  };
  for (const auto& tc : cases) {
    TestWorld w;
    Probe& p = w.add("p");
    w.tweens().start(TweenDef{p.id(), tc.property, 2, 6, 2});
    w.frames(1);
    EXPECT_EQ(p.*tc.field, 4) << static_cast<int>(tc.property);
    if (tc.also) {
      EXPECT_EQ(p.*tc.also, 4);
    }
    // Halfway from 2 to 6 is 4. The other fields are then overwritten with a value the tween never
    // produces, so a stray write in the last frame shows up.
    const double untouched = 0.25;
    for (double Probe::*f :
         {&Probe::x, &Probe::y, &Probe::xscale, &Probe::yscale, &Probe::alpha, &Probe::angle}) {
      if (f != tc.field && f != tc.also) p.*f = untouched;
    }
    w.frames(1);
    for (double Probe::*f :
         {&Probe::x, &Probe::y, &Probe::xscale, &Probe::yscale, &Probe::alpha, &Probe::angle}) {
      EXPECT_EQ(p.*f, f == tc.field || f == tc.also ? 6 : untouched);
    }
  }
}

TEST(RuntimeTweens, ALoopingTweenRestartsFromItsStartUntilStopped) {
  TestWorld w;
  Probe& p = w.add("p");
  const int h =
      w.tweens().start(TweenDef{p.id(), TweenProperty::y, 0, 40, 4, Easing::linear, true});
  std::vector<double> ys;
  for (int f = 0; f < 9; ++f) {
    w.frames(1);
    ys.push_back(p.y);
  }
  // Frame 4 shows the destination and frame 5 goes straight to 10, so the start value 0 is never
  // seen and the cycle stays 4 frames long.
  EXPECT_EQ(ys, std::vector<double>({10, 20, 30, 40, 10, 20, 30, 40, 10}));
  EXPECT_TRUE(w.tweens().running(h));
  w.tweens().stop(h);
  EXPECT_FALSE(w.tweens().running(h));
  w.frames(1);
  // Stopping leaves the field at its last written value; it neither rewinds nor jumps to the end.
  EXPECT_EQ(p.y, 10);
}

// Removed in a handler or from outside the frame, the entity takes its tweens with it at once;
// the other entity's tween is not disturbed.
TEST(RuntimeTweens, ATweenDiesWithItsEntity) {
  for (bool in_handler : {false, true}) {
    SCOPED_TRACE(in_handler);
    TestWorld w;
    Probe& doomed = w.add("doomed");
    Probe& other = w.add("other");
    // Copied while the entity is alive, because the reference must not be used once the entity has
    // been removed and freed.
    const EntityId doomed_id = doomed.id();
    const int looping =
        w.tweens().start(TweenDef{doomed.id(), TweenProperty::x, 0, 9, 3, Easing::linear, true});
    // Neither this 30-frame tween nor the looping one could end by itself within the test, so only
    // the removal can explain their stopping.
    const int once = w.tweens().start(TweenDef{doomed.id(), TweenProperty::y, 0, 9, 30});
    const int kept = w.tweens().start(TweenDef{other.id(), TweenProperty::x, 0, 30, 3});
    w.frames(1);
    if (in_handler) {
      // After the tween phase, so only the removal itself can end the tweens in this frame.
      doomed.hooks["end_step"] = [&](Probe& self) { w.scene().remove(self); };
      w.frames(1);
    } else {
      w.scene().remove(doomed);
    }
    EXPECT_FALSE(w.tweens().running(looping));
    EXPECT_FALSE(w.tweens().running(once));
    EXPECT_TRUE(w.tweens().running(kept));
    w.frames(3);
    EXPECT_EQ(other.x, 30);
    // A tween started for an entity that is gone does nothing and ends.
    const int late = w.tweens().start(TweenDef{doomed_id});
    w.frames(1);
    EXPECT_FALSE(w.tweens().running(late));
  }
}

// Switching a kind off pauses its tweens with everything else about it.
TEST(RuntimeTweens, ASwitchedOffKindsTweensWaitForIt) {
  TestWorld w;
  Probe& p = w.add("p", kB);
  const int h = w.tweens().start(TweenDef{p.id(), TweenProperty::x, 0, 40, 4});
  w.frames(1);
  w.scene().set_kind_active(kB, false);
  // These three frames do not count towards the duration: one frame before the pause and three
  // after it make up the four.
  w.frames(3);
  EXPECT_EQ(p.x, 10);
  EXPECT_TRUE(w.tweens().running(h));
  w.scene().set_kind_active(kB, true);
  w.frames(2);
  EXPECT_EQ(p.x, 30);
  w.frames(1);
  EXPECT_EQ(p.x, 40);
  EXPECT_FALSE(w.tweens().running(h));
}

TEST(RuntimeTweens, APersistentEntityKeepsItsTweensThroughASceneChange) {
  TestWorld w;
  Probe& keeper = w.add("keeper");
  Probe& gone = w.add("gone");
  keeper.persistent = true;
  const int kept = w.tweens().start(TweenDef{keeper.id(), TweenProperty::alpha, 0, 1, 4});
  const int lost = w.tweens().start(TweenDef{gone.id(), TweenProperty::alpha, 0, 1, 4});
  w.goto_scene("next");
  w.frames(1);
  EXPECT_TRUE(w.tweens().running(kept));
  EXPECT_FALSE(w.tweens().running(lost));
  // The frame run after the scene change was the tween's first, so three more complete its four.
  w.frames(3);
  EXPECT_EQ(keeper.alpha, 1);
  EXPECT_FALSE(w.tweens().running(kept));
}

}  // namespace
}  // namespace bonbonia::runtime_test
