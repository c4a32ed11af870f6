// libFuzzer entry point: see check_scrambler.
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return bonbonia::fuzz::run_check(bonbonia::fuzz::check_scrambler, data, size);
}
