#pragma once

namespace bonbonia {

class items;

// The end of a forward swap's path for a special block: the combination it makes with the
// other block of the swap. Runs before the ordinary end-of-path steps; the undo resolves nothing.
void resolve_special_swap(items& block);

// The multiball action, run as the block whose `multi_block` holds the kind it takes: every
// block of that kind in play, and the swiped block, goes 50 frames later, and two random line
// specials follow 60 frames later. Nothing when `multi_block` holds no kind.
void do_multi_hv_check_swap_actions(items& block);

}  // namespace bonbonia
