#pragma once

// The six upgradable power-ups of the shop by row code: 0 jetpack, 1 super sneakers, 2 coin magnet,
// 3 score multiplier, 4 hoverbike, 5 hoverboard.
namespace upgrade_levels {

// The level in Modules of a code, or null for an unknown code.
int* Level(int codeItem);
// Saves the level of a code through its profile routine.
void Save(int codeItem);
// The price of the next level: 250 × 2^(level + 1), never above maxCost (500 at level 0, then
// doubling, 256000 at levels 9 and 10).
int Price(int level, float maxCost);

}  // namespace upgrade_levels
