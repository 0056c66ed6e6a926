/*
 * Ties the career and club lab records to their JSON groups and to the web game's addresses. Field
 * rows give each group's keys and read rules, and kCareerGroups joins the rows to the members of
 * CareerLabWorkspaces; writing, reading, listing and pulling all walk that one table. The word
 * lists at the top serve both the rows and the static validators, so a word is stated once for
 * both. The route builders work from a record alone and apply their own fallbacks, so they do not
 * depend on a read having come first.
 */
#include "jov/workspace_groups/career_club_groups.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <nlohmann/json.hpp>

#include "jov/motion/anim_tuning_fields.h"
#include "jov/motion/character_motion_fields.h"
#include "jov/rules/career/calendar_replay_fields.h"
#include "jov/rules/club/club_builder_fields.h"
#include "jov/rules/match_ai/match_labs_fields.h"
#include "jov/rules/match_ai/set_piece_probe_fields.h"
#include "jov/rules/club/media_press_fields.h"
#include "jov/rules/club/stadium_architect_fields.h"
#include "jov/rules/match_ai/street_match_fields.h"
#include "jov/rules/tactics/manager_discipline_fields.h"
#include "jov/rules/tactics/play_style_adapter_fields.h"
#include "jov/rules/tactics/tactics_v3_fields.h"
#include "jov/workspace_groups/broadcast_analytics_fields.h"
#include "jov/workspace_groups/online_netcode_fields.h"
#include "jov/workspace_groups/group_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;

// The size is part of the array's type: more words than the count does not compile, while a count
// above the words leaves empty entries that equal an empty text. A format added here also needs a
// look at normalize_team_count, which names only "nations" and "league" and treats the rest as a
// cup.
constexpr std::array<std::string_view, 3> kCompetitionFormats{"league", "cup", "nations"};
constexpr std::array<std::string_view, 3> kPresidentTiers{"normal", "basic", "ultra"};
// build_football_life_route spells out "ch1_street" as its fallback, so renaming that word here
// needs the same change there.
constexpr std::array<std::string_view, 6> kChapterIds{"ch1_street",       "ch2_scout",        "ch3_academy",
                                                      "ch4_senior_debut", "ch5_league_glory", "ch6_national_pride"};
constexpr std::array<std::string_view, 5> kTrainingFocuses{"pace", "passing", "stamina", "dribbling", "finishing"};
constexpr std::array<std::string_view, 6> kDepartments{"board",      "medical",     "technical",
                                                       "operations", "recruitment", "communications"};
// build_career_screen_route appends these words to "index.html#career-" without encoding, "hub"
// excepted, so a word added here becomes part of an address as it stands.
constexpr std::array<std::string_view, 7> kCareerScreens{"hub",     "club",     "squad",   "store",
                                                         "stadium", "finances", "training"};

constexpr std::array<std::string_view, 4> kScoutRoles{"chief-scout", "youth-scout", "regional-scout",
                                                      "international-scout"};
constexpr std::array<std::string_view, 5> kRegionFocuses{"global", "turkey", "europe", "africa", "south-america"};
// "transfers" has no branch of its own in build_transfer_route; it is reached as the final
// fallback.
constexpr std::array<std::string_view, 4> kMarketScreens{"squad", "scouting", "transfers", "incoming-offers"};


// Separate from kTrainingFocuses: these words are for the player development group's "focus", the
// other list for the "trainingFocus" of zuzadere_vivi.
constexpr std::array<std::string_view, 4> kTrainingFocusAreas{"attack", "defense", "physical", "goalkeeper"};
constexpr std::array<std::string_view, 4> kIntensities{"rest", "light", "balanced", "intense"};
constexpr std::array<std::string_view, 4> kTemperaments{"mentor", "balanced", "specialist", "disciplinarian"};
constexpr std::array<std::string_view, 2> kDevelopmentTargets{"training", "development"};
// One list serves the home and the away identity, so a word added here is open to both sides.
constexpr std::array<std::string_view, 5> kIdentities{"balanced", "possession", "pressing", "counter", "direct"};
constexpr std::array<std::string_view, 3> kSimTargets{"hub", "fixtures", "league-table"};




