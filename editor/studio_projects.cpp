/*
 * Opens, creates and lists studio projects and scenes, and swaps the result into the editor state
 * and the shell. The guarded entry points park the request while work is unsaved and otherwise
 * call the direct ones. The creating functions write to disk first and replace the open scene only
 * after that succeeds, then clear the history, reset physics, select an entity and rescan the
 * project's files. The discovered list is built from the program path and the open project's
 * index, so both must be set before it is refreshed.
 */
#include "editor/studio_projects.h"

#include <algorithm>
#include <cstdlib>

#include "editor/editor_state.h"
#include "editor/studio_files.h"
#include "editor/studio_shell.h"
#include "engine/project/football_project_discovery.h"
#include "engine/render/render_device.h"
#include "engine/world/world_streamer.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Picks the text by the state's language; both texts are passed in, so a message's two versions
// stay side by side at the call.
std::string proj_tr(const EditorState& state, std::string_view en, std::string_view tr_text) {
    return std::string(is_turkish(state.language) ? tr_text : en);
}

Transform64 placed(DVec3 position, Vec3 scale) {
    Transform64 t;
    t.position = position;
    t.scale = scale;
    return t;
}

// An empty texture id, the default, leaves the material with its plain colour.
MaterialPbr material_of(Rgba color, float metallic, float roughness, std::string texture = {}) {
    MaterialPbr m;
    m.base_color = color;
    m.metallic = metallic;
    m.roughness = roughness;
    m.texture_id = std::move(texture);
    return m;
}

// The radius and half height are filled in as well, though the shape chosen here is a box
// described by its half extents.
PhysicsBodyComponent box_body(RigidBodyKind kind, Vec3 half, float mass, float friction) {
    PhysicsBodyComponent b;
    b.kind = kind;
    b.shape = ColliderKind::Box;
    b.half_extents = half;
    b.radius = 0.5f;
    b.half_height = 0.5f;
    b.mass_kg = mass;
    b.friction = friction;
    b.restitution = 0.08f;
    return b;
}

/// The sky of the empty starter, the clear-day preset: 14.5 h, sun 2.7, fog 0.001, clouds 0.28, no custom
/// atmosphere.
void starter_environment(Scene& scene) { scene.environment.apply_weather_preset(WeatherKind::ClearDay); }

// The slab is 0.5 thick and centred at y = -0.25, so its top lies at y = 0, where the starter
// objects stand. The collider takes half of each side: a size of 60 gives 30 by 0.25 by 30.
std::uint64_t add_ground(Scene& scene, float size, bool textured) {
    const std::uint64_t id =
        scene.spawn_mesh("Ground Plane", placed({0.0, -0.25, 0.0}, {size, 0.5f, size}), MeshRef{MeshKind::Cube, {}},
                         material_of({0.24f, 0.28f, 0.34f, 1.0f}, 0.1f, 0.84f, textured ? "concrete_plaza" : ""));
    if (Entity* e = scene.get(id)) {
        e->tag = "Ground";
        e->physics = box_body(RigidBodyKind::Static, {size * 0.5f, 0.25f, size * 0.5f}, 0.0f, 0.8f);
    }
    return id;
}

// Called after a scene is replaced by another file's scene; otherwise undo would bring back the
// former scene under the new file's path.
void clear_history(EditorState& state) {
    state.document.undo_stack.clear();
    state.document.redo_stack.clear();
}

// An empty scene clears the selection, as front() on an empty list is undefined.
void select_first_entity(EditorState& state) {
    if (state.document.scene.entities.empty()) state.select_single(std::nullopt);
    else state.select_single(state.document.scene.entities.front().id);
}

}  // namespace

// A root that is a regular file gives the folder holding it. A path that does not exist, or cannot
// be examined, comes back unchanged.
fs::path project_folder_of(const fs::path& root) {
    if (root.empty()) return {};
    std::error_code ec;
    return fs::is_regular_file(root, ec) ? root.parent_path() : root;
}

