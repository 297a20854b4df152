#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// Added to a claimed coin: detaches it from the street, flies it to its target and credits it there.
class MoveToMagnet : public engine::Cloneable<MoveToMagnet> {
public:
    ObjectHandle myMagnet;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    ObjectHandle oldParent;

    void DestroyMe();

    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    void SetColliderOn(bool on);
    bool detached_ = false;
};
