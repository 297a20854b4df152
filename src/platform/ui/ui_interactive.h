#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_pointer.h"

namespace engine {

// Base of the components that react to pointers (button, slider, scroll view, text input, toggle).
// UiSystem finds, for a pointer that went down on a raycast-target graphic, the nearest enclosing
// interactive that takes presses and the nearest that takes drags (they may be the same), and calls:
//   onPress on down; onDragBegin / onDrag / onDragEnd once the pointer has moved past the drag
//   threshold (a press held by another component is then cancelled with onPressCancel); onRelease
//   on up with `inside` telling whether the pointer was still over this component's object.
// A component that is not interactable receives nothing, but its graphics still stop the pointer
// from reaching the touch surface behind.
class UiInteractive : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable, enabled and on a shown object.
    bool usable() const { return interactable_ && isActive(); }

    // The graphic this component tints; defaults to the graphic on its own object.
    Handle<UiGraphic> targetGraphic;

    virtual bool takesPress() const { return false; }
    virtual bool takesDrag() const { return false; }
    virtual void onPress(const UiPointer&) {}
    virtual void onRelease(const UiPointer&, bool inside) {}
    virtual void onPressCancel() {}
    virtual void onDragBegin(const UiPointer&) {}
    virtual void onDrag(const UiPointer&) {}
    virtual void onDragEnd(const UiPointer&) {}
    // A new press landed somewhere else (text inputs lose focus).
    virtual void onPressElsewhere() {}

    UiGraphic* graphic() const;

protected:
    UiInteractive() = default;
    UiInteractive(const UiInteractive& o) : Component(o), targetGraphic(o.targetGraphic), interactable_(o.interactable_) {}
    // Called when interactable changes, to refresh tints.
    virtual void interactableChanged() {}

private:
    bool interactable_ = true;
};

}  // namespace engine
