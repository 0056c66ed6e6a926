// A row taken by its name is looked up while compiling: it stays that row when rows are added above it, and a
// name that no row has, or that two rows have, stops the build. The refusals are shown by compiling small
// sources with the project's compiler.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/common/field_table.h"
#include "quor_source_dir.h"
#include "tests/compile_probe.h"

namespace quor::jov {
namespace {

struct Pair {
    float first = 0.0f;
    float second = 0.0f;
};

constexpr Field<Pair> kPairFields[] = {
    field<&Pair::first>("first"),
    field<&Pair::second>("second"),
};
// The same rows with one added above them.
constexpr Field<Pair> kPairFieldsGrown[] = {
    result_row<Pair>("sum", [](const Pair& p) -> GroupValue { return double{p.first + p.second}; }),
    field<&Pair::first>("first"),
    field<&Pair::second>("second"),
};

TEST(RowNamed, TheRowOfANameStaysItsRowWhenRowsAreAddedAboveIt) {
    static_assert(&row_named(kPairFields, "second") == &kPairFields[1]);
    static_assert(&row_named(kPairFieldsGrown, "second") == &kPairFieldsGrown[2]);
    static_assert(&row_named(kPairFieldsGrown, "first") == &kPairFieldsGrown[1]);
    Pair p{1.0f, 2.0f};
    EXPECT_EQ(std::get<float*>(field_value(row_named(kPairFieldsGrown, "second"), p)), &p.second);
}

TEST(RowNamed, ANameNoRowHasOrTwoRowsHaveDoesNotCompile) {
    const struct {
        const char* what;
        std::string_view rows;
        std::string_view name;
        bool compiles;
    } cases[] = {
        {"a name one row has", R"(field<&Pair::first>("first"), field<&Pair::second>("second"))", "second", true},
        {"a name no row has", R"(field<&Pair::first>("first"), field<&Pair::second>("second"))", "third", false},
        {"a name cut short", R"(field<&Pair::first>("first"), field<&Pair::second>("second"))", "secon", false},
        {"a name two rows have", R"(field<&Pair::first>("first"), field<&Pair::second>("first"))", "first", false},
    };
    std::vector<std::string> sources;
    for (const auto& c : cases) {
        sources.push_back(std::string("#include \"jov/rules/common/field_table.h\"\n"
                                      "namespace quor::jov {\n"
                                      "struct Pair { float first = 0.0f; float second = 0.0f; };\n"
                                      "inline constexpr Field<Pair> kRows[] = {") +
                          std::string(c.rows) + "};\n" +
                          "inline constexpr const Field<Pair>& kRow = row_named(kRows, \"" + std::string(c.name) +
                          "\");\n}\n");
    }
    const std::vector<quor::testing::CompileOutcome> outcomes = quor::testing::compile_sources("quor_row_named", sources);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const std::string& said = outcomes[i].said;
        EXPECT_EQ(outcomes[i].compiles, c.compiles) << c.what << "\n" << said;
        // Refused for the name, not for anything else in the source.
        if (!c.compiles) {
            EXPECT_NE(said.find("row_does_not_fit"), std::string::npos) << c.what << "\n" << said;
        }
    }
}

}  // namespace
}  // namespace quor::jov
