/*
 * Points the shared cooldown box at the hoverboard total, its save and its menu texts.
 */
#include "monetisation/cooldown_skis.h"

CooldownBox::Reward CooldownSkis::Names() const {
    return {"GetSkis", "Skis", &Modules::totalSkis, &Modules::SaveSkis, &AllLanguages::menuGetHoverboard,
            &AllLanguages::menuNoteHoverboard};
}
