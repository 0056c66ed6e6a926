// Template loading, the log and toast, the profiler rings, the history, play mode, the selection, camera
// bookmarks, flights and view presets (the state is built in editor_construction.cpp).
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/matchup_caption.h"
#include "editor/operations/forget_old_scene.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_log.h"
#include "editor/texts/ui_texts.h"
#include "editor/rules/viewport_interaction.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/audio/wav.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/scene/documents.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

namespace {

enum class StateText : std::uint8_t {
    Undone, Redone, PlayModeActiveWasd, ReturnedToEditMode, TemplateLoaded
};
constexpr auto kStateTexts = text_table<StateText>({
    {StateText::Undone, "Undone", "Geri alındı (Undo)"},
    {StateText::Redone, "Redone", "Yinelendi (Redo)"},
    {StateText::PlayModeActiveWasd, "Play Mode Active (WASD / Shift / Space / F / C / R / P)",
     "Oynatma Modu Aktif (WASD / Shift / Space / F / C / R / P)"},
    {StateText::ReturnedToEditMode, "Returned to Edit Mode", "Düzenleme Moduna Dönüldü"},
    {StateText::TemplateLoaded, "Template loaded: ", "Şablon yüklendi: "},
});

/// The game each template shows, in template order: the game's name while no project is open (the window title
/// and the export name).
constexpr std::array<std::string_view, kProjectTemplateCount> kTemplateGameNames = {
    "QuorCity", "Neon Night Drift", "JOV 2027", "JOV 2027", "JOV 2027", "Character Showcase", "Sandbox"};

/// Shows the state text as the toast in both languages.
void toast_state_text(StudioLog& log, StateText text, Language lang) {
    log.toast_in_both(std::string(kStateTexts(text, Language::English)),
                      std::string(kStateTexts(text, Language::Turkish)), is_turkish(lang));
}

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

CameraBookmark pose_of(const ViewportCamera& camera) {
    CameraBookmark pose;
    pose.target = camera.target;
    pose.distance = camera.distance;
    pose.yaw = camera.yaw;
    pose.pitch = camera.pitch;
    return pose;
}

}  // namespace

// --- log, toast, profiler ---------------------------------------------------------------------------

void EditorState::log(std::string text) { services.log.add(std::move(text)); }

void EditorState::toast(std::string text) { services.log.toast(std::move(text)); }

void EditorState::push_profiler_sample(float frame_ms, float physics_ms) {
    services.profiler.push(frame_ms, physics_ms);
}

// --- history ----------------------------------------------------------------------------------------

BesideScene EditorState::read_beside() const {
    BesideScene beside;
    beside.blueprint = gameplay.blueprint.to_json_pretty();
    beside.scene_file = session.scene_path.string();
    beside.game_name = session.game_name;
    beside.caption = matchup_caption(features);
    const ViewportCamera& c = viewport.camera;
    beside.view = ViewPose{c.target, c.distance, c.yaw, c.pitch, c.fov_deg};
    return beside;
}

void EditorState::put_beside(const BesideScene& beside) {
    if (beside.blueprint) {
        if (auto graph = BlueprintGraph::from_json(*beside.blueprint)) {
            gameplay.blueprint = std::move(*graph);
            gameplay.blueprint_commands.clear();
        }
    }
    if (beside.scene_file) session.scene_path = *beside.scene_file;
    if (beside.game_name) session.game_name = *beside.game_name;
    if (beside.caption && *beside.caption != matchup_caption(features)) show_matchup_caption(features, *beside.caption, document.current_template);
    if (beside.view) {
        ViewportCamera& c = viewport.camera;
        c.target = beside.view->target;
        c.distance = beside.view->distance;
        c.yaw = beside.view->yaw;
        c.pitch = beside.view->pitch;
        c.fov_deg = beside.view->fov_deg;
        viewport.camera_flight.active = false;
    }
}

bool EditorState::step_history(bool forward) {
    if (document.end_edits) document.end_edits();
    const std::uint8_t template_before = document.current_template;
    // The scene a step takes away is kept as its user left it: what a goal's celebration lent of it is given back
    // first, and the celebration lends nothing to the scene the step brings (one of the same venue that a change
    // during it kept strobing gets its loans back too). A gesture under way ends in the step, as its edit's step.
    if (gesture_under_way(document) || (forward ? can_redo(document) : can_undo(document)))
        give_back_celebration_loans(features, document.scene);
    if (!(forward ? redo_step(document) : undo_step(document))) return false;
    if (document.current_template == template_before) give_back_celebration_loans(features, document.scene);
    features.celebration_loans.clear();
    if (document.current_template != template_before) {
        // A step back or forward onto another template is a scene arriving: its venue's match starts afresh (or
        // stops off a pitch) and what the venue left behind ran goes, as with every other way a scene arrives;
        // the match-up the step brought back is shown over it.
        const SceneCaption caption = matchup_caption(features);
        arrive_at_venue();
        show_matchup_caption(features, caption, document.current_template);
    }
    services.physics.reset();
    toast_state_text(services.log, forward ? StateText::Redone : StateText::Undone, language);
    return true;
}

