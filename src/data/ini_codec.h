#pragma once

#include <optional>
#include <string>

namespace bonbonia {

class DebugLog;
class Storage;

// Both take the file's contents when the caller has read it already: a reader that works from
// one read of the file never mixes two versions of it that another process wrote in between.
// Without them they read the file themselves.

// Replaces the file by the Base64 encoding of its whole contents, as one line; the result lands
// in the writable folder. False when the file is missing or could not be written.
bool crypt_ini(const Storage& storage, DebugLog& log, const std::string& name,
               const std::string* contents = nullptr);

// Replaces the file, which holds one Base64 line, by the decoded contents in the writable
// folder, and gives them. A first line that is not Base64 leaves the file as it was, and so
// does a failed write: it is never replaced by garbage. Nullopt in those cases and when the file
// is missing.
std::optional<std::string> decrypt_ini(const Storage& storage, DebugLog& log,
                                       const std::string& name,
                                       const std::string* contents = nullptr);

}  // namespace bonbonia
