#pragma once

namespace engine {

class PreferenceStore;
class DeviceFacts;
class HttpClient;
class LocationService;
class SocialNetwork;
class NotificationScheduler;

// The outside services the game reaches, installed by the program (or a test) before the game runs.
struct PlatformServices {
    PreferenceStore* preferences = nullptr;
    DeviceFacts* device = nullptr;
    HttpClient* http = nullptr;
    LocationService* location = nullptr;
    SocialNetwork* social = nullptr;
    NotificationScheduler* notifications = nullptr;
};

PlatformServices& services();

}  // namespace engine
