#pragma once
#include <utility>

#include "platform/services/social_network.h"

// What the network's share and app-request screens share: the caller's callback, run exactly
// once per opening (with the network's result or a cancelled one), and the wait for the network.
class SocialDialog {
public:
    virtual ~SocialDialog() = default;

    static engine::SocialResult Cancelled() {
        engine::SocialResult result;
        result.cancelled = true;
        return result;
    }

    // The player logged in meanwhile: the dialog's reminder to log in no longer holds.
    virtual void LoggedIn() = 0;

protected:
    // A dialog opened again while an earlier caller still waits ends that one cancelled.
    void Begin(engine::SocialCallback callback) {
        if (callback_) Finish(Cancelled());
        callback_ = std::move(callback);
        sending_ = false;
    }
    void Finish(const engine::SocialResult& result) {
        sending_ = false;
        engine::SocialCallback callback = std::exchange(callback_, nullptr);
        if (callback) callback(result);
    }

    bool sending_ = false;

private:
    engine::SocialCallback callback_;
};
