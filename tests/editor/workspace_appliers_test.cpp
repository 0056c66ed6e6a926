// The studio views a workspace pull refreshes: the club match-up, the Zuzadere Vivi story, the broadcast
// atmosphere, the audio mix, the replay moment and the shoot-out, each read from a saved workspace pulled back,
// and the appliers on their own with their exact values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/features/shared_directors.h"
#include "editor/rules/workspace_appliers.h"
#include "editor/workspace_bridge.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "jov/match/match_analytics.h"
#include "jov/match/penalty_shootout.h"
#include "jov/workspace/workspace_file.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

class WorkspaceAppliers : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        file = jov::default_jov_workspace_file();
        fs::remove_all(file);
        state.language = Language::English;
    }
    void TearDown() override { fs::remove_all(file); }

    /// Saves the document and pulls it back quietly.
    void pull(const jov::JovProjectWorkspace& doc) {
        ASSERT_TRUE(jov::save_jov_workspace_atomic(file, doc));
        ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    }

    EditorState state;
    fs::path file;
};

TEST_F(WorkspaceAppliers, APullDressesTheMatchUpAndPlacesTheStory) {
    jov::JovProjectWorkspace doc;
    doc.club_override.club_name = "Harbour Rovers";
    doc.club_override.short_code = "HRV";
    doc.football_life.chapter_id = "ch1_street";
    doc.football_life.episode_id = "ep_3_1_locker_room_rivalry";  // the episode names its own chapter
    doc.football_life.coach_trust = 77;
    doc.football_life.player_morale = 64;
    set_unsaved(state.document, false);
    pull(doc);

    // The home side is the pulled club, dressed on the stadium the pull loaded from the city.
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(state.features.broadcast_hud.home_code, "HRV");
    EXPECT_EQ(state.features.broadcast_hud.away_code, state.features.lab_away_squad.short_code);
    const jov::PlayerProfile& first = state.features.lab_home_squad.players[0];
    bool dressed = false;
    for (const Entity& e : state.document.scene.entities)
        dressed |= e.tag == "HomePlayer" && e.name == "HRV #" + std::to_string(first.shirt) + " " + first.name;
    EXPECT_TRUE(dressed);

    const jov::StoryCampaignDirector& story = state.features.shared->story_campaign;
    EXPECT_EQ(story.current_episode_id, "ep_3_1_locker_room_rivalry");
    EXPECT_EQ(story.current_chapter_id, "ch3_academy");
    EXPECT_EQ(story.coach_trust, 77);
    EXPECT_EQ(story.player_morale, 64);
}

TEST_F(WorkspaceAppliers, APullOverUnsavedCityWorkKeepsTheSceneAndStillTakesTheGroups) {
    change_scene(state.document, [&] { state.document.scene.spawn("city work", Transform64{}); });
    const std::size_t entities = state.document.scene.entities.size();
    jov::JovProjectWorkspace doc;
    doc.replay_moment.title = "Kept";
    pull(doc);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
    EXPECT_EQ(state.document.scene.entities.size(), entities);
    EXPECT_EQ(state.features.jov_workspace.replay_moment.title, "Kept");
}

TEST_F(WorkspaceAppliers, APullSetsTheCameraTheMixTheReplayAndTheLanguage) {
    jov::JovProjectWorkspace doc;
    doc.broadcast_atmosphere.camera_preset = "tele";
    doc.broadcast_atmosphere.camera_zoom = 1.0f;
    doc.audio_mix.music_theme = "deep_sea";
    doc.audio_mix.crowd_gain = 0.5f;
    doc.audio_mix.crowd_excitement = 0.9f;
    doc.audio_mix.commentary_lang = "tr";
    doc.replay_moment.ball_cam = false;
    doc.replay_moment.playback_speed = 1.5f;
    doc.replay_moment.playhead_sec = 12.0f;
    doc.replay_moment.title = "Offside Check";
    doc.replay_moment.camera_angle = "sideline";
    pull(doc);

    EXPECT_FLOAT_EQ(state.viewport.camera.distance, 56.0f);
    EXPECT_FLOAT_EQ(state.viewport.camera.pitch, 0.56f);
    EXPECT_FLOAT_EQ(state.viewport.camera.fov_deg, 42.0f);
    EXPECT_EQ(state.gameplay.music_theme, 3);
    EXPECT_TRUE(state.gameplay.ambience_enabled);
    EXPECT_FLOAT_EQ(state.gameplay.ambience_intensity, 0.9f);
    EXPECT_EQ(state.language, Language::Turkish);  // the commentary language is not "en"
    EXPECT_FALSE(state.features.replay_ball_cam);
    EXPECT_FLOAT_EQ(state.features.replay.speed, 1.5f);
    EXPECT_FALSE(state.features.replay.playing);  // nothing recorded, nothing plays
    EXPECT_FLOAT_EQ(state.features.jov_workspace.match_telemetry.replay_bookmark_sec, 12.0f);
    // An idle shoot-out with no kicks leaves the caption to the replay.
    EXPECT_EQ(state.features.broadcast_hud.lower_third_text, "Offside Check (sideline)");

    doc.audio_mix.commentary_lang = "en";
    pull(doc);
    EXPECT_EQ(state.language, Language::English);
}

