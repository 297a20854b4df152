/*
 * Turns each store operation into one or a few runner calls and converts the text rows back into
 * records. Parameters are listed in the order of the statement's "$n", and columns are read by
 * their position in its SELECT, so a change to a statement must be followed here. Operations with
 * several statements run them one by one without a transaction, so their order decides what a
 * failure halfway leaves behind.
 */
#include "social/social_store.h"

#include <openssl/evp.h>

#include <charconv>

#include "social/social_sql.h"

namespace score_server {
namespace {

namespace sql = social_sql;

// Gives 0 for a NULL column and for text that does not start with a number, since from_chars then
// leaves value untouched.
int64_t ToInt(const std::optional<std::string>& text) {
    int64_t value = 0;
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

// Expects the column order of the two account lookups: id, name, picture, score, secret hash. No
// rows means no such account.
std::optional<SocialAccount> ToAccount(const std::vector<SqlRow>& rows) {
    if (rows.empty()) return std::nullopt;
    const SqlRow& r = rows.front();
    SocialAccount account{r[0].value_or(""), r[1].value_or(""), static_cast<int>(ToInt(r[2])), std::nullopt,
                          r[4].value_or("")};
    // Keeps "no score yet" apart from a posted score of 0.
    if (r[3]) account.score = ToInt(r[3]);
    return account;
}

}  // namespace

SocialStore::SocialStore(std::unique_ptr<SqlRunner> runner) : runner_(std::move(runner)) {}

std::optional<SocialAccount> SocialStore::FindByName(const std::string& nameKey) {
    return ToAccount(runner_->Run(sql::kAccountByName, {nameKey}));
}

std::optional<SocialAccount> SocialStore::FindById(const std::string& id) {
    return ToAccount(runner_->Run(sql::kAccountById, {id}));
}

bool SocialStore::CreateAccount(const SocialAccount& account, const std::string& nameKey) {
    runner_->Run(sql::kInsertAccount, {account.id, account.name, nameKey, int64_t{account.picture}, account.secretHash});
    std::optional<SocialAccount> stored = FindByName(nameKey);
    // The insert is silent when the name is taken, so the stored id tells who won: if two servers
    // create the same name, both read back one row, and only the one whose id it holds goes on.
    if (!stored || stored->id != account.id) return false;
    for (const SqlRow& row : runner_->Run(sql::kPendingFor, {nameKey}))
        if (row[0]) AddFriends(account.id, *row[0]);
    // Deleted only after the friendships are made, so a failure in the loop keeps the waiting
    // rows; adding the same pair again does no harm.
    runner_->Run(sql::kDeletePending, {nameKey});
    return true;
}

void SocialStore::SetPicture(const std::string& id, int picture) { runner_->Run(sql::kSetPicture, {int64_t{picture}, id}); }

void SocialStore::SetScore(const std::string& id, int64_t score) { runner_->Run(sql::kSetScore, {score, id}); }

void SocialStore::ReplaceTokens(const std::string& accountId, const std::string& tokenHash, const std::string& scope) {
    // Must come before the insert: it deletes by account and would take the new token with it.
    runner_->Run(sql::kDeleteTokens, {accountId});
    runner_->Run(sql::kInsertToken, {tokenHash, accountId, scope});
}

std::optional<TokenGrant> SocialStore::FindToken(const std::string& tokenHash) {
    std::vector<SqlRow> rows = runner_->Run(sql::kFindToken, {tokenHash});
    if (rows.empty()) return std::nullopt;
    return TokenGrant{rows[0][0].value_or(""), rows[0][1].value_or("")};
}

void SocialStore::SetTokenScope(const std::string& tokenHash, const std::string& scope) {
    runner_->Run(sql::kSetTokenScope, {scope, tokenHash});
}

// Stores the friendship in both directions, so AreFriends and FriendScores need to look at one
// direction only. An account never becomes its own friend.
void SocialStore::AddFriends(const std::string& a, const std::string& b) {
    if (a == b) return;
    runner_->Run(sql::kAddFriend, {a, b});
    runner_->Run(sql::kAddFriend, {b, a});
}

bool SocialStore::AreFriends(const std::string& a, const std::string& b) {
    return !runner_->Run(sql::kIsFriend, {a, b}).empty();
}

void SocialStore::AddPendingFriend(const std::string& nameKey, const std::string& friendId) {
    runner_->Run(sql::kAddPending, {nameKey, friendId});
}

std::vector<SocialAccount> SocialStore::FriendScores(const std::string& id, int limit) {
    std::vector<SocialAccount> friends;
    // The query selects just id, name and score, so picture is 0 and the secret hash empty in
    // these records; don't write them back.
    for (const SqlRow& r : runner_->Run(sql::kFriendScores, {id, int64_t{limit}}))
        friends.push_back({r[0].value_or(""), r[1].value_or(""), 0, ToInt(r[2]), {}});
    return friends;
}

void SocialStore::SaveRequest(const std::string& id, const std::string& senderId, const std::string& recipients,
                              const std::string& message, const std::string& title) {
    runner_->Run(sql::kInsertRequest, {id, senderId, recipients, message, title});
}

void SocialStore::SavePost(const std::string& id, const std::string& accountId, const std::string& link,
                           const std::string& title, const std::string& description, const std::string& picture) {
    runner_->Run(sql::kInsertPost, {id, accountId, link, title, description, picture});
}

void SocialStore::SavePhoto(const std::string& id, const std::string& accountId, const std::string& png) {
    // Base64 makes 4 characters of every 3 bytes begun, and EVP_EncodeBlock adds a terminating
    // NUL. For 5 bytes that is 4 * 2 + 1 = 9; the call returns 8, and the resize drops the NUL.
    std::string text(4 * ((png.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                 reinterpret_cast<const unsigned char*>(png.data()), static_cast<int>(png.size()));
    text.resize(static_cast<size_t>(length));
    runner_->Run(sql::kInsertPhoto, {id, accountId, text});
}

}  // namespace score_server
