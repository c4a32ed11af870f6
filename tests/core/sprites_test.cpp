// Every picture set the code knows is baked at the size its metadata says.
#include "core/sprites.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace bonbonia {
namespace {

TEST(Sprites, EverySheetIsBakedAtItsFrameSizeTimesItsFrames) {
  std::set<std::string> names;
  for (const SpriteSheet* sheet : all_sprite_sheets()) {
    SCOPED_TRACE(sheet->name);
    EXPECT_TRUE(names.insert(sheet->name).second) << "listed twice";
    EXPECT_EQ(std::string(sheet->file), std::string(sheet->name) + ".png");
    const std::string path = std::string(BONBONIA_ASSET_DIR) + "/art/" + sheet->file;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << path << ": " << IMG_GetError();
    EXPECT_EQ(png->w, sheet->frames * sheet->width);
    EXPECT_EQ(png->h, sheet->height);
    SDL_FreeSurface(png);
  }
}

}  // namespace
}  // namespace bonbonia
