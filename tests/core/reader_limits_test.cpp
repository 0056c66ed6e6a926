// The shared limits every reader of outside bytes goes through: float narrowing, unit rotations,
// nesting depth and the number a writer puts for a non-finite value.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/input_map.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "engine/core/math.h"

namespace quor {
namespace {

constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ReaderLimits, NarrowingToFloatSaturatesAtTheLargestFiniteFloat) {
    struct Row {
        double in;
        float out;
    };
    // Covers values beyond the float range, both infinities, ordinary numbers and the largest
    // float written as a double. 1e-50 is below the smallest subnormal float and becomes 0.
    const Row rows[] = {{1e39, kFloatMax},   {-1e39, -kFloatMax}, {kInf, kFloatMax}, {-kInf, -kFloatMax},
                        {1e300, kFloatMax},  {0.1, 0.1f},         {-2.5, -2.5f},     {3.4028234663852886e38, kFloatMax},
                        {1e-50, 0.0f}};
    for (const auto& row : rows) EXPECT_EQ(narrow_to_float(row.in), row.out) << row.in;
    // NaN equals nothing, itself included, so it can't be a row of the table.
    EXPECT_TRUE(std::isnan(narrow_to_float(kNaN)));
}

TEST(ReaderLimits, UnitQuatIsFiniteUnitOrIdentity) {
    struct Row {
        double x, y, z, w;
        Quat out;
    };
    // The large rows need scaling before anything is squared or narrowed: 1e308 squared overflows
    // a double, and 1e39 doesn't fit a float. Zero length, a tiny length such as 1e-7, and any NaN
    // or infinity give the identity.
    const Row rows[] = {
        {1e39, 0, 0, 1, {1.0f, 0.0f, 0.0f, 1e-39f}},
        {0, 1e20, 0, 1, {0.0f, 1.0f, 0.0f, 1e-20f}},
        {1e308, -1e308, 1e308, -1e308, {0.5f, -0.5f, 0.5f, -0.5f}},
        {0, 0, 0, 0, {}},
        {kNaN, 0, 0, 1, {}},
        {kInf, 0, 0, 1, {}},
        {1e-7, 0, 0, 0, {}},
        {0, 0, 0, 2, {0, 0, 0, 1}},
        {0, 1, 0, 1, {0.0f, 0.70710677f, 0.0f, 0.70710677f}},
        // Already unit within a few float steps: kept as it is.
        {0.0, 0.7071067690849304, 0.0, 0.7071067690849304, {0.0f, 0.70710677f, 0.0f, 0.70710677f}},
        {0.5, 0.5, 0.5, 0.5000001, {0.5f, 0.5f, 0.5f, 0.5000001f}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(unit_quat(row.x, row.y, row.z, row.w), row.out) << row.x << ' ' << row.y << ' ' << row.z << ' ' << row.w;
}

TEST(ReaderLimits, UnitQuatOfItsOwnResultChangesNothing) {
    for (const Quat& q : {Quat{0.1f, 0.2f, 0.3f, 0.4f}, Quat{0, 1, 0, 1}, Quat{3, -1, 7, 0.25f}, Quat{1e-3f, 0, 0, 1e-3f}}) {
        const Quat once = unit_quat(q.x, q.y, q.z, q.w);
        // Exact equality: a rotation that is normalised again on each load must not drift.
        EXPECT_EQ(unit_quat(once.x, once.y, once.z, once.w), once);
    }
}

TEST(ReaderLimits, NestingDepthIsFoundOutsideStringsOnly) {
    struct Row {
        std::string text;
        std::size_t limit;
        // Index of the first bracket that goes past the limit, or npos. In {"a":{"b":[1]}} with
        // limit 2, the third opener is at index 10.
        std::size_t overrun;
    };
    const std::size_t none = std::string::npos;
    const Row rows[] = {
        {"[[[]]]", 3, none},
        {"[[[[]]]]", 3, 3},
        {R"({"a":{"b":[1]}})", 2, 10},
        {R"(["[[[[[[", "\"[[[["])", 1, none},
        {R"(["\\", [[]]])", 2, 8},
        {"]]]][[", 1, 5},  // stray closers do not lend depth
        {"", 0, none},
    };
    for (const auto& row : rows) EXPECT_EQ(detail::json_depth_overrun(row.text, row.limit), row.overrun) << row.text;
}

TEST(ReaderLimits, ParsingRefusesNestingBeyondTheLimitWithAReason) {
    std::string error;
    EXPECT_TRUE(detail::json_parse(std::string(256, '[') + std::string(256, ']'), &error)) << error;
    // 256 levels are accepted and one more is refused, so the limit is inclusive.
    EXPECT_FALSE(detail::json_parse(std::string(257, '[') + std::string(257, ']'), &error));
    EXPECT_NE(error.find("nesting deeper than 256 levels"), std::string::npos) << error;
    // The brackets are never closed, and the answer is a discarded value with no error text asked
    // for.
    EXPECT_TRUE(detail::json_parse_bounded_or_discarded(std::string(100000, '[')).is_discarded());
}

TEST(ReaderLimits, WritersPutTheFieldsDefaultForANonFiniteNumber) {
    EXPECT_EQ(finite_or(kNaN, 0.15), 0.15);
    EXPECT_EQ(finite_or(-kInf, 60.0), 60.0);
    EXPECT_EQ(finite_or(2.5, 60.0), 2.5);

    InputMap map;
    map.analog_deadzone = std::numeric_limits<float>::quiet_NaN();
    map.mouse_sensitivity = std::numeric_limits<float>::infinity();
    InputMap back;
    // These start values differ from the defaults, so a field that the writer left out would stay
    // at 0.3 or 3 and fail the checks below.
    back.analog_deadzone = 0.3f;
    back.mouse_sensitivity = 3.0f;
    ASSERT_TRUE(back.apply_json(map.to_json_pretty()));
    EXPECT_EQ(back.analog_deadzone, 0.15f);
    EXPECT_EQ(back.mouse_sensitivity, 1.0f);
}

}  // namespace
}  // namespace quor
