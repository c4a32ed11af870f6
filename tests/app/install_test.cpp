// `cmake --install` as a packager runs it: the program finds its data from the install prefix,
// and the desktop finds the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_fixture.h"

namespace bonbonia {
namespace {

namespace fs = std::filesystem;

int shell(const std::string& command) {
  return std::system((command + " > /dev/null 2>&1").c_str());
}

bool on_path(const std::string& program) {
  return shell("command -v " + program) == 0;
}

TEST(Install, ThePrefixHoldsAWorkingGameAndItsDesktopEntries) {
  testing::TempDir prefix;
  ASSERT_EQ(shell("cmake --install " BONBONIA_BUILD_DIR " --prefix " + prefix.path()), 0);
  const std::string share = prefix.path() + "/share/";
  const std::string id = "org.bonbonia.Bonbonia";
  for (const std::string& file : std::initializer_list<std::string>{
           "bonbonia/levels.ini", "bonbonia/art/match_items.png", "bonbonia/fonts/DejaVuSans.ttf",
           "applications/" + id + ".desktop", "metainfo/" + id + ".metainfo.xml",
           "icons/hicolor/48x48/apps/" + id + ".png", "icons/hicolor/128x128/apps/" + id + ".png",
           "icons/hicolor/256x256/apps/" + id + ".png",
           "icons/hicolor/scalable/apps/" + id + ".svg"}) {
    EXPECT_TRUE(fs::is_regular_file(share + file)) << file;
  }
  // Moved away from the build tree, the binary still finds its pictures, fonts and levels.
  const std::string shot = prefix.path() + "/shot.png";
  const std::string log = prefix.path() + "/run.txt";
  ASSERT_EQ(std::system((prefix.path() + "/bin/bonbonia --headless --frames 60 --screenshot " +
                         shot + " > " + log + " 2>&1")
                            .c_str()),
            0);
  const std::string output = testing::read_file(log);
  EXPECT_EQ(output.find("cannot"), std::string::npos) << output;
  EXPECT_TRUE(fs::is_regular_file(shot));

  if (on_path("desktop-file-validate")) {
    EXPECT_EQ(shell("desktop-file-validate " + share + "applications/" + id + ".desktop"), 0);
  }
  // What a software centre shows beside the name: a picture, the web page and the licence.
  const std::string metainfo = testing::read_file(share + "metainfo/" + id + ".metainfo.xml");
  for (const char* part : {"<screenshot type=\"default\">",
                           "<image type=\"source\" width=\"720\" "
                           "height=\"1280\">https://",
                           "<url type=\"homepage\">https://", "<project_license>"}) {
    EXPECT_NE(metainfo.find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(fs::is_regular_file(BONBONIA_SOURCE_DIR "/docs/screenshot.png"));
  if (on_path("appstreamcli")) {
    EXPECT_EQ(shell("appstreamcli validate --no-net " + share + "metainfo/" + id + ".metainfo.xml"),
              0);
  }
}

}  // namespace
}  // namespace bonbonia
