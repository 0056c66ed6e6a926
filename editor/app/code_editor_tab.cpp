/*
 * Draws the project's code tab from top to bottom in one pass: open files, header and build
 * buttons, find bar, then the code beside the build log. The open files, the active index and the
 * find settings live in the shell, and this code keeps just a few interface leftovers between
 * frames, such as the tab last seen active and the text's scroll position. Buttons call shell
 * operations that can change the open files, so the pointer to the active one is fetched again
 * after them. Find matches are computed once the header is done and then handed down to the syntax
 * view for highlighting. Without a project, a start screen takes the place of all this.
 */
#include "editor/app/code_editor_tab.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "editor/app/coloured_buttons.h"
#include "editor/app/font_text.h"
#include "editor/app/panel_items.h"
#include "editor/rules/code_editor_text.h"
#include "editor/shell/code_editor_view.h"
#include "editor/editor_state.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "editor/texts/shortcut_labels.h"
#include "engine/project/build_runner.h"
#include "engine/project/football_project_index.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Keys for the tab's own wording. Each has a row in the table below, with English first and
// Turkish second, so a new key needs a row there as well.
enum class CodeTabText : std::uint16_t {
    CodeEditorOpenOrCreateA,
    NewGameProject,
    OpenQuorJOVProject,
    ProjectHub,
    UnsavedChangesIn,
    CloseWithoutSaving,
    Cancel,
    BuildOutput,
    Modified,
    Save,
    Revert,
    EditMode,
    SyntaxView,
    FindReplace,
    SelectAFileFromProjectWorkspace,
    NewFile,
    RelativeFilePathEGScripts,
    CreateOpen,
    Stop,
    BuildC,
    BuildWASM,
    BuildTSReload,
    ExtEditor,
    FindInFile,
    NoMatches,
    Replace,
    ReplaceAll,
    Line,
    File512KBReadOnlyPreview,
    OpenAnyProjectFileForMulti,
};

// Many of these strings are button labels and so serve as ImGui ids too. Two buttons in the same
// window and id scope must not share a text, or they would be taken for one widget.
constexpr auto kCodeTabTexts = text_table<CodeTabText>({
    {CodeTabText::CodeEditorOpenOrCreateA, "Code Editor — Open or Create a Project", "Kod Editörü — Proje Aç veya Yeni Proje Oluştur"},
    {CodeTabText::NewGameProject, "+ New Game Project", "+ Yeni Proje Oluştur"},
    {CodeTabText::OpenQuorJOVProject, "Open QuorJOV Project", "QuorJOV Projesini Aç"},
    {CodeTabText::ProjectHub, "Project Hub", "Proje Hub"},
    {CodeTabText::UnsavedChangesIn, "Unsaved changes in", "Kaydedilmemiş değişiklikler:"},
    {CodeTabText::CloseWithoutSaving, "Close without saving", "Kaydetmeden kapat"},
    {CodeTabText::Cancel, "Cancel", "İptal"},
    {CodeTabText::BuildOutput, "Build Output", "Derleme Çıktısı"},
    {CodeTabText::Modified, "● Modified", "● Değiştirildi"},
    {CodeTabText::Save, "Save", "Kaydet"},
    {CodeTabText::Revert, "Revert", "Geri Al"},
    {CodeTabText::EditMode, "Edit Mode", "Düzenleme Modu"},
    {CodeTabText::SyntaxView, "Syntax View", "Renkli Görünüm"},
    {CodeTabText::FindReplace, "Find/Replace", "Bul/Değiştir"},
    {CodeTabText::SelectAFileFromProjectWorkspace, "Select a file from Project Workspace or click '+ New File'.", "Soldaki 'Proje Alanı'ndan bir dosya seçin veya '+ Yeni Dosya' oluşturun."},
    {CodeTabText::NewFile, "+ New File", "+ Yeni Dosya"},
    {CodeTabText::RelativeFilePathEGScripts, "Relative file path (e.g. scripts/player.ts, shaders/fx.wgsl):", "Göreli dosya yolu (örn. scripts/player.ts, shaders/fx.wgsl):"},
    {CodeTabText::CreateOpen, "Create & Open", "Oluştur & Aç"},
    {CodeTabText::Stop, "Stop", "Durdur"},
    {CodeTabText::BuildC, "Build C++", "C++ Derle"},
    {CodeTabText::BuildWASM, "Build WASM", "WASM Maç Derle"},
    {CodeTabText::BuildTSReload, "Build TS & Reload", "TS Menü Derle & Yenile"},
    {CodeTabText::ExtEditor, "Ext Editor", "Dış Editör"},
    {CodeTabText::FindInFile, "Find in file...", "Dosyada ara..."},
    {CodeTabText::NoMatches, "No matches", "Eşleşme yok"},
    {CodeTabText::Replace, "Replace...", "Değiştir..."},
    {CodeTabText::ReplaceAll, "Replace All", "Tümünü Değiştir"},
    {CodeTabText::Line, "Line", "Satır"},
    {CodeTabText::File512KBReadOnlyPreview, "[File > 512 KB — read-only preview; use External Editor to edit]", "[512 KB üzeri dosya — salt-okunur önizleme; düzenlemek için 'Dış Editör' kullanın]"},
    {CodeTabText::OpenAnyProjectFileForMulti, "Open any project file for multi-tab editing, line numbers, syntax highlighting, " "and Find/Replace.", "Çoklu sekme, satır numaraları, sözdizimi renklendirme ve Bul/Değiştir için bir " "dosya açın."},
});

