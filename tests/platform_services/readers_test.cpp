/*
 * Feeds the XML and JSON readers good and broken replies. Both must answer bad input with an empty
 * result and a stated problem, so callers can go on to their lookups and get fallbacks instead of
 * exceptions.
 */
#include <gtest/gtest.h>

#include "platform/services/json_value.h"
#include "platform/services/xml_document.h"

using namespace engine;

namespace {

TEST(XmlDocument, FindsTheFirstElementInDocumentOrder) {
    XmlDocument document = XmlDocument::parse(
        "<GeocodeResponse><status>OK</status><result><address_component>"
        "<short_name>Praha</short_name><type>locality</type></address_component>"
        "<address_component><short_name>CZ</short_name><type>country</type></address_component>"
        "</result><result><status>ignored</status></result></GeocodeResponse>");
    ASSERT_TRUE(document.isValid()) << document.problem();
    // There are two status elements; the one nearer the start of the document is returned, not the
    // "ignored" one in the second result.
    EXPECT_STREQ(document.firstElement("status").child_value(), "OK");
    pugi::xml_node result = document.firstElement("result");
    std::vector<std::string> shortNames;
    for (pugi::xml_node component : result.children("address_component"))
        shortNames.push_back(component.child_value("short_name"));
    EXPECT_EQ(shortNames, (std::vector<std::string>{"Praha", "CZ"}));
    // A lookup without a match gives an empty node, which can be tested or read further without a
    // null check.
    EXPECT_TRUE(document.firstElement("missing").empty());
}

TEST(XmlDocument, BadInputGivesAnEmptyDocument) {
    // The list includes input that parses part of the way, such as a second root or a declaration
    // with no element at all.
    for (const char* bad : {"", "plain text", "<a><b>unclosed</a>", "<a>ok</a><b>two roots?",
                            "<?xml version=\"1.0\"?>"}) {
        XmlDocument document = XmlDocument::parse(bad);
        EXPECT_FALSE(document.isValid()) << bad;
        EXPECT_FALSE(document.problem().empty()) << bad;
        EXPECT_TRUE(document.firstElement("a").empty()) << bad;  // no half-parsed tree
        EXPECT_TRUE(document.root().first_child().empty()) << bad;
    }
}

TEST(JsonValue, PathLookupsNeverThrow) {
    JsonValue reply = parseJson(R"({"data":[{"id":"1001","name":"Ann","score":42}],"paging":{"next":null}})");
    EXPECT_EQ(jsonText(reply, "data/0/id"), "1001");
    EXPECT_EQ(jsonInteger(reply, "data/0/score"), 42);
    // The score is a number, so asking for text gives the fallback, not "42".
    EXPECT_EQ(jsonText(reply, "data/0/score", "not text"), "not text");
    EXPECT_EQ(jsonText(reply, "data/1/id", "none"), "none");
    // A segment applied to an array has to be an index; "x" is not one, so the lookup ends in the
    // fallback.
    EXPECT_EQ(jsonText(reply, "data/x/id", "none"), "none");
    EXPECT_EQ(jsonText(reply, "data/0/id/deeper", "none"), "none");
    EXPECT_EQ(jsonInteger(reply, "paging/next", -1), -1);
    ASSERT_NE(jsonFind(reply, "data"), nullptr);
    EXPECT_EQ(jsonFind(reply, "data")->size(), 1u);
    // An empty path means the value itself, returned by address and not as a copy.
    EXPECT_EQ(jsonFind(reply, ""), &reply);
}

TEST(JsonValue, BadInputGivesNullAndAReason) {
    for (const char* bad : {"", "{", "{\"a\":}", "[1,2", "\xff\xfe", "nul"}) {
        std::string problem;
        JsonValue value = parseJson(bad, &problem);
        EXPECT_TRUE(value.is_null()) << bad;
        EXPECT_FALSE(problem.empty()) << bad;
        EXPECT_EQ(jsonText(value, "a", "fallback"), "fallback");
    }
}

}  // namespace