// The groups' field rows, fields in record order.

namespace competition_kit {
using R = CompetitionKitWorkspaceSnapshot;
// The row of "teamCount" states no range because the allowed counts depend on the format; finish()
// below settles the count from both fields. The pattern rows run from 0 to 13, the same for home
// and away.
constexpr Field<R> kFields[] = {
    jov::field<&R::format>("format").in_group(word(kCompetitionFormats)),
    jov::field<&R::team_count>("teamCount").in_group(rounded_any()),
    jov::field<&R::seed>("seed").in_group(seed()),
    jov::field<&R::competition_label>("competitionLabel").in_group(free_text(48)),
    jov::field<&R::home_pattern>("homePattern").in_group(rounded(0, 13)),
    jov::field<&R::away_pattern>("awayPattern").in_group(rounded(0, 13)),
    jov::field<&R::home_shirt_hex>("homeShirtHex").in_group(hex_color()),
    jov::field<&R::home_shorts_hex>("homeShortsHex").in_group(hex_color()),
    jov::field<&R::home_socks_hex>("homeSocksHex").in_group(hex_color()),
    jov::field<&R::home_pattern_hex>("homePatternHex").in_group(hex_color()),
    jov::field<&R::away_shirt_hex>("awayShirtHex").in_group(hex_color()),
    jov::field<&R::away_shorts_hex>("awayShortsHex").in_group(hex_color()),
    jov::field<&R::away_socks_hex>("awaySocksHex").in_group(hex_color()),
    jov::field<&R::away_pattern_hex>("awayPatternHex").in_group(hex_color()),
    jov::field<&R::auto_resolve_clash>("autoResolveClash").in_group(on_off()),
};
// The count is held to the format as it stands now, whether or not a count came with the group.
void finish(const json&, R& r) { r.team_count = R::normalize_team_count(r.format, r.team_count); }
}  // namespace competition_kit

namespace facility_campus {
using R = FacilityCampusWorkspaceSnapshot;
// Each row limits its own field only. unlockedFloors 1 and activeFloor 3 are both within their
// ranges, so code that needs the two to agree has to compare them itself. cutawayFloor reaches 4,
// one past the highest activeFloor.
constexpr Field<R> kFields[] = {
    jov::field<&R::unlocked_floors>("unlockedFloors").in_group(rounded(1, 4)),
    jov::field<&R::active_floor>("activeFloor").in_group(rounded(0, 3)),
    jov::field<&R::cutaway_floor>("cutawayFloor").in_group(rounded(0, 4)),
    jov::field<&R::show_roof>("showRoof").in_group(on_off()),
    jov::field<&R::include_training_pitch>("includeTrainingPitch").in_group(on_off()),
    jov::field<&R::president_office_tier>("presidentOfficeTier").in_group(word(kPresidentTiers)),
    jov::field<&R::focus_room_id>("focusRoomId").in_group(identifier()),
    jov::field<&R::active_minigame_id>("activeMinigameId").in_group(identifier()),
};
}  // namespace facility_campus

namespace zuzadere_vivi {
using R = ZuzadereViviWorkspaceSnapshot;
// These rows fill the member football_life, although the group's key in the document is
// "zuzadereVivi". The four scores share the range 0 to 100, while episodeId has no word list and
// is held to the identifier rule.
constexpr Field<R> kFields[] = {
    jov::field<&R::chapter_id>("chapterId").in_group(word(kChapterIds)),
    jov::field<&R::episode_id>("episodeId").in_group(identifier()),
    jov::field<&R::height_cm>("heightCm").in_group(rounded(168, 198)),
    jov::field<&R::weight_kg>("weightKg").in_group(rounded(60, 95)),
    jov::field<&R::training_focus>("trainingFocus").in_group(word(kTrainingFocuses)),
    jov::field<&R::coach_trust>("coachTrust").in_group(rounded(0, 100)),
    jov::field<&R::fan_reputation>("fanReputation").in_group(rounded(0, 100)),
    jov::field<&R::team_chemistry>("teamChemistry").in_group(rounded(0, 100)),
    jov::field<&R::player_morale>("playerMorale").in_group(rounded(0, 100)),
    jov::field<&R::has_coach>("hasCoach").in_group(on_off()),
    jov::field<&R::has_doctor>("hasDoctor").in_group(on_off()),
};
}  // namespace zuzadere_vivi

