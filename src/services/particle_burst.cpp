#include "services/particle_burst.h"

namespace bonbonia {

void ParticleBurstEntity::on_create() {
  depth = -50;          // over the blocks
  set_box(0, 0, 0, 0);  // an effect, never a pointer target
  emitted_in_ = game().frame();
}

void ParticleBurstEntity::on_step() {
  // Emitted by a timer or an input of this frame: its particles are drawn as born first, and
  // age from the next frame on, so each is on screen for every frame of its life.
  if (game().frame() == emitted_in_) return;
  if (!burst_.step()) scene().remove(*this);
}

void ParticleBurstEntity::on_draw(Canvas& canvas) {
  burst_.draw(canvas);
}

}  // namespace bonbonia
