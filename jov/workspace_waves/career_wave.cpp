/*
 * Turns the career lab records into groups of one JSON document and back, and builds each record's
 * web address. serialize_career_lab_workspaces stores a write_group result under each key;
 * parse_career_lab_workspaces hands a group that is an object to the read_group overload of its
 * record, which changes the record in place. The word lists at the top feed the is_valid checks,
 * and many of those serve both a reader and a route builder. Route builders use only their own
 * record's fields, and many check them again, because a record can be filled without passing
 * through a reader.
 */
#include "jov/workspace_waves/career_wave.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "jov/workspace_waves/wave_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;

// Exact, case-sensitive match against a list; N is deduced, so lists of different lengths share
// this code. "League" does not match "league", and the empty text matches none of the lists below.
template <std::size_t N>
bool one_of(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

// The sizes of these lists are written out and must equal the number of words. A word too many
// does not compile, but a word too few leaves a default string_view at the end, which is empty,
// and one_of would then accept the empty text.
constexpr std::array<std::string_view, 3> kCompetitionFormats{"league", "cup", "nations"};
constexpr std::array<std::string_view, 3> kPresidentTiers{"normal", "basic", "ultra"};
// The first chapter is also the fallback of build_football_life_route, spelled out there as a
// literal, so renaming it means changing both places.
constexpr std::array<std::string_view, 6> kChapterIds{"ch1_street",       "ch2_scout",        "ch3_academy",
                                                      "ch4_senior_debut", "ch5_league_glory", "ch6_national_pride"};
constexpr std::array<std::string_view, 5> kTrainingFocuses{"pace", "passing", "stamina", "dribbling", "finishing"};
constexpr std::array<std::string_view, 6> kDepartments{"board",      "medical",     "technical",
                                                       "operations", "recruitment", "communications"};
// Every word but "hub" is appended as it stands to "index.html#career-" by
// build_career_screen_route, so a word added here becomes part of an address at once.
constexpr std::array<std::string_view, 7> kCareerScreens{"hub",     "club",     "squad",   "store",
                                                         "stadium", "finances", "training"};

// "slash" is repeated as a literal fallback in build_moment_viewer_route and has to stay in this
// list for that fallback to be an accepted word.
constexpr std::array<std::string_view, 4> kStingerVariants{"slash", "split", "shutter", "diamond"};
constexpr std::array<std::string_view, 2> kVenueModes{"stadium", "halisaha"};
// The word is stored on its own: no table here turns a preset into delay, jitter or loss, so
// adding one only widens what is_valid_preset accepts.
constexpr std::array<std::string_view, 7> kImpairmentPresets{"lan_zero",         "fiber_eu",     "wifi_home", "mobile_4g",
                                                             "intercontinental", "congested_3g", "custom"};
constexpr std::array<std::string_view, 2> kNetworkScopes{"direct-lan", "configured-relay"};
constexpr std::array<std::string_view, 2> kControlModes{"player", "manager"};
constexpr std::array<std::string_view, 2> kOnlineSides{"home", "away"};
// Only "career-online" is tested by build_online_route; "latency" is reached through the other
// branch.
constexpr std::array<std::string_view, 2> kOnlineTargets{"latency", "career-online"};
constexpr std::array<std::string_view, 4> kScoutRoles{"chief-scout", "youth-scout", "regional-scout",
                                                      "international-scout"};
constexpr std::array<std::string_view, 5> kRegionFocuses{"global", "turkey", "europe", "africa", "south-america"};
constexpr std::array<std::string_view, 4> kMarketScreens{"squad", "scouting", "transfers", "incoming-offers"};

// The empty corner is not a word of this list. is_mascot_or_empty adds it for the reader, so
// is_valid_mascot_id by itself refuses the empty text.
constexpr std::array<std::string_view, 5> kMascotIds{"live-lion", "live-eagle", "static-lion", "static-ball",
                                                     "static-eagle"};
constexpr std::array<std::string_view, 2> kStadiumTargets{"tour", "career-stadium"};
constexpr std::array<std::string_view, 4> kPostTypes{"match_result", "player_of_match", "announcement", "club_news"};
constexpr std::array<std::string_view, 3> kPressTones{"humble", "tactical", "ambitious"};
constexpr std::array<std::string_view, 8> kNotifCategories{"all",      "match",   "squad",    "contract",
                                                           "scouting", "finance", "facility", "system"};
constexpr std::array<std::string_view, 3> kMediaTargets{"social", "notifications", "football-life"};

// Separate from kTrainingFocuses above, which serves the football life record: "pace" is refused
// here and "attack" is refused there.
constexpr std::array<std::string_view, 4> kTrainingFocusAreas{"attack", "defense", "physical", "goalkeeper"};
constexpr std::array<std::string_view, 4> kIntensities{"rest", "light", "balanced", "intense"};
constexpr std::array<std::string_view, 4> kTemperaments{"mentor", "balanced", "specialist", "disciplinarian"};
constexpr std::array<std::string_view, 2> kDevelopmentTargets{"training", "development"};
constexpr std::array<std::string_view, 5> kIdentities{"balanced", "possession", "pressing", "counter", "direct"};
constexpr std::array<std::string_view, 3> kSimTargets{"hub", "fixtures", "league-table"};
// "broadcast" doubles as the fallback angle in build_calendar_replay_route, where it is written
// out again.
constexpr std::array<std::string_view, 5> kReplayAngles{"broadcast", "behind_goal", "tactical_high", "goal_line",
                                                        "spider_cam"};
constexpr std::array<std::string_view, 2> kCalendarTargets{"calendar", "moment"};

constexpr std::array<std::string_view, 3> kBuilderTargets{"store", "builder", "settings"};
constexpr std::array<std::string_view, 4> kMacroMoments{"settled-attack", "settled-defence", "attacking-transition",
                                                        "defensive-transition"};
constexpr std::array<std::string_view, 4> kTacticsPresets{"balanced", "tiki_taka", "gegenpress", "low_block_counter"};
constexpr std::array<std::string_view, 3> kTempos{"patient", "balanced", "fast"};
constexpr std::array<std::string_view, 3> kLineHeights{"low", "standard", "high"};
constexpr std::array<std::string_view, 4> kPressingIntensities{"low", "standard", "high", "all-out"};
constexpr std::array<std::string_view, 3> kPassingDirectness{"short", "mixed", "direct"};

constexpr std::array<std::string_view, 7> kManagerActions{"hold",
                                                          "chase-game",
                                                          "protect-lead",
                                                          "threat-response",
                                                          "conserve-energy",
                                                          "request-formation-review",
                                                          "request-substitution-review"};

// A relative clip path: 1..140 bytes, not starting at the root, never stepping up a folder.
bool is_clip_path(std::string_view path) {
    // The empty test must come first, since path[0] on an empty view is undefined. The last test
    // looks for two dots anywhere, not only as a folder step: "clips/run.glb" passes, while
    // "../run.glb" and "clips/run..glb" are both refused. The limit counts bytes, so a path with
    // non-ASCII letters reaches it with fewer than 140 characters.
    return !path.empty() && path.size() <= 140 && path[0] != '/' && path.find("..") == std::string_view::npos;
}

constexpr std::array<std::string_view, 6> kSetPieceKinds{"corner",   "kickoff",   "penalty",
                                                         "throw-in", "goal-kick", "free-kick"};
constexpr std::array<std::string_view, 4> kWallBands{"long", "close", "medium", "own-half"};
constexpr std::array<std::string_view, 2> kSetPieceSides{"home", "away"};
constexpr std::array<std::string_view, 4> kKeeperRestarts{"short", "flanks", "target", "mixed"};
constexpr std::array<std::string_view, 3> kFormations{"4-3-3", "4-4-2", "3-5-2"};
// "tactical-phase" has no test in build_match_lab_route: it is what remains after the other four
// kinds, and also the fallback for an unlisted one.
constexpr std::array<std::string_view, 5> kLabKinds{"kit", "set-piece", "role-profile", "tactical-phase",
                                                    "goalkeeper-press"};
constexpr std::array<std::string_view, 4> kAuditCases{"wide", "offside-line", "settled", "counter"};
constexpr std::array<std::string_view, 3> kRunContexts{"wide", "wide-loose", "central"};
constexpr std::array<std::string_view, 4> kStreetVenues{"turf-court", "street-cage", "asphalt-court",
                                                        "street-stadium"};
constexpr std::array<std::string_view, 4> kGoalSizes{"mini", "small", "medium", "full"};
constexpr std::array<std::string_view, 2> kStreetControls{"player", "team"};
constexpr std::array<std::string_view, 5> kBallPhysics{"modern-match", "futsal", "power-heavy", "training-light",
                                                       "retro-leather"};
constexpr std::array<std::string_view, 7> kPitchConditions{"pristine", "firm",        "dry",           "worn",
                                                           "muddy",    "muddy-heavy", "muddy-extreme"};
constexpr std::array<std::string_view, 6> kWeathers{"sunny",       "rain",        "rain-heavy",
                                                    "snow-light", "snow-normal", "snow-heavy"};
constexpr std::array<std::string_view, 3> kMotionModes{"aerial_strike", "gk_dive_ik", "facial_morph"};
constexpr std::array<std::string_view, 5> kMorphPresets{"neutral", "focused_athlete", "goal_roar", "veteran_jaw",
                                                        "youth_prodigy"};
constexpr std::array<std::string_view, 5> kAerialKinds{"volley", "header", "scissor", "bicycle", "half_volley"};
// "none" is a listed word, so build_character_motion_route sends it as it is; only an unlisted
// archetype becomes "dive".
constexpr std::array<std::string_view, 8> kGkArchetypes{"none",      "dive",       "spread",        "smother",
                                                        "kick_save", "high_parry", "central_block", "penalty_center"};
constexpr std::array<std::string_view, 6> kGkPhases{"plant", "launch", "reach", "impact", "land", "recover"};

// These one-argument wrappers are needed because read_enum is given a check that takes just the
// text, while one_of also needs its list. They cover words for which the records have no is_valid
// member here.
bool is_set_piece_side(std::string_view text) { return one_of(text, kSetPieceSides); }
bool is_keeper_restart(std::string_view text) { return one_of(text, kKeeperRestarts); }
bool is_run_context(std::string_view text) { return one_of(text, kRunContexts); }
bool is_goal_size(std::string_view text) { return one_of(text, kGoalSizes); }
bool is_street_control(std::string_view text) { return one_of(text, kStreetControls); }
bool is_pitch_condition(std::string_view text) { return one_of(text, kPitchConditions); }
bool is_weather(std::string_view text) { return one_of(text, kWeathers); }
bool is_motion_mode(std::string_view text) { return one_of(text, kMotionModes); }
bool is_morph_preset(std::string_view text) { return one_of(text, kMorphPresets); }
bool is_gk_phase(std::string_view text) { return one_of(text, kGkPhases); }

bool is_tempo(std::string_view text) { return one_of(text, kTempos); }
bool is_line_height(std::string_view text) { return one_of(text, kLineHeights); }
bool is_pressing_intensity(std::string_view text) { return one_of(text, kPressingIntensities); }
bool is_passing_directness(std::string_view text) { return one_of(text, kPassingDirectness); }

bool is_stadium_target(std::string_view target) { return one_of(target, kStadiumTargets); }

// A mascot slot takes a mascot id or the empty text (an empty corner).
bool is_mascot_or_empty(std::string_view text) {
    // is_valid_mascot_id refuses the empty text, so without the first test a saved empty corner
    // would fail its check on the way back in.
    return text.empty() || StadiumArchitectWorkspaceSnapshot::is_valid_mascot_id(text);
}

// All four corners go through this one function, so they accept the same words. Nothing compares
// the corners, so the same mascot may stand in several of them.
void read_mascot_field(const json& g, std::string_view key, std::string& field) {
    detail::read_enum(g, key, field, &is_mascot_or_empty);
}

// "@" and at least one more byte, each an ASCII letter, digit, "." or "_".
bool is_club_handle(std::string_view text) {
    // The size test comes first so that text[0] is read only when it exists; it also refuses a
    // bare "@".
    if (text.size() < 2 || text[0] != '@') return false;
    for (const char ch : text.substr(1)) {
        // Plain range comparisons do not depend on the locale and also hold where char is signed:
        // a byte of a non-ASCII letter is outside each range. "@jov_fc.1" passes, "@jov-fc" stops
        // at the hyphen.
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                        ch == '.' || ch == '_';
        if (!ok) return false;
    }
    return true;
}

bool is_online_side(std::string_view side) { return one_of(side, kOnlineSides); }

// Writers and readers of the groups, fields in record order.

json write_group(const CompetitionKitWorkspaceSnapshot& r) {
    // Each write_group has a read_group partner after it, and the quoted keys must be the same in
    // both: a key changed on one side is written but no longer found. The list of key and value
    // pairs becomes a JSON object; nlohmann's default object sorts its keys, so the order here
    // does not show in the saved text.
    return json{{"format", r.format},
                {"teamCount", r.team_count},
                {"seed", r.seed},
                {"competitionLabel", r.competition_label},
                {"homePattern", r.home_pattern},
                {"awayPattern", r.away_pattern},
                {"homeShirtHex", r.home_shirt_hex},
                {"homeShortsHex", r.home_shorts_hex},
                {"homeSocksHex", r.home_socks_hex},
                {"homePatternHex", r.home_pattern_hex},
                {"awayShirtHex", r.away_shirt_hex},
                {"awayShortsHex", r.away_shorts_hex},
                {"awaySocksHex", r.away_socks_hex},
                {"awayPatternHex", r.away_pattern_hex},
                {"autoResolveClash", r.auto_resolve_clash}};
}

// Changes the record in place, so its present values are the starting point for each field. The
// format has to be read before the count, because normalize_team_count needs the new format.
void read_group(const json& g, CompetitionKitWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "format", r.format, &CompetitionKitWorkspaceSnapshot::is_valid_format);
    // The count is held to the format as it stands now, whether or not a count came with the group.
    int count = r.team_count;
    // The raw number goes into the local and reaches the record only through normalize_team_count,
    // so a league count of 10 is stored as 8.
    read_rounded_number(g, "teamCount", count);
    // A stored cup of 32 whose group only changes the format to "nations" ends here with 8; a
    // league with a count of 12 ends with 16.
    r.team_count = CompetitionKitWorkspaceSnapshot::normalize_team_count(r.format, count);
    read_seed(g, "seed", r.seed);
    read_free_text(g, "competitionLabel", r.competition_label, 48);
    // Both kits share the bounds 0 to 13, so widening the range means changing two calls.
    read_rounded_int(g, "homePattern", r.home_pattern, 0, 13);
    read_rounded_int(g, "awayPattern", r.away_pattern, 0, 13);
    read_hex_color_field(g, "homeShirtHex", r.home_shirt_hex);
    read_hex_color_field(g, "homeShortsHex", r.home_shorts_hex);
    read_hex_color_field(g, "homeSocksHex", r.home_socks_hex);
    read_hex_color_field(g, "homePatternHex", r.home_pattern_hex);
    read_hex_color_field(g, "awayShirtHex", r.away_shirt_hex);
    read_hex_color_field(g, "awayShortsHex", r.away_shorts_hex);
    read_hex_color_field(g, "awaySocksHex", r.away_socks_hex);
    read_hex_color_field(g, "awayPatternHex", r.away_pattern_hex);
    read_switch(g, "autoResolveClash", r.auto_resolve_clash);
}

