#include "engine/drawn_frame.h"

#include <algorithm>
#include <cmath>

namespace bonbonia {

namespace {

// Fewer still commands than this (a clear and one backdrop) cost as much to draw as to copy.
constexpr size_t kWorthALayer = 3;
// How far ahead in either frame a changed command looks for the next pair of equal ones: a few
// commands inserted, removed or changed in a row are found as such, a longer run as changed.
constexpr size_t kResync = 4;
// Rounds of growing areas to hold a turned picture whole; beyond them the frame is drawn whole.
constexpr int kGrowingRounds = 4;
// A sprite is drawn at its scale rounded to a step of 1/24, at whole pixels, and a canvas may
// place it a pixel off its rounded corner: what it changes lies within this of its frame.
constexpr double kScaleSlack = 1.0 / 24;
constexpr double kPixelSlack = 2;

const Box kWholeCanvas{0, 0, ChangedAreas::kWidth, ChangedAreas::kHeight};

Box sprite_area(const SpriteSheet& sheet, const SpriteDraw& how) {
  const double sx = std::abs(how.xscale) + kScaleSlack, sy = std::abs(how.yscale) + kScaleSlack;
  // A negative scale mirrors the frame about its origin.
  const double left = (how.xscale < 0 ? sheet.width - sheet.origin_x : sheet.origin_x) * sx;
  const double top = (how.yscale < 0 ? sheet.height - sheet.origin_y : sheet.origin_y) * sy;
  const double right = sheet.width * sx - left, bottom = sheet.height * sy - top;
  if (how.angle == 0) {
    return {how.x - left - kPixelSlack, how.y - top - kPixelSlack, how.x + right + kPixelSlack,
            how.y + bottom + kPixelSlack};
  }
  // Turned about its origin, it stays within the circle through its farthest corner; a turned
  // copy is a square a few of its pixels larger than that.
  const double reach =
      std::hypot(std::max(left, right), std::max(top, bottom)) + 2 * (sx + sy) + kPixelSlack;
  return {how.x - reach, how.y - reach, how.x + reach, how.y + reach};
}

Box rect_area(double x1, double y1, double x2, double y2) {
  // Corners are rounded to whole pixels, outlines drawn on the edge pixels.
  return {std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

Box widened(const Box& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// A copy a software renderer turns, mirrors or stretches samples its picture from where the
// copy is cut, so such a picture must not be cut.
bool drawn_whole(const DrawCommand& c) {
  return (c.type == DrawCommand::Type::sprite || c.type == DrawCommand::Type::sprites) &&
         (c.how.angle != 0 || c.how.xscale < 0 || c.how.yscale < 0);
}

}  // namespace

void StillLayer::forget() {
  commands_.clear();
  texts_.clear();
}

void DrawnFrame::push(Command command, const Box& area) {
  command.still = still_;
  commands_.push_back(command);
  areas_.push_back(area);
}

void DrawnFrame::clear(Colour colour) {
  commands_.clear();
  areas_.clear();
  texts_.clear();
  points_.clear();
  still_ = false;
  push(Command{.type = Command::Type::clear, .colour = colour}, kWholeCanvas);
}

void DrawnFrame::sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) {
  push(Command{.type = Command::Type::sprite, .sheet = &sheet, .frame = frame, .how = how},
       sprite_area(sheet, how));
}

void DrawnFrame::sprites(const SpriteSheet& sheet, int frame, const SpriteDraw& how,
                         std::span<const CanvasPoint> at) {
  if (still_ || at.empty()) {
    // The layer keeps still drawing command by command.
    Canvas::sprites(sheet, frame, how, at);
    return;
  }
  SpriteDraw look = how;
  look.x = look.y = 0;
  const Box around = sprite_area(sheet, look);
  Box area{around.left + at[0].x, around.top + at[0].y, around.right + at[0].x,
           around.bottom + at[0].y};
  for (const CanvasPoint& p : at) {
    area.left = std::min(area.left, around.left + p.x);
    area.top = std::min(area.top, around.top + p.y);
    area.right = std::max(area.right, around.right + p.x);
    area.bottom = std::max(area.bottom, around.bottom + p.y);
  }
  push(Command{.type = Command::Type::sprites,
               .sheet = &sheet,
               .frame = frame,
               .how = look,
               .text_at = points_.size(),
               .text_size = at.size()},
       area);
  points_.insert(points_.end(), at.begin(), at.end());
}

void DrawnFrame::rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) {
  push(Command{.type = Command::Type::rect,
               .x1 = x1,
               .y1 = y1,
               .x2 = x2,
               .y2 = y2,
               .colour = colour,
               .outline = outline},
       rect_area(x1, y1, x2, y2));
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
               .outline = outline},
       rect_area(x1, y1, x2, y2));
}

void DrawnFrame::text(std::string_view text, double x, double y, const TextStyle& style) {
  push(Command{.type = Command::Type::text,
               .x1 = x,
               .y1 = y,
               .style = style,
               .text_at = texts_.size(),
               .text_size = text.size()},
       widened(target_.text_area(text, x, y, style), kPixelSlack));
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
  return commands_ == other.commands_ && texts_ == other.texts_ && points_ == other.points_;
}

