/*
 * Searches the current runtime's root objects in order and returns the first source found, or
 * null.
 */
#include "state/terrain_resume.h"

#include "platform/core/runtime.h"

TerrainResumeSource* TerrainResumeSource::Find() {
    if (!engine::Runtime::hasCurrent()) return nullptr;
    for (engine::SceneObject* root : engine::runtime().roots())
        if (auto* s = root->getInChildren<TerrainResumeSource>(true)) return s;
    return nullptr;
}
