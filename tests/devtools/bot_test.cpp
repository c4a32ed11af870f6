// The level bot: its attempts through the real game, its statistics and its command.
#include "devtools/level_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "devtools/bot_command.h"
#include "devtools/bot_report.h"
#include "devtools/bot_workers.h"
#include "devtools/replay.h"
#include "engine/base64.h"
#include "scenes/game_wiring.h"
#include "support/side_run.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

// The first job is played once with a recording and once without, so the comparison also shows
// that recording does not alter the game. A third play, differing only in its run number, then has
// to go another way.
TEST(LevelBot, AnAttemptIsTheSameGameEveryTimeAndARecordingOfItReplays) {
  const BotJob job{.level = 1, .run = 3, .seed = 9};
  Recording recording;
  const BotResult a = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, job, &recording);
  const BotResult b = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, job);
  EXPECT_EQ(a.stuck, 0);
  EXPECT_EQ(a.passed, 1);  // level 1 asks for little; a decent player passes it
  EXPECT_GE(a.score, a.target);
  EXPECT_EQ(a.moves_left, 0);  // played to the limit, no continue taken
  // Cutting each line at its last space drops the final field and leaves the rest to be compared
  // as text. This works only while the wall time stays last in the line.
  EXPECT_EQ(result_line(a).substr(0, result_line(a).rfind(' ')),
            result_line(b).substr(0, result_line(b).rfind(' ')));  // all but the wall time
  // The seed is the same and only the run number changes, so an equal score would suggest that the
  // run number does not reach the game's randomness.
  const BotResult other =
      play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, BotJob{.level = 1, .run = 4, .seed = 9});
  EXPECT_NE(other.score, a.score);

  // The replay gets a fresh game with no bot in it, built from the seed the recording kept. Any
  // swipe that depended on something outside the recorded input would show up as a mismatch.
  SilentAudio audio;
  GameConfig config;
  config.seed = recording.seed;
  config.asset_dir = BONBONIA_ASSET_DIR;
  Game game(game_wiring(), config, audio);
  Replayer replayer(game, recording);
  while (replayer.step()) {
  }
  EXPECT_TRUE(replay_verdict(recording, replayer).matched);
  // The verdict compares the replay with the recording; this line ties the replayed game to the
  // score the bot itself reported.
  EXPECT_EQ(game.state.level_score, a.score);
}

TEST(LevelBot, LookaheadTriesItsCandidatesInCopiesAndPlaysTheSameGameEveryTime) {
  const BotJob greedy{.level = 5, .run = 0, .seed = 2};
  BotJob lookahead = greedy;
  // Everything but the policy is copied from the greedy job, so the difference in frames checked
  // below comes from the policy alone.
  lookahead.policy = BotPolicy::lookahead;
  // The two lookahead plays are the slow part: one runs in a copy of this process meanwhile.
  testing::SideRun side(
      [&] { return result_line(play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, lookahead)); });
  const BotResult g = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, greedy);
  // The copies that played the candidates left the game as it was: the swipes it made alone
  // replay to the same state, frame for frame.
  Recording recording;
  // This play is compared with the one from the side run and also fills the recording replayed
  // below, so one slow play serves both checks.
  const BotResult again = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, lookahead, &recording);
  // The side run hands its result back as text, so it has to be parsed before its fields can be
  // read. The assertion stops the test on a missing or malformed line, before l is used.
  const std::optional<std::string> line = side.result();
  BotResult l;
  ASSERT_TRUE(line && parse_result_line(*line, l));
  EXPECT_EQ(l.stuck, 0);
  EXPECT_EQ(l.moves_left, 0);
  // The frames of the simulated candidates are part of the count. If the greedy play took 2000
  // frames, the lookahead play must report more than 6000.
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

