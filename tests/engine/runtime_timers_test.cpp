// Timers: twelve per entity, each holding the absolute frame at which it fires, filed by that
// frame rather than polled.

#include <gtest/gtest.h>

#include "engine/runtime_test_world.h"

namespace bonbonia::runtime_test {
namespace {

using Lines = std::vector<std::string>;

// The journal's timer lines, with their frames.
Lines timer_lines(const TestWorld& w) {
  Lines fired;
  for (const auto& line : w.journal.lines) {
    if (line.find(".timer") != std::string::npos) fired.push_back(line);
  }
  return fired;
}

TEST(RuntimeTimers, EveryTimerFiresOnceAtItsAbsoluteFrameInTimerOrder) {
  TestWorld w;
  // "late" sets timer n to fire 12 - n frames on, so timer 11 goes first; "same" sets all twelve
  // to the same frame, so they fire together in the order 0..11.
  Probe& late_probe = w.add("late", kA, 0, 0, {{"create", [](Probe& p) {
                                                  for (int n = 0; n < kTimerCount; ++n)
                                                    p.set_timer(n, 12 - n);
                                                }}});
  w.add("same", kA, 0, 0, {{"create", [](Probe& p) {
                              for (int n = 0; n < kTimerCount; ++n) p.set_timer(n, 3);
                              EXPECT_EQ(p.timer_left(7), 3);
                            }}});
  w.journal.clear();
  w.frames(14);

  Lines late, same;
  for (const auto& line : w.journal.lines) {
    if (line.find(".timer") == std::string::npos) continue;
    (line.find("late") != std::string::npos ? late : same).push_back(line);
  }
  Lines want_late, want_same;
  for (int n = kTimerCount - 1; n >= 0; --n) {
    want_late.push_back(std::to_string(12 - n) + " late.timer" + std::to_string(n));
  }
  for (int n = 0; n < kTimerCount; ++n) want_same.push_back("3 same.timer" + std::to_string(n));
  EXPECT_EQ(late, want_late);
  EXPECT_EQ(same, want_same);
  // A fired timer is off again.
  EXPECT_EQ(late_probe.timer_left(0), -1);
}

// A timer set to 1 fires in the next frame, wherever in a frame it was set.
TEST(RuntimeTimers, SetToOneFiresInTheNextFrameNeverTheSameOne) {
  TestWorld w;
  // Frame 3: "first" fires timer 0, which arms a later entity's timer, its own later timer and
  // itself again, and creates an entity whose create handler arms a timer.
  Probe& first = w.add("first");
  Probe& later = w.add("later");
  first.hooks["timer0"] = [&](Probe& p) {
    if (w.frame() != 3) return;
    later.set_timer(4, 1);
    p.set_timer(5, 1);
    p.set_timer(0, 1);
    w.add("born_in_timers", kA, 0, 0, {{"create", [](Probe& b) { b.set_timer(2, 1); }}});
  };
  // Frame 3 as well: the per-frame handler creates one more.
  first.hooks["step"] = [&](Probe&) {
    if (w.frame() == 3) {
      w.add("born_in_step", kA, 0, 0, {{"create", [](Probe& b) { b.set_timer(1, 1); }}});
    }
  };
  first.set_timer(0, 3);
  w.frames(6);

  EXPECT_EQ(w.journal.only("timer0"), Lines({"first.timer0", "first.timer0"}));
  Lines fired;
  for (const auto& line : w.journal.lines) {
    if (line.find(".timer") != std::string::npos) fired.push_back(line);
  }
  EXPECT_EQ(fired, Lines({"3 first.timer0", "4 first.timer0", "4 first.timer5", "4 later.timer4",
                          "4 born_in_timers.timer2", "4 born_in_step.timer1"}));
}

TEST(RuntimeTimers, ZeroOrLessSwitchesATimerOff) {
  TestWorld w;
  Probe& p = w.add("p");
  for (int k : {0, -1, -30}) {
    p.set_timer(0, 2);
    p.set_timer(0, k);
    EXPECT_EQ(p.timer_left(0), -1) << k;
  }
  p.set_timer(1, 2);
  w.frames(1);
  EXPECT_EQ(p.timer_left(1), 1);
  w.frames(3);
  EXPECT_EQ(w.journal.only("timer0"), Lines{});
  EXPECT_EQ(w.journal.only("timer1"), Lines{"p.timer1"});
}

// An entity whose kind is switched off runs no timer; one that fell due meanwhile is not lost
// but fires in the first frame after the kind is back on.
TEST(RuntimeTimers, TimersOfASwitchedOffKindWaitUntilItIsBackOn) {
  TestWorld w;
  Probe& p = w.add("p", kB);
  p.set_timer(0, 2);
  p.set_timer(1, 6);
  w.scene().set_kind_active(kB, false);
  w.frames(4);
  EXPECT_EQ(w.journal.only("timer0"), Lines{});
  EXPECT_EQ(p.timer_left(0), 0);  // overdue
  EXPECT_EQ(p.timer_left(1), 2);
  w.scene().set_kind_active(kB, true);
  w.frames(3);
  EXPECT_EQ(w.journal.of("p"),
            Lines({"0 p.create", "5 p.timer0", "5 p.step", "5 p.end_step", "6 p.timer1", "6 p.step",
                   "6 p.end_step", "7 p.step", "7 p.end_step"}));
}

// A timer handler that switches its own kind off, or removes its entity, stops the timers after
// it in the same frame.
TEST(RuntimeTimers, LaterTimersOfTheSameFrameStopWhenTheEntityLeaves) {
  for (bool remove : {false, true}) {
    TestWorld w;
    Probe& p = w.add("p", kB);
    p.hooks["timer0"] = [&](Probe& self) {
      if (remove) {
        w.scene().remove(self);
      } else {
        w.scene().set_kind_active(kB, false);
      }
    };
    p.set_timer(0, 1);
    p.set_timer(1, 1);
    w.frames(1);
    EXPECT_EQ(w.journal.only("timer1"), Lines{}) << remove;
  }
}

// Timers are filed under the frame they fall due on and the old filing is never withdrawn, so
// a timer set again must fire once, at its last setting only.
TEST(RuntimeTimers, ATimerSetAgainFiresOnceAtItsLastSetting) {
  TestWorld w;
  Probe& later = w.add("later");    // set for 2, then for 5
  Probe& sooner = w.add("sooner");  // set for 5, then for 2
  Probe& off = w.add("off");        // set for 2, then switched off
  Probe& again = w.add("again");    // sets itself again in its own handler, every 2 frames
  again.hooks["timer0"] = [](Probe& p) { p.set_timer(0, 2); };
  later.set_timer(0, 2);
  later.set_timer(0, 5);
  sooner.set_timer(0, 5);
  sooner.set_timer(0, 2);
  off.set_timer(0, 2);
  off.set_timer(0, 0);
  again.set_timer(0, 1);
  w.frames(7);
  EXPECT_EQ(timer_lines(w), Lines({"1 again.timer0", "2 sooner.timer0", "3 again.timer0",
                                   "5 later.timer0", "5 again.timer0", "7 again.timer0"}));
}

// Removed with timers pending, freed at the end of the frame: its entries come up later and must
// find nothing (the sanitizers catch a freed entity being touched), while the others fire.
TEST(RuntimeTimers, ARemovedEntityFiresNoneOfItsPendingTimers) {
  TestWorld w;
  Probe& gone = w.add("gone");
  Probe& stays = w.add("stays");
  for (int n = 0; n < kTimerCount; ++n) gone.set_timer(n, 3);
  stays.set_timer(0, 3);
  gone.hooks["step"] = [&w](Probe& self) {
    if (w.frame() == 1) w.scene().remove(self);
  };
  // The same frame: one entity removes a later one whose timers are due in it.
  Probe& remover = w.add("remover");
  Probe& victim = w.add("victim");
  remover.set_timer(0, 4);
  victim.set_timer(0, 4);
  remover.hooks["timer0"] = [&w, &victim](Probe&) { w.scene().remove(victim); };
  w.frames(5);
  EXPECT_EQ(timer_lines(w), Lines({"3 stays.timer0", "4 remover.timer0"}));
}

// Switched off, a kind's due timers wait; back on, they fire in creation order with everyone
// else's, even when an earlier entity's timer switches the kind back on in the same frame.
TEST(RuntimeTimers, AKindSwitchedBackOnFiresItsWaitingTimersInCreationOrder) {
  TestWorld w;
  Probe& early_b = w.add("early_b", kB);
  Probe& a = w.add("a", kA);
  Probe& late_b = w.add("late_b", kB);
  Probe& cancelled_b = w.add("cancelled_b", kB);
  early_b.set_timer(1, 2);
  late_b.set_timer(2, 2);
  cancelled_b.set_timer(0, 2);
  w.scene().set_kind_active(kB, false);
  w.frames(4);
  cancelled_b.set_timer(0, 0);  // switched off while waiting: it never fires
  a.set_timer(0, 1);
  a.hooks["timer0"] = [&w](Probe&) { w.scene().set_kind_active(kB, true); };
  w.frames(2);
  // Frame 5: "a" turns kB on; "late_b" comes after it and fires at once, "early_b" came before.
  EXPECT_EQ(timer_lines(w), Lines({"5 a.timer0", "5 late_b.timer2", "6 early_b.timer1"}));
}

// Re-armed every frame far ahead, a timer leaves a stale entry behind each time: the queue drops
// them instead of holding one per frame until the old frames come up, and what is still armed
// fires as before.
TEST(RuntimeTimers, ATimerReArmedEveryFrameFarAheadKeepsTheQueueBounded) {
  TestWorld w;
  Probe& far = w.add("far", kA, 0, 0, {{"step", [](Probe& p) {
                                          if (p.world().frame() < 5000) p.set_timer(0, 100000);
                                        }}});
  far.set_timer(1, 4000);
  Probe& gone = w.add("gone");
  gone.set_timer(0, 90000);
  w.scene().remove(gone);
  size_t most = 0;
  for (int i = 0; i < 5000; ++i) {
    w.run_frame(nullptr);
    most = std::max(most, w.timer_entries());
  }
  EXPECT_LE(most, 1024u);
  EXPECT_EQ(timer_lines(w), Lines{"4000 far.timer1"});
  EXPECT_EQ(far.timer_left(0), 100000 - 1);
}

}  // namespace
}  // namespace bonbonia::runtime_test
