// The scenario runner: script commands, exit codes and the state dump.
#include "devtools/scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// Runs a script in the game's own scenario runner under the name s.txt, so reports start with that
// name and a line number. The game keeps its state between calls, so a later script carries on
// where the last one stopped. The errors string is overwritten on each call and can be used again.
int run(TestGame& t, const std::string& script, std::string* errors = nullptr) {
  std::ostringstream err;
  const int status = t.scenario().run_script(script, "s.txt", err);
  if (errors) *errors = err.str();
  return status;
}

// Status 0 means that the whole script held, 1 that a check or a wait did not hold, and 2 that a
// line could not be carried out as written. The second script shows that a failure sticks: moves 7
// fails, moves 0 then holds, and the status is still 1.
TEST(Scenario, ExitStatusTellsHeldFailedAndBrokenScriptsApart) {
  struct Case {
    const char* script;
    int status;
    const char* message;  // start of the first reported line
  };
  const Case cases[] = {
      {"# a comment\n\nlevel 1\nframes 3\nexpect current_level 1\nexpect level_grid 7x8\n", 0, ""},
      {"level 1\nexpect moves 7\nexpect moves 0\n", 1, "s.txt:2: moves is 0, expected 7"},
      {"level 1\njump 3\n", 2, "s.txt:2: unknown command jump"},
      {"frames x\n", 2, "s.txt:1: not a number: x"},
      {"level 1\nexpect nosuchfield 1\n", 2, "s.txt:2: no game-state field nosuchfield"},
      {"level 1\nuntil moves=5 10\n", 1, "s.txt:2: moves=5 did not hold within 10 frames"},
      {"level 1\nexpect count items 9999\n", 1, "s.txt:2: count items is "},
      {"level 1\nswipe 1 1 sideways\n", 2, "s.txt:2: swipe direction must be"},
      // A bound below zero is a mistake in the script, as for frames, not a failed wait.
      {"level 1\nuntil settled -1\n", 2, "s.txt:2: until takes a MAX of 0 or more frames"},
      {"level 1\nframes -5\n", 2, "s.txt:2: frames takes a count of 0 or more"},
      // Row -1 is the waiting row above the board: it can be checked, not swiped.
      {"level 1\nuntil setup=1\nexpect cell 3 -1 hidden 1\n", 0, ""},
      {"level 1\nexpect cell 3 -2 hidden 1\n", 2, "s.txt:2: cell 3 -2 is off the board"},
      {"level 1\nswipe 3 -1 down\n", 2, "s.txt:2: cell 3 -1 is off the board"},
      {"", 0, ""},
  };
  // Each script gets a new game, so a level entered by one row cannot help or spoil the next.
  for (const Case& c : cases) {
    TestGame t;
    std::string errors;
    EXPECT_EQ(run(t, c.script, &errors), c.status) << c.script;
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test. Some messages stop before a part that varies, such as the number of items, and
    // an empty message matches any output.
    EXPECT_EQ(errors.rfind(c.message, 0), 0u) << c.script << " said: " << errors;
  }
}

// Each row is a script of one line that must end with status 2: a wrong number of words, a word
// that is not a number, or a name or value the command does not know.
TEST(Scenario, ALineMustFitOneSpellingOfItsCommand) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"start now", "start takes 0 arguments"},
      {"level", "level takes 1 argument"},
      {"tap 1", "tap takes 2 arguments"},
      {"swipe 1 1", "swipe takes 3 arguments"},
      {"tap 1 y", "not a number: y"},
      {"level 2.5", "not a number: 2.5"},  // a whole number
      {"until", "until takes COND [MAX], or scene / exists / gone NAME [MAX]"},
      {"until scene", "until takes COND [MAX], or scene / exists / gone NAME [MAX]"},
      {"until settled 5 6", "until takes COND [MAX], or scene / exists / gone NAME [MAX]"},
      {"until gone items x", "not a number: x"},
      {"service", "service takes WHAT [ARG]"},
      {"service banner ok now", "service takes WHAT [ARG]"},
      {"service banner maybe", "service banner takes ok or fail"},
      {"service interstitial", "service interstitial takes ready, notready or fail"},
      {"service background now", "service background takes no argument"},
      {"service open-notification", "service open-notification takes DATA"},
      {"service teleport", "unknown service command teleport"},
      {"expect moves", "expect takes FIELD VALUE, cell C R FIELD VALUE or count KIND VALUE"},
      {"expect cell 1 2 picture",
       "expect takes FIELD VALUE, cell C R FIELD VALUE or count KIND VALUE"},
      {"expect cell 1 x picture 1", "not a number: x"},
      // Two words after expect are always FIELD VALUE.
      {"expect count items", "no game-state field count"},
  };
  TestGame t;
  for (const auto& c : cases) {
    std::string errors;
    EXPECT_EQ(run(t, c.line, &errors), 2) << c.line;
    // The whole text is compared, with its line end, so a second report for the same line would
    // fail the test.
    EXPECT_EQ(errors, "s.txt:1: " + std::string(c.message) + "\n") << c.line;
  }
}

