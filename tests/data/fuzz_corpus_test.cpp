// The fuzz targets' properties over the checked-in corpus of nasty inputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "data/data_fixture.h"
#include "fuzz_checks.h"

namespace bonbonia {
namespace {

namespace fs = std::filesystem;
using testing::read_file;

using Check = std::function<std::string(std::string_view)>;

// A check returns an empty string when its property holds and otherwise a text that the failure
// prints. EXPECT keeps going, so one run reports each failing input.
void run_corpus(const std::string& target, const Check& check) {
  const fs::path folder = fs::path(BONBONIA_SOURCE_DIR) / "fuzz" / "corpus" / target;
  int inputs = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(check(read_file(entry.path().string())), "") << entry.path();
    ++inputs;
  }
  // A nearly empty folder would pass the loop without proving anything, so at least six inputs
  // must be there.
  EXPECT_GT(inputs, 5) << folder;
}

TEST(FuzzCorpus, IniText) {
  run_corpus("ini_text", fuzz::check_ini_text);
}
TEST(FuzzCorpus, Base64) {
  run_corpus("base64", fuzz::check_base64);
}
TEST(FuzzCorpus, Scrambler) {
  run_corpus("scrambler", fuzz::check_scrambler);
}

TEST(FuzzCorpus, SavedFiles) {
  const testing::TempDir dir;
  // This check also needs a place on disk, so the lambda adds a path inside the temporary folder,
  // the same one for each input.
  run_corpus("saved_files", [&](std::string_view input) {
    return fuzz::check_saved_files(input, dir.path() + "/game");
  });
}

}  // namespace
}  // namespace bonbonia
