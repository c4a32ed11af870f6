#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {

// A scenario line's words: split at blanks, everything from a '#' on left out.
std::vector<std::string> script_words(std::string_view line);

// The number a whole word holds, with nothing around it and no '+' sign; false for any other word.
bool script_number(std::string_view word, int& out);
bool script_number(std::string_view word, double& out);

}  // namespace bonbonia
