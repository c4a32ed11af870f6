#pragma once

#include "engine/input_event.h"

namespace bonbonia {

class Canvas;
class DesktopServices;

// The fonts the overlay writes with, as indices into the game's font table.
struct OverlayFonts {
  int small = 0;
  int medium = 0;
  int large = 0;
};

// What the desktop services show over the game: the house banner at the bottom, the
// interstitial card, the achievements and leaderboard screens and the "Copied" toast.
class DesktopOverlay {
 public:
  DesktopOverlay(DesktopServices& services, OverlayFonts fonts)
      : services_(services), fonts_(fonts) {}

  void draw(Canvas& canvas) const;
  // True when a card or a screen is up: it takes the pointer, and a release on its close
  // button closes it.
  bool take(const InputEvent& event);

 private:
  void draw_banner(Canvas& canvas) const;
  void draw_interstitial(Canvas& canvas) const;
  void draw_achievements(Canvas& canvas) const;
  void draw_leaderboard(Canvas& canvas) const;
  void draw_close(Canvas& canvas) const;
  void draw_toast(Canvas& canvas) const;

  DesktopServices& services_;
  OverlayFonts fonts_;
};

}  // namespace bonbonia