TEST_F(WorkspaceAppliers, APulledShootOutIsReplayedKickByKick) {
    struct Row {
        const char* what;
        bool active;
        bool finished;
        std::vector<bool> home;
        std::vector<bool> away;
        bool sudden_death;
        bool decided;
        bool home_turn;
        std::int32_t winner;
        std::size_t home_taken;
        std::size_t away_taken;
        const char* tally;  ///< after the squads' codes and the regulation score
    };
    const Row rows[] = {
        // Not active but with kicks: started again, home, away, home, away, home.
        {"idle with kicks", false, false, {true, true, true}, {false, false}, false, false, false, -1, 3, 2, "(3-0 pen)"},
        {"level after five", true, false, {true, true, true, true, true}, {true, true, true, true, true}, true, false,
         true, -1, 5, 5, "(5-5 pen SD)"},
        // A claimed finish with too few kicks to decide is rewritten.
        {"claimed finish", true, true, {true}, {false}, false, false, true, -1, 1, 1, "(1-0 pen)"},
        // Kicks after the decision are dropped: 3-0 with two away kicks left is decided by the third away miss.
        {"decided early", true, false, {true, true, true, true, true}, {false, false, false, false, false}, false,
         true, true, 0, 3, 3, "(3-0 pen)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        jov::JovProjectWorkspace doc;
        doc.penalty_shootout.active = row.active;
        doc.penalty_shootout.finished = row.finished;
        doc.penalty_shootout.home_kicks = row.home;
        doc.penalty_shootout.away_kicks = row.away;
        doc.penalty_shootout.regulation_home_goals = 2;
        doc.penalty_shootout.regulation_away_goals = 2;
        pull(doc);
        const jov::PenaltyShootoutSnapshot& s = state.features.jov_workspace.penalty_shootout;
        EXPECT_TRUE(state.features.shootout.active);
        EXPECT_EQ(s.sudden_death, row.sudden_death);
        EXPECT_EQ(s.finished, row.decided);
        EXPECT_EQ(s.home_turn, row.home_turn);
        EXPECT_EQ(s.winner_team, row.winner);
        EXPECT_EQ(s.home_kicks.size(), row.home_taken);
        EXPECT_EQ(s.away_kicks.size(), row.away_taken);
        EXPECT_EQ(s.regulation_home_goals, 2u);
        const std::string codes = state.features.lab_home_squad.short_code + " 2-2 " +
                                  state.features.lab_away_squad.short_code + " ";
        EXPECT_EQ(state.features.broadcast_hud.lower_third_text, codes + row.tally);
    }
    // An idle group with no kicks resets the shoot-out and leaves the group as loaded.
    pull(jov::JovProjectWorkspace{});
    EXPECT_FALSE(state.features.shootout.active);
    EXPECT_TRUE(state.features.shootout.home_kicks.empty());
}

TEST_F(WorkspaceAppliers, APushTakesARunningShootOutAndAPullGivesItBack) {
    jov::JovPenaltyShootout& engine = state.features.shootout;
    // Idle: the group stays as it was.
    state.features.jov_workspace.penalty_shootout.home_kicks = {true};
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(jov::load_jov_workspace(file)->penalty_shootout.home_kicks, std::vector<bool>{true});

    engine.start();
    for (const bool scored : {true, false, true, true, false}) (void)engine.record_kick(scored);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    const jov::PenaltyShootoutSnapshot saved = jov::load_jov_workspace(file)->penalty_shootout;
    EXPECT_TRUE(saved.active);
    EXPECT_EQ(saved.home_kicks, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(saved.away_kicks, (std::vector<bool>{false, true}));
    EXPECT_FALSE(saved.home_turn);

    engine.reset();
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_TRUE(engine.active);
    EXPECT_EQ(engine.home_kicks, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(engine.away_kicks, (std::vector<bool>{false, true}));
    EXPECT_FALSE(engine.home_next);
}

TEST_F(WorkspaceAppliers, APushTakesTheMomentumHistoryThreeMinutesASample) {
    jov::MatchMomentumSnapshot& group = state.features.jov_workspace.match_momentum;
    const jov::MatchMomentumSnapshot before = group;
    sync_momentum_from_studio_analytics(state.features);  // no history: the group stays
    EXPECT_EQ(group, before);

    std::vector<jov::JovMomentumSample>& history = state.features.tactics_sim.analytics.momentum;
    for (int i = 0; i < 48; ++i) history.push_back({1000.0 + i, static_cast<float>(i) / 100.0f});
    ASSERT_TRUE(sync_push_jov_workspace(state));
    const jov::MatchMomentumSnapshot saved = jov::load_jov_workspace(file)->match_momentum;
    // Minutes 3, 6, … 117, then 120 from the 40th sample on; the group keeps the newest 32.
    ASSERT_EQ(saved.samples.size(), 32u);
    EXPECT_EQ(saved.samples.front().minute, 51u);
    EXPECT_FLOAT_EQ(saved.samples.front().balance, 0.16f);
    EXPECT_EQ(saved.samples[22].minute, 117u);
    EXPECT_EQ(saved.samples[23].minute, 120u);
    EXPECT_EQ(saved.samples.back().minute, 120u);
    EXPECT_EQ(saved, group);
}

TEST_F(WorkspaceAppliers, TheAtmospherePicksTheSkyAndTheFloodlightSun) {
    struct Row {
        const char* time;
        const char* weather;
        float floodlight;
        WeatherKind kind;
        float sun;
        float hours;
        float fog;
    };
    const Row rows[] = {
        {"day", "fog", 1.0f, WeatherKind::HarborFog, 2.7f, 14.5f, 0.0046f},
        {"day", "snow", 1.0f, WeatherKind::HarborFog, 2.7f, 14.5f, 0.0032f},
        {"sunset", "rain", 1.0f, WeatherKind::NeonRain, 2.3f, 18.2f, 0.0026f},
        {"sunset", "clear", 1.0f, WeatherKind::GoldenSunset, 2.3f, 18.2f, 0.001f},
        {"noon", "clear", 1.0f, WeatherKind::ClearDay, 2.7f, 14.5f, 0.001f},
        {"night", "clear", 0.5f, WeatherKind::ClearDay, 0.8f, 22.4f, 0.001f},
        {"night", "clear", 1.0f, WeatherKind::ClearDay, 1.2f, 22.4f, 0.001f},
        {"night", "clear", 3.0f, WeatherKind::ClearDay, 3.0f, 22.4f, 0.001f},
        {"night", "clear", std::nanf(""), WeatherKind::ClearDay, 0.8f, 22.4f, 0.001f},
    };
    for (const Row& row : rows) {
        jov::BroadcastAtmosphereSnapshot& a = state.features.jov_workspace.broadcast_atmosphere;
        a.time_of_day = row.time;
        a.weather = row.weather;
        a.floodlight_intensity = row.floodlight;
        state.document.scene.environment.custom_atmosphere_override = true;
        apply_broadcast_atmosphere_to_studio(state.features, state.document, state.viewport);
        const EnvironmentSettings& env = state.document.scene.environment;
        EXPECT_EQ(env.weather, row.kind) << row.time << " " << row.weather;
        EXPECT_FLOAT_EQ(env.sun_intensity, row.sun) << row.time << " " << row.floodlight;
        EXPECT_FLOAT_EQ(env.time_of_day_hours, row.hours) << row.time;
        EXPECT_FLOAT_EQ(env.fog_density, row.fog) << row.weather;
        EXPECT_FALSE(env.custom_atmosphere_override);
    }
}

TEST_F(WorkspaceAppliers, TheMixMutesSwitchesTheCrowdBedAndNamesTheLanguageExactly) {
    struct Row {
        bool muted;
        float crowd;
        const char* theme;
        const char* lang;
        bool ambience;
        std::uint8_t music;
        Language language;
    };
    const Row rows[] = {
        {true, 0.8f, "stadium", "en", false, 2, Language::English},
        {false, 0.01f, "synthwave", "EN", false, 1, Language::Turkish},
        {false, 0.02f, "Synthwave", "", true, 0, Language::Turkish},
        {false, 0.7f, "deep_sea", "tr", true, 3, Language::Turkish},
    };
    for (const Row& row : rows) {
        jov::AudioMixSnapshot& m = state.features.jov_workspace.audio_mix;
        m.muted = row.muted;
        m.crowd_gain = row.crowd;
        m.music_theme = row.theme;
        m.commentary_lang = row.lang;
        apply_audio_mix_to_studio(state.features, state.services, state.gameplay, state.language);
        EXPECT_EQ(state.gameplay.ambience_enabled, row.ambience) << row.crowd;
        EXPECT_EQ(state.gameplay.music_theme, row.music) << row.theme;
        EXPECT_EQ(state.language, row.language) << "'" << row.lang << "'";
        EXPECT_EQ(state.services.audio.is_muted(), row.muted);
        EXPECT_EQ(state.services.audio.ambience_kind(), row.ambience ? AmbienceKind::Stadium : AmbienceKind::Off);
    }
}

TEST_F(WorkspaceAppliers, TheCameraRigTakesDistancePitchAndViewAndKeepsTheRest) {
    struct Row {
        const char* preset;
        float zoom;
        float distance;
        float pitch;
        float fov;
    };
    const Row rows[] = {
        {"broadcast", 1.0f, 46.0f, 0.49f, 48.0f},
        {"tele", 2.0f, 35.0f, 0.56f, 42.0f},       // the zoom is held to 1.6
        {"dynamic", 1.0f, 34.0f, 0.42f, 54.0f},
        {"pro", 1.0f, 22.0f, 0.24f, 60.0f},
        {"end_to_end", 0.5f, 40.0f / 0.6f, 0.46f, 52.0f},  // and to 0.6 below
        {"Pro", 1.0f, 46.0f, 0.49f, 48.0f},        // exact names only: the default rig
    };
    ViewportCamera& cam = state.viewport.camera;
    cam.target = DVec3{3.0, 4.0, 5.0};
    cam.yaw = 1.25f;
    cam.trauma = 0.5f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.preset);
        jov::BroadcastAtmosphereSnapshot& a = state.features.jov_workspace.broadcast_atmosphere;
        a.camera_preset = row.preset;
        a.camera_zoom = row.zoom;
        apply_broadcast_atmosphere_to_studio(state.features, state.document, state.viewport);
        EXPECT_FLOAT_EQ(cam.distance, row.distance);
        EXPECT_FLOAT_EQ(cam.pitch, row.pitch);
        EXPECT_FLOAT_EQ(cam.fov_deg, row.fov);
        EXPECT_EQ(cam.target.x, 3.0);
        EXPECT_EQ(cam.target.z, 5.0);
        EXPECT_FLOAT_EQ(cam.yaw, 1.25f);
        EXPECT_FLOAT_EQ(cam.trauma, 0.5f);
    }
}

TEST_F(WorkspaceAppliers, TheMixSetsFourBusesTheCrowdBedLevelAndTheMusicGain) {
    struct Row {
        bool muted;
        float master, sfx, crowd, music, excitement;
        float bed_level;
        float music_gain;
    };
    const Row rows[] = {
        {true, 0.9f, 0.7f, 0.8f, 0.6f, 0.4f, 0.192f, 0.0f},  // muted: the bed keeps its level, the music goes silent
        {false, 0.5f, 0.25f, 0.5f, 0.3f, 0.9f, 0.12f, 0.3f},
        {false, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    };
    AudioEngine& audio = state.services.audio;
    audio.set_bus_gain(AudioBus::Engine, 0.33f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.master);
        jov::AudioMixSnapshot& m = state.features.jov_workspace.audio_mix;
        m.muted = row.muted;
        m.master_gain = row.master;
        m.sfx_gain = row.sfx;
        m.crowd_gain = row.crowd;
        m.music_gain = row.music;
        m.crowd_excitement = row.excitement;
        m.music_theme = "stadium";
        apply_audio_mix_to_studio(state.features, state.services, state.gameplay, state.language);
        EXPECT_FLOAT_EQ(audio.bus_gain(AudioBus::Master), row.master);
        EXPECT_FLOAT_EQ(audio.bus_gain(AudioBus::Sfx), row.sfx);
        EXPECT_FLOAT_EQ(audio.bus_gain(AudioBus::Ambience), row.crowd);
        EXPECT_FLOAT_EQ(audio.bus_gain(AudioBus::Music), row.music);
        EXPECT_FLOAT_EQ(audio.bus_gain(AudioBus::Engine), 0.33f);  // never touched
        EXPECT_FLOAT_EQ(audio.ambience_level(), row.bed_level);
        EXPECT_FLOAT_EQ(state.gameplay.ambience_intensity, row.excitement);
        EXPECT_EQ(audio.music_theme(), MusicTheme::Stadium);
        EXPECT_FLOAT_EQ(audio.music_intensity(), row.music_gain);
    }
}

TEST_F(WorkspaceAppliers, AReplayMomentPlaysTheWindowOnlyOverARecording) {
    Entity ball;
    ball.id = 77;
    ball.name = "Ball";
    ball.tag = "Ball";
    state.document.scene.entities.push_back(ball);
    jov::ReplayRecorder& rec = state.features.replay;
    jov::ReplayMomentSnapshot& r = state.features.jov_workspace.replay_moment;
    r.playback_speed = 9.0f;  // held to 4 by the recorder
    r.window_sec = 4.0f;
    r.ball_cam = true;
    r.playhead_sec = 2.5f;
    r.title = "Goal";
    r.camera_angle = "high";

    // One frame only: the speed, the flag, the bookmark and the caption change, nothing plays.
    rec.force_record(10.0, state.document.scene);
    apply_replay_moment_to_studio(state.features);
    EXPECT_FALSE(rec.playing);
    EXPECT_FLOAT_EQ(rec.speed, 4.0f);
    EXPECT_TRUE(state.features.replay_ball_cam);
    EXPECT_FLOAT_EQ(state.features.jov_workspace.match_telemetry.replay_bookmark_sec, 2.5f);
    EXPECT_EQ(state.features.broadcast_hud.lower_third_text, "Goal (high)");

    // Two frames 10 s apart: playback starts 4 s before the end.
    rec.force_record(20.0, state.document.scene);
    r.playback_speed = 0.5f;
    apply_replay_moment_to_studio(state.features);
    EXPECT_TRUE(rec.playing);
    EXPECT_FLOAT_EQ(rec.speed, 0.5f);
    EXPECT_DOUBLE_EQ(rec.cursor_sec, 16.0);
    // A window longer than the recording starts at its first frame.
    r.window_sec = 60.0f;
    apply_replay_moment_to_studio(state.features);
    EXPECT_DOUBLE_EQ(rec.cursor_sec, 10.0);
}

TEST_F(WorkspaceAppliers, APullTakesTheStudioAudioProfileAfterTheMix) {
    jov::JovProjectWorkspace doc;
    doc.audio_mix.master_gain = 0.9f;
    doc.audio_mix.crowd_gain = 0.6f;
    doc.audio_mix.commentary_lang = "en";
    doc.studio_audio.master_volume = 0.3f;
    doc.studio_audio.crowd_volume = 0.2f;
    doc.studio_audio.announcer_language = "tr";
    pull(doc);
    // The profile comes second, so its volumes are the ones the buses keep.
    EXPECT_FLOAT_EQ(state.services.audio.bus_gain(AudioBus::Master), 0.3f);
    EXPECT_FLOAT_EQ(state.services.audio.bus_gain(AudioBus::Ambience), 0.2f);
    EXPECT_FLOAT_EQ(state.features.jov_workspace.audio_mix.master_gain, 0.3f);
    // The studio's language came from the mix, before the profile rewrote the mix's commentary language.
    EXPECT_EQ(state.language, Language::English);
    EXPECT_EQ(state.features.jov_workspace.audio_mix.commentary_lang, "tr");
}

}  // namespace
}  // namespace quor::editor
