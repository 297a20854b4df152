#pragma once
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace engine {

// How the local services' screens look; the program passes the game's own shapes so they match it.
struct OverlayLook {
    std::shared_ptr<const Sprite> rounded;  // 9-sliced rounded rectangle, white; null: square corners
    Color dim{0.01f, 0.02f, 0.05f, 0.96f};        // behind a full-screen ad
    Color dialogDim{0.01f, 0.02f, 0.05f, 0.72f};  // behind a dialog, so the game stays in view
    Color panel{0.10f, 0.12f, 0.22f, 1};
    Color accent{1.0f, 0.78f, 0.18f, 1};
    Color go{0.20f, 0.78f, 0.45f, 1};
    Color stop{0.93f, 0.33f, 0.30f, 1};
    Color neutral{0.30f, 0.36f, 0.52f, 1};
    Color text{1, 1, 1, 1};
    Color softText{0.75f, 0.80f, 0.92f, 1};
};

// Builders for the screens the platform services put over the game (test ads, the store's dialog).
// Each screen is a root canvas above every game canvas, kept across scene loads, whose full-screen
// backdrop takes every tap so nothing below reacts while it is up. A dialog's backdrop lets the game
// show through; an ad's nearly hides it.
namespace overlay {

inline constexpr int kModalOrder = 1000;
inline constexpr int kBannerOrder = 900;

enum class Backdrop { none, dialog, fullScreen };
SceneObject& Root(Runtime& rt, const std::string& name, int sortingOrder, const OverlayLook& look, Backdrop backdrop);
// A UI object under `parent` centred at `center` (canvas units from the parent's centre).
SceneObject& Node(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 center, Vec2 size);
UiImage& Panel(SceneObject& obj, const OverlayLook& look, Color color);
UiText& Label(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 center, Vec2 size,
              const std::string& text, float fontSize, Color color, const std::string& font = "Title");
// A rounded button with a centred label; the label is the child "Text".
UiButton& Button(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 center, Vec2 size,
                 const OverlayLook& look, Color color, const std::string& label, float fontSize = 26);

}  // namespace overlay
}  // namespace engine
