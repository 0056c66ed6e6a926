/*
 * Provides the code editor's find, replace and go-to-line actions, along with the small decisions
 * its panel displays. Matches are searched afresh in the active tab on each call, so no stored
 * position can go stale after an edit; only the current match's index is kept in the view. Code
 * that marks a tab modified then syncs it to the legacy fields, in that order, so those fields see
 * the finished state.
 */
#include "editor/shell/code_editor_view.h"

#include <cstdio>

#include "editor/rules/code_editor_text.h"
#include "editor/editor_state.h"
#include "editor/shell/studio_shell.h"
#include "editor/texts/shortcut_labels.h"

namespace quor::editor {

// Opens the bar even if it is already open and asks for the focus again, unlike the toggle. It
// also requests the code tab, since the bar could otherwise open behind another tool.
void open_code_find_bar(EditorState& state, StudioShell& shell) {
    shell.code.view.find_open = true;
    shell.code.view.find_focus_request = true;
    state.dock.requested_tool_tab = "project_code";
}

void toggle_code_find_bar(CodeEditorView& view) {
    view.find_open = !view.find_open;
    if (view.find_open) view.find_focus_request = true;
}

bool code_tab_is_read_only(const StudioShell& shell, const OpenCodeTab& tab) {
    return shell.projects.index.summary.read_only_source || tab.read_only;
}

// Returns 0 without a toast or a modified mark when there is no tab, the tab is read-only or
// nothing matches. The matches belong to the text as it was before the replacement, so they must
// not be reused afterwards.
std::size_t replace_all_in_active_tab(EditorState& state, StudioShell& shell) {
    OpenCodeTab* tab = active_code_tab_ptr(shell);
    if (tab == nullptr || code_tab_is_read_only(shell, *tab)) return 0;
    const CodeEditorView& view = shell.code.view;
    const auto matches = find_code_matches(tab->text, text_of(view.find_text), view.case_sensitive);
    if (matches.empty()) return 0;
    tab->text = replace_all_matches(tab->text, matches, text_of(view.replace_text));
    tab->modified = true;
    sync_active_tab_to_legacy_fields(shell);
    state.toast(replace_all_toast(matches.size(), state.language));
    return matches.size();
}

void step_code_find_match(StudioShell& shell, bool forward) {
    const OpenCodeTab* tab = active_code_tab_ptr(shell);
    if (tab == nullptr) return;
    CodeEditorView& view = shell.code.view;
    const auto matches = find_code_matches(tab->text, text_of(view.find_text), view.case_sensitive);
    if (matches.empty()) return;
    // The stored index may date from another text or search. An index of 7 with only 3 matches
    // left is brought into range before the step is taken.
    view.current_match = step_match_index(clamp_match_index(view.current_match, matches.size()), matches.size(), forward);
    view.go_to_line = static_cast<int>(matches[static_cast<std::size_t>(view.current_match)].line);
}

void set_code_go_to_line(CodeEditorView& view, int line) { view.go_to_line = clamp_go_to_line(line); }

std::size_t code_edit_capacity(std::size_t length, std::size_t capacity) {
    // The first test guards the subtraction, which would wrap around for unsigned sizes. At least
    // 256 bytes stay spare: length 1000 in capacity 1200 leaves 200 and gives 2024, while capacity
    // 1256 is kept.
    if (capacity < length || capacity - length < 256) return length + 1024;
    return capacity;
}

namespace {

enum class CodeStatusText : std::uint8_t { Lines, Tabs, SyntaxView, Editable };
constexpr auto kCodeStatusTexts = text_table<CodeStatusText>({
    {CodeStatusText::Lines, " lines", " satır"},
    {CodeStatusText::Tabs, "Tabs", "Açık sekme"},
    {CodeStatusText::SyntaxView, "Syntax Highlight", "Renkli Önizleme"},
    {CodeStatusText::Editable, "Editable", "Düzenlenebilir"},
});

}  // namespace

// Gives, for example, "C++ | 120 lines | 3400 B | Tabs: 2 | Syntax Highlight". The shortcut is
// added only in the editable view.
std::string code_status_line(std::string_view badge, std::size_t lines, std::size_t bytes, std::size_t open_tabs,
                             bool syntax_view, Language language) {
    const auto t = kCodeStatusTexts.in(language);
    std::string out(badge);
    out += " | " + std::to_string(lines) + std::string(t(CodeStatusText::Lines));
    out += " | " + std::to_string(bytes) + " B";
    out += " | " + std::string(t(CodeStatusText::Tabs)) + ": " + std::to_string(open_tabs);
    out += " | " + (syntax_view ? std::string(t(CodeStatusText::SyntaxView))
                                : with_shortcut(t(CodeStatusText::Editable), "S"));
    return out;
}

std::array<float, 3> code_layer_color(int layer) {
    switch (layer) {
        case 0: return {0.26f, 0.86f, 1.0f};
        case 1: return {1.0f, 0.62f, 0.34f};
        case 2: return {0.74f, 0.56f, 1.0f};
        case 3: return {0.72f, 0.8f, 0.92f};
        default: return {0.8f, 0.86f, 0.92f};
    }
}

CodeBuildButtons code_build_buttons(bool football_project, bool read_only_source, bool running, bool active_file,
                                    int active_layer) {
    // The order of the tests sets the priority: a running build hides the choice of buttons
    // whatever file is active, and the layer counts only when there is an active file.
    if (!football_project || read_only_source) return CodeBuildButtons::None;
    if (running) return CodeBuildButtons::Running;
    if (active_file && active_layer == 1) return CodeBuildButtons::Native;
    return CodeBuildButtons::Menu;
}

// For edits already written into the tab's text: it only records the change and does nothing
// without an active tab.
void mark_active_code_tab_edited(StudioShell& shell) {
    OpenCodeTab* tab = active_code_tab_ptr(shell);
    if (tab == nullptr) return;
    tab->modified = true;
    sync_active_tab_to_legacy_fields(shell);
}

}  // namespace quor::editor
