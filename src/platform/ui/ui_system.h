#pragma once
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/runtime.h"
#include "platform/ui/text_measurer.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_key_queue.h"

namespace engine {

class SceneObject;
class UiCanvas;
class UiGraphic;
class UiInteractive;
class UiTextInput;

// Runs the UI each frame (System::frameUpdate): lays out every canvas, routes pointers to buttons,
// sliders, scroll views and text inputs, and hands typed keys to the focused input.
//
// Hit-testing: a pointer that goes down is given to the topmost raycast-target graphic under it —
// canvases in descending sorting order, then reverse draw order (later siblings and children on
// top) — skipping hidden objects, disabled graphics and parts clipped away by a scroll viewport.
// A pointer that went down on any such graphic is "taken by the UI" until it is released; the
// game's full-screen touch surface must ignore taken pointers. A graphic of a non-interactable
// button still takes the pointer (so a tap on a greyed-out button does not also steer the hero),
// it just does not click.
//
// Which graphic took a pointer is known as soon as input is latched: pointerTakenByUi() may be
// asked from any onFrame, before this system's frameUpdate dispatches the press or click.
class UiSystem : public System {
public:
    explicit UiSystem(Runtime& rt);

    void frameUpdate(float dt) override;
    void sceneUnloaded() override;

    // Whether the pointer went down on the UI (and is still down or went up this frame).
    bool pointerTakenByUi(int pointerId);
    // The same for the primary pointer (the one Input::pointerDown() etc. read).
    bool pointerTakenByUi();
    // Whether a raycast-target graphic is under the pointer's current position.
    bool pointerOverUi(int pointerId);
    // The topmost raycast-target graphic at a window pixel, or nullptr.
    UiGraphic* graphicAt(Vec2 pixel);

    // Layout of every canvas now. Done once a frame before pointers are routed and again when the draw
    // list is collected; call it to read rects right after changing layout inputs.
    void rebuildLayouts();

    // The frame's draw list, canvases in ascending sorting order, each depth first.
    const std::vector<UiDrawItem>& collectDrawList();

    // The measurer layout uses; the desktop backend installs its text engine's.
    void setTextMeasurer(std::shared_ptr<const TextMeasurer> m);
    const TextMeasurer& textMeasurer() const { return *measurer_; }

    // Typed keys for the focused text input.
    UiKeyQueue& keys() { return keys_; }
    // The focused text input, if any (backends show an on-screen keyboard for it).
    UiTextInput* focusedInput() const;
    void setFocused(UiTextInput* input);

    // Movement in canvas units before a press turns into a drag.
    float dragThreshold = 5;

private:
    struct PointerState {
        int id = 0;
        bool taken = false;
        Handle<UiGraphic> hit;
        Handle<UiInteractive> press;
        Handle<UiInteractive> drag;
        bool dragging = false;
        bool pressedDispatched = false;
        Vec2 pressCanvas;
        Vec2 lastCanvas;
        const UiCanvas* canvas = nullptr;
        bool seen = false;
    };
    struct Hit {
        UiGraphic* graphic = nullptr;
        const UiCanvas* canvas = nullptr;
    };
    void route();
    void dispatch();
    Hit hitTest(Vec2 pixel);
    const std::vector<UiCanvas*>& sortedCanvases();
    PointerState* state(int id);
    UiInteractive* findHandler(SceneObject* from, bool press) const;
    bool pointerInside(const UiInteractive& target, Vec2 pixel);

    Runtime& rt_;
    std::shared_ptr<const TextMeasurer> measurer_;
    UiKeyQueue keys_;
    Handle<UiTextInput> focused_;
    std::vector<PointerState> pointers_;
    std::uint64_t routedFrame_ = ~std::uint64_t{0};
    std::vector<UiDrawItem> drawList_;
    std::vector<UiCanvas*> canvases_;
};

}  // namespace engine
