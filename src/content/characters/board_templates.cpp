/*
 * Builds the board templates from a table of sizes, colours and extras. For each row BuildBoard
 * converts the card size to scene units and hands board_builder a function that dresses the board
 * with a deck, a glow and the row's extra. It then adds the attachment records that place the
 * board on each hero body. The boards come back in table order, and a row's position also becomes
 * its note number. In board space the nose points to positive z and the tail to negative z.
 */
#include "content/characters/attach_records.h"
#include "content/characters/character_content.h"
#include "content/characters/figure_parts.h"
#include "content/characters/hero_figure.h"
#include "content/common/board_builder.h"
#include "platform/core/runtime.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/mesh_shapes.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec3;
using parts::Piece;
using parts::Shiny;
namespace shapes = engine::shapes;

// Each board's own shape: one of a few extras on top of the common deck.
enum class Extra { none, fins, stars, ears, guitar, wings, shell, exhausts, stripes };

// One row of the table: the shop data, the size and colours, and which extra AddExtra puts on.
struct BoardLook {
    const char* idSkis;
    float costSkis;
    float lengthCm, widthCm;  // from the board's card
    Color deck, stripe, glow;
    Extra extra;
};

// Row order matters: BuildBoardTemplates numbers the notes by position, so "001" gets 0 and "010"
// gets 9. Inserting a row in the middle shifts the notes of those after it.
const BoardLook kBoards[] = {
    {"001", 0, 75, 24, {0.2f, 0.55f, 0.95f}, {0.98f, 0.98f, 0.98f}, {0.3f, 0.8f, 1.0f}, Extra::stripes},
    {"002", 2000, 70, 22, {0.12f, 0.1f, 0.3f}, {0.9f, 0.9f, 0.3f}, {0.7f, 0.4f, 1.0f}, Extra::stars},
    {"003", 3000, 65, 20, {0.15f, 0.75f, 0.3f}, {0.1f, 0.1f, 0.1f}, {0.5f, 1.0f, 0.4f}, Extra::fins},
    {"004", 4500, 80, 26, {0.95f, 0.3f, 0.1f}, {0.98f, 0.85f, 0.2f}, {1.0f, 0.6f, 0.2f}, Extra::fins},
    {"005", 6000, 82, 30, {0.45f, 0.45f, 0.5f}, {0.85f, 0.1f, 0.1f}, {1.0f, 0.2f, 0.2f}, Extra::exhausts},
    {"006", 7500, 78, 25, {0.98f, 0.7f, 0.82f}, {0.98f, 0.98f, 0.98f}, {1.0f, 0.6f, 0.9f}, Extra::ears},
    {"007", 9000, 88, 23, {0.6f, 0.2f, 0.08f}, {0.1f, 0.1f, 0.1f}, {1.0f, 0.5f, 0.1f}, Extra::guitar},
    {"008", 12000, 80, 28, {0.95f, 0.75f, 0.15f}, {0.1f, 0.3f, 0.8f}, {1.0f, 0.9f, 0.4f}, Extra::wings},
    {"009", 15000, 75, 40, {0.2f, 0.5f, 0.25f}, {0.6f, 0.45f, 0.2f}, {0.4f, 1.0f, 0.6f}, Extra::shell},
    {"010", 20000, 80, 50, {0.1f, 0.1f, 0.12f}, {0.1f, 0.9f, 0.95f}, {0.2f, 1.0f, 1.0f}, Extra::exhausts},
};

