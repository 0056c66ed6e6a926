/*
 * Keeps the shell's code tabs, status line, window title and unsaved-work checks, and carries out
 * file operations on the open project. A file is read into a tab, edited there, and written back
 * or reverted through the project file functions, whose errors end as toasts. The tab list and its
 * active index are the source of truth; the legacy fields are a copy that
 * sync_active_tab_to_legacy_fields must refresh after a change of tab, path or modified flag. The
 * project index supplies a file's layer and the read-only flag passed to disk changes, so it is
 * rebuilt after a file is created or deleted.
 */
#include "editor/shell/studio_shell.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "editor/editor_state.h"
#include "editor/field_edits.h"
#include "editor/rules/studio_layout.h"
#include "engine/core/product_version.h"
#include "engine/project/football_project_files.h"
#include "jov/live/live_game_server.h"

namespace quor::editor {
namespace {

std::string shell_tr(const EditorState& state, std::string_view en, std::string_view tr_text) {
    return std::string(is_turkish(state.language) ? tr_text : en);
}

// Compares relative paths exactly, so the path must be spelled as in the index. A file the index
// does not hold gets layer 0.
std::uint8_t layer_of(const StudioShell& shell, std::string_view path) {
    for (const auto& entry : shell.projects.index.files)
        if (entry.rel_path == path) return static_cast<std::uint8_t>(entry.layer);
    return 0;
}

void reindex(const EditorState& state, StudioShell& shell) {
    shell.projects.index = jov::inspect_project_directory(state.session.project_root, 3000);
}

}  // namespace

StudioShell::StudioShell() = default;
StudioShell::~StudioShell() = default;

// Besides the text, this records the moment of writing: the newest live command and the scene
// serial, each 0 when its source is not connected. A choreography attached to the former status is
// dropped. Writing the text fields directly would leave those marks belonging to an older message.
void write_studio_status(StudioShell& shell, bool ok, std::string text, std::string text_en, std::string text_tr) {
    shell.build_status_ok = ok;
    shell.build_status = std::move(text);
    shell.build_status_en = std::move(text_en);
    shell.build_status_tr = std::move(text_tr);
    shell.build_status_after_command = shell.live_server != nullptr ? shell.live_server->newest_command_id() : 0;
    shell.build_status_scene = shell.scene_serial != nullptr ? *shell.scene_serial : 0;
    shell.build_status_choreography.reset();
}

bool has_any_dirty_code_tab(const StudioShell& shell) {
    if (shell.code.legacy.modified) return true;
    return std::any_of(shell.code.tabs.begin(), shell.code.tabs.end(), [](const OpenCodeTab& t) { return t.modified; });
}

bool has_unsaved_work(const EditorState& state, const StudioShell& shell) {
    return scene_work_unsaved(state) || has_any_dirty_code_tab(shell);
}

// Both the dialog and the action behind it are cleared, so a cancelled action cannot run later.
void cancel_pending_dirty_action(ProjectModalsView& modals, UnsavedChangesGuard& guard) {
    modals.show_unsaved_guard = false;
    guard.pending_action = PendingDirtyAction::None;
    guard.held_press.reset();  // nothing was loaded: the press that waited is not repeated
}

// The title the window opens with names the product's one version as well.
static_assert(kStudioStartTitle.substr(0, std::string_view("QuorGameStudio v" QUOR_VERSION_TEXT " ").size()) ==
              "QuorGameStudio v" QUOR_VERSION_TEXT " ");

// With game "Rally", scene file "Main.quorscene" and unsaved work, the result is the product name
// and version, then " — Rally — Main.quorscene *". The file name, extension included, wins over
// the scene's own name, which is used only while there is no scene path.
std::string window_title_string(const EditorState& state, const StudioShell& shell) {
    static constexpr std::string_view kDash = " \xE2\x80\x94 ";
    const std::string_view game = state.session.game_name;
    const std::string scene =
        state.session.scene_path.empty() ? state.document.scene.name : state.session.scene_path.filename().string();
    const std::string_view shown_scene = scene;
    // A scene named after its game ("JOV 2027 — Selin PBR Arena" in the game "JOV 2027") names the game already:
    // the title says it once. An empty part leaves no dash of its own.
    const bool scene_names_game =
        !game.empty() && shown_scene.starts_with(game) &&
        (shown_scene.size() == game.size() || shown_scene.substr(game.size()).starts_with(kDash));
    std::string title = "QuorGameStudio v" + std::string(kQuorVersion);
    if (!game.empty() && !scene_names_game) {
        title += kDash;
        title += game;
    }
    if (!scene.empty()) {
        title += kDash;
        title += scene;
    }
    if (has_unsaved_work(state, shell)) title += " *";
    return title;
}

// Null when no tab is active, which includes the index -1 set after the last tab closes. The
// pointer goes into the tab list, so do not keep it across opening or closing a tab.
OpenCodeTab* active_code_tab_ptr(StudioShell& shell) {
    if (shell.code.active < 0 || shell.code.active >= static_cast<int>(shell.code.tabs.size())) return nullptr;
    return &shell.code.tabs[static_cast<std::size_t>(shell.code.active)];
}

void sync_active_tab_to_legacy_fields(StudioShell& shell) {
    if (const OpenCodeTab* tab = active_code_tab_ptr(shell)) {
        shell.code.legacy.path = tab->path;
        shell.code.legacy.layer = tab->layer;
        shell.code.legacy.read_only = tab->read_only;
    } else {
        shell.code.legacy.path.clear();
        shell.code.legacy.read_only = false;
    }
    // Unlike the path and layer, this flag speaks for the whole tab list: it stays true while a
    // background tab has unsaved edits, even if the active one has none.
    shell.code.legacy.modified =
        std::any_of(shell.code.tabs.begin(), shell.code.tabs.end(), [](const OpenCodeTab& t) { return t.modified; });
}

bool select_project_file(EditorState& state, StudioShell& shell, std::string_view path) {
    if (state.session.project_root.empty() || path.empty()) return false;
    // A file that is already open is only brought to the front. Its text is not read again, which
    // keeps unsaved edits.
    for (std::size_t i = 0; i < shell.code.tabs.size(); ++i) {
        if (shell.code.tabs[i].path == path) {
            shell.code.active = static_cast<int>(i);
            sync_active_tab_to_legacy_fields(shell);
            return true;
        }
    }
    std::string text, error;
    bool truncated = false;
    // Read before a tab is closed to make room, so a file that cannot be read costs the user no
    // open tab.
    if (!jov::read_project_file_preview(state.session.project_root, path, &text, &truncated, kCodePreviewLimit, &error)) {
        state.toast(shell_tr(state, "File preview error: ", "Dosya okunamad\xC4\xB1: ") + error);
        return false;
    }
    // At the limit the first unmodified tab in list order gives way. When every tab has edits none
    // is closed and the list grows past the limit, since losing edits would be worse.
    if (shell.code.tabs.size() >= kMaxCleanCodeTabs) {
        const auto clean = std::find_if(shell.code.tabs.begin(), shell.code.tabs.end(),
                                        [](const OpenCodeTab& t) { return !t.modified; });
        if (clean != shell.code.tabs.end()) close_code_tab(shell, static_cast<int>(clean - shell.code.tabs.begin()));
    }
    OpenCodeTab tab;
    tab.path = std::string(path);
    tab.layer = layer_of(shell, path);
    tab.text = std::move(text);
    // A truncated preview holds only the start of the file; saving it would replace the whole file
    // with that part.
    tab.read_only = truncated;
    shell.code.tabs.push_back(std::move(tab));
    shell.code.active = static_cast<int>(shell.code.tabs.size()) - 1;
    sync_active_tab_to_legacy_fields(shell);
    return true;
}

// Closes without asking, whether or not the tab has edits, so a caller that wants to keep them
// must check first. An index out of range is ignored.
void close_code_tab(StudioShell& shell, int index) {
    if (index < 0 || index >= static_cast<int>(shell.code.tabs.size())) return;
    shell.code.tabs.erase(shell.code.tabs.begin() + index);
    const int count = static_cast<int>(shell.code.tabs.size());
    // Keeps the same file active where possible. With five tabs and tab 3 active, closing tab 1
    // moves the index to 2, still the same file; closing tab 3 leaves 3, now the following file.
    // If the last tab is active and closes, the index drops to the new last one.
    if (count == 0) shell.code.active = -1;
    else if (shell.code.active >= count) shell.code.active = count - 1;
    else if (index < shell.code.active) --shell.code.active;
    sync_active_tab_to_legacy_fields(shell);
}

bool save_active_project_file(EditorState& state, StudioShell& shell) {
    OpenCodeTab* tab = active_code_tab_ptr(shell);
    if (state.session.project_root.empty() || tab == nullptr) return false;
    if (tab->read_only) {
        state.toast(shell_tr(state, "File exceeds 512 KB preview cap \xE2\x80\x94 open in external editor to save.",
                       "512 KB \xC3\xBCzeri dosya kesildi\xC4\x9Fi i\xC3\xA7in st\xC3\xBC" "dyodan yaz\xC4\xB1lamaz "
                       "\xE2\x80\x94 d\xC4\xB1\xC5\x9F edit\xC3\xB6rde a\xC3\xA7\xC4\xB1n."));
        return false;
    }
    std::string error;
    // The index's read-only flag goes along with the text, so a project marked as read-only source
    // is handled by the write function and its refusal arrives as an error here.
    if (!jov::write_project_file_atomic(state.session.project_root, tab->path, tab->text,
                                        shell.projects.index.summary.read_only_source, &error)) {
        state.toast(shell_tr(state, "Save error: ", "Kaydetme hatas\xC4\xB1: ") + error);
        return false;
    }
    // Cleared only after the write succeeded, so a failed save still counts as unsaved work. The
    // sync must follow, because it recomputes the shared flag from the tabs.
    tab->modified = false;
    const std::string path = tab->path;
    sync_active_tab_to_legacy_fields(shell);
    state.toast(shell_tr(state, "Saved: ", "Kaydedildi: ") + path);
    return true;
}

void revert_active_project_file(EditorState& state, StudioShell& shell) {
    OpenCodeTab* tab = active_code_tab_ptr(shell);
    if (state.session.project_root.empty() || tab == nullptr) return;
    std::string text, error;
    bool truncated = false;
    if (!jov::read_project_file_preview(state.session.project_root, tab->path, &text, &truncated, kCodePreviewLimit, &error)) {
        state.toast(shell_tr(state, "Revert error: ", "Geri alma hatas\xC4\xB1: ") + error);
        return;
    }
    // Replaced only after a good read; on an error the edits stay. The read-only state is taken
    // anew, so a file that has since shrunk below the preview limit becomes editable, and one that
    // grew past it becomes locked.
    tab->text = std::move(text);
    tab->read_only = truncated;
    tab->modified = false;
    const std::string path = tab->path;
    sync_active_tab_to_legacy_fields(shell);
    state.toast(shell_tr(state, "Reverted from disk: ", "Diskten geri al\xC4\xB1nd\xC4\xB1: ") + path);
}

std::string new_project_file_text(std::string_view path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    std::string ext;
    // The dot counts only after the last slash: "src/main.TS" gives ".ts" once lowered, while
    // "lib.v2/README" has no extension.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) ext = std::string(path.substr(dot));
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes of UTF-8 names can be.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".ts" || ext == ".js")
        return "// QuorGameStudio Script\nexport function onTick(dt: number): void {\n  // Update logic\n}\n";
    if (ext == ".cpp" || ext == ".cc")
        return "// QuorGameStudio C++20 Module\n#include <cstdint>\n\nnamespace game {\n\nvoid step(float dt) {\n"
               "    (void)dt;\n}\n\n} // namespace game\n";
    if (ext == ".hpp" || ext == ".h") return "#pragma once\n\nnamespace game {\n\n} // namespace game\n";
    if (ext == ".wgsl")
        return "// QuorGameStudio WebGPU WGSL Shader\n@fragment\nfn fs_main() -> @location(0) vec4<f32> {\n"
               "    return vec4<f32>(0.24, 0.86, 1.0, 1.0);\n}\n";
    if (ext == ".json") return "{\n  \"name\": \"config\"\n}\n";
    // Other extensions, and names without one, start as an empty file.
    return {};
}