// Returns the bare pointer for ImGui, which expects a terminated string. The table's entries are
// literals, so the terminator is there and the pointer stays valid for the whole run.
const char* ui_text(Language language, CodeTabText key) { return kCodeTabTexts(key, language).data(); }

ImVec4 rgba(float r, float g, float b, float a = 1.0f) { return ImVec4(r, g, b, a); }

// Screen rectangles of the items drawn last, by name. They are emptied at the start of a draw and
// on a reset, and other code reads them through last_code_editor_tab_layout.
std::unordered_map<std::string, UiRect> g_code_tab_rects;

// Has to follow the widget it names directly, because it records the last item.
void record_code_item(const std::string& name) { record_last_item(g_code_tab_rects, name); }

/// Lets the text widget grow the string it edits in place.
int std_string_resize_cb(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* text = static_cast<std::string*>(data->UserData);
        // BufTextLen does not count the terminator. Resizing can move the string's storage, so Buf
        // must be pointed at the new place; otherwise ImGui would go on writing to the old one.
        text->resize(static_cast<std::size_t>(data->BufTextLen));
        data->Buf = text->data();
    }
    return 0;
}

// The state comes in by value, so the push and the pop agree even though callers flip their own
// flag once the press is returned.
bool highlighted_small_button(const char* label, bool on, ImVec4 colour) {
    if (on) ImGui::PushStyleColor(ImGuiCol_Button, colour);
    const bool pressed = ImGui::SmallButton(label);
    if (on) ImGui::PopStyleColor();
    return pressed;
}


/// Tab the UI last saw as active: a change made elsewhere (a file opened from the project panel) selects it.
int& seen_active_tab() {
    // Minus one matches no tab, so the first frame with an active file counts as a change from
    // elsewhere and selects it.
    static int seen = -1;
    return seen;
}

/// A modified tab whose close box was pressed waits here for the discard confirmation.
std::string& tab_waiting_discard() {
    // The path is kept rather than the index, because indexes shift if tabs are closed or opened
    // while the question is on screen.
    static std::string path;
    return path;
}

