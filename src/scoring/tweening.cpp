/*
 * Starts a tween whose first value is read from the entity at the moment of the call, so a new
 * tween picks up where a running one has brought the property.
 */
#include "scoring/tweening.h"

#include "engine/world.h"

namespace bonbonia {
namespace {

double current(const Entity& e, TweenProperty property) {
  switch (property) {
    case TweenProperty::x:
      return e.x;
    case TweenProperty::y:
      return e.y;
    // Scale is read from xscale alone: xscale 1.2 with yscale 0.8 starts at 1.2.
    case TweenProperty::scale:
    case TweenProperty::xscale:
      return e.xscale;
    case TweenProperty::yscale:
      return e.yscale;
    case TweenProperty::alpha:
      return e.alpha;
    case TweenProperty::angle:
      return e.angle;
  }
  return 0;
}

}  // namespace

int tween_from_current(Entity& e, TweenProperty property, double to, int frames, Easing easing) {
  return e.world().tweens().start(
      TweenDef{e.id(), property, current(e, property), to, frames, easing});
}

}  // namespace bonbonia
