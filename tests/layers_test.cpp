// The include rule of src/: every `#include "folder/..."` reaches the file's own folder or one
// that the layer order lets it reach. docs/architecture.md draws the same layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {
namespace {

namespace fs = std::filesystem;

// The game's layers, lowest first: a folder may include itself and any folder before it. What
// sits higher reaches down only through hooks that the composition root (scenes) fills in.
constexpr std::array<std::string_view, 11> kLayers{
    "engine", "core",  "data",     "services", "scoring", "board",
    "level",  "menus", "devtools", "scenes",   "app",
};
// Beside the layers: the platform implements the engine's interfaces on SDL2, builds on the
// engine alone, and only the app, which picks a platform, includes it.
constexpr std::string_view kPlatform = "platform";
constexpr std::string_view kPlatformUser = "app";
// Headers of a lower layer that a folder may still not include: the data layer works on the
// state record and the files (core/game_data.h), never on the whole game.
constexpr std::array<std::array<std::string_view, 2>, 1> kBarred{{{"data", "core/game.h"}}};

std::optional<size_t> rank(std::string_view folder) {
  const auto at = std::find(kLayers.begin(), kLayers.end(), folder);
  if (at == kLayers.end()) return std::nullopt;
  return static_cast<size_t>(at - kLayers.begin());
}

// The header a line includes with quotes ("board/items.h"), if it is such a line.
std::optional<std::string> quoted_include(std::string_view line) {
  const auto skip_blanks = [&] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skip_blanks();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skip_blanks();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  skip_blanks();
  if (!line.starts_with('"')) return std::nullopt;
  const size_t end = line.find('"', 1);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(1, end - 1));
}

// Whether a file in `from` may include `header` ("board/items.h").
bool may_include(std::string_view from, std::string_view header) {
  const std::string_view to = header.substr(0, header.find('/'));
  for (const auto& [folder, barred] : kBarred) {
    if (from == folder && header == barred) return false;
  }
  if (from == to) return true;
  if (from == kPlatform) return to == "engine";
  if (to == kPlatform) return from == kPlatformUser;
  const auto a = rank(from), b = rank(to);
  return a && b && *b < *a;
}

TEST(Layers, TheRuleLetsALayerReachDownOnly) {
  struct Case {
    std::string_view from;
    std::string_view header;
    bool allowed;
  };
  constexpr Case kCases[] = {
      {"board", "board/items.h", true},       {"level", "board/items.h", true},
      {"board", "level/lvl_over.h", false},   {"core", "scenes/game_wiring.h", false},
      {"services", "data/split.h", true},     {"data", "services/sounds.h", false},
      {"data", "core/game_state.h", true},    {"data", "core/game.h", false},
      {"platform", "engine/canvas.h", true},  {"platform", "core/game.h", false},
      {"app", "platform/sdl_canvas.h", true}, {"scenes", "platform/sdl_canvas.h", false},
      {"engine", "core/game.h", false},       {"board", "nowhere/file.h", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(may_include(c.from, c.header), c.allowed) << c.from << " -> " << c.header;
  }
}

TEST(Layers, EverySourceFileIncludesOnlyWhatItsLayerMayReach) {
  const fs::path src = fs::path(BONBONIA_SOURCE_DIR) / "src";
  std::vector<std::string> wrong;
  std::vector<std::string> folders_seen;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), src).string();
    const std::string from = name.substr(0, name.find('/'));
    folders_seen.push_back(from);
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      const std::optional<std::string> header = quoted_include(line);
      if (header && !may_include(from, *header)) {
        wrong.push_back(name + ":" + std::to_string(n) + " includes " + *header);
      }
    }
  }
  // Each layer has files, so that the walk above saw the tree it was meant to.
  for (const std::string_view folder : kLayers) {
    EXPECT_NE(std::find(folders_seen.begin(), folders_seen.end(), folder), folders_seen.end())
        << folder;
  }
  std::string report;
  for (const std::string& w : wrong) report += w + "\n";
  EXPECT_TRUE(wrong.empty()) << report;
}

}  // namespace
}  // namespace bonbonia
