/*
 * Moves the player's progress between GameState and one section of the settings file, where values
 * are stored scrambled. Loads open the file, then unscramble, parse and range-check each entry,
 * falling back to a default. Saves open it too, write their entries and finish with store. They
 * take most values from GameState as it stands, so progress must be loaded before a save, or
 * unloaded values replace the saved ones.
 */
#include "data/saved_progress.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <optional>

#include "core/game_data.h"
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
  // Both ends are allowed values.
  int lo = 0;
  int hi = INT_MAX;
};

constexpr Range kFlag{0, 1};
constexpr Range kStars{0, 3};
// Levels count from 1, and the upper end is the last index read_level_stars uses in level_status.
constexpr Range kLevel{1, kLevelSlots - 1};
constexpr Range kAmount{0, kMostAmount};

std::string level_key(int n) {
  return "level" + std::to_string(n);
}

// The file, with a log line when it is there but cannot be read: its entries read as defaults
// and nothing is written to it (see IniFile). One the game wrote always holds entries, so one
// without any is damaged (cut short, binary, another program's): it reads as new progress too.
IniFile open_settings(GameData& game) {
  IniFile file(game.storage, kSettingsFile);
  // The second check asks for a writable copy first, so a first run with no file yet is not logged
  // as damage.
  if (file.unreadable()) {
    game.log.line("Cannot read " + game.storage.writable_path(kSettingsFile) +
                  "; progress reads as new and is not saved.");
  } else if (game.storage.has_writable_copy(kSettingsFile) &&
             file.contents().entries(kSettingsSection).empty()) {
    game.log.line(game.storage.writable_path(kSettingsFile) + " holds no [" +
                  std::string(kSettingsSection) + "] entry; progress reads as new.");
  }
  return file;
}

void log_damaged(GameData& game, std::string_view key, const std::string& stored) {
  game.log.line(kSettingsFile + ": " + std::string(key) + " holds a damaged value (\"" + stored +
                "\"); its default is used.");
}

// The unscrambled text as a number in the range; nullopt when it is not.
std::optional<int> unscrambled_number(std::string_view plain, Range range) {
  // The range is checked before the conversion, so a number outside it is rejected, not converted:
  // with kStars "3" passes and "4" gives nullopt.
  const auto value = parse_number(plain);
  if (!value || *value < range.lo || *value > range.hi) return std::nullopt;
  return to_int(*value);
}

int read_number(GameData& game, const IniFile& file, std::string_view key, Range range) {
  const std::string_view fallback_text = settings_default_text(key);
  const int fallback = to_int(parse_number(fallback_text).value_or(0));
  const std::string stored = file.read_text(kSettingsSection, key, fallback_text);
  // An absent key comes back as the plain default, which was never scrambled and so must not reach
  // decrypt.
  if (stored == fallback_text) return fallback;
  const std::optional<int> value = unscrambled_number(decrypt(stored), range);
  if (!value) log_damaged(game, key, stored);
  return value.value_or(fallback);
}

// One field of a level's "stars/score" entry; 0 when it is absent or damaged.
int read_level_field(GameData& game, const IniFile& file, int n, std::string_view fallback_text,
                     int field, Range range) {
  const std::string key = level_key(n);
  const std::string stored = file.read_text(kSettingsSection, key, fallback_text);
  if (stored == fallback_text) return 0;
  // An entry that unscrambles to "2/4500" gives 2 for field 0 and 4500 for field 1.
  const std::optional<int> value = unscrambled_number(split(decrypt(stored), '/', field), range);
  if (!value) log_damaged(game, key, stored);
  return value.value_or(0);
}

int read_level_stars(GameData& game, const IniFile& file, int first, int last) {
  GameState& s = game.state;
  // Clamping both ends keeps every index below inside level_status, whatever range the caller asks
  // for.
  first = std::max(first, 1);
  last = std::min(last, kLevelSlots - 1);
  for (int n = first; n <= last; ++n) {
    s.level_status[n] = read_level_field(game, file, n, "0", 0, kStars);
  }
  // An empty range must leave here: with first 8 and last 3 the sum would start at index 8 and
  // look for an end at 4.
  if (first > last) return 0;
  return std::accumulate(s.level_status.begin() + first, s.level_status.begin() + last + 1, 0);
}

// The total covers levels up to kBulkLevels only, and reading it also refreshes level_status for
// them.
void read_stars(GameData& game, const IniFile& file) {
  game.state.total_stars_attained = read_level_stars(game, file, 1, kBulkLevels);
  game.state.coins = read_number(game, file, "coins", kAmount);
}

void write_number(IniFile& file, std::string_view key, double value) {
  file.write_text(kSettingsSection, key, encrypt(value));
}

