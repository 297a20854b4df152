#pragma once

namespace engine {
class FixedLocationService;
}

// Points the location service at GameSettings::fixedLocation: with a position it is enabled and
// reports it; without one location access is off, as when the player has not allowed it.
void ApplyLocationSetting(engine::FixedLocationService& location);
