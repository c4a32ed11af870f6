#include "data/level_settings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/game_data.h"
#include "data/ini_codec.h"
#include "data/split.h"
#include "engine/ini_text.h"
#include "engine/number_text.h"

namespace bonbonia {
namespace {

constexpr std::string_view kMarkerSection = "9999";
constexpr std::string_view kMarkerKey = "codec";
constexpr std::string_view kPlainMarker = "visible";
constexpr int kColours = 6;
constexpr std::string_view kDefaultGrid = "7x8";

bool is_plain(const IniText& text) {
  return text.value(kMarkerSection, kMarkerKey).value_or("invalid") == kPlainMarker;
}

// The level file as the reader finds it after decoding it in place when it was encoded. It is
// read once, and decoded and encoded again from what that read gave: another game writing the
// file meanwhile can neither give this one a mix of two versions nor have it encode twice.
struct LevelFile {
  std::optional<std::string> contents;  // its plain text, or what decoding left
  std::optional<IniText> plain;  // nullopt when missing or damaged: every key takes its default
  bool encode_after = true;      // false when it could not be decoded: it stays as it was
};

LevelFile open_level_file(GameData& game) {
  LevelFile file;
  file.contents = game.storage.read(kLevelFile);
  IniText text(file.contents.value_or(""));
  if (is_plain(text)) {
    game.log.line("already decrypted");
    file.plain = std::move(text);
    return file;
  }
  const std::string* read = file.contents ? &*file.contents : nullptr;
  std::optional<std::string> decoded = decrypt_ini(game.storage, game.log, kLevelFile, read);
  if (!decoded) {
    file.encode_after = !game.storage.exists(kLevelFile);
    return file;
  }
  game.log.line("decrypted");
  file.contents = std::move(decoded);
  text = IniText(*file.contents);
  if (is_plain(text)) file.plain = std::move(text);
  return file;
}

int read_int(const IniText& text, const std::string& section, std::string_view key, int fallback) {
  const auto value = text.value(section, key);
  if (!value) return fallback;
  return to_int(parse_number(*value).value_or(fallback));
}

// Each count of the list goes to the colour at its position in a shuffled list of the colours.
// A list without a single number (a damaged file) sets no goals at all.
void set_colour_goals(GameData& game, const std::string& list) {
  GameState& s = game.state;
  s.level_blocks_to_match.fill(-1);
  s.level_blocks_match_it = 0;
  if (list == "-1") return;
  std::array<int, kColours> colours{1, 2, 3, 4, 5, 6};
  game.random().shuffle(std::span<int>(colours));
  const int fields =
      std::min<int>(kColours, static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1);
  for (int k = 0; k < fields; ++k) {
    const auto count = parse_number(split(list, ',', k));
    if (!count) continue;
    s.level_blocks_to_match[colours[k]] = to_int(*count);
    s.level_blocks_match_it = 1;
  }
}

int grid_count(std::string_view grid, int field) {
  return to_int(parse_number(split(grid, 'x', field)).value_or(0));
}

// The origin offsets below are multiples of 64, not of the 90-unit cell: a board moved by one
// stands between the grid lines that falling blocks snap to, and cannot be played. So only sizes
// without an offset are used, and of those only the ones whose cells stay inside the board's band
// of the screen (x 0..720, y 225..1035): 1 to 4 or 7 columns (8 and 9 run off the right edge),
// 1 to 4 or 7 to 9 rows. A board must also have room for a move: a side of three or more and
// four cells or more (1x3 or 2x2 could never be played).
bool usable_size(int across, int down) {
  const bool columns = (across >= 1 && across <= 4) || across == 7;
  const bool rows = (down >= 1 && down <= 4) || (down >= 7 && down <= 9);
  return columns && rows && std::max(across, down) >= 3 && across * down >= 4;
}

std::string usable_grid(DebugLog& log, const std::string& grid) {
  if (usable_size(grid_count(grid, 0), grid_count(grid, 1))) return grid;
  log.line("level_grid \"" + grid + "\" is no usable board, read as " + std::string(kDefaultGrid));
  return std::string(kDefaultGrid);
}

void read_level(GameData& game, const IniText& text) {
  GameState& s = game.state;
  const std::string section = std::to_string(s.current_level);
  s.level_grid =
      usable_grid(game.log, text.value(section, "level_grid").value_or(std::string(kDefaultGrid)));
  s.level_time = read_int(text, section, "level_time", -1);
  s.level_moves = read_int(text, section, "level_moves", -1);
  s.level_target_score = read_int(text, section, "level_target_score", 999);
  s.level_special_shape = read_int(text, section, "level_special_shape", -99);
  s.level_max_bomb_blocks = read_int(text, section, "level_max_bomb_blocks", -1);
  s.level_max_crates = read_int(text, section, "level_max_crates", -1);
  s.level_start_bombs = read_int(text, section, "level_start_bombs", -1);
  s.level_magic_blocks = read_int(text, section, "level_magic_blocks", -1);
  set_colour_goals(game, text.value(section, "level_block_matches").value_or("-1"));
}

int offset_for(int size, const std::array<int, 7>& by_size) {
  return size >= 5 && size <= 11 ? by_size[size - 5] : 0;
}

}  // namespace

BoardOffset board_offset(int across, int down) {
  static constexpr std::array<int, 7> kX{256, 192, 0, 0, 0, 64, 64};
  static constexpr std::array<int, 7> kY{128, 64, 0, 0, 0, -64, -64};
  return {offset_for(across, kX), offset_for(down, kY)};
}

void load_level_settings(GameData& game) {
  const LevelFile file = open_level_file(game);
  read_level(game, file.plain.value_or(IniText()));
  game.state.level_score = 0;
  if (file.encode_after) {
    crypt_ini(game.storage, game.log, kLevelFile, file.contents ? &*file.contents : nullptr);
  }
}

BoardOffset select_level_setup(GameData& game) {
  load_level_settings(game);
  GameState& s = game.state;
  s.across = grid_count(s.level_grid, 0);
  s.down = grid_count(s.level_grid, 1);
  return board_offset(s.across, s.down);
}

void remove_level_file_copy(const Storage& storage) {
  storage.remove_writable_copy(kLevelFile);
}

}  // namespace bonbonia
