#pragma once
#include <memory>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace engine {
struct Sprite;
}

// One mission token kind: its icon and the template of its token.
struct ListMissionsClass {
    std::shared_ptr<const engine::Sprite> icon;
    engine::Handle<engine::SceneObject> model;
};

// One challenge letter: the one-character text and the template of its token.
struct ListChallengeClass {
    std::string value;
    engine::Handle<engine::SceneObject> model;
};
