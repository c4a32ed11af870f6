#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Properties the fuzz targets check on every input; the corpus test runs them too. Each returns
// "" when the input kept every property, else a line saying what broke.
namespace bonbonia::fuzz {

// IniText reproduces its input byte for byte, and a write reads back without disturbing any
// other entry.
std::string check_ini_text(std::string_view input);

// Decoding never accepts what does not re-encode to the same bytes; encoding always decodes.
std::string check_base64(std::string_view input);

// Unscrambling gives printable text; scrambling avoids the four escaped characters and
// printable text comes back exactly; number conversion reads back what it wrote.
std::string check_scrambler(std::string_view input);

// The input's first byte picks levels.ini or settings.ini and the rest is that file, put in the
// writable `folder` of a fresh game: reading it never crashes, yields only usable values, and
// never overwrites a level file that could not be decoded.
std::string check_saved_files(std::string_view input, const std::string& folder);

// The body of a libFuzzer entry point: aborts with the failure line.
int run_check(std::string (*check)(std::string_view), const uint8_t* data, size_t size);

}  // namespace bonbonia::fuzz