namespace club_economy {
using R = ClubEconomyWorkspaceSnapshot;
// "hasTrainingGround" is also a key of the player development group. The two belong to different
// records, and nothing here copies one to the other.
constexpr Field<R> kFields[] = {
    jov::field<&R::division_level>("divisionLevel").in_group(rounded(1, 5)),
    jov::field<&R::month>("month").in_group(rounded(1, 12)),
    jov::field<&R::stadium_capacity>("stadiumCapacity").in_group(rounded(600, 2000)),
    jov::field<&R::ticket_price>("ticketPrice").in_group(rounded(1, 40)),
    jov::field<&R::team_overall>("teamOverall").in_group(rounded(40, 99)),
    jov::field<&R::opponent_strength>("opponentStrength").in_group(rounded(1, 5)),
    jov::field<&R::live_mascot_count>("liveMascotCount").in_group(rounded(0, 4)),
    jov::field<&R::active_department>("activeDepartment").in_group(word(kDepartments)),
    jov::field<&R::focus_role_id>("focusRoleId").in_group(identifier()),
    jov::field<&R::career_screen>("careerScreen").in_group(word(kCareerScreens)),
    jov::field<&R::has_stadium>("hasStadium").in_group(on_off()),
    jov::field<&R::has_training_ground>("hasTrainingGround").in_group(on_off()),
    jov::field<&R::has_club_market>("hasClubMarket").in_group(on_off()),
    jov::field<&R::has_club_restaurant>("hasClubRestaurant").in_group(on_off()),
    jov::field<&R::has_sponsorships>("hasSponsorships").in_group(on_off()),
    jov::field<&R::has_youth_center>("hasYouthCenter").in_group(on_off()),
};
}  // namespace club_economy

namespace transfer_scout {
using R = TransferScoutWorkspaceSnapshot;
// The quality and the accuracy start at the same 40 but end at 99 and 95, so one limit cannot
// stand in for the other.
constexpr Field<R> kFields[] = {
    jov::field<&R::scout_role_id>("scoutRoleId").in_group(word(kScoutRoles)),
    jov::field<&R::scout_quality>("scoutQuality").in_group(rounded(40, 99)),
    jov::field<&R::base_accuracy_pct>("baseAccuracyPct").in_group(rounded(40, 95)),
    jov::field<&R::base_candidate_capacity>("baseCandidateCapacity").in_group(rounded(1, 20)),
    jov::field<&R::region_focus>("regionFocus").in_group(word(kRegionFocuses)),
    jov::field<&R::transfer_budget>("transferBudget").in_group(rounded(0, 10000000)),
    jov::field<&R::market_screen>("marketScreen").in_group(word(kMarketScreens)),
};
}  // namespace transfer_scout

namespace player_development {
using R = PlayerDevelopmentWorkspaceSnapshot;
// "targetScreen" is a key of several groups, each with its own word list; here it takes
// kDevelopmentTargets, in career_sim kSimTargets. A word valid in one group can be refused in
// another.
constexpr Field<R> kFields[] = {
    jov::field<&R::focus>("focus").in_group(word(kTrainingFocusAreas)),
    jov::field<&R::intensity>("intensity").in_group(word(kIntensities)),
    jov::field<&R::coach_temperament>("coachTemperament").in_group(word(kTemperaments)),
    jov::field<&R::has_training_ground>("hasTrainingGround").in_group(on_off()),
    jov::field<&R::has_gym>("hasGym").in_group(on_off()),
    jov::field<&R::render_lod_bias>("renderLodBias").in_group(fraction(0.4f, 2.2f)),
    jov::field<&R::target_screen>("targetScreen").in_group(word(kDevelopmentTargets)),
};
}  // namespace player_development

