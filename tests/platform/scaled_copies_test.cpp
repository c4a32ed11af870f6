// Scaled copies kept in pages: a copy asked for again shows its own picture, even once its page
// was reused for newer copies or its picture was let go and another took its place.

#include "platform/scaled_copies.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/platform_test_pictures.h"
#include "platform/sdl_system.h"

namespace bonbonia::testing {
namespace {

SDL_Surface* solid(Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  return s;
}

class PagedCopies : public ::testing::Test {
 protected:
  ~PagedCopies() override {
    copies.reset();
    SDL_DestroyRenderer(renderer);
    for (SDL_Surface* s : {target, red, blue, green}) SDL_FreeSurface(s);
  }

  // The copy drawn at the top left of the target, and the colour at its middle.
  Colour drawn(const ScaledCopies::Copy& copy, int size) {
    EXPECT_NE(copy.page, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(copy.page, SDL_BLENDMODE_NONE);
    const SDL_Rect from{copy.x, copy.y, size, size}, to{0, 0, size, size};
    SDL_RenderCopy(renderer, copy.page, &from, &to);
    SDL_RenderFlush(renderer);
    return pixel_at(target, size / 2, size / 2);
  }

  SdlSystem system{true};
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  std::unique_ptr<ScaledCopies> copies = std::make_unique<ScaledCopies>(renderer);
  SDL_Surface* red = solid(255, 0, 0);
  SDL_Surface* blue = solid(0, 0, 255);
  SDL_Surface* green = solid(0, 255, 0);
  const int picture = 0;  // stands for a picture: only its address counts
  const int others[3] = {};
};

TEST_F(PagedCopies, ACopyAskedForAgainShowsItsOwnPicture) {
  const Colour kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
  EXPECT_TRUE(near(drawn(copies->find(&picture, red, 0, 0, 64, 64, 200, 200, 1), 200), kRed));
  // Far more copies of other pictures than the pages hold: the first page is used again.
  for (const int& other : others) {
    for (int size = 150; size <= ScaledCopies::kLargest; ++size) {
      ASSERT_NE(copies->find(&other, blue, 0, 0, 64, 64, size, size, 1).page, nullptr);
    }
  }
  EXPECT_TRUE(near(drawn(copies->find(&picture, red, 0, 0, 64, 64, 200, 200, 1), 200), kRed));
  // Let go, and another picture made where it was: its copies are its own.
  copies->forget(&picture);
  EXPECT_TRUE(near(drawn(copies->find(&picture, green, 0, 0, 64, 64, 200, 200, 1), 200), kGreen));
  // A copy larger than a page keeps is left to the caller.
  EXPECT_EQ(copies->find(&picture, green, 0, 0, 64, 64, ScaledCopies::kLargest + 1, 10, 1).page,
            nullptr);
}

}  // namespace
}  // namespace bonbonia::testing
