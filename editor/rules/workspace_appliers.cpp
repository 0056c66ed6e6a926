/*
 * Moves values between the workspace's snapshot groups and the live studio. The apply functions
 * read a group and write the scene, camera, audio engine, replay tool or shoot-out; the sync
 * functions go the other way and overwrite the group. The shoot-out uses both directions: its
 * kicks are replayed into the engine, then the group is rewritten from the engine's result.
 */
#include "editor/rules/workspace_appliers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/services/studio_gameplay.h"
#include "editor/services/studio_services.h"
#include "editor/views/viewport_view.h"
#include "jov/workspace/audio_replay_snapshots.h"
#include "jov/workspace/broadcast_telemetry_snapshots.h"
#include "jov/workspace/shootout_momentum_snapshots.h"

namespace quor::editor {

void apply_broadcast_atmosphere_to_studio(const FootballFeatures& features, StudioDocument& document,
                                          ViewportView& viewport) {
    const jov::BroadcastAtmosphereSnapshot& a = features.jov_workspace.broadcast_atmosphere;
    // Weather is matched before the time of day, so rain at sunset gets the NeonRain preset, yet
    // still takes the sunset sun intensity of 2.3 below. Unmatched names keep ClearDay.
    WeatherKind kind = WeatherKind::ClearDay;
    if (a.weather == "rain") {
        kind = WeatherKind::NeonRain;
    } else if (a.weather == "snow" || a.weather == "fog") {
        kind = WeatherKind::HarborFog;
    } else if (a.time_of_day == "sunset") {
        kind = WeatherKind::GoldenSunset;
    }
    EnvironmentSettings& env = document.scene.environment;
    // The preset comes first so that the group's own hours, fog and sun strength, written after
    // it, have the last word.
    env.apply_weather_preset(kind);
    env.time_of_day_hours = jov::BroadcastAtmosphereSnapshot::sun_hours_for_time_of_day(a.time_of_day);
    env.fog_density = jov::BroadcastAtmosphereSnapshot::fog_density_for_weather(a.weather);
    if (a.time_of_day == "night") {
        const float lit = a.floodlight_intensity * 1.2f;
        // std::clamp would let a NaN through, because its comparisons are all false, so NaN is
        // sent to the lower bound by hand. A floodlight intensity of 1.0 gives 1.2; 3.0 gives 3.6,
        // held at 3.0.
        env.sun_intensity = std::isnan(lit) ? 0.8f : std::clamp(lit, 0.8f, 3.0f);
    } else {
        env.sun_intensity = a.time_of_day == "sunset" ? 2.3f : 2.7f;
    }
    const jov::BroadcastCameraRig rig = jov::BroadcastAtmosphereSnapshot::camera_rig_for_preset(a.camera_preset, a.camera_zoom);
    viewport.camera.distance = rig.distance_m;
    viewport.camera.pitch = rig.pitch_rad;
    viewport.camera.fov_deg = rig.fov_deg;
}

void apply_audio_mix_to_studio(const FootballFeatures& features, StudioServices& services, StudioGameplay& gameplay,
                               Language& language) {
    const jov::AudioMixSnapshot& m = features.jov_workspace.audio_mix;
    AudioEngine& audio = services.audio;
    audio.set_muted(m.muted);
    audio.set_bus_gain(AudioBus::Master, m.master_gain);
    audio.set_bus_gain(AudioBus::Sfx, m.sfx_gain);
    audio.set_bus_gain(AudioBus::Ambience, m.crowd_gain);
    audio.set_bus_gain(AudioBus::Music, m.music_gain);
    // The frame loop feeds the crowd bed and the music from these every frame.
    StudioGameplay& g = gameplay;
    g.ambience_intensity = m.crowd_excitement;
    // A crowd gain of 0.01 or less counts as silence, and the flag then also picks
    // AmbienceKind::Off in the call below.
    g.ambience_enabled = m.crowd_gain > 0.01f && !m.muted;
    audio.set_ambience(g.ambience_enabled ? AmbienceKind::Stadium : AmbienceKind::Off, m.crowd_gain * 0.24f,
                       m.crowd_excitement);
    // Unknown theme names fall to 0. The number is cast straight to MusicTheme below, so 0 to 3
    // have to match that enum's values.
    g.music_theme = m.music_theme == "synthwave" ? 1 : m.music_theme == "stadium" ? 2 : m.music_theme == "deep_sea" ? 3 : 0;
    audio.set_music_theme(static_cast<MusicTheme>(g.music_theme), m.muted ? 0.0f : m.music_gain);
    language = m.commentary_lang == "en" ? Language::English : Language::Turkish;
}

void apply_replay_moment_to_studio(FootballFeatures& features) {
    FootballFeatures& f = features;
    const jov::ReplayMomentSnapshot& r = f.jov_workspace.replay_moment;
    f.replay_ball_cam = r.ball_cam;
    f.replay.set_speed(r.playback_speed);
    // A replay needs at least two recorded frames; with fewer, the speed, bookmark and caption are
    // still set.
    if (f.replay.frames.size() >= 2) f.replay.start_replay(r.playback_speed, r.window_sec);
    f.jov_workspace.match_telemetry.replay_bookmark_sec = r.playhead_sec;
    f.broadcast_hud.lower_third_text = r.title + " (" + r.camera_angle + ")";
}

void sync_shootout_snapshot_from_engine(FootballFeatures& features) {
    const jov::JovPenaltyShootout& e = features.shootout;
    jov::PenaltyShootoutSnapshot& s = features.jov_workspace.penalty_shootout;
    s.active = e.active;
    s.finished = e.decided;
    // Five kicks from each side with no decision make sudden death; at five against four it is
    // still false.
    s.sudden_death = e.home_kicks.size() > 4 && e.away_kicks.size() > 4 && !e.decided;
    s.home_turn = e.home_next;
    s.winner_team = e.winner;
    s.home_kicks = e.home_kicks;
    s.away_kicks = e.away_kicks;
}

void apply_shootout_snapshot_to_studio(FootballFeatures& features) {
    FootballFeatures& f = features;
    jov::JovPenaltyShootout& engine = f.shootout;
    const jov::PenaltyShootoutSnapshot& s = f.jov_workspace.penalty_shootout;
    engine.reset();
    if (!s.active && s.home_kicks.empty() && s.away_kicks.empty()) return;
    engine.start();
    // Copies: the group is rewritten from the shoot-out below.
    const std::vector<bool> home = s.home_kicks;
    const std::vector<bool> away = s.away_kicks;
    // record_kick is given no side, so only the order of calls carries it: two home kicks and one
    // away kick go in as home, away, home. Once the engine has decided, the remaining kicks are
    // dropped.
    for (std::size_t i = 0; i < std::max(home.size(), away.size()); ++i) {
        if (i < home.size() && !engine.decided) (void)engine.record_kick(home[i]);
        if (i < away.size() && !engine.decided) (void)engine.record_kick(away[i]);
    }
    // This has to precede the caption, whose tally is formatted from the group and not from the
    // engine.
    sync_shootout_snapshot_from_engine(features);
    f.broadcast_hud.lower_third_text =
        f.jov_workspace.penalty_shootout.format_tally(f.lab_home_squad.short_code, f.lab_away_squad.short_code);
}

void sync_momentum_from_studio_analytics(FootballFeatures& features) {
    const std::vector<jov::JovMomentumSample>& history = features.tactics_sim.analytics.momentum;
    if (history.empty()) return;
    std::vector<jov::MatchMomentumSampleSnapshot> samples;
    samples.reserve(history.size());
    for (std::size_t i = 0; i < history.size(); ++i) {
        // Sample 0 lands on minute 3 and sample 39 on 120; later samples share minute 120. The cap
        // is applied before the narrowing, so a long history can't wrap the 32-bit minute.
        samples.push_back({static_cast<std::uint32_t>(std::min<std::size_t>(3 * (i + 1), 120)), history[i].balance});
    }
    features.jov_workspace.match_momentum = jov::MatchMomentumSnapshot::from_samples(std::move(samples));
}

}  // namespace quor::editor
