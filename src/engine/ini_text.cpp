/*
 * Splits INI text into lines that each keep their raw characters beside the section, key and value
 * parsed from them. Lookups compare the parsed fields, while the output joins the raw ones, so
 * comments, blank lines and spacing survive a rewrite. A write replaces or inserts raw lines
 * through the same parser, which keeps both forms in step.
 */
#include "engine/ini_text.h"

#include "engine/number_text.h"

#include <algorithm>

namespace bonbonia {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Takes off one outer pair only; the size check leaves a lone quote as it is.
std::string_view unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// A line break inside a key or value would be read back as a separate line, so each becomes a
// space.
std::string on_one_line(std::string_view text) {
  std::string out(text);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return out;
}

}  // namespace

IniText::IniText(std::string_view text) {
  byte_order_mark_ = text.starts_with(kByteOrderMark);
  if (byte_order_mark_) text.remove_prefix(kByteOrderMark.size());
  // Text with both characters is cut at the line feed, and the carriage return stays at the end of
  // each raw line.
  if (text.find('\n') == std::string_view::npos && text.find('\r') != std::string_view::npos) {
    line_break_ = '\r';
  }
  std::string section;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(line_break_, start);
    Line line = parse_line(std::string(text.substr(start, end - start)), section);
    if (line.header) section = line.section;
    lines_.push_back(std::move(line));
    // A closing line break leaves a last empty piece: "k=1\n" gives "k=1" and "".
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

IniText::Line IniText::parse_line(std::string raw, const std::string& section) {
  Line line;
  line.raw = std::move(raw);
  line.section = section;
  const std::string_view body = trimmed(line.raw);
  if (body.empty() || body.front() == ';' || body.front() == '#') return line;
  if (body.front() == '[') {
    const auto close = body.find(']');
    // An unclosed header is kept as plain text, and the section before it goes on.
    if (close == std::string_view::npos) return line;
    line.section = std::string(trimmed(body.substr(1, close - 1)));
    line.header = true;
    return line;
  }
  const auto equals = body.find('=');
  if (equals == std::string_view::npos) return line;
  line.key = std::string(trimmed(body.substr(0, equals)));
  // Only the first equals sign splits, so "k=a=b" has the value "a=b".
  line.value = std::string(unquoted(trimmed(body.substr(equals + 1))));
  line.entry = !line.key.empty();
  return line;
}

int IniText::find_entry(std::string_view section, std::string_view key) const {
  // Searched from the end, so the last of duplicate entries wins.
  for (int i = static_cast<int>(lines_.size()) - 1; i >= 0; --i) {
    const Line& line = lines_[i];
    if (line.entry && line.section == section && line.key == key) return i;
  }
  return -1;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
  const int i = find_entry(section, key);
  if (i < 0) return std::nullopt;
  return lines_[i].value;
}

// Just after the section's last entry or header; the end of the text when it has none.
size_t IniText::insertion_point(std::string_view section) const {
  for (size_t i = lines_.size(); i-- > 0;) {
    const Line& line = lines_[i];
    if (line.section == section && (line.entry || line.header)) return i + 1;
  }
  return lines_.size();
}

void IniText::set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string clean_key(trimmed(on_one_line(key)));
  const std::string clean_value = on_one_line(value);
  // The quotes keep spaces at either end of the value from being trimmed when it is parsed.
  std::string raw = clean_key + "=\"" + clean_value + "\"";
  const int found = find_entry(section, clean_key);
  if (found >= 0) {
    Line& line = lines_[found];
    // Keeps the replaced line's ending as it was.
    if (!line.raw.empty() && line.raw.back() == '\r') raw += '\r';
    line = parse_line(std::move(raw), line.section);
    return;
  }
  size_t at = insertion_point(section);
  if (at == lines_.size()) {
    // A new section goes before the final empty piece that a closing line break leaves.
    if (!lines_.empty() && lines_.back().raw.empty()) at = lines_.size() - 1;
    std::string header = "[";
    header += on_one_line(section);
    header += ']';
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  parse_line(std::move(header), std::string(section)));
    // The entry must follow its new header: with lines "[a]", "k=1", "" the header goes in at 2
    // and the entry at 3.
    ++at;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                parse_line(std::move(raw), std::string(section)));
}

// Unlike a lookup, this returns duplicates too, in text order.
std::vector<std::pair<std::string, std::string>> IniText::entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Line& line : lines_) {
    if (line.entry && line.section == section) out.emplace_back(line.key, line.value);
  }
  return out;
}

std::string IniText::text() const {
  std::string out(byte_order_mark_ ? kByteOrderMark : std::string_view{});
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Breaks go between lines only; a final empty piece restores the closing one.
    if (i > 0) out += line_break_;
    out += lines_[i].raw;
  }
  return out;
}

}  // namespace bonbonia
