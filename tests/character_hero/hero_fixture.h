#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/hero_controller.h"
#include "content/characters/character_content.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "state/modules.h"
#include "world/barrier_information.h"

namespace hero_test {

using namespace engine;

// Run state as the run reset leaves it, so every test starts from the same shared state.
inline void ResetRunState() {
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    Modules::stepGuide = 0;
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
    Modules::distanceEnemy = 2;
    Modules::timeFarEnemy = 5;
    Modules::speedGame = 0.78f;
    Modules::speedAddMoreUse = 1.0f;
    Modules::speedSlowCollider = 0;
    Modules::xPointPlayer = 1;
    Modules::numberXpoint = 1;
    Modules::coinPlayer = 0;
    Modules::totalSkis = 5;
    Modules::totalKey = 10;
    Modules::totalHeadStart = 0;
    Modules::totalScoreBooster = 0;
    Modules::totalMysteryBox = 0;
    Modules::listTextRequire.clear();
    Modules::listTextColect.clear();
    Modules::dataMissionsUse.clear();
    Modules::dataChallengeUse.clear();
    Modules::startViewOnline = false;
    Modules::startBonusRoad = false;
    Modules::timeUseSkis = {10, 12};
    Modules::timeUsePower = {5, 10};
    Modules::timeUseMagnet = {5, 10};
    Modules::timeUseRocket = {5, 10};
    Modules::timeUseXPoint = {5, 10};
    Modules::timeUseCable = {5, 10};
    Modules::levelUpgradeSkis = Modules::levelUpgradePower = Modules::levelUpgradeMagnet = 0;
    Modules::levelUpgradeRocket = Modules::levelUpgradeXPoint = Modules::levelUpgradeCable = 0;
    Modules::allowUseHoverbike = true;
    Modules::networkManager = nullptr;
    Modules::containMainGame = nullptr;
}

// Notes the hero's classification of its first contact with `target` (the hero's own handler runs
// first: it was attached before this one).
struct ContactWatch : Cloneable<ContactWatch> {
    ObjectHandle target;
    bool touched = false;
    TypeCollider seen = TypeCollider::top;
    void onContactEnter(const Contact& c) override {
        if (touched || !target) return;
        SceneObject* other = c.otherCollider ? c.otherCollider->object() : c.otherObject.get();
        if (other != target.get()) return;
        touched = true;
        seen = object()->get<HeroController>()->typeCollider;
    }
};

// A small street of real colliders, the real hero of the catalogue and the shared objects its routines
// reach (timer panel container and templates, save-me box), stepped at one physics step per frame.
struct HeroTest : ::testing::Test {
    Runtime rt;
    PhysicsWorld& world = rt.system<PhysicsWorld>();
    std::vector<ObjectHandle> heroes, boards;
    content::PowerUpModels models;
    SceneObject* hero = nullptr;
    HeroController* ctl = nullptr;

    void SetUp() override {
        random::seed(7);
        ResetRunState();
        heroes = content::BuildHeroTemplates(rt);
        boards = content::BuildBoardTemplates(rt);
        models = content::BuildPowerUpModels(rt);
        content::PublishPowerUpModels(models);
        Modules::containMesItems = &rt.create("ContainMesItems");
        Modules::panelShowEatItemsLeft = &rt.createTemplate("PanelLeft");
        Modules::panelShowEatItemsRight = &rt.createTemplate("PanelRight");
        SceneObject& saveMe = rt.create("SaveMeBox");
        saveMe.setShown(false);
        Modules::mesSaveMeBox = &saveMe;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    // Steps until `done` holds, at most `limit` frames; true when it came.
    template <class F>
    bool framesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            rt.frame(0.02f);
        }
        return done();
    }

    SceneObject& box(const std::string& name, Vec3 pos, Vec3 size, const char* layer = "QTV-Terrain") {
        SceneObject& o = rt.create(name);
        o.setPosition(pos);
        o.setLayer(std::string_view(layer));
        o.addWith<BoxCollider>([&](BoxCollider& b) { b.setSize(size); });
        return o;
    }
    SceneObject& barrier(const std::string& name, Vec3 pos, Vec3 size, TypeBarrier type,
                         TypeFalling falling = TypeFalling::front) {
        SceneObject& o = box(name, pos, size, "QTV-Barrier");
        o.addWith<BarrierInformation>([&](BarrierInformation& b) {
            b.typeBarrier = type;
            b.typeFalling = falling;
        });
        return o;
    }
    // Ground under all three lanes and walls just beyond the street's edges.
    void street() {
        box("Ground", {0, -0.5f, 0}, {30, 1, 400});
        box("WallLeft", {-8.5f, 2.5f, 0}, {1, 5, 400}, "Default");
        box("WallRight", {8.5f, 2.5f, 0}, {1, 5, 400}, "Default");
    }
    // The first hero of the catalogue, in the run, settled on the ground in the middle lane.
    void spawnHero(int index = 0) {
        hero = &rt.copy(*heroes[index].get(), nullptr);
        hero->setPosition({0, 0.02f, 0});
        ctl = hero->get<HeroController>();
        ctl->mySkis = boards[0];
        Modules::mainCharacter = hero;
        frames(5);
        ctl->ReStart();
        frames(20);
    }
    // Moves street objects towards the hero as the streamer does, `dz` per frame.
    void driveStreet(const std::vector<SceneObject*>& objects, float dz, int n) {
        for (int i = 0; i < n; ++i) {
            for (SceneObject* o : objects) o->translate({0, 0, -dz});
            rt.frame(0.02f);
        }
    }
    // Drives `target` at the hero until the hero first touches it (at most `limit` frames); the hero's
    // classification of that contact.
    TypeCollider driveUntilTouch(SceneObject& target, float dz = 0.3f, int limit = 160) {
        auto& watch = hero->add<ContactWatch>();
        watch.target = &target;
        for (int i = 0; i < limit && !watch.touched; ++i) driveStreet({&target}, dz, 1);
        TypeCollider seen = watch.touched ? watch.seen : TypeCollider::top;
        watch.destroy();
        return seen;
    }
    // Destroys the street and the hero, keeping the shared objects of the fixture.
    void clearScene() {
        for (SceneObject* r : std::vector<SceneObject*>(rt.roots()))
            if (!r->isTemplate() && r->name() != "ContainMesItems" && r->name() != "SaveMeBox") r->destroy();
    }
    Vec3 pos() const { return hero->position(); }
    RigidBody& body() const { return *hero->get<RigidBody>(); }
    SceneObject* model(const char* name) const { return Modules::GetChildGameObject(hero, name); }
    int panelsOf(TypeItems kind) const;
};

}  // namespace hero_test