size_t DrawnFrame::held_bytes() const {
  return commands_.capacity() * sizeof(Command) + areas_.capacity() * sizeof(Box) +
         texts_.capacity() + points_.capacity() * sizeof(CanvasPoint);
}

std::string_view DrawnFrame::text_of(const Command& c) const {
  return std::string_view(texts_).substr(c.text_at, c.text_size);
}

std::span<const CanvasPoint> DrawnFrame::points_of(const Command& c) const {
  return std::span<const CanvasPoint>(points_).subspan(c.text_at, c.text_size);
}

bool DrawnFrame::same_command(const DrawnFrame& shown, size_t i, size_t j) const {
  const Command& a = shown.commands_[i];
  const Command& b = commands_[j];
  if (a.type != b.type) return false;
  if (a.type != Command::Type::text && a.type != Command::Type::sprites) return a == b;
  // Texts and points sit elsewhere in each frame's lists: they are compared instead.
  Command placed = a;
  placed.text_at = b.text_at;
  if (placed != b) return false;
  if (a.type == Command::Type::text) return shown.text_of(a) == text_of(b);
  const std::span<const CanvasPoint> pa = shown.points_of(a), pb = points_of(b);
  return std::equal(pa.begin(), pa.end(), pb.begin(), pb.end());
}

void DrawnFrame::changes_since(const DrawnFrame& shown, ChangedAreas& out) const {
  out.clear();
  const size_t n = shown.commands_.size(), m = commands_.size();
  size_t i = 0, j = 0;  // the next unpaired command of `shown`, of this frame
  auto unpaired = [&](size_t to_i, size_t to_j) {
    for (; i < to_i; ++i) out.add(shown.areas_[i]);
    for (; j < to_j; ++j) out.add(areas_[j]);
  };
  while (i < n && j < m && !out.whole()) {
    if (same_command(shown, i, j)) {
      ++i;
      ++j;
      continue;
    }
    // The nearest pair of equal commands ahead, fewest skipped first.
    size_t skip_i = 1, skip_j = 1;
    for (size_t k = 1; k <= kResync; ++k) {
      for (size_t a = 0; a <= k; ++a) {
        if (i + a < n && j + k - a < m && same_command(shown, i + a, j + k - a)) {
          skip_i = a;
          skip_j = k - a;
          k = kResync;
          break;
        }
      }
    }
    unpaired(i + skip_i, j + skip_j);
  }
  unpaired(n, m);
  for (int round = 0; round < kGrowingRounds; ++round) {
    bool grew = false;
    for (size_t c = 0; c < m && !out.whole(); ++c) {
      if (drawn_whole(commands_[c])) grew = out.hold_whole(areas_[c]) || grew;
    }
    if (!grew) return;
  }
  out.add_whole();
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

size_t DrawnFrame::ready_layer() const {
  size_t text_end = 0;
  const size_t n = still_count(text_end);
  if (n < kWorthALayer) return 0;
  const std::string_view texts = std::string_view(texts_).substr(0, text_end);
  const bool shown = std::equal(commands_.begin(), commands_.begin() + n, layer_->commands_.begin(),
                                layer_->commands_.end()) &&
                     texts == layer_->texts_;
  if (!shown) {
    layer_->forget();
    if (!target_.begin_layer()) return 0;
    replay(0, n);
    target_.end_layer();
    layer_->commands_.assign(commands_.begin(), commands_.begin() + n);
    layer_->texts_.assign(texts);
  }
  return n;
}

void DrawnFrame::replay() const {
  const size_t still = layer_ ? ready_layer() : 0;
  if (still > 0) target_.draw_layer();
  replay(still, commands_.size());
}

void DrawnFrame::replay(const ChangedAreas& areas) const {
  if (areas.whole()) {
    replay();
    return;
  }
  if (areas.empty()) return;
  const size_t still = layer_ ? ready_layer() : 0;
  for (const PixelRect& area : areas.rects()) {
    target_.clip(&area);
    if (still > 0) target_.draw_layer();
    for (size_t i = still; i < commands_.size(); ++i) {
      if (ChangedAreas::touches(areas_[i], area)) replay_one(commands_[i]);
    }
  }
  target_.clip(nullptr);
}

void DrawnFrame::replay(size_t from, size_t to) const {
  for (size_t i = from; i < to; ++i) replay_one(commands_[i]);
}

void DrawnFrame::replay_one(const Command& c) const {
  using Type = Command::Type;
  switch (c.type) {
    case Type::clear:
      target_.clear(c.colour);
      break;
    case Type::sprite:
      target_.sprite(*c.sheet, c.frame, c.how);
      break;
    case Type::sprites:
      target_.sprites(*c.sheet, c.frame, c.how, points_of(c));
      break;
    case Type::rect:
      target_.rect(c.x1, c.y1, c.x2, c.y2, c.colour, c.outline);
      break;
    case Type::round_rect:
      target_.round_rect(c.x1, c.y1, c.x2, c.y2, c.radius, c.colour, c.outline);
      break;
    case Type::text:
      target_.text(text_of(c), c.x1, c.y1, c.style);
      break;
  }
}

}  // namespace bonbonia
