#pragma once

namespace engine {

class PreferenceStore;
class DeviceFacts;
class HttpClient;
class LocationService;
class SocialNetwork;
class RoomClient;
class ScreenCapture;
class RecordingService;
class VideoAdNetwork;
class InterstitialAdNetwork;
class FallbackAdNetwork;
class StorePackage;
class NotificationScheduler;

// The outside services the game reaches, installed by the program (or a test) before the game runs.
struct PlatformServices {
    PreferenceStore* preferences = nullptr;
    DeviceFacts* device = nullptr;
    HttpClient* http = nullptr;
    LocationService* location = nullptr;
    SocialNetwork* social = nullptr;
    RoomClient* room = nullptr;
    ScreenCapture* screen = nullptr;  // none without a window
    RecordingService* recorder = nullptr;  // none where recording is not available (headless)
    // The three advertising networks and the in-app purchase package.
    VideoAdNetwork* videoAds = nullptr;
    InterstitialAdNetwork* interstitialAds = nullptr;
    FallbackAdNetwork* fallbackAds = nullptr;
    StorePackage* store = nullptr;
    NotificationScheduler* notifications = nullptr;
};

PlatformServices& services();

}  // namespace engine
