#pragma once

#include <string>
#include <string_view>

namespace bonbonia {

// Field `index` (from 0) of a text cut at `separator`. An index past the last field gives the
// last field; a text without the separator is its own field 0; an empty field gives "".
std::string split(std::string_view text, char separator, int index);

}  // namespace bonbonia
