#pragma once
#include "platform/core/component.h"

// Mirrors a row for right-to-left languages: while the current language reads right to left, the
// row's direct children sit at mirrored x positions and their left-aligned texts align right (and the
// other way round), so a label leads from the right and its value follows on the left.
class RightToLeftMirror : public engine::Cloneable<RightToLeftMirror> {
public:
    static bool IsRightToLeft(int indexLanguage);

    void onFirstFrame() override { Apply(); }
    void onFrame() override { Apply(); }

private:
    void Apply();
    bool mirrored_ = false;
};
