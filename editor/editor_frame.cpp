// The headless steps of one studio frame: timers and decays, the weather schedule, the play-mode
// frame with its feedback, the edit branch, blueprint timers, particles, animation and audio phases.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "editor/blueprint_execution.h"
#include "editor/editor_state.h"
#include "editor/services/frame_phases.h"
#include "engine/core/vec_ops.h"

using quor::detail::length;
#include "engine/render/render_device.h"
#include "engine/session/game_session.h"
#include "engine/render/render_settings.h"
#include "engine/gameplay/gameplay_systems.h"
#include "engine/scene/scene_behaviors.h"

namespace quor::editor {

namespace {

constexpr float kSingleStep = 1.0f / 60.0f;

float held(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

DVec3 raised(const DVec3& p, double h) { return DVec3{p.x, p.y + h, p.z}; }

}  // namespace

// --- small helpers ----------------------------------------------------------------------------------

void EditorState::emit_sparks(const RendererLink* renderer, const DVec3& at, float strength) {
    if (renderer != nullptr && renderer->particles != nullptr) renderer->particles->emit_collision_sparks(at, strength);
}

void EditorState::play_sound(SfxPreset preset, float gain) {
    if (services.audio.is_ready()) services.audio.play_preset(preset, gain);
}

void EditorState::play_sound_3d(SfxPreset preset, const DVec3& at, float gain, float range) {
    if (services.audio.is_ready()) services.audio.play_preset_3d(preset, at, gain, range);
}

DVec3 EditorState::camera_eye_world() const {
    const Vec3 local = viewport.camera.eye_local(services.world_streamer.origin.origin);
    const DVec3& o = services.world_streamer.origin.origin;
    return DVec3{o.x + local.x, o.y + local.y, o.z + local.z};
}

std::uint32_t EditorState::bump_combo(std::uint32_t base, std::string label) {
    const std::uint32_t bonus = gameplay.combo.add_hit(base, std::move(label));
    services.missions.score += bonus;
    return bonus;
}

void EditorState::append_trail_point(const DVec3& position, float min_spacing, float lifetime, float width,
                                     Vec3 color) {
    if (!gameplay.trail_points.empty()) {
        const DVec3& last = gameplay.trail_points.back().position;
        const double dx = position.x - last.x;
        const double dy = position.y - last.y;
        const double dz = position.z - last.z;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d > 18.0) {
            gameplay.trail_points.clear();
        } else if (d < min_spacing) {
            return;
        }
    }
    if (gameplay.trail_points.size() >= StudioGameplay::trail_capacity) gameplay.trail_points.erase(gameplay.trail_points.begin());
    TrailPoint point;
    point.position = position;
    point.age = 0.0f;
    point.lifetime = lifetime;
    point.width = width;
    point.r = color.x;
    point.g = color.y;
    point.b = color.z;
    gameplay.trail_points.push_back(point);
}

GameplayFrame EditorState::make_frame(float step, float game_step) const {
    GameplayFrame frame;
    frame.dt = step;
    frame.game_dt = game_step;
    frame.time = services.editor_clock;
    frame.camera_pos = viewport.camera.target;
    // The same test as the game session: only the open world streams the city, keeps a wanted level and
    // runs missions; the stadium and the other venues play alone.
    frame.open_world = is_open_world_scene(document.scene.name);
    return frame;
}

// --- weather and celebration --------------------------------------------------------------------------

void EditorState::step_weather_schedule(float dt) {
    if (!(dt > 0.0f) || !gameplay.dynamic_weather || gameplay.weather_schedule.size() < 2) return;
    if (gameplay.weather_step >= gameplay.weather_schedule.size()) gameplay.weather_step = 0;
    gameplay.weather_timer += dt;
    const WeatherStep current = gameplay.weather_schedule[gameplay.weather_step];
    const std::size_t next_index = (gameplay.weather_step + 1) % gameplay.weather_schedule.size();
    const WeatherStep next = gameplay.weather_schedule[next_index];
    const float span = std::max(current.hold_sec + current.blend_sec, 0.5f);
    EnvironmentSettings& env = document.scene.environment;
    if (gameplay.weather_timer >= span) {
        gameplay.weather_timer -= span;
        gameplay.weather_step = next_index;
        env.weather = next.weather;
        env.time_of_day_hours = next.time_of_day;
        env.sun_intensity = next.sun_intensity;
        env.fog_density = next.fog_density;
        toast("Dynamic Weather -> " + std::string(weather_step_name(next.weather)));
        return;
    }
    if (gameplay.weather_timer > current.hold_sec && current.blend_sec > 0.05f) {
        const float t = held((gameplay.weather_timer - current.hold_sec) / current.blend_sec, 0.0f, 1.0f);
        const float s = t * t * (3.0f - 2.0f * t);
        float d = next.time_of_day - current.time_of_day;
        if (d < 0.0f) d += 24.0f;
        env.time_of_day_hours = std::fmod(current.time_of_day + s * d, 24.0f);
        env.sun_intensity = current.sun_intensity + (next.sun_intensity - current.sun_intensity) * s;
        env.fog_density = current.fog_density + (next.fog_density - current.fog_density) * s;
        if (s >= 0.5f && env.weather != next.weather) {
            env.weather = next.weather;
            toast("Dynamic Weather -> " + std::string(weather_step_name(next.weather)));
        }
    }
}

void EditorState::end_celebration_if_done(float dt) {
    if (!(features.celebration_time_left > 0.0f)) return;
    features.celebration_time_left = std::max(0.0f, features.celebration_time_left - dt);
    if (features.celebration_time_left != 0.0f) return;
    for (Entity& e : document.scene.entities) {
        if (e.name.find("Floodlight") == std::string::npos) continue;
        e.behavior.reset();
        if (e.point_light) e.point_light->intensity = 24.0f;
    }
}

// --- the frame -----------------------------------------------------------------------------------------

EditorFrameReport EditorState::run_frame(const EditorFrameInput& in, const RendererLink* renderer) {
    EditorFrameReport report;
    RenderSettings* settings = renderer != nullptr ? renderer->settings : nullptr;

    // 2. Frame time.
    float dt = in.raw_frame_time;
    if (!(dt >= 0.001f)) dt = 0.001f;
    // The measured time is shown and lets the demo match keep up; the simulation step stays capped.
    const float measured = std::isfinite(dt) ? dt : 0.05f;
    dt = std::min(dt, 0.05f);
    report.frame_time = dt;
    report.measured_frame_time = measured;

    // 3. Screen flashes.
    if (settings != nullptr) {
        settings->damage_flash = std::max(0.0f, settings->damage_flash - 2.5f * dt);
        settings->boost_flash = std::max(0.0f, settings->boost_flash - 2.5f * dt);
    }
    // 4.
    services.editor_clock += dt;
    // 5. Plugins.
    plugins.manager.tick_enabled(dt);
    // 6. Frame-rate readout.
    services.fps = in.ui_frame_rate > 1.0f ? in.ui_frame_rate : 1.0f / dt;
    // 7. Time scale.
    const float scale = held(std::isnan(gameplay.time_scale) ? 1.0f : gameplay.time_scale, 0.1f, 3.0f);
    // 8. Camera shake.
    if (viewport.camera.trauma > 0.0f) {
        viewport.camera.shake_time += 32.0f * dt;
        viewport.camera.trauma = std::max(0.0f, viewport.camera.trauma - 1.45f * dt);
    }
    // 9. Camera flight.
    step_camera_transition(dt);
    // 10. Camera track.
    if (features.sequencer.playing) {
        jov::CameraKeyframe key;
        key.target = DVec3{0.0, 0.0, 0.0};
        key.distance = 24.0f;
        key.yaw = 0.0f;
        key.pitch = 0.35f;
        key.fov_deg = 58.0f;
        key.sun_hour = -1.0f;
        if (features.sequencer.step(dt, key)) {
            viewport.camera.target = key.target;
            viewport.camera.distance = key.distance;
            viewport.camera.yaw = key.yaw;
            viewport.camera.pitch = key.pitch;
            viewport.camera.fov_deg = key.fov_deg;
            if (key.sun_hour >= 0.0f) document.scene.environment.time_of_day_hours = key.sun_hour;
        }
    }
    // 11. Announcer.
    features.audio_cue_director.step(dt);
    // 12. Ambience (settings of the audio engine: they apply whether or not a device runs).
    {
        if (gameplay.ambience_enabled) {
            AmbienceKind kind = AmbienceKind::City;
            if (document.scene.environment.weather == WeatherKind::NeonRain) {
                kind = AmbienceKind::Rain;
            } else if (document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) {
                kind = AmbienceKind::Stadium;
            }
            const float level = features.audio_cue_director.current_duck_gain() * 0.16f;
            services.audio.set_ambience(kind, level, features.celebration_time_left > 0.0f ? 1.0f : gameplay.ambience_intensity);
        } else {
            services.audio.set_ambience(AmbienceKind::Off, 0.0f, 0.0f);
        }
    }
    // 13. Toast.
    if (services.log.toast_time_left > 0.0f) services.log.toast_time_left = std::max(0.0f, services.log.toast_time_left - dt);
    // 14.
    gameplay.floating_texts.step(dt);
    gameplay.achievements.step_banner(dt);
    // 15. Combo timer.
    if (dt > 0.0f && gameplay.combo.count != 0) {
        gameplay.combo.timer = std::max(gameplay.combo.timer - dt, 0.0f);
        if (gameplay.combo.timer == 0.0f) {
            gameplay.combo.count = 0;
            gameplay.combo.last_label.clear();
        }
    }
    // 16. Trail ageing.
    if (dt > 0.0f) {
        for (TrailPoint& p : gameplay.trail_points) p.age += dt;
        std::erase_if(gameplay.trail_points, [](const TrailPoint& p) { return p.age >= p.lifetime; });
    }
    // 17. Music.
    {
        const float gain = features.celebration_time_left > 0.0f ? 1.0f : held(gameplay.ambience_intensity * 0.55f + 0.45f, 0.35f, 1.0f);
        services.audio.set_music_theme(static_cast<MusicTheme>(gameplay.music_theme), gain);
    }
    // 18. Goal celebration.
    end_celebration_if_done(dt);
    // 19. Environment phase.
    {
        GameplayFrame env;
        env.scene = &document.scene;
        env.dt = dt;
        services.scheduler.run_phase(SystemPhase::Environment, env);
    }
    // 20. Weather schedule.
    step_weather_schedule(dt);
    // 21. Game time step.
    bool single_step = false;
    float game_step = dt * scale;
    if (document.play_state == 2 && document.step_one_frame) {
        document.step_one_frame = false;
        single_step = true;
        game_step = kSingleStep;
    }
    report.game_step = game_step;
    // 22. Mode.
    services.physics_step_ms = 0.0f;
    if (features.replay.playing) {
        report.mode = 3;
        replay_frame(dt);
    } else if ((document.play_state == 1 || single_step) && !viewport.photo_mode) {
        report.mode = 1;
        play_frame(dt, game_step, in.input, renderer);
    } else {
        report.mode = 2;
        edit_frame(dt, game_step, measured * scale, renderer);
    }
    // 23-25. Blueprint timers and tick; the frame's commands (these and those its keys, triggers,
    // collisions and goals emitted) are carried out, then the list is emptied.
    gameplay.blueprint.step_timers(dt, &gameplay.blueprint_commands, services.editor_clock);
    if (!viewport.photo_mode) {
        gameplay.blueprint.fire_event(BlueprintEventKind::Tick, viewport.camera.target, dt, services.editor_clock, gameplay.blueprint_commands);
    }
    const std::vector<BlueprintCommand> commands = std::move(gameplay.blueprint_commands);
    gameplay.blueprint_commands.clear();
    execute_blueprint_commands(*this, renderer, commands);
    // 26. Profiler.
    push_profiler_sample(measured * 1000.0f, services.physics_step_ms);
    ParticleSystem* particles = renderer != nullptr ? renderer->particles : nullptr;
    // 27. Rain.
    if (document.scene.environment.weather == WeatherKind::NeonRain && !viewport.photo_mode && particles != nullptr) {
        particles->emit_rain_around(viewport.camera.target);
    }
    // 28. Animation phase and particles.
    if (!viewport.photo_mode) {
        studio_frame_phases().lap(FramePhase::FrameSteps);
        GameplayFrame anim = make_frame(game_step, game_step);
        anim.scene = &document.scene;
        anim.assets = &services.assets;
        services.scheduler.run_phase(SystemPhase::Animation, anim);
        for (const FiredAnimEvent& a : anim.events.anim_events) {
            ++gameplay.anim_events_fired;
            if (a.kind == "impact") {
                emit_sparks(renderer, raised(a.position, 0.35), 0.55f);
                play_sound_3d(SfxPreset::ImpactCrash, a.position, 0.42f, 75.0f);
            } else if (a.kind == "contact") {
                play_sound_3d(SfxPreset::AsphaltStep, a.position, 0.25f, 45.0f);
            } else if (a.kind == "vfx") {
                emit_sparks(renderer, raised(a.position, 0.5), 0.4f);
            }
        }
        if (particles != nullptr) {
            particles->emit_from_scene_emitters(document.scene, game_step);
            particles->step(game_step);
        }
        step_goal_nets(game_step, renderer);
        step_choreography_3d(game_step);
        step_broadcast_camera_director_3d(dt);
        studio_frame_phases().lap(FramePhase::Animation);
    }
    // 29. Renderer clock.
    if (settings != nullptr) settings->time_seconds = static_cast<float>(services.editor_clock);
    // 30. Listener.
    const DVec3 eye = camera_eye_world();
    services.audio.set_listener(eye, Vec3{std::cos(viewport.camera.yaw), 0.0f, -std::sin(viewport.camera.yaw)});
    // 31. Audio phase.
    if (!viewport.photo_mode) {
        GameplayFrame aud = make_frame(dt, 0.0f);
        aud.scene = &document.scene;
        aud.listener_override = eye;
        services.scheduler.run_phase(SystemPhase::Audio, aud);
        if (services.audio.is_ready()) {
            for (const AudioEmitEvent& e : aud.events.audio_emits) {
                if (!e.clip_id.empty() && services.audio.has_audio_clip(e.clip_id)) {
                    services.audio.play_clip_3d(e.clip_id, e.position, e.gain, e.max_distance);
                } else {
                    const int preset = std::clamp(e.preset_index, 0, 9);
                    services.audio.play_preset_3d(static_cast<SfxPreset>(preset), e.position, e.gain, e.max_distance);
                }
            }
        }
    }
    // 32. Shader reload accumulator.
    services.shader_reload_accum += dt;
    if (services.shader_hot_reload && services.shader_reload_accum >= 0.5f) {
        services.shader_reload_accum = 0.0f;
        report.shader_check_due = true;
    }
    return report;
}

void EditorState::replay_frame(float frame_time) {
    // The recording drives the scene; nothing is simulated and the live receiver is left unread.
    const std::optional<DVec3> focus = features.replay.step_and_apply(frame_time, document.scene);
    if (focus && features.replay_ball_cam && !viewport.photo_mode) {
        const double k = held(8.0f * frame_time, 0.05f, 1.0f);
        viewport.camera.target = DVec3{viewport.camera.target.x + (focus->x - viewport.camera.target.x) * k,
                              viewport.camera.target.y + (focus->y - viewport.camera.target.y) * k,
                              viewport.camera.target.z + (focus->z - viewport.camera.target.z) * k};
    }
    services.physics_step_ms = 0.0f;
}

void EditorState::edit_frame(float frame_time, float game_step, float real_step, const RendererLink* renderer) {
    services.physics_step_ms = 0.0f;
    services.audio.set_engine_rpm(0.0f, 0.0f, false);
    if (viewport.photo_mode) return;

    // The newest live match frame of this poll, with the goals of every frame read.
    std::uint32_t goal_flags = 0;
    const std::optional<jov::JovMatchFrame> live = features.udp_receiver.poll_latest(&goal_flags);
    if (live) {
        features.match_clock = live->clock;
        features.match_score = MatchScore{live->home_score, live->away_score};
        jov::apply_jov_frame_to_scene(*live, document.scene);
        features.last_live_frame_time = services.editor_clock;
        features.demo_slowed = false;
        // The frame's score already holds its goals: celebrate them without counting them again.
        if ((goal_flags & 1u) != 0) trigger_goal_celebration(true, renderer, false);
        if ((goal_flags & 2u) != 0) trigger_goal_celebration(false, renderer, false);
        features.replay.record_if_due(frame_time, live->clock, document.scene);
    }
    apply_live_match_companions(*this);
    {
        FootballFeatures::LiveFeedRate& rate = features.live_feed_rate;
        const double window = services.editor_clock - rate.window_start;
        if (window >= 1.0) {
            const std::uint64_t packets = features.udp_receiver.packets_received();
            const std::uint64_t got = packets >= rate.packets_at_start ? packets - rate.packets_at_start : 0;
            rate.frames_per_second = static_cast<float>(static_cast<double>(got) / window);
            rate.window_start = services.editor_clock;
            rate.packets_at_start = packets;
        }
    }
    // The demo match takes over half a second after the last live frame.
    if (!live && services.editor_clock - features.last_live_frame_time > 0.5) {
        studio_frame_phases().lap(FramePhase::FrameSteps);
        step_jov_match_demo_in_real_time(real_step, renderer);
        studio_frame_phases().lap(FramePhase::DemoMatch);
        if (features.match_demo_enabled) features.replay.record_if_due(frame_time, features.match_clock, document.scene);
    }

    step_scene_behaviors(document.scene, game_step, services.editor_clock, viewport.camera.target);
    step_world_pickups(document.scene, game_step, services.editor_clock, DVec3{1e9, 1e9, 1e9});
    const bool football = document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium) ||
                          document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    if (gameplay.motion_trails && football) {
        const bool shot = features.tactics_sim.overlay.kick_line_visible && features.tactics_sim.overlay.kick_is_shot;
        for (const Entity& e : document.scene.entities) {
            if (e.name != "MatchBall") continue;
            if (shot) {
                append_trail_point(document.scene.world_transform(e.id).position, 0.45f, 1.05f, 6.5f, Vec3{1.0f, 0.72f, 0.18f});
            } else {
                append_trail_point(document.scene.world_transform(e.id).position, 0.45f, 0.65f, 4.2f, Vec3{0.22f, 0.94f, 0.82f});
            }
            break;
        }
    }
}

