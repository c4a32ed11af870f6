/*
 * Turns a whole file into Base64 and back in place, logging as it goes. Both directions take the
 * text from the caller or from storage, convert it in memory and only then write, so a failure
 * before the write leaves the stored file untouched.
 */
#include "data/ini_codec.h"

#include "engine/base64.h"
#include "engine/debug_log.h"
#include "engine/storage.h"

namespace bonbonia {
namespace {

// The contents given, else the file's; nullopt, logged, when there is none to work on.
std::optional<std::string> contents_of(const Storage& storage, DebugLog& log,
                                       const std::string& name, const std::string* given) {
  if (given) {
    log.line("File closed.");
    return *given;
  }
  if (!storage.exists(name)) {
    log.line("File does NOT exists, exiting...");
    return std::nullopt;
  }
  // The read can still fail after the existence check, so the caller may get nullopt here too.
  std::optional<std::string> text = storage.read(name);
  log.line("File closed.");
  if (!text) log.line("Could not read the file, left unchanged.");
  return text;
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

// Without a newline the whole text is the line. A Windows line end loses its '\r' as well, since
// that is no part of the Base64: "QUI=\r\n" gives "QUI=".
std::string first_line(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

bool crypt_ini(const Storage& storage, DebugLog& log, const std::string& name,
               const std::string* contents) {
  log.line("Starting the encrypt_file function... file_dir=" + storage.writable_path(name));
  const std::optional<std::string> text = contents_of(storage, log, name, contents);
  // Only a missing text skips the write; an empty one is still encoded and stored.
  return text && store(storage, log, name, base64_encode(*text), "Encryption successful!");
}

std::optional<std::string> decrypt_ini(const Storage& storage, DebugLog& log,
                                       const std::string& name, const std::string* contents) {
  log.line("Starting the decrypt_file function... file_dir=" + storage.writable_path(name));
  const std::optional<std::string> text = contents_of(storage, log, name, contents);
  if (!text) return std::nullopt;
  std::optional<std::string> plain = base64_decode(first_line(*text));
  if (!plain) {
    log.line("File is not Base64, left unchanged.");
    return std::nullopt;
  }
  // Decoded text that could not be stored is withheld, so a caller never works from contents the
  // file does not hold.
  if (!store(storage, log, name, *plain, "Decryption successful!")) return std::nullopt;
  return plain;
}

}  // namespace bonbonia
