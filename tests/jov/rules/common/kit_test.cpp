/*
 * Pins down the exact results of small shared helpers: JSON dumping and line-wise JSON writing,
 * rounding, saturating and clamping arithmetic, hashing, fused sums, text trimming and binary
 * snapshot fields. The tests are independent of each other and share only the two non-finite
 * constants. Much of the attention goes to the edges, such as NaN, infinity, integer limits,
 * broken UTF-8 and short buffers, and to where each helper sends them. Text, hash and byte
 * expectations are literal, so a change in format or rounding shows up here.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/audit_lines.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/fma_sum.h"
#include "jov/rules/common/fnv1a.h"
#include "jov/rules/common/rounding.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/snapshot_io.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(AuditDump, WritesSortedKeysTwoSpacesAndNoNullForNonFiniteNumbers) {
    nlohmann::json j;
    j["format"] = "X1";
    j["b"] = kNaN;
    j["a"] = nlohmann::json::array({1.0, kInf, 0.5});
    // Widening a float keeps its binary value, so 0.48f prints as 0.47999998927116394 and not as
    // 0.48.
    j["w"] = widened_or(0.48f);
    const std::string text = detail::json_dump_pretty(j, 0.0);
    EXPECT_EQ(text,
              "{\n  \"a\": [\n    1.0,\n    0.0,\n    0.5\n  ],\n  \"b\": 0.0,\n  \"format\": \"X1\",\n"
              "  \"w\": 0.47999998927116394\n}");
    // nlohmann::json writes non-finite numbers as null by default, so they have to be replaced
    // before the dump.
    EXPECT_EQ(text.find("null"), std::string::npos);
}

TEST(AuditDump, ReplacesInvalidUtf8InsteadOfThrowing) {
    nlohmann::json j;
    // The literal is split because a hex escape takes all following hex digits, and "b" is one. A
    // strict dump would throw on the 0xFF byte; here it becomes U+FFFD, the bytes EF BF BD.
    j["id"] = std::string("a\xff" "b");
    EXPECT_EQ(detail::json_dump_pretty(j, 0.0), "{\n  \"id\": \"a\xEF\xBF\xBD" "b\"\n}");
}

TEST(AuditDump, SanitiseUsesTheFieldDefault) {
    nlohmann::json j = {{"x", kNaN}, {"y", {{"z", -kInf}}}};
    // Works in place and descends into nested objects, so z is replaced as well as x.
    detail::json_replace_non_finite(j, 7.5);
    EXPECT_EQ(j["x"].get<double>(), 7.5);
    EXPECT_EQ(j["y"]["z"].get<double>(), 7.5);
    EXPECT_EQ(finite_or(kNaN, 2.0), 2.0);
    EXPECT_EQ(finite_or(3.0, 2.0), 3.0);
    EXPECT_EQ(widened_or(std::numeric_limits<float>::infinity(), 1.0), 1.0);
}

TEST(AuditLines, EscapesQuotesBackslashesAndControlBytesButKeepsPlainIds) {
    const struct {
        std::string in, out;
    } rows[] = {
        {"chase", "chase"},
        {"x\", \"format\": \"EVIL", "x\\\", \\\"format\\\": \\\"EVIL"},
        {"a\\b", "a\\\\b"},
        {"l1\nl2\t\x01", "l1\\nl2\\t\\u0001"},
        {"Quor Athletic FC \xC2\xB7 \xC4\xB0K\xC4\xB0NC\xC4\xB0", "Quor Athletic FC \xC2\xB7 \xC4\xB0K\xC4\xB0NC\xC4\xB0"},
        {"bad\xC3", "bad\xEF\xBF\xBD"},
    };
    for (const auto& r : rows) EXPECT_EQ(json_escape(r.in), r.out) << r.in;
}

TEST(AuditLines, FormatsNumbersLikePercentG) {
    // Six significant digits, as with plain %g: 1e6 switches to exponent form, while -0.0001 is
    // still written out. Non-finite input gives the fallback, which is 0 unless the caller passes
    // another.
    const struct {
        double in;
        const char* out;
    } rows[] = {{0.769693456, "0.769693"}, {30000, "30000"}, {1e6, "1e+06"}, {0.5, "0.5"},
                {-0.0001, "-0.0001"},      {1.59655, "1.59655"}, {kNaN, "0"}, {kInf, "0"}};
    for (const auto& r : rows) EXPECT_EQ(format_g(r.in), r.out);
    EXPECT_EQ(format_g(kNaN, 0.5), "0.5");
}

TEST(AuditLines, WritesOneKeyPerLineWithoutFinalNewline) {
    AuditLineWriter w;
    // Calls chain and keys keep call order, unlike the sorted dump above. The text given to raw
    // goes in unquoted, so the caller has to supply valid JSON.
    w.text("format", "QUORX1").number("gain", 0.25).integer("count", -3).unsigned_integer("u", 7).boolean("ok", true).raw(
        "list", "[1, 2]");
    EXPECT_EQ(w.finish(),
              "{\n  \"format\": \"QUORX1\",\n  \"gain\": 0.25,\n  \"count\": -3,\n  \"u\": 7,\n  \"ok\": true,\n"
              "  \"list\": [1, 2]\n}");
    EXPECT_EQ(AuditLineWriter{}.finish(), "{\n}");
    // A hostile value stays one valid string.
    AuditLineWriter hostile;
    hostile.text("preset", "x\", \"format\": \"EVIL").number("n", kNaN);
    const auto parsed = nlohmann::json::parse(hostile.finish());
    // Two keys show that the "format" inside the value did not become a key of its own. The parse
    // also covers the NaN, since a bare nan is not JSON and would make it throw.
    EXPECT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed["preset"], "x\", \"format\": \"EVIL");
}

TEST(Rounding, HalvesGoAwayFromZero) {
    EXPECT_EQ(round_half_away(2.5), 3.0);
    EXPECT_EQ(round_half_away(-2.5), -3.0);
    // Rounding halves to even would give 88 here, so this value tells the two rules apart.
    EXPECT_EQ(round_half_away(88.5), 89.0);
    // 0.3125 is exact in binary, so the tie at three places is a real one and goes up to 0.313.
    EXPECT_EQ(round_half_away_to(0.3125, 3), 0.313);
    EXPECT_EQ(round_half_away_to(-1.25, 1), -1.3);
    EXPECT_EQ(round_half_away_to(12.345, 0), 12.0);
}

TEST(Saturating, IntegerMathNeverOverflows) {
    EXPECT_EQ(add_sat_i32(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(sub_sat_i32(INT32_MIN, 1), INT32_MIN);
    EXPECT_EQ(mul_sat_i32(INT32_MAX, 60), INT32_MAX);
    // The sign of the true product picks the limit, so a negative overflow ends at the minimum.
    EXPECT_EQ(mul_sat_i32(INT32_MIN, 60), INT32_MIN);
    EXPECT_EQ(add_sat_u32(UINT32_MAX, 1), UINT32_MAX);
    EXPECT_EQ(add_sat_i64(INT64_MAX, 5), INT64_MAX);
    EXPECT_EQ(sub_sat_i64(INT64_MIN, 5), INT64_MIN);
    EXPECT_EQ(mul_sat_i64(INT64_MIN, 2), INT64_MIN);
    EXPECT_EQ(mul_sat_i64(-4, -5), 20);
    EXPECT_EQ(saturate_u32(-1), 0u);
}

TEST(Saturating, DoublesMapNaNToZeroAndClamp) {
    // A plain cast of NaN or of an out-of-range double to an integer is undefined behaviour in
    // C++, so these cases must be settled before converting.
    EXPECT_EQ(double_to_i32(kNaN), 0);
    EXPECT_EQ(double_to_i32(1e12), INT32_MAX);
    EXPECT_EQ(double_to_i32(-kInf), INT32_MIN);
    // double_to_i32 drops the fraction, giving -2 for -2.9, whereas round_to_i32 below takes -2.5
    // to -3.
    EXPECT_EQ(double_to_i32(-2.9), -2);
    EXPECT_EQ(double_to_u32(-5.0), 0u);
    EXPECT_EQ(double_to_i64(1e300), INT64_MAX);
    EXPECT_EQ(round_to_i32(-2.5), -3);
    EXPECT_EQ(round_to_i64(kNaN), 0);
}

TEST(Clamp, EachClampSaysWhereNonFiniteValuesGo) {
    // NaN compares unequal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(clamp_keep_nan(kNaN, 0.0, 1.0)));
    EXPECT_EQ(clamp_keep_nan(kInf, 0.0, 1.0), 1.0);
    EXPECT_EQ(clamp_keep_nan(-kInf, 0.0, 1.0), 0.0);
    EXPECT_EQ(clamp_nan_low(-kInf, 0.15, 3.0), 0.15);
    EXPECT_EQ(clamp_non_finite_to(kInf, -1.0, 1.0, 0.5), 0.5);
    EXPECT_EQ(clamp_nan_low_f(std::numeric_limits<float>::infinity(), 0.0f, 1.5f), 1.5f);
    EXPECT_EQ(clamp_non_finite_low(kNaN, 0.15, 3.0), 0.15);
    // The clamps differ at +infinity: this one sends it to the low bound 0.15, while clamp_nan_low
    // on the next line gives the high bound 3.0. Swapping one for the other changes results
    // without any compile error.
    EXPECT_EQ(clamp_non_finite_low(kInf, 0.15, 3.0), 0.15);
    EXPECT_EQ(clamp_nan_low(kInf, 0.15, 3.0), 3.0);
    EXPECT_EQ(clamp_non_finite_to(kNaN, -1.0, 1.0, 1.0), 1.0);
    EXPECT_EQ(clamp01_non_finite_low(2.0), 1.0);
    EXPECT_EQ(clamp_non_finite_low_f(-0.5f, 0.0f, 1.0f), 0.0f);
}

TEST(Fnv1a, MatchesTheKnownValues) {
    EXPECT_EQ(fnv1a_u32(""), 2166136261u);
    EXPECT_EQ(fnv1a_u32("a"), 0xE40C292Cu);
    EXPECT_EQ(fnv1a_u32("1:Keeper"), 1168078076u);
    EXPECT_EQ(stable_tactical_fnv1a_u32("foobar"), 0xBF9CF968u);
    // The running hash is the whole state, so hashing "foo" and continuing with "bar" equals
    // hashing "foobar" in one go. The differently named variant has to agree with that.
    EXPECT_EQ(morale_fnv1a_u32("foobar"), fnv1a_u32_continue(fnv1a_u32("foo"), "bar"));
}

TEST(FmaSum, AccumulatesLeftToRightWithEachLaterProductFused) {
    const double a = 0.1, b = 0.7, c = 0.3, d = 0.9;
    // The first product is rounded on its own and the later one is fused onto it. The comparison
    // is exact, so reordering the terms or using plain multiply and add can change the last bit
    // and fail.
    EXPECT_EQ(weighted_sum_fma({{a, b}, {c, d}}), std::fma(c, d, a * b));
    EXPECT_EQ(weighted_sum_fma({{1.0, 0.25}, {1.0, 0.5}}), 0.75);
    EXPECT_EQ(weighted_sum_fma({}), 0.0);
    EXPECT_EQ(blend_fma(1.08, 0.92, 1.0), std::fma(0.92 - 1.08, 1.0, 1.08));
    EXPECT_EQ(blend_fma(2.0, 4.0, 0.0), 2.0);
    EXPECT_EQ(mul_add(2.0, 3.0, 1.0), 7.0);
}

TEST(TextCut, NeverSplitsACharacterAndTrimsBlanks) {
    EXPECT_EQ(utf8_cut("abc", 8), "abc");
    // The limit counts bytes. The last character takes bytes 3 and 4, so a limit of 3 drops it
    // whole and gives "ab".
    EXPECT_EQ(utf8_cut("ab\xC3\xA7", 3), "ab");
    EXPECT_EQ(utf8_cut("ab\xC3\xA7", 4), "ab\xC3\xA7");
    EXPECT_EQ(utf8_cut_copy("\xE2\x82\xAC\xE2\x82\xAC", 5), "\xE2\x82\xAC");
    EXPECT_EQ(trim_copy(" \t\n\v\f\r a b \r\n"), "a b");
    EXPECT_EQ(trim_copy(" \t "), "");
    // Only ASCII letters change; the two bytes of the last character stay as they are.
    EXPECT_EQ(to_lower_ascii("DaDa VA \xC4\xB0"), "dada va \xC4\xB0");
}

TEST(SampleNames, ClubFormsAgree) {
    // The folded name is a separate constant, so it has to be changed together with the club name.
    EXPECT_EQ(to_lower_ascii(trim_copy(kSampleClubName)), kSampleClubFolded);
    EXPECT_EQ(kSignatureHairKey.size(), 7u);
    for (const auto& n : kSampleCoachGivenNames) EXPECT_FALSE(n.empty());
    for (const auto& n : kSampleCoachFamilyNames) EXPECT_FALSE(n.empty());
}

TEST(SnapshotIo, ReadsWhatItWritesAndRefusesShortOrOversizedFields) {
    std::vector<std::uint8_t> buf;
    write_raw(buf, "MAGIC");
    write_str(buf, "clip");
    write_f64(buf, -1.5);
    write_u32(buf, 0x01020304u);
    write_i32(buf, -2);
    ASSERT_EQ(buf.size(), 5u + 8u + 8u + 4u + 4u);
    // write_raw adds no length, so the text field starts at offset 5 with its four-byte length,
    // low byte first. The u32 starts at 5 + 8 + 8 = 21, again with its lowest byte, 0x04.
    EXPECT_EQ(buf[5], 4);
    EXPECT_EQ(buf[21], 0x04);
    std::size_t pos = 5;
    std::string s;
    double d = 0;
    std::uint32_t u = 0;
    std::int32_t i = 0;
    EXPECT_TRUE(read_str(buf.data(), buf.size(), pos, s));
    EXPECT_EQ(s, "clip");
    EXPECT_TRUE(read_f64(buf.data(), buf.size(), pos, d));
    EXPECT_EQ(d, -1.5);
    EXPECT_TRUE(read_u32(buf.data(), buf.size(), pos, u));
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_TRUE(read_i32(buf.data(), buf.size(), pos, i));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(pos, buf.size());
    // Nothing left: every reader refuses and leaves pos alone.
    EXPECT_FALSE(read_str(buf.data(), buf.size(), pos, s));
    EXPECT_FALSE(read_f64(buf.data(), buf.size(), pos, d));
    EXPECT_EQ(pos, buf.size());
    // pos is still 29 and the size is 0, so the bounds check has to cope with a position past the
    // end and must not touch the null pointer.
    EXPECT_FALSE(read_str(nullptr, 0, pos, s));
}

TEST(SnapshotIo, TextCapIs512AndALongerOneFailsAfterTheLengthWord) {
    // The cap belongs to the reader: write_str stores all 513 characters, and read_str then
    // refuses the length. By that time pos has moved past the length word, so after a failure it
    // no longer marks the start of the field.
    for (const std::size_t n : {512u, 513u}) {
        std::vector<std::uint8_t> buf;
        write_str(buf, std::string(n, 'x'));
        std::size_t pos = 0;
        std::string out = "kept";
        const bool ok = read_str(buf.data(), buf.size(), pos, out);
        EXPECT_EQ(ok, n == 512);
        if (!ok) {
            EXPECT_EQ(pos, 4u);
            EXPECT_EQ(out, "kept");
        }
    }
    std::vector<std::uint8_t> cut;
    write_str(cut, "abcdef");
    // The length word still says 6 but five bytes follow, so the read fails after the length, as
    // with an oversized text.
    cut.pop_back();
    std::size_t pos = 0;
    std::string out;
    EXPECT_FALSE(read_str(cut.data(), cut.size(), pos, out));
    EXPECT_EQ(pos, 4u);
}

TEST(SnapshotIo, NonFiniteDoubleIsStoredButRefused) {
    std::vector<std::uint8_t> buf;
    write_f64(buf, kInf);
    std::size_t pos = 0;
    double d = 0;
    EXPECT_FALSE(read_f64(buf.data(), buf.size(), pos, d));
    // Unlike a refused text, a refused double has already been written to the output and pos has
    // moved past its 8 bytes. Callers must go by the return value, not by d or pos.
    EXPECT_TRUE(std::isinf(d));
    EXPECT_EQ(pos, 8u);
}

}  // namespace
}  // namespace quor::jov