json write_group(const FacilityCampusWorkspaceSnapshot& r) {
    return json{{"unlockedFloors", r.unlocked_floors},
                {"activeFloor", r.active_floor},
                {"cutawayFloor", r.cutaway_floor},
                {"showRoof", r.show_roof},
                {"includeTrainingPitch", r.include_training_pitch},
                {"presidentOfficeTier", r.president_office_tier},
                {"focusRoomId", r.focus_room_id},
                {"activeMinigameId", r.active_minigame_id}};
}

// unlockedFloors is a count from 1 to 4, while activeFloor goes from 0 to 3 and cutawayFloor from
// 0 to 4. Each has its own bounds and none is compared with the others, so an active floor of 3
// can stand beside one unlocked floor.
void read_group(const json& g, FacilityCampusWorkspaceSnapshot& r) {
    using namespace detail;
    read_rounded_int(g, "unlockedFloors", r.unlocked_floors, 1, 4);
    read_rounded_int(g, "activeFloor", r.active_floor, 0, 3);
    read_rounded_int(g, "cutawayFloor", r.cutaway_floor, 0, 4);
    read_switch(g, "showRoof", r.show_roof);
    read_switch(g, "includeTrainingPitch", r.include_training_pitch);
    read_enum(g, "presidentOfficeTier", r.president_office_tier,
              &FacilityCampusWorkspaceSnapshot::is_valid_president_tier);
    // Both ids go through read_identifier_field without a word list, so this code does not know
    // which rooms or activities exist; build_facility_tour_route encodes them for that reason.
    read_identifier_field(g, "focusRoomId", r.focus_room_id);
    read_identifier_field(g, "activeMinigameId", r.active_minigame_id);
}

json write_group(const ZuzadereViviWorkspaceSnapshot& r) {
    return json{{"chapterId", r.chapter_id},         {"episodeId", r.episode_id},
                {"heightCm", r.height_cm},           {"weightKg", r.weight_kg},
                {"trainingFocus", r.training_focus}, {"coachTrust", r.coach_trust},
                {"fanReputation", r.fan_reputation}, {"teamChemistry", r.team_chemistry},
                {"playerMorale", r.player_morale},   {"hasCoach", r.has_coach},
                {"hasDoctor", r.has_doctor}};
}

// The two body measures have their own ranges, 168 to 198 and 60 to 95, and the four ratings share
// 0 to 100. The bounds stand only on this side, because the writer stores the fields as they are.
void read_group(const json& g, ZuzadereViviWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "chapterId", r.chapter_id, &ZuzadereViviWorkspaceSnapshot::is_valid_chapter_id);
    read_identifier_field(g, "episodeId", r.episode_id);
    read_rounded_int(g, "heightCm", r.height_cm, 168, 198);
    read_rounded_int(g, "weightKg", r.weight_kg, 60, 95);
    read_enum(g, "trainingFocus", r.training_focus, &ZuzadereViviWorkspaceSnapshot::is_valid_training_focus);
    read_rounded_int(g, "coachTrust", r.coach_trust, 0, 100);
    read_rounded_int(g, "fanReputation", r.fan_reputation, 0, 100);
    read_rounded_int(g, "teamChemistry", r.team_chemistry, 0, 100);
    read_rounded_int(g, "playerMorale", r.player_morale, 0, 100);
    read_switch(g, "hasCoach", r.has_coach);
    read_switch(g, "hasDoctor", r.has_doctor);
}