// The first line under board fills row 0, one token to a column, and is read back field by field.
// The grid of level 1 is 7x8, so a full script gives eight rows of seven tokens.
TEST(Scenario, BoardTokensSetTheWholeKindOfEachBlock) {
  TestGame t;
  t.enter_level(1);
  ASSERT_EQ(run(t,
                "board\n"
                "h2 v3 m n c b5 x4\n"
                ". . . . . . .\n. . . . . . .\n. . . . . . .\n"
                ". . . . . . .\n. . . . . . .\n. . . . . . .\n"
                "1 . . . . . .\n"),
            0);
  // What a token must set in its column. picture and block_image are checked apart because they
  // can differ: h2 gives picture 8 with block_image 2, and b5 gives 26 with 5.
  struct Want {
    int c, picture, image, special, bomb, boxtag, dropper, unswappable;
  };
  for (const Want& w : {Want{0, 8, 2, 1, -1, 0, 0, 0}, Want{1, 15, 3, 2, -1, 0, 0, 0},
                        Want{2, 24, 24, 3, -1, 0, 0, 0}, Want{3, 25, 25, 4, -1, 0, 0, 0},
                        Want{4, 23, 23, 0, -1, 0, 1, 0}, Want{5, 26, 5, 0, 10, 0, 0, 1},
                        Want{6, 4, 4, 0, -1, 1, 0, 0}}) {
    const Items* b = t.block(w.c, 0);
    SCOPED_TRACE(w.c);
    EXPECT_EQ(b->picture(), w.picture);
    EXPECT_EQ(b->block_image, w.image);
    EXPECT_EQ(b->block_special, w.special);
    EXPECT_EQ(b->bomb_block, w.bomb);
    EXPECT_EQ(b->boxtag, w.boxtag);
    EXPECT_EQ(b->dropper_block, w.dropper);
    EXPECT_EQ(b->unswappable_block, w.unswappable);
  }
  // A plain token clears what a kind left behind.
  ASSERT_EQ(run(t, "board\nb1 . . . . . .\n.\n.\n.\n.\n.\n.\n.\n"), 2);  // short rows
  // Column 6 held x4 with boxtag 1 and now takes a plain 2, so the boxtag check below fails if a
  // token leaves alone the fields it does not use.
  ASSERT_EQ(run(t, std::string("board\n3 . . . . . 2\n") +
                       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
                       ". . . . . . .\n. . . . . . .\n. . . . . . .\n"),
            0);
  EXPECT_EQ(t.block(6, 0)->boxtag, 0);
  EXPECT_EQ(t.block(6, 0)->unswappable_block, 0);
  // The grid has its full size here, so the status 2 comes from the unknown token q and not from a
  // short row.
  EXPECT_EQ(run(t,
                "board\nq . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
                ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"),
            2);
}

TEST(Scenario, DumpHasTheContractShape) {
  TestGame t;
  t.enter_level(1);
  t.scenario().frames(5);
  const nlohmann::json d = t.scenario().dump_json();
  for (const char* key :
       {"frame", "scene_frame", "scene", "judgement", "state", "blocks", "entities"}) {
    EXPECT_TRUE(d.contains(key)) << key;
  }
  EXPECT_EQ(d["scene"], "level1_room");
  EXPECT_EQ(d["state"]["current_level"], 1);
  EXPECT_TRUE(d["state"]["level_status"].is_array());
  EXPECT_TRUE(d["state"]["ready_to_clear_blocks"].is_array());
  EXPECT_EQ(d["entities"]["level_control"], 1);
  // Each items entity has one entry in blocks, so the two counts must agree.
  EXPECT_EQ(d["entities"]["items"], static_cast<int>(d["blocks"].size()));
  const nlohmann::json& b = d["blocks"][0];
  for (const char* key : {"id",
                          "kind",
                          "c",
                          "r",
                          "x",
                          "y",
                          "picture",
                          "block_image",
                          "block_special",
                          "bomb_block",
                          "boxtag",
                          "unswappable_block",
                          "dropper_block",
                          "hidden",
                          "visible",
                          "matched",
                          "matched_tracker",
                          "have_i_already_been_triggered",
                          "vspeed",
                          "timers"}) {
    EXPECT_TRUE(b.contains(key)) << key;
  }
  EXPECT_EQ(b["timers"].size(), 12u);
  // The block in cell (2, 3) reports that cell.
  const EntityId id = t.block(2, 3)->id();
  for (const auto& block : d["blocks"]) {
    if (block["id"] == id) {
      EXPECT_EQ(block["c"], 2);
      EXPECT_EQ(block["r"], 3);
    }
  }
}

// The plain token 5 gives both picture and block_image the value 5. The board stays in place after
// the first script, which is why the second can report picture 5 without entering the level again.
TEST(Scenario, ExpectCellAndSetReachTheGame) {
  TestGame t;
  ASSERT_EQ(run(t,
                "level 1\nuntil block_gamestart_drawn_and_ready_to_flip=1\n"
                "board\n5 . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
                ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
                "expect cell 0 0 block_image 5\nset coins 120\nexpect coins 120\n"),
            0);
  std::string errors;
  EXPECT_EQ(run(t, "expect cell 0 0 picture 6\n", &errors), 1);
  EXPECT_EQ(errors, "s.txt:1: cell 0 0 picture is 5, expected 6\n");
  EXPECT_EQ(run(t, "set my_direction 3\n", &errors), 2);
}

TEST(Scenario, TapAndTheEntityConditionsDriveThePanel) {
  TestGame t;
  const GameState& s = t.state();
  // Once the panel has dropped in, a tap on its Start button starts play.
  ASSERT_EQ(run(t, "level 1\nuntil exists start_button\nuntil setup=1\nframes 120\n"), 0);
  // The tap goes to where the button stands now. Its position is read before the tap script runs,
  // because that script waits until the panel is gone.
  const Entity* button = t.scene().first(kind_start_button);
  ASSERT_NE(button, nullptr);
  const std::string tap = "tap " + std::to_string(button->x) + " " + std::to_string(button->y);
  ASSERT_EQ(run(t, tap + "\nuntil gone StartLevel\nuntil playing 600\n"), 0);
  EXPECT_EQ(s.game_started, 1);
  std::string errors;
  EXPECT_EQ(run(t, "until exists NoSuchKind 5\n", &errors), 2);
  EXPECT_EQ(errors, "s.txt:1: no entity kind NoSuchKind\n");
  // A known kind that stays in the scene makes the wait run out, status 1. The unknown kind above
  // gives status 2, so a misspelt name is not taken for a kind with no entities.
  EXPECT_EQ(run(t, "until gone level_control 5\n", &errors), 1);
  EXPECT_EQ(errors, "s.txt:1: gone level_control did not hold within 5 frames\n");
}

// Scene names are not checked the way entity kinds are: nowhere gives a wait that runs out, status
// 1, and not a script mistake.
TEST(Scenario, UntilSceneWaitsForTheFirstFrameOfTheScene) {
  TestGame t;
  ASSERT_EQ(run(t, "level 1\nuntil scene level1_room 10\n"), 0);
  EXPECT_EQ(t.game().scene_name(), "level1_room");
  EXPECT_GE(t.game().scene_frame(), 1);
  std::string errors;
  EXPECT_EQ(run(t, "until scene nowhere 3\n", &errors), 1);
  EXPECT_EQ(errors, "s.txt:1: scene nowhere did not hold within 3 frames\n");
}

TEST(Scenario, DumpCarriesOthersTextsAndServices) {
  TestGame t;
  ASSERT_EQ(run(t, "level 3\nplatform android\nframes 60\n"), 0);
  const nlohmann::json dump = t.scenario().dump_json();
  // The panel names its Start button by id among its own fields.
  const int button = t.scene().first(kind_start_button)->id();
  // Without a StartLevel entry the checks inside the loop would not run at all; the count would
  // then be 0 and fail the test.
  int panels = 0;
  for (const auto& e : dump["others"]) {
    EXPECT_NE(e["kind"], "items");
    if (e["kind"] != "StartLevel") continue;
    ++panels;
    EXPECT_EQ(e["timers"].size(), static_cast<size_t>(kTimerCount));
    EXPECT_EQ(e["fields"]["button"], button);
  }
  EXPECT_EQ(panels, 1);
  // The start panel draws the level's number.
  bool level_number = false;
  // Looks for a text that is exactly 3, the level the script entered; once found, the flag stays
  // true for the rest of the loop.
  for (const auto& text : dump["texts"]) level_number = level_number || text["text"] == "3";
  EXPECT_TRUE(level_number);
  EXPECT_EQ(dump["services"]["platform"], "android");
  EXPECT_EQ(dump["services"]["music"]["state"], "stopped");
  std::string errors;
  EXPECT_EQ(run(t, "platform phone\n", &errors), 2);
}

}  // namespace
}  // namespace bonbonia