// Places the extra relative to the deck's size, so most offsets follow length and width, while
// small details keep fixed sizes.
void AddExtra(engine::SceneObject& board, const BoardLook& look, float length, float width) {
    float half = length / 2;
    switch (look.extra) {
        case Extra::none: break;
        case Extra::stripes:
            // The deck is 0.08 thick around y 0, so its top is at 0.04; the 0.01 thick stripes at
            // 0.045 rest on it.
            for (float x : {-width / 4, width / 4})
                Piece(board, "Stripe", shapes::box({0.05f, 0.01f, length * 0.8f}), look.stripe, {x, 0.045f, 0});
            break;
        case Extra::stars:
            for (float z : {-half * 0.5f, 0.0f, half * 0.5f})
                Shiny(board, "Star", shapes::sphere(0.06f, 4, 6), look.stripe, {0, 0.06f, z});
            break;
        case Extra::fins:
            // Fins hang below the deck near the tail, the middle one larger and a little further
            // back than the side pair.
            Piece(board, "Fin", shapes::wedge({0.03f, 0.18f, 0.3f}), look.stripe, {0, -0.12f, -half * 0.7f});
            Piece(board, "FinL", shapes::wedge({0.03f, 0.12f, 0.2f}), look.stripe, {-width / 3, -0.1f, -half * 0.6f});
            Piece(board, "FinR", shapes::wedge({0.03f, 0.12f, 0.2f}), look.stripe, {width / 3, -0.1f, -half * 0.6f});
            break;
        case Extra::ears:
            // The ears mirror each other: both the x offset and the roll change sign.
            Piece(board, "EarL", shapes::capsule(0.05f, 0.3f), look.deck, {-0.08f, 0.15f, half * 0.85f}, {-20, 0, 10});
            Piece(board, "EarR", shapes::capsule(0.05f, 0.3f), look.deck, {0.08f, 0.15f, half * 0.85f}, {-20, 0, -10});
            Piece(board, "Tail", shapes::sphere(0.09f, 6, 8), look.stripe, {0, 0.08f, -half});
            break;
        case Extra::guitar:
            // The body's radius is 0.75 of the width, so it bulges past the deck: for width 0.575
            // it is about 0.43, against a half width of about 0.29.
            Piece(board, "Body", shapes::cylinder(width * 0.75f, 0.08f, 16), look.deck, {0, 0, -half * 0.55f});
            Piece(board, "Neck", shapes::box({0.08f, 0.02f, length * 0.5f}), look.stripe, {0, 0.05f, half * 0.35f});
            Piece(board, "Hole", shapes::cylinder(0.09f, 0.02f, 12), look.stripe, {0, 0.05f, -half * 0.5f});
            break;
        case Extra::wings:
            // Each wing is 0.5 wide and centred 0.2 outside the deck's edge, so its inner end
            // reaches about 0.05 into the deck and leaves no gap.
            Shiny(board, "WingL", shapes::box({0.5f, 0.02f, 0.35f}), look.deck, {-width / 2 - 0.2f, 0.02f, 0}, {0, -15, 10});
            Shiny(board, "WingR", shapes::box({0.5f, 0.02f, 0.35f}), look.deck, {width / 2 + 0.2f, 0.02f, 0}, {0, 15, -10});
            Piece(board, "Eye", shapes::sphere(0.07f, 6, 8), look.stripe, {0, 0.05f, half * 0.6f});
            break;
        case Extra::shell:
            Piece(board, "Shell", shapes::sphere(0.3f, 8, 12), look.stripe, {0, 0.02f, 0});
            break;
        case Extra::exhausts:
            // The 90 degree pitch lays the upright cylinders along z, so they stick out behind the
            // tail.
            for (float x : {-width / 4, width / 4})
                Shiny(board, "Exhaust", shapes::cylinder(0.05f, 0.25f, 10), look.stripe, {x, 0.0f, -half - 0.08f},
                      {90, 0, 0});
            break;
    }
}

// The emitter neither loops nor starts when shown, so nothing sparks until it is played. At 60 a
// second for 0.4 s a burst has about 24 particles, below the cap of 40.
void TuneSparks(engine::ParticleEmitter& e) {
    e.loop = false;
    e.playOnShow = false;
    e.duration = 0.4f;
    e.emissionRate = 60;
    e.lifetime = 0.35f;
    e.startSpeed = 4;
    e.startSize = 0.06f;
    e.startColor = {1.0f, 0.85f, 0.3f, 1};
    e.endColor = {1.0f, 0.3f, 0.1f, 0};
    e.gravityScale = 1;
    e.maxParticles = 40;
}

ObjectHandle BuildBoard(engine::Runtime& rt, const BoardLook& look, int note) {
    // Length and width have different divisors, so boards come out wider than on their card: 75 by
    // 24 cm becomes 1.5 by 0.6 units.
    float length = look.lengthCm / 50.0f;
    float width = look.widthCm / 40.0f;
    // Captures locals by reference, so it must not be kept after this function returns.
    auto dress = [&](engine::SceneObject& board) {
        Piece(board, "Deck", shapes::box({width, 0.08f, length}), look.deck);
        // Discs as wide as the deck, centred on its ends, round off nose and tail. They add half a
        // width at each end: a 1.5 by 0.6 deck becomes 2.1 long overall.
        Piece(board, "Nose", shapes::cylinder(width / 2, 0.08f, 14), look.deck, {0, 0, length / 2});
        Piece(board, "TailEnd", shapes::cylinder(width / 2, 0.08f, 14), look.deck, {0, 0, -length / 2});
        // Lies just under the deck: the deck ends at y -0.04 and the glow starts at -0.045, so the
        // two faces do not overlap.
        Shiny(board, "Glow", shapes::box({width * 0.8f, 0.03f, length * 0.9f}), look.glow, {0, -0.06f, 0});
        AddExtra(board, look, length, width);
    };
    engine::SceneObject& root =
        board_builder::BuildBoard(rt, {look.idSkis, look.costSkis, note}, {width / 2, 0, TuneSparks}, dress);
    // The base scale is 1, so a worn board is scaled by the hero's height alone.
    AddRecordsForAllHeroes(root, bones::board, {0, -0.05f, 0}, {0, 0, 0}, {1, 1, 1});
    return &root;
}

}  // namespace

std::vector<ObjectHandle> BuildBoardTemplates(engine::Runtime& rt) {
    std::vector<ObjectHandle> boards;
    int note = 0;
    for (const BoardLook& look : kBoards) boards.push_back(BuildBoard(rt, look, note++));
    return boards;
}

}  // namespace content
