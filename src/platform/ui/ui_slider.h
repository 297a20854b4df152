#pragma once
#include <functional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/ui_interactive.h"

namespace engine {

class UiRect;

// A value between minValue and maxValue set by pressing or dragging along the slider's slide area
// (its own rect unless slideArea is set). The fill rect's anchors and the handle rect's anchors
// follow the value, as the usual slider layout expects.
class UiSlider : public Cloneable<UiSlider, UiInteractive> {
public:
    enum class Direction { leftToRight, rightToLeft, bottomToTop, topToBottom };
    Direction direction = Direction::leftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<UiRect> slideArea;
    Handle<UiRect> fillRect;
    Handle<UiRect> handleRect;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); runs onValueChanged when the value changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0..1 along the direction.
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void onCreate() override { refreshVisuals(); }
    bool takesPress() const override { return true; }
    bool takesDrag() const override { return true; }
    void onPress(const UiPointer& p) override { setFromPointer(p); }
    void onDragBegin(const UiPointer& p) override { setFromPointer(p); }
    void onDrag(const UiPointer& p) override { setFromPointer(p); }

private:
    float constrain(float v) const;
    void setFromPointer(const UiPointer& p);
    void refreshVisuals();
    float value_ = 0;
};

}  // namespace engine
