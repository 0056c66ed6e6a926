// The football features of the studio: the announcer and the shared rule-model directors, the demo match with its set
// pieces, commentary and event log, the replay and the camera track, the broadcast presentation, the catalogues
// and the last lab match, the arena builder's workspace, goal nets and choreography, and the live match link.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/features/choreo_cast.h"
#include "engine/core/entity_parts.h"
#include "engine/core/math.h"
#include "engine/physics/cloth_net_solver.h"
#include "jov/lab/choreo_catalog.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/lab_match.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/lab/zavoni_catalog.h"
#include "jov/live/live_game_server.h"
#include "jov/live/live_scene.h"
#include "jov/live/live_sim_launcher.h"
#include "jov/live/live_texts.h"
#include "jov/live/live_udp.h"
#include "jov/match/broadcast_analytics.h"
#include "jov/match/broadcast_camera.h"
#include "jov/match/broadcast_stinger.h"
#include "jov/match/camera_sequencer.h"
#include "jov/match/commentary_feed.h"
#include "jov/match/penalty_shootout.h"
#include "jov/match/replay_recorder.h"
#include "jov/match/tactics_simulator.h"
#include "jov/motion/choreography_player.h"
#include "jov/workspace/jov_workspace.h"

namespace quor {
class AudioCueDirector;
class Scene;
}

namespace quor::editor {

struct SharedDirectors;

/// Overlay switches and titles of the broadcast HUD.
struct BroadcastHudState {
    bool show_scoreboard = true;
    bool show_vehicle = true;
    bool show_radar = true;
    bool show_lower_third = false;
    std::string home_code = "IST";
    std::string away_code = "ANK";
    std::string lower_third_text = "JOV 2027 STADIUM";
    /// The scoreboard's headline, empty until a workspace with match telemetry is pulled.
    std::string scoreboard_headline;
    Vec3 accent_color{0.22f, 0.78f, 0.98f};
};

/// The lower third a venue shows of its own when no match-up, lab or user line stands there: the cage's line on
/// the 5v5 cage (template 3), else the stadium's, the broadcast HUD's default.
std::string_view venue_lower_third(std::uint8_t scene_template);

/// The score of the demo match.
/// The outside match engine's run as the studio's controls keep it: what the user typed, whether a start is
/// waiting for its end report, the last status line and the receiver's counts when the run started.
struct RealMatchRun {
    std::int32_t seed = 2027;
    std::int32_t minutes = 5;  ///< 1..20
    bool launched = false;
    bool stop_requested = false;
    std::string status;  ///< stamped with its time of day; empty for none
    bool status_ok = true;
    std::uint64_t base_frames = 0;
    std::uint64_t base_poses = 0;
    std::uint64_t base_states = 0;
};

struct MatchScore {
    std::uint8_t home = 2;
    std::uint8_t away = 1;
};

struct FootballFeatures {
    /// Builds the announcer with its football catalogue, the shared directors and every other member.
    FootballFeatures();
    ~FootballFeatures();
    FootballFeatures(const FootballFeatures&) = delete;
    FootballFeatures& operator=(const FootballFeatures&) = delete;

    /// The announcer's cue director with its football catalogue (engine/audio/audio_cue_director.h); never null.
    std::unique_ptr<AudioCueDirector> audio_cue_director;
    /// The directors several labs share (editor/features/shared_directors.h); never null.
    std::unique_ptr<SharedDirectors> shared;

