#include "engine/tweens.h"

#include <algorithm>

#include "engine/scene.h"

namespace bonbonia {
namespace {

// Room made up front, so that a new game's first busy moments grow no list: well above the most
// tweens a level has run at once (about 110).
constexpr size_t kTweensReserved = 256;

void apply(Entity& e, TweenProperty property, double value) {
  switch (property) {
    case TweenProperty::x:
      e.move_to(value, e.y);
      break;
    case TweenProperty::y:
      e.move_to(e.x, value);
      break;
    case TweenProperty::scale:
      e.xscale = e.yscale = value;
      break;
    case TweenProperty::xscale:
      e.xscale = value;
      break;
    case TweenProperty::yscale:
      e.yscale = value;
      break;
    case TweenProperty::alpha:
      e.alpha = value;
      break;
    case TweenProperty::angle:
      e.angle = value;
      break;
  }
}

}  // namespace

Tweens::Tweens() {
  tweens_.reserve(kTweensReserved);
}

int Tweens::start(const TweenDef& def) {
  tweens_.push_back(Running{next_handle_, def, 0});
  return next_handle_++;
}

void Tweens::stop(int handle) {
  std::erase_if(tweens_, [handle](const Running& t) { return t.handle == handle; });
}

bool Tweens::running(int handle) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [handle](const Running& t) { return t.handle == handle; });
}

void Tweens::forget(EntityId target) {
  std::erase_if(tweens_, [target](const Running& t) { return t.def.target == target; });
}

void Tweens::update(const Scene& scene) {
  for (auto& t : tweens_) {
    Entity* e = scene.find_even_if_off(t.def.target);
    if (!e) {
      t.elapsed = -1;  // its entity is gone
      continue;
    }
    if (!scene.kind_active(e->kind())) continue;  // waits with its kind
    const int frames = std::max(1, t.def.frames);
    ++t.elapsed;
    // The last frame lands exactly on `to`, not on from + (to - from) rounded.
    const double eased = ease(t.def.easing, static_cast<double>(t.elapsed) / frames);
    const double value =
        t.elapsed >= frames ? t.def.to : t.def.from + (t.def.to - t.def.from) * eased;
    apply(*e, t.def.property, value);
    if (t.elapsed >= frames) t.elapsed = t.def.loop ? 0 : -1;
  }
  std::erase_if(tweens_, [](const Running& t) { return t.elapsed < 0; });
}

}  // namespace bonbonia
