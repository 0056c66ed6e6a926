// The choreography on the studio scene: the actor and ball lookups, the workspace mirror, and the
// operations' launch and per-frame step that the lab tab and the "play_freekick_choreo_3d" command share.
#include "editor/features/choreography_scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "editor/document/studio_document.h"
#include "editor/features/football_operations.h"
#include "editor/views/viewport_view.h"
#include "jov/lab/choreo_catalog.h"
#include "jov/motion/choreography_player.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"

namespace quor::editor {

std::optional<std::uint64_t> find_choreo_actor_entity(const StudioDocument& document) {
    std::optional<std::uint64_t> first_home;
    int homes = 0;
    for (const Entity& e : document.scene.entities) {
        if (e.tag != "HomePlayer") continue;
        if (!first_home) first_home = e.id;
        if (++homes == 10) return e.id;
    }
    if (first_home) return first_home;
    if (document.selected_entity && document.scene.get(*document.selected_entity) != nullptr)
        return document.selected_entity;
    for (const Entity& e : document.scene.entities)
        if (e.animation) return e.id;
    return std::nullopt;
}

std::optional<std::uint64_t> find_choreo_ball_entity(const Scene& scene) {
    for (const Entity& e : scene.entities)
        if (e.tag == "Ball" || e.tag == "MatchBall") return e.id;
    return std::nullopt;
}

ChoreoCast cast_choreo(const StudioDocument& document) {
    return ChoreoCast{true, find_choreo_actor_entity(document), find_choreo_ball_entity(document.scene)};
}

const ChoreoCast& cast_on_scene_shown(ChoreoCast& cast, const StudioDocument& document) {
    if (!cast.cast) cast = cast_choreo(document);
    return cast;
}

bool pose_choreo_actor(const jov::ChoreographyPlayer& player, const ChoreoCast& cast, Scene& scene) {
    if (!cast.actor) return false;
    return player.apply_to_scene(scene, *cast.actor, cast.ball);
}

void sync_choreo_snapshot_from_player(const jov::ChoreographyPlayer& player, jov::ChoreographyWorkspaceSnapshot& snap) {
    snap.active_id = player.sequence.id;
    snap.type = player.sequence.type;
    snap.speed_scale = player.speed_scale;
    snap.side_sign = player.side_sign < 0.0f ? -1 : 1;
    snap.loop = player.loop;
    snap.retime_enabled = player.retime_enabled;
    const std::size_t phases = player.sequence.active_phase_count();
    snap.phase_count = phases <= 1 ? 1u : static_cast<std::uint32_t>(phases);
    snap.duration_sec = player.sequence.total_duration_sec();
    const jov::ChoreoSamplePose pose = player.evaluate();
    if (pose.valid) snap.ball_mode = std::string(jov::choreo_ball_mode_id(pose.ball_mode));
}

namespace {

/// The sequence a launch plays for the id: a built-in preset as it is; a catalogue choreography that is no preset
/// stands on the strike-swing pose ("anim") or the free-kick scene, under its own id, kind, first phase name and
/// length (held to 0.2..8 s); any other id plays the default preset.
jov::ChoreoSequence launch_sequence(std::string_view id, const jov::JovChoreoCatalog& catalog) {
    jov::ChoreoSequence seq = jov::ChoreoSequence::preset_by_id(id);
    const jov::JovChoreoCatalogEntry* entry = catalog.find(id);
    if (entry == nullptr || entry->id == seq.id) return seq;
    seq = jov::ChoreoSequence::preset_by_id(entry->kind == "anim" ? "pose_strike_swing" : "ball_place_freekick");
    seq.id = entry->id;
    seq.label = entry->id;
    seq.type = entry->kind;
    if (!entry->phases.empty() && !seq.phases.empty()) {
        seq.phases.front().name = entry->phases.front();
        seq.phases.front().seconds = std::isfinite(entry->duration_s) ? std::clamp(entry->duration_s, 0.2f, 8.0f) : 0.2f;
    }
    return seq;
}

bool choreo_football_venue(std::uint8_t tpl) {
    return tpl == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium) ||
           tpl == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
}

}  // namespace

bool launch_choreography_3d(const FootballStage& stage, std::string_view id, const RendererLink* renderer) {
    if (!choreo_football_venue(stage.document.current_template)) stage.load_template(ProjectTemplate::FootballStadium, renderer);
    stage.live_view = false;
    jov::ChoreoSequence seq = launch_sequence(id, stage.features.jov_choreo_catalog);
    const bool cage = stage.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    const DVec3 spot = cage ? DVec3{10.5, 0.0, 2.0} : DVec3{28.0, 0.0, 4.5};
    stage.features.choreo_player.load(std::move(seq));
    ++stage.features.choreo_launches;
    stage.features.choreo_player.start(spot, Vec3{1.0f, 0.0f, -0.18f},
                                 stage.features.jov_workspace.choreography.side_sign < 0 ? -1.0f : 1.0f);
    // The launch casts it on the scene shown: these ids, and no entity of a later scene, are what it poses.
    stage.features.choreo_cast = cast_choreo(stage.document);
    if (stage.features.choreo_cast.actor) {
        pose_choreo_actor(stage.features.choreo_player, stage.features.choreo_cast, stage.document.scene);
        stage.document.selected_entity = stage.features.choreo_cast.actor;
    }
    stage.viewport.camera.target = DVec3{spot.x, 1.15, spot.z};
    stage.viewport.camera.distance = cage ? 8.5f : 10.5f;
    stage.viewport.camera.yaw = 0.72f;
    stage.viewport.camera.pitch = 0.24f;
    sync_choreo_snapshot_from_player(stage.features.choreo_player, stage.features.jov_workspace.choreography);
    return true;
}

void step_choreography_3d(FootballFeatures& features, StudioDocument& document, float dt) {
    if (!features.choreo_player.playing || !features.choreo_player.step(dt)) return;
    pose_choreo_actor(features.choreo_player, features.choreo_cast, document.scene);
}

}  // namespace quor::editor
