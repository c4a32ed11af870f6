#pragma once

namespace bonbonia {

// One input event, in canvas units; handled by the frame after it arrives.
struct InputEvent {
  // suspend / resume: the platform sent the game away (minimised, in the background) and
  // brought it back.
  enum class Type { press, release, right_press, right_release, move, key, suspend, resume };
  enum class Key { none, f9, escape };  // escape: also a phone's Back

  Type type = Type::move;  // what happened
  double x = 0;            // pointer position
  double y = 0;
  Key key = Key::none;  // for Type::key
};

}  // namespace bonbonia
