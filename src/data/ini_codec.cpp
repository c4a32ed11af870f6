/*
 * Converts a stored file in place between plain text and Base64. Both directions check that the
 * file exists, read it, transform the contents in memory and only then write, so a failed read or
 * decode returns before the stored file is touched. The log records the progress and the failures.
 */
#include "data/ini_codec.h"

#include <optional>

#include "engine/base64.h"
#include "engine/debug_log.h"
#include "engine/storage.h"

namespace bonbonia {
namespace {

bool found(const Storage& storage, DebugLog& log, const std::string& name) {
  if (storage.exists(name)) return true;
  log.line("File does NOT exists, exiting...");
  return false;
}

bool store(const Storage& storage, DebugLog& log, const std::string& name, const std::string& bytes,
           const char* success) {
  if (!storage.write(name, bytes)) {
    log.line("Could not write " + storage.writable_path(name) + ", file left unchanged.");
    return false;
  }
  log.line(success);
  return true;
}

}  // namespace

bool crypt_ini(const Storage& storage, DebugLog& log, const std::string& name) {
  log.line("Starting the encrypt_file function... file_dir=" + storage.writable_path(name));
  if (!found(storage, log, name)) return false;
  const std::optional<std::string> text = storage.read(name);
  log.line("File closed.");
  if (!text) {
    log.line("Could not read the file, left unchanged.");
    return false;
  }
  // Nothing here tests for an earlier encoding: a file encoded twice needs two decrypt_ini calls
  // to become plain again.
  return store(storage, log, name, base64_encode(*text), "Encryption successful!");
}

bool decrypt_ini(const Storage& storage, DebugLog& log, const std::string& name) {
  log.line("Starting the decrypt_file function... file_dir=" + storage.writable_path(name));
  if (!found(storage, log, name)) return false;
  const std::vector<std::string> lines = storage.read_lines(name);
  log.line("File closed.");
  // Lines after the first are ignored. An empty file has no front() to take, so an empty string is
  // decoded instead.
  const std::optional<std::string> plain = base64_decode(lines.empty() ? "" : lines.front());
  if (!plain) {
    log.line("File is not Base64, left unchanged.");
    return false;
  }
  return store(storage, log, name, *plain, "Decryption successful!");
}

}  // namespace bonbonia
