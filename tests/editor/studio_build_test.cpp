// The texts of a finished project build and the refusal without a project.
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_shell.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Checks which of the three sentences a finished build gets (failed, succeeded, reloaded) in both
// languages. The exit code is decided first: any of the non-zero codes here gives the failure
// text, and that text carries no duration.
TEST(StudioBuild, CompletionTexts) {
    struct Row {
        ProjectBuildKind kind;
        int exit_code;
        double seconds;
        bool turkish;
        bool reloaded;
        std::string expected;
    };
    // The labels come from the program itself, so the rows pin the text around a label and not its
    // wording.
    const std::string en_label = project_build_kind_label(ProjectBuildKind::NativeCmake, false);
    const std::string tr_label = project_build_kind_label(ProjectBuildKind::NativeCmake, true);
    // Seconds are shown rounded to one decimal: 12.345 gives 12.3, 0.04 gives 0.0 and 1.96 gives
    // 2.0. The Turkish letters and the dash are written as UTF-8 bytes; a space follows each
    // escape, because a hex digit there would be read as part of it.
    const Row rows[] = {
        {ProjectBuildKind::NativeCmake, 2, 3.0, false, false, en_label + " failed (exit 2)"},
        {ProjectBuildKind::NativeCmake, 143, 3.0, true, false, tr_label + " hatal\xC4\xB1 bitti (exit 143)"},
        {ProjectBuildKind::NativeCmake, 0, 12.345, false, false, en_label + " succeeded (12.3s)"},
        {ProjectBuildKind::NativeCmake, 0, 0.04, true, false, tr_label + " tamamland\xC4\xB1 (0.0s)"},
        {ProjectBuildKind::NativeCmake, 0, 1.96, false, true, en_label + " (2.0s) \xE2\x80\x94 Live game reloaded!"},
        {ProjectBuildKind::NativeCmake, 0, 1.96, true, true, tr_label + " (2.0s) \xE2\x80\x94 Canl\xC4\xB1 oyun yenilendi!"},
        // a failure is reported as one even when a reload was asked for
        {ProjectBuildKind::NativeCmake, 1, 1.0, false, true, en_label + " failed (exit 1)"},
    };
    for (const Row& row : rows) {
        ProjectBuildCompletion c;
        c.kind = row.kind;
        c.exit_code = row.exit_code;
        c.elapsed_sec = row.seconds;
        EXPECT_EQ(build_completion_message(c, language_of(row.turkish), row.reloaded), row.expected);
    }
}

// Covers the two quiet ends of the build path: a start refused for want of a project, and a poll
// with no build to report.
TEST(StudioBuild, NeedsAProjectAndReportsNothingWithoutABuild) {
    (void)testing::test_home();
    EditorState state;
    StudioShell shell;
    ProjectBuildRunner runner;
    // The refusal depends on an empty project root, so it is cleared here whatever the new state
    // began with.
    state.session.project_root.clear();
    state.language = Language::English;
    EXPECT_FALSE(trigger_project_build(state, shell, runner, ProjectBuildKind::NativeCmake));
    EXPECT_EQ(state.services.log.toast_text, "Open a project first.");
    // Removes the refusal's toast, so that an empty text after the poll proves the poll itself
    // said nothing.
    state.services.log.toast_text.clear();
    poll_project_build_completion(state, shell, runner, nullptr);
    EXPECT_FALSE(shell.last_build);
    EXPECT_TRUE(state.services.log.toast_text.empty());
}

}  // namespace
}  // namespace quor::editor
