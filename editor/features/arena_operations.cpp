// The football operations that the arena builder's commands and the lab tabs share: the match ball, stadium
// sounds, crowd, campus, stadium upgrades, kits, the competition, the broadcast camera and the cloth goal nets
// (choreographies: choreography_scene.cpp).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "editor/document/studio_document.h"
#include "editor/features/football_operations.h"
#include "editor/features/shared_directors.h"
#include "editor/features/stadium_architect_steps.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_services.h"
#include "editor/views/viewport_view.h"
#include "editor/services/studio_plugins.h"
#include "engine/assets/match_balls.h"
#include "engine/audio/wav.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "engine/world/crowd_tifo.h"
#include "engine/world/facility_campus.h"
#include "engine/world/kit_textures.h"
#include "engine/world/pitch_surface.h"
#include "engine/world/team_kit.h"
#include "engine/world/turf_textures.h"
#include "jov/match/broadcast_camera.h"
#include "jov/workspace/workspace_file.h"

namespace quor::editor {
namespace {

// Takes the raw number because the document stores `current_template` as one. The broadcast camera
// and the goal net steps use this as their gate, so on other templates they do nothing.
bool arena_ops_football_venue(std::uint8_t tpl) {
    return tpl == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium) ||
           tpl == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
}

// The templates name their ball "Match Ball" and tag it "Ball": either the name or the tag marks a ball.
bool arena_ops_is_ball(const Entity& e) {
    // The compares are exact: an entity named "Match Ball", with the space, passes through its tag
    // "Ball" and not through its name.
    return e.name == "MatchBall" || e.name == "Ball" || e.tag == "MatchBall" || e.tag == "Ball";
}

// Shared by both sides of `studio_kit_design`. Each colour text travels with its own fallback, so
// one unreadable field costs that colour alone and the rest of the kit stays as the user set it.
TeamKitDesign arena_ops_kit(std::string_view shirt, std::uint32_t shirt_fallback, std::string_view shorts,
                            std::uint32_t shorts_fallback, std::string_view socks, std::uint32_t socks_fallback,
                            std::string_view pattern, std::uint32_t pattern_fallback, std::int32_t pattern_index) {
    TeamKitDesign kit;
    kit.shirt_hex = parse_kit_hex(shirt, shirt_fallback);
    kit.shorts_hex = parse_kit_hex(shorts, shorts_fallback);
    kit.socks_hex = parse_kit_hex(socks, socks_fallback);
    kit.pattern_hex = parse_kit_hex(pattern, pattern_fallback);
    // Derived from the parsed shirt colour, not from the text, so a shirt that fell back to its
    // default still gets lettering chosen against the colour it really shows.
    kit.text_hex = resolve_contrast_text_hex(kit.shirt_hex);
    kit.pattern_index = clamp_kit_pattern_index(pattern_index);
    kit.pattern_strength = 0.95f;
    kit.texture_size = 256;
    return kit;
}

Vec3 arena_ops_vec3(std::uint32_t hex) {
    const KitRgb01 c = kit_hex_to_rgb01(hex);
    return Vec3{c.r, c.g, c.b};
}

// Rewrites the whole mesh from the solver's present particles, one vertex per particle in the same
// order, which is what lets the solver's indices be used as they are. It serves both a new mesh
// (`rebuild_goal_nets`) and one already in the asset store (`step_goal_nets`,
// `trigger_goal_net_impact`). It does not touch the renderer: callers invalidate the mesh name
// themselves.
void arena_ops_write_net_mesh(const ClothNetSolver& net, MeshAsset& mesh, std::string_view name) {
    const std::vector<Vec3> normals = net.compute_normals();
    const std::vector<ClothParticle>& particles = net.particles();
    mesh.name = std::string(name);
    // Every name other than "goal_net_home" is labelled as the away net.
    mesh.source_name = name == "goal_net_home" ? "Home Cloth Goal Net" : "Away Cloth Goal Net";
    mesh.vertices.resize(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Vertex& v = mesh.vertices[i];
        v.position = particles[i].position;
        // A particle without a computed normal points straight up, so a shorter normal list is not
        // read past its end.
        v.normal = i < normals.size() ? normals[i] : Vec3{0.0f, 1.0f, 0.0f};
        v.uv = Vec2{particles[i].u, particles[i].v};
        v.color = {0.95f, 0.98f, 1.0f, 0.58f};
        v.joints = {0, 0, 0, 0};
        v.weights = {1.0f, 0.0f, 0.0f, 0.0f};
    }
    mesh.indices = net.indices();
    // The particles move between calls, so bounds kept from the last write would no longer enclose
    // the net.
    mesh.recompute_bounds();
}

// Copies the rig into the director and moves the viewport camera to its shot: at once for dt 0, else
// one smoothing step of dt.
void arena_ops_broadcast_camera(const FootballStage& stage, float dt) {
    // Mode and tuning are copied on every call, so an edit to the rig in the workspace takes
    // effect at the next step without a separate apply.
    const jov::CameraRigWorkspaceSnapshot& rig = stage.features.jov_workspace.camera_rig;
    jov::BroadcastCameraDirector& director = stage.features.broadcast_camera_director;
    director.mode = jov::broadcast_camera_mode_from_key(rig.mode);
    director.tuning = broadcast_camera_tuning(rig);

    const jov::BroadcastCameraSnapshot snapshot = build_broadcast_camera_snapshot(stage.features, stage.document);
    // A negative dt snaps just as 0 does; only a positive one is smoothed.
    const jov::BroadcastCameraShot shot = dt <= 0.0f ? director.snap_immediate(snapshot) : director.step(dt, snapshot);
    ViewportCamera& camera = stage.viewport.camera;
    // The shot is converted into the orbit terms of the viewport camera and written straight into
    // its fields, replacing whatever the user had set there.
    jov::broadcast_shot_to_orbit(shot, camera.target, camera.distance, camera.yaw, camera.pitch, camera.fov_deg);
}

}  // namespace

