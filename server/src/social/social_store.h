#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "social/sql_runner.h"

namespace score_server {

struct SocialAccount {
    std::string id;
    std::string name;
    int picture = 0;
    std::optional<int64_t> score;  // none until the player posted one
    std::string secretHash;
};

struct TokenGrant {
    std::string accountId;
    std::string scope;  // granted permissions, joined with ","
};

// The local social network's records: accounts, login tokens, friendships, app requests and
// shared links. Every method is one or a few fixed statements; throws StoreError on failure.
class SocialStore {
public:
    explicit SocialStore(std::unique_ptr<SqlRunner> runner);

    std::optional<SocialAccount> FindByName(const std::string& nameKey);
    std::optional<SocialAccount> FindById(const std::string& id);
    // False when the name is taken (by another server too: the name key is unique in the store).
    // A new account becomes friends with whoever a seed file left waiting for its name.
    bool CreateAccount(const SocialAccount& account, const std::string& nameKey);
    void SetPicture(const std::string& id, int picture);
    void SetScore(const std::string& id, int64_t score);

    // One account has one live token: a new login ends the previous one.
    void ReplaceTokens(const std::string& accountId, const std::string& tokenHash, const std::string& scope);
    std::optional<TokenGrant> FindToken(const std::string& tokenHash);
    void SetTokenScope(const std::string& tokenHash, const std::string& scope);

    void AddFriends(const std::string& a, const std::string& b);
    bool AreFriends(const std::string& a, const std::string& b);
    void AddPendingFriend(const std::string& nameKey, const std::string& friendId);
    // Friends who posted a score, best first.
    std::vector<SocialAccount> FriendScores(const std::string& id, int limit);

    void SaveRequest(const std::string& id, const std::string& senderId, const std::string& recipients,
                     const std::string& message, const std::string& title);
    void SavePost(const std::string& id, const std::string& accountId, const std::string& link,
                  const std::string& title, const std::string& description, const std::string& picture);

    // PNG bytes; kept as base64 text, which both stores hold alike.
    void SavePhoto(const std::string& id, const std::string& accountId, const std::string& png);

private:
    std::unique_ptr<SqlRunner> runner_;
};

}  // namespace score_server
