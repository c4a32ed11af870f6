#pragma once

namespace bonbonia {

class items;

// A right-button release on a block: the chosen effect bursts at it, then the block editor
// repaints it as its mode says. Both work by their own settings, whatever developer mode is.
void preview_effect(items& block);
void edit_block(items& block);

}  // namespace bonbonia
