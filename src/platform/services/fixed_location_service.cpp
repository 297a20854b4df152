#include "platform/services/fixed_location_service.h"

namespace engine {

void FixedLocationService::start() {
    // A disabled service fails, as a device does when the user has refused access.
    status_ = enabled_ ? startOutcome_ : LocationStatus::failed;
}

void FixedLocationService::stop() {
    status_ = LocationStatus::stopped;
}

void FixedLocationService::setPosition(double latitude, double longitude) {
    latitude_ = latitude;
    longitude_ = longitude;
    known_ = true;
    enabled_ = true;
}

void FixedLocationService::disable() {
    enabled_ = false;
    known_ = false;
    status_ = LocationStatus::stopped;
}

void FixedLocationService::finishStarting(LocationStatus outcome) {
    if (status_ == LocationStatus::initialising) status_ = outcome;
}

}  // namespace engine
