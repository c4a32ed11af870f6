#pragma once

#include <string_view>
#include <vector>

namespace bonbonia {

// The lines a text is drawn in: a new line at each "#" and, when `wrap` is positive, greedily
// at spaces so that each line's `width` fits it; a single word too wide stays whole. The lines
// point into `text`.
template <typename Width>
void break_text_lines(std::string_view text, double wrap, Width width,
                      std::vector<std::string_view>& out) {
  out.clear();
  size_t start = 0;
  while (true) {
    const size_t hash = text.find('#', start);
    std::string_view paragraph = text.substr(start, hash == text.npos ? text.npos : hash - start);
    if (wrap > 0) {
      while (width(paragraph) > wrap) {
        size_t cut = paragraph.npos, space = paragraph.find(' ');
        while (space != paragraph.npos && width(paragraph.substr(0, space)) <= wrap) {
          cut = space;
          space = paragraph.find(' ', space + 1);
        }
        if (cut == paragraph.npos) cut = space;
        if (cut == paragraph.npos) break;
        out.push_back(paragraph.substr(0, cut));
        paragraph.remove_prefix(cut + 1);
      }
    }
    out.push_back(paragraph);
    if (hash == text.npos) return;
    start = hash + 1;
  }
}

}  // namespace bonbonia