json write_group(const ClubEconomyWorkspaceSnapshot& r) {
    return json{{"divisionLevel", r.division_level},
                {"month", r.month},
                {"stadiumCapacity", r.stadium_capacity},
                {"ticketPrice", r.ticket_price},
                {"teamOverall", r.team_overall},
                {"opponentStrength", r.opponent_strength},
                {"liveMascotCount", r.live_mascot_count},
                {"activeDepartment", r.active_department},
                {"focusRoleId", r.focus_role_id},
                {"careerScreen", r.career_screen},
                {"hasStadium", r.has_stadium},
                {"hasTrainingGround", r.has_training_ground},
                {"hasClubMarket", r.has_club_market},
                {"hasClubRestaurant", r.has_club_restaurant},
                {"hasSponsorships", r.has_sponsorships},
                {"hasYouthCenter", r.has_youth_center}};
}

void read_group(const json& g, ClubEconomyWorkspaceSnapshot& r) {
    using namespace detail;
    read_rounded_int(g, "divisionLevel", r.division_level, 1, 5);
    read_rounded_int(g, "month", r.month, 1, 12);
    // Here the capacity is a plain range, so 1000 seats can stand; the stadium architect record
    // passes its seats through normalize_capacity instead, which makes 900 of them.
    read_rounded_int(g, "stadiumCapacity", r.stadium_capacity, 600, 2000);
    read_rounded_int(g, "ticketPrice", r.ticket_price, 1, 40);
    read_rounded_int(g, "teamOverall", r.team_overall, 40, 99);
    read_rounded_int(g, "opponentStrength", r.opponent_strength, 1, 5);
    read_rounded_int(g, "liveMascotCount", r.live_mascot_count, 0, 4);
    read_enum(g, "activeDepartment", r.active_department, &ClubEconomyWorkspaceSnapshot::is_valid_department);
    read_identifier_field(g, "focusRoleId", r.focus_role_id);
    read_enum(g, "careerScreen", r.career_screen, &ClubEconomyWorkspaceSnapshot::is_valid_career_screen);
    read_switch(g, "hasStadium", r.has_stadium);
    read_switch(g, "hasTrainingGround", r.has_training_ground);
    read_switch(g, "hasClubMarket", r.has_club_market);
    read_switch(g, "hasClubRestaurant", r.has_club_restaurant);
    read_switch(g, "hasSponsorships", r.has_sponsorships);
    read_switch(g, "hasYouthCenter", r.has_youth_center);
}

json write_group(const BroadcastAnalyticsWorkspaceSnapshot& r) {
    using detail::finite_or;
    // The second argument of finite_or is the low end of the range the reader uses for the same
    // field: 3.5 for the rating and 0 for the two others. JSON has no number for NaN or infinity,
    // and nlohmann would dump either as null, which carries no number to read back.
    return json{{"stingerVariant", r.stinger_variant},
                {"stingerAutoCycle", r.stinger_auto_cycle},
                {"stingerHoldMs", r.stinger_hold_ms},
                {"showShotMap", r.show_shot_map},
                {"showRatingsHud", r.show_ratings_hud},
                {"showLowerThird", r.show_lower_third},
                {"lowerThirdHeadline", r.lower_third_headline},
                {"venueMode", r.venue_mode},
                {"homeXg", finite_or(r.home_xg, 0.0f)},
                {"awayXg", finite_or(r.away_xg, 0.0f)},
                {"mvpName", r.mvp_name},
                {"mvpRating", finite_or(r.mvp_rating, 3.5f)}};
}

void read_group(const json& g, BroadcastAnalyticsWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "stingerVariant", r.stinger_variant, &BroadcastAnalyticsWorkspaceSnapshot::is_valid_stinger_variant);
    read_switch(g, "stingerAutoCycle", r.stinger_auto_cycle);
    read_rounded_int(g, "stingerHoldMs", r.stinger_hold_ms, 0, 1000);
    read_switch(g, "showShotMap", r.show_shot_map);
    read_switch(g, "showRatingsHud", r.show_ratings_hud);
    read_switch(g, "showLowerThird", r.show_lower_third);
    // Free text has a length limit instead of a word list: 96 here, 40 for the player name below.
    read_free_text(g, "lowerThirdHeadline", r.lower_third_headline, 96);
    read_enum(g, "venueMode", r.venue_mode, &BroadcastAnalyticsWorkspaceSnapshot::is_valid_venue_mode);
    read_fraction(g, "homeXg", r.home_xg, 0.0f, 15.0f);
    read_fraction(g, "awayXg", r.away_xg, 0.0f, 15.0f);
    read_free_text(g, "mvpName", r.mvp_name, 40);
    // The low bound 3.5 must stay in step with the fallback in the writer above, or a rating that
    // is not finite would be saved outside this range.
    read_fraction(g, "mvpRating", r.mvp_rating, 3.5f, 10.0f);
}

json write_group(const OnlineNetcodeWorkspaceSnapshot& r) {
    using detail::finite_or;
    // Only the three float values can be non-finite; the input delay is a whole number of frames
    // and goes out unchanged.
    return json{{"impairmentPreset", r.impairment_preset},
                {"baseRttMs", finite_or(r.base_rtt_ms, 0.0f)},
                {"jitterMs", finite_or(r.jitter_ms, 0.0f)},
                {"packetLossPct", finite_or(r.packet_loss_pct, 0.0f)},
                {"inputDelayFrames", r.input_delay_frames},
                {"clockSyncEnabled", r.clock_sync_enabled},
                {"networkScope", r.network_scope},
                {"controlMode", r.control_mode},
                {"side", r.side},
                {"targetScreen", r.target_screen}};
}

// The preset is one field among equals: reading "impairmentPreset" does not touch delay, jitter or
// loss. A document that names a new preset must carry its three values as well, or the record
// keeps the old ones beside the new word.
void read_group(const json& g, OnlineNetcodeWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "impairmentPreset", r.impairment_preset, &OnlineNetcodeWorkspaceSnapshot::is_valid_preset);
    read_fraction(g, "baseRttMs", r.base_rtt_ms, 0.0f, 450.0f);
    read_fraction(g, "jitterMs", r.jitter_ms, 0.0f, 120.0f);
    read_fraction(g, "packetLossPct", r.packet_loss_pct, 0.0f, 25.0f);
    read_rounded_int(g, "inputDelayFrames", r.input_delay_frames, 1, 6);
    read_switch(g, "clockSyncEnabled", r.clock_sync_enabled);
    read_enum(g, "networkScope", r.network_scope, &OnlineNetcodeWorkspaceSnapshot::is_valid_network_scope);
    read_enum(g, "controlMode", r.control_mode, &OnlineNetcodeWorkspaceSnapshot::is_valid_control_mode);
    read_enum(g, "side", r.side, &is_online_side);
    read_enum(g, "targetScreen", r.target_screen, &OnlineNetcodeWorkspaceSnapshot::is_valid_target_screen);
}

json write_group(const TransferScoutWorkspaceSnapshot& r) {
    return json{{"scoutRoleId", r.scout_role_id},
                {"scoutQuality", r.scout_quality},
                {"baseAccuracyPct", r.base_accuracy_pct},
                {"baseCandidateCapacity", r.base_candidate_capacity},
                {"regionFocus", r.region_focus},
                {"transferBudget", r.transfer_budget},
                {"marketScreen", r.market_screen}};
}

// The keys, bounds and words match the rows of kTransferScoutFields, which describe the same group
// "transferScout". A change to one of the two alone would let them accept different values, for
// example a scout quality outside 40 to 99.
void read_group(const json& g, TransferScoutWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "scoutRoleId", r.scout_role_id, &TransferScoutWorkspaceSnapshot::is_valid_scout_role);
    read_rounded_int(g, "scoutQuality", r.scout_quality, 40, 99);
    read_rounded_int(g, "baseAccuracyPct", r.base_accuracy_pct, 40, 95);
    read_rounded_int(g, "baseCandidateCapacity", r.base_candidate_capacity, 1, 20);
    read_enum(g, "regionFocus", r.region_focus, &TransferScoutWorkspaceSnapshot::is_valid_region_focus);
    read_rounded_int(g, "transferBudget", r.transfer_budget, 0, 10000000);
    read_enum(g, "marketScreen", r.market_screen, &TransferScoutWorkspaceSnapshot::is_valid_market_screen);
}

json write_group(const StadiumArchitectWorkspaceSnapshot& r) {
    return json{{"seatCapacity", r.seat_capacity}, {"seatColorHex", r.seat_color_hex},
                {"lineQuality", r.line_quality},   {"mascotNw", r.mascot_nw},
                {"mascotNe", r.mascot_ne},         {"mascotSw", r.mascot_sw},
                {"mascotSe", r.mascot_se},         {"budget", r.budget},
                {"targetRoute", r.target_route}};
}

