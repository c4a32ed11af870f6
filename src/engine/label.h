#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bonbonia {

// A short text put together in place ("+", a score, " x"), so that a drawing handler that runs
// every frame allocates nothing. Whatever does not fit is cut off.
class Label {
 public:
  Label& add(std::string_view text);
  Label& add(int number);

  std::string_view view() const { return {buffer_.data(), size_}; }

 private:
  std::array<char, 64> buffer_{};
  size_t size_ = 0;
};

}  // namespace bonbonia
