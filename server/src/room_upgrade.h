#pragma once
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace score_server {

// Where the HTTP side hands over a WebSocket upgrade on "/room": the two-player room
// service plugs in here and takes ownership of the connection.
class RoomUpgrade {
public:
    virtual ~RoomUpgrade() = default;
    virtual void Accept(boost::asio::ip::tcp::socket socket,
                        boost::beast::http::request<boost::beast::http::string_body> request) = 0;
};

}  // namespace score_server
