#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class UiText;
}

// On a fixed caption of a box or panel: sets the caption's text and font from localised lists each time
// the caption comes into view, so a language chosen in the settings shows the next time the box opens.
class LocalLabel : public engine::Cloneable<LocalLabel> {
public:
    const std::vector<std::string>* texts = nullptr;
    const std::vector<std::string>* fonts = nullptr;  // font list A when none is set

    void Apply();
    void onShow() override { Apply(); }
};

// Puts a LocalLabel on `label`'s object and applies it at once; `fonts` is font list A or B.
LocalLabel& Localise(engine::UiText& label, const std::vector<std::string>& texts,
                     const std::vector<std::string>* fonts = nullptr);
