#pragma once

namespace bonbonia {

class Entity;

// A right-button release on a block: the chosen effect bursts at it, then the block editor
// repaints it as its mode says. Both work by their own settings, whatever developer mode is.
void preview_and_edit_block(Entity& block);

}  // namespace bonbonia