// Start screen for when no project root is set. It uses the context's state and shell without
// testing them, which relies on the check at the top of draw_project_preview_tab.
void draw_no_project(const CodeEditorTabContext& ctx) {
    EditorState& s = *ctx.state;
    StudioShell& shell = *ctx.shell;
    const Language tr = s.language;
    // The title wraps and the buttons flow onto the next line in a narrow dock.
    ImGui::PushStyleColor(ImGuiCol_Text, rgba(0.3f, 0.88f, 1.0f));
    ImGui::TextWrapped("%s", ui_text(tr, CodeTabText::CodeEditorOpenOrCreateA));
    ImGui::PopStyleColor();
    // Starting a project replaces the current one, so the press goes to the guard as a pending
    // action instead of being carried out here.
    if (ImGui::Button(ui_text(tr, CodeTabText::NewGameProject)))
        request_guarded_action(s, shell, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
    same_line_if_fits(ui_text(tr, CodeTabText::OpenQuorJOVProject));
    // The button is tested first so that it is drawn even if no handler is set; a press then does
    // nothing.
    if (ImGui::Button(ui_text(tr, CodeTabText::OpenQuorJOVProject)) && ctx.open_quorjov_project)
        ctx.open_quorjov_project();
    const std::string hub = with_shortcut(ui_text(tr, CodeTabText::ProjectHub), "O");
    same_line_if_fits(hub.c_str());
    if (ImGui::Button(hub.c_str())) {
        // The projects are looked up again before the hub is opened, so that it does not start
        // from an old list.
        if (shell.guard.runners.refresh_discovered_projects) shell.guard.runners.refresh_discovered_projects();
        s.modals.show_project_hub = true;
    }
}

// Keeps ImGui's selected tab and the shell's active index in step both ways: a click on a tab
// changes the index, and an index changed elsewhere selects the tab. It also handles closing, with
// a question first if the file has unsaved changes.
void draw_tab_bar(StudioShell& shell, Language language) {
    if (shell.code.tabs.empty()) return;
    if (!ImGui::BeginTabBar("##OpenCodeTabs", ImGuiTabBarFlags_AutoSelectNewTabs | ImGuiTabBarFlags_FittingPolicyScroll))
        return;
    // A difference from the index seen last frame means the change came from outside the tab bar.
    // For this frame the shell then has the say over ImGui's selection.
    const bool select_from_outside = shell.code.active != seen_active_tab();
    // Closing waits until the loop is done, because removing a tab inside it would shift the list
    // being walked.
    int close_index = -1;
    for (std::size_t i = 0; i < shell.code.tabs.size(); ++i) {
        const OpenCodeTab& tab = shell.code.tabs[i];
        const std::string label = code_tab_label(tab.path, tab.modified, i);
        ImGuiTabItemFlags flags = tab.modified ? ImGuiTabItemFlags_UnsavedDocument : 0;
        if (select_from_outside && static_cast<int>(i) == shell.code.active) flags |= ImGuiTabItemFlags_SetSelected;
        // ImGui sets this to false when the close box is pressed.
        bool open = true;
        const bool selected = ImGui::BeginTabItem(label.c_str(), &open, flags);
        record_code_item("tab" + std::to_string(i));
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tab.path.c_str());
        if (selected) {
            // A requested selection takes effect a frame late, so ImGui may still report the old
            // tab. If active went from 0 to 2, tab 0 can still claim to be selected here, and
            // accepting that would undo the change.
            if (static_cast<int>(i) != shell.code.active && !select_from_outside) {
                shell.code.active = static_cast<int>(i);
                sync_active_tab_to_legacy_fields(shell);
            }
            ImGui::EndTabItem();
        }
        if (!open) close_index = static_cast<int>(i);
    }
    ImGui::EndTabBar();
    // Stored before a close is handled: if closing moves the active index, the next frame sees the
    // difference and selects the right tab.
    seen_active_tab() = shell.code.active;
    if (close_index >= 0) {
        const OpenCodeTab& tab = shell.code.tabs[static_cast<std::size_t>(close_index)];
        if (tab.modified) {
            // Closing would throw the unsaved text away: ask first.
            tab_waiting_discard() = tab.path;
            ImGui::OpenPopup("##DiscardCodeTab");
        } else {
            close_code_tab(shell, close_index);
        }
    }
    if (ImGui::BeginPopup("##DiscardCodeTab")) {
        const std::string& path = tab_waiting_discard();
        ImGui::Text("%s %s", ui_text(language, CodeTabText::UnsavedChangesIn), path.c_str());
        if (ImGui::SmallButton(ui_text(language, CodeTabText::CloseWithoutSaving))) {
            // The tab is searched for by path, since its index may have changed since the question
            // was asked. The loop stops at the first hit, because closing alters the list it is
            // walking. If the file is no longer open, the popup just closes.
            for (std::size_t i = 0; i < shell.code.tabs.size(); ++i)
                if (shell.code.tabs[i].path == path) {
                    close_code_tab(shell, static_cast<int>(i));
                    break;
                }
            ImGui::CloseCurrentPopup();
        }
        record_code_item("discard");
        ImGui::SameLine();
        if (ImGui::SmallButton(ui_text(language, CodeTabText::Cancel))) ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
}

// Draws the text as coloured tokens with line numbers, without editing. Lines with a match get a
// band and a brighter number. Only the rows the clipper asks for are split into tokens, so a long
// file does not cost that work for its hidden lines.
void draw_syntax_view(const OpenCodeTab& tab, const CodeEditorView& view, const std::set<int>& match_lines,
                      float height) {
    ImGui::BeginChild("##SyntaxCodeView", ImVec2(0.0f, height), ImGuiChildFlags_Border,
                      ImGuiWindowFlags_HorizontalScrollbar);
    record_code_item("syntax");
    // The views point into the tab's text, so that text must not change until this function
    // returns.
    const std::vector<std::string_view> lines = split_code_lines(tab.text);
    const float line_height = ImGui::GetTextLineHeight();
    const ImU32 band = IM_COL32(82, 66, 20, 125);
    ImGuiListClipper clipper;
    // Given a fixed row height, the clipper can work out which lines are visible without drawing
    // the rest. Each source line must therefore stay one row high.
    clipper.Begin(static_cast<int>(lines.size()), ImGui::GetTextLineHeightWithSpacing());
    // A line number outside the file, such as 0 or one past the end, causes no scrolling.
    const bool scroll_to_line = view.find_open && view.go_to_line >= 1 &&
                                view.go_to_line <= static_cast<int>(lines.size());
    // The clipper would skip a target line that is off screen, and SetScrollHereY works only from
    // a row that is really submitted.
    if (scroll_to_line) clipper.IncludeItemByIndex(view.go_to_line - 1);
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const int number = i + 1;
            // Puts the target line about a third of the way down, so that some lines before it
            // stay visible.
            if (scroll_to_line && number == view.go_to_line) ImGui::SetScrollHereY(0.35f);
            const bool has_match = match_lines.count(number) != 0;
            if (has_match) {
                const ImVec2 p = ImGui::GetCursorScreenPos();
                const float width = std::max(200.0f, ImGui::GetContentRegionAvail().x);
                // Added to the draw list before the text, so the band lies behind the letters.
                ImGui::GetWindowDrawList()->AddRectFilled(p, ImVec2(p.x + width, p.y + line_height), band);
            }
            ImGui::TextColored(has_match ? rgba(1.0f, 0.86f, 0.32f) : rgba(0.42f, 0.52f, 0.64f), "%4d | ", number);
            const std::string_view line = lines[static_cast<std::size_t>(i)];
            for (const CodeToken& token : tokenize_code_line(line)) {
                const auto c = code_token_color(token.kind);
                // Zero spacing joins each token to the one before it, so the line keeps the column
                // widths of the source.
                ImGui::SameLine(0.0f, 0.0f);
                ImGui::PushStyleColor(ImGuiCol_Text, rgba(c[0], c[1], c[2], c[3]));
                // A token is a slice of the line with no terminator of its own, so both ends are
                // passed to ImGui.
                const char* begin = line.data() + token.offset;
                ImGui::TextUnformatted(begin, begin + token.length);
                ImGui::PopStyleColor();
            }
        }
    }
    ImGui::EndChild();
}

