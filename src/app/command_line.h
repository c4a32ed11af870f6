#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "devtools/bot_command.h"

namespace bonbonia {

// What the command line asks of a run of the game.
struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::optional<uint32_t> seed;
  std::string screenshot;
  std::string data_dir;
  std::string script;
  std::string record;
  std::string replay;
  int developer = 0;
  bool show_settings = false;
  bool debug_log = false;
  bool version = false;
  std::optional<std::string> scramble;
  std::optional<std::string> unscramble;
  bool no_ads = false;
  std::string platform = "other";
};

// The game's options, and how to play in the --help footer.
void add_game_options(CLI::App& app, Options& o);

// The `bot` subcommand: levels played headless many times.
void add_bot_command(CLI::App& app, BotOptions& b);

}  // namespace bonbonia
