#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// A light on its object. A directional light shines along its object's forward axis; a point light
// shines from its object's position and fades to nothing at `range`.
class Light : public Cloneable<Light> {
public:
    enum class Type { directional, point };
    Type type = Type::directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;

    // World direction the light travels (directional lights).
    Vec3 direction() const;

    void onCreate() override;
    void onDestroy() override;
};

}  // namespace engine
