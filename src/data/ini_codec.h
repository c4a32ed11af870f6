#pragma once

#include <string>

namespace bonbonia {

class DebugLog;
class Storage;

// Replaces the file by the Base64 encoding of its whole contents, as one line; the result lands
// in the writable folder. False when the file is missing or could not be written.
bool crypt_ini(const Storage& storage, DebugLog& log, const std::string& name);

// Replaces the file, which holds one Base64 line, by the decoded contents in the writable
// folder. A first line that is not Base64 leaves the file as it was, and so does a failed
// write: it is never replaced by garbage. False in those cases and when the file is missing.
bool decrypt_ini(const Storage& storage, DebugLog& log, const std::string& name);

}  // namespace bonbonia
