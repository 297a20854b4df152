/*
 * Supplies the street builders with meshes and with helpers that attach objects to a parent. Every
 * shape function goes through Cached, so equal requests return the same mesh; changing a returned
 * mesh would change it for all its users. AddVisual gives an object something to draw, AddBox
 * something to collide with, and AddGroup neither.
 */
#include "content/world/street_kit.h"

#include <cstdio>
#include <map>

#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/mesh_tiling.h"

namespace content::street {

namespace {
std::map<std::string, engine::MeshPtr>& Cache() {
    static std::map<std::string, engine::MeshPtr> cache;
    return cache;
}

// The key joins the kind and three sizes, with 0 for sizes a shape lacks. Sizes are written to
// three decimals, so 1.0001 and 1.0 share a mesh. The kind keeps a cylinder and a cone of equal
// size apart.
template <class Make>
engine::MeshPtr Cached(const char* kind, float a, float b, float c, Make make) {
    char key[96];
    std::snprintf(key, sizeof key, "%s:%.3f:%.3f:%.3f", kind, a, b, c);
    // A map's references survive later insertions, so slot stays valid while make runs.
    auto& slot = Cache()[key];
    if (!slot) {
        engine::MeshPtr made = make();
        // Long pieces are cut along z so the bend curves them instead of leaving straight spans.
        slot = made->bounds().max.z - made->bounds().min.z > engine::kBendTileLength ? engine::tiled(*made) : made;
        // Named after tiling, since the stored mesh may be the tiled one rather than the one make
        // returned.
        slot->name = key;
    }
    return slot;
}
}  // namespace

engine::MeshPtr Box(engine::Vec3 s) {
    return Cached("box", s.x, s.y, s.z, [&] { return engine::shapes::box(s); });
}
engine::MeshPtr BoxFaces(engine::Vec3 s, unsigned faces) {
    char kind[24];
    // The face mask becomes part of the kind; otherwise boxes of one size with different visible
    // faces would share a cache entry.
    std::snprintf(kind, sizeof kind, "box%u", faces);
    return Cached(kind, s.x, s.y, s.z, [&] { return engine::shapes::boxFaces(s, faces); });
}
// A positive side lies at positive x, so its left face looks at the street; the other side shows
// its right face.
unsigned StreetSideFaces(int side) {
    return engine::shapes::kTopFace | engine::shapes::kNearFace |
           (side > 0 ? engine::shapes::kLeftFace : engine::shapes::kRightFace);
}
engine::MeshPtr Cylinder(float r, float h) {
    return Cached("cylinder", r, h, 0, [&] { return engine::shapes::cylinder(r, h, 12); });
}
engine::MeshPtr Wedge(engine::Vec3 s) {
    return Cached("wedge", s.x, s.y, s.z, [&] { return engine::shapes::wedge(s); });
}
engine::MeshPtr Sphere(float r) {
    return Cached("sphere", r, 0, 0, [&] { return engine::shapes::sphere(r, 8, 12); });
}
engine::MeshPtr Torus(float ring, float tube) {
    return Cached("torus", ring, tube, 0, [&] { return engine::shapes::torus(ring, tube, 20, 8); });
}
engine::MeshPtr Cone(float r, float h) {
    return Cached("cone", r, h, 0, [&] { return engine::shapes::cone(r, h, 12); });
}
engine::MeshPtr Quad(float w, float h) {
    return Cached("quad", w, h, 0, [&] { return engine::shapes::quad(w, h); });
}

// Position and angles are relative to the parent, so a lamp placed on a pole moves with it.
engine::SceneObject& AddVisual(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                               engine::MeshPtr mesh, engine::MaterialPtr material, engine::Vec3 position,
                               engine::Vec3 euler) {
    engine::SceneObject& obj = rt.create(name, &parent);
    obj.setLocalPosition(position);
    obj.setLocalEuler(euler);
    obj.add<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return obj;
}

engine::BoxCollider& AddBox(engine::SceneObject& obj, engine::Vec3 size, engine::Vec3 center, bool trigger) {
    return obj.addWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
        c.setSize(size);
        c.setCenter(center);
        c.setTrigger(trigger);
    });
}

engine::SceneObject& AddGroup(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                              engine::Vec3 position) {
    engine::SceneObject& obj = rt.create(name, &parent);
    obj.setLocalPosition(position);
    return obj;
}

}  // namespace content::street
