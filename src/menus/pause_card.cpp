/*
 * Implements the card shown while a level is paused: which events start the pause, how input works
 * the card, and how it is drawn. pauses_level decides whether an event pauses, and level_paused
 * makes the music follow. While paused, releases and keys go through pause_card_input, which
 * either moves the focus or runs an action through act(). The focused button's index lives in
 * game.focus.card, shared by input, drawing and the reported name.
 */
#include "menus/pause_card.h"

#include <algorithm>
#include <array>

#include "core/fonts.h"
#include "core/game.h"
#include "core/sprites.h"
#include "services/game_service.h"
#include "services/music.h"

namespace bonbonia {
namespace {

using Key = InputEvent::Key;

enum class Action { resume, restart, quit };

struct CardButton {
  const char* caption;
  const char* name;  // in the dump's `input`
  Action action;
  Colour face;
  Colour rim;
};

// Array order is the order on screen and the meaning of game.focus.card: 0 resumes, 1 restarts, 2
// quits. The index is used unchecked, so it must stay within this array.
constexpr std::array<CardButton, 3> kButtons{{
    {"Resume", "pause_resume", Action::resume, {86, 196, 92, 255}, {34, 120, 48, 255}},
    {"Restart", "pause_restart", Action::restart, {255, 160, 52, 255}, {176, 90, 16, 255}},
    {"Quit to the menu", "pause_quit", Action::quit, {236, 104, 158, 255}, {150, 40, 92, 255}},
}};

constexpr double kMiddle = kCanvasWidth / 2;
constexpr double kCardTop = 360, kCardBottom = 900, kCardHalfWidth = 260, kCardRadius = 44;
constexpr double kRim = 14;
constexpr double kTitleY = 372;
constexpr double kFirstButtonY = 560, kButtonStep = 116;
constexpr double kButtonHalfWidth = 180, kButtonHalfHeight = 44;
constexpr double kRingThick = 6;

constexpr Colour kShade{250, 214, 230, 255};  // the backdrop's pink, opaque: the board is hidden
constexpr Colour kSweetGlow{255, 255, 255, 70};
constexpr Colour kCardRim{233, 84, 142, 255};
constexpr Colour kCardFace{255, 246, 250, 255};
constexpr Colour kHighlight{255, 255, 255, 90};
constexpr Colour kInk{72, 24, 52, 255};

// A few soft sweets on the shade, so the pause reads as the game's and not as a blank screen.
struct Dot {
  double x, y, size;
};
constexpr std::array<Dot, 6> kDots{{{90, 170, 110},
                                    {610, 240, 80},
                                    {130, 1060, 90},
                                    {600, 1120, 130},
                                    {360, 1000, 60},
                                    {300, 150, 50}}};

// Hit testing, drawing and the focus ring all take their box from here, so they cannot disagree.
// Button 1 is centred at 560 + 116 = 676 and spans 632 to 720; button 0 ends at 604, which leaves
// a gap of 28.
Box button_box(size_t n) {
  const double y = kFirstButtonY + kButtonStep * static_cast<double>(n);
  return Box{kMiddle - kButtonHalfWidth, y - kButtonHalfHeight, kMiddle + kButtonHalfWidth,
             y + kButtonHalfHeight};
}

void act(Game& game, Action action) {
  // Every action ends the pause first; for Resume that is all there is to do.
  game.end_pause();
  if (action == Action::resume) return;
  // As the settings fan's buttons do, without a frame of the level in between.
  send_game_event(game, action == Action::restart ? "Restarted_level" : "Quit_level");
  game.goto_scene(action == Action::restart ? "level1_room" : "menu_room");
  game.enter_scene_now();
}

// Tab wraps round while the arrows stop at the ends: from button 2, Tab goes to 0 but Down stays
// on 2. Other keys leave the focus where it is.
void move_focus(Game& game, Key key) {
  const int count = static_cast<int>(kButtons.size());
  int& at = game.focus.card;
  if (key == Key::tab) at = (at + 1) % count;
  if (key == Key::down || key == Key::right) at = std::min(at + 1, count - 1);
  if (key == Key::up || key == Key::left) at = std::max(at - 1, 0);
}

void draw_button(Canvas& canvas, const CardButton& b, const Box& box) {
  const double r = kButtonHalfHeight;
  canvas.round_rect(box.left, box.top, box.right, box.bottom, r, b.rim, false);
  // The face is inset 4 units at the top and sides but 6 at the bottom, so the rim shows thicker
  // below.
  canvas.round_rect(box.left + 4, box.top + 4, box.right - 4, box.bottom - 6, r - 4, b.face, false);
  // The top highlight of the game's pills.
  canvas.round_rect(box.left + 18, box.top + 9, box.right - 18, box.top + 30, 10, kHighlight,
                    false);
  canvas.text(b.caption, kMiddle, (box.top + box.bottom) / 2,
              TextStyle{font_medium, kWhite, HAlign::centre, VAlign::middle});
}

}  // namespace

// Losing the focus pauses only when the player's setting is on, whereas P and Pause work whatever
// the setting. Outside the level scene nothing pauses.
bool pauses_level(const Game& game, const InputEvent& event) {
  if (game.scene_name() != "level1_room") return false;
  if (event.type == InputEvent::Type::focus_lost) return game.state.pause_on_focus_loss == 1;
  const Key key = key_of(event);
  return key == Key::p || key == Key::pause;
}

void level_paused(Game& game, bool paused) {
  if (paused) {
    pause_music_while_away(game);
  } else {
    resume_music_after_away(game);
  }
}

void pause_card_input(Game& game, const InputEvent& event) {
  using Type = InputEvent::Type;
  if (event.type == Type::release) {
    for (size_t n = 0; n < kButtons.size(); ++n) {
      // A release that hits no button falls through the loop and leaves the card up with its focus
      // unchanged.
      if (!button_box(n).contains(event.x, event.y)) continue;
      // The focus follows the pointer's choice, so it agrees with the button acted on.
      game.focus.card = static_cast<int>(n);
      act(game, kButtons[n].action);
      return;
    }
    return;
  }
  switch (const Key key = key_of(event)) {
    case Key::enter:
    case Key::space:
      act(game, kButtons[static_cast<size_t>(game.focus.card)].action);
      break;
    case Key::escape:
    case Key::p:
    case Key::pause:
      act(game, Action::resume);
      break;
    default:
      // Keys without an action of their own end up here, and move_focus ignores those it does not
      // know.
      move_focus(game, key);
      break;
  }
}

// Paints from back to front: the shade, the sweets, the card, its title, the buttons and last the
// ring. Later shapes cover earlier ones, so the order matters.
void draw_pause_card(const Game& game, Canvas& canvas) {
  if (!game.paused()) return;
  canvas.rect(0, 0, kCanvasWidth, kCanvasHeight, kShade, false);
  for (const Dot& d : kDots) {
    // The corner radius equals half the side, which turns each square into a circle.
    canvas.round_rect(d.x - d.size, d.y - d.size, d.x + d.size, d.y + d.size, d.size, kSweetGlow,
                      false);
  }
  const double left = kMiddle - kCardHalfWidth, right = kMiddle + kCardHalfWidth;
  canvas.round_rect(left, kCardTop, right, kCardBottom, kCardRadius, kCardRim, false);
  // Taking the rim's 14 off the radius as well leaves 30, so the inner corners run parallel to the
  // outer ones.
  canvas.round_rect(left + kRim, kCardTop + kRim, right - kRim, kCardBottom - kRim,
                    kCardRadius - kRim, kCardFace, false);
  canvas.sprite(sprites::message_end_level_header, 0, SpriteDraw{.x = kMiddle, .y = kTitleY});
  canvas.text("Paused", kMiddle, kTitleY,
              TextStyle{font_large, kWhite, HAlign::centre, VAlign::middle});
  for (size_t n = 0; n < kButtons.size(); ++n) draw_button(canvas, kButtons[n], button_box(n));
  // Drawn after all the buttons so that none of them can cover the ring.
  draw_ring(canvas, button_box(static_cast<size_t>(game.focus.card)), kFocusGold, kRingThick);
  canvas.text("P, Pause or Start to play on", kMiddle, kCardBottom - 50,
              TextStyle{font_small, kInk, HAlign::centre, VAlign::middle});
}

const char* pause_card_focus_name(const Game& game) {
  return kButtons[static_cast<size_t>(game.focus.card)].name;
}

}  // namespace bonbonia
