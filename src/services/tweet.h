#pragma once

#include "core/sprites.h"
#include "services/share_button.h"

namespace bonbonia {

// Shares toward the short-message network (share activity 1).
class tweet : public share_button {
 public:
  tweet() : share_button(kind_tweet, sprites::tweet, 1) {}
};

}  // namespace bonbonia
