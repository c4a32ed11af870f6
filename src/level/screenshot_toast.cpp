/*
 * Shows one message on a dark pill sized to its text, and removes itself when the timer armed at
 * creation fires.
 */
#include "level/screenshot_toast.h"

#include "core/fonts.h"

namespace bonbonia {
namespace {

constexpr Colour kShade{30, 10, 40, 210};
constexpr double kPadding = 24;
constexpr double kHalfHeight = 30;

}  // namespace

void ScreenshotToast::on_create() {
  depth = -1000;        // over everything in the scene
  set_box(0, 0, 0, 0);  // never in the way of a tap
  set_timer(gone, kShownFrames);
}

void ScreenshotToast::on_timer(int timer) {
  if (timer == gone) scene().remove(*this);
}

void ScreenshotToast::on_draw(Canvas& canvas) {
  // Measured in the font the text is drawn with, so the pill fits its message: a width of 200
  // gives 100 + 24 = 124.
  const double half_width = canvas.text_width(font_medium, text) / 2 + kPadding;
  canvas.round_rect(x - half_width, y - kHalfHeight, x + half_width, y + kHalfHeight, kHalfHeight,
                    kShade, false);
  canvas.text(text, x, y, TextStyle{font_medium, kWhite, HAlign::centre, VAlign::middle});
}

void ScreenshotToast::report_fields(FieldReport& out) const {
  out.field("text", text);
}

}  // namespace bonbonia
