// libFuzzer entry point: see check_saved_files.
#include <unistd.h>

#include <filesystem>

#include "fuzz_checks.h"

namespace {

std::string check_in_own_folder(std::string_view input) {
  // The process id keeps fuzzers running side by side out of each other's folders. Being static,
  // the path is built once and reused for every input.
  static const std::string folder =
      (std::filesystem::temp_directory_path() / ("bonbonia-fuzz-" + std::to_string(getpid())))
          .string();
  return bonbonia::fuzz::check_saved_files(input, folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return bonbonia::fuzz::run_check(check_in_own_folder, data, size);
}
