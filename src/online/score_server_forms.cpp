/*
 * Builds the score server's form fields from the current state of Modules and the saved country
 * code. PostScore also attaches the batch id from CurrentPostBatch, which stays the same from post
 * to post until Modules::postBatch is emptied.
 */
#include "online/score_server_forms.h"

#include <random>

#include "state/modules.h"
#include "state/profile_codec.h"
#include "state/save_load_data.h"

namespace ScoreServerForms {

namespace {
// Lets an unset avatar or country go out as the word "Null" rather than as an empty field.
std::string OrNull(const std::string& value) { return value.empty() ? "Null" : value; }
}  // namespace

std::string StoredCountryCode() { return OrNull(SaveLoadData::LoadData("CodeCountry", true)); }

engine::FormFields PostScore(const std::string& deviceId) {
    return {
        {"table", kTable},
        {"idUser", deviceId},
        {"name", Modules::fbName},
        {"avatar", OrNull(Modules::fbLinkAvatar)},
        {"score", ProfileCodec::FloatAsInt(Modules::totalScore)},
        {"country", StoredCountryCode()},
        {"win", std::to_string(Modules::winNow)},
        {"lose", std::to_string(Modules::loseNow)},
        {"fail", std::to_string(Modules::failNow)},
        {"post", CurrentPostBatch()},
    };
}

// Gives a reference to Modules::postBatch itself, so a caller needing the id after it may be
// cleared must copy it.
const std::string& CurrentPostBatch() {
    if (Modules::postBatch.empty()) {
        // Not the game's seeded generator: a replayed seed must not give a batch the server has seen.
        std::random_device device;
        static const char* hex = "0123456789abcdef";
        for (int i = 0; i < 24; ++i) Modules::postBatch += hex[device() % 16];
    }
    return Modules::postBatch;
}

engine::FormFields CountryRanking() {
    return {{"table", kTable}, {"limit", kLimit}, {"country", StoredCountryCode()}};
}

engine::FormFields Ranking() { return {{"table", kTable}, {"limit", kLimit}}; }

}  // namespace ScoreServerForms
