#include "platform/scaled_copies.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace bonbonia {
namespace {

// 8 MB of pages at most: a level's particles and shrinking blocks fit in fewer; beyond them the
// page drawn from longest ago is reused.
constexpr size_t kPages = 8;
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
  scratch_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, kLargest, kLargest, 32, SDL_PIXELFORMAT_ARGB8888));
}

ScaledCopies::~ScaledCopies() = default;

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
        pages_[e.page].used = ++clock_;
        return {pages_[e.page].texture.get(), e.x, e.y};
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
  if (SDL_SoftStretchLinear(pixels, &from, scratch_.get(), &to) != 0) return {};
  const SDL_Rect at{x, y, w, h};
  SDL_UpdateTexture(pages_[page].texture.get(), &at, scratch_->pixels, scratch_->pitch);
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
  return {pages_[page].texture.get(), x, y};
}

bool ScaledCopies::fit(Page& page, int w, int h, int& x, int& y) {
  // Rounds up to the shelf step: 13 becomes 16, and 16 stays 16.
  const int height = (h + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (int i = 0; i < page.shelves; ++i) {
    Shelf& shelf = page.shelf[i];
    if (shelf.h != height || shelf.x + w > kPageSize) continue;
    x = shelf.x;
    y = shelf.y;
    shelf.x += w;
    return true;
  }
  if (page.bottom + height > kPageSize || page.shelves == static_cast<int>(page.shelf.size())) {
    return false;
  }
  page.shelf[page.shelves++] = Shelf{page.bottom, height, w};
  x = 0;
  y = page.bottom;
  page.bottom += height;
  return true;
}

int ScaledCopies::place(int way, int w, int h, int& x, int& y) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i].way == way && fit(pages_[i], w, h, x, y)) {
      pages_[i].used = ++clock_;
      return static_cast<int>(i);
    }
  }
  int page = -1;
  if (pages_.size() < kPages) {
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, kPageSize, kPageSize));
    if (texture) {
      pages_.emplace_back();
      pages_.back().texture = std::move(texture);
      pages_.back().way = way;
      page = static_cast<int>(pages_.size()) - 1;
    }
  }
  if (page < 0) page = reuse_least_used(way);
  if (page < 0 || !fit(pages_[page], w, h, x, y)) return -1;
  pages_[page].used = ++clock_;
  return page;
}

// A way that has pages recycles its own even when another way's is older: with its pages stamped 5
// and 9 and another's 2, it takes 5.
int ScaledCopies::reuse_least_used(int way) {
  int least = -1;
  // The way's own page drawn from longest ago, or failing that any page's.
  for (int pass = 0; pass < 2 && least < 0; ++pass) {
    for (size_t i = 0; i < pages_.size(); ++i) {
      if (pass == 0 && pages_[i].way != way) continue;
      if (least < 0 || pages_[i].used < pages_[least].used) least = static_cast<int>(i);
    }
  }
  if (least < 0) return -1;
  reset(pages_[least]);
  pages_[least].way = way;
  return least;
}

// The old pixels stay in the texture until new copies overwrite them.
void ScaledCopies::reset(Page& page) {
  ++page.generation;
  page.bottom = page.shelves = 0;
}

// Leaves `used` set, so searches still pass these slots to reach copies beyond; the room in the
// pages returns only when they are recycled.
void ScaledCopies::forget(const void* source) {
  for (Entry& e : entries_) {
    if (e.source == source) e.source = nullptr;
  }
}

}  // namespace bonbonia
