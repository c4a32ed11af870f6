/*
 * Keeps two recordings that trade roles after each replay: the new frame is compared with the one
 * on screen, and only the differing areas reach the canvas.
 */
#include "engine/shown_frames.h"

namespace bonbonia {

ShownFrames::ShownFrames(Canvas& canvas, bool layer)
    : layer_(layer),
      frames_{DrawnFrame(canvas, still_layer()), DrawnFrame(canvas, still_layer())} {}

bool ShownFrames::draw(bool whole, ChangedAreas& changed) {
  const DrawnFrame& on_screen = frames_[shown_];
  DrawnFrame& drawn = frames_[1 - shown_];
  if (whole || !any_shown_) {
    changed.add_whole();
  } else if (drawn.same_as(on_screen)) {
    changed.clear();
    return false;
  } else {
    drawn.changes_since(on_screen, changed);
  }
  drawn.replay(changed);
  // After a skipped frame the roles stay, so next() returns the same recording.
  shown_ = 1 - shown_;
  any_shown_ = true;
  return true;
}

}  // namespace bonbonia
