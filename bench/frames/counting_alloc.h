#pragma once

namespace bonbonia::bench {

// Heap allocations made by the whole process so far.
long long allocation_count();

}  // namespace bonbonia::bench