// Every policy plays the same game for the same job, at any pace; the pace is frames waited on
// a settled board, and the players differ from one another.
TEST(LevelBot, EveryPolicyIsTheSameGameForItsSeedAndThinkingTakesFrames) {
  std::set<int> scores;
  for (BotPolicy policy :
       {BotPolicy::greedy, BotPolicy::casual, BotPolicy::random, BotPolicy::goals}) {
    const BotJob job{.level = 4, .run = 1, .seed = 3, .policy = policy, .think = 1, .spread = 0.5};
    const BotResult a = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, job);
    const BotResult b = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, job);
    EXPECT_EQ(a.stuck, 0) << policy_name(policy);
    EXPECT_EQ(result_line(a).substr(0, result_line(a).rfind(' ')),
              result_line(b).substr(0, result_line(b).rfind(' ')))
        << policy_name(policy);
    // A lesson of -1 means the level has none to judge. The check asks only that a lesson was
    // judged, not that this player learned it, since the weaker policies may miss it.
    EXPECT_NE(a.lesson, -1) << "level 4 teaches colour goals";
    scores.insert(a.score);
    BotJob instant = job;
    // Only the thinking time is removed; the spread stays at 0.5, so it must add no waiting of its
    // own. With 30 swipes in the paced play, the difference below must exceed 40 * 30 = 1200
    // frames.
    instant.think = 0;
    const BotResult fast = play_bot_job(game_wiring(), BONBONIA_ASSET_DIR, instant);
    // About a second before each swipe; the spread gives some less, none below nothing.
    EXPECT_GT(a.frames - fast.frames, 40 * a.swipes) << policy_name(policy);
  }
  // The set drops equal scores, so its size is the number of different results. Four policies with
  // at least three scores leaves room for one chance tie.
  EXPECT_GE(scores.size(), 3u);
  EXPECT_EQ(policy_named("casual"), BotPolicy::casual);
  EXPECT_EQ(policy_named("clever"), std::nullopt);
}

// A three-row board often runs out of moves and is reshuffled without a point scored. The swaps
// the bot had seen refused before the reshuffle may make lines on the new board; this attempt
// once waited with them barred until its frames ran out.
TEST(LevelBot, AReshuffledBoardIsTriedAfresh) {
  testing::TempDir assets;
  // The real folders are linked in so that the game finds its usual assets, while levels.ini is
  // left out to be written by the test.
  for (const char* folder : {"art", "fonts", "icons", "music"}) {
    std::filesystem::create_directory_symlink(std::string(BONBONIA_ASSET_DIR) + "/" + folder,
                                              assets.path() + "/" + folder);
  }
  // Seven columns by three rows leave few possible lines, which brings on the reshuffles this test
  // needs. The [9999] section names the file's codec and is not a level.
  assets.write("levels.ini",
               "[1]\nlevel_grid=\"7x3\"\nlevel_moves=\"40\"\nlevel_target_score=\"1000\"\n"
               "[9999]\ncodec=\"visible\"\n");
  const BotJob job{.level = 1, .run = 0, .seed = 31, .think = 1, .spread = 0.5};
  const BotResult r = play_bot_job(game_wiring(), assets.path(), job);
  // Both checks are needed: the attempt must not be reported as stuck, and it must have spent all
  // 40 moves rather than ended while waiting.
  EXPECT_EQ(r.stuck, 0);
  EXPECT_EQ(r.moves_left, 0);
}

TEST(BotReport, PassRateIntervalsAndQuantiles) {
  // The bounds are those of the 95% Wilson interval, with z = 1.96. For 0 passes in 8 runs the
  // upper bound is 3.8416 / (8 + 3.8416) = 0.3244, and 8 of 8 mirrors it. With no runs nothing is
  // known, so the interval is the whole range from 0 to 1.
  const struct {
    int passed, runs;
    double low, high;
  } cases[] = {{0, 8, 0.0, 0.3244}, {8, 8, 0.6756, 1.0}, {4, 8, 0.2152, 0.7848}, {0, 0, 0, 1}};
  for (const auto& c : cases) {
    // Starting at -1, outside the valid range, makes a bound that was left unset fail the
    // comparison, including the expected 0 of the first and last cases.
    double low = -1, high = -1;
    wilson_interval(c.passed, c.runs, low, high);
    EXPECT_NEAR(low, c.low, 1e-4) << c.passed << "/" << c.runs;
    EXPECT_NEAR(high, c.high, 1e-4) << c.passed << "/" << c.runs;
  }
  // The values are given out of order, so the quantile has to sort them first; taking the middle
  // element as it stands would give 1.
  EXPECT_DOUBLE_EQ(quantile({5, 1, 3}, 0.5), 3);
  // The position is 0.9 * (11 - 1) = 9 counted from zero, which is the value 10.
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
  // The array is indexed by the number of stars. Run 3 fails with none and lands in slot 0, while
  // runs 0 to 2 earn 1, 2 and 3.
  EXPECT_EQ(levels[0].stars[0], 1);
  EXPECT_EQ(levels[0].stars[3], 1);
  // With an even number of runs the median lies halfway between the middle two: (2000 + 3000) / 2
  // = 2500.
  EXPECT_DOUBLE_EQ(levels[0].score_median, 2500);
  EXPECT_EQ(levels[0].lessons, -1);  // level 2 here teaches nothing
}

