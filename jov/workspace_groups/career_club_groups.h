// Snapshot records of the career-side labs and the writer and reader of their workspace groups. Each record
// is a plain value with its defaults, static validators of its word fields and a route builder giving the web
// game's relative address of its lab. The reader never fails: a value of the wrong type or outside its list
// keeps the field, a number out of range is clamped. A lab whose settings live among its director's own state
// holds a record of its own beside the director (its field table gives each group row), with a free route builder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/match_ai/street_match_config.h"
#include "jov/rules/club/club_builder_record.h"
#include "jov/rules/tactics/manager_discipline_record.h"
#include "jov/rules/tactics/tactics_v3_record.h"
#include "jov/workspace_groups/broadcast_analytics_snapshot.h"
#include "jov/workspace_groups/online_netcode_snapshot.h"

namespace quor::jov {

/// Competition and kit lab: the competition format and draw, and the home and away kits.
struct CompetitionKitWorkspaceSnapshot {
    std::string format = "league";
    int team_count = 8;
    std::uint32_t seed = 2027;
    std::string competition_label = "JOV ELIT LIG";
    int home_pattern = 5;
    int away_pattern = 2;
    std::string home_shirt_hex = "#a90432";
    std::string home_shorts_hex = "#ffffff";
    std::string home_socks_hex = "#a90432";
    std::string home_pattern_hex = "#fdb912";
    std::string away_shirt_hex = "#0f172a";
    std::string away_shorts_hex = "#1e293b";
    std::string away_socks_hex = "#0f172a";
    std::string away_pattern_hex = "#38bdf8";
    bool auto_resolve_clash = true;

    /// "league", "cup" or "nations".
    static bool is_valid_format(std::string_view format);
    /// The team count the format allows: nations 8; league 16 above 11, else 8; any other text 4, 8, 16 or
    /// 32 for counts below 7, below 13, below 25 and the rest.
    static int normalize_team_count(std::string_view format, int team_count);
    /// "index.html#menu?scene=<format>&step=setup", an invalid format giving "league".
    std::string build_competition_launch_route() const;

    bool operator==(const CompetitionKitWorkspaceSnapshot&) const = default;
};

/// Facility campus lab: floors, cutaway, training pitch, president's office, focused room and minigame.
struct FacilityCampusWorkspaceSnapshot {
    int unlocked_floors = 4;
    int active_floor = 0;
    int cutaway_floor = 4;
    bool show_roof = false;
    bool include_training_pitch = true;
    std::string president_office_tier = "normal";
    std::string focus_room_id = "lobby";
    std::string active_minigame_id = "lower-lounge-foosball";

    /// "normal", "basic" or "ultra".
    static bool is_valid_president_tier(std::string_view tier);
    /// The facility tour, at the focused room when there is one, launching the minigame when
    /// `open_minigame` is set and there is one.
    std::string build_facility_tour_route(bool open_minigame) const;

    bool operator==(const FacilityCampusWorkspaceSnapshot&) const = default;
};

/// Football life lab: the story chapter and episode and the player's body, focus and relationships.
struct ZuzadereViviWorkspaceSnapshot {
    std::string chapter_id = "ch1_street";
    std::string episode_id = "ep_1_1_street_kickoff";
    int height_cm = 180;
    int weight_kg = 75;
    std::string training_focus = "dribbling";
    int coach_trust = 50;
    int fan_reputation = 10;
    int team_chemistry = 50;
    int player_morale = 80;
    bool has_coach = false;
    bool has_doctor = false;

    /// One of the six chapter ids, "ch1_street" to "ch6_national_pride".
    static bool is_valid_chapter_id(std::string_view chapter_id);
    /// "pace", "passing", "stamina", "dribbling" or "finishing".
    static bool is_valid_training_focus(std::string_view focus);
    /// The story screen at the chapter (an invalid one giving "ch1_street") and episode.
    std::string build_football_life_route() const;

    bool operator==(const ZuzadereViviWorkspaceSnapshot&) const = default;
};

/// Club economy lab: staff chart focus and the inputs of the club's expenses and match-day takings.
struct ClubEconomyWorkspaceSnapshot {
    int division_level = 5;
    int month = 9;
    int stadium_capacity = 1200;
    int ticket_price = 7;
    int team_overall = 72;
    int opponent_strength = 3;
    int live_mascot_count = 0;
    std::string active_department = "technical";
    std::string focus_role_id = "head-coach";
    std::string career_screen = "finances";
    bool has_stadium = true;
    bool has_training_ground = false;
    bool has_club_market = true;
    bool has_club_restaurant = false;
    bool has_sponsorships = false;
    bool has_youth_center = false;

