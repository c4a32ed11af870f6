#pragma once

namespace bonbonia {

// One input event, in canvas units; handled by the frame after it arrives.
struct InputEvent {
  // suspend / resume: the platform sent the game away (minimised, in the background) and
  // brought it back. focus_lost: the desktop window is no longer the one the keyboard types
  // into (the game may pause on it). pad: a game controller's button.
  enum class Type {
    press,
    release,
    right_press,
    right_release,
    move,
    key,
    suspend,
    resume,
    pad,
    focus_lost
  };
  // escape: also a phone's Back. enter: Return.
  enum class Key { none, f9, escape, left, right, up, down, space, enter, tab, p, pause };
  // A game controller's buttons the game reads; the left stick arrives as the d-pad.
  enum class Pad { none, a, b, start, left, right, up, down };

  Type type = Type::move;  // what happened
  double x = 0;            // pointer position
  double y = 0;
  Key key = Key::none;  // for Type::key
  Pad pad = Pad::none;  // for Type::pad
};

// The key a controller button does the work of: A is Return, B Escape, Start Pause, the d-pad
// the arrows.
constexpr InputEvent::Key key_of(InputEvent::Pad pad) {
  using Key = InputEvent::Key;
  using Pad = InputEvent::Pad;
  switch (pad) {
    case Pad::a:
      return Key::enter;
    case Pad::b:
      return Key::escape;
    case Pad::start:
      return Key::pause;
    case Pad::left:
      return Key::left;
    case Pad::right:
      return Key::right;
    case Pad::up:
      return Key::up;
    case Pad::down:
      return Key::down;
    case Pad::none:
      break;
  }
  return Key::none;
}

// The key an event stands for: its own, a controller button's, else none.
constexpr InputEvent::Key key_of(const InputEvent& e) {
  if (e.type == InputEvent::Type::key) return e.key;
  if (e.type == InputEvent::Type::pad) return key_of(e.pad);
  return InputEvent::Key::none;
}

}  // namespace bonbonia
