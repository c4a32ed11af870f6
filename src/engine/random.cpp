#include "engine/random.h"

namespace bonbonia {

uint32_t Random::below(uint32_t bound) {
  if (bound <= 1) return 0;
  // Reject the top slice that would make low values more likely.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  uint32_t value;
  do {
    value = static_cast<uint32_t>(engine_());
  } while (value >= limit);
  return value % bound;
}

int Random::range(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  // A span of 0 is the whole int range: 2^32 values, one raw draw.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo + 1);
  const uint32_t offset = span == 0 ? static_cast<uint32_t>(engine_()) : below(span);
  return static_cast<int>(lo + static_cast<int64_t>(offset));
}

double Random::real(double lo, double hi) {
  const double unit = static_cast<double>(engine_()) / 4294967296.0;
  return lo + (hi - lo) * unit;
}

}  // namespace bonbonia