void read_group(const json& g, StadiumArchitectWorkspaceSnapshot& r) {
    using namespace detail;
    // Seats are read into a local first, so that the record receives only one of the four sizes
    // normalize_capacity returns. Without a number in the group the stored capacity is left as it
    // is; 1000 seats become 900.
    if (int seats = 0; read_rounded_number(g, "seatCapacity", seats))
        r.seat_capacity = StadiumArchitectWorkspaceSnapshot::normalize_capacity(seats);
    read_hex_color_field(g, "seatColorHex", r.seat_color_hex);
    read_rounded_int(g, "lineQuality", r.line_quality, 0, 100);
    read_mascot_field(g, "mascotNw", r.mascot_nw);
    read_mascot_field(g, "mascotNe", r.mascot_ne);
    read_mascot_field(g, "mascotSw", r.mascot_sw);
    read_mascot_field(g, "mascotSe", r.mascot_se);
    read_rounded_int(g, "budget", r.budget, 0, 10000000);
    read_enum(g, "targetRoute", r.target_route, &is_stadium_target);
}

json write_group(const MediaPressWorkspaceSnapshot& r) {
    return json{{"clubHandle", r.club_handle},
                {"verified", r.verified},
                {"followers", r.followers},
                {"postType", r.post_type},
                {"pressTone", r.press_tone},
                {"notifCategory", r.notif_category},
                {"unreadNotifications", r.unread_notifications},
                {"weeklySponsorshipIncome", r.weekly_sponsorship_income},
                {"latestHeadline", r.latest_headline},
                {"targetScreen", r.target_screen}};
}

void read_group(const json& g, MediaPressWorkspaceSnapshot& r) {
    using namespace detail;
    // The handle is the one text in this group with both a length limit and a check. Text such as
    // "jov" has no "@" and does not pass is_club_handle.
    read_cut_checked(g, "clubHandle", r.club_handle, 32, &is_club_handle);
    read_switch(g, "verified", r.verified);
    read_rounded_int(g, "followers", r.followers, 0, 50000000);
    read_enum(g, "postType", r.post_type, &MediaPressWorkspaceSnapshot::is_valid_post_type);
    read_enum(g, "pressTone", r.press_tone, &MediaPressWorkspaceSnapshot::is_valid_press_tone);
    read_enum(g, "notifCategory", r.notif_category, &MediaPressWorkspaceSnapshot::is_valid_notif_category);
    read_rounded_int(g, "unreadNotifications", r.unread_notifications, 0, 999);
    read_rounded_int(g, "weeklySponsorshipIncome", r.weekly_sponsorship_income, 0, 1000000);
    read_free_text(g, "latestHeadline", r.latest_headline, 120);
    read_enum(g, "targetScreen", r.target_screen, &MediaPressWorkspaceSnapshot::is_valid_target_screen);
}

json write_group(const PlayerDevelopmentWorkspaceSnapshot& r) {
    return json{{"focus", r.focus},
                {"intensity", r.intensity},
                {"coachTemperament", r.coach_temperament},
                {"hasTrainingGround", r.has_training_ground},
                {"hasGym", r.has_gym},
                {"renderLodBias", detail::finite_or(r.render_lod_bias, 0.4f)},
                {"targetScreen", r.target_screen}};
}

void read_group(const json& g, PlayerDevelopmentWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "focus", r.focus, &PlayerDevelopmentWorkspaceSnapshot::is_valid_focus);
    read_enum(g, "intensity", r.intensity, &PlayerDevelopmentWorkspaceSnapshot::is_valid_intensity);
    read_enum(g, "coachTemperament", r.coach_temperament, &PlayerDevelopmentWorkspaceSnapshot::is_valid_temperament);
    read_switch(g, "hasTrainingGround", r.has_training_ground);
    read_switch(g, "hasGym", r.has_gym);
    // The low bound 0.4 appears again as the writer's finite_or fallback, so a bias that is not
    // finite is saved as the smallest one in this range.
    read_fraction(g, "renderLodBias", r.render_lod_bias, 0.4f, 2.2f);
    read_enum(g, "targetScreen", r.target_screen, &PlayerDevelopmentWorkspaceSnapshot::is_valid_target_screen);
}

json write_group(const CareerSimWorkspaceSnapshot& r) {
    return json{{"divisionLevel", r.division_level}, {"homeIdentity", r.home_identity},
                {"awayIdentity", r.away_identity},   {"matchday", r.matchday},
                {"seed", r.seed},                    {"targetScreen", r.target_screen}};
}

void read_group(const json& g, CareerSimWorkspaceSnapshot& r) {
    using namespace detail;
    read_rounded_int(g, "divisionLevel", r.division_level, 1, 5);
    // Both sides are checked against the same identity list and are not compared, so a match may
    // have the same identity twice.
    read_enum(g, "homeIdentity", r.home_identity, &CareerSimWorkspaceSnapshot::is_valid_identity);
    read_enum(g, "awayIdentity", r.away_identity, &CareerSimWorkspaceSnapshot::is_valid_identity);
    // Matchday 0 is within the range, so code that uses it as a position or a divisor cannot
    // assume that it starts at 1.
    read_rounded_int(g, "matchday", r.matchday, 0, 38);
    read_seed(g, "seed", r.seed);
    read_enum(g, "targetScreen", r.target_screen, &CareerSimWorkspaceSnapshot::is_valid_target_screen);
}

json write_group(const CalendarReplayWorkspaceSnapshot& r) {
    return json{{"season", r.season},
                {"totalMatchdays", r.total_matchdays},
                {"elapsedDays", r.elapsed_days},
                {"replayAngle", r.replay_angle},
                {"replaySpeed", detail::finite_or(r.replay_speed, 0.1f)},
                {"targetScreen", r.target_screen}};
}

// The season starts at 1, while elapsed days start at 0 and run to 10000. Total matchdays and
// elapsed days are bounded apart, so this reader does not cut the days to the length of the
// season.
void read_group(const json& g, CalendarReplayWorkspaceSnapshot& r) {
    using namespace detail;
    read_rounded_int(g, "season", r.season, 1, 25);
    read_rounded_int(g, "totalMatchdays", r.total_matchdays, 6, 46);
    read_rounded_int(g, "elapsedDays", r.elapsed_days, 0, 10000);
    read_enum(g, "replayAngle", r.replay_angle, &CalendarReplayWorkspaceSnapshot::is_valid_replay_angle);
    read_fraction(g, "replaySpeed", r.replay_speed, 0.1f, 2.0f);
    read_enum(g, "targetScreen", r.target_screen, &CalendarReplayWorkspaceSnapshot::is_valid_target_screen);
}

json write_group(const ClubBuilderWorkspaceSnapshot& r) {
    return json{{"clubName", r.club_name},           {"homeShirtHex", r.home_shirt_hex},
                {"homeShortsHex", r.home_shorts_hex}, {"awayShirtHex", r.away_shirt_hex},
                {"thirdShirtHex", r.third_shirt_hex}, {"startingBudget", r.starting_budget},
                {"ownedCount", r.owned_count},        {"targetScreen", r.target_screen}};
}

void read_group(const json& g, ClubBuilderWorkspaceSnapshot& r) {
    using namespace detail;
    read_free_text(g, "clubName", r.club_name, 48);
    read_hex_color_field(g, "homeShirtHex", r.home_shirt_hex);
    read_hex_color_field(g, "homeShortsHex", r.home_shorts_hex);
    read_hex_color_field(g, "awayShirtHex", r.away_shirt_hex);
    read_hex_color_field(g, "thirdShirtHex", r.third_shirt_hex);
    // The limit is 50000000 here but 10000000 in the transfer scout and stadium architect groups,
    // so a budget copied over from this record can be larger than those accept.
    read_rounded_int(g, "startingBudget", r.starting_budget, 0, 50000000);
    read_rounded_int(g, "ownedCount", r.owned_count, 0, 32);
    read_enum(g, "targetScreen", r.target_screen, &ClubBuilderWorkspaceSnapshot::is_valid_target_screen);
}

json write_group(const TacticsPlanV3Schema5Snapshot& r) {
    // The version is written as the record holds it, while the reader sets it to 5 without looking
    // at this key, so a different number saved here does not come back.
    return json{{"schemaVersion", r.schema_version},
                {"activeMoment", r.active_moment},
                {"presetId", r.preset_id},
                {"focusArchetype", r.focus_archetype},
                {"tempo", r.tempo},
                {"lineHeight", r.line_height},
                {"pressingIntensity", r.pressing_intensity},
                {"passingDirectness", r.passing_directness},
                {"offsideTrap", r.offside_trap}};
}

void read_group(const json& g, TacticsPlanV3Schema5Snapshot& r) {
    using namespace detail;
    r.schema_version = 5;  // the group is read as schema 5 whatever version it names
    read_enum(g, "activeMoment", r.active_moment, &TacticsPlanV3Schema5Snapshot::is_valid_moment);
    read_enum(g, "presetId", r.preset_id, &TacticsPlanV3Schema5Snapshot::is_valid_preset);
    // The archetype has no word list here: its length is bounded by 1 and 40, and a misspelled
    // name is not noticed at this point.
    read_whole_text(g, "focusArchetype", r.focus_archetype, 1, 40);
    read_enum(g, "tempo", r.tempo, &is_tempo);
    read_enum(g, "lineHeight", r.line_height, &is_line_height);
    read_enum(g, "pressingIntensity", r.pressing_intensity, &is_pressing_intensity);
    read_enum(g, "passingDirectness", r.passing_directness, &is_passing_directness);
    read_switch(g, "offsideTrap", r.offside_trap);
}

json write_group(const ManagerDisciplineWorkspaceSnapshot& r) {
    return json{{"lastAction", r.last_action},
                {"evidenceQuality", detail::finite_or(r.evidence_quality, 0.0f)},
                {"cooldownMs", r.cooldown_ms},
                {"substitutionsUsed", r.substitutions_used},
                {"yellowCards", r.yellow_cards},
                {"redCards", r.red_cards},
                {"ownerSubLocked", r.owner_sub_locked}};
}

