/*
 * Builds starter scenes in memory, writes them out as new projects or scene files, and points the
 * editor at the result. Start-up and the football shortcut choose a folder and pass it to
 * open_project_workspace, while the two create functions fill the session themselves. Both follow
 * one order: build the scene, write it to disk, and only then replace the open document, so a
 * failed write leaves the current one in place. The scene handed to the editor is the one built
 * here, not one read back from the file. The shell's workspace record, which holds the program
 * path, manifest and browser settings, is shared by these functions and must keep step with the
 * session's project root.
 */
#include "editor/shell/studio_projects.h"

#include <algorithm>
#include <cstdlib>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_folders.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_shell.h"
#include "engine/project/football_project_discovery.h"
#include "engine/render/render_device.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Returns an owned string, so callers can append an error text or a name to it directly.
std::string proj_tr(const EditorState& state, std::string_view en, std::string_view tr_text) {
    return std::string(is_turkish(state.language) ? tr_text : en);
}

Transform64 placed(DVec3 position, Vec3 scale) {
    Transform64 t;
    t.position = position;
    t.scale = scale;
    return t;
}

MaterialPbr material_of(Rgba color, float metallic, float roughness, std::string texture = {}) {
    MaterialPbr m;
    m.base_color = color;
    m.metallic = metallic;
    m.roughness = roughness;
    m.texture_id = std::move(texture);
    return m;
}

// The box is sized by half extents, so callers pass half the mesh scale: the starter cube is
// scaled 2 on each axis and gets 1 here. Radius and half height get fixed values whatever the box
// size.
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

// The slab is 0.5 thick and centred at y -0.25, which puts its top face at y 0, where other
// objects stand. For size 60 the collider's half extents are 30, 0.25 and 30, matching the mesh.
// The body is static with mass 0.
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

// Asking an empty entity list for its front would be undefined, so an empty scene clears the
// selection instead. Call it after begin_scene, since it reads the scene the document holds now.
void select_first_entity(EditorState& state) {
    if (state.document.scene.entities.empty()) state.select_single(std::nullopt);
    else state.select_single(state.document.scene.entities.front().id);
}

}  // namespace

bool init_project_workspace(EditorState& state, StudioShell& shell, const fs::path& program_path,
                            const RendererLink* renderer) {
    // Stored before anything is opened, because open_quorjov_project later searches from this
    // path.
    shell.projects.workspace.program_path = program_path;
    refresh_discovered_projects(shell);
    std::error_code ec;
    // The error_code overload makes an unreadable path count as missing instead of throwing. Once
    // the folder exists, the result of opening it is final: a failure there does not go on to the
    // football folder.
    if (!state.session.last_project_root.empty() && fs::exists(state.session.last_project_root, ec))
        return open_project_workspace(state, shell, state.session.last_project_root, false, renderer);
    if (const auto football = jov::resolve_default_quorjov_project_dir(program_path))
        return open_project_workspace(state, shell, *football, true, renderer);
    return false;
}

bool open_quorjov_project(EditorState& state, StudioShell& shell, const RendererLink* renderer) {
    if (const auto football = jov::resolve_default_quorjov_project_dir(shell.projects.workspace.program_path))
        return open_project_workspace(state, shell, *football, true, renderer);
    // Reached when the search finds no folder. The result is false even though the hub is now
    // flagged to show, so false means that no project was opened by this call.
    refresh_discovered_projects(shell);
    state.modals.show_project_hub = true;
    state.toast(proj_tr(state,
                        "QuorJOV folder not auto-detected \xE2\x80\x94 please pick the folder in Project Hub.",
                        "QuorJOV klas\xC3\xB6r\xC3\xBC otomatik bulunamad\xC4\xB1 \xE2\x80\x94 l\xC3\xBC" "tfen Proje "
                        "Hub'dan klas\xC3\xB6r\xC3\xBC se\xC3\xA7in."));
    return false;
}

Scene new_project_starter_scene(EditorState& state, std::string_view scene_name, int starter) {
    if (starter >= 1) {
        // Starter numbers are one above the template numbers, since 0 is the empty scene: 1 gives
        // template 0, 6 gives 5, and 9 is also held at 5. create_and_open_new_project repeats this
        // clamp for the manifest's template label, so change both together.
        const int tpl = std::min(starter - 1, 5);
        // The streamer lives only for the build; just the scene is returned.
        WorldStreamer streamer;
        Scene scene = build_project_template(static_cast<ProjectTemplate>(tpl), streamer);
        scene.name = std::string(scene_name);
        (void)state;
        return scene;
    }
    Scene scene{std::string(scene_name)};
    starter_environment(scene);
    add_ground(scene, 60.0f, true);
    // A cube 2 high centred at y 1 has its underside at y 0, so this dynamic body starts resting
    // on the ground slab instead of falling or overlapping it.
    const std::uint64_t cube =
        scene.spawn_mesh("Player Start Cube", placed({0.0, 1.0, 0.0}, {2.0f, 2.0f, 2.0f}), MeshRef{MeshKind::Cube, {}},
                         material_of({0.24f, 0.68f, 0.94f, 1.0f}, 0.1f, 0.35f));
    if (Entity* e = scene.get(cube)) {
        e->tag = "PlayerStart";
        e->physics = box_body(RigidBodyKind::Dynamic, {1.0f, 1.0f, 1.0f}, 60.0f, 0.72f);
    }
    MaterialPbr light_mat = material_of({1.0f, 0.94f, 0.82f, 1.0f}, 0.1f, 0.25f);
    // The emissive colour is the base colour doubled (0.94 becomes 1.88, 0.82 becomes 1.64), so
    // the small sphere looks lit itself. The light it casts comes from the point light component
    // below.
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
        // With this off the light is not a spot; the direction and cone below are still given
        // definite values.
        l.is_spot = false;
        l.spot_dir = Vec3{0.0f, -1.0f, 0.0f};
        l.spot_cone_deg = 42.0f;
        e->point_light = l;
    }
    return scene;
}

