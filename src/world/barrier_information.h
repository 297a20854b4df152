#pragma once
#include "platform/core/component.h"
#include "state/modules.h"
#include "world/barrier_types.h"

// Plain data on a collider part of a barrier: what a contact with this part means to the hero.
class BarrierInformation : public engine::Cloneable<BarrierInformation> {
public:
    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    ObjectHandle parentBarrier;  // the object removed when this part is cleared away

    void onCreate() override;
    void onFirstFrame() override;

private:
    void FillParent();
};
