#pragma once

namespace bonbonia {

class Items;

// The end of a forward swap's path, before the ordinary end-of-path steps: a special block
// makes its combination with the other block (the undo resolves nothing). A swap whose other
// block has gone meanwhile cannot be undone, so it resolves here as well.
void resolve_special_swap(Items& block);

// A block removed in the middle of its swap: once neither block is left to end the swap, the
// swap markers go with it, or no block would ever fall again.
void leave_swap(Items& block);

// The multiball action, run as the block whose `multi_block` holds the kind it takes: every
// block of that kind in play, and the swiped block, goes 50 frames later, and two random line
// specials follow 60 frames later. Nothing when `multi_block` holds no kind.
void do_multi_hv_check_swap_actions(Items& block);

}  // namespace bonbonia
