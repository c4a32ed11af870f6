#pragma once

#include "engine/entity.h"

namespace bonbonia {

// The menus' shared animations, each one tween of the entity from where it stands.

// A banner drops 88 units below its header.
void drop_banner(Entity& e);
// A pulse: out to 1.1, then (a timer later) back with a bounce.
void pulse_out(Entity& e);
void pulse_back(Entity& e);

// A repeating pulse on two of the entity's timers: `out` swells it and sets `back` for `hold`
// frames on; `back` settles it and sets `out` for next_gap() frames on. next_gap runs once per
// settle, so a random gap is drawn then and only then. False when the timer is neither.
struct PulseTimers {
  int out;
  int back;
  int hold;
};

template <class NextGap>
bool pulse_beat(Entity& e, int timer, const PulseTimers& t, NextGap next_gap) {
  if (timer == t.out) {
    pulse_out(e);
    e.set_timer(t.back, t.hold);
    return true;
  }
  if (timer == t.back) {
    pulse_back(e);
    e.set_timer(t.out, next_gap());
    return true;
  }
  return false;
}

// A button grows under the pointer and shrinks back when it leaves.
void hover_grow(Entity& e);
void hover_shrink(Entity& e);
// A tapped button dims, then (a timer later) brightens again.
void blink_dim(Entity& e);
void blink_back(Entity& e);

inline constexpr int kBlinkFrames = 12;  // each half of a blink, 0.2 seconds

}  // namespace bonbonia
