#pragma once
#include "room/room_options.h"
#include "room/room_registry.h"
#include "room_upgrade.h"

namespace room_server {

// The two-player room service on "/room": each upgraded connection stays on the I/O thread that
// accepted it; the rooms are shared by all threads. Must outlive the HTTP server it is plugged into,
// and Stop() must run before that server is torn down.
class RoomService : public score_server::RoomUpgrade {
public:
    explicit RoomService(RoomOptions options = {}) : options_(std::move(options)) {}
    void Accept(boost::asio::ip::tcp::socket socket,
                boost::beast::http::request<boost::beast::http::string_body> request) override;
    void Stop() { registry_.StopNotifying(); }
    const RoomRegistry& Registry() const { return registry_; }

private:
    RoomOptions options_;
    RoomRegistry registry_;
};

}  // namespace room_server
