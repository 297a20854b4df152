#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/ui_layout_element.h"
#include "platform/ui/ui_scroll_view.h"
#include "state/modules.h"

// The toggle of an expandable row in a menu list: a tap grows the row over timeRun physics steps to
// show its details and shrinks the other open rows of the same list. A row of `listItems` is found by
// its children: row → "AllElements" → "ButDown" (this component); the row's layout element, on the
// grandparent of this object, carries the height.
class ButtonDownItem : public engine::Cloneable<ButtonDownItem> {
public:
    ObjectHandle listItems;
    float minHeightItem = 80;
    float maxHeightItem = 160;
    int timeRun = 10;
    bool statusOpen = false;
    ObjectHandle objParent;
    engine::Handle<engine::UiScrollView> myScrollrect;
    float pointWorld = -1;
    float originElas = 0;
    float originDeceler = 0;
    engine::Handle<engine::UiLayoutElement> layoutEdit;
    float stepRun = 0;
    bool mesRun = false;
    int runTime = 0;
    int typeRun = 1;
    bool pullUp = false;

    void ButtonClick();
    void ButtonDown();
    void ButtonUp();
    void CloseItemOther();
    void TurnOffEffectScroll();
    void TurnOnEffectScroll();

    // The toggle of the row `row` of a list, if it has one.
    static ButtonDownItem* OfRow(const engine::SceneObject* row);

    void onFirstFrame() override;
    void onPhysicsStep() override;
    bool receive(std::string_view message, const engine::MessageArg& arg) override;

private:
    void StartRun(int direction);
};
