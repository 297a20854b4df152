/*
 * Registers lights with the runtime's RenderRegistry for their lifetime and takes their direction
 * from the object, or the default forward without one.
 */
#include "platform/render/light.h"

#include "platform/core/runtime.h"
#include "platform/render/render_registry.h"

namespace engine {

Vec3 Light::direction() const { return object() ? object()->forward().normalized() : Vec3::forward(); }

void Light::onCreate() { runtime().system<RenderRegistry>().lights.add(this); }

void Light::onDestroy() {
    if (auto* r = runtime().findSystem<RenderRegistry>()) r->lights.remove(this);
}

}  // namespace engine