    /// "board", "medical", "technical", "operations", "recruitment" or "communications".
    static bool is_valid_department(std::string_view department);
    /// "hub", "club", "squad", "store", "stadium", "finances" or "training".
    static bool is_valid_career_screen(std::string_view screen);
    /// "index.html#career-<screen>" for the six named screens, "index.html#career" for anything else.
    std::string build_career_screen_route() const;

    bool operator==(const ClubEconomyWorkspaceSnapshot&) const = default;
};

/// Transfer scout lab: the scout, the market screen and the transfer budget.
struct TransferScoutWorkspaceSnapshot {
    std::string scout_role_id = "chief-scout";
    int scout_quality = 74;
    int base_accuracy_pct = 78;
    int base_candidate_capacity = 6;
    std::string region_focus = "global";
    int transfer_budget = 85000;
    std::string market_screen = "transfers";

    /// "chief-scout", "youth-scout", "regional-scout" or "international-scout".
    static bool is_valid_scout_role(std::string_view role);
    /// "global", "turkey", "europe", "africa" or "south-america".
    static bool is_valid_region_focus(std::string_view region);
    /// "squad", "scouting", "transfers" or "incoming-offers".
    static bool is_valid_market_screen(std::string_view screen);
    /// The career screen of the market screen; "index.html#career-transfers" for anything not listed.
    std::string build_transfer_route() const;

    bool operator==(const TransferScoutWorkspaceSnapshot&) const = default;
};

/// Stadium architect lab: stadium size, seat colour, pitch lines, the four corner mascots and the budget.
struct StadiumArchitectWorkspaceSnapshot {
    int seat_capacity = 1200;
    std::string seat_color_hex = "#15805c";
    int line_quality = 100;
    std::string mascot_nw = "static-lion";
    std::string mascot_ne = "static-ball";
    std::string mascot_sw = "";
    std::string mascot_se = "live-eagle";
    int budget = 45000;
    std::string target_route = "tour";

    /// "live-lion", "live-eagle", "static-lion", "static-ball" or "static-eagle" (not the empty text).
    static bool is_valid_mascot_id(std::string_view mascot_id);
    /// The stadium size of a seat count: 2000 from 1600 on, 1200 from 1050, 900 from 750, else 600.
    static int normalize_capacity(int seats);
    /// "index.html#career-stadium" for that target, else the stadium tour returning to it.
    std::string build_stadium_route() const;

    bool operator==(const StadiumArchitectWorkspaceSnapshot&) const = default;
};

/// Media and press lab: the club's social account, posts, press tone, notifications and headline.
struct MediaPressWorkspaceSnapshot {
    std::string club_handle = "@jov_fc";
    bool verified = true;
    int followers = 14800;
    std::string post_type = "match_result";
    std::string press_tone = "humble";
    std::string notif_category = "all";
    int unread_notifications = 2;
    int weekly_sponsorship_income = 0;
    std::string latest_headline = "JOV 2027 \xe2\x80\x94 Kul\xc3\xbc" "p Medya & Bas\xc4\xb1n Merkezi";
    std::string target_screen = "social";

    /// "match_result", "player_of_match", "announcement" or "club_news".
    static bool is_valid_post_type(std::string_view post_type);
    /// "humble", "tactical" or "ambitious".
    static bool is_valid_press_tone(std::string_view tone);
    /// "all", "match", "squad", "contract", "scouting", "finance", "facility" or "system".
    static bool is_valid_notif_category(std::string_view category);
    /// "social", "notifications" or "football-life".
    static bool is_valid_target_screen(std::string_view screen);
    /// The notifications or football-life screen for those targets, else the club's social feed.
    std::string build_media_route() const;

    bool operator==(const MediaPressWorkspaceSnapshot&) const = default;
};

/// Player development lab: the training focus, intensity and coach, the facilities and the render detail.
struct PlayerDevelopmentWorkspaceSnapshot {
    std::string focus = "attack";
    std::string intensity = "balanced";
    std::string coach_temperament = "mentor";
    bool has_training_ground = true;
    bool has_gym = false;
    float render_lod_bias = 1.0f;
    std::string target_screen = "training";

    /// "attack", "defense", "physical" or "goalkeeper".
    static bool is_valid_focus(std::string_view focus);
    /// "rest", "light", "balanced" or "intense".
    static bool is_valid_intensity(std::string_view intensity);
    /// "mentor", "balanced", "specialist" or "disciplinarian".
    static bool is_valid_temperament(std::string_view temperament);
    /// "training" or "development".
    static bool is_valid_target_screen(std::string_view screen);
    /// "index.html#career-development" for that target, else "index.html#career-training".
    std::string build_training_route() const;

