// The pause: no frame of the level runs, and it goes on as if no time had passed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devtools/replay.h"
#include "services/music.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TestGame;

nlohmann::json input_of(TestGame& t) {
  return t.scenario().dump_json()["input"];
}

TEST(Pause, APausedLevelRunsNoFrameAndResumesAsIfNoTimeHadPassed) {
  // Level 6 counts seconds down; `still` is never paused and plays the same frames.
  TestGame paused(5), still(5);
  for (TestGame* t : {&paused, &still}) {
    t->play_level(6);
    start_level_music(t->game());
    t->scenario().frames(100);
  }
  auto music = [&] { return paused.scenario().dump_json()["services"]["music"]["state"]; };
  ASSERT_EQ(music(), "playing");
  const int64_t frame = paused.game().frame();
  const int seconds = paused.state().level_time;
  const uint64_t hash = state_hash(paused.game());
  ASSERT_TRUE(paused.scenario().key("P"));
  EXPECT_EQ(input_of(paused)["paused"], 1);
  EXPECT_EQ(input_of(paused)["focus_button"], "pause_resume");
  EXPECT_EQ(music(), "paused");
  // Sent away and back meanwhile, the tune waits for the level.
  ASSERT_TRUE(paused.scenario().service("background", ""));
  EXPECT_EQ(music(), "paused");
  ASSERT_TRUE(paused.scenario().frames(600));  // ten seconds
  EXPECT_EQ(paused.game().frame(), frame);
  EXPECT_EQ(paused.state().level_time, seconds);
  EXPECT_EQ(state_hash(paused.game()), hash);
  ASSERT_TRUE(paused.scenario().key("Return"));  // Resume
  EXPECT_EQ(input_of(paused)["paused"], 0);
  EXPECT_EQ(music(), "playing");
  EXPECT_EQ(paused.game().frame(), frame);  // the next frame is the one the pause came before
  for (int i = 0; i < 300; ++i) {
    paused.scenario().frames(1);
    still.scenario().frames(1);
    ASSERT_EQ(state_hash(paused.game()), state_hash(still.game())) << "frame " << i;
  }
  EXPECT_LT(still.state().level_time, seconds);
}

TEST(Pause, WhatPausesAndWhatTheCardsButtonsDo) {
  struct Case {
    const char* name;
    void (*act)(TestGame&);
    const char* scene;  // where the card leads
    int paused;
  };
  const Case cases[] = {
      {"Pause, then Escape",
       [](TestGame& t) { t.scenario().key("Pause"), t.scenario().key("Escape"); }, "level1_room",
       0},
      {"Start, then Down and A: Restart",
       [](TestGame& t) {
         t.scenario().pad("start"), t.scenario().pad("down"), t.scenario().pad("a");
       },
       "level1_room", 0},
      {"P, then a click on Quit to the menu",
       [](TestGame& t) { t.scenario().key("P"), t.scenario().tap(360, 792); }, "menu_room", 0},
      {"the window loses the focus",
       [](TestGame& t) {
         t.game().push_input({.type = InputEvent::Type::focus_lost});
         t.scenario().frames(1);
       },
       "level1_room", 1},
      {"the window loses the focus, the setting off",
       [](TestGame& t) {
         t.state().pause_on_focus_loss = 0;
         t.game().push_input({.type = InputEvent::Type::focus_lost});
         t.scenario().frames(1);
       },
       "level1_room", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestGame t(3);
    t.play_level(1);
    const int64_t frame = t.game().frame();
    k.act(t);
    EXPECT_EQ(t.game().paused() ? 1 : 0, k.paused);
    EXPECT_EQ(t.game().scene_name(), k.scene);
    if (std::string(k.name).find("Restart") != std::string::npos) {
      EXPECT_EQ(t.game().scene_frame(), 0);  // started again, and not a frame of the old one run
      EXPECT_EQ(t.game().frame(), frame);
    }
  }
}

TEST(Pause, ARecordedPauseReplaysToTheSameHash) {
  // Events that come while paused are all stamped with the frame the pause came before, and a
  // replay hands them over at once: it must play the same frames.
  Recording recording;
  TestGame t(9);
  Recorder recorder(t.game(), recording);
  recorder.level(6);
  t.scenario().level(6);
  auto send = [&](InputEvent e, int frames) {
    recorder.input(e);
    t.game().push_input(e);
    for (int i = 0; i < frames; ++i) {
      t.game().run_frame(nullptr);
      recorder.after_frame();
    }
  };
  const InputEvent key{.type = InputEvent::Type::key, .key = InputEvent::Key::p};
  send({.type = InputEvent::Type::move}, 400);
  send(key, 30);
  send({.type = InputEvent::Type::key, .key = InputEvent::Key::down}, 30);
  send({.type = InputEvent::Type::key, .key = InputEvent::Key::up}, 30);
  send({.type = InputEvent::Type::key, .key = InputEvent::Key::enter}, 200);
  recorder.finish();
  ASSERT_FALSE(t.game().paused());
  TestGame again(9);
  Replayer replayer(again.game(), recording);
  while (replayer.step()) {
  }
  EXPECT_TRUE(replay_verdict(recording, replayer).matched);
}

TEST(Pause, PIsNoPauseOutsideALevel) {
  TestGame t;
  ASSERT_TRUE(t.scenario().until_entities("scene", "menu_room"));
  const int64_t frame = t.game().frame();
  ASSERT_TRUE(t.scenario().key("P"));
  EXPECT_FALSE(t.game().paused());
  EXPECT_EQ(t.game().frame(), frame + 1);
}

}  // namespace
}  // namespace bonbonia
