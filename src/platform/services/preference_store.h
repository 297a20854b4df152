#pragma once
#include <string>

namespace engine {

// The platform's key-value store for player data. Each key holds either a text or an integer;
// reading a key as the other kind gives the fallback. Changes reach disk only on flush().
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::string getString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    // True when everything set so far is safely stored.
    virtual bool flush() = 0;
};

}  // namespace engine