void apply_live_match_companions(EditorState& state) {
    if (std::optional<jov::JovPoseFrame> pose = state.features.udp_receiver.take_latest_pose()) {
        state.features.live_pose_stats = jov::apply_jov_pose_frame_to_scene(*pose, state.document.scene);
        state.features.live_pose_time = state.services.editor_clock;
    } else if (state.features.live_pose_stats.applied != 0 && state.services.editor_clock - state.features.live_pose_time > 0.5) {
        jov::clear_jov_pose_overrides(state.document.scene);
        state.features.live_pose_stats.applied = 0;
    }
    if (std::optional<jov::JovMatchState> match = state.features.udp_receiver.take_latest_state()) {
        state.features.match_events.ingest(*match);
        jov::apply_jov_match_state_to_scene(*match, state.document.scene);
        state.features.live_match_state = *match;
        state.features.live_match_state_time = state.services.editor_clock;
    } else if (state.features.live_match_state && state.services.editor_clock - state.features.live_match_state_time > 0.5) {
        jov::clear_jov_match_state(state.document.scene);
        state.features.live_match_state.reset();
    }
}

void EditorState::play_frame(float frame_time, float game_step, const GameplayInput& input,
                             const RendererLink* renderer) {
    const FloatingOrigin& origin = services.world_streamer.origin;

    // 3-4. Held body.
    const auto started = std::chrono::steady_clock::now();
    {
        const DVec3 eye = camera_eye_world();
        Vec3 dir{static_cast<float>(viewport.camera.target.x - eye.x), static_cast<float>(viewport.camera.target.y - eye.y),
                 static_cast<float>(viewport.camera.target.z - eye.z)};
        const float len = length(dir);
        DVec3 hold = eye;
        if (len > 0.0f) {
            hold = DVec3{eye.x + dir.x / len * 7.2, eye.y + dir.y / len * 7.2, eye.z + dir.z / len * 7.2};
        } else {
            hold.y += 7.2;
        }
        hold.y = std::max(hold.y, 1.5);
        services.physics.hold_grabbed_body(hold, origin);
    }

    // 5-6. Physics and gameplay phases.
    // The simulation systems step by the game time step (1/60 s for a paused single step).
    GameplayFrame frame = make_frame(game_step, game_step);
    frame.scene = &document.scene;
    frame.input = input;
    frame.physics = &services.physics;
    frame.streamer = &services.world_streamer;
    frame.wanted = &services.wanted;
    frame.missions = &services.missions;
    frame.nav = &services.nav_grid;
    frame.assets = &services.assets;
    frame.clear_outputs();
    frame.focus = viewport.camera.target;
    studio_frame_phases().lap(FramePhase::FrameSteps);
    services.scheduler.run_phase(SystemPhase::Physics, frame);
    services.physics_step_ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
    studio_frame_phases().lap(FramePhase::Physics);
    services.scheduler.run_phase(SystemPhase::Gameplay, frame);
    studio_frame_phases().lap(FramePhase::FrameSteps);
    apply_play_feedback(frame.events, frame_time, game_step, input, renderer);
    studio_frame_phases().lap(FramePhase::PlayFeedback);
}