// Differs from the empty starter in having no cube, no light and no ground texture. An empty name
// becomes "NewScene", so the scene is never nameless.
Scene new_clean_scene(std::string_view name) {
    Scene scene{name.empty() ? std::string("NewScene") : std::string(name)};
    starter_environment(scene);
    add_ground(scene, 50.0f, false);
    return scene;
}

bool create_and_open_new_project(EditorState& state, StudioShell& shell, const fs::path& parent, std::string_view name,
                                 std::string_view bundle_id, int starter, const RendererLink* renderer) {
    // The name "Rally" gives the scene "Rally — Main"; an empty name gives plain "Main", without a
    // leading dash.
    const std::string scene_name = name.empty() ? std::string("Main") : std::string(name) + " \xE2\x80\x94 Main";
    Scene scene = new_project_starter_scene(state, scene_name, starter);
    const std::string template_id =
        starter <= 0 ? std::string("empty_3d")
                     : std::string(template_label(static_cast<ProjectTemplate>(std::min(starter - 1, 5)), false));
    StudioProjectManifest manifest;
    std::string error;
    // This is the last step that can fail, and nothing in the editor or shell has changed before
    // it. The scene is passed as JSON text, so the object itself stays whole for begin_scene.
    const auto root = create_studio_project(parent, name, bundle_id, template_id, scene.to_json_pretty(), &manifest, &error);
    if (!root) {
        state.toast(proj_tr(state, "New project failed: ", "Yeni proje olu\xC5\x9Fturulamad\xC4\xB1: ") + error);
        return false;
    }
    // Runs only once the new project exists, and before the session's root is replaced, so a
    // failed creation leaves the running game alone.
    close_live_game(state);
    state.dock.workspace_mode = 0;
    ProjectWorkspaceState& ws = shell.projects.workspace;
    ws.manifest = manifest;
    shell.projects.index = jov::inspect_project_directory(*root, 3000);
    // The root reported by the index is preferred, so the session and the index name the folder
    // alike; the created path serves when the index reports none.
    state.session.project_root = shell.projects.index.summary.root_path.empty() ? *root
                                                                         : fs::path(shell.projects.index.summary.root_path);
    // init_project_workspace tries this root first.
    state.session.last_project_root = state.session.project_root;
    state.session.game_name = manifest.name;
    state.session.bundle_id = manifest.bundle_id;
    // Read before the scene is moved into begin_scene; inside that call the order of evaluating
    // the arguments is not fixed.
    const ProjectTemplate tpl = scene_template_of(scene);
    state.begin_scene(std::move(scene), tpl);
    if (const auto file = resolve_project_scene_file(state.session.project_root, manifest)) state.session.scene_path = *file;
    else state.session.scene_path = state.session.project_root / "scenes" / "Main.quorscene";
    ws.browser_subfolder.clear();
    ws.browser_shows_project_files = true;
    // A fixed view near the origin, so the camera of the previous project does not carry over.
    state.viewport.camera.target = DVec3{0.0, 1.2, 0.0};
    state.viewport.camera.distance = 16.0f;
    state.viewport.camera.yaw = 0.58f;
    state.viewport.camera.pitch = 0.36f;
    select_first_entity(state);
    refresh_project_scenes_and_browser(state, shell);
    refresh_discovered_projects(shell);
    if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh("terrain_basin");
    state.toast(proj_tr(state, "Created project: ", "Yeni proje olu\xC5\x9Fturuldu: ") + manifest.name);
    return true;
}

bool create_and_open_new_scene(EditorState& state, StudioShell& shell, std::string_view name, bool clean,
                               const RendererLink* renderer) {
    (void)renderer;
    fs::path folder = project_folder_of(state.session.project_root);
    if (folder.empty()) {
        folder = default_projects_dir() / "DefaultProject";
        std::error_code ec;
        fs::create_directories(folder / "scenes", ec);
    }
    // A clone starts from scene_as_user_left, not from the raw document scene, and is then
    // renamed. It takes "ClonedScene" when no name is given.
    Scene scene = clean ? new_clean_scene(name) : scene_as_user_left(state.features, state.document.scene);
    if (!clean) scene.name = name.empty() ? std::string("ClonedScene") : std::string(name);
    std::string rel, error;
    const auto file = create_project_scene(folder, scene.name, scene.to_json_pretty(), &rel, &error);
    if (!file) {
        state.toast(proj_tr(state, "Create scene failed: ", "Yeni sahne olu\xC5\x9Fturulamad\xC4\xB1: ") + error);
        return false;
    }
    // A clone keeps the template of the scene it was cloned from; a clean scene shows none.
    const ProjectTemplate tpl = clean ? scene_template_of(scene) : static_cast<ProjectTemplate>(state.document.current_template);
    // The JSON text, the name and the template have been taken from the scene by now, as the move
    // leaves nothing to rely on in it.
    state.begin_scene(std::move(scene), tpl);
    state.session.scene_path = *file;
    // The live game covers the 3D scene while live view is on, so it is switched off to let the
    // new scene be seen.
    state.session.live_view = false;
    shell.projects.workspace.manifest = load_studio_project_manifest(folder);
    select_first_entity(state);
    refresh_project_scenes_and_browser(state, shell);
    state.toast(proj_tr(state, "Created scene: ", "Yeni sahne olu\xC5\x9Fturuldu: ") + rel);
    return true;
}

}  // namespace quor::editor
