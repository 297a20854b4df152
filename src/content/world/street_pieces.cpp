/*
 * Assembles the obstacles, coins and pickups of a street segment as trees of scene objects, each
 * with visuals for the eye and separate, simpler colliders for the game. BuildObstacle makes a
 * root with a BarrierController, lets one builder per kind add visuals and AddPart colliders in
 * root-local space, then merges the scenery. BuildCoin and BuildPickup make a root with a trigger
 * and an ItemInformation that points at the visual to spin. In this layout y = 0 is the ground,
 * and the near end of an obstacle is its -z end.
 */
#include "content/world/street_pieces.h"

#include <cmath>
#include <map>

#include "content/world/hazard_look.h"
#include "content/world/scenery_batch.h"
#include "platform/audio/sound_presets.h"
#include "platform/render/mesh_shapes.h"
#include "platform/physics/sphere_collider.h"
#include "world/barrier_controller.h"
#include "world/barrier_information.h"
#include "world/item_information.h"

namespace content::street {

namespace {
using engine::Vec3;

// Filled by position in the builders, and trailing fields may be left out: {normal, front, true}
// sets skis and leaves both wall flags and keep false. Keep the order when adding a field.
struct PartLook {
    TypeBarrier type = TypeBarrier::normal;
    TypeFalling falling = TypeFalling::back;
    bool skis = false;
    bool wallLeft = false;
    bool wallRight = false;
    bool keep = false;  // ground-like parts survive the revive clearing
};

// A collider part of a barrier, on the barrier layer, removed with `root` when cleared.
engine::SceneObject& AddPart(engine::Runtime& rt, engine::SceneObject& root, const char* name, Vec3 size,
                             Vec3 position, const PartLook& look, Vec3 euler = {}) {
    // The part is a direct child of the root, so position and angles are relative to the obstacle.
    // It has no mesh; what the player sees is added separately with AddVisual, and the two have to
    // be kept in step by hand.
    engine::SceneObject& part = rt.create(name, &root);
    part.setLocalPosition(position);
    part.setLocalEuler(euler);
    part.setLayer("QTV-Barrier");
    AddBox(part, size);
    part.addWith<BarrierInformation>([&](BarrierInformation& info) {
        info.typeBarrier = look.type;
        info.typeFalling = look.falling;
        info.supportSkis = look.skis;
        info.isWallLeft = look.wallLeft;
        info.isWallRight = look.wallRight;
        info.neverDestroy = look.keep;
        // Leads from the part that was hit back to the whole obstacle, which may own several
        // parts.
        info.parentBarrier = &root;
    });
    return part;
}

// Draws a vehicle centred on z without any collider. The body spans heights 0.5 to 2.9, and the
// callers add a hit box of the same width and length that reaches from the ground to 2.9. The
// colour must not be negative, because the remainder would then be negative too and index before
// the array.
void AddVehicleBody(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal, float z, int colour) {
    AddVisual(rt, root, "Body", Box(Vec3(4, 2.4f, 10)), pal.vehicle[colour % 3], Vec3(0, 1.7f, z));
    // Slightly wider than the body, so the glass stands 0.025 proud on each side instead of
    // flickering in the same plane.
    AddVisual(rt, root, "Windows", Box(Vec3(4.05f, 0.8f, 8.5f)), pal.glass, Vec3(0, 2.3f, z));
    AddVisual(rt, root, "Bumper", Box(Vec3(4.1f, 0.5f, 0.3f)), pal.post, Vec3(0, 0.7f, z - 5.05f));
    // Turning the cylinders by 90 degrees about z lays their axes across the vehicle. The centre
    // height equals the radius, 0.55, so they rest on the ground.
    for (float wz : {-3.2f, 3.2f})
        for (float wx : {-1.9f, 1.9f})
            AddVisual(rt, root, "Wheel", Cylinder(0.55f, 0.4f), pal.wheel, Vec3(wx, 0.55f, z + wz), Vec3(0, 0, 90));
}

// A ramp part rising along +z from `nearZ` to `nearZ + length`, up to `height`.
void AddRamp(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal, float nearZ, float length,
             float height) {
    AddVisual(rt, root, "Ramp", Wedge(Vec3(4, height, length)), pal.ramp, Vec3(0, 0.5f * height, nearZ + 0.5f * length));
    // The collider is a thin slab tilted onto the wedge's slope, so it needs the angle and the
    // length of the slope rather than of the base. With length 8 and height 2.9 that is about 19.9
    // degrees and 8.51.
    float slope = std::atan2(height, length) * engine::kRadToDeg;
    float run = std::sqrt(length * length + height * height);
    // Neither a fall nor a clearing may take the surface away: it is ground to run on, hence
    // neverFall and keep.
    PartLook look{TypeBarrier::neverFall, TypeFalling::front, true, false, false, true};
    // The negative angle about x lifts the far, +z end. The slab is centred on the slope, so its
    // running surface lies 0.1 above the drawn wedge.
    AddPart(rt, root, "RampSurface", Vec3(4, 0.2f, run), Vec3(0, 0.5f * height, nearZ + 0.5f * length), look,
            Vec3(-slope, 0, 0));
}

// Low enough to be cleared from above: the single collider runs from the ground to 1.3 and is
// deeper than the planks. The lamps at 1.42 sit over it and cannot be hit.
void BuildFence(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal) {
    for (float x : {-1.9f, 1.9f}) {
        AddVisual(rt, root, "Post", Box(Vec3(0.25f, 1.3f, 0.25f)), pal.post, Vec3(x, 0.65f, 0));
        AddWarningLamp(rt, root, Vec3(x, 1.42f, 0));
    }
    AddVisual(rt, root, "Plank", WarningBox(Vec3(4.2f, 0.35f, 0.15f), 7), WarningMaterial(), Vec3(0, 1.0f, 0));
    AddVisual(rt, root, "PlankLow", WarningBox(Vec3(4.2f, 0.35f, 0.15f), 7), WarningMaterial(), Vec3(0, 0.45f, 0));
    AddPart(rt, root, "Fence", Vec3(4.2f, 1.3f, 0.4f), Vec3(0, 0.65f, 0),
            PartLook{TypeBarrier::normal, TypeFalling::front, true});
}

// Leaves a gap to pass under: the bar and its collider span heights 2.3 to 2.9, with nothing
// between the posts below that.
void BuildBar(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal) {
    AddVisual(rt, root, "Bar", WarningBox(Vec3(4.8f, 0.6f, 0.4f), 8), WarningMaterial(), Vec3(0, 2.6f, 0));
    for (float x : {-2.1f, 2.1f}) AddWarningLamp(rt, root, Vec3(x, 3.0f, 0));
    AddPart(rt, root, "BarHit", Vec3(4.8f, 0.6f, 0.4f), Vec3(0, 2.6f, 0),
            PartLook{TypeBarrier::normal, TypeFalling::back, true});
    // The posts stand on the lane edges: brushing one is a bump on that side.
    for (int side : {-1, 1}) {
        // The drawn post stops at 2.3, the underside of the bar, while its collider below goes on
        // to 2.9, the bar's top, so the edge is covered over the full height.
        AddVisual(rt, root, "Post", WarningBox(Vec3(0.3f, 2.3f, 0.3f), 5, true), WarningMaterial(),
                  Vec3(2.35f * side, 1.15f, 0));
        // The hero is between the posts, so the left post is a wall on his left. At x = 2.35 and
        // 0.3 wide, a post ends at 2.5, exactly half a lane.
        AddPart(rt, root, side < 0 ? "PostLeft" : "PostRight", Vec3(0.3f, 2.9f, 0.3f), Vec3(2.35f * side, 1.45f, 0),
                PartLook{TypeBarrier::alwaysFall, TypeFalling::back, true, side < 0, side > 0});
    }
}

void BuildCones(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal) {
    for (float x : {-1.5f, 0.0f, 1.5f}) AddVisual(rt, root, "Cone", Cone(0.4f, 0.9f), pal.cone, Vec3(x, 0.45f, 0));
    // One box covers all three cones and the gaps between them, so there is no slipping through.
    // Its slowSpeed type sets it apart from the barriers that count as normal.
    AddPart(rt, root, "Cones", Vec3(4, 0.9f, 0.8f), Vec3(0, 0.45f, 0), PartLook{TypeBarrier::slowSpeed, TypeFalling::front, true});
}

void BuildParked(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal, int colour) {
    AddVehicleBody(rt, root, pal, 0, colour);
    AddPart(rt, root, "Vehicle", Vec3(4, 2.9f, 10), Vec3(0, 1.45f, 0), PartLook{TypeBarrier::normal, TypeFalling::back, true});
}

void BuildRampParked(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal, int colour) {
    // The ramp runs from z = -9 to -1 and rises to 2.9. The vehicle, centred at 4 and 10 long,
    // starts at -1 with its roof at 2.9, so the surfaces meet without a step. Move or resize one
    // and the other has to follow.
    AddRamp(rt, root, pal, -9, 8, 2.9f);
    AddVehicleBody(rt, root, pal, 4, colour);
    AddPart(rt, root, "Vehicle", Vec3(4, 2.9f, 10), Vec3(0, 1.45f, 4), PartLook{TypeBarrier::normal, TypeFalling::back, true});
}

void BuildOncoming(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal, BarrierController& ctl) {
    AddVehicleBody(rt, root, pal, 0, 1);
    // The lamps sit at z = -5.1, just outside the front face at -5. They start hidden under one
    // group, which the controller receives so that it can show them together.
    engine::SceneObject& lights = AddGroup(rt, root, "Headlights", Vec3(0, 1.2f, -5.1f));
    for (float x : {-1.4f, 1.4f}) AddVisual(rt, lights, "Lamp", Sphere(0.35f), pal.headlight, Vec3(x, 0, 0));
    lights.setShown(false);
    AddPart(rt, root, "Vehicle", Vec3(4, 2.9f, 10), Vec3(0, 1.45f, 0), PartLook{TypeBarrier::normal, TypeFalling::backScene});
    // Negative, so the motion is towards -z, the end where the headlights are.
    ctl.speedMove = -0.3f;
    ctl.listLights = &lights;
    // The horn is synthesised once, when the first oncoming vehicle is built, and then shared by
    // all later ones.
    static const AudioClipRef horn = engine::synth::horn("Horn");
    ctl.audioHorn = horn;
    ctl.farMoreHide = 10;
}

// The wall is 20 long, from z = -10 to 10, and its colliders are split so that running into the
// end and brushing a side have different results.
void BuildWall(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal) {
    AddVisual(rt, root, "Wall", Box(Vec3(4.4f, 4, 20)), pal.wall, Vec3(0, 2, 0));
    for (float y : {1.0f, 3.0f})
        AddVisual(rt, root, "Stripe", WarningBox(Vec3(4.5f, 0.5f, 0.1f), 7), WarningMaterial(), Vec3(0, y, -10.05f));
    for (float x : {-1.9f, 1.9f}) AddWarningLamp(rt, root, Vec3(x, 4.15f, -9.8f));
    // Covers z = -10 to -9.5. The side faces begin at -9.5, so they do not overlap it lengthwise
    // and a head-on hit meets this part first.
    AddPart(rt, root, "WallFront", Vec3(4.4f, 4, 0.5f), Vec3(0, 2, -9.75f),
            PartLook{TypeBarrier::alwaysFall, TypeFalling::policeCatch});
    // Each face bumps the hero on the side it touches him.
    AddPart(rt, root, "WallFaceLeft", Vec3(0.3f, 4, 19.5f), Vec3(-2.2f, 2, 0.25f),
            PartLook{TypeBarrier::alwaysFall, TypeFalling::back, false, false, true});
    // The flags look swapped next to those of the bar's posts, but here the hero is outside:
    // beside the wall's right face, the wall is on his left.
    AddPart(rt, root, "WallFaceRight", Vec3(0.3f, 4, 19.5f), Vec3(2.2f, 2, 0.25f),
            PartLook{TypeBarrier::alwaysFall, TypeFalling::back, false, true, false});
}

void BuildContainers(engine::Runtime& rt, engine::SceneObject& root, const Palette& pal) {
    // Rises to 3 between z = -8 and -2, where the container begins, also 3 high. Unlike the parked
    // vehicle, the container is neverFall and kept, so its roof stays when obstacles are cleared.
    AddRamp(rt, root, pal, -8, 6, 3);
    AddVisual(rt, root, "Container", Box(Vec3(4, 3, 10)), pal.roof, Vec3(0, 1.5f, 3));
    AddVisual(rt, root, "Ribs", Box(Vec3(4.1f, 0.2f, 10)), pal.post, Vec3(0, 2.6f, 3));
    AddPart(rt, root, "ContainerRoof", Vec3(4, 3, 10), Vec3(0, 1.5f, 3),
            PartLook{TypeBarrier::neverFall, TypeFalling::back, true, false, false, true});
}

// A darker gold edge round a raised, brighter face with a centre mark, in one mesh of about 70
// triangles (dozens of coins are in view at once): lit, so the coin turns and shades as it spins and
// never melts into its neighbours or a ramp behind it. The face is a disc on each side of the rim,
// since the side of a thicker face would be hidden by the rim but for a sliver.
engine::MeshPtr CoinOfSegments(int segments) {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "Coin";
    const auto rim = engine::Color(0.8f, 0.45f, 0.05f, 1);
    const auto face = engine::Color(1, 0.8f, 0.15f, 1);
    const auto mark = engine::Color(1, 0.95f, 0.6f, 1);
    // A quarter turn about x stands the cylinder on edge, so the coin's flat sides face along z,
    // up and down the street.
    const engine::Mat4 upright = engine::Mat4::trs(Vec3(), engine::Quat::fromEuler(Vec3(90, 0, 0)), Vec3::one());
    m->append(*engine::shapes::cylinder(0.5f, 0.12f, segments, rim), upright);
    const auto disc = engine::shapes::disc(0.38f, segments, face);
    // The rim ends at z = 0.06 either way, the discs lie at 0.085 and the marks at 0.09. These
    // small steps keep the layers from fighting for the same depth. The sign of the turn makes
    // each disc face outwards.
    for (float side : {-1.0f, 1.0f})  // faces out of each side of the rim
        m->append(*disc, engine::Mat4::trs(Vec3(0, 0, 0.085f * side), engine::Quat::fromEuler(Vec3(90 * side, 0, 0)),
                                           Vec3::one()));
    for (float z : {-0.09f, 0.09f})
        m->append(*engine::shapes::boxFaces(Vec3(0.12f, 0.36f, 0.0f), z < 0 ? engine::shapes::kNearFace : engine::shapes::kFarFace, mark),
                  engine::Mat4::trs(Vec3(0, 0, z), engine::Quat::identity(), Vec3::one()));
    m->changed();
    return m;
}

engine::MeshPtr CoinMesh() {
    // Eight sides stray less than a pixel from the round edge while the coin is under 26 pixels
    // across: most of a coin line ahead.
    static const engine::MeshPtr mesh = engine::shapes::withCoarse(CoinOfSegments(12), CoinOfSegments(8), 8, 0.5f);
    return mesh;
}

// Creates the material for a type on first request and returns the same one afterwards. The
// colours do not depend on the palette, so a pickup keeps its look when the scene changes.
engine::MaterialPtr PickupMaterial(TypeItems type) {
    static std::map<TypeItems, engine::MaterialPtr> materials;
    // The lookup inserts an empty pointer for a new type, and m refers to that map entry, so the
    // assignment at the end fills the cache.
    auto& m = materials[type];
    if (m) return m;
    engine::Color c(0.2f, 0.9f, 1);
    switch (type) {
        case TypeItems::key: c = engine::Color(0.3f, 0.6f, 1); break;
        case TypeItems::sneaker: c = engine::Color(0.3f, 1, 0.3f); break;
        case TypeItems::magnet: c = engine::Color(1, 0.15f, 0.15f); break;
        case TypeItems::jetpack: c = engine::Color(0.7f, 0.7f, 0.8f); break;
        case TypeItems::trampoline: c = engine::Color(0.2f, 0.4f, 1); break;
        case TypeItems::xpoint: c = engine::Color(1, 0.85f, 0.1f); break;
        case TypeItems::hoverboard: c = engine::Color(1, 0.4f, 0.9f); break;
        case TypeItems::mysteryBox: c = engine::Color(0.6f, 0.2f, 1); break;
        case TypeItems::hoverbike: c = engine::Color(0.1f, 1, 0.8f); break;
        case TypeItems::balloon: c = engine::Color(1, 0.3f, 0.4f); break;
        case TypeItems::roadBonus: c = engine::Color(1, 0.95f, 0.3f); break;
        case TypeItems::boxBonus: c = engine::Color(1, 0.75f, 0.1f); break;
        // Types without a colour of their own, such as scoreBooster and headStart, keep the light
        // blue set above.
        default: break;
    }
    m = Glowing("Pickup" + std::to_string(static_cast<int>(type)), c);
    return m;
}

// A collected pickup has its spinning visual turned back to no rotation, so a tilted shape sits under
// an unturned holder that does the spinning; otherwise the shape would lose its tilt after one pass.
engine::SceneObject& Unturned(engine::Runtime& rt, engine::SceneObject& root, engine::SceneObject& shape) {
    // The magnet, turned 90 degrees, gets a holder; the jetpack's plain group is returned as it
    // is.
    if (shape.localRotation() == engine::Quat::identity()) return shape;
    // Placed where the shape was, so the spin axis passes through the shape's origin. The position
    // is read relative to the shape's parent, which must therefore be root. The holder takes over
    // the name Visual, so the spinning object is called that in both cases.
    engine::SceneObject& holder = AddGroup(rt, root, "Visual", shape.localPosition());
    shape.setParent(&holder, true);
    shape.setName("Shape");
    return holder;
}

// Zones are invisible triggers across the lane or the whole street.
bool IsZone(TypeItems type) { return type == TypeItems::startTunner || type == TypeItems::endTunner; }
}  // namespace

engine::SceneObject& BuildObstacle(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal,
                                   const ObstaclePlan& plan) {
    // Indexed by the kind's integer value, so the entries must follow the order of PieceKind, and
    // a new kind needs a name here as well as a case below.
    static const char* names[] = {"Fence", "Bar", "Cones", "Parked", "RampParked", "Oncoming", "Wall", "Containers"};
    engine::SceneObject& root = AddGroup(rt, parent, names[static_cast<int>(plan.kind)], Vec3(LaneX(plan.lane), 0, plan.z));
    // Added before the switch because BuildOncoming writes its speed, lights and horn into it.
    auto& ctl = root.add<BarrierController>();
    ctl.lengthBarrier = PieceLength(plan.kind);
    ctl.percentShow = plan.percentShow;
    // Varies the vehicle colour by place yet gives the same result every time: z = 42.7 in lane -1
    // gives 42 - 1 + 1 = 42, which is vehicle 0 after the remainder by 3. The + 1 keeps the sum
    // from going negative in lane -1.
    int colour = static_cast<int>(std::abs(plan.z)) + plan.lane + 1;
    switch (plan.kind) {
        case PieceKind::fence: BuildFence(rt, root, pal); break;
        case PieceKind::bar: BuildBar(rt, root, pal); break;
        case PieceKind::cones: BuildCones(rt, root, pal); break;
        case PieceKind::parked: BuildParked(rt, root, pal, colour); break;
        case PieceKind::rampParked: BuildRampParked(rt, root, pal, colour); break;
        case PieceKind::oncoming: BuildOncoming(rt, root, pal, ctl); break;
        case PieceKind::wall: BuildWall(rt, root, pal); break;
        case PieceKind::containers: BuildContainers(rt, root, pal); break;
    }
    // An obstacle is shown, hidden and moved as a whole, so its plain pieces can share draws.
    MergeScenery(rt, root);
    return root;
}

engine::SceneObject& BuildCoin(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal,
                               engine::Vec3 position, bool airborne) {
    engine::SceneObject& coin = AddGroup(rt, parent, "Coin", position);
    // The first child is the visual the reveal and the attractors look at.
    engine::SceneObject& visual = AddGroup(rt, coin, "Visual");
    // Neighbours start their turn at different angles, so a line ripples instead of reading as a bar.
    float phase = std::fmod(position.z * 23.0f + position.x * 7.0f, 180.0f);
    // At x = 5, z = 10 the phase is 265 mod 180 = 85 degrees, and at z = 12 it is 131. Half a turn
    // is range enough because both sides of the coin look alike. The angle is on the shape, not on
    // the spinning visual, so resetting the visual does not erase it.
    AddVisual(rt, visual, "Shape", CoinMesh(), pal.coin, Vec3(), Vec3(0, phase, 0));
    // The trigger's radius of 0.9 is well over the coin's 0.5, so a near miss still collects it.
    coin.addWith<engine::SphereCollider>([](engine::SphereCollider& c) {
        c.setRadius(0.9f);
        c.setTrigger(true);
    });
    coin.addWith<ItemInformation>([&](ItemInformation& item) {
        item.typeItem = TypeItems::coin;
        item.heightItem = airborne;
        item.meshShow = &visual;
        item.speedRotate = 180;
    });
    return coin;
}

engine::SceneObject& BuildPickup(engine::Runtime& rt, engine::SceneObject& parent, const Palette& pal,
                                 const PickupPlan& plan, bool airborne) {
    // Indexed by the integer value of TypeItems, so it has to stay in step with that enum,
    // including types that have no model here.
    static const char* names[] = {"Coin", "Key", "Sneaker", "Magnet", "Jetpack", "Trampoline", "XPoint",
                                  "Hoverboard", "ScoreBooster", "HeadStart", "MysteryBox", "Hoverbike", "Balloon",
                                  "MissionToken", "ChallengeToken", "Gate", "BonusRoadEntrance", "BonusBox",
                                  "TunnelStart", "TunnelEnd"};
    const TypeItems type = plan.type;
    const bool zone = IsZone(type);
    // Zones ignore the planned lane and sit in the middle, since their trigger is 15 wide, the
    // width of three lanes.
    float x = zone ? 0.0f : LaneX(plan.lane);
    engine::SceneObject& root = AddGroup(rt, parent, names[static_cast<int>(type)], Vec3(x, plan.height, plan.z));
    engine::MaterialPtr look = PickupMaterial(type);
    engine::SceneObject* visual = nullptr;
    engine::SceneObject* follow = nullptr;
    switch (type) {
        case TypeItems::key:
            visual = &AddVisual(rt, root, "Visual", Torus(0.4f, 0.12f), look, Vec3(0, 0.3f, 0), Vec3(90, 0, 0));
            // A child of the ring, so it inherits the quarter turn: its local -z points up, and
            // the blade stands above the ring.
            AddVisual(rt, *visual, "Blade", Box(Vec3(0.2f, 0.2f, 0.9f)), look, Vec3(0, 0, -0.8f));
            break;
        case TypeItems::sneaker:
            visual = &AddVisual(rt, root, "Visual", Box(Vec3(0.6f, 0.5f, 1.2f)), look, Vec3());
            AddVisual(rt, *visual, "Sole", Box(Vec3(0.65f, 0.15f, 1.25f)), pal.post, Vec3(0, -0.3f, 0));
            break;
        case TypeItems::magnet:
            visual = &AddVisual(rt, root, "Visual", Torus(0.6f, 0.2f), look, Vec3(), Vec3(90, 0, 0));
            break;
        case TypeItems::jetpack:
            visual = &AddGroup(rt, root, "Visual");
            for (float s : {-0.35f, 0.35f}) AddVisual(rt, *visual, "Tank", Cylinder(0.3f, 1.3f), look, Vec3(s, 0, 0));
            break;
        case TypeItems::trampoline:
            // Replaces the planned height, so the pad always rests near the ground, spanning 0.05
            // to 0.55.
            root.setLocalPosition(Vec3(x, 0.3f, plan.z));
            visual = &AddVisual(rt, root, "Visual", Cylinder(1.7f, 0.5f), look, Vec3());
            // A little taller and raised by 0.02, so the mat shows 0.045 above the pad instead of
            // being buried in it.
            AddVisual(rt, *visual, "Mat", Cylinder(1.4f, 0.55f), pal.post, Vec3(0, 0.02f, 0));
            break;
        case TypeItems::xpoint:
            // An unturned group carries the two crossed strokes, so they spin together as one
            // sign.
            visual = &AddGroup(rt, root, "Visual");
            AddVisual(rt, *visual, "StrokeA", Box(Vec3(0.25f, 1.2f, 0.25f)), look, Vec3(), Vec3(0, 0, 45));
            AddVisual(rt, *visual, "StrokeB", Box(Vec3(0.25f, 1.2f, 0.25f)), look, Vec3(), Vec3(0, 0, -45));
            break;
        case TypeItems::hoverboard:
            visual = &AddVisual(rt, root, "Visual", Box(Vec3(0.8f, 0.15f, 1.8f)), look, Vec3(), Vec3(20, 0, 0));
            break;
        case TypeItems::scoreBooster:
            visual = &AddVisual(rt, root, "Visual", Cone(0.5f, 1.1f), look, Vec3());
            break;
        case TypeItems::headStart:
            visual = &AddVisual(rt, root, "Visual", Sphere(0.55f), look, Vec3());
            break;
        case TypeItems::mysteryBox:
        // Both boxes share this model and differ only in the colour from PickupMaterial.
        case TypeItems::boxBonus:
            visual = &AddVisual(rt, root, "Visual", Box(Vec3(1, 1, 1)), look, Vec3());
            AddVisual(rt, *visual, "Ribbon", Box(Vec3(1.05f, 0.2f, 1.05f)), pal.marking, Vec3());
            break;
        case TypeItems::hoverbike:
            visual = &AddVisual(rt, root, "Visual", Box(Vec3(0.7f, 0.5f, 1.6f)), look, Vec3());
            AddVisual(rt, *visual, "Jet", Cylinder(0.25f, 0.6f), pal.headlight, Vec3(0, 0, -0.9f), Vec3(90, 0, 0));
            break;
        case TypeItems::balloon:
            // The balloon floats 2 above the root while the trigger stays at the root, around the
            // string, where the hero can reach it.
            visual = &AddVisual(rt, root, "Visual", Sphere(1.0f), look, Vec3(0, 2.0f, 0));
            AddVisual(rt, *visual, "String", Cylinder(0.04f, 2.2f), pal.post, Vec3(0, -2.0f, 0));
            break;
        case TypeItems::nextGate: {
            root.setLocalPosition(Vec3(x, 0, plan.z));
            // The arch is not assigned to visual, so the gate stands still. The camera target, 6
            // up and 8 further on, is passed to the item below.
            engine::SceneObject& arch = AddGroup(rt, root, "Arch");
            for (float s : {-2.3f, 2.3f}) AddVisual(rt, arch, "Pillar", Box(Vec3(0.4f, 5, 0.4f)), look, Vec3(s, 2.5f, 0));
            AddVisual(rt, arch, "Lintel", Box(Vec3(5, 0.5f, 0.5f)), look, Vec3(0, 5.2f, 0));
            follow = &AddGroup(rt, root, "CameraTarget", Vec3(0, 6, 8));
            break;
        }
        case TypeItems::roadBonus:
            root.setLocalPosition(Vec3(x, 2.5f, plan.z));
            visual = &AddVisual(rt, root, "Visual", Torus(2.0f, 0.3f), look, Vec3(), Vec3(90, 0, 0));
            break;
        default:
            break;  // tokens get their model when armed; zones are invisible
    }
    // The trampoline stays put; every other visual spins.
    engine::SceneObject* spin = visual && type != TypeItems::trampoline ? &Unturned(rt, root, *visual) : nullptr;
    // Things one runs through get a box 1 deep across the path; things one picks up get a sphere.
    // Both are triggers, so they report contact without blocking.
    if (zone || type == TypeItems::nextGate || type == TypeItems::roadBonus)
        AddBox(root, zone ? Vec3(15, 6, 1) : Vec3(4, 4, 1), zone ? Vec3(0, 3, 0) : Vec3(0, 2, 0), true);
    else
        root.addWith<engine::SphereCollider>([](engine::SphereCollider& c) {
            c.setRadius(1.1f);
            c.setTrigger(true);
        });
    // The pointers are set only where an object was made. Zones, tokens, the gate and the
    // trampoline leave meshShow at the component's own default, so code using it must allow for
    // pickups without a spinning visual.
    root.addWith<ItemInformation>([&](ItemInformation& item) {
        item.typeItem = type;
        item.percentShow = plan.percentShow;
        item.heightItem = airborne;
        if (spin) item.meshShow = spin;
        if (follow) item.pointFllow = follow;
        item.speedRotate = 90;
    });
    return root;
}

}  // namespace content::street