void sync_articulation_to_renderer(const FootballFeatures& features, StudioPlugins& plugins, const RendererLink* renderer) {
    // The workspace graphics profile's switch is the one source; the plugin state's copy is refreshed from it.
    plugins.secondary_articulation = features.jov_workspace.graphics_profile.secondary_articulation;
    sync_articulation_to_renderer(plugins, renderer);
}

// Gives every ball in the scene one shared mesh, "soccer_ball", so changing the style replaces
// that asset instead of adding one per style. The surface and the flight values follow the same
// style.
void apply_match_ball_style_3d(const FootballStage& stage, const RendererLink* renderer) {
    const BallStyleSpec& style = ball_style_spec(stage.features.jov_workspace.ball_training.ball_style);
    // The id found is written back, so the workspace names the style really applied even when the
    // stored text was a different one.
    stage.features.jov_workspace.ball_training.ball_style = std::string(style.id);
    stage.services.assets.insert(generate_truncated_icosahedron_ball_mesh(style.id, 0.5f, "soccer_ball"));
    // The mesh keeps its id while its content changes, so the device has to be told to drop its
    // copy; without a renderer only the asset is replaced.
    if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh("soccer_ball");
    for (Entity& e : stage.document.scene.entities) {
        if (!arena_ops_is_ball(e)) continue;
        e.mesh = MeshRef{MeshKind::Imported, "soccer_ball"};
        e.material.base_color = Rgba{1.0f, 1.0f, 1.0f, 1.0f};
        e.material.metallic = 0.02f;
        e.material.roughness = style.roughness_b;
    }
    // The workspace's ball group and the ball the lab match plays with take the same flight and bounce.
    const float drag = std::clamp(0.22f * style.drag_scale, 0.05f, 0.55f);
    // Same scheme: a bounce scale of 1 gives 0.54, a scale of 2 gives 1.08 and is held at 0.85, so
    // a bounce always loses speed.
    const float restitution = std::clamp(0.54f * style.bounce_scale, 0.20f, 0.85f);
    // `apply_stadium_environment_3d` also writes the workspace's `turf_restitution`, from the
    // pitch surface; whichever of the two ran last decides it.
    stage.features.jov_workspace.ball.drag_coeff_base = drag;
    stage.features.jov_workspace.ball.turf_restitution = restitution;
    stage.features.lab_ball_config.drag_coeff_base = drag;
    stage.features.lab_ball_config.turf_restitution = restitution;
}

// Synthesizes the sound anew on each call, with the volume of its kind times the master volume as
// gain and the reverb mixed in before both the preview and the playback.
void play_stadium_sfx_pa(const FootballStage& stage, StadiumSfxKind kind) {
    const jov::StudioAudioProfileSnapshot& a = stage.features.jov_workspace.studio_audio;
    const float kind_volume = kind == StadiumSfxKind::RefereeWhistle ? a.referee_volume
                              : kind == StadiumSfxKind::BallStrike   ? a.ball_sounds_volume
                                                                     : a.effects_volume;
    const float product = kind_volume * a.master_volume;
    // A NaN or infinite product would pass through or distort the clamp, so it is caught first and
    // takes the lowest gain, 0.05.
    const float gain = std::isfinite(product) ? std::clamp(product, 0.05f, 1.0f) : 0.05f;
    // The clock in whole milliseconds; a negative, zero or non-finite clock counts as 0.
    const double ms = std::isfinite(stage.services.editor_clock) && stage.services.editor_clock > 0.0 ? std::floor(stage.services.editor_clock * 1000.0) : 0.0;
    // The cap keeps the double below 2^64, since converting a larger one to a 64-bit integer is
    // undefined. The second cast keeps the low 32 bits, so the value wraps after about 49.7 days,
    // which is harmless for a seed.
    const auto clock_ms = static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::min(ms, 1.8e19)));
    // The kind is mixed in so that two kinds played in the same millisecond get different seeds:
    // kind 0 contributes 2027, kind 1 contributes 9946.
    const std::uint32_t seed = clock_ms ^ (static_cast<std::uint32_t>(kind) * 7919u + 2027u);
    std::vector<float> samples = synthesize_stadium_sfx(kind, 0.9f, seed);
    if (a.stadium_reverb_wet > 0.01f) {
        samples = apply_stadium_pa_reverb(samples, std::min(a.stadium_reverb_wet, 0.85f), 1.45f, 28.0f);
    }
    // Taken before the device check, so the waveform is drawn even where no audio device is ready.
    stage.features.stadium_sfx_preview = waveform_preview(samples, 96);
    if (stage.services.audio.is_ready()) stage.services.audio.play_samples(samples, gain);
}

