#pragma once

#include <string>
#include <string_view>

#include "engine/ini_text.h"
#include "engine/storage.h"

namespace bonbonia {

// An INI file of the storage, opened for one job: the text is read when it is opened, reads and
// writes work on it, and `close` stores it if anything was written. A missing or unreadable file
// reads as empty, so every entry takes its default; but one that is there and cannot be read is
// never written over, since it may hold far more than this job's entries.
class IniFile {
 public:
  IniFile(const Storage& storage, std::string name);

  std::string read_text(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  // The entry as a number; the fallback when it is missing or not a number.
  double read_number(std::string_view section, std::string_view key, double fallback) const;
  void write_text(std::string_view section, std::string_view key, std::string_view value);

  const IniText& contents() const { return text_; }
  // True when a file stands at the name but could not be read.
  bool unreadable() const { return unreadable_; }

  // Stores the file (atomically, see Storage::write) when it was written to. False when the
  // store failed or the file was unreadable; the earlier file is then left as it was.
  bool close();

 private:
  const Storage& storage_;
  std::string name_;
  IniText text_;
  bool unreadable_ = false;
  bool changed_ = false;
};

}  // namespace bonbonia
