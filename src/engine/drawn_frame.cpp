#include "engine/drawn_frame.h"

namespace bonbonia {

void DrawnFrame::clear(Colour colour) {
  commands_.clear();
  texts_.clear();
  commands_.push_back(Command{.type = Command::Type::clear, .colour = colour});
}

void DrawnFrame::sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) {
  commands_.push_back(
      Command{.type = Command::Type::sprite, .sheet = &sheet, .frame = frame, .how = how});
}

void DrawnFrame::rect(double x1, double y1, double x2, double y2, Colour colour, bool outline) {
  commands_.push_back(Command{.type = Command::Type::rect,
                              .x1 = x1,
                              .y1 = y1,
                              .x2 = x2,
                              .y2 = y2,
                              .colour = colour,
                              .outline = outline});
}

void DrawnFrame::round_rect(double x1, double y1, double x2, double y2, double radius,
                            Colour colour, bool outline) {
  commands_.push_back(Command{.type = Command::Type::round_rect,
                              .x1 = x1,
                              .y1 = y1,
                              .x2 = x2,
                              .y2 = y2,
                              .radius = radius,
                              .colour = colour,
                              .outline = outline});
}

void DrawnFrame::text(std::string_view text, double x, double y, const TextStyle& style) {
  commands_.push_back(Command{.type = Command::Type::text,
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
  return commands_ == other.commands_ && texts_ == other.texts_;
}

void DrawnFrame::replay() const {
  using Type = Command::Type;
  for (const Command& c : commands_) {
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
