/*
 * Holds the properties the fuzz targets test: each check drives the game's own parsers and codecs
 * with the raw input and returns a failure line, or "" when the properties hold. Text checks work
 * by round trip, writing and reading back. The saved-file check builds a whole game around the
 * input, then tests the state it loaded. run_check turns a failure line into an abort, so the
 * checks themselves stay callable from an ordinary test.
 */
#include "fuzz_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/game.h"
#include "data/level_settings.h"
#include "data/saved_progress.h"
#include "data/scrambler.h"
#include "engine/base64.h"
#include "engine/ini_text.h"
#include "engine/number_text.h"
#include "scenes/game_wiring.h"

namespace bonbonia::fuzz {
namespace {

// Bytes above 127 fail whether char is signed or not: they are either negative or greater than
// 126.
bool printable(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= 32 && c <= 126; });
}

// The form a value should have after IniText stores it on a single line. "\r\n" becomes two
// spaces, so the length stays the same.
std::string one_line(std::string_view text) {
  std::string out(text);
  std::ranges::replace(out, '\n', ' ');
  std::ranges::replace(out, '\r', ' ');
  return out;
}

std::string check_number(std::string_view input) {
  const auto value = parse_number(input);
  if (!value) return "";
  if (parse_number(format_number(*value)) != *value) return "format_number does not read back";
  // The result is dropped, so only a crash or a sanitizer report inside the conversion can show
  // here.
  to_int(*value);
  return "";
}

bool in(int value, int lo, int hi) {
  return value >= lo && value <= hi;
}

std::string check_progress(Game& game) {
  load_gamelevel_info(game);
  load_game_settings(game);
  const GameState& s = game.state;
  if (!in(s.level, 1, kLevelSlots - 1)) return "level out of range";
  if (!in(s.music_enabled, 0, 1) || !in(s.sound_enabled, 0, 1) || !in(s.GGS_enabled, 0, 1)) {
    return "a switch is not 0 or 1";
  }
  if (s.coins < 0 || s.game_score < 0) return "negative coins or score";
  for (int n = 1; n <= 3; ++n) {
    if (!in(get_level_previous_medals(game, n), 0, 3)) return "stars out of range";
    if (get_level_previous_score(game, n) < 0) return "negative best score";
  }
  return std::ranges::all_of(s.level_status, [](int stars) { return in(stars, 0, 3); })
             ? ""
             : "level_status out of range";
}

std::string check_levels(Game& game, std::string_view bytes) {
  // Reads the file afresh at each call, so it sees what select_level_setup left behind.
  const auto written = [&] { return game.storage.read(kLevelFile).value_or(""); };
  const IniText as_read(bytes);
  const bool plain = as_read.value("9999", "codec") == "visible";
  // Only the first line has to decode. With no line break, find gives npos and substr takes the
  // whole input.
  const bool decodable = plain || base64_decode(bytes.substr(0, bytes.find('\n'))).has_value();
  game.state.current_level = 1;
  select_level_setup(game);
  if (!in(game.state.across, 1, 11) || !in(game.state.down, 1, 11)) return "unusable board size";
  if (!decodable && written() != bytes) return "an undecodable level file was overwritten";
  // A failed decode gives an empty optional, which is unequal to any string and so counts as a
  // failure too.
  if (plain && base64_decode(written()) != std::string(bytes)) {
    return "the plain level file was not re-encoded exactly";
  }
  return "";
}

}  // namespace

std::string check_ini_text(std::string_view input) {
  const IniText original(input);
  if (original.text() != input) return "IniText does not reproduce its input";
  IniText changed = original;
  const std::string value(input.substr(0, std::min<size_t>(input.size(), 40)));
  changed.set("settings", "level", value);
  const IniText reread(changed.text());
  if (reread.value("settings", "level") != one_line(value))
    return "a written value reads back wrong";
  for (const char* section : {"1", "settings"}) {
    for (const auto& [key, old] : original.entries(section)) {
      const bool written = std::string_view(section) == "settings" && key == "level";
      // Both sides go through value(), so a key that occurs twice is judged by the entry a lookup
      // finds.
      if (!written && reread.value(section, key) != original.value(section, key)) {
        return "a write disturbed another entry";
      }
    }
  }
  return "";
}

std::string check_base64(std::string_view input) {
  if (base64_decode(base64_encode(input)) != std::string(input)) return "encode does not decode";
  const auto decoded = base64_decode(input);
  if (decoded && base64_decode(base64_encode(*decoded)) != *decoded) return "decode is not stable";
  return "";
}

std::string check_scrambler(std::string_view input) {
  if (!printable(decrypt(input))) return "decrypt gave a character that is not printable";
  const std::string stored = encrypt(input);
  if (stored.find_first_of(";# \"") != std::string::npos)
    return "encrypt left an escaped character";
  // Only printable input can come back unchanged, since decrypt gives nothing but printable
  // characters.
  if (printable(input) && decrypt(stored) != input) return "decrypt(encrypt(text)) differs";
  return check_number(decrypt(input)) + check_number(input);
}

std::string check_saved_files(std::string_view input, const std::string& folder) {
  if (input.empty()) return "";
  namespace fs = std::filesystem;
  std::error_code ignored;
  // The folder is wiped for each input so that no earlier file affects the result; pass one whose
  // contents may be lost.
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  SilentAudio audio;
  GameConfig config;
  config.seed = 1;  // a failing input must fail again
  config.data_dir = folder;
  Game game(game_wiring(), config, audio);
  // The lowest bit decides: 'a' (0x61) picks the level file, 'b' (0x62) the settings.
  const bool levels = (static_cast<unsigned char>(input.front()) & 1) != 0;
  const std::string_view bytes = input.substr(1);
  // Written after the game is built, because the launch deletes a writable copy of the level file.
  game.storage.write(levels ? kLevelFile : kSettingsFile, bytes);
  return levels ? check_levels(game, bytes) : check_progress(game);
}

int run_check(std::string (*check)(std::string_view), const uint8_t* data, size_t size) {
  const std::string failure = check(std::string_view(reinterpret_cast<const char*>(data), size));
  if (failure.empty()) return 0;
  std::fprintf(stderr, "%s\n", failure.c_str());
  // libFuzzer takes the abort as a crash and saves the input that caused it.
  std::abort();
}

}  // namespace bonbonia::fuzz
