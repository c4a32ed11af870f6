#pragma once

namespace bonbonia::bench {

// Heap allocations made by the whole process so far.
long long allocation_count();

// While on, the call stack of every allocation on this thread is kept (the first few thousand).
void trace_allocations(bool on);
// The kept stacks, most frequent first, each frame named where the loader knows its name.
void print_allocation_traces(int most);

}  // namespace bonbonia::bench
