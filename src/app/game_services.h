#pragma once
#include <memory>
#include <string>

#include "app/app_options.h"

namespace engine {
class PreferenceStore;
class SystemDeviceFacts;
class HttpClient;
class FixedLocationService;
class LocalSocialNetwork;
class RoomClient;
class LocalAdService;
class LocalStore;
class NotificationScheduler;
class DesktopNotificationScheduler;
}

// The platform services the game reaches (engine::services()), owned for the life of the program:
// the profile file in the data folder, the device facts (with the language the command line asks
// for), HTTP on libcurl (the browser's fetch in the web build, with the profile in IndexedDB), the room
// client on a WebSocket to the same server, a location service that reports the --location position (or
// stays off), the local social network of the score server, the local ad networks, the local store with
// its receipt log in the data folder, and the reminders: desktop timers and the data folder in a window,
// memory only in a headless run (it must not leave timers on the machine).
class GameServices {
public:
    GameServices(const AppOptions& options, const std::string& dataDirectory);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Advances the HTTP transfers, the room connection and the local ad and store notifications; once a
    // frame.
    void poll();
    bool quitRequested() const;

private:
    std::unique_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<engine::SystemDeviceFacts> device_;
    std::unique_ptr<engine::HttpClient> http_;
    std::unique_ptr<engine::FixedLocationService> location_;
    std::unique_ptr<engine::LocalSocialNetwork> social_;
    std::unique_ptr<engine::RoomClient> room_;
    std::unique_ptr<engine::LocalAdService> ads_;
    std::unique_ptr<engine::LocalStore> store_;
    std::unique_ptr<engine::NotificationScheduler> notifications_;
    engine::DesktopNotificationScheduler* desktopNotifications_ = nullptr;
};
