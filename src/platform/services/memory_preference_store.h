#pragma once
#include <cstdint>

#include "platform/services/preference_entries.h"
#include "platform/services/preference_store.h"

namespace engine {

// Keeps everything in memory; flush() always succeeds. For tests, and the base of the file store.
class MemoryPreferenceStore : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(PreferenceEntries entries);

    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    int getInt(const std::string& key, int fallback = 0) const override;
    void setInt(const std::string& key, int value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    bool flush() override;

    const PreferenceEntries& entries() const { return entries_; }
    int flushCount() const { return flushCount_; }

protected:
    // Grows with every change, so a subclass can tell whether there is anything to write.
    std::uint64_t revision() const { return revision_; }
    void replaceEntries(PreferenceEntries entries);

private:
    PreferenceEntries entries_;
    std::uint64_t revision_ = 0;
    int flushCount_ = 0;
};

}  // namespace engine
