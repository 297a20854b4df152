/*
 * Applies the stored position once per call, so a later change of the setting needs another call.
 */
#include "online/location_setting.h"

#include "platform/services/fixed_location_service.h"
#include "state/game_settings.h"

void ApplyLocationSetting(engine::FixedLocationService& location) {
    if (GameSettings::fixedLocation)
        location.setPosition(GameSettings::fixedLocation->first, GameSettings::fixedLocation->second);
    else
        location.disable();
}
