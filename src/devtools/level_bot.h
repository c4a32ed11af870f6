#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bonbonia {

struct GameHooks;
struct Recording;

// How the bot picks its swipes. `greedy` takes the best of its estimates, `lookahead` tries the
// best ten in copies of the game, `casual` takes one of the few best that it happens to see,
// `random` any swap that makes a line, `goals` plays greedy but for the colour goals first.
enum class BotPolicy { greedy, lookahead, casual, random, goals };

// Every policy, in the order a panel plays them.
inline constexpr std::array kPanelPolicies{BotPolicy::greedy, BotPolicy::lookahead,
                                           BotPolicy::casual, BotPolicy::random, BotPolicy::goals};

std::string_view policy_name(BotPolicy policy);
std::optional<BotPolicy> policy_named(std::string_view name);

// One attempt the bot makes: a level, the run number among its runs, and the seed of the set.
struct BotJob {
  int level = 1;
  int run = 0;
  uint32_t seed = 1;
  BotPolicy policy = BotPolicy::greedy;
  // A player's pace: seconds that pass once the board has settled before each swipe, drawn
  // from a log-normal spread of this mean and standard deviation. 0 swipes on the settled frame.
  double think = 0;
  double spread = 0;
  bool taps = false;  // each swap made by two taps (tap to swap) in place of a swipe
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
  int moves_left = -1;         // -1 on a level without a move limit
  int seconds_left = -1;       // -1 on a level without a clock
  int swipes = 0;              // swipes the bot made, refused ones included
  int stuck = 0;               // the attempt was never judged within the frame limit
  std::string ended = "none";  // what ran out: "moves", "time" or "bomb"; "none" if never judged
  int lesson = -1;     // on a tutorial, 1 when the attempt showed its lesson, else 0; -1 elsewhere
  int goals = 0;       // every goal but the score was met and no bomb went off
  int luck = 0;        // lost to a bomb that no line could reach while it could be defused
  int64_t frames = 0;  // every frame simulated for it, lookahead included
  double seconds = 0;  // wall time it took
};

// The game's seed for one attempt: the same job always plays the same game.
uint32_t job_seed(const BotJob& job);

// Plays one attempt through the real game, headless, with no writable folder, never taking a
// continue offer. `record`, when given, receives the attempt as a replay.
BotResult play_bot_job(const GameHooks& hooks, const std::string& asset_dir, const BotJob& job,
                       Recording* record = nullptr);

}  // namespace bonbonia
