#pragma once

#include "engine/easing.h"
#include "engine/tweens.h"

namespace bonbonia {

class Entity;

// Tweens one property of the entity from where it stands now to `to`; returns the handle.
int tween_from_current(Entity& e, TweenProperty property, double to, int frames, Easing easing);

}  // namespace bonbonia
