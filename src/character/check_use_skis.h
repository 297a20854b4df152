#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// Shows the spare board on the hero's back while the player owns boards and none is being ridden.
class CheckUseSkis : public engine::Cloneable<CheckUseSkis> {
public:
    ObjectHandle boneControllSkis;  // a ridden board hangs under this bone
    ObjectHandle meshShowSkis;      // the spare board model

    void onPhysicsStep() override;
};