void EditorState::undo() { step_history(false); }

void EditorState::redo() { step_history(true); }

// --- play mode --------------------------------------------------------------------------------------

void EditorState::enter_play() {
    if (document.play_state == 2) {
        document.play_state = 1;
        return;
    }
    if (document.play_state == 1) return;
    // Play runs on a copy: the edit scene, its history and its mark wait for stop.
    start_play_copy(document);
    // The edit scene waits as its user left it: what a goal's celebration holds strobes on in play's copy alone.
    if (document.play_snapshot) give_back_celebration_loans(features, *document.play_snapshot);
    viewport.camera_before_play = viewport.camera;
    services.physics.reset();
    services.wanted.clear(document.scene);
    services.missions = MissionTracker::city_circuit();
    document.play_state = 1;
    viewport.photo_mode = false;
    play_sound(SfxPreset::V8EngineRev, 0.65f);
    toast_state_text(services.log, StateText::PlayModeActiveWasd, language);
}

void EditorState::pause_play() {
    if (document.play_state == 1) {
        document.play_state = 2;
    } else if (document.play_state == 2) {
        document.play_state = 1;
    }
}

void EditorState::stop_play() {
    // The edit scene with its template, history and mark as they were before play (a save in play made it the saved
    // one); back on another template than play's (after a quick load or a step in play) it arrives on its venue.
    const std::uint8_t template_in_play = document.current_template;
    end_play_copy(document);
    // What a goal's celebration held was play's copy's, and went with it; the edit scene came back as its user left it.
    features.celebration_loans.clear();
    if (document.current_template != template_in_play) arrive_at_venue();
    // The editor's view as it was before play: play's follow camera, shake and flights end with it.
    if (viewport.camera_before_play) {
        viewport.camera = *viewport.camera_before_play;
        viewport.camera_before_play.reset();
        viewport.camera_flight.active = false;
    }
    services.physics.reset();
    services.wanted.clear(document.scene);
    // The user's selection stays over the edit scene, as far as it holds its ids.
    keep_selection_in_scene();
    document.play_state = 0;
    viewport.photo_mode = false;
    toast_state_text(services.log, StateText::ReturnedToEditMode, language);
}

void EditorState::request_play_step_frame() {
    if (document.play_state == 1) {
        document.play_state = 2;
    } else if (document.play_state == 0) {
        enter_play();
        document.play_state = 2;
    }
    document.step_one_frame = true;
}

ViewportCamera EditorState::active_render_camera() const { return quor::editor::active_render_camera(document, viewport); }

// --- selection, bookmarks, flights, presets ---------------------------------------------------------

void EditorState::select_single(std::optional<std::uint64_t> id) { quor::editor::select_single(document, id); }

void EditorState::keep_selection_in_scene() {
    const Scene& scene = document.scene;
    std::erase_if(document.multi_selection, [&scene](std::uint64_t id) { return scene.get(id) == nullptr; });
    if (document.selected_entity && scene.get(*document.selected_entity) == nullptr) {
        document.selected_entity.reset();
        if (!document.multi_selection.empty()) document.selected_entity = document.multi_selection.front();
    }
}

void EditorState::toggle_multi_select(std::uint64_t id) { quor::editor::toggle_multi_select(document, id); }

bool EditorState::is_entity_selected(std::uint64_t id) const {
    if (document.selected_entity && *document.selected_entity == id) return true;
    return std::find(document.multi_selection.begin(), document.multi_selection.end(), id) != document.multi_selection.end();
}

void EditorState::save_camera_bookmark(unsigned slot) {
    if (slot > 4) return;
    CameraBookmark& mark = viewport.bookmarks[slot];
    mark.target = viewport.camera.target;
    mark.distance = viewport.camera.distance;
    mark.yaw = viewport.camera.yaw;
    mark.pitch = viewport.camera.pitch;
    toast("Saved Camera Bookmark #" + std::to_string(slot + 1));
}

