/*
 * Plays one burst at the entity's own position on a release and another on a right-button release.
 */
#include "devtools/tween_test.h"

#include "core/sprites.h"
#include "devtools/developer_tools.h"
#include "services/particle_bursts.h"

namespace bonbonia {

void TweenTest::on_create() {
  set_sprite(&sprites::tween_test);
}

void TweenTest::on_release() {
  sfx2(game(), x, y);
}

void TweenTest::on_right_release() {
  sfx3(game(), x, y);
}

}  // namespace bonbonia
