/*
 * Ties a uniquely named folder under the system's temporary path to an object's lifetime.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bonbonia::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bonbonia-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  // mkdtemp fills in the X's in place, so pattern now holds the real name.
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& text) const {
  std::ofstream(std::filesystem::path(path_) / name, std::ios::binary) << text;
}

}  // namespace bonbonia::testing
