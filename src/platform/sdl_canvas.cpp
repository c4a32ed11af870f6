#include "platform/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <thread>
#include <utility>

#include "engine/text_lines.h"

namespace bonbonia {
namespace {

constexpr int kCanvasWidth = 720;
constexpr int kCanvasHeight = 1280;
// Pictures up to this size (texture pixels) are turned ahead into a strip of angles.
constexpr int kTurnedMaxSize = 64;
// Threads decoding pictures at once when a scene's pictures are loaded.
constexpr unsigned kDecoders = 4;
// Up to this magnification small pictures are drawn unsmoothed.
constexpr double kUnsmoothedMagnification = 1.5;
// Largest channel difference (of 255) between a picture and itself turned for it to count as
// round, so that it is drawn unturned.
constexpr int kRoundTolerance = 6;
// Enough for every text on a screen plus the ones of the previous screen.
constexpr size_t kTextCacheSize = 256;
// Widths of texts measured, forgotten all at once when full; far more than a screen measures.
constexpr size_t kWidthCacheSize = 1024;
// Sprites are drawn at this many scales per unit of scale, each way, so that a shrinking or
// growing picture meets the same sizes again rather than a new one in every frame, each a scaled
// copy to make. A step is under 4 pixels on a block, and such sizes pass in motion.
constexpr double kScaleSteps = 24;
// Pictures too large for the pages, drawn at another size than their own, kept in the sizes they
// were drawn at: 16 MB.
constexpr size_t kScaledCopyPixels = 4 << 20;
// A sheet whose frames are no larger than this square keeps its pixels, to scale its frames from:
// the small pictures that grow, shrink and pulse in play.
constexpr int kKeptFrame = 128;
// A picture readied at every size it will be drawn at, when those take no more than this: 2 MB.
constexpr size_t kReadiedSizesPixels = 1 << 19;
constexpr SDL_Colour kGlyphOutline{30, 18, 36, 255};
constexpr SDL_Colour kWhiteText{255, 255, 255, 255};

// A scale rounded to its step; never to nothing.
double stepped(double scale) {
  return std::max(1.0, std::round(scale * kScaleSteps)) / kScaleSteps;
}

// Where a sheet's frame drawn at (x, y) with these scales lands, its origin (ox, oy) scaled.
SDL_FRect placed(const SpriteSheet& sheet, double x, double y, double sx, double sy, double ox,
                 double oy) {
  return {static_cast<float>(x - ox), static_cast<float>(y - oy),
          static_cast<float>(sheet.width * sx), static_cast<float>(sheet.height * sy)};
}

double anchor(HAlign a) {
  return a == HAlign::left ? 0 : a == HAlign::centre ? 0.5 : 1;
}
double anchor(VAlign a) {
  return a == VAlign::top ? 0 : a == VAlign::middle ? 0.5 : 1;
}

// A bitmap glyph from the strip: a plain ASCII character listed in it.
int strip_index(const std::array<int16_t, 128>& glyph, char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < glyph.size() ? glyph[u] : -1;
}

// White text inside a dark outline; the surface is `outline` pixels larger on every side.
SDL_Surface* render_outlined(TTF_Font* ttf, const char* text, int outline) {
  TTF_SetFontOutline(ttf, outline);
  SDL_Surface* out = TTF_RenderUTF8_Blended(ttf, text, kGlyphOutline);
  TTF_SetFontOutline(ttf, 0);
  SDL_Surface* fill = TTF_RenderUTF8_Blended(ttf, text, kWhiteText);
  if (out && fill) {
    SDL_Rect at{outline, outline, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill, nullptr, out, &at);
  } else {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_FreeSurface(fill);
  return out;
}

// Quarter circles of the rounded rectangles: one disc (or 1 px ring) of the radius, with the
// edge coverage sampled 4 x 4 per pixel so corners are smooth.
SDL_Surface* make_corner_disc(int radius, bool outline) {
  const int size = radius * 2;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const double outer = radius * radius;
  const double inner = outline ? (radius - 1.0) * (radius - 1.0) : -1;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < size; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const double dx = x + (sx + 0.5) / 4 - radius;
          const double dy = y + (sy + 0.5) / 4 - radius;
          const double d = dx * dx + dy * dy;
          hits += d <= outer && d >= inner;
        }
      }
      row[x] = (static_cast<uint32_t>(hits * 255 / 16) << 24) | 0xFFFFFF;
    }
  }
  return s;
}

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
struct SdlCanvas::FramePixels {
  int width = 0;
  int height = 0;
  std::vector<std::array<float, 4>> argb;  // premultiplied, 0..1

