#pragma once
#include <string>

#include "platform/services/file_preference_store.h"

namespace engine {

// The preference file kept in the browser's IndexedDB: the data folder is an IDBFS mount, filled from
// IndexedDB before the game starts (web_shell.js), and every flush that wrote the file is copied back
// to IndexedDB so the profile survives a reload.
class IdbPreferenceStore final : public PreferenceStore {
public:
    explicit IdbPreferenceStore(std::string path);

    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    int getInt(const std::string& key, int fallback = 0) const override;
    void setInt(const std::string& key, int value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    bool flush() override;

private:
    FilePreferenceStore file_;
};

// Copies the in-memory data folder to IndexedDB (asynchronously; the browser finishes it).
void syncDataFolderToIndexedDb();

}  // namespace engine
