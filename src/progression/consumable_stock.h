#pragma once
#include <string>

// The consumables of the shop by row code: 0 coin pack, 1 key pack (store purchases), 2 hoverboard,
// 3 mystery box (opened at once, no stock), 4 head start, 5 score booster.
namespace consumable_stock {

// The counter in Modules of a code, or null for the mystery box and unknown codes.
int* Counter(int codeItem);
// The most a player may hold; -1 where there is no limit.
int Limit(int codeItem);
// Saves the counter of a code through its profile routine; nothing for codes without one.
void Save(int codeItem);
// The row's total label: "Total N" for counted codes, "Use right away" for the box.
std::string TotalText(int codeItem);

}  // namespace consumable_stock
