// Writes which of the shipped data the browser page loads first and which it fetches later, one
// file a line ("first art/mainheader.png", "later music/tune0.ogg"), for the build to pack
// (cmake/WebApp.cmake): data_parts OUT_FILE. Run under node at build time, from the game's own
// tables, so that a picture added to a scene lands in the right part by itself.
//
// First: what the splash and the menu draw, the fonts and the level file, all the player waits
// for. Later, in the order the page fetches them while the menu is up: the level's pictures (the
// menu's Start leads there), the city map's, any other picture, then the music.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/fonts.h"
#include "core/sprites.h"
#include "data/level_settings.h"
#include "scenes/scene_pictures.h"
#include "services/sounds.h"

namespace {

using namespace bonbonia;

class Parts {
 public:
  explicit Parts(std::FILE* out) : out_(out) {}

  void add(const char* part, const std::string& file) {
    if (std::find(listed_.begin(), listed_.end(), file) != listed_.end()) return;
    listed_.push_back(file);
    std::fprintf(out_, "%s %s\n", part, file.c_str());
  }
  void add_pictures(const char* part, std::span<const SpriteSheet* const> sheets) {
    for (const SpriteSheet* sheet : sheets) add(part, std::string("art/") + sheet->file);
  }

 private:
  std::FILE* out_;
  std::vector<std::string> listed_;
};

}  // namespace

int main(int argc, char** argv) {
  std::FILE* out = argc == 2 ? std::fopen(argv[1], "w") : nullptr;
  if (!out) {
    std::fprintf(stderr, "usage: data_parts OUT_FILE (writable)\n");
    return 2;
  }
  Parts parts(out);
  parts.add("first", kLevelFile);
  for (const FontDef& font : font_table()) parts.add("first", std::string("fonts/") + font.file);
  parts.add_pictures("first", scene_sprite_sheets("splash_room"));
  parts.add_pictures("first", scene_sprite_sheets("menu_room"));
  parts.add_pictures("later", scene_sprite_sheets("level1_room"));
  parts.add_pictures("later", scene_sprite_sheets("levelselectroom"));
  parts.add_pictures("later", all_sprite_sheets());
  for (int n = 0; n < kTuneCount; ++n) parts.add("later", tune_file(n));
  return std::fclose(out) == 0 ? 0 : 1;
}
