#pragma once

#include <iosfwd>
#include <string>

namespace bonbonia {

// Support staff's view of a player's save. Each returns the process exit status.

// Prints every entry of the folder's settings.ini unscrambled, one "key = value" a line, in file
// order (a stored default text is shown as it is, as the game reads it; a damaged or out of range
// value is marked INVALID). 1 when there is no settings.ini there or it cannot be read.
int run_show_settings(const std::string& data_dir, std::ostream& out, std::ostream& err);

// Prints the stored (scrambled) form of one value with the build's key; always 0.
int run_scramble(const std::string& text, std::ostream& out);

// Prints the plain form of one stored value with the build's key; always 0.
int run_unscramble(const std::string& text, std::ostream& out);

}  // namespace bonbonia
