// A row taken by its name is looked up while compiling: it stays that row when rows are added above it, and a
// name that no row has, or that two rows have, stops the build. The refusals are shown by compiling small
// sources with the project's compiler.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "jov/rules/common/field_table.h"
#include "quor_source_dir.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;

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
    const fs::path dir = fs::temp_directory_path() / ("quor_row_named_" + std::to_string(::getpid()));
    fs::create_directories(dir);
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
    for (const auto& c : cases) {
        const fs::path source = dir / "row.cpp", log = dir / "row.log";
        std::ofstream(source) << "#include \"jov/rules/common/field_table.h\"\n"
                                 "namespace quor::jov {\n"
                                 "struct Pair { float first = 0.0f; float second = 0.0f; };\n"
                                 "inline constexpr Field<Pair> kRows[] = {" << c.rows << "};\n"
                                 "inline constexpr const Field<Pair>& kRow = row_named(kRows, \"" << c.name << "\");\n"
                                 "}\n";
        const std::string command = std::string(QUOR_CXX_COMPILER) + " -std=c++20 -fsyntax-only -I'" +
                                    QUOR_SOURCE_DIR + "' '" + source.string() + "' >'" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::stringstream said;
        said << std::ifstream(log).rdbuf();
        EXPECT_EQ(status == 0, c.compiles) << c.what << "\n" << said.str();
        // Refused for the name, not for anything else in the source.
        if (!c.compiles) {
            EXPECT_NE(said.str().find("row_does_not_fit"), std::string::npos) << c.what << "\n" << said.str();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace quor::jov