void EditorState::apply_play_feedback(const GameplayEvents& ev, float frame_time, float game_step,
                                      const GameplayInput& input, const RendererLink* renderer) {
    RenderSettings* settings = renderer != nullptr ? renderer->settings : nullptr;
    ParticleSystem* particles = renderer != nullptr ? renderer->particles : nullptr;

    // 7.
    gameplay.player_health.step_regen(frame_time);

    // 8. Collision impacts.
    for (const CollisionImpact& c : ev.impacts) {
        emit_sparks(renderer, c.position, c.intensity);
        play_sound_3d(SfxPreset::ImpactCrash, c.position, held(c.intensity, 0.35f, 0.95f), 90.0f);
        viewport.camera.trauma = held(viewport.camera.trauma + held(c.intensity * 0.45f, 0.12f, 0.65f), 0.0f, 1.0f);
        gameplay.blueprint.fire_event(BlueprintEventKind::Collision, c.position, c.intensity, services.editor_clock, gameplay.blueprint_commands);
        if (c.damage > 0.0f) {
            gameplay.player_health.apply_damage(c.damage * 0.65f);
            if (settings != nullptr) {
                settings->damage_flash = std::max(settings->damage_flash, held(c.damage * 0.04f, 0.35f, 0.92f));
            }
        }
        if (c.intensity > 1.3f && c.damage == 0.0f) {
            gameplay.decals.emit(DVec3{c.position.x, 0.04, c.position.z}, DecalKind::Scorch, 2.3f, 18.0f, 0.0f);
            gameplay.floating_texts.emit(raised(c.position, 1.2), "SHATTER!", Vec3{1.0f, 0.55f, 0.2f}, 1.4f);
            gameplay.inventory.grant_catalog_item("repair_kit", 1);
            gameplay.economy.add_credits(45);
            gameplay.floating_texts.emit(raised(c.position, 2.2), "+1 REPAIR KIT +45 CR", Vec3{0.35f, 1.0f, 0.65f}, 1.6f);
            bump_combo(120, "SHATTER");
            notify_quest_event(static_cast<QuestObjectiveKind>(1), 1);
            if (gameplay.achievements.record_progress("demolition", 999999)) play_sound(SfxPreset::MissionPassed, 0.85f);
        }
    }

    // 9. Player.
    const std::optional<std::uint64_t> player_id = document.scene.active_player_entity();
    DVec3 player_pos = viewport.camera.target;
    bool vehicle_this_frame = false;
    if (player_id) {
        const Transform64 world = document.scene.world_transform(*player_id);
        player_pos = world.position;
        Entity* player = document.scene.get(*player_id);
        Vec3 forward = world.rotation.rotate(Vec3{0.0f, 0.0f, -1.0f});
        const float flen = length(forward);
        const bool forward_ok = flen > 1e-6f;
        if (forward_ok) forward = Vec3{forward.x / flen, forward.y / flen, forward.z / flen};
        float speed = 0.0f;
        if (player != nullptr && player->vehicle) {
            vehicle_this_frame = true;
            VehicleComponent& v = *player->vehicle;
            speed = v.current_speed_kmh;
            const bool boosting = input.boost_sprint;
            const bool handbrake = input.jump_handbrake;
            const float ratio = held(speed / std::max(v.max_speed_kmh, 60.0f), 0.0f, 1.0f);
            const float frac = 4.5f * ratio - std::floor(4.5f * ratio);
            const float rpm = held(0.14f + 0.68f * frac + 0.18f * ratio, 0.1f, 1.0f);
            const float load = std::min(std::fabs(input.throttle) + (boosting ? 0.35f : 0.0f), 1.0f);
            services.audio.set_engine_rpm(rpm, load, true);
            if (settings != nullptr) {
                float target = 0.0f;
                if (speed > 95.0f || boosting) {
                    target = held((speed - 85.0f) / 140.0f + (boosting ? 0.22f : 0.0f), 0.0f, 0.65f);
                }
                settings->radial_blur += (target - settings->radial_blur) * std::min(6.0f * frame_time, 1.0f);
            }
            if (speed >= 160.0f) {
                notify_quest_event(static_cast<QuestObjectiveKind>(5), 1);
                if (gameplay.achievements.record_progress("speed_demon", 999999)) play_sound(SfxPreset::MissionPassed, 0.85f);
            }
            if (gameplay.motion_trails && speed > 42.0f) {
                const DVec3 at = forward_ok ? DVec3{player_pos.x - forward.x * 2.2, player_pos.y - forward.y * 2.2 + 0.35,
                                                    player_pos.z - forward.z * 2.2}
                                            : DVec3{player_pos.x, player_pos.y + 2.2 + 0.35, player_pos.z};
                const bool hot = boosting || handbrake;
                append_trail_point(at, 0.55f, boosting ? 0.95f : 0.6f,
                                   boosting ? 6.5f : 4.0f,
                                   hot ? Vec3{0.78f, 0.35f, 1.0f} : Vec3{0.22f, 0.86f, 1.0f});
            }
            if (particles != nullptr) {
                if (boosting && speed > 25.0f) {
                    particles->emit_nitro_exhaust(DVec3{player_pos.x - forward.x * 2.4, player_pos.y - forward.y * 2.4,
                                                        player_pos.z - forward.z * 2.4},
                                                  Vec3{-forward.x, -forward.y, -forward.z});
                }
                if (handbrake && speed > 35.0f) particles->emit_tire_smoke(player_pos);
                if (v.health < 45.0f) particles->emit_engine_smoke(raised(player_pos, 0.9), v.health < 20.0f);
            }
            if (handbrake && speed > 35.0f) {
                gameplay.decals.emit(DVec3{player_pos.x, 0.03, player_pos.z}, DecalKind::SkidMark, 1.45f, 12.0f,
                            std::atan2(forward.x, forward.z));
            }
        }
        if (input.interact) {
            for (const Entity& e : document.scene.entities) {
                if (!e.dialogue_trigger) continue;
                const DVec3 p = document.scene.world_transform(e.id).position;
                const double dx = p.x - player_pos.x, dy = p.y - player_pos.y, dz = p.z - player_pos.z;
                if (std::sqrt(dx * dx + dy * dy + dz * dz) <= e.dialogue_trigger->radius_m) {
                    open_active_dialogue();
                    break;
                }
            }
        }
        viewport.camera.update_play_camera(static_cast<CameraRigMode>(gameplay.play_camera_mode), player_pos, forward, speed,
                                  vehicle_this_frame, services.editor_clock, frame_time);
    }

    // 10. Wanted and mission messages.
    for (const std::string& notice : ev.wanted_notices) {
        toast(notice);
        play_sound(SfxPreset::PoliceSiren, 0.65f);
    }
    for (const std::string& message : ev.mission_messages) {
        toast(message);
        play_sound(SfxPreset::MissionPassed, 0.85f);
    }
    // 11. Engine sound off without a vehicle.
    if (!vehicle_this_frame) services.audio.set_engine_rpm(0.0f, 0.0f, false);

    // 12. AI state changes.
    for (const AiStateTransition& t : ev.ai_transitions) {
        if (t.to == AiBrainState::Flee) {
            gameplay.floating_texts.emit(raised(t.position, 2.8), "FLEEING!", Vec3{0.8f, 0.46f, 1.0f}, 1.3f);
        } else if (t.to == AiBrainState::Chase) {
            gameplay.floating_texts.emit(raised(t.position, 2.8), "SPOTTED!", Vec3{1.0f, 0.3f, 0.36f}, 1.5f);
            play_sound_3d(SfxPreset::PoliceSiren, t.position, 0.45f, 95.0f);
        }
    }

    // 13. Pickups.
    for (const PickupEvent& p : ev.pickups) {
        const std::uint32_t quantity = p.quantity > 0 ? static_cast<std::uint32_t>(p.quantity) : 0u;
        gameplay.inventory.grant_catalog_item(p.item_id, quantity);
        const InventoryItem item = InventoryStore::make_catalog_item(p.item_id, 1);
        const std::string& name = is_turkish(language) ? item.name_tr : item.name_en;
        emit_sparks(renderer, p.position, 1.1f);
        play_sound_3d(SfxPreset::MissionPassed, p.position, 0.85f, 90.0f);
        gameplay.floating_texts.emit(raised(p.position, 1.2), "+" + std::to_string(p.quantity) + " " + name,
                            Vec3{0.3f, 1.0f, 0.66f}, 1.6f);
        bump_combo(80, "LOOT");
        notify_quest_event(static_cast<QuestObjectiveKind>(2), quantity);
        toast("Collected: " + name);
    }

    // 14. Quests reached by location.
    for (const QuestRewardEvent& r : gameplay.quests.check_player_location(player_pos, 7.0f)) {
        services.missions.score += r.reward_score;
        if (!r.reward_item_id.empty()) gameplay.inventory.grant_catalog_item(r.reward_item_id, 1);
        play_sound(SfxPreset::MissionPassed, 0.95f);
        toast("QUEST COMPLETE: " + (is_turkish(language) ? r.title_tr : r.title_en));
    }

    // 15. Triggers.
    for (const TriggerOutcome& t : ev.triggers) {
        switch (t.kind) {
            case TriggerVolumeKind::SpeedBoost:
                if (settings != nullptr) settings->boost_flash = 0.88f;
                emit_sparks(renderer, raised(t.position, 0.8), 1.2f);
                play_sound_3d(SfxPreset::NitroBoost, t.position, 0.9f, 95.0f);
                gameplay.floating_texts.emit(raised(t.position, 1.5), "JUMP BOOST!!", Vec3{0.35f, 0.92f, 1.0f}, 1.4f);
                toast("Trigger: " + t.label + " (BOOST!)");
                break;
            case TriggerVolumeKind::GoalZone:
                if (settings != nullptr) settings->boost_flash = 0.9f;
                play_sound_3d(SfxPreset::MissionPassed, t.position, 0.95f, 120.0f);
                toast("Goal Trigger: " + t.label + " (+500)");
                break;
            case TriggerVolumeKind::Teleport:
                if (settings != nullptr) settings->boost_flash = 0.92f;
                gameplay.decals.emit(DVec3{t.target_pos.x, 0.04, t.target_pos.z}, DecalKind::CyanGlow, 3.0f, 10.0f, 0.0f);
                emit_sparks(renderer, raised(t.target_pos, 1.0), 1.4f);
                play_sound_3d(SfxPreset::GlassUiClick, t.target_pos, 0.85f, 80.0f);
                gameplay.floating_texts.emit(raised(t.target_pos, 2.2), "WARP!", Vec3{0.28f, 0.96f, 1.0f}, 1.4f);
                toast("Teleported -> " + t.label);
                break;
            case TriggerVolumeKind::ShockwaveTrap:
                if (settings != nullptr) settings->damage_flash = 0.72f;
                gameplay.decals.emit(DVec3{t.position.x, 0.04, t.position.z}, DecalKind::Scorch, 4.2f, 20.0f, 0.0f);
                emit_sparks(renderer, raised(t.position, 1.0), 1.8f);
                play_sound_3d(SfxPreset::ExplosionBoom, t.position, 0.95f, 120.0f);
                toast("Trigger: " + t.label + " (" + std::to_string(t.bodies_pushed) + " bodies)");
                break;
            default:
                play_sound_3d(SfxPreset::GlassUiClick, t.position, 0.85f, 90.0f);
                toast("Audio Cue: " + t.label);
                break;
        }
        gameplay.blueprint.fire_event(BlueprintEventKind::TriggerHit, t.position, t.magnitude, services.editor_clock, gameplay.blueprint_commands);
    }

    // 16. Time trial.
    if (const auto pass = gameplay.time_trial.step(game_step, player_pos)) {
        const bool lap = pass->lap_completed;
        if (settings != nullptr) settings->boost_flash = lap ? 0.95f : 0.65f;
        emit_sparks(renderer, pass->gate_pos, lap ? 1.8f : 1.1f);
        play_sound_3d(SfxPreset::MissionPassed, pass->gate_pos, lap ? 0.95f : 0.72f, 110.0f);
        bump_combo(lap ? 350 : 125, lap ? "LAP" : "GATE");
        char text[128];
        if (pass->run_finished) {
            std::snprintf(text, sizeof text, "FINISH! %.2fs", static_cast<double>(gameplay.time_trial.run_time_sec));
            char best[64];
            std::snprintf(best, sizeof best, "%f", static_cast<double>(gameplay.time_trial.best_lap_sec));
            toast("Time-Trial Complete! Best Lap: " + std::string(best).substr(0, 5) + "s");
        } else if (lap) {
            std::snprintf(text, sizeof text, "LAP %u! %.2fs", pass->lap, static_cast<double>(pass->lap_time_sec));
        } else {
            std::snprintf(text, sizeof text, "GATE #%zu (%+.2fs)", static_cast<std::size_t>(pass->gate_index + 1),
                          static_cast<double>(pass->split_delta_sec));
        }
        std::string shown(text);
        if (shown.size() > 63) shown.resize(63);
        gameplay.floating_texts.emit(raised(pass->gate_pos, 2.4), shown,
                            pass->split_delta_sec <= 0.0f ? Vec3{0.32f, 1.0f, 0.64f} : Vec3{1.0f, 0.82f, 0.28f}, 1.8f);
    }

    // 17. Waves.
    if (const auto wave = gameplay.waves.step(game_step, document.scene, player_pos)) {
        if (wave->wave_started) {
            play_sound(SfxPreset::PoliceSiren, 0.72f);
            gameplay.floating_texts.emit(raised(player_pos, 3.2), "WAVE " + std::to_string(wave->wave_number) + "!",
                                Vec3{1.0f, 0.34f, 0.32f}, 2.0f);
            toast("Wave #" + std::to_string(wave->wave_number) + " (" + std::to_string(wave->spawned) + " sentinels)");
        } else {
            if (settings != nullptr) settings->boost_flash = 0.92f;
            bump_combo(wave->reward_credits, "WAVE CLEAR");
            const LootDropEntry drop = gameplay.loot_table.roll(gameplay.loot_seed);
            if (!drop.item_id.empty()) gameplay.inventory.grant_catalog_item(drop.item_id, drop.quantity);
            gameplay.economy.add_credits(drop.credits + 50u * wave->wave_number);
            play_sound(SfxPreset::MissionPassed, 0.95f);
            const char* rarity = drop.rarity == 1 ? "RARE" : drop.rarity == 2 ? "EPIC" : drop.rarity == 3 ? "LEGENDARY"
                                                                                                        : "COMMON";
            gameplay.floating_texts.emit(raised(player_pos, 3.4),
                                std::string("[") + rarity + "] WAVE " + std::to_string(wave->wave_number) + " CLEARED!",
                                Vec3{0.32f, 1.0f, 0.66f}, 2.2f);
        }
    }

    // 18.
    gameplay.decals.step(game_step);
    // 19. Replay recording on the editor clock.
    features.replay.record_if_due(frame_time, services.editor_clock, document.scene);
}

}  // namespace quor::editor