  FramePixels(SDL_Surface* sheet, int frame_x, int w, int h)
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

SdlCanvas::TurnedFrames::~TurnedFrames() {
  if (texture) SDL_DestroyTexture(texture);
}

size_t SdlCanvas::TextKeyHash::operator()(const TextKeyView& k) const {
  const size_t h = std::hash<std::string_view>{}(k.text);
  // Mixed in 64 bits: size_t is 32 bits wide in the browser build.
  const uint64_t mix = (static_cast<uint64_t>(k.font) * 0x9E3779B97F4A7C15ull) ^
                       (static_cast<uint64_t>(k.wrap) << 20) ^
                       (static_cast<uint64_t>(k.outline) << 40);
  return h ^ static_cast<size_t>(mix);
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string asset_dir, std::span<const FontDef> fonts)
    : renderer_(renderer),
      twins_(renderer),
      small_copies_(renderer),
      asset_dir_(std::move(asset_dir)),
      fonts_(fonts.size()) {
  // The format of what the canvas draws on, so that copying the layer onto it is a plain copy.
  layer_format_ = SDL_PIXELFORMAT_ARGB8888;
  drawn_on_ = SDL_GetRenderTarget(renderer_);
  if (drawn_on_) SDL_QueryTexture(drawn_on_, &layer_format_, nullptr, nullptr, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < fonts.size(); ++i) load_font(fonts[i], fonts_[i]);
  for (LoadedFont& f : fonts_) {
    if (f.def->bitmap) build_strip(f);
  }
}

SdlCanvas::~SdlCanvas() {
  finish_reading();
  for (auto& [sheet, pixels] : read_) SDL_FreeSurface(pixels);
  if (layer_) SDL_DestroyTexture(layer_);
  for (auto& [sheet, t] : sheets_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    SDL_FreeSurface(t.pixels);
  }
  for (auto& [key, t] : corners_) {
    if (t) SDL_DestroyTexture(t);
  }
  turned_.clear();
  forget_scaled_copies(nullptr);
  for (auto& [key, block] : texts_) {
    for (TextLine& line : block.lines) {
      if (line.texture) SDL_DestroyTexture(line.texture);
    }
  }
  for (LoadedFont& f : fonts_) {
    if (f.strip) SDL_DestroyTexture(f.strip);
    SDL_FreeSurface(f.strip_pixels);
    if (f.ttf) TTF_CloseFont(f.ttf);
  }
}

bool SdlCanvas::make_layer() {
  if (layer_) return true;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  layer_ = SDL_CreateTexture(renderer_, layer_format_, SDL_TEXTUREACCESS_TARGET, kCanvasWidth,
                             kCanvasHeight);
  if (!layer_) return false;
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  // Cleared once now, so that the memory behind it is in place before a frame draws into it.
  if (SDL_SetRenderTarget(renderer_, layer_) == 0) SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, target);
  return true;
}

bool SdlCanvas::begin_layer() {
  layer_target_ = SDL_GetRenderTarget(renderer_);
  return make_layer() && SDL_SetRenderTarget(renderer_, layer_) == 0;
}

void SdlCanvas::end_layer() {
  SDL_SetRenderTarget(renderer_, layer_target_);
}

void SdlCanvas::draw_layer() {
  if (layer_) SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

void SdlCanvas::clear(Colour colour) {
  clear_colour_ = colour;
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderClear(renderer_);
}

std::string SdlCanvas::sheet_path(const SpriteSheet& sheet) const {
  return asset_dir_ + "/art/" + sheet.file;
}

void SdlCanvas::decode(std::span<const SpriteSheet* const> sheets,
                       std::vector<SDL_Surface*>& out) const {
  out.assign(sheets.size(), nullptr);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < sheets.size(); i = next++) {
      out[i] = IMG_Load(sheet_path(*sheets[i]).c_str());
    }
  };
  const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kDecoders) - 1;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
}

void SdlCanvas::read_ahead(std::span<const SpriteSheet* const> sheets) {
  finish_reading();
  for (const SpriteSheet* sheet : sheets) {
    if (!sheets_.contains(sheet) && !read_.contains(sheet) &&
        std::find(reading_.begin(), reading_.end(), sheet) == reading_.end()) {
      reading_.push_back(sheet);
    }
  }
  // Decoding needs no renderer; a thread of its own runs it while the frames go on.
  if (!reading_.empty()) reader_ = std::thread([this] { decode(reading_, reading_pixels_); });
}

void SdlCanvas::finish_reading() {
  if (!reader_.joinable()) return;
  reader_.join();
  for (size_t i = 0; i < reading_.size(); ++i) read_.emplace(reading_[i], reading_pixels_[i]);
  reading_.clear();
  reading_pixels_.clear();
}

SDL_Surface* SdlCanvas::take_pixels(const SpriteSheet& sheet) {
  if (std::find(reading_.begin(), reading_.end(), &sheet) != reading_.end()) finish_reading();
  const auto it = read_.find(&sheet);
  if (it == read_.end()) return IMG_Load(sheet_path(sheet).c_str());
  SDL_Surface* pixels = it->second;
  read_.erase(it);
  return pixels;
}

void SdlCanvas::start_scene(std::span<const SpriteSheet* const> sheets, bool layer) {
  finish_reading();
  auto kept = [&](const SpriteSheet* sheet) {
    return std::find(sheets.begin(), sheets.end(), sheet) != sheets.end();
  };
  std::erase_if(read_, [&](const auto& entry) {
    if (kept(entry.first)) return false;
    SDL_FreeSurface(entry.second);
    return true;
  });
  std::erase_if(sheets_, [&](auto& entry) {
    if (kept(entry.first)) return false;
    let_go(*entry.first, entry.second);
    return true;
  });
  if (layer) {
    make_layer();
  } else if (layer_) {
    SDL_DestroyTexture(layer_);
    layer_ = nullptr;
  }
  preload(sheets);
  plan_drawing(sheets);
#if defined(__GLIBC__)
  // Freed pictures are large blocks the allocator may keep; handed back, the process shrinks.
  malloc_trim(0);
#endif
}

