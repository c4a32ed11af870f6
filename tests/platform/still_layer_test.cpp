// A level drawn through the still layer looks exactly as drawn straight onto the canvas, also
// after a cell's border changes picture under a layer drawn before.
#include <SDL.h>
#include <gtest/gtest.h>

#include "core/fonts.h"
#include "core/kinds.h"
#include "engine/drawn_frame.h"
#include "platform/headless_display.h"
#include "platform/sdl_system.h"
#include "support/same_pixels.h"
#include "support/test_game.h"

namespace bonbonia::testing {
namespace {

TEST(StillLayer, DrawsTheLevelPixelForPixelAsDrawingItStraight) {
  SdlSystem sdl(true);
  TestGame t(3);
  t.play_level(1);
  const std::string& assets = t.game().config().asset_dir;
  HeadlessDisplay straight(assets, font_table()), layered(assets, font_table());
  StillLayer layer;
  DrawnFrame frame(layered.canvas(), &layer);
  auto draw_both = [&] {
    t.game().draw(straight.canvas());
    t.game().draw(frame);
    frame.replay();
    return same_pixels(straight.surface(), layered.surface());
  };
  EXPECT_TRUE(draw_both());

  SDL_Surface* before = SDL_DuplicateSurface(straight.surface());
  Entity* border = t.scene().first(kind_item_border);
  ASSERT_NE(border, nullptr);
  border->frame = border->frame == 0 ? 1 : 0;
  EXPECT_TRUE(draw_both());
  EXPECT_FALSE(same_pixels(before, straight.surface()));  // the change shows
  SDL_FreeSurface(before);
}

}  // namespace
}  // namespace bonbonia::testing
