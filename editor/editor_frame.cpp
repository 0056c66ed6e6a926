// The headless steps of one studio frame: timers and decays, the weather schedule, the play-mode
// frame with its feedback, the edit branch, blueprint timers, particles, animation and audio phases.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/operations/blueprint_execution.h"
#include "editor/editor_state.h"
#include "editor/play_feedback.h"
#include "editor/services/frame_phases.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_live_game.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/core/vec_ops.h"

using quor::detail::length;
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/render_device.h"
#include "engine/session/game_session.h"
#include "engine/render/render_settings.h"
#include "engine/gameplay/gameplay_systems.h"
#include "engine/scene/scene_behaviors.h"
#include "engine/session/gameplay_frame.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

namespace {

// Game seconds that one single step out of pause advances. choose_game_step puts it in place of
// the scaled frame time, so such a step has the same length at any frame rate and time scale.
constexpr float kSingleStep = 1.0f / 60.0f;

// Limits v to lo..hi. A NaN comes through unchanged because both comparisons are false for it,
// which is why hold_time_scale replaces a NaN before it calls this.
float held(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// World up is +y. The sum stays in doubles, so a small lift such as 0.35 is not lost far from the
// world's zero point.
DVec3 raised(const DVec3& p, double h) { return DVec3{p.x, p.y + h, p.z}; }

}  // namespace

// --- small helpers ----------------------------------------------------------------------------------

void EditorState::emit_sparks(const RendererLink* renderer, const DVec3& at, float strength) {
    // A headless run has no renderer, and a link may come without a particle system. Either way
    // the effect is dropped, so callers need no check of their own.
    if (renderer != nullptr && renderer->particles != nullptr) renderer->particles->emit_collision_sparks(at, strength);
}

// Without a running device the call does nothing, so feedback code can ask for sounds freely.
void EditorState::play_sound(SfxPreset preset, float gain) {
    if (services.audio.is_ready()) services.audio.play_preset(preset, gain);
}

// Sounds asked for during the play or edit step are handed over before place_listener runs, so at
// that moment the listener still has the pose of the frame before.
void EditorState::play_sound_3d(SfxPreset preset, const DVec3& at, float gain, float range) {
    if (services.audio.is_ready()) services.audio.play_preset_3d(preset, at, gain, range);
}

// The camera gives its eye in floats relative to the floating origin. Adding the origin back in
// doubles yields a world position that stays exact far out; the held body and the audio listener
// both use it.
DVec3 EditorState::camera_eye_world() const {
    const Vec3 local = viewport.camera.eye_local(services.world_streamer.origin.origin);
    const DVec3& o = services.world_streamer.origin.origin;
    return DVec3{o.x + local.x, o.y + local.y, o.z + local.z};
}

// The combo tracker turns the base points into the bonus, and that bonus alone goes to the mission
// score; base is not added a second time. The caller gets back the amount that was scored.
std::uint32_t EditorState::bump_combo(std::uint32_t base, std::string label) {
    const std::uint32_t bonus = gameplay.combo.add_hit(base, std::move(label));
    services.missions.score += bonus;
    return bonus;
}

// Adds a point to the trail by its distance from the newest one. With a min_spacing of 0.45, a
// move of 0.3 is ignored, a move of 5 is appended, and a move of 20 wipes the trail and starts a
// new one at the new place.
void EditorState::append_trail_point(const DVec3& position, float min_spacing, float lifetime, float width,
                                     Vec3 color) {
    if (!gameplay.trail_points.empty()) {
        const DVec3& last = gameplay.trail_points.back().position;
        const double dx = position.x - last.x;
        const double dy = position.y - last.y;
        const double dz = position.z - last.z;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // A gap this large is taken as a jump, such as a teleport or a reset. Clearing first keeps
        // the trail from being drawn as one long streak between the two places.
        if (d > 18.0) {
            gameplay.trail_points.clear();
        } else if (d < min_spacing) {
            return;
        }
    }
    // Points are appended at the back, so the front one is the oldest and makes room when the
    // trail is full. The spacing test above relies on the same order.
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

// Fills in what the phase frames have in common: times, camera position and the open-world flag.
// The scene and the services are left unset, so a caller must add those its phase needs before
// running it.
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
    // The negated comparison turns away a NaN step as well as zero and negative ones. Two entries
    // are the least that can work, since a step blends towards the one after it.
    if (!(dt > 0.0f) || !gameplay.dynamic_weather || gameplay.weather_schedule.size() < 2) return;
    // The schedule may have become shorter since the index was stored; starting again at 0 keeps
    // the lookup below in range.
    if (gameplay.weather_step >= gameplay.weather_schedule.size()) gameplay.weather_step = 0;
    gameplay.weather_timer += dt;
    const WeatherStep current = gameplay.weather_schedule[gameplay.weather_step];
    const std::size_t next_index = (gameplay.weather_step + 1) % gameplay.weather_schedule.size();
    const WeatherStep next = gameplay.weather_schedule[next_index];
    // A step holds and then blends: hold 20 and blend 10 last 30 seconds. The floor of 0.5 keeps
    // entries with no length from changing the weather in every frame.
    const float span = std::max(current.hold_sec + current.blend_sec, 0.5f);
    EnvironmentSettings& env = document.scene.environment;
    if (gameplay.weather_timer >= span) {
        // The surplus is carried over, so the schedule does not drift: at a span of 30, a timer of
        // 30.02 goes on from 0.02. Setting it to 0 would lose a little time at each change.
        gameplay.weather_timer -= span;
        gameplay.weather_step = next_index;
        // The new step's values are written exactly, because the last blended frame stops just
        // short of them and a very short blend never ran at all.
        env.weather = next.weather;
        env.time_of_day_hours = next.time_of_day;
        env.sun_intensity = next.sun_intensity;
        env.fog_density = next.fog_density;
        toast("Dynamic Weather -> " + std::string(weather_step_name(next.weather)));
        return;
    }
    // A blend of 0.05 seconds or less is skipped, which also keeps the division below away from
    // zero; the values then change at once when the span ends.
    if (gameplay.weather_timer > current.hold_sec && current.blend_sec > 0.05f) {
        const float t = held((gameplay.weather_timer - current.hold_sec) / current.blend_sec, 0.0f, 1.0f);
        // Smoothstep easing, slow at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156, and t = 0.5
        // gives 0.5.
        const float s = t * t * (3.0f - 2.0f * t);
        // The clock only runs forward, over midnight if need be. From 22 to 4 the difference is
        // -18, which becomes 6; half way through, 22 + 3 = 25 wraps to 1 o'clock.
        float d = next.time_of_day - current.time_of_day;
        if (d < 0.0f) d += 24.0f;
        env.time_of_day_hours = std::fmod(current.time_of_day + s * d, 24.0f);
        env.sun_intensity = current.sun_intensity + (next.sun_intensity - current.sun_intensity) * s;
        env.fog_density = current.fog_density + (next.fog_density - current.fog_density) * s;
        // The weather kind cannot be mixed, so it switches at the middle of the blend. The
        // comparison with the current kind keeps the toast from appearing again in the remaining
        // frames of the blend.
        if (s >= 0.5f && env.weather != next.weather) {
            env.weather = next.weather;
            toast("Dynamic Weather -> " + std::string(weather_step_name(next.weather)));
        }
    }
}

// Zero means that no celebration runs. The countdown is clamped to exactly 0, so the equality test
// below holds in the frame that reaches it, and the first line turns later frames away: the ending
// runs once per celebration.
void EditorState::end_celebration_if_done(float dt) {
    if (!(features.celebration_time_left > 0.0f)) return;
    features.celebration_time_left = std::max(0.0f, features.celebration_time_left - dt);
    if (features.celebration_time_left == 0.0f)
        quor::editor::end_goal_celebration(features, document.scene, document.play_snapshot ? &*document.play_snapshot : nullptr);
}

// --- the frame -----------------------------------------------------------------------------------------

/// What one frame's steps share: the platform's input, the renderer and what the steps before decided.
struct EditorFrameRun {
    // A reference to the caller's input, so the struct must not outlive the run_frame call that
    // builds it. run_frame fills the fields by position: adding or moving one here means changing
    // that list too.
    const EditorFrameInput& in;
    const RendererLink* renderer = nullptr;
    // Taken from the renderer link once, together with particles. Both are null without a renderer
    // and may be null with one, so the steps test these pointers themselves.
    RenderSettings* settings = nullptr;
    ParticleSystem* particles = nullptr;
    // The steps fill this in as they go, and run_frame hands it back to the caller at the end.
    EditorFrameReport report;
    float dt = 0.0f;           ///< the frame time after its clamp
    float measured = 0.0f;     ///< the frame's own time, at least 0.001
    float scale = 1.0f;        ///< the time scale, held to 0.1..3
    bool single_step = false;  ///< a paused single step runs this frame
    DVec3 eye{};               ///< the camera's eye in world space, where the listener stands
};

/// The steps of one headless frame, each a named function over the state and the frame's shared values.
struct EditorFrameSteps {
    // Has to run first: dt and measured start at 0, and read_frame_rate divides by dt. Afterwards
    // dt lies between 0.001 and 0.05.
    static void clamp_frame_time(EditorState&, EditorFrameRun& run) {
        float dt = run.in.raw_frame_time;
        // Written as a negated comparison so that NaN, zero and negative times all become 0.001.
        if (!(dt >= 0.001f)) dt = 0.001f;
        // The measured time is shown and lets the demo match keep up; the simulation step stays capped.
        run.measured = std::isfinite(dt) ? dt : 0.05f;
        // A frame of 0.2 seconds gives dt = 0.05 and measured = 0.2. An infinite time gives 0.05
        // for both.
        run.dt = std::min(dt, 0.05f);
        run.report.frame_time = run.dt;
        run.report.measured_frame_time = run.measured;
    }
    // Fades by 2.5 a second of frame time, untouched by the time scale, so a flash of 0.9 is gone
    // in 0.36 seconds. Running before the mode step lets a flash raised in this frame be seen at
    // full strength.
    static void fade_screen_flashes(EditorState&, EditorFrameRun& run) {
        if (run.settings == nullptr) return;
        run.settings->damage_flash = std::max(0.0f, run.settings->damage_flash - 2.5f * run.dt);
        run.settings->boost_flash = std::max(0.0f, run.settings->boost_flash - 2.5f * run.dt);
    }
    // The clock adds up the capped step, not the scaled one, and runs on in edit mode and in
    // pause. The half-second waits for live match data are measured on it.
    static void advance_editor_clock(EditorState& s, EditorFrameRun& run) { s.services.editor_clock += run.dt; }
    static void tick_plugins(EditorState& s, EditorFrameRun& run) { s.plugins.manager.tick_enabled(run.dt); }
    static void read_frame_rate(EditorState& s, EditorFrameRun& run) {
        // The interface's own rate is used once it is above 1. Until then the rate comes from dt,
        // whose clamp keeps the result between 20 and 1000.
        s.services.fps = run.in.ui_frame_rate > 1.0f ? run.in.ui_frame_rate : 1.0f / run.dt;
        // The status line's rate: frames counted on the wall clock, not on the capped editor clock, so a slow
        // start shows no rate until one is measured and then the rate its frames really had.
        s.services.frame_clock += run.measured;
        measure_frame_rate(s.services.frame_rate, s.services.frame_clock);
    }
    static void hold_time_scale(EditorState& s, EditorFrameRun& run) {
        // A NaN counts as normal speed. A scale of 0 is lifted to 0.1, so the time scale can slow
        // the game but not stop it; pausing goes through play_state.
        run.scale = held(std::isnan(s.gameplay.time_scale) ? 1.0f : s.gameplay.time_scale, 0.1f, 3.0f);
    }
    // Full trauma of 1 settles in about 0.7 seconds. The shake's own time advances only while
    // trauma is left, and a new impact adds to the trauma in feed_back_collisions.
    static void settle_camera_shake(EditorState& s, EditorFrameRun& run) {
        ViewportCamera& camera = s.viewport.camera;
        if (!(camera.trauma > 0.0f)) return;
        camera.shake_time += 32.0f * run.dt;
        camera.trauma = std::max(0.0f, camera.trauma - 1.45f * run.dt);
    }
    // Runs ahead of play_camera_track, so a playing track has the last word where both move the
    // camera.
    static void fly_camera(EditorState& s, EditorFrameRun& run) { s.step_camera_transition(run.dt); }
    static void play_camera_track(EditorState& s, EditorFrameRun& run) {
        if (!s.features.sequencer.playing) return;
        // The key gets a full set of values before the call, so a field that the sequencer leaves
        // alone still holds a usable one.
        jov::CameraKeyframe key;
        key.target = DVec3{0.0, 0.0, 0.0};
        key.distance = 24.0f;
        key.yaw = 0.0f;
        key.pitch = 0.35f;
        key.fov_deg = 58.0f;
        // A negative hour marks a track that does not set the time of day; the test at the end of
        // this step then leaves the scene's hour alone.
        key.sun_hour = -1.0f;
        if (!s.features.sequencer.step(run.dt, key)) return;
        ViewportCamera& camera = s.viewport.camera;
        camera.target = key.target;
        camera.distance = key.distance;
        camera.yaw = key.yaw;
        camera.pitch = key.pitch;
        camera.fov_deg = key.fov_deg;
        // The weather schedule runs later in the frame, so while it blends, its hour replaces this
        // one.
        if (key.sun_hour >= 0.0f) s.document.scene.environment.time_of_day_hours = key.sun_hour;
    }
    static void step_announcer(EditorState& s, EditorFrameRun& run) { s.features.audio_cue_director->step(run.dt); }
    /// Settings of the audio engine: they apply whether or not a device runs.
    static void set_ambience(EditorState& s, EditorFrameRun&) {
        if (!s.gameplay.ambience_enabled) {
            s.services.audio.set_ambience(AmbienceKind::Off, 0.0f, 0.0f);
            return;
        }
        AmbienceKind kind = AmbienceKind::City;
        // Rain is tested first, so a stadium under neon rain sounds of rain and not of the crowd.
        if (s.document.scene.environment.weather == WeatherKind::NeonRain) {
            kind = AmbienceKind::Rain;
        } else if (s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) {
            kind = AmbienceKind::Stadium;
        }
        // step_announcer runs just before, so the ducking is this frame's. A duck gain of 1 gives
        // 0.16, and 0.5 gives 0.08, which leaves room for the announcer.
        const float level = s.features.audio_cue_director->current_duck_gain() * 0.16f;
        s.services.audio.set_ambience(kind, level,
                                      s.features.celebration_time_left > 0.0f ? 1.0f : s.gameplay.ambience_intensity);
    }
    static void fade_toast(EditorState& s, EditorFrameRun& run) { s.services.log.step_toast(run.dt); }
    static void step_floating_texts_and_banner(EditorState& s, EditorFrameRun& run) {
        s.gameplay.floating_texts.step(run.dt);
        s.gameplay.achievements.step_banner(run.dt);
    }
    // When the timer runs out, the count and the label are dropped together. This runs before
    // run_mode, so a hit scored in the same frame does not lose any of its time here.
    static void run_down_combo(EditorState& s, EditorFrameRun& run) {
        ComboTracker& combo = s.gameplay.combo;
        if (!(run.dt > 0.0f) || combo.count == 0) return;
        combo.timer = std::max(combo.timer - run.dt, 0.0f);
        if (combo.timer == 0.0f) {
            combo.count = 0;
            combo.last_label.clear();
        }
    }
    static void age_trail(EditorState& s, EditorFrameRun& run) {
        if (!(run.dt > 0.0f)) return;
        for (TrailPoint& p : s.gameplay.trail_points) p.age += run.dt;
        // The whole trail is searched because points differ in lifetime: a point of a shot lives
        // 1.05 seconds and one of a pass 0.65, so an older point can outlast a newer one.
        std::erase_if(s.gameplay.trail_points, [](const TrailPoint& p) { return p.age >= p.lifetime; });
    }
    static void set_music(EditorState& s, EditorFrameRun&) {
        // A celebration plays the music at full gain. Otherwise an intensity of 0 gives 0.45, 0.5
        // gives 0.725 and 1 gives 1, so turning the ambience down does not silence the music.
        const float gain = s.features.celebration_time_left > 0.0f
                               ? 1.0f
                               : held(s.gameplay.ambience_intensity * 0.55f + 0.45f, 0.35f, 1.0f);
        s.services.audio.set_music_theme(static_cast<MusicTheme>(s.gameplay.music_theme), gain);
    }
    static void end_goal_celebration(EditorState& s, EditorFrameRun& run) { s.end_celebration_if_done(run.dt); }
    // This frame is built by hand and carries the scene and the step alone. The phase runs before
    // step_weather_schedule, so the schedule's values stand for the rest of the frame.
    static void run_environment_phase(EditorState& s, EditorFrameRun& run) {
        GameplayFrame env;
        env.scene = &s.document.scene;
        env.dt = run.dt;
        s.services.scheduler.run_phase(SystemPhase::Environment, env);
    }
    static void step_weather_schedule(EditorState& s, EditorFrameRun& run) { s.step_weather_schedule(run.dt); }
    // Fixes the simulation step for the later steps: a dt of 0.016 at a scale of 0.5 gives 0.008.
    // A request for a single step counts only in pause, and its flag is cleared at once so that
    // one request runs one frame.
    static void choose_game_step(EditorState& s, EditorFrameRun& run) {
        run.report.game_step = run.dt * run.scale;
        if (s.document.play_state == 2 && s.document.step_one_frame) {
            s.document.step_one_frame = false;
            run.single_step = true;
            run.report.game_step = kSingleStep;
        }
    }
    /// Replay playback, the play-mode frame or the edit branch.
    static void run_mode(EditorState& s, EditorFrameRun& run) {
        // Cleared before the branches, so a frame without physics reports 0 to the profiler and
        // not the cost of an earlier one.
        s.services.physics_step_ms = 0.0f;
        // A playing replay takes the frame in any play state. report.mode tells the caller which
        // branch ran: 3 for replay, 1 for play, 2 for edit.
        if (s.features.replay.playing) {
            run.report.mode = 3;
            s.replay_frame(run.dt);
        } else if ((s.document.play_state == 1 || run.single_step) && !s.viewport.photo_mode) {
            run.report.mode = 1;
            s.play_frame(run.dt, run.report.game_step, run.in.input, run.renderer);
        } else {
            // This branch also takes a paused game without a step request, and photo mode. The
            // measured time goes in beside the capped one: a frame of 0.2 seconds at scale 1
            // passes a game step of 0.05 and a real step of 0.2.
            run.report.mode = 2;
            s.edit_frame(run.dt, run.report.game_step, run.measured * run.scale, run.renderer);
        }
    }
    /// Blueprint timers and tick; the frame's commands (these and those its keys, triggers, collisions and goals
    /// emitted) are carried out, then the list is emptied.
    static void carry_out_blueprint_commands(EditorState& s, EditorFrameRun& run) {
        // Timers run on in photo mode, while the Tick event below is held back there.
        s.gameplay.blueprint.step_timers(run.dt, &s.gameplay.blueprint_commands, s.services.editor_clock);
        if (!s.viewport.photo_mode) {
            s.gameplay.blueprint.fire_event(BlueprintEventKind::Tick, s.viewport.camera.target, run.dt,
                                            s.services.editor_clock, s.gameplay.blueprint_commands);
        }
        // The list is moved out before it is run. A command that gets queued during execution then
        // lands in the emptied member list and waits for the next frame, and does not change the
        // list being walked.
        const std::vector<BlueprintCommand> commands = std::move(s.gameplay.blueprint_commands);
        // A moved-from vector is valid but its content is unspecified, so clearing it makes sure
        // that it starts empty.
        s.gameplay.blueprint_commands.clear();
        execute_blueprint_commands(s, run.renderer, commands);
    }
    // The sample takes the uncapped time in milliseconds, so a stall of 0.2 seconds shows as 200
    // and not as 50. It runs after run_mode, which sets the physics time.
    static void sample_profiler(EditorState& s, EditorFrameRun& run) {
        s.push_profiler_sample(run.measured * 1000.0f, s.services.physics_step_ms);
    }
    // New drops are emitted before run_animation_phase steps the particles, so they already move
    // in this frame. They gather around the camera's target, not around the whole scene.
    static void emit_rain(EditorState& s, EditorFrameRun& run) {
        if (s.document.scene.environment.weather == WeatherKind::NeonRain && !s.viewport.photo_mode &&
            run.particles != nullptr) {
            run.particles->emit_rain_around(s.viewport.camera.target);
        }
    }
    /// The animation phase with its events' sparks and sounds, the particles, the goal nets, a playing
    /// choreography and the broadcast camera.
    static void run_animation_phase(EditorState& s, EditorFrameRun& run) {
        // Photo mode keeps the picture still: animation, particles, goal nets, choreography and
        // the broadcast camera all stop here.
        if (s.viewport.photo_mode) return;
        // Books the time so far under the general frame steps, so that the lap at the end of this
        // function covers this phase alone.
        studio_frame_phases().lap(FramePhase::FrameSteps);
        const float game_step = run.report.game_step;
        // Both times are the game step, so animation slows with the time scale. The step is not
        // zeroed in edit mode or in pause.
        GameplayFrame anim = s.make_frame(game_step, game_step);
        anim.scene = &s.document.scene;
        anim.assets = &s.services.assets;
        s.services.scheduler.run_phase(SystemPhase::Animation, anim);
        // The phase leaves its events in the frame. An event of a kind not named below is counted
        // but makes no spark or sound.
        for (const FiredAnimEvent& a : anim.events.anim_events) {
            ++s.gameplay.anim_events_fired;
            if (a.kind == "impact") {
                s.emit_sparks(run.renderer, raised(a.position, 0.35), 0.55f);
                s.play_sound_3d(SfxPreset::ImpactCrash, a.position, 0.42f, 75.0f);
            } else if (a.kind == "contact") {
                s.play_sound_3d(SfxPreset::AsphaltStep, a.position, 0.25f, 45.0f);
            } else if (a.kind == "vfx") {
                s.emit_sparks(run.renderer, raised(a.position, 0.5), 0.4f);
            }
        }
        if (run.particles != nullptr) {
            // Emission comes before the step, so new particles take part in this frame's movement.
            run.particles->emit_from_scene_emitters(s.document.scene, game_step);
            run.particles->step(game_step);
        }
        step_goal_nets(football_stage(s), game_step, run.renderer);
        step_choreography_3d(s.features, s.document, game_step);
        // The director gets the unscaled frame time, so the camera keeps its pace in slow motion.
        // It must come before place_listener, or the ears would stay where the camera was.
        step_broadcast_camera_director_3d(football_stage(s), run.dt, is_live_game_viewport_visible(s));
        studio_frame_phases().lap(FramePhase::Animation);
    }
    static void set_renderer_clock(EditorState& s, EditorFrameRun& run) {
        // The renderer's time follows the editor clock, so effects driven by it run on in pause
        // and are not stretched by the time scale.
        if (run.settings != nullptr) run.settings->time_seconds = static_cast<float>(s.services.editor_clock);
    }
    static void place_listener(EditorState& s, EditorFrameRun& run) {
        // Kept in the run because run_audio_phase passes the same point to its frame; that step
        // must therefore come later.
        run.eye = s.camera_eye_world();
        const float yaw = s.viewport.camera.yaw;
        // The direction has no vertical part, whatever the camera's pitch: a yaw of 0 gives (1, 0,
        // 0), and a quarter turn gives (0, 0, -1).
        s.services.audio.set_listener(run.eye, Vec3{std::cos(yaw), 0.0f, -std::sin(yaw)});
    }
    // The phase runs on frame time with a game step of 0, so slow motion does not reach it. It
    // runs without an audio device too; only the playing of its events is skipped then.
    static void run_audio_phase(EditorState& s, EditorFrameRun& run) {
        if (s.viewport.photo_mode) return;
        GameplayFrame aud = s.make_frame(run.dt, 0.0f);
        aud.scene = &s.document.scene;
        aud.listener_override = run.eye;
        s.services.scheduler.run_phase(SystemPhase::Audio, aud);
        if (!s.services.audio.is_ready()) return;
        for (const AudioEmitEvent& e : aud.events.audio_emits) {
            if (!e.clip_id.empty() && s.services.audio.has_audio_clip(e.clip_id)) {
                s.services.audio.play_clip_3d(e.clip_id, e.position, e.gain, e.max_distance);
            } else {
                // An event without a loaded clip falls back to a preset. The clamp keeps the cast
                // within 0 to 9: an index of 12 plays preset 9, and -3 plays preset 0.
                const int preset = std::clamp(e.preset_index, 0, 9);
                s.services.audio.play_preset_3d(static_cast<SfxPreset>(preset), e.position, e.gain, e.max_distance);
            }
        }
    }
    // Only reports that a check is due; the caller does the checking. The time adds up with hot
    // reload off as well, so after half a second or more of that, switching it on makes a check
    // due in the same frame.
    static void count_shader_reload_time(EditorState& s, EditorFrameRun& run) {
        s.services.shader_reload_accum += run.dt;
        if (s.services.shader_hot_reload && s.services.shader_reload_accum >= 0.5f) {
            s.services.shader_reload_accum = 0.0f;
            run.report.shader_check_due = true;
        }
    }
};

namespace {

using EditorFrameStep = void (*)(EditorState&, EditorFrameRun&);

// The order is the frame's contract: the clock and the timers advance before anything reads them, the time scale
// and the game step are fixed before the mode's simulation uses them, the blueprint runs the commands that the
// mode's keys, triggers and goals emitted in the same frame, and the animation, listener and audio phases see the
// scene and camera as the simulation left them.
constexpr EditorFrameStep kEditorFrameSteps[] = {
    &EditorFrameSteps::clamp_frame_time,
    &EditorFrameSteps::fade_screen_flashes,
    &EditorFrameSteps::advance_editor_clock,
    &EditorFrameSteps::tick_plugins,
    &EditorFrameSteps::read_frame_rate,
    &EditorFrameSteps::hold_time_scale,
    &EditorFrameSteps::settle_camera_shake,
    &EditorFrameSteps::fly_camera,
    &EditorFrameSteps::play_camera_track,
    &EditorFrameSteps::step_announcer,
    &EditorFrameSteps::set_ambience,
    &EditorFrameSteps::fade_toast,
    &EditorFrameSteps::step_floating_texts_and_banner,
    &EditorFrameSteps::run_down_combo,
    &EditorFrameSteps::age_trail,
    &EditorFrameSteps::set_music,
    &EditorFrameSteps::end_goal_celebration,
    &EditorFrameSteps::run_environment_phase,
    &EditorFrameSteps::step_weather_schedule,
    &EditorFrameSteps::choose_game_step,
    &EditorFrameSteps::run_mode,
    &EditorFrameSteps::carry_out_blueprint_commands,
    &EditorFrameSteps::sample_profiler,
    &EditorFrameSteps::emit_rain,
    &EditorFrameSteps::run_animation_phase,
    &EditorFrameSteps::set_renderer_clock,
    &EditorFrameSteps::place_listener,
    &EditorFrameSteps::run_audio_phase,
    &EditorFrameSteps::count_shader_reload_time,
};

}  // namespace

EditorFrameReport EditorState::run_frame(const EditorFrameInput& in, const RendererLink* renderer) {
    // Filled by position, in the order of the struct's fields. The zero times and the scale of 1
    // are placeholders until clamp_frame_time and hold_time_scale set them.
    EditorFrameRun run{in,
                       renderer,
                       renderer != nullptr ? renderer->settings : nullptr,
                       renderer != nullptr ? renderer->particles : nullptr,
                       EditorFrameReport{},
                       0.0f,
                       0.0f,
                       1.0f,
                       false,
                       DVec3{}};
    // No step can end the frame early. One that has nothing to do in the current mode returns by
    // itself, so a new step must make its own checks for photo mode and for a null renderer.
    for (const EditorFrameStep step : kEditorFrameSteps) step(*this, run);
    return run.report;
}

void EditorState::replay_frame(float frame_time) {
    // The recording drives the scene; nothing is simulated and the live receiver is left unread.
    const std::optional<DVec3> focus = features.replay.step_and_apply(frame_time, document.scene);
    // The replay gives back a point to follow when it has one. Photo mode keeps the camera that
    // the user has placed.
    if (focus && features.replay_ball_cam && !viewport.photo_mode) {
        // Moves the target a share of the way each frame: at 1/60 second that is 0.13. The floor
        // of 0.05 applies to frames shorter than 6.25 ms, and the limit of 1 prevents
        // overshooting.
        const double k = held(8.0f * frame_time, 0.05f, 1.0f);
        viewport.camera.target = DVec3{viewport.camera.target.x + (focus->x - viewport.camera.target.x) * k,
                              viewport.camera.target.y + (focus->y - viewport.camera.target.y) * k,
                              viewport.camera.target.z + (focus->z - viewport.camera.target.z) * k};
    }
    services.physics_step_ms = 0.0f;
}

// Takes three times: frame_time is capped and unscaled and paces the recording, game_step is
// capped and scaled and moves the scene's behaviours, and real_step is scaled but uncapped so that
// the demo match keeps up on slow frames.
void EditorState::edit_frame(float frame_time, float game_step, float real_step, const RendererLink* renderer) {
    services.physics_step_ms = 0.0f;
    // An engine sound left over from play mode would otherwise run on. It stands ahead of the
    // photo mode return so that photo mode is quiet too.
    services.audio.set_engine_rpm(0.0f, 0.0f, false);
    // From here on nothing moves in photo mode, and the receiver is not polled until the user
    // leaves it.
    if (viewport.photo_mode) return;

    // The newest live match frame of this poll, with the goals of every frame read.
    std::uint32_t goal_flags = 0;
    // Several match frames may have arrived since the last poll and only the newest is applied.
    // The flags gather the goals of the skipped ones too, so a goal is not lost.
    const std::optional<jov::JovMatchFrame> live = features.udp_receiver.poll_latest(&goal_flags);
    if (live) {
        features.match_clock = live->clock;
        features.match_score = MatchScore{live->home_score, live->away_score};
        jov::apply_jov_frame_to_scene(*live, document.scene);
        // Restarts the half-second wait below, which keeps the demo match away while live frames
        // come in.
        features.last_live_frame_time = services.editor_clock;
        features.demo_slowed = false;
        // The frame's score already holds its goals: celebrate them without counting them again.
        if ((goal_flags & 1u) != 0) trigger_goal_celebration(true, renderer, false);
        // The two bits are tested apart, since one poll can bring a goal for each side: a value of
        // 3 starts both celebrations.
        if ((goal_flags & 2u) != 0) trigger_goal_celebration(false, renderer, false);
        // Recorded after the frame and its celebrations have been applied, so the replay shows
        // them. The stamp is the match clock, not the editor clock.
        features.replay.record_if_due(frame_time, live->clock, document.scene);
    }
    // Called without a new match frame as well, because it also clears poses and match state that
    // have gone stale.
    apply_live_match_companions(*this);
    {
        FootballFeatures::LiveFeedRate& rate = features.live_feed_rate;
        const double window = services.editor_clock - rate.window_start;
        // The rate is averaged over at least one second and divided by the time that really
        // passed: 60 packets in 1.2 seconds give 50.
        if (window >= 1.0) {
            const std::uint64_t packets = features.udp_receiver.packets_received();
            // If the receiver's count has dropped below the stored one, the window counts as 0.
            // The plain unsigned difference would wrap to a huge number.
            const std::uint64_t got = packets >= rate.packets_at_start ? packets - rate.packets_at_start : 0;
            rate.frames_per_second = static_cast<float>(static_cast<double>(got) / window);
            rate.window_start = services.editor_clock;
            rate.packets_at_start = packets;
        }
    }
    // The demo match takes over half a second after the last live frame. A choreography playing holds it where it
    // stands (it poses one of its players); it goes on as the user has it once the choreography ends or stops.
    if (!live && services.editor_clock - features.last_live_frame_time > 0.5 && !demo_match_held(features)) {
        studio_frame_phases().lap(FramePhase::FrameSteps);
        // The laps around this call book the demo match apart from the other frame steps.
        step_jov_match_demo_in_real_time(real_step, renderer);
        studio_frame_phases().lap(FramePhase::DemoMatch);
        // This is the demo's counterpart of the recording in the live branch. It uses the demo's
        // match clock, and a switched-off demo adds nothing to the replay.
        if (features.match_demo_enabled) features.replay.record_if_due(frame_time, features.match_clock, document.scene);
    }

    // The scene's behaviours; the floodlights a goal's celebration holds strobe, and what the user set on them stays.
    step_over_celebration_loans(features, document.scene, [&] {
        step_scene_behaviors(document.scene, game_step, services.editor_clock, viewport.camera.target);
    });
    // The last argument stands where the player's position would be. It is so far away that no
    // pickup is in reach, so pickups are stepped in edit mode without being collected.
    step_world_pickups(document.scene, game_step, services.editor_clock, DVec3{1e9, 1e9, 1e9});
    const bool football = document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium) ||
                          document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    if (gameplay.motion_trails && football) {
        // A shot on goal gets a golden trail that is wider and lasts longer than the turquoise one
        // of ordinary play. The kick line must be visible as well, so an old shot flag alone does
        // not count.
        const bool shot = features.tactics_sim.overlay.kick_line_visible && features.tactics_sim.overlay.kick_is_shot;
        for (const Entity& e : document.scene.entities) {
            // The ball is found by its exact name and the first match is used. Its world position
            // is read, after the match and the behaviours have moved it.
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

// Poses and match state arrive apart from the match frames and from each other. Each newest one is
// applied and stamped with the editor clock, and when its kind has been silent for over half a
// second its traces are removed from the scene.
void apply_live_match_companions(EditorState& state) {
    if (std::optional<jov::JovPoseFrame> pose = state.features.udp_receiver.take_latest_pose()) {
        state.features.live_pose_stats = jov::apply_jov_pose_frame_to_scene(*pose, state.document.scene);
        state.features.live_pose_time = state.services.editor_clock;
    } else if (state.features.live_pose_stats.applied != 0 && state.services.editor_clock - state.features.live_pose_time > 0.5) {
        // The applied count doubles as the mark that poses are on the scene. Setting it to 0 makes
        // the clearing run once and not in every quiet frame.
        jov::clear_jov_pose_overrides(state.document.scene);
        state.features.live_pose_stats.applied = 0;
    }
    if (std::optional<jov::JovMatchState> match = state.features.udp_receiver.take_latest_state()) {
        state.features.match_events.ingest(*match);
        jov::apply_jov_match_state_to_scene(*match, state.document.scene);
        state.features.live_match_state = *match;
        state.features.live_match_state_time = state.services.editor_clock;
    } else if (state.features.live_match_state && state.services.editor_clock - state.features.live_match_state_time > 0.5) {
        // The stored state is the mark here, as the applied count is for the poses: once it is
        // reset, the clearing does not repeat until a new state has come and gone.
        jov::clear_jov_match_state(state.document.scene);
        state.features.live_match_state.reset();
    }
}

void EditorState::play_frame(float frame_time, float game_step, const GameplayInput& input,
                             const RendererLink* renderer) {
    const FloatingOrigin& origin = services.world_streamer.origin;

    // The held body moves before the physics phase steps it, and the feedback reads what the gameplay phase
    // reported.
    // Held body.
    const auto started = std::chrono::steady_clock::now();
    {
        const DVec3 eye = camera_eye_world();
        // The difference is taken in doubles and narrowed afterwards; narrowing two large world
        // positions first would lose the small distance between them.
        Vec3 dir{static_cast<float>(viewport.camera.target.x - eye.x), static_cast<float>(viewport.camera.target.y - eye.y),
                 static_cast<float>(viewport.camera.target.z - eye.z)};
        const float len = length(dir);
        DVec3 hold = eye;
        if (len > 0.0f) {
            // The body hangs 7.2 from the eye along the line of sight: with the eye at (0, 5, 10)
            // and the target at (0, 5, 0) it goes to (0, 5, 2.8).
            hold = DVec3{eye.x + dir.x / len * 7.2, eye.y + dir.y / len * 7.2, eye.z + dir.z / len * 7.2};
        } else {
            // With the target exactly at the eye there is no direction to divide by, so the body
            // is held straight above.
            hold.y += 7.2;
        }
        // Looking steeply down would put the point at or below height zero; the body is kept at
        // 1.5 or higher.
        hold.y = std::max(hold.y, 1.5);
        services.physics.hold_grabbed_body(hold, origin);
    }

    // Physics and gameplay phases.
    // The simulation systems step by the game time step (1/60 s for a paused single step).
    GameplayFrame frame = make_frame(game_step, game_step);
    // One frame serves both the physics and the gameplay phase, so whatever physics reports in it
    // is there for gameplay and then for the feedback.
    frame.scene = &document.scene;
    frame.input = input;
    frame.physics = &services.physics;
    frame.streamer = &services.world_streamer;
    frame.wanted = &services.wanted;
    frame.missions = &services.missions;
    frame.nav = &services.nav_grid;
    frame.assets = &services.assets;
    // Outputs are cleared once, before the first phase. Clearing them between the phases would
    // lose the physics events.
    frame.clear_outputs();
    frame.focus = viewport.camera.target;
    studio_frame_phases().lap(FramePhase::FrameSteps);
    services.scheduler.run_phase(SystemPhase::Physics, frame);
    // The time includes the placing of the held body, since the clock was started before it.
    // sample_profiler reads it later in the same frame.
    services.physics_step_ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
    studio_frame_phases().lap(FramePhase::Physics);
    // Wrapped in the same way as the behaviours in edit_frame, so the lights that a celebration
    // holds are treated alike in both modes.
    step_over_celebration_loans(features, document.scene, [&] { services.scheduler.run_phase(SystemPhase::Gameplay, frame); });
    studio_frame_phases().lap(FramePhase::FrameSteps);
    // Runs after both phases, when the event lists are complete. Both times go along: the player's
    // health, the camera and the blur follow frame time, while the time trial, the waves and the
    // decals follow the game step.
    apply_play_feedback(frame.events, frame_time, game_step, input, renderer);
    studio_frame_phases().lap(FramePhase::PlayFeedback);
}

/// What the play feedback's steps share: the frame's events and times, the input, the renderer and what the
/// player step found.
struct PlayFeedbackRun {
    // References into the caller's frame and input, valid only during the apply_play_feedback
    // call. That function fills the fields by position, so the order here must match its list.
    const GameplayEvents& events;
    float frame_time = 0.0f;
    float game_step = 0.0f;
    const GameplayInput& input;
    const RendererLink* renderer = nullptr;
    RenderSettings* settings = nullptr;
    ParticleSystem* particles = nullptr;
    // Zero until follow_player has set it, so a step that needs the position must stand after that
    // one in the table.
    DVec3 player_pos{};               ///< the active player, else the camera's target
    bool vehicle_this_frame = false;  ///< the active player drives a vehicle
};

/// The steps that turn one play frame's gameplay events into the studio's feedback, each a named function.
struct PlayFeedbackSteps {
    // Comes before the collisions, so this frame's damage is not partly healed in the same frame.
    static void regenerate_health(EditorState& s, PlayFeedbackRun& run) {
        s.gameplay.player_health.step_regen(run.frame_time);
    }
    static void feed_back_collisions(EditorState& s, PlayFeedbackRun& run) {
        for (const CollisionImpact& c : run.events.impacts) {
            s.emit_sparks(run.renderer, c.position, c.intensity);
            s.play_sound_3d(SfxPreset::ImpactCrash, c.position, held(c.intensity, 0.35f, 0.95f), 90.0f);
            // An impact of intensity 1 adds 0.45. The inner limits make a light touch felt with
            // 0.12 and hold a crash to 0.65, and the outer one stops the sum at 1.
            s.viewport.camera.trauma = held(s.viewport.camera.trauma + held(c.intensity * 0.45f, 0.12f, 0.65f), 0.0f, 1.0f);
            // This only queues the blueprint's commands; carry_out_blueprint_commands runs them
            // later in the same frame.
            s.gameplay.blueprint.fire_event(BlueprintEventKind::Collision, c.position, c.intensity, s.services.editor_clock, s.gameplay.blueprint_commands);
            if (c.damage > 0.0f) {
                // The player takes 65 percent of the damage: 20 costs 13 health.
                s.gameplay.player_health.apply_damage(c.damage * 0.65f);
                if (run.settings != nullptr) {
                    // Damage of 20 gives a flash of 0.8, and damage of 5 is lifted to 0.35 so that
                    // it can be seen. Taking the maximum keeps a weak hit from dimming a strong
                    // one of the same frame.
                    run.settings->damage_flash = std::max(run.settings->damage_flash, held(c.damage * 0.04f, 0.35f, 0.92f));
                }
            }
            // A hard hit that reports no damage counts as something breaking and is rewarded. An
            // intensity of 1.5 with damage 0 pays out; the same hit with damage 3 does not.
            if (c.intensity > 1.3f && c.damage == 0.0f) {
                s.gameplay.decals.emit(DVec3{c.position.x, 0.04, c.position.z}, DecalKind::Scorch, 2.3f, 18.0f, 0.0f);
                s.gameplay.floating_texts.emit(raised(c.position, 1.2), "SHATTER!", Vec3{1.0f, 0.55f, 0.2f}, 1.4f);
                s.gameplay.inventory.grant_catalog_item("repair_kit", 1);
                s.gameplay.economy.add_credits(45);
                s.gameplay.floating_texts.emit(raised(c.position, 2.2), "+1 REPAIR KIT +45 CR", Vec3{0.35f, 1.0f, 0.65f}, 1.6f);
                s.bump_combo(120, "SHATTER");
                // The objective kind is given by number, here and for pickups and speed, so a
                // change in the order of QuestObjectiveKind must be carried over to these casts.
                s.notify_quest_event(static_cast<QuestObjectiveKind>(1), 1);
                if (s.gameplay.achievements.record_progress("demolition", 999999)) s.play_sound(SfxPreset::MissionPassed, 0.85f);
            }
        }
    }
    /// The player: the vehicle's engine sound, blur, trails and smoke, a dialogue in reach and the play camera.
    static void follow_player(EditorState& s, PlayFeedbackRun& run) {
        const std::optional<std::uint64_t> player_id = s.document.scene.active_player_entity();
        // Without an active player, the camera's target stands in, and quests, the time trial and
        // the waves measure from there.
        run.player_pos = s.viewport.camera.target;
        run.vehicle_this_frame = false;
        if (player_id) {
            const Transform64 world = s.document.scene.world_transform(*player_id);
            run.player_pos = world.position;
            Entity* player = s.document.scene.get(*player_id);
            Vec3 forward = world.rotation.rotate(Vec3{0.0f, 0.0f, -1.0f});
            const float flen = length(forward);
            // A degenerate rotation gives a vector with no length. It is left undivided, and the
            // flag tells the trail code not to rely on it.
            const bool forward_ok = flen > 1e-6f;
            if (forward_ok) forward = Vec3{forward.x / flen, forward.y / flen, forward.z / flen};
            float speed = 0.0f;
            if (player != nullptr && player->vehicle) {
                run.vehicle_this_frame = true;
                VehicleComponent& v = *player->vehicle;
                speed = v.current_speed_kmh;
                const bool boosting = run.input.boost_sprint;
                const bool handbrake = run.input.jump_handbrake;
                // The top speed counts as at least 60, so a vehicle with none set does not cause a
                // division by zero.
                const float ratio = held(speed / std::max(v.max_speed_kmh, 60.0f), 0.0f, 1.0f);
                // The fraction climbs and drops back four times on the way to top speed, like gear
                // changes. At 90 of 180 km/h the ratio is 0.5, 4.5 * 0.5 = 2.25 leaves 0.25, and
                // the rpm is 0.14 + 0.17 + 0.09 = 0.40.
                const float frac = 4.5f * ratio - std::floor(4.5f * ratio);
                const float rpm = held(0.14f + 0.68f * frac + 0.18f * ratio, 0.1f, 1.0f);
                // Reverse throttle loads the engine as much as forward throttle. A boost adds
                // 0.35, and the sum stops at 1.
                const float load = std::min(std::fabs(run.input.throttle) + (boosting ? 0.35f : 0.0f), 1.0f);
                s.services.audio.set_engine_rpm(rpm, load, true);
                if (run.settings != nullptr) {
                    float target = 0.0f;
                    if (speed > 95.0f || boosting) {
                        // At 155 km/h the blur aims at 70 / 140 = 0.5. Boosting at 20 km/h gives a
                        // negative sum and is held at 0, so a boost from standstill does not blur.
                        target = held((speed - 85.0f) / 140.0f + (boosting ? 0.22f : 0.0f), 0.0f, 0.65f);
                    }
                    // Eases towards the target, a tenth of the way per frame at 1/60 second, so
                    // the blur does not jump. The limit of 1 prevents overshooting on long frames.
                    run.settings->radial_blur += (target - run.settings->radial_blur) * std::min(6.0f * run.frame_time, 1.0f);
                }
                if (speed >= 160.0f) {
                    s.notify_quest_event(static_cast<QuestObjectiveKind>(5), 1);
                    if (s.gameplay.achievements.record_progress("speed_demon", 999999)) s.play_sound(SfxPreset::MissionPassed, 0.85f);
                }
                if (s.gameplay.motion_trails && speed > 42.0f) {
                    const DVec3 at = forward_ok ? DVec3{run.player_pos.x - forward.x * 2.2, run.player_pos.y - forward.y * 2.2 + 0.35,
                                                        run.player_pos.z - forward.z * 2.2}
                                                : DVec3{run.player_pos.x, run.player_pos.y + 2.2 + 0.35, run.player_pos.z};
                    // Boost and handbrake share the violet colour, but only the boost makes the
                    // trail wider and longer lasting.
                    const bool hot = boosting || handbrake;
                    s.append_trail_point(at, 0.55f, boosting ? 0.95f : 0.6f,
                                       boosting ? 6.5f : 4.0f,
                                       hot ? Vec3{0.78f, 0.35f, 1.0f} : Vec3{0.22f, 0.86f, 1.0f});
                }
                if (run.particles != nullptr) {
                    if (boosting && speed > 25.0f) {
                        run.particles->emit_nitro_exhaust(DVec3{run.player_pos.x - forward.x * 2.4, run.player_pos.y - forward.y * 2.4,
                                                            run.player_pos.z - forward.z * 2.4},
                                                      Vec3{-forward.x, -forward.y, -forward.z});
                    }
                    if (handbrake && speed > 35.0f) run.particles->emit_tire_smoke(run.player_pos);
                    // Smoke starts below 45 health, and the second argument turns true below 20.
                    if (v.health < 45.0f) run.particles->emit_engine_smoke(raised(run.player_pos, 0.9), v.health < 20.0f);
                }
                // Stands outside the particle check, so skid marks are left without a particle
                // system too. Their height of 0.03 lies just under the 0.04 of the scorch marks,
                // so overlapping decals do not share a plane.
                if (handbrake && speed > 35.0f) {
                    s.gameplay.decals.emit(DVec3{run.player_pos.x, 0.03, run.player_pos.z}, DecalKind::SkidMark, 1.45f, 12.0f,
                                std::atan2(forward.x, forward.z));
                }
            }
            if (run.input.interact) {
                // The first trigger in scene order whose radius holds the player wins, not the
                // nearest, and the loop ends there so that one key press opens one dialogue.
                for (const Entity& e : s.document.scene.entities) {
                    if (!e.dialogue_trigger) continue;
                    const DVec3 p = s.document.scene.world_transform(e.id).position;
                    const double dx = p.x - run.player_pos.x, dy = p.y - run.player_pos.y, dz = p.z - run.player_pos.z;
                    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= e.dialogue_trigger->radius_m) {
                        s.open_active_dialogue();
                        break;
                    }
                }
            }
            // The camera follows the position that physics has just produced, on foot as well as
            // driving, and moves by frame time so that slow motion does not make it sluggish.
            s.viewport.camera.update_play_camera(static_cast<CameraRigMode>(s.gameplay.play_camera_mode), run.player_pos, forward, speed,
                                      run.vehicle_this_frame, s.services.editor_clock, run.frame_time);
        }
    }
    static void announce_wanted_and_missions(EditorState& s, PlayFeedbackRun& run) {
        for (const std::string& notice : run.events.wanted_notices) {
            s.toast(notice);
            s.play_sound(SfxPreset::PoliceSiren, 0.65f);
        }
        for (const std::string& message : run.events.mission_messages) {
            s.toast(message);
            s.play_sound(SfxPreset::MissionPassed, 0.85f);
        }
    }
    static void silence_engine_without_vehicle(EditorState& s, PlayFeedbackRun& run) {
        // Covers walking and the case of no player at all. Without it the engine would keep the
        // last rpm after the driver gets out.
        if (!run.vehicle_this_frame) s.services.audio.set_engine_rpm(0.0f, 0.0f, false);
    }
    static void show_ai_state_changes(EditorState& s, PlayFeedbackRun& run) {
        for (const AiStateTransition& t : run.events.ai_transitions) {
            if (t.to == AiBrainState::Flee) {
                s.gameplay.floating_texts.emit(raised(t.position, 2.8), "FLEEING!", Vec3{0.8f, 0.46f, 1.0f}, 1.3f);
            } else if (t.to == AiBrainState::Chase) {
                s.gameplay.floating_texts.emit(raised(t.position, 2.8), "SPOTTED!", Vec3{1.0f, 0.3f, 0.36f}, 1.5f);
                s.play_sound_3d(SfxPreset::PoliceSiren, t.position, 0.45f, 95.0f);
            }
        }
    }
    static void collect_pickups(EditorState& s, PlayFeedbackRun& run) {
        for (const PickupEvent& p : run.events.pickups) {
            // A negative quantity becomes 0; a direct cast would turn -1 into a grant of billions.
            const std::uint32_t quantity = p.quantity > 0 ? static_cast<std::uint32_t>(p.quantity) : 0u;
            s.gameplay.inventory.grant_catalog_item(p.item_id, quantity);
            // This item is made only to look up the display name; the grant above has already gone
            // by id. The name below is a reference into it, so it has to stay a named local.
            const InventoryItem item = InventoryStore::make_catalog_item(p.item_id, 1);
            const std::string& name = is_turkish(s.language) ? item.name_tr : item.name_en;
            s.emit_sparks(run.renderer, p.position, 1.1f);
            s.play_sound_3d(SfxPreset::MissionPassed, p.position, 0.85f, 90.0f);
            s.gameplay.floating_texts.emit(raised(p.position, 1.2), "+" + std::to_string(p.quantity) + " " + name,
                                Vec3{0.3f, 1.0f, 0.66f}, 1.6f);
            s.bump_combo(80, "LOOT");
            s.notify_quest_event(static_cast<QuestObjectiveKind>(2), quantity);
            s.toast("Collected: " + name);
        }
    }
    static void reward_quests_reached(EditorState& s, PlayFeedbackRun& run) {
        // The quest store does the check within 7 of the player and returns what was completed.
        // The reward score is added directly and does not pass through the combo.
        for (const QuestRewardEvent& r : s.gameplay.quests.check_player_location(run.player_pos, 7.0f)) {
            s.services.missions.score += r.reward_score;
            if (!r.reward_item_id.empty()) s.gameplay.inventory.grant_catalog_item(r.reward_item_id, 1);
            s.play_sound(SfxPreset::MissionPassed, 0.95f);
            s.toast("QUEST COMPLETE: " + (is_turkish(s.language) ? r.title_tr : r.title_en));
        }
    }
    static void fire_triggers(EditorState& s, PlayFeedbackRun& run) {
        for (const TriggerOutcome& t : run.events.triggers) {
            switch (t.kind) {
                case TriggerVolumeKind::SpeedBoost:
                    if (run.settings != nullptr) run.settings->boost_flash = 0.88f;
                    s.emit_sparks(run.renderer, raised(t.position, 0.8), 1.2f);
                    s.play_sound_3d(SfxPreset::NitroBoost, t.position, 0.9f, 95.0f);
                    s.gameplay.floating_texts.emit(raised(t.position, 1.5), "JUMP BOOST!!", Vec3{0.35f, 0.92f, 1.0f}, 1.4f);
                    s.toast("Trigger: " + t.label + " (BOOST!)");
                    break;
                case TriggerVolumeKind::GoalZone:
                    if (run.settings != nullptr) run.settings->boost_flash = 0.9f;
                    s.play_sound_3d(SfxPreset::MissionPassed, t.position, 0.95f, 120.0f);
                    s.toast("Goal Trigger: " + t.label + " (+500)");
                    break;
                case TriggerVolumeKind::Teleport:
                    if (run.settings != nullptr) run.settings->boost_flash = 0.92f;
                    // Teleport feedback is shown at the arrival point, where the player now is,
                    // while the blueprint event after the switch reports the trigger's own
                    // position.
                    s.gameplay.decals.emit(DVec3{t.target_pos.x, 0.04, t.target_pos.z}, DecalKind::CyanGlow, 3.0f, 10.0f, 0.0f);
                    s.emit_sparks(run.renderer, raised(t.target_pos, 1.0), 1.4f);
                    s.play_sound_3d(SfxPreset::GlassUiClick, t.target_pos, 0.85f, 80.0f);
                    s.gameplay.floating_texts.emit(raised(t.target_pos, 2.2), "WARP!", Vec3{0.28f, 0.96f, 1.0f}, 1.4f);
                    s.toast("Teleported -> " + t.label);
                    break;
                case TriggerVolumeKind::ShockwaveTrap:
                    if (run.settings != nullptr) run.settings->damage_flash = 0.72f;
                    s.gameplay.decals.emit(DVec3{t.position.x, 0.04, t.position.z}, DecalKind::Scorch, 4.2f, 20.0f, 0.0f);
                    s.emit_sparks(run.renderer, raised(t.position, 1.0), 1.8f);
                    s.play_sound_3d(SfxPreset::ExplosionBoom, t.position, 0.95f, 120.0f);
                    s.toast("Trigger: " + t.label + " (" + std::to_string(t.bodies_pushed) + " bodies)");
                    break;
                // Any kind without a case above is shown as an audio cue, so a new trigger kind
                // needs its own case to look different.
                default:
                    s.play_sound_3d(SfxPreset::GlassUiClick, t.position, 0.85f, 90.0f);
                    s.toast("Audio Cue: " + t.label);
                    break;
            }
            // Stands after the switch so that all kinds reach the blueprint, including those
            // handled by the default case.
            s.gameplay.blueprint.fire_event(BlueprintEventKind::TriggerHit, t.position, t.magnitude, s.services.editor_clock, s.gameplay.blueprint_commands);
        }
    }
    static void step_time_trial(EditorState& s, PlayFeedbackRun& run) {
        // The trial's clock runs on the game step, so slow motion slows it along with the vehicle.
        if (const auto pass = s.gameplay.time_trial.step(run.game_step, run.player_pos)) {
            const bool lap = pass->lap_completed;
            if (run.settings != nullptr) run.settings->boost_flash = lap ? 0.95f : 0.65f;
            s.emit_sparks(run.renderer, pass->gate_pos, lap ? 1.8f : 1.1f);
            s.play_sound_3d(SfxPreset::MissionPassed, pass->gate_pos, lap ? 0.95f : 0.72f, 110.0f);
            s.bump_combo(lap ? 350 : 125, lap ? "LAP" : "GATE");
            char text[128];
            // Tested before the lap, so a pass that ends the run is shown as the finish even if it
            // completes a lap as well.
            if (pass->run_finished) {
                std::snprintf(text, sizeof text, "FINISH! %.2fs", static_cast<double>(s.gameplay.time_trial.run_time_sec));
                char best[64];
                std::snprintf(best, sizeof best, "%f", static_cast<double>(s.gameplay.time_trial.best_lap_sec));
                // The first five characters are cut, not rounded: 83.456789 shows as 83.45 and
                // 123.456789 as 123.4.
                s.toast("Time-Trial Complete! Best Lap: " + std::string(best).substr(0, 5) + "s");
            } else if (lap) {
                std::snprintf(text, sizeof text, "LAP %u! %.2fs", pass->lap, static_cast<double>(pass->lap_time_sec));
            } else {
                // Gates are stored from 0 and shown from 1. The sign is printed in both
                // directions, so the third gate passed 0.35 seconds ahead reads GATE #3 (-0.35s).
                std::snprintf(text, sizeof text, "GATE #%zu (%+.2fs)", static_cast<std::size_t>(pass->gate_index + 1),
                              static_cast<double>(pass->split_delta_sec));
            }
            std::string shown(text);
            if (shown.size() > 63) shown.resize(63);
            // A split that is level or ahead is green, one that is behind is amber.
            s.gameplay.floating_texts.emit(raised(pass->gate_pos, 2.4), shown,
                                pass->split_delta_sec <= 0.0f ? Vec3{0.32f, 1.0f, 0.64f} : Vec3{1.0f, 0.82f, 0.28f}, 1.8f);
        }
    }
    static void step_waves(EditorState& s, PlayFeedbackRun& run) {
        if (const auto wave = s.gameplay.waves.step(run.game_step, s.document.scene, run.player_pos)) {
            if (wave->wave_started) {
                s.play_sound(SfxPreset::PoliceSiren, 0.72f);
                s.gameplay.floating_texts.emit(raised(run.player_pos, 3.2), "WAVE " + std::to_string(wave->wave_number) + "!",
                                    Vec3{1.0f, 0.34f, 0.32f}, 2.0f);
                s.toast("Wave #" + std::to_string(wave->wave_number) + " (" + std::to_string(wave->spawned) + " sentinels)");
            } else {
                if (run.settings != nullptr) run.settings->boost_flash = 0.92f;
                // The wave's reward goes through the combo to the mission score, while the
                // spendable credits are added separately below.
                s.bump_combo(wave->reward_credits, "WAVE CLEAR");
                const LootDropEntry drop = s.gameplay.loot_table.roll(s.gameplay.loot_seed);
                // An empty id means that the drop holds no item; its credits are still paid.
                if (!drop.item_id.empty()) s.gameplay.inventory.grant_catalog_item(drop.item_id, drop.quantity);
                // Later waves pay more: a drop of 40 credits in wave 3 gives 40 + 150 = 190.
                s.gameplay.economy.add_credits(drop.credits + 50u * wave->wave_number);
                s.play_sound(SfxPreset::MissionPassed, 0.95f);
                const char* rarity = drop.rarity == 1 ? "RARE" : drop.rarity == 2 ? "EPIC" : drop.rarity == 3 ? "LEGENDARY"
                                                                                                            : "COMMON";
                s.gameplay.floating_texts.emit(raised(run.player_pos, 3.4),
                                    std::string("[") + rarity + "] WAVE " + std::to_string(wave->wave_number) + " CLEARED!",
                                    Vec3{0.32f, 1.0f, 0.66f}, 2.2f);
            }
        }
    }
    static void age_decals(EditorState& s, PlayFeedbackRun& run) {
        s.gameplay.decals.step(run.game_step);
    }
    static void record_replay(EditorState& s, PlayFeedbackRun& run) {
        // Play mode stamps the recording with the editor clock, where edit_frame uses the match
        // clock.
        s.features.replay.record_if_due(run.frame_time, s.services.editor_clock, s.document.scene);
    }
};

namespace {

using PlayFeedbackStep = void (*)(EditorState&, PlayFeedbackRun&);

// The order matters: damage lands before anything reads the health, the player step finds the position that
// pickups, quests, the time trial and the waves measure from and learns whether a vehicle keeps the engine sound,
// and the replay records the scene once every step has changed it.
constexpr PlayFeedbackStep kPlayFeedbackSteps[] = {
    &PlayFeedbackSteps::regenerate_health,
    &PlayFeedbackSteps::feed_back_collisions,
    &PlayFeedbackSteps::follow_player,
    &PlayFeedbackSteps::announce_wanted_and_missions,
    &PlayFeedbackSteps::silence_engine_without_vehicle,
    &PlayFeedbackSteps::show_ai_state_changes,
    &PlayFeedbackSteps::collect_pickups,
    &PlayFeedbackSteps::reward_quests_reached,
    &PlayFeedbackSteps::fire_triggers,
    &PlayFeedbackSteps::step_time_trial,
    &PlayFeedbackSteps::step_waves,
    &PlayFeedbackSteps::age_decals,
    &PlayFeedbackSteps::record_replay,
};

}  // namespace

void apply_play_feedback(EditorState& state, const GameplayEvents& events, float frame_time, float game_step,
                         const GameplayInput& input, const RendererLink* renderer) {
    // The position and the vehicle flag start empty here and are set by follow_player, the third
    // step of the table.
    PlayFeedbackRun run{events,
                        frame_time,
                        game_step,
                        input,
                        renderer,
                        renderer != nullptr ? renderer->settings : nullptr,
                        renderer != nullptr ? renderer->particles : nullptr,
                        DVec3{},
                        false};
    for (const PlayFeedbackStep step : kPlayFeedbackSteps) step(state, run);
}

void EditorState::apply_play_feedback(const GameplayEvents& events, float frame_time, float game_step,
                                      const GameplayInput& input, const RendererLink* renderer) {
    // The namespace qualifier is needed: inside the class the member's own name hides the free
    // function, and the call with the extra state argument would not compile.
    editor::apply_play_feedback(*this, events, frame_time, game_step, input, renderer);
}

}  // namespace quor::editor
