// The table of what goes with an old scene is as long as its rows, and each kind has its row: a table with any one
// row left out, its rows out of order or a row without its forget does not compile. Shown by compiling small
// sources with the project's compiler, from the rows of the studio's own table.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/operations/forget_old_scene.h"
#include "quor_source_dir.h"
#include "tests/compile_probe.h"

namespace quor::editor {
namespace {

/// One row of a table in a source: the kind by its number, its name, and a forget that does nothing (or none).
std::string row_text(const OldScenePart& part, bool with_forget = true) {
    return "    {static_cast<OldSceneKind>(" + std::to_string(static_cast<unsigned>(part.kind)) + "), \"" +
           std::string(part.name) + "\", " + (with_forget ? "&forget_nothing" : "nullptr") + "},\n";
}

/// A source that builds a table of `rows` as the studio builds its own.
std::string table_source(const std::string& rows) {
    return "#include \"editor/operations/forget_old_scene.h\"\n"
           "namespace quor::editor {\n"
           "void forget_nothing(const OldSceneHolders&) {}\n"
           "constexpr auto kRows = old_scene_table({\n" +
           rows + "});\n}\n";
}

TEST(ForgetTableRows, ATableWithoutAnyOneOfItsRowsDoesNotCompile) {
    const std::span<const OldScenePart> parts = old_scene_parts();
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(OldSceneKind::Count));
    struct Case {
        std::string what;
        std::string rows;
        bool compiles;
    };
    std::vector<Case> cases;
    std::string all;
    for (const OldScenePart& part : parts) all += row_text(part);
    cases.push_back({"every row", all, true});
    for (std::size_t left_out = 0; left_out < parts.size(); ++left_out) {
        std::string rows;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (i != left_out) rows += row_text(parts[i]);
        cases.push_back({"without the " + std::string(parts[left_out].name) + " row", rows, false});
    }
    std::string swapped = row_text(parts[1]) + row_text(parts[0]);
    std::string no_forget = row_text(parts[0], false);
    for (std::size_t i = 2; i < parts.size(); ++i) swapped += row_text(parts[i]);
    for (std::size_t i = 1; i < parts.size(); ++i) no_forget += row_text(parts[i]);
    cases.push_back({"the first two rows swapped", swapped, false});
    cases.push_back({"a row without its forget", no_forget, false});

    std::vector<std::string> sources;
    for (const Case& c : cases) sources.push_back(table_source(c.rows));
    const std::vector<quor::testing::CompileOutcome> outcomes = quor::testing::compile_sources("quor_forget_table", sources);
    ASSERT_EQ(outcomes.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string& said = outcomes[i].said;
        EXPECT_EQ(outcomes[i].compiles, cases[i].compiles) << cases[i].what << "\n" << said;
        // Refused by the table's own check, not for anything else in the source.
        if (!cases[i].compiles) {
            EXPECT_NE(said.find("old_scene_row_missing"), std::string::npos) << cases[i].what << "\n" << said;
        }
    }
}

}  // namespace
}  // namespace quor::editor
