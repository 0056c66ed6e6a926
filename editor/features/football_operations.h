// The studio's football operations: each carries a workspace group of the football features into the parts it
// shows them in (the scene, the engine services, the viewport, the renderer) or back. They take the parts they
// read and write, or the football stage that names them, never the whole state.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/features/football_stage.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/core/math.h"
#include "engine/world/stadium_architect.h"
#include "engine/world/team_kit.h"
#include "jov/rules/career/competition.h"

namespace quor {
class AudioEngine;
class Scene;
struct PitchSurfaceParams;
struct CrowdTifoSpec;
}  // namespace quor

namespace quor::editor {

struct RendererLink;
struct StudioDocument;
struct StudioPlugins;
struct ViewportView;

// --- values made from the groups -------------------------------------------------------------------------------

/// The pitch surface settings of a stadium environment group and the graphics profile's grass feel: the group's
/// six pitch and sky texts as they are, 256 texels a side, seed 2027.
PitchSurfaceParams to_pitch_surface_params(const jov::StadiumEnvironmentSnapshot& env, float grass_feel);

/// Copies the stadium architect's build state and budget into its workspace group's record (the target route
/// stays: capture_stadium_architect_record) and its seats and live mascots into the club economy group; returns the
/// live mascot count.
int sync_snapshot_from_architect(const StadiumArchitectDirector& director, jov::StadiumArchitectRecord& arch,
                                 jov::ClubEconomyWorkspaceSnapshot& economy);

/// The home or the away kit of the competition and kit group: its colour texts (a text that is not a "#" and six
/// hexadecimal digits gives the side's fallback colour), the number colour that reads on the shirt, the pattern
/// index held to the known patterns, strength 0.95 and 256 texels.
TeamKitDesign studio_kit_design(const jov::CompetitionKitWorkspaceSnapshot& group, bool away);

/// The competition id of a format: "studio-league", "studio-cup" or "studio-nations".
std::string_view studio_competition_id(jov::CompetitionFormat format);

/// The clubs of a league or knockout cup of `team_count` teams: the catalogue's clubs in order (an empty id
/// becomes "club-" and the position, an empty name the id, strength s rates 58 + 7·s up to 93 and 0 rates 62),
/// then the default clubs from the position reached. A club whose id is already in the list is passed over, and
/// further default clubs are drawn until the count is met, so the list always holds unique, named teams.
std::vector<jov::CompetitionTeam> studio_competition_teams(const jov::JovClubCatalog& catalog, int team_count);

/// The crowd request of the crowd tifo group: the banner code sanitised, unknown pattern and wave ids as the first
/// ones, the occupancy held to 0.35..1, colours that are not "#RRGGBB" as a very light grey, the fixed layout seed.
CrowdTifoSpec snapshot_to_tifo_spec(const jov::CrowdTifoSnapshot& tifo);

/// The lower-third banner of the broadcast group: "<headline>  |  xG <home> - <away>  |  MVP: <name> (<rating>)",
/// cut back to at most 127 bytes, never inside a UTF-8 character.
std::string broadcast_hud_banner(const jov::BroadcastAnalyticsWorkspaceSnapshot& broadcast);

/// The rig's eight tuning values as the broadcast camera takes them.
jov::BroadcastCameraTuning broadcast_camera_tuning(const jov::CameraRigWorkspaceSnapshot& rig);

/// The play as the broadcast camera sees it: the venue's pitch size (the cage's, or a street context's) and,
/// on a football venue, the demo match's ball and the player on it.
jov::BroadcastCameraSnapshot build_broadcast_camera_snapshot(const FootballFeatures& features,
                                                             const StudioDocument& document);

// --- operations over single parts ------------------------------------------------------------------------------

/// Carries the studio audio profile into the audio engine (mute at master 0.001 or less; master, effects,
/// ambience and music buses), the announcer cue director (language, ducking) and the audio mix group.
void apply_studio_audio_to_engine(FootballFeatures& features, AudioEngine& audio);
/// Scales one player to the character group's height and build: the player it last scaled while that one is
/// still a player, else the tenth home player, else the first one. False, with nothing changed, without one.
bool apply_character_appearance_3d(FootballFeatures& features, Scene& scene);
/// Carries the broadcast analytics into the viewport: team xG and the match MVP (kept when there is none) into
/// the broadcast group, then the lower-third switch and banner, the scoreboard (goals held to 0..99) and the
/// 3D shot-map switch from it.
void apply_broadcast_hud_to_viewport(FootballFeatures& features, ViewportView& viewport);
/// Dresses the scene's players in the kits of the competition and kit group (textures uploaded only with a
/// renderer) and gives the two lab squads the kits' shirt colours; returns the players dressed.
std::size_t apply_studio_kits_3d(FootballFeatures& features, Scene& scene, const RendererLink* renderer);
/// Rebuilds the studio competition from the competition and kit group: its format, its team count
/// (normalised and written back), label and seed, with the catalogue's clubs (or the eight default nations).
/// False when the competition director refused it; the previous competition then stays.
bool rebuild_competition_from_workspace(FootballFeatures& features);
/// Steps a playing choreography and poses its actor; a frame step.
void step_choreography_3d(FootballFeatures& features, StudioDocument& document, float dt);

/// Gives the plugin state and the renderer the workspace graphics profile's secondary-articulation switch.
void sync_articulation_to_renderer(const FootballFeatures& features, StudioPlugins& plugins, const RendererLink* renderer);

// --- operations over the football stage ------------------------------------------------------------------------

/// Rebuilds the 32-panel ball in the selected style and puts it on the scene's balls.
void apply_match_ball_style_3d(const FootballStage& stage, const RendererLink* renderer);
/// Synthesises one stadium sound through the PA reverb, keeps its preview and plays it.
void play_stadium_sfx_pa(const FootballStage& stage, StadiumSfxKind kind);
/// Rebuilds the stadium crowd from the crowd tifo group on the football stadium (loaded first unless it is the
/// scene, the cage included), the 3D view shown, the group's banner code sanitised; returns the crowd members
/// placed. The crowd batch is replaced, never stacked.
std::size_t apply_crowd_tifo_3d(const FootballStage& stage, const RendererLink* renderer);
/// Fills the stadium crowd to the club economy's home attendance: the fill of a simulated home 2-1 win, held
/// to 0.35..1, becomes the crowd tifo group's density, then `apply_crowd_tifo_3d`; returns the figures placed.
std::size_t apply_club_economy_attendance_3d(const FootballStage& stage, const RendererLink* renderer);
/// Replaces the scene with the club facility campus built from the facility group; the club manager is the
/// only selection.
void load_club_facility_campus_3d(const FootballStage& stage, const RendererLink* renderer);
/// Focuses the facility group on the room (its floor cut away, roof off; the campus scene follows when it is
/// loaded) and starts the camera's flight to it. False, with nothing changed, for an unknown room id.
bool fly_to_facility_room_3d(const FootballStage& stage, std::string_view room_id);
/// Builds the stadium architect's upgrades into the football stadium.
StadiumSceneUpgradeResult apply_stadium_architect_3d(const FootballStage& stage, const RendererLink* renderer);
/// Moves the viewport camera to the broadcast camera director's shot (at once when `snap`).
void apply_broadcast_camera_rig_3d(const FootballStage& stage, bool snap);
/// Carries the stadium environment group into the scene (sky, sun, pitch, lines, floodlights, nets),
/// the ball physics and the broadcast texts; with `bake` and a renderer also bakes the turf textures.
void apply_stadium_environment_3d(const FootballStage& stage, const RendererLink* renderer, bool bake);
/// Builds both goal nets afresh from the stadium environment group and the current template.
void rebuild_goal_nets(const FootballStage& stage, const RendererLink* renderer);
/// Shoots a ball into the away (true) or home net; true when the net took the impact.
bool trigger_goal_net_impact(const FootballStage& stage, bool away, Vec3 point, Vec3 velocity,
                             const RendererLink* renderer);
/// Loads and starts a choreography on the scene's actor; always true.
bool launch_choreography_3d(const FootballStage& stage, std::string_view id, const RendererLink* renderer);
/// Frame steps: the nets on a football venue (meshes rewritten only while they move), and the broadcast camera
/// while it follows live in the edit view of a football venue.
/// The camera stays where it is while the live game covers the viewport (`live_game_shown`).
void step_goal_nets(const FootballStage& stage, float dt, const RendererLink* renderer);
void step_broadcast_camera_director_3d(const FootballStage& stage, float dt, bool live_game_shown);

}  // namespace quor::editor