bool create_and_open_project_file(EditorState& state, StudioShell& shell, std::string_view path) {
    if (state.session.project_root.empty() || path.empty()) return false;
    std::string error;
    if (!jov::create_project_file_atomic(state.session.project_root, path, new_project_file_text(path),
                                         shell.projects.index.summary.read_only_source, &error)) {
        state.toast(shell_tr(state, "Create file failed: ", "Dosya olu\xC5\x9Fturulamad\xC4\xB1: ") + error);
        return false;
    }
    // Must come before the file is opened, as the new tab looks up its layer in the index and
    // would get 0 from the old one.
    reindex(state, shell);
    select_project_file(state, shell, path);
    state.dock.requested_tool_tab = "project_code";
    state.toast(shell_tr(state, "Created file: ", "Yeni dosya olu\xC5\x9Fturuldu: ") + std::string(path));
    return true;
}

bool delete_project_file_and_close_tab(EditorState& state, StudioShell& shell, std::string_view path) {
    if (state.session.project_root.empty() || path.empty()) return false;
    std::string error;
    // The disk comes first: if the deletion fails, the tab and its text remain open.
    if (!jov::delete_project_file_safely(state.session.project_root, path, shell.projects.index.summary.read_only_source,
                                         &error)) {
        state.toast(shell_tr(state, "Delete file failed: ", "Dosya silinemedi: ") + error);
        return false;
    }
    // Runs from the back because closing a tab shifts those after it; the lower indexes still to
    // be visited stay valid. Edits in the deleted file's tab go with it.
    for (int i = static_cast<int>(shell.code.tabs.size()) - 1; i >= 0; --i)
        if (shell.code.tabs[static_cast<std::size_t>(i)].path == path) close_code_tab(shell, i);
    reindex(state, shell);
    state.toast(shell_tr(state, "Deleted file: ", "Dosya silindi: ") + std::string(path));
    return true;
}

}  // namespace quor::editor
