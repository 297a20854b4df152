#pragma once
#include "platform/core/component.h"

namespace engine {

// Overrides how a layout group sizes this object. A negative value means "not set": the group then
// uses what the object's content wants (text, image or nested group) or its current size.
class UiLayoutElement : public Cloneable<UiLayoutElement> {
public:
    bool ignoreLayout = false;  // the group neither places nor counts this object
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;   // share of space left over once every child has its preferred size
    float flexibleHeight = -1;
};

}  // namespace engine
