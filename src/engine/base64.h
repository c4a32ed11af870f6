#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bonbonia {

// Base64 with the standard alphabet and "=" padding, as one line.
std::string base64_encode(std::string_view bytes);

// The bytes a Base64 text stands for; nullopt when it is not Base64 (a character outside the
// alphabet, a misplaced "=", or a length no encoding has). Missing padding is accepted, and so
// are trailing spaces and line breaks.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace bonbonia