// Places a line-number gutter beside a multi-line text field that edits the tab's string in place.
// The tab passed in must be the active one, because an edit is reported to the shell as an edit of
// the active tab.
void draw_edit_view(StudioShell& shell, OpenCodeTab& tab, float height) {
    ImGui::BeginChild("##CodeEditContainer", ImVec2(0.0f, height), ImGuiChildFlags_Border,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // The gutter's numbers sit on the text's rows: no spacing between them, the field's top padding above them,
    // and the text's scroll position of the last frame.
    static float text_scroll_y = 0.0f;
    ImGui::BeginChild("##LineGutter", ImVec2(48.0f, avail.y), ImGuiChildFlags_None,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
    ImGui::Dummy(ImVec2(1.0f, ImGui::GetStyle().FramePadding.y));
    const std::size_t numbers = gutter_line_count(code_line_count(tab.text));
    ImGuiListClipper clipper;
    // The height per number is the bare text line height, matching the item spacing of 0 pushed
    // above. Any difference would add up from line to line and pull the numbers away from their
    // text.
    clipper.Begin(static_cast<int>(numbers), ImGui::GetTextLineHeight());
    while (clipper.Step())
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i)
            ImGui::TextColored(rgba(0.46f, 0.56f, 0.68f), "%4zu", static_cast<std::size_t>(i) + 1);
    ImGui::Dummy(ImVec2(1.0f, avail.y));  // room to follow the text to its end
    ImGui::PopStyleVar();
    // The text field is drawn after the gutter, so its position is known from the frame before and
    // the numbers trail a scroll by one frame.
    ImGui::SetScrollY(text_scroll_y);
    ImGui::EndChild();
    ImGui::SameLine(0.0f, 4.0f);
    // The text field is given the string's whole capacity as its buffer, so the room for typing is
    // reserved first. This must come before data() is read below, since reserving can move the
    // text.
    const std::size_t wanted = code_edit_capacity(tab.text.size(), tab.text.capacity());
    if (wanted != tab.text.capacity()) tab.text.reserve(wanted);
    // The 52 pixels are the 48 of the gutter plus the gap of 4. The field keeps at least 120 even
    // if it then runs past the edge.
    const float width = std::max(120.0f, avail.x - 52.0f);
    // Each file gets its own widget identity, so text typed into one never lands in another after a tab switch.
    ImGui::PushID(tab.path.c_str());
    // The size passed is capacity plus one because ImGui counts the terminator, for which a string
    // keeps a place beyond its capacity. Longer text goes through the resize callback.
    const bool edited = ImGui::InputTextMultiline(
        "##ProCodeInput", tab.text.data(), tab.text.capacity() + 1, ImVec2(width, avail.y),
        ImGuiInputTextFlags_AllowTabInput | ImGuiInputTextFlags_CallbackResize, std_string_resize_cb, &tab.text);
    record_code_item("code");
    // ImGui puts a multi-line field in a child window of its own. It was submitted after the
    // gutter, so it is the last child of this container, and its scroll position is kept for the
    // next frame's gutter.
    ImGuiWindow* container = ImGui::GetCurrentWindow();
    if (!container->DC.ChildWindows.empty()) text_scroll_y = container->DC.ChildWindows.back()->Scroll.y;
    ImGui::PopID();
    if (edited) mark_active_code_tab_edited(shell);
    ImGui::EndChild();
}

// The title is yellow during a build, then red for a nonzero exit code and green for zero. The
// lines come in as the caller's copy, so they cannot change while they are drawn.
void draw_build_output(ProjectBuildRunner& runner, const std::deque<std::string>& lines, Language language) {
    const bool running = runner.running.load();
    const ProjectBuildKind kind = runner.active_kind.load();
    const ImVec4 colour = running ? rgba(1.0f, 0.84f, 0.28f)
                          : runner.last_exit_code.load() != 0 ? rgba(1.0f, 0.42f, 0.4f)
                                                                : rgba(0.28f, 0.96f, 0.62f);
    ImGui::TextColored(colour, "%s — %s", ui_text(language, CodeTabText::BuildOutput),
                       project_build_kind_label(kind, is_turkish(language)));
    ImGui::BeginChild("##BuildLogScroll", ImVec2(0.0f, 0.0f), ImGuiChildFlags_Border,
                      ImGuiWindowFlags_HorizontalScrollbar);
    for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
    // Follows the newest line while the build runs. Afterwards the scroll position is left alone,
    // so the log can be read back.
    if (running) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    record_code_item("build_log");
}

}  // namespace

