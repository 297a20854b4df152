/*
 * Carries out social network calls as HTTP requests to a local service. Each call adds an entry to
 * pending_ that pairs a request, or none when the call was refused at once, with the function that
 * finishes it; poll runs the entries that are ready, so results arrive from poll and not from
 * inside the call. A log-in yields the token that start attaches to later requests. Account and
 * token are read from the account file on construction and written back whenever they change, and
 * the HttpClient must outlive this object.
 */
#include "platform/services/local_social_network.h"

#include <filesystem>
#include <random>
#include <utility>

#include "platform/log.h"
#include "platform/services/atomic_file.h"
#include "platform/services/form_encoding.h"

namespace engine {
namespace {

// The service draws this many pictures to choose from (server/src/social/avatar_pictures.h).
constexpr int kPictureChoices = 6;
constexpr size_t kSecretLength = 40;

std::string NewSecret() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    // sizeof counts the terminating zero, so the last valid index is sizeof - 2: 62 characters
    // make a size of 63 and picks from 0 to 61.
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    std::string secret;
    for (size_t i = 0; i < kSecretLength; ++i) secret.push_back(kAlphabet[pick(device)]);
    return secret;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    // The comma goes in only once there is text before it, so "a" and "b" give "a,b" and an empty
    // list gives an empty string.
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

}  // namespace

SocialResult socialResultOf(const HttpRequest& request) {
    SocialResult result;
    result.rawText = request.text();
    result.data = parseJson(result.rawText);
    // The body is decoded even for a failed request, because the service may explain itself there:
    // {"error":{"message":"Name taken"}} gives "Name taken", and a body without that text leaves
    // the transport's error.
    if (!request.error().empty()) {
        std::string message = jsonText(result.data, "error/message");
        result.error = message.empty() ? request.error() : message;
    }
    if (result.error.empty()) {
        const Image& picture = request.image();
        // The picture is copied into shared ownership, so the result does not depend on the
        // request staying alive.
        if (!picture.empty() && !result.data.is_object()) result.texture = std::make_shared<const Image>(picture);
    }
    return result;
}

LocalSocialNetwork::LocalSocialNetwork(HttpClient& http, std::string baseAddress, std::string accountFile)
    : http_(http), base_(std::move(baseAddress)), accountFile_(std::move(accountFile)) {
    load();
}

void LocalSocialNetwork::init(std::function<void()> done) {
    // Completes on the next poll, as a network's start-up would.
    initDone_ = std::move(done);
    // With no callback, poll would have nothing to run and would never set the flag, so it is set
    // here.
    if (!initDone_) initialized_ = true;
}

void LocalSocialNetwork::chooseAccount(const std::string& name, int picture) {
    // Another name is another account, with a secret of its own.
    if (name != name_ || secret_.empty()) {
        // The token and user id were issued for the old secret and must go with it. Choosing the
        // same name again keeps all three and changes only the picture, which the service receives
        // with the next log-in.
        secret_ = NewSecret();
        token_.clear();
        userId_.clear();
    }
    name_ = name;
    picture_ = picture;
    save();
}

int LocalSocialNetwork::pictureCount() const { return kPictureChoices; }

std::string LocalSocialNetwork::pictureChoiceUrl(int index) const {
    return base_ + "/social/picture/" + std::to_string(index);
}

std::string LocalSocialNetwork::publicPictureUrl(const std::string& userId) const {
    return base_ + "/graph/" + userId + "/picture?g&width=128&height=128";
}

void LocalSocialNetwork::logInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback callback) {
    logIn(permissions, std::move(callback));
}

void LocalSocialNetwork::logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                     SocialCallback callback) {
    // Only a logged-in player can add permissions; the service keeps those already granted.
    if (token_.empty()) {
        // An entry without a request counts as finished, so the refusal reaches the caller on the
        // next poll like any other result.
        pending_.push_back({nullptr, [callback](const HttpRequest&) {
                                if (callback) callback({"Not logged in", {}, {}, {}, false});
                            }});
        return;
    }
    logIn(permissions, std::move(callback));
}

void LocalSocialNetwork::logIn(const std::vector<std::string>& permissions, SocialCallback callback) {
    if (!hasAccount()) {
        pending_.push_back({nullptr, [callback](const HttpRequest&) {
                                if (callback) callback({"No account chosen", {}, {}, {}, false});
                            }});
        return;
    }
    FormFields form{{"name", name_}, {"picture", std::to_string(picture_)}, {"secret", secret_},
                    {"scope", Join(permissions)}};
    start("POST", "/social/login", form, [this, callback](const HttpRequest& request) {
        SocialResult result = socialResultOf(request);
        if (result.error.empty()) {
            std::string token = jsonText(result.data, "access_token");
            std::string id = jsonText(result.data, "user_id");
            // A reply that lacks either value is treated as a failure and leaves the stored token
            // and id untouched, so the two change only together.
            if (token.empty() || id.empty()) {
                result.error = "The network sent no login";
            } else {
                token_ = std::move(token);
                userId_ = std::move(id);
                save();
            }
        } else if (request.statusCode() == 403) {
            // The name belongs to someone else: the player must choose again.
            name_.clear();
            // With name and secret empty, hasAccount turns false and logIn refuses until
            // chooseAccount has made a new secret. Saving keeps that state across a restart.
            secret_.clear();
            token_.clear();
            save();
        }
        // The token stays out of what the game sees.
        result.rawText.clear();
        result.data = JsonValue::object({{"user_id", userId_}});
        if (callback) callback(result);
    });
}

