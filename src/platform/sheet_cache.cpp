#include "platform/sheet_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace bonbonia {
namespace {

// Threads decoding pictures at once when a scene's pictures are loaded.
constexpr unsigned kDecoders = 4;
// A sheet whose frames are no larger than this square keeps its pixels, to scale its frames from:
// the small pictures that grow, shrink and pulse in play.
constexpr int kKeptFrame = 128;

// Runs `work` on a thread that SDL did not start, then frees what SDL kept for the thread (its
// error message): SDL frees that only for threads of its own.
template <typename Work>
auto on_own_thread(Work work) {
  return [work] {
    work();
    SDL_TLSCleanup();
  };
}

}  // namespace

SheetCache::SheetCache(SDL_Renderer* renderer, std::string art_dir)
    : renderer_(renderer),
      art_dir_(std::move(art_dir)),
      formats_{PixelFormatPtr(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)),
               PixelFormatPtr(SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)),
               PixelFormatPtr(SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888))} {}

SheetCache::~SheetCache() {
  finish_reading();
}

std::string SheetCache::path(const SpriteSheet& sheet) const {
  return art_dir_ + "/" + sheet.file;
}

SheetCache::Decoded SheetCache::decode_file(const std::string& path) {
  SurfacePtr read(IMG_Load(path.c_str()));
  if (!read) return Decoded{nullptr, IMG_GetError()};
  Decoded decoded;
  decoded.opaque =
      !SDL_ISPIXELFORMAT_ALPHA(read->format->format) && SDL_GetColorKey(read.get(), nullptr) != 0;
  // In the canvas's own format, converted once here: blending from the PNG's byte order takes
  // the software renderer's slowest path on every copy.
  decoded.pixels.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!decoded.pixels) decoded.error = SDL_GetError();
  return decoded;
}

void SheetCache::decode(std::span<const SpriteSheet* const> sheets,
                        std::vector<Decoded>& out) const {
  out.clear();
  out.resize(sheets.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < sheets.size(); i = next++) out[i] = decode_file(path(*sheets[i]));
  };
  const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kDecoders) - 1;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(on_own_thread(work));
  work();
  for (std::thread& thread : threads) thread.join();
}

bool SheetCache::is_reading(const SpriteSheet* sheet) const {
  return std::find(reading_.begin(), reading_.end(), sheet) != reading_.end();
}

bool SheetCache::holds(const SpriteSheet& sheet) const {
  return sheets_.contains(&sheet) || read_.contains(&sheet) || is_reading(&sheet);
}

void SheetCache::read_ahead(std::span<const SpriteSheet* const> sheets) {
  finish_reading();
  for (const SpriteSheet* sheet : sheets) {
    if (!sheets_.contains(sheet) && !read_.contains(sheet) && !is_reading(sheet)) {
      reading_.push_back(sheet);
    }
  }
  if (!reading_.empty()) {
    reader_ = std::thread(on_own_thread([this] { decode(reading_, reading_decoded_); }));
  }
}

void SheetCache::finish_reading() {
  if (!reader_.joinable()) return;
  reader_.join();
  for (size_t i = 0; i < reading_.size(); ++i) {
    read_.emplace(reading_[i], std::move(reading_decoded_[i]));
  }
  reading_.clear();
  reading_decoded_.clear();
}

void SheetCache::keep_only(
    std::span<const SpriteSheet* const> kept,
    const std::function<void(const SpriteSheet&, const SheetPicture&)>& letting_go) {
  finish_reading();
  auto is_kept = [&](const SpriteSheet* sheet) {
    return std::find(kept.begin(), kept.end(), sheet) != kept.end();
  };
  std::erase_if(read_, [&](const auto& entry) { return !is_kept(entry.first); });
  std::erase_if(sheets_, [&](const auto& entry) {
    if (is_kept(entry.first)) return false;
    letting_go(*entry.first, entry.second);
    return true;
  });
}

void SheetCache::preload(std::span<const SpriteSheet* const> sheets) {
  finish_reading();
  std::vector<const SpriteSheet*> unread;
  for (const SpriteSheet* sheet : sheets) {
    if (!sheets_.contains(sheet) && !read_.contains(sheet) &&
        std::find(unread.begin(), unread.end(), sheet) == unread.end()) {
      unread.push_back(sheet);
    }
  }
  std::vector<Decoded> decoded;
  decode(unread, decoded);
  for (size_t i = 0; i < unread.size(); ++i) read_.emplace(unread[i], std::move(decoded[i]));
  for (const SpriteSheet* sheet : sheets) {
    if (!sheets_.contains(sheet)) add(*sheet, take_decoded(*sheet));
  }
}

const SheetPicture& SheetCache::picture(const SpriteSheet& sheet) {
  const auto it = sheets_.find(&sheet);
  if (it != sheets_.end()) return it->second;
  return add(sheet, take_decoded(sheet));
}

SheetCache::Decoded SheetCache::take_decoded(const SpriteSheet& sheet) {
  if (is_reading(&sheet)) finish_reading();
  const auto it = read_.find(&sheet);
  if (it == read_.end()) return decode_file(path(sheet));
  Decoded decoded = std::move(it->second);
  read_.erase(it);
  return decoded;
}

const SheetPicture& SheetCache::add(const SpriteSheet& sheet, Decoded decoded) {
  SDL_Surface* const pixels = decoded.pixels.get();
  SheetPicture p;
  if (pixels) {
    p.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels));
    if (p.texture && pixels->w / std::max(1, sheet.frames) <= kKeptFrame &&
        pixels->h <= kKeptFrame) {
      p.pixels = std::move(decoded.pixels);
    }
  }
  if (p.texture) {
    int w = 0;
    SDL_QueryTexture(p.texture.get(), nullptr, nullptr, &w, &p.height);
    p.frame_width = w / std::max(1, sheet.frames);
    p.opaque = decoded.opaque;
  } else {
    // Logged once: the sheet stays in the cache as "nothing to draw".
    std::fprintf(stderr, "bonbonia: cannot load %s: %s\n", path(sheet).c_str(),
                 pixels ? SDL_GetError() : decoded.error.c_str());
  }
  return sheets_.emplace(&sheet, std::move(p)).first->second;
}

}  // namespace bonbonia