    // Demo match, set pieces, replay and camera track.
    jov::JovTacticsSimulator tactics_sim;
    jov::JovPenaltyShootout shootout;
    jov::JovCommentaryFeed commentary{48};
    jov::JovMatchEventLog match_events{256};
    jov::SequencerPlayer sequencer;
    /// 900 frames at 60 Hz, and never more than the 15 seconds the replay tab promises when frames come slower.
    jov::ReplayRecorder replay{900, 60.0f, 15.0};
    bool replay_ball_cam = true;
    bool match_demo_enabled = false;
    std::uint32_t demo_shots_seen = 0;
    /// The last frame was too long for the demo match to keep up with real time (it ran slowed).
    bool demo_slowed = false;
    double match_clock = 0.0;
    MatchScore match_score;
    float celebration_time_left = 0.0f;
    /// One part of an entity a goal's celebration holds: what the celebration found there, what it last put there
    /// (the strobe, or the level and glow the strobe gave the light on the last frame) and whether it still holds
    /// it. A part holding anything but what the celebration last put there is the user's (see `held_by_loan`).
    template <class T>
    struct LentPart {
        T found{};
        T written{};
        bool lent = true;
    };
    /// What a goal's celebration lent of an entity of the scene's, one loan per entity it strobes: the behaviour, the
    /// light level (none: no light) and the emissive, each held apart. What the user did not touch is given back as
    /// found when the celebration ends, is cut short or its scene goes, and written in its place by a save or a step
    /// meanwhile; what the user set stays as they set it.
    struct CelebrationLoan {
        std::uint64_t entity = 0;
        LentPart<std::optional<BehaviorComponent>> behavior;
        LentPart<std::optional<float>> intensity;
        LentPart<Rgb> emissive;
    };
    std::vector<CelebrationLoan> celebration_loans;
    /// The lower third as it was before a goal put its banner up, and the banner, while that banner is up; a
    /// new scene takes the banner down again (see `EditorState::take_down_goal_banner`).
    struct GoalBanner {
        bool up = false;
        bool shown_before = false;
        std::string text_before;
        std::string text;
    } goal_banner;
    /// Cage rebounds of the demo match, for the scoreboard.
    std::uint32_t cage_rebounds = 0;
    /// The lower third a club match-up put on the broadcast HUD, while it is the match's (empty for none).
    std::string matchup_lower_third;
    /// The lower third the user typed in the HUD tab (empty for none): unlike the lines the match and the labs put
    /// there, it stays when another scene is loaded.
    std::string typed_lower_third;

    // Broadcast presentation: the camera director, the stinger director, the analytics engine and the HUD.
    jov::BroadcastCameraDirector broadcast_camera_director;
    jov::BroadcastStingerDirector broadcast_stinger_director;
    jov::BroadcastAnalyticsEngine broadcast_analytics_engine;
    bool broadcast_camera_live_follow = false;  ///< the broadcast camera drives the viewport every frame
    BroadcastHudState broadcast_hud;

    // Catalogues (loaded when the studio starts) and the last lab match.
    jov::V3MechanismCatalog v3_mechanism_catalog;
    jov::JovClubCatalog jov_club_catalog;
    jov::JovZavoniCatalog jov_zavoni_catalog;
    jov::JovChoreoCatalog jov_choreo_catalog;
    std::optional<jov::ModularLabMatchReport> lab_match_report;

    // Arena builder: the football workspace's groups as the studio edits them, the two cloth goal nets, the
    // choreography player and the stadium sound preview.
    jov::JovProjectWorkspace jov_workspace;
    /// The workspace push counter: every push raises it (saturating), a pull sets it to the file's revision.
    std::uint32_t workspace_revision = 1;
    /// The two squads of the football lab: the home squad gives the workspace its club and line-up.
    jov::ClubSquad lab_home_squad = jov::ClubSquad::castelmar_5star();
    jov::ClubSquad lab_away_squad = jov::ClubSquad::lowmere_1star();
    /// The lab match's ball rules, AI weights and referee (whose configuration the lab match takes).
    jov::BallPhysicsConfig lab_ball_config;
    jov::AiDecisionWeights lab_ai_weights;
    jov::RefereeEngine lab_referee;
    /// The home player whose mind the modular lab shows (0..10) and its last explained carrier decision.
    std::int32_t lab_mind_player = 9;
    std::optional<jov::CarrierDecision> lab_last_decision;
    /// Why the last pull loaded nothing, for the status line, in the studio's language at the pull and in English
    /// and in Turkish; empty after a successful one.
    std::string workspace_pull_problem;
    std::string workspace_pull_problem_en;
    std::string workspace_pull_problem_tr;
    ClothNetSolver home_goal_net;
    ClothNetSolver away_goal_net;
    jov::ChoreographyPlayer choreo_player;
    /// The choreographies launched so far: the one playing is the launch of this count.
    std::uint64_t choreo_launches = 0;
    /// Who the choreography poses, by id, on the scene it was launched on (nothing cast once another scene arrives).
    ChoreoCast choreo_cast;
    std::vector<float> stadium_sfx_preview;
    /// The player the character appearance last scaled, if any.
    std::optional<std::uint64_t> appearance_entity;

