/*
 * Fills a list with one row per supported language by copying a template child, and turns a chosen
 * row into a language change. StartShowMessage rebuilds the rows on every showing and stores each
 * language's index in the row's ButtonLanguage; that index comes back through receive() to
 * ChangeLanguage. A valid choice is written to Modules::indexLanguage before anything is
 * relabelled, because the refreshed boxes read their texts by it. Accepted and refused choices
 * both end in CloseListLanguage.
 */
#include "locale/message_list_language.h"

#include <vector>

#include "flow/flow_outside_calls.h"
#include "flow/local_text.h"
#include "flow/message_game.h"
#include "flow/page_main_game.h"
#include "locale/button_language.h"
#include "locale/language_flag.h"
#include "locale/message_setting.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_image.h"

namespace {
// This child is spared when the old rows are cleared, because it is both the source of the copies
// and the row of language 0.
constexpr const char* kTemplateName = "Item";
}  // namespace

void MessageListLanguage::StartShowMessage() {
    // Remembers the frame of opening so that onFrame can ignore a back key press that falls in the
    // same frame.
    if (engine::Runtime::hasCurrent()) shownFrame_ = engine::runtime().time().frameCount;
    // 1.
    SetLocalText(textTitle.get(), AllLanguages::menuLanguage);
    engine::SceneObject* content = contentList.get();
    if (!content) return;
    // 2. The rows of an earlier showing go; copy first, destroying edits the child list.
    std::vector<engine::SceneObject*> children = content->children();
    for (engine::SceneObject* child : children)
        if (child->name() != kTemplateName) child->destroy();
    // 3.
    engine::SceneObject* item = content->findChild(kTemplateName);
    if (!item) return;
    // 4.
    const auto& names = AllLanguages::listLanguage;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        // The tables are parallel and may differ in length: with 11 names and 9 support entries,
        // indexes 9 and 10 get no row instead of reading past the end.
        if (i >= static_cast<int>(AllLanguages::listSupport.size()) || !AllLanguages::listSupport[i]) continue;
        engine::SceneObject* row = item;
        if (i > 0) {
            row = &runtime().copy(*item, content);
            row->setLocalPosition({0, 0, 0});
            row->setLocalRotation(engine::Quat::identity());
        }
        // 4.1
        if (i < static_cast<int>(AllLanguages::listIconLang.size()))
            if (engine::SceneObject* avatar = row->findChild("Avatar"))
                if (auto* image = avatar->get<engine::UiImage>())
                    if (SpriteRef flag = LanguageFlag(i)) image->sprite = flag;
        // 4.2 Each name in its own language's font, not the current one.
        if (engine::SceneObject* name = row->findChild("Name"))
            if (auto* text = name->get<engine::UiText>()) {
                if (i < static_cast<int>(AllLanguages::listFontLangA.size())) text->font = AllLanguages::listFontLangA[i];
                text->text = names[i];
            }
        // 4.3
        ButtonLanguage* button = row->get<ButtonLanguage>();
        // The template outlives each showing and keeps the button it was given, so one is added
        // only when none is found.
        if (!button) button = &row->add<ButtonLanguage>();
        // This is the table index, not the row's place in the list: if language 1 is unsupported,
        // the second visible row carries 2.
        button->indexLang = i;
        button->listLanguageBox = object();
    }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    // A choice outside the selectable languages changes nothing.
    const auto& support = AllLanguages::listSupport;
    if (indexLang < 0 || indexLang >= static_cast<int>(support.size()) || !support[indexLang]) {
        CloseListLanguage();
        return;
    }
    // 1.
    Modules::indexLanguage = indexLang;
    // 2. The profile keeps the language's code.
    Modules::SaveSettingValue();
    // 3.
    if (engine::SceneObject* settings = settingBox.get())
        if (auto* box = settings->get<MessageSetting>()) box->StartShowMessage();
    // 4.
    if (engine::SceneObject* pause = Box.get())
        if (auto* box = pause->get<MessageGame>()) box->UpdateLanguages();
    // 5.
    if (PageMainGame* page = PageMainGame::Find()) page->ChangeAllLanguage();
    // 6.
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    // Only the trigger is fired here; the object is not hidden by this method.
    flow_calls::FireTrigger(object(), "TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::onFrame() {
    engine::Runtime& rt = engine::runtime();
    if (!rt.input().backKeyDown() || rt.time().frameCount == shownFrame_) return;
    // A hidden list must not react, or the back key would play the sound and fire the trigger with
    // nothing open.
    if (object() && object()->shown()) CloseListLanguage();
}

bool MessageListLanguage::receive(std::string_view message, const engine::MessageArg& arg) {
    if (message == "ChangeLanguage") {
        // Without an int argument the message still counts as handled, but the language stays as
        // it is.
        if (const int* index = std::get_if<int>(&arg)) ChangeLanguage(*index);
        return true;
    }
    if (message == "StartShowMessage") {
        StartShowMessage();
        return true;
    }
    return false;
}
