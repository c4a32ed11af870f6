#include "level/screenshot.h"

#include <filesystem>

#include "core/game.h"

namespace bonbonia {

std::string screenshot_name(int n) {
  return "screen0" + std::to_string(n) + ".png";
}

void save_developer_screenshot(Game& game) {
  if (!game.screen) {
    game.log.line("screenshot skipped: no screen to draw on");
    return;
  }
  int n = 1;
  while (game.storage.has_writable_copy(screenshot_name(n))) ++n;
  const std::string path = game.storage.writable_path(screenshot_name(n));
  if (path.empty()) {
    game.log.line("screenshot skipped: no writable folder");
    return;
  }
  game.draw(*game.screen);
  // Like every file the game writes, it takes its name only once it is whole.
  const std::string temp = temporary_path(path);
  std::error_code ec;
  const bool drawn = game.screen->save_png(temp);
  if (drawn) std::filesystem::rename(temp, path, ec);
  if (!drawn || ec) {
    std::filesystem::remove(temp, ec);
    game.log.line("screenshot failed: cannot write " + path);
  }
}

}  // namespace bonbonia
