// A scene change lets go of the pictures the new scene does not draw, the layer picture included,
// and a level drawn through a layer picture made again looks as it did.
#include <SDL.h>
#include <gtest/gtest.h>

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/drawn_frame.h"
#include "platform/headless_display.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_system.h"
#include "scenes/scene_pictures.h"
#include "support/same_pixels.h"
#include "support/test_game.h"

namespace bonbonia::testing {
namespace {

TEST(SceneChange, HoldsOnlyThePicturesOfTheSceneThatStarts) {
  SdlSystem sdl(true);
  TestGame t;
  HeadlessDisplay display(t.game().config().asset_dir, font_table());
  auto& canvas = dynamic_cast<SdlCanvas&>(display.canvas());
  const auto& map = sprites::level_select_background;
  const auto& room = sprites::room_background;
  const auto& header = sprites::main_header;

  canvas.read_ahead(scene_sprite_sheets("menu_room"));
  canvas.start_scene(scene_sprite_sheets("levelselectroom"), false);
  EXPECT_TRUE(canvas.holds(map));
  EXPECT_TRUE(canvas.holds(header));
  EXPECT_FALSE(canvas.holds(room));  // read ahead for the menu, not drawn on the map
  EXPECT_FALSE(canvas.has_layer());
  // Drawn smaller, the header leaves a scaled copy behind that must go with it.
  canvas.sprite(header, 0, SpriteDraw{.x = 360, .y = 200, .xscale = 0.5, .yscale = 0.5});

  canvas.start_scene(scene_sprite_sheets("level1_room"), true);
  EXPECT_FALSE(canvas.holds(map));
  EXPECT_FALSE(canvas.holds(header));
  EXPECT_TRUE(canvas.holds(room));
  EXPECT_TRUE(canvas.holds(sprites::match_items));
  EXPECT_TRUE(canvas.has_layer());

  canvas.start_scene(scene_sprite_sheets("menu_room"), false);
  EXPECT_TRUE(canvas.holds(room));  // drawn in both: kept
  EXPECT_FALSE(canvas.holds(sprites::match_items));
  EXPECT_FALSE(canvas.has_layer());
}

TEST(SceneChange, ALevelLooksTheSameAfterItsLayerPictureWasLetGo) {
  SdlSystem sdl(true);
  TestGame level(3), menu(3);
  level.play_level(1);
  for (int i = 0; i < 300 && menu.game().scene_name() != "menu_room"; ++i) {
    menu.game().run_frame(nullptr);
  }
  ASSERT_EQ(menu.game().scene_name(), "menu_room");
  const std::string& assets = level.game().config().asset_dir;
  HeadlessDisplay straight(assets, font_table()), layered(assets, font_table());
  StillLayer layer;
  DrawnFrame frame(layered.canvas(), &layer);
  ScenePictures pictures(&layer);
  auto draw = [&](Game& game) {
    pictures.before_drawing(game, frame);
    game.draw(frame);
    frame.replay();
  };
  draw(level.game());
  draw(menu.game());  // the menu lets the layer picture go
  draw(level.game());
  level.game().draw(straight.canvas());
  EXPECT_TRUE(same_pixels(straight.surface(), layered.surface()));
}

}  // namespace
}  // namespace bonbonia::testing
