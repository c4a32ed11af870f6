#pragma once

namespace bonbonia {

class LevelControl;
class NoMatches;

// Fills the banner's two lists with the blocks in play whose picture is 1 to 18 (plain blocks
// and line specials), row by row from the top. Bombs, cherries, multiballs and nine-blocks stay
// out and keep their cell and kind.
void get_playfield_grid_pre_shuffle(NoMatches& banner, int across, int down, int size);

// Deals the collected pictures to the collected blocks in a uniformly random way: the number
// of blocks showing each picture stays the same, and no block is created or removed.
void mix_up_the_board(NoMatches& banner);

// The level controller's test of a dealt arrangement: one with a line is dealt again, one
// without fades the board back in and gives input back.
void test_mixed_up_board(LevelControl& controller);

}  // namespace bonbonia
