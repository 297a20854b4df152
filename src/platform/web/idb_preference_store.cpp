/*
 * Passes each preference call to a file-backed store and adds one step on flush: once the file is
 * written, the page is asked to copy the data folder to IndexedDB. Changes made by the setters and
 * deletes ask for no copy until then.
 */
#include "platform/web/idb_preference_store.h"

#include <emscripten.h>

namespace engine {

IdbPreferenceStore::IdbPreferenceStore(std::string path) : file_(std::move(path)) {}

std::string IdbPreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    return file_.getString(key, fallback);
}
void IdbPreferenceStore::setString(const std::string& key, const std::string& value) { file_.setString(key, value); }
int IdbPreferenceStore::getInt(const std::string& key, int fallback) const { return file_.getInt(key, fallback); }
void IdbPreferenceStore::setInt(const std::string& key, int value) { file_.setInt(key, value); }
bool IdbPreferenceStore::hasKey(const std::string& key) const { return file_.hasKey(key); }
void IdbPreferenceStore::deleteKey(const std::string& key) { file_.deleteKey(key); }
void IdbPreferenceStore::deleteAll() { file_.deleteAll(); }

bool IdbPreferenceStore::flush() {
    const bool stored = file_.flush();
    // A failed write starts no copy. The result covers the file alone, since the copy finishes
    // later.
    if (stored) syncDataFolderToIndexedDb();
    return stored;
}

void syncDataFolderToIndexedDb() {
    // Writes that overlap are queued so a later state never lands before an earlier one.
    EM_ASM({
        if (typeof Module.zorvikSync === 'function') Module.zorvikSync();
    });
}

}  // namespace engine