// Works only on the stadium, so another template is replaced by it first; with the stadium already
// shown, the scene and its edits are kept. Returns what the scene step reports.
std::size_t apply_crowd_tifo_3d(const FootballStage& stage, const RendererLink* renderer) {
    if (stage.document.current_template != static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) {
        stage.load_template(ProjectTemplate::FootballStadium, renderer);
    }
    // Set on both paths, since no template load runs when the stadium was already there.
    stage.live_view = false;
    const CrowdTifoSpec spec = snapshot_to_tifo_spec(stage.features.jov_workspace.crowd_tifo);
    // The code as the spec holds it goes back to the workspace, so the panel shows the one the
    // stand was built with.
    stage.features.jov_workspace.crowd_tifo.banner_code = spec.banner_code;
    return apply_stadium_crowd_tifo_to_scene(stage.document.scene, spec);
}

// Builds the campus from the workspace and shows it as a new scene. The football activity of the
// old venue (demo match, replay, physics) is ended before the scene is swapped, and camera,
// selection and bookmarks are set after it, because they refer to the new one.
void load_club_facility_campus_3d(const FootballStage& stage, const RendererLink* /*renderer*/) {
    stage.live_view = false;
    stage.features.match_demo_enabled = false;
    stage.features.replay.clear();
    stage.services.physics.reset();
    const jov::FacilityCampusWorkspaceSnapshot& f = stage.features.jov_workspace.facility_campus;
    FacilityCampusSpec spec;
    // The clamps apply to the spec alone: the workspace keeps its own numbers. At least one floor
    // is built, so 0 unlocked floors gives 1, while a cutaway of 0 is a valid value.
    spec.unlocked_floors = std::clamp(f.unlocked_floors, 1, 4);
    spec.cutaway_floor = std::clamp(f.cutaway_floor, 0, 4);
    spec.show_roof = f.show_roof;
    spec.include_training_pitch = f.include_training_pitch;
    spec.president_office_tier = f.president_office_tier;
    // The campus takes its two colours from the home and away shirts of the competition kit, with
    // fixed ones where a shirt's text does not parse.
    spec.primary_hex = parse_kit_hex(stage.features.jov_workspace.competition_kit.home_shirt_hex, 0x35E3A4);
    spec.secondary_hex = parse_kit_hex(stage.features.jov_workspace.competition_kit.away_shirt_hex, 0x14275C);
    // A template's scene of its own: play ends first, as with every template (its stop would otherwise bring the
    // scene from before play back under the campus), and what belonged to the old scene goes.
    stage.begin_scene(build_club_facility_campus_scene(spec), ProjectTemplate::ClubFacilityCampus);
    // Set after `begin_scene`, so this opening view is the one that remains.
    stage.viewport.camera.target = DVec3{-12.0, 4.0, 0.0};
    stage.viewport.camera.distance = 64.0f;
    stage.viewport.camera.yaw = 0.42f;
    stage.viewport.camera.pitch = 0.58f;
    // The whole selection goes: ids of the replaced scene would name the campus's new entities.
    stage.document.selected_entity = stage.document.scene.active_player_entity();
    stage.document.multi_selection.clear();
    // The primary selection is also listed in the multi-selection, which stays empty when the
    // scene has no active player.
    if (stage.document.selected_entity) stage.document.multi_selection.push_back(*stage.document.selected_entity);
    stage.reset_bookmarks(ProjectTemplate::ClubFacilityCampus);
}

// Focuses the workspace on a room and starts a camera flight to it. An unknown id returns false
// before anything has changed.
bool fly_to_facility_room_3d(const FootballStage& stage, std::string_view room_id) {
    const std::optional<FacilityRoomSpec> room = find_facility_room(room_id);
    if (!room) return false;
    jov::FacilityCampusWorkspaceSnapshot& f = stage.features.jov_workspace.facility_campus;
    // Stored whatever the template: `load_club_facility_campus_3d` reads the cutaway floor and the
    // roof switch from here, so a room chosen elsewhere is already opened up when the campus is
    // built.
    f.focus_room_id = std::string(room->id);
    f.active_floor = room->floor;
    f.cutaway_floor = room->floor;
    f.show_roof = false;
    // The cutaway edits entities of the campus, so it is applied only while that scene is shown;
    // the camera flight starts in either case.
    if (stage.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus)) {
        apply_facility_floor_cutaway(stage.document.scene, room->floor, false);
    }
    CameraFlight& flight = stage.viewport.camera_flight;
    const ViewportCamera& camera = stage.viewport.camera;
    // The flight starts from the camera's present pose, so a second call during a flight turns
    // from where the camera is instead of jumping back.
    flight.from = CameraBookmark{std::string(), camera.target, camera.distance, camera.yaw, camera.pitch};
    // Aims 1.4 above the room's floor and backs off by its longer side, never nearer than 14: a 10
    // by 8 room gives 11.5 and so 14, a 20 by 8 room gives 23.
    flight.to = CameraBookmark{std::string(room->label_en),
                               DVec3{room->center_x, static_cast<double>(room->floor_y) + 1.4, room->center_z},
                               std::max(1.15f * std::max(room->width, room->depth), 14.0f), 0.22f, 0.64f};
    flight.t = 0.0f;
    flight.active = true;
    stage.live_view = false;
    return true;
}

