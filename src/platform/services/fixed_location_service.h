#pragma once
#include "platform/services/location_service.h"

namespace engine {

// A position supplied by a setting or a test (desktops have no positioning hardware). Disabled
// until a position is given: then start() runs at once. Tests may hold it in "initialising"
// or make it fail to cover the game's waiting and failure paths.
class FixedLocationService final : public LocationService {
public:
    bool isEnabledByUser() const override { return enabled_; }
    void start() override;
    void stop() override;
    LocationStatus status() const override { return status_; }
    double lastLatitude() const override { return known_ ? latitude_ : 0.0; }
    double lastLongitude() const override { return known_ ? longitude_ : 0.0; }

    void setPosition(double latitude, double longitude);
    void disable();
    // What start() leads to while enabled: running (the default), initialising or failed.
    void setStartOutcome(LocationStatus outcome) { startOutcome_ = outcome; }
    // Ends an "initialising" start with the given status.
    void finishStarting(LocationStatus outcome);

private:
    bool enabled_ = false;
    bool known_ = false;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    LocationStatus status_ = LocationStatus::stopped;
    LocationStatus startOutcome_ = LocationStatus::running;
};

}  // namespace engine