TEST(BotReport, LostRunsByWhatRanOutAndLessonsOfATutorial) {
  // The first and last runs pass and still name what ended them, which is what tells a count of
  // losses from a count of endings.
  const struct {
    int passed;
    const char* ended;
    int lesson, luck;
  } runs[] = {{1, "moves", 1, 0}, {0, "moves", 1, 0}, {0, "time", 0, 0},
              {0, "bomb", 0, 1},  {0, "bomb", 1, 0},  {1, "time", 1, 0}};
  std::vector<BotResult> results;
  for (const auto& r : runs) {
    BotResult x{.level = 9, .kind = "moves+time+bombs", .passed = r.passed, .stars = r.passed};
    x.ended = r.ended;
    x.lesson = r.lesson;
    x.luck = r.luck;
    BotResult back;
    ASSERT_TRUE(parse_result_line(result_line(x), back));  // through the workers' pipe
    EXPECT_EQ(result_line(back), result_line(x));
    // The parsed copy is kept rather than x, so the totals below also depend on every field
    // surviving the text form.
    results.push_back(back);
  }
  const LevelReport l = summarise(results).front();
  EXPECT_EQ(l.lessons, 4);
  EXPECT_EQ(l.lost_moves, 1);  // passed runs are not counted as lost, whatever ran out
  EXPECT_EQ(l.lost_time, 1);
  EXPECT_EQ(l.lost_bomb, 2);
  // Bad luck is counted on top of the cause: the run lost to luck is also one of the two bomb
  // losses.
  EXPECT_EQ(l.lost_luck, 1);
  std::ostringstream csv;
  write_csv({l}, csv);
  // The lesson count is followed by its rate, 4 / 6 = 0.6667, and then by the losses to moves,
  // time, bombs and luck.
  EXPECT_NE(csv.str().find(",4,0.6667,1,1,2,1,0\n"), std::string::npos) << csv.str();
}

TEST(BotCommand, LevelListsAndTheirErrors) {
  std::string error;
  EXPECT_EQ(parse_level_list("1,3,9-11", 75, error), (std::vector<int>{1, 3, 9, 10, 11}));
  // The cases cover an empty list, level 0, a backward range, an open range, a non-number, an
  // empty item and levels past the last one.
  for (const char* bad : {"", "0", "5-2", "1-", "x", "1,,2", "1-200", "76", "70-80"}) {
    EXPECT_FALSE(parse_level_list(bad, 75, error)) << bad;
  }
  // The text left by the last case, 70-80, names the first level that does not exist, not the end
  // of the range.
  EXPECT_EQ(error, "level 76 does not exist: the level file has levels 1 to 75");
}

TEST(BotCommand, WorkerProcessesReportEveryRunInTheCsvAndEveryAttemptInItsOwn) {
  testing::TempDir dir;
  const std::string csv = dir.path() + "/bot.csv";
  BotOptions o;
  o.levels = "1";
  o.runs = 3;
  // Three runs on two workers means that one worker plays more than one run, and that results may
  // arrive out of run order.
  o.jobs = 2;
  o.csv = csv;
  o.attempts = dir.path() + "/attempts.csv";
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

  // One line an attempt, in run order, whichever worker played it; the level's median score is
  // theirs.
  std::ifstream attempts(o.attempts);
  std::getline(attempts, header);
  EXPECT_EQ(header.rfind("level,run,kind,passed,stars,score,target,", 0), 0u) << header;
  std::vector<int> scores;
  std::string attempt;
  for (int run = 0; std::getline(attempts, attempt); ++run) {
    EXPECT_EQ(attempt.rfind("1," + std::to_string(run) + ",moves,", 0), 0u) << attempt;
    std::istringstream fields(attempt);
    std::string field;
    // Score is the sixth column, after level, run, kind, passed and stars, so six reads leave it
    // in field.
    for (int i = 0; i < 6; ++i) std::getline(fields, field, ',');
    scores.push_back(std::stoi(field));
  }
  ASSERT_EQ(scores.size(), 3u);
  std::ranges::sort(scores);
  // Of three sorted scores the one at index 1 is the median, printed with one decimal: 900, 1200
  // and 1500 would give ",1200.0,".
  EXPECT_NE(line.find("," + std::to_string(scores[1]) + ".0,"), std::string::npos) << line;

  o.policy = "clever";
  EXPECT_EQ(run_bot(o, game_wiring(), BONBONIA_ASSET_DIR, out, err, nullptr), 2);
}

