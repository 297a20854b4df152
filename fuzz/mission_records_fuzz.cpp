// Daily mission and challenge records from the score server, and as stored in the profile: any
// reply is an offer or not, and arming an offer reads its fields without stepping past them.
#include <string>

#include "flow/mission_records.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "state/modules.h"

namespace {

// Inverse of SplitRecord for the round-trip check: empty fields keep their separators, so "a", "",
// "b" joins to "a;;b".
std::string Join(const std::vector<std::string>& fields, char separator) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += separator;
        out += fields[i];
    }
    return out;
}

void CheckMission(const std::string& reply) {
    // The fixed field indexes below have no size check of their own; they rely on this test.
    if (!IsOfferRecord(reply, kMissionFields)) return;
    Modules::dataMissionsUse = reply;
    // Starts away from zero so the last check proves that ResetMissions cleared it.
    Modules::runItemMissions = 5;
    Modules::ResetMissions();
    std::vector<std::string> fields = SplitRecord(reply);
    FUZZ_CHECK(Modules::totalItemMissions == Modules::IntParseFast(fields[3]));
    FUZZ_CHECK(Modules::runItemMissions == 0);
}

void CheckChallenge(const std::string& reply) {
    if (!IsOfferRecord(reply, kChallengeFields)) return;
    Modules::dataChallengeUse = reply;
    // A leftover letter, so the emptiness check below shows that ResetChallenge dropped it.
    Modules::listTextColect = {"A"};
    Modules::ResetChallenge();
    std::vector<std::string> fields = SplitRecord(reply);
    // One required entry per byte of the field: "ABC" must give three.
    FUZZ_CHECK(Modules::listTextRequire.size() == fields[2].size());
    FUZZ_CHECK(Modules::listTextColect.empty());
    std::vector<std::string> range = SplitRecord(fields[4], ',');
    int low = Modules::IntParseFast(range[0]);
    // A field without a comma is a fixed reward, so both ends are the same.
    int high = range.size() > 1 ? Modules::IntParseFast(range[1]) : low;
    int reward = Modules::totalBonusChallenge;
    // The upper end is exclusive: "5,8" allows 5, 6 or 7, while "5" and "5,5" must give exactly 5.
    FUZZ_CHECK(high <= low ? reward == low : (reward >= low && reward < high));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string reply(FuzzText(data, size));
    std::vector<std::string> fields = SplitRecord(reply);
    FUZZ_CHECK(Join(fields, ';') == reply);
    bool mission = IsOfferRecord(reply, kMissionFields);
    bool challenge = IsOfferRecord(reply, kChallengeFields);
    // No reply may pass as both kinds of offer.
    FUZZ_CHECK(!(mission && challenge));
    if (reply == "null") FUZZ_CHECK(!mission && !challenge);
    CheckMission(reply);
    CheckChallenge(reply);
    return 0;
}
