/*
 * Records drawing calls as plain commands, then compares them with another frame or plays them
 * back onto the target canvas. A frame begins with a clear, which empties the recording, and texts
 * go into one shared string that commands refer to by offset. On replay, a long enough still
 * beginning is copied from the layer picture, which is redrawn only when its remembered commands
 * or texts differ, and the rest is drawn directly.
 */
#include "engine/drawn_frame.h"

#include <algorithm>

namespace bonbonia {

namespace {

// Fewer still commands than this (a clear and one backdrop) cost as much to draw as to copy.
constexpr size_t kWorthALayer = 3;

}  // namespace

void StillLayer::forget() {
  commands_.clear();
  texts_.clear();
}

// Stamps the current still flag on the command, so a change of the flag affects only what is
// recorded afterwards.
void DrawnFrame::push(Command command) {
  command.still = still_;
  commands_.push_back(command);
}

void DrawnFrame::clear(Colour colour) {
  commands_.clear();
  texts_.clear();
  // Stillness does not carry over: each frame has to switch it on again after its clear.
  still_ = false;
  commands_.push_back(Command{.type = Command::Type::clear, .colour = colour});
}

void DrawnFrame::sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) {
  push(Command{.type = Command::Type::sprite, .sheet = &sheet, .frame = frame, .how = how});
}

void DrawnFrame::rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) {
  push(Command{.type = Command::Type::rect,
               .x1 = x1,
               .y1 = y1,
               .x2 = x2,
               .y2 = y2,
               .colour = colour,
               .outline = outline});
}

void DrawnFrame::round_rect(double x1, double y1, double x2, double y2, double radius,
                            Colour colour, bool outline) {
  push(Command{.type = Command::Type::round_rect,
               .x1 = x1,
               .y1 = y1,
               .x2 = x2,
               .y2 = y2,
               .radius = radius,
               .colour = colour,
               .outline = outline});
}

void DrawnFrame::text(std::string_view text, double x, double y, const TextStyle& style) {
  // The offset is taken before the characters are appended. Offsets stay valid when the string
  // reallocates, where pointers or views into it would not.
  push(Command{.type = Command::Type::text,
               .x1 = x,
               .y1 = y,
               .style = style,
               .text_at = texts_.size(),
               .text_size = text.size()});
  texts_.append(text);
}

double DrawnFrame::text_width(int font, std::string_view text) {
  return target_.text_width(font, text);
}

double DrawnFrame::text_height(int font, std::string_view text) {
  return target_.text_height(font, text);
}

bool DrawnFrame::save_png(const std::string& path) {
  replay();
  return target_.save_png(path);
}

bool DrawnFrame::same_as(const DrawnFrame& other) const {
  // Sheets compare by address and texts by offset and length, so the characters themselves need
  // the second comparison.
  return commands_ == other.commands_ && texts_ == other.texts_;
}

size_t DrawnFrame::still_count(size_t& text_end) const {
  // The layer replaces the whole canvas, so it must start with the clear that does.
  text_end = 0;
  // The clear is recorded unflagged, so it is recognised by its type and counted without looking
  // at its still flag.
  if (commands_.empty() || commands_[0].type != Command::Type::clear) return 0;
  size_t n = 1;
  for (; n < commands_.size() && commands_[n].still; ++n) {
    const Command& c = commands_[n];
    // Texts are appended in command order, so the end of the last still text bounds a prefix
    // holding all the still ones.
    if (c.type == Command::Type::text) text_end = c.text_at + c.text_size;
  }
  return n;
}

size_t DrawnFrame::replay_still() const {
  size_t text_end = 0;
  const size_t n = still_count(text_end);
  if (n < kWorthALayer) return 0;
  const std::string_view texts = std::string_view(texts_).substr(0, text_end);
  // Giving both end iterators makes a different number of commands count as a difference,
  // including an empty, forgotten layer.
  const bool shown = std::equal(commands_.begin(), commands_.begin() + n, layer_->commands_.begin(),
                                layer_->commands_.end()) &&
                     texts == layer_->texts_;
  if (!shown) {
    // Forgotten before drawing starts, so that if the layer cannot be begun, no old record claims
    // to describe it. Returning 0 then makes the caller draw the whole frame directly.
    layer_->forget();
    if (!target_.begin_layer()) return 0;
    replay(0, n);
    target_.end_layer();
    layer_->commands_.assign(commands_.begin(), commands_.begin() + n);
    layer_->texts_.assign(texts);
  }
  target_.draw_layer();
  return n;
}

void DrawnFrame::replay() const {
  // For a clear, two still sprites and one moving sprite, the first three commands come from the
  // layer and drawing resumes at index 3.
  replay(layer_ ? replay_still() : 0, commands_.size());
}

void DrawnFrame::replay(size_t from, size_t to) const {
  using Type = Command::Type;
  for (size_t i = from; i < to; ++i) {
    const Command& c = commands_[i];
    switch (c.type) {
      case Type::clear:
        target_.clear(c.colour);
        break;
      case Type::sprite:
        target_.sprite(*c.sheet, c.frame, c.how);
        break;
      case Type::rect:
        target_.rect(c.x1, c.y1, c.x2, c.y2, c.colour, c.outline);
        break;
      case Type::round_rect:
        target_.round_rect(c.x1, c.y1, c.x2, c.y2, c.radius, c.colour, c.outline);
        break;
      case Type::text:
        target_.text(std::string_view(texts_).substr(c.text_at, c.text_size), c.x1, c.y1, c.style);
        break;
    }
  }
}

}  // namespace bonbonia
