/*
 * Keeps text and integer preferences in one map and counts the changes made to it. Setters
 * overwrite whatever the key held, even a value of the other kind, and getters fall back when the
 * key is absent or holds the other kind. Setters, deletions and replacements raise revision_,
 * while flush() leaves it alone.
 */
#include "platform/services/memory_preference_store.h"

#include <utility>

namespace engine {

MemoryPreferenceStore::MemoryPreferenceStore(PreferenceEntries entries)
    : entries_(std::move(entries)) {}

std::string MemoryPreferenceStore::getString(const std::string& key,
                                             const std::string& fallback) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return fallback;
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return fallback;
}

void MemoryPreferenceStore::setString(const std::string& key, const std::string& value) {
    entries_[key] = value;
    ++revision_;
}

int MemoryPreferenceStore::getInt(const std::string& key, int fallback) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return fallback;
    if (const auto* number = std::get_if<int>(&found->second)) return *number;
    return fallback;
}

void MemoryPreferenceStore::setInt(const std::string& key, int value) {
    entries_[key] = value;
    ++revision_;
}

bool MemoryPreferenceStore::hasKey(const std::string& key) const {
    return entries_.count(key) != 0;
}

void MemoryPreferenceStore::deleteKey(const std::string& key) {
    // Erasing an absent key changes nothing, so the revision stays put.
    if (entries_.erase(key) != 0) ++revision_;
}

void MemoryPreferenceStore::deleteAll() {
    entries_.clear();
    ++revision_;
}

bool MemoryPreferenceStore::flush() {
    ++flushCount_;
    return true;
}

// Counts as a change too: a subclass that wants the new entries taken as already stored has to
// read revision() after this call.
void MemoryPreferenceStore::replaceEntries(PreferenceEntries entries) {
    entries_ = std::move(entries);
    ++revision_;
}

}  // namespace engine
