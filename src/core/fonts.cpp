/*
 * Holds the fixed table of fonts and hands out a view of it that stays valid for the whole run.
 */
#include "core/fonts.h"

#include <array>

namespace bonbonia {
namespace {

// Characters of the bitmap fonts' glyph strips; what lies below "0" comes from the fallback.
constexpr const char* kDigits = "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Entries must stand in the order of the Font enum, since its values index this table. The last
// number of a strip font is its fallback: "myFont2" at index 6 turns to font_score_up.
constexpr std::array<FontDef, font_count> kFonts{{
    {"font_small", "DejaVuSans-Bold.ttf", 18, false, nullptr, 0},
    {"font_medium", "DejaVuSans-Bold.ttf", 28, false, nullptr, 0},
    {"font_large", "DejaVuSans-Bold.ttf", 40, false, nullptr, 0},
    {"font_scoreup", "DejaVuSans-Bold.ttf", 30, false, nullptr, 0},
    {"font_debug", "DejaVuSansMono.ttf", 14, false, nullptr, 0},
    {"myFont", "DejaVuSans-Bold.ttf", 44, true, kDigits, font_large},
    {"myFont2", "DejaVuSans-Bold.ttf", 30, true, kDigits, font_score_up},
    {"myFont4", "DejaVuSans-Bold.ttf", 64, true, kDigits, font_large},
    {"font_logo", "DejaVuSans-Bold.ttf", 120, true, kDigits, font_large},
}};

}  // namespace

std::span<const FontDef> font_table() {
  return kFonts;
}

}  // namespace bonbonia
