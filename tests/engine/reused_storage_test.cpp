// Reused storage: a block given back is handed out again for the same size, and never while a
// block handed out before still holds it.

#include "engine/reused_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bonbonia {
namespace {

struct Held {
  unsigned char* block;
  size_t size;
  unsigned char mark;
};

void fill(const Held& h) {
  std::memset(h.block, h.mark, h.size);
}

bool intact(const Held& h) {
  for (size_t i = 0; i < h.size; ++i) {
    if (h.block[i] != h.mark) return false;
  }
  return true;
}

TEST(ReusedStorage, GivenBackBlocksServeTheirSizeAgainAndNeverOverlapHeldOnes) {
  // Sizes on both sides of the 16-byte steps, one past the largest pooled size.
  const size_t sizes[] = {0, 1, 16, 17, 31, 48, 300, 5000, 8192, 9000};
  std::vector<Held> held;
  unsigned char mark = 1;
  for (int round = 0; round < 3; ++round) {
    for (size_t size : sizes) {
      held.push_back({static_cast<unsigned char*>(take_reused_storage(size)), size, mark++});
      fill(held.back());
    }
  }
  // Every other block back, then the same sizes again: they come from what was given back.
  std::vector<Held> kept;
  std::vector<const void*> given_back;
  for (size_t i = 0; i < held.size(); ++i) {
    if (i % 2 == 0) {
      kept.push_back(held[i]);
    } else {
      given_back.push_back(held[i].block);
      give_back_reused_storage(held[i].block, held[i].size);
    }
  }
  std::vector<Held> again;
  for (size_t i = 1; i < held.size(); i += 2) {
    again.push_back(
        {static_cast<unsigned char*>(take_reused_storage(held[i].size)), held[i].size, mark++});
    fill(again.back());
    if (held[i].size <= 8192) {
      EXPECT_NE(std::find(given_back.begin(), given_back.end(), again.back().block),
                given_back.end())
          << held[i].size;
    }
  }
  for (const Held& h : kept) EXPECT_TRUE(intact(h)) << h.size;
  for (const Held& h : again) EXPECT_TRUE(intact(h)) << h.size;
  for (const Held& h : kept) give_back_reused_storage(h.block, h.size);
  for (const Held& h : again) give_back_reused_storage(h.block, h.size);
}

}  // namespace
}  // namespace bonbonia
