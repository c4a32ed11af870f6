// The scene and the frame: creation, removal, kind changes, queries, switched-off kinds, the
// order of handlers within a frame, pointer dispatch and draw order.

#include <gtest/gtest.h>

#include <set>

#include "engine/runtime_test_world.h"

namespace bonbonia::runtime_test {
namespace {

using Lines = std::vector<std::string>;

// Names in the order `each` visits them, so callers check membership and order together. The cast
// relies on each entity in these worlds being a Probe.
std::vector<std::string> names_of(const Scene& scene, KindId kind) {
  std::vector<std::string> out;
  scene.each(kind, [&](Entity& e) { out.push_back(static_cast<Probe&>(e).name); });
  return out;
}

// Turns a null query result into "none", so tables can hold plain strings and a failure prints a
// name instead of an address.
std::string name_or_none(const Entity* e) {
  return e ? static_cast<const Probe*>(e)->name : "none";
}

// Lines of one frame, without their frame number.
Lines frame_lines(const Journal& journal, int frame) {
  Lines out;
  // The space belongs to the prefix: without it frame 1 would also match lines of frame 10.
  // "freed" lines have no number and are left out.
  const std::string prefix = std::to_string(frame) + " ";
  for (const auto& line : journal.lines) {
    if (line.starts_with(prefix)) out.push_back(line.substr(prefix.size()));
  }
  return out;
}

TEST(RuntimeScene, CreateRunsTheCreateHandlerAtOnceAndGivesFreshIds) {
  TestWorld w;
  std::set<EntityId> ids;
  Probe& parent = w.add("parent", kA, 10, 20, {{"create", [&](Probe& p) {
                                                  // Position is set before the handler runs.
                                                  EXPECT_EQ(p.x, 10);
                                                  EXPECT_EQ(p.y, 20);
                                                  // Creating from inside a create handler nests: the
                                                  // child's handler finishes before the parent's goes
                                                  // on, as the journal order below shows.
                                                  Probe& child = w.add("child");
                                                  ids.insert(child.id());
                                                  w.journal.lines.push_back("parent goes on");
                                                }}});
  ids.insert(parent.id());
  EXPECT_EQ(w.journal.lines, Lines({"0 parent.create", "0 child.create", "parent goes on"}));
  // Removed ids are never given again.
  w.scene().remove(parent);
  // The removed parent is freed in this frame, so an id handed out again afterwards would make the
  // set smaller than parent + child + 5 = 7.
  w.frames(1);
  for (int i = 0; i < 5; ++i) ids.insert(w.add("more").id());
  EXPECT_EQ(ids.size(), 7u);
  EXPECT_GT(*ids.begin(), 0);
}

TEST(RuntimeScene, AFrameRunsItsPhasesInTheFixedOrderAndEntitiesInCreationOrder) {
  TestWorld w;
  RecordingCanvas canvas;
  // a and b share a cell under the pointer while c is far away, so c shows which handlers reach
  // entities regardless of the pointer.
  Probe& a = w.add_cell("a", kA, 45, 45);
  Probe& b = w.add_cell("b", kB, 45, 45);
  Probe& c = w.add_cell("c", kA, 500, 500);
  for (Probe* p : {&a, &b, &c}) p->set_timer(0, 1);
  // Overlaps are reported to the entity that lists the other's kind. b lists none, so a alone gets
  // the handler although the two boxes cover each other.
  a.overlap_kinds = {kB};
  a.start_path(45, 46, 5);  // ends in the first frame
  a.alpha = 0;
  // The tween takes alpha from 0 to 1 within this one frame, so the two hooks below can tell
  // whether they run before or after it.
  w.tweens().start(TweenDef{a.id(), TweenProperty::alpha, 0, 1, 1});
  a.hooks["step"] = [](Probe& p) { EXPECT_EQ(p.alpha, 0) << "tweens run after step"; };
  a.hooks["path_end"] = [](Probe& p) { EXPECT_EQ(p.alpha, 1) << "tweens run before motion"; };
  w.push_input({InputEvent::Type::press, 45, 45});
  w.push_input({InputEvent::Type::release, 45, 45});
  w.journal.clear();
  w.run_frame(&canvas);
  std::string seen;
  for (const auto& line : frame_lines(w.journal, 1)) seen += line + " ";
  // One string holds the whole frame, so a missing, extra or swapped handler fails. Input is
  // handled event by event: the press reaches a and b before the release reaches either.
  EXPECT_EQ(seen,
            "a.timer0 b.timer0 c.timer0 "
            "a.press b.press a.release b.release "
            "a.release_anywhere b.release_anywhere c.release_anywhere "
            "a.step b.step c.step "
            "a.path_end "
            "a.overlap "
            "a.end_step b.end_step c.end_step "
            "a.draw b.draw c.draw ");
}

// Whichever phase removes it, an entity gets no later handler in that frame; its removal
// handler runs once, at once, and the object lives until the frame is over.
TEST(RuntimeScene, AnEntityRemovedMidFrameGetsNoLaterHandlerAndIsFreedAtFrameEnd) {
  struct Case {
    std::string phase;  // a's handler that removes b
    Lines b_lines;      // everything b sees in frame 1
  };
  // a was created before b, so in the phase where a removes it, b has not yet had its turn.
  // Removal in step therefore leaves b with timer0 from the earlier phase and then its remove
  // line.
  const std::vector<Case> cases = {
      {"timer0", {"1 b.remove"}},
      {"step", {"1 b.timer0", "1 b.remove"}},
      {"end_step", {"1 b.timer0", "1 b.step", "1 b.remove"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.phase);
    TestWorld w;
    RecordingCanvas canvas;
    Probe& a = w.add("a");
    Probe& b = w.add("b");
    Probe& c = w.add("c");
    for (Probe* p : {&a, &b, &c}) p->set_timer(0, 1);
    const EntityId b_id = b.id();
    a.hooks[tc.phase] = [&](Probe&) {
      w.scene().remove(b);
      w.scene().remove(b);  // a second removal does nothing
      // Reading b is still valid here because the object stays until the frame ends; the scene's
      // queries already leave it out.
      EXPECT_FALSE(b.alive());
      EXPECT_EQ(w.scene().find(b_id), nullptr);
      EXPECT_EQ(w.scene().count(kA), 2);
      EXPECT_EQ(names_of(w.scene(), kA), Lines({"a", "c"}));
    };
    // Drops the create lines of frame 0, which would otherwise show up among b's lines.
    w.journal.clear();
    w.run_frame(&canvas);

    EXPECT_EQ(w.journal.of("b"), tc.b_lines);
    const auto& lines = w.journal.lines;
    const auto removed = std::find(lines.begin(), lines.end(), "1 b.remove");
    // The line before this one is read next, so there has to be one.
    ASSERT_NE(removed, lines.begin());
    // A probe writes its line before it runs its hook, so the remove line must directly follow
    // that of the handler that called remove.
    EXPECT_EQ(*(removed - 1), "1 a." + tc.phase) << "the removal handler runs at once";
    ASSERT_EQ(lines.back(), "freed b") << "freed after the draw, at the frame's end";
    // With equal depths, drawing follows creation order, which makes c's draw the last handler
    // line before b is freed.
    EXPECT_EQ(*(lines.end() - 2), "1 c.draw");
    EXPECT_EQ(w.scene().entities().size(), 2u);
  }
}

TEST(RuntimeScene, EntitiesCreatedDuringAPhaseGetItsHandlerFromTheNextFrame) {
  struct Case {
    std::string phase;  // a's handler that creates "new"
    Lines new_lines;    // what "new" sees in the frame it was created in
  };
  // "new" covers the pointer, moves and overlaps a.
  const std::vector<Case> cases = {
      {"timer0",
       {"create", "press", "release", "release_anywhere", "step", "overlap", "end_step", "draw"}},
      {"press", {"create", "step", "overlap", "end_step", "draw"}},
      {"step", {"create", "overlap", "end_step", "draw"}},
      {"path_end", {"create", "overlap", "end_step", "draw"}},
      {"end_step", {"create", "draw"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.phase);
    TestWorld w;
    RecordingCanvas canvas;
    Probe& a = w.add_cell("a", kA, 45, 45);
    a.set_timer(0, 1);
    // A path without length ends in its first frame, so path_end fires in frame 1 without moving a
    // away from the pointer.
    a.start_path(45, 45, 1);
    // Stays at -1 when the new probe gets no end_step in this frame, as in the case that creates
    // it during end_step; the position check is then skipped.
    double new_x = -1;
    a.hooks[tc.phase] = [&](Probe&) {
      Probe& fresh = w.add_cell("new", kB, 45, 45);
      fresh.hspeed = 3;
      fresh.overlap_kinds = {kA};
      fresh.hooks["end_step"] = [&](Probe& p) { new_x = p.x; };
    };
    // Both events fall into one input phase. A probe created by the press gets neither release nor
    // release_anywhere from the second event, though it lies under the pointer.
    w.push_input({InputEvent::Type::press, 45, 45});
    w.push_input({InputEvent::Type::release, 45, 45});
    w.run_frame(&canvas);
    Lines seen;
    for (const auto& line : frame_lines(w.journal, 1)) {
      if (line.starts_with("new.")) seen.push_back(line.substr(4));
    }
    EXPECT_EQ(seen, tc.new_lines);
    // It moves in the frame's motion phase unless it was created during it or after.
    if (new_x >= 0) {
      // Speed 3 takes it from 45 to 48 if it exists before motion begins. Created by path_end, it
      // is too late for this frame's motion and stays at 45.
      EXPECT_EQ(new_x, tc.phase == "path_end" ? 45 : 48);
    }
  }
}

TEST(RuntimeScene, AKindChangedInPlaceKeepsItsIdAndFieldsAndJoinsTheNewKindInCreationOrder) {
  TestWorld w;
  // The creation order puts the probe that changes kind between two of kB, so simply appending it
  // to the new kind's list would give the wrong order.
  w.add_cell("b_old", kB, 45, 45);
  Probe& moved = w.add_cell("moved", kA, 135, 45);
  w.add_cell("b_new", kB, 225, 45);
  moved.value = 7;
  moved.depth = 3;
  moved.set_timer(2, 4);
  const EntityId id = moved.id();

  w.scene().change_kind(moved, kB);
  EXPECT_EQ(moved.kind(), kB);
  EXPECT_EQ(w.scene().find(id), &moved);
  EXPECT_EQ(moved.value, 7);
  EXPECT_EQ(moved.x, 135);
  EXPECT_EQ(moved.depth, 3);
  EXPECT_EQ(moved.timer_left(2), 4);
  EXPECT_EQ(w.scene().count(kA), 0);
  EXPECT_EQ(w.scene().count(kB), 3);
  EXPECT_EQ(names_of(w.scene(), kB), Lines({"b_old", "moved", "b_new"}));
  EXPECT_EQ(names_of(w.scene(), kA), Lines{});
  EXPECT_EQ(w.scene().at_point(kB, 135, 45), &moved);
  EXPECT_EQ(w.scene().at_point(kA, 135, 45), nullptr);
  // Both 135 and 225 lie 45 away from 180; the earlier created one wins, although it joined the
  // kind last.
  EXPECT_EQ(name_or_none(w.scene().nearest(kB, 180, 45)), "moved") << "tie, first created";
  // The new kind's lists stay in creation order after the frame's rebuild too.
  w.frames(1);
  EXPECT_EQ(names_of(w.scene(), kB), Lines({"b_old", "moved", "b_new"}));
}

// Walking a kind with `each` while its entities change kind visits each entity exactly once.
TEST(RuntimeScene, EachVisitsEveryEntityOnceWhileKindsChange) {
  {
    // Turning every entity of a kind into another one, the way start blocks become blocks.
    TestWorld w;
    for (int i = 0; i < 5; ++i) w.add(std::string("s") + std::to_string(i), kA);
    Lines visited;
    w.scene().each(kA, [&](Entity& e) {
      // Each entity leaves the walked kind during its own visit. Stepping an index through the
      // shrinking list would skip s1 and s3.
      visited.push_back(static_cast<Probe&>(e).name);
      w.scene().change_kind(e, kB);
    });
    EXPECT_EQ(visited, Lines({"s0", "s1", "s2", "s3", "s4"}));
    EXPECT_EQ(w.scene().count(kA), 0);
    EXPECT_EQ(names_of(w.scene(), kB), Lines({"s0", "s1", "s2", "s3", "s4"}));
  }
  {
    // An older entity joining the walked kind neither repeats nor skips anyone.
    TestWorld w;
    Probe& older = w.add("older", kA);
    w.add("b1", kB);
    w.add("b2", kB);
    w.add("b3", kB);
    Lines visited;
    w.scene().each(kB, [&](Entity& e) {
      visited.push_back(static_cast<Probe&>(e).name);
      // The older probe belongs in front of b1, which moves the others up one place. Going on by
      // index after the second visit would meet b2 again.
      if (visited.size() == 2) w.scene().change_kind(older, kB);
    });
    // The probe that joined takes a place the walk has already passed, so it is first seen by the
    // next walk.
    EXPECT_EQ(visited, Lines({"b1", "b2", "b3"}));
    EXPECT_EQ(names_of(w.scene(), kB), Lines({"older", "b1", "b2", "b3"}));
  }
}

TEST(RuntimeScene, AtPointUsesHalfOpenBoxes) {
  TestWorld w;
  // Boxes reach 45 to each side and include their low edges but not their high ones. This one
  // covers 0 <= x < 90, so x = 90 belongs to its right neighbour, and 90, 90 lies in none of the
  // three.
  w.add_cell("left", kA, 45, 45);
  w.add_cell("right", kA, 135, 45);
  w.add_cell("below", kA, 45, 135);
  // Same box as "left", so the kA lookups must pass over it and the kB lookup must find it.
  w.add_cell("other_kind", kB, 45, 45);
  const struct {
    double x, y;
    const char* want;
  } cases[] = {
      {90, 45, "right"},          {89.999, 45, "left"}, {0, 0, "left"},
      {45, 90, "below"},          {45, 89.999, "left"}, {180, 45, "none"},
      {179.999, 89.999, "right"}, {-0.001, 45, "none"}, {135, 90, "none"},
      {90, 90, "none"},
  };
  for (const auto& tc : cases) {
    EXPECT_EQ(name_or_none(w.scene().at_point(kA, tc.x, tc.y)), tc.want)
        << "(" << tc.x << ", " << tc.y << ")";
  }
  EXPECT_EQ(name_or_none(w.scene().at_point(kB, 45, 45)), "other_kind");
  EXPECT_EQ(w.scene().at_point(kC, 45, 45), nullptr);
}

TEST(RuntimeScene, NearestCountAndOverlap) {
  TestWorld w;
  Probe& east = w.add_cell("east", kB, 10, 0);
  w.add_cell("west", kB, -10, 0);
  w.add_cell("south", kB, 0, 10);
  w.add_cell("far", kA, 1000, 1000);
  // All three lie 10 away, and the first created wins the tie.
  EXPECT_EQ(name_or_none(w.scene().nearest(kB, 0, 0)), "east") << "three-way tie";
  EXPECT_EQ(name_or_none(w.scene().nearest(kB, -9, 1)), "west");
  EXPECT_EQ(name_or_none(w.scene().nearest(kB, 0, 6)), "south");
  // There is no distance limit: "far" is more than 1400 away and still found, while the much
  // closer probes of kB do not count.
  EXPECT_EQ(name_or_none(w.scene().nearest(kA, 0, 0)), "far") << "only its kind";
  EXPECT_EQ(w.scene().nearest(kC, 0, 0), nullptr);
  EXPECT_EQ(w.scene().count(kB), 3);
  // Removal shows in queries at once, without running a frame. The tie then falls to "west",
  // created before "south".
  w.scene().remove(east);
  EXPECT_EQ(name_or_none(w.scene().nearest(kB, 0, 0)), "west");
  EXPECT_EQ(w.scene().count(kB), 2);
  EXPECT_EQ(w.scene().count(kC), 0);

  // Cells side by side touch but do not overlap; a unit closer they do.
  TestWorld v;
  // p covers x from 0 to 90 and q from 90 to 180, so they share an edge. With q at 134 its box
  // starts at 89 and one unit is shared.
  Probe& p = v.add_cell("p", kA, 45, 45);
  Probe& q = v.add_cell("q", kA, 135, 45);
  EXPECT_EQ(v.scene().overlapping(p, kA), nullptr);
  // The position is assigned directly and no frame runs in between, so the overlap query has to
  // work from the current coordinates.
  q.x = 134;
  EXPECT_EQ(v.scene().overlapping(p, kA), &q);
  EXPECT_EQ(v.scene().overlapping(q, kA), &p);
  v.scene().remove(q);
  EXPECT_EQ(v.scene().overlapping(p, kA), nullptr) << "never itself, never a removed one";
}

TEST(RuntimeScene, ASwitchedOffKindIsInvisibleToQueriesAndGetsNoHandlers) {
  TestWorld w;
  RecordingCanvas canvas;
  // Sprites are held by pointer, so the sheet is static and outlives the world and its entities.
  static const SpriteSheet sheet{"cell", "cell.png", 1, 90, 90, 45, 45};
  Probe& watcher = w.add_cell("watcher", kA, 45, 45);
  watcher.overlap_kinds = {kB};
  Probe& off = w.add_cell("off", kB, 45, 45);
  off.set_sprite(&sheet);
  // Timer, speed and path each give a phase of the frame something to do for this probe, so a
  // phase that ignores the switch would leave a trace.
  off.set_timer(0, 1);
  off.hspeed = 2;
  off.start_path(45, 90, 1);
  w.scene().set_kind_active(kB, false);

  const Scene& s = w.scene();
  EXPECT_FALSE(s.kind_active(kB));
  EXPECT_EQ(s.find(off.id()), nullptr);
  EXPECT_EQ(s.at_point(kB, 45, 45), nullptr);
  EXPECT_EQ(s.nearest(kB, 45, 45), nullptr);
  EXPECT_EQ(s.count(kB), 0);
  EXPECT_EQ(s.overlapping(watcher, kB), nullptr);
  EXPECT_EQ(names_of(s, kB), Lines{});
  EXPECT_FALSE(s.live(&off));

  w.push_input({InputEvent::Type::press, 45, 45});
  w.push_input({InputEvent::Type::release, 45, 45});
  w.frames(2, &canvas);
  // The create line dates from before the kind was switched off; two frames with pointer events on
  // top of it add nothing.
  EXPECT_EQ(w.journal.of("off"), Lines({"0 off.create"}));
  EXPECT_EQ(w.journal.only("overlap"), Lines{});
  EXPECT_EQ(off.x, 45) << "no motion";
  EXPECT_EQ(off.y, 45) << "no path";
  EXPECT_TRUE(canvas.sprites.empty());

  w.scene().set_kind_active(kB, true);
  // Switching off hides the entity without destroying it, so the same object comes back under the
  // same id.
  EXPECT_EQ(s.find(off.id()), &off);
  EXPECT_EQ(s.count(kB), 1);
  w.journal.clear();
  w.frames(1, &canvas);
  // The timer was set to 1 and fires now, in frame 3, so it did not count down while the kind was
  // off. The path still has most of its 45 units to go, hence no path_end.
  EXPECT_EQ(w.journal.of("off"),
            Lines({"3 off.timer0", "3 off.step", "3 off.end_step", "3 off.draw"}));
  // The watcher has no sprite, so the one drawn belongs to the probe switched on again.
  EXPECT_EQ(canvas.sprites.size(), 1u);
}

TEST(RuntimeScene, PointerEventsReachTheEntitiesUnderThePointerAndReleaseReachesAll) {
  TestWorld w;
  w.add_cell("left", kA, 45, 45);
  w.add_cell("right", kB, 135, 45);
  w.add("no_box", kA, 90, 45);
  // x = 90 is just past the box of "left" and on the low edge of "right". The third probe stands
  // exactly there but has no box, so it is not hit.
  w.push_input({InputEvent::Type::press, 90, 45});
  EXPECT_EQ(w.journal.only("press"), Lines{}) << "input waits for the next frame";
  w.frames(1);
  EXPECT_EQ(w.journal.only("press"), Lines({"right.press"}));
  EXPECT_EQ(w.pointer_x(), 90);

  w.journal.clear();
  w.push_input({InputEvent::Type::move, 45, 45});
  // Probes journal neither moves nor right presses, so these two events leave no line below.
  w.push_input({InputEvent::Type::right_press, 45, 45});
  w.push_input({InputEvent::Type::right_release, 45, 45});
  w.push_input({InputEvent::Type::release, 45, 45});
  w.frames(1);
  EXPECT_EQ(frame_lines(w.journal, 2),
            Lines({"left.right_release", "left.release", "left.release_anywhere",
                   "right.release_anywhere", "no_box.release_anywhere", "left.step", "right.step",
                   "no_box.step", "left.end_step", "right.end_step", "no_box.end_step"}));
}

TEST(RuntimeScene, DrawsHigherDepthFirstThenInCreationOrder) {
  TestWorld w;
  RecordingCanvas canvas;
  static const SpriteSheet sheet{"s", "s.png", 4, 10, 10, 5, 5};
  const struct {
    int depth;
    KindId kind;
    bool visible;
  } made[] = {{0, kA, true},  {10, kB, true}, {-5, kA, true}, {10, kA, true},
              {0, kB, false}, {0, kC, true},  {10, kC, true}};
  std::vector<Probe*> probes;
  for (const auto& m : made) {
    // The index serves as name and x position, so the x values recorded by the canvas tell which
    // probe was drawn.
    Probe& p = w.add(std::to_string(probes.size()), m.kind, static_cast<double>(probes.size()));
    p.set_sprite(&sheet);
    p.depth = m.depth;
    p.visible = m.visible;
    probes.push_back(&p);
  }
  w.scene().change_kind(*probes[0], kC);  // keeps its place among equal depths
  w.scene().remove(*probes[6]);
  probes[3]->frame = 2.7;
  probes[3]->alpha = 0.5;
  w.run_frame(&canvas);

  // Clearing the recording canvas also empties its sprite list, so a second clear after drawing
  // would lose what the checks below read.
  EXPECT_EQ(canvas.clears, 1);
  std::vector<double> order;
  for (const auto& s : canvas.sprites) order.push_back(s.how.x);
  // Depth 10 gives 1 and 3 (6 was removed), depth 0 gives 0 and 5 (4 is invisible), and depth -5
  // gives 2. Kind plays no part in the order.
  EXPECT_EQ(order, std::vector<double>({1, 3, 0, 5, 2}));
  // Entry 1 is probe 3, whose frame of 2.7 is cut down to 2, not rounded to 3.
  EXPECT_EQ(canvas.sprites[1].frame, 2);
  EXPECT_EQ(canvas.sprites[1].how.alpha, 0.5);
  EXPECT_EQ(canvas.sprites[1].sheet, &sheet);
}

}  // namespace
}  // namespace bonbonia::runtime_test
