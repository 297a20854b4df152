#pragma once
#include <cstdint>
#include <string>

#include "platform/services/atomic_file.h"
#include "platform/services/memory_preference_store.h"

namespace engine {

// One profile's preferences in one file (see preference_file_format.h). The file is read once
// at construction; a missing, truncated or edited file starts empty, and an unreadable one is
// kept beside it as "<file>.corrupt" so nothing is silently thrown away.
class FilePreferenceStore final : public MemoryPreferenceStore {
public:
    explicit FilePreferenceStore(std::string path);

    // Writes the file atomically when anything changed since the last successful flush.
    bool flush() override;

    const std::string& path() const { return path_; }
    // Lets tests stop a flush where a crash would (see AfterTempWritten).
    void setAfterTempWritten(AfterTempWritten hook) { afterTempWritten_ = std::move(hook); }

private:
    void load();

    std::string path_;
    std::uint64_t storedRevision_ = 0;
    AfterTempWritten afterTempWritten_;
};

}  // namespace engine
