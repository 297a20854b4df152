#pragma once
#include "platform/core/component_registry.h"
#include "platform/core/runtime.h"

namespace engine {

class MeshRenderer;
class Camera;
class Light;

// Everything a renderer draws, registered by the components themselves (templates never register,
// since their components are never created). Holds no GPU state, so it works headlessly.
class RenderRegistry : public System {
public:
    explicit RenderRegistry(Runtime&) {}

    ComponentRegistry<MeshRenderer> renderers;
    ComponentRegistry<Camera> cameras;
    ComponentRegistry<Light> lights;
};

}  // namespace engine