void read_group(const json& g, ManagerDisciplineWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "lastAction", r.last_action, &ManagerDisciplineWorkspaceSnapshot::is_valid_action);
    read_fraction(g, "evidenceQuality", r.evidence_quality, 0.0f, 1.0f);
    // From this group on, whole numbers go through read_truncated_int, where the groups above use
    // read_rounded_int. The two are not to be swapped without checking what a fraction in a
    // document then gives.
    read_truncated_int(g, "cooldownMs", r.cooldown_ms, 30000, 180000);
    read_truncated_int(g, "substitutionsUsed", r.substitutions_used, 0, 3);
    read_truncated_int(g, "yellowCards", r.yellow_cards, 0, 11);
    read_truncated_int(g, "redCards", r.red_cards, 0, 5);
    read_switch(g, "ownerSubLocked", r.owner_sub_locked);
}

json write_group(const AnimTuningWorkspaceSnapshot& r) {
    using detail::finite_or;
    // Two fallbacks differ from the low end used for the other fields: the speed falls back to 1,
    // because it must be one of the listed speeds, and the end of the window to 1, the highest end
    // the reader allows.
    return json{{"clipPath", r.clip_path},
                {"speed", finite_or(r.speed, 1.0f)},
                {"mirrored", r.mirrored},
                {"symmetry", r.symmetry},
                {"aiMotionEnabled", r.ai_motion_enabled},
                {"aiMotionAmount", finite_or(r.ai_motion_amount, 0.0f)},
                {"aiMotionSeed", r.ai_motion_seed},
                {"aiMotionClass", r.ai_motion_class},
                {"windowStart", finite_or(r.window_start, 0.0f)},
                {"windowEnd", finite_or(r.window_end, 1.0f)},
                {"windowFeather", finite_or(r.window_feather, 0.0f)},
                {"activeOffsets", r.active_offsets}};
}

void read_group(const json& g, AnimTuningWorkspaceSnapshot& r) {
    using namespace detail;
    // The helper used for word lists also serves here, since it needs only a yes or no about the
    // text; is_clip_path tests the form of the path, not whether the clip exists.
    read_enum(g, "clipPath", r.clip_path, &is_clip_path);
    // A speed is accepted or refused, never clamped: 0.75 lies between two listed speeds and
    // leaves the record's speed alone, while 0.50005 is within the tolerance and is stored as
    // read.
    if (float speed = 0.0f; read_float_number(g, "speed", speed) && AnimTuningWorkspaceSnapshot::is_valid_speed(speed))
        r.speed = speed;
    read_switch(g, "mirrored", r.mirrored);
    read_switch(g, "symmetry", r.symmetry);
    read_switch(g, "aiMotionEnabled", r.ai_motion_enabled);
    read_fraction(g, "aiMotionAmount", r.ai_motion_amount, 0.0f, 1.0f);
    // The bounds 0 and 5 are repeated in the clamp of build_anim_editor_route; raising the limit
    // here alone would make the address show a different seed from the one stored.
    read_truncated_int(g, "aiMotionSeed", r.ai_motion_seed, 0, 5);
    read_truncated_int(g, "aiMotionClass", r.ai_motion_class, 1, 13);
    // The bound 0.99 leaves room for the gap of 0.01 that follows: at the latest start the lowest
    // end is 1.0, still inside the range.
    read_fraction(g, "windowStart", r.window_start, 0.0f, 0.99f);
    // The end is held above the start as it stands now (read just before, or kept).
    if (float end = 0.0f; read_float_number(g, "windowEnd", end)) {
        const float lo = r.window_start + 0.01f;
        // With a start of 0.4, lo is 0.41: an end of 0.2 becomes 0.41, 0.7 is kept and 1.5 becomes
        // 1. The finite test is needed because comparisons with NaN are false and would let it
        // through; an infinite end takes lo as well, not 1.
        r.window_end = !std::isfinite(end) || end < lo ? lo : (end > 1.0f ? 1.0f : end);
    }
    read_fraction(g, "windowFeather", r.window_feather, 0.0f, 0.5f);
    read_truncated_int(g, "activeOffsets", r.active_offsets, 0, 39);
}

json write_group(const SetPieceProbeWorkspaceSnapshot& r) {
    using detail::finite_or;
    // The low ends are not zero here: a launch speed that is not finite is saved as 8, and a side
    // spin as -60, the far end of its range, not as no spin.
    return json{{"kind", r.kind},
                {"side", r.side},
                {"wallBand", r.wall_band},
                {"keeperRestart", r.keeper_restart},
                {"wallCount", r.wall_count},
                {"launchSpeedMps", finite_or(r.launch_speed_mps, 8.0f)},
                {"sidespinRadS", finite_or(r.sidespin_rad_s, -60.0f)},
                {"contactFrame", r.contact_frame},
                {"hold", r.hold}};
}

// wallBand and wallCount are read whatever the kind is, so a corner can carry them;
// build_setpiece_lab_route decides that only a free kick shows its band.
void read_group(const json& g, SetPieceProbeWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "kind", r.kind, &SetPieceProbeWorkspaceSnapshot::is_valid_kind);
    read_enum(g, "side", r.side, &is_set_piece_side);
    read_enum(g, "wallBand", r.wall_band, &SetPieceProbeWorkspaceSnapshot::is_valid_wall_band);
    read_enum(g, "keeperRestart", r.keeper_restart, &is_keeper_restart);
    read_truncated_int(g, "wallCount", r.wall_count, 0, 6);
    read_fraction(g, "launchSpeedMps", r.launch_speed_mps, 8.0f, 40.0f);
    read_fraction(g, "sidespinRadS", r.sidespin_rad_s, -60.0f, 60.0f);
    read_truncated_int(g, "contactFrame", r.contact_frame, 6, 180);
    read_switch(g, "hold", r.hold);
}

json write_group(const PlayStyleAdapterWorkspaceSnapshot& r) {
    return json{{"formation", r.formation},
                {"focusPlayingStyle", r.focus_playing_style},
                {"focusPlayStyle", r.focus_play_style},
                {"activePlayStyleCount", r.active_play_style_count},
                {"totalAffinityCost", r.total_affinity_cost},
                {"preserveSquadOrder", r.preserve_squad_order}};
}

void read_group(const json& g, PlayStyleAdapterWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "formation", r.formation, &PlayStyleAdapterWorkspaceSnapshot::is_valid_formation);
    // focusPlayingStyle and focusPlayStyle are separate texts under separate keys. Swapping them
    // would raise no error, because both have the limits 1 to 48 and no word list.
    read_whole_text(g, "focusPlayingStyle", r.focus_playing_style, 1, 48);
    read_whole_text(g, "focusPlayStyle", r.focus_play_style, 1, 48);
    // The count and the cost are bounded apart, by 30 and 66; neither is worked out from the other
    // here.
    read_truncated_int(g, "activePlayStyleCount", r.active_play_style_count, 0, 30);
    read_truncated_int(g, "totalAffinityCost", r.total_affinity_cost, 0, 66);
    read_switch(g, "preserveSquadOrder", r.preserve_squad_order);
}

json write_group(const MatchLabsWorkspaceSnapshot& r) {
    return json{{"labKind", r.lab_kind},
                {"auditCase", r.audit_case},
                {"runContext", r.run_context},
                {"gameplayPreset", r.gameplay_preset},
                {"roleProfileDefensive", r.role_profile_defensive},
                {"playersInBox", r.players_in_box},
                {"auditSeed", r.audit_seed},
                {"targetSpeed", r.target_speed},
                {"gkLineDistanceBias", detail::finite_or(r.gk_line_distance_bias, -2.0f)}};
}

void read_group(const json& g, MatchLabsWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "labKind", r.lab_kind, &MatchLabsWorkspaceSnapshot::is_valid_lab_kind);
    read_enum(g, "auditCase", r.audit_case, &MatchLabsWorkspaceSnapshot::is_valid_audit_case);
    read_enum(g, "runContext", r.run_context, &is_run_context);
    read_whole_text(g, "gameplayPreset", r.gameplay_preset, 1, 40);
    read_switch(g, "roleProfileDefensive", r.role_profile_defensive);
    // The ranges of playersInBox and auditSeed are repeated as clamps in build_match_lab_route, so
    // a wider range here does not show in the address until those are widened too.
    read_truncated_int(g, "playersInBox", r.players_in_box, 1, 10);
    read_truncated_int(g, "auditSeed", r.audit_seed, 0, 9999999);
    read_truncated_int(g, "targetSpeed", r.target_speed, 1, 24);
    // The range lies on both sides of zero, and the writer falls back to its low end, so a bias
    // that is not finite is saved as -2 and not as a neutral 0.
    read_fraction(g, "gkLineDistanceBias", r.gk_line_distance_bias, -2.0f, 2.0f);
}

json write_group(const StreetMatchWorkspaceSnapshot& r) {
    return json{{"sideSize", r.side_size},
                {"goalkeeperEnabled", r.goalkeeper_enabled},
                {"venueId", r.venue_id},
                {"goalSize", r.goal_size},
                {"controlMode", r.control_mode},
                {"useZuzadereViviPlayer", r.use_zuzadere_vivi_player},
                {"offside", r.offside},
                {"throwIns", r.throw_ins},
                {"ballPhysicsId", r.ball_physics_id},
                {"pitchCondition", r.pitch_condition},
                {"weatherId", r.weather_id}};
}

