#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/http_client.h"
#include "platform/services/image_codec.h"
#include "platform/services/json_value.h"

namespace engine {

// What one call of the social network gives back, on the game thread.
struct SocialResult {
    std::string error;                    // "" on success
    std::string rawText;                  // the reply as sent
    JsonValue data;                       // the reply decoded, null when it is no JSON
    std::shared_ptr<const Image> texture; // set when a picture request brought one
    bool cancelled = false;               // the player closed the dialog instead
};
using SocialCallback = std::function<void(const SocialResult& result)>;

struct ShareLinkContent {
    std::string contentUrl, title, description, pictureUrl;
};

struct AppRequestContent {
    std::string message, title;
    std::vector<std::string> recipients;  // player names
    int maxRecipients = 100;
};

// The social network the game logs in to. Calls return at once; their callbacks run inside
// poll(), which the frame loop calls, never inside the call itself. The account the player logs
// in as (a name and one of pictureCount() pictures) is chosen in the game's own log-in box; the
// network remembers it, and its login, for later starts.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual void init(std::function<void()> done) = 0;
    virtual bool isInitialized() const = 0;
    // Tells the network the game started (a no-op for networks that do not count starts).
    virtual void activateApp() = 0;

    // Shown on screen wherever the network is named ("local network").
    virtual std::string displayName() const = 0;
    virtual bool hasAccount() const = 0;
    virtual void chooseAccount(const std::string& name, int picture) = 0;
    virtual int pictureCount() const = 0;
    // Address of the picture choice `index`, for the log-in box.
    virtual std::string pictureChoiceUrl(int index) const = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback callback) = 0;
    virtual void logInWithPublishPermissions(const std::vector<std::string>& permissions, SocialCallback callback) = 0;
    // The logged-in player's id, "" when nobody is logged in.
    virtual std::string userId() const = 0;
    // Public picture address of a player, as other players may load it.
    virtual std::string publicPictureUrl(const std::string& userId) const = 0;

    // A data request by path ("/me?fields=first_name"); a POST sends `form`.
    virtual void graphRequest(const std::string& path, const std::string& method, const FormFields& form,
                              SocialCallback callback) = 0;
    virtual void shareLink(const ShareLinkContent& content, SocialCallback callback) = 0;
    // The result's raw text carries "to", the comma-separated ids of the invited players.
    virtual void appRequest(const AppRequestContent& content, SocialCallback callback) = 0;

    virtual void poll() = 0;
};

}  // namespace engine
