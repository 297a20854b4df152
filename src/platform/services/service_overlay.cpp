/*
 * Builds the pieces of an overlay screen, each function resting on the simpler ones. Root makes
 * the canvas that the rest hangs from, Node places a child under a parent, Panel gives an existing
 * object a coloured shape, and Label and Button create their own node and fill it. The returned
 * references let the caller adjust a piece afterwards, for instance to stop a panel from taking
 * taps.
 */
#include "platform/services/service_overlay.h"

#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"

namespace engine::overlay {

SceneObject& Root(Runtime& rt, const std::string& name, int sortingOrder, const OverlayLook& look, Backdrop backdrop) {
    SceneObject& root = rt.create(name);
    root.addWith<UiCanvas>([&](UiCanvas& c) {
        c.sortingOrder = sortingOrder;
        c.fitInside = true;  // the panel stays whole in a window of any shape
    });
    root.add<UiRect>();
    root.keepAcrossSceneLoads();
    // With Backdrop::none the root gets no image at all, so it puts no tap target of its own over
    // the game.
    if (backdrop != Backdrop::none) {
        auto& back = root.add<UiImage>();
        back.color = backdrop == Backdrop::dialog ? look.dialogDim : look.dim;
        back.raycastTarget = true;
    }
    return root;
}

SceneObject& Node(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    SceneObject& obj = rt.create(name, &parent);
    auto& rect = obj.add<UiRect>();
    rect.anchoredPosition = center;
    rect.sizeDelta = size;
    return obj;
}

UiImage& Panel(SceneObject& obj, const OverlayLook& look, Color color) {
    auto& image = obj.add<UiImage>();
    image.sprite = look.rounded;
    image.color = color;
    // Slicing needs a sprite with a border; without one the image keeps its default type and is a
    // plain coloured shape.
    if (image.sprite && image.sprite->hasBorder()) image.type = UiImage::Type::sliced;
    return image;
}

UiText& Label(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 center, Vec2 size,
              const std::string& text, float fontSize, Color color, const std::string& font) {
    SceneObject& obj = Node(rt, parent, name, center, size);
    auto& label = obj.add<UiText>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.font = font;
    label.alignment = UiAlignment::middleCenter;
    // The text must not take taps itself, or it would cover the image of the button it sits on.
    label.raycastTarget = false;
    return label;
}

UiButton& Button(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 center, Vec2 size,
                 const OverlayLook& look, Color color, const std::string& label, float fontSize) {
    SceneObject& obj = Node(rt, parent, name, center, size);
    UiImage& image = Panel(obj, look, color);
    auto& button = obj.add<UiButton>();
    button.targetGraphic = &image;
    // Leaves 8 units free at each side and 4 above and below: a 172 by 70 button gets a 156 by 62
    // label.
    Label(rt, obj, "Text", {0, 0}, {size.x - 16, size.y - 8}, label, fontSize, look.text);
    return button;
}

}  // namespace engine::overlay
