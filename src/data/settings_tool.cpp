#include "data/settings_tool.h"

#include <ostream>

#include "data/saved_progress.h"
#include "data/scrambler.h"
#include "engine/ini_file.h"

namespace bonbonia {
namespace {

// What the game makes of a stored text: a default text stands for itself, anything else is
// unscrambled; a value the game cannot use is marked, with the stored text to repair it from.
std::string shown_value(const std::string& key, const std::string& stored) {
  if (stored == settings_default_text(key)) return stored;
  const std::string plain = decrypt(stored);
  if (settings_value_valid(key, plain)) return plain;
  return "INVALID (stored \"" + stored + "\", read as the default)";
}

}  // namespace

int run_show_settings(const std::string& data_dir, std::ostream& out, std::ostream& err) {
  const Storage storage("", data_dir);
  if (!storage.occupied(kSettingsFile)) {
    err << "no " << kSettingsFile << " in " << data_dir << "\n";
    return 1;
  }
  const IniFile file(storage, kSettingsFile);
  if (file.unreadable()) {
    err << "cannot read " << storage.writable_path(kSettingsFile) << "\n";
    return 1;
  }
  for (const auto& [key, stored] : file.contents().entries(kSettingsSection)) {
    out << key << " = " << shown_value(key, stored) << "\n";
  }
  return 0;
}

int run_scramble(const std::string& text, std::ostream& out) {
  out << encrypt(text) << "\n";
  return 0;
}

int run_unscramble(const std::string& text, std::ostream& out) {
  out << decrypt(text) << "\n";
  return 0;
}

}  // namespace bonbonia
