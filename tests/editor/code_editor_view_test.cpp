// The code editor tab's actions on the open files: the find bar's opening (also by Ctrl+F), Replace All and match
// stepping on the active tab, the go-to line, the edit buffer's growth, the status line, layer colours and which
// build buttons show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/shell/code_editor_view.h"
#include "editor/editor_state.h"
#include "editor/commands/studio_keys.h"
#include "editor/shell/studio_shell.h"
#include "editor/views/text_buffer.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// GoogleTest builds a new fixture object for each test, so the state and the shell start fresh
// every time; only the static counter carries over.
class CodeEditorViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter gives each test in a run its own folder. It starts at 0 again in the next
        // run, so a folder of the same name may be left over and is removed first.
        root_ = testing::test_home() / ("code-view-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        // An ofstream creates no folders, so src has to exist before open() writes into it.
        std::filesystem::create_directories(root_ / "src");
        state_.session.project_root = root_;
        // The toasts are compared word for word, so the language is fixed here and a test that
        // wants Turkish sets it itself.
        state_.language = Language::English;
    }
    void open(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the file is selected. Binary mode keeps the line endings as given.
        std::ofstream(root_ / rel, std::ios::binary) << text;
        ASSERT_TRUE(select_project_file(state_, shell_, rel));
    }
    static inline int counter_ = 0;
    std::filesystem::path root_;
    EditorState state_;
    StudioShell shell_;
};

TEST(CodeEditorView, StartValues) {
    const CodeEditorView v;
    EXPECT_FALSE(v.syntax_view || v.find_open || v.find_focus_request || v.case_sensitive);
    EXPECT_EQ(text_of(v.find_text), "");
    EXPECT_EQ(text_of(v.replace_text), "");
    EXPECT_EQ(v.current_match, 0);
    EXPECT_EQ(v.go_to_line, 1);
    EXPECT_EQ(text_of(v.new_file_path), "scripts/gameplay.ts");
}

TEST(CodeEditorView, TextBuffersCutWithoutSplittingLetters) {
    struct Row {
        std::string text;
        std::string expected;
    };
    // A four-byte buffer keeps three bytes.
    const Row rows[] = {
        {"abc", "abc"},
        {"abcd", "abc"},
        {"a\xC4\x9F" "b", "a\xC4\x9F"},   // a, ğ (two bytes): exactly three bytes
        {"ab\xC4\x9F", "ab"},             // ğ would be cut in half: left out
        {"", ""},
    };
    for (const Row& r : rows) {
        // The buffer starts full, so a shorter or empty text passes only if it really ends the old
        // one.
        TextBuffer<4> b = make_text_buffer<4>("zzz");
        set_text_buffer(b, r.text);
        EXPECT_EQ(text_of(b), r.expected) << r.text;
        // The last byte is kept for the terminator, however long the text was.
        EXPECT_EQ(b[3], '\0');
    }
}

TEST_F(CodeEditorViewTest, CtrlFOpensTheFindBarWithFocusOnTheCodeTab) {
    StudioKeyPress key;
    key.name = "F";
    key.command = true;
    apply_studio_key(state_, shell_, key, nullptr);
    EXPECT_TRUE(shell_.code.view.find_open);
    EXPECT_TRUE(shell_.code.view.find_focus_request);
    EXPECT_EQ(state_.dock.requested_tool_tab, "project_code");
    // Pressed again it keeps the bar open (the header's button is the one that flips it).
    shell_.code.view.find_focus_request = false;
    // The focus request was cleared by hand just before, so finding it set again shows that the
    // second press asks for focus too.
    apply_studio_key(state_, shell_, key, nullptr);
    EXPECT_TRUE(shell_.code.view.find_open && shell_.code.view.find_focus_request);

    CodeEditorView v;
    toggle_code_find_bar(v);
    EXPECT_TRUE(v.find_open && v.find_focus_request);
    // Cleared so that the check after closing can tell a new request from the one made on opening.
    v.find_focus_request = false;
    toggle_code_find_bar(v);
    EXPECT_FALSE(v.find_open);
    EXPECT_FALSE(v.find_focus_request);  // closing asks for nothing
}