namespace career_sim {
using R = CareerSimWorkspaceSnapshot;
// matchday may be 0, unlike divisionLevel, which starts at 1. The seed uses the same rule as the
// competition kit's.
constexpr Field<R> kFields[] = {
    jov::field<&R::division_level>("divisionLevel").in_group(rounded(1, 5)),
    jov::field<&R::home_identity>("homeIdentity").in_group(word(kIdentities)),
    jov::field<&R::away_identity>("awayIdentity").in_group(word(kIdentities)),
    jov::field<&R::matchday>("matchday").in_group(rounded(0, 38)),
    jov::field<&R::seed>("seed").in_group(seed()),
    jov::field<&R::target_screen>("targetScreen").in_group(word(kSimTargets)),
};
}  // namespace career_sim

namespace anim_tuning {
// The end is held above the start as it stands now (read from the group, or kept).
void finish(const json& g, AnimTuningRecord& r) {
    // The end is taken from the JSON group again, not from the record, so the limit below works on
    // the number as it was given. When no number can be read, the record's window_end is left
    // alone.
    if (float end = 0.0f; read_float_number(g, "windowEnd", end)) {
        // The smallest end is 0.01 above the start. With a start of 0.4, an end of 0.2 becomes
        // about 0.41, 0.9 stays, and 1.7 becomes 1.
        const float lo = r.window_start + 0.01f;
        // The finite test is needed because a NaN fails both comparisons and would otherwise be
        // stored; an infinite end takes the lower limit too.
        r.window_end = !std::isfinite(end) || end < lo ? lo : (end > 1.0f ? 1.0f : end);
    }
}
}  // namespace anim_tuning


// Reads the group under `key` when it is present and an object.
}  // namespace

// build_competition_launch_route relies on this check before it puts the format into an address.
bool CompetitionKitWorkspaceSnapshot::is_valid_format(std::string_view format) {
    return is_listed(kCompetitionFormats, format);
}

// Moves a count to a size the format allows. A league gives 8 for 11 teams and 16 for 12; a cup
// gives 4 for 6, 8 for 7 to 12, 16 for 13 to 24 and 32 from 25 on. Zero and negative counts take
// the smallest size of the format. A result passed in again comes back unchanged, so finish() can
// run after each read without the count drifting.
int CompetitionKitWorkspaceSnapshot::normalize_team_count(std::string_view format, int team_count) {
    // The given count plays no part for "nations": 4 and 32 both give 8.
    if (format == "nations") return 8;
    if (format == "league") return team_count > 11 ? 16 : 8;
    // From here on the steps apply to "cup" and also to any format that is not listed.
    if (team_count < 7) return 4;
    if (team_count < 13) return 8;
    if (team_count < 25) return 16;
    return 32;
}

std::string CompetitionKitWorkspaceSnapshot::build_competition_launch_route() const {
    // The scene is added to the address without encoding, so only a listed word or the literal
    // "league" may reach it.
    const std::string_view scene = is_valid_format(format) ? std::string_view(format) : "league";
    return "index.html#menu?scene=" + std::string(scene) + "&step=setup";
}

bool FacilityCampusWorkspaceSnapshot::is_valid_president_tier(std::string_view tier) {
    return is_listed(kPresidentTiers, tier);
}

std::string FacilityCampusWorkspaceSnapshot::build_facility_tour_route(bool open_minigame) const {
    // The address starts with a fixed parameter so that each optional part can begin with "&",
    // whichever of them are present.
    std::string route = "index.html#team-facility?from=studio";
    if (!focus_room_id.empty()) route += "&room=" + detail::percent_encode(focus_room_id);
    // The activity needs both the caller's request and a stored id; with either one lacking, the
    // address carries no "activity" parameter at all.
    if (open_minigame && !active_minigame_id.empty())
        route += "&activity=" + detail::percent_encode(active_minigame_id);
    return route;
}

bool ZuzadereViviWorkspaceSnapshot::is_valid_chapter_id(std::string_view chapter_id) {
    return is_listed(kChapterIds, chapter_id);
}

bool ZuzadereViviWorkspaceSnapshot::is_valid_training_focus(std::string_view focus) {
    return is_listed(kTrainingFocuses, focus);
}