// Returns a reference to the live map, so its contents change with the next draw or reset.
const std::unordered_map<std::string, UiRect>& last_code_editor_tab_layout() { return g_code_tab_rects; }

// Forgets what was remembered about tabs and rectangles. The index of -1 makes the next draw treat
// the active file as newly chosen and select its tab.
void code_editor_tab_reset_ui() {
    seen_active_tab() = -1;
    tab_waiting_discard().clear();
    g_code_tab_rects.clear();
}

// Draws the whole tab for one frame. A missing state or shell ends it at once and leaves the old
// rectangles in place, while a missing build runner merely drops the build buttons and the log.
void draw_project_preview_tab(const CodeEditorTabContext& ctx) {
    if (ctx.state == nullptr || ctx.shell == nullptr) return;
    EditorState& s = *ctx.state;
    StudioShell& shell = *ctx.shell;
    CodeEditorView& view = shell.code.view;
    const Language tr = s.language;
    g_code_tab_rects.clear();
    const jov::StudioProjectSummary& summary = shell.projects.index.summary;
    // An empty root path is how an unopened project is recognised; the rest of the tab builds on
    // that path.
    if (summary.root_path.empty()) {
        draw_no_project(ctx);
        return;
    }
    const bool source_read_only = summary.read_only_source;

    // The tab is laid out top to bottom in this order, so each part sits below the one before and a click that
    // replaces the active file is seen by the parts drawn after it.
    // Open files.
    draw_tab_bar(shell, tr);

    // Header of the active file.
    OpenCodeTab* tab = active_code_tab_ptr(shell);
    // This is wider than the tab's own read_only flag, since the shell is asked as well. It hides
    // saving, reverting and replacing, and forces the syntax view below.
    const bool read_only = tab != nullptr && code_tab_is_read_only(shell, *tab);
    if (tab != nullptr) {
        const auto lc = code_layer_color(tab->layer);
        ImGui::TextColored(rgba(lc[0], lc[1], lc[2]), "[%s]",
                           jov::project_layer_label(static_cast<jov::ProjectLayer>(tab->layer), is_turkish(tr)));
        ImGui::SameLine();
        ImGui::TextUnformatted(tab->path.c_str());
        if (tab->modified) {
            ImGui::SameLine();
            ImGui::TextColored(rgba(1.0f, 0.78f, 0.24f), "%s", ui_text(tr, CodeTabText::Modified));
        }
        if (source_read_only) {
            ImGui::SameLine();
            ImGui::TextColored(rgba(1.0f, 0.45f, 0.35f), "[READ-ONLY]");
        }
        if (!read_only) {
            const std::string save = with_shortcut(ui_text(tr, CodeTabText::Save), "S");
            same_line_if_fits(save.c_str());
            // The save button is coloured while there are unsaved changes, but it can be pressed
            // either way.
            if (highlighted_small_button(save.c_str(), tab->modified,
                                         rgba(0.1f, 0.6f, 0.36f)))
                save_active_project_file(s, shell);
            record_code_item("save");
            same_line_if_fits(ui_text(tr, CodeTabText::Revert));
            if (ImGui::SmallButton(ui_text(tr, CodeTabText::Revert))) revert_active_project_file(s, shell);
            record_code_item("revert");
        }
        // The label names the view a press leads to, not the one being shown.
        const char* toggle = view.syntax_view ? ui_text(tr, CodeTabText::EditMode)
                                              : ui_text(tr, CodeTabText::SyntaxView);
        same_line_if_fits(toggle);
        if (highlighted_small_button(toggle, view.syntax_view, rgba(0.22f, 0.48f, 0.76f)))
            view.syntax_view = !view.syntax_view;
        record_code_item("syntax_toggle");
        const std::string find = with_shortcut(ui_text(tr, CodeTabText::FindReplace), "F");
        same_line_if_fits(find.c_str());
        if (highlighted_small_button(find.c_str(), view.find_open,
                                     rgba(0.42f, 0.34f, 0.72f)))
            toggle_code_find_bar(view);
        record_code_item("find_toggle");
        tab = active_code_tab_ptr(shell);  // a revert may have replaced the text
    } else {
        // No file is open.
        ImGui::TextDisabled("%s", ui_text(tr, CodeTabText::SelectAFileFromProjectWorkspace));
    }

    // New file.
    if (!source_read_only) {
        same_line_if_fits(ui_text(tr, CodeTabText::NewFile));
        if (ImGui::SmallButton(ui_text(tr, CodeTabText::NewFile))) ImGui::OpenPopup("##NewCodeFilePopup");
        record_code_item("new_file");
        if (ImGui::BeginPopup("##NewCodeFilePopup")) {
            ImGui::TextUnformatted(ui_text(tr, CodeTabText::RelativeFilePathEGScripts));
            ImGui::SetNextItemWidth(300.0f);
            // With this flag the field returns true when Enter is pressed, not on each change, so
            // Enter works like the button.
            bool create = ImGui::InputText("##NewCodeFileInput", view.new_file_path.data(), view.new_file_path.size(),
                                           ImGuiInputTextFlags_EnterReturnsTrue);
            record_code_item("new_file_input");
            ImGui::SameLine();
            // The button stands before the "or" so that it is still drawn in the frame in which
            // Enter was pressed.
            create = ImGui::SmallButton(ui_text(tr, CodeTabText::CreateOpen)) || create;
            if (create) {
                create_and_open_project_file(s, shell, text_of(view.new_file_path));
                ImGui::CloseCurrentPopup();
            }
            ImGui::EndPopup();
        }
        // Creating a file may change the open tabs, which would leave the earlier pointer stale.
        tab = active_code_tab_ptr(shell);
    }

    // Build buttons.
    ProjectBuildRunner* runner = ctx.build_runner;
    if (runner != nullptr) {
        // The choice of buttons depends on the project kind, on whether sources can be written, on
        // a running build and on the active file's layer. A layer of -1 stands for no open file.
        const CodeBuildButtons buttons =
            code_build_buttons(summary.kind == jov::StudioProjectKind::QuorJovGame, source_read_only,
                               runner->running.load(), tab != nullptr, tab != nullptr ? tab->layer : -1);
        switch (buttons) {
            case CodeBuildButtons::None: break;
            // The start buttons give way to the build's name and Stop in this state, so this row
            // cannot start a second build over the first.
            case CodeBuildButtons::Running:
                ImGui::SameLine();
                ImGui::TextColored(rgba(1.0f, 0.84f, 0.28f), "%s...",
                                   project_build_kind_label(runner->active_kind.load(), is_turkish(tr)));
                ImGui::SameLine();
                if (ImGui::SmallButton(ui_text(tr, CodeTabText::Stop))) runner->cancel();
                record_code_item("build_stop");
                break;
            case CodeBuildButtons::Native:
                same_line_if_fits(ui_text(tr, CodeTabText::BuildC));
                if (coloured_small_button(ui_text(tr, CodeTabText::BuildC), rgba(0.74f, 0.34f, 0.14f)))
                    trigger_project_build(s, shell, *runner, ProjectBuildKind::NativeCmake);
                record_code_item("build_cpp");
                same_line_if_fits(ui_text(tr, CodeTabText::BuildWASM));
                if (coloured_small_button(ui_text(tr, CodeTabText::BuildWASM), rgba(0.64f, 0.24f, 0.48f)))
                    trigger_project_build(s, shell, *runner, ProjectBuildKind::WasmMatchEngine);
                record_code_item("build_wasm");
                break;
            case CodeBuildButtons::Menu:
                same_line_if_fits(ui_text(tr, CodeTabText::BuildTSReload));
                if (coloured_small_button(ui_text(tr, CodeTabText::BuildTSReload),
                                          rgba(0.1f, 0.52f, 0.72f)))
                    trigger_project_build(s, shell, *runner, ProjectBuildKind::TsMenuVite);
                record_code_item("build_ts");
                break;
        }
        tab = active_code_tab_ptr(shell);
    }

    // Desktop opener.
    if (tab != nullptr) {
        // Tabs hold paths relative to the project root, while the desktop tools need the full one.
        const std::filesystem::path full = std::filesystem::path(summary.root_path) / tab->path;
        same_line_if_fits("Finder");
        if (ImGui::SmallButton("Finder")) reveal_in_file_manager_safely(full);
        record_code_item("finder");
        same_line_if_fits(ui_text(tr, CodeTabText::ExtEditor));
        if (ImGui::SmallButton(ui_text(tr, CodeTabText::ExtEditor)))
            spawn_detached({std::string(kDesktopOpener), full.string()});
        record_code_item("ext_editor");
        // The status line ends the header's row (or takes its own), so the code below gets the rest of the strip.
        const std::size_t lines = code_line_count(tab->text);
        // Either reason for showing the syntax view, a read-only file or the user's choice, is
        // reported in the same way.
        const std::string status = code_status_line(language_badge_for_path(tab->path), lines, tab->text.size(),
                                                    shell.code.tabs.size(), read_only || view.syntax_view, tr);
        same_line_if_fits(ImGui::CalcTextSize(status.c_str()).x);
        ImGui::TextDisabled("%s", status.c_str());
        record_code_item("status");
    }

    // Find bar.
    std::vector<jov::CodeTextMatch> matches;
    // The matches are declared outside this block because the syntax view needs them later. With
    // the bar closed the list stays empty and no line is highlighted.
    if (tab != nullptr && view.find_open) {
        ImGui::Separator();
        if (view.find_focus_request) {
            // The keyboard may be in another window (the project panel clicked last): bring this one forward first.
            ImGui::SetWindowFocus();
            // Applies to the next widget submitted, so it has to stay ahead of the find field. The
            // request is then cleared; otherwise the field would take the keyboard back each
            // frame.
            ImGui::SetKeyboardFocusHere();
            view.find_focus_request = false;
        }
        ImGui::SetNextItemWidth(170.0f);
        ImGui::InputTextWithHint("##CodeFind", ui_text(tr, CodeTabText::FindInFile), view.find_text.data(),
                                 view.find_text.size());
        record_code_item("find");
        ImGui::SameLine();
        ImGui::Checkbox("Aa", &view.case_sensitive);
        record_code_item("case");
        // Searched afresh each frame, so the list follows changes in the file, the search text and
        // the case option without being told of them.
        matches = find_code_matches(tab->text, text_of(view.find_text), view.case_sensitive);
        if (!matches.empty()) {
            view.current_match = clamp_match_index(view.current_match, matches.size());
            ImGui::SameLine();
            ImGui::TextColored(rgba(0.98f, 0.84f, 0.32f), "%d/%zu (L%d)", view.current_match + 1, matches.size(),
                               matches[static_cast<std::size_t>(view.current_match)].line);
            record_code_item("count");
            ImGui::SameLine();
            if (ImGui::SmallButton("<")) step_code_find_match(shell, false);
            record_code_item("prev");
            ImGui::SameLine();
            if (ImGui::SmallButton(">")) step_code_find_match(shell, true);
            record_code_item("next");
        } else if (!text_of(view.find_text).empty()) {
            ImGui::SameLine();
            ImGui::TextDisabled("%s", ui_text(tr, CodeTabText::NoMatches));
            record_code_item("no_matches");
        }
        if (!read_only) {
            ImGui::SameLine();
            ImGui::SetNextItemWidth(140.0f);
            ImGui::InputTextWithHint("##CodeReplace", ui_text(tr, CodeTabText::Replace), view.replace_text.data(),
                                     view.replace_text.size());
            record_code_item("replace");
            ImGui::SameLine();
            // The button is drawn whether or not there are matches; with none, a press changes
            // nothing.
            if (ImGui::SmallButton(ui_text(tr, CodeTabText::ReplaceAll)) && !matches.empty()) {
                replace_all_in_active_tab(s, shell);
                // The old matches describe the text before the replacement, so they are searched
                // again before the syntax view marks lines by them.
                matches = find_code_matches(tab->text, text_of(view.find_text), view.case_sensitive);
            }
            record_code_item("replace_all");
        }
        ImGui::SameLine();
        ImGui::SetNextItemWidth(64.0f);
        // The field edits a copy, so a typed number reaches the view through set_code_go_to_line
        // alone. Steps of 0 hide the plus and minus buttons.
        int line = view.go_to_line;
        if (ImGui::InputInt(ui_text(tr, CodeTabText::Line), &line, 0, 0)) set_code_go_to_line(view, line);
        record_code_item("line");
    }

    // Code beside the build output.
    ImGui::Separator();
    std::deque<std::string> log_lines;
    bool show_build = false;
    if (runner != nullptr) {
        // One copy of the log serves both the choice of layout and the drawing, so lines arriving
        // in between cannot make the two disagree.
        log_lines = runner->snapshot_logs();
        // The log stays on screen after the build ends for as long as it holds lines, so its
        // result can still be read.
        show_build = runner->running.load() || !log_lines.empty();
    }
    if (show_build) {
        ImGui::Columns(2, "##CodeAndBuildCols", true);
        // Widens a code column that is under 220 pixels to 66% of the window: 594 in a window of
        // 900. A wider column keeps the width the user dragged it to.
        if (ImGui::GetColumnWidth(0) < 220.0f) ImGui::SetColumnWidth(0, ImGui::GetWindowWidth() * 0.66f);
    }

    // The code and its status line.
    if (tab != nullptr) {
        // Tests the tab's own flag rather than the wider read_only, because this message is about
        // the size of the file and would be wrong for a small file in a read-only project.
        if (tab->read_only)
            ImGui::TextColored(rgba(1.0f, 0.72f, 0.3f), "%s",
                               ui_text(tr, CodeTabText::File512KBReadOnlyPreview));
        // At least six lines of code, however the header rows wrap.
        const float min_height = 6.0f * ImGui::GetTextLineHeight() + 2.0f * ImGui::GetStyle().FramePadding.y +
                                 2.0f * ImGui::GetStyle().WindowPadding.y;
        // With a text line of 17 pixels, frame padding of 3 and window padding of 8, the least
        // height is 102 + 6 + 16 = 124. If less is left, the code runs past the bottom.
        const float height = std::max(min_height, ImGui::GetContentRegionAvail().y);
        const bool syntax = read_only || view.syntax_view;
        if (syntax) {
            // A set of line numbers is enough for highlighting: several matches on one line become
            // a single entry.
            std::set<int> match_lines;
            for (const jov::CodeTextMatch& m : matches) match_lines.insert(m.line);
            draw_syntax_view(*tab, view, match_lines, height);
        } else {
            draw_edit_view(shell, *tab, height);
        }
    } else {
        // No file to show.
        ImGui::TextDisabled("%s", ui_text(tr, CodeTabText::OpenAnyProjectFileForMulti));
    }

    // Build output.
    if (show_build) {
        ImGui::NextColumn();
        draw_build_output(*runner, log_lines, tr);
        // Returns to a single column so that whatever is drawn next in this window gets the full
        // width.
        ImGui::Columns(1);
    }
}

}  // namespace quor::editor