// Carries the architect's build to the scene: its pitch and goal choices go into the workspace
// environment, the environment is applied, the upgrades follow, and the workspace records are
// refreshed last.
StadiumSceneUpgradeResult apply_stadium_architect_3d(const FootballStage& stage, const RendererLink* renderer) {
    if (stage.document.current_template != static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) {
        stage.load_template(ProjectTemplate::FootballStadium, renderer);
    }
    const StadiumBuildState& build = stage.features.shared->stadium_architect_director.state;
    jov::StadiumEnvironmentSnapshot& env = stage.features.jov_workspace.stadium_environment;
    // The architect's choices overwrite these five fields; weather, time of day, line colour and
    // net tension stay as the environment had them.
    env.pitch_condition = build.pitch_condition;
    env.grass_style = build.grass_style;
    env.pitch_style = build.mowing_pattern;
    env.goal_style = build.goal_style;
    env.goal_net_system = build.goal_net;
    apply_stadium_environment_3d(stage, renderer, true);
    // Runs after the environment, which rewrites pitch, goal frame and floodlight materials by tag
    // and name; in the other order it could paint over what the upgrades set.
    const StadiumSceneUpgradeResult result = apply_stadium_upgrades_to_scene(stage.document.scene, build, stage.features.broadcast_hud.accent_color);
    sync_snapshot_from_architect(stage.features.shared->stadium_architect_director, stage.features.jov_workspace.stadium_architect,
                                 stage.features.jov_workspace.club_economy);
    return result;
}

// One-way copy from the director to the workspace. The economy gets its own capacity and mascot
// count, so this must run after each change to the build or the two records drift apart. Returns
// the mascot count just stored.
int sync_snapshot_from_architect(const StadiumArchitectDirector& director, jov::StadiumArchitectRecord& arch,
                                 jov::ClubEconomyWorkspaceSnapshot& economy) {
    capture_stadium_architect_record(director, arch);
    const StadiumBuildState& build = director.state;
    economy.stadium_capacity = build.seat_capacity;
    economy.live_mascot_count = build.live_mascot_count();
    return economy.live_mascot_count;
}

// Turns one side of the workspace kit into a design. The two sides have different fallback
// colours, so home and away remain distinguishable even when none of the texts parse.
TeamKitDesign studio_kit_design(const jov::CompetitionKitWorkspaceSnapshot& k, bool away) {
    return away ? arena_ops_kit(k.away_shirt_hex, 0x0F172A, k.away_shorts_hex, 0x1E293B, k.away_socks_hex, 0x0F172A,
                                k.away_pattern_hex, 0x38BDF8, k.away_pattern)
                : arena_ops_kit(k.home_shirt_hex, 0xA90432, k.home_shorts_hex, 0xFFFFFF, k.home_socks_hex, 0xA90432,
                                k.home_pattern_hex, 0xFDB912, k.home_pattern);
}

// Uploads the two kit textures and points every tagged player at the one of his side; returns how
// many entities were dressed. Without a device the entities still get their texture ids, but no
// texture is uploaded under them.
std::size_t apply_studio_kits_3d(FootballFeatures& features, Scene& scene, const RendererLink* renderer) {
    const TeamKitDesign home = studio_kit_design(features.jov_workspace.competition_kit, false);
    const TeamKitDesign away = studio_kit_design(features.jov_workspace.competition_kit, true);
    if (renderer != nullptr && renderer->device != nullptr) {
        renderer->device->upload_pbr_texture("jov_kit_home", generate_procedural_kit_pbr(home));
        renderer->device->upload_pbr_texture("jov_kit_away", generate_procedural_kit_pbr(away));
    }
    std::size_t dressed = 0;
    for (Entity& e : scene.entities) {
        const bool is_home = e.tag == "HomePlayer";
        // Home is tested first, so what passes this line and is not home is an away player; the
        // choice of texture below relies on that.
        if (!is_home && e.tag != "AwayPlayer") continue;
        e.material.texture_id = is_home ? "jov_kit_home" : "jov_kit_away";
        // White, so that the kit's own colours show without a tint from the material.
        e.material.base_color = Rgba{1.0f, 1.0f, 1.0f, 1.0f};
        e.material.metallic = 0.04f;
        e.material.roughness = 0.68f;
        ++dressed;
    }
    // A lab squad holds one kit colour: the shirt's.
    features.lab_home_squad.kit_color = arena_ops_vec3(home.shirt_hex);
    features.lab_away_squad.kit_color = arena_ops_vec3(away.shirt_hex);
    return dressed;
}

