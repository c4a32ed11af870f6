/*
 * Stores texts in call order as owned copies, since the view passed in may not outlive the call;
 * the style is dropped.
 */
#include "devtools/text_recorder.h"

namespace bonbonia {

void TextRecorder::text(std::string_view text, double x, double y, const TextStyle&) {
  texts_.push_back({std::string(text), x, y});
}

double TextRecorder::text_width(int font, std::string_view text) {
  return measure_ ? measure_->text_width(font, text) : 0;
}

double TextRecorder::text_height(int font, std::string_view text) {
  return measure_ ? measure_->text_height(font, text) : 0;
}

}  // namespace bonbonia
