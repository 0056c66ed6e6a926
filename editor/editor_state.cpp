// Construction, template loading, the log and toast, the profiler rings, the history, play mode,
// the selection, camera bookmarks, flights and view presets.
#include "editor/editor_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/audio/wav.h"
#include "engine/render/render_device.h"
#include "engine/scene/documents.h"

namespace quor::editor {

namespace {

constexpr std::size_t kUndoLimit = 32;
constexpr std::size_t kLogLimit = 160;
constexpr float kToastSeconds = 3.2f;

bool is_football_template(ProjectTemplate tpl) {
    return tpl == ProjectTemplate::FootballStadium || tpl == ProjectTemplate::FiveVsFiveCage;
}

struct BookmarkRow {
    const char* label;
    DVec3 target;
    float distance;
    float yaw;
    float pitch;
};

constexpr BookmarkRow kStadiumBookmarks[5] = {
    {"1: Broadcast TV", {0.0, 1.5, 0.0}, 68.0f, 0.0f, 0.56f},
    {"2: Behind Goal", {24.0, 2.0, 0.0}, 42.0f, 1.57f, 0.28f},
    {"3: Corner Low", {46.0, 1.4, 28.0}, 24.0f, 0.78f, 0.16f},
    {"4: Tactical Top", {0.0, 0.0, 0.0}, 96.0f, 0.0f, 1.4f},
    {"5: Sideline Coach", {0.0, 1.6, 22.0}, 26.0f, 0.0f, 0.12f},
};
constexpr BookmarkRow kCageBookmarks[5] = {
    {"1: Halı Saha Yayın", {0.0, 1.5, 0.0}, 36.0f, 0.18f, 0.54f},
    {"2: Kale Arkası", {14.0, 1.6, 0.0}, 22.0f, 1.57f, 0.26f},
    {"3: Köşe Projektör", {18.0, 2.0, 10.0}, 18.0f, 0.78f, 0.24f},
    {"4: Üstten Taktik", {0.0, 0.0, 0.0}, 48.0f, 0.0f, 1.4f},
    {"5: Yedek Kulübesi", {0.0, 1.5, 11.5}, 16.0f, 0.0f, 0.14f},
};
constexpr BookmarkRow kCampusBookmarks[5] = {
    {"1: Campus Overview", {-12.0, 4.0, 0.0}, 64.0f, 0.42f, 0.58f},
    {"2: Lobby & Ground", {-17.0, 1.4, 9.5}, 22.0f, 0.22f, 0.52f},
    {"3: 1F Games Lounge", {-11.5, 4.8, -8.5}, 26.0f, 0.18f, 0.6f},
    {"4: 2F President", {-15.0, 9.0, 9.25}, 24.0f, 0.3f, 0.54f},
    {"5: Training Pitch", {-91.5, 1.5, 0.0}, 42.0f, 0.0f, 0.62f},
};
constexpr BookmarkRow kCityBookmarks[5] = {
    {"1: Hero Street", {48.0, 2.0, 56.0}, 22.0f, 0.52f, 0.34f},
    {"2: Stunt Ramp", {48.0, 3.0, 20.0}, 26.0f, 0.85f, 0.26f},
    {"3: Skyline Aerial", {48.0, 12.0, 48.0}, 135.0f, 0.6f, 0.65f},
    {"4: Harbor Coast", {48.0, 8.0, 240.0}, 95.0f, 2.85f, 0.28f},
    {"5: Overview Map", {48.0, 0.0, 48.0}, 260.0f, 0.0f, 1.38f},
};

EditorState::CameraBookmark pose_of(const ViewportCamera& camera) {
    EditorState::CameraBookmark pose;
    pose.target = camera.target;
    pose.distance = camera.distance;
    pose.yaw = camera.yaw;
    pose.pitch = camera.pitch;
    return pose;
}

}  // namespace

std::filesystem::path default_projects_dir() { return studio_folder_under(std::getenv("HOME")); }

std::filesystem::path studio_folder_under(const char* home) {
    std::filesystem::path base;
    if (home != nullptr && *home != '\0') {
        base = home;
    } else {
        std::error_code ec;
        base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
    }
    return base / "Documents" / "QuorGameStudio";
}

std::vector<WeatherStep> default_weather_schedule() {
    return {
        {WeatherKind::ClearDay, 14.5f, 2.7f, 0.001f, 18.0f, 7.0f},
        {WeatherKind::GoldenSunset, 18.2f, 2.4f, 0.0018f, 18.0f, 7.0f},
        {WeatherKind::NeonRain, 22.4f, 1.5f, 0.0026f, 20.0f, 7.0f},
        {WeatherKind::HarborFog, 8.4f, 1.9f, 0.0046f, 18.0f, 7.0f},
    };
}

std::string_view weather_step_name(WeatherKind kind) {
    switch (kind) {
        case WeatherKind::GoldenSunset: return "Golden Sunset";
        case WeatherKind::NeonRain: return "Neon Rain";
        case WeatherKind::HarborFog: return "Harbor Fog";
        default: return "Clear Day";
    }
}

// --- construction -----------------------------------------------------------------------------------

EditorState::EditorState()
    : assets(AssetRegistry::with_builtin_primitives()),
      missions(MissionTracker::city_circuit()),
      scheduler(make_default_gameplay_pipeline()),
      spatial_grid(16.0f),
      loot_table(LootTable::arena_combat_drops()),
      weather_schedule(default_weather_schedule()),
      sfx_params(sfx_default_params(SfxPreset::V8EngineRev)),
      audio_cue_director(AudioCueDirector::with_jov_announcer_catalog()) {
    camera.distance = 18.0f;
    road_spline.name = "Highway Spline";
    combo.window = 5.0f;
    trail_points.reserve(trail_capacity);
    export_dir = default_projects_dir() / "Exports";

    // The sound designer's preview.
    sfx_preview_samples = synthesize_sfx(sfx_params);
    sfx_waveform = waveform_preview(sfx_preview_samples, 96);

    new_project_folder = (default_projects_dir() / "Projects").string();
    if (new_project_folder.size() > 511) new_project_folder.resize(511);

    // A missing device leaves the engine not ready; nothing else depends on it.
    audio.init();

    // Built-in plugins and their saved enable flags and settings (a missing or bad file keeps defaults).
    start_studio_plugins(plugins);

    // Catalogues with their built-in content.
    v3_mechanism_catalog.load_builtin_core();
    jov_club_catalog.load_featured_defaults();
    jov_zavoni_catalog.load_builtin_core();
    animation_bank_summary = jov_zavoni_catalog.to_animation_bank_snapshot();
    jov_choreo_catalog.load_builtin_fallback();

    save_slots = SaveSlotManager::list_slots(SaveSlotManager::default_saves_dir());

    load_template(ProjectTemplate::OpenWorldCity, nullptr);
    log("QuorGameStudio 4.77.0 ready: scene editing, play mode, gameplay modules, football directors");
}

// --- log, toast, profiler ---------------------------------------------------------------------------

void EditorState::log(std::string text) {
    log_lines.push_front(std::move(text));
    while (log_lines.size() > kLogLimit) log_lines.pop_back();
}

void EditorState::toast(std::string text) {
    toast_text = text;
    toast_time_left = kToastSeconds;
    log(std::move(text));
}

void EditorState::push_profiler_sample(float frame_ms, float physics_ms) {
    const std::size_t at = static_cast<std::size_t>(profiler_head % profiler_frame_ms.size());
    profiler_frame_ms[at] = frame_ms;
    profiler_physics_ms[at] = physics_ms;
    profiler_head = (at + 1) % profiler_frame_ms.size();
}

// --- history ----------------------------------------------------------------------------------------

void EditorState::push_undo() {
    undo_stack.push_back(scene.to_json_pretty());
    while (undo_stack.size() > kUndoLimit) undo_stack.pop_front();
    redo_stack.clear();
    scene_dirty = true;
}

void EditorState::undo() {
    if (undo_stack.empty()) return;
    redo_stack.push_back(scene.to_json_pretty());
    std::string text = std::move(undo_stack.back());
    undo_stack.pop_back();
    std::optional<Scene> parsed = Scene::from_json(text);
    if (!parsed) return;
    scene = std::move(*parsed);
    physics.reset();
    scene_dirty = true;
    toast(turkish ? "Geri alındı (Undo)" : "Undone");
}

void EditorState::redo() {
    if (redo_stack.empty()) return;
    undo_stack.push_back(scene.to_json_pretty());
    std::string text = std::move(redo_stack.back());
    redo_stack.pop_back();
    std::optional<Scene> parsed = Scene::from_json(text);
    if (!parsed) return;
    scene = std::move(*parsed);
    physics.reset();
    scene_dirty = true;
    toast(turkish ? "Yinelendi (Redo)" : "Redone");
}

void EditorState::mark_scene_dirty() { scene_dirty = true; }

// --- play mode --------------------------------------------------------------------------------------

void EditorState::enter_play() {
    if (play_state == 2) {
        play_state = 1;
        return;
    }
    if (play_state == 1) return;
    play_snapshot = scene;
    physics.reset();
    wanted.clear(scene);
    missions = MissionTracker::city_circuit();
    play_state = 1;
    photo_mode = false;
    play_sound(SfxPreset::V8EngineRev, 0.65f);
    toast(turkish ? "Oynatma Modu Aktif (WASD / Shift / Space / F / C / R / P)"
                  : "Play Mode Active (WASD / Shift / Space / F / C / R / P)");
}

void EditorState::pause_play() {
    if (play_state == 1) {
        play_state = 2;
    } else if (play_state == 2) {
        play_state = 1;
    }
}

void EditorState::stop_play() {
    if (play_snapshot) {
        scene = std::move(*play_snapshot);
        play_snapshot.reset();
    }
    physics.reset();
    wanted.clear(scene);
    play_state = 0;
    photo_mode = false;
    toast(turkish ? "Düzenleme Moduna Dönüldü" : "Returned to Edit Mode");
}

void EditorState::request_play_step_frame() {
    if (play_state == 1) {
        play_state = 2;
    } else if (play_state == 0) {
        enter_play();
        play_state = 2;
    }
    step_one_frame = true;
}

ViewportCamera EditorState::active_render_camera() const {
    if (camera_view_entity) {
        const Entity* pinned = scene.get(*camera_view_entity);
        if (pinned != nullptr && pinned->camera && pinned->camera->enabled) {
            return ViewportCamera::from_scene_camera(scene.world_transform(pinned->id), *pinned->camera);
        }
    }
    if (play_state == 1 && !photo_mode && !scene.active_player_entity()) {
        if (const auto primary = scene.primary_camera_entity()) {
            const Entity* entity = scene.get(*primary);
            if (entity != nullptr && entity->camera) {
                return ViewportCamera::from_scene_camera(scene.world_transform(*primary), *entity->camera);
            }
        }
    }
    return camera;
}

// --- selection, bookmarks, flights, presets ---------------------------------------------------------

void EditorState::select_single(std::optional<std::uint64_t> id) {
    selected_entity = id;
    multi_selection.clear();
    if (id) multi_selection.push_back(*id);
}

void EditorState::toggle_multi_select(std::uint64_t id) {
    const auto it = std::find(multi_selection.begin(), multi_selection.end(), id);
    if (it == multi_selection.end()) {
        multi_selection.push_back(id);
        selected_entity = id;
        return;
    }
    multi_selection.erase(it);
    if (selected_entity && *selected_entity == id) {
        if (multi_selection.empty()) {
            selected_entity.reset();
        } else {
            selected_entity = multi_selection.back();
        }
    }
}

bool EditorState::is_entity_selected(std::uint64_t id) const {
    if (selected_entity && *selected_entity == id) return true;
    return std::find(multi_selection.begin(), multi_selection.end(), id) != multi_selection.end();
}

void EditorState::save_camera_bookmark(unsigned slot) {
    if (slot > 4) return;
    CameraBookmark& mark = bookmarks[slot];
    mark.target = camera.target;
    mark.distance = camera.distance;
    mark.yaw = camera.yaw;
    mark.pitch = camera.pitch;
    toast("Saved Camera Bookmark #" + std::to_string(slot + 1));
}

void EditorState::fly_to_bookmark(unsigned slot) {
    if (slot > 4) return;
    camera_flight.from = pose_of(camera);
    camera_flight.to = bookmarks[slot];
    camera_flight.t = 0.0f;
    camera_flight.active = true;
    toast("Camera -> " + bookmarks[slot].label);
}

void EditorState::step_camera_transition(float dt) {
    if (!camera_flight.active) return;
    camera_flight.t = std::min(camera_flight.t + dt * 2.2f, 1.0f);
    const float u = 1.0f - camera_flight.t;
    const float g = 1.0f - u * u * u;
    const CameraBookmark& a = camera_flight.from;
    const CameraBookmark& b = camera_flight.to;
    const double gd = g;
    camera.target = DVec3{a.target.x + (b.target.x - a.target.x) * gd, a.target.y + (b.target.y - a.target.y) * gd,
                          a.target.z + (b.target.z - a.target.z) * gd};
    camera.distance = a.distance + (b.distance - a.distance) * g;
    camera.yaw = a.yaw + (b.yaw - a.yaw) * g;
    camera.pitch = a.pitch + (b.pitch - a.pitch) * g;
    if (camera_flight.t >= 1.0f) camera_flight.active = false;
}

void EditorState::reset_template_bookmarks(ProjectTemplate tpl) {
    camera_flight.active = false;
    const BookmarkRow* rows = kCityBookmarks;
    if (tpl == ProjectTemplate::FootballStadium) rows = kStadiumBookmarks;
    if (tpl == ProjectTemplate::FiveVsFiveCage) rows = kCageBookmarks;
    if (tpl == ProjectTemplate::ClubFacilityCampus) rows = kCampusBookmarks;
    for (std::size_t i = 0; i < bookmarks.size(); ++i) {
        bookmarks[i].label = rows[i].label;
        bookmarks[i].target = rows[i].target;
        bookmarks[i].distance = rows[i].distance;
        bookmarks[i].yaw = rows[i].yaw;
        bookmarks[i].pitch = rows[i].pitch;
    }
}

void EditorState::set_camera_view_preset(int preset) {
    camera_flight.active = false;
    struct Preset {
        float yaw, pitch, fov;
        const char* en;
        const char* tr;
    };
    static constexpr Preset kPresets[4] = {
        {0.58f, 0.38f, 58.0f, "Camera: Perspective", "Kamera: Perspektif"},
        {0.0f, 1.44f, 42.0f, "Camera: Top View", "Kamera: Üstten Görünüm (Top)"},
        {0.0f, 0.02f, 45.0f, "Camera: Front View", "Kamera: Önden Görünüm (Front)"},
        {1.570796f, 0.02f, 45.0f, "Camera: Right View", "Kamera: Yandan Görünüm (Right)"},
    };
    if (preset < 0 || preset > 3) return;
    const Preset& p = kPresets[preset];
    camera.yaw = p.yaw;
    camera.pitch = p.pitch;
    camera.fov_deg = p.fov;
    toast(turkish ? p.tr : p.en);
}

// --- templates --------------------------------------------------------------------------------------

void EditorState::load_template(ProjectTemplate tpl, const RendererLink* renderer) {
    // 1-4: back to the edit scene, the template's flags, services reset.
    if (play_state != 0) stop_play();
    current_template = static_cast<std::uint8_t>(tpl);
    const bool football = is_football_template(tpl);
    if (!football) live_view = false;
    match_demo_enabled = football;
    match_clock = 0.0;
    physics.reset();
    wanted.clear(scene);
    missions = MissionTracker::city_circuit();
    replay.clear();

    // 5: the template's scene.
    scene = build_project_template(tpl, world_streamer);

    // 6: terrain and camera pose.
    switch (tpl) {
        case ProjectTemplate::OpenWorldCity:
        case ProjectTemplate::NeonDriftTrack: {
            MeshAsset basin = generate_mountain_basin(terrain_params);
            basin.name = "terrain_basin";
            assets.insert(std::move(basin));
            if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh("terrain_basin");
            camera.target = DVec3{48.0, 2.0, 56.0};
            camera.distance = 22.0f;
            camera.yaw = 0.52f;
            camera.pitch = 0.34f;
            break;
        }
        case ProjectTemplate::FootballStadium:
            camera.target = DVec3{0.0, 2.0, 0.0};
            camera.distance = 68.0f;
            camera.yaw = 0.0f;
            camera.pitch = 0.56f;
            break;
        case ProjectTemplate::FiveVsFiveCage:
            camera.target = DVec3{0.0, 1.5, 0.0};
            camera.distance = 36.0f;
            camera.yaw = 0.18f;
            camera.pitch = 0.54f;
            break;
        case ProjectTemplate::ClubFacilityCampus:
            camera.target = DVec3{-12.0, 4.0, 0.0};
            camera.distance = 64.0f;
            camera.yaw = 0.42f;
            camera.pitch = 0.58f;
            break;
        default:
            camera.target = DVec3{0.0, 1.5, 0.0};
            camera.distance = 12.0f;
            camera.yaw = 0.6f;
            camera.pitch = 0.32f;
            break;
    }

    // 7-9: selection, celebration, bookmarks.
    select_single(scene.active_player_entity());
    celebration_time_left = 0.0f;
    reset_template_bookmarks(tpl);

    // 10: the template's camera track.
    sequencer.load(football ? jov::SequencerTrack::jov_stadium_intro() : jov::SequencerTrack::quorcity_golden_drone());

    // 11: football templates start a fresh match at kick-off; the others get the city graph.
    if (football) {
        match_score = MatchScore{0, 0};
        tactics_sim.arena_mode = tpl == ProjectTemplate::FiveVsFiveCage ? 1 : 0;
        tactics_sim.reset_kickoff(0, 0);
        jov::apply_jov_frame_to_scene(tactics_sim.frame, scene);
        rebuild_goal_nets(renderer);
        blueprint = BlueprintGraph::jov_goal_pyrotechnics();
    } else {
        blueprint = BlueprintGraph::city_trigger_surge();
    }

    // 12: per-template buffers.
    blueprint_commands.clear();
    trail_points.clear();
    floating_texts = FloatingTextSystem{};
    commentary.entries.clear();
    demo_shots_seen = 0;
    if (football) commentary.record_kickoff();

    // 13: navigation around the camera target.
    nav_grid.bake_from_scene(scene, camera.target, 96.0f, 2.0f, 0.85f);

    // 14-15: a clean, unsaved scene with no history and no pending interaction.
    undo_stack.clear();
    redo_stack.clear();
    scene_dirty = false;
    scene_path.clear();
    rename_entity.reset();
    rename_buffer.clear();
    camera_view_entity.reset();
    hud_selected_widget = 0;
    gizmo_drag.dragging = false;
    gizmo_drag.active_handle = 0;

    // 16.
    toast(std::string(turkish ? "Şablon yüklendi: " : "Template loaded: ") + std::string(template_label(tpl, turkish)));
}

}  // namespace quor::editor
