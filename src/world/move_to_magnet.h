#pragma once
#include <cstddef>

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

    // Coins are claimed all through a run: a new mover takes the memory of a delivered one.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

private:
    void SetColliderOn(bool on);
    bool detached_ = false;
};
