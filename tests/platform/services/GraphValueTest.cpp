/*
 * Checks how a JSON-like value is read and written as text. Lookups chain through objects and
 * lists, and a missing step yields null instead of failing, so long paths need no checks in
 * between.
 */
#include "platform/services/GraphValue.h"

#include <gtest/gtest.h>

using services::GraphValue;

namespace {
// Built from the inside out: a data list with one entry, holding a score and a user whose picture
// address lies two objects deeper.
GraphValue scoresReply() {
    GraphValue::Object picture{{"data", GraphValue::Object{{"url", "http://pic/1"}}}};
    GraphValue::Object user{{"id", "11"}, {"name", "Ann"}, {"picture", picture}};
    GraphValue::Object entry{{"score", 250}, {"user", user}};
    return GraphValue::Object{{"data", GraphValue::Array{entry}}};
}
}  // namespace

TEST(GraphValue, PathsThroughObjectsAndListsAndMissingPartsGiveNull) {
    const GraphValue reply = scoresReply();
    const GraphValue& first = reply["data"][0];
    EXPECT_EQ(first["score"].asNumber(), 250);
    EXPECT_EQ(first["user"].at({"picture", "data", "url"}).asString(), "http://pic/1");
    EXPECT_TRUE(first.at({"user", "picture", "nope", "url"}).isNull());
    EXPECT_TRUE(reply["data"][5].isNull());
    EXPECT_TRUE(reply["data"]["key of a list"].isNull());
    // The name is text, not a number, so the fallback comes back.
    EXPECT_EQ(first["user"]["name"].asNumber(-1), -1);
    EXPECT_TRUE(first["user"]["id"].asString() == "11" && first.has("user") && !first.has("User"));
}

TEST(GraphValue, TextForm) {
    GraphValue v = GraphValue::Object{{"a", GraphValue::Array{1, 2.5, true, nullptr}}, {"b", "q\"t"}};
    EXPECT_EQ(v.toString(), R"({"a":[1,2.5,true,null],"b":"q\"t"})");
}
