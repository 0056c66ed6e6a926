#include "editor/shell/studio_files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/field_edits.h"
#include "editor/services/studio_folders.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_shell.h"
#include "editor/workspace_bridge.h"
#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"
#include "engine/world/scene_templates.h"

extern char** environ;

namespace quor::editor {
namespace {

std::string files_tr(const EditorState& state, std::string_view en, std::string_view tr_text) {
    return std::string(is_turkish(state.language) ? tr_text : en);
}

bool is_regular(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

std::string lower_extension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

/// Children started by spawn_detached and not reaped yet.
std::vector<pid_t>& spawned_children() {
    static std::vector<pid_t> children;
    return children;
}

}  // namespace

std::vector<DialogFilter> dialog_filters(PendingDialogKind kind) {
    switch (kind) {
        case PendingDialogKind::SceneFile:
            return {{"QuorGameStudio Project", "quorproj;quorscene"}, {"All Files", "*"}};
        case PendingDialogKind::SaveSceneAs:
            return {{"QuorGameStudio Scene", "quorscene;quorproj"}, {"All Files", "*"}};
        case PendingDialogKind::ImportAsset:
            return {{"Game Assets (3D, Texture, Audio, Material, Scene)",
                     "glb;gltf;obj;png;jpg;jpeg;webp;wav;ogg;mp3;quormat;quorprefab;quorscene"},
                    {"3D Models", "glb;gltf;obj"},
                    {"Images, Materials & Audio", "png;jpg;jpeg;webp;quormat;wav;ogg;mp3"},
                    {"All Files", "*"}};
        case PendingDialogKind::ProjectFolder: break;
    }
    return {};
}

std::filesystem::path save_dialog_proposal(const EditorState& state) {
    if (!state.session.scene_path.empty()) return state.session.scene_path;
    std::string name;
    for (const char c : state.document.scene.name) {
        const bool unfit = static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' ||
                           c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        name += unfit ? '_' : c;
    }
    const auto first = name.find_first_not_of(" .");
    name = first == std::string::npos ? std::string() : name.substr(first);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    if (name.empty()) name = "Untitled";
    std::filesystem::path folder = dialog_default_location(state, PendingDialogKind::SaveSceneAs);
    if (folder.empty()) folder = default_projects_dir();
    return folder / (name + ".quorscene");
}

std::filesystem::path dialog_default_location(const EditorState& state, PendingDialogKind kind) {
    const auto root_folder = [&]() -> std::filesystem::path {
        if (state.session.project_root.empty()) return {};
        return is_regular(state.session.project_root) ? state.session.project_root.parent_path() : state.session.project_root;
    };
    switch (kind) {
        case PendingDialogKind::ProjectFolder: return root_folder();
        case PendingDialogKind::SceneFile: return state.session.export_dir.empty() ? std::filesystem::path{} : state.session.export_dir.parent_path();
        case PendingDialogKind::SaveSceneAs: {
            if (!state.session.scene_path.empty()) return state.session.scene_path.parent_path();
            if (const auto root = root_folder(); !root.empty()) {
                std::error_code ec;
                return std::filesystem::is_directory(root / "scenes", ec) ? root / "scenes" : root;
            }
            return state.session.export_dir.empty() ? std::filesystem::path{} : state.session.export_dir.parent_path();
        }
        case PendingDialogKind::ImportAsset: break;
    }
    return {};
}

bool load_project_file(EditorState& state, const std::filesystem::path& path, StudioShell* shell) {
    // Only a regular file is opened: opening a FIFO would block the studio until a writer comes.
    std::ifstream in;
    if (is_regular(path)) in.open(path, std::ios::binary);
    if (!in.is_open() || !in) {
        state.toast("Cannot open: " + detail::echoed_path(path.string(), detail::kNoQuote));
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<Scene> scene = Scene::from_json(text.str(), &error);
    if (!scene) {
        state.toast("Load failed: " + error);
        return false;
    }
    // The scene's own template: the match shown over it is its venue's, not the one loaded before.
    const ProjectTemplate tpl = scene_template_of(*scene);
    state.begin_scene(std::move(*scene), tpl);
    if (!state.document.scene.blueprint.empty()) {
        if (auto graph = BlueprintGraph::from_json(state.document.scene.blueprint)) {
            state.gameplay.blueprint = std::move(*graph);
            state.gameplay.blueprint_commands.clear();
        }
    }
    state.session.scene_path = path;
    state.session.live_view = false;
    state.select_single(state.document.scene.active_player_entity());
    if (shell != nullptr) {
        ProjectWorkspaceState& ws = shell->projects.workspace;
        const auto rel = path_inside_project(project_folder_of(state.session.project_root), path);
        if (rel) {
            if (ws.manifest) {
                ws.manifest->active_scene = *rel;
                save_studio_project_manifest(project_folder_of(state.session.project_root), *ws.manifest);
            }
        } else if (auto manifest = load_studio_project_manifest(path.parent_path())) {
            // A scene from outside the project beside a project's manifest: that project becomes the workspace.
            close_live_game(state);
            shell->projects.index = jov::inspect_project_directory(path, 3000);
            state.session.project_root = shell->projects.index.summary.root_path;
            ws.manifest = std::move(manifest);
            state.session.game_name = ws.manifest->name;
            refresh_project_scenes_and_browser(state, *shell);
        } else {
            // A loose scene file, in no project: it opens alone, and no folder is taken for a project named after it.
            close_live_game(state);
            shell->projects.index = jov::StudioProjectIndex{};
            state.session.project_root.clear();
            ws.manifest.reset();
            state.session.game_name.clear();
            refresh_project_scenes_and_browser(state, *shell);
        }
    }
    state.toast(files_tr(state, "Scene opened: ", "Sahne a\xC3\xA7\xC4\xB1ld\xC4\xB1: ") + path.filename().string());
    return true;
}

bool save_project_file(EditorState& state, const std::filesystem::path& path, StudioShell* shell) {
    // What the user typed into a field the scene does not hold yet goes in first: the file is what the user sees.
    commit_held_fields(state);
    // A value being dragged or typed is in the scene already; its gesture ends at the save and goes on from the saved
    // scene, so that letting go of the field after the save leaves the scene saved.
    const bool cut_gesture = state.document.play_state == 0 && gesture_under_way(state.document);
    if (cut_gesture) end_gesture(state.document);
    // The edit scene is saved: in play it is the one stop brings back, never the scene play runs on.
    Scene& scene = edit_scene(state.document);
    scene.blueprint = state.gameplay.blueprint.to_json_pretty();
    std::string error;
    // What a goal's celebration lent of it (its floodlights' strobe) is written as the user left it.
    const bool written = atomic_write_text(path, scene_text_as_user_left(state.features, scene), &error);
    if (written) mark_saved(state.document);
    if (cut_gesture) begin_gesture(state.document);
    if (!written) {
        state.toast("Save failed: " + error);
        return false;
    }
    state.session.scene_path = path;
    if (shell != nullptr && !state.session.project_root.empty() && shell->projects.workspace.manifest) {
        const std::filesystem::path folder = project_folder_of(state.session.project_root);
        if (const auto rel = path_inside_project(folder, path)) {
            StudioProjectManifest& m = *shell->projects.workspace.manifest;
            m.active_scene = *rel;
            if (std::find(m.scenes.begin(), m.scenes.end(), *rel) == m.scenes.end()) m.scenes.push_back(*rel);
            save_studio_project_manifest(folder, m);
        }
        refresh_project_scenes_and_browser(state, *shell);
    }
    state.toast(files_tr(state, "Scene saved: ", "Sahne kaydedildi: ") + path.filename().string());
    return true;
}

bool save_current_scene(EditorState& state, StudioShell* shell) {
    if (!state.session.scene_path.empty()) return save_project_file(state, state.session.scene_path, shell);
    if (shell == nullptr || state.session.project_root.empty() || !shell->projects.workspace.manifest ||
        shell->projects.workspace.manifest->active_scene.empty())
        return false;
    // Only a scene path that stays inside the project; anything else asks for a file instead.
    const auto file = resolve_project_scene_file(project_folder_of(state.session.project_root), *shell->projects.workspace.manifest);
    if (!file) return false;
    return save_project_file(state, *file, shell);
}

bool open_project_workspace(EditorState& state, StudioShell& shell, const std::filesystem::path& path, bool football_tab,
                            const RendererLink* renderer) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        state.toast(files_tr(state, "Project path not found: ", "Proje yolu bulunamad\xC4\xB1: ") + detail::echoed_path(path.string(), detail::kNoQuote));
        return false;
    }
    if (is_regular(path)) {
        const std::string ext = lower_extension(path);
        if (ext == ".quorproj" || ext == ".quorscene") return load_project_file(state, path, &shell);
    }
    jov::StudioProjectIndex index = jov::inspect_project_directory(path, 3000);
    if (index.summary.root_path.empty()) {
        state.toast(files_tr(state, "Could not index project: ", "Proje indekslenemedi: ") + detail::echoed_path(path.string(), detail::kNoQuote));
        return false;
    }
    ProjectWorkspaceState& ws = shell.projects.workspace;
    state.session.project_root = index.summary.root_path;
    state.session.last_project_root = state.session.project_root;
    state.session.game_name = index.summary.name;
    shell.projects.index = std::move(index);
    const jov::StudioProjectSummary& summary = shell.projects.index.summary;
    ws.hub_path = std::string(detail::utf8_truncate(summary.root_path, kHubPathMaxBytes));
    // Code tabs and the project window start over.
    shell.code.tabs.clear();
    shell.code.active = -1;
    shell.code.legacy = OpenCodeTab{};
    sync_active_tab_to_legacy_fields(shell);
    ws.pending_delete_path.clear();
    ws.search_text.clear();
    ws.layer_filter = summary.menu_ts_file_count > 0 ? 0 : -1;
    ws.category_filter = -1;
    if (!shell.projects.index.files.empty()) {
        std::string first = shell.projects.index.files.front().rel_path;
        for (const auto& entry : shell.projects.index.files)
            if (entry.rel_path == "client/src/menu.ts" || entry.rel_path == "jov_web/src/menu.ts") {
                first = entry.rel_path;
                break;
            }
        select_project_file(state, shell, first);
    }
    const std::filesystem::path folder = project_folder_of(state.session.project_root);
    if (summary.kind == jov::StudioProjectKind::QuorJovGame) {
        state.session.bundle_id = "com.marlowind.quorjov";
        state.dock.workspace_mode = 1;
        ws.manifest.reset();
        state.features.v3_mechanism_catalog.load_from_quorjov_root(folder);
        state.features.jov_club_catalog.load_from_quorjov_root(folder);
        state.features.jov_zavoni_catalog.load_from_quorjov_root(folder);
        state.features.jov_workspace.animation_bank = state.features.jov_zavoni_catalog.to_animation_bank_snapshot();
        state.features.jov_choreo_catalog.load_from_quorjov_root(folder);
        // The project's venue: the stadium, or the venue already shown, which arrives again as it stands; either
        // way what was shown over the scene before goes, as with every scene that arrives (a goal replay of it would
        // otherwise play on over the pull), and the venue's match starts from kick-off.
        if (state.document.current_template != 2 && state.document.current_template != 3)
            state.load_template(ProjectTemplate::FootballStadium, renderer);
        else
            state.arrive_at_venue(true);
        // What the project's workspace dresses on the venue comes with the opening: no edit of the user's. The
        // interface stays in the user's language; only a pull they ask for follows the commentary's.
        const Language interface_language = state.language;
        take_with_scene(state.document, [&] { sync_pull_jov_workspace(state, renderer, true); });
        state.language = interface_language;
        if (football_tab)
            state.dock.requested_tool_tab =
                state.plugins.manager.is_tab_enabled("jov_game_manager") ? "jov_game_manager" : "jov_modular_lab";
    } else {
        ws.manifest = load_studio_project_manifest(folder);
        if (ws.manifest) {
            state.session.game_name = ws.manifest->name;
            state.session.bundle_id = ws.manifest->bundle_id;
            state.dock.workspace_mode = 0;
            // The manifest's scene, only when it stays inside the project.
            if (const auto scene_file = resolve_project_scene_file(folder, *ws.manifest); scene_file && is_regular(*scene_file))
                load_project_file(state, *scene_file, &shell);
        }
    }
    ws.browser_subfolder.clear();
    state.plugins.manager.clear_external_project_plugins();
    const PluginDiscoveryReport report = state.plugins.manager.discover_project_plugins(folder);
    for (const std::string& warning : report.warnings) state.log("Plugin manifest " + warning);
    state.plugins.manager.load_state(PluginManager::state_file_to_read());
    if (report.loaded > 0)
        state.plugins.manager.status_line =
            "\xE2\x9C\x93 " + std::to_string(report.loaded) +
            files_tr(state, " project plugin(s) linked", " proje eklentisi ba\xC4\x9Fland\xC4\xB1");
    refresh_project_scenes_and_browser(state, shell);
    refresh_discovered_projects(shell);
    sync_articulation_to_renderer(state.features, state.plugins, shell.renderer);
    // The project's live web game, where the program has a web view for it (none in headless use).
    if (state.session.web_view != nullptr) start_live_game_for_opened_project(state, shell);
    std::string message = files_tr(state, "Opened project: ", "Proje a\xC3\xA7\xC4\xB1ld\xC4\xB1: ") + summary.name;
    if (!summary.version.empty()) message += " " + summary.version;
    message += " (" + std::to_string(summary.total_indexed_files) + " files)";
    state.toast(std::move(message));
    return true;
}

std::filesystem::path resolve_runtime_binary_path(const std::filesystem::path& editor_executable, const char* home,
                                                  const char* search_path) {
    if (!editor_executable.empty()) {
        std::error_code ec;
        const auto canonical = std::filesystem::weakly_canonical(editor_executable, ec);
        if (!ec) {
            // Beside the studio (an installed copy), else the build tree's runtime/ beside its editor/.
            const std::filesystem::path folder = canonical.parent_path();
            if (const auto beside = folder / "quor-runtime"; is_regular(beside)) return beside;
            if (folder.filename() == "editor") {
                const auto built = folder.parent_path() / "runtime" / "quor-runtime";
                if (is_regular(built)) return built;
            }
        }
    }
    if (home != nullptr && *home != '\0') {
        const std::filesystem::path h(home);
        for (const auto& candidate : {h / ".local" / "bin" / "quor-runtime",
                                      h / "Applications" / "QuorGameStudio.app" / "Contents" / "MacOS" / "quor-runtime"})
            if (is_regular(candidate)) return candidate;
    }
    // The search path as a shell walks it, but only its absolute folders (an empty or relative entry would name the
    // working folder) and only a program that may be run.
    if (search_path != nullptr) {
        std::string_view rest(search_path);
        for (;;) {
            const std::size_t colon = rest.find(':');
            const std::filesystem::path folder(std::string(rest.substr(0, colon)));
            if (folder.is_absolute()) {
                const auto candidate = folder / "quor-runtime";
                if (is_regular(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
            }
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return {};
}

bool spawn_detached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return false;
    std::vector<char*> args;
    std::vector<std::string> copy = argv;
    for (auto& a : copy) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    // Nothing of ours beyond the standard streams reaches the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, copy.front().c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;
    spawned_children().push_back(pid);
    return true;
}

std::size_t reap_finished_children() {
    auto& children = spawned_children();
    std::size_t ended = 0;
    for (auto it = children.begin(); it != children.end();) {
        int status = 0;
        if (waitpid(*it, &status, WNOHANG) == *it) {
            it = children.erase(it);
            ++ended;
        } else {
            ++it;
        }
    }
    return ended;
}

bool launch_exported_game_safely(EditorState& state, const std::filesystem::path& editor_executable,
                                 const std::filesystem::path& archive, TargetPlatform platform) {
    const auto runtime = resolve_runtime_binary_path(editor_executable, std::getenv("HOME"), std::getenv("PATH"));
    if (runtime.empty() || !is_regular(archive)) {
        state.toast(files_tr(state, "quor-runtime or game.quorpak not found", "quor-runtime veya game.quorpak bulunamad\xC4\xB1"));
        return false;
    }
    if (!spawn_detached({runtime.string(), "--pak", archive.string(), "--platform", std::string(platform_slug(platform))}))
        return false;
    state.toast(files_tr(state, "Launching standalone game window (quor-runtime)...",
                   "Ba\xC4\x9F\xC4\xB1ms\xC4\xB1z oyun penceresi ba\xC5\x9Flat\xC4\xB1l\xC4\xB1yor (quor-runtime)..."));
    return true;
}

bool launch_quorjov_app_safely(EditorState& state, std::string_view opener) {
    const auto app = jov::resolve_quorjov_app_path();
    if (!app) {
        state.toast(files_tr(state, "QuorJOV.app not found (~/Applications/QuorJOV.app)",
                       "QuorJOV.app bulunamad\xC4\xB1 (~/Applications/QuorJOV.app)"));
        return false;
    }
    if (!spawn_detached({std::string(opener), app->string()})) {
        state.toast(files_tr(state, "Failed to launch QuorJOV.app", "QuorJOV.app ba\xC5\x9Flat\xC4\xB1lamad\xC4\xB1"));
        return false;
    }
    state.toast(files_tr(state, "Launching QuorJOV.app...", "QuorJOV.app ba\xC5\x9Flat\xC4\xB1l\xC4\xB1yor..."));
    return true;
}

void reveal_in_file_manager_safely(const std::filesystem::path& path, std::string_view opener) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return;
    // The opener has no "select this item" mode: it shows the folder that holds a file.
    const auto folder = std::filesystem::is_directory(path, ec) ? path : path.parent_path();
    spawn_detached({std::string(opener), folder.string()});
}

}  // namespace quor::editor
