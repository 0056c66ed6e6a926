/*
 * Stands between an action that would lose unsaved work and the code that carries it out. A
 * request goes into the one slot in shell.guard; unsaved work raises the modal, and otherwise
 * quit, hub, new project and new scene act immediately while file and template openings stay
 * parked. execute_pending_dirty_action empties the slot and then acts. guard_save_all and
 * discard_unsaved_work settle the unsaved work and belong before that call, since discarding reads
 * the action still in the slot. The guarded openers and the dialog poll feed the same slot.
 */
#include "editor/shell/studio_guard.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "editor/editor_state.h"
#include "editor/field_edits.h"
#include "editor/shell/project_listings.h"
#include "editor/services/studio_folders.h"
#include "editor/services/studio_log.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/texts/ui_texts.h"
#include "engine/project/football_project_discovery.h"
#include "engine/project/football_project_files.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

namespace fs = std::filesystem;

namespace {

enum class GuardText : std::uint8_t { NotSaved, KeptIn };
// Some Turkish literals are split in two because a hex escape swallows every hex digit that
// follows it: joined, the "b" of "bir" and the "e" of "ey" would be read as part of the byte
// before them.
constexpr auto kGuardTexts = text_table<GuardText>({
    {GuardText::NotSaved, "Not saved, nothing discarded: ",
     "Kaydedilemedi, hi\xC3\xA7" "bir \xC5\x9F" "ey at\xC4\xB1lmad\xC4\xB1: "},
    {GuardText::KeptIn, "Scene kept in ", "Sahne kaydedildi: "},
});

/// A file of its own for a scene the guard keeps: "autosave-<date>-<time>.quorscene" in the studio folder's
/// "Autosaves" (a folder the project hub never lists), numbered on when that name is taken, so a later one never
/// replaces it.
fs::path fresh_autosave_file(const EditorState& state) {
    // The studio folder is the parent of the export folder: an export_dir of "/home/u/Quor/Export"
    // gives "/home/u/Quor/Autosaves".
    const fs::path studio = state.session.export_dir.empty() ? default_projects_dir() : state.session.export_dir.parent_path();
    const fs::path folder = studio / "Autosaves";
    std::error_code ec;
    fs::create_directories(folder, ec);  // a failure shows in the write
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "autosave-%Y%m%d-%H%M%S", &local);
    fs::path file = folder / (std::string(stamp) + ".quorscene");
    // The stamp counts whole seconds, so two saves within one second share it: the first ends in
    // "-120000.quorscene", the second in "-120000-2.quorscene". An error from exists reads as "not
    // there" and ends the search instead of throwing.
    for (int n = 2; fs::exists(file, ec) && n < 10000; ++n) file = folder / (std::string(stamp) + "-" + std::to_string(n) + ".quorscene");
    return file;
}

/// The path as the toast names it: under the home folder as "~/…", so that its end, the file's name, fits the box.
std::string path_for_toast(const fs::path& file) {
    const std::string text = file.string();
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return text;
    // Trailing slashes go, so that a HOME of "/home/ann/" compares like "/home/ann"; a lone "/"
    // stays.
    std::string prefix(home);
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    // The match has to end at a separator: with "/home/ann" as home, "/home/ann/a.quorscene"
    // becomes "~/a.quorscene" but "/home/anna/a.quorscene" stays whole. The length test comes
    // first because it keeps the index into text in range.
    if (text.size() <= prefix.size() + 1 || text.compare(0, prefix.size(), prefix) != 0 || text[prefix.size()] != '/')
        return text;
    return "~" + text.substr(prefix.size());
}

}  // namespace

void request_guarded_action(EditorState& state, StudioShell& shell, PendingDirtyAction action, std::string path,
                            ProjectTemplate tpl) {
    // Counts each request, also one that is carried out at once.
    ++shell.guard.requests;
    // A press held for an earlier request must not be marked as loaded when this one runs.
    shell.guard.held_press.reset();
    // There is one slot, not a queue: a request made while another is parked replaces it.
    shell.guard.pending_action = action;
    shell.guard.pending_path = std::move(path);
    shell.guard.pending_template = tpl;
    if (has_unsaved_work(state, shell)) {
        state.modals.show_unsaved_guard = true;
        return;
    }
    // Actions finished here reset the slot to None, so that a later execute_pending_dirty_action
    // finds nothing to repeat.
    switch (action) {
        case PendingDirtyAction::Quit:
            state.session.quit_requested = true;
            shell.guard.pending_action = PendingDirtyAction::None;
            break;
        case PendingDirtyAction::NewProject:
            state.modals.show_new_project_modal = true;
            shell.guard.pending_action = PendingDirtyAction::None;
            break;
        case PendingDirtyAction::ProjectHub:
            // The project list is read again before the hub shows it; the runner is optional.
            if (shell.guard.runners.refresh_discovered_projects) shell.guard.runners.refresh_discovered_projects();
            state.modals.show_project_hub = true;
            shell.guard.pending_action = PendingDirtyAction::None;
            break;
        case PendingDirtyAction::NewScene:
            // Making a scene can fail and has to bring its modal back, which the execute function
            // already handles; it also empties the slot, so no reset is needed here.
            execute_pending_dirty_action(state, shell);
            break;
        default:
            break;  // opening a file or a template waits for the end of the frame
    }
}

