// The read helpers every workspace group uses: numbers clamped in a wide domain, seeds, switches, texts and
// the percent encoder.
#include "jov/rules/common/group_read.h"
#include "tests/jov/workspace_groups/json_text.h"

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quor::jov::detail {
namespace {

using nlohmann::json;

// {"v": <value text>} parsed from JSON text, so numbers keep the kind the parser gives them.
json group_of(const std::string& value_text) { return group_test::parse("{\"v\": " + value_text + "}"); }

// One row feeds both integer readers with the same JSON value and the same bounds, so the two
// result columns differ just where rounding and cutting differ.
struct WholeCase {
    const char* value;
    // What the field holds before the read; rows whose value is not a JSON number expect it back
    // unchanged.
    int before;
    // Both bounds are inclusive: 13.6 with an upper bound of 13 gives 13.
    int lo, hi;
    int rounded;    // after read_rounded_int
    int truncated;  // after read_truncated_int
};

// Halves round away from zero (2.5 to 3, -2.5 to -3) and truncation goes towards zero (-2.7 to
// -2). The clamp comes last and works on the full value: 4294967301 is 2^32 + 5, so narrowing it
// to 32 bits first would give a plausible 5 instead of the expected 100. Likewise
// 18446744073709551615 taken as signed would be -1 and end at the lower bound.
TEST(GroupRead, WholeNumbersRoundOrCutThenClampFromTheFullValue) {
    const WholeCase cases[] = {
        {"2.5", 0, -10, 10, 3, 2},
        {"-2.5", 0, -10, 10, -3, -2},
        {"2.7", 0, -10, 10, 3, 2},
        {"-2.7", 0, -10, 10, -3, -2},
        {"13.6", 5, 0, 13, 13, 13},
        {"-0.4", 5, 0, 13, 0, 0},
        {"1199.5", 0, 600, 2000, 1200, 1199},
        {"1e12", 0, 0, 100, 100, 100},
        {"1e300", 0, 0, 100, 100, 100},
        {"-1e300", 50, 0, 100, 0, 0},
        {"4294967301", 0, 0, 100, 100, 100},
        {"18446744073709551615", 0, 0, 100, 100, 100},
        {"-9223372036854775808", 50, 0, 100, 0, 0},
        {"9223372036854775807", 0, -5, -1, -1, -1},
        {"7", 0, 0, 100, 7, 7},
        {"\"5\"", 9, 0, 100, 9, 9},
        {"true", 9, 0, 100, 9, 9},
        {"null", 9, 0, 100, 9, 9},
        {"[1]", 9, 0, 100, 9, 9},
    };
    for (const WholeCase& c : cases) {
        const json g = group_of(c.value);
        // Each reader gets its own copy of the starting value, so neither sees what the other
        // stored.
        int rounded = c.before, truncated = c.before;
        read_rounded_int(g, "v", rounded, c.lo, c.hi);
        read_truncated_int(g, "v", truncated, c.lo, c.hi);
        EXPECT_EQ(rounded, c.rounded) << c.value;
        EXPECT_EQ(truncated, c.truncated) << c.value;
    }
    // The group holds "v" but the read asks for "w": an absent key leaves the field as it was.
    int missing = 4;
    read_rounded_int(group_of("1"), "w", missing, 0, 10);
    EXPECT_EQ(missing, 4);
}

// This reader takes no bounds, so the int range itself is the clamp: 1e300 ends at INT32_MAX. Its
// return value says whether a number was found, which lets a caller tell a stored 0 from an
// ignored value such as the string "12".
TEST(GroupRead, RoundedNumberSaturatesToInt) {
    const struct {
        const char* value;
        bool taken;
        int result;
    } cases[] = {{"11.5", true, 12}, {"-3", true, -3}, {"1e300", true, INT32_MAX}, {"-1e300", true, INT32_MIN},
                 {"18446744073709551615", true, INT32_MAX}, {"\"12\"", false, 0}};
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(read_rounded_number(group_of(c.value), "v", value), c.taken) << c.value;
        EXPECT_EQ(value, c.result) << c.value;
    }
}

// A number that becomes infinite as a float goes to the lower bound, even when it is positive:
// 1e39 in 0.1 to 2.0 gives 0.1. The limit is where rounding to float overflows, not FLT_MAX
// itself: 3.4028235e38 still rounds to FLT_MAX and is kept, while 3.40282357e38 does not. Large
// values that fit, such as 3.4e38, clamp to the upper bound as usual.
TEST(GroupRead, FractionsGoToTheLowerBoundBeyondTheFloatRange) {
    const struct {
        const char* value;
        float lo, hi, result;
    } cases[] = {
        {"1e39", 0.1f, 2.0f, 0.1f},
        {"-1e39", 0.1f, 2.0f, 0.1f},
        {"1e300", -2.0f, 2.0f, -2.0f},
        {"3.4e38", 0.0f, 15.0f, 15.0f},
        {"3.40282357e38", 0.0f, FLT_MAX, 0.0f},
        {"3.4028235e38", 0.0f, FLT_MAX, FLT_MAX},
        {"2", 0.0f, 15.0f, 2.0f},
        {"0.35", 0.0f, 1.0f, 0.35f},
        {"-4", 0.0f, 15.0f, 0.0f},
        {"18446744073709551615", 0.0f, 15.0f, 15.0f},
        {"\"1\"", 0.0f, 15.0f, 7.5f},
        {"false", 0.0f, 15.0f, 7.5f},
    };
    for (const auto& c : cases) {
        // 7.5 is no bound and no input of the table, so finding it afterwards means the reader did
        // not write.
        float field = 7.5f;
        read_fraction(group_of(c.value), "v", field, c.lo, c.hi);
        EXPECT_EQ(field, c.result) << c.value;
    }
}

// The low 32 bits are kept and a zero result becomes 1: 4294967296 is 2^32 and gives 1, 4294967298
// gives 2. The parser's number kind matters, so 2027.0 is refused as a float although it is whole,
// and -5 as a signed number.
TEST(GroupRead, SeedsTakeUnsignedIntegersOnly) {
    const struct {
        const char* value;
        std::uint32_t result;
    } cases[] = {{"0", 1u},          {"1", 1u},          {"4294967296", 1u}, {"4294967298", 2u},
                 {"2027.0", 99u},    {"-5", 99u},        {"7", 7u},          {"\"7\"", 99u},
                 {"4294967295", UINT32_MAX}};
    for (const auto& c : cases) {
        std::uint32_t seed = 99u;
        read_seed(group_of(c.value), "v", seed);
        EXPECT_EQ(seed, c.result) << c.value;
    }
}

// The field starts as true, so the rows for 0, "false" and null show that such values are not
// converted to a boolean.
TEST(GroupRead, SwitchesTakeBooleansOnly) {
    const struct {
        const char* value;
        bool result;
    } cases[] = {{"false", false}, {"true", true}, {"1", true}, {"0", true}, {"\"false\"", true}, {"null", true}};
    for (const auto& c : cases) {
        bool on = true;
        read_switch(group_of(c.value), "v", on);
        EXPECT_EQ(on, c.result) << c.value;
    }
}

// The identifier rule cuts to 48 bytes first and checks characters afterwards: 47 letters plus "
// tail" still hold the space after the cut and are refused, while 48 letters plus " tail" lose it
// and pass. Free text is cut without splitting a UTF-8 letter, so 47 bytes plus a two-byte letter
// give 47 bytes, not 48.
TEST(GroupRead, TextRules) {
    const std::string a60(60, 'a');
    const std::string a47(47, 'A');
    const struct {
        const char* rule;
        json value;
        std::string result;
    } cases[] = {
        {"id", json(a60), a60.substr(0, 48)},
        {"id", json("room_2-b"), "room_2-b"},
        {"id", json("gym room"), "old"},
        {"id", json(""), "old"},
        {"id", json("a/b"), "old"},
        {"id", json("caf\xc3\xa9"), "old"},
        {"id", json(std::string(47, 'a') + " tail"), "old"},
        {"id", json(std::string(48, 'a') + " tail"), std::string(48, 'a')},
        {"id", json(5), "old"},
        {"hex", json("#A1b2C3"), "#A1b2C3"},
        {"hex", json("#15805"), "old"},
        {"hex", json("15805cc"), "old"},
        {"hex", json("#15805g"), "old"},
        {"hex", json("#15805cc"), "old"},
        {"hex", json("#abc"), "old"},
        {"hex", json(1580), "old"},
        {"cut", json(a47 + "\xc3\xa7"), a47},
        {"cut", json(std::string(50, 'b')), std::string(48, 'b')},
        {"cut", json(""), "old"},
        {"cut", json("\xc3\xa7\xc3\xa7"), "\xc3\xa7\xc3\xa7"},
        {"cut0", json(""), ""},
        {"cut0", json(a47 + "\xc3\xa7"), a47},
        {"whole", json(std::string(41, 'w')), "old"},
        {"whole", json(std::string(40, 'w')), std::string(40, 'w')},
        {"whole", json(""), "old"},
    };
    for (const auto& c : cases) {
        const json g = json{{"v", c.value}};
        std::string field = "old";
        const std::string rule = c.rule;
        if (rule == "id") read_identifier_field(g, "v", field);
        if (rule == "hex") read_hex_color_field(g, "v", field);
        if (rule == "cut") read_free_text(g, "v", field, 48);
        // Differs from the rule above in one point: an empty text is stored instead of ignored.
        if (rule == "cut0") read_free_text_or_empty(g, "v", field, 48);
        // This reader never shortens: 40 bytes are taken whole, 41 leave the old text.
        if (rule == "whole") read_whole_text(g, "v", field, 1, 40);
        EXPECT_EQ(field, c.result) << rule << " " << group_test::dumped(c.value);
    }
}

bool group_test_is_ab(std::string_view text) { return text == "a" || text == "b"; }

// Case is not folded and blanks are not trimmed, so "B" and " b" both leave the earlier "a" in
// place.
TEST(GroupRead, EnumerationsAreExactAndNeverNormalised) {
    const struct {
        json value;
        std::string result;
    } cases[] = {{json("b"), "b"}, {json("B"), "a"}, {json(" b"), "a"}, {json(1), "a"}, {json(nullptr), "a"}};
    for (const auto& c : cases) {
        std::string field = "a";
        read_enum(json{{"v", c.value}}, "v", field, &group_test_is_ab);
        EXPECT_EQ(field, c.result) << group_test::dumped(c.value);
    }
}

// "small" is also the start of "small-field", and "smal" and "t" are starts of listed words, so a
// prefix comparison would show here. The "tr\0" entry is built with an explicit length of 3, since
// a view made from the bare literal would stop at the NUL and equal "tr".
TEST(GroupRead, AListedWordIsOneOfTheListExactly) {
    static constexpr std::string_view kWords[] = {"mini", "small", "small-field", "tr"};
    const std::pair<std::string_view, bool> cases[] = {
        {"mini", true},    {"small", true}, {"small-field", true}, {"tr", true}, {"Mini", false}, {"small ", false},
        {"smal", false},   {"t", false},    {std::string_view("tr\0", 3), false}, {"", false},
    };
    for (const auto& [text, listed] : cases) EXPECT_EQ(is_listed(kWords, text), listed) << text;
    // An empty list contains nothing, not even the empty text.
    EXPECT_FALSE(is_listed({}, ""));
}

// Looking up a key is meaningful on a JSON object alone; for null, an array, a string or a number
// the readers must return without throwing or writing.
TEST(GroupRead, ReadersLeaveFieldsAloneOnANonObjectGroup) {
    for (const char* text : {"null", "[1,2]", "\"v\"", "3"}) {
        const json g = group_test::parse(text);
        int n = 4;
        std::string s = "x";
        read_rounded_int(g, "v", n, 0, 10);
        read_identifier_field(g, "v", s);
        EXPECT_EQ(n, 4);
        EXPECT_EQ(s, "x");
    }
}

// JSON has no NaN or infinity and nlohmann::json would print them as null, so the second argument
// is written instead. A finite float is widened to double unchanged, which is why the expectation
// is the widened 1.42f and not the literal 1.42.
TEST(GroupRead, NonFiniteFloatsAreWrittenAsTheReadersValue) {
    EXPECT_EQ(finite_or(std::numeric_limits<float>::quiet_NaN(), 0.1f), static_cast<double>(0.1f));
    EXPECT_EQ(finite_or(std::numeric_limits<float>::infinity(), 2.0f), 2.0);
    EXPECT_EQ(finite_or(1.42f, 0.0f), static_cast<double>(1.42f));
}

}  // namespace
}  // namespace quor::jov::detail

namespace quor::jov::detail {
namespace {

// 0.125 is exact in binary, a true tie, and goes to the even digit: "0.12". 0.35f widened lies
// slightly below 0.35 and still prints "0.35". Large values are written out in full, without an
// exponent.
TEST(GroupRead, FixedTwoDecimalsRoundTheExactValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.125, "0.12"}, {static_cast<double>(0.35f), "0.35"}, {0.1, "0.10"}, {2.0, "2.00"},
                 {static_cast<double>(0.50005f), "0.50"}, {1e20, "100000000000000000000.00"}};
    for (const auto& c : cases) EXPECT_EQ(format_fixed2(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace quor::jov::detail
