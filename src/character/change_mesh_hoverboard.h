#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

// One board skin: the board id it belongs to and its look.
struct SetupMeshHoverboard {
    std::string id;
    engine::MeshPtr mesh;
    engine::MaterialPtr material;

    SetupMeshHoverboard() = default;
    SetupMeshHoverboard(std::string idInput, engine::MeshPtr meshInput, engine::MaterialPtr materialInput)
        : id(std::move(idInput)), mesh(std::move(meshInput)), material(std::move(materialInput)) {}
};

// Under a board model: when shown, dresses its parent in the skin of the selected board
// (Modules::codeSkisUse). Unknown ids leave the board as it is.
class ChangeMeshHoverboard : public engine::Cloneable<ChangeMeshHoverboard> {
public:
    std::vector<SetupMeshHoverboard> listHoverboard;

    void onShow() override;
};
