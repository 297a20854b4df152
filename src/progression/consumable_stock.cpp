/*
 * Maps a row code to its counter, limit, save routine and label, so shop code need not know the
 * kinds. Counter gives out the address of the shared total, so whoever changes it must also call
 * Save.
 */
#include "progression/consumable_stock.h"

#include "flow/local_text.h"
#include "state/modules.h"

namespace consumable_stock {

int* Counter(int codeItem) {
    switch (codeItem) {
        case 0: return &Modules::totalCoin;
        case 1: return &Modules::totalKey;
        case 2: return &Modules::totalSkis;
        case 4: return &Modules::totalHeadStart;
        case 5: return &Modules::totalScoreBooster;
        default: return nullptr;
    }
}

int Limit(int codeItem) {
    switch (codeItem) {
        case 2: return Modules::maxHoverboard;
        case 4: return Modules::maxHeadstart;
        case 5: return Modules::maxScorebooster;
        // Test for -1 before comparing, or a stock of 0 would already look over the limit.
        default: return -1;
    }
}

void Save(int codeItem) {
    switch (codeItem) {
        case 2: return Modules::SaveSkis();
        case 4: return Modules::SaveHeadStart();
        case 5: return Modules::SaveScoreBooster();
        // Codes 0 and 1 have counters but end here, so a change to coins or keys needs its own
        // save.
        default: return;
    }
}

std::string TotalText(int codeItem) {
    const int* counter = Counter(codeItem);
    if (!counter) return LocalText(AllLanguages::shopUseRight);
    return LocalText(AllLanguages::shopTotal) + " " + std::to_string(*counter);
}

}  // namespace consumable_stock
