// The seeded random generator.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <span>
#include <vector>

#include "engine/random.h"

namespace bonbonia {
namespace {

// Mixes three kinds of draw on one generator, so a change in how much one of them consumes also
// shifts the values that follow. The generator is taken by reference and is left 300 calls further
// on.
std::vector<double> mixed_draws(Random& r) {
  std::vector<double> out;
  for (int i = 0; i < 100; ++i) {
    out.push_back(r.range(1, 6));
    out.push_back(r.real(-1, 1));
    out.push_back(r.choose({10, 20, 30}));
  }
  return out;
}

TEST(RuntimeRandom, TheSameSeedGivesTheSameSequence) {
  Random a(1234), b(1234), c(1235);
  const auto first = mixed_draws(a);
  EXPECT_EQ(first, mixed_draws(b));
  EXPECT_NE(first, mixed_draws(c));
  // By now a is 300 calls into its sequence, so an equal result means that seeding drops the old
  // position.
  a.seed(1234);
  EXPECT_EQ(first, mixed_draws(a)) << "seeding again starts over";

  // Pinned: a seeded run must replay the same on every compiler and platform.
  Random pinned(42);
  std::vector<int> rolls;
  for (int i = 0; i < 10; ++i) rolls.push_back(pinned.range(1, 6));
  EXPECT_EQ(rolls, std::vector<int>({1, 6, 5, 5, 1, 6, 5, 3, 5, 6}));
}

TEST(RuntimeRandom, RangeStaysInsideBothEndsAndHitsThem) {
  const struct {
    // The wanted ends stand apart from the arguments because a reversed pair such as 5, 2 must
    // behave as 2..5.
    int lo, hi, want_lo, want_hi;
  } cases[] = {
      {1, 6, 1, 6},
      {0, 0, 0, 0},
      {-3, 3, -3, 3},
      {5, 2, 2, 5},
      {0, 1, 0, 1},
      {INT_MAX - 2, INT_MAX, INT_MAX - 2, INT_MAX},
      {INT_MIN, INT_MIN + 3, INT_MIN, INT_MIN + 3},
  };
  Random r(7);
  for (const auto& tc : cases) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
      const int v = r.range(tc.lo, tc.hi);
      ASSERT_GE(v, tc.want_lo) << tc.lo << ".." << tc.hi;
      ASSERT_LE(v, tc.want_hi) << tc.lo << ".." << tc.hi;
      seen.insert(v);
    }
    // The asserts above keep out strays, so a full count means each value came up: -3..3 needs 3 +
    // 3 + 1 = 7. The whole int range cannot be a row here, as this subtraction would overflow int.
    EXPECT_EQ(seen.size(), static_cast<size_t>(tc.want_hi - tc.want_lo + 1))
        << tc.lo << ".." << tc.hi;
  }
  // The whole int range is a range too.
  std::set<int> wide;
  for (int i = 0; i < 100; ++i) wide.insert(r.range(INT_MIN, INT_MAX));
  EXPECT_GT(wide.size(), 90u);
  EXPECT_LT(*wide.begin(), 0);
  EXPECT_GT(*wide.rbegin(), 0);
}

TEST(RuntimeRandom, RealStaysInItsHalfOpenRangeAndSpreadsOverIt) {
  Random r(3);
  double low = 1e9, high = -1e9;
  for (int i = 0; i < 2000; ++i) {
    const double v = r.real(2.5, 4);
    ASSERT_GE(v, 2.5);
    ASSERT_LT(v, 4);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // Of 2000 even draws over a width of 1.5, about 13 are expected within 0.01 of each end.
  EXPECT_LT(low, 2.51);
  EXPECT_GT(high, 3.99);
}

TEST(RuntimeRandom, ChooseAndShuffle) {
  Random r(11);
  std::set<char> chosen;
  for (int i = 0; i < 100; ++i) chosen.insert(r.choose({'a', 'b', 'c'}));
  EXPECT_EQ(chosen, std::set<char>({'a', 'b', 'c'}));

  std::vector<int> identity(52);
  std::iota(identity.begin(), identity.end(), 0);
  std::set<std::vector<int>> orders;
  std::vector<int> first_place_seen(52, 0);
  for (int i = 0; i < 1000; ++i) {
    std::vector<int> deck = identity;
    r.shuffle(std::span<int>(deck));
    EXPECT_TRUE(std::is_permutation(deck.begin(), deck.end(), identity.begin()));
    orders.insert(deck);
    // Counts by card number: 1000 shuffles should put each of the 52 cards on top about 19 times.
    ++first_place_seen[deck[0]];
  }
  EXPECT_EQ(orders.size(), 1000u);
  // Every card reaches the top now and then (the last one too: no off-by-one in the swaps).
  EXPECT_EQ(std::count(first_place_seen.begin(), first_place_seen.end(), 0), 0);

  std::vector<int> a = identity, b = identity;
  Random s1(5), s2(5);
  s1.shuffle(std::span<int>(a));
  s2.shuffle(std::span<int>(b));
  EXPECT_EQ(a, b);
  std::vector<int> empty, one{9};
  // With nothing to swap, both calls must leave the contents alone.
  r.shuffle(std::span<int>(empty));
  r.shuffle(std::span<int>(one));
  EXPECT_EQ(one, std::vector<int>{9});
}

}  // namespace
}  // namespace bonbonia
