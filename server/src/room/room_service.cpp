/*
 * Wraps each upgraded socket in a connection that shares the service's one registry.
 */
#include "room/room_service.h"

#include "room/room_connection.h"

namespace room_server {

void RoomService::Accept(boost::asio::ip::tcp::socket socket,
                         boost::beast::http::request<boost::beast::http::string_body> request) {
    // No pointer is kept here, so references taken during Start must keep the connection alive.
    std::make_shared<RoomConnection>(std::move(socket), registry_, options_)->Start(std::move(request));
}

}  // namespace room_server
