#include "level/screenshot.h"

#include <filesystem>

#include "core/game.h"
#include "level/screenshot_toast.h"

namespace bonbonia {

namespace {

// The toast stands in the middle of the screen, over the board, clear of every HUD band.
constexpr double kToastX = 360;
constexpr double kToastY = 640;

void tell(Game& game, const std::string& text) {
  spawn<ScreenshotToast>(game, kToastX, kToastY, text);
}

}  // namespace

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
  // The last toast is not part of the picture.
  game.scene().remove_all(kind_screenshot_toast);
  if (path.empty()) {
    game.log.line("screenshot skipped: no writable folder");
    tell(game, "Screenshot not saved");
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
    tell(game, "Screenshot not saved");
    return;
  }
  tell(game, "Screenshot saved: " + screenshot_name(n));
}

}  // namespace bonbonia
