#pragma once

namespace bonbonia {

class Entity;

// The menus' shared animations, each one tween of the entity from where it stands.

// A banner drops 88 units below its header.
void drop_banner(Entity& e);
// A pulse: out to 1.1, then (a timer later) back with a bounce.
void pulse_out(Entity& e);
void pulse_back(Entity& e);
// A button grows under the pointer and shrinks back when it leaves.
void hover_grow(Entity& e);
void hover_shrink(Entity& e);
// A tapped button dims, then (a timer later) brightens again.
void blink_dim(Entity& e);
void blink_back(Entity& e);

inline constexpr int kBlinkFrames = 12;  // each half of a blink, 0.2 seconds

}  // namespace bonbonia
