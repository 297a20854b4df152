/*
 * Builds the small pieces the companion models are made of: shared materials, plain child objects,
 * child objects with a mesh, and animation keys. Visual goes through Joint, so both place an
 * object in its parent's space in the same way.
 */
#include "content/companions/companion_kit.h"

#include <map>

#include "platform/render/mesh_renderer.h"

namespace content::companions::kit {

engine::MaterialPtr Paint(const std::string& name, engine::Color color, bool glowing) {
    static std::map<std::string, engine::MaterialPtr> made;
    // The name alone is the key. A later call with a known name gets the first material back, and
    // its own colour and glow are ignored, so a new look needs a new name.
    engine::MaterialPtr& slot = made[name];
    if (!slot) {
        slot = std::make_shared<engine::Material>(name, color);
        if (glowing) {
            slot->setEmission(color);
            slot->setUnlit(true);
        }
    }
    return slot;
}

engine::SceneObject& Visual(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                            engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 position,
                            engine::Vec3 euler) {
    engine::SceneObject& obj = Joint(rt, parent, name, position);
    obj.setLocalEuler(euler);
    obj.add<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return obj;
}

engine::SceneObject& Joint(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           engine::Vec3 position) {
    engine::SceneObject& obj = rt.create(name, &parent);
    obj.setLocalPosition(position);
    return obj;
}

void Pose(engine::AnimationClip& clip, float time, std::initializer_list<Angle> angles) {
    for (const Angle& a : angles) clip.euler(a.path, time, a.euler);
}

}  // namespace content::companions::kit
