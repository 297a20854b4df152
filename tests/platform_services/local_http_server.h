#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one connection at a time, one request per
// connection, answered by a handler. Runs on its own thread (tests only).
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };
    struct Response {
        Response(int status, std::string body, std::string contentType = "text/plain")
            : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
    };
    using Handler = std::function<Response(const Request&)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const;
    std::vector<Request> received() const;

private:
    void serve();
    void answer(int connection);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Request> received_;
    std::thread thread_;
};

// A port on 127.0.0.1 nobody listens on.
int closedLocalPort();

// Accepts connections at the kernel level but never answers, to make requests time out.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    std::string url() const;

private:
    int socket_ = -1;
    int port_ = 0;
};
