#pragma once

#include <cstddef>
#include <vector>

namespace bonbonia {

// Memory that play takes and gives back all the time (entities, the particles of a burst),
// reused: a freed block waits on a free list of its size for the next request of that size, so
// steady play takes nothing new from the heap. The lists are per thread (each thread runs its
// own games); a block given back on another thread than the one that took it simply joins that
// thread's list.
void* take_reused_storage(std::size_t size);
void give_back_reused_storage(void* block, std::size_t size);
// Makes sure this thread has made at least `count` blocks of the size, so that play with that many
// alive at once takes nothing from the heap; what it has made already counts.
void keep_reused_storage(std::size_t size, long count);

// For the containers of things that come and go with play.
template <typename T>
struct ReusedAllocator {
  using value_type = T;
  ReusedAllocator() = default;
  template <typename U>
  ReusedAllocator(const ReusedAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(take_reused_storage(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { give_back_reused_storage(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const ReusedAllocator<U>&) const {
    return true;
  }
};

template <typename T>
using ReusedVector = std::vector<T, ReusedAllocator<T>>;

}  // namespace bonbonia
