// The level bot: its attempts through the real game, its statistics and its command.
#include "devtools/level_bot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "devtools/bot_command.h"
#include "devtools/bot_report.h"
#include "devtools/bot_workers.h"
#include "devtools/replay.h"
#include "scenes/game_wiring.h"
#include "support/side_run.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

TEST(LevelBot, AnAttemptIsTheSameGameEveryTimeAndARecordingOfItReplays) {
  const BotJob job{.level = 1, .run = 3, .seed = 9};
  Recording recording;
  const BotResult a = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, job, &recording);
  const BotResult b = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, job);
  EXPECT_EQ(a.stuck, 0);
  EXPECT_EQ(a.passed, 1);  // level 1 asks for little; a decent player passes it
  EXPECT_GE(a.score, a.target);
  EXPECT_EQ(a.moves_left, 0);  // played to the limit, no continue taken
  EXPECT_EQ(result_line(a).substr(0, result_line(a).rfind(' ')),
            result_line(b).substr(0, result_line(b).rfind(' ')));  // all but the wall time
  const BotResult other =
      play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, BotJob{.level = 1, .run = 4, .seed = 9});
  EXPECT_NE(other.score, a.score);

  SilentAudio audio;
  GameConfig config;
  config.seed = recording.seed;
  config.asset_dir = BONBONIA_ASSET_DIR;
  Game game(game_wiring(), config, audio);
  Replayer replayer(game, recording);
  while (replayer.step()) {
  }
  EXPECT_TRUE(replay_verdict(recording, replayer).matched);
  EXPECT_EQ(game.state.level_score, a.score);
}

TEST(LevelBot, LookaheadTriesItsCandidatesInCopiesAndPlaysTheSameGameEveryTime) {
  const BotJob greedy{.level = 5, .run = 0, .seed = 2};
  BotJob lookahead = greedy;
  lookahead.policy = BotPolicy::lookahead;
  // The two lookahead plays are the slow part: one runs in a copy of this process meanwhile.
  testing::SideRun side(
      [&] { return result_line(play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, lookahead)); });
  const BotResult g = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, greedy);
  // The copies that played the candidates left the game as it was: the swipes it made alone
  // replay to the same state, frame for frame.
  Recording recording;
  const BotResult again = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, lookahead, &recording);
  const std::optional<std::string> line = side.result();
  BotResult l;
  ASSERT_TRUE(line && parse_result_line(*line, l));
  EXPECT_EQ(l.stuck, 0);
  EXPECT_EQ(l.moves_left, 0);
  EXPECT_GT(l.frames, 3 * g.frames);  // it simulated its candidates
  EXPECT_EQ(result_line(l).substr(0, result_line(l).rfind(' ')),
            result_line(again).substr(0, result_line(again).rfind(' ')));
  SilentAudio audio;
  Game game(game_wiring(),
            GameConfig{.seed = recording.seed, .asset_dir = BONBONIA_ASSET_DIR, .data_dir = ""},
            audio);
  Replayer replayer(game, recording);
  while (replayer.step()) {
  }
  EXPECT_TRUE(replay_verdict(recording, replayer).matched);
}

TEST(BotReport, PassRateIntervalsAndQuantiles) {
  const struct {
    int passed, runs;
    double low, high;
  } cases[] = {{0, 8, 0.0, 0.3244}, {8, 8, 0.6756, 1.0}, {4, 8, 0.2152, 0.7848}, {0, 0, 0, 1}};
  for (const auto& c : cases) {
    double low = -1, high = -1;
    wilson_interval(c.passed, c.runs, low, high);
    EXPECT_NEAR(low, c.low, 1e-4) << c.passed << "/" << c.runs;
    EXPECT_NEAR(high, c.high, 1e-4) << c.passed << "/" << c.runs;
  }
  EXPECT_DOUBLE_EQ(quantile({5, 1, 3}, 0.5), 3);
  EXPECT_DOUBLE_EQ(quantile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0.9), 10);
  EXPECT_DOUBLE_EQ(quantile({}, 0.9), 0);

  std::vector<BotResult> results(4);
  for (int i = 0; i < 4; ++i) {
    results[i] = BotResult{.level = 2,
                           .run = i,
                           .kind = "moves",
                           .passed = i < 3,
                           .stars = i < 3 ? i + 1 : 0,
                           .score = 1000 * (i + 1),
                           .target = 2000};
  }
  const std::vector<LevelReport> levels = summarise(results);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].passed, 3);
  EXPECT_EQ(levels[0].stars[0], 1);
  EXPECT_EQ(levels[0].stars[3], 1);
  EXPECT_DOUBLE_EQ(levels[0].score_median, 2500);
}

TEST(BotCommand, LevelListsAndTheirErrors) {
  std::string error;
  EXPECT_EQ(parse_level_list("1,3,9-11", error), (std::vector<int>{1, 3, 9, 10, 11}));
  for (const char* bad : {"", "0", "5-2", "1-", "x", "1,,2", "1-200"}) {
    EXPECT_FALSE(parse_level_list(bad, error)) << bad;
  }
}

TEST(BotCommand, WorkerProcessesReportEveryRunInTheCsv) {
  testing::TempDir dir;
  const std::string csv = dir.path() + "/bot.csv";
  BotOptions o;
  o.levels = "1";
  o.runs = 3;
  o.jobs = 2;
  o.csv = csv;
  std::ostringstream out, err;
  ASSERT_EQ(run_bot(o, game_wiring(), BONBONIA_ASSET_DIR, out, err, nullptr), 0) << err.str();
  EXPECT_NE(err.str().find("3/3 runs"), std::string::npos);  // the progress bar
  EXPECT_NE(out.str().find("frames per second per core"), std::string::npos);
  std::ifstream in(csv);
  std::string header, line;
  std::getline(in, header);
  std::getline(in, line);
  EXPECT_EQ(header.rfind("level,kind,runs,passed,pass_rate", 0), 0u);
  EXPECT_EQ(line.rfind("1,moves,3,", 0), 0u) << line;

  o.policy = "clever";
  EXPECT_EQ(run_bot(o, game_wiring(), BONBONIA_ASSET_DIR, out, err, nullptr), 2);
}

}  // namespace
}  // namespace bonbonia
