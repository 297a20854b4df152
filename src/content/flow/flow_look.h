#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/runtime.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_alignment.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

// The shared look of the run's message boxes and banners on the 480 × 800 canvas: palette, procedural
// sprites and small element builders.
namespace content::flow_look {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Palette: deep night-blue panels with a warm accent, mint for "go", coral for "stop".
inline constexpr engine::Color kDim{0.02f, 0.03f, 0.08f, 0.62f};
inline constexpr engine::Color kPanel{0.09f, 0.14f, 0.30f, 0.97f};
inline constexpr engine::Color kPanelEdge{0.36f, 0.62f, 1.0f, 1};
inline constexpr engine::Color kAccent{1.0f, 0.78f, 0.18f, 1};
inline constexpr engine::Color kGo{0.20f, 0.78f, 0.45f, 1};
inline constexpr engine::Color kStop{0.93f, 0.33f, 0.30f, 1};
inline constexpr engine::Color kNeutral{0.26f, 0.40f, 0.72f, 1};
inline constexpr engine::Color kText{1, 1, 1, 1};
inline constexpr engine::Color kSoftText{0.78f, 0.85f, 1.0f, 1};
inline constexpr engine::Color kBannerBack{0.05f, 0.08f, 0.20f, 0.78f};

// White shapes, tinted by the image colour; built once per process.
SpritePtr RoundedSprite();  // 9-sliced rounded rectangle
SpritePtr CircleSprite();
SpritePtr RingSprite();
SpritePtr TriangleSprite();  // pointing right ("resume")
SpritePtr ArrowSprite();     // pointing left, so the tutorial's turn of 0 degrees reads "swipe left"
SpritePtr KeySprite();
SpritePtr CoinSprite();
SpritePtr HouseSprite();
SpritePtr GearSprite();
SpritePtr CrossSprite();
SpritePtr CameraSprite();

// A UI object under `parent` centred at `center` (canvas units relative to the parent's centre).
engine::SceneObject& Node(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                          engine::Vec2 center, engine::Vec2 size);
// A top-level page or layer: a canvas drawn in `sortingOrder` that keeps its whole 480 × 800 layout
// inside a window of any shape.
engine::SceneObject& CanvasRoot(engine::Runtime& rt, const std::string& name, int sortingOrder);
// A UI object filling its parent.
engine::SceneObject& FullNode(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name);
engine::UiImage& AddImage(engine::SceneObject& obj, SpritePtr sprite, engine::Color color);
engine::UiText& AddText(engine::SceneObject& obj, const std::string& text, float size, engine::Color color,
                        const std::string& font = "Title", engine::UiAlignment align = engine::UiAlignment::middleCenter);

// A labelled, rounded button; `label` may be null when the caller adds its own content.
struct Button {
    engine::SceneObject* object;
    engine::UiButton* button;
    engine::UiImage* image;
    engine::UiText* label;
};
Button MakeButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                  engine::Vec2 size, engine::Color color, const std::string& label, float labelSize = 24);
// An icon in a button or panel.
engine::UiImage& Icon(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec2 center,
                      float size, SpritePtr sprite, engine::Color color);

// The body of a box: a full-screen dim layer (child 0 "Outside") and the centred panel (child 1 "Panel",
// what the open and close animations scale). Returns the panel.
engine::SceneObject& BoxBody(engine::Runtime& rt, engine::SceneObject& root, engine::Vec2 panelSize);

}  // namespace content::flow_look
