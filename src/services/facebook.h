#pragma once

#include "core/sprites.h"
#include "services/share_button.h"

namespace bonbonia {

// Shares toward the friends network (share activity 0).
class facebook : public share_button {
 public:
  facebook() : share_button(kind_facebook, sprites::facebook, 0) {}
};

}  // namespace bonbonia
