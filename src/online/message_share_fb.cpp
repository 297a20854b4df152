/*
 * Captions the share offer box and turns its two buttons into a share or a close.
 */
#include "online/message_share_fb.h"

#include "flow/local_text.h"
#include "online/social_box.h"

void MessageShareFB::StartShowMessage() {
    SetLocalText(textTitle.get(), AllLanguages::menuShare);
    SetLocalText(textNote.get(), AllLanguages::menuNoteShare, AllLanguages::listFontLangB);
    SetLocalText(textButton.get(), AllLanguages::menuButtonShare);
}

// The share starts first; closing the box then also plays the button sound.
void MessageShareFB::ButtonShareClick() {
    Modules::ClickShareFB();
    ButtonCloseClick();
}

void MessageShareFB::ButtonCloseClick() {
    CloseSocialBox(object());
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}
