/*
 * Pins the exact text that numbers and JSON take, and how structs are read back from JSON. Part
 * and Whole are described to Boost.Describe, so FromJson and ToJson match members to keys without
 * code written per type. The number tests fix the digits that the JSON tests then meet in lists
 * and fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/serial/number_text.h"
#include "engine/serial/record.h"

namespace drav {
namespace {

struct Part {
    int count = 0;
};
struct Whole {
    std::string name;
    Part part;
    std::vector<std::shared_ptr<Part>> parts;
    float ratio = 0.5f;
};
BOOST_DESCRIBE_STRUCT(Part, (), (count))
BOOST_DESCRIBE_STRUCT(Whole, (), (name, part, parts, ratio))

TEST(NumberText, UsesTheGeneralFormat) {
    // A float gets seven significant digits, so 12345678 rounds to 1.234568E+07, and negative zero
    // loses its sign.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},       {12, "12"},          {0.07f * 100, "7"}, {12345678, "1.234568E+07"},
        {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {-0.0f, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
    // Widening 0.1f to double keeps the float's error, which fifteen significant digits then show.
    EXPECT_EQ(NumberText(double{0.1f}), "0.100000001490116");
    EXPECT_EQ(NumberText(1e15), "1E+15");
}

TEST(NumberText, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // 2147483648 is one more than an int can hold.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(JsonWriter, WritesTheWireFormat) {
    JsonWriter writer;
    // The emoji lies beyond 16 bits and becomes a surrogate pair; the lone lead byte at the end
    // becomes U+FFFD.
    writer.BeginObject().Member("text", "ä\n\"\\/\x7F😀\xC3").Member("none", std::optional<std::string>());
    writer.Member("reals", std::vector{2.0, 1e15, 0.25}).Key("empty").BeginObject().EndObject().EndObject();
    EXPECT_EQ(writer.Text(),
              "{\"text\":\"\\u00E4\\n\\\"\\\\/\\u007F\\uD83D\\uDE00\\uFFFD\",\"none\":null,"
              "\"reals\":[2.0,1E+15,0.25],\"empty\":{}}");
}

TEST(Record, FillsFieldsByNameAndLeavesTheRest) {
    // Keys are case-sensitive, so "Ratio" leaves ratio at 0.5. A null leaves name empty, but
    // inside the list it still makes a default Part.
    const auto whole = FromJson<Whole>(R"({"parts":[{"count":2},null],"unknown":[1],"name":null,"Ratio":9})");
    EXPECT_EQ(ToJson(whole), R"({"name":"","part":{"count":0},"parts":[{"count":2},{"count":0}],"ratio":0.5})");
}

TEST(Record, RefusesWhatDoesNotFitAndNamesTheField) {
    // The message names the path from the outer field inwards.
    EXPECT_THAT([] { FromJson<Whole>(R"({"part":{"count":3000000000}})"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("part: count: ")));
    // The nesting sits under an unknown key, so even skipped values must have a depth limit.
    const std::string deep = "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", "{", R"({"name":1})", R"({"ratio":1e99})",
                                                            R"({"ratio":1e999})", R"({"parts":{}})", deep}) {
        EXPECT_FALSE(TryFromJson<Whole>(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace drav
