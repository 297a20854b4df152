/*
 * Reads the text records of the daily goals and pays their rewards. A record is split at its
 * separator and counts as an offer only when the number of fields matches exactly. PayReward
 * raises one total and saves it; for head starts and score boosters it also has the main page
 * recreate its item buttons.
 */
#include "flow/mission_records.h"

#include <algorithm>

#include "flow/page_main_game.h"
#include "state/modules.h"

// Empty fields are kept so that positions stay fixed: "a;;b" gives "a", "" and "b", and "a;" gives
// "a" and "". The result has one field more than there are separators.
std::vector<std::string> SplitRecord(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsOfferRecord(const std::string& reply, std::size_t fields) {
    if (reply.empty() || reply == "null") return false;
    return SplitRecord(reply).size() == fields;
}

int RoundCoinReward(int amount) {
    if (amount < 100) amount = 100;
    int hundreds = amount / 100;
    int rest = amount % 100;
    // 150 becomes 200 because 1 is odd, 250 becomes 200 because 2 is even, and 251 becomes 300. An
    // amount of 40 has already been raised to 100.
    if (rest > 50 || (rest == 50 && hundreds % 2 == 1)) ++hundreds;
    return hundreds * 100;
}

namespace {
int AddCapped(int total, int amount, int cap) {
    // The sum is formed in long long so that it cannot overflow an int before the cap applies.
    // With a cap of 100, 95 + 10 gives 100.
    long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::min<long long>(sum, cap));
}
}  // namespace

int PayReward(int indexBonus, int amount) {
    switch (indexBonus) {
        case 0:
            amount = RoundCoinReward(amount);
            Modules::totalCoin += amount;
            Modules::SaveCoin();
            return amount;
        case 1:
            Modules::totalKey += amount;
            Modules::SaveKey();
            return amount;
        case 2:
            Modules::totalSkis = AddCapped(Modules::totalSkis, amount, Modules::maxHoverboard);
            Modules::SaveSkis();
            // This is the reward as given, not the part that fitted under the cap.
            return amount;
        case 3:
            Modules::totalHeadStart = AddCapped(Modules::totalHeadStart, amount, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            if (PageMainGame* page = PageMainGame::Find()) page->ReCreateButtonItemBuys();
            return amount;
        case 4:
            Modules::totalScoreBooster = AddCapped(Modules::totalScoreBooster, amount, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            if (PageMainGame* page = PageMainGame::Find()) page->ReCreateButtonItemBuys();
            return amount;
        default:
            return amount;  // an unknown kind pays nothing
    }
}
