/*
 * Lays out the canvases, decides which objects own each pointer, delivers press, drag and release
 * calls, feeds typed keys to the focused input, and flattens the canvases into a draw list.
 * route() stores hits and handlers in pointers_ once per frame count, so early queries and
 * frameUpdate share one answer; dispatch() then acts on those records. Hit testing and drawing
 * both use walkCanvas, which keeps their order, frames and clips in agreement. Layout has to run
 * before either, because the walk reads the rects that layout sets.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/gradient.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_content_size_fitter.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_model_view.h"
#include "platform/ui/ui_interactive.h"
#include "platform/ui/ui_layout_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_text_input.h"

namespace engine {

namespace {

template <class T>
T* activeComponent(const SceneObject& obj) {
    T* c = obj.get<T>();
    return c && c->isActive() ? c : nullptr;
}

// Where the walk stands: the frame of the current object and the clip inherited from scroll views.
struct WalkState {
    UiFrame frame;
    bool hasRect = false;  // the object itself has a UiRect (else it inherits its parent's frame)
    bool clipped = false;
    UiRectF clip;  // window pixels
};

// Visits every shown object of a canvas depth first (draw order), with its resolved frame and clip.
template <class Visit>
void walkTree(SceneObject& obj, const WalkState& parent, bool isRoot, const UiCanvas& canvas, Visit& visit) {
    // A hidden object ends the walk for its whole subtree.
    if (!obj.shown()) return;
    // Works on a copy, so a clip or frame set here reaches the children but not the siblings.
    WalkState here = parent;
    UiRect* r = obj.get<UiRect>();
    here.hasRect = r != nullptr;
    if (isRoot) {
        // The root takes its frame from the canvas; a UiRect on it sets hasRect but is not
        // resolved.
        here.frame = UiRect::canvasFrame(canvas);
    } else if (r) {
        here.frame = r->resolve(parent.frame);
    }
    // Visited before the scroll view's clip is added, so graphics on the scroll view's own object
    // are cut only by outer scroll views.
    visit(obj, here);
    if (UiScrollView* sv = activeComponent<UiScrollView>(obj)) {
        // Everything under a scroll view is cut to its viewport.
        UiRectF view = sv->viewportClipRect();
        // Nested viewports can only shrink the clip: x 0..100 inside an outer 50..200 leaves
        // 50..100.
        here.clip = here.clipped ? here.clip.intersect(view) : view;
        here.clipped = true;
    }
    for (SceneObject* child : obj.children()) walkTree(*child, here, false, canvas, visit);
}

template <class Visit>
void walkCanvas(UiCanvas& canvas, Visit&& visit) {
    walkTree(*canvas.object(), WalkState{}, true, canvas, visit);
}

// Parents come before children: an object is fitted, then arranges its children, and only then do
// the children's own fitters and groups run.
void layoutTree(SceneObject& obj, const TextMeasurer& m) {
    if (!obj.shown()) return;
    if (auto* fit = obj.get<UiContentSizeFitter>(); fit && fit->enabled()) fit->apply(m);
    if (auto* group = obj.get<UiLayoutGroup>(); group && group->enabled()) group->arrange(m);
    for (SceneObject* child : obj.children()) layoutTree(*child, m);
}

UiRectF scaled(const UiRectF& r, float s) { return {r.min * s, r.size * s}; }

// The clip is in window pixels, so the point must be too, not in canvas units.
bool clippedOut(const WalkState& s, Vec2 pixel) { return s.clipped && !s.clip.contains(pixel); }

}  // namespace

UiSystem::UiSystem(Runtime& rt) : rt_(rt), measurer_(std::make_shared<EstimatingTextMeasurer>()) {}

void UiSystem::setTextMeasurer(std::shared_ptr<const TextMeasurer> m) {
    measurer_ = m ? std::move(m) : std::make_shared<EstimatingTextMeasurer>();
}

// Refills canvases_ on each call and returns a reference to it, so a list from an earlier call
// changes as well. Only canvases on root objects are found; the stable sort keeps root order among
// equal sortingOrder values.
const std::vector<UiCanvas*>& UiSystem::sortedCanvases() {
    canvases_.clear();
    for (SceneObject* root : rt_.roots())
        if (auto* c = activeComponent<UiCanvas>(*root)) canvases_.push_back(c);
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const UiCanvas* a, const UiCanvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases_;
}

void UiSystem::rebuildLayouts() {
    for (UiCanvas* c : sortedCanvases()) layoutTree(*c->object(), *measurer_);
}

// Uses the layout as it stands, so callers rebuild it first. Canvases are tried front to back and
// the first with a hit ends the search; inside a canvas the walk runs back to front, so the last
// match wins.
UiSystem::Hit UiSystem::hitTest(Vec2 pixel) {
    const auto& canvases = sortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        UiCanvas& canvas = **it;
        Vec2 point = canvas.toCanvas(pixel);
        UiGraphic* top = nullptr;
        walkCanvas(canvas, [&](SceneObject& obj, const WalkState& s) {
            for (auto& comp : obj.components()) {
                auto* g = dynamic_cast<UiGraphic*>(comp.get());
                if (!g || !g->raycastTarget || !g->visible() || !s.hasRect) continue;
                // Two spaces are in play: the clip is tested in window pixels, the frame in canvas
                // units.
                if (clippedOut(s, pixel) || !s.frame.containsCanvasPoint(point)) continue;
                top = g;  // later in draw order is on top
            }
        });
        if (top) return {top, &canvas};
    }
    return {};
}

UiGraphic* UiSystem::graphicAt(Vec2 pixel) {
    rebuildLayouts();
    return hitTest(pixel).graphic;
}

// Climbs from the hit graphic, so a press on a label reaches the handler above it. Press and drag
// are looked up separately: a row in a scroll view can own the press while the scroll view owns
// the drag.
UiInteractive* UiSystem::findHandler(SceneObject* from, bool press) const {
    for (SceneObject* o = from; o; o = o->parent()) {
        for (auto& comp : o->components()) {
            auto* h = dynamic_cast<UiInteractive*>(comp.get());
            if (!h || !h->isActive() || !(press ? h->takesPress() : h->takesDrag())) continue;
            // The nearest handler decides: one that is not interactable swallows the pointer.
            return h->interactable() ? h : nullptr;
        }
    }
    return nullptr;
}

// Inside means that the topmost graphic at the pixel belongs to the target's object or a
// descendant; another graphic covering the target makes this false.
bool UiSystem::pointerInside(const UiInteractive& target, Vec2 pixel) {
    UiGraphic* g = hitTest(pixel).graphic;
    for (SceneObject* o = g ? g->object() : nullptr; o; o = o->parent())
        if (o == target.object()) return true;
    return false;
}

// The result points into pointers_ and is invalid once an entry is added or erased.
UiSystem::PointerState* UiSystem::state(int id) {
    for (auto& s : pointers_)
        if (s.id == id) return &s;
    return nullptr;
}

void UiSystem::route() {
    std::uint64_t frame = rt_.time().frameCount;
    if (routedFrame_ == frame) return;
    // Set before the work starts, so a query made from an onPressCancel callback does not route
    // again.
    routedFrame_ = frame;
    rebuildLayouts();

    for (auto& s : pointers_) s.seen = false;
    for (const Input::Pointer& p : rt_.input().pointers()) {
        PointerState* s = state(p.id);
        if (s && p.down) {
            // The same id went down again: the old press is over.
            if (UiInteractive* h = s->press.get()) h->onPressCancel();
            *s = PointerState{};
            // The fresh record has pressedDispatched false, which lets dispatch() deliver the new
            // press.
            s->id = p.id;
        }
        if (!s) {
            pointers_.push_back(PointerState{});
            s = &pointers_.back();
            s->id = p.id;
            // A pointer already held when the UI first saw it belongs to whoever had it: not the UI.
            s->pressedDispatched = !p.down;
        }
        s->seen = true;
        // Ownership is settled only in the frame the pointer goes down; later movement does not
        // change it.
        if (!p.down) continue;
        Hit hit = hitTest(p.position);
        // Set even when no handler is found, so a plain panel still keeps the pointer from the
        // game.
        s->taken = hit.graphic != nullptr;
        s->hit.reset(hit.graphic);
        s->canvas = hit.canvas;
        SceneObject* at = hit.graphic ? hit.graphic->object() : nullptr;
        s->press.reset(findHandler(at, true));
        s->drag.reset(findHandler(at, false));
        s->pressCanvas = s->lastCanvas = hit.canvas ? hit.canvas->toCanvas(p.position) : p.position;
    }
    // Pointers the input no longer reports: their presses end without a click.
    for (auto& s : pointers_)
        if (!s.seen) {
            if (UiInteractive* h = s.press.get()) h->onPressCancel();
        }
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const PointerState& s) { return !s.seen; }),
                    pointers_.end());
}

// Steps run in the order press, drag start, drag, release, so a tap that goes down and up within
// one frame can still get both onPress and onRelease.
void UiSystem::dispatch() {
    for (const Input::Pointer& p : rt_.input().pointers()) {
        PointerState* s = state(p.id);
        if (!s) continue;
        // Canvas units of the canvas the press landed on (or pixels for a press on no canvas).
        const UiCanvas* canvas = s->canvas;
        Vec2 pos = canvas ? p.position / canvas->scaleFactor() : p.position;
        UiPointer ptr{p.id, pos, s->pressCanvas, pos - s->lastCanvas, p.position, canvas};

        if (p.down && !s->pressedDispatched) {
            s->pressedDispatched = true;
            UiTextInput* focused = focused_.get();
            // Any press not owned by the focused input counts, including one on empty space.
            if (focused && focused != s->press.get()) focused->onPressElsewhere();
            if (UiInteractive* h = s->press.get(); h && h->usable()) h->onPress(ptr);
        }

        UiInteractive* drag = s->drag.get();
        Vec2 fromPress = pos - s->pressCanvas;
        // Distance is measured from the press point, not per frame. With a threshold of 5, an
        // offset of (3, 4) has length 5 and is still a tap; (3, 5) starts a drag. Checking p.up
        // too catches a quick flick released in the same frame.
        if (!s->dragging && drag && drag->usable() && (p.held || p.up) && fromPress.length() > dragThreshold) {
            s->dragging = true;
            // A slider can own both press and drag; it then keeps its press and still gets
            // onRelease.
            if (UiInteractive* h = s->press.get(); h && h != drag) {
                // The pointer is scrolling, not tapping: the button under it must not click.
                h->onPressCancel();
                s->press.reset();
            }
            drag->onDragBegin(ptr);
        }
        // Also runs in the frame the drag starts, right after onDragBegin, if the pointer moved.
        if (s->dragging && drag && (ptr.delta.x != 0 || ptr.delta.y != 0)) drag->onDrag(ptr);

        if (p.up) {
            if (s->dragging && drag) drag->onDragEnd(ptr);
            // A press cancelled by a drag was reset above, so it gets no release. A handler that
            // is no longer usable does get one, with inside false.
            if (UiInteractive* h = s->press.get()) {
                bool inside = h->usable() && pointerInside(*h, p.position);
                h->onRelease(ptr, inside);
            }
            s->press.reset();
            s->drag.reset();
            s->dragging = false;
        }
        s->lastCanvas = pos;
    }
}

void UiSystem::frameUpdate(float) {
    route();
    dispatch();
    // Focus is checked again before each key because type() may move it; the keys left over are
    // then dropped, not given to the next input.
    if (UiTextInput* input = focused_.get(); input && input->focused()) {
        while (!keys_.empty() && focused_.get() == input) input->type(keys_.pop());
    }
    keys_.clear();  // typed with nothing focused: dropped
}

// Pointer records hold a raw canvas pointer and must not outlive the scene. A finger still held
// afterwards is recorded anew with no handlers and does not count as taken.
void UiSystem::sceneUnloaded() {
    pointers_.clear();
    focused_.reset();
    keys_.clear();
}

bool UiSystem::pointerTakenByUi(int pointerId) {
    route();
    PointerState* s = state(pointerId);
    return s && s->taken;
}

bool UiSystem::pointerTakenByUi() {
    const auto& ps = rt_.input().pointers();
    return !ps.empty() && pointerTakenByUi(ps.front().id);
}

bool UiSystem::pointerOverUi(int pointerId) {
    route();
    for (const Input::Pointer& p : rt_.input().pointers())
        if (p.id == pointerId) return hitTest(p.position).graphic != nullptr;
    return false;
}

UiTextInput* UiSystem::focusedInput() const { return focused_.get(); }

void UiSystem::setFocused(UiTextInput* input) {
    UiTextInput* old = focused_.get();
    if (old == input) return;
    // Changed before endEdit(), so code that runs from there already sees the new focus.
    focused_.reset(input);
    if (old && old->focused()) old->endEdit();
}

const std::vector<UiDrawItem>& UiSystem::collectDrawList() {
    rebuildLayouts();
    drawList_.clear();
    for (UiCanvas* canvas : sortedCanvases()) {
        float scale = canvas->scaleFactor();
        walkCanvas(*canvas, [&](SceneObject& obj, const WalkState& s) {
            if (!s.hasRect) return;
            if (s.clipped && (s.clip.size.x <= 0 || s.clip.size.y <= 0)) return;
            // Rows scrolled out of their viewport are not sent to the renderer at all.
            if (s.clipped) {
                // Canvas bounds are scaled to pixels to match the clip. Returning skips this
                // object alone; its children are still visited, since they may reach into the
                // viewport.
                UiRectF seen = s.clip.intersect(scaled(s.frame.canvasBounds(), scale));
                if (seen.size.x <= 0 || seen.size.y <= 0) return;
            }
            const Gradient* gradient = nullptr;
            // Remembers that the lookup was made, even if it found nothing, so an object with
            // several graphics searches once.
            bool gradientLooked = false;
            for (auto& comp : obj.components()) {
                auto* g = dynamic_cast<UiGraphic*>(comp.get());
                if (!g || !g->visible()) continue;
                if (!gradientLooked) {
                    gradient = activeComponent<Gradient>(obj);
                    gradientLooked = true;
                }
                UiDrawItem item;
                item.color = g->drawColor();
                item.clipped = s.clipped;
                item.clipRect = s.clip;
                item.gradient = gradient;
                item.pixelScale = scale;
                item.canvasOrder = canvas->sortingOrder;
                const UiRectF& local = s.frame.local;
                // The quad is in fractions of the rect; the full rect is used unless an image
                // draws only part of it.
                UiRectF quad{{0, 0}, {1, 1}};
                if (auto* img = dynamic_cast<UiImage*>(g)) {
                    UiImage::Part part = img->drawnPart(local.size);
                    quad = part.quad;
                    item.kind = UiDrawItem::Kind::image;
                    item.image = img;
                    item.uvMin = part.uv.min;
                    item.uvMax = part.uv.max();
                } else if (auto* text = dynamic_cast<UiText*>(g)) {
                    item.kind = UiDrawItem::Kind::text;
                    item.text = text;
                    item.fontSizePixels = text->resolvedFontSize(*measurer_, local.size) * scale;
                } else if (auto* model = dynamic_cast<UiModelView*>(g)) {
                    item.kind = UiDrawItem::Kind::model;
                    item.model = model;
                } else {
                    // Other graphics produce no draw item, though hitTest() can still return them.
                    continue;
                }
                // For a rect starting at x -50 and 200 wide, a quad from 0.25 with size 0.5 gives
                // lo.x = 0 and hi.x = 100.
                Vec2 lo{local.min.x + local.size.x * quad.min.x, local.min.y + local.size.y * quad.min.y};
                Vec2 hi{lo.x + local.size.x * quad.size.x, lo.y + local.size.y * quad.size.y};
                // The corners go round the quad, so 0 to 1 is the edge along local x. The model
                // scale below relies on that: 200 units drawn 300 pixels long give 1.5.
                const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
                for (int i = 0; i < 4; ++i) item.corners[i] = s.frame.toCanvas.apply(corners[i]) * scale;
                // A model view scales its objects by the rect's own pixels per unit (animated scales too).
                if (item.kind == UiDrawItem::Kind::model && local.size.x > 0)
                    item.pixelScale = (item.corners[1] - item.corners[0]).length() / local.size.x;
                drawList_.push_back(item);
            }
        });
    }
    return drawList_;
}

}  // namespace engine