// venueId and ballPhysicsId are checked by members of the record, the other words by the local
// wrappers. Both kinds end in one_of, so the result does not depend on which is used.
void read_group(const json& g, StreetMatchWorkspaceSnapshot& r) {
    using namespace detail;
    read_truncated_int(g, "sideSize", r.side_size, 1, 6);
    read_switch(g, "goalkeeperEnabled", r.goalkeeper_enabled);
    read_enum(g, "venueId", r.venue_id, &StreetMatchWorkspaceSnapshot::is_valid_venue_id);
    read_enum(g, "goalSize", r.goal_size, &is_goal_size);
    read_enum(g, "controlMode", r.control_mode, &is_street_control);
    read_switch(g, "useZuzadereViviPlayer", r.use_zuzadere_vivi_player);
    read_switch(g, "offside", r.offside);
    read_switch(g, "throwIns", r.throw_ins);
    read_enum(g, "ballPhysicsId", r.ball_physics_id, &StreetMatchWorkspaceSnapshot::is_valid_ball_physics_id);
    read_enum(g, "pitchCondition", r.pitch_condition, &is_pitch_condition);
    read_enum(g, "weatherId", r.weather_id, &is_weather);
}

json write_group(const CharacterMotionMorphWorkspaceSnapshot& r) {
    using detail::finite_or;
    return json{{"mode", r.mode},
                {"morphPreset", r.morph_preset},
                {"fromAnimState", r.from_anim_state},
                {"animState", r.anim_state},
                {"animOnce", r.anim_once},
                {"aerialKind", r.aerial_kind},
                {"aerialProgress", finite_or(r.aerial_progress, 0.0f)},
                {"aerialPower", finite_or(r.aerial_power, 0.35f)},
                {"gkArchetype", r.gk_archetype},
                {"gkPhase", r.gk_phase},
                {"gkProgress", finite_or(r.gk_progress, 0.0f)},
                {"smileWeight", finite_or(r.smile_weight, -1.0f)},
                {"mouthOpenWeight", finite_or(r.mouth_open_weight, -1.0f)}};
}

// The aerial and goalkeeper fields are read whatever the mode says, so a document that only
// changes the mode leaves the values of the other modes in place.
void read_group(const json& g, CharacterMotionMorphWorkspaceSnapshot& r) {
    using namespace detail;
    read_enum(g, "mode", r.mode, &is_motion_mode);
    read_enum(g, "morphPreset", r.morph_preset, &is_morph_preset);
    read_whole_text(g, "fromAnimState", r.from_anim_state, 1, 48);
    read_whole_text(g, "animState", r.anim_state, 1, 48);
    read_switch(g, "animOnce", r.anim_once);
    read_enum(g, "aerialKind", r.aerial_kind, &CharacterMotionMorphWorkspaceSnapshot::is_valid_aerial_kind);
    read_fraction(g, "aerialProgress", r.aerial_progress, 0.0f, 1.0f);
    // Power starts at 0.35, whereas both progress values start at 0. The writer's fallback has to
    // remain 0.35 too, or a power that is not finite would be saved below this range.
    read_fraction(g, "aerialPower", r.aerial_power, 0.35f, 1.0f);
    read_enum(g, "gkArchetype", r.gk_archetype, &CharacterMotionMorphWorkspaceSnapshot::is_valid_gk_archetype);
    read_enum(g, "gkPhase", r.gk_phase, &is_gk_phase);
    read_fraction(g, "gkProgress", r.gk_progress, 0.0f, 1.0f);
    read_fraction(g, "smileWeight", r.smile_weight, -1.0f, 1.0f);
    read_fraction(g, "mouthOpenWeight", r.mouth_open_weight, -1.0f, 1.0f);
}

// Reads the group under `key` when it is present and an object.
template <class Record>
void apply_group(const json& document, const char* key, Record& record) {
    // On a const document, operator[] with an absent key is undefined, so the key is looked up
    // with find.
    const auto it = document.find(key);
    // The end test must come before the iterator is used. A group that is null, an array or a
    // number is passed over and the record keeps its values; which read_group runs is settled by
    // the type of the record.
    if (it != document.end() && it->is_object()) read_group(*it, record);
}

}  // namespace

// Static, so the reader can pass it as a plain function and the route builder can call it on its
// own field; both then agree on what a known format is.
bool CompetitionKitWorkspaceSnapshot::is_valid_format(std::string_view format) {
    return one_of(format, kCompetitionFormats);
}

// Turns any count into a fixed size: 8 for nations, 8 or 16 for a league, and 4, 8, 16 or 32 for
// everything else, an unlisted format included. Zero and negative counts give the smallest size of
// the format. The later tests run from small to large and their order matters, since a count of 3
// would satisfy each of them.
int CompetitionKitWorkspaceSnapshot::normalize_team_count(std::string_view format, int team_count) {
    if (format == "nations") return 8;
    // The league turns at 12 and the cup at 13: twelve teams give a league of 16 but a cup of 8.
    if (format == "league") return team_count > 11 ? 16 : 8;
    // For a cup, 6 gives 4, 7 gives 8, 24 gives 16 and 25 gives 32.
    if (team_count < 7) return 4;
    if (team_count < 13) return 8;
    if (team_count < 25) return 16;
    return 32;
}

std::string CompetitionKitWorkspaceSnapshot::build_competition_launch_route() const {
    // Both branches must be views: with a std::string beside the literal the result would be a
    // temporary string, gone at the semicolon, and scene would point into freed text. The other
    // route builders that choose between a field and a default use the same form.
    const std::string_view scene = is_valid_format(format) ? std::string_view(format) : "league";
    // No percent-encoding is needed, because scene can only be one of the three plain format
    // words.
    return "index.html#menu?scene=" + std::string(scene) + "&step=setup";
}

bool FacilityCampusWorkspaceSnapshot::is_valid_president_tier(std::string_view tier) {
    return one_of(tier, kPresidentTiers);
}

// open_minigame by itself adds nothing, as the activity also needs an id. With the room "gym", no
// activity id and the flag set, the result is "index.html#team-facility?from=studio&room=gym".
std::string FacilityCampusWorkspaceSnapshot::build_facility_tour_route(bool open_minigame) const {
    std::string route = "index.html#team-facility?from=studio";
    // The ids come from no word list, so they are encoded; an "&" inside one would otherwise begin
    // a new parameter.
    if (!focus_room_id.empty()) route += "&room=" + detail::percent_encode(focus_room_id);
    if (open_minigame && !active_minigame_id.empty())
        route += "&activity=" + detail::percent_encode(active_minigame_id);
    return route;
}

bool ZuzadereViviWorkspaceSnapshot::is_valid_chapter_id(std::string_view chapter_id) {
    return one_of(chapter_id, kChapterIds);
}

bool ZuzadereViviWorkspaceSnapshot::is_valid_training_focus(std::string_view focus) {
    return one_of(focus, kTrainingFocuses);
}

std::string ZuzadereViviWorkspaceSnapshot::build_football_life_route() const {
    // Only the chapter has a fallback. The episode is not compared with the chapter, so an unknown
    // chapter gives "ch1_street" together with the stored episode id.
    const std::string_view chapter = is_valid_chapter_id(chapter_id) ? std::string_view(chapter_id) : "ch1_street";
    return "index.html#football-life?chapter=" + detail::percent_encode(chapter) +
           "&episode=" + detail::percent_encode(episode_id);
}

bool ClubEconomyWorkspaceSnapshot::is_valid_department(std::string_view department) {
    return one_of(department, kDepartments);
}

bool ClubEconomyWorkspaceSnapshot::is_valid_career_screen(std::string_view screen) {
    return one_of(screen, kCareerScreens);
}

std::string ClubEconomyWorkspaceSnapshot::build_career_screen_route() const {
    // The screen is tested again although the reader checks it too, because the word is joined to
    // the address without encoding. "squad" gives "index.html#career-squad"; "hub" and unlisted
    // words fall to the plain career page.
    if (is_valid_career_screen(career_screen) && career_screen != "hub") return "index.html#career-" + career_screen;
    return "index.html#career";
}

bool BroadcastAnalyticsWorkspaceSnapshot::is_valid_stinger_variant(std::string_view variant) {
    return one_of(variant, kStingerVariants);
}

bool BroadcastAnalyticsWorkspaceSnapshot::is_valid_venue_mode(std::string_view mode) {
    return one_of(mode, kVenueModes);
}

std::string BroadcastAnalyticsWorkspaceSnapshot::build_moment_viewer_route() const {
    // Of the whole record only the variant and the ratings switch reach the address; the expected
    // goals, the headline and the hold time stay in the document.
    const std::string_view variant =
        is_valid_stinger_variant(stinger_variant) ? std::string_view(stinger_variant) : "slash";
    return "moment.html?stinger=" + detail::percent_encode(variant) + "&ratings=" + (show_ratings_hud ? "1" : "0");
}

bool OnlineNetcodeWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return one_of(preset, kImpairmentPresets);
}

bool OnlineNetcodeWorkspaceSnapshot::is_valid_network_scope(std::string_view scope) {
    return one_of(scope, kNetworkScopes);
}

bool OnlineNetcodeWorkspaceSnapshot::is_valid_control_mode(std::string_view mode) {
    return one_of(mode, kControlModes);
}

