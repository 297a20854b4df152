#pragma once
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "state/modules.h"

class Recorder;

// Greys out the HUD's record and stop buttons while nothing can be recorded: no recorder on this
// platform (the browser), or one that said it cannot record. A button that does nothing when
// tapped should not look as if it would.
class RecordButtonsAvailability : public engine::Cloneable<RecordButtonsAvailability> {
public:
    engine::Handle<Recorder> recorder;
    std::vector<ObjectHandle> buttons;  // each with a ButtonStatus

    void onFrame() override;

private:
    std::optional<bool> shown_;  // the availability the buttons show
};