void SdlCanvas::plan_drawing(std::span<const SpriteSheet* const> sheets) {
  // Each drawn once, plainly, on what the canvas draws on, which the scene's first frame covers:
  // the renderer plans a picture's copying, and allocates, the first time it is drawn.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, drawn_on_);
  for (const SpriteSheet* sheet : sheets) {
    const SpriteDraw plain{.x = static_cast<double>(sheet->origin_x),
                           .y = static_cast<double>(sheet->origin_y)};
    sprite(*sheet, 0, plain);
  }
  SDL_SetRenderTarget(renderer_, target);
}

void SdlCanvas::let_go(const SpriteSheet& sheet, const SheetTexture& t) {
  std::erase_if(turned_, [&](const auto& entry) {
    if (std::get<0>(entry.first) != &sheet) return false;
    twins_.forget(entry.second.texture);
    return true;
  });
  SDL_FreeSurface(t.pixels);
  if (t.texture) free_texture(t.texture);
}

void SdlCanvas::free_texture(SDL_Texture* texture) {
  // A later texture may be made at the same address: what was made from this must not be its.
  forget_scaled_copies(texture);
  small_copies_.forget(texture);
  free_drawn(texture);
}

void SdlCanvas::free_drawn(SDL_Texture* texture) {
  twins_.forget(texture);
  SDL_DestroyTexture(texture);
}

bool SdlCanvas::holds(const SpriteSheet& sheet) const {
  return sheets_.contains(&sheet) || read_.contains(&sheet) ||
         std::find(reading_.begin(), reading_.end(), &sheet) != reading_.end();
}

void SdlCanvas::preload(std::span<const SpriteSheet* const> sheets) {
  finish_reading();
  std::vector<const SpriteSheet*> unread;
  for (const SpriteSheet* sheet : sheets) {
    if (!sheets_.contains(sheet) && !read_.contains(sheet) &&
        std::find(unread.begin(), unread.end(), sheet) == unread.end()) {
      unread.push_back(sheet);
    }
  }
  std::vector<SDL_Surface*> pixels;
  decode(unread, pixels);
  for (size_t i = 0; i < unread.size(); ++i) read_.emplace(unread[i], pixels[i]);
  // Textures are made here, on the renderer's thread.
  for (const SpriteSheet* sheet : sheets) {
    if (!sheets_.contains(sheet)) add_sheet(*sheet, take_pixels(*sheet));
  }
}

const SdlCanvas::SheetTexture& SdlCanvas::sheet_texture(const SpriteSheet& sheet) {
  auto it = sheets_.find(&sheet);
  if (it != sheets_.end()) return it->second;
  return add_sheet(sheet, take_pixels(sheet));
}