// One fixed id per format, so rebuilding a competition of the same format uses the same id again.
std::string_view studio_competition_id(jov::CompetitionFormat format) {
    switch (format) {
        case jov::CompetitionFormat::Cup: return "studio-cup";
        case jov::CompetitionFormat::Nations: return "studio-nations";
        // League leaves the switch for the return below, which also answers for any value outside
        // the enum.
        case jov::CompetitionFormat::League: break;
    }
    return "studio-league";
}

// Fills the list from the club catalogue in its order, then from the default clubs, until it holds
// `team_count` teams with no id twice. A negative count gives an empty list.
std::vector<jov::CompetitionTeam> studio_competition_teams(const jov::JovClubCatalog& catalog, int team_count) {
    const std::size_t count = static_cast<std::size_t>(std::max(team_count, 0));
    std::vector<jov::CompetitionTeam> teams;
    teams.reserve(count);
    // Holds `teams` by reference, so each check sees the teams added so far, from the catalogue
    // and the defaults alike.
    const auto taken = [&teams](std::string_view id) {
        return std::any_of(teams.begin(), teams.end(), [id](const jov::CompetitionTeam& t) { return t.id == id; });
    };
    for (const jov::JovClubEntry& club : catalog.clubs) {
        if (teams.size() >= count) break;
        jov::CompetitionTeam t;
        // A club without an id is named after the place it would take: the third team becomes
        // "club-3". Should that id be in use already, the club is left out by the next line.
        t.id = club.id.empty() ? "club-" + std::to_string(teams.size() + 1) : club.id;
        if (taken(t.id)) continue;
        t.name = club.name.empty() ? t.id : club.name;
        t.short_code = club.short_code;
        t.primary_color = rgb01_to_kit_hex(club.shirt_color.x, club.shirt_color.y, club.shirt_color.z);
        t.secondary_color = rgb01_to_kit_hex(club.shorts_color.x, club.shorts_color.y, club.shorts_color.z);
        // 58 plus 7 per star, capped at 35 extra: 1 star gives 65, 3 give 79, and 5 or more give
        // 93. A club with no stars gets 62 instead of 58.
        const std::int32_t rating = club.stars == 0 ? 62 : 58 + std::min(7 * static_cast<std::int32_t>(club.stars), 35);
        t.overall = t.attack = t.midfield = t.defence = t.goalkeeping = t.penalties = rating;
        t.seed_rank = 0;
        teams.push_back(std::move(t));
    }
    // Defaults from the position reached; ids the catalogue already used are passed over and later ones drawn.
    std::size_t next = teams.size();
    // With 8 teams wanted and 3 from the catalogue, the first round asks for 19 defaults and
    // starts at index 3. If too many of those are taken, `next` stands at the pool's end and the
    // next round asks for a longer one. The loop relies on `default_clubs` returning as many clubs
    // as asked for.
    while (teams.size() < count) {
        const std::vector<jov::CompetitionTeam> pool = jov::CompetitionDirector::default_clubs(2 * count + next);
        for (; next < pool.size() && teams.size() < count; ++next)
            if (!taken(pool[next].id)) teams.push_back(pool[next]);
    }
    return teams;
}

// Creates the competition the workspace describes in the shared director and returns the
// director's answer. League is the case after the switch, so it also covers a value outside the
// enum.
bool rebuild_competition_from_workspace(FootballFeatures& features) {
    jov::CompetitionKitWorkspaceSnapshot& k = features.jov_workspace.competition_kit;
    const jov::CompetitionFormat format = jov::competition_format_from_id(k.format);
    // The normalized count is written back, so the panel shows the number of teams used. It is
    // normalized for the format's text, which is why a change of format can change the count.
    k.team_count = jov::CompetitionKitWorkspaceSnapshot::normalize_team_count(k.format, k.team_count);
    jov::CompetitionDirector& director = features.shared->competition_director;
    const std::string id(studio_competition_id(format));
    switch (format) {
        case jov::CompetitionFormat::Nations:
            // A nations cup takes its fixed list of eight, so neither the team count nor the club
            // catalogue plays a part here.
            return director.create_nations_cup(id, k.competition_label, jov::CompetitionDirector::default_nations_8(),
                                               k.seed);
        case jov::CompetitionFormat::Cup:
            return director.create_knockout_cup(id, k.competition_label,
                                                studio_competition_teams(features.jov_club_catalog, k.team_count),
                                                k.seed);
        case jov::CompetitionFormat::League: break;
    }
    return director.create_league(id, k.competition_label,
                                  studio_competition_teams(features.jov_club_catalog, k.team_count), k.seed);
}

