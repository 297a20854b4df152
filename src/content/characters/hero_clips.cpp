/*
 * Builds the hero's animation clips from poses written in code and hands them to a HeroController.
 * Base pose functions give a stance, clip functions set such poses at key times, and BuildSet
 * calls those with the names and angles of each move. A Mod is a change laid over each pose of a
 * clip, which is how magnet versions reuse the plain moves. Set builds everything once, on first
 * use; GiveHeroClips then copies the references into the hero's fields and registers the clips
 * with its player.
 */
#include "content/characters/hero_clips.h"

#include <functional>

#include "content/characters/hero_pose.h"

namespace content {
namespace {

using Mod = std::function<void(HeroPose&)>;

// Works on its own copy of the pose and applies the change last, so the change wins: Run(1, 0)
// with HoldMagnet keeps its legs, but armRSwing goes from 40 to 85. The test is needed because
// calling an empty std::function throws.
HeroPose With(HeroPose p, const Mod& mod) {
    if (mod) mod(p);
    return p;
}

// ---- Base poses ----

// s = +1: left leg forward, right arm forward; s = -1 the other way round.
HeroPose Run(float s, float bob) {
    HeroPose p;
    p.bodyY = bob;
    p.chestLean = 12;
    p.legLSwing = 35 * s;
    p.legRSwing = -35 * s;
    // The trailing leg bends: at s = 1 the right knee is at 55 and the left at 15. At s = 0, the
    // passing pose, both are at 15.
    p.kneeL = s < 0 ? 55 : 15;
    p.kneeR = s > 0 ? 55 : 15;
    p.armLSwing = -40 * s;
    p.armRSwing = 40 * s;
    p.elbowL = p.elbowR = 75;
    return p;
}

// A rider's stance: front foot ahead, chest turned a little, one arm leading and one trailing for
// balance, so the figure reads as riding rather than standing with its arms held out.
HeroPose Board(float bob) {
    HeroPose p;
    // The rider stands on a deck that hovers over the road; lower, the deck sank below the asphalt and
    // the board seemed to vanish a second after it was called.
    p.bodyY = 0.2f + bob;
    p.chestLean = 14;
    p.chestTwist = 18;
    p.headTurn = -14;
    // The knees follow the bob: 0.06 gives 43.6 and 33.6 degrees, and -0.1 gives 34 and 24.
    p.kneeL = 40 + 60 * bob;
    p.kneeR = 30 + 60 * bob;
    p.legLSwing = 28;
    p.legRSwing = -8;
    p.legLOut = p.legROut = 8;
    p.armLSwing = 35;
    p.armLOut = 22;
    p.elbowL = 45;
    p.armRSwing = -30;
    p.armROut = 28;
    p.elbowR = 30;
    return p;
}

// The body pitches forward by 28 degrees and the head tilts back by 22, so the face stays nearly
// level in flight.
HeroPose Fly(float sway) {
    HeroPose p;
    p.hipsPitch = 28;
    p.headNod = -22;
    p.legLSwing = -15 + sway;
    p.legRSwing = -15 - sway;
    p.kneeL = p.kneeR = 20;
    p.armLSwing = p.armRSwing = -25;
    p.armLOut = p.armROut = 18;
    p.elbowL = p.elbowR = 10;
    return p;
}

// A seated pose: thighs forward, knees bent and body lowered by 0.35, with the bob added on top.
HeroPose Ride(float bob) {
    HeroPose p;
    p.bodyY = -0.35f + bob;
    p.chestLean = 22;
    p.legLSwing = p.legRSwing = 80;
    p.kneeL = p.kneeR = 85;
    p.legLOut = p.legROut = 10;
    p.armLSwing = p.armRSwing = 70;
    p.elbowL = p.elbowR = 30;
    return p;
}

// The take-off pose: the jumps on foot, the jumper, the balloon start and the board call begin
// with it.
HeroPose Crouch() {
    HeroPose p;
    p.bodyY = -0.25f;
    p.kneeL = p.kneeR = 50;
    p.legLSwing = p.legRSwing = 25;
    p.chestLean = 20;
    p.armLSwing = p.armRSwing = -35;
    return p;
}

// Shared by TuckJump, Flip and Roll, so a change here shows in all three.
HeroPose Tuck() {
    HeroPose p;
    p.legLSwing = p.legRSwing = 75;
    p.kneeL = p.kneeR = 105;
    p.armLSwing = p.armRSwing = 60;
    p.elbowL = p.elbowR = 60;
    p.chestLean = 18;
    return p;
}

// A starting point that callers adjust, for jumps, the jumper's star, the balloon hang and being
// thrown back.
HeroPose ArmsUp() {
    HeroPose p;
    p.armLSwing = p.armRSwing = 160;
    p.armLOut = p.armROut = 15;
    p.elbowL = p.elbowR = 10;
    return p;
}

// The magnet is held out in front with the right hand.
void HoldMagnet(HeroPose& p) {
    p.armRSwing = 85;
    p.armROut = 5;
    p.elbowR = 10;
}

// The board is grabbed with the right hand while the knees come up.
void GrabBoard(HeroPose& p) {
    p.armRSwing = 20;
    p.armROut = 25;
    p.elbowR = 70;
}

// Positive roll leans to the left, so the right side is the outer one. The amounts are added to
// the base pose: Board's right arm goes from 28 to 68 degrees out. A roll of 0 would take the else
// branch and still spread the left side, so callers pass a nonzero one.
HeroPose Lean(HeroPose p, float roll) {
    p.bodyRoll = roll;
    // The outer leg and arm balance the lean.
    if (roll > 0) {
        p.legROut += 18;
        p.armROut += 40;
    } else {
        p.legLOut += 18;
        p.armLOut += 40;
    }
    return p;
}

// ---- Clip shapes ----

ClipRef RunCycle(const char* name, const Mod& mod) {
    // One full stride: left leg forward, passing, right leg forward, passing, left again. The body
    // rises by 0.08 in the passing poses, and the last key equals the first, so the cycle repeats
    // without a jump.
    return MakeClip(name, {{0.0f, With(Run(1, 0), mod)},
                           {0.15f, With(Run(0, 0.08f), mod)},
                           {0.3f, With(Run(-1, 0), mod)},
                           {0.45f, With(Run(0, 0.08f), mod)},
                           {0.6f, With(Run(1, 0), mod)}});
}

ClipRef Bob(const char* name, HeroPose (*base)(float), float length, const Mod& mod) {
    return MakeClip(name, {{0.0f, With(base(0), mod)}, {length / 2, With(base(0.06f), mod)}, {length, With(base(0), mod)}});
}

// Crouch, reach up, tuck at 0.7 s, then open out for the landing. The open pose is keyed twice, so
// it holds from 1.3 to 1.6 s.
ClipRef TuckJump(const char* name, const Mod& mod) {
    HeroPose up = ArmsUp();
    HeroPose open;
    open.legLSwing = open.legRSwing = 20;
    open.kneeL = open.kneeR = 25;
    open.armLOut = open.armROut = 60;
    return MakeClip(name, {{0.0f, With(Crouch(), mod)},
                           {0.3f, With(up, mod)},
                           {0.7f, With(Tuck(), mod)},
                           {1.3f, With(open, mod)},
                           {1.6f, With(open, mod)}});
}

ClipRef ScissorJump(const char* name, const Mod& mod) {
    // The two air poses swap the legs, so moving from 0.35 to 0.8 s crosses them once.
    HeroPose a = ArmsUp(), b = ArmsUp();
    a.legLSwing = 60, a.legRSwing = -30, a.kneeR = 40;
    b.legLSwing = -30, b.legRSwing = 60, b.kneeL = 40;
    HeroPose land;
    land.legLSwing = land.legRSwing = 15;
    land.kneeL = land.kneeR = 20;
    land.armLOut = land.armROut = 50;
    return MakeClip(name, {{0.0f, With(Crouch(), mod)},
                           {0.35f, With(a, mod)},
                           {0.8f, With(b, mod)},
                           {1.3f, With(land, mod)},
                           {1.6f, With(land, mod)}});
}

// A forward somersault about the hips, looped while the sneakers lift the hero.
ClipRef Flip(const char* name, const Mod& mod) {
    // The pitch and height are set after the change, so no Mod can disturb the turn. Quarter-turn
    // keys keep each step well below half a turn, and 360 degrees is the same orientation as 0, so
    // the loop closes.
    auto at = [&](float pitch) {
        HeroPose p = With(Tuck(), mod);
        p.hipsPitch = pitch;
        p.bodyY = 0.5f;
        return p;
    };
    return MakeClip(name, {{0.0f, at(0)}, {0.3f, at(90)}, {0.6f, at(180)}, {0.9f, at(270)}, {1.2f, at(360)}});
}

// Begins 0.1 lower than the riding pose as a wind-up, holds the grab from 0.4 to 1.1 s and lands
// in the plain riding pose.
ClipRef BoardJump(const char* name, const Mod& mod) {
    HeroPose grab = Board(0);
    grab.kneeL = grab.kneeR = 95;
    grab.legLSwing = grab.legRSwing = 55;
    // HoldMagnet sets the same three right-arm values afterwards, so in the magnet version the arm
    // holds the magnet and only the raised knees and the roll remain of the grab.
    GrabBoard(grab);
    grab.bodyRoll = 12;
    return MakeClip(name, {{0.0f, With(Board(-0.1f), mod)},
                           {0.4f, With(grab, mod)},
                           {1.1f, With(grab, mod)},
                           {1.6f, With(Board(0), mod)}});
}

// A full turn of the rider and board about the vertical axis.
ClipRef BoardSpin(const char* name, const Mod& mod) {
    // Keys 120 degrees apart carry the rider round in one direction. The turn ends at 1.2 s and
    // the last key holds it until 1.6 s.
    auto at = [&](float yaw) {
        HeroPose p = Board(0.1f);
        p.kneeL = p.kneeR = 80;
        p.bodyYaw = yaw;
        return With(p, mod);
    };
    return MakeClip(name, {{0.0f, at(0)}, {0.4f, at(120)}, {0.8f, at(240)}, {1.2f, at(360)}, {1.6f, at(360)}});
}

// Uses the same timing as Slide and BoardDuck: down within 0.12 s, held until 0.6 s and upright by
// 0.8 s. Starting and ending in the passing run pose lets it join the run.
ClipRef Roll(const char* name, const Mod& mod) {
    HeroPose low = Tuck();
    low.bodyY = -0.55f;
    low.hipsPitch = 45;
    low.chestLean = 35;
    return MakeClip(name, {{0.0f, With(Run(0, 0), mod)}, {0.12f, With(low, mod)}, {0.6f, With(low, mod)}, {0.8f, With(Run(0, 0), mod)}});
}

ClipRef Slide(const char* name, const Mod& mod) {
    HeroPose slide;
    slide.bodyY = -0.6f;
    // Leans back with the legs ahead; the head nods forward by 25 degrees to offset part of the
    // lean.
    slide.hipsPitch = -50;
    slide.legLSwing = 85;
    slide.legRSwing = 70;
    slide.kneeR = 40;
    slide.armLSwing = slide.armRSwing = -50;
    slide.armLOut = slide.armROut = 35;
    slide.headNod = 25;
    return MakeClip(name, {{0.0f, With(Run(0, 0), mod)}, {0.12f, With(slide, mod)}, {0.6f, With(slide, mod)}, {0.8f, With(Run(0, 0), mod)}});
}

ClipRef BoardDuck(const char* name, const Mod& mod) {
    HeroPose low = Board(0);
    // Replaces Board's height of 0.2 instead of adding to it, so the body drops by 0.7 in total.
    // The chest twist and the right arm stay as Board set them.
    low.bodyY = -0.5f;
    low.kneeL = low.kneeR = 110;
    low.legLSwing = low.legRSwing = 70;
    low.chestLean = 35;
    low.armLSwing = 45;
    low.elbowL = 70;
    return MakeClip(name, {{0.0f, With(Board(0), mod)}, {0.12f, With(low, mod)}, {0.6f, With(low, mod)}, {0.8f, With(Board(0), mod)}});
}

// A short lean into the side move, back to `base` at the end.
ClipRef SideLean(const char* name, HeroPose base, float roll, const Mod& mod) {
    // The change goes on after the lean, so in a magnet clip leaning left the right arm's extra 40
    // degrees are replaced by HoldMagnet's 5, while the outer leg still moves out by 18.
    return MakeClip(name, {{0.0f, With(base, mod)}, {0.12f, With(Lean(base, roll), mod)}, {0.25f, With(base, mod)}});
}

// Riding a wall: strong lean away from it, the hand on the wall's side brushing along it.
ClipRef WallRide(const char* name, bool leftWall, const Mod& mod) {
    // The roll sign is opposite to that of a move towards the same side, since the rider leans
    // away from the wall: a left wall gives -32, a lean to the right.
    HeroPose p = Lean(Board(0), leftWall ? -32 : 32);
    if (leftWall) {
        p.armLOut = 95;
        p.elbowL = 5;
    } else {
        // On a right wall the magnet version overrides this, because HoldMagnet sets the right arm
        // after it.
        p.armROut = 95;
        p.elbowR = 5;
    }
    // Ends in the lean rather than back on Board, so the rider stays tilted when the clip runs
    // out.
    return MakeClip(name, {{0.0f, With(Board(0), mod)}, {0.15f, With(p, mod)}, {0.5f, With(p, mod)}, {0.6f, With(p, mod)}});
}

// Starts from the given stance, then spreads and raises the arms while the legs swap. It ends on
// the last flailing pose, with no return to the base.
ClipRef Flail(const char* name, HeroPose base, const Mod& mod) {
    HeroPose a = base, b = base;
    a.armLOut = a.armROut = 110;
    a.legLSwing = 20, a.legRSwing = -10;
    b.armLOut = b.armROut = 140;
    b.legLSwing = -5, b.legRSwing = 15;
    b.kneeL = b.kneeR = 30;
    return MakeClip(name, {{0.0f, With(base, mod)}, {0.2f, With(a, mod)}, {0.5f, With(b, mod)}});
}

// Begins in the pose of the flight that just ended and opens the arms over 0.6 s, so the change to
// falling starts without a jump.
ClipRef FallFrom(const char* name, HeroPose from) {
    HeroPose open;
    open.armLOut = open.armROut = 120;
    open.legLSwing = 15;
    open.kneeL = open.kneeR = 25;
    return MakeClip(name, {{0.0f, from}, {0.6f, open}});
}

// The sign of pitch picks the side: 90 falls on the face, -90 on the back. The tipping key has 45
// percent of it, 40.5 degrees for 90, and raises the arms higher for a backward fall. Here lift is
// added to the key times, not to a height, so a larger value delays the fall.
ClipRef Death(const char* name, float pitch, float lift) {
    HeroPose tip;
    tip.bodyPitch = pitch * 0.45f;
    tip.armLSwing = tip.armRSwing = pitch > 0 ? 90 : 140;
    HeroPose down;
    down.bodyPitch = pitch;
    down.bodyY = 0.2f;
    down.armLOut = down.armROut = 70;
    down.legLOut = down.legROut = 12;
    return MakeClip(name, {{0.0f, HeroPose{}}, {0.3f + lift, tip}, {0.75f + lift, down}, {1.0f + lift, down}});
}

ClipRef ThrownBack(const char* name) {
    HeroPose hit = ArmsUp();
    hit.bodyPitch = -30;
    hit.bodyY = 0.5f;
    HeroPose air = hit;
    // The pitch overshoots to -100 in the air at the highest point, then settles at -90 flat on
    // the back.
    air.bodyPitch = -100;
    air.bodyY = 0.7f;
    air.kneeL = air.kneeR = 60;
    HeroPose down;
    down.bodyPitch = -90;
    down.bodyY = 0.2f;
    down.armLOut = down.armROut = 100;
    down.legLOut = 20, down.legROut = 25;
    return MakeClip(name, {{0.0f, HeroPose{}}, {0.2f, hit}, {0.5f, air}, {0.9f, down}, {1.2f, down}});
}

// Drops from the run to one knee with both hands up. It starts in the passing run pose, unlike the
// other death clips, which start in the default pose.
ClipRef Caught(const char* name) {
    HeroPose kneel;
    kneel.bodyY = -0.45f;
    kneel.legLSwing = 80;
    kneel.kneeL = 90;
    kneel.legRSwing = -10;
    kneel.kneeR = 100;
    kneel.armLSwing = kneel.armRSwing = 170;
    kneel.elbowL = kneel.elbowR = 30;
    kneel.headNod = 30;
    return MakeClip(name, {{0.0f, Run(0, 0)}, {0.4f, kneel}, {1.0f, kneel}});
}

// ---- The set ----

struct ClipSet {
    ClipRef runNormal, runMagnet, runSkis, runSkisMagnet, runRocket, runRocketMagnet, runJumper, runCable,
        runCableMagnet, runBonus;
    // A ClipList lets a move have several variants: jumpNormal and downNormal have two each, and
    // others just one.
    ClipList jumpNormal, jumpPower, jumpMagnet, jumpMagnetPower, jumpSkis, jumpSkisPower, jumpSkisMagnet,
        jumpSkisMagnetPower;
    ClipList downNormal, downMagnet, downSkis, downSkisMagnet;
    ClipRef leftNormal, rightNormal, leftMagnet, rightMagnet, leftRocket, rightRocket, leftRocketMagnet,
        rightRocketMagnet, leftSkis, rightSkis, leftSkisMagnet, rightSkisMagnet;
    ClipList leftCable, rightCable, leftCableMagnet, rightCableMagnet;
    ClipRef leftSkisWall, rightSkisWall, leftSkisWallMagnet, rightSkisWallMagnet;
    ClipRef fallNormal, fallMagnet, fallSkis, fallSkisMagnet, fallRocket, fallJumper, fallCable;
    ClipRef dieFront, dieBack, dieBackScene, dieCatch;
    ClipRef moveUp, moveDown, driver;
    ClipRef idleMenu, actionMenu, ohNoMenu;
    ClipRef sideLeft, sideRight;
    ClipRef callSkis;
    // Each clip of the fields above in one flat list, for AllHeroClips and for registering with
    // the player. A clip added as a new field must also join one of the loops at the end of
    // BuildSet, or no player receives it.
    std::vector<ClipRef> all;
};

ClipSet BuildSet() {
    ClipSet s;
    // Left empty on purpose: With skips it, so these clips keep their plain poses.
    Mod none;
    Mod magnet = HoldMagnet;
    s.runNormal = RunCycle("HeroRunNormal", none);
    s.runMagnet = RunCycle("HeroRunMagnet", magnet);
    s.runSkis = Bob("HeroRunSkis", Board, 0.8f, none);
    s.runSkisMagnet = Bob("HeroRunSkisMagnet", Board, 0.8f, magnet);
    s.runRocket = Bob("HeroRunRocket", Fly, 0.6f, none);
    s.runRocketMagnet = Bob("HeroRunRocketMagnet", Fly, 0.6f, magnet);
    s.runCable = Bob("HeroRunCable", Ride, 0.5f, none);
    s.runCableMagnet = Bob("HeroRunCableMagnet", Ride, 0.5f, magnet);
    {
        // The jumper opens from a crouch into a star within 0.3 s and then holds it.
        HeroPose star = ArmsUp();
        star.armLOut = star.armROut = 60;
        star.legLOut = star.legROut = 25;
        s.runJumper = MakeClip("HeroRunJumper", {{0.0f, Crouch()}, {0.3f, star}, {0.8f, star}});
        // A slower run with both arms raised. The higher arm changes with the leading leg, 170
        // against 120 degrees, and the last key repeats the first.
        HeroPose cheerA = Run(1, 0.05f), cheerB = Run(-1, 0.05f);
        cheerA.armLSwing = 170, cheerA.armRSwing = 120;
        cheerB.armLSwing = 120, cheerB.armRSwing = 170;
        s.runBonus = MakeClip("HeroRunBonus", {{0.0f, cheerA}, {0.5f, cheerB}, {1.0f, cheerA}});
    }
    // Power versions replace the usual jump with a full turn: a somersault on foot, a spin on the
    // board.
    s.jumpNormal = {TuckJump("HeroJumpNormalA", none), ScissorJump("HeroJumpNormalB", none)};
    s.jumpPower = {Flip("HeroJumpPower", none)};
    s.jumpMagnet = {TuckJump("HeroJumpMagnet", magnet)};
    s.jumpMagnetPower = {Flip("HeroJumpMagnetPower", magnet)};
    s.jumpSkis = {BoardJump("HeroJumpSkis", none)};
    s.jumpSkisPower = {BoardSpin("HeroJumpSkisPower", none)};
    s.jumpSkisMagnet = {BoardJump("HeroJumpSkisMagnet", magnet)};
    s.jumpSkisMagnetPower = {BoardSpin("HeroJumpSkisMagnetPower", magnet)};
    s.downNormal = {Roll("HeroDownRoll", none), Slide("HeroDownSlide", none)};
    s.downMagnet = {Roll("HeroDownMagnet", magnet)};
    s.downSkis = {BoardDuck("HeroDownSkis", none)};
    s.downSkisMagnet = {BoardDuck("HeroDownSkisMagnet", magnet)};
    // Left moves use a positive roll and right moves the same amount negative, which makes Lean
    // spread the limbs on the other side. The angle depends on the base: 18 on foot, 22 on the
    // board, 30 in flight.
    s.leftNormal = SideLean("HeroLeftNormal", Run(0, 0), 18, none);
    s.rightNormal = SideLean("HeroRightNormal", Run(0, 0), -18, none);
    s.leftMagnet = SideLean("HeroLeftMagnet", Run(0, 0), 18, magnet);
    s.rightMagnet = SideLean("HeroRightMagnet", Run(0, 0), -18, magnet);
    s.leftRocket = SideLean("HeroLeftRocket", Fly(0), 30, none);
    s.rightRocket = SideLean("HeroRightRocket", Fly(0), -30, none);
    s.leftRocketMagnet = SideLean("HeroLeftRocketMagnet", Fly(0), 30, magnet);
    s.rightRocketMagnet = SideLean("HeroRightRocketMagnet", Fly(0), -30, magnet);
    s.leftSkis = SideLean("HeroLeftSkis", Board(0), 22, none);
    s.rightSkis = SideLean("HeroRightSkis", Board(0), -22, none);
    s.leftSkisMagnet = SideLean("HeroLeftSkisMagnet", Board(0), 22, magnet);
    s.rightSkisMagnet = SideLean("HeroRightSkisMagnet", Board(0), -22, magnet);
    // Passed in the place of a change, so it applies to each key: the head stays turned for the
    // whole clip, not only during the lean.
    Mod lookLeft = [](HeroPose& p) { p.headTurn = 35; };
    Mod lookRight = [](HeroPose& p) { p.headTurn = -35; };
    s.leftCable = {SideLean("HeroLeftCableA", Ride(0), 25, none), SideLean("HeroLeftCableB", Ride(0), 35, lookLeft)};
    s.rightCable = {SideLean("HeroRightCableA", Ride(0), -25, none),
                    SideLean("HeroRightCableB", Ride(0), -35, lookRight)};
    s.leftCableMagnet = {SideLean("HeroLeftCableMagnet", Ride(0), 25, magnet)};
    s.rightCableMagnet = {SideLean("HeroRightCableMagnet", Ride(0), -25, magnet)};
    s.leftSkisWall = WallRide("HeroLeftSkisWall", true, none);
    s.rightSkisWall = WallRide("HeroRightSkisWall", false, none);
    s.leftSkisWallMagnet = WallRide("HeroLeftSkisWallMagnet", true, magnet);
    s.rightSkisWallMagnet = WallRide("HeroRightSkisWallMagnet", false, magnet);
    s.fallNormal = Flail("HeroFallNormal", HeroPose{}, none);
    s.fallMagnet = Flail("HeroFallMagnet", HeroPose{}, magnet);
    s.fallSkis = Flail("HeroFallSkis", Board(0), none);
    s.fallSkisMagnet = Flail("HeroFallSkisMagnet", Board(0), magnet);
    // The flight falls have no magnet version; FallFrom takes no change.
    s.fallRocket = FallFrom("HeroFallRocket", Fly(0));
    {
        HeroPose star = ArmsUp();
        star.legLOut = star.legROut = 25;
        s.fallJumper = FallFrom("HeroFallJumper", star);
    }
    s.fallCable = FallFrom("HeroFallCable", Ride(0));
    s.dieFront = Death("HeroDieFront", 90, 0);
    s.dieBack = Death("HeroDieBack", -90, 0);
    s.dieBackScene = ThrownBack("HeroDieBackScene");
    s.dieCatch = Caught("HeroDieCatch");
    {
        // The three balloon clips meet in hangA: going up ends in it, the ride starts and ends in
        // it, and coming down starts from it. Changing that pose keeps them joined, while giving
        // one clip its own would cause a jump.
        HeroPose reach = ArmsUp();
        reach.bodyY = 0.3f;
        reach.kneeL = reach.kneeR = 20;
        HeroPose hangA = ArmsUp(), hangB = ArmsUp();
        // Raises the arms from ArmsUp's 160 to 175 degrees, nearly straight up, for hanging.
        hangA.armLSwing = hangA.armRSwing = hangB.armLSwing = hangB.armRSwing = 175;
        hangA.legLSwing = 15, hangA.legRSwing = -10, hangA.kneeL = 25;
        hangB.legLSwing = -10, hangB.legRSwing = 15, hangB.kneeR = 25;
        s.moveUp = MakeClip("HeroBalloonUp", {{0.0f, Crouch()}, {0.4f, reach}, {1.0f, hangA}});
        s.driver = MakeClip("HeroBalloonRide", {{0.0f, hangA}, {0.6f, hangB}, {1.2f, hangA}});
        s.moveDown = MakeClip("HeroBalloonDown", {{0.0f, hangA}, {0.3f, Crouch()}, {0.8f, Run(0, 0)}});
    }
    {
        // The untouched default pose serves as the resting stance, and the breath adds only small
        // angles to it.
        HeroPose idle, breathe;
        breathe.chestLean = 3;
        breathe.armLOut = breathe.armROut = 14;
        s.idleMenu = MakeClip("HeroIdleMenu", {{0.0f, idle}, {1.0f, breathe}, {2.0f, idle}});
        HeroPose waveA, waveB;
        // The right arm stays up and only the elbow moves, between 20 and 70 degrees, which makes
        // the wave.
        waveA.armROut = waveB.armROut = 160;
        waveA.elbowR = 20;
        waveB.elbowR = 70;
        waveA.headTurn = waveB.headTurn = -10;
        s.actionMenu = MakeClip("HeroActionMenu", {{0.0f, waveA}, {0.5f, waveB}, {1.0f, waveA}, {1.5f, waveB}, {2.0f, waveA}});
        HeroPose ohNo;
        ohNo.bodyY = 0.1f;
        ohNo.armLSwing = ohNo.armRSwing = 130;
        ohNo.armLOut = ohNo.armROut = 40;
        ohNo.elbowL = ohNo.elbowR = 130;
        ohNo.headNod = -15;
        ohNo.chestLean = -10;
        // Ends in the passing run pose, so the start of a run can follow directly.
        s.ohNoMenu = MakeClip("HeroOhNoMenu", {{0.0f, idle}, {0.25f, ohNo}, {1.0f, ohNo}, {1.2f, Run(0, 0)}});
    }
    {
        // A glance to the side during the run: a positive head turn looks left, and the arm on
        // that side moves out. The look holds from 0.2 to 0.45 s, then returns to the run.
        HeroPose lookL = Run(0, 0), lookR = Run(0, 0);
        lookL.headTurn = 60, lookL.chestTwist = 20, lookL.armLOut = 35;
        lookR.headTurn = -60, lookR.chestTwist = -20, lookR.armROut = 35;
        s.sideLeft = MakeClip("HeroSideLeft", {{0.0f, Run(0, 0)}, {0.2f, lookL}, {0.45f, lookL}, {0.6f, Run(0, 0)}});
        s.sideRight = MakeClip("HeroSideRight", {{0.0f, Run(0, 0)}, {0.2f, lookR}, {0.45f, lookR}, {0.6f, Run(0, 0)}});
        // The hop puts the body at 0.55, Board's 0.2 plus 0.35, and then drops it to 0.2. The clip
        // ends in Board(0), the pose in which runSkis starts.
        HeroPose hop = Board(0.35f);
        hop.kneeL = hop.kneeR = 50;
        hop.armLOut = hop.armROut = 90;
        s.callSkis = MakeClip("HeroCallSkis", {{0.0f, Crouch()}, {0.25f, hop}, {0.6f, Board(0)}});
    }
    // Gathers the single clips by pointer, so the list itself copies no references.
    for (const ClipRef* c : {&s.runNormal, &s.runMagnet, &s.runSkis, &s.runSkisMagnet, &s.runRocket,
                             &s.runRocketMagnet, &s.runJumper, &s.runCable, &s.runCableMagnet, &s.runBonus,
                             &s.leftNormal, &s.rightNormal, &s.leftMagnet, &s.rightMagnet, &s.leftRocket,
                             &s.rightRocket, &s.leftRocketMagnet, &s.rightRocketMagnet, &s.leftSkis, &s.rightSkis,
                             &s.leftSkisMagnet, &s.rightSkisMagnet, &s.leftSkisWall, &s.rightSkisWall,
                             &s.leftSkisWallMagnet, &s.rightSkisWallMagnet, &s.fallNormal, &s.fallMagnet,
                             &s.fallSkis, &s.fallSkisMagnet, &s.fallRocket, &s.fallJumper, &s.fallCable, &s.dieFront,
                             &s.dieBack, &s.dieBackScene, &s.dieCatch, &s.moveUp, &s.moveDown, &s.driver,
                             &s.idleMenu, &s.actionMenu, &s.ohNoMenu, &s.sideLeft, &s.sideRight, &s.callSkis})
        s.all.push_back(*c);
    // Adds the variants of each list one by one, so the flat list holds clips and not lists.
    for (const ClipList* l : {&s.jumpNormal, &s.jumpPower, &s.jumpMagnet, &s.jumpMagnetPower, &s.jumpSkis,
                              &s.jumpSkisPower, &s.jumpSkisMagnet, &s.jumpSkisMagnetPower, &s.downNormal,
                              &s.downMagnet, &s.downSkis, &s.downSkisMagnet, &s.leftCable, &s.rightCable,
                              &s.leftCableMagnet, &s.rightCableMagnet})
        s.all.insert(s.all.end(), l->begin(), l->end());
    return s;
}

const ClipSet& Set() {
    // A local static is built on the first call and lives until the program ends, so later calls
    // are cheap and the references handed out stay valid. The language also guarantees a single
    // build if threads race here.
    static const ClipSet set = BuildSet();
    return set;
}

}  // namespace

const std::vector<ClipRef>& AllHeroClips() { return Set().all; }

// Copies references only, so a further hero costs no new clips. The fields are filled even without
// a player, but registering needs hero.aniHero to be set before this call.
void GiveHeroClips(HeroController& hero) {
    const ClipSet& s = Set();
    hero.aniRunNormal = s.runNormal;
    hero.aniRunMagnet = s.runMagnet;
    hero.aniRunSkis = s.runSkis;
    hero.aniRunSkisMagnet = s.runSkisMagnet;
    hero.aniRunRocket = s.runRocket;
    hero.aniRunRocketMagnet = s.runRocketMagnet;
    hero.aniRunJumper = s.runJumper;
    hero.aniRunCable = s.runCable;
    hero.aniRunCableMagnet = s.runCableMagnet;
    hero.aniRunBonus = s.runBonus;
    // Lists are copied whole, so a hero gets its own list of variants and changing it leaves the
    // shared set as it was.
    hero.aniJumpPower = s.jumpPower;
    hero.aniJumpMagnetPower = s.jumpMagnetPower;
    hero.aniJumpSkisPower = s.jumpSkisPower;
    hero.aniJumpSkisMagnetPower = s.jumpSkisMagnetPower;
    hero.aniJumpNormal = s.jumpNormal;
    hero.aniJumpMagnet = s.jumpMagnet;
    hero.aniJumpSkis = s.jumpSkis;
    hero.aniJumpSkisMagnet = s.jumpSkisMagnet;
    hero.aniDownNormal = s.downNormal;
    hero.aniDownMagnet = s.downMagnet;
    hero.aniDownSkis = s.downSkis;
    hero.aniDownSkisMagnet = s.downSkisMagnet;
    hero.aniLeftNormal = s.leftNormal;
    hero.aniRightNormal = s.rightNormal;
    hero.aniLeftMagnet = s.leftMagnet;
    hero.aniRightMagnet = s.rightMagnet;
    hero.aniLeftRocket = s.leftRocket;
    hero.aniRightRocket = s.rightRocket;
    hero.aniLeftRocketMagnet = s.leftRocketMagnet;
    hero.aniRightRocketMagnet = s.rightRocketMagnet;
    hero.aniLeftCable = s.leftCable;
    hero.aniRightCable = s.rightCable;
    hero.aniLeftCableMagnet = s.leftCableMagnet;
    hero.aniRightCableMagnet = s.rightCableMagnet;
    hero.aniLeftSkis = s.leftSkis;
    hero.aniRightSkis = s.rightSkis;
    hero.aniLeftSkisMagnet = s.leftSkisMagnet;
    hero.aniRightSkisMagnet = s.rightSkisMagnet;
    hero.aniLeftSkisWall = s.leftSkisWall;
    hero.aniRightSkisWall = s.rightSkisWall;
    hero.aniLeftSkisWallMagnet = s.leftSkisWallMagnet;
    hero.aniRightSkisWallMagnet = s.rightSkisWallMagnet;
    hero.aniFallNormal = s.fallNormal;
    hero.aniFallMagnet = s.fallMagnet;
    hero.aniFallSkis = s.fallSkis;
    hero.aniFallSkisMagnet = s.fallSkisMagnet;
    hero.aniFallRocket = s.fallRocket;
    hero.aniFallJumper = s.fallJumper;
    hero.aniFallCable = s.fallCable;
    hero.aniDieFront = s.dieFront;
    hero.aniDieBack = s.dieBack;
    hero.aniDieBackScene = s.dieBackScene;
    hero.aniDieCatch = s.dieCatch;
    hero.aniMoveUp = s.moveUp;
    hero.aniMoveDown = s.moveDown;
    hero.aniDriver = s.driver;
    hero.aniIdleMenu = s.idleMenu;
    hero.aniActionMenu = s.actionMenu;
    hero.aniOhNoMenu = s.ohNoMenu;
    hero.aniSideLeft = s.sideLeft;
    hero.aniSideRight = s.sideRight;
    hero.aniCallSkis = s.callSkis;
    // The player gets the complete set, not only the clips in use at the start, so the hero can
    // switch to any of them later.
    if (engine::ClipPlayer* player = hero.aniHero.get())
        for (const ClipRef& clip : s.all) player->addClip(clip);
}

}  // namespace content
