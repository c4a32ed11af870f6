#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl_handles.h"

namespace bonbonia {

// Small pictures drawn at other sizes than their own, each size made once and kept in a few large
// pages. Making one takes nothing from the heap: the picture's own pixels are stretched into the
// page in place, where SDL's renderer would make a texture for each size and plan a blit into it.
// The software renderer plans a texture's blits for one way of drawing it (modulated or not,
// blended how), so each page holds copies drawn one way only.
class ScaledCopies {
 public:
  // Largest copy kept, each way; a larger one is the caller's to make.
  static constexpr int kLargest = 256;

  explicit ScaledCopies(SDL_Renderer* renderer);
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  struct Copy {
    SDL_Texture* page = nullptr;  // null: too large, or no page could be made
    int x = 0, y = 0;             // where in the page, the size asked for
  };
  // Part `src` of `pixels` (ARGB8888, the pixels of the picture known as `source`) stretched
  // smoothly to w x h, in a page drawn `way`. The pages of a way are reused, oldest first, once
  // as many as are allowed are full: the one drawn from longest ago first.
  Copy find(const void* source, SDL_Surface* pixels, int sx, int sy, int sw, int sh, int w, int h,
            int way);
  // Forgets every copy of the picture, before its pixels go.
  void forget(const void* source);

 private:
  // A row of copies of one height class, filled from the left.
  struct Shelf {
    int y = 0, h = 0, x = 0;
  };
  static constexpr int kPageSize = 512;
  static constexpr int kShelfStep = 8;  // shelf heights are multiples of this
  struct Page {
    TexturePtr texture;
    int way = 0;
    uint32_t generation = 1;  // copies made in an earlier use of the page are stale
    uint64_t used = 0;        // when a copy in it was last asked for
    int bottom = 0;           // below the last shelf
    int shelves = 0;
    std::array<Shelf, kPageSize / kShelfStep> shelf{};
  };
  struct Entry {
    const void* source = nullptr;  // null: free (or forgotten)
    int16_t sx = 0, sy = 0, sw = 0, sh = 0, w = 0, h = 0;
    int16_t x = 0, y = 0;
    uint8_t way = 0;
    uint8_t page = 0;
    uint32_t generation = 0;
    bool used = false;  // ever held a copy: a search goes on past it
  };

  bool live(const Entry& e) const;
  // A page of the way with room for w x h, and where; a new page or the way's oldest one reused
  // when none has room.
  int place(int way, int w, int h, int& x, int& y);
  int reuse_least_used(int way);
  void reset(Page& page);
  // Room for w x h in the page, on a shelf of its height or a new one: false when full.
  static bool fit(Page& page, int w, int h, int& x, int& y);

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;     // at most kPages, made when first needed
  std::vector<Entry> entries_;  // open addressing, a power of two long
  SurfacePtr scratch_;          // the stretched copy before it goes into its page
  uint64_t clock_ = 0;
};

}  // namespace bonbonia
