#include "board/multi_mutator_hv.h"

#include "board/items.h"

namespace bonbonia {

void MultiMutatorHV::convert(Items& block) {
  Random& random = game().random();
  const int colour = random.range(1, 6);
  const bool horizontal = random.range(0, 1) == 0;
  block.set_picture(colour + (horizontal ? 6 : 12));
  block.block_image = colour;
  block.block_special = horizontal ? 1 : 2;
}

}  // namespace bonbonia
