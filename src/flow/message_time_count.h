#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "state/modules.h"

// The resume count-down box of the pause: shows a number that counts down on unscaled time and
// restores the time scale at zero.
class MessageTimeCount : public engine::Cloneable<MessageTimeCount> {
public:
    ObjectHandle effectTimeShow;  // template of the number
    engine::Vec3 pointShow{0, -35, 0};
    int numberBegin = 3;
    TextHandle textStartIn;

    void StartCount();
};
