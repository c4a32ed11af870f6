// Lookups by cell: the same answers as a walk of the kind, whatever the entities do.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime_test_world.h"

namespace bonbonia::runtime_test {
namespace {

std::string name_or_none(const Entity* e) {
  return e ? static_cast<const Probe*>(e)->name : "none";
}

// Every lookup is made through the index and checked against the walk (a difference throws),
// at points across and beyond the canvas and for every probe's box.
void ask_everywhere(TestWorld& w, const std::vector<Probe*>& probes) {
  for (double y = -1400; y <= 2700; y += 37.5) {
    for (double x = -800; x <= 1500; x += 22.5) {
      ASSERT_NO_THROW(w.scene().at_point(kA, x, y)) << x << " " << y;
    }
  }
  for (const Probe* p : probes) ASSERT_NO_THROW(w.scene().overlapping(*p, kA)) << p->name;
}

TEST(CellIndex, AnswersAsTheWalkWhileEntitiesMoveResizeChangeKindAndLeave) {
  TestWorld w;
  w.scene().index_by_cell(kA, 90);
  w.scene().check_cell_lookups(true);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Probe& low = w.add_cell("low", kA, 100, 100);
  Probe& high = w.add_cell("high", kA, 100, 100);  // same cell: the first created answers
  Probe& wide = w.add("wide", kA, 400, 300);
  wide.set_box(300, 40, 150, 20);             // wider than three cells
  Probe& point = w.add("point", kA, 50, 50);  // no box: contains nothing
  Probe& far = w.add_cell("far", kA, 5000, -9000);
  Probe& lost = w.add_cell("lost", kA, nan, 10);
  Probe& other = w.add_cell("other", kB, 100, 100);
  std::vector<Probe*> probes{&low, &high, &wide, &point, &far, &lost, &other};

  ask_everywhere(w, probes);
  EXPECT_EQ(name_or_none(w.scene().at_point(kA, 100, 100)), "low");
  EXPECT_EQ(name_or_none(w.scene().overlapping(low, kA)), "high");
  EXPECT_EQ(name_or_none(w.scene().at_point(kA, 260, 300)), "wide");

  // Falling by motion, then between cells, then through a path and a tween.
  high.vspeed = 7.5;
  wide.hspeed = -13;
  w.frames(9);
  ask_everywhere(w, probes);
  high.vspeed = wide.hspeed = 0;
  low.start_path(700, 1250, 40);
  w.tweens().start(TweenDef{far.id(), TweenProperty::x, 5000, 360, 20});
  for (int i = 0; i < 22; ++i) {
    w.frames(1);
    ask_everywhere(w, probes);
  }
  EXPECT_EQ(far.x, 360);

  // Set apart, grown, brought into the kind and out of it, removed and freed.
  far.move_to(-50, 600);
  point.set_box(2000, 2000, 0, 0);
  w.scene().change_kind(other, kA);
  w.scene().change_kind(high, kB);
  lost.move_to(130, 130);
  ask_everywhere(w, probes);
  EXPECT_EQ(name_or_none(w.scene().at_point(kA, 100, 100)), "point");
  w.scene().remove(point);
  ask_everywhere(w, probes);
  EXPECT_EQ(name_or_none(w.scene().at_point(kA, 100, 100)), "lost");
  w.frames(1);  // frees it
  std::erase(probes, &point);
  ask_everywhere(w, probes);
}

}  // namespace
}  // namespace bonbonia::runtime_test
