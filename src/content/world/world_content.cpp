#include "content/world/world_content.h"

#include <cstdint>
#include <vector>

#include "content/world/scene_look.h"
#include "content/world/segment_builder.h"
#include "content/world/segment_plan.h"
#include "content/world/street_kit.h"
#include "content/world/street_palette.h"
#include "content/world/street_pieces.h"
#include "platform/audio/sound_presets.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_bend.h"
#include "world/change_height_fog.h"
#include "world/create_pool_terrains.h"
#include "world/curved_controller.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"
#include "world/magnet_controller.h"
#include "world/play_particle.h"
#include "world/rotate_sky_box.h"
#include "world/terrain_controller.h"

namespace content {

namespace {
using engine::Color;
using engine::Vec3;

constexpr int kAirborneCoins = 40;
// Flights hold the hero at 20 over the street (the hero's jumpRocketHeight, jumpJumperHeight and
// jumpCableHeight); the stream rides a unit above his feet, as street coins do. At the default of 27
// it passed out of his reach and right through the follow camera, 7.5 above him: a huge disc in the
// sky.
constexpr float kAirborneHeight = 21.0f;
// World speed per unit of game speed: 31 units a second at the start, 45 at the top speed.
constexpr float kStreetSpeed = 40.0f;

// A pooled effect: a burst of particles and a sound.
engine::SceneObject& BuildEffect(engine::Runtime& rt, engine::SceneObject& parent, const char* name, Color color,
                                 int burst, AudioClipRef sound) {
    engine::SceneObject& root = rt.create(name, &parent);
    root.add<PlayParticle>().sound = std::move(sound);
    engine::SceneObject& particles = rt.create("Particles", &root);
    particles.addWith<engine::ParticleEmitter>([&](engine::ParticleEmitter& e) {
        e.duration = 0.4f;
        e.loop = false;
        e.playOnShow = false;
        e.emissionRate = 0;
        e.bursts = {{0, burst}};
        e.lifetime = 0.45f;
        e.startSpeed = 4;
        e.spreadDegrees = 70;
        e.startSize = 0.25f;
        e.endSize = 0.05f;
        e.startColor = color;
        e.endColor = Color(color.r, color.g, color.b, 0);
        e.maxParticles = burst;
    });
    return root;
}

// The painted skyline behind the street: hazy towers with lit windows on a clear background, pale
// enough to sit behind every scene.
std::shared_ptr<const engine::Image> SkylinePicture() {
    auto img = std::make_shared<engine::Image>();
    img->width = 512;
    img->height = 128;
    img->pixels.assign(static_cast<std::size_t>(img->width * img->height * 4), 0);
    std::uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    int x = 0;
    while (x < img->width) {
        int w = 6 + static_cast<int>(next() % 10);
        int h = 24 + static_cast<int>(next() % 90);
        std::uint8_t shade = static_cast<std::uint8_t>(150 + next() % 40);
        for (int px = x; px < x + w && px < img->width; ++px)
            for (int row = 0; row < h; ++row) {
                // Rows are stored from the top: row 0 of the tower is the picture's bottom row.
                int y = img->height - 1 - row;
                bool window = (px - x) % 3 == 1 && row % 4 == 2 && row < h - 2 && next() % 3 != 0;
                std::uint8_t* p = &img->pixels[static_cast<std::size_t>((y * img->width + px) * 4)];
                p[0] = window ? 255 : static_cast<std::uint8_t>(shade - 20);
                p[1] = window ? 240 : static_cast<std::uint8_t>(shade - 10);
                p[2] = window ? 170 : shade;
                p[3] = 255;
            }
        x += w + static_cast<int>(next() % 4);
    }
    return img;
}

// The skyline as opaque cards, one per run of columns of equal height, each showing its part of the
// picture: only tower pixels are drawn, with no blending, where one card over the whole band shaded
// half the screen through the texture and the blender for mostly empty sky.
engine::MeshPtr SkylineCards(const engine::Image& picture, float width, float height) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Skyline";
    const int w = picture.width, h = picture.height;
    auto towerHeight = [&](int x) {
        int rows = 0;
        while (rows < h && picture.pixels[static_cast<std::size_t>(((h - 1 - rows) * w + x) * 4 + 3)] > 0) ++rows;
        return rows;
    };
    // A half texel in from every cut edge, so filtering never reaches the empty sky beside a tower.
    const float du = 0.5f / static_cast<float>(w), dv = 0.5f / static_cast<float>(h);
    for (int x = 0; x < w;) {
        const int rows = towerHeight(x);
        int end = x + 1;
        while (end < w && towerHeight(end) == rows) ++end;
        if (rows > 0) {
            const float u0 = static_cast<float>(x) / static_cast<float>(w), u1 = static_cast<float>(end) / static_cast<float>(w);
            const float v1 = static_cast<float>(rows) / static_cast<float>(h);
            const float x0 = (u0 - 0.5f) * width, x1 = (u1 - 0.5f) * width;
            const float y0 = -0.5f * height, y1 = (v1 - 0.5f) * height;
            const auto base = static_cast<std::uint32_t>(mesh->positions.size());
            mesh->positions.insert(mesh->positions.end(), {Vec3(x0, y0, 0), Vec3(x1, y0, 0), Vec3(x1, y1, 0), Vec3(x0, y1, 0)});
            mesh->normals.insert(mesh->normals.end(), 4, Vec3(0, 0, -1));
            mesh->uvs.insert(mesh->uvs.end(), {engine::Vec2{u0 + du, dv}, engine::Vec2{u1 - du, dv},
                                                engine::Vec2{u1 - du, v1 - dv}, engine::Vec2{u0 + du, v1 - dv}});
            mesh->indices.insert(mesh->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
        x = end;
    }
    mesh->fillDefaults();
    engine::shapes::orientTriangles(*mesh);
    mesh->changed();
    return mesh;
}
}  // namespace

CreatePoolTerrains& BuildTerrainPool(engine::Runtime& rt, engine::SceneObject& poolObject) {
    auto& pool = poolObject.add<CreatePoolTerrains>();
    for (const street::ScenePlan& scene : street::AllScenes()) {
        for (const street::SegmentPlan& kind : scene.kinds)
            pool.listTypeTerrain.emplace_back(&street::BuildSegmentTemplate(rt, kind, *scene.palette));
        pool.listSceneTerrain.emplace_back(scene.codeList);
    }
    return pool;
}

HighItemsController& BuildWorldEffects(engine::Runtime& rt, engine::SceneObject& poolOthers) {
    const street::Palette& pal = street::DayPalette();
    auto& high = poolOthers.add<HighItemsController>();
    high.heighItems = kAirborneHeight;
    engine::SceneObject& coins = rt.create("AirborneCoins", &poolOthers);
    for (int i = 0; i < kAirborneCoins; ++i) {
        engine::SceneObject& coin = street::BuildCoin(rt, coins, pal, Vec3(), true);
        coin.setShown(false);
        high.listCoins.emplace_back(coin.get<ItemInformation>());
    }
    engine::SceneObject& items = rt.create("AirborneItems", &poolOthers);
    for (TypeItems type : {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::hoverboard,
                           TypeItems::key, TypeItems::mysteryBox, TypeItems::jetpack, TypeItems::hoverbike})
        for (int copy = 0; copy < 2; ++copy) {
            engine::SceneObject& item = street::BuildPickup(rt, items, pal, {type, 0, 0}, true);
            item.setShown(false);
            high.listItems.emplace_back(item.get<ItemInformation>());
        }
    engine::SceneObject& effects = rt.create("PickupEffects", &poolOthers);
    static const AudioClipRef eatCoin = engine::synth::coin("EatCoin");
    static const AudioClipRef eatItem = engine::synth::whoosh("EatItem");
    for (int i = 0; i < 10; ++i)
        high.listParCoins.emplace_back(
            BuildEffect(rt, effects, "Sparkle", Color(1, 1, 0.6f), 8, nullptr).get<PlayParticle>());
    for (int i = 0; i < 8; ++i)
        high.listParEatCoins.emplace_back(
            BuildEffect(rt, effects, "EatCoinEffect", Color(1, 0.8f, 0.1f), 14, eatCoin).get<PlayParticle>());
    for (int i = 0; i < 4; ++i)
        high.listParEatItems.emplace_back(
            BuildEffect(rt, effects, "EatItemEffect", Color(0.3f, 0.9f, 1), 24, eatItem).get<PlayParticle>());
    return high;
}

StreetCamera AddStreetToCamera(engine::Runtime& rt, engine::SceneObject& camera) {
    StreetCamera out;
    auto& terrain = camera.add<TerrainController>();
    terrain.listIndexScenesNormal = street::NormalSceneIndexes();
    terrain.listIndexScenesBonus = street::BonusSceneIndexes();
    terrain.numEditSpeed = kStreetSpeed;
    out.terrain = &terrain;

    auto& settings = rt.system<engine::RenderSettings>();
    settings.fog = true;
    settings.fogStart = 70;
    settings.fogEnd = 130;
    settings.fogColor = street::DayPalette().fog;
    settings.ambientColor = Color(0.55f, 0.55f, 0.6f);

    engine::SceneObject& sun = rt.create("Sun", &camera);
    sun.setLocalEuler(Vec3(50, -30, 0));
    sun.addWith<engine::Light>([](engine::Light& l) {
        l.color = Color(1, 0.97f, 0.9f);
        l.intensity = 1.1f;
    });

    auto skyMaterial = street::Lit("Sky", street::DayPalette().sky);
    skyMaterial->setUnlit(true);
    skyMaterial->setDoubleSided(true);
    skyMaterial->setFogged(false);
    // The sky is one plain colour, so the camera clears to it (SceneLook keeps the two in step) and no
    // mesh is drawn: a sphere round the camera cost more than the whole street under a software
    // renderer, and even a card behind everything shaded a third of the screen for nothing.
    engine::SceneObject& sky = rt.create("Sky", &camera);
    sky.add<RotateSkyBox>().myMatSky = skyMaterial;
    out.sky = &sky;

    auto cityMaterial = street::Lit("FakeCity", Color::white());
    const auto skyline = SkylinePicture();
    cityMaterial->setTexture(skyline);
    cityMaterial->setUnlit(true);
    cityMaterial->setFogged(false);
    engine::SceneObject& city =
        street::AddVisual(rt, camera, "FakeCity", SkylineCards(*skyline, 480, 120), cityMaterial, Vec3(0, 45, 170));
    city.get<engine::MeshRenderer>()->bendable = false;
    out.fakeCity = &city;

    camera.addWith<SceneLook>([&](SceneLook& look) {
        look.terrain = &terrain;
        look.skyMaterial = skyMaterial;
    });

    auto& fog = camera.add<ChangeHeightFog>();
    fog.matBGFakeCity = cityMaterial;
    fog.setEnabled(false);
    out.fog = &fog;

    engine::SceneObject& curved = rt.create("CurvedWorld", &camera);
    curved.add<engine::WorldBend>();
    curved.addWith<CurvedController>([](CurvedController& c) {
        c.maxXBend = 0.0015f;
        c.minXBend = -0.0015f;
        c.maxYBend = 0.0f;
        c.minYBend = -0.0012f;
        c.maxXBias = 20;
        c.minXBias = 0;
        c.maxYBias = 25;
        c.minYBias = 5;
        c.speedXBend = c.speedYBend = engine::Vec2(-0.00003f, 0.00003f);
        c.speedXBias = c.speedYBias = engine::Vec2(-0.1f, 0.1f);
    });
    out.curvedWorld = &curved;
    return out;
}

CoinAttractors AddCoinAttractors(engine::Runtime& rt, engine::SceneObject& holder) {
    // The search sphere reaches back past the hero towards the camera, so a claimed coin must reach the
    // hero fast: at the slow default pull it hangs for seconds right in front of the lens as a huge blob
    // hiding the hero. Arrival distance is half a step so a fast coin cannot overshoot and circle.
    auto make = [&](const char* name, TypeMagnet type) {
        engine::SceneObject& obj = rt.create(name, &holder);
        obj.setLocalPosition(Vec3(0, 1, 0));
        auto& magnet = obj.addWith<MagnetController>([type](MagnetController& m) {
            m.typeMagnet = type;
            m.speedMove = kCoinPullPerStep;
            m.radiusEnd = kCoinPullPerStep * 0.5f;
        });
        obj.setShown(false);
        return &magnet;
    };
    CoinAttractors out;
    out.magnet = make("MagnetAttractor", TypeMagnet::magnet);
    out.sneaker = make("SneakerAttractor", TypeMagnet::sneaker);
    out.hoverboard = make("HoverboardAttractor", TypeMagnet::hoverboard);
    return out;
}

}  // namespace content
