#include "locale/button_language.h"

#include "platform/log.h"
#include "platform/core/scene_object.h"

void ButtonLanguage::ClickButton() {
    engine::SceneObject* box = listLanguageBox.get();
    // The list must take the choice; a row without one is a scene fault worth a log line.
    if (!box || !box->send("ChangeLanguage", indexLang)) engine::logLine("language row has no list to receive it");
}
