#include "platform/services/file_preference_store.h"

#include <cstdio>
#include <filesystem>

#include "platform/log.h"
#include "platform/services/preference_file_format.h"

namespace engine {

FilePreferenceStore::FilePreferenceStore(std::string path) : path_(std::move(path)) {
    load();
}

void FilePreferenceStore::load() {
    std::optional<std::string> text = readWholeFile(path_);
    if (!text) {
        logLine("Preferences " + path_ + " not found; starting empty");
        storedRevision_ = revision();
        return;
    }
    DecodedPreferences decoded = decodePreferences(*text);
    if (decoded.entries && decoded.salvaged) {
        // The file stays in place until the next flush rewrites it, so a crash before then loses
        // nothing more; the copy is for finding out what damaged it.
        logLine("Preferences " + path_ + " failed its checksum; kept " + std::to_string(decoded.entries->size()) +
                " values line by line, skipped " + std::to_string(decoded.skippedLines) +
                " lines, damaged file copied to .corrupt");
        std::error_code ignored;
        std::filesystem::copy_file(path_, path_ + ".corrupt", std::filesystem::copy_options::overwrite_existing,
                                   ignored);
        replaceEntries(std::move(*decoded.entries));
        // Force the next flush to write a sound file even if nothing changes before it.
        storedRevision_ = revision() - 1;
        return;
    }
    if (decoded.entries) {
        replaceEntries(std::move(*decoded.entries));
    } else {
        logLine("Preferences " + path_ + " rejected (" + decoded.problem +
                "); starting empty, old file kept as .corrupt");
        std::rename(path_.c_str(), (path_ + ".corrupt").c_str());
    }
    storedRevision_ = revision();
}

bool FilePreferenceStore::flush() {
    MemoryPreferenceStore::flush();
    if (revision() == storedRevision_ && std::filesystem::exists(path_)) return true;
    std::string folder = std::filesystem::path(path_).parent_path().string();
    if (!folder.empty() && !ensureDirectory(folder)) return false;
    if (!writeFileAtomically(path_, encodePreferences(entries()), afterTempWritten_)) return false;
    storedRevision_ = revision();
    return true;
}

}  // namespace engine
