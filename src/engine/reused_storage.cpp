#include "engine/reused_storage.h"

#include <algorithm>
#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace bonbonia {
namespace {

// Sizes are rounded up to steps of 16 bytes; larger blocks come straight from the heap.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 8192;
// Blocks taken from the heap at once when a size has none waiting, at least: play that reaches a
// new most of something alive at once then takes from the heap once for the next many.
constexpr long kBatch = 16;

struct FreeBlock {
  FreeBlock* next;
};

// A waiting block is hidden from AddressSanitizer, so that a use of a block after it was
// freed is still reported although its memory is not given back.
void hide(FreeBlock* block, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

void reveal(FreeBlock* block, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

struct FreeLists {
  std::array<FreeBlock*, kLargest / kStep + 1> heads{};
  // Blocks of each size taken from the heap so far; a size that runs out takes as many again.
  std::array<long, kLargest / kStep + 1> made{};
  ~FreeLists();
};

// Trivially destructible, so still readable while the thread's other objects are destroyed:
// an entity freed after the lists are gone goes straight back to the heap.
thread_local bool lists_gone = false;
thread_local FreeLists lists;

FreeLists::~FreeLists() {
  for (std::size_t step = 0; step < heads.size(); ++step) {
    while (FreeBlock* block = heads[step]) {
      reveal(block, step * kStep);
      heads[step] = block->next;
      ::operator delete(block);
    }
  }
  lists_gone = true;
}

// At least one step: a block must hold the free list's link.
std::size_t step_of(std::size_t size) {
  return std::max<std::size_t>(1, (size + kStep - 1) / kStep);
}

}  // namespace

void* take_reused_storage(std::size_t size) {
  const std::size_t step = step_of(size);
  if (size > kLargest || lists_gone) return ::operator new(size);
  const std::size_t bytes = step * kStep;
  FreeBlock*& head = lists.heads[step];
  if (!head) keep_reused_storage(bytes, lists.made[step] + std::max(kBatch, lists.made[step]));
  FreeBlock* block = head;
  reveal(block, bytes);
  head = block->next;
  return block;
}

void keep_reused_storage(std::size_t size, long count) {
  if (size > kLargest || lists_gone) return;
  const std::size_t step = step_of(size);
  const std::size_t bytes = step * kStep;
  // Each its own heap block, so that one given back after the lists are gone can be freed.
  for (; lists.made[step] < count; ++lists.made[step]) {
    give_back_reused_storage(::operator new(bytes), bytes);
  }
}

void give_back_reused_storage(void* block, std::size_t size) {
  if (size > kLargest || lists_gone) {
    ::operator delete(block);
    return;
  }
  const std::size_t step = step_of(size);
  auto* free_block = static_cast<FreeBlock*>(block);
  free_block->next = lists.heads[step];
  lists.heads[step] = free_block;
  hide(free_block, step * kStep);
}

}  // namespace bonbonia
