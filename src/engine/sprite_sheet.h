#pragma once

// Metadata of one picture set: frames laid side by side in one PNG sheet.
// Logic and tests use only this; the pixels are loaded by the platform.

namespace bonbonia {

struct SpriteSheet {
  const char* name;  // picture set name, e.g. "match_items"
  const char* file;  // PNG file below the shipped art folder, e.g. "match_items.png"
  int frames;        // number of frames, laid left to right
  int width;         // width of one frame in canvas units
  int height;        // height of one frame in canvas units
  int origin_x;      // reference point inside a frame, from its left edge
  int origin_y;      // reference point inside a frame, from its top edge
};

}  // namespace bonbonia
