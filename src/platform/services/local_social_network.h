#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/services/social_network.h"

namespace engine {

// The social network as the local service inside zorvik-server speaks it, over the game's HTTP
// client. The account (name, picture, a random secret that proves it is this player's) and the
// current token live in `accountFile`, readable by the user only; the token travels only in the
// Authorization header, never in an address.
class LocalSocialNetwork final : public SocialNetwork {
public:
    LocalSocialNetwork(HttpClient& http, std::string baseAddress, std::string accountFile);

    void init(std::function<void()> done) override;
    bool isInitialized() const override { return initialized_; }
    void activateApp() override {}

    std::string displayName() const override { return "local network"; }
    bool hasAccount() const override { return !name_.empty() && !secret_.empty(); }
    void chooseAccount(const std::string& name, int picture) override;
    int pictureCount() const override;
    std::string pictureChoiceUrl(int index) const override;

    bool isLoggedIn() const override { return !token_.empty(); }
    void logInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback callback) override;
    void logInWithPublishPermissions(const std::vector<std::string>& permissions, SocialCallback callback) override;
    std::string userId() const override { return token_.empty() ? std::string() : userId_; }
    std::string publicPictureUrl(const std::string& userId) const override;

    void graphRequest(const std::string& path, const std::string& method, const FormFields& form,
                      SocialCallback callback) override;
    void shareLink(const ShareLinkContent& content, SocialCallback callback) override;
    void appRequest(const AppRequestContent& content, SocialCallback callback) override;

    void poll() override;

private:
    struct Pending {
        std::shared_ptr<HttpRequest> request;
        std::function<void(const HttpRequest&)> finish;
    };
    void logIn(const std::vector<std::string>& permissions, SocialCallback callback);
    void start(const std::string& method, const std::string& path, const FormFields& form,
               std::function<void(const HttpRequest&)> finish);
    void load();
    void save() const;

    HttpClient& http_;
    std::string base_;
    std::string accountFile_;
    bool initialized_ = false;
    std::function<void()> initDone_;
    std::string name_, secret_, token_, userId_;
    int picture_ = 0;
    std::vector<Pending> pending_;
};

// The result of a finished request: the service's error message (or the transport's) as error,
// the body as raw text and, when it is JSON, decoded; a picture when the reply is one.
SocialResult socialResultOf(const HttpRequest& request);

}  // namespace engine
