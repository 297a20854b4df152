#pragma once
#include <string>

#include "platform/core/math.h"

// What the profile needs of the terrain streamer to remember where the next run starts.
class TerrainResumeSource {
public:
    virtual ~TerrainResumeSource() = default;
    // (scene, code position, start z, hero ground height).
    virtual engine::Vec4 GetPointRunTerrain() = 0;
    virtual const std::string& CodeListTerrain() const = 0;

    // The streamer of the live scene, or none.
    static TerrainResumeSource* Find();
};
