// The real-time loop's clock, against the real clock.

#include "platform/frame_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace bonbonia {
namespace {

TEST(PlatformFrameClock, StallIsCappedAndWaitingKeepsSixtyStepsASecond) {
  using namespace std::chrono;
  FrameClock clock;
  // Tolerances leave room for a busy machine (tests run in parallel, under sanitizers).
  EXPECT_LE(clock.steps_due(), 1);
  std::this_thread::sleep_for(milliseconds(120));  // seven steps' worth
  EXPECT_EQ(clock.steps_due(), FrameClock::kMaxSteps);
  EXPECT_LE(clock.steps_due(), 2) << "the three dropped steps came back";

  // Waiting and stepping for half a second comes to thirty steps, none lost or doubled.
  int steps = clock.steps_due();
  const auto start = steady_clock::now();
  while (steady_clock::now() - start < milliseconds(500)) {
    clock.wait_for_next();
    steps += clock.steps_due();
  }
  EXPECT_NEAR(steps, 30, 3);
}

}  // namespace
}  // namespace bonbonia
