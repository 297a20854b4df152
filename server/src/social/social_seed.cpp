/*
 * Loads accounts and friendships from a JSON file into the social store. Accounts come first,
 * because a friendship needs at least one name that already has an account. Each entry is checked
 * just before it is written, so a bad one ends the seeding with an exception after the entries
 * before it have gone to the store.
 */
#include "social/social_seed.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "social/account_names.h"
#include "social/avatar_pictures.h"
#include "social/random_text.h"

namespace score_server {

void SeedSocialNetwork(SocialStore& store, const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the social seed file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON comes back as a discarded value, which the object
    // test below rejects too.
    nlohmann::json seed = nlohmann::json::parse(text.str(), nullptr, false);
    if (!seed.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
    auto fail = [&file](const std::string& why) { throw std::runtime_error(file.string() + ": " + why); };

    for (const nlohmann::json& entry : seed.value("accounts", nlohmann::json::array())) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) fail("an account needs a name");
        const std::string name = entry["name"];
        const int picture = entry.value("picture", 0);
        if (!IsAccountName(name)) fail("bad account name " + name);
        if (picture < 0 || picture >= kPictureCount) fail("bad picture for " + name);
        const std::string key = NameKey(name);
        std::optional<SocialAccount> account = store.FindByName(key);
        if (!account) {
            SocialAccount fresh{RandomDigits(kAccountIdDigits), name, picture, std::nullopt, RandomHex(32)};
            store.CreateAccount(fresh, key);
            // Read back instead of using `fresh`, so the id is the stored one even if another
            // server made the account at the same moment.
            account = store.FindByName(key);
        }
        if (!account) fail("cannot create " + name);
        // Also done for accounts that existed before; an entry without a picture sets picture 0. A
        // missing score, in contrast, leaves the stored one alone.
        store.SetPicture(account->id, picture);
        if (entry.contains("score")) {
            if (!entry["score"].is_number_integer() || entry["score"].get<long long>() < 0) fail("bad score for " + name);
            store.SetScore(account->id, entry["score"].get<long long>());
        }
    }
    for (const nlohmann::json& pair : seed.value("friends", nlohmann::json::array())) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            fail("a friendship is a pair of names");
        const std::string a = pair[0], b = pair[1];
        std::optional<SocialAccount> first = store.FindByName(NameKey(a)), second = store.FindByName(NameKey(b));
        if (!first && !second) fail("neither " + a + " nor " + b + " has an account");
        // With one account missing, the friendship is filed under the missing name's key together
        // with the id of the player who exists.
        if (first && second) store.AddFriends(first->id, second->id);
        else if (first) store.AddPendingFriend(NameKey(b), first->id);
        else store.AddPendingFriend(NameKey(a), second->id);
    }
}

}  // namespace score_server
