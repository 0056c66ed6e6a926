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

#include "jov/motion/anim_tuning_record.h"
#include "jov/motion/character_motion_record.h"
#include "jov/rules/match_ai/set_piece_probe_record.h"
#include "jov/rules/career/calendar_replay_record.h"
#include "jov/rules/match_ai/street_match_config.h"
#include "jov/rules/club/club_builder_record.h"
#include "jov/rules/match_ai/match_labs_record.h"
#include "jov/rules/club/media_press_record.h"
#include "jov/rules/club/stadium_architect_record.h"
#include "jov/rules/tactics/manager_discipline_record.h"
#include "jov/rules/tactics/play_style_adapter_record.h"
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

/// The web game's address of the club builder lab for its record as the group holds it (`group_form` of the
/// record's table): the store or settings screen for those targets, else "index.html#career-builder".
std::string build_club_builder_route(const ClubBuilderRecord& group);

/// The web game's address of the stadium architect lab for its record as the group holds it (`group_form` of the
/// record's table): "index.html#career-stadium" for that target, else the stadium tour returning to it.
std::string build_stadium_route(const StadiumArchitectRecord& group);

/// The web game's address of the calendar and replay lab for its record as the group holds it (`group_form` of the
/// record's table): "index.html#career-calendar", or for the "moment" target the moment viewer at the angle (one
/// not listed giving "broadcast") and the speed held to 0.1..2 with two decimals (one that is not a number as 0.1).
std::string build_calendar_replay_route(const CalendarReplayRecord& group);

/// The web game's address of the media and press lab for its record as the group holds it (`group_form` of the
/// record's table): the notifications or football-life screen for those targets, else the club's social feed.
std::string build_media_route(const MediaPressRecord& group);

/// The web game's address of the tactics V3 lab for its record as the group holds it (`group_form` of the
/// record's table): the squad screen's tactics v3 view at the preset as stored (percent-encoded, not checked).
std::string build_tactics_v3_route(const TacticsV3Record& group);

/// The web game's address of the manager and discipline lab for its record as the group holds it (`group_form`
/// of the record's table): the live match with the action as stored (percent-encoded, not checked), skipping the
/// intro.
std::string build_manager_route(const ManagerDisciplineRecord& group);

/// The web game's address of the animation tuning lab for its record as the group holds it (`group_form` of the
/// record's table): the animation editor at the clip (percent-encoded, not checked), the speed (1 when it is none of
/// the editor's), the mirror switch and the AI motion switch, amount (held to 0..1, 0 when not finite) and seed (held
/// to 0..5).
std::string build_anim_editor_route(const AnimTuningRecord& group);

/// The web game's address of the set-piece probe lab for its record as the group holds it (`group_form` of the
/// record's table): the native set-piece lab at the kind as stored (percent-encoded, not checked), the away side, the
/// wall band of a free kick and the hold switch.
std::string build_setpiece_lab_route(const SetPieceProbeRecord& group);

/// The squad screen at the record's formation (one the adapter does not offer giving "4-3-3").
std::string build_adapter_route(const PlayStyleAdapterRecord& group);

/// The native match lab of the record as its group holds it: the kind's lab (a kind past the list giving the
/// tactical phase lab), the role profile's defence phase, and the tactical phase lab's case, run context (a value
/// past either list giving its first slug), box (held to 1..10) and seed (held to 0..9999999).
std::string build_match_lab_route(const MatchLabsRecord& group);

/// The web game's address of the street match lab for its config as the group holds it: the set-up screen with
/// size (held to 1..6), keeper, venue, goal size, mode and rules; a venue, goal size or mode outside what the
/// group accepts gives the screen's default.
std::string build_street_setup_route(const StreetMatchConfigState& group);

/// The character studio at the record's morph preset and state as stored, its aerial kind and keeper archetype (one
/// outside its list giving "bicycle" and "dive").
std::string build_character_motion_route(const CharacterMotionMorphRecord& group);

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
    StadiumArchitectRecord stadium_architect;  ///< the stadium architect's build and the lab's own screen
    MediaPressRecord media_press;  ///< the media director's values and the lab's own choices
    PlayerDevelopmentWorkspaceSnapshot player_development;
    CareerSimWorkspaceSnapshot career_sim;
    CalendarReplayRecord calendar_replay;  ///< the career calendar's day, the studio replay's angle and speed
    ClubBuilderRecord club_builder;
    TacticsV3Record tactics_plan_v3;
    ManagerDisciplineRecord manager_discipline;
    AnimTuningRecord anim_tuning;
    SetPieceProbeRecord set_piece_probe;
    PlayStyleAdapterRecord play_style_adapter;
    MatchLabsRecord match_labs;
    StreetMatchConfigState street_match;  ///< the street match director's config
    CharacterMotionMorphRecord character_motion_morph;

    bool operator==(const CareerLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every career group under its key in the document object, replacing what was there.
void write_career_club_groups(nlohmann::json& document, const CareerLabWorkspaces& records);
/// Applies every career group that is present and an object onto its record; anything else is left alone.
void read_career_club_groups(const nlohmann::json& document, CareerLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
