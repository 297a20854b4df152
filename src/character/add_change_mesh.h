#pragma once
#include "platform/core/component.h"
#include "state/modules.h"

// Puts a copy of a template under its own object when the scene starts (a model part that differs
// between otherwise shared figures).
class AddChangeMesh : public engine::Cloneable<AddChangeMesh> {
public:
    ObjectHandle objectCheck;

    void onFirstFrame() override;
};
