#include "platform/turned_strips.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <span>

#include "platform/picture_copier.h"
#include "platform/sheet_cache.h"

namespace bonbonia {
namespace {

// Pictures up to this size (texture pixels) are turned ahead into a strip of angles.
constexpr int kLargest = 64;
// Largest channel difference (of 255) between a picture and itself turned for it to count as
// round, so that it is drawn unturned.
constexpr int kRoundTolerance = 6;

// Largest channel difference (of 255) between two pictures, colours weighted by alpha as they
// show.
int largest_difference(std::span<const uint32_t> a, std::span<const uint32_t> b) {
  int largest = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const int aa = static_cast<int>(a[i] >> 24), ba = static_cast<int>(b[i] >> 24);
    largest = std::max(largest, std::abs(aa - ba));
    for (int shift : {16, 8, 0}) {
      const int ca = static_cast<int>((a[i] >> shift) & 255) * aa / 255;
      const int cb = static_cast<int>((b[i] >> shift) & 255) * ba / 255;
      largest = std::max(largest, std::abs(ca - cb));
    }
  }
  return largest;
}

}  // namespace

// A frame of an ARGB8888 surface, its colours multiplied by their alpha for smooth sampling.
struct TurnedStrips::FramePixels {
  int width = 0;
  int height = 0;
  std::vector<std::array<float, 4>> argb;  // premultiplied, 0..1

  FramePixels(const SDL_Surface* sheet, int frame_x, int w, int h)
      : width(w), height(h), argb(static_cast<size_t>(w) * h) {
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
                            static_cast<const uint8_t*>(sheet->pixels) + y * sheet->pitch) +
                        frame_x;
      for (int x = 0; x < width; ++x) {
        const uint32_t p = row[x];
        const float a = (p >> 24) / 255.0f;
        argb[static_cast<size_t>(y) * width + x] = {a, a * ((p >> 16) & 255) / 255.0f,
                                                    a * ((p >> 8) & 255) / 255.0f,
                                                    a * (p & 255) / 255.0f};
      }
    }
  }

  std::array<float, 4> at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return argb[static_cast<size_t>(y) * width + x];
  }
  // Bilinear, at a point in pixel units (pixel centres at +0.5).
  std::array<float, 4> sample(double x, double y) const {
    x -= 0.5;
    y -= 0.5;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = static_cast<float>(x - x0), fy = static_cast<float>(y - y0);
    std::array<float, 4> out{};
    const auto a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    for (int i = 0; i < 4; ++i) {
      out[i] = (a[i] * (1 - fx) + b[i] * fx) * (1 - fy) + (c[i] * (1 - fx) + d[i] * fx) * fy;
    }
    return out;
  }

  // The frame stretched by `aspect` down and turned `degrees` counter-clockwise about (ox, oy),
  // into a `size` square with that point at its centre.
  void turn_into(double ox, double oy, double aspect, double degrees, int size,
                 std::vector<uint32_t>& out) const {
    out.resize(static_cast<size_t>(size) * size);
    const double r = degrees * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
    for (int v = 0; v < size; ++v) {
      for (int u = 0; u < size; ++u) {
        const double qx = u + 0.5 - size / 2.0, qy = v + 0.5 - size / 2.0;
        // Undo the turn (y grows downward), then the stretch.
        const auto p = sample(ox + qx * c - qy * s, oy + (qx * s + qy * c) / aspect);
        const float a = p[0];
        auto channel = [a](float premultiplied) {
          return static_cast<uint32_t>(
              std::lround(a > 0 ? std::min(1.0f, premultiplied / a) * 255 : 0));
        };
        out[static_cast<size_t>(v) * size + u] = static_cast<uint32_t>(std::lround(a * 255)) << 24 |
                                                 channel(p[1]) << 16 | channel(p[2]) << 8 |
                                                 channel(p[3]);
      }
    }
  }
};

TurnedStrips::Strip::~Strip() = default;

TurnedStrips::TurnedStrips(SDL_Renderer* renderer, PictureCopier& copier)
    : renderer_(renderer), copier_(copier) {}

TurnedStrips::~TurnedStrips() = default;

TurnedStrips::Drawn TurnedStrips::draw(const SpriteSheet& sheet, const SheetPicture& picture,
                                       int frame, const SpriteDraw& how, double sx, double sy,
                                       uint8_t alpha, std::span<const CanvasPoint> at) {
  if (picture.frame_width > kLargest || picture.height > kLargest) return Drawn::not_here;
  // Scaling then turning is turning a picture stretched to the same aspect, then scaling it
  // evenly: the strip holds the stretched picture, the copy does the even scale.
  const int aspect = static_cast<int>(std::lround(sy / sx * 256));
  Strip& turned = strip(sheet, picture, frame, aspect);
  if (turned.steps == 1) return Drawn::round;
  if (!turned.texture) return Drawn::not_here;
  draw_step(turned, how, sx, alpha, at);
  return Drawn::turned;
}