// Gives the file's path relative to the folder with forward slashes, or nothing when it lies
// outside. For the folder /p, /p/scenes/a.txt gives "scenes/a.txt", while /p2/a.txt gives
// "../p2/a.txt" and is refused; a plain prefix comparison of the strings would have let it pass.
std::optional<std::string> path_inside_project(const fs::path& folder, const fs::path& file) {
    if (folder.empty() || file.empty()) return std::nullopt;
    std::error_code ec1, ec2;
    // Both sides are resolved first, so links and ".." parts cannot make an outside file look like
    // an inside one. The weak form also accepts a path whose last parts do not exist yet.
    const fs::path base = fs::weakly_canonical(folder, ec1);
    const fs::path target = fs::weakly_canonical(file, ec2);
    if (ec1 || ec2) return std::nullopt;
    const fs::path rel = target.lexically_relative(base);
    // An empty result means no relative path exists, as between two drives; "." is the folder
    // itself.
    if (rel.empty() || rel == ".") return std::nullopt;
    if (*rel.begin() == "..") return std::nullopt;
    return rel.generic_string();
}

// Tries the last project if its path still exists, then the football project found from the
// program path. If the last project exists but fails to open, that failure is returned and the
// football project is not tried.
bool init_project_workspace(EditorState& state, StudioShell& shell, const fs::path& program_path,
                            const RendererLink* renderer) {
    // Stored first, because the refresh on the next line searches from it.
    shell.workspace.program_path = program_path;
    refresh_discovered_projects(shell);
    std::error_code ec;
    if (!state.session.last_project_root.empty() && fs::exists(state.session.last_project_root, ec))
        return open_project_workspace(state, shell, state.session.last_project_root, false, renderer);
    if (const auto football = jov::resolve_default_quorjov_project_dir(program_path))
        return open_project_workspace(state, shell, *football, true, renderer);
    return false;
}

bool open_quorjov_project(EditorState& state, StudioShell& shell, const RendererLink* renderer) {
    if (const auto football = jov::resolve_default_quorjov_project_dir(shell.workspace.program_path))
        return open_project_workspace(state, shell, *football, true, renderer);
    // With no folder found, the open scene stays as it is: the list is refreshed and the hub shown
    // so that the user can pick one.
    refresh_discovered_projects(shell);
    shell.show_project_hub = true;
    state.toast(proj_tr(state,
                        "QuorJOV folder not auto-detected \xE2\x80\x94 please pick the folder in Project Hub.",
                        "QuorJOV klas\xC3\xB6r\xC3\xBC otomatik bulunamad\xC4\xB1 \xE2\x80\x94 l\xC3\xBC" "tfen Proje "
                        "Hub'dan klas\xC3\xB6r\xC3\xBC se\xC3\xA7in."));
    return false;
}

