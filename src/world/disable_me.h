#pragma once
#include "platform/core/component.h"

// Lets an animation hide the object it plays on.
class DisableMe : public engine::Cloneable<DisableMe> {
public:
    void DisableObjects();
    bool receive(std::string_view message, const engine::MessageArg& arg) override;
};
