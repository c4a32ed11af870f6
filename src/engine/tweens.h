#pragma once

#include <vector>

#include "engine/easing.h"
#include "engine/entity.h"

namespace bonbonia {

class Scene;

enum class TweenProperty { x, y, scale, xscale, yscale, alpha, angle };

// One property of one entity animated from a start to a destination.
struct TweenDef {
  EntityId target = kNoEntity;               // entity animated
  TweenProperty property = TweenProperty::y; // what is animated
  double from = 0;                           // value at the start
  double to = 0;                             // value at the end
  int frames = 1;                            // duration; seconds are 60 frames each
  Easing easing = Easing::linear;            // curve
  bool loop = false;                         // restart from `from` at every end
};

// The running tweens of a scene. Handles are never reused; a tween dies with its entity.
class Tweens {
 public:
  int start(const TweenDef& def);
  void stop(int handle);
  // True while the tween runs (a looping tween never ends by itself).
  bool running(int handle) const;
  // One frame: every running tween moves on.
  void update(const Scene& scene);
  void clear() { tweens_.clear(); }

 private:
  struct Running {
    int handle;
    TweenDef def;
    int elapsed;
  };

  std::vector<Running> tweens_;
  int next_handle_ = 1;
};

}  // namespace bonbonia