    bool operator==(const PlayerDevelopmentWorkspaceSnapshot&) const = default;
};

/// Career simulation lab: the division, the two sides' identities, the matchday and the season's seed.
struct CareerSimWorkspaceSnapshot {
    int division_level = 1;
    std::string home_identity = "pressing";
    std::string away_identity = "possession";
    int matchday = 0;
    std::uint32_t seed = 2027;
    std::string target_screen = "hub";

    /// "balanced", "possession", "pressing", "counter" or "direct".
    static bool is_valid_identity(std::string_view identity);
    /// "hub", "fixtures" or "league-table".
    static bool is_valid_target_screen(std::string_view screen);
    /// The league table or fixtures screen for those targets, else "index.html#career".
    std::string build_career_sim_route() const;

    bool operator==(const CareerSimWorkspaceSnapshot&) const = default;
};

/// Calendar and replay lab: the season's calendar position and the replay camera and speed.
struct CalendarReplayWorkspaceSnapshot {
    int season = 1;
    int total_matchdays = 38;
    int elapsed_days = 0;
    std::string replay_angle = "broadcast";
    float replay_speed = 0.35f;
    std::string target_screen = "calendar";

    /// "broadcast", "behind_goal", "tactical_high", "goal_line" or "spider_cam".
    static bool is_valid_replay_angle(std::string_view angle);
    /// "calendar" or "moment".
    static bool is_valid_target_screen(std::string_view screen);
    /// "index.html#career-calendar", or for the "moment" target the moment viewer at the angle (an invalid one
    /// giving "broadcast") and the speed held to 0.1..2 with two decimals.
    std::string build_calendar_replay_route() const;

    bool operator==(const CalendarReplayWorkspaceSnapshot&) const = default;
};

/// The web game's address of the club builder lab for its record as the group holds it (`group_form` of the
/// record's table): the store or settings screen for those targets, else "index.html#career-builder".
std::string build_club_builder_route(const ClubBuilderRecord& group);

/// The web game's address of the tactics V3 lab for its record as the group holds it (`group_form` of the
/// record's table): the squad screen's tactics v3 view at the preset as stored (percent-encoded, not checked).
std::string build_tactics_v3_route(const TacticsV3Record& group);

/// The web game's address of the manager and discipline lab for its record as the group holds it (`group_form`
/// of the record's table): the live match with the action as stored (percent-encoded, not checked), skipping the
/// intro.
std::string build_manager_route(const ManagerDisciplineRecord& group);

/// Animation tuning lab: the clip, playback speed and mirroring, the AI motion layer and the phase window.
struct AnimTuningWorkspaceSnapshot {
    std::string clip_path = "shot/shot_right_power.anim";
    float speed = 1.0f;
    bool mirrored = false;
    bool symmetry = true;
    bool ai_motion_enabled = true;
    float ai_motion_amount = 0.65f;
    int ai_motion_seed = 0;
    int ai_motion_class = 2;
    float window_start = 0.0f;
    float window_end = 1.0f;
    float window_feather = 0.05f;
    int active_offsets = 0;

    /// Within 0.0001 of 0.25, 0.5, 1 or 1.5.
    static bool is_valid_speed(float speed);
    /// The animation editor page at the clip, speed, mirror switch and AI motion settings.
    std::string build_anim_editor_route() const;

    bool operator==(const AnimTuningWorkspaceSnapshot&) const = default;
};

/// Set-piece probe lab: the restart, the side, the wall, the keeper's restart and the kick's flight.
struct SetPieceProbeWorkspaceSnapshot {
    std::string kind = "free-kick";
    std::string side = "home";
    std::string wall_band = "medium";
    std::string keeper_restart = "mixed";
    int wall_count = 4;
    float launch_speed_mps = 25.8f;
    float sidespin_rad_s = 38.0f;
    int contact_frame = 24;
    bool hold = false;

    /// "corner", "kickoff", "penalty", "throw-in", "goal-kick" or "free-kick".
    static bool is_valid_kind(std::string_view kind);
    /// "long", "close", "medium" or "own-half".
    static bool is_valid_wall_band(std::string_view band);
    /// The native set-piece lab at the kind, the away side, the wall of a free kick and the hold switch.
    std::string build_setpiece_lab_route() const;

    bool operator==(const SetPieceProbeWorkspaceSnapshot&) const = default;
};

/// Play style adapter lab: the formation, the focused playing style and play style, and their costs.
struct PlayStyleAdapterWorkspaceSnapshot {
    std::string formation = "4-3-3";
    std::string focus_playing_style = "Creative Playmaker";
    std::string focus_play_style = "Dead Ball";
    int active_play_style_count = 3;
    int total_affinity_cost = 0;
    bool preserve_squad_order = false;

