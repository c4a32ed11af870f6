#include "platform/frame_clock.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace bonbonia {

// Counting time in ticks * steps per second keeps the step length exact: a step is then
// `frequency_` units long.
FrameClock::FrameClock()
    : frequency_(SDL_GetPerformanceFrequency()), last_(SDL_GetPerformanceCounter()) {}

int FrameClock::steps_due() {
  const uint64_t now = SDL_GetPerformanceCounter();
  owed_ += (now - last_) * kStepsPerSecond;
  last_ = now;
  const uint64_t steps = owed_ / frequency_;
  owed_ -= steps * frequency_;
  return static_cast<int>(std::min<uint64_t>(steps, kMaxSteps));
}

void FrameClock::wait_for_next() {
  const uint64_t owed = owed_ + (SDL_GetPerformanceCounter() - last_) * kStepsPerSecond;
  if (owed >= frequency_) return;
  const double seconds = static_cast<double>(frequency_ - owed) / kStepsPerSecond / frequency_;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace bonbonia
