/*
 * Defines the gameplay systems of a frame and runs them phase by phase. The systems share one
 * GameplayFrame: they reach the world through its pointers, and leave their results in its outputs
 * and events for later systems and the caller. player.focus settles the player id and focus
 * position that the other systems of its phase read, and the `after` names chain those systems
 * behind it. Outputs must be cleared before the phases run.
 */
#include "engine/session/gameplay_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/asset_registry.h"
#include "engine/core/vec_ops.h"
#include "engine/gameplay/navigation.h"
#include "engine/gameplay/play_movers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_behaviors.h"
#include "engine/world/mission_tracker.h"
#include "engine/world/wanted_system.h"
#include "engine/world/world_streamer.h"

namespace quor {

// Resets what the systems write and leaves inputs such as scene, dt and camera_pos alone. Without
// this a reused frame would carry over the last player id and the last events.
void GameplayFrame::clear_outputs() {
    player_id.reset();
    focus = DVec3{};
    player_speed_kmh = 0.0f;
    listener_override.reset();
    events = GameplayEvents{};
}

namespace {

using System = GameplayScheduler::System;

// `after` names systems by their registered name, so renaming a system means changing the lists
// that mention it.
System make(std::string name, SystemPhase phase, std::function<void(GameplayFrame&)> run,
            std::function<bool(const GameplayFrame&)> condition, std::vector<std::string> after = {}) {
    System s;
    s.name = std::move(name);
    s.phase = phase;
    s.run = std::move(run);
    s.condition = std::move(condition);
    s.after = std::move(after);
    s.enabled = true;
    return s;
}

// Looks the player up by id at each call instead of keeping a pointer, which could go stale when
// entities come or go. Null when there is no player, no scene or no entity with that id.
Entity* resolved_player(GameplayFrame& f) {
    if (!f.player_id || !f.scene) return nullptr;
    return f.scene->get(*f.player_id);
}

void run_day_night(GameplayFrame& f) {
    EnvironmentSettings& env = f.scene->environment;
    if (!env.auto_day_night_cycle) return;
    // fmod wraps the clock at midnight: 23.9 plus a step of 0.2 gives 24.1, which becomes 0.1.
    env.time_of_day_hours = std::fmod(env.time_of_day_hours + f.scaled_step() * env.day_cycle_speed, 24.0f);
}

void run_physics(GameplayFrame& f) {
    // Replaces the impact list instead of adding to it. The three pointers are used unchecked
    // because the condition this system is registered with tests them.
    f.events.impacts = step_play_frame(*f.physics, f.dt, *f.scene, f.input, f.streamer->origin);
}

void run_player_focus(GameplayFrame& f) {
    f.player_id = f.scene->active_player_entity();
    // The camera position stands in as focus when no player is found, so systems that need just a
    // focus still have one.
    f.focus = f.camera_pos;
    f.player_speed_kmh = 0.0f;
    if (!f.player_id) return;
    const Entity* player = f.scene->get(*f.player_id);
    // An id without an entity is dropped, so that systems conditioned on player_id do not run for
    // a player who is gone.
    if (!player) {
        f.player_id.reset();
        return;
    }
    f.focus = player->transform.position;
    // A player without a vehicle keeps the speed of 0 set above.
    if (player->vehicle) f.player_speed_kmh = player->vehicle->current_speed_kmh;
}

void run_streaming(GameplayFrame& f) {
    const std::optional<Vec3> shift = f.streamer->update(f.focus, *f.scene);
    // A shift means the streamer moved its origin. Physics has to follow, or its bodies would no
    // longer line up with the scene. It is tested here because the streaming condition does not
    // require it.
    if (shift && f.physics) f.physics->apply_origin_rebase(*shift);
}

void run_wanted(GameplayFrame& f) {
    if (auto notice = f.wanted->update(f.scaled_step(), f.focus, f.player_speed_kmh, *f.scene)) {
        f.events.wanted_notices.push_back(std::move(*notice));
    }
}

void run_missions(GameplayFrame& f) {
    if (auto message = f.missions->update(f.focus)) f.events.mission_messages.push_back(std::move(*message));
}

// Applies one trigger's effect and records in `out` what it did. Effects on bodies need both
// physics and the streamer's origin, which `world` stands for.
void apply_trigger(GameplayFrame& f, TriggerOutcome& out) {
    Entity* player = resolved_player(f);
    const bool world = f.physics && f.streamer;
    switch (out.kind) {
        case TriggerVolumeKind::SpeedBoost: {
            if (!player) break;
            if (player->vehicle) {
                VehicleComponent& v = *player->vehicle;
                // The boost may pass the top speed by a quarter at most. With a top speed of 160
                // and magnitude 20, a speed of 100 rises to 150, while 180 would reach 230 and is
                // held at 200.
                v.current_speed_kmh =
                    std::min(v.current_speed_kmh + out.magnitude * 2.5f, v.max_speed_kmh * 1.25f);
            }
            if (world) {
                // Forward is the local -Z axis turned by the player's rotation.
                const Vec3 forward = detail::normalize_or_up(detail::quat_rotate(player->transform.rotation, Vec3{0.0f, 0.0f, -1.0f}));
                const float push = out.magnitude * 0.65f;
                // The 8.5 is a lift added whichever way the player faces. Magnitude 20 gives a
                // push of 13, so an unrotated player gets the impulse (0, 8.5, -13).
                const Vec3 impulse{forward.x * push, forward.y * push + 8.5f, forward.z * push};
                const std::uint64_t id = player->id;
                f.physics->apply_entity_impulse(id, impulse, *f.scene, f.streamer->origin);
            }
            break;
        }
        case TriggerVolumeKind::GoalZone:
            // Without a mission tracker nothing is scored and score_delta keeps its default.
            if (f.missions) {
                f.missions->score += 500;
                out.score_delta = 500;
            }
            break;
        case TriggerVolumeKind::Teleport:
            if (!player) break;
            // With physics running, the move goes through it so that the body goes along.
            // Otherwise writing the transform is enough.
            if (world) {
                const std::uint64_t id = player->id;
                f.physics->teleport_entity(id, out.target_pos, *f.scene, f.streamer->origin, true);
            } else {
                player->transform.position = out.target_pos;
            }
            break;
        // Changes nothing in the world, but run_triggers still records the outcome, which the
        // session answers with a sound.
        case TriggerVolumeKind::AudioCue:
            break;
        case TriggerVolumeKind::ShockwaveTrap:
            if (world) {
                out.bodies_pushed =
                    f.physics->apply_radial_impulse(out.position, *f.scene, f.streamer->origin, 26.0f, out.magnitude);
            }
            break;
    }
}

void run_triggers(GameplayFrame& f) {
    // The hits are all found before an effect is applied, so a teleport in this list cannot change
    // which other volumes were hit this frame.
    std::vector<TriggerEvent> hits = step_trigger_volumes(*f.scene, f.scaled_step(), f.focus);
    for (TriggerEvent& hit : hits) {
        TriggerOutcome out;
        out.entity_id = hit.entity_id;
        out.kind = hit.kind;
        out.magnitude = hit.magnitude;
        out.position = hit.position;
        out.target_pos = hit.target_pos;
        out.label = std::move(hit.label);
        apply_trigger(f, out);
        // Stored after apply_trigger, so that the record includes score_delta and bodies_pushed.
        f.events.triggers.push_back(std::move(out));
    }
}

bool has_scene(const GameplayFrame& f) { return f.scene != nullptr; }

}  // namespace

// Each condition tests the pointers its run function dereferences, so a pointer newly used in a
// system has to be added to its condition as well.
void register_default_gameplay_systems(GameplayScheduler& s) {
    using P = SystemPhase;
    s.add(make("environment.day_night", P::Environment, run_day_night, has_scene));
    s.add(make("physics.step", P::Physics, run_physics,
               [](const GameplayFrame& f) { return f.scene && f.physics && f.streamer; }));
    s.add(make("player.focus", P::Gameplay, run_player_focus, has_scene));
    // The city around the player, its wanted level and its missions belong to the open world only: a venue
    // such as the stadium plays alone (streamed chunks would stand on the pitch).
    s.add(make("world.streaming", P::Gameplay, run_streaming,
               [](const GameplayFrame& f) { return f.scene && f.player_id && f.streamer && f.open_world; },
               {"player.focus"}));
    s.add(make("world.wanted", P::Gameplay, run_wanted,
               [](const GameplayFrame& f) { return f.scene && f.player_id && f.wanted && f.open_world; },
               {"world.streaming"}));
    s.add(make("world.mission", P::Gameplay, run_missions,
               [](const GameplayFrame& f) { return f.scene && f.player_id && f.missions && f.open_world; },
               {"world.wanted"}));
    // Needs just a scene, so unlike the three systems before it, it also runs outside the open
    // world and without a player.
    s.add(make("scene.behaviors", P::Gameplay,
               [](GameplayFrame& f) { step_scene_behaviors(*f.scene, f.dt, f.time, f.focus); }, has_scene,
               {"world.mission"}));
    s.add(make("ai.brains", P::Gameplay,
               [](GameplayFrame& f) { f.events.ai_transitions = step_ai_brains(*f.scene, *f.nav, f.dt, f.focus); },
               [](const GameplayFrame& f) { return f.scene && f.nav; }, {"scene.behaviors"}));
    // Follows ai.brains, so agents move after this frame's brain decisions.
    s.add(make("ai.nav_agents", P::Gameplay, [](GameplayFrame& f) { step_nav_agents(*f.scene, *f.nav, f.dt); },
               [](const GameplayFrame& f) { return f.scene && f.nav; }, {"ai.brains"}));
    s.add(make("world.pickups", P::Gameplay,
               [](GameplayFrame& f) { f.events.pickups = step_world_pickups(*f.scene, f.dt, f.time, f.focus); },
               has_scene, {"ai.nav_agents"}));
    s.add(make("world.triggers", P::Gameplay, run_triggers, has_scene, {"world.pickups"}));
    s.add(make("anim.state_machines", P::Animation, [](GameplayFrame& f) { step_scene_animators(*f.scene, f.dt); },
               has_scene));
    // Follows the state machines, so events are collected after the animators have stepped.
    s.add(make("anim.events", P::Animation,
               [](GameplayFrame& f) { f.events.anim_events = step_scene_anim_events(*f.scene, *f.assets); },
               [](const GameplayFrame& f) { return f.scene && f.assets; }, {"anim.state_machines"}));
    s.add(make("audio.emitters", P::Audio,
               [](GameplayFrame& f) {
                   // An override, when set, decides where emitters are heard from. Otherwise it is
                   // the focus set by player.focus.
                   const DVec3 listener = f.listener_override ? *f.listener_override : f.focus;
                   f.events.audio_emits = step_audio_emitters(*f.scene, f.scaled_step(), listener);
               },
               has_scene));
}

GameplayScheduler make_default_gameplay_pipeline() {
    GameplayScheduler s;
    register_default_gameplay_systems(s);
    return s;
}

void run_gameplay_phases(GameplayScheduler& scheduler, GameplayFrame& frame) {
    // Phases run in the numeric order of the enum, so its values must run from 0 to
    // kSystemPhaseCount - 1 without gaps.
    for (std::size_t p = 0; p < kSystemPhaseCount; ++p) scheduler.run_phase(static_cast<SystemPhase>(p), frame);
}

}  // namespace quor
