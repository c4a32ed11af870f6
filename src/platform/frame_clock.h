#pragma once

#include <cstdint>

namespace bonbonia {

// Paces the real-time loop: fixed 60 Hz game steps against the performance counter. Time
// left over carries to the next call; more than kMaxSteps behind is forgotten, so a stall
// does not turn into a burst of catching up.
class FrameClock {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr int kMaxSteps = 4;

  FrameClock();

  // Game steps to run now (0..kMaxSteps) for the time passed since the last call.
  int steps_due();
  // Sleeps until the next step is due; for displays whose present does not wait for vsync.
  void wait_for_next();

 private:
  uint64_t frequency_;  // counter ticks per second
  uint64_t last_;       // counter at the last call
  uint64_t owed_ = 0;   // time not yet turned into steps, in ticks * kStepsPerSecond
};

}  // namespace bonbonia
