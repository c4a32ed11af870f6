#pragma once

#include <string>

namespace bonbonia::testing {

// A fresh writable folder, removed again when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file below the folder.
  void write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

}  // namespace bonbonia::testing