// Closing is what reports a failed save, so each save function ends here.
void store(GameData& game, IniFile& file) {
  if (!file.close())
    game.log.line("Could not save " + kSettingsFile + "; the earlier file is kept.");
}

}  // namespace

// These texts are plain, not scrambled. "level" needs "1" because 0 lies outside kLevel; a key not
// named here gets "0".
std::string_view settings_default_text(std::string_view key) {
  return key == "level" || key == "music" || key == "sound" || key == "tap_to_swap" ||
                 key == "pause_on_focus_loss"
             ? "1"
             : "0";
}

// Sets level but not current_level, unlike load_game_settings, which sets both.
void load_gamelevel_info(GameData& game) {
  const IniFile file = open_settings(game);
  game.state.level = read_number(game, file, "level", kLevel);
  read_stars(game, file);
}

// Leaves the level in the game state as it is, for refreshing stars and coins alone.
void load_gamelevel_info_nolevel(GameData& game) {
  read_stars(game, open_settings(game));
}

void load_game_settings(GameData& game) {
  const IniFile file = open_settings(game);
  GameState& s = game.state;
  s.level = read_number(game, file, "level", kLevel);
  s.current_level = s.level;
  s.music_enabled = read_number(game, file, "music", kFlag);
  s.sound_enabled = read_number(game, file, "sound", kFlag);
  s.game_score = read_number(game, file, "score", kAmount);
  s.GGS_enabled = read_number(game, file, "highscores", kFlag);
  s.tap_to_swap = read_number(game, file, "tap_to_swap", kFlag);
  s.pause_on_focus_loss = read_number(game, file, "pause_on_focus_loss", kFlag);
}

// The reset runs first so that it cannot wipe the values just loaded.
void start_new_game(GameData& game) {
  game.state.reset_for_new_game();
  load_game_settings(game);
}

// Coins and level results are not written here; save_gamelevel_info and save_coins do that.
void save_game_settings(GameData& game) {
  IniFile file = open_settings(game);
  const GameState& s = game.state;
  write_number(file, "level", s.level);
  write_number(file, "music", s.music_enabled);
  write_number(file, "sound", s.sound_enabled);
  write_number(file, "score", s.game_score);
  write_number(file, "highscores", s.GGS_enabled);
  write_number(file, "tap_to_swap", s.tap_to_swap);
  write_number(file, "pause_on_focus_loss", s.pause_on_focus_loss);
  store(game, file);
}

void save_gamelevel_info(GameData& game, int next_level, int stars) {
  IniFile file = open_settings(game);
  const GameState& s = game.state;
  write_number(file, "level", s.level);
  // The result belongs to the level before next_level: next_level 8 with 2 stars and a score of
  // 4500 stores "2/4500", scrambled, under "level7". It replaces the earlier entry without
  // comparing scores.
  file.write_text(kSettingsSection, level_key(next_level - 1),
                  encrypt(format_number(stars) + "/" + format_number(s.level_score)));
  write_number(file, "score", s.game_score);
  write_number(file, "coins", s.coins);
  store(game, file);
}

void save_coins(GameData& game, int extra) {
  IniFile file = open_settings(game);
  // The sum goes to the file only and state.coins keeps its value, so repeating the call with the
  // same extra stores the same total again.
  write_number(file, "coins", add_amount(game.state.coins, extra));
  store(game, file);
}

int load_level_stars(GameData& game, int first, int last) {
  return read_level_stars(game, open_settings(game), first, last);
}

// A result of 0 can mean no entry, a damaged one or a real score of 0.
int get_level_previous_score(GameData& game, int n) {
  return read_level_field(game, open_settings(game), n, kNoResult, 1, kAmount);
}

int get_level_previous_medals(GameData& game, int n) {
  return read_level_field(game, open_settings(game), n, kNoResult, 0, kStars);
}

// Expects text that is already unscrambled, and applies the same ranges as the loads.
bool settings_value_valid(std::string_view key, std::string_view plain) {
  // The length check tells a result key such as "level7" from "level" itself, which holds a level
  // number.
  if (key.starts_with("level") && key.size() > 5) {
    return unscrambled_number(split(plain, '/', 0), kStars) &&
           unscrambled_number(split(plain, '/', 1), kAmount);
  }
  const bool flag = key == "music" || key == "sound" || key == "highscores" ||
                    key == "tap_to_swap" || key == "pause_on_focus_loss";
  // A key that is neither "level" nor a flag is checked as an amount, unknown keys included.
  const Range range = key == "level" ? kLevel : flag ? kFlag : kAmount;
  return unscrambled_number(plain, range).has_value();
}

}  // namespace bonbonia
