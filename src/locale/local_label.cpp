/*
 * Ties captions to their text and font lists and passes the current choice to SetLocalText on each
 * apply.
 */
#include "locale/local_label.h"

#include "flow/local_text.h"
#include "platform/core/scene_object.h"

void LocalLabel::Apply() {
    if (!texts || !object()) return;
    SetLocalText(object()->get<engine::UiText>(), *texts, fonts ? *fonts : AllLanguages::listFontLangA);
}

LocalLabel& Localise(engine::UiText& label, const std::vector<std::string>& texts,
                     const std::vector<std::string>* fonts) {
    LocalLabel& local = label.object()->add<LocalLabel>();
    // Only addresses are kept, so both lists must outlive the component.
    local.texts = &texts;
    local.fonts = fonts;
    local.Apply();
    return local;
}
