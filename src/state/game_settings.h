#pragma once
#include <optional>
#include <string>
#include <utility>

// Deployment settings of the game: values an operator may change without touching game logic.
struct GameSettings {
    // Built-in scrambling key of the preference store, used until the profile load binds the key to the
    // device. Stored data written before that depends on it, so it stays fixed once shipped.
    static inline std::string defaultScrambleKey = "k3v9q2";
    // Scheme and host (and port) of the score server; the script paths are fixed.
    static inline std::string scoreServerBase = "http://127.0.0.1:8080";
    // The privacy-policy page the settings box opens in the system browser.
    static inline std::string privacyPolicyAddress = "https://zorvik.example/privacy";
    // Base address of the reverse-geocoding service (tests point it at a local fixture).
    static inline std::string geocodingBase = "https://maps.googleapis.com";
    // Latitude and longitude the location service reports, for machines without positioning
    // hardware; none keeps location access off.
    static inline std::optional<std::pair<double, double>> fixedLocation;
};