    /// "4-3-3", "4-4-2" or "3-5-2".
    static bool is_valid_formation(std::string_view formation);
    /// The squad screen at the formation (an invalid one giving "4-3-3").
    std::string build_adapter_route() const;

    bool operator==(const PlayStyleAdapterWorkspaceSnapshot&) const = default;
};

/// Match labs: which native match lab to open and the tactical phase audit's case, context, box and seed.
struct MatchLabsWorkspaceSnapshot {
    std::string lab_kind = "tactical-phase";
    std::string audit_case = "settled";
    std::string run_context = "wide";
    std::string gameplay_preset = "Default";
    bool role_profile_defensive = false;
    int players_in_box = 5;
    int audit_seed = 2027;
    int target_speed = 1;
    float gk_line_distance_bias = 0.0f;

    /// "kit", "set-piece", "role-profile", "tactical-phase" or "goalkeeper-press".
    static bool is_valid_lab_kind(std::string_view kind);
    /// "wide", "offside-line", "settled" or "counter".
    static bool is_valid_audit_case(std::string_view audit_case);
    /// The native match lab of the kind (an invalid one giving the tactical phase lab).
    std::string build_match_lab_route() const;

    bool operator==(const MatchLabsWorkspaceSnapshot&) const = default;
};

/// The web game's address of the street match lab for its config as the group holds it: the set-up screen with
/// size (held to 1..6), keeper, venue, goal size, mode and rules; a venue, goal size or mode outside what the
/// group accepts gives the screen's default.
std::string build_street_setup_route(const StreetMatchConfigState& group);

/// Character motion and morph lab: the preview mode, face morph, animation states, aerial strike and keeper.
struct CharacterMotionMorphWorkspaceSnapshot {
    std::string mode = "aerial_strike";
    std::string morph_preset = "focused_athlete";
    std::string from_anim_state = "dive";
    std::string anim_state = "bicycle_kick";
    bool anim_once = true;
    std::string aerial_kind = "bicycle";
    float aerial_progress = 0.49f;
    float aerial_power = 0.88f;
    std::string gk_archetype = "dive";
    std::string gk_phase = "reach";
    float gk_progress = 0.62f;
    float smile_weight = 0.06f;
    float mouth_open_weight = 0.0f;

    /// "volley", "header", "scissor", "bicycle" or "half_volley".
    static bool is_valid_aerial_kind(std::string_view kind);
    /// "none", "dive", "spread", "smother", "kick_save", "high_parry", "central_block" or "penalty_center".
    static bool is_valid_gk_archetype(std::string_view archetype);
    /// The character studio at the morph preset and state as stored, the aerial kind and keeper archetype.
    std::string build_character_motion_route() const;

    bool operator==(const CharacterMotionMorphWorkspaceSnapshot&) const = default;
};

/// The career and club labs' records as the workspace holds them, one member per group.
struct CareerLabWorkspaces {
    /// A fresh document's records: each group's defaults, but for the groups that have always started from other
    /// values than their record's own (set in the constructor, each with why).
    CareerLabWorkspaces();

    CompetitionKitWorkspaceSnapshot competition_kit;
    FacilityCampusWorkspaceSnapshot facility_campus;
    ZuzadereViviWorkspaceSnapshot football_life;
    ClubEconomyWorkspaceSnapshot club_economy;
    BroadcastAnalyticsWorkspaceSnapshot broadcast_analytics;
    OnlineNetcodeWorkspaceSnapshot online_netcode;
    TransferScoutWorkspaceSnapshot transfer_scout;
    StadiumArchitectWorkspaceSnapshot stadium_architect;
    MediaPressWorkspaceSnapshot media_press;
    PlayerDevelopmentWorkspaceSnapshot player_development;
    CareerSimWorkspaceSnapshot career_sim;
    CalendarReplayWorkspaceSnapshot calendar_replay;
    ClubBuilderRecord club_builder;
    TacticsV3Record tactics_plan_v3;
    ManagerDisciplineRecord manager_discipline;
    AnimTuningWorkspaceSnapshot anim_tuning;
    SetPieceProbeWorkspaceSnapshot set_piece_probe;
    PlayStyleAdapterWorkspaceSnapshot play_style_adapter;
    MatchLabsWorkspaceSnapshot match_labs;
    StreetMatchConfigState street_match;  ///< the street match director's config
    CharacterMotionMorphWorkspaceSnapshot character_motion_morph;

    bool operator==(const CareerLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every career group under its key in the document object, replacing what was there.
void write_career_club_groups(nlohmann::json& document, const CareerLabWorkspaces& records);
/// Applies every career group that is present and an object onto its record; anything else is left alone.
void read_career_club_groups(const nlohmann::json& document, CareerLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
