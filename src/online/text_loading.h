#pragma once
#include <string>

#include "platform/core/component.h"
#include "state/modules.h"

// The animated "Loading" caption of the online lists and boxes: the localised word followed by
// one, two, three and then no full stops, changing every second after the first quarter second.
class TextLoading : public engine::Cloneable<TextLoading> {
public:
    TextHandle textLoading;
    std::string originText = "Loading";
    int numDots = 0;

    // Starts or restarts the animation in the current language.
    void CallStart();

private:
    void UpdateText();
};
