/*
 * Builds the two boxes that give a free reward for a video, one for keys and one for skis, from a
 * single template. The box type supplies the behaviour, while the arguments supply the name,
 * picture, tint and menu counter. BuildBox stores the changing parts in the component's fields and
 * sends the close and video taps back to it. Both boxes are returned hidden.
 */
#include "content/flow/box_animation.h"
#include "content/flow/flow_look.h"
#include "content/monetisation/monetisation_content.h"
#include "content/scenes/scene_icons.h"
#include "flow/button_status.h"
#include "flow/local_text.h"
#include "monetisation/cooldown_key.h"
#include "monetisation/cooldown_skis.h"

namespace content::monetisation {
namespace {

using namespace flow_look;

// One free-reward box: title, the reward's icon, the note, the cooldown bar and the video button
// whose caption is the box's status.
template <class Box>
engine::SceneObject& BuildBox(engine::Runtime& rt, engine::SceneObject& canvas, const std::string& name,
                              SpritePtr icon, engine::Color iconColor, engine::UiText* counter) {
    engine::SceneObject& root = rt.create(name, &canvas);
    engine::SceneObject& panel = BoxBody(rt, root, {400, 470});
    // Box has to derive from CooldownBox: the handle below is typed on that base, and both
    // listeners call their click methods through it.
    auto& box = root.add<Box>();
    box.messageBox = &root;
    // This text belongs to the caller's menu and is not part of the box's own tree.
    box.textNumMenu = counter;
    engine::Handle<CooldownBox> self(&box);

    // Clear of the close button at the top right; long titles shrink to fit.
    engine::SceneObject& title = Node(rt, panel, "TextTitle", {-8, 186}, {270, 52});
    engine::UiText& titleText = AddText(title, "", 34, kAccent);
    titleText.bestFit = true;
    titleText.bestFitMinSize = 20;
    titleText.bestFitMaxSize = 34;
    box.textTitle = &titleText;
    // The title ends at 127 and this button starts at 136, so 9 stay free between them.
    Button close = MakeButton(rt, panel, "ButtonClose", {162, 192}, {52, 52}, kStop, "", 0);
    Icon(rt, *close.object, "Icon", {0, 0}, 26, CrossSprite(), kText);
    close.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonCloseClick();
    });

    Icon(rt, panel, "IconBack", {0, 92}, 120, CircleSprite(), {1, 1, 1, 0.08f});
    // The sprite was passed by value and is moved away here, so it must not be used after this
    // line.
    Icon(rt, panel, "IconReward", {0, 92}, 84, std::move(icon), iconColor);

    engine::SceneObject& info = Node(rt, panel, "TextInfo", {0, -4}, {350, 72});
    engine::UiText& infoText = AddText(info, "", 22, kSoftText, "Body");
    infoText.bestFit = true;
    infoText.bestFitMinSize = 14;
    infoText.bestFitMaxSize = 22;
    box.textInfo = &infoText;

    engine::SceneObject& barBack = Node(rt, panel, "ProgressBack", {0, -74}, {320, 24});
    AddImage(barBack, RoundedSprite(), {0, 0, 0, 0.4f}).raycastTarget = false;
    // The bar is inset in its backing by 6 at each end and 5 above and below, which leaves a dark
    // rim around it.
    engine::SceneObject& bar = Node(rt, barBack, "RunProgress", {0, 0}, {308, 14});
    engine::UiImage& fill = AddImage(bar, nullptr, kAccent);
    fill.raycastTarget = false;
    fill.type = engine::UiImage::Type::filled;
    fill.fillMethod = engine::UiImage::FillMethod::horizontal;
    // The bar starts empty; its length is then set by the fill amount, not by resizing the node.
    fill.setFillAmount(0);
    box.runProgress = &fill;

    Button view = MakeButton(rt, panel, "ButtonViewAds", {0, -160}, {300, 76}, kGo, "", 30);
    // Moved right for the camera icon: that covers -131 to -93 and the label -88 to 132.
    view.label->object()->get<engine::UiRect>()->anchoredPosition = {22, 0};
    view.label->object()->get<engine::UiRect>()->sizeDelta = {220, 60};
    Icon(rt, *view.object, "Icon", {-112, 0}, 38, CameraSprite(), kText);
    box.textStatus = view.label;
    // The enabled colours repeat those the button was made with, so a change of one needs the
    // other.
    box.buttonViewAds = &view.object->addWith<ButtonStatus>([](ButtonStatus& s) {
        s.enableColorBackground = kGo;
        s.enableColorText = kText;
    });
    view.button->addClickListener([self] {
        if (auto* b = self.get()) b->ButtonViewAdsClick();
    });

    flow_anim::AddBoxAnimations(root);
    root.setShown(false);
    return root;
}

}  // namespace

CooldownBoxes BuildCooldownBoxes(engine::Runtime& rt, engine::SceneObject& canvas, engine::UiText* textKey,
                                 engine::UiText* textSkis) {
    CooldownBoxes out{};
    out.getKeysBox = &BuildBox<CooldownKey>(rt, canvas, "CooldownKey", KeySprite(), {0.45f, 0.7f, 1}, textKey);
    out.getSkisBox = &BuildBox<CooldownSkis>(rt, canvas, "CooldownSkis", scene_icons::Board(), {1, 0.45f, 0.9f}, textSkis);
    return out;
}

}  // namespace content::monetisation
