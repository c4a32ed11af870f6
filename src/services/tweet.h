#pragma once

#include "core/sprites.h"
#include "services/share_button.h"

namespace bonbonia {

// `tweet`: shares toward the short-message network (share activity 1).
class Tweet : public ShareButton {
 public:
  Tweet() : ShareButton(kind_tweet, sprites::tweet, 1) {}
};

}  // namespace bonbonia