bool OnlineNetcodeWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return one_of(screen, kOnlineTargets);
}

std::string OnlineNetcodeWorkspaceSnapshot::build_online_route() const {
    // There are two outcomes only: "latency" and an unlisted word both open the latency page, and
    // the connection values are not passed along.
    return target_screen == "career-online" ? "index.html#career-online" : "online-latency.html";
}

bool TransferScoutWorkspaceSnapshot::is_valid_scout_role(std::string_view role) {
    return one_of(role, kScoutRoles);
}

bool TransferScoutWorkspaceSnapshot::is_valid_region_focus(std::string_view region) {
    return one_of(region, kRegionFocuses);
}

bool TransferScoutWorkspaceSnapshot::is_valid_market_screen(std::string_view screen) {
    return one_of(screen, kMarketScreens);
}

// Unlike build_career_screen_route, this does not join the word to a prefix, so a word added to
// kMarketScreens opens the transfers page until it gets a test here.
std::string TransferScoutWorkspaceSnapshot::build_transfer_route() const {
    if (market_screen == "scouting") return "index.html#career-scouting";
    if (market_screen == "incoming-offers") return "index.html#career-incoming-offers";
    if (market_screen == "squad") return "index.html#career-squad";
    return "index.html#career-transfers";
}

bool StadiumArchitectWorkspaceSnapshot::is_valid_mascot_id(std::string_view mascot_id) {
    return one_of(mascot_id, kMascotIds);
}

// Snaps a count to the nearest of 600, 900, 1200 and 2000. The limits 750, 1050 and 1600 are the
// midpoints, and a tie goes up: 1599 gives 1200, 1600 gives 2000. The tests run from the largest
// down, and a lower one placed first would hide those after it. Zero and negative counts give 600.
int StadiumArchitectWorkspaceSnapshot::normalize_capacity(int seats) {
    if (seats >= 1600) return 2000;
    if (seats >= 1050) return 1200;
    if (seats >= 750) return 900;
    return 600;
}

std::string StadiumArchitectWorkspaceSnapshot::build_stadium_route() const {
    if (target_route == "career-stadium") return "index.html#career-stadium";
    // The tour address carries its way back, "return=career-stadium", which names the same screen
    // that the other branch opens directly.
    return "index.html#stadium-tour?from=career&return=career-stadium";
}

bool MediaPressWorkspaceSnapshot::is_valid_post_type(std::string_view post_type) {
    return one_of(post_type, kPostTypes);
}

bool MediaPressWorkspaceSnapshot::is_valid_press_tone(std::string_view tone) { return one_of(tone, kPressTones); }

bool MediaPressWorkspaceSnapshot::is_valid_notif_category(std::string_view category) {
    return one_of(category, kNotifCategories);
}

bool MediaPressWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return one_of(screen, kMediaTargets);
}

// The words do not follow one pattern: "notifications" gets the "career-" prefix in its address,
// "football-life" does not, and "social" is covered by the last return.
std::string MediaPressWorkspaceSnapshot::build_media_route() const {
    if (target_screen == "notifications") return "index.html#career-notifications";
    if (target_screen == "football-life") return "index.html#football-life";
    return "index.html#career-social";
}

bool PlayerDevelopmentWorkspaceSnapshot::is_valid_focus(std::string_view focus) {
    return one_of(focus, kTrainingFocusAreas);
}

bool PlayerDevelopmentWorkspaceSnapshot::is_valid_intensity(std::string_view intensity) {
    return one_of(intensity, kIntensities);
}

bool PlayerDevelopmentWorkspaceSnapshot::is_valid_temperament(std::string_view temperament) {
    return one_of(temperament, kTemperaments);
}

bool PlayerDevelopmentWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return one_of(screen, kDevelopmentTargets);
}

std::string PlayerDevelopmentWorkspaceSnapshot::build_training_route() const {
    // Any word but "development" opens the training page, including one that
    // is_valid_target_screen refuses.
    return target_screen == "development" ? "index.html#career-development" : "index.html#career-training";
}

bool CareerSimWorkspaceSnapshot::is_valid_identity(std::string_view identity) {
    return one_of(identity, kIdentities);
}

bool CareerSimWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return one_of(screen, kSimTargets);
}

std::string CareerSimWorkspaceSnapshot::build_career_sim_route() const {
    // Word and page differ here: "league-table" opens "career-league", so the address cannot be
    // made by joining the word to a prefix.
    if (target_screen == "league-table") return "index.html#career-league";
    if (target_screen == "fixtures") return "index.html#career-fixtures";
    return "index.html#career";
}

bool CalendarReplayWorkspaceSnapshot::is_valid_replay_angle(std::string_view angle) {
    return one_of(angle, kReplayAngles);
}

bool CalendarReplayWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return one_of(screen, kCalendarTargets);
}

std::string CalendarReplayWorkspaceSnapshot::build_calendar_replay_route() const {
    // Tested first and by inequality, so an unlisted target opens the calendar, and the angle and
    // speed are worked out only for the moment viewer.
    if (target_screen != "moment") return "index.html#career-calendar";
    const std::string_view angle = is_valid_replay_angle(replay_angle) ? std::string_view(replay_angle) : "broadcast";
    // A speed that is not a number would print as "nan": it takes the lower bound like a too-slow one.
    const float speed = std::isnan(replay_speed) ? 0.1f : std::clamp(replay_speed, 0.1f, 2.0f);
    // The speed has been held to its range again above, because the field can be set without the
    // reader: 5.0 is shown as 2.0 and a negative speed as 0.1.
    return "moment.html?angle=" + detail::percent_encode(angle) +
           "&speed=" + detail::format_fixed2(static_cast<double>(speed));
}

bool ClubBuilderWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return one_of(screen, kBuilderTargets);
}

std::string ClubBuilderWorkspaceSnapshot::build_club_builder_route() const {
    if (target_screen == "store") return "index.html#career-store";
    if (target_screen == "settings") return "index.html#career-settings";
    // Serves "builder" as well as any unlisted word.
    return "index.html#career-builder";
}

bool TacticsPlanV3Schema5Snapshot::is_valid_moment(std::string_view moment) { return one_of(moment, kMacroMoments); }

bool TacticsPlanV3Schema5Snapshot::is_valid_preset(std::string_view preset) {
    return one_of(preset, kTacticsPresets);
}

std::string TacticsPlanV3Schema5Snapshot::build_tactics_v3_route() const {
    // The preset goes out as stored, without a call to is_valid_preset: that check belongs to
    // reading, so a preset set in code is encoded but not compared with the list.
    return "index.html#career-squad?tactics=v3&preset=" + detail::percent_encode(preset_id);
}

bool ManagerDisciplineWorkspaceSnapshot::is_valid_action(std::string_view action) {
    return one_of(action, kManagerActions);
}

std::string ManagerDisciplineWorkspaceSnapshot::build_manager_route() const {
    // Like the tactics preset, the action is encoded but not compared with its list; "skip=1" is
    // fixed and does not depend on the record.
    return "index.html#game?managerAction=" + detail::percent_encode(last_action) + "&skip=1";
}

// NaN gives false, since every comparison with it is false, and infinity is not near a listed
// speed, so a true result also means that the speed is finite. build_anim_editor_route relies on
// this and has no finite test of its own for the speed.
bool AnimTuningWorkspaceSnapshot::is_valid_speed(float speed) {
    // The four listed values are exact in binary, so the tolerance matters only for a speed that
    // was rounded before it got here. The gaps between them are far wider than 1e-4, so a speed
    // cannot match two entries.
    for (const float listed : {0.25f, 0.5f, 1.0f, 1.5f})
        if (std::fabs(speed - listed) < 1e-4f) return true;
    return false;
}

std::string AnimTuningWorkspaceSnapshot::build_anim_editor_route() const {
    // An unlisted speed becomes 1, not the nearest listed one: 1.4 is shown as 1.
    const float shown_speed = is_valid_speed(speed) ? speed : 1.0f;
    // The finite test must precede the clamp: std::clamp hands NaN back unchanged, and an infinite
    // amount would become 1 instead of 0.
    const float amount = std::isfinite(ai_motion_amount) ? std::clamp(ai_motion_amount, 0.0f, 1.0f) : 0.0f;
    // The amount and the seed are sent even when the AI motion switch is off. Symmetry, motion
    // class, window and offset count are not part of the address.
    return "cppanimedit.html?clip=" + detail::percent_encode(clip_path) +
           "&speed=" + detail::format_fixed2(static_cast<double>(shown_speed)) + "&mirror=" + (mirrored ? "1" : "0") +
           "&aiMotion=" + (ai_motion_enabled ? "1" : "0") +
           "&aiMotionAmount=" + detail::format_fixed2(static_cast<double>(amount)) +
           "&aiMotionSeed=" + std::to_string(std::clamp(ai_motion_seed, 0, 5));
}

bool SetPieceProbeWorkspaceSnapshot::is_valid_kind(std::string_view kind) { return one_of(kind, kSetPieceKinds); }

bool SetPieceProbeWorkspaceSnapshot::is_valid_wall_band(std::string_view band) { return one_of(band, kWallBands); }