const SdlCanvas::SheetTexture& SdlCanvas::add_sheet(const SpriteSheet& sheet, SDL_Surface* pixels) {
  SheetTexture t;
  if (pixels) {
    t.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (t.texture && pixels->w / std::max(1, sheet.frames) <= kKeptFrame &&
        pixels->h <= kKeptFrame) {
      t.pixels = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    SDL_FreeSurface(pixels);
  }
  if (t.texture) {
    int w = 0;
    Uint32 format = 0;
    SDL_QueryTexture(t.texture, &format, nullptr, &w, &t.height);
    t.frame_width = w / std::max(1, sheet.frames);
    t.opaque = !SDL_ISPIXELFORMAT_ALPHA(format);
  } else {
    // Logged once: the sheet stays in the cache as "nothing to draw".
    std::fprintf(stderr, "bonbonia: cannot load %s: %s\n", sheet_path(sheet).c_str(),
                 IMG_GetError());
  }
  return sheets_.emplace(&sheet, t).first->second;
}

void SdlCanvas::sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) {
  const double alpha = std::clamp(how.alpha, 0.0, 1.0) * how.tint.a;
  if (alpha < 0.5 || how.xscale == 0 || how.yscale == 0) return;
  const SheetTexture& t = sheet_texture(sheet);
  if (!t.texture) return;
  const int frames = std::max(1, sheet.frames);
  frame = (frame % frames + frames) % frames;
  const SDL_Rect src{frame * t.frame_width, 0, t.frame_width, t.height};

  // A negative scale mirrors the picture about its origin.
  const double sx = std::abs(how.xscale), sy = std::abs(how.yscale);
  const double ox = (how.xscale < 0 ? sheet.width - sheet.origin_x : sheet.origin_x) * sx;
  const double oy = (how.yscale < 0 ? sheet.height - sheet.origin_y : sheet.origin_y) * sy;
  const SDL_FRect dst = placed(sheet, how.x, how.y, sx, sy, ox, oy);
  const int flip =
      (how.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (how.yscale < 0 ? SDL_FLIP_VERTICAL : 0);

  // Blending an opaque full-screen picture costs several times a plain copy in software.
  const SDL_BlendMode blend = how.blend == Blend::additive ? SDL_BLENDMODE_ADD
                              : t.opaque && alpha >= 254.5 ? SDL_BLENDMODE_NONE
                                                           : SDL_BLENDMODE_BLEND;
  const auto alpha8 = static_cast<uint8_t>(alpha + 0.5);
  double angle = how.angle;
  if (angle != 0 && flip == 0 && t.frame_width <= kTurnedMaxSize && t.height <= kTurnedMaxSize) {
    // Scaling then turning is turning a picture stretched to the same aspect, then scaling it
    // evenly: the strip holds the stretched picture, the copy does the even scale.
    const int aspect = static_cast<int>(std::lround(sy / sx * 256));
    TurnedFrames& turned = turned_frames(sheet, t, frame, aspect);
    if (turned.steps == 1) {
      angle = 0;  // round: turning it shows nothing
    } else if (turned.texture) {
      draw_turned(turned, how, sx, alpha8);
      return;
    }
  }
  const Colour mod{how.tint.r, how.tint.g, how.tint.b, alpha8};
  if (angle == 0 && flip == 0) {
    // The plain copy is much cheaper than the rotating one on the software renderer.
    const double qx = stepped(sx), qy = stepped(sy);
    copy_scaled(t.texture, t.pixels, src,
                placed(sheet, how.x, how.y, qx, qy, sheet.origin_x * qx, sheet.origin_y * qy), mod,
                blend);
    return;
  }
  SDL_Texture* drawn = twins_.ready(t.texture, mod, blend, true);
  const SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  // The canvas turns counter-clockwise, SDL clockwise.
  SDL_RenderCopyExF(renderer_, drawn, &src, &dst, -angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

std::vector<double> SdlCanvas::one_per_size(const SpriteSheet& sheet, const SpriteDraw& look,
                                            std::span<const double> sizes, size_t& pixels) {
  std::vector<std::pair<int, int>> seen;
  std::vector<double> kept;
  pixels = 0;
  for (double size : sizes) {
    const SDL_FRect at = placed(sheet, 0, 0, stepped(std::abs(size * look.xscale)),
                                stepped(std::abs(size * look.yscale)), 0, 0);
    const std::pair<int, int> wh{static_cast<int>(std::lround(at.w)),
                                 static_cast<int>(std::lround(at.h))};
    if (size <= 0 || std::find(seen.begin(), seen.end(), wh) != seen.end()) continue;
    seen.push_back(wh);
    kept.push_back(size);
    pixels += static_cast<size_t>(wh.first) * wh.second * std::max(1, sheet.frames);
  }
  return kept;
}

void SdlCanvas::ready_sizes(const SpriteSheet& sheet, std::span<const SpriteDraw> looks,
                            double smallest, double largest) {
  if (looks.empty() || largest < smallest) return;
  // The drawn size changes where either scale crosses the middle between two of its steps; one
  // size between each two such points finds every size.
  std::vector<double> changes{smallest, largest};
  for (double scale : {std::abs(looks.front().xscale), std::abs(looks.front().yscale)}) {
    for (double k = std::floor(smallest * scale * kScaleSteps); k <= largest * scale * kScaleSteps;
         ++k) {
      const double at = (k + 0.5) / (kScaleSteps * scale);
      if (at > smallest && at < largest) changes.push_back(at);
    }
  }
  std::sort(changes.begin(), changes.end());
  std::vector<double> between;
  for (size_t i = 0; i + 1 < changes.size(); ++i)
    between.push_back((changes[i] + changes[i + 1]) / 2);
  size_t pixels = 0;
  const std::vector<double> sizes = one_per_size(sheet, looks.front(), between, pixels);
  // One that grows large is made as it is drawn, each size once.
  if (pixels <= kReadiedSizesPixels) ready_scales(sheet, looks, sizes);
}

void SdlCanvas::ready_scales(const SpriteSheet& sheet, std::span<const SpriteDraw> looks,
                             std::span<const double> sizes) {
  if (looks.empty() || !sheet_texture(sheet).texture) return;
  size_t pixels = 0;
  const std::vector<double> distinct = one_per_size(sheet, looks.front(), sizes, pixels);
  // Drawn each way on what the canvas draws on, which plans the renderer's copying for it as well;
  // the scene's first frame covers it all. Making a picture's twin plans the picture for the twin,
  // so a second round plans every picture for the canvas again.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, drawn_on_);
  for (int round = 0; round < 2; ++round) {
    for (double size : distinct) {
      for (SpriteDraw how : looks) {
        // Inside the canvas: the renderer stretches a picture that reaches past an edge otherwise.
        how.x = kCanvasWidth / 2.0;
        how.y = kCanvasHeight / 2.0;
        how.xscale *= size;
        how.yscale *= size;
        for (int frame = 0; frame < std::max(1, sheet.frames); ++frame) sprite(sheet, frame, how);
      }
    }
  }
  SDL_SetRenderTarget(renderer_, target);
}

void SdlCanvas::set_sampling(SDL_Texture* texture, double magnification) {
  // Smoothing a scaled blended copy costs the software renderer a temporary picture and a second
  // pass each time; near its own size a small picture looks the same unsmoothed.
  SDL_SetTextureScaleMode(texture, magnification <= kUnsmoothedMagnification ? SDL_ScaleModeNearest
                                                                             : SDL_ScaleModeLinear);
}

void SdlCanvas::draw_turned(TurnedFrames& turned, const SpriteDraw& how, double scale,
                            uint8_t alpha) {
  const double turns = how.angle / 360;
  const int step =
      static_cast<int>(std::lround((turns - std::floor(turns)) * kTurnSteps)) % kTurnSteps;
  if (!turned.made[step]) {
    // Each step is turned the first time it shows, which spreads the cost over many frames.
    turned.source->turn_into(turned.ox, turned.oy, turned.aspect, step * 360.0 / kTurnSteps,
                             turned.size, turn_scratch_);
    const SDL_Rect at{step * turned.size, 0, turned.size, turned.size};
    SDL_UpdateTexture(turned.texture, &at, turn_scratch_.data(), turned.size * 4);
    turned.made[step] = true;
  }
  const SDL_Rect src{step * turned.size, 0, turned.size, turned.size};
  const double side = turned.size * turned.texel * scale;
  const SDL_FRect dst{static_cast<float>(how.x - side / 2), static_cast<float>(how.y - side / 2),
                      static_cast<float>(side), static_cast<float>(side)};
  // Blended even for an opaque picture: the corners of the turned squares are clear.
  SDL_Texture* drawn =
      twins_.ready(turned.texture, Colour{how.tint.r, how.tint.g, how.tint.b, alpha},
                   how.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                   std::lround(side) != turned.size);
  set_sampling(drawn, turned.texel * scale);
  SDL_RenderCopyF(renderer_, drawn, &src, &dst);
}

SdlCanvas::TurnedFrames& SdlCanvas::turned_frames(const SpriteSheet& sheet, const SheetTexture& t,
                                                  int frame, int aspect) {
  const TurnedKey key{&sheet, frame, aspect};
  auto it = turned_.find(key);
  if (it != turned_.end()) return it->second;
  TurnedFrames& turned = turned_[key];
  SDL_Surface* loaded = IMG_Load(sheet_path(sheet).c_str());
  SDL_Surface* pixels =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (pixels && pixels->w >= (frame + 1) * t.frame_width && pixels->h >= t.height) {
    turned.source =
        std::make_unique<FramePixels>(pixels, frame * t.frame_width, t.frame_width, t.height);
    turned.aspect = aspect / 256.0;
    turned.ox = static_cast<double>(sheet.origin_x) * t.frame_width / sheet.width;
    turned.oy = static_cast<double>(sheet.origin_y) * t.height / sheet.height;
    turned.texel = static_cast<double>(sheet.width) / t.frame_width;
    // The square holds the stretched frame turned any way about its origin.
    double reach = 0;
    for (double cx : {-turned.ox, t.frame_width - turned.ox}) {
      for (double cy : {-turned.oy, t.height - turned.oy}) {
        reach = std::max(reach, std::hypot(cx, cy * turned.aspect));
      }
    }
    turned.size = 2 * static_cast<int>(std::ceil(reach)) + 2;
    turned.steps = looks_round(turned) ? 1 : kTurnSteps;
    if (turned.steps > 1) {
      turned.texture =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                            turned.size * kTurnSteps, turned.size);
    }
  }
  SDL_FreeSurface(pixels);
  if (turned.steps > 1 && !turned.texture) turned.steps = 0;
  return turned;
}

bool SdlCanvas::looks_round(const TurnedFrames& turned) {
  if (turned.aspect != 1) return false;
  std::vector<uint32_t> unturned;
  turned.source->turn_into(turned.ox, turned.oy, 1, 0, turned.size, unturned);
  for (double degrees : {45.0, 28.0}) {
    turned.source->turn_into(turned.ox, turned.oy, 1, degrees, turned.size, turn_scratch_);
    if (largest_difference(unturned, turn_scratch_) > kRoundTolerance) return false;
  }
  return true;
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const SDL_FRect r{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                    static_cast<float>(y2 - y1)};
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  if (outline) {
    SDL_RenderDrawRectF(renderer_, &r);
  } else {
    SDL_RenderFillRectF(renderer_, &r);
  }
}

SDL_Texture* SdlCanvas::corner_texture(int radius, bool outline) {
  const int key = radius * 2 + (outline ? 1 : 0);
  auto it = corners_.find(key);
  if (it != corners_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* disc = make_corner_disc(radius, outline)) {
    texture = SDL_CreateTextureFromSurface(renderer_, disc);
    SDL_FreeSurface(disc);
  }
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  corners_.emplace(key, texture);
  return texture;
}

void SdlCanvas::round_rect(double x1, double y1, double x2, double y2, double radius, Colour colour,
                           bool outline) {
  // Whole pixels, so the corner pieces and the straight parts meet without seams or overlaps.
  int l = static_cast<int>(std::lround(std::min(x1, x2)));
  int t = static_cast<int>(std::lround(std::min(y1, y2)));
  int r = static_cast<int>(std::lround(std::max(x1, x2)));
  int b = static_cast<int>(std::lround(std::max(y1, y2)));
  const int rad = std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(r - l, b - t) / 2);
  SDL_Texture* corner = rad > 0 ? corner_texture(rad, outline) : nullptr;
  if (!corner) {
    rect(l, t, r, b, colour, outline);
    return;
  }
  corner = twins_.ready(corner, colour, SDL_BLENDMODE_BLEND, false);
  const SDL_Rect corners[4][2] = {
      {{0, 0, rad, rad}, {l, t, rad, rad}},
      {{rad, 0, rad, rad}, {r - rad, t, rad, rad}},
      {{0, rad, rad, rad}, {l, b - rad, rad, rad}},
      {{rad, rad, rad, rad}, {r - rad, b - rad, rad, rad}},
  };
  for (const auto& [src, dst] : corners) SDL_RenderCopy(renderer_, corner, &src, &dst);

  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  const int w = r - l, h = b - t;
  if (outline) {
    const SDL_Rect edges[4] = {{l + rad, t, w - 2 * rad, 1},
                               {l + rad, b - 1, w - 2 * rad, 1},
                               {l, t + rad, 1, h - 2 * rad},
                               {r - 1, t + rad, 1, h - 2 * rad}};
    SDL_RenderFillRects(renderer_, edges, 4);
  } else {
    // A scaled window rounds each piece's edges on its own, which can leave a pixel's seam
    // where two meet; opaque pieces reach one unit into their neighbours to cover it.
    const int seam = colour.a == 255 ? 1 : 0;
    const SDL_Rect body[3] = {{l + rad - seam, t, w - 2 * (rad - seam), h},
                              {l, t + rad - seam, rad, h - 2 * (rad - seam)},
                              {r - rad, t + rad - seam, rad, h - 2 * (rad - seam)}};
    SDL_RenderFillRects(renderer_, body, 3);
  }
}

void SdlCanvas::load_font(const FontDef& def, LoadedFont& font) {
  font.def = &def;
  font.glyph.fill(-1);
  const std::string path = asset_dir_ + "/fonts/" + def.file;
  font.ttf = TTF_OpenFont(path.c_str(), def.size);
  if (!font.ttf) {
    std::fprintf(stderr, "bonbonia: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
    return;
  }
  font.height = TTF_FontHeight(font.ttf);
  font.line_skip = TTF_FontLineSkip(font.ttf);
}

void SdlCanvas::build_strip(LoadedFont& font) {
  const FontDef& def = *font.def;
  if (!font.ttf || !def.glyphs) return;
  const int outline = std::max(2, def.size / 14);
  font.outline = outline;
  std::vector<SDL_Surface*> glyphs;
  int strip_width = 0, strip_height = 0;
  for (const char* c = def.glyphs; *c; ++c) {
    const auto code = static_cast<unsigned char>(*c);
    if (code >= font.glyph.size()) continue;
    const char one[2] = {*c, 0};
    SDL_Surface* g = render_outlined(font.ttf, one, outline);
    if (!g) continue;
    font.glyph[code] = static_cast<int16_t>(glyphs.size());
    font.glyph_x.push_back(strip_width);
    font.glyph_width.push_back(g->w);
    strip_width += g->w;
    strip_height = std::max(strip_height, g->h);
    glyphs.push_back(g);
  }
  SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(
      0, std::max(1, strip_width), std::max(1, strip_height), 32, SDL_PIXELFORMAT_ARGB8888);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (strip) {
      SDL_Rect at{font.glyph_x[i], 0, glyphs[i]->w, glyphs[i]->h};
      SDL_SetSurfaceBlendMode(glyphs[i], SDL_BLENDMODE_NONE);
      SDL_BlitSurface(glyphs[i], nullptr, strip, &at);
    }
    SDL_FreeSurface(glyphs[i]);
  }
  if (strip) {
    font.strip = SDL_CreateTextureFromSurface(renderer_, strip);
    font.strip_pixels = strip;
  }
  if (!font.strip) {
    font.glyph.fill(-1);
    return;
  }
  SDL_SetTextureBlendMode(font.strip, SDL_BLENDMODE_BLEND);
  font.height = strip_height;
  font.line_skip = strip_height;
  if (const LoadedFont* fb = font_at(def.fallback); fb && fb->ttf) {
    font.fallback_dy = outline + TTF_FontAscent(font.ttf) - TTF_FontAscent(fb->ttf);
  }
}

const SdlCanvas::LoadedFont* SdlCanvas::font_at(int font) const {
  if (font < 0 || static_cast<size_t>(font) >= fonts_.size() || !fonts_[font].ttf) return nullptr;
  return &fonts_[font];
}

double SdlCanvas::line_width(const LoadedFont& font, std::string_view line) {
  if (line.empty()) return 0;
  if (!font.strip) {
    // Measuring shapes the text, which allocates: a text measured every frame is measured once.
    const int index = static_cast<int>(&font - fonts_.data());
    if (const auto it = widths_.find(TextKeyView{index, 0, 0, line}); it != widths_.end()) {
      return it->second;
    }
    if (widths_.size() >= kWidthCacheSize) widths_.clear();
    c_text_.assign(line);
    int w = 0, h = 0;
    TTF_SizeUTF8(font.ttf, c_text_.c_str(), &w, &h);
    widths_.emplace(TextKey{index, 0, 0, std::string(line)}, w);
    return w;
  }
  const LoadedFont* fallback = font_at(font.def->fallback);
  double width = 0;
  size_t i = 0;
  while (i < line.size()) {
    const int g = strip_index(font.glyph, line[i]);
    if (g >= 0) {
      width += font.glyph_width[g];
      ++i;
      continue;
    }
    // A run of characters the strip lacks, measured as one text of the fallback font.
    size_t end = i + 1;
    while (end < line.size() && strip_index(font.glyph, line[end]) < 0) ++end;
    if (fallback) width += line_width(*fallback, line.substr(i, end - i));
    i = end;
  }
  return width;
}

void SdlCanvas::break_lines(const LoadedFont& font, std::string_view text, double wrap,
                            std::vector<std::string_view>& out) {
  break_text_lines(
      text, wrap, [&](std::string_view line) { return line_width(font, line); }, out);
}

const SdlCanvas::TextBlock& SdlCanvas::text_block(int font, std::string_view text, int wrap,
                                                  int outline) {
  ++text_clock_;
  auto it = texts_.find(TextKeyView{font, wrap, outline, text});
  if (it != texts_.end()) {
    it->second.last_used = text_clock_;
    return it->second;
  }
  if (texts_.size() >= kTextCacheSize) {
    auto oldest = std::min_element(texts_.begin(), texts_.end(), [](const auto& a, const auto& b) {
      return a.second.last_used < b.second.last_used;
    });
    for (TextLine& line : oldest->second.lines) {
      if (line.texture) free_texture(line.texture);
    }
    texts_.erase(oldest);
  }
  const LoadedFont& f = fonts_[font];
  TextBlock block;
  block.last_used = text_clock_;
  std::vector<std::string_view> lines;
  break_lines(f, text, wrap, lines);
  for (std::string_view line : lines) {
    TextLine out{nullptr, 0, f.height, outline};
    if (!line.empty()) {
      c_text_.assign(line);
      // White, so one texture serves every colour through the colour modulation.
      SDL_Surface* s = outline > 0 ? render_outlined(f.ttf, c_text_.c_str(), outline)
                                   : TTF_RenderUTF8_Blended(f.ttf, c_text_.c_str(), kWhiteText);
      if (s) {
        out.texture = SDL_CreateTextureFromSurface(renderer_, s);
        out.width = s->w - 2 * outline;
        out.height = s->h - 2 * outline;
        SDL_FreeSurface(s);
      }
      if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    }
    block.lines.push_back(out);
  }
  return texts_.emplace(TextKey{font, wrap, outline, std::string(text)}, std::move(block))
      .first->second;
}

SDL_FRect SdlCanvas::text_rect(double left, double top, double width, double height) const {
  const double s = text_scale_;
  return SDL_FRect{static_cast<float>(text_x_ + (left - text_x_) * s),
                   static_cast<float>(text_y_ + (top - text_y_) * s), static_cast<float>(width * s),
                   static_cast<float>(height * s)};
}

void SdlCanvas::draw_line(const TextLine& line, double x, double y, Colour colour) {
  if (!line.texture) return;
  const int w = line.width + 2 * line.pad, h = line.height + 2 * line.pad;
  copy_scaled(line.texture, nullptr, SDL_Rect{0, 0, w, h},
              text_rect(x - line.pad, y - line.pad, w, h), colour, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::copy_scaled(SDL_Texture* texture, SDL_Surface* pixels, const SDL_Rect& src,
                            const SDL_FRect& dst, Colour mod, int blend) {
  const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  // At whole pixels of size: the software renderer stretches a copy whose size is off by a
  // fraction, and allocates to do so.
  const SDL_FRect at{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
  if (w == src.w && h == src.h) {
    SDL_RenderCopyF(renderer_, twins_.ready(texture, mod, blend, false), &src, &at);
    return;
  }
  // A scaled copy's clear margins need blending even when its source needs none.
  const int mode = blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : blend;
  const ScaledCopies::Copy small = small_copies_.find(texture, pixels, src.x, src.y, src.w, src.h,
                                                      w, h, TextureTwins::way_of(mod, mode, false));
  if (small.page) {
    TextureTwins::apply(small.page, mod, mode);
    const SDL_Rect from{small.x, small.y, w, h};
    SDL_RenderCopyF(renderer_, small.page, &from, &at);
    return;
  }
  SDL_Texture* scaled = scaled_copy(texture, src, w, h);
  SDL_RenderCopyF(renderer_, twins_.ready(scaled ? scaled : texture, mod, mode, false),
                  scaled ? nullptr : &src, &at);
}

SDL_Texture* SdlCanvas::scaled_copy(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
  const ScaledKey key{texture, src.x, src.y, src.w, src.h, w, h};
  auto it = scaled_copies_.find(key);
  if (it != scaled_copies_.end()) return it->second;
  if (w <= 0 || h <= 0) return nullptr;
  if (scaled_pixels_ + static_cast<size_t>(w) * h > kScaledCopyPixels) {
    forget_scaled_copies(nullptr);
  }
  SDL_Texture* scaled =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (scaled) {
    // A plain smoothed copy into the new picture: what the scaled copy would blend on each draw.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scaled);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    TextureTwins::apply(texture, kWhite, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, texture, &src, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    scaled_pixels_ += static_cast<size_t>(w) * h;
  }
  scaled_copies_.emplace(key, scaled);
  return scaled;
}

void SdlCanvas::forget_scaled_copies(SDL_Texture* texture) {
  auto it = texture ? scaled_copies_.lower_bound(
                          ScaledKey{texture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN})
                    : scaled_copies_.begin();
  while (it != scaled_copies_.end() && (!texture || std::get<0>(it->first) == texture)) {
    if (it->second) {
      free_drawn(it->second);
      scaled_pixels_ -= static_cast<size_t>(std::get<5>(it->first)) * std::get<6>(it->first);
    }
    it = scaled_copies_.erase(it);
  }
}

void SdlCanvas::draw_bitmap_line(const LoadedFont& font, std::string_view line, double x, double y,
                                 Colour colour) {
  const int fallback = font.def->fallback;
  const bool has_fallback = font_at(fallback) != nullptr;
  size_t i = 0;
  while (i < line.size()) {
    const int g = strip_index(font.glyph, line[i]);
    if (g >= 0) {
      const int w = font.glyph_width[g];
      copy_scaled(font.strip, font.strip_pixels, SDL_Rect{font.glyph_x[g], 0, w, font.height},
                  text_rect(x, y, w, font.height), colour, SDL_BLENDMODE_BLEND);
      x += w;
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < line.size() && strip_index(font.glyph, line[end]) < 0) ++end;
    if (has_fallback) {
      // Outlined like the strip; its outline may spill onto the neighbours' outline margins.
      const TextLine& run =
          text_block(fallback, line.substr(i, end - i), -1, font.outline).lines.front();
      draw_line(run, x, y + font.fallback_dy, colour);
      x += run.width;
    }
    i = end;
  }
}

void SdlCanvas::text(std::string_view text, double x, double y, const TextStyle& style) {
  const LoadedFont* f = font_at(style.font);
  if (!f || text.empty() || style.colour.a == 0 || style.scale <= 0) return;
  text_x_ = x;
  text_y_ = y;
  text_scale_ = style.scale;
  const double spacing = style.line_spacing > 0 ? style.line_spacing : f->line_skip;
  const double across = anchor(style.halign);
  const int wrap = style.wrap_width > 0 ? static_cast<int>(std::lround(style.wrap_width)) : -1;

  if (f->strip) {
    break_lines(*f, text, wrap, lines_);
    const double top = y - ((lines_.size() - 1) * spacing + f->height) * anchor(style.valign);
    for (size_t i = 0; i < lines_.size(); ++i) {
      const double w = line_width(*f, lines_[i]);
      draw_bitmap_line(*f, lines_[i], x - w * across, top + i * spacing, style.colour);
    }
    return;
  }
  const TextBlock& block = text_block(style.font, text, wrap, 0);
  const double top = y - ((block.lines.size() - 1) * spacing + f->height) * anchor(style.valign);
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    draw_line(line, x - line.width * across, top + i * spacing, style.colour);
  }
}

double SdlCanvas::text_width(int font, std::string_view text) {
  const LoadedFont* f = font_at(font);
  if (!f) return 0;
  break_lines(*f, text, -1, lines_);
  double widest = 0;
  for (std::string_view line : lines_) widest = std::max(widest, line_width(*f, line));
  return widest;
}

double SdlCanvas::text_height(int font, std::string_view text) {
  const LoadedFont* f = font_at(font);
  if (!f) return 0;
  const auto breaks = std::count(text.begin(), text.end(), '#');
  return breaks * f->line_skip + f->height;
}

bool SdlCanvas::save_png(const std::string& path) {
  // The drawing area in output pixels: the whole target headless, the letterboxed part of a
  // window; scaled back to the canvas size when they differ. The rectangle is given explicitly:
  // SDL's own idea of the area rounds differently and can be larger than the surface.
  SDL_Rect view;
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetViewport(renderer_, &view);
  SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
  const SDL_Rect area{static_cast<int>(view.x * scale_x), static_cast<int>(view.y * scale_y),
                      std::max(1, static_cast<int>(view.w * scale_x)),
                      std::max(1, static_cast<int>(view.h * scale_y))};
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0;
  if (ok && (area.w != kCanvasWidth || area.h != kCanvasHeight)) {
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    ok = sized != nullptr;
    if (ok) {
      ok = SDL_SoftStretchLinear(shot, nullptr, sized, nullptr) == 0;
    }
    SDL_FreeSurface(shot);
    shot = sized;
  }
  ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace bonbonia
