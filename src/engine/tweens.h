#pragma once

#include <vector>

#include "engine/easing.h"
#include "engine/entity.h"

namespace bonbonia {

class Scene;

enum class TweenProperty { x, y, scale, xscale, yscale, alpha, angle };

// One property of one entity animated from a start to a destination.
struct TweenDef {
  EntityId target = kNoEntity;                // entity animated
  TweenProperty property = TweenProperty::y;  // what is animated
  double from = 0;                            // value at the start
  double to = 0;                              // value at the end
  int frames = 1;                             // duration; seconds are 60 frames each
  Easing easing = Easing::linear;             // curve
  bool loop = false;                          // restart from `from` at every end
};

// The running tweens. Handles are never reused. A tween dies with its entity (so a persistent
// entity's tween lives on through a scene change) and waits while its entity's kind is off.
class Tweens {
 public:
  Tweens();
  int start(const TweenDef& def);
  void stop(int handle);
  // True while the tween runs (a looping tween never ends by itself).
  bool running(int handle) const;
  // One frame: every running tween moves on.
  void update(const Scene& scene);
  void clear() { tweens_.clear(); }

 private:
  friend class Scene;
  // Ends the tweens of an entity that leaves the scene.
  void forget(EntityId target);

  struct Running {
    int handle;
    TweenDef def;
    int elapsed;
  };

  std::vector<Running> tweens_;
  int next_handle_ = 1;
};

}  // namespace bonbonia