// Copies the numeric part of the rig. The mode is not among it: `arena_ops_broadcast_camera` sets
// that on the director separately.
jov::BroadcastCameraTuning broadcast_camera_tuning(const jov::CameraRigWorkspaceSnapshot& rig) {
    jov::BroadcastCameraTuning t;
    t.height = rig.height;
    t.zoom = rig.zoom;
    t.tracking_speed = rig.tracking_speed;
    t.ball_focus = rig.ball_focus;
    t.lateral_offset = rig.lateral_offset;
    t.pitch_angle = rig.pitch_angle;
    t.dynamic_zoom = rig.dynamic_zoom;
    t.power_shot_zoom = rig.power_shot_zoom;
    return t;
}

// Describes the moment the camera should frame. Off the football venues the ball and the focus
// player keep the snapshot's defaults, and only the facing and the pitch size are set.
jov::BroadcastCameraSnapshot build_broadcast_camera_snapshot(const FootballFeatures& features, const StudioDocument& document) {
    const jov::CameraRigWorkspaceSnapshot& rig = features.jov_workspace.camera_rig;
    jov::BroadcastCameraSnapshot snapshot;
    snapshot.focus_facing = Vec3{1.0f, 0.0f, 0.0f};  // along the pitch until a holder gives his own
    const bool cage = document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    // The small pitch applies to the cage template and also to a rig with the "street" context on
    // any other template.
    if (cage || rig.context == "street") {
        snapshot.pitch_half_length = 22.0f;
        snapshot.pitch_half_width = 12.0f;
        snapshot.venue_scale = 0.48f;
    }
    if (arena_ops_football_venue(document.current_template)) {
        const jov::JovMatchFrame& frame = features.tactics_sim.frame;
        snapshot.ball_position = frame.ball_position;
        snapshot.ball_velocity = frame.ball_velocity;
        // Reads at most 22 poses even if the frame claims more; the index split below counts on
        // eleven per side.
        const std::size_t count = std::min<std::size_t>(frame.player_count, 22);
        for (std::size_t i = 0; i < count; ++i) {
            const jov::JovPlayerPose& p = frame.players[i];
            // The first player marked as holding the ball becomes the focus and ends the search;
            // with no holder the snapshot has no focus player.
            if (!p.has_ball) continue;
            snapshot.has_focus_player = true;
            snapshot.focus_has_ball = true;
            snapshot.focus_position = p.position;
            // The first eleven poses attack towards +x, the others towards -x.
            snapshot.attack_sign = i < 11 ? 1.0f : -1.0f;
            // Heading 0 faces +z, and a quarter turn (pi/2) faces +x.
            const Vec3 facing{std::sin(p.heading), 0.0f, std::cos(p.heading)};
            const float len2 = facing.x * facing.x + facing.z * facing.z;
            // For a finite heading len2 is about 1. A NaN fails the comparison, so a broken
            // heading falls back to the direction of attack instead of spreading into the camera.
            snapshot.focus_facing = len2 > 0.05f ? Vec3{facing.x / std::sqrt(len2), 0.0f, facing.z / std::sqrt(len2)}
                                                 : Vec3{snapshot.attack_sign, 0.0f, 0.0f};
            const float speed = p.speed * 7.5f;
            snapshot.focus_velocity = Vec3{snapshot.focus_facing.x * speed, 0.0f, snapshot.focus_facing.z * speed};
            break;
        }
    }
    return snapshot;
}

// Without `snap` the camera makes a single smoothing step of 1/60 s, so one call moves it towards
// the shot and does not necessarily reach it.
void apply_broadcast_camera_rig_3d(const FootballStage& stage, bool snap) {
    arena_ops_broadcast_camera(stage, snap ? 0.0f : 1.0f / 60.0f);
}

// The per-frame follow. It yields the viewport camera to whatever else is in control: it runs only
// with live follow on, outside play state 1, with no replay playing and no live game shown, on a
// football venue. A dt of 0 snaps the camera instead of holding it.
void step_broadcast_camera_director_3d(const FootballStage& stage, float dt, bool live_game_shown) {
    if (!stage.features.broadcast_camera_live_follow || stage.document.play_state == 1 || stage.features.replay.playing || live_game_shown ||
        !arena_ops_football_venue(stage.document.current_template)) {
        return;
    }
    arena_ops_broadcast_camera(stage, dt);
}

// Advances both nets by one frame and rewrites the meshes of those whose step reports true, so a
// net that reports false costs no mesh rewrite or upload.
void step_goal_nets(const FootballStage& stage, float dt, const RendererLink* renderer) {
    if (!arena_ops_football_venue(stage.document.current_template)) return;
    for (const auto& [net, name] : {std::pair<ClothNetSolver*, const char*>{&stage.features.home_goal_net, "goal_net_home"},
                                    std::pair<ClothNetSolver*, const char*>{&stage.features.away_goal_net, "goal_net_away"}}) {
        if (!net->step(dt)) continue;
        // A net whose mesh is not in the store has still been stepped; there is simply nothing to
        // write to.
        if (MeshAsset* mesh = stage.services.assets.get_mut(name)) {
            arena_ops_write_net_mesh(*net, *mesh, name);
            if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh(name);
        }
    }
}



