#pragma once

#include <string>
#include <utility>

#include "core/game_entity.h"

namespace bonbonia {

// A moment's word over everything in the level on what the developer's F9 did: "Screenshot
// saved" with the file's name, or "Screenshot not saved" (the debug log says why).
class ScreenshotToast : public GameEntity {
 public:
  static constexpr int kShownFrames = 120;

  explicit ScreenshotToast(std::string message)
      : GameEntity(kind_screenshot_toast), text(std::move(message)) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { gone = 0 };

  std::string text;  // what it says
};

}  // namespace bonbonia