    // Live match link: the loopback receiver and sender, the outside simulator process, the web game server,
    // and the pose and referee state last applied to the scene (editor clock stamps).
    jov::JovLiveGameServer live_server;
    jov::JovUdpReceiver udp_receiver;
    jov::JovUdpSender udp_sender;
    jov::JovRealMatchProcess real_match;
    RealMatchRun real_match_run;
    jov::JovPoseApplyStats live_pose_stats;
    double live_pose_time = -10.0;
    std::optional<jov::JovMatchState> live_match_state;
    double live_match_state_time = -10.0;
    double last_live_frame_time = -1e9;
    /// Match frames the live bridge received per second, measured over windows of at least a second of editor
    /// time (0 until a window with frames has passed).
    struct LiveFeedRate {
        double window_start = 0.0;
        std::uint64_t packets_at_start = 0;
        float frames_per_second = 0.0f;
    } live_feed_rate;
};

/// Whether the choreography is under way: it plays, or waits paused part-way; ended, stopped or never begun, it is not.
bool choreography_under_way(const FootballFeatures& features);

/// Whether the demo match is held: a choreography plays on the scene, or waits paused part-way (its actor is one of
/// the match's players). The user's switch for the match (`match_demo_enabled`) stays as it is; the match goes on
/// when the choreography ends or is stopped.
bool demo_match_held(const FootballFeatures& features);

/// Takes the last goal's banner down: the lower third hidden or shown as before the goal raised it, whatever line
/// was written over the banner since (a line the user typed excepted, which stays as shown), and the line before
/// the goal back only over the banner's own.
void take_down_goal_banner(FootballFeatures& features);

/// The behaviour a goal's celebration gives the floodlights: the stadium strobe, speed 2.2, amplitude 1.4, 100 m.
BehaviorComponent celebration_strobe();

/// Whether the entity is lent to a goal's celebration running now (it shows the celebration's light).
bool lent_to_celebration(const FootballFeatures& features, std::uint64_t entity);

/// Lends every entity of `scene` named "Floodlight" to a goal's celebration: the strobe as its behaviour, with a loan
/// of what it found (an entity lent already keeps its loan; a part of it the user had set is lent again from their
/// value).
void lend_floodlights_to_celebration(FootballFeatures& features, Scene& scene);

/// Whether the celebration still holds a part whose value is `now`: it is lent and holds what the celebration last
/// put there. Anything else there is the user's, and stays.
template <class T>
bool held_by_loan(const FootballFeatures::LentPart<T>& part, const T& now) {
    return part.lent && now == part.written;
}

/// Gives back in `scene` what the celebration still holds of each lent entity: the behaviour, light level and emissive
/// it found, each where it holds it (`held_by_loan`). A part the user set stays as they set it; nothing else is
/// touched, so a scene the strobe never reached (another venue's, play's copy made before the goal) stays as it is.
void give_back_celebration_loans(const FootballFeatures& features, Scene& scene);
/// Gives back to `copy`, an entity made from the lent entity `lent` (a duplicate), what the celebration holds of
/// `lent`: the copy is not lent, so it starts from what the user left on the original. Nothing when `lent` is not lent.
void give_back_celebration_loan_to_copy(const FootballFeatures& features, std::uint64_t lent, Entity& copy);

/// Settles the loans on `scene`, the scene they are lent on: a part the user set since the celebration last wrote
/// it is theirs from now on, and an entity whose behaviour the user replaced leaves the celebration at once, with
/// what it still held given back.
void settle_celebration_loans(FootballFeatures& features, Scene& scene);

/// Runs `step`, a step of the running game over `scene` (the scene's behaviours: the strobe), with the loans settled
/// first: the parts still lent take what the step puts there as what the celebration last wrote, and the parts the
/// user set keep their value through it.
void step_over_celebration_loans(FootballFeatures& features, Scene& scene, const std::function<void()>& step);

/// `scene` as its user left it, for a file: what a celebration running now lent given back.
Scene scene_as_user_left(const FootballFeatures& features, const Scene& scene);
/// The scene file's text of `scene` as its user left it; the scene is copied only while a celebration has lent of it.
std::string scene_text_as_user_left(const FootballFeatures& features, const Scene& scene);

/// Ends the goal celebration: no time left, and `scene` (and `kept`, the edit scene play waits to bring back, when
/// given) gets back what it lent; the loans go.
void end_goal_celebration(FootballFeatures& features, Scene& scene, Scene* kept = nullptr);

}  // namespace quor::editor