void EditorState::fly_to_bookmark(unsigned slot) {
    if (slot > 4) return;
    viewport.camera_flight.from = pose_of(viewport.camera);
    viewport.camera_flight.to = viewport.bookmarks[slot];
    viewport.camera_flight.t = 0.0f;
    viewport.camera_flight.active = true;
    toast("Camera -> " + viewport.bookmarks[slot].label);
}

void EditorState::step_camera_transition(float dt) {
    if (!viewport.camera_flight.active) return;
    viewport.camera_flight.t = std::min(viewport.camera_flight.t + dt * 2.2f, 1.0f);
    const float u = 1.0f - viewport.camera_flight.t;
    const float g = 1.0f - u * u * u;
    const CameraBookmark& a = viewport.camera_flight.from;
    const CameraBookmark& b = viewport.camera_flight.to;
    const double gd = g;
    viewport.camera.target = DVec3{a.target.x + (b.target.x - a.target.x) * gd, a.target.y + (b.target.y - a.target.y) * gd,
                          a.target.z + (b.target.z - a.target.z) * gd};
    viewport.camera.distance = a.distance + (b.distance - a.distance) * g;
    viewport.camera.yaw = a.yaw + (b.yaw - a.yaw) * g;
    viewport.camera.pitch = a.pitch + (b.pitch - a.pitch) * g;
    if (viewport.camera_flight.t >= 1.0f) viewport.camera_flight.active = false;
}

void EditorState::reset_template_bookmarks(ProjectTemplate tpl) {
    viewport.camera_flight.active = false;
    const BookmarkRow* rows = kCityBookmarks;
    if (tpl == ProjectTemplate::FootballStadium) rows = kStadiumBookmarks;
    if (tpl == ProjectTemplate::FiveVsFiveCage) rows = kCageBookmarks;
    if (tpl == ProjectTemplate::ClubFacilityCampus) rows = kCampusBookmarks;
    for (std::size_t i = 0; i < viewport.bookmarks.size(); ++i) {
        viewport.bookmarks[i].label = rows[i].label;
        viewport.bookmarks[i].target = rows[i].target;
        viewport.bookmarks[i].distance = rows[i].distance;
        viewport.bookmarks[i].yaw = rows[i].yaw;
        viewport.bookmarks[i].pitch = rows[i].pitch;
    }
}

void EditorState::set_camera_view_preset(int preset) {
    viewport.camera_flight.active = false;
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
    viewport.camera.yaw = p.yaw;
    viewport.camera.pitch = p.pitch;
    viewport.camera.fov_deg = p.fov;
    services.log.toast_in_both(p.en, p.tr, is_turkish(language));
}

// --- templates --------------------------------------------------------------------------------------

void EditorState::begin_scene(Scene scene, ProjectTemplate tpl) {
    if (document.end_edits) document.end_edits();
    if (document.play_state != 0) stop_play();
    document.scene = std::move(scene);
    document.current_template = static_cast<std::uint8_t>(tpl);
    start_history(document);
    services.physics.reset();
    services.wanted.clear(document.scene);
    arrive_at_venue();
}

void EditorState::arrive_at_venue(bool scene_kept) {
    // What the old scene ran and showed goes with it first, the goal replay first of all: a replay playing on would
    // keep writing the old scene's poses over the new one and hold its match, and a choreography its actor's.
    quor::editor::forget_old_scene(OldSceneHolders(features, gameplay, labs.get(), session, document.scene,
                                                   document.current_template, scene_kept));
    // The venue's match: on a football template its demo match from kick-off, on its own pitch; off a pitch none.
    const auto tpl = static_cast<ProjectTemplate>(document.current_template);
    const bool football = is_football_template(tpl);
    if (!football) session.live_view = false;
    // What a goal's celebration lent went with the scene it was lent on (a step of the history gave it back first):
    // the scene arriving is another, and lends nothing.
    features.celebration_loans.clear();
    features.match_demo_enabled = football;
    features.tactics_sim.arena_mode = tpl == ProjectTemplate::FiveVsFiveCage ? 1 : 0;
    start_scene_match();
    // No interaction under way on the old scene goes on over the new one.
    hierarchy.rename_entity.reset();
    hierarchy.rename_buffer.clear();
    viewport.camera_view_entity.reset();
    viewport.hud_selected_widget = 0;
    viewport.gizmo_drag = GizmoDragState{};
}

