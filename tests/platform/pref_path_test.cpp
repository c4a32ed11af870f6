// Where the player's progress is kept.
#include "platform/pref_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "data/data_fixture.h"
#include "support/scoped_env.h"

namespace bonbonia::testing {
namespace {

namespace fs = std::filesystem;

TEST(PrefPath, ProgressLivesInTheDataHomeUnderOneFolderOfTheGamesName) {
  // Two separate folders, so the path that comes back tells which variable it was built from.
  TempDir home, data_home;
  {
    ScopedEnv xdg("XDG_DATA_HOME", data_home.path().c_str());
    EXPECT_EQ(player_data_folder(), data_home.path() + "/bonbonia/");
    // Asking for the path also creates the folder, so a caller can write there at once.
    EXPECT_TRUE(fs::is_directory(data_home.path() + "/bonbonia"));
  }
  // With no XDG_DATA_HOME the path falls back to .local/share under HOME.
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv home_env("HOME", home.path().c_str());
  EXPECT_EQ(player_data_folder(), home.path() + "/.local/share/bonbonia/");
}

TEST(PrefPath, ProgressInTheEarlierDoubledFolderIsCopiedOverOnce) {
  TempDir data_home;
  ScopedEnv xdg("XDG_DATA_HOME", data_home.path().c_str());
  fs::create_directories(data_home.path() + "/Bonbonia/bonbonia");
  data_home.write("Bonbonia/bonbonia/settings.ini", "[settings]\nlevel=\"old\"\n");
  // This call does the copying itself, so the earlier settings must be in place before it.
  const std::string folder = player_data_folder();
  EXPECT_EQ(read_file(folder + "settings.ini"), "[settings]\nlevel=\"old\"\n");
  // Once the new folder holds progress, the earlier one is left alone.
  data_home.write("bonbonia/settings.ini", "new");
  // Only the earlier folder has this file, so a second copy would show even if it skipped files
  // already there.
  data_home.write("Bonbonia/bonbonia/levels.ini", "old levels");
  player_data_folder();
  EXPECT_EQ(read_file(folder + "settings.ini"), "new");
  EXPECT_FALSE(fs::exists(folder + "levels.ini"));
}

}  // namespace
}  // namespace bonbonia::testing
