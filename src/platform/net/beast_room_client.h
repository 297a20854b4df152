#pragma once
#include <functional>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>

#include "platform/net/websocket_room_client.h"

namespace engine {

// The room client on a Boost.Beast WebSocket. Its io_context runs only inside poll()
// (io_context::poll, which never waits), so the frame loop drives it and no thread is started.
class BeastRoomClient final : public WebSocketRoomClient {
public:
    BeastRoomClient(std::function<std::string()> serverBase, PreferenceStore* preferences);
    ~BeastRoomClient() override;
    BeastRoomClient(const BeastRoomClient&) = delete;
    BeastRoomClient& operator=(const BeastRoomClient&) = delete;

private:
    struct Link;

    void openSocket(const Address& address) override;
    void sendFrame(std::string frame, bool binary) override;
    void closeSocket() override;
    void pumpSocket() override;

    void WriteNext(const std::shared_ptr<Link>& link);
    void ReadNext(const std::shared_ptr<Link>& link);
    void Lost(const std::shared_ptr<Link>& link, const std::string& reason);

    boost::asio::io_context io_;
    std::shared_ptr<Link> link_;
};

}  // namespace engine
