#include "platform/scaled_copies.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace bonbonia {
namespace {

constexpr int kPageSize = 512;
// 16 MB of pages.
constexpr int kPages = 16;
// Far more than the pages can hold, so that a search finds a free slot soon.
constexpr size_t kEntries = 1 << 14;
// Slots looked at for one copy: a copy is kept within this many of where its search starts.
constexpr size_t kProbes = 64;

size_t mix(size_t h, size_t v) {
  return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

}  // namespace

ScaledCopies::ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer), entries_(kEntries) {
  pages_.reserve(kPages);
  scratch_ = SDL_CreateRGBSurfaceWithFormat(0, kLargest, kLargest, 32, SDL_PIXELFORMAT_ARGB8888);
}

ScaledCopies::~ScaledCopies() {
  for (const Page& page : pages_) SDL_DestroyTexture(page.texture);
  SDL_FreeSurface(scratch_);
}

bool ScaledCopies::live(const Entry& e) const {
  return e.source && e.page < pages_.size() && pages_[e.page].generation == e.generation;
}

ScaledCopies::Copy ScaledCopies::find(const void* source, SDL_Surface* pixels, int sx, int sy,
                                      int sw, int sh, int w, int h, int way) {
  if (!scratch_ || !pixels || w <= 0 || h <= 0 || w > kLargest || h > kLargest) return {};
  size_t hash = std::hash<const void*>{}(source);
  for (int v : {sx, sy, sw, sh, w, h, way}) hash = mix(hash, static_cast<size_t>(v));
  Entry* free_slot = nullptr;
  for (size_t probe = 0; probe < kProbes; ++probe) {
    Entry& e = entries_[(hash + probe) & (entries_.size() - 1)];
    if (live(e)) {
      if (e.source == source && e.sx == sx && e.sy == sy && e.sw == sw && e.sh == sh && e.w == w &&
          e.h == h && e.way == way) {
        return {pages_[e.page].texture, e.x, e.y};
      }
      continue;
    }
    if (!free_slot) free_slot = &e;
    if (!e.used) break;  // nothing was ever kept further along
  }
  // All taken: the first one looked at gives way, its copy left unreachable in its page.
  if (!free_slot) free_slot = &entries_[hash & (entries_.size() - 1)];
  int x = 0, y = 0;
  const int page = place(way, w, h, x, y);
  if (page < 0) return {};
  SDL_Rect from{sx, sy, sw, sh}, to{0, 0, w, h};
  if (SDL_SoftStretchLinear(pixels, &from, scratch_, &to) != 0) return {};
  const SDL_Rect at{x, y, w, h};
  SDL_UpdateTexture(pages_[page].texture, &at, scratch_->pixels, scratch_->pitch);
  *free_slot = Entry{source,
                     static_cast<int16_t>(sx),
                     static_cast<int16_t>(sy),
                     static_cast<int16_t>(sw),
                     static_cast<int16_t>(sh),
                     static_cast<int16_t>(w),
                     static_cast<int16_t>(h),
                     static_cast<int16_t>(x),
                     static_cast<int16_t>(y),
                     static_cast<uint8_t>(way),
                     static_cast<uint8_t>(page),
                     pages_[page].generation,
                     true};
  return {pages_[page].texture, x, y};
}

int ScaledCopies::place(int way, int w, int h, int& x, int& y) {
  auto fits = [&](Page& p) {
    if (p.x + w > kPageSize || h > p.shelf_h) {
      // A new shelf below, as tall as this copy.
      if (p.shelf_y + p.shelf_h + h > kPageSize) return false;
      p.shelf_y += p.shelf_h;
      p.shelf_h = h;
      p.x = 0;
    }
    x = p.x;
    y = p.shelf_y;
    p.x += w;
    return true;
  };
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i].way == way && fits(pages_[i])) return static_cast<int>(i);
  }
  int page = -1;
  if (pages_.size() < kPages) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, kPageSize, kPageSize);
    if (texture) {
      pages_.push_back(Page{texture, way, 1, 0, 0, 0, ++clock_});
      page = static_cast<int>(pages_.size()) - 1;
    }
  }
  if (page < 0) page = reuse_oldest(way);
  if (page < 0 || !fits(pages_[page])) return -1;
  return page;
}

int ScaledCopies::reuse_oldest(int way) {
  int oldest = -1;
  // The way's own oldest page, or failing that the oldest of all.
  for (int pass = 0; pass < 2 && oldest < 0; ++pass) {
    for (size_t i = 0; i < pages_.size(); ++i) {
      if (pass == 0 && pages_[i].way != way) continue;
      if (oldest < 0 || pages_[i].started < pages_[oldest].started) oldest = static_cast<int>(i);
    }
  }
  if (oldest < 0) return -1;
  reset(pages_[oldest]);
  pages_[oldest].way = way;
  return oldest;
}

void ScaledCopies::reset(Page& page) {
  ++page.generation;
  page.shelf_y = page.shelf_h = page.x = 0;
  page.started = ++clock_;
}

void ScaledCopies::forget(const void* source) {
  for (Entry& e : entries_) {
    if (e.source == source) e.source = nullptr;
  }
}

}  // namespace bonbonia