std::string ZuzadereViviWorkspaceSnapshot::build_football_life_route() const {
    // Only the chapter has a fallback. The episode is encoded as it stands, and its parameter is
    // written even when the id is empty, unlike the room in build_facility_tour_route.
    const std::string_view chapter = is_valid_chapter_id(chapter_id) ? std::string_view(chapter_id) : "ch1_street";
    return "index.html#football-life?chapter=" + detail::percent_encode(chapter) +
           "&episode=" + detail::percent_encode(episode_id);
}

bool ClubEconomyWorkspaceSnapshot::is_valid_department(std::string_view department) {
    return is_listed(kDepartments, department);
}

bool ClubEconomyWorkspaceSnapshot::is_valid_career_screen(std::string_view screen) {
    return is_listed(kCareerScreens, screen);
}

std::string ClubEconomyWorkspaceSnapshot::build_career_screen_route() const {
    // "hub" is left out because its address is the bare career page, which unlisted words get as
    // well. "club" gives "index.html#career-club". The check comes first since the word is
    // appended unencoded.
    if (is_valid_career_screen(career_screen) && career_screen != "hub") return "index.html#career-" + career_screen;
    return "index.html#career";
}

bool TransferScoutWorkspaceSnapshot::is_valid_scout_role(std::string_view role) {
    return is_listed(kScoutRoles, role);
}

bool TransferScoutWorkspaceSnapshot::is_valid_region_focus(std::string_view region) {
    return is_listed(kRegionFocuses, region);
}

bool TransferScoutWorkspaceSnapshot::is_valid_market_screen(std::string_view screen) {
    return is_listed(kMarketScreens, screen);
}

// Each address is a fixed literal, so no text from the record enters it. An unlisted screen gets
// the same page as "transfers".
std::string TransferScoutWorkspaceSnapshot::build_transfer_route() const {
    if (market_screen == "scouting") return "index.html#career-scouting";
    if (market_screen == "incoming-offers") return "index.html#career-incoming-offers";
    if (market_screen == "squad") return "index.html#career-squad";
    return "index.html#career-transfers";
}

std::string build_stadium_route(const StadiumArchitectRecord& group) {
    // Any target but "career-stadium" opens the tour, which names the stadium screen in its
    // "return" parameter.
    if (group.target_route == "career-stadium") return "index.html#career-stadium";
    return "index.html#stadium-tour?from=career&return=career-stadium";
}

std::string build_media_route(const MediaPressRecord& group) {
    // An empty or unknown target falls through to the social page.
    const std::string& target_screen = group.target_screen;
    if (target_screen == "notifications") return "index.html#career-notifications";
    if (target_screen == "football-life") return "index.html#football-life";
    return "index.html#career-social";
}

bool PlayerDevelopmentWorkspaceSnapshot::is_valid_focus(std::string_view focus) {
    return is_listed(kTrainingFocusAreas, focus);
}

bool PlayerDevelopmentWorkspaceSnapshot::is_valid_intensity(std::string_view intensity) {
    return is_listed(kIntensities, intensity);
}

bool PlayerDevelopmentWorkspaceSnapshot::is_valid_temperament(std::string_view temperament) {
    return is_listed(kTemperaments, temperament);
}

bool PlayerDevelopmentWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return is_listed(kDevelopmentTargets, screen);
}

std::string PlayerDevelopmentWorkspaceSnapshot::build_training_route() const {
    // Only "development" is tested, so "training" and any unlisted word share the second address.
    return target_screen == "development" ? "index.html#career-development" : "index.html#career-training";
}

bool CareerSimWorkspaceSnapshot::is_valid_identity(std::string_view identity) {
    return is_listed(kIdentities, identity);
}

bool CareerSimWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return is_listed(kSimTargets, screen);
}

std::string CareerSimWorkspaceSnapshot::build_career_sim_route() const {
    // The word and the address differ here: "league-table" leads to "career-league". "hub" and
    // unlisted words take the bare career page at the end.
    if (target_screen == "league-table") return "index.html#career-league";
    if (target_screen == "fixtures") return "index.html#career-fixtures";
    return "index.html#career";
}

