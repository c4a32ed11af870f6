#pragma once

#include "engine/canvas.h"
#include "engine/changed_areas.h"
#include "engine/drawn_frame.h"

namespace bonbonia {

// The frame a display shows and the one being drawn, for a display that shows a frame only when
// it would look different from the one on screen, and draws only the parts that would: the first
// frame, and any the caller says must be, are drawn whole. With `layer`, the still start of the
// frames is kept in the canvas's layer picture (StillLayer); without, it is drawn as the rest,
// which costs little when only parts of frames are drawn and saves the picture's memory.
class ShownFrames {
 public:
  ShownFrames(Canvas& canvas, bool layer);
  ShownFrames(const ShownFrames&) = delete;
  ShownFrames& operator=(const ShownFrames&) = delete;

  // What the canvas's layer picture shows; null without one.
  StillLayer* still_layer() { return layer_ ? &still_ : nullptr; }
  // The frame to record next.
  DrawnFrame& next() { return frames_[1 - shown_]; }
  const DrawnFrame& shown() const { return frames_[shown_]; }
  // Draws next() onto the canvas where it would look different from the frame shown, or whole,
  // and takes it as the frame shown; `changed` gets the parts drawn. False, and nothing drawn,
  // when it would look the same.
  bool draw(bool whole, ChangedAreas& changed);
  // The heap the two recordings hold.
  size_t held_bytes() const { return frames_[0].held_bytes() + frames_[1].held_bytes(); }

 private:
  bool layer_;
  StillLayer still_;
  DrawnFrame frames_[2];
  int shown_ = 0;
  bool any_shown_ = false;
};

}  // namespace bonbonia