// Parked means nothing has been opened yet: the path waits in the guard until the user decides
// about the unsaved work.
WorkspaceOpenResult open_workspace_guarded(EditorState& state, StudioShell& shell, const fs::path& path,
                                           bool football_tab) {
    if (has_unsaved_work(state, shell)) {
        // The request below carries the path but has no place for this flag, so it waits in the
        // shell.
        shell.pending_football_tab = football_tab;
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

// With unsaved work the folder is looked up here, so that the request can be parked with a
// definite path. When none is found there is nothing to park, and the direct call only opens the
// hub and reports Failed.
WorkspaceOpenResult open_quorjov_guarded(EditorState& state, StudioShell& shell) {
    if (has_unsaved_work(state, shell)) {
        if (const auto football = jov::resolve_default_quorjov_project_dir(shell.workspace.program_path))
            return open_workspace_guarded(state, shell, *football, true);
    }
    return open_quorjov_project(state, shell, shell.renderer) ? WorkspaceOpenResult::Opened : WorkspaceOpenResult::Failed;
}

// Starter 0 or less builds the small scene below; 1 and up choose a template, counted from one.
Scene new_project_starter_scene(EditorState& state, std::string_view scene_name, int starter) {
    if (starter >= 1) {
        // Starter 1 is template 0 and starter 6 is template 5; anything higher is held at 5, which
        // keeps the cast below in that range.
        const int tpl = std::min(starter - 1, 5);
        WorldStreamer streamer;
        Scene scene = build_project_template(static_cast<ProjectTemplate>(tpl), streamer);
        scene.name = std::string(scene_name);
        (void)state;
        return scene;
    }
    Scene scene{std::string(scene_name)};
    starter_environment(scene);
    add_ground(scene, 60.0f, true);
    // A cube of side 2 centred at y = 1 rests exactly on the ground's top at y = 0, and its half
    // extents of 1 match that side.
    const std::uint64_t cube =
        scene.spawn_mesh("Player Start Cube", placed({0.0, 1.0, 0.0}, {2.0f, 2.0f, 2.0f}), MeshRef{MeshKind::Cube, {}},
                         material_of({0.24f, 0.68f, 0.94f, 1.0f}, 0.1f, 0.35f));
    if (Entity* e = scene.get(cube)) {
        e->tag = "PlayerStart";
        e->physics = box_body(RigidBodyKind::Dynamic, {1.0f, 1.0f, 1.0f}, 60.0f, 0.72f);
    }
    MaterialPbr light_mat = material_of({1.0f, 0.94f, 0.82f, 1.0f}, 0.1f, 0.25f);
    // The glow belongs to the visible sphere; the light cast on the scene comes from the point
    // light component set below.
    light_mat.emissive = Rgb{2.0f, 1.88f, 1.64f};
    const std::uint64_t light = scene.spawn_mesh("Key Light", placed({6.0, 7.5, 6.0}, {0.45f, 0.45f, 0.45f}),
                                                 MeshRef{MeshKind::Sphere, {}}, light_mat);
    if (Entity* e = scene.get(light)) {
        e->tag = "Light";
        PointLightComponent l;
        l.color = Rgb{1.0f, 0.94f, 0.82f};
        l.intensity = 26.0f;
        l.radius_m = 48.0f;
        l.pulse_hz = 0.0f;
        l.police_strobe = false;
        l.is_spot = false;
        l.spot_dir = Vec3{0.0f, -1.0f, 0.0f};
        l.spot_cone_deg = 42.0f;
        e->point_light = l;
    }
    return scene;
}

// Unlike the project starter, this has only the ground, 50 wide and without a texture; an empty
// name becomes "NewScene".
Scene new_clean_scene(std::string_view name) {
    Scene scene{name.empty() ? std::string("NewScene") : std::string(name)};
    starter_environment(scene);
    add_ground(scene, 50.0f, false);
    return scene;
}

// Returns false before the state is changed if the project cannot be written, so the open scene
// and its history survive a failure.
bool create_and_open_new_project(EditorState& state, StudioShell& shell, const fs::path& parent, std::string_view name,
                                 std::string_view bundle_id, int starter, const RendererLink* renderer) {
    const std::string scene_name = name.empty() ? std::string("Main") : std::string(name) + " \xE2\x80\x94 Main";
    Scene scene = new_project_starter_scene(state, scene_name, starter);
    // Uses the same clamp as the scene builder, so the template recorded for the project is the
    // one its scene was built from.
    const std::string template_id =
        starter <= 0 ? std::string("empty_3d")
                     : std::string(template_label(static_cast<ProjectTemplate>(std::min(starter - 1, 5)), false));
    StudioProjectManifest manifest;
    std::string error;
    const auto root = create_studio_project(parent, name, bundle_id, template_id, scene.to_json_pretty(), &manifest, &error);
    if (!root) {
        state.toast(proj_tr(state, "New project failed: ", "Yeni proje olu\xC5\x9Fturulamad\xC4\xB1: ") + error);
        return false;
    }
    // Play is stopped while the old scene is still in place, before it is replaced below.
    if (state.document.play_state != 0) state.stop_play();
    state.features.live_server.stop();
    state.session.live_view = false;
    state.dock.workspace_mode = 0;
    ProjectWorkspaceState& ws = shell.workspace;
    ws.manifest = manifest;
    shell.project_index = jov::inspect_project_directory(*root, 3000);
    // The inspected root is preferred; the created path stands in when the inspection gives none.
    state.session.project_root = shell.project_index.summary.root_path.empty() ? *root
                                                                         : fs::path(shell.project_index.summary.root_path);
    state.session.last_project_root = state.session.project_root;
    state.session.game_name = manifest.name;
    state.session.bundle_id = manifest.bundle_id;
    state.document.scene = std::move(scene);
    state.take_down_goal_banner();
    state.features.celebration_time_left = 0.0f;
    // Takes the scene file the manifest leads to, and falls back to scenes/Main.quorscene under
    // the root.
    if (const auto file = resolve_project_scene_file(state.session.project_root, manifest)) state.session.scene_path = *file;
    else state.session.scene_path = state.session.project_root / "scenes" / "Main.quorscene";
    // The scene's text was handed to the project creation above, so nothing is unsaved yet.
    state.document.scene_dirty = false;
    clear_history(state);
    state.services.physics.reset();
    ws.browser_subfolder.clear();
    ws.browser_shows_project_files = true;
    state.viewport.camera.target = DVec3{0.0, 1.2, 0.0};
    state.viewport.camera.distance = 16.0f;
    state.viewport.camera.yaw = 0.58f;
    state.viewport.camera.pitch = 0.36f;
    // Needs the new scene in place, since the old selection's id belongs to the scene just
    // replaced.
    select_first_entity(state);
    refresh_project_scenes_and_browser(state, shell);
    // Must follow the new project index above, from which the refresh adds the open project to the
    // list.
    refresh_discovered_projects(shell);
    if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh("terrain_basin");
    state.toast(proj_tr(state, "Created project: ", "Yeni proje olu\xC5\x9Fturuldu: ") + manifest.name);
    return true;
}

// Makes either a clean scene or a copy of the open one, writes it to the project and then switches
// to it. As with a new project, a failed write returns before the open scene is touched.
bool create_and_open_new_scene(EditorState& state, StudioShell& shell, std::string_view name, bool clean,
                               const RendererLink* renderer) {
    (void)renderer;
    fs::path folder = project_folder_of(state.session.project_root);
    // Without an open project the scene goes to a default project folder, which is made here if
    // needed.
    if (folder.empty()) {
        folder = default_projects_dir() / "DefaultProject";
        std::error_code ec;
        fs::create_directories(folder / "scenes", ec);
    }
    Scene scene = clean ? new_clean_scene(name) : state.document.scene;
    // Only the copy needs its name set here; the clean scene got its own when it was built. An
    // empty name becomes "ClonedScene".
    if (!clean) scene.name = name.empty() ? std::string("ClonedScene") : std::string(name);
    std::string rel, error;
    const auto file = create_project_scene(folder, scene.name, scene.to_json_pretty(), &rel, &error);
    if (!file) {
        state.toast(proj_tr(state, "Create scene failed: ", "Yeni sahne olu\xC5\x9Fturulamad\xC4\xB1: ") + error);
        return false;
    }
    if (state.document.play_state != 0) state.stop_play();
    state.document.scene = std::move(scene);
    state.take_down_goal_banner();
    state.features.celebration_time_left = 0.0f;
    state.session.scene_path = *file;
    state.document.scene_dirty = false;
    clear_history(state);
    state.services.physics.reset();
    state.session.live_view = false;
    // Read again from the folder the scene was written to, so the shell's manifest matches what is
    // on disk now.
    shell.workspace.manifest = load_studio_project_manifest(folder);
    select_first_entity(state);
    refresh_project_scenes_and_browser(state, shell);
    state.toast(proj_tr(state, "Created scene: ", "Yeni sahne olu\xC5\x9Fturuldu: ") + rel);
    return true;
}

// Rescans the disk for the scene list and the browser's files; with no project open both lists are
// emptied, so nothing of a former project stays visible.
void refresh_project_scenes_and_browser(EditorState& state, StudioShell& shell) {
    ProjectWorkspaceState& ws = shell.workspace;
    if (state.session.project_root.empty()) {
        ws.project_scenes.clear();
        ws.disk_assets.clear();
        return;
    }
    const fs::path folder = project_folder_of(state.session.project_root);
    ws.project_scenes = list_project_scenes(folder);
    ws.disk_assets = scan_project_assets_dir(folder, ws.browser_subfolder);
    // A subfolder that yields nothing, because it is gone or empty, sends the browser back to the
    // project's top folder and scans again. At the top folder an empty result is kept.
    if (ws.disk_assets.empty() && !ws.browser_subfolder.empty()) {
        ws.browser_subfolder.clear();
        ws.disk_assets = scan_project_assets_dir(folder, ws.browser_subfolder);
    }
}

// Replaces the whole list, so entries found earlier do not pile up over repeated calls.
void refresh_discovered_projects(StudioShell& shell) {
    std::vector<jov::StudioProjectSummary>& found = shell.workspace.discovered;
    found = jov::discover_local_projects(shell.workspace.program_path);
    // The open project is listed too, wherever its folder is.
    const jov::StudioProjectSummary& open = shell.project_index.summary;
    // Compares root paths as plain text, so the open project is left out only when its path is
    // spelled the same.
    const auto listed = [&](const jov::StudioProjectSummary& p) { return p.root_path == open.root_path; };
    // An empty name or root means the index describes no project, and no blank entry is added.
    if (!open.name.empty() && !open.root_path.empty() && std::none_of(found.begin(), found.end(), listed))
        found.push_back(open);
}

}  // namespace quor::editor
