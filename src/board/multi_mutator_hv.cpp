/*
 * Rolls a colour and, with even odds, a direction. The picture is the colour plus the direction's
 * offset, while block_image keeps the bare colour.
 */
#include "board/multi_mutator_hv.h"

#include "board/items.h"

namespace bonbonia {

void MultiMutatorHV::convert(Items& block) {
  Random& random = game().random();
  const int colour = random.range(1, kColours);
  const bool horizontal = random.range(0, 1) == 0;
  block.set_picture(colour + (horizontal ? picture::across_offset : picture::down_offset));
  block.block_image = colour;
  block.block_special = horizontal ? special::across : special::down;
}

}  // namespace bonbonia
