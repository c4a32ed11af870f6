#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bonbonia {

// The contents of an INI file: "[section]" headers and "key=value" entries. Blank lines, lines
// starting with ";" or "#" and lines of any other shape are kept as they are and mean nothing.
// Keys and values are trimmed, and a value in double quotes loses them. Entries before the first
// header belong to the section "". Of two entries with the same key in a section the later one
// counts. Writing changes only the line of that entry, so the rest of the text stays byte for
// byte as it was. Section names and keys written are the game's own: no "]" or "=" in them.
// A leading UTF-8 byte-order mark, as some editors write, is kept but read past. A text whose
// lines end in a lone "\r" (old Mac editors) is read, and written back, with those line ends.
class IniText {
 public:
  explicit IniText(std::string_view text = {});

  std::optional<std::string> value(std::string_view section, std::string_view key) const;

  // Sets the entry, written as key="value"; line breaks in key or value become spaces.
  void set(std::string_view section, std::string_view key, std::string_view value);

  // Every entry of a section in file order, as (key, value).
  std::vector<std::pair<std::string, std::string>> entries(std::string_view section) const;

  std::string text() const;

 private:
  struct Line {
    std::string raw;      // as in the file, without its "\n"
    std::string section;  // the section it stands in
    std::string key;      // entries only
    std::string value;    // entries only
    bool entry = false;
    bool header = false;
  };

  static Line parse_line(std::string raw, const std::string& section);
  int find_entry(std::string_view section, std::string_view key) const;
  size_t insertion_point(std::string_view section) const;

  std::vector<Line> lines_;
  bool byte_order_mark_ = false;
  char line_break_ = '\n';
};

}  // namespace bonbonia
