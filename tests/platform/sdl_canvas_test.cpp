// The SDL canvas, headless: where sprites land and how they look, rectangles, screenshots.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_display.h"
#include "platform/platform_test_pictures.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_system.h"
#include "support/same_pixels.h"
#include "support/temp_dir.h"

namespace bonbonia::testing {
namespace {

// Two 10 x 10 frames: 0 all white, 1 blue with a red left column, so mirroring and turning show.
const SpriteSheet kProbe{"probe", "probe.png", 2, 10, 10, 2, 3};
// The same picture shown at twice its pixel size, as art drawn for a smaller canvas would be.
const SpriteSheet kProbeLarge{"probe_large", "probe.png", 2, 20, 20, 4, 6};
const SpriteSheet kOpaque{"opaque", "opaque.png", 1, 10, 10, 2, 2};
const SpriteSheet kMissing{"missing", "missing.png", 1, 10, 10, 5, 5};
// The opaque picture shown ten times its pixel size, for sizes a step of scale apart.
const SpriteSheet kOpaqueLarge{"opaque_large", "opaque.png", 1, 100, 100, 50, 50};

class PlatformCanvas : public ::testing::Test {
 protected:
  PlatformCanvas() {
    std::filesystem::create_directories(dir.path() + "/art");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect white{0, 0, 10, 10}, blue{10, 0, 10, 10}, red{10, 0, 1, 10};
    SDL_FillRect(s, &white, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    SDL_FillRect(s, &blue, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_FillRect(s, &red, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (dir.path() + "/art/probe.png").c_str());
    SDL_FreeSurface(s);
    // An opaque white picture, saved without an alpha channel as backgrounds are.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 255, 255, 255));
    IMG_SavePNG(rgb, (dir.path() + "/art/opaque.png").c_str());
    SDL_FreeSurface(rgb);
  }

  Canvas& canvas() { return display.canvas(); }
  SDL_Surface* picture() { return display.surface(); }

  SdlSystem system{true};
  TempDir dir;
  HeadlessDisplay display{dir.path(), {}};
};

bool is_red(Colour c) {
  return c.r > 128 && c.g < 100 && c.b < 128;
}
bool is_lit(Colour c) {
  return c.r > 60 || c.g > 60 || c.b > 60;
}
bool is_white(Colour c) {
  return c.r > 200 && c.g > 200 && c.b > 200;
}

TEST_F(PlatformCanvas, SpriteFrameLandsWhereItsOriginSays) {
  struct Case {
    const char* what;
    const SpriteSheet* sheet;
    SpriteDraw how;
    PixelBox picture;  // where frame 1 lands (count unchecked)
    PixelBox red;      // where its red column lands
    int slack;         // pixels of tolerance (turned pictures are resampled)
  };
  const Case cases[] = {
      {"plain", &kProbe, {100, 200}, {98, 197, 108, 207}, {98, 197, 99, 207}, 0},
      {"scaled", &kProbe, {100, 200, 2, 3}, {96, 191, 116, 221}, {96, 191, 98, 221}, 0},
      {"mirrored", &kProbe, {100, 200, -1, 1}, {92, 197, 102, 207}, {101, 197, 102, 207}, 0},
      // A quarter turn counter-clockwise: the left column becomes the bottom row.
      {"turned", &kProbe, {100, 200, 1, 1, 90}, {97, 192, 107, 202}, {97, 201, 107, 202}, 1},
      {"large sheet", &kProbeLarge, {100, 200}, {96, 194, 116, 214}, {96, 194, 98, 214}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    canvas().clear(kBlack);
    canvas().sprite(*c.sheet, 1, c.how);
    const PixelBox lit = box_of(picture(), is_lit);
    const PixelBox red = box_of(picture(), is_red);
    for (auto [got, want] : {std::pair{lit, c.picture}, std::pair{red, c.red}}) {
      EXPECT_NEAR(got.x1, want.x1, c.slack);
      EXPECT_NEAR(got.y1, want.y1, c.slack);
      EXPECT_NEAR(got.x2, want.x2, c.slack);
      EXPECT_NEAR(got.y2, want.y2, c.slack);
    }
    EXPECT_EQ(box_of(picture(), is_white).count, 0) << "frame 0 leaked into frame 1";
  }
}

TEST_F(PlatformCanvas, TintOpacityAndBlendChangeThePixels) {
  struct Case {
    const char* what;
    const SpriteSheet* sheet;  // white where drawn
    Colour background;
    SpriteDraw how;
    Colour want;
  };
  const Colour blue{0, 0, 200, 255};
  const Case cases[] = {
      {"tint", &kProbe, kBlack, {.tint = {200, 100, 50, 255}}, {200, 100, 50, 255}},
      {"half opacity", &kProbe, kBlack, {.alpha = 0.5}, {128, 128, 128, 255}},
      {"tint alpha", &kProbe, kBlack, {.tint = {255, 255, 255, 64}}, {64, 64, 64, 255}},
      {"additive",
       &kProbe,
       {100, 0, 0, 255},
       {.tint = {0, 0, 100, 255}, .blend = Blend::additive},
       {100, 0, 100, 255}},
      {"invisible", &kProbe, blue, {.alpha = 0}, blue},
      {"opaque picture tinted", &kOpaque, kBlack, {.tint = {0, 50, 250, 255}}, {0, 50, 250, 255}},
      {"opaque picture half opacity", &kOpaque, blue, {.alpha = 0.5}, {128, 128, 228, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    canvas().clear(c.background);
    SpriteDraw how = c.how;
    how.x = 50;
    how.y = 60;
    canvas().sprite(*c.sheet, 0, how);
    const Colour got = pixel_at(picture(), 52, 62);
    EXPECT_TRUE(near(got, c.want)) << int(got.r) << "," << int(got.g) << "," << int(got.b);
    EXPECT_TRUE(near(pixel_at(picture(), 300, 300), c.background));
  }
}

// A picture drawn scaled comes in a bounded number of sizes, each made once: scales within a
// step draw alike, and a scale a hair off 1 draws the picture at its own size, unstretched.
TEST_F(PlatformCanvas, ScalesWithinAStepDrawAtOneSize) {
  auto box_at = [&](double scale) {
    canvas().clear(kBlack);
    canvas().sprite(kOpaqueLarge, 0,
                    SpriteDraw{.x = 300, .y = 300, .xscale = scale, .yscale = scale});
    return box_of(picture(), is_white);
  };
  const PixelBox half = box_at(0.5);
  EXPECT_EQ(half.x2 - half.x1, 50);
  const PixelBox near_half = box_at(0.515);  // 51.5 asked
  EXPECT_EQ(near_half.x2 - near_half.x1, 50);
  EXPECT_NEAR(near_half.x1, half.x1, 1);  // centred where it was asked for
  const PixelBox whole = box_at(1), near_whole = box_at(0.997);
  EXPECT_EQ(whole.x2 - whole.x1, 100);
  EXPECT_EQ(near_whole.x2 - near_whole.x1, 100);
  EXPECT_EQ(near_whole.y2 - near_whole.y1, 100);
}

// A picture drawn several ways draws each from a copy of its own after the first: going back
// and forth between the ways, plain and scaled, every way keeps looking as it did the first time.
TEST_F(PlatformCanvas, APictureDrawnManyWaysLooksTheSameEachTime) {
  const SpriteDraw ways[] = {{.x = 50, .y = 60},
                             {.x = 50, .y = 60, .alpha = 0.5},
                             {.x = 50, .y = 60, .tint = {200, 100, 50, 255}},
                             {.x = 50, .y = 60, .tint = {0, 0, 100, 255}, .blend = Blend::additive},
                             {.x = 50, .y = 60, .xscale = 3, .yscale = 3, .alpha = 0.5},
                             {.x = 50, .y = 60, .xscale = 3, .yscale = 3}};
  auto drawn = [&](const SpriteDraw& how) {
    canvas().clear(Colour{100, 0, 0, 255});
    canvas().sprite(kProbe, 0, how);
    return pixel_at(picture(), 53, 63);
  };
  std::vector<Colour> first;
  for (const SpriteDraw& how : ways) first.push_back(drawn(how));
  EXPECT_TRUE(near(first[1], {178, 128, 128, 255}));  // half white over the red
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < std::size(ways); ++i) {
      SCOPED_TRACE(i);
      const Colour again = drawn(ways[i]);
      EXPECT_EQ(again.r, first[i].r);
      EXPECT_EQ(again.g, first[i].g);
      EXPECT_EQ(again.b, first[i].b);
    }
  }
}

// Copies of one look drawn as one (a burst's sparks, blended straight into the picture in memory)
// look as drawn one by one through the renderer, overlapping, cut by the canvas's edge and by a
// clip alike: in the same places, their colours within rounding (the renderer's blend rounds
// down, a few units of 255 where it blends translucent edges twice).
TEST_F(PlatformCanvas, AlikeCopiesDrawnAsOneLookAsEachDrawnAlone) {
  HeadlessDisplay alone{dir.path(), {}};
  const SpriteDraw looks[] = {{},
                              {.alpha = 0.5},
                              {.tint = {200, 100, 50, 255}},
                              {.tint = {0, 0, 100, 255}, .blend = Blend::additive},
                              {.xscale = 1.7, .yscale = 1.7, .alpha = 0.7}};
  const CanvasPoint at[] = {{50, 60}, {54, 62}, {52, 66}, {1, 30}, {100, 200}};
  const PixelRect clip{0, 0, 102, 205};
  for (size_t i = 0; i < std::size(looks); ++i) {
    const SpriteDraw& look = looks[i];
    SCOPED_TRACE(i);
    for (Canvas* c : {&canvas(), &alone.canvas()}) {
      c->clear(Colour{100, 0, 0, 255});
      c->clip(&clip);
    }
    canvas().sprites(kProbe, 1, look, at);
    for (const CanvasPoint& p : at) {
      SpriteDraw one = look;
      one.x = p.x;
      one.y = p.y;
      alone.canvas().sprite(kProbe, 1, one);
    }
    int lit = 0, different = 0;
    for (int y = 0; y < 220; ++y) {
      for (int x = 0; x < 120; ++x) {
        const Colour a = pixel_at(picture(), x, y), b = pixel_at(alone.surface(), x, y);
        lit += !near(a, Colour{100, 0, 0, 255}, 0);
        if (!near(a, b, 8) && different++ < 3) {
          ADD_FAILURE() << x << "," << y << ": " << int(a.r) << " " << int(a.g) << " " << int(a.b)
                        << " vs " << int(b.r) << " " << int(b.g) << " " << int(b.b);
        }
      }
    }
    EXPECT_GT(lit, 150);
    EXPECT_EQ(different, 0);
  }
}

// Sizes readied when a scene starts draw exactly as the ones made when first drawn.
TEST_F(PlatformCanvas, ReadiedSizesDrawAsSizesMadeOnFirstUse) {
  HeadlessDisplay readied(dir.path(), {});
  const SpriteDraw looks[] = {{.xscale = 2, .yscale = 3}, {.xscale = 2, .yscale = 3, .alpha = 0.4}};
  readied.canvas().ready_sizes(kProbe, looks, 0.2, 1.5);
  const double shrinking[] = {0.5, 0.25};
  readied.canvas().ready_scales(kProbeLarge, looks, shrinking);
  struct Case {
    const SpriteSheet* sheet;
    std::vector<double> sizes;
  };
  const Case cases[] = {{&kProbe, {0.23, 0.8, 1.37}}, {&kProbeLarge, {0.5, 0.25}}};
  for (const Case& c : cases) {
    for (const SpriteDraw& look : looks) {
      for (double size : c.sizes) {
        SCOPED_TRACE(size);
        SpriteDraw how = look;
        how.x = 200;
        how.y = 300;
        how.xscale *= size;
        how.yscale *= size;
        for (Canvas* drawn : {&canvas(), &readied.canvas()}) {
          drawn->clear(kBlack);
          drawn->sprite(*c.sheet, 1, how);
        }
        EXPECT_GT(box_of(picture(), is_lit).count, 0);
        EXPECT_TRUE(same_pixels(picture(), readied.surface()));
      }
    }
  }
}

TEST_F(PlatformCanvas, MissingPictureDrawsNothing) {
  canvas().clear({10, 20, 30, 255});
  for (int i = 0; i < 2; ++i) canvas().sprite(kMissing, 0, {360, 640});
  EXPECT_EQ(box_of(picture(), [](Colour c) { return !near(c, {10, 20, 30, 255}, 0); }).count, 0);
}

TEST_F(PlatformCanvas, RectanglesFilledAndOutlined) {
  const Colour green{0, 200, 0, 255};
  auto is_green = [&](Colour c) { return c.g > 100; };
  struct Case {
    const char* what;
    bool round;
    bool outline;
    std::vector<std::pair<int, int>> lit, dark;  // pixels expected drawn / left alone
  };
  // All within (100, 200) - (160, 240), radius 12.
  const Case cases[] = {
      {"rect", false, false, {{100, 200}, {159, 239}, {130, 220}}, {{99, 220}, {160, 220}}},
      {"rect outline", false, true, {{100, 200}, {159, 239}, {130, 200}}, {{130, 220}}},
      {"round", true, false, {{130, 200}, {100, 220}, {130, 220}}, {{100, 200}, {159, 239}}},
      {"round outline",
       true,
       true,
       {{130, 200}, {100, 220}, {159, 220}},
       {{100, 200}, {130, 220}, {159, 239}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    canvas().clear(kBlack);
    if (c.round) {
      canvas().round_rect(100, 200, 160, 240, 12, green, c.outline);
    } else {
      canvas().rect(100, 200, 160, 240, green, c.outline);
    }
    EXPECT_EQ(box_of(picture(), is_green),
              (PixelBox{100, 200, 160, 240, box_of(picture(), is_green).count}));
    for (auto [x, y] : c.lit) EXPECT_TRUE(is_green(pixel_at(picture(), x, y))) << x << "," << y;
    for (auto [x, y] : c.dark) EXPECT_FALSE(is_green(pixel_at(picture(), x, y))) << x << "," << y;
  }
}

TEST_F(PlatformCanvas, TranslucentRoundRectHasNoSeams) {
  // The body is made of several pieces; where two overlapped the colour would be doubled.
  canvas().clear(kBlack);
  canvas().round_rect(100, 200, 200, 260, 15, {255, 255, 255, 128}, false);
  const Colour body = pixel_at(picture(), 150, 230);
  for (int y = 200; y < 260; ++y) {
    for (int x = 100; x < 200; ++x) {
      const bool in_corner = (x < 115 || x >= 185) && (y < 215 || y >= 245);
      if (in_corner) continue;
      ASSERT_TRUE(near(pixel_at(picture(), x, y), body, 0)) << x << "," << y;
    }
  }
}

TEST_F(PlatformCanvas, OpaqueRoundRectHasNoSeamsInAScaledWindow) {
  // A window smaller than the canvas scales every piece of the body on its own.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 489, 870, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_RenderSetLogicalSize(renderer, 720, 1280);
  {
    SdlCanvas scaled(renderer, dir.path(), {});
    scaled.clear(kBlack);
    scaled.round_rect(45, 1140, 675, 1230, 20, kWhite, false);
  }
  // Every pixel inside the rounded corners is the rectangle's own.
  const double scale = 489.0 / 720;
  int seams = 0;
  for (int y = static_cast<int>(1140 * scale) + 1; y < static_cast<int>(1230 * scale) - 1; ++y) {
    for (int x = static_cast<int>(45 * scale) + 1; x < static_cast<int>(675 * scale) - 1; ++x) {
      const bool in_corner =
          (x < 65 * scale || x > 655 * scale) && (y < 1160 * scale || y > 1210 * scale);
      if (!in_corner && !is_white(pixel_at(target, x, y))) ++seams;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  EXPECT_EQ(seams, 0);
}

TEST_F(PlatformCanvas, SavePngWritesTheWholeCanvas) {
  canvas().clear({0, 0, 80, 255});
  canvas().rect(700, 1260, 720, 1280, {250, 10, 10, 255}, false);
  const std::string path = dir.path() + "/shot.png";
  ASSERT_TRUE(canvas().save_png(path));
  SDL_Surface* shot = read_png(path);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);
  EXPECT_TRUE(near(pixel_at(shot, 710, 1270), {250, 10, 10, 255}, 0));
  EXPECT_TRUE(near(pixel_at(shot, 10, 10), {0, 0, 80, 255}, 0));
  SDL_FreeSurface(shot);

  EXPECT_FALSE(canvas().save_png(dir.path() + "/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace bonbonia::testing
