#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "state/modules.h"

// The language list opened from the settings box: one row per selectable language with its flag and
// its own name in its own font. Choosing a row relabels the settings box, the pause box and the main
// page before the list closes.
class MessageListLanguage : public engine::Cloneable<MessageListLanguage> {
public:
    ObjectHandle settingBox;   // carries MessageSetting
    ObjectHandle Box;          // the pause box, carries MessageGame
    ObjectHandle contentList;  // holds the rows; its child "Item" is the row template
    TextHandle textTitle;

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

    void onFrame() override;
    // "ChangeLanguage" (int) from the rows' ButtonLanguage.
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    std::uint64_t shownFrame_ = 0;
};
