/*
 * Points the shared cooldown box at the key total, its save and its menu texts.
 */
#include "monetisation/cooldown_key.h"

CooldownBox::Reward CooldownKey::Names() const {
    return {"GetKey", "Key", &Modules::totalKey, &Modules::SaveKey, &AllLanguages::menuGetKeys, &AllLanguages::menuNoteKeys};
}
