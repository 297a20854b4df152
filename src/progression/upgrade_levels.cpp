/*
 * Ties each shop row code to its level counter in Modules and to the routine that stores it, and
 * prices the next level. A caller that changes a counter through the pointer from Level must then
 * call Save with the same code, because writing through the pointer changes memory only.
 */
#include "progression/upgrade_levels.h"

#include <algorithm>
#include <cmath>

#include "state/modules.h"

namespace upgrade_levels {

int* Level(int codeItem) {
    switch (codeItem) {
        case 0: return &Modules::levelUpgradeRocket;
        case 1: return &Modules::levelUpgradePower;
        case 2: return &Modules::levelUpgradeMagnet;
        case 3: return &Modules::levelUpgradeXPoint;
        case 4: return &Modules::levelUpgradeCable;
        case 5: return &Modules::levelUpgradeSkis;
        default: return nullptr;
    }
}

void Save(int codeItem) {
    switch (codeItem) {
        case 0: return Modules::SaveLevelRocket();
        case 1: return Modules::SaveLevelPower();
        case 2: return Modules::SaveLevelMagnet();
        case 3: return Modules::SaveLevelXPoint();
        case 4: return Modules::SaveLevelCable();
        case 5: return Modules::SaveLevelSkis();
        default: return;
    }
}

int Price(int level, float maxCost) {
    // Computed in floating point so a stored level far out of range still caps instead of overflowing.
    const double price = 250.0 * std::pow(2.0, std::clamp(level, 0, 60) + 1);
    // The cap is applied before the cast, while the price is still a double. A level of -3 is
    // priced like level 0, at 500.
    return static_cast<int>(std::min(price, static_cast<double>(maxCost)));
}

}  // namespace upgrade_levels
