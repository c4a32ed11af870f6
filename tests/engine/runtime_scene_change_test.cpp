// Scene changes: persistent entities, the moment of the change, the scene's frame counter.

#include <gtest/gtest.h>

#include "engine/runtime_test_world.h"

namespace bonbonia::runtime_test {
namespace {

using Lines = std::vector<std::string>;

// Index of the first line equal to the given one, for comparing the order of two events. A missing
// line is reported as a failure and yields lines.size(), so the test goes on.
std::ptrdiff_t position(const Lines& lines, const std::string& line) {
  auto it = std::find(lines.begin(), lines.end(), line);
  EXPECT_NE(it, lines.end()) << line;
  return it - lines.begin();
}

TEST(RuntimeSceneChange, PersistentEntitiesSurviveAndOthersAreFreedWithoutTheirRemovalHandler) {
  TestWorld w;
  w.builders["two"] = [](TestWorld& tw) { tw.add("built"); };
  w.add("gone1");
  Probe& keeper = w.add("keeper");
  w.add("gone2", kB);
  keeper.persistent = true;
  keeper.value = 5;
  keeper.set_timer(3, 3);
  const EntityId keeper_id = keeper.id();

  w.goto_scene("two");
  // The change asked for above is carried out at the end of this frame, which is why the build
  // line carries frame number 1.
  w.frames(1);
  const Lines& lines = w.journal.lines;
  // Leaving a scene destroys its entities without removing them one by one: their destructors
  // write "freed" lines, but no remove handler runs.
  EXPECT_EQ(w.journal.only("remove"), Lines{});
  EXPECT_LT(position(lines, "freed gone1"), position(lines, "1 build two"));
  EXPECT_LT(position(lines, "freed gone2"), position(lines, "1 build two"));
  EXPECT_EQ(w.scene_name(), "two");
  EXPECT_EQ(w.scene().find(keeper_id), &keeper);
  EXPECT_EQ(keeper.value, 5);
  EXPECT_EQ(w.scene().entities().size(), 2u);
  EXPECT_EQ(w.scene().count(kB), 0);
  // The keeper and the new entity are both kA at 0, 0, but neither has a box, so a point query
  // finds nothing.
  EXPECT_EQ(w.scene().at_point(kA, 0, 0), nullptr);

  w.frames(2);
  EXPECT_EQ(w.journal.of("keeper").back(), "3 keeper.end_step");
  // Set to 3 before the change, the timer counts through frames 1, 2 and 3 and fires once, in the
  // new scene.
  EXPECT_EQ(w.journal.only("timer3"), Lines{"keeper.timer3"}) << "its timers go on";
}

// A change asked for in the middle of a frame waits for the frame to end: later handlers of that
// frame still see the old scene, and the new scene's entities are built afterwards.
TEST(RuntimeSceneChange, AChangeAskedMidFrameHappensAtFrameEndAndRestartsTheSceneFrame) {
  TestWorld w;
  RecordingCanvas canvas;
  // Both builders and their hooks append to this one list, so its order is the order of events
  // across the two scenes.
  Lines seen;
  w.builders["one"] = [&](TestWorld& tw) {
    tw.add("asker", kA, 0, 0, {{"step", [&](Probe&) {
                                  if (tw.frame() == 3) tw.goto_scene("two");
                                }}});
    tw.add("later", kA, 0, 0, {{"end_step", [&](Probe&) {
                                  if (tw.frame() == 3) seen.push_back(tw.scene_name());
                                }}});
  };
  w.builders["two"] = [&](TestWorld& tw) {
    seen.push_back("built at scene frame " + std::to_string(tw.scene_frame()));
    tw.add("fresh", kA, 0, 0, {{"step", [&](Probe&) {
                                  seen.push_back("fresh steps at scene frame " +
                                                 std::to_string(tw.scene_frame()) + ", frame " +
                                                 std::to_string(tw.frame()));
                                }}});
  };
  w.goto_scene("one");
  w.frames(1, &canvas);  // builds "one" at the end of frame 1
  EXPECT_EQ(w.scene_name(), "one");
  // Frames 2 to 4: the change is asked for in frame 3, and frame 4 is the first one run in "two".
  w.frames(3, &canvas);

  EXPECT_EQ(seen,
            Lines({"one", "built at scene frame 0", "fresh steps at scene frame 1, frame 4"}));
  const Lines& lines = w.journal.lines;
  // Draw lines appear because a canvas is passed; they show that the old scene is still drawn
  // before the new one is built.
  EXPECT_LT(position(lines, "3 later.draw"), position(lines, "3 build two"));
  EXPECT_LT(position(lines, "3 build two"), position(lines, "3 fresh.create"));
  EXPECT_EQ(w.journal.of("fresh").front(), "3 fresh.create");
  EXPECT_EQ(w.scene_frame(), 1);
  EXPECT_EQ(w.frame(), 4);
}

}  // namespace
}  // namespace bonbonia::runtime_test