std::string SetPieceProbeWorkspaceSnapshot::build_setpiece_lab_route() const {
    // Starts with the two parameters that are present every time; a home corner without hold stops
    // at "cppmatch.html?lab=set-piece&kind=corner".
    std::string route = "cppmatch.html?lab=set-piece&kind=" + detail::percent_encode(kind);
    if (side == "away") route += "&side=away";
    // The wall band stays in the record for the other kinds but is shown for a free kick only. It
    // is encoded here, not checked against kWallBands.
    if (kind == "free-kick") route += "&wall=" + detail::percent_encode(wall_band);
    if (hold) route += "&hold=1";
    return route;
}

bool PlayStyleAdapterWorkspaceSnapshot::is_valid_formation(std::string_view formation) {
    return one_of(formation, kFormations);
}

// Only the formation reaches the address; the play style texts, the count and the cost have no
// parameter.
std::string PlayStyleAdapterWorkspaceSnapshot::build_adapter_route() const {
    const std::string_view shown = is_valid_formation(formation) ? std::string_view(formation) : "4-3-3";
    return "index.html#career-squad?formation=" + detail::percent_encode(shown);
}

bool MatchLabsWorkspaceSnapshot::is_valid_lab_kind(std::string_view kind) { return one_of(kind, kLabKinds); }

bool MatchLabsWorkspaceSnapshot::is_valid_audit_case(std::string_view audit_case) {
    return one_of(audit_case, kAuditCases);
}

std::string MatchLabsWorkspaceSnapshot::build_match_lab_route() const {
    // Settling the kind first means that the tests below see listed words only, and an unlisted
    // one falls through to the tactical phase at the end.
    const std::string_view kind = is_valid_lab_kind(lab_kind) ? std::string_view(lab_kind) : "tactical-phase";
    if (kind == "kit") return "cppmatch.html?lab=kit";
    // This is a fixed free kick: the set-piece probe record, with its own kind and side, is not
    // consulted.
    if (kind == "set-piece") return "cppmatch.html?lab=set-piece&kind=free-kick";
    // The defensive switch matters for this lab only, and its false state adds no phase parameter
    // at all. The literal is wrapped in std::string because two C strings cannot be joined with +.
    if (kind == "role-profile")
        return std::string("cppmatch.html?lab=role-profile") + (role_profile_defensive ? "&phase=defense" : "");
    if (kind == "goalkeeper-press") return "cppmatch.html?lab=goalkeeper-press";
    const std::string_view shown_case = is_valid_audit_case(audit_case) ? std::string_view(audit_case) : "settled";
    // Two words are tested and "wide" takes the rest, which gives the same result as a look-up in
    // kRunContexts with "wide" as the default.
    const std::string_view context =
        run_context == "wide-loose" || run_context == "central" ? std::string_view(run_context) : "wide";
    // The clamps repeat the reader's ranges because the fields can be set in code: 0 players are
    // shown as 1, 12 as 10, and a negative seed as 0.
    return "cppmatch.html?lab=tactical-phase&case=" + detail::percent_encode(shown_case) +
           "&run-context=" + detail::percent_encode(context) +
           "&players-in-box=" + std::to_string(std::clamp(players_in_box, 1, 10)) +
           "&seed=" + std::to_string(std::clamp(audit_seed, 0, 9999999));
}

bool StreetMatchWorkspaceSnapshot::is_valid_venue_id(std::string_view venue) { return one_of(venue, kStreetVenues); }

bool StreetMatchWorkspaceSnapshot::is_valid_ball_physics_id(std::string_view ball) {
    return one_of(ball, kBallPhysics);
}

std::string StreetMatchWorkspaceSnapshot::build_street_setup_route() const {
    const std::string_view venue = is_valid_venue_id(venue_id) ? std::string_view(venue_id) : "turf-court";
    // "small" is not among the tests because it is both the one listed size left over and the
    // default. A size added to kGoalSizes would be shown as "small" until it gets a test here.
    const std::string_view goal =
        goal_size == "mini" || goal_size == "medium" || goal_size == "full" ? std::string_view(goal_size) : "small";
    // Ball, pitch, weather and use_zuzadere_vivi_player are not in the address. A switch that is
    // off is written as "0", unlike the hold switch in build_setpiece_lab_route, which is left
    // out. A control mode other than "team" gives "player".
    return "index.html#street?step=setup&size=" + std::to_string(std::clamp(side_size, 1, 6)) +
           "&gk=" + (goalkeeper_enabled ? "1" : "0") + "&venue=" + detail::percent_encode(venue) +
           "&goalSize=" + detail::percent_encode(goal) + "&mode=" + (control_mode == "team" ? "team" : "player") +
           "&offside=" + (offside ? "1" : "0") + "&throwIns=" + (throw_ins ? "1" : "0");
}

bool CharacterMotionMorphWorkspaceSnapshot::is_valid_aerial_kind(std::string_view kind) {
    return one_of(kind, kAerialKinds);
}

bool CharacterMotionMorphWorkspaceSnapshot::is_valid_gk_archetype(std::string_view archetype) {
    return one_of(archetype, kGkArchetypes);
}

std::string CharacterMotionMorphWorkspaceSnapshot::build_character_motion_route() const {
    const std::string_view aerial = is_valid_aerial_kind(aerial_kind) ? std::string_view(aerial_kind) : "bicycle";
    const std::string_view keeper = is_valid_gk_archetype(gk_archetype) ? std::string_view(gk_archetype) : "dive";
    // The aerial kind and the archetype were settled against their lists above; the morph preset
    // and the animation state go out as stored, only encoded. Mode, progress, power and face
    // weights are left out.
    return "character-studio.html?morphPreset=" + detail::percent_encode(morph_preset) +
           "&animState=" + detail::percent_encode(anim_state) + "&aerial=" + detail::percent_encode(aerial) +
           "&gkArchetype=" + detail::percent_encode(keeper);
}

namespace detail {

// Assigning to document[key] replaces a whole group, so fields inside it that its writer does not
// know are lost, while other keys of the document stay. The document must be an object, or null,
// which nlohmann turns into an object on first use; on an array or a text, operator[] with a key
// throws.
void serialize_career_lab_workspaces(json& document, const CareerLabWorkspaces& records) {
    document["competitionKit"] = write_group(records.competition_kit);
    document["facilityCampus"] = write_group(records.facility_campus);
    // Key and member have different names here: "zuzadereVivi" holds football_life, and the reader
    // below must use the same pair.
    document["zuzadereVivi"] = write_group(records.football_life);
    document["clubEconomy"] = write_group(records.club_economy);
    document["broadcastAnalytics"] = write_group(records.broadcast_analytics);
    document["onlineNetcode"] = write_group(records.online_netcode);
    document["transferScout"] = write_group(records.transfer_scout);
    document["stadiumArchitect"] = write_group(records.stadium_architect);
    document["mediaPress"] = write_group(records.media_press);
    document["playerDevelopment"] = write_group(records.player_development);
    document["careerSim"] = write_group(records.career_sim);
    document["calendarReplay"] = write_group(records.calendar_replay);
    document["clubBuilder"] = write_group(records.club_builder);
    document["tacticsPlanV3"] = write_group(records.tactics_plan_v3);
    document["managerDiscipline"] = write_group(records.manager_discipline);
    document["animTuning"] = write_group(records.anim_tuning);
    document["setPieceProbe"] = write_group(records.set_piece_probe);
    document["playStyleAdapter"] = write_group(records.play_style_adapter);
    document["matchLabs"] = write_group(records.match_labs);
    document["streetMatch"] = write_group(records.street_match);
    // A new record needs a line here and one in parse_career_lab_workspaces with the same key,
    // besides its own write_group and read_group. With the line here alone it would be saved but
    // not restored.
    document["characterMotionMorph"] = write_group(records.character_motion_morph);
}

// Lays the document over the records and does not reset them first: a group that is absent leaves
// its record untouched. To load a document with nothing left over from before, the caller has to
// pass freshly made records.
void parse_career_lab_workspaces(const json& document, CareerLabWorkspaces& records) {
    // A document that is an array, a number or null is passed over as a whole, since it has no
    // keys to look up.
    if (!document.is_object()) return;
    // The order of these calls is free: each touches its own record and none reads another.
    apply_group(document, "competitionKit", records.competition_kit);
    apply_group(document, "facilityCampus", records.facility_campus);
    apply_group(document, "zuzadereVivi", records.football_life);
    apply_group(document, "clubEconomy", records.club_economy);
    apply_group(document, "broadcastAnalytics", records.broadcast_analytics);
    apply_group(document, "onlineNetcode", records.online_netcode);
    apply_group(document, "transferScout", records.transfer_scout);
    apply_group(document, "stadiumArchitect", records.stadium_architect);
    apply_group(document, "mediaPress", records.media_press);
    apply_group(document, "playerDevelopment", records.player_development);
    apply_group(document, "careerSim", records.career_sim);
    apply_group(document, "calendarReplay", records.calendar_replay);
    apply_group(document, "clubBuilder", records.club_builder);
    // Only a group that is an object sets the schema version to 5; without one the record's
    // version stays as it was.
    apply_group(document, "tacticsPlanV3", records.tactics_plan_v3);
    apply_group(document, "managerDiscipline", records.manager_discipline);
    apply_group(document, "animTuning", records.anim_tuning);
    apply_group(document, "setPieceProbe", records.set_piece_probe);
    apply_group(document, "playStyleAdapter", records.play_style_adapter);
    apply_group(document, "matchLabs", records.match_labs);
    apply_group(document, "streetMatch", records.street_match);
    apply_group(document, "characterMotionMorph", records.character_motion_morph);
}

}  // namespace detail
}  // namespace quor::jov