void TurnedStrips::forget(const SpriteSheet& sheet) {
  std::erase_if(strips_, [&](const auto& entry) {
    if (std::get<0>(entry.first) != &sheet) return false;
    if (entry.second.texture) copier_.forget(entry.second.texture.get());
    return true;
  });
}

void TurnedStrips::draw_step(Strip& turned, const SpriteDraw& how, double scale, uint8_t alpha,
                             std::span<const CanvasPoint> at) {
  const double turns = how.angle / 360;
  const int step = static_cast<int>(std::lround((turns - std::floor(turns)) * kSteps)) % kSteps;
  const int size = turned.size;
  if (!turned.made[step]) {
    // Each step is turned the first time it shows, which spreads the cost over many frames.
    turned.source->turn_into(turned.ox, turned.oy, turned.aspect, step * 360.0 / kSteps, size,
                             scratch_);
    const SDL_Rect in_strip{step * size, 0, size, size};
    SDL_UpdateTexture(turned.texture.get(), &in_strip, scratch_.data(), size * 4);
    for (int y = 0; y < size; ++y) {
      std::memcpy(
          static_cast<uint8_t*>(turned.pixels->pixels) + y * turned.pixels->pitch + in_strip.x * 4,
          scratch_.data() + static_cast<size_t>(y) * size, static_cast<size_t>(size) * 4);
    }
    turned.made[step] = true;
  }
  const SDL_Rect src{step * size, 0, size, size};
  const double side = size * turned.texel * scale;
  const int drawn = static_cast<int>(std::lround(side));
  // Blended even for an opaque picture: the corners of the turned squares are clear.
  const PictureCopier::Source from =
      copier_.source(turned.texture.get(), turned.pixels.get(), src, drawn, drawn,
                     Colour{how.tint.r, how.tint.g, how.tint.b, alpha},
                     how.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  for (const CanvasPoint& p : at) {
    const SDL_FRect dst{static_cast<float>(p.x - side / 2), static_cast<float>(p.y - side / 2),
                        static_cast<float>(side), static_cast<float>(side)};
    copier_.copy(from, dst);
  }
}

TurnedStrips::Strip& TurnedStrips::strip(const SpriteSheet& sheet, const SheetPicture& picture,
                                         int frame, int aspect) {
  const Key key{&sheet, frame, aspect};
  auto it = strips_.find(key);
  if (it != strips_.end()) return it->second;
  Strip& turned = strips_[key];
  const SDL_Surface* pixels = picture.pixels.get();
  const int w = picture.frame_width, h = picture.height;
  if (pixels && pixels->w >= (frame + 1) * w && pixels->h >= h) {
    turned.source = std::make_unique<FramePixels>(pixels, frame * w, w, h);
    turned.aspect = aspect / 256.0;
    turned.ox = static_cast<double>(sheet.origin_x) * w / sheet.width;
    turned.oy = static_cast<double>(sheet.origin_y) * h / sheet.height;
    turned.texel = static_cast<double>(sheet.width) / w;
    // The square holds the stretched frame turned any way about its origin.
    double reach = 0;
    for (double cx : {-turned.ox, w - turned.ox}) {
      for (double cy : {-turned.oy, h - turned.oy}) {
        reach = std::max(reach, std::hypot(cx, cy * turned.aspect));
      }
    }
    turned.size = 2 * static_cast<int>(std::ceil(reach)) + 2;
    turned.steps = looks_round(turned) ? 1 : kSteps;
    if (turned.steps > 1) {
      turned.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, turned.size * kSteps,
                                             turned.size));
      turned.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, turned.size * kSteps, turned.size, 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
    }
  }
  if (turned.steps > 1 && (!turned.texture || !turned.pixels)) turned.steps = 0;
  return turned;
}

bool TurnedStrips::looks_round(const Strip& turned) {
  if (turned.aspect != 1) return false;
  std::vector<uint32_t> unturned;
  turned.source->turn_into(turned.ox, turned.oy, 1, 0, turned.size, unturned);
  for (double degrees : {45.0, 28.0}) {
    turned.source->turn_into(turned.ox, turned.oy, 1, degrees, turned.size, scratch_);
    if (largest_difference(unturned, scratch_) > kRoundTolerance) return false;
  }
  return true;
}

}  // namespace bonbonia