void LocalSocialNetwork::graphRequest(const std::string& path, const std::string& method, const FormFields& form,
                                      SocialCallback callback) {
    // Both "me" and "/me" become "/graph/me". The token is remembered as it was when the request
    // left, so a late 401 for an old token does not log out a player who has since received a new
    // one.
    start(method, "/graph" + (path.starts_with("/") ? path : "/" + path), form,
          [this, callback, sentWith = token_](const HttpRequest& request) {
              // A token the service no longer knows logs the player out, so the game offers the
              // log-in again instead of failing every call.
              if (request.statusCode() == 401 && !token_.empty() && token_ == sentWith) {
                  token_.clear();
                  save();
              }
              // Runs after the log-out above, so a callback that asks isLoggedIn sees the new
              // state.
              if (callback) callback(socialResultOf(request));
          });
}

void LocalSocialNetwork::shareLink(const ShareLinkContent& content, SocialCallback callback) {
    graphRequest("/me/feed", "POST",
                 {{"link", content.contentUrl}, {"name", content.title}, {"description", content.description},
                  {"picture", content.pictureUrl}},
                 std::move(callback));
}

void LocalSocialNetwork::appRequest(const AppRequestContent& content, SocialCallback callback) {
    std::vector<std::string> to = content.recipients;
    // A negative maximum means no limit. With five recipients and a maximum of 3, the first three
    // are kept.
    if (content.maxRecipients >= 0 && to.size() > static_cast<size_t>(content.maxRecipients))
        to.resize(static_cast<size_t>(content.maxRecipients));
    graphRequest("/me/apprequests", "POST", {{"message", content.message}, {"title", content.title}, {"to", Join(to)}},
                 std::move(callback));
}

void LocalSocialNetwork::start(const std::string& method, const std::string& path, const FormFields& form,
                               std::function<void(const HttpRequest&)> finish) {
    // The form becomes the body of a POST only; for other methods its fields are not sent.
    auto request = std::make_shared<HttpRequest>(method, base_ + path, method == "POST" ? encodeForm(form) : "");
    // The header is fixed at this moment, so a request under way keeps its token when token_
    // changes. A log-in that adds permissions also carries the current one.
    if (!token_.empty()) request->setHeader("Authorization", "Bearer " + token_);
    pending_.push_back({http_.send(request), std::move(finish)});
}

void LocalSocialNetwork::poll() {
    if (initDone_) {
        initialized_ = true;
        // The flag is already set when the callback runs, and the member is emptied first, so the
        // callback runs once and can call init again.
        std::exchange(initDone_, nullptr)();
    }
    // Callbacks may start new requests; those wait for the next poll.
    std::vector<Pending> due;
    // Ready entries are moved out before any of them runs, because a finisher that starts a
    // request appends to pending_ and could invalidate this iterator.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!it->request || it->request->isDone()) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Finishers take a reference, so refused calls get this blank request; their functions ignore
    // it.
    static const HttpRequest kNoRequest("GET", "");
    for (Pending& item : due) item.finish(item.request ? *item.request : kNoRequest);
}

void LocalSocialNetwork::load() {
    std::optional<std::string> text = readWholeFile(accountFile_);
    if (!text) return;
    // Text that is not valid JSON parses to null, and each read below then falls back to empty or
    // 0, which amounts to having no account.
    JsonValue account = parseJson(*text);
    name_ = jsonText(account, "name");
    secret_ = jsonText(account, "secret");
    token_ = jsonText(account, "token");
    userId_ = jsonText(account, "userId");
    picture_ = static_cast<int>(jsonInteger(account, "picture"));
    // Valid choices run from 0 to 5, so a stored 6 becomes 0.
    if (picture_ < 0 || picture_ >= kPictureChoices) picture_ = 0;
}

void LocalSocialNetwork::save() const {
    // Without a file name the account lives in memory only and is gone after this run.
    if (accountFile_.empty()) return;
    JsonValue account{{"name", name_}, {"picture", picture_}, {"secret", secret_}, {"token", token_}, {"userId", userId_}};
    if (!writeFileAtomically(accountFile_, account.dump())) return;
    std::error_code ignored;
    // `replace` sets exactly owner read and write, dropping what group and others had. The error
    // code overload keeps a file system that refuses from throwing.
    std::filesystem::permissions(accountFile_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ignored);
}

}  // namespace engine