void execute_pending_dirty_action(EditorState& state, StudioShell& shell) {
    // The slot is copied out and emptied before the action runs. An action that parks a new
    // request while it runs would otherwise have that request wiped.
    const PendingDirtyAction action = shell.guard.pending_action;
    const ProjectTemplate tpl = shell.guard.pending_template;
    std::string path = std::move(shell.guard.pending_path);
    // A moved-from string holds an unspecified value, so it is emptied explicitly.
    shell.guard.pending_path.clear();
    shell.guard.pending_action = PendingDirtyAction::None;
    state.modals.show_unsaved_guard = false;
    switch (action) {
        case PendingDirtyAction::None: break;
        case PendingDirtyAction::Quit: state.session.quit_requested = true; break;
        case PendingDirtyAction::OpenProjectFile:
            if (path.empty()) break;
            // A runner that has been set takes the place of the direct load; the same holds for
            // templates below.
            if (shell.guard.runners.open_project_file) shell.guard.runners.open_project_file(path);
            else load_project_file(state, path, &shell);
            break;
        case PendingDirtyAction::LoadTemplate:
            if (shell.guard.runners.load_template) shell.guard.runners.load_template(tpl);
            else state.load_template(tpl);
            // request_guarded_action clears held_press, so one found here was attached after the
            // request. It is marked only once the load call has returned.
            if (shell.guard.held_press) shell.guard.held_press->load_done = true;
            break;
        case PendingDirtyAction::NewProject: state.modals.show_new_project_modal = true; break;
        case PendingDirtyAction::ProjectHub:
            if (shell.guard.runners.refresh_discovered_projects) shell.guard.runners.refresh_discovered_projects();
            state.modals.show_project_hub = true;
            break;
        case PendingDirtyAction::OpenProjectWorkspace:
            // The football flag is not part of the guard's slot; open_workspace_guarded leaves it
            // in shell.projects when it parks the opening.
            if (!path.empty()) open_project_workspace(state, shell, path, shell.projects.pending_football_tab, shell.renderer);
            break;
        case PendingDirtyAction::NewScene:
            // Name and clean choice are read from the modal's own fields, which outlast the wait
            // behind the guard; that is how a failure can show the modal again with the typed
            // values.
            if (!create_and_open_new_scene(state, shell, state.modals.new_scene_name, state.modals.new_scene_clean,
                                           shell.renderer))
                state.modals.show_new_scene_modal = true;
            break;
    }
}

WorkspaceOpenResult open_workspace_guarded(EditorState& state, StudioShell& shell, const fs::path& path,
                                           bool football_tab) {
    if (has_unsaved_work(state, shell)) {
        shell.projects.pending_football_tab = football_tab;
        // The template is only a filler for this action: execute_pending_dirty_action uses it for
        // LoadTemplate alone. Parked tells the caller that nothing has been opened yet.
        request_guarded_action(state, shell, PendingDirtyAction::OpenProjectWorkspace, path.string(),
                               ProjectTemplate::OpenWorldCity);
        return WorkspaceOpenResult::Parked;
    }
    return open_project_workspace(state, shell, path, football_tab, shell.renderer) ? WorkspaceOpenResult::Opened
                                                                                    : WorkspaceOpenResult::Failed;
}

WorkspaceOpenResult open_scene_file_guarded(EditorState& state, StudioShell& shell, const fs::path& path) {
    if (has_unsaved_work(state, shell)) {
        request_guarded_action(state, shell, PendingDirtyAction::OpenProjectFile, path.string(),
                               ProjectTemplate::OpenWorldCity);
        return WorkspaceOpenResult::Parked;
    }
    return load_project_file(state, path, &shell) ? WorkspaceOpenResult::Opened : WorkspaceOpenResult::Failed;
}

