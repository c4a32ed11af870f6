#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <utility>

namespace bonbonia {

// The game's one random generator. Its own distributions (not the standard library's) keep a
// seeded run identical on every compiler and platform.
class Random {
 public:
  explicit Random(uint32_t seed = 1) : engine_(seed) {}

  void seed(uint32_t seed) { engine_.seed(seed); }

  // Whole number in [lo, hi], both ends included.
  int range(int lo, int hi);

  // Real number in [lo, hi).
  double real(double lo, double hi);

  // One of the given values, each equally likely.
  template <typename T>
  T choose(std::initializer_list<T> values) {
    return values.begin()[range(0, static_cast<int>(values.size()) - 1)];
  }

  // Fisher-Yates shuffle in place.
  template <typename T>
  void shuffle(std::span<T> values) {
    for (int i = static_cast<int>(values.size()) - 1; i > 0; --i) {
      std::swap(values[i], values[range(0, i)]);
    }
  }

 private:
  uint32_t below(uint32_t bound);  // uniform in [0, bound)

  std::mt19937 engine_;
};

}  // namespace bonbonia
