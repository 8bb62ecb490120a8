// The JSON mapper over field declarations.
#include <gtest/gtest.h>

#include "engine/core/JsonFields.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
// Auto is 5 rather than the next value in line, so the round trip can tell an enum stored by its
// value from one stored by its position: by position it would be written as 2 and the check for 5
// would fail.
enum class Mode { Off = 0, On = 1, Auto = 5 };
struct Inner {
    std::string key;
    float value = 0;
    // ToJson and FromJson both go through this one declaration, so a member left out here would be
    // neither written nor read.
    void Fields(FieldVisitor& v) {
        v("key", key);
        v("value", value);
    }
};
struct Record {
    // The default is not zero, so a read that leaves the member alone can be told from one that
    // clears it.
    int count = 3;
    bool flag = false;
    double big = 0;
    Mode mode = Mode::Off;
    Vector3 where{0, 0, 0};
    Color tint;
    List<std::string> names;
    std::vector<Inner> items;
    void Fields(FieldVisitor& v) {
        v("count", count);
        v("flag", flag);
        v("big", big);
        v("mode", mode);
        v("where", where);
        v("tint", tint);
        v("names", names);
        v("items", items);
    }
};
}  // namespace

TEST(JsonTest, RoundTripAndDefaultsForMissingKeys) {
    Record r;
    r.count = 7;
    r.mode = Mode::Auto;
    r.where = {1, 2, 3};
    r.names = {"a", "b"};
    r.items = {{"x", 1.5f}, {"y", -2}};
    Json j = ToJson(r);
    EXPECT_EQ(j["mode"], 5);
    Record back;
    ASSERT_TRUE(FromJson(j, back));
    EXPECT_EQ(back.count, 7);
    EXPECT_EQ(back.mode, Mode::Auto);
    EXPECT_EQ(back.where, Vector3(1, 2, 3));
    EXPECT_EQ(back.items[1].key, "y");
    // Writing the copy again compares every visited field at once, including big, tint and names,
    // which have no check of their own.
    EXPECT_EQ(ToJson(back), j);

    Record partial;
    ASSERT_TRUE(FromJson(Json::parse(R"({"flag": true, "unknown": 1})"), partial));
    EXPECT_TRUE(partial.flag);
    EXPECT_EQ(partial.count, 3) << "missing keys keep the constructor's default";
}

TEST(JsonTest, WrongShapesAreRefusedWithTheFieldNamed) {
    // The last case fails inside a list element, and the name expected in the log is the inner
    // "value", not the outer "items".
    struct Case { const char* text; const char* field; } cases[] = {
        {R"({"count": "three"})", "count"}, {R"({"count": 1.5})", "count"}, {R"({"flag": 1})", "flag"},
        {R"({"where": [1, 2]})", "where"},  {R"({"names": "a"})", "names"}, {R"({"items": [{"value": "v"}]})", "value"},
    };
    for (auto& c : cases) {
        // A fresh capture for each case keeps a line logged by an earlier one from satisfying this
        // check.
        testing_support::LogCapture log;
        Record r;
        EXPECT_FALSE(FromJson(Json::parse(c.text), r)) << c.text;
        EXPECT_TRUE(log.Contains(std::string("'") + c.field + "'")) << c.text;
    }
    testing_support::LogCapture log;
    EXPECT_FALSE(ParseJson("{oops", "boot file"));
    EXPECT_TRUE(log.Contains("boot file is not valid JSON"));
    // The text is valid JSON, but its top level is an array where a record needs an object.
    EXPECT_FALSE(RecordFromJsonText<Record>("[1,2]"));
}