std::string build_calendar_replay_route(const CalendarReplayRecord& group) {
    // The angle and the speed matter only for the "moment" target; with any other they are not
    // looked at.
    if (group.target_screen != "moment") return "index.html#career-calendar";
    const std::string_view angle =
        is_listed(kCalendarReplayAngles, group.replay_angle) ? std::string_view(group.replay_angle) : "broadcast";
    // A speed that is not a number would print as "nan": it takes the lower bound like a too-slow one.
    const float speed = std::isnan(group.replay_speed) ? 0.1f : std::clamp(group.replay_speed, 0.1f, 2.0f);
    // An unlisted angle with a speed of 3 gives "moment.html?angle=broadcast&speed=2.00".
    return "moment.html?angle=" + detail::percent_encode(angle) +
           "&speed=" + detail::format_fixed2(static_cast<double>(speed));
}

std::string build_club_builder_route(const ClubBuilderRecord& group) {
    // "store" and "settings" have pages of their own; any other target, an empty one included,
    // opens the builder.
    if (group.target_screen == "store") return "index.html#career-store";
    if (group.target_screen == "settings") return "index.html#career-settings";
    return "index.html#career-builder";
}

std::string build_tactics_v3_route(const TacticsV3Record& group) {
    // The preset id is not checked against a list, only encoded, so an unknown id reaches the page
    // as it is.
    return "index.html#career-squad?tactics=v3&preset=" + detail::percent_encode(group.preset_id);
}

std::string build_manager_route(const ManagerDisciplineRecord& group) {
    // The last action is encoded but not checked, and "skip=1" is fixed, not taken from the
    // record.
    return "index.html#game?managerAction=" + detail::percent_encode(group.last_action) + "&skip=1";
}

std::string build_anim_editor_route(const AnimTuningRecord& group) {
    const AnimTuningRecord& g = group;
    // A speed the editor does not offer is replaced by 1, not moved to the nearest one it does
    // offer.
    const float shown_speed = is_anim_playback_speed(g.speed) ? g.speed : 1.0f;
    // std::clamp returns a NaN unchanged, so the finite test comes first; a finite 1.5 is held to
    // 1, while infinity becomes 0.
    const float amount = std::isfinite(g.ai_motion_amount) ? std::clamp(g.ai_motion_amount, 0.0f, 1.0f) : 0.0f;
    return "cppanimedit.html?clip=" + detail::percent_encode(g.clip_path) +
           "&speed=" + detail::format_fixed2(static_cast<double>(shown_speed)) + "&mirror=" + (g.mirrored ? "1" : "0") +
           "&aiMotion=" + (g.ai_motion_enabled ? "1" : "0") +
           "&aiMotionAmount=" + detail::format_fixed2(static_cast<double>(amount)) +
           "&aiMotionSeed=" + std::to_string(std::clamp(g.ai_motion_seed, 0, 5));
}

std::string build_setpiece_lab_route(const SetPieceProbeRecord& group) {
    // The kind is always written, encoded but unchecked. The parts after it appear only when they
    // apply, so a missing parameter carries meaning: no "side" stands for any side but "away", and
    // no "hold" for a switch that is off.
    std::string route = "cppmatch.html?lab=set-piece&kind=" + detail::percent_encode(group.kind);
    if (group.side == "away") route += "&side=away";
    // The wall band is written for a free kick only; for another kind the stored band stays in the
    // record and out of the address.
    if (group.kind == "free-kick") route += "&wall=" + detail::percent_encode(group.wall_band);
    if (group.hold) route += "&hold=1";
    return route;
}

std::string build_adapter_route(const PlayStyleAdapterRecord& group) {
    // An unlisted formation is shown as "4-3-3"; the record itself is not changed.
    const std::string_view shown =
        is_listed(kPlayStyleAdapterFormations, group.formation) ? std::string_view(group.formation) : "4-3-3";
    return "index.html#career-squad?formation=" + detail::percent_encode(shown);
}

