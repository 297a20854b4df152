#pragma once
#include <map>
#include <string>

namespace server_test {

struct HttpResponse {
    int status = 0;  // 0 when the connection closed without a response
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// A blocking loopback HTTP/1.1 connection that sends exactly the bytes it is given.
class RawHttp {
public:
    explicit RawHttp(unsigned short port);
    ~RawHttp();
    RawHttp(const RawHttp&) = delete;
    RawHttp& operator=(const RawHttp&) = delete;

    void SendBytes(const std::string& bytes);
    HttpResponse ReadResponse();
    // A form POST the way the game sends it, on this kept-alive connection.
    HttpResponse Post(const std::string& path, const std::string& formBody);

private:
    bool Fill();
    int fd_ = -1;
    std::string buffer_;
};

// Percent-encodes one form value (spaces as '+').
std::string FormEncode(const std::string& value);

// One request on a fresh connection.
HttpResponse PostOnce(unsigned short port, const std::string& path, const std::string& formBody);

}  // namespace server_test
