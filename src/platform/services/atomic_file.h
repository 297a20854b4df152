#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Called once the temporary file is complete and synced; returning false abandons the write
// exactly where a crash would (temporary file left behind, target untouched). Tests use it.
using AfterTempWritten = std::function<bool()>;

// Replaces `path` so that a reader sees either the old or the new contents, never a mix:
// write a temporary file in the same folder, fsync it, rename it over `path`, fsync the folder.
// Returns false (and logs one line) on any failure; the previous file is then unchanged.
bool writeFileAtomically(const std::string& path, std::string_view contents,
                         const AfterTempWritten& afterTempWritten = {});

// Appends `contents` to `path` (created if missing) and syncs it before returning, so what was
// appended survives the program being killed right after. A torn tail is possible only on a crash
// in the middle of the write; readers must skip an incomplete last line. False (one log line) on failure.
bool appendToFileDurably(const std::string& path, std::string_view contents);

// The whole file, or nothing if it is missing or unreadable.
std::optional<std::string> readWholeFile(const std::string& path);

// Creates the folder and its parents; true if it exists afterwards.
bool ensureDirectory(const std::string& path);

}  // namespace engine
