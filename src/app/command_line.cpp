/*
 * Declares the command line to CLI11: each option is tied to a field of the caller's Options or
 * BotOptions. Nothing is parsed here; the fields are filled when the caller parses, so both
 * objects must outlive that parse. Defaults must be in the fields before these functions run,
 * because capture_default_str copies the current value into the help. Validators run during the
 * parse, and a refused value ends it with an error.
 */
#include "app/command_line.h"

#include <algorithm>

namespace bonbonia {
namespace {

// Values are taken as given: an empty one is no value, and an option's name is no value either
// (a forgotten value would otherwise swallow the next option).
const CLI::Validator kGiven(
    [](const std::string& value) -> std::string {
      // CLI11 reads a returned string as the error message, and an empty one as acceptance.
      if (value.empty()) return "an empty value";
      // "--data-dir --headless" stops here with "a value is missing before --headless". A single
      // leading dash is let through.
      if (value.starts_with("--")) return "a value is missing before " + value;
      return {};
    },
    "VALUE");
// Plain decimal digits: CLI11 would also read 0x10 as 16 and 0b11 as 3.
const CLI::Validator kDecimal(
    [](const std::string& value) -> std::string {
      // Needs its own test, as all_of is true for an empty range.
      if (value.empty()) return "an empty value";
      // Signs and points are refused along with letters: "-5", "+5" and "1.5" all fail.
      const bool digits =
          std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
      return digits ? std::string{} : "not a whole decimal number: " + value;
    },
    "NUMBER");

}  // namespace

void add_game_options(CLI::App& app, Options& o) {
  app.footer(
      "How to play:\n"
      "  Drag a sweet onto a neighbour to swap them: three or more of one colour in a line clear.\n"
      "  Or tap a sweet, then its neighbour. Or move the focus with the arrow keys (a d-pad),\n"
      "  pick the sweet up with Return or Space (A) and swap it with an arrow.\n"
      "  Tab and the arrows move between buttons, Return presses one; P or Pause (Start) pauses.\n"
      "  Reach the target score before the moves or seconds run out.\n"
      "  Escape opens the level's settings, goes back from the map and quits from the menu.\n"
      "  F9 in a level saves a screenshot (screen01.png, screen02.png, ...).\n"
      "\n"
      "Progress and screenshots are kept in $XDG_DATA_HOME/bonbonia/ (~/.local/share/bonbonia/\n"
      "when XDG_DATA_HOME is not set); --data-dir DIR keeps them in DIR instead.");
  app.add_flag("--headless", o.headless, "Run with no window and no sound, as fast as possible");
  // Both checks must pass: "0x10" fails on its digits, 1000000001 on the range, and 0 is allowed.
  app.add_option("--frames", o.frames, "Stop after this many frames")
      ->check(kDecimal)
      ->check(CLI::Range(0, 1000000000));
  // No range is given, so the upper limit is whatever the type of the seed field can hold.
  app.add_option("--seed", o.seed, "Seed the random generator (repeatable runs)")->check(kDecimal);
  // kGiven looks only at the form of the value; whether the path can be written is not tested
  // during the parse.
  app.add_option("--screenshot", o.screenshot, "Headless: save the last frame as a PNG")
      ->check(kGiven);
  app.add_option("--data-dir", o.data_dir, "Writable folder for progress and settings")
      ->check(kGiven);
  app.add_option("--script", o.script, "Headless: play a scenario script")->check(kGiven);
  app.add_option("--record", o.record,
                 "Record the game (seed, saved files, every input) into a replay file")
      ->check(kGiven);
  app.add_option("--replay", o.replay,
                 "Play a replay file back (in a window at real speed, or --headless) and check "
                 "its state hash")
      ->check(kGiven);
  // The default shown in the help is the value o.developer holds at this moment.
  app.add_option("--developer", o.developer, "Launch value of developer mode: 0 or 1")
      ->check(kDecimal)
      ->check(CLI::Range(0, 1))
      ->capture_default_str();
  app.add_flag("--debug-log", o.debug_log,
               "Print the developer's debug log, and the sound library's own messages, to "
               "standard error");
  app.add_flag("--show-settings", o.show_settings,
               "Print the saved settings unscrambled (the player's, or --data-dir's)");
  // The option is kept in a variable so that --unscramble can name it as its opposite.
  CLI::Option* scramble =
      app.add_option("--scramble", o.scramble, "Print the stored form of one settings value")
          ->check(kGiven);
  // CLI11 applies the exclusion both ways, so giving the two together is an error in either order.
  app.add_option("--unscramble", o.unscramble, "Print the plain form of one stored value")
      ->check(kGiven)
      ->excludes(scramble);
  app.add_flag("--version", o.version, "Print the version and stop");
  app.add_flag("--no-ads", o.no_ads, "Show no advert banner or interstitial card");
  // Names are compared exactly, capitals included: "android" is accepted, "Android" is not.
  app.add_option("--platform", o.platform,
                 "What the game takes itself to run on (adverts and sign-in rules)")
      ->check(CLI::IsMember({"ios", "android", "other"}));
}

void add_bot_command(CLI::App& app, BotOptions& b) {
  // The subcommand has its own set of options, so --seed and --record can exist here as well as on
  // the main app. "--seed 5 bot" fills the game's seed, "bot --seed 5" the bot's.
  CLI::App* bot = app.add_subcommand(
      "bot", "Play levels headless many times and report how often each is passed");
  // No validator is attached, so a malformed list is not caught by a check at this point.
  bot->add_option("--levels", b.levels, "Levels to play: 1-75, 3 or 1,4,9-12")
      ->capture_default_str();
  // At least one attempt is required; 0 is refused during the parse, as it is for --jobs.
  bot->add_option("--runs", b.runs, "Attempts per level")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  bot->add_option("--jobs", b.jobs, "Worker processes")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  bot->add_option("--seed", b.seed, "Seed of the whole set (repeatable)")->capture_default_str();
  bot->add_option("--policy", b.policy, "How the bot picks its swipes")
      ->check(CLI::IsMember({"greedy", "lookahead", "casual", "random", "goals"}))
      ->capture_default_str();
  // The default depends on --panel, so it is spelled out in the help instead of being captured
  // from the field. Both ends of the range count: 0 means no wait.
  bot->add_option("--think", b.think,
                  "Mean seconds a player waits on a settled board before each swipe (default 0; "
                  "1 with --panel)")
      ->check(CLI::Range(0.0, 60.0));
  // This default also hangs on another option: with --think 2 and no --spread, the help promises a
  // deviation of 1 second.
  bot->add_option("--spread", b.spread,
                  "Standard deviation of those seconds (default half of --think)")
      ->check(CLI::Range(0.0, 60.0));
  bot->add_option("--panel", b.panel,
                  "Play with every policy in turn and write POLICY.txt, .csv and .png into this "
                  "folder");
  bot->add_option("--csv", b.csv, "Write the per-level figures as CSV");
  bot->add_option("--attempts", b.attempts, "Write every attempt as a line of CSV");
  bot->add_option("--chart", b.chart, "Draw pass and 3-star rates per level into a PNG");
  bot->add_flag("--taps", b.taps, "Make each swap by two taps (tap to swap), not a swipe");
  // The condition spans three options, which a validator on this one value cannot see, so it
  // stands only in the help text here.
  bot->add_option("--record", b.record, "With one level and --runs 1: record it as a replay");
}

}  // namespace bonbonia
