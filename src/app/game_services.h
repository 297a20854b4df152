#pragma once
#include <memory>
#include <string>

#include "app/app_options.h"

namespace engine {
class FilePreferenceStore;
class SystemDeviceFacts;
class CurlHttpClient;
class FixedLocationService;
class LocalSocialNetwork;
}

// The platform services the game reaches (engine::services()), owned for the life of the program:
// the profile file in the data folder, the device facts (with the language the command line asks
// for), HTTP on libcurl, a location that stays disabled on a desktop and the local social network
// of the score server.
class GameServices {
public:
    GameServices(const AppOptions& options, const std::string& dataDirectory);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Advances the HTTP transfers; once a frame.
    void poll();
    bool quitRequested() const;

private:
    std::unique_ptr<engine::FilePreferenceStore> preferences_;
    std::unique_ptr<engine::SystemDeviceFacts> device_;
    std::unique_ptr<engine::CurlHttpClient> http_;
    std::unique_ptr<engine::FixedLocationService> location_;
    std::unique_ptr<engine::LocalSocialNetwork> social_;
};
