#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// A row of the language list: a tap sends "ChangeLanguage" with the row's language index to the list.
class ButtonLanguage : public engine::Cloneable<ButtonLanguage> {
public:
    int indexLang = 0;
    ObjectHandle listLanguageBox;

    void ClickButton();
};
