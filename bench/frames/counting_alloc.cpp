// Counts every heap allocation of the process, SDL's and the C++ library's included: malloc and
// its relatives are replaced by forwarders to glibc's own.
#include "counting_alloc.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

extern "C" {
// glibc's own entry points. Forwarding to these, not to malloc and its kin, keeps the replacements
// below from calling themselves.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<long long> allocations{0};

// Includes the two frames dropped when printing, so at most 18 callers of an allocation are shown.
constexpr int kTraceDepth = 20;
constexpr int kTraceRoom = 4096;
struct Trace {
  void* frames[kTraceDepth];
  int depth;
};
// Fixed room, so that keeping a stack never allocates.
Trace traces[kTraceRoom];
// Only grows: stacks from separate traced stretches add up until the room is full.
int trace_count = 0;
thread_local bool tracing = false;
// Set while backtrace runs: an allocation made inside it is counted, but does not start another
// trace and recurse.
thread_local bool in_trace = false;

void note_allocation() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // Counting has already happened, so a full trace room never lowers the totals.
  if (!tracing || in_trace || trace_count >= kTraceRoom) return;
  in_trace = true;
  Trace& t = traces[trace_count++];
  t.depth = backtrace(t.frames, kTraceDepth);
  in_trace = false;
}

// Falls back from symbol plus offset to module file plus offset from its load base, which does not
// change with where the module is loaded, and last to the bare address.
void print_frame(void* address) {
  Dl_info info{};
  if (dladdr(address, &info) && info.dli_sname) {
    std::printf("    %s+%#lx\n", info.dli_sname,
                static_cast<unsigned long>(static_cast<char*>(address) -
                                           static_cast<char*>(info.dli_saddr)));
  } else if (info.dli_fname) {
    std::printf("    %s+%#lx\n", info.dli_fname,
                static_cast<unsigned long>(static_cast<char*>(address) -
                                           static_cast<char*>(info.dli_fbase)));
  } else {
    std::printf("    %p\n", address);
  }
}
}  // namespace

namespace bonbonia::bench {
long long allocation_count() {
  return allocations.load(std::memory_order_relaxed);
}

void trace_allocations(bool on) {
  if (on) {
    // backtrace loads its unwinder on first use, which allocates.
    void* warm[1];
    // Keeps the warm-up out of the traces if tracing is already on. It still counts, so read the
    // starting count after this call, as timed_frame does.
    in_trace = true;
    backtrace(warm, 1);
    in_trace = false;
  }
  tracing = on;
}

// Call with tracing off: the containers here allocate, and would add stacks to the list being
// read.
void print_allocation_traces(int most) {
  std::map<std::vector<void*>, int> counts;
  // The two innermost frames are this file's.
  for (int i = 0; i < trace_count; ++i) {
    const Trace& t = traces[i];
    // The min keeps the range valid for a stack of fewer than two frames, which becomes an empty
    // key.
    ++counts[std::vector<void*>(t.frames + std::min(2, t.depth), t.frames + t.depth)];
  }
  // Points at the map's keys instead of copying the stacks; map nodes stay put, so the pointers
  // hold while counts lives.
  std::vector<std::pair<int, const std::vector<void*>*>> order;
  for (const auto& [stack, n] : counts) order.emplace_back(n, &stack);
  std::sort(order.begin(), order.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  std::printf("%d allocations traced%s, %zu call stacks\n", trace_count,
              trace_count >= kTraceRoom ? " (room full)" : "", counts.size());
  for (int i = 0; i < most && i < static_cast<int>(order.size()); ++i) {
    std::printf("  %d x\n", order[i].first);
    for (void* frame : *order[i].second) print_frame(frame);
  }
}
}  // namespace bonbonia::bench

extern "C" {
void* malloc(size_t size) {
  note_allocation();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  note_allocation();
  return __libc_calloc(count, size);
}
// Counts as one allocation even when glibc resizes the block in place.
void* realloc(void* p, size_t size) {
  note_allocation();
  return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
  note_allocation();
  return __libc_memalign(alignment, size);
}
// Goes through memalign, as posix_memalign does, so each call is counted once, there.
void* aligned_alloc(size_t alignment, size_t size) {
  return memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  void* p = memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) {
  __libc_free(p);
}
}
