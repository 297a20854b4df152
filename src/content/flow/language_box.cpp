/*
 * Builds the language list: a title, a close button and a scrolling column that holds one row
 * template. The template carries its own ButtonLanguage and click listener, so a copied row brings
 * its behaviour along. A layout group stacks the rows and a size fitter sets the column's height
 * from them, while the scroll view moves the column inside its fixed window. MessageListLanguage
 * receives the column as `contentList`.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_content.h"
#include "content/flow/flow_look.h"
#include "locale/button_language.h"
#include "locale/message_list_language.h"
#include "locale/right_to_left_mirror.h"
#include "platform/ui/ui_content_size_fitter.h"
#include "platform/ui/ui_layout_element.h"
#include "platform/ui/ui_layout_group.h"
#include "platform/ui/ui_scroll_view.h"

namespace content::flow {

using namespace flow_look;

namespace {

constexpr engine::Vec2 kPanelSize{400, 650};
// Placed at y -34, the view spans 244 down to -312: below the title, which ends at 263, and 13
// above the panel's lower edge at -325.
constexpr engine::Vec2 kViewSize{360, 556};
// Eleven rows take 11 × 47 + 10 × 4 = 557 units, one more than the view's height, so from there on
// the list has to scroll.
constexpr float kRowHeight = 47;
constexpr float kRowSpacing = 4;

// The row template "Item": a button with the flag ("Avatar") and the language's own name ("Name").
void BuildRowTemplate(engine::Runtime& rt, engine::SceneObject& content) {
    Button row = MakeButton(rt, content, "Item", {0, 0}, {kViewSize.x, kRowHeight}, kNeutral, "", 0);
    // The layout group doesn't force rows to expand in height, so this value is what gives a row
    // its height.
    row.object->add<engine::UiLayoutElement>().preferredHeight = kRowHeight;
    row.object->add<RightToLeftMirror>();
    Icon(rt, *row.object, "Avatar", {-134, 0}, 44, nullptr, kText);
    engine::SceneObject& name = Node(rt, *row.object, "Name", {28, 0}, {250, 40});
    AddText(name, "", 24, kText, "Title", engine::UiAlignment::middleLeft);
    // The handle is re-pointed to each copy's own component when the row is copied.
    engine::Handle<ButtonLanguage> choice(&row.object->add<ButtonLanguage>());
    row.button->addClickListener([choice] {
        if (ButtonLanguage* b = choice.get()) b->ClickButton();
    });
}

}  // namespace

LanguageBox BuildLanguageBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("MessageListLanguage", &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, kPanelSize);
    auto& box = root.add<MessageListLanguage>();
    engine::Handle<MessageListLanguage> self(&box);

    engine::SceneObject& title = Node(rt, panel, "TextTitle", {0, 290}, {280, 54});
    box.textTitle = &AddText(title, "", 34, kAccent);
    Button close = MakeButton(rt, panel, "ButtonClose", {160, 290}, {52, 52}, kStop, "", 0);
    Icon(rt, *close.object, "Icon", {0, 0}, 26, CrossSprite(), kText);
    close.button->addClickListener([self] {
        if (MessageListLanguage* b = self.get()) b->CloseListLanguage();
    });

    // A scrolling list whose content grows with its rows, top to bottom.
    engine::SceneObject& view = Node(rt, panel, "ScrollLanguages", {0, -34}, kViewSize);
    AddImage(view, nullptr, {0, 0, 0, 0});  // takes the drags between rows
    engine::SceneObject& content = rt.create("ContentList", &view);
    auto& contentRect = content.add<engine::UiRect>();
    // Anchored along the view's top edge with the pivot at the top, the column keeps the view's
    // width and grows downwards as rows are added. A centred pivot would push the first rows up
    // out of view.
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 0};
    auto& group = content.add<engine::UiLayoutGroup>();
    group.spacing = kRowSpacing;
    group.childForceExpandHeight = false;
    content.add<engine::UiContentSizeFitter>();
    BuildRowTemplate(rt, content);
    auto& scroll = view.add<engine::UiScrollView>();
    scroll.content = &contentRect;
    scroll.horizontal = false;
    box.contentList = &content;

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return {&root, &box};
}

}  // namespace content::flow
