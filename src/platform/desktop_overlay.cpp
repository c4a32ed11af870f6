/*
 * Paints the desktop services' adverts, screens and toast over the game and takes input while a
 * card or screen is up. It keeps no display state of its own: draw() reads what is up from the
 * services, and take() closes things by calling back into them. Both give the interstitial
 * precedence over a screen, and that order must stay the same in both, or a release would close
 * something other than what is seen. Positions are in a 720 by 1280 picture.
 */
#include "platform/desktop_overlay.h"

#include <array>

#include "engine/canvas.h"
#include "engine/label.h"
#include "platform/desktop_services.h"

namespace bonbonia {
namespace {

constexpr double kWidth = 720;
constexpr double kHeight = 1280;
constexpr Colour kShade{30, 10, 40, 200};
constexpr Colour kCard{255, 248, 252, 255};
constexpr Colour kInk{60, 20, 50, 255};
constexpr Colour kPink{230, 60, 140, 255};
constexpr Colour kAdYellow{255, 236, 140, 255};
constexpr Colour kAdRim{150, 110, 0, 255};
constexpr Colour kGreen{30, 150, 70, 255};
constexpr Colour kGrey{140, 130, 140, 255};

struct Box {
  double x1, y1, x2, y2;
  // Edges count as inside.
  bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Shared by draw_close and take, so the picture and the area that reacts stay together.
constexpr Box kCloseButton{260, 1070, 460, 1140};
constexpr Box kPanel{40, 110, 680, 1170};

// Our own names for the twenty achievements.
constexpr std::array<const char*, 20> kTitles{
    "Ten Stars",      "Quarter Century", "Fifty Stars",  "Seventy-Five Stars", "A Hundred Stars",
    "Star Collector", "Two Hundred",     "Star Hoarder", "Star Legend",        "Sweet Secret",
    "First City",     "Second City",     "Third City",   "Fourth City",        "Fifth City",
    "Sixth City",     "Seventh City",    "Hidden Treat", "First Win",          "Last Candy"};

// Text is centred vertically on the `y` it is given, so callers pass the middle of a line or box.
TextStyle style(int font, Colour colour, HAlign h = HAlign::centre) {
  return TextStyle{font, colour, h, VAlign::middle};
}

}  // namespace

void DesktopOverlay::draw(Canvas& canvas) const {
  // Painting order matters: the banner goes first so that a card's shade covers it, and the toast
  // last so that it stays on top.
  if (services_.banner_visible()) draw_banner(canvas);
  // An interstitial hides an open screen without closing it; the screen is drawn again once the
  // card is gone.
  if (services_.interstitial_up()) {
    draw_interstitial(canvas);
  } else if (services_.screen() == DesktopServices::Screen::achievements) {
    draw_achievements(canvas);
  } else if (services_.screen() == DesktopServices::Screen::leaderboard) {
    draw_leaderboard(canvas);
  }
  if (services_.toast_visible()) draw_toast(canvas);
}

bool DesktopOverlay::take(const InputEvent& event) {
  const bool card = services_.interstitial_up();
  if (!card && services_.screen() == DesktopServices::Screen::none) return false;
  // These pass through even under a card, so the game still learns that it is being suspended or
  // resumed.
  if (event.type == InputEvent::Type::suspend || event.type == InputEvent::Type::resume) {
    return false;
  }
  // Only a release closes; a press on the button is merely swallowed.
  if (event.type == InputEvent::Type::release && kCloseButton.contains(event.x, event.y)) {
    // With both up, the first release closes the card and a second is needed for the screen
    // beneath.
    if (card) {
      services_.close_interstitial();
    } else {
      services_.close_screen();
    }
  }
  // Everything else is taken, keys and releases outside the button included, so nothing reaches
  // the game below.
  return true;
}

// Marked as an advert, and it is our own: the house banner never shows anyone else's.
void DesktopOverlay::draw_banner(Canvas& canvas) const {
  const ServiceRecord& r = services_.record();
  // The position comes from the record and the size from the services, so the parts below are laid
  // out relative to this corner.
  const double x1 = r.banner_x, y1 = r.banner_y;
  const double x2 = x1 + services_.banner_width(), y2 = y1 + services_.banner_height();
  canvas.round_rect(x1, y1, x2, y2, 8, kAdYellow, false);
  canvas.round_rect(x1, y1, x2, y2, 8, kAdRim, true);
  canvas.round_rect(x1 + 6, y1 + 10, x1 + 44, y2 - 10, 4, kAdRim, false);
  // The badge spans x1 + 6 to x1 + 44, which puts its middle at x1 + 25.
  canvas.text("Ad", x1 + 25, (y1 + y2) / 2, style(fonts_.small, kAdYellow));
  // Centred in the space right of the badge: a banner 320 wide at x 0 has its text at (44 + 320) /
  // 2 = 182.
  canvas.text("Bonbonia - a sweet a day!", (x1 + 44 + x2) / 2, (y1 + y2) / 2,
              style(fonts_.small, kInk));
}

void DesktopOverlay::draw_interstitial(Canvas& canvas) const {
  // The shade covers the whole picture, dimming the game and any banner.
  canvas.rect(0, 0, kWidth, kHeight, kShade, false);
  canvas.round_rect(kPanel.x1, kPanel.y1, kPanel.x2, kPanel.y2, 30, kCard, false);
  canvas.round_rect(kPanel.x1 + 30, kPanel.y1 + 30, kPanel.x1 + 110, kPanel.y1 + 80, 8, kAdRim,
                    false);
  canvas.text("Ad", kPanel.x1 + 70, kPanel.y1 + 55, style(fonts_.medium, kAdYellow));
  canvas.text("Bonbonia", kWidth / 2, 420, style(fonts_.large, kPink));
  canvas.text("A house advert between levels.", kWidth / 2, 560, style(fonts_.medium, kInk));
  canvas.text("Nothing here is sent anywhere.", kWidth / 2, 620, style(fonts_.small, kGrey));
  canvas.text("Thanks for playing!", kWidth / 2, 760, style(fonts_.medium, kInk));
  draw_close(canvas);
}

void DesktopOverlay::draw_achievements(Canvas& canvas) const {
  canvas.rect(0, 0, kWidth, kHeight, kShade, false);
  canvas.round_rect(kPanel.x1, kPanel.y1, kPanel.x2, kPanel.y2, 30, kCard, false);
  canvas.text("Achievements", kWidth / 2, 160, style(fonts_.large, kPink));
  for (int n = 1; n <= 20; ++n) {
    // Rows run from y 242 for the first to 1040 for the twentieth, just above the close button's
    // top at 1070. Another row would run into it.
    const double y = 200 + 42 * n;
    const bool got = services_.attained(n);
    // Achievements are numbered from 1 but kTitles is indexed from 0.
    canvas.text(Label().add(n).add(". ").add(kTitles[n - 1]).view(), 80, y,
                style(fonts_.small, got ? kInk : kGrey, HAlign::left));
    canvas.text(got ? "Attained" : "Not yet", 640, y,
                style(fonts_.small, got ? kGreen : kGrey, HAlign::right));
  }
  draw_close(canvas);
}

void DesktopOverlay::draw_leaderboard(Canvas& canvas) const {
  canvas.rect(0, 0, kWidth, kHeight, kShade, false);
  canvas.round_rect(kPanel.x1, kPanel.y1, kPanel.x2, kPanel.y2, 30, kCard, false);
  canvas.text("Leaderboard", kWidth / 2, 160, style(fonts_.large, kPink));
  canvas.text("Overall score", kWidth / 2, 300, style(fonts_.medium, kInk));
  canvas.text("1.  You", 100, 400, style(fonts_.medium, kInk, HAlign::left));
  canvas.text(Label().add(static_cast<int>(services_.best_score())).view(), 620, 400,
              style(fonts_.medium, kPink, HAlign::right));
  canvas.text("Only this computer's best score is kept.", kWidth / 2, 520,
              style(fonts_.small, kGrey));
  draw_close(canvas);
}

void DesktopOverlay::draw_close(Canvas& canvas) const {
  const Box& b = kCloseButton;
  canvas.round_rect(b.x1, b.y1, b.x2, b.y2, 30, kPink, false);
  canvas.text("Close", (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, style(fonts_.medium, kCard));
}

// Its box overlaps the lower part of the close button, but take() ignores the toast, so the button
// still reacts there.
void DesktopOverlay::draw_toast(Canvas& canvas) const {
  canvas.round_rect(270, 1100, 450, 1160, 24, kShade, false);
  canvas.text("Copied", kWidth / 2, 1130, style(fonts_.medium, kCard));
}

}  // namespace bonbonia