namespace {
/// The slug at an enumerator's place in its list; the first slug for a place past the list.
template <class E>
std::string_view slug_in(std::span<const std::string_view> slugs, E value) {
    // The cast turns a negative value into a very large place, so the single test below catches
    // both ends. The slugs must stand in the order of the enumerators, and the list must not be
    // empty, as front() of an empty span is undefined.
    const auto place = static_cast<std::size_t>(value);
    return place < slugs.size() ? slugs[place] : slugs.front();
}
}  // namespace

std::string build_match_lab_route(const MatchLabsRecord& group) {
    const MatchLabsRecord& g = group;
    // The branches below compare slugs, not enumerators, so a slug renamed in the list and not
    // here would fall through to the tactical phase address.
    const std::string_view kind = slug_in(kNativeMatchLabSlugs, g.lab_kind);
    if (kind == "kit") return "cppmatch.html?lab=kit";
    if (kind == "set-piece") return "cppmatch.html?lab=set-piece&kind=free-kick";
    // The explicit std::string is needed because two C strings cannot be added. The phase is
    // written for defense only.
    if (kind == "role-profile")
        return std::string("cppmatch.html?lab=role-profile") + (g.role_profile_defensive ? "&phase=defense" : "");
    if (kind == "goalkeeper-press") return "cppmatch.html?lab=goalkeeper-press";
    // The final case takes whatever slug was not matched above. The numbers are clamped here
    // again, so 0 players in the box gives 1, 12 gives 10, and a negative seed gives 0.
    return "cppmatch.html?lab=tactical-phase&case=" + detail::percent_encode(slug_in(kTacticalAuditCaseSlugs, g.audit_case)) +
           "&run-context=" + detail::percent_encode(slug_in(kTacticalRunContextSlugs, g.run_context)) +
           "&players-in-box=" + std::to_string(std::clamp(g.players_in_box, 1, 10)) +
           "&seed=" + std::to_string(std::clamp(g.audit_seed, 0, 9999999));
}

std::string build_street_setup_route(const StreetMatchConfigState& group) {
    const StreetMatchConfigState& g = group;
    // A venue that is not listed becomes "turf-court", the preset that the CareerLabWorkspaces
    // constructor also follows.
    const std::string_view venue = is_listed(kStreetVenues, g.venue_id) ? std::string_view(g.venue_id) : "turf-court";
    // "small" needs no test of its own, since it is the fallback: a stored "small" and an unknown
    // size give the same result.
    const std::string_view goal = g.goal_size == "mini" || g.goal_size == "medium" || g.goal_size == "full"
                                      ? std::string_view(g.goal_size)
                                      : "small";
    // The side size is held to 1 to 6, so 0 gives 1 and 9 gives 6. Any control mode but "team" is
    // written as "player".
    return "index.html#street?step=setup&size=" + std::to_string(std::clamp(g.side_size_outfield, 1, 6)) +
           "&gk=" + (g.goalkeeper_enabled ? "1" : "0") + "&venue=" + detail::percent_encode(venue) +
           "&goalSize=" + detail::percent_encode(goal) + "&mode=" + (g.control_mode == "team" ? "team" : "player") +
           "&offside=" + (g.offside ? "1" : "0") + "&throwIns=" + (g.throw_ins ? "1" : "0");
}

std::string build_character_motion_route(const CharacterMotionMorphRecord& group) {
    const CharacterMotionMorphRecord& g = group;
    // The aerial kind and the keeper archetype are checked against lists with defaults, while the
    // morph preset and the animation state below are only encoded.
    const std::string_view aerial =
        is_listed(kCharacterAerialKinds, g.aerial_kind) ? std::string_view(g.aerial_kind) : "bicycle";
    const std::string_view keeper =
        is_listed(kCharacterGkArchetypes, g.gk_archetype) ? std::string_view(g.gk_archetype) : "dive";
    return "character-studio.html?morphPreset=" + detail::percent_encode(g.morph_preset) +
           "&animState=" + detail::percent_encode(g.anim_state) + "&aerial=" + detail::percent_encode(aerial) +
           "&gkArchetype=" + detail::percent_encode(keeper);
}