TEST_F(CodeEditorViewTest, ReplaceAllOnTheActiveTab) {
    struct Row {
        std::string text, find, replace;
        bool case_sensitive;
        std::string expected;
        std::size_t count;
        std::string toast;
    };
    const Row rows[] = {
        {"aaaa", "aa", "b", false, "bb", 3, "3 matches replaced"},  // overlapping matches count, are skipped
        {"Foo foo FOO", "foo", "x", false, "x x x", 3, "3 matches replaced"},
        {"Foo foo FOO", "foo", "x", true, "Foo x FOO", 1, "1 matches replaced"},
        {"abc", "zz", "y", false, "abc", 0, ""},  // no match: nothing changes, no toast
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text + " / " + r.find);
        // Each row gets a file name of its own, so its tab starts with the row's text and not with
        // what an earlier replacement left.
        open("src/menu" + std::to_string(n++) + ".ts", r.text);
        // The row without a match expects an empty toast, and one left from the row before would
        // break that.
        state_.services.log.toast_text.clear();
        set_text_buffer(shell_.code.view.find_text, r.find);
        set_text_buffer(shell_.code.view.replace_text, r.replace);
        shell_.code.view.case_sensitive = r.case_sensitive;
        // The return value counts the matches found, not the replacements made: "aaaa" returns 3
        // although only two places change.
        EXPECT_EQ(replace_all_in_active_tab(state_, shell_), r.count);
        const OpenCodeTab* tab = active_code_tab_ptr(shell_);
        EXPECT_EQ(tab->text, r.expected);
        EXPECT_EQ(tab->modified, r.count > 0);
        // The shell lives across the rows, so this flag could still be set from an earlier one; it
        // is checked only after a replacement.
        if (r.count > 0) {
            EXPECT_TRUE(shell_.code.legacy.modified);
        }
        EXPECT_EQ(state_.services.log.toast_text, r.toast);
    }
    state_.language = Language::Turkish;
    // The toast follows the language held in the state when the replacement runs. Case sensitivity
    // is still off from the last row, and the overlapping matches again count as 3.
    open("src/menu_tr.ts", "aaaa");
    set_text_buffer(shell_.code.view.find_text, "aa");
    replace_all_in_active_tab(state_, shell_);
    EXPECT_EQ(state_.services.log.toast_text, "3 eşleşme değiştirildi");
}

TEST_F(CodeEditorViewTest, ReplaceAllLeavesReadOnlyFilesAlone) {
    open("src/menu.ts", "aaaa");
    set_text_buffer(shell_.code.view.find_text, "a");
    // Read-only comes from two places, the project's summary and the tab itself, and either one
    // alone must stop the replacement. The summary flag is put back to false below so that the
    // second check rests on the tab's flag only.
    shell_.projects.index.summary.read_only_source = true;
    EXPECT_EQ(replace_all_in_active_tab(state_, shell_), 0u);
    EXPECT_EQ(active_code_tab_ptr(shell_)->text, "aaaa");
    shell_.projects.index.summary.read_only_source = false;
    active_code_tab_ptr(shell_)->read_only = true;  // over 512 KB
    EXPECT_EQ(replace_all_in_active_tab(state_, shell_), 0u);
    EXPECT_FALSE(active_code_tab_ptr(shell_)->modified);
}

TEST_F(CodeEditorViewTest, MatchSteppingWrapsAndSetsTheGoToLine) {
    open("src/menu.ts", "x\nfoo\nbar foo\n\nfoo");
    set_text_buffer(shell_.code.view.find_text, "foo");
    struct Step {
        bool forward;
        int match;
        int line;
    };
    // Matches on lines 2, 3 and 5. "<" on the first jumps to the last.
    const Step steps[] = {{false, 2, 5}, {true, 0, 2}, {true, 1, 3}, {true, 2, 5}, {true, 0, 2}};
    for (const Step& s : steps) {
        step_code_find_match(shell_, s.forward);
        EXPECT_EQ(shell_.code.view.current_match, s.match);
        EXPECT_EQ(shell_.code.view.go_to_line, s.line);
    }
    // A stale index beyond the matches is held first.
    shell_.code.view.current_match = 40;
    // With three matches, 40 is held to 2 and the step wraps to 0; without the hold, 41 modulo 3
    // would land on 2.
    step_code_find_match(shell_, true);
    EXPECT_EQ(shell_.code.view.current_match, 0);
    // No matches: nothing moves.
    set_text_buffer(shell_.code.view.find_text, "zzz");
    shell_.code.view.go_to_line = 7;
    step_code_find_match(shell_, true);
    EXPECT_EQ(shell_.code.view.go_to_line, 7);
}

