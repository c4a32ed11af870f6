#include "platform/desktop_overlay.h"

#include <array>

#include "engine/canvas.h"
#include "engine/label.h"
#include "platform/desktop_services.h"

namespace bonbonia {
namespace {

constexpr double kWidth = 720;
constexpr double kHeight = 1280;
constexpr double kMiddle = kWidth / 2;
constexpr Colour kShade{30, 10, 40, 200};
constexpr Colour kCard{255, 248, 252, 255};
constexpr Colour kInk{60, 20, 50, 255};
constexpr Colour kPink{230, 60, 140, 255};
constexpr Colour kPlum{165, 120, 155, 255};
constexpr Colour kAdYellow{255, 236, 140, 255};
constexpr Colour kAdRim{150, 110, 0, 255};
constexpr Colour kGreen{30, 150, 70, 255};
constexpr Colour kGrey{140, 130, 140, 255};

struct Corners {
  double x1, y1, x2, y2;
  // The edges count as inside.
  bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The pill of Close and OK, 180 by 84 round its centre.
constexpr double kButtonHalfWidth = 90;
constexpr double kButtonHalfHeight = 42;
// Centred on (360, 1105), this gives 270 to 450 across and 1063 to 1147 down.
constexpr Corners button_at(double x, double y) {
  return Corners{x - kButtonHalfWidth, y - kButtonHalfHeight, x + kButtonHalfWidth,
                 y + kButtonHalfHeight};
}

// The interstitial's card and its close button.
constexpr Corners kPanel{40, 110, 680, 1170};
constexpr double kCardCloseY = 1105;
// The service screens: a card the height of the canvas under a ribbon with the title, a row per
// achievement and the close button at the foot.
constexpr double kScreenY = 650;
constexpr double kRibbonY = 100;
constexpr double kTitleScale = 0.75;
constexpr double kFirstRowY = 214;
// Twenty rows end at 214 + 19 * 46 = 1088, which leaves 30 pixels above the top of Close at 1118.
// A further row would run into the button.
constexpr double kRowStep = 46;
constexpr double kScreenCloseY = 1160;
// A message box: a small card in the middle, its title, its text and OK.
constexpr double kBoxY = 640;
constexpr double kBoxTitleY = 560;
constexpr double kBoxTextY = 630;
constexpr double kBoxTextWrap = 460;
constexpr double kBoxOkY = 715;

struct Achievement {
  const char* title;
  const char* how;  // what earns it, in a few words
};

// Our own names for the twenty achievements and what earns each; the three that nothing posts
// say so rather than leave the player guessing.
constexpr std::array<Achievement, 20> kAchievements{{
    {"Ten Stars", "Collect 10 stars"},
    {"Quarter Century", "Collect 25 stars"},
    {"Fifty Stars", "Collect 50 stars"},
    {"Seventy-Five Stars", "Collect 75 stars"},
    {"A Hundred Stars", "Collect 100 stars"},
    {"Star Collector", "Collect 150 stars"},
    {"Two Hundred", "Collect 200 stars"},
    {"Star Hoarder", "Collect 300 stars"},
    {"Star Legend", "Collect 500 stars"},
    {"Sweet Secret", "A secret kept for a later update"},
    {"First City", "Complete Candy Town"},
    {"Second City", "Complete Little Candyville"},
    {"Third City", "Complete Downtown Candyville"},
    {"Fourth City", "Complete Candyborough"},
    {"Fifth City", "Complete Candytropolis"},
    {"Sixth City", "Complete Port Candy"},
    {"Seventh City", "Complete level 126 in Candy Plaza"},
    {"Hidden Treat", "A treat kept for a later update"},
    {"First Win", "Win your first level"},
    {"Last Candy", "Kept for a later update"},
}};

// Frames of the star picture for a row not yet earned and for one attained.
constexpr int kStarNotYet = 0;
constexpr int kStarAttained = 11;

TextStyle style(int font, Colour colour, HAlign h = HAlign::centre) {
  // Vertical centring means that every y given with this style is the middle of the text, not its
  // top.
  return TextStyle{font, colour, h, VAlign::middle};
}

void picture(Canvas& canvas, const SpriteSheet* sheet, int frame, double x, double y) {
  // A picture that was not supplied is skipped, and the text around it still draws.
  if (sheet) canvas.sprite(*sheet, frame, SpriteDraw{x, y});
}

}  // namespace

void DesktopOverlay::draw(Canvas& canvas) const {
  // The banner comes first so that a card's shade dims it along with the game.
  if (services_.banner_visible()) draw_banner(canvas);
  // At most one card is drawn, and an interstitial hides a service screen that is open at the same
  // time.
  if (services_.interstitial_up()) {
    draw_interstitial(canvas);
  } else if (services_.screen() == DesktopServices::Screen::achievements) {
    draw_achievements(canvas);
  } else if (services_.screen() == DesktopServices::Screen::leaderboard) {
    draw_leaderboard(canvas);
  } else if (services_.screen() == DesktopServices::Screen::message) {
    draw_message(canvas);
  }
  // Last, so the notice stays readable on top of a card.
  if (services_.toast_visible()) draw_toast(canvas);
}

bool DesktopOverlay::take(const InputEvent& event) {
  const bool card = services_.interstitial_up();
  const DesktopServices::Screen screen = services_.screen();
  // With no card up the event is left to the game; a banner or toast alone takes nothing.
  if (!card && screen == DesktopServices::Screen::none) return false;
  // The game must hear of these even under a card, so they pass through and leave the card open.
  if (event.type == InputEvent::Type::suspend || event.type == InputEvent::Type::resume ||
      event.type == InputEvent::Type::focus_lost) {
    return false;
  }
  // Return, Space, Escape (and A, B) close it too: its one button is the focused one.
  const InputEvent::Key key = key_of(event);
  const bool closes = key == InputEvent::Key::enter || key == InputEvent::Key::space ||
                      key == InputEvent::Key::escape;
  // Presses, moves and other keys are swallowed here so that the game underneath does not react to
  // them. The card acts on the release alone, wherever the press began.
  if (!closes && event.type != InputEvent::Type::release) return true;
  if (closes) {
    if (card) {
      services_.close_interstitial();
    } else {
      services_.close_screen();
    }
    return true;
  }
  if (card) {
    // A release beside the button leaves the card up but is still taken.
    if (button_at(kMiddle, kCardCloseY).contains(event.x, event.y)) services_.close_interstitial();
    return true;
  }
  // The message box has its button higher up: OK reaches from 673 to 757, while Close on the other
  // screens reaches from 1118 to 1202.
  const double close_y = screen == DesktopServices::Screen::message ? kBoxOkY : kScreenCloseY;
  if (button_at(kMiddle, close_y).contains(event.x, event.y)) services_.close_screen();
  return true;
}

// Marked as an advert, and it is our own: the house banner never shows anyone else's.
void DesktopOverlay::draw_banner(Canvas& canvas) const {
  const ServiceRecord& r = services_.record();
  const double x1 = r.banner_x, y1 = r.banner_y;
  const double x2 = x1 + services_.banner_width(), y2 = y1 + services_.banner_height();
  canvas.round_rect(x1, y1, x2, y2, 8, kAdYellow, false);
  canvas.round_rect(x1, y1, x2, y2, 8, kAdRim, true);
  // The tag runs from x1 + 6 to x1 + 44, so its label is centred at x1 + 25. The slogan is centred
  // in what remains to the right: a banner from 200 to 520 puts it at (244 + 520) / 2 = 382.
  canvas.round_rect(x1 + 6, y1 + 10, x1 + 44, y2 - 10, 4, kAdRim, false);
  canvas.text("Ad", x1 + 25, (y1 + y2) / 2, style(fonts_.small, kAdYellow));
  canvas.text("Bonbonia - a sweet a day!", (x1 + 44 + x2) / 2, (y1 + y2) / 2,
              style(fonts_.small, kInk));
}

void DesktopOverlay::draw_interstitial(Canvas& canvas) const {
  // The shade is partly transparent, so the game stays dimly visible around the card.
  canvas.rect(0, 0, kWidth, kHeight, kShade, false);
  canvas.round_rect(kPanel.x1, kPanel.y1, kPanel.x2, kPanel.y2, 30, kCard, false);
  // The tag is 80 by 50, which puts its centre 70 right of and 55 below the panel's corner, where
  // the label goes.
  canvas.round_rect(kPanel.x1 + 30, kPanel.y1 + 30, kPanel.x1 + 110, kPanel.y1 + 80, 8, kAdRim,
                    false);
  canvas.text("Ad", kPanel.x1 + 70, kPanel.y1 + 55, style(fonts_.medium, kAdYellow));
  canvas.text("Bonbonia", kMiddle, 420, style(fonts_.large, kPink));
  canvas.text("A house advert between levels.", kMiddle, 560, style(fonts_.medium, kInk));
  canvas.text("Nothing here is sent anywhere.", kMiddle, 620, style(fonts_.small, kGrey));
  canvas.text("Thanks for playing!", kMiddle, 760, style(fonts_.medium, kInk));
  draw_button(canvas, "Close", kMiddle, kCardCloseY);
}

// The game's panel card under its header ribbon, as the level's panels stand, with Close at
// its foot.
void DesktopOverlay::draw_screen_card(Canvas& canvas, const char* title) const {
  // Each layer covers the one before, so the order is shade, card, ribbon, title. Callers add
  // their rows afterwards for the same reason.
  canvas.rect(0, 0, kWidth, kHeight, kShade, false);
  picture(canvas, pictures_.screen, 0, kMiddle, kScreenY);
  picture(canvas, pictures_.ribbon, 0, kMiddle, kRibbonY);
  TextStyle heading = style(fonts_.title, kCard);
  heading.scale = kTitleScale;
  canvas.text(title, kMiddle, kRibbonY - 4, heading);
  draw_button(canvas, "Close", kMiddle, kScreenCloseY);
}

void DesktopOverlay::draw_achievements(Canvas& canvas) const {
  draw_screen_card(canvas, "ACHIEVEMENTS");
  // Achievement numbers start at 1 and the table at 0, hence n - 1 for both row and entry. Number
  // 7 stands at 214 + 6 * 46 = 490, with its title at 479 and its explanation at 501. The limit
  // has to match the table's length.
  for (int n = 1; n <= 20; ++n) {
    const double y = kFirstRowY + kRowStep * (n - 1);
    const bool got = services_.attained(n);
    const Achievement& a = kAchievements[n - 1];
    picture(canvas, pictures_.star, got ? kStarAttained : kStarNotYet, 88, y);
    canvas.text(a.title, 122, y - 11, style(fonts_.small, kInk, HAlign::left));
    canvas.text(a.how, 122, y + 11, style(fonts_.small, kPlum, HAlign::left));
    // Aligned on its right edge, so both wordings end at 636.
    canvas.text(got ? "Attained" : "Not yet", 636, y,
                style(fonts_.small, got ? kGreen : kGrey, HAlign::right));
  }
}

void DesktopOverlay::draw_leaderboard(Canvas& canvas) const {
  draw_screen_card(canvas, "LEADERBOARD");
  canvas.text("Overall score", kMiddle, 300, style(fonts_.medium, kInk));
  canvas.text("1.  You", 100, 400, style(fonts_.medium, kInk, HAlign::left));
  // The temporary Label lives until the end of this statement, which covers the call that reads
  // its view; the view must not be kept beyond it.
  canvas.text(Label().add(static_cast<int>(services_.best_score())).view(), 620, 400,
              style(fonts_.medium, kPink, HAlign::right));
  canvas.text("Only this computer's best score is kept.", kMiddle, 520, style(fonts_.small, kGrey));
}

// The plain message box a phone would show, as a small card of the game's own.
void DesktopOverlay::draw_message(Canvas& canvas) const {
  const MessageBoxRecord& m = services_.message();
  canvas.rect(0, 0, kWidth, kHeight, kShade, false);
  picture(canvas, pictures_.box, 0, kMiddle, kBoxY);
  canvas.text(m.title, kMiddle, kBoxTitleY, style(fonts_.large, kPink));
  TextStyle text = style(fonts_.medium, kInk);
  // Longer text wraps and spreads both up and down from its middle at 630. OK starts at 673, so
  // there are 43 pixels below that middle before the text meets the button.
  text.wrap_width = kBoxTextWrap;
  canvas.text(m.text, kMiddle, kBoxTextY, text);
  draw_button(canvas, "OK", kMiddle, kBoxOkY);
}

void DesktopOverlay::draw_button(Canvas& canvas, const char* caption, double x, double y) const {
  // Without a picture a plain pill is drawn, its corner radius of half the height giving round
  // ends. The area that take() tests is the pill's in both cases, so a picture of another size
  // would not change where a release counts.
  if (pictures_.button) {
    canvas.sprite(*pictures_.button, 0, SpriteDraw{x, y});
  } else {
    const Corners b = button_at(x, y);
    canvas.round_rect(b.x1, b.y1, b.x2, b.y2, kButtonHalfHeight, kPink, false);
  }
  canvas.text(caption, x, y, style(fonts_.medium, kInk));
}

void DesktopOverlay::draw_toast(Canvas& canvas) const {
  // A box of 180 by 60 centred on (360, 1130). It can lie over a card's Close button, but take()
  // ignores it, so a release there still reaches the button.
  canvas.round_rect(270, 1100, 450, 1160, 24, kShade, false);
  canvas.text("Copied", kWidth / 2, 1130, style(fonts_.medium, kCard));
}

}  // namespace bonbonia
