// The football workspace document: the one JSON document of football settings that the studio and the
// running web game share ("DUDUDER_IZIVOVEZO_V1").
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/lab/ball_physics.h"
#include "jov/lab/lab_referee.h"
#include "jov/lab/lab_squads.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/workspace/audio_replay_snapshots.h"
#include "jov/workspace/broadcast_telemetry_snapshots.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/shootout_momentum_snapshots.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "jov/workspace/studio_club_snapshots.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "jov/workspace_groups/career_club_groups.h"
#include "jov/workspace_groups/match_control_facility_groups.h"
#include "jov/workspace_groups/mind_training_presentation_groups.h"
#include "jov/workspace_groups/runtime_host_devtools_groups.h"
#include "jov/workspace_groups/menu_hub_club_screen_groups.h"

namespace quor::jov {

/// Format tag of the document.
inline constexpr std::string_view kJovWorkspaceFormat = "DUDUDER_IZIVOVEZO_V1";

/// The header, the groups and their records, all by value. A new document holds every default and reads
/// nothing from disk. The lab groups' records are direct members through the five group
/// bases (`competition_kit`, `morale_tutorial_clock`, `mind_manager_tactical`, ... `cup_replay_bridge_choreo`).
class JovProjectWorkspace : public CareerLabWorkspaces,
                            public MatchControlFacilityLabWorkspaces,
                            public MindTrainingPresentationLabWorkspaces,
                            public RuntimeHostDevtoolsLabWorkspaces,
                            public MenuHubClubScreenLabWorkspaces {
public:
    std::string project_name = "JOV 2027 Live Workspace";  ///< at most 80 bytes when read
    std::string source_app = "QuorGameStudio";            ///< at most 40 bytes when read
    std::uint32_t revision = 1;  ///< the studio's push counter; 0 reads as 1, above 4294967295 as 4294967295

    BallPhysicsConfig ball;
    AiDecisionWeights ai;
    RefereeConfig referee;
    DribblingTuningSnapshot dribbling;
    TacticsV3Snapshot tactics_v3;
    StudioBridgeSnapshot studio_bridge;
    ClubOverrideSnapshot club_override;
    AnimationBankSnapshot animation_bank;
    BroadcastAtmosphereSnapshot broadcast_atmosphere;
    MatchTelemetrySnapshot match_telemetry;
    SetPieceScenarioSnapshot set_piece_scenario;
    SquadLineupSnapshot squad_lineup;
    AudioMixSnapshot audio_mix;
    ReplayMomentSnapshot replay_moment;
    PenaltyShootoutSnapshot penalty_shootout;
    MatchMomentumSnapshot match_momentum;
    GraphicsProfileSnapshot graphics_profile;
    VenueMatchPresetSnapshot venue_preset;
    V3FlagOverridesSnapshot v3_flags;  ///< at most 128 overrides and 24 names per side when read
    StadiumEnvironmentSnapshot stadium_environment;
    ChoreographyWorkspaceSnapshot choreography;
    CrowdTifoSnapshot crowd_tifo;
    CharacterAppearanceSnapshot character_studio;
    StudioAudioProfileSnapshot studio_audio;
    CameraRigWorkspaceSnapshot camera_rig;
    GameplayControlSnapshot gameplay_control;
    BallTrainingWorkspaceSnapshot ball_training;

    /// The document's text: sorted keys at every level, two-space indentation, 32-bit floats widened to
    /// double (a non-finite one written as its field's lower bound), no final line break. Groups whose
    /// records this build does not hold yet are written as empty objects.
    std::string to_json_pretty() const;

    /// Reads a document's text over the current values: false, with nothing changed, for text that is not
    /// one JSON object or whose "format" is not exactly the tag; otherwise true, each group and field
    /// taken only when present with an accepted kind (held to its range), everything else kept.
    bool apply_json(std::string_view text);

    /// The studio's pull: every group takes the loaded document's by its group's pull rule (the document's record,
    /// but a line-up without starters and a momentum without samples, which leave this one's); the header stays.
    void take_groups(const JovProjectWorkspace& document);

    bool operator==(const JovProjectWorkspace&) const = default;  // a member, so it hides the bases' own
};

}  // namespace quor::jov
