#pragma once

#include <cstdint>
#include <string>

namespace bonbonia {

struct GameHooks;
struct Recording;

enum class BotPolicy { greedy, lookahead };

// One attempt the bot makes: a level, the run number among its runs, and the seed of the set.
struct BotJob {
  int level = 1;
  int run = 0;
  uint32_t seed = 1;
  BotPolicy policy = BotPolicy::greedy;
};

// How one attempt ended. `stars` is 0 for a failed attempt.
struct BotResult {
  int level = 0;
  int run = 0;
  std::string kind;  // the limits, then the goals and obstacles: "moves+colours+bombs"
  int passed = 0;
  int stars = 0;
  int score = 0;
  int target = 0;
  int moves_left = -1;    // -1 on a level without a move limit
  int seconds_left = -1;  // -1 on a level without a clock
  int swipes = 0;         // swipes the bot made, refused ones included
  int stuck = 0;          // the attempt was never judged within the frame limit
  int64_t frames = 0;     // every frame simulated for it, lookahead included
  double seconds = 0;     // wall time it took
};

// The game's seed for one attempt: the same job always plays the same game.
uint32_t job_seed(const BotJob& job);

// Plays one attempt through the real game, headless, with no writable folder, never taking a
// continue offer. `record`, when given, receives the attempt as a replay.
BotResult play_bot_job(const GameHooks& hooks, const std::string& asset_dir, const BotJob& job,
                       Recording* record = nullptr);

}  // namespace bonbonia
