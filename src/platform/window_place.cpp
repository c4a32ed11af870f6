/*
 * Keeps the window's place as five entries in one section of an ini file and reads them back,
 * checking each number so that a damaged file gives no place at all.
 */
#include "platform/window_place.h"

#include <cmath>
#include <string>

#include "engine/ini_file.h"

namespace bonbonia {
namespace {

constexpr const char* kSection = "window";
// Beyond any desktop: a larger value is a damaged file, not a place.
constexpr double kFarthest = 100000;

std::optional<int> whole(const IniFile& file, const char* key, double least) {
  // A missing key reads as NAN and fails the first test below; 12.5 fails the second, and a width
  // of 0 is under its least of 1.
  const double v = file.read_number(kSection, key, NAN);
  if (!std::isfinite(v) || v != std::floor(v) || v < least || v > kFarthest) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

std::optional<WindowPlace> read_window_place(const Storage& storage) {
  const IniFile file(storage, kWindowPlaceFile);
  const auto x = whole(file, "x", -kFarthest), y = whole(file, "y", -kFarthest);
  const auto width = whole(file, "width", 1), height = whole(file, "height", 1);
  // One bad number discards all four, as half a place is of no use; a missing `maximised` just
  // reads as false.
  if (!x || !y || !width || !height) return std::nullopt;
  return WindowPlace{.x = *x,
                     .y = *y,
                     .width = *width,
                     .height = *height,
                     .maximised = file.read_text(kSection, "maximised", "0") == "1"};
}

bool keep_window_place(const Storage& storage, const WindowPlace& place) {
  IniFile file(storage, kWindowPlaceFile);
  file.write_text(kSection, "x", std::to_string(place.x));
  file.write_text(kSection, "y", std::to_string(place.y));
  file.write_text(kSection, "width", std::to_string(place.width));
  file.write_text(kSection, "height", std::to_string(place.height));
  file.write_text(kSection, "maximised", place.maximised ? "1" : "0");
  return file.close();
}

}  // namespace bonbonia