namespace detail {

// The one table behind the four functions below: a row joins a member and its field rows to a JSON
// key, so a new lab needs its row here to be written, read, listed and pulled. The keys are the
// names in saved documents, so changing one leaves older files with a group that no row looks for.
// Two rows also name a finish step, because a limit there depends on another field: the team count
// on the format, the window's end on its start.
constexpr GroupEntry<CareerLabWorkspaces> kCareerGroups[] = {
    group<&CareerLabWorkspaces::competition_kit, competition_kit::kFields, &competition_kit::finish>("competitionKit"),
    group<&CareerLabWorkspaces::facility_campus, facility_campus::kFields>("facilityCampus"),
    group<&CareerLabWorkspaces::football_life, zuzadere_vivi::kFields>("zuzadereVivi"),
    group<&CareerLabWorkspaces::club_economy, club_economy::kFields>("clubEconomy"),
    group<&CareerLabWorkspaces::broadcast_analytics, kBroadcastAnalyticsFields>("broadcastAnalytics"),
    group<&CareerLabWorkspaces::online_netcode, kOnlineNetcodeFields>("onlineNetcode"),
    group<&CareerLabWorkspaces::transfer_scout, transfer_scout::kFields>("transferScout"),
    group<&CareerLabWorkspaces::stadium_architect, kStadiumArchitectRecordFields>("stadiumArchitect"),
    group<&CareerLabWorkspaces::media_press, kMediaPressRecordFields>("mediaPress"),
    group<&CareerLabWorkspaces::player_development, player_development::kFields>("playerDevelopment"),
    group<&CareerLabWorkspaces::career_sim, career_sim::kFields>("careerSim"),
    group<&CareerLabWorkspaces::calendar_replay, kCalendarReplayRecordFields>("calendarReplay"),
    group<&CareerLabWorkspaces::club_builder, kClubBuilderRecordFields>("clubBuilder"),
    group<&CareerLabWorkspaces::tactics_plan_v3, kTacticsV3RecordFields>("tacticsPlanV3"),
    group<&CareerLabWorkspaces::manager_discipline, kManagerDisciplineRecordFields>("managerDiscipline"),
    group<&CareerLabWorkspaces::anim_tuning, kAnimTuningRecordFields, &anim_tuning::finish>("animTuning"),
    group<&CareerLabWorkspaces::set_piece_probe, kSetPieceProbeRecordFields>("setPieceProbe"),
    group<&CareerLabWorkspaces::play_style_adapter, kPlayStyleAdapterRecordFields>("playStyleAdapter"),
    group<&CareerLabWorkspaces::match_labs, kMatchLabsRecordFields>("matchLabs"),
    group<&CareerLabWorkspaces::street_match, kStreetMatchConfigFields>("streetMatch"),
    group<&CareerLabWorkspaces::character_motion_morph, kCharacterMotionMorphRecordFields>("characterMotionMorph"),
};

// The records come before the document here, while read_groups takes the document first; in both
// calls the argument that is changed stands last.
void write_career_club_groups(json& document, const CareerLabWorkspaces& records) {
    write_groups(kCareerGroups, records, document);
}

void read_career_club_groups(const json& document, CareerLabWorkspaces& records) {
    read_groups(kCareerGroups, document, records);
}

// No record is passed, as the leaves come from the table's rows and not from stored values.
void list_career_club_groups(std::vector<GroupLeaves>& groups) { list_groups(kCareerGroups, groups); }

// Both arguments have the same type, so swapping them would still compile wherever neither is
// const. The first is the source, and `studio` is the one that is changed.
void pull_career_club_groups(const CareerLabWorkspaces& document, CareerLabWorkspaces& studio) { pull_groups(kCareerGroups, document, studio); }

}  // namespace detail

// The body runs after all members are constructed, so these assignments replace the street match's
// own defaults, and a later read starts from them.
CareerLabWorkspaces::CareerLabWorkspaces() {
    // The street match holds the "turf-court" preset's 4 outfield players on a firm pitch, as the default
    // workspace document does; a plain config keeps 3 and "pristine".
    street_match.side_size_outfield = 4;
    street_match.pitch_condition = "firm";
}

}  // namespace quor::jov
