#include "data/saved_progress.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <optional>

#include "core/game.h"
#include "data/scrambler.h"
#include "data/split.h"
#include "engine/ini_file.h"
#include "engine/number_text.h"

namespace bonbonia {
namespace {

constexpr int kBulkLevels = 99;  // the bulk loads stop here
constexpr std::string_view kNoResult = "0/0";

// The values an entry can hold; anything else is a damaged file and reads as the default.
struct Range {
  int lo = 0;
  int hi = INT_MAX;
};

constexpr Range kFlag{0, 1};
constexpr Range kStars{0, 3};
constexpr Range kLevel{1, kLevelSlots - 1};
constexpr Range kAmount{};

std::string level_key(int n) {
  return "level" + std::to_string(n);
}

// The unscrambled text as a number in the range; nullopt when it is not.
std::optional<int> unscrambled_number(std::string_view plain, Range range) {
  const auto value = parse_number(plain);
  if (!value || *value < range.lo || *value > range.hi) return std::nullopt;
  return to_int(*value);
}

int read_number(const IniFile& file, std::string_view key, Range range) {
  const std::string_view fallback_text = settings_default_text(key);
  const int fallback = to_int(parse_number(fallback_text).value_or(0));
  const std::string stored = file.read_text(kSettingsSection, key, fallback_text);
  if (stored == fallback_text) return fallback;
  return unscrambled_number(decrypt(stored), range).value_or(fallback);
}

// One field of a level's "stars/score" entry; 0 when it is absent or damaged.
int read_level_field(const IniFile& file, int n, std::string_view fallback_text, int field,
                     Range range) {
  const std::string stored = file.read_text(kSettingsSection, level_key(n), fallback_text);
  if (stored == fallback_text) return 0;
  return unscrambled_number(split(decrypt(stored), '/', field), range).value_or(0);
}

int read_level_stars(GameState& s, const IniFile& file, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, kLevelSlots - 1);
  for (int n = first; n <= last; ++n) s.level_status[n] = read_level_field(file, n, "0", 0, kStars);
  if (first > last) return 0;
  return std::accumulate(s.level_status.begin() + first, s.level_status.begin() + last + 1, 0);
}

void read_stars(GameState& s, const IniFile& file) {
  s.total_stars_attained = read_level_stars(s, file, 1, kBulkLevels);
  s.coins = read_number(file, "coins", kAmount);
}

void write_number(IniFile& file, std::string_view key, double value) {
  file.write_text(kSettingsSection, key, encrypt(value));
}

void store(Game& game, IniFile& file) {
  if (!file.close())
    game.log.line("Could not save " + kSettingsFile + "; the earlier file is kept.");
}

}  // namespace

std::string_view settings_default_text(std::string_view key) {
  return key == "level" || key == "music" || key == "sound" ? "1" : "0";
}

void load_gamelevel_info(Game& game) {
  const IniFile file(game.storage, kSettingsFile);
  game.state.level = read_number(file, "level", kLevel);
  read_stars(game.state, file);
}

void load_gamelevel_info_nolevel(Game& game) {
  read_stars(game.state, IniFile(game.storage, kSettingsFile));
}

void load_game_settings(Game& game) {
  const IniFile file(game.storage, kSettingsFile);
  GameState& s = game.state;
  s.level = read_number(file, "level", kLevel);
  s.current_level = s.level;
  s.music_enabled = read_number(file, "music", kFlag);
  s.sound_enabled = read_number(file, "sound", kFlag);
  s.game_score = read_number(file, "score", kAmount);
  s.GGS_enabled = read_number(file, "highscores", kFlag);
}

void save_game_settings(Game& game) {
  IniFile file(game.storage, kSettingsFile);
  const GameState& s = game.state;
  write_number(file, "level", s.level);
  write_number(file, "music", s.music_enabled);
  write_number(file, "sound", s.sound_enabled);
  write_number(file, "score", s.game_score);
  write_number(file, "highscores", s.GGS_enabled);
  store(game, file);
}

void save_gamelevel_info(Game& game, int next_level, int stars) {
  IniFile file(game.storage, kSettingsFile);
  const GameState& s = game.state;
  write_number(file, "level", s.level);
  file.write_text(kSettingsSection, level_key(next_level - 1),
                  encrypt(format_number(stars) + "/" + format_number(s.level_score)));
  write_number(file, "score", s.game_score);
  write_number(file, "coins", s.coins);
  store(game, file);
}

void save_coins(Game& game, int extra) {
  IniFile file(game.storage, kSettingsFile);
  write_number(file, "coins", static_cast<double>(game.state.coins) + extra);
  store(game, file);
}

int load_level_stars(Game& game, int first, int last) {
  return read_level_stars(game.state, IniFile(game.storage, kSettingsFile), first, last);
}

int get_level_previous_score(Game& game, int n) {
  return read_level_field(IniFile(game.storage, kSettingsFile), n, kNoResult, 1, kAmount);
}

int get_level_previous_medals(Game& game, int n) {
  return read_level_field(IniFile(game.storage, kSettingsFile), n, kNoResult, 0, kStars);
}

}  // namespace bonbonia