void EditorState::load_template(ProjectTemplate tpl, const RendererLink* renderer) {
    // The template's scene through begin_scene (play stops first, the edit scene is replaced), then what the template
    // brings with it: its game while no project names one, terrain and camera, bookmarks, track, blueprint and
    // buffers; the toast comes last.
    const bool football = is_football_template(tpl);
    services.missions = MissionTracker::city_circuit();
    begin_scene(build_project_template(tpl, services.world_streamer), tpl);
    session.scene_path.clear();
    if (session.project_root.empty() && static_cast<std::uint8_t>(tpl) < kProjectTemplateCount)
        session.game_name = std::string(kTemplateGameNames[static_cast<std::size_t>(tpl)]);

    // Terrain and camera pose.
    switch (tpl) {
        case ProjectTemplate::OpenWorldCity:
        case ProjectTemplate::NeonDriftTrack: {
            MeshAsset basin = generate_mountain_basin(services.terrain_params);
            basin.name = "terrain_basin";
            services.assets.insert(std::move(basin));
            if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh("terrain_basin");
            viewport.camera.target = DVec3{48.0, 2.0, 56.0};
            viewport.camera.distance = 22.0f;
            viewport.camera.yaw = 0.52f;
            viewport.camera.pitch = 0.34f;
            break;
        }
        case ProjectTemplate::FootballStadium:
            viewport.camera.target = DVec3{0.0, 2.0, 0.0};
            viewport.camera.distance = 68.0f;
            viewport.camera.yaw = 0.0f;
            viewport.camera.pitch = 0.56f;
            break;
        case ProjectTemplate::FiveVsFiveCage:
            viewport.camera.target = DVec3{0.0, 1.5, 0.0};
            viewport.camera.distance = 36.0f;
            viewport.camera.yaw = 0.18f;
            viewport.camera.pitch = 0.54f;
            break;
        case ProjectTemplate::ClubFacilityCampus:
            viewport.camera.target = DVec3{-12.0, 4.0, 0.0};
            viewport.camera.distance = 64.0f;
            viewport.camera.yaw = 0.42f;
            viewport.camera.pitch = 0.58f;
            break;
        default:
            viewport.camera.target = DVec3{0.0, 1.5, 0.0};
            viewport.camera.distance = 12.0f;
            viewport.camera.yaw = 0.6f;
            viewport.camera.pitch = 0.32f;
            break;
    }

    // Selection, bookmarks.
    select_single(document.scene.active_player_entity());
    reset_template_bookmarks(tpl);

    // The template's camera track.
    features.sequencer.load(football ? jov::SequencerTrack::jov_stadium_intro() : jov::SequencerTrack::quorcity_golden_drone());

    // Football templates put their players at kick-off; the others get the city graph.
    if (football) {
        jov::apply_jov_frame_to_scene(features.tactics_sim.frame, document.scene);
        rebuild_goal_nets(football_stage(*this), renderer);
        gameplay.blueprint = BlueprintGraph::jov_goal_pyrotechnics();
    } else {
        gameplay.blueprint = BlueprintGraph::city_trigger_surge();
    }

    // Navigation around the camera target.
    services.nav_grid.bake_from_scene(document.scene, viewport.camera.target, 96.0f, 2.0f, 0.85f);

    // The toast naming the template.
    toast_template_loaded(tpl);
}

void EditorState::toast_template_loaded(ProjectTemplate tpl) {
    const auto loaded_in = [tpl](Language lang) {
        return std::string(kStateTexts(StateText::TemplateLoaded, lang)) + std::string(template_label(tpl, is_turkish(lang)));
    };
    services.log.toast_in_both(loaded_in(Language::English), loaded_in(Language::Turkish), is_turkish(language));
}

void EditorState::load_template_as_undo_step(ProjectTemplate tpl, const RendererLink* renderer) {
    // The edit scene, not play's, is the one to come back to.
    if (document.play_state != 0) stop_play();
    change_scene(document, [&] { load_template(tpl, renderer); });
}

FootballStage football_stage(EditorState& state) {
    return FootballStage{state.features,
                         state.document,
                         state.services,
                         state.viewport,
                         state.session.live_view,
                         [&state](ProjectTemplate tpl, const RendererLink* renderer) { state.load_template(tpl, renderer); },
                         [&state] { state.stop_play(); },
                         [&state](ProjectTemplate tpl) { state.reset_template_bookmarks(tpl); },
                         SceneStart([&state](Scene scene, ProjectTemplate tpl) {
                             state.begin_scene(std::move(scene), tpl);
                             state.session.scene_path.clear();
                             state.toast_template_loaded(tpl);
                         })};
}

}  // namespace quor::editor
