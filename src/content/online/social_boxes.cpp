/*
 * Builds the social screens as hidden boxes. The share and invite offers both go through OfferBox,
 * while BuildNetworkScreens makes the login, share and request dialogs on a canvas of their own
 * and hands their components to the controller. The boxes follow one pattern: a root with the
 * component on it, a panel of texts and fields whose addresses the component keeps, buttons that
 * call back through a handle, then the animations, with the root hidden at the end. The offers
 * return their root, the dialogs their component.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_look.h"
#include "content/online/social_content.h"
#include "content/scenes/scene_icons.h"
#include "flow/local_text.h"
#include "online/facebook_controller.h"
#include "online/message_invite_fb.h"
#include "online/message_login_fb.h"
#include "online/message_request_dialog.h"
#include "online/message_share_dialog.h"
#include "online/message_share_fb.h"
#include "locale/local_label.h"
#include "online/social_texts.h"
#include "platform/platform_services.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_text_input.h"

namespace content::social {

namespace look = flow_look;
using engine::Color;

namespace {

constexpr Color kField{0.04f, 0.07f, 0.18f, 1};
constexpr Color kStatus{1.0f, 0.62f, 0.55f, 1};
constexpr Color kNetworkTag{0.55f, 0.85f, 1.0f, 1};

// Close button in the panel's upper-right corner.
template <class Box>
void AddCloseButton(engine::Runtime& rt, engine::SceneObject& panel, engine::Vec2 at, engine::Handle<Box> self,
                    void (Box::*action)()) {
    // The button has no caption, hence the empty text at size 0; the cross icon laid on its face
    // takes that place.
    look::Button close = look::MakeButton(rt, panel, "ButtonClose", at, {52, 52}, look::kStop, "", 0);
    look::Icon(rt, *close.object, "Icon", {0, 0}, 26, look::CrossSprite(), look::kText);
    close.button->addClickListener([self, action] {
        if (Box* b = self.get()) (b->*action)();
    });
}

// Box is deduced twice, from the handle and from the method pointer, and both must give the same
// class: a method that Box only inherits from a base would not compile here. The listener holds
// copies of both, so it does not depend on the builder's locals, and a tap does nothing once the
// handle gives null.
template <class Box>
void OnClick(look::Button& button, engine::Handle<Box> self, void (Box::*action)()) {
    button.button->addClickListener([self, action] {
        if (Box* b = self.get()) (b->*action)();
    });
}

// The small caption that says which network a screen belongs to.
void NetworkTag(engine::Runtime& rt, engine::SceneObject& panel, float y) {
    engine::SceneObject& tag = look::Node(rt, panel, "TextNetwork", {0, y}, {360, 26});
    Localise(look::AddText(tag, "", 18, kNetworkTag, "Body"), social_texts::kNetworkName, &AllLanguages::listFontLangB);
}

// The placeholder arrives as finished text, so a caller that wants it translated does that first,
// as BuildLoginBox does with LocalText. The returned input can still be adjusted, as
// BuildRequestDialog does with its character limit.
engine::UiTextInput& TextField(engine::Runtime& rt, engine::SceneObject& panel, const std::string& name,
                               engine::Vec2 at, const std::string& placeholder) {
    engine::SceneObject& field = look::Node(rt, panel, name, at, {340, 56});
    look::AddImage(field, look::RoundedSprite(), kField).type = engine::UiImage::Type::sliced;
    engine::SceneObject& text = look::Node(rt, field, "Text", {0, 0}, {310, 44});
    engine::UiText& typed = look::AddText(text, "", 26, look::kText, "Body", engine::UiAlignment::middleLeft);
    engine::SceneObject& hint = look::Node(rt, field, "Placeholder", {0, 0}, {310, 44});
    engine::UiText& hintText = look::AddText(hint, placeholder, 24, Color(1, 1, 1, 0.4f), "Body", engine::UiAlignment::middleLeft);
    return field.addWith<engine::UiTextInput>([&](engine::UiTextInput& input) {
        input.textComponent = &typed;
        input.placeholder = &hintText;
        input.characterLimit = 32;
    });
}

engine::UiText& StatusLine(engine::Runtime& rt, engine::SceneObject& panel, float y) {
    engine::SceneObject& status = look::Node(rt, panel, "TextStatus", {0, y}, {360, 40});
    return look::AddText(status, "", 20, kStatus, "Body");
}

}  // namespace

namespace {

// An offer of the main menu: title, a picture of the prize, the note, one button and a close button.
template <class Box>
engine::SceneObject& OfferBox(engine::Runtime& rt, engine::SceneObject& canvas, const std::string& name,
                              const std::string& buttonName, look::SpritePtr prize, Color prizeColor,
                              void (Box::*accept)()) {
    engine::SceneObject& root = rt.create(name, &canvas);
    engine::SceneObject& panel = look::BoxBody(rt, root, {400, 380});
    // Any Box used here needs the fields textTitle, textNote and textButton and a ButtonCloseClick
    // method. The three texts are built empty, so this template sets no wording.
    auto& box = root.add<Box>();
    engine::Handle<Box> self(&box);
    engine::SceneObject& title = look::Node(rt, panel, "Title", {0, 140}, {340, 50});
    box.textTitle = &look::AddText(title, "", 34, look::kAccent);
    look::Icon(rt, panel, "Prize", {0, 62}, 80, std::move(prize), prizeColor);
    engine::SceneObject& note = look::Node(rt, panel, "Note", {0, -32}, {350, 96});
    box.textNote = &look::AddText(note, "", 20, look::kSoftText, "Body");
    look::Button button = look::MakeButton(rt, panel, buttonName, {0, -130}, {250, 66}, look::kGo, "", 28);
    box.textButton = button.label;
    OnClick(button, self, accept);
    // The position depends on the panel's size: half of 400 by 380 is 200 by 190, and taking off
    // half the 52 wide button and a margin of 4 gives 170 and 160. The 180 and 230 in
    // BuildLoginBox follow from its 420 by 520 panel in the same way.
    AddCloseButton(rt, panel, {170, 160}, self, &Box::ButtonCloseClick);
    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return root;
}

}  // namespace

// The component type is not written out: OfferBox deduces it from the method pointer, so
// &MessageShareFB::ButtonShareClick also decides which component the root gets.
engine::SceneObject& BuildShareBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    return OfferBox(rt, canvas, "ShareFBBox", "ButtonShare", scene_icons::Person(), look::kGo, &MessageShareFB::ButtonShareClick);
}

engine::SceneObject& BuildInviteBox(engine::Runtime& rt, engine::SceneObject& canvas) {
    return OfferBox(rt, canvas, "InviteFBBox", "ButtonInvite", look::CoinSprite(), look::kAccent, &MessageInviteFB::ButtonInviteClick);
}

namespace {

MessageLoginFB& BuildLoginBox(engine::Runtime& rt, engine::SceneObject& canvas, int pictureCount) {
    engine::SceneObject& root = rt.create("LoginFBBox", &canvas);
    engine::SceneObject& panel = look::BoxBody(rt, root, {420, 520});
    auto& box = root.add<MessageLoginFB>();
    engine::Handle<MessageLoginFB> self(&box);
    engine::SceneObject& title = look::Node(rt, panel, "Title", {0, 215}, {340, 50});
    // The first wording is looked up here, while the box is built. The component keeps the
    // addresses of title, note and button label, so it can still change them.
    box.textTitle = &look::AddText(title, LocalText(social_texts::kLoginTitle), 34, look::kAccent);
    NetworkTag(rt, panel, 182);
    engine::SceneObject& note = look::Node(rt, panel, "Note", {0, 140}, {370, 50});
    box.textNote = &look::AddText(note, LocalText(social_texts::kLoginNote), 20, look::kSoftText, "Body");
    box.inputName = &TextField(rt, panel, "InputName", {0, 76}, LocalText(social_texts::kNamePlaceholder));

    // The pictures in rows of three; the ring moves to the chosen one.
    // White, so the ring stands out on every picture's colour (the yellow one included).
    engine::SceneObject& ring = look::Node(rt, panel, "Selection", {0, 0}, {100, 100});
    look::AddImage(ring, look::RingSprite(), look::kText).raycastTarget = false;
    for (int i = 0; i < pictureCount; ++i) {
        // The remainder picks the column and the quotient the row: picture 4 is in column 1 of row
        // 1, at x 0 and y -124. The steps of 110 and 104 leave room for the ring, which reaches 50
        // from a picture's centre, while the next 84 wide button begins 68 away sideways and 62
        // away downwards.
        const float x = -110.0f + 110.0f * static_cast<float>(i % 3);
        const float y = -20.0f - 104.0f * static_cast<float>(i / 3);
        look::Button choice = look::MakeButton(rt, panel, "Picture" + std::to_string(i), {x, y}, {84, 84},
                                               Color(1, 1, 1, 0.08f), "", 0);
        engine::SceneObject& picture = look::Node(rt, *choice.object, "Image", {0, 0}, {76, 76});
        engine::UiImage& image = look::AddImage(picture, look::CircleSprite(), Color(1, 1, 1, 0.25f));
        image.raycastTarget = false;
        // Pushed in loop order, so pictures[i] is the image on the button that sends i to
        // ButtonPictureClick. Keep one push per button or the two numberings drift apart.
        box.pictures.push_back(&image);
        choice.button->addClickListener([self, i] {
            if (MessageLoginFB* b = self.get()) b->ButtonPictureClick(i);
        });
    }
    // The ring was made before the buttons, so it is moved to the last place to be drawn over
    // them. With its raycastTarget off, it does not take the taps meant for the picture beneath
    // it.
    ring.setSiblingIndex(static_cast<int>(panel.childCount()) - 1);
    box.selection = &ring;
    box.textStatus = &StatusLine(rt, panel, -178);
    look::Button login = look::MakeButton(rt, panel, "ButtonLogin", {0, -222}, {250, 62}, look::kGo, LocalText(social_texts::kLoginTitle), 28);
    box.textButton = login.label;
    OnClick(login, self, &MessageLoginFB::ButtonLoginClick);
    AddCloseButton(rt, panel, {180, 230}, self, &MessageLoginFB::ButtonCloseClick);
    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return box;
}

MessageShareDialog& BuildShareDialog(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("ShareDialog", &canvas);
    engine::SceneObject& panel = look::BoxBody(rt, root, {420, 420});
    auto& box = root.add<MessageShareDialog>();
    engine::Handle<MessageShareDialog> self(&box);
    engine::SceneObject& title = look::Node(rt, panel, "Title", {0, 165}, {380, 50});
    box.textTitle = &look::AddText(title, LocalText(social_texts::kShareTitle), 28, look::kAccent);
    // Inside the 190 tall card the heading covers y 48 to 84, the description -45 to 45 and the
    // link -85 to -59. The heading is fixed text; the other two start empty and their addresses go
    // to the component.
    engine::SceneObject& card = look::Node(rt, panel, "Card", {0, 30}, {370, 190});
    look::AddImage(card, look::RoundedSprite(), kField).type = engine::UiImage::Type::sliced;
    engine::SceneObject& heading = look::Node(rt, card, "Heading", {0, 66}, {340, 36});
    look::AddText(heading, "Zorvik!", 28, look::kAccent);
    engine::SceneObject& description = look::Node(rt, card, "Description", {0, 0}, {340, 90});
    box.textDescription = &look::AddText(description, "", 18, look::kText, "Body");
    engine::SceneObject& link = look::Node(rt, card, "Link", {0, -72}, {340, 26});
    box.textLink = &look::AddText(link, "", 15, kNetworkTag, "Body");
    box.textStatus = &StatusLine(rt, panel, -98);
    look::Button post = look::MakeButton(rt, panel, "ButtonPost", {-95, -160}, {170, 62}, look::kGo, "", 26);
    Localise(*post.label, social_texts::kShareButton);
    OnClick(post, self, &MessageShareDialog::ButtonPostClick);
    // This dialog has no corner close button, so cancelling is the button that leaves without
    // posting.
    look::Button cancel = look::MakeButton(rt, panel, "ButtonCancelShare", {95, -160}, {170, 62}, look::kNeutral, "", 24);
    Localise(*cancel.label, AllLanguages::menuCancel);
    OnClick(cancel, self, &MessageShareDialog::ButtonCancelClick);
    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return box;
}

MessageRequestDialog& BuildRequestDialog(engine::Runtime& rt, engine::SceneObject& canvas) {
    engine::SceneObject& root = rt.create("RequestDialog", &canvas);
    engine::SceneObject& panel = look::BoxBody(rt, root, {420, 420});
    auto& box = root.add<MessageRequestDialog>();
    engine::Handle<MessageRequestDialog> self(&box);
    engine::SceneObject& title = look::Node(rt, panel, "Title", {0, 165}, {380, 50});
    box.textTitle = &look::AddText(title, "", 30, look::kAccent);
    NetworkTag(rt, panel, 132);
    engine::SceneObject& message = look::Node(rt, panel, "Message", {0, 88}, {370, 56});
    box.textMessage = &look::AddText(message, "", 22, look::kText, "Body");
    engine::SceneObject& note = look::Node(rt, panel, "Note", {0, 34}, {370, 30});
    box.textNote = &look::AddText(note, LocalText(social_texts::kRequestNote), 18, look::kSoftText, "Body");
    box.inputNames = &TextField(rt, panel, "InputNames", {0, -18}, std::string("Ann, Leo"));
    // Replaces the 32 set by TextField, a limit meant for one name: this field takes several, as
    // its placeholder shows with two names split by a comma.
    box.inputNames->characterLimit = 0;
    box.textStatus = &StatusLine(rt, panel, -86);
    look::Button send = look::MakeButton(rt, panel, "ButtonSend", {-95, -160}, {170, 62}, look::kGo, "", 26);
    Localise(*send.label, social_texts::kRequestButton);
    OnClick(send, self, &MessageRequestDialog::ButtonSendClick);
    look::Button cancel = look::MakeButton(rt, panel, "ButtonCancelRequest", {95, -160}, {170, 62}, look::kNeutral, "", 24);
    Localise(*cancel.label, AllLanguages::menuCancel);
    OnClick(cancel, self, &MessageRequestDialog::ButtonCancelClick);
    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return box;
}

}  // namespace

void BuildNetworkScreens(engine::Runtime& rt, FacebookController& controller) {
    engine::SceneObject& canvas = look::CanvasRoot(rt, "SocialNetworkScreens", 15);
    // The picture count is read once, here, so the social service has to be in place before this
    // call for its own count to be used. Without a service the login box still gets six pictures,
    // which fill two rows.
    engine::SocialNetwork* network = engine::services().social;
    controller.loginBox = &BuildLoginBox(rt, canvas, network ? network->pictureCount() : 6);
    controller.shareDialog = &BuildShareDialog(rt, canvas);
    controller.requestDialog = &BuildRequestDialog(rt, canvas);
}

}  // namespace content::social
