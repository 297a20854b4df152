/*
 * Answers the social network's HTTP calls under /graph/ and /social/. Handle works in a fixed
 * order: the public page and pictures, then the form and the bearer token, then the log-in, then
 * the graph calls, which check the token's permissions before they read or change anything. Tokens
 * and secrets are hashed before they go to the store, and tokens are looked up by that hash.
 * Refusals share one JSON error shape, with a code beside the HTTP status.
 */
#include "social/social_service.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "form_fields.h"
#include "input_rules.h"
#include "request_handler.h"
#include "social/account_names.h"
#include "social/avatar_pictures.h"
#include "social/multipart_form.h"
#include "social/random_text.h"
#include "social/social_permissions.h"

namespace score_server {
namespace {

using Json = nlohmann::json;

constexpr size_t kTokenBytes = 32;
constexpr size_t kMinSecretBytes = 32;
constexpr size_t kMaxSecretBytes = 128;
constexpr int kDefaultScoreLimit = 30;
constexpr size_t kMaxRecipients = 100;
constexpr size_t kMaxMessageBytes = 1000;
constexpr size_t kMaxTitleBytes = 200;

constexpr std::string_view kJson = "application/json; charset=utf-8";
constexpr std::string_view kPng = "image/png";

HttpReply JsonReply(unsigned status, const Json& body) { return {status, body.dump(), std::string(kJson)}; }

// The network's error shape: {"error": {"message", "type", "code"}}.
HttpReply Error(unsigned status, int code, const std::string& message) {
    return JsonReply(status, {{"error", {{"message", message}, {"type", "OAuthException"}, {"code", code}}}});
}
HttpReply BadInput(const std::string& message) { return Error(400, 100, message); }

HttpReply Picture(int index) { return {200, AvatarPicturePng(index), std::string(kPng)}; }

// Empty text fails as well, so an empty path segment does not pass for an id.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "Ann Lee" gives "Ann"; without a space, find returns npos and the whole name comes back.
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

// The secret is made by the client, so its length and alphabet are checked here before it is
// hashed.
bool IsSecret(std::string_view text) {
    return text.size() >= kMinSecretBytes && text.size() <= kMaxSecretBytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::optional<int> ParsePicture(std::string_view text) {
    // The number must fill the whole text: "2" is accepted, while "", "2x", "-1" and "6" are not.
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= kPictureCount) return std::nullopt;
    return value;
}

// "user.limit(30)" inside the fields query; the default otherwise, never above the ranking limit.
int ScoreLimit(std::string_view query) {
    // "user.limit(50)" asks for 50 and "limit(0)" is raised to 1, while "limit(50" without its
    // closing bracket falls back to 30.
    size_t at = query.find("limit(");
    if (at == std::string_view::npos) return kDefaultScoreLimit;
    int value = 0;
    const char* first = query.data() + at + 6;
    auto [end, ec] = std::from_chars(first, query.data() + query.size(), value);
    // The test for the end comes before `*end`, so nothing past the query is read.
    if (ec != std::errc() || end == query.data() + query.size() || *end != ')') return kDefaultScoreLimit;
    return std::clamp(value, 1, kMaxLimit);
}

// Splits at commas, trims spaces and drops empty parts: "Ann Lee, ,Sam" gives "Ann Lee" and "Sam".
// Account names hold no commas, so a name is not torn apart.
std::vector<std::string> SplitComma(std::string_view text) {
    std::vector<std::string> parts;
    while (true) {
        size_t comma = text.find(',');
        std::string_view part = Trim(text.substr(0, comma));
        if (!part.empty()) parts.emplace_back(part);
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

// A player without a score is shown with 0; a caller that wants to leave such players out must
// test the score first.
Json ScoreEntry(const SocialAccount& account) {
    return {{"score", account.score.value_or(0)}, {"user", {{"name", account.name}, {"id", account.id}}}};
}

// Who is calling and what the token allows. It is looked up anew for each call, so a changed scope
// or a replaced token counts from the next call on.
struct Caller {
    SocialAccount account;
    std::string scope;
};

}  // namespace

SocialService::SocialService(SocialStore& store, const IdHasher& hasher) : store_(store), hasher_(hasher) {}

namespace {
// Shared by BodyLimit, which sets the size limit for this path, and Handle, which must not parse
// its body as a plain form.
constexpr std::string_view kPhotosPath = "/graph/me/photos";
constexpr unsigned kMaxPhotoSide = 8192;
}  // namespace

size_t SocialService::BodyLimit(std::string_view target, size_t otherwise) {
    // Compares the path alone, so a query string does not change the limit.
    return target.substr(0, target.find('?')) == kPhotosPath ? kMaxPhotoBytes : otherwise;
}

// Both prefixes begin with a slash, which Handle strips without testing for it. Handle should be
// given only paths accepted here.
bool SocialService::Owns(std::string_view path) { return path.starts_with("/graph/") || path.starts_with("/social/"); }

HttpReply SocialService::Handle(const HttpCall& call) {
    const size_t mark = call.target.find('?');
    const std::string_view path = call.target.substr(0, mark);
    const std::string_view query = mark == std::string_view::npos ? std::string_view() : call.target.substr(mark + 1);
    const bool get = call.method == "GET", post = call.method == "POST";
    // The differing prefixes keep the two uses apart: the same text hashes to one value as a token
    // and to another as a secret. Changing either prefix would stop the hashes already stored from
    // matching.
    auto tokenHash = [this](std::string_view token) { return hasher_.Hash("social-token\n" + std::string(token)); };
    auto secretHash = [this](std::string_view secret) { return hasher_.Hash("social-secret\n" + std::string(secret)); };

    std::vector<std::string_view> parts;
    // "/graph/me/scores" becomes "graph", "me", "scores". A trailing slash adds no part, while a
    // doubled slash adds an empty one. The parts are views into the call's target and own no text.
    for (std::string_view rest = path.substr(1); !rest.empty();) {
        size_t slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }

    // The shared link's page and picture, so a share points somewhere real.
    if (get && path == "/social/game")
        return {200, "<!doctype html><title>Zorvik!</title><h1>Zorvik!</h1><p>Ride the street on the local network.</p>",
                "text/html; charset=utf-8"};
    if (get && path == "/social/icon") return {200, GameIconPng(), std::string(kPng)};
    // Public pictures: the choices of the log-in box and the picture link of every account.
    if (get && parts.size() == 3 && parts[0] == "social" && parts[1] == "picture") {
        // These two picture routes come before the token check, so an image link works in a page
        // that sends no token.
        std::optional<int> index = ParsePicture(parts[2]);
        return index ? Picture(*index) : Error(404, 803, "No such picture");
    }
    if (get && parts.size() == 3 && parts[0] == "graph" && AllDigits(parts[1]) && parts[2] == "picture") {
        std::optional<SocialAccount> account = store_.FindById(std::string(parts[1]));
        return account ? Picture(account->picture) : Error(404, 803, "No such player");
    }

    std::optional<FormFields> form;
    // A photo's body is multipart and is read further down by MultipartFile. For other methods the
    // form stays empty.
    if (post && path != kPhotosPath) {
        std::string why;
        form = FormFields::Parse(call.body, &why);
        if (!form) return BadInput(why);
    }
    // A missing field reads as empty text, so the checks below treat the two alike.
    auto field = [&form](std::string_view name) -> std::string {
        const std::string* value = form ? form->Find(name) : nullptr;
        return value ? *value : std::string();
    };

    // The token that came with the call, if it is a live one.
    std::optional<Caller> caller;
    std::string_view bearer = call.authorization;
    // 7 is the length of "Bearer ". `hasToken` is kept apart from `caller` so that the graph calls
    // can tell a missing token (code 104) from one that is no longer valid (code 190).
    const bool hasToken = bearer.starts_with("Bearer ") && bearer.size() > 7;
    if (hasToken) {
        // A dead token is not refused here, because the log-in below must still work for a client
        // that holds an old one.
        if (std::optional<TokenGrant> grant = store_.FindToken(tokenHash(bearer.substr(7)))) {
            if (std::optional<SocialAccount> account = store_.FindById(grant->accountId))
                caller = Caller{std::move(*account), grant->scope};
        }
    }

    if (parts.size() == 2 && parts[0] == "social" && parts[1] == "login") {
        if (!post) return Error(405, 100, "Use POST");
        std::string name(Trim(field("name")));
        std::string secret = field("secret");
        std::optional<int> picture = ParsePicture(field("picture"));
        // An empty scope is allowed and gives a token without permissions; an unknown name in it
        // refuses the log-in.
        std::optional<std::string> scope = NormaliseScope(field("scope"));
        if (!IsAccountName(name)) return BadInput("Choose a name of 1 to 32 letters, without ; , < or >");
        if (!picture) return BadInput("Choose one of the pictures");
        if (!IsSecret(secret)) return BadInput("Bad account secret");
        if (!scope) return BadInput("Unknown permission");

        const std::string key = NameKey(name);
        std::optional<SocialAccount> account = store_.FindByName(key);
        const std::string hash = secretHash(secret);
        // There is no separate sign-up: the first log-in with a free name makes the account and
        // ties it to this secret. If creation is refused, the account is read again and its secret
        // checked like any other, so when two players pick one name at once, the one whose secret
        // was not stored is turned away.
        if (!account) {
            SocialAccount fresh{RandomDigits(kAccountIdDigits), name, *picture, std::nullopt, hash};
            if (store_.CreateAccount(fresh, key)) account = fresh;
            else account = store_.FindByName(key);  // made by another server a moment ago
        }
        // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from
        // both sides. Its running time does not depend on where they differ, unlike that of an
        // ordinary string comparison.
        if (!account || account->secretHash.size() != hash.size() ||
            CRYPTO_memcmp(account->secretHash.data(), hash.data(), hash.size()) != 0)
            return Error(403, 10, "This name is taken; choose another one");
        // The picture sent with a log-in replaces the stored one, so a client has to send the
        // current choice each time.
        if (account->picture != *picture) store_.SetPicture(account->id, *picture);

        // Asking for more permissions widens the caller's own token, so requests already sent
        // with it stay good; any other log-in starts a new token and ends the old one.
        std::string granted = *scope;
        std::string token;
        if (caller && caller->account.id == account->id) {
            // A token with "email" that asks for "user_friends" ends up with "user_friends,email".
            // Nothing is taken away, so asking for less on this path does not narrow the token.
            granted = MergeScopes(caller->scope, granted);
            token = std::string(bearer.substr(7));
            store_.SetTokenScope(tokenHash(token), granted);
        } else {
            token = RandomHex(kTokenBytes);
            // The store gets the hash and the client the token itself, so the client has to keep
            // it; it cannot be recovered from the store.
            store_.ReplaceTokens(account->id, tokenHash(token), granted);
        }
        return JsonReply(200, {{"access_token", token}, {"user_id", account->id}, {"permissions", granted},
                               {"name", account->name}});
    }

    // A /social/ path that matched nothing above ends here, before a token is asked for.
    if (parts.empty() || parts[0] != "graph") return Error(404, 803, "Unknown path");
    if (!hasToken) return Error(401, 104, "An access token is required");
    if (!caller) return Error(401, 190, "The access token is not valid");
    auto lacks = [&caller](std::string_view permission) { return !ScopeHas(caller->scope, permission); };
    auto needs = [](std::string_view permission) {
        return Error(403, 200, "This needs the permission " + std::string(permission));
    };
    const SocialAccount& me = caller->account;
    // "me" and the caller's own id name the same account.
    const std::string target = parts.size() >= 2 && parts[1] == "me" ? me.id : std::string(parts.size() >= 2 ? parts[1] : "");
    // Empty unless the path has exactly three parts, so longer paths match none of the routes
    // below.
    const std::string_view what = parts.size() == 3 ? parts[2] : std::string_view();

    // Only the caller's own profile is served; another player's id falls through to "Unknown
    // path".
    if (get && parts.size() == 2 && target == me.id) {
        if (lacks(kPublicProfile)) return needs(kPublicProfile);
        return JsonReply(200, {{"id", me.id}, {"name", me.name}, {"first_name", FirstWord(me.name)}});
    }
    if (get && parts.size() == 3 && target == me.id && what == "picture") {
        if (lacks(kPublicProfile)) return needs(kPublicProfile);
        return Picture(me.picture);
    }
    // Tests parts[1] for the word "app", which is no id, so the numeric route below does not see
    // this call.
    if (get && parts.size() == 3 && parts[1] == "app" && what == "scores") {
        if (lacks(kUserFriends)) return needs(kUserFriends);
        Json data = Json::array();
        for (const SocialAccount& friendAccount : store_.FriendScores(me.id, ScoreLimit(query)))
            data.push_back(ScoreEntry(friendAccount));
        return JsonReply(200, {{"data", data}});
    }
    // The caller's own score needs public_profile. Another player's needs user_friends and an
    // existing friendship, and the permission is checked before the store is asked.
    if (get && parts.size() == 3 && what == "scores" && AllDigits(target)) {
        const bool self = target == me.id;
        if (self && lacks(kPublicProfile)) return needs(kPublicProfile);
        if (!self && lacks(kUserFriends)) return needs(kUserFriends);
        if (!self && !store_.AreFriends(me.id, target)) return Error(403, 10, "Only a friend's scores can be read");
        std::optional<SocialAccount> account = self ? std::optional<SocialAccount>(me) : store_.FindById(target);
        Json data = Json::array();
        // Without a score the list stays empty, so a client can tell "no score yet" from a score
        // of 0.
        if (account && account->score) data.push_back(ScoreEntry(*account));
        return JsonReply(200, {{"data", data}});
    }
    if (post && parts.size() == 3 && target == me.id && what == "scores") {
        if (lacks(kPublishActions)) return needs(kPublishActions);
        std::optional<int64_t> score = ParseScore(field("score"));
        if (!score || *score < 0) return BadInput("Bad score");
        // The score is handed over as sent; no comparison with the stored one is made here.
        store_.SetScore(me.id, *score);
        return JsonReply(200, {{"success", true}});
    }
    if (post && parts.size() == 3 && target == me.id && what == "feed") {
        if (lacks(kPublishActions)) return needs(kPublishActions);
        std::string link = field("link"), picture = field("picture"), title = field("name");
        std::string description = field("description");
        // The link is required, while the picture may be left out. Both must pass the avatar rule,
        // and neither may be the word "Null".
        if (link.empty() || link == "Null" || !IsValidAvatar(link)) return BadInput("Bad link");
        if (!picture.empty() && (picture == "Null" || !IsValidAvatar(picture))) return BadInput("Bad picture link");
        if (title.size() > kMaxTitleBytes || description.size() > kMaxMessageBytes) return BadInput("Text too long");
        const std::string id = RandomDigits(kAccountIdDigits);
        store_.SavePost(id, me.id, link, title, description, picture);
        // The store keeps the bare post id; the client gets it with the author's id in front,
        // joined by an underscore.
        return JsonReply(200, {{"id", me.id + "_" + id}});
    }
    if (post && parts.size() == 3 && target == me.id && what == "photos") {
        if (lacks(kPublishActions)) return needs(kPublishActions);
        std::optional<std::string> png = MultipartFile(call.contentType, call.body, "image");
        if (!png) return BadInput("Send the picture as the file field image of a multipart form");
        // Reads only the dimensions in the header and does not decode the picture; the bytes are
        // stored as they came.
        std::optional<PictureSize> size = PngSize(*png);
        if (!size || size->width > kMaxPhotoSide || size->height > kMaxPhotoSide) return BadInput("The picture is no PNG");
        const std::string id = RandomDigits(kAccountIdDigits);
        store_.SavePhoto(id, me.id, *png);
        return JsonReply(200, {{"id", id}, {"post_id", me.id + "_" + id}});
    }
    if (post && parts.size() == 3 && target == me.id && what == "apprequests") {
        if (lacks(kUserFriends)) return needs(kUserFriends);
        std::string message = field("message"), title = field("title");
        if (message.size() > kMaxMessageBytes || title.size() > kMaxTitleBytes) return BadInput("Text too long");
        // The limit counts names after empty parts are dropped but before repeats are, so the same
        // name sent 101 times is refused.
        std::vector<std::string> names = SplitComma(field("to"));
        if (names.empty()) return BadInput("Name at least one player");
        if (names.size() > kMaxRecipients) return BadInput("At most 100 players at once");
        // Every recipient is checked before anyone is invited, so a typo sends nothing.
        std::vector<std::string> ids;
        std::set<std::string> seen;
        for (const std::string& name : names) {
            std::optional<SocialAccount> account = store_.FindByName(NameKey(name));
            if (!account) return Error(404, 803, "No player is called " + name);
            if (account->id == me.id) return BadInput("You cannot invite yourself");
            // One player named twice, or in different case, is kept once. The set finds repeats,
            // while the vector keeps the order in which they were named.
            if (seen.insert(account->id).second) ids.push_back(account->id);
        }
        std::string to;
        for (const std::string& id : ids) {
            // On this network an invitation is how two players become friends.
            store_.AddFriends(me.id, id);
            to += (to.empty() ? "" : ",") + id;
        }
        // Saved once the friendships are made, with the finished list of ids that the reply
        // returns too.
        const std::string request = RandomDigits(kAccountIdDigits);
        store_.SaveRequest(request, me.id, to, message, title);
        return JsonReply(200, {{"request", request}, {"to", to}});
    }
    // A graph path called with an unsuitable method also ends here with 404; the 405 answer
    // belongs to the log-in alone.
    return Error(404, 803, "Unknown path");
}

}  // namespace score_server
