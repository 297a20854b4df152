#include "platform/web/browser_room_client.h"

#include <emscripten/websocket.h>

namespace engine {

namespace {

constexpr auto kOpenTimeout = std::chrono::seconds(10);

BrowserRoomClient& Client(void* userData) { return *static_cast<BrowserRoomClient*>(userData); }

EM_BOOL SocketOpen(int, const EmscriptenWebSocketOpenEvent*, void* userData) {
    Client(userData).Opened();
    return EM_TRUE;
}

EM_BOOL SocketMessage(int, const EmscriptenWebSocketMessageEvent* e, void* userData) {
    Client(userData).Received(e->data, e->numBytes, e->isText);
    return EM_TRUE;
}

// The browser tells nothing about why a socket failed; the close that follows carries the code.
EM_BOOL SocketError(int, const EmscriptenWebSocketErrorEvent*, void*) { return EM_TRUE; }

EM_BOOL SocketClose(int, const EmscriptenWebSocketCloseEvent* e, void* userData) {
    const std::string why = e->reason[0] ? std::string(e->reason) : "code " + std::to_string(e->code);
    Client(userData).Closed(why);
    return EM_TRUE;
}

}  // namespace

BrowserRoomClient::BrowserRoomClient(std::function<std::string()> serverBase, PreferenceStore* preferences)
    : WebSocketRoomClient(std::move(serverBase), preferences) {}

BrowserRoomClient::~BrowserRoomClient() { closeSocket(); }

void BrowserRoomClient::openSocket(const Address& address) {
    const std::string url = "ws://" + address.host + ":" + address.port + "/room";
    EmscriptenWebSocketCreateAttributes attributes;
    emscripten_websocket_init_create_attributes(&attributes);
    attributes.url = url.c_str();
    attributes.createOnMainThread = EM_TRUE;
    const EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
    if (socket <= 0) return socketLost("cannot reach the room server: the browser refused " + url);
    socket_ = socket;
    open_ = false;
    opened_ = lastHeard_ = std::chrono::steady_clock::now();
    emscripten_websocket_set_onopen_callback(socket, this, SocketOpen);
    emscripten_websocket_set_onmessage_callback(socket, this, SocketMessage);
    emscripten_websocket_set_onerror_callback(socket, this, SocketError);
    emscripten_websocket_set_onclose_callback(socket, this, SocketClose);
}

void BrowserRoomClient::Opened() {
    open_ = true;
    lastHeard_ = std::chrono::steady_clock::now();
    socketOpened();
}

void BrowserRoomClient::Received(const std::uint8_t* data, std::size_t size, bool text) {
    lastHeard_ = std::chrono::steady_clock::now();
    // A text message arrives with a closing NUL that is not part of the frame.
    if (text && size > 0 && data[size - 1] == 0) --size;
    frameReceived(std::span<const std::uint8_t>(data, size), !text);
}

void BrowserRoomClient::Closed(const std::string& reason) {
    socketLost(open_ ? "room connection lost: " + reason : "cannot reach the room server: " + reason);
}

void BrowserRoomClient::sendFrame(std::string frame, bool binary) {
    if (!socket_ || !open_) return;
    const EMSCRIPTEN_RESULT sent =
        binary ? emscripten_websocket_send_binary(socket_, frame.data(), static_cast<std::uint32_t>(frame.size()))
               : emscripten_websocket_send_utf8_text(socket_, frame.c_str());
    if (sent != EMSCRIPTEN_RESULT_SUCCESS) socketLost("room connection lost: the browser could not send");
}

void BrowserRoomClient::closeSocket() {
    if (!socket_) return;
    const EMSCRIPTEN_WEBSOCKET_T socket = socket_;
    socket_ = 0;
    open_ = false;
    // Deleting drops the socket's callbacks at once, so its close reports nothing to this client.
    emscripten_websocket_close(socket, 1000, "");
    emscripten_websocket_delete(socket);
}

void BrowserRoomClient::pumpSocket() {
    if (!socket_) return;
    // The browser runs the socket itself; what is left is noticing a connection that never opens or
    // a server that fell silent (the protocol pings every second, so a live one always answers).
    const auto now = std::chrono::steady_clock::now();
    if (!open_ && now - opened_ > kOpenTimeout) return socketLost("cannot reach the room server: no answer");
    if (open_ && now - lastHeard_ > timeout()) socketLost("room connection lost: the server stopped answering");
}

}  // namespace engine
