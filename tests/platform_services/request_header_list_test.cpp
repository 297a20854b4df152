/*
 * Checks how a request's headers become a flat list that alternates names and values, and when no
 * list is produced at all.
 */
#include <gtest/gtest.h>

#include "platform/services/http_request.h"
#include "platform/services/request_header_list.h"

using engine::HttpRequest;
using engine::requestHeaderList;
using List = std::vector<std::string>;

TEST(RequestHeaderList, KeepsTheRequestsHeadersAndTypesAPlainPostAsAForm) {
    HttpRequest get("GET", "http://host/social/me");
    get.setHeader("Authorization", "Bearer abc");
    EXPECT_EQ(requestHeaderList(get), (List{"Authorization", "Bearer abc"}));

    // A POST with a body and no type of its own is given the form type.
    HttpRequest form("POST", "http://host/social/login", "name=Sam");
    EXPECT_EQ(requestHeaderList(form), (List{"Content-Type", "application/x-www-form-urlencoded"}));

    HttpRequest json("POST", "http://host/x", "{}");
    // The lower-case name shows that the check for an existing type ignores case.
    json.setHeader("content-type", "application/json");
    EXPECT_EQ(requestHeaderList(json), (List{"content-type", "application/json"})) << "its own type wins";
}

TEST(RequestHeaderList, RefusesHeadersThatWouldBreakTheBlock) {
    // Line breaks could start an extra header. The explicit length of 3 keeps the zero byte inside
    // the string.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"", "x"}, {"Authorization", "Bearer a\r\nX-Admin: 1"}, {"X\nY", "1"}, {"X", std::string("a\0b", 3)}}) {
        HttpRequest request("GET", "http://host/");
        request.setHeader(name, value);
        EXPECT_FALSE(requestHeaderList(request).has_value()) << name;
    }
}
