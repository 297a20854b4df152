#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// The number of the resume count-down. Its own animation (on unscaled time) calls UpdateValueCount
// once per tick; at zero the game runs again and the count-down box closes.
class UpdateCountTime : public engine::Cloneable<UpdateCountTime> {
public:
    ObjectHandle parentMe;  // the count-down box
    int timeBegin = 3;
    TextHandle myText;

    void UpdateValueCount();
    // Writes the current number into the text.
    void ShowValue();

    bool receive(std::string_view message, const engine::MessageArg& arg) override;
};
