#pragma once
#include <string>
#include <vector>

#include "locale/all_languages.h"
#include "platform/ui/ui_text.h"
#include "state/modules.h"

// The entry of a localised list at the current language; empty when the list has no such entry.
inline const std::string& LocalText(const std::vector<std::string>& list) {
    static const std::string none;
    int i = Modules::indexLanguage;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : none;
}

// Localised caption: the font of `fonts` (font list A or B) and the text of `texts` at the language.
inline void SetLocalText(engine::UiText* label, const std::vector<std::string>& texts,
                         const std::vector<std::string>& fonts = AllLanguages::listFontLangA) {
    if (!label) return;
    label->font = LocalText(fonts);
    label->text = LocalText(texts);
}

// A text of a fixed value in font list A.
inline void SetPlainText(engine::UiText* label, const std::string& text) {
    if (!label) return;
    label->font = LocalText(AllLanguages::listFontLangA);
    label->text = text;
}
