#pragma once

namespace bonbonia {

// One font the game draws with. Bitmap fonts are built at start-up from a glyph strip rendered
// from the TrueType file, first glyph "0"; characters outside the strip fall back to
// `fallback`, a TrueType font of the same table.
struct FontDef {
  const char* name;    // font name used by the game, e.g. "font_small"
  const char* file;    // TrueType file below the shipped fonts folder
  int size;            // point size
  bool bitmap;         // true: a glyph-strip font (white with dark outline)
  const char* glyphs;  // bitmap only: the strip's characters, starting with "0"
  int fallback;        // bitmap only: index of the TrueType font used for other characters
};

}  // namespace bonbonia
