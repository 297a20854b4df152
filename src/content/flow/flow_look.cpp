/*
 * Draws the boxes' sprites from formulas and offers the small builders that boxes and banners are
 * put together from. Each sprite function tests points of a unit square, with v growing upwards,
 * and keeps the result in a static, so later calls share one sprite. The builders stack up: Node
 * makes a placed object, AddImage and AddText give it content, and MakeButton, Icon and BoxBody
 * combine these. They return references or pointers to what they made, so callers can adjust it or
 * hand it to a component.
 */
#include "content/flow/flow_look.h"

#include <algorithm>
#include <cmath>

#include "content/common/sprite_raster.h"
#include "platform/ui/ui_canvas.h"

namespace content::flow_look {
// Shapes and the rasteriser are shared with the other code-drawn sprites.
using namespace sprite_raster;

SpritePtr RoundedSprite() {
    // The corner radius, 0.34 of 48, is about 16 and so matches the 16-wide borders; slicing then
    // stretches the middle and leaves the corners round. Change radius, size and borders together.
    static SpritePtr s = Rasterise(
        "ui_rounded", 48, [](float u, float v) { return InRoundedRect(u, v, 0, 1, 0, 1, 0.34f); }, {}, {16, 16, 16, 16});
    return s;
}
SpritePtr CircleSprite() {
    static SpritePtr s = Rasterise("ui_circle", 64, [](float u, float v) { return Dist(u, v, 0.5f, 0.5f) <= 0.5f; });
    return s;
}
SpritePtr RingSprite() {
    static SpritePtr s = Rasterise("ui_ring", 128, [](float u, float v) {
        float d = Dist(u, v, 0.5f, 0.5f);
        // The band runs from 0.40 to the edge at 0.50, a tenth of the sprite's width.
        return d <= 0.5f && d >= 0.40f;
    });
    return s;
}
SpritePtr TriangleSprite() {
    static SpritePtr s = Rasterise("ui_play", 64, [](float u, float v) {
        return InTriangle(u, v, {0.28f, 0.15f}, {0.28f, 0.85f}, {0.86f, 0.5f});
    });
    return s;
}
SpritePtr ArrowSprite() {
    static SpritePtr s = Rasterise("ui_arrow", 64, [](float u, float v) {
        // The shaft starts at 0.46, inside the head that ends at 0.5, so no gap shows between
        // them.
        return InTriangle(u, v, {0.08f, 0.5f}, {0.5f, 0.88f}, {0.5f, 0.12f}) || InRect(u, v, 0.46f, 0.92f, 0.38f, 0.62f);
    });
    return s;
}
SpritePtr KeySprite() {
    static SpritePtr s = Rasterise("ui_key", 64, [](float u, float v) {
        float d = Dist(u, v, 0.28f, 0.5f);
        bool bow = d <= 0.2f && d >= 0.09f;
        bool shaft = InRect(u, v, 0.44f, 0.92f, 0.45f, 0.56f);
        // The teeth reach up to 0.46, just past the shaft's lower edge at 0.45, so they join it
        // without a seam.
        bool teeth = InRect(u, v, 0.70f, 0.77f, 0.30f, 0.46f) || InRect(u, v, 0.83f, 0.90f, 0.34f, 0.46f);
        return bow || shaft || teeth;
    });
    return s;
}
SpritePtr CoinSprite() {
    static SpritePtr s = Rasterise("ui_coin", 64, [](float u, float v) {
        float d = Dist(u, v, 0.5f, 0.5f);
        // Leaves out a thin ring between 0.34 and 0.39, which shows as a groove inside the coin's
        // rim.
        return d <= 0.48f && !(d >= 0.34f && d <= 0.39f);
    });
    return s;
}
SpritePtr HouseSprite() {
    static SpritePtr s = Rasterise("ui_home", 64, [](float u, float v) {
        bool roof = InTriangle(u, v, {0.08f, 0.52f}, {0.92f, 0.52f}, {0.5f, 0.9f});
        // The walls rise to 0.54, past the roof's base at 0.52, to close the joint; the second
        // rectangle cuts out the door.
        bool walls = InRect(u, v, 0.2f, 0.8f, 0.12f, 0.54f) && !InRect(u, v, 0.42f, 0.58f, 0.12f, 0.36f);
        return roof || walls;
    });
    return s;
}
SpritePtr GearSprite() {
    static SpritePtr s = Rasterise("ui_gear", 64, [](float u, float v) {
        float d = Dist(u, v, 0.5f, 0.5f);
        float a = std::atan2(v - 0.5f, u - 0.5f);
        // The cosine is positive eight times per turn, which gives eight teeth: at angle 0 it is 1
        // and the radius 0.46, at 22.5 degrees it is -1 and the radius 0.36.
        float outer = std::cos(8 * a) > 0 ? 0.46f : 0.36f;
        return d <= outer && d >= 0.15f;
    });
    return s;
}
SpritePtr CrossSprite() {
    static SpritePtr s = Rasterise("ui_cross", 64, [](float u, float v) {
        // Two diagonal bands form the cross; the distance test below trims their ends to a circle,
        // so they don't run into the corners.
        bool bars = std::fabs(u - v) < 0.11f || std::fabs(u + v - 1) < 0.11f;
        return bars && Dist(u, v, 0.5f, 0.5f) <= 0.40f;
    });
    return s;
}
SpritePtr CameraSprite() {
    static SpritePtr s = Rasterise("ui_camera", 64, [](float u, float v) {
        return InRoundedRect(u, v, 0.08f, 0.66f, 0.26f, 0.74f, 0.08f) ||
               InTriangle(u, v, {0.62f, 0.5f}, {0.94f, 0.74f}, {0.94f, 0.26f});
    });
    return s;
}

engine::SceneObject& Node(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                          engine::Vec2 center, engine::Vec2 size) {
    engine::SceneObject& obj = rt.create(name, &parent);
    auto& rect = obj.add<engine::UiRect>();
    rect.anchoredPosition = center;
    rect.sizeDelta = size;
    return obj;
}

engine::SceneObject& CanvasRoot(engine::Runtime& rt, const std::string& name, int sortingOrder) {
    engine::SceneObject& root = rt.create(name);
    root.addWith<engine::UiCanvas>([&](engine::UiCanvas& c) {
        c.sortingOrder = sortingOrder;
        c.fitInside = true;
    });
    root.add<engine::UiRect>();
    return root;
}

engine::SceneObject& FullNode(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& obj = rt.create(name, &parent);
    obj.add<engine::UiRect>().stretchToParent();
    return obj;
}

engine::UiImage& AddImage(engine::SceneObject& obj, SpritePtr sprite, engine::Color color) {
    auto& image = obj.add<engine::UiImage>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Only a sprite with borders is sliced. A null sprite is allowed and skips the test; BoxBody
    // uses one for its dim layer.
    if (image.sprite && image.sprite->hasBorder()) image.type = engine::UiImage::Type::sliced;
    return image;
}

engine::UiText& AddText(engine::SceneObject& obj, const std::string& text, float size, engine::Color color,
                        const std::string& font, engine::UiAlignment align) {
    auto& label = obj.add<engine::UiText>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.font = font;
    label.alignment = align;
    label.raycastTarget = false;  // labels never steal a tap from their button
    label.bestFit = true;
    // Text may shrink to half its size but not below 10: size 30 goes down to 15, while size 19
    // stops at 10 instead of 9.5.
    label.bestFitMinSize = std::max(10.0f, size * 0.5f);
    label.bestFitMaxSize = size;
    return label;
}

Button MakeButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                  engine::Vec2 size, engine::Color color, const std::string& label, float labelSize) {
    engine::SceneObject& obj = Node(rt, parent, name, center, size);
    engine::UiImage& image = AddImage(obj, RoundedSprite(), color);
    auto& button = obj.add<engine::UiButton>();
    button.targetGraphic = &image;
    engine::UiText* text = nullptr;
    // The label is left out only when the text is empty and the size is not positive. An empty
    // text with the default size 24 still gets a label to be filled later; otherwise the returned
    // `label` is null.
    if (!label.empty() || labelSize > 0) {
        // Keeps the caption 10 units from the sides and 4 from top and bottom: a 170 × 64 button
        // leaves it 150 × 56.
        engine::SceneObject& t = Node(rt, obj, "Text", {0, 0}, {size.x - 20, size.y - 8});
        text = &AddText(t, label, labelSize, kText);
        // A caption stays on one line and shrinks instead: wrapped, a long word in a narrow button
        // leaves its last letter alone below.
        text->horizontalOverflow = engine::UiText::HorizontalOverflow::overflow;
    }
    return {&obj, &button, &image, text};
}

