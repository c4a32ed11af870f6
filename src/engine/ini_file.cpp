/*
 * Takes the whole stored text into memory once, answers reads and takes writes on that copy, and
 * touches the storage again only in `close`. Writes that no `close` follows are lost.
 */
#include "engine/ini_file.h"

#include "engine/number_text.h"

namespace bonbonia {

IniFile::IniFile(const Storage& storage, std::string name)
    : storage_(storage), name_(std::move(name)) {
  const std::optional<std::string> bytes = storage_.read(name_);
  if (bytes) {
    text_ = IniText(*bytes);
  } else {
    // Asked only after a failed read: a name with nothing there may be created by `close`, an
    // occupied one may not.
    unreadable_ = storage_.occupied(name_);
  }
}

std::string IniFile::read_text(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
  return text_.value(section, key).value_or(std::string(fallback));
}

double IniFile::read_number(std::string_view section, std::string_view key, double fallback) const {
  const auto text = text_.value(section, key);
  if (!text) return fallback;
  return parse_number(*text).value_or(fallback);
}

void IniFile::write_text(std::string_view section, std::string_view key, std::string_view value) {
  text_.set(section, key, value);
  changed_ = true;
}

bool IniFile::close() {
  if (!changed_) return true;
  // Cleared before the store is tried, so another `close` without a new write does nothing and
  // returns true.
  changed_ = false;
  return !unreadable_ && storage_.write(name_, text_.text());
}

}  // namespace bonbonia
