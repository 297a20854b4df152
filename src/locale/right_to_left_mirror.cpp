/*
 * Flips the x positions and text alignments of an object's direct children whenever the language
 * changes to or from Arabic. Apply runs every frame, but mirrored_ limits the work to actual
 * changes.
 */
#include "locale/right_to_left_mirror.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "state/modules.h"

namespace {

constexpr int kArabic = 6;  // the only right-to-left language of the tables

// Relies on the enum listing its values in rows of three from left to right: 3 becomes 5, 4 stays
// 4, and 5 becomes 3.
engine::UiAlignment Mirrored(engine::UiAlignment a) {
    const int row = static_cast<int>(a) / 3, column = static_cast<int>(a) % 3;
    return static_cast<engine::UiAlignment>(row * 3 + (2 - column));
}

}  // namespace

bool RightToLeftMirror::IsRightToLeft(int indexLanguage) { return indexLanguage == kArabic; }

void RightToLeftMirror::Apply() {
    const bool wanted = IsRightToLeft(Modules::indexLanguage);
    // Mirroring twice restores the row, so the same loop serves both directions; without this
    // check the row would flip on every frame.
    if (wanted == mirrored_) return;
    mirrored_ = wanted;
    for (engine::SceneObject* child : object()->children()) {
        if (auto* rect = child->get<engine::UiRect>()) rect->anchoredPosition.x = -rect->anchoredPosition.x;
        if (auto* text = child->get<engine::UiText>()) text->alignment = Mirrored(text->alignment);
    }
}
