#pragma once

#include "core/sprites.h"
#include "services/share_button.h"

namespace bonbonia {

// `facebook`: shares toward the friends network (share activity 0).
class Facebook : public ShareButton {
 public:
  Facebook() : ShareButton(kind_facebook, sprites::facebook, 0) {}
};

}  // namespace bonbonia