TEST(BotCommand, TheLevelCountComesFromTheLevelFile) {
  testing::TempDir dir;
  const std::string plain =
      "[1]\nlevel_moves=5\n[2]\nlevel_moves=5\n[4]\nlevel_moves=5\n"
      "[9999]\ncodec=visible\n";
  dir.write("plain.ini", plain);
  // The same text in base64 must give the same count, so the reader has to recognise the encoded
  // form by itself.
  dir.write("encoded.ini", base64_encode(plain));
  dir.write("empty.ini", "");
  EXPECT_EQ(levels_in_file(dir.path() + "/plain.ini"), 2);  // 3 is missing: 4 cannot be reached
  EXPECT_EQ(levels_in_file(dir.path() + "/encoded.ini"), 2);
  EXPECT_EQ(levels_in_file(dir.path() + "/empty.ini"), 0);
  EXPECT_EQ(levels_in_file(dir.path() + "/missing.ini"), 0);
  EXPECT_EQ(levels_in_file(std::string(BONBONIA_ASSET_DIR) + "/levels.ini"), 75);

  BotOptions o;
  // Level 75 exists and 76 does not; one bad level refuses the whole list, so nothing is played.
  o.levels = "75-76";
  std::ostringstream out, err;
  EXPECT_EQ(run_bot(o, game_wiring(), BONBONIA_ASSET_DIR, out, err, nullptr), 2);
  EXPECT_EQ(err.str(), "bonbonia: level 76 does not exist: the level file has levels 1 to 75\n");
  EXPECT_EQ(out.str(), "");
}

// An output that cannot be written fails before a single run is played.
TEST(BotCommand, OutputsThatCannotBeWrittenFailAtOnce) {
  testing::TempDir dir;
  const std::string missing = dir.path() + "/no/such/folder/file";
  // A pointer to member lets one loop set a different option in each case. The csv case with
  // dir.path() names an existing folder, which cannot be opened as a file either.
  const struct {
    std::string BotOptions::*path;
    std::string value;
    int runs;
  } cases[] = {{&BotOptions::csv, missing, 2},    {&BotOptions::chart, missing, 2},
               {&BotOptions::record, missing, 1}, {&BotOptions::attempts, missing, 2},
               {&BotOptions::csv, dir.path(), 2}, {&BotOptions::panel, missing, 1}};
  for (const auto& c : cases) {
    BotOptions o;
    o.levels = "1";
    o.runs = c.runs;
    o.*c.path = c.value;
    std::ostringstream out, err;
    int charts = 0;
    const ChartWriter chart = [&](const std::vector<LevelReport>&, const std::string&,
                                  const std::string&) { return ++charts > 0; };
    EXPECT_EQ(run_bot(o, game_wiring(), BONBONIA_ASSET_DIR, out, err, chart), 2) << c.value;
    const std::string said = err.str();
    EXPECT_EQ(said.rfind("bonbonia: cannot write ", 0), 0u) << said;
    // A single line means that the first failure ends the command without further messages.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(said.find("runs"), std::string::npos) << "no progress bar: nothing played";
    EXPECT_EQ(charts, 0);
  }
}

TEST(BotCommand, APanelWritesATableACsvAndAChartForEveryPolicy) {
  testing::TempDir dir;
  BotOptions o;
  o.levels = "2";
  o.runs = 1;
  o.panel = dir.path() + "/panel";  // made when missing
  std::vector<std::string> titles;
  const ChartWriter chart = [&](const std::vector<LevelReport>& levels, const std::string& title,
                                const std::string& path) {
    titles.push_back(title);
    std::ofstream(path) << levels.size();
    return true;
  };
  std::ostringstream out, err;
  ASSERT_EQ(run_bot(o, game_wiring(), BONBONIA_ASSET_DIR, out, err, chart), 0) << err.str();
  for (BotPolicy p : kPanelPolicies) {
    const std::string base = o.panel + "/" + std::string(policy_name(p));
    std::ifstream table(base + ".txt"), csv(base + ".csv"), png(base + ".png");
    std::string header;
    std::getline(table, header);
    EXPECT_EQ(header.rfind("level  kind", 0), 0u) << base;
    std::getline(csv, header);
    EXPECT_EQ(header.rfind("level,kind,runs", 0), 0u) << base;
    EXPECT_TRUE(png.good()) << base;
    // At a person's pace unless told otherwise.
    EXPECT_NE(out.str().find("(" + std::string(policy_name(p)) + ", seed 1, 1.0 s a swipe"),
              std::string::npos)
        << out.str();
  }
  // The chart writer was called once for each policy in the panel.
  EXPECT_EQ(titles.size(), kPanelPolicies.size());
}

}  // namespace
}  // namespace bonbonia
