#pragma once
#include <vector>

#include "platform/core/scene_object.h"

// Components of type T on `root` and below, hidden ones included (a hidden chaser or page still has to
// be reached); none when there is no root.
template <class T>
std::vector<T*> FindAll(const engine::SceneObject* root) {
    std::vector<T*> out;
    if (root) root->collectInChildren(out, true);
    return out;
}
