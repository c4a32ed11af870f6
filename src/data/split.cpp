/*
 * Drops leading fields one separator at a time: "a,b,c" with index 1 shrinks to "b,c" and yields
 * "b".
 */
#include "data/split.h"

namespace bonbonia {

std::string split(std::string_view text, char separator, int index) {
  for (int i = 0; i < index; ++i) {
    const auto cut = text.find(separator);
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return std::string(text.substr(0, text.find(separator)));
}

}  // namespace bonbonia