TEST(CodeEditorView, GoToLineAndEditCapacity) {
    struct LineRow {
        int typed, expected;
    };
    for (const LineRow& r : {LineRow{0, 1}, LineRow{-5, 1}, LineRow{1, 1}, LineRow{42, 42}}) {
        CodeEditorView v;
        set_code_go_to_line(v, r.typed);
        EXPECT_EQ(v.go_to_line, r.expected) << r.typed;
    }
    struct CapRow {
        std::size_t length, capacity, expected;
    };
    // A buffer with at least 256 bytes to spare is kept; otherwise the new capacity is the length
    // plus 1024, as in 100 + 1024 = 1124. The sizes are unsigned, so in the last row 5 - 10 would
    // wrap to a huge spare: the capacity has to be compared with the length, not just subtracted.
    const CapRow caps[] = {
        {0, 0, 1024},        // no room: length + 1024
        {100, 355, 1124},    // 255 spare
        {100, 356, 356},     // 256 spare: unchanged
        {5000, 9000, 9000},
        {10, 5, 1034},       // a capacity below the length is never kept
    };
    for (const CapRow& r : caps) EXPECT_EQ(code_edit_capacity(r.length, r.capacity), r.expected) << r.length;
}

TEST(CodeEditorView, StatusLineLayerColoursAndBuildButtons) {
    // The flag before the language picks the ending: false for the editable text, true for the
    // highlighted view.
    EXPECT_EQ(code_status_line("TS", 3, 40, 2, false, Language::English), "TS | 3 lines | 40 B | Tabs: 2 | Editable (Ctrl+S)");
    EXPECT_EQ(code_status_line("C++", 1, 0, 1, true, Language::English), "C++ | 1 lines | 0 B | Tabs: 1 | Syntax Highlight");
    EXPECT_EQ(code_status_line("TS", 3, 40, 2, false, Language::Turkish),
              "TS | 3 satır | 40 B | Açık sekme: 2 | Düzenlenebilir (Ctrl+S)");
    EXPECT_EQ(code_status_line("JSON", 9, 7, 4, true, Language::Turkish), "JSON | 9 satır | 7 B | Açık sekme: 4 | Renkli Önizleme");

    struct ColourRow {
        int layer;
        std::array<float, 3> rgb;
    };
    // Layers 0 to 3 have their own colours; 4 and -1 share one fallback, so a layer outside the
    // range still gets a colour.
    const ColourRow colours[] = {{0, {0.26f, 0.86f, 1.0f}},  {1, {1.0f, 0.62f, 0.34f}}, {2, {0.74f, 0.56f, 1.0f}},
                                 {3, {0.72f, 0.8f, 0.92f}},  {4, {0.8f, 0.86f, 0.92f}}, {-1, {0.8f, 0.86f, 0.92f}}};
    for (const ColourRow& r : colours) EXPECT_EQ(code_layer_color(r.layer), r.rgb) << r.layer;

    struct BuildRow {
        bool football, read_only, running, active;
        int layer;
        CodeBuildButtons expected;
    };
    // A project that is not football, or is read-only, shows no buttons. A running build comes
    // before the choice by layer: the third row would be Native if it were not running. Native
    // needs an active file on layer 1, and the remaining cases fall to Menu.
    const BuildRow builds[] = {
        {false, false, false, true, 1, CodeBuildButtons::None},
        {true, true, false, true, 1, CodeBuildButtons::None},
        {true, false, true, true, 1, CodeBuildButtons::Running},
        {true, false, false, true, 1, CodeBuildButtons::Native},
        {true, false, false, true, 0, CodeBuildButtons::Menu},
        {true, false, false, false, 1, CodeBuildButtons::Menu},  // no active file
        {true, false, false, true, 3, CodeBuildButtons::Menu},
    };
    for (const BuildRow& r : builds)
        EXPECT_EQ(code_build_buttons(r.football, r.read_only, r.running, r.active, r.layer), r.expected)
            << r.football << r.read_only << r.running << r.active << r.layer;
}

}  // namespace
}  // namespace quor::editor