// Gathers all that the turf look and the ball physics depend on, so both are computed from the
// same values. Size and seed are constants: equal settings give equal parameters.
PitchSurfaceParams to_pitch_surface_params(const jov::StadiumEnvironmentSnapshot& env, float grass_feel) {
    PitchSurfaceParams params;
    params.mowing_style = env.pitch_style;
    params.grass_style = env.grass_style;
    params.condition = env.pitch_condition;
    params.line_color = env.pitch_line_color;
    params.weather = env.weather;
    params.time_of_day = env.time_of_day;
    params.grass_feel = grass_feel;
    params.texture_size = 256;
    params.seed = 2027;
    return params;
}

// Spreads the workspace environment over everything that depends on it: ball physics, sky,
// broadcast atmosphere, pitch, lights, goals and, with `bake`, the turf textures. It edits the
// present scene and loads no template. `bake` governs the texture work alone; the rest is applied
// either way.
void apply_stadium_environment_3d(const FootballStage& stage, const RendererLink* renderer, bool bake) {
    const jov::StadiumEnvironmentSnapshot& env = stage.features.jov_workspace.stadium_environment;
    const PitchSurfaceParams params = to_pitch_surface_params(env, stage.features.jov_workspace.graphics_profile.grass_feel);
    const PitchPhysicsModifiers mods = compute_pitch_physics_modifiers(params);
    stage.features.jov_workspace.ball.turf_roll_drag = mods.ball_drag;
    stage.features.jov_workspace.ball.turf_restitution = mods.bounce;

    struct SkyRow {
        WeatherKind kind;
        float clouds;
        float fog;
    };
    const std::string& w = env.weather;
    const std::string& tod = env.time_of_day;
    // The first match wins, so rain and snow come before the time of day: rain in the afternoon
    // gives the rain row, not the sunset one. Any other weather, "sunny" included, is decided by
    // the time of day, with clear day as the last resort.
    const SkyRow sky = w == "rain"          ? SkyRow{WeatherKind::NeonRain, 0.9f, 0.0032f}
                       : w == "rain-heavy"  ? SkyRow{WeatherKind::NeonRain, 0.9f, 0.0052f}
                       : w == "snow-light"  ? SkyRow{WeatherKind::HarborFog, 0.72f, 0.0028f}
                       : w == "snow-normal" ? SkyRow{WeatherKind::HarborFog, 0.72f, 0.0042f}
                       : w == "snow-heavy"  ? SkyRow{WeatherKind::HarborFog, 0.72f, 0.0058f}
                       : tod == "afternoon" ? SkyRow{WeatherKind::GoldenSunset, 0.52f, 0.0014f}
                       : tod == "night"     ? SkyRow{WeatherKind::ClearDay, 0.28f, 0.0022f}
                                            : SkyRow{WeatherKind::ClearDay, 0.28f, 0.001f};
    EnvironmentSettings& sky_env = stage.document.scene.environment;
    sky_env.weather = sky.kind;
    sky_env.cloud_coverage = sky.clouds;
    sky_env.fog_density = sky.fog;
    // Switched off so that the values set here are not displaced by a custom atmosphere.
    sky_env.custom_atmosphere_override = false;
    const bool sunny = w == "sunny";
    // Applied whatever the weather, so rain at night has the rain row's clouds and fog with the
    // night hour. A sunny sky raises the sun by day and in the afternoon but not at night. An
    // unknown time of day is treated as afternoon here, though the sky row above treats it as
    // clear day.
    if (tod == "day") {
        sky_env.time_of_day_hours = 13.0f;
        sky_env.sun_intensity = sunny ? 2.75f : 1.75f;
    } else if (tod == "night") {
        sky_env.time_of_day_hours = 21.8f;
        sky_env.sun_intensity = 0.85f;
    } else {
        sky_env.time_of_day_hours = 17.6f;
        sky_env.sun_intensity = sunny ? 2.35f : 1.55f;
    }

    jov::BroadcastAtmosphereSnapshot& atmosphere = stage.features.jov_workspace.broadcast_atmosphere;
    // The atmosphere has its own words: "afternoon" becomes "sunset", and the graded kinds of rain
    // and snow each shrink to one.
    atmosphere.time_of_day = tod == "afternoon" ? "sunset" : tod;
    atmosphere.weather = w == "rain" || w == "rain-heavy" ? "rain" : w.starts_with("snow") ? "snow" : "clear";
    atmosphere.pitch_wetness = mods.wetness;
    stage.features.jov_workspace.venue_preset.night_floodlights = tod == "night";

    const PitchRgb01 line = pitch_line_rgb01(env.pitch_line_color);
    const float floodlight = tod == "night" ? 36.0f : tod == "afternoon" ? 18.0f : 6.0f;
    const bool cage = stage.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    for (Entity& e : stage.document.scene.entities) {
        if (e.tag == "PitchLine") {
            e.material.base_color = Rgba{line.r, line.g, line.b, 1.0f};
        } else if (e.tag == "Pitch") {
            // Wet grass is smoother and so shines more: wetness 0 gives 0.84, 0.5 gives 0.63 and 1
            // gives 0.42.
            e.material.roughness = std::clamp(0.84f - 0.42f * mods.wetness, 0.25f, 0.92f);
            // Lights are found by part of their name and only among entities that carry a point
            // light. Coming last in the chain, this leaves alone an entity tagged as pitch or
            // line, whatever its name.
            e.material.uv_scale = cage ? 4.0f : 1.0f;
        } else if (e.point_light && (e.name.find("Floodlight") != std::string::npos ||
                                     e.name.find("LED") != std::string::npos)) {
            e.point_light->intensity = floodlight;
        }
    }
    // The nets depend on the goal style, tension and damping of the same environment, so they are
    // built again here; any swing still under way is lost.
    rebuild_goal_nets(stage, renderer);
    if (bake && renderer != nullptr && renderer->device != nullptr) {
        const PbrTextureSet turf = generate_pitch_surface_pbr(params);
        // One texture set goes up under both turf ids, so a pitch using either of them shows the
        // same grass.
        renderer->device->upload_pbr_texture("football_turf", turf);
        renderer->device->upload_pbr_texture("pro_artificial_turf_3g", turf);
    }
}

