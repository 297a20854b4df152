/*
 * Tests how rigid bodies move, sleep, carry child colliders and pair with others. The tests build
 * objects through the fixture, run frames of 0.02 s and compare positions, velocities and ray hits
 * with values worked out by hand. Order matters in many of them: a collider joins or leaves a body
 * at the next step, while a ray cast sees a moved or scaled collider at once.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, TeleportedKinematicBodyDoesNotShoveDynamicOnes) {
    // Centred at -0.5 and 1 high, so its top lies at y 0; a ball of radius 0.5 rests with its
    // centre at 0.5.
    box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    auto& sphere = ball("Ball", {0, 0.5f, 0}, 0.5f);
    auto& mover = box("Segment", {30, 0.5f, 0}, {2, 1, 2});
    auto& moverBody = mover.addWith<RigidBody>([](RigidBody& b) { b.setKinematic(true); });
    frames(10);
    // A recycled segment jumps next to the ball, just touching it.
    mover.setPosition({1.45f, 0.5f, 0});
    // The box's left face is at 1.45 - 1 = 0.45 and the ball reaches to 0.5, so they overlap by
    // 0.05. Read as motion, the jump of 28.55 units in 0.02 s would be a speed above 1400; the
    // body must report almost none.
    frames(1);
    EXPECT_LT(moverBody.velocity().length(), 0.01f);
    EXPECT_LT(sphere.get<RigidBody>()->velocity().length(), 2.0f);
    frames(10);
    EXPECT_LT(sphere.get<RigidBody>()->velocity().length(), 2.0f);
    EXPECT_LT(std::abs(sphere.position().x), 0.5f);

    // Moving normally, it carries its speed and pushes the ball along.
    for (int i = 0; i < 20; ++i) {
        // 0.05 units per 0.02 s frame is 2.5 units per second, the speed the body should report
        // and hand on to the ball.
        mover.translate({-0.05f, 0, 0});
        rt.frame(0.02f);
    }
    EXPECT_NEAR(moverBody.velocity().x, -2.5f, 0.01f);
    EXPECT_LT(sphere.position().x, -0.3f);
    EXPECT_NEAR(sphere.get<RigidBody>()->velocity().x, -2.5f, 0.5f);
}

TEST_F(Bodies, ReshownBodyComesBackWhereItsObjectIsWithoutSpeed) {
    auto& mover = box("Mover", {0, 5, 0}, {1, 1, 1});
    auto& body = mover.addWith<RigidBody>([](RigidBody& b) { b.setKinematic(true); });
    frames(3);
    mover.setShown(false);
    // Counted as motion, one unit in one frame would show up as a speed of 50.
    mover.setPosition({1, 5, 0});  // within the teleport distance, but hidden meanwhile
    frames(1);
    mover.setShown(true);
    frames(1);
    EXPECT_LT(body.velocity().length(), 0.01f);
    // At x 1 the ray meets the box only in its new place, x 0.5 to 1.5; the old one ended at 0.5.
    auto hit = world.rayCast({1, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object(), &mover);
}

TEST_F(Bodies, VelocityLocksGravityAndVelocityChange) {
    auto& o = ball("Ball", {0, 10, 0}, 0.5f);
    auto& body = *o.get<RigidBody>();
    body.setFreezePositionZ(true);
    body.setVelocity({1, 0, 5});  // z is locked: written as zero
    EXPECT_EQ(body.velocity(), (Vec3{1, 0, 0}));
    frames(50);  // one second
    EXPECT_NEAR(o.position().x, 1.0f, 0.02f);
    // One second of free fall is 0.5 * 9.81, about 4.9 units; the tolerance leaves room for the
    // error of moving in steps.
    EXPECT_NEAR(o.position().y, 10 - 0.5f * 9.81f, 0.2f);
    EXPECT_NEAR(o.position().z, 0.0f, 1e-5f);

    body.setUseGravity(false);
    // Switching gravity off does not take away the speed already gained, so it is cleared by hand.
    body.setVelocity({});
    float y = o.position().y;
    frames(20);
    EXPECT_NEAR(o.position().y, y, 1e-4f);

    // The z lock holds for added velocity too: the 2 is dropped while the -3 goes through, before
    // any frame runs.
    body.addVelocityChange({0, -3, 2});
    EXPECT_NEAR(body.velocity().y, -3, 1e-5f);
    EXPECT_NEAR(body.velocity().z, 0, 1e-5f);

    // Now the body accepts gravity but the world has none, the reverse of the case above.
    world.setGravity({0, 0, 0});
    body.setUseGravity(true);
    body.setVelocity({});
    y = o.position().y;
    frames(10);
    EXPECT_NEAR(o.position().y, y, 1e-4f);
    EXPECT_EQ(world.gravity(), (Vec3{0, 0, 0}));
}

TEST_F(Bodies, SleepAndWake) {
    auto& o = ball("Ball", {0, 10, 0}, 0.5f);
    auto& body = *o.get<RigidBody>();
    frames(2);
    body.sleep();
    EXPECT_TRUE(body.isSleeping());
    float y = o.position().y;
    frames(10);
    EXPECT_EQ(o.position().y, y);  // asleep: not even gravity moves it
    body.wakeUp();
    EXPECT_FALSE(body.isSleeping());
    // Ten frames are 0.2 s, about 0.2 units of fall from rest, so a margin of 0.1 is enough to
    // prove movement.
    frames(10);
    EXPECT_LT(o.position().y, y - 0.1f);

    // A body moved by code wakes where it was put.
    body.sleep();
    o.setPosition({0, 20, 0});
    frames(10);
    EXPECT_FALSE(body.isSleeping());
    EXPECT_LT(o.position().y, 19.9f);
}

TEST_F(Bodies, SwitchingKinematicKeepsPlaceAndPairs) {
    auto& ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& groundLog = ground.add<Recorder>();
    auto& o = ball("Ball", {0, 3, 0}, 0.5f);
    auto& body = *o.get<RigidBody>();
    frames(5);
    body.setKinematic(true);
    Vec3 held = o.position();
    frames(20);
    // Exact equality is meant: a kinematic body is not moved by gravity at all, even though it was
    // falling before the switch.
    EXPECT_EQ(o.position(), held);  // kinematic: follows its object only
    o.setPosition({0, 0.45f, 0});   // lowered onto the ground by code
    frames(2);
    EXPECT_EQ(groundLog.count("enter"), 1);  // a kinematic body pairs with a lone collider
    // Lifting the ball ends the first pair, so the landing below has to count as a second enter.
    o.setPosition({0, 3, 0});
    frames(2);
    body.setKinematic(false);
    // 0.8 s, enough for the 2.5 units down to the ground, which take about 0.71 s.
    frames(40);
    EXPECT_NEAR(o.position().y, 0.5f, 0.05f);  // fell again and landed
    EXPECT_EQ(groundLog.count("enter"), 2);
}

TEST_F(Bodies, ChildCollidersBelongToTheBodyAndFollowTheirObjects) {
    auto& hero = rt.create("Hero");
    hero.setPosition({0, 3, 0});
    auto& body = hero.addWith<RigidBody>([](RigidBody& b) { b.setUseGravity(false); });
    // The fixture sets the world position after parenting, so the volume sits exactly on the hero,
    // with a local position of zero.
    auto& volume = box("Volume", {0, 3, 0}, {1, 2, 1}, &hero);
    EXPECT_EQ(volume.get<BoxCollider>()->attachedBody(), nullptr);  // joins at the next step
    frames(1);
    EXPECT_EQ(volume.get<BoxCollider>()->attachedBody(), &body);

    // Height of the first surface met from above at x 0, z 0, or -100 if there is none.
    auto top = [&] {
        auto hit = world.rayCast({0, 20, 0}, {0, -1, 0});
        return hit ? hit->point.y : -100.0f;
    };
    // Centre at 3 plus half the height of 2.
    EXPECT_NEAR(top(), 4.0f, 1e-3f);
    // Squash the volume as a duck does: half height, lowered.
    volume.setLocalScale({1, 0.5f, 1});
    volume.setLocalPosition({0, -0.5f, 0});
    // The height is now 1 and the centre 2.5, so the top is at 3. No frame has run since the
    // change.
    EXPECT_NEAR(top(), 3.0f, 1e-3f);
    // The body moves and carries the child volume.
    body.setVelocity({0, 1, 0});
    // One second at 1 unit per second lifts the hero from 3 to 4 and the top of the volume from 3
    // to 4.
    frames(50);
    EXPECT_NEAR(hero.position().y, 4.0f, 0.02f);
    EXPECT_NEAR(top(), 4.0f, 0.02f);

    // Taken out from under the body it becomes a lone collider again.
    volume.setParent(nullptr);
    frames(1);
    EXPECT_EQ(volume.get<BoxCollider>()->attachedBody(), nullptr);
    // The body still rises at 1 unit per second; a volume still attached would climb by about 0.4
    // here.
    frames(20);
    EXPECT_NEAR(top(), 4.0f, 0.02f);  // stays where it was left
}

TEST_F(Bodies, ContactsNameTheChildColliderThatTouches) {
    box("LeftPad", {-2, -0.5f, 0}, {2, 1, 2});
    box("RightPad", {2, -0.5f, 0}, {2, 1, 2});
    auto& cart = rt.create("Cart");
    cart.setPosition({0, 1, 0});
    // Without rotation the cart stays level and both wheels meet their pads.
    cart.addWith<RigidBody>([](RigidBody& b) { b.setFreezeRotation(true); });
    auto& left = box("LeftWheel", {-2, 1, 0}, {1, 1, 1}, &cart);
    auto& right = box("RightWheel", {2, 1, 0}, {1, 1, 1}, &cart);
    auto& log = cart.add<Recorder>();
    frames(40);
    // The Recorder sits on the cart, not on the wheels: contacts of child colliders reach the
    // body's object, one enter for each wheel.
    ASSERT_EQ(log.count("enter"), 2);
    for (auto& e : log.log) {
        if (e.what != "enter") continue;
        // The contact's collider is the child that touched, so this gives the wheel's name and not
        // "Cart".
        const std::string& own = e.contact.collider->object()->name();
        const std::string& other = e.contact.otherObject->name();
        EXPECT_EQ(own == "LeftWheel" ? "LeftPad" : "RightPad", other) << own;
        EXPECT_EQ(e.contact.otherCollider->object(), e.contact.otherObject.get());
    }
    EXPECT_EQ(left.get<BoxCollider>()->attachedBody(), cart.get<RigidBody>());
    EXPECT_EQ(right.get<BoxCollider>()->attachedBody(), cart.get<RigidBody>());
    EXPECT_NEAR(cart.position().y, 0.5f, 0.05f);

    // A lone collider moved under the body joins it.
    auto& roof = box("Roof", {0, 3, 0}, {1, 0.2f, 1});
    roof.setParent(&cart);
    frames(1);
    EXPECT_EQ(roof.get<BoxCollider>()->attachedBody(), cart.get<RigidBody>());
}

TEST_F(Bodies, LayerMatrixDecidesWhatPairs) {
    int a = layers::index("PhysicsTestA");
    int b = layers::index("PhysicsTestB");
    auto& ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.setLayer(a);
    auto& o = ball("Ball", {0, 1, 0}, 0.5f);
    o.setLayer(b);
    world.setLayersCollide(a, b, false);
    // Set as (a, b) and read back as (b, a): the order of the two layers makes no difference.
    EXPECT_FALSE(world.layersCollide(b, a));
    frames(40);
    EXPECT_LT(o.position().y, -1.0f);  // fell through
    world.setLayersCollide(a, b, true);
    o.setPosition({0, 1, 0});
    // The long fall left a high downward speed, which setPosition alone is not relied on to clear.
    o.get<RigidBody>()->setVelocity({});
    frames(40);
    EXPECT_NEAR(o.position().y, 0.5f, 0.05f);
}

TEST_F(Bodies, TemplateCopiesGetTheirOwnBodies) {
    auto& tpl = rt.createTemplate("Crate");
    tpl.addWith<BoxCollider>([](BoxCollider& b) { b.setSize({1, 1, 1}); });
    tpl.addWith<RigidBody>([](RigidBody& b) {
        b.setMass(3);
        b.setFreezeRotation(true);
    });
    box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    // The copies stand 4 units apart and are 1 wide, so neither can disturb the other's landing.
    auto& one = rt.copy(tpl, nullptr, {-2, 2, 0}, Quat{});
    auto& two = rt.copy(tpl, nullptr, {2, 2, 0}, Quat{});
    frames(60);
    EXPECT_NEAR(one.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(two.position().y, 0.5f, 0.05f);
    EXPECT_EQ(two.get<RigidBody>()->mass(), 3);
    EXPECT_TRUE(two.get<RigidBody>()->freezeRotation());
    EXPECT_NEAR(two.get<BoxCollider>()->size().x, 1, 1e-6f);
    EXPECT_EQ(tpl.position(), Vec3{});  // the template itself never simulates
}

}  // namespace
}  // namespace physics_test
