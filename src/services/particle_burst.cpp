#include "services/particle_burst.h"

namespace bonbonia {

void particle_burst::on_create() {
  depth = -50;          // over the blocks
  set_box(0, 0, 0, 0);  // an effect, never a pointer target
}

void particle_burst::on_step() {
  if (!burst_.step()) scene().remove(*this);
}

void particle_burst::on_draw(Canvas& canvas) {
  burst_.draw(canvas);
}

}  // namespace bonbonia