engine::UiImage& Icon(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                      float size, SpritePtr sprite, engine::Color color) {
    engine::SceneObject& obj = Node(rt, parent, name, center, {size, size});
    engine::UiImage& image = AddImage(obj, std::move(sprite), color);
    // The icon lets taps through to the button it sits on, as the labels do.
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

engine::SceneObject& BoxBody(engine::Runtime& rt, engine::SceneObject& root, engine::Vec2 panelSize) {
    // Adds the root's UiRect, so callers pass a root that has none yet.
    root.add<engine::UiRect>().stretchToParent();
    engine::SceneObject& outside = FullNode(rt, root, "Outside");
    AddImage(outside, nullptr, kDim);  // catches taps so nothing behind the box reacts
    // The panel is the rim colour; its first child, inset by 3 units, is the face the content sits on.
    engine::SceneObject& panel = Node(rt, root, "Panel", {0, 0}, panelSize);
    AddImage(panel, RoundedSprite(), kPanelEdge);
    engine::SceneObject& face = FullNode(rt, panel, "Face");
    // On a stretched rect the size is relative to the parent, so a 400 × 440 panel gets a 394 ×
    // 434 face. It must follow FullNode, which does the stretching.
    face.get<engine::UiRect>()->sizeDelta = {-6, -6};
    AddImage(face, RoundedSprite(), kPanel);
    return panel;
}

}  // namespace content::flow_look
