#pragma once

#include "engine/input_event.h"
#include "engine/sprite_sheet.h"

namespace bonbonia {

class Canvas;
class DesktopServices;

// The fonts the overlay writes with, as indices into the game's font table.
struct OverlayFonts {
  int small = 0;
  int medium = 0;
  int large = 0;
  int title = 0;  // the screens' titles, on their ribbons: capitals of the game's picture font
};

// The game's pictures the service screens and message boxes are drawn with, so that they look
// like the game's own panels; a missing one is left out.
struct OverlayPictures {
  const SpriteSheet* screen = nullptr;  // the achievements and leaderboard card
  const SpriteSheet* box = nullptr;     // a message box's card
  const SpriteSheet* ribbon = nullptr;  // the header ribbon a screen's title stands on
  const SpriteSheet* button = nullptr;  // the pill of Close and OK
  const SpriteSheet* star = nullptr;    // an achievement's mark: frame 0 not yet, 11 attained
};

// What the desktop services show over the game: the house banner at the bottom, the
// interstitial card, the achievements and leaderboard screens, message boxes and the "Copied"
// toast.
class DesktopOverlay {
 public:
  DesktopOverlay(DesktopServices& services, OverlayFonts fonts, OverlayPictures pictures = {})
      : services_(services), fonts_(fonts), pictures_(pictures) {}

  void draw(Canvas& canvas) const;
  // True when a card, a screen or a message box is up: it takes the pointer, and a release on
  // its Close or OK button closes it.
  bool take(const InputEvent& event);

 private:
  void draw_banner(Canvas& canvas) const;
  void draw_interstitial(Canvas& canvas) const;
  void draw_screen_card(Canvas& canvas, const char* title) const;
  void draw_achievements(Canvas& canvas) const;
  void draw_leaderboard(Canvas& canvas) const;
  void draw_message(Canvas& canvas) const;
  void draw_button(Canvas& canvas, const char* caption, double x, double y) const;
  void draw_toast(Canvas& canvas) const;

  DesktopServices& services_;
  OverlayFonts fonts_;
  OverlayPictures pictures_;
};

}  // namespace bonbonia