// Builds both nets from rest for the present venue and goal style, replaces their meshes and
// repaints the goal frames. Use it when the settings change; `step_goal_nets` does the per-frame
// motion.
void rebuild_goal_nets(const FootballStage& stage, const RendererLink* renderer) {
    const jov::StadiumEnvironmentSnapshot& env = stage.features.jov_workspace.stadium_environment;
    const GoalNetStyleProfile profile = goal_net_profile_by_style(env.goal_style);
    const bool cage = stage.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    ClothNetParams params;
    // 7.32 by 2.44 is the full-size football goal in metres; the cage has a smaller one, with the
    // style's depths cut to 72 percent to suit.
    params.width = cage ? 4.2f : 7.32f;
    params.height = cage ? 2.05f : 2.44f;
    params.top_depth = profile.top_depth * (cage ? 0.72f : 1.0f);
    params.bottom_depth = profile.bottom_depth * (cage ? 0.72f : 1.0f);
    params.facing = 1.0f;
    params.columns = cage ? 12u : 16u;
    params.rows = 8;
    params.depth_segments = 5;
    apply_goal_net_system_preset(params, env.goal_net_system);
    // Set after the preset, so the user's tension and damping stand whatever the preset put there.
    params.tension = env.net_tension;
    params.damping_scale = env.net_damping;
    // One parameter set serves both goals; only the facing is flipped between the two rebuilds,
    // because the goals stand at opposite ends.
    params.facing = -1.0f;
    stage.features.home_goal_net.rebuild(params);
    params.facing = 1.0f;
    stage.features.away_goal_net.rebuild(params);
    for (const auto& [net, name] : {std::pair<const ClothNetSolver*, const char*>{&stage.features.home_goal_net, "goal_net_home"},
                                    std::pair<const ClothNetSolver*, const char*>{&stage.features.away_goal_net, "goal_net_away"}}) {
        MeshAsset mesh;
        arena_ops_write_net_mesh(*net, mesh, name);
        // Inserted under the fixed name, where `step_goal_nets` and `trigger_goal_net_impact` look
        // the mesh up later.
        stage.services.assets.insert(std::move(mesh));
    }
    const bool street = profile.style_id == "street";
    for (Entity& e : stage.document.scene.entities) {
        if (e.tag != "GoalFrame") continue;
        e.material.roughness = profile.frame_roughness;
        e.material.metallic = profile.frame_metallic;
        e.material.base_color = street ? Rgba{0.85f, 0.82f, 0.73f, 1.0f} : Rgba{0.98f, 0.99f, 1.0f, 1.0f};
    }
    if (renderer != nullptr && renderer->device != nullptr) {
        // The names stay the same across a rebuild, while the vertex count may not: the cage uses
        // 12 columns, a full goal 16. The device's copies therefore have to go.
        renderer->device->invalidate_mesh("goal_net_home");
        renderer->device->invalidate_mesh("goal_net_away");
    }
}

// Pushes the ball into one net and shows the first movement at once; `step_goal_nets` carries the
// swing on. Returns false, with the mesh left as it was, when the solver does not accept the hit.
bool trigger_goal_net_impact(const FootballStage& stage, bool away, Vec3 point, Vec3 velocity,
                             const RendererLink* renderer) {
    ClothNetSolver& net = away ? stage.features.away_goal_net : stage.features.home_goal_net;
    // A net that was never built is built on the first hit. This builds both nets, so the other
    // one starts from rest as well.
    if (net.particles().empty()) rebuild_goal_nets(stage, renderer);
    const bool accepted = net.apply_ball_impact(point, velocity, 0.22f);
    if (!accepted) return false;
    // One step of 1/60 s right away, so the mesh written below already shows the effect of the hit
    // instead of the shape before it.
    net.step(1.0f / 60.0f);
    const char* name = away ? "goal_net_away" : "goal_net_home";
    if (MeshAsset* mesh = stage.services.assets.get_mut(name)) {
        arena_ops_write_net_mesh(net, *mesh, name);
        if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh(name);
    }
    return true;
}


}  // namespace quor::editor
