/*
 * Holds the fixed table of heroes, one row each with identity, price, colours, proportions and
 * outfit; BuildHeroFigure takes such a row to shape a figure.
 */
#include "content/characters/hero_looks.h"

namespace content {

const std::vector<HeroLook>& HeroLooks() {
    using H = HeroLook::Head;
    // Built on the first call and kept until the program ends, so references to rows stay valid.
    // Values are positional, in HeroLook's field order; the six colours run skin, hair, top,
    // bottom, shoes, accent, and swapping two still compiles. noteHero equals the row's index
    // here, 0 to 6. Rows aren't sorted by price: 20000 is followed by 15000 and 10000.
    static const std::vector<HeroLook> looks = {
        {"001", "N01", "Max", 0, 0, {0.96f, 0.78f, 0.64f}, {0.45f, 0.28f, 0.12f}, {0.86f, 0.16f, 0.14f},
         {0.2f, 0.32f, 0.62f}, {0.95f, 0.95f, 0.95f}, {0.98f, 0.82f, 0.1f}, 1.0f, 1.0f, H::backwardsCap, false},
        {"002", "N02", "Stella", 5000, 1, {0.84f, 0.62f, 0.45f}, {0.2f, 0.12f, 0.08f}, {0.62f, 0.25f, 0.8f},
         {0.98f, 0.45f, 0.7f}, {0.98f, 0.98f, 0.98f}, {0.3f, 0.9f, 0.85f}, 0.96f, 0.88f, H::ponytail, true},
        {"003", "N03", "Tadita", 8000, 2, {0.76f, 0.52f, 0.36f}, {0.07f, 0.06f, 0.06f}, {0.1f, 0.62f, 0.6f},
         {0.5f, 0.33f, 0.2f}, {0.62f, 0.42f, 0.25f}, {0.95f, 0.55f, 0.15f}, 0.98f, 0.9f, H::braidsFeather, false},
        {"004", "N04", "Akio", 12000, 3, {0.95f, 0.82f, 0.66f}, {0.05f, 0.05f, 0.08f}, {0.95f, 0.95f, 0.92f},
         {0.95f, 0.95f, 0.92f}, {0.12f, 0.12f, 0.14f}, {0.88f, 0.1f, 0.12f}, 0.95f, 1.0f, H::spikesHeadband, false},
        {"005", "N05", "Runubis", 20000, 4, {0.16f, 0.14f, 0.18f}, {0.16f, 0.14f, 0.18f}, {0.92f, 0.74f, 0.2f},
         {0.95f, 0.93f, 0.85f}, {0.92f, 0.74f, 0.2f}, {0.15f, 0.45f, 0.9f}, 1.08f, 1.05f, H::jackal, false},
        {"006", "N06", "Rock Star", 15000, 5, {0.93f, 0.76f, 0.62f}, {0.95f, 0.1f, 0.6f}, {0.12f, 0.12f, 0.13f},
         {0.25f, 0.25f, 0.3f}, {0.55f, 0.1f, 0.1f}, {0.85f, 0.85f, 0.9f}, 1.0f, 1.05f, H::mohawkGuitar, false},
        {"007", "N07", "Kiki", 10000, 6, {0.58f, 0.4f, 0.28f}, {0.98f, 0.42f, 0.72f}, {0.98f, 0.85f, 0.1f},
         {0.15f, 0.7f, 0.95f}, {0.98f, 0.4f, 0.2f}, {0.55f, 0.95f, 0.3f}, 0.97f, 0.92f, H::partyBuns, true},
    };
    return looks;
}

}  // namespace content
