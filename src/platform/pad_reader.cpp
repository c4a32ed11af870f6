/*
 * Turns SDL controller events into pad presses appended to the caller's list. take() sorts events
 * by type, keeps the controllers it opened in open_ and hands axis motion to stick(). stick()
 * remembers the last push on each axis between events, which is how a stream of positions becomes
 * single presses.
 */
#include "platform/pad_reader.h"

#include <algorithm>
#include <cstdlib>

namespace bonbonia {
namespace {

using Pad = InputEvent::Pad;

constexpr int kPushed = 20000;  // of 32767: a push that moves the focus
constexpr int kBack = 8000;     // near enough the middle to push again

Pad pad_button(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Pad::a;
    case SDL_CONTROLLER_BUTTON_B:
      return Pad::b;
    case SDL_CONTROLLER_BUTTON_START:
      return Pad::start;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Pad::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Pad::right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Pad::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Pad::down;
    default:
      return Pad::none;
  }
}

}  // namespace

PadReader::~PadReader() {
  // Controllers unplugged earlier have already been closed and dropped from open_.
  for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
}

bool PadReader::take(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, while in the removal event it is an instance id, hence the
      // lookup below. A controller that fails to open is not kept, but the event still counts as
      // taken.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) open_.push_back(c);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(open_, [&](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) {
          return false;
        }
        // Closed here because erasing drops only the pointer.
        SDL_GameControllerClose(c);
        return true;
      });
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (const Pad pad = pad_button(e.cbutton.button); pad != Pad::none) {
        out.push_back({.type = InputEvent::Type::pad, .pad = pad});
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      stick(e.caxis.axis, e.caxis.value, out);
      return true;
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;
    default:
      return false;
  }
}

void PadReader::stick(int axis, int value, std::vector<InputEvent>& out) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
  int& was = across ? stick_x_ : stick_y_;
  // Between kBack and kPushed nothing changes, so a wavering stick does not repeat. Readings of
  // 21000, 15000, 21000, 7000, 20000 give two presses: the first and the last.
  if (std::abs(value) < kBack) {
    was = 0;
    return;
  }
  if (was != 0 || std::abs(value) < kPushed) return;
  was = value > 0 ? 1 : -1;
  // SDL's vertical stick axis grows downwards, so a positive value is down.
  const Pad pad = across ? (was > 0 ? Pad::right : Pad::left) : (was > 0 ? Pad::down : Pad::up);
  out.push_back({.type = InputEvent::Type::pad, .pad = pad});
}

}  // namespace bonbonia
