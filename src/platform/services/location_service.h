#pragma once

namespace engine {

enum class LocationStatus { stopped, initialising, running, failed };

// The device position as the game's country detection asks for it.
class LocationService {
public:
    virtual ~LocationService() = default;

    // Whether the user allows the game to use the position at all.
    virtual bool isEnabledByUser() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual LocationStatus status() const = 0;
    // The last position found; 0 when there is none.
    virtual double lastLatitude() const = 0;
    virtual double lastLongitude() const = 0;
};

}  // namespace engine
