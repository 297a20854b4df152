/*
 * Builds the parts of the on-screen timers: two panel templates that differ only in name and bar
 * colour, and a scaled container near the bottom of the screen. Panel lays out the background,
 * icon, bar and number in units of its own 220 by 56 area, and AddOpenClose adds the states that
 * TriOpen and TriClose switch between. The icon's sprite, the number's text and the bar's fill
 * amount are left unset here.
 */
#include "content/companions/companion_content.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace content::companions {
namespace {

constexpr engine::Vec2 kPanelSize{220, 56};
// The container's scale on the 480-unit-wide canvas: the two columns (x -490 and 250, 220 wide) then
// span 20 to 452 units across the screen.
constexpr float kContainerScale = 0.45f;

engine::UiRect& Rect(engine::SceneObject& obj, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size) {
    auto& r = obj.add<engine::UiRect>();
    // Both anchors sit on the parent's lower left corner, so positions count from there and
    // sizeDelta is the real size, not a difference from the parent's.
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = pivot;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

engine::UiImage& Image(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color) {
    engine::SceneObject& obj = rt.create(name, &parent);
    // The pivot is the middle of the left edge, so y is the centre line: the icon at 28 with
    // height 48 spans 4 to 52 of the panel's 56.
    Rect(obj, {0, 0.5f}, position, size);
    auto& img = obj.add<engine::UiImage>();
    img.color = color;
    img.raycastTarget = false;
    return img;
}

Clip Scaling(const std::string& name, std::initializer_list<std::pair<float, float>> keys) {
    auto c = std::make_shared<engine::AnimationClip>(name);
    // The empty path is the animated object itself. x and y share one factor, so the panel keeps
    // its proportions.
    for (auto [t, s] : keys) c->scale("", t, {s, s, 1});
    return c;
}

// Opens with a small overshoot, closes by shrinking away within the 0.3 s the panel waits.
void AddOpenClose(engine::SceneObject& panel) {
    auto& animation = panel.add<engine::AnimationStateMachine>();
    animation.addState({"PanelOpen", Scaling("PanelOpen", {{0, 0.2f}, {0.16f, 1.1f}, {0.25f, 1}}), 1, false});
    // This state has no clip: the opening ends at scale 1 and nothing moves the panel until a
    // trigger arrives.
    animation.addState({"PanelShow", nullptr, 1, true});
    animation.addState({"PanelClose", Scaling("PanelClose", {{0, 1}, {0.08f, 1.08f}, {0.25f, 0}}), 1, false});
    // An empty source name stands for any state, and the last argument includes PanelOpen itself,
    // so a second TriOpen during the opening starts it again.
    animation.addTransition({"", "PanelOpen", {engine::TransitionCondition::onTrigger("TriOpen")}, -1, 0, true});
    animation.addTransition({"PanelOpen", "PanelShow", {}, 1.0f});
    animation.addTransition({"", "PanelClose", {engine::TransitionCondition::onTrigger("TriClose")}});
}

engine::SceneObject& Panel(engine::Runtime& rt, const std::string& name, engine::Color accent) {
    engine::SceneObject& panel = rt.createTemplate(name);
    Rect(panel, {0, 0}, {0, 0}, kPanelSize);
    auto& back = panel.add<engine::UiImage>();
    back.color = {0.05f, 0.07f, 0.16f, 0.78f};
    back.raycastTarget = false;
    engine::UiImage& icon = Image(rt, panel, "Icon", {6, 28}, {48, 48}, engine::Color::white());
    icon.preserveAspect = true;
    // The dark track has the same rectangle as the bar and is created before it, so it lies
    // underneath and shows where the bar is no longer filled.
    Image(rt, panel, "RunTimeBack", {62, 20}, {150, 16}, {0.2f, 0.22f, 0.3f, 1});
    engine::UiImage& bar = Image(rt, panel, "RunTime", {62, 20}, {150, 16}, accent);
    bar.type = engine::UiImage::Type::filled;
    bar.fillMethod = engine::UiImage::FillMethod::horizontal;
    bar.fillOrigin = 0;
    engine::SceneObject& number = rt.create("Number", &panel);
    // Centred on 42 with height 24, the number spans 30 to 54 and clears the bar below, which
    // spans 12 to 28.
    Rect(number, {0, 0.5f}, {62, 42}, {150, 24});
    auto& text = number.add<engine::UiText>();
    text.font = "Title";
    text.fontSize = 20;
    text.alignment = engine::UiAlignment::middleLeft;
    text.raycastTarget = false;
    AddOpenClose(panel);
    return panel;
}

}  // namespace

TimerPanelTemplates BuildTimerPanelTemplates(engine::Runtime& rt) {
    TimerPanelTemplates t;
    t.left = &Panel(rt, "PanelShowEatItemsLeft", {0.35f, 0.85f, 0.3f, 1});
    t.right = &Panel(rt, "PanelShowEatItemsRight", {0.98f, 0.72f, 0.15f, 1});
    return t;
}

engine::SceneObject& BuildTimerPanelContainer(engine::Runtime& rt, engine::SceneObject& uiParent) {
    engine::SceneObject& box = rt.create("ContainMesItems", &uiParent);
    auto& r = box.add<engine::UiRect>();
    r.anchorMin = r.anchorMax = {0.5f, 0};  // bottom centre; rows grow upwards from here
    r.pivot = {0.5f, 0};
    r.anchoredPosition = {0, 170};
    // With no size the container is a single point, so a child starts from the same spot whichever
    // corner it is anchored to.
    r.sizeDelta = {0, 0};
    box.setLocalScale({kContainerScale, kContainerScale, 1});
    return box;
}

}  // namespace content::companions
