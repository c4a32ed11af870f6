#pragma once

#include <string>
#include <utility>

namespace bonbonia {

// What one scenario command came to.
struct Outcome {
  enum class Status { ok = 0, failed = 1, error = 2 };  // same numbers as the exit status
  Status status = Status::ok;
  std::string message;  // why it failed, for the "FILE:LINE: ..." report

  static Outcome ok() { return {}; }
  static Outcome failed(std::string why) { return {Status::failed, std::move(why)}; }
  static Outcome error(std::string why) { return {Status::error, std::move(why)}; }
  explicit operator bool() const { return status == Status::ok; }
};

}  // namespace bonbonia
