#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

class PageMainGame;

// Two pause bars over the HUD's record button while the page's recording is paused: idle and paused
// share the button's tint, and a paused recording should not look like none.
class RecordPauseBadge : public engine::Cloneable<RecordPauseBadge> {
public:
    engine::Handle<PageMainGame> page;
    ObjectHandle badge;

    void onFrame() override;
};