WorkspaceOpenResult open_quorjov_guarded(EditorState& state, StudioShell& shell) {
    if (has_unsaved_work(state, shell)) {
        // A parked opening needs a path, so the football folder is resolved first and then takes
        // the ordinary workspace route with the football tab in front.
        if (const auto football = jov::resolve_default_quorjov_project_dir(shell.projects.workspace.program_path))
            return open_workspace_guarded(state, shell, *football, true);
    }
    return open_quorjov_project(state, shell, shell.renderer) ? WorkspaceOpenResult::Opened : WorkspaceOpenResult::Failed;
}

void poll_pending_project_dialog(EditorState& state, StudioShell& shell) {
    auto answer = shell.dialogs.take();
    if (!answer) return;
    auto& [path, kind] = *answer;
    switch (kind) {
        // Both replace the scene: the unsaved-changes guard stands before them.
        case PendingDialogKind::ProjectFolder: open_workspace_guarded(state, shell, path, true); break;
        case PendingDialogKind::SceneFile: open_scene_file_guarded(state, shell, path); break;
        case PendingDialogKind::SaveSceneAs:
            // "derby" is saved as "derby.quorscene", while "derby.v2" already counts as having an
            // extension and stays. The += appends to the name without adding a separator.
            if (path.extension().empty()) path += ".quorscene";
            save_project_file(state, path, &shell);
            break;
        case PendingDialogKind::ImportAsset:
            if (shell.guard.runners.import_asset) shell.guard.runners.import_asset(path);
            break;
    }
}

void discard_unsaved_work(EditorState& state, StudioShell& shell) {
    for (OpenCodeTab& tab : shell.code.tabs) tab.modified = false;
    shell.code.legacy.modified = false;
    sync_active_tab_to_legacy_fields(shell);
    drop_held_fields(state);
    // Play ends before the unsaved test and the reload below, so both work on the document out of
    // play.
    if (state.document.play_state != 0) state.stop_play();
    // Quitting throws the scene away anyway; anything else goes on from the scene as its file (or its template) has
    // it, so that nothing discarded lives on in what follows.
    if (!unsaved(state.document) || shell.guard.pending_action == PendingDirtyAction::Quit) return;
    // Held as a copy, so that the load cannot change the path it is reading from.
    const fs::path file = state.session.scene_path;
    // No shell is passed: with one, the load would also update the project's manifest or switch
    // the workspace, and discarding should only bring the scene back.
    if (!file.empty() && load_project_file(state, file, nullptr)) return;
    state.load_template(static_cast<ProjectTemplate>(state.document.current_template), shell.renderer);
}

bool guard_save_all(EditorState& state, StudioShell& shell) {
    // Failures are collected instead of ending the save, so one unwritable file does not keep the
    // others or the scene from being written.
    std::vector<std::string> failed;
    if (!state.session.project_root.empty() && !shell.projects.index.summary.read_only_source) {
        const std::filesystem::path folder = project_folder_of(state.session.project_root);
        for (OpenCodeTab& tab : shell.code.tabs) {
            if (!tab.modified || tab.read_only) continue;
            // The mark goes only after a successful write; a failed tab stays modified and is
            // written again on the next try.
            if (jov::write_project_file_atomic(folder, tab.path, tab.text, false, nullptr)) tab.modified = false;
            else failed.push_back(tab.path);
        }
        // The legacy fields mirror the active tab, whose mark may just have changed.
        sync_active_tab_to_legacy_fields(shell);
    }
    // The autosave is also the way out when the scene has a file but writing it failed. Only when
    // the autosave fails too does the scene's name join the failures.
    if (scene_work_unsaved(state) && !save_current_scene(state, &shell)) {
        // A scene without a file of its own goes to a new file, and the toast says where.
        const fs::path autosave = fresh_autosave_file(state);
        const std::string where = path_for_toast(autosave);
        if (save_project_file(state, autosave, &shell))
            state.services.log.toast_lasting(std::string(kGuardTexts(GuardText::KeptIn, Language::English)) + where,
                                             std::string(kGuardTexts(GuardText::KeptIn, Language::Turkish)) + where,
                                             is_turkish(state.language));
        else
            failed.push_back(state.document.scene.name);
    }
    if (failed.empty()) return true;
    std::string list;
    // Two failures "a.ts" and "b.ts" read "a.ts, b.ts"; the first gets no comma.
    for (const auto& f : failed) list += (list.empty() ? "" : ", ") + f;
    state.toast(std::string(kGuardTexts(GuardText::NotSaved, state.language)) +
                list);
    return false;
}

}  // namespace quor::editor
