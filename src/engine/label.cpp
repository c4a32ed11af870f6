/*
 * Appends text and numbers to a fixed buffer, numbers by way of the text overload, which cuts at
 * the room left.
 */
#include "engine/label.h"

#include <algorithm>
#include <charconv>

namespace bonbonia {

Label& Label::add(std::string_view text) {
  const size_t n = std::min(text.size(), buffer_.size() - size_);
  std::copy_n(text.data(), n, buffer_.data() + size_);
  size_ += n;
  return *this;
}

Label& Label::add(int number) {
  // The longest int, -2147483648, takes 11 characters.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return add(std::string_view(digits, static_cast<size_t>(end - digits)));
}

}  // namespace bonbonia
