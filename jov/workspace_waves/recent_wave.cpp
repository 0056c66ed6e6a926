/*
 * Saves and restores nineteen workspace records as JSON groups, and builds for each record a
 * relative URL that opens the matching page of the web game. Fixed word lists and small text rules
 * decide which strings are acceptable. One walk overload per record names its keys, rules and
 * bounds; GroupWriter or GroupReader is passed through it, so the same list of fields serves both
 * directions. The reader hands the rules to the detail helpers, while the writer stores values
 * without checking them. The route builders therefore check or clamp the fields they use again and
 * fall back to fixed defaults.
 */
#include "jov/workspace_waves/recent_wave.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "jov/workspace_waves/wave_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;

// Compares whole strings, byte for byte, with a linear search: "Playing" and "play" both fail
// against "playing". An empty text matches nothing as long as no table holds an empty entry. N is
// deduced from the table, so lists of different sizes can share this one template.
template <std::size_t N>
bool in_list(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

// The array sizes are written by hand. With too many words the code does not compile, but with too
// few the remaining slots become empty views, and in_list would then accept the empty string.
// Change the number together with the words. The 16 steps here also equal the upper bound of
// tutorialCompletedCount in the walk, and nothing links the two numbers.
constexpr std::array<std::string_view, 16> kTutorialSteps{
    "move",         "shot",          "goal",           "cross",          "sprint",          "dribble",
    "short_pass",   "cross_goal",    "through_pass",   "corner_cross",   "penalty_goal",    "beat_defender",
    "shot_on_target", "free_kick_goal", "one_on_one_goal", "pressured_through_pass"};
constexpr std::array<std::string_view, 3> kMatchStates{"playing", "halftime", "replay"};
// The spelling differs between lists and must be kept as it is: "press_maniac" has an underscore,
// while "drop-back" in the next list has a hyphen. These words are stored in saved documents, so
// renaming one makes older documents fail the check for that field.
constexpr std::array<std::string_view, 5> kPersonalities{"attacking", "balanced", "defensive", "press_maniac",
                                                         "counter_master"};
constexpr std::array<std::string_view, 3> kDefensiveStyles{"balanced", "drop-back", "constant-pressure"};
constexpr std::array<std::string_view, 4> kBuildUps{"slow", "fast", "long-ball", "balanced"};
constexpr std::array<std::string_view, 4> kChanceCreations{"balanced", "possession", "forward-runs",
                                                           "direct-passing"};
// build_coach_coverage_route does not use this list. It tests for "engine" directly, so a third
// model added here would still be sent to the web page as "realistic" until that test is extended.
constexpr std::array<std::string_view, 2> kBallFlightModels{"realistic", "engine"};
constexpr std::array<std::string_view, 4> kRealismProfiles{"long-ball-direct", "arcade-chaos", "park-the-bus",
                                                           "wyscout-pro"};
// A separate list from kBroadcastReplayAngles, although both serve a field with the key
// "replayAngle" in different groups. "insideGoal" is accepted here and refused there, so the two
// cannot be merged without changing what one group accepts.
constexpr std::array<std::string_view, 7> kRecentReplayAngles{"low",       "trail",      "corner",    "reverse",
                                                              "broadcast", "behindGoal", "insideGoal"};
constexpr std::array<std::string_view, 7> kHapticEvents{"foul",       "header",        "goalpost",     "shot_left",
                                                        "shot_right", "dribble_heavy", "sprint_stride"};

constexpr std::array<std::string_view, 4> kArchetypePresets{"stopper-cb", "sweeper-gk", "elite-striker",
                                                            "tiki-taka-mid"};
constexpr std::array<std::string_view, 4> kSkillRoles{"GK", "DF", "MF", "FW"};
// Holds the same thirteen codes as kProcPositions in another order. The two tables are
// independent, so a code added to one is not accepted by the field that uses the other.
constexpr std::array<std::string_view, 13> kPositionCodes{"LWF", "SS",  "CF",  "RWF", "LMF", "DMF", "CMF",
                                                          "AMF", "RMF", "LB",  "CB",  "RB",  "GK"};
constexpr std::array<std::string_view, 6> kRoutineKinds{"penalty",        "throw-in",           "free-kick-near",
                                                        "free-kick-long", "corner-left-attack", "corner-right-attack"};

constexpr std::array<std::string_view, 4> kNetPresets{"power-top-bins", "snow-retro-chip", "wet-finesse-curl",
                                                      "futsal-street-low"};
// "broadcast" has to stay in this list, because build_goal_net_route uses it when the stored style
// is not accepted. The same holds for "balanced" in the net systems below.
constexpr std::array<std::string_view, 11> kGoalStyles{"box",      "jov",       "slim",        "retro",
                                                       "night",    "street",    "classic",     "training",
                                                       "broadcast", "continental", "championship"};
constexpr std::array<std::string_view, 6> kNetSystems{"hex", "loose", "tight", "heavy", "diamond", "balanced"};
constexpr std::array<std::string_view, 3> kContactPanels{"back", "side", "top"};
constexpr std::array<std::string_view, 5> kShotKinds{"chip", "power", "normal", "driven", "finesse"};
constexpr std::array<std::string_view, 5> kNetBallPhysics{"modern-match", "retro-leather", "futsal", "training-light",
                                                          "power-heavy"};
constexpr std::array<std::string_view, 7> kNetPitchConditions{"pristine", "firm",        "dry",          "worn",
                                                              "muddy",    "muddy-heavy", "muddy-extreme"};
constexpr std::array<std::string_view, 5> kLineColors{"white", "ivory", "yellow", "sky", "orange"};
// Not interchangeable with kDayPeriods: "afternoon" is accepted only here, while "morning" and
// "evening" are accepted only there. The two lists share "day" and "night".
constexpr std::array<std::string_view, 3> kTimesOfDay{"day", "afternoon", "night"};
constexpr std::array<std::string_view, 6> kNetWeathers{"sunny",      "rain",        "rain-heavy",
                                                       "snow-light", "snow-normal", "snow-heavy"};

// These one-line wrappers exist because a walk passes its rule as a pointer to a function that
// takes only the text. Such a pointer cannot carry a table, so each table that is used as a rule
// needs a function of its own.
bool is_contact_panel(std::string_view text) { return in_list(text, kContactPanels); }
bool is_net_ball_physics(std::string_view text) { return in_list(text, kNetBallPhysics); }
bool is_net_pitch_condition(std::string_view text) { return in_list(text, kNetPitchConditions); }
bool is_line_color(std::string_view text) { return in_list(text, kLineColors); }
bool is_time_of_day(std::string_view text) { return in_list(text, kTimesOfDay); }
bool is_net_weather(std::string_view text) { return in_list(text, kNetWeathers); }

bool is_skill_role(std::string_view text) { return in_list(text, kSkillRoles); }
bool is_position_code(std::string_view text) { return in_list(text, kPositionCodes); }
bool is_match_state(std::string_view text) { return in_list(text, kMatchStates); }
bool is_personality(std::string_view text) { return in_list(text, kPersonalities); }
bool is_ball_flight_model(std::string_view text) { return in_list(text, kBallFlightModels); }

// Lists of the groups from the audio palette on.

constexpr std::array<std::string_view, 4> kAudioPresets{"derby-broadcast", "local-2p-cup", "penalty-drama",
                                                        "neon-cyber-custom"};
constexpr std::array<std::string_view, 6> kW12Cues{"net_ripple",   "keeper_catch", "keeper_parry",
                                                   "body_contact", "bounce",       "header"};
constexpr std::array<std::string_view, 7> kWhistleCues{"foul",   "long",    "short",  "double",
                                                       "triple", "restart", "penalty"};
// Differs from kFourLocales: "tr-browser" is accepted only here and "zh" only there, so a locale
// picked for the phone is not always a valid announcer language.
constexpr std::array<std::string_view, 4> kAnnouncerLangs{"tr", "tr-browser", "en", "es"};
constexpr std::array<std::string_view, 3> kVoiceGenders{"male", "female", "neutral"};
// "emerald" and "modern_emerald" are separate entries, and matching never works by prefix.
// "emerald" is also the palette that build_audio_palette_route falls back to.
constexpr std::array<std::string_view, 10> kPalettes{"ruby",     "amber",    "custom",    "emerald",     "sapphire",
                                                     "amethyst", "obsidian", "cyberpunk", "console_pro", "modern_emerald"};

constexpr std::array<std::string_view, 4> kCameraPresets{"tele-derby", "life-rpg-cap", "analyst-tactics",
                                                         "player-cam-street"};
constexpr std::array<std::string_view, 13> kCameraModes{"broadcast", "tele",    "wide",    "top",    "player",
                                                        "action",    "dugout",  "stands",  "tactics", "endline",
                                                        "manager",   "analyst", "manager-wide"};

// Rule for presetId of the gamepad record. The next list, kGamepadPresets, is the rule for
// gamepadPreset in the same record; the similar names are easy to swap, and the two lists have no
// word in common.
constexpr std::array<std::string_view, 4> kGamepadLabPresets{"cup-shootout-tech", "nations-group-draw",
                                                             "career-away-classic", "friendly-online-fluid"};
constexpr std::array<std::string_view, 4> kGamepadPresets{"technical", "classic", "fluid", "custom"};
constexpr std::array<std::string_view, 2> kMovementModes{"analog", "dpad"};
constexpr std::array<std::string_view, 4> kMatchTypes{"exhibition", "league", "cup", "nations-cup"};
constexpr std::array<std::string_view, 4> kNationsStages{"group", "quarter", "semi", "final"};
constexpr std::array<std::string_view, 3> kSettlementOutcomes{"needs-shootout", "recorded", "reported"};

constexpr std::array<std::string_view, 4> kModelPresets{"luxury-bus-showcase", "save-backup-recovery",
                                                        "president-phone-zh", "match-player-back"};
// The mixed-case words are the stored form. build_model_viewer_route rewrites "goalNets" and
// "clubVehicles" to hyphenated words for the URL, so a new mixed-case category may need a line
// there too.
constexpr std::array<std::string_view, 7> kModelCategories{"players", "goalkeepers", "referees",    "managers",
                                                           "goals",   "goalNets",    "clubVehicles"};
constexpr std::array<std::string_view, 2> kModelViews{"front", "back"};
// Shared by the phone locale and the money locale. Adding a language here widens both fields at
// once.
constexpr std::array<std::string_view, 4> kFourLocales{"tr", "en", "es", "zh"};
constexpr std::array<std::string_view, 7> kPhoneApps{"home",   "club",    "staff",        "store",
                                                     "social", "stadium", "notifications"};
constexpr std::array<std::string_view, 7> kPreMatchGlyphs{"cross", "circle", "triangle", "square",
                                                          "start", "dpad",   "key"};

constexpr std::array<std::string_view, 4> kMotorPresets{"sprint-carry-arc", "close-control-pivot",
                                                        "frame-budget-120fps", "capsule-collision-duel"};
constexpr std::array<std::string_view, 4> kDribbleModes{"close", "normal", "sprint", "shield"};
// "sprint" is also a dribble mode, but the gait and the dribble mode are checked separately. A
// record may combine the gait "walk" with the dribble mode "sprint".
constexpr std::array<std::string_view, 5> kGaits{"idle", "walk", "jog", "run", "sprint"};

constexpr std::array<std::string_view, 4> kMindPresets{"morning-mind-campus", "evening-restaurant-rush",
                                                       "night-pet-cooldown", "gamepad-spatial-grid"};
constexpr std::array<std::string_view, 4> kDayPeriods{"day", "night", "morning", "evening"};
constexpr std::array<std::string_view, 4> kPetBlockReasons{"ready", "max_loyalty", "daily_limit", "cooldown"};
constexpr std::array<std::string_view, 4> kBusinessIds{"club-restaurant", "sponsorships", "youth-center",
                                                       "club-market"};
constexpr std::array<std::string_view, 4> kBusinessStatuses{"closed", "understaffed", "out-of-stock", "active"};
constexpr std::array<std::string_view, 4> kFocusDirections{"left", "right", "up", "down"};

constexpr std::array<std::string_view, 4> kDecorPresets{"executive-suite-desk", "media-dual-monitor",
                                                        "tactical-xi-realign", "fnv-name-guard-audit"};
constexpr std::array<std::string_view, 5> kMoraleArrows{"up", "down", "steady", "strong_up", "strong_down"};

constexpr std::array<std::string_view, 4> kBroadcastPresets{"goal-celebration-box-high", "var-marginal-offside",
                                                            "w12-post-goal-silence", "halisaha-3g-turf-audit"};
constexpr std::array<std::string_view, 7> kStations{"main",       "box-high", "reverse-high", "goal-high",
                                                    "corner-low", "goal-low", "pitchside-low"};
// The first list of angles plus "insideGoal" would be the longer kRecentReplayAngles; here that
// word is left out, so the broadcast group does not accept it.
constexpr std::array<std::string_view, 6> kBroadcastReplayAngles{"broadcast", "behindGoal", "reverse",
                                                                 "low",       "corner",     "trail"};
// Several cues contain others, such as "shot" in "longShot" and "boxEntry" in "boxEntryExciting".
// This is harmless only because in_list compares whole words, so a prefix or substring search must
// not replace it.
constexpr std::array<std::string_view, 19> kCommentaryCues{
    "penaltyMissed", "save",     "nearPost", "substitution", "oneMinuteTied", "longShot",     "shot",
    "boxEntryExciting", "freeKickClose", "freeKickLong", "cross", "boxEntry", "longPass", "wingLeft",
    "wingRight",     "interception", "misplacedPass", "attackStarter", "backPass"};

constexpr std::array<std::string_view, 4> kCareerOpsPresets{"champions-ticket-peak", "staff-specialist-attack",
                                                            "transfer-round3-clause", "fl-session-verify-retry"};
constexpr std::array<std::string_view, 4> kDevFocuses{"attack", "defense", "physical", "goalkeeper"};
// Three focus lists exist for different fields: this one, kDevFocuses and kProcFocuses.
// "finishing" and "pace" are in both this list and kProcFocuses, but "stamina" is accepted only
// here.
constexpr std::array<std::string_view, 5> kOpsTrainingFocuses{"dribbling", "finishing", "passing", "pace", "stamina"};
constexpr std::array<std::string_view, 3> kRefreshModes{"reuse", "blocking", "background"};

constexpr std::array<std::string_view, 4> kPadPresets{"local-2p-split-watch", "fl-trace-v2-aimstick",
                                                      "realism-v0-derby-benchmark", "replay-authority-v1-legacy"};
constexpr std::array<std::string_view, 3> kKeyboardModes{"solo", "split", "p2-full"};
constexpr std::array<std::string_view, 4> kTracePurposes{"training", "first_1v1", "practice_1v1",
                                                         "weekly_objective"};
constexpr std::array<std::string_view, 2> kPlayerModels{"fullbody", "jov"};

constexpr std::array<std::string_view, 4> kHandoffPresets{"fulltime-derby-events", "career-gen-conflict-409",
                                                          "online-career-live-auth", "training-handoff-guard"};
// These words start with capitals, unlike most other lists, and "kickoff" or "Kickoff" does not
// match "KickOff". "Normal" is the mode used in the route when the stored one is not accepted.
constexpr std::array<std::string_view, 7> kGameModes{"Normal", "KickOff", "GoalKick", "FreeKick",
                                                     "Corner", "ThrowIn", "Penalty"};
constexpr std::array<std::string_view, 2> kHandoffModes{"match", "training"};
constexpr std::array<std::string_view, 2> kMatchOutcomes{"completed", "aborted"};
constexpr std::array<std::string_view, 3> kPostMatchActions{"menu", "replay", "team-selection"};

constexpr std::array<std::string_view, 4> kWorkforcePresets{"elite-transfer-signing", "youth-scout-procgen",
                                                            "agent-clause-audit", "workforce-medical-board"};
constexpr std::array<std::string_view, 6> kStaffDepartments{"board",      "medical",     "technical",
                                                       "operations", "recruitment", "communications"};
constexpr std::array<std::string_view, 5> kDomains{"football", "medical", "management", "operations", "analysis"};
constexpr std::array<std::string_view, 5> kPayPeriods{"hourly", "daily", "weekly", "monthly", "annual"};
constexpr std::array<std::string_view, 13> kProcPositions{"GK",  "CB",  "LB",  "RB",  "DMF", "CMF", "AMF",
                                                          "LMF", "RMF", "LWF", "RWF", "SS",  "CF"};
constexpr std::array<std::string_view, 5> kProcFocuses{"pace", "physical", "technical", "finishing", "defending"};
constexpr std::array<std::string_view, 5> kOfferStatuses{"pending", "accepted", "rejected", "withdrawn", "expired"};
constexpr std::array<std::string_view, 4> kSquadRoles{"star", "important", "rotation", "prospect"};
constexpr std::array<std::string_view, 3> kMedicalStatuses{"passed", "conditional", "failed"};

constexpr std::array<std::string_view, 4> kAiAuditPresets{"v3-box-threat-override", "schema5-corner-routine",
                                                          "drill-throughball-debug", "wonderkid-decision-profile"};
constexpr std::array<std::string_view, 2> kKickContexts{"match-history", "fresh-reception"};
constexpr std::array<std::string_view, 3> kShotRoles{"shooter", "teammate", "ignored-teammate"};
constexpr std::array<std::string_view, 6> kDeliveries{"near", "far", "central", "short", "mixed", "shot"};
constexpr std::array<std::string_view, 6> kDuties{"runner", "taker", "screener", "defender", "rebound", "safety"};

constexpr std::array<std::string_view, 4> kGpfPresets{"v3-telemetry-full-ffi", "gpf-sprint-intercept",
                                                      "offside-trap-high-line", "force-field-support-mid"};
// Two-letter codes, unlike the three-letter ones in kPositionCodes: a midfielder is "CM" here and
// "CMF" there. A value copied between the two groups without translation fails the check, except
// for codes such as "GK", "CB" and "CF" that both lists contain.
constexpr std::array<std::string_view, 10> kGpfRoles{"GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM", "CF"};
constexpr std::array<std::string_view, 3> kStrategyKinds{"def", "mid", "off"};

// Text rules of the later groups that have no validator of their own.

bool is_announcer_lang(std::string_view text) { return in_list(text, kAnnouncerLangs); }
bool is_voice_gender(std::string_view text) { return in_list(text, kVoiceGenders); }
bool is_movement_mode(std::string_view text) { return in_list(text, kMovementModes); }
bool is_nations_stage(std::string_view text) { return in_list(text, kNationsStages); }
bool is_settlement_outcome(std::string_view text) { return in_list(text, kSettlementOutcomes); }
bool is_model_view(std::string_view text) { return in_list(text, kModelViews); }
bool is_pre_match_glyph(std::string_view text) { return in_list(text, kPreMatchGlyphs); }
bool is_pet_block_reason(std::string_view text) { return in_list(text, kPetBlockReasons); }
bool is_business_status(std::string_view text) { return in_list(text, kBusinessStatuses); }

/// Seven bytes, the first "#"; the other six are not looked at.
bool is_hash_seven(std::string_view text) { return text.size() == 7 && text[0] == '#'; }
/// An emblem shape or symbol: 1..28 ASCII letters, digits or "-".
bool is_emblem_word(std::string_view text) {
    // Both length limits are tested before the characters, so the character test runs only on
    // texts of 1 to 28 bytes. The explicit test for empty text means the result does not depend on
    // what the character helper says about an empty string.
    return !text.empty() && text.size() <= 28 && detail::is_letter_digit_hyphen(text);
}
// The length limit is fixed inside each wrapper because the rule type takes the text alone. A
// field with another limit needs another wrapper, not an extra argument in the walk.
bool is_id36(std::string_view text) { return detail::is_identifier(text, 36); }
bool is_id32(std::string_view text) { return detail::is_identifier(text, 32); }
bool is_id28(std::string_view text) { return detail::is_identifier(text, 28); }
// The limits count bytes, not characters. In UTF-8 a letter such as "ş" takes two bytes, so twelve
// of them fill the 24 allowed here and a thirteenth makes the text fail. There is no rule on the
// content, so spaces and punctuation pass.
bool is_any_text_1_to_24(std::string_view text) { return !text.empty() && text.size() <= 24; }
bool is_any_text_1_to_32(std::string_view text) { return !text.empty() && text.size() <= 32; }
bool is_any_text_1_to_48(std::string_view text) { return !text.empty() && text.size() <= 48; }
bool is_any_text_1_to_64(std::string_view text) { return !text.empty() && text.size() <= 64; }
/// Eight hexadecimal digits of either case.
bool is_fingerprint(std::string_view text) { return text.size() == 8 && detail::is_hex_digits(text); }

/// `value` when `valid` accepts it, otherwise `fallback`.
std::string_view valid_or(std::string_view value, bool (*valid)(std::string_view), std::string_view fallback) {
    // The result is a view into whichever argument was chosen and nothing is copied, so the text
    // behind it must outlive the result. The route builders pass members and literals and use the
    // view within the same call. The fallback itself is not checked, which
    // build_model_viewer_route relies on.
    return valid(value) ? value : fallback;
}

// Every group is walked field by field in record order by one function per record, shared by the writer (which
// puts each value into the group object) and the reader (which applies each field's rule), so every key, rule
// and bound is named once for both directions.

class GroupWriter {
public:
    // Keeps a reference to the caller's group, so the group must live as long as the writer. In
    // write_group both are locals, and the writer is declared after the group it refers to.
    explicit GroupWriter(json& group) : group_(group) {}
    // The rule is left unnamed because it is not used when writing: a text that the reader would
    // refuse is still stored as it is. The parameter must stay so that one walk compiles for the
    // writer and the reader. The same applies to the bounds in the calls below.
    void text(const char* key, const std::string& value, detail::TextValidator) { group_[key] = value; }
    void whole(const char* key, int value, int, int) { group_[key] = value; }
    void version(const char* key, int value) { group_[key] = value; }
    // JSON has no way to write NaN or infinity, and nlohmann would print null for them. The value
    // therefore goes through finite_or with the lower bound as its substitute, which is why lo is
    // named here and the upper bound is not. For a signed range such as -34 to 34 the substitute
    // is -34, not zero.
    void fraction(const char* key, float value, float lo, float) { group_[key] = detail::finite_or(value, lo); }
    void flag(const char* key, bool value) { group_[key] = value; }
    void letter_pair(const char* key, const std::string& value) { group_[key] = value; }
    // The byte limit is ignored here, so a longer text is stored in full. The cut takes place only
    // when the group is read back.
    void cut_text(const char* key, const std::string& value, std::size_t) { group_[key] = value; }
    void match_length(const char* key, int value) { group_[key] = value; }

private:
    json& group_;
};

// Takes the same calls as GroupWriter, but with references to the fields, so a walk can change the
// record through it. Each rule sees one field alone; nothing here compares two fields of a record.
// A new kind of field needs a method with the same name and argument order in both classes.
class GroupReader {
public:
    explicit GroupReader(const json& group) : group_(group) {}
    // Hands the field and its rule to read_enum together. It also serves free texts such as club
    // names, so the rule may be a length check and need not be a word list.
    void text(const char* key, std::string& field, detail::TextValidator valid) {
        detail::read_enum(group_, key, field, valid);
    }
    // Passes both bounds, as lowest and highest allowed value, to the helper. In the walks they
    // are always written as literals with the low one first.
    void whole(const char* key, int& field, int lo, int hi) { detail::read_truncated_int(group_, key, field, lo, hi); }
    /// A format version of 1 or 2: 2 or more gives 2, anything lower 1.
    void version(const char* key, int& field) {
        // The field is assigned only if a number was read, otherwise it keeps the value it had
        // before. Numbers beyond the known versions are mapped and not refused: 7 becomes 2, and 0
        // or -3 becomes 1.
        if (int v = 0; detail::read_truncated_number(group_, key, v)) field = v >= 2 ? 2 : 1;
    }
    // Despite its name this serves float fields of many ranges, not only 0 to 1; a walk uses it
    // for speeds, angles and money too. The bounds are floats, so the f suffix in the walks keeps
    // them in the same type as the field.
    void fraction(const char* key, float& field, float lo, float hi) { detail::read_fraction(group_, key, field, lo, hi); }
    void flag(const char* key, bool& field) { detail::read_switch(group_, key, field); }
    // The length of two letters is fixed here and does not appear in the walk. The writer stores
    // the field unchanged, so the helper's treatment of the letters is applied on reading only.
    void letter_pair(const char* key, std::string& field) { detail::read_lowered_letters(group_, key, field, 2); }
    /// Any text cut to max_bytes on a character boundary, the empty text included.
    void cut_text(const char* key, std::string& field, std::size_t max_bytes) {
        detail::read_free_text_or_empty(group_, key, field, max_bytes);
    }
    /// Any number, saturated to int, then the nearest allowed match length.
    void match_length(const char* key, int& field) {
        // Reads into a local first, so the field never holds a length that is not allowed. If no
        // number is found, the field keeps its earlier value. A stored 7 becomes 8 and a stored 90
        // becomes 12.
        if (int minutes = 0; detail::read_truncated_number(group_, key, minutes))
            field = MoraleTutorialClockWorkspaceSnapshot::normalize_match_length(minutes);
    }

private:
    const json& group_;
};

// Strips const before comparing, because the writer walks a const record and the reader a mutable
// one. Without that step the overloads would not accept const records, and write_group would not
// compile.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The overloads of walk have the same shape and are told apart only by this constraint, so exactly
// one fits a given record. F is the writer or the reader. With the writer, R is deduced as const;
// with the reader it must be mutable, since the reader binds references to the fields. Changing a
// key here changes saving and loading together, and documents saved under the old key no longer
// fill that field.
template <class F, RecordOf<MoraleTutorialClockWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = MoraleTutorialClockWorkspaceSnapshot;
    f.whole("season", r.season, 1, 99);
    f.whole("week", r.week, 1, 52);
    f.text("fixtureId", r.fixture_id, &is_any_text_1_to_64);
    // Has its own method because the allowed lengths are 4, 6, 8, 10 and 12, which a plain range
    // cannot express: whole with 4 to 12 would let 7 through.
    f.match_length("matchLengthMinutes", r.match_length_minutes);
    f.flag("secondHalf", r.second_half);
    f.text("matchState", r.match_state, &is_match_state);
    // The upper bound is the number of entries in kTutorialSteps. If a step is added there, this
    // bound has to grow too, or a fully completed tutorial would fall outside the range.
    f.whole("tutorialCompletedCount", r.tutorial_completed_count, 0, 16);
    f.text("activeTutorialStep", r.active_tutorial_step, &S::is_valid_tutorial_step);
    f.fraction("inputDeadzone", r.input_deadzone, 0.05f, 0.4f);
    f.fraction("inputResponseRate", r.input_response_rate, 2.0f, 30.0f);
    f.flag("showHeavyRainPuddles", r.show_heavy_rain_puddles);
}

// Mixes two ways of limiting names. clubName has a rule, so a text of 60 bytes or an empty one
// fails it. managerName has no rule: it may be empty, and a long one is cut and not refused.
template <class F, RecordOf<CoachCoverageWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = CoachCoverageWorkspaceSnapshot;
    f.text("clubName", r.club_name, &is_any_text_1_to_48);
    f.cut_text("managerName", r.manager_name, 48);
    f.text("personalitySlug", r.personality_slug, &is_personality);
    f.text("defensiveStyle", r.defensive_style, &S::is_valid_defensive_style);
    f.whole("defensiveDepth", r.defensive_depth, 1, 100);
    f.text("buildUpPlay", r.build_up_play, &S::is_valid_build_up);
    f.text("chanceCreation", r.chance_creation, &S::is_valid_chance_creation);
    f.flag("narrowAttackingWidth", r.narrow_attacking_width);
    f.text("ballFlightModel", r.ball_flight_model, &is_ball_flight_model);
    f.whole("uniformPattern", r.uniform_pattern, 0, 13);
    f.whole("coverageViolations", r.coverage_violations, 0, 9);
}

// The rules come from two places: words that other code may check use the static functions of the
// record, reached through S, while the rest use functions local to this file. Both have the same
// signature, so the reader cannot tell them apart.
template <class F, RecordOf<RealismReplayWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = RealismReplayWorkspaceSnapshot;
    f.text("profileId", r.profile_id, &S::is_valid_profile_id);
    f.flag("realTimebase", r.real_timebase);
    f.fraction("overallScore", r.overall_score, 0.0f, 100.0f);
    // The two coordinates have different kinds of range: X runs from 50 to 105, Y is centred on
    // zero from -34 to 34. If X is not a finite number, the value offered as its replacement on
    // writing is therefore 50.
    f.fraction("probeShotX", r.probe_shot_x, 50.0f, 105.0f);
    f.fraction("probeShotY", r.probe_shot_y, -34.0f, 34.0f);
    f.flag("probeIsHeader", r.probe_is_header);
    f.whole("probePassKind", r.probe_pass_kind, 0, 6);
    f.text("replayAngle", r.replay_angle, &S::is_valid_replay_angle);
    f.whole("replayLoops", r.replay_loops, 1, 4);
    f.fraction("varOffsideDepthM", r.var_offside_depth_m, 0.0f, 50.0f);
    f.text("hapticEvent", r.haptic_event, &S::is_valid_haptic_event);
    f.fraction("hapticIntensity", r.haptic_intensity, 0.0f, 1.0f);
}

// The key "role" also occurs in the group walked last, with another word list. There is no clash,
// because each group is a JSON object of its own, but the rule for one must not be copied to the
// other.
template <class F, RecordOf<PlayerSkillSetPieceWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = PlayerSkillSetPieceWorkspaceSnapshot;
    f.text("archetypePreset", r.archetype_preset, &S::is_valid_archetype_preset);
    f.text("role", r.role, &is_skill_role);
    f.text("primaryPosition", r.primary_position, &is_position_code);
    // The five ratings share the range 40 to 99. A new rating needs these bounds written out
    // again, since there is no common constant for them.
    f.whole("overall", r.overall, 40, 99);
    f.whole("dribblingStat", r.dribbling_stat, 40, 99);
    f.whole("tightPossessionStat", r.tight_possession_stat, 40, 99);
    f.whole("finishingStat", r.finishing_stat, 40, 99);
    f.whole("lowPassStat", r.low_pass_stat, 40, 99);
    f.fraction("touchLengthScale", r.touch_length_scale, 0.74f, 1.48f);
    f.text("activeRoutine", r.active_routine, &S::is_valid_routine_kind);
    f.text("primaryTakerId", r.primary_taker_id, &is_any_text_1_to_32);
    f.flag("hasPlaystylePlus", r.has_playstyle_plus);
}

// goalStyle, netSystem, timeOfDay and weather also feed the route, which checks them again with
// the same functions. Loosening one of those rules therefore changes what is loaded and also what
// can appear in the URL.
template <class F, RecordOf<GoalNetPhysicsWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = GoalNetPhysicsWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("goalStyle", r.goal_style, &S::is_valid_goal_style);
    f.text("netSystem", r.net_system, &S::is_valid_net_system);
    f.text("contactPanel", r.contact_panel, &is_contact_panel);
    f.text("shotKind", r.shot_kind, &S::is_valid_shot_kind);
    f.fraction("shotSpeedMps", r.shot_speed_mps, 5.0f, 55.0f);
    f.text("ballPhysicsId", r.ball_physics_id, &is_net_ball_physics);
    f.text("pitchCondition", r.pitch_condition, &is_net_pitch_condition);
    // The pitch and grass styles are open texts limited only in length, unlike the conditions and
    // colours around them. An unknown style name of up to 24 bytes is kept.
    f.text("pitchStyle", r.pitch_style, &is_any_text_1_to_24);
    f.text("grassStyle", r.grass_style, &is_any_text_1_to_24);
    f.text("pitchLineColor", r.pitch_line_color, &is_line_color);
    f.text("timeOfDay", r.time_of_day, &is_time_of_day);
    f.text("weather", r.weather, &is_net_weather);
    f.fraction("peakPocketBulgeM", r.peak_pocket_bulge_m, 0.0f, 2.0f);
    f.flag("floodlightsActive", r.floodlights_active);
}

// w12Cue and whistleCue have separate lists although both name sounds. "foul" is valid only as a
// whistle cue, and "header" only as a w12 cue.
template <class F, RecordOf<AudioControlPaletteWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = AudioControlPaletteWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("w12Cue", r.w12_cue, &S::is_valid_w12_cue);
    f.fraction("w12Power", r.w12_power, 0.0f, 1.0f);
    f.text("whistleCue", r.whistle_cue, &S::is_valid_whistle_cue);
    f.text("announcerLang", r.announcer_lang, &is_announcer_lang);
    f.text("voiceGender", r.voice_gender, &is_voice_gender);
    f.flag("homeHuman", r.home_human);
    f.flag("awayHuman", r.away_human);
    f.whole("connectedGamepads", r.connected_gamepads, 0, 4);
    f.flag("reverseSides", r.reverse_sides);
    f.flag("controlComplete", r.control_complete);
    f.text("paletteId", r.palette_id, &S::is_valid_palette_id);
    // The colour rule looks at the length and the leading "#" only. "#12ab9F" passes, while the
    // short form "#fff" fails because it has four bytes.
    f.text("accentHex", r.accent_hex, &is_hash_seven);
    f.text("bgHex", r.bg_hex, &is_hash_seven);
}

// emblemShape and emblemSymbol accept words of a given form and not words from a list, so new
// shapes need no change here. The camera mode, by contrast, has to be added to kCameraModes first.
template <class F, RecordOf<CameraEmblemLifeWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = CameraEmblemLifeWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("cameraModeId", r.camera_mode_id, &S::is_valid_camera_mode);
    f.fraction("resolvedFovDeg", r.resolved_fov_deg, 20.0f, 68.0f);
    f.fraction("radarClearanceM", r.radar_clearance_m, 0.0f, 20.0f);
    f.fraction("fieldScale", r.field_scale, 0.4f, 1.0f);
    f.text("emblemShape", r.emblem_shape, &is_emblem_word);
    f.text("emblemSymbol", r.emblem_symbol, &is_emblem_word);
    f.text("emblemPrimary", r.emblem_primary, &is_hash_seven);
    f.text("emblemSecondary", r.emblem_secondary, &is_hash_seven);
    f.whole("monthlyStatPoints", r.monthly_stat_points, 0, 2);
    f.flag("monthlyCapReached", r.monthly_cap_reached);
    f.flag("coachHired", r.coach_hired);
    f.flag("doctorHired", r.doctor_hired);
}

template <class F, RecordOf<GamepadFriendlySettlementWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = GamepadFriendlySettlementWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("gamepadPreset", r.gamepad_preset, &S::is_valid_gamepad_preset);
    f.text("movementMode", r.movement_mode, &is_movement_mode);
    // An index and a count: 0 to 11 gives twelve possible slots, and the count below may therefore
    // reach 12. If the number of slots changes, both bounds must move together. That the active
    // slot is below the connected count is not checked here.
    f.whole("activeSlot", r.active_slot, 0, 11);
    f.whole("connectedSlots", r.connected_slots, 0, 12);
    f.text("friendlyClubName", r.friendly_club_name, &is_any_text_1_to_48);
    f.fraction("friendlyStrength", r.friendly_strength, 1.0f, 5.0f);
    f.whole("friendlyRosterSize", r.friendly_roster_size, 18, 40);
    f.text("matchType", r.match_type, &S::is_valid_match_type);
    f.text("nationsStage", r.nations_stage, &is_nations_stage);
    f.flag("isKnockout", r.is_knockout);
    f.text("settlementOutcome", r.settlement_outcome, &is_settlement_outcome);
    f.flag("onlineFriendly", r.online_friendly);
}

// The ids differ in their limits: 36 bytes for the model, 32 for the squad ids and 28 for the save
// slot. Code that makes up such ids has to stay within these lengths for them to be read back.
template <class F, RecordOf<ModelSavePhoneWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = ModelSavePhoneWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("modelCategory", r.model_category, &S::is_valid_category);
    f.text("modelId", r.model_id, &is_id36);
    f.text("modelView", r.model_view, &is_model_view);
    f.text("squadTeamId", r.squad_team_id, &is_id32);
    f.text("squadPlayerId", r.squad_player_id, &is_id32);
    f.text("saveSlot", r.save_slot, &is_id28);
    f.whole("saveSchemaVersion", r.save_schema_version, 1, 99);
    f.flag("backupRecovered", r.backup_recovered);
    f.text("phoneLocale", r.phone_locale, &S::is_valid_phone_locale);
    f.text("phoneApp", r.phone_app, &S::is_valid_phone_app);
    f.text("preMatchGlyph", r.pre_match_glyph, &is_pre_match_glyph);
}

// The ranges are given field by field and nothing ties them together. For example,
// meets120FpsBudget is stored as its own flag and is not worked out from frameP95Ms when the group
// is read.
template <class F, RecordOf<PlayerMotorPerfWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = PlayerMotorPerfWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("dribbleMode", r.dribble_mode, &S::is_valid_dribble_mode);
    f.fraction("targetSpeedMps", r.target_speed_mps, 0.0f, 7.6f);
    f.fraction("turnAngleDeg", r.turn_angle_deg, 0.0f, 180.0f);
    f.text("gait", r.gait, &S::is_valid_gait);
    f.flag("pivotActive", r.pivot_active);
    f.flag("capsuleSeparated", r.capsule_separated);
    f.fraction("finalDuelDistanceM", r.final_duel_distance_m, 0.0f, 5.0f);
    f.fraction("pocketDistanceM", r.pocket_distance_m, 0.34f, 0.95f);
    f.fraction("ballLaunchSpeedMps", r.ball_launch_speed_mps, 0.0f, 40.0f);
    f.fraction("frameP95Ms", r.frame_p95_ms, 1.0f, 50.0f);
    f.flag("meets120FpsBudget", r.meets120_fps_budget);
}

template <class F, RecordOf<FacilityMindFocusWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = FacilityMindFocusWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    // The upper bound stays just below 24, so the top of the range is still the end of the same
    // day and not the start of the next. dayPeriod is stored separately and is not derived from
    // this hour.
    f.fraction("previewHour", r.preview_hour, 0.0f, 23.99f);
    f.text("dayPeriod", r.day_period, &S::is_valid_day_period);
    f.flag("facilityOpen", r.facility_open);
    f.whole("petLoyalty", r.pet_loyalty, 0, 100);
    f.text("petBlockReason", r.pet_block_reason, &is_pet_block_reason);
    f.whole("marketReputation", r.market_reputation, 0, 100);
    f.whole("keeperHandling100", r.keeper_handling100, 0, 100);
    f.text("businessId", r.business_id, &S::is_valid_business_id);
    f.text("businessStatus", r.business_status, &is_business_status);
    // One of the ranges that go below zero, since a weekly result can be a loss. When the value is
    // not finite, the substitute offered on writing is the lower bound, -5000, and not zero.
    f.fraction("businessNetWeekly", r.business_net_weekly, -5000.0f, 50000.0f);
    f.text("focusDirection", r.focus_direction, &S::is_valid_focus_direction);
    f.text("focusTargetId", r.focus_target_id, &is_any_text_1_to_32);
}

// The accessory and the surface are checked as identifiers and not against a list, so ids unknown
// to this code are kept. moneyLocale uses the same four languages as the phone record.
template <class F, RecordOf<FacilityDecorLineupWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = FacilityDecorLineupWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.fraction("nearestFloorY", r.nearest_floor_y, 0.0f, 11.76f);
    f.text("accessoryId", r.accessory_id, &is_id36);
    f.text("surfaceId", r.surface_id, &is_id36);
    f.flag("placementFits", r.placement_fits);
    f.whole("accessoryPriceEur", r.accessory_price_eur, 30, 20000);
    f.whole("moraleValue", r.morale_value, 0, 100);
    f.text("moraleArrow", r.morale_arrow, &S::is_valid_morale_arrow);
    f.text("moneyLocale", r.money_locale, &S::is_valid_money_locale);
    // Stored as text and not as a number, because the rule asks for exactly eight hexadecimal
    // digits. Leading zeros must be kept: "00ab12cd" passes, but "ab12cd" is too short.
    f.text("nameFingerprint", r.name_fingerprint, &is_fingerprint);
}

// S is this record, so S::is_valid_replay_angle here is the six-word version. The function of the
// same name in RealismReplayWorkspaceSnapshot accepts seven words.
template <class F, RecordOf<MatchBroadcastOffsideWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = MatchBroadcastOffsideWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("stationId", r.station_id, &S::is_valid_station);
    f.text("replayAngle", r.replay_angle, &S::is_valid_replay_angle);
    f.fraction("stationFovDeg", r.station_fov_deg, 2.4f, 30.0f);
    // The range is signed and not symmetric, from -200 to 500 centimetres going by the key. The
    // flag offsideMarginal is read separately and is not recomputed from this margin.
    f.whole("offsideMarginCm", r.offside_margin_cm, -200, 500);
    f.whole("offsideBodyPart", r.offside_body_part, 0, 10);
    f.flag("offsideMarginal", r.offside_marginal);
    f.text("commentaryCue", r.commentary_cue, &S::is_valid_commentary_cue);
    f.flag("commentaryAllowed", r.commentary_allowed);
    f.whole("turfRollCount", r.turf_roll_count, 2, 8);
    // The bounds are 64 KiB and 4 MiB: 64 x 1024 = 65536 and 4 x 1024 x 1024 = 4194304. Both fit
    // easily in an int.
    f.whole("turfStagedBytes", r.turf_staged_bytes, 65536, 4194304);
}

template <class F, RecordOf<CareerOpsStaffTicketWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = CareerOpsStaffTicketWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("devFocus", r.dev_focus, &S::is_valid_dev_focus);
    f.fraction("roleFit", r.role_fit, 0.0f, 1.25f);
    // The range is symmetric around 1, with 0.032 on either side, so the multiplier can change the
    // strength by at most 3.2 percent up or down.
    f.fraction("attackStrengthMult", r.attack_strength_mult, 0.968f, 1.032f);
    f.whole("ticketPrice", r.ticket_price, 1, 100);
    f.whole("recommendedTicketPrice", r.recommended_ticket_price, 1, 100);
    f.whole("projectedAttendance", r.projected_attendance, 0, 120000);
    // The upper bound equals the highest attendance times the highest ticket price: 120000 x 100 =
    // 12000000. If either of those bounds is raised, this one has to follow, or the largest
    // revenue would no longer fit the range.
    f.whole("projectedRevenue", r.projected_revenue, 0, 12000000);
    f.whole("negotiationRound", r.negotiation_round, 1, 4);
    f.whole("upfrontPct", r.upfront_pct, 25, 100);
    f.text("trainingFocus", r.training_focus, &S::is_valid_training_focus);
    f.text("refreshMode", r.refresh_mode, &S::is_valid_refresh_mode);
}

template <class F, RecordOf<PadTraceRealismWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = PadTraceRealismWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.flag("secondSeatHuman", r.second_seat_human);
    f.text("keyboardMode", r.keyboard_mode, &S::is_valid_keyboard_mode);
    f.flag("padStalled", r.pad_stalled);
    // Uses version and not whole, so a number above 2 is mapped to 2 when read.
    // replaySchemaVersion below works the same way, while saveSchemaVersion in the phone record is
    // an ordinary number from 1 to 99.
    f.version("traceVersion", r.trace_version);
    f.text("tracePurpose", r.trace_purpose, &S::is_valid_trace_purpose);
    // 0 to 15 is the range of four bits, so the mask has room for four independent flags. For
    // example, 5 is binary 0101 and has the first and third bits set.
    f.whole("traceShotMask", r.trace_shot_mask, 0, 15);
    f.flag("aimStickValid", r.aim_stick_valid);
    f.fraction("realismScore", r.realism_score, 0.0f, 100.0f);
    f.version("replaySchemaVersion", r.replay_schema_version);
    f.text("replayPlayerModel", r.replay_player_model, &S::is_valid_player_model);
    f.flag("authorityValid", r.authority_valid);
}

template <class F, RecordOf<MatchHandoffAuthWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = MatchHandoffAuthWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("gameMode", r.game_mode, &S::is_valid_game_mode);
    f.whole("clipSource", r.clip_source, 0, 2);
    f.text("handoffMode", r.handoff_mode, &S::is_valid_handoff_mode);
    f.text("matchOutcome", r.match_outcome, &S::is_valid_match_outcome);
    f.text("postMatchAction", r.post_match_action, &S::is_valid_post_match_action);
    f.flag("telemetryValid", r.telemetry_valid);
    // The count of played steps may be 0, but the duration below starts at 1, so a duration within
    // its range can be used as a divisor. The two are checked one by one; their relation to each
    // other is not tested here.
    f.whole("playedSteps", r.played_steps, 0, 360000);
    f.whole("gameDurationSteps", r.game_duration_steps, 1, 360000);
    f.fraction("finalFatigue", r.final_fatigue, 0.0f, 1.0f);
    f.whole("careerGeneration", r.career_generation, 1, 9999);
    f.flag("hasCareerId", r.has_career_id);
    // The only field in these walks with a rule for the form of a path. It is stored and read back
    // with the group but is not part of the URL that build_match_handoff_auth_route returns.
    f.text("mutationPath", r.mutation_path, &S::is_valid_mutation_path);
    f.flag("authorityValid", r.authority_valid);
}

// Groups values about staff, generated players, offers and agents in one flat object, so the
// prefixes in the keys keep them apart. staffDomain and procFocus both deal with fields of work
// but use different lists.
template <class F, RecordOf<WorkforceContractsWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = WorkforceContractsWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.text("staffDepartment", r.staff_department, &S::is_valid_department);
    f.text("staffDomain", r.staff_domain, &S::is_valid_domain);
    f.text("staffPayPeriod", r.staff_pay_period, &S::is_valid_pay_period);
    f.fraction("staffEffectStrength", r.staff_effect_strength, 0.7f, 1.3f);
    // The only use of letter_pair. There is no list of countries, so a pair that is not a real
    // country code is treated like one that is.
    f.letter_pair("procCountryCode", r.proc_country_code);
    f.text("procPosition", r.proc_position, &S::is_valid_position);
    f.text("procFocus", r.proc_focus, &S::is_valid_focus);
    f.text("offerStatus", r.offer_status, &S::is_valid_offer_status);
    f.text("offerSquadRole", r.offer_squad_role, &S::is_valid_squad_role);
    f.text("offerMedicalStatus", r.offer_medical_status, &S::is_valid_medical_status);
    f.whole("installmentIntervalDays", r.installment_interval_days, 1, 365);
    f.whole("contractDurationYears", r.contract_duration_years, 1, 5);
    f.fraction("agentCareerSuccessRate", r.agent_career_success_rate, 0.0f, 100.0f);
    f.whole("agentReputationDelta", r.agent_reputation_delta, -6, 8);
    f.whole("injuryInsurancePercent", r.injury_insurance_percent, 0, 90);
}

// Several values here are bare numbers with a small range, such as 0 to 8 or 0 to 4. Only the
// range is known to this code, so when a further code is introduced elsewhere, its upper bound
// must be raised here as well.
template <class F, RecordOf<AiV3DecisionAuditWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = AiV3DecisionAuditWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.whole("overrideReasonCode", r.override_reason_code, 0, 8);
    f.whole("controllerMode", r.controller_mode, 0, 4);
    f.text("zavoniKickContext", r.zavoni_kick_context, &S::is_valid_kick_context);
    f.text("shotReactionRole", r.shot_reaction_role, &S::is_valid_shot_role);
    f.whole("matchPhase", r.match_phase, 0, 2);
    f.whole("drillRejectReason", r.drill_reject_reason, 0, 6);
    f.fraction("carryPressureReachM", r.carry_pressure_reach_m, 0.3f, 1.1f);
    f.fraction("throughAimConeDeg", r.through_aim_cone_deg, 2.0f, 24.0f);
    f.whole("forcedShotType", r.forced_shot_type, 0, 4);
    f.text("conditionGrade", r.condition_grade, &S::is_valid_condition_grade);
    f.whole("formValue", r.form_value, 1, 8);
    f.fraction("initialEnergy", r.initial_energy, 0.76f, 1.0f);
    f.fraction("expressionScore", r.expression_score, 0.72f, 1.0f);
    f.text("tacticalDelivery", r.tactical_delivery, &S::is_valid_delivery);
    f.text("assignmentDuty", r.assignment_duty, &S::is_valid_duty);
    // A signed range around zero, from -0.75 to 0.75. Zero is a valid middle value, so it must not
    // be used to mean that no lane is set.
    f.fraction("assignmentLane", r.assignment_lane, -0.75f, 0.75f);
    f.fraction("anchorRadius", r.anchor_radius, 0.02f, 0.35f);
    f.fraction("anchorAuthority", r.anchor_authority, 0.0f, 0.85f);
    f.whole("runnerCount", r.runner_count, 1, 5);
}

// role is checked with the two-letter list of this record. The distance fields run from -55 to 55,
// so both halves of the range are equally wide and zero is the middle.
template <class F, RecordOf<WasmFfiGpfWorkspaceSnapshot> R>
void walk(F& f, R& r) {
    using S = WasmFfiGpfWorkspaceSnapshot;
    f.text("presetId", r.preset_id, &S::is_valid_preset);
    f.whole("gfrVersion", r.gfr_version, 1, 5);
    f.whole("activeRunnerCount", r.active_runner_count, 0, 3);
    f.flag("offsideShadowEnabled", r.offside_shadow_enabled);
    f.flag("exactReplayRestore", r.exact_replay_restore);
    f.fraction("tiredFactor", r.tired_factor, 0.0f, 1.0f);
    f.fraction("physicalVelocity", r.physical_velocity, 0.0f, 1.0f);
    f.fraction("maxVelocityMps", r.max_velocity_mps, 4.0f, 10.0f);
    f.fraction("usualTimeMs", r.usual_time_ms, 0.0f, 15000.0f);
    f.flag("needDefendMove", r.need_defend_move);
    f.text("role", r.role, &S::is_valid_role);
    f.text("strategyKind", r.strategy_kind, &S::is_valid_strategy_kind);
    f.fraction("mindset", r.mindset, 0.0f, 1.0f);
    f.fraction("offsideTrapXM", r.offside_trap_xm, -55.0f, 55.0f);
    f.fraction("compressedXM", r.compressed_xm, -55.0f, 55.0f);
    f.fraction("forceFieldSpeedMps", r.force_field_speed_mps, 0.0f, 8.0f);
}

// The record is taken as const, so walk is deduced with a const R and cannot change it. Starting
// from json::object() makes the result an object from the outset and not null. The writer fills
// the group through its reference before the group is returned.
template <class Record>
json write_group(const Record& r) {
    json group = json::object();
    GroupWriter writer(group);
    walk(writer, r);
    return group;
}

// Changes the record in place and does not reset it first. For the version and match length fields
// a missing number visibly leaves the old value, so the record should already hold sensible
// defaults when this is called.
template <class Record>
void read_group(const json& g, Record& r) {
    GroupReader reader(g);
    walk(reader, r);
}

template <class Record>
void apply_recent_group(const json& document, const char* key, Record& record) {
    // A missing key, or one that holds something other than an object, leaves the whole record as
    // it was. For example, "coachCoverage": null or "coachCoverage": [] changes nothing, and the
    // other groups are still read.
    const auto it = document.find(key);
    if (it != document.end() && it->is_object()) read_group(*it, record);
}

}  // namespace

// Maps a number of minutes to the nearest allowed length: 5 gives 4, 11 gives 10, the largest int
// gives 12 and the smallest gives 4. It never fails, so callers need no check of their own.
int MoraleTutorialClockWorkspaceSnapshot::normalize_match_length(int minutes) {
    // Distances in 64 bits: any int is accepted without overflow.
    int choice = 8;
    // The comparison is strict, so on a tie the earlier choice wins, and the search starts from 8.
    // That makes 7 and 9 both give 8. With 5, the length 4 replaces 8 first, and 6 is equally far
    // and cannot replace it. Changing the order, the starting value or the comparison changes
    // these results.
    for (const int length : {4, 6, 8, 10, 12})
        if (std::llabs(static_cast<long long>(minutes) - length) < std::llabs(static_cast<long long>(minutes) - choice))
            choice = length;
    return choice;
}

// The public check and the rule used by the walk are the same function, so other code can test a
// value before storing it and get the same answer as the reader.
bool MoraleTutorialClockWorkspaceSnapshot::is_valid_tutorial_step(std::string_view step) {
    return in_list(step, kTutorialSteps);
}

// The query comes after the "#", so it belongs to the fragment of the URL. A browser does not send
// the fragment to the server; the page has to split it itself. Most routes below have this form.
std::string MoraleTutorialClockWorkspaceSnapshot::build_tutorial_bootstrap_route() const {
    // The club name comes from a constant and not from the record, whose walk has no club field.
    // The route therefore does not change with the season, the week or the active step.
    return "index.html#training?type=tutorial&tutorial=1&club=" + detail::percent_encode(kSampleClubName);
}

bool CoachCoverageWorkspaceSnapshot::is_valid_defensive_style(std::string_view style) {
    return in_list(style, kDefensiveStyles);
}

bool CoachCoverageWorkspaceSnapshot::is_valid_build_up(std::string_view build_up) {
    return in_list(build_up, kBuildUps);
}

bool CoachCoverageWorkspaceSnapshot::is_valid_chance_creation(std::string_view creation) {
    return in_list(creation, kChanceCreations);
}

// The depth is clamped again because the field is public and may have been set without going
// through the reader. 140 gives "depth=100" and 0 gives "depth=1", the same limits as in the walk.
std::string CoachCoverageWorkspaceSnapshot::build_coach_coverage_route() const {
    const std::string_view physics = ball_flight_model == "engine" ? "engine" : "realistic";
    return "index.html#career-squad?tactics=v3&physics=" + detail::percent_encode(physics) +
           "&depth=" + std::to_string(std::clamp(defensive_depth, 1, 100));
}

bool RealismReplayWorkspaceSnapshot::is_valid_profile_id(std::string_view profile) {
    return in_list(profile, kRealismProfiles);
}

bool RealismReplayWorkspaceSnapshot::is_valid_replay_angle(std::string_view angle) {
    return in_list(angle, kRecentReplayAngles);
}

bool RealismReplayWorkspaceSnapshot::is_valid_haptic_event(std::string_view event) {
    return in_list(event, kHapticEvents);
}

// Unknown words are replaced one by one, so a wrong profile does not affect a valid angle. The
// record itself is not corrected; only the URL gets the default.
std::string RealismReplayWorkspaceSnapshot::build_realism_match_route() const {
    // The explicit std::string_view matters. With the plain member on one side and a literal on
    // the other, the conditional would produce a temporary std::string, and the view would point
    // to freed text after this line. The same form is used in the two builders that follow.
    const std::string_view profile = is_valid_profile_id(profile_id) ? std::string_view(profile_id) : "wyscout-pro";
    const std::string_view angle = is_valid_replay_angle(replay_angle) ? std::string_view(replay_angle) : "broadcast";
    return "index.html#game?realism=1&profile=" + detail::percent_encode(profile) +
           "&replayAngle=" + detail::percent_encode(angle);
}

bool PlayerSkillSetPieceWorkspaceSnapshot::is_valid_archetype_preset(std::string_view preset) {
    return in_list(preset, kArchetypePresets);
}

bool PlayerSkillSetPieceWorkspaceSnapshot::is_valid_routine_kind(std::string_view routine) {
    return in_list(routine, kRoutineKinds);
}

// With an unknown routine and an unknown role the result is
// "index.html#career-squad?setpiece=free-kick-near&role=FW". The role is the general one from
// kSkillRoles and not the primary position.
std::string PlayerSkillSetPieceWorkspaceSnapshot::build_skill_setpiece_route() const {
    const std::string_view routine =
        is_valid_routine_kind(active_routine) ? std::string_view(active_routine) : "free-kick-near";
    const std::string_view shown_role = is_skill_role(role) ? std::string_view(role) : "FW";
    return "index.html#career-squad?setpiece=" + detail::percent_encode(routine) +
           "&role=" + detail::percent_encode(shown_role);
}

bool GoalNetPhysicsWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kNetPresets);
}

bool GoalNetPhysicsWorkspaceSnapshot::is_valid_goal_style(std::string_view style) {
    return in_list(style, kGoalStyles);
}

bool GoalNetPhysicsWorkspaceSnapshot::is_valid_net_system(std::string_view system) {
    return in_list(system, kNetSystems);
}

bool GoalNetPhysicsWorkspaceSnapshot::is_valid_shot_kind(std::string_view kind) { return in_list(kind, kShotKinds); }

// The local fallbacks are chosen so that an empty record still opens a complete scene: broadcast
// goal, balanced net, afternoon and sunny. The contact panel, shot and ball settings are not
// passed on.
std::string GoalNetPhysicsWorkspaceSnapshot::build_goal_net_route() const {
    const std::string_view style = is_valid_goal_style(goal_style) ? std::string_view(goal_style) : "broadcast";
    const std::string_view system = is_valid_net_system(net_system) ? std::string_view(net_system) : "balanced";
    const std::string_view time = is_time_of_day(time_of_day) ? std::string_view(time_of_day) : "afternoon";
    const std::string_view sky = is_net_weather(weather) ? std::string_view(weather) : "sunny";
    return "index.html#game?goalStyle=" + detail::percent_encode(style) +
           "&netSystem=" + detail::percent_encode(system) + "&time=" + detail::percent_encode(time) +
           "&weather=" + detail::percent_encode(sky);
}

bool AudioControlPaletteWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kAudioPresets);
}
bool AudioControlPaletteWorkspaceSnapshot::is_valid_w12_cue(std::string_view cue) { return in_list(cue, kW12Cues); }
bool AudioControlPaletteWorkspaceSnapshot::is_valid_whistle_cue(std::string_view cue) {
    return in_list(cue, kWhistleCues);
}
bool AudioControlPaletteWorkspaceSnapshot::is_valid_palette_id(std::string_view palette) {
    return in_list(palette, kPalettes);
}

// The validators can be passed by address like free functions because they are static members. An
// ordinary member function would not convert to the pointer type that valid_or expects.
std::string AudioControlPaletteWorkspaceSnapshot::build_audio_palette_route() const {
    return "index.html#game?palette=" + detail::percent_encode(valid_or(palette_id, &is_valid_palette_id, "emerald")) +
           "&whistle=" + detail::percent_encode(valid_or(whistle_cue, &is_valid_whistle_cue, "foul")) +
           "&lang=" + detail::percent_encode(valid_or(announcer_lang, &is_announcer_lang, "tr"));
}

bool CameraEmblemLifeWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kCameraPresets);
}
bool CameraEmblemLifeWorkspaceSnapshot::is_valid_camera_mode(std::string_view mode) {
    return in_list(mode, kCameraModes);
}

// The camera is checked against its list, but the shape is replaced only when it is empty, because
// shapes have no list. Other shape texts go into the URL as stored, after encoding.
std::string CameraEmblemLifeWorkspaceSnapshot::build_camera_emblem_route() const {
    // Wrapping the literal in a view makes both sides of the conditional a view, so the member is
    // referred to and not copied. The encoding below keeps a character such as "&" inside the
    // value, where it would otherwise start a new parameter.
    const std::string_view shape = emblem_shape.empty() ? std::string_view("crown-shield") : emblem_shape;
    return "index.html#football-life?camera=" +
           detail::percent_encode(valid_or(camera_mode_id, &is_valid_camera_mode, "broadcast")) +
           "&shape=" + detail::percent_encode(shape);
}

bool GamepadFriendlySettlementWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kGamepadLabPresets);
}
bool GamepadFriendlySettlementWorkspaceSnapshot::is_valid_gamepad_preset(std::string_view preset) {
    return in_list(preset, kGamepadPresets);
}
bool GamepadFriendlySettlementWorkspaceSnapshot::is_valid_match_type(std::string_view type) {
    return in_list(type, kMatchTypes);
}

// The match type is sent under the parameter name "scene", and its fallback is "cup". The stage
// and the knockout flag are not sent, so the page cannot learn them from this URL.
std::string GamepadFriendlySettlementWorkspaceSnapshot::build_gamepad_settlement_route() const {
    return "index.html#menu?scene=" + detail::percent_encode(valid_or(match_type, &is_valid_match_type, "cup")) +
           "&gamepad=" + detail::percent_encode(valid_or(gamepad_preset, &is_valid_gamepad_preset, "technical"));
}

bool ModelSavePhoneWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kModelPresets);
}
bool ModelSavePhoneWorkspaceSnapshot::is_valid_category(std::string_view category) {
    return in_list(category, kModelCategories);
}
bool ModelSavePhoneWorkspaceSnapshot::is_valid_phone_locale(std::string_view locale) {
    return in_list(locale, kFourLocales);
}
bool ModelSavePhoneWorkspaceSnapshot::is_valid_phone_app(std::string_view app) { return in_list(app, kPhoneApps); }

// The URL uses other spellings than the record for two categories. "goalNets" becomes "goal-nets"
// and "clubVehicles" becomes "club-vehicles"; the other five, such as "players", pass through
// unchanged.
std::string ModelSavePhoneWorkspaceSnapshot::build_model_viewer_route() const {
    // The fallback is already in the URL spelling and is not in kModelCategories. That works
    // because valid_or does not check its fallback, and neither comparison below matches it.
    std::string_view category = valid_or(model_category, &is_valid_category, "club-vehicles");
    if (category == "goalNets") category = "goal-nets";
    if (category == "clubVehicles") category = "club-vehicles";
    const std::string_view model = model_id.empty() ? std::string_view("club-bus-luxury") : model_id;
    // Everything except "back" becomes "front", including empty and unknown texts. The result is
    // one of two literals.
    const std::string_view view = model_view == "back" ? "back" : "front";
    // The view needs no encoding, since it is one of two plain words. It is turned into a
    // std::string because a string and a string_view cannot be joined with "+" in the language
    // versions this code can count on.
    return "index.html#models?category=" + detail::percent_encode(category) +
           "&model=" + detail::percent_encode(model) + "&view=" + std::string(view);
}

bool PlayerMotorPerfWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kMotorPresets);
}
bool PlayerMotorPerfWorkspaceSnapshot::is_valid_dribble_mode(std::string_view mode) {
    return in_list(mode, kDribbleModes);
}
bool PlayerMotorPerfWorkspaceSnapshot::is_valid_gait(std::string_view gait) { return in_list(gait, kGaits); }

// The only route that opens a page of its own and has no "#". Its parameters are an ordinary
// query, so a browser sends them to the server with the request. The preset is passed on here,
// which the other routes do not do, and framePerf is always set to 1.
std::string PlayerMotorPerfWorkspaceSnapshot::build_player_motor_route() const {
    return "playermotor.html?preset=" +
           detail::percent_encode(valid_or(preset_id, &is_valid_preset, "sprint-carry-arc")) +
           "&dribble=" + detail::percent_encode(valid_or(dribble_mode, &is_valid_dribble_mode, "sprint")) +
           "&framePerf=1";
}

bool FacilityMindFocusWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kMindPresets);
}
bool FacilityMindFocusWorkspaceSnapshot::is_valid_day_period(std::string_view period) {
    return in_list(period, kDayPeriods);
}
bool FacilityMindFocusWorkspaceSnapshot::is_valid_business_id(std::string_view business) {
    return in_list(business, kBusinessIds);
}
bool FacilityMindFocusWorkspaceSnapshot::is_valid_focus_direction(std::string_view direction) {
    return in_list(direction, kFocusDirections);
}

// The period falls back to "morning" and the business to "club-market". The period comes from the
// stored text, so it may differ from what previewHour would suggest.
std::string FacilityMindFocusWorkspaceSnapshot::build_facility_mind_route() const {
    return "index.html#team-facility?from=studio&period=" +
           detail::percent_encode(valid_or(day_period, &is_valid_day_period, "morning")) +
           "&business=" + detail::percent_encode(valid_or(business_id, &is_valid_business_id, "club-market"));
}

bool FacilityDecorLineupWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kDecorPresets);
}
bool FacilityDecorLineupWorkspaceSnapshot::is_valid_morale_arrow(std::string_view arrow) {
    return in_list(arrow, kMoraleArrows);
}
// Uses the same table as the phone locale, so the two checks always agree. If the two features
// ever need different languages, the table has to be split first.
bool FacilityDecorLineupWorkspaceSnapshot::is_valid_money_locale(std::string_view locale) {
    return in_list(locale, kFourLocales);
}

// Both ids are replaced only when empty. For two empty ids the parameters are
// "decor=luxury-executive-computer" and "surface=president-executive". Whether the item fits on
// the surface is not considered here.
std::string FacilityDecorLineupWorkspaceSnapshot::build_facility_decor_route() const {
    const std::string_view decor = accessory_id.empty() ? std::string_view("luxury-executive-computer") : accessory_id;
    const std::string_view surface = surface_id.empty() ? std::string_view("president-executive") : surface_id;
    return "index.html#team-facility?from=studio&decor=" + detail::percent_encode(decor) +
           "&surface=" + detail::percent_encode(surface);
}

bool MatchBroadcastOffsideWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kBroadcastPresets);
}
bool MatchBroadcastOffsideWorkspaceSnapshot::is_valid_station(std::string_view station) {
    return in_list(station, kStations);
}
// Refuses "insideGoal", which the realism record accepts. An angle moved from that record to this
// one may thus end up as "behindGoal" in the route.
bool MatchBroadcastOffsideWorkspaceSnapshot::is_valid_replay_angle(std::string_view angle) {
    return in_list(angle, kBroadcastReplayAngles);
}
bool MatchBroadcastOffsideWorkspaceSnapshot::is_valid_commentary_cue(std::string_view cue) {
    return in_list(cue, kCommentaryCues);
}

// The station and the replay angle have separate lists, so "reverse-high" is a station and
// "reverse" an angle. Mixing them up does not fail; it silently gives the defaults "box-high" and
// "behindGoal".
std::string MatchBroadcastOffsideWorkspaceSnapshot::build_match_broadcast_route() const {
    return "index.html#game?from=studio&station=" +
           detail::percent_encode(valid_or(station_id, &is_valid_station, "box-high")) +
           "&replay=" + detail::percent_encode(valid_or(replay_angle, &is_valid_replay_angle, "behindGoal"));
}

bool CareerOpsStaffTicketWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kCareerOpsPresets);
}
bool CareerOpsStaffTicketWorkspaceSnapshot::is_valid_dev_focus(std::string_view focus) {
    return in_list(focus, kDevFocuses);
}
bool CareerOpsStaffTicketWorkspaceSnapshot::is_valid_training_focus(std::string_view focus) {
    return in_list(focus, kOpsTrainingFocuses);
}
bool CareerOpsStaffTicketWorkspaceSnapshot::is_valid_refresh_mode(std::string_view mode) {
    return in_list(mode, kRefreshModes);
}

// Two different focus values are sent: "focus" from the development list and "flFocus" from the
// training list. "attack" is not a valid training focus, so swapping the two members would give
// the defaults.
std::string CareerOpsStaffTicketWorkspaceSnapshot::build_career_ops_route() const {
    return "index.html#career?from=studio&focus=" +
           detail::percent_encode(valid_or(dev_focus, &is_valid_dev_focus, "attack")) +
           "&flFocus=" + detail::percent_encode(valid_or(training_focus, &is_valid_training_focus, "dribbling"));
}

bool PadTraceRealismWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kPadPresets);
}
bool PadTraceRealismWorkspaceSnapshot::is_valid_keyboard_mode(std::string_view mode) {
    return in_list(mode, kKeyboardModes);
}
bool PadTraceRealismWorkspaceSnapshot::is_valid_trace_purpose(std::string_view purpose) {
    return in_list(purpose, kTracePurposes);
}
bool PadTraceRealismWorkspaceSnapshot::is_valid_player_model(std::string_view model) {
    return in_list(model, kPlayerModels);
}

// trace_version is not clamped. Only 1 gives "1"; other numbers, including 0, give "2". This
// differs from the reader, where numbers below 1 become 1. The parentheses around the conditional
// are needed because "+" binds more tightly than "==" and "?".
std::string PadTraceRealismWorkspaceSnapshot::build_pad_trace_realism_route() const {
    return "index.html#game?from=studio&kb=" +
           detail::percent_encode(valid_or(keyboard_mode, &is_valid_keyboard_mode, "p2-full")) +
           "&traceV=" + (trace_version == 1 ? "1" : "2") +
           "&model=" + detail::percent_encode(valid_or(replay_player_model, &is_valid_player_model, "jov"));
}

bool MatchHandoffAuthWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kHandoffPresets);
}
bool MatchHandoffAuthWorkspaceSnapshot::is_valid_game_mode(std::string_view mode) {
    return in_list(mode, kGameModes);
}
bool MatchHandoffAuthWorkspaceSnapshot::is_valid_handoff_mode(std::string_view mode) {
    return in_list(mode, kHandoffModes);
}
bool MatchHandoffAuthWorkspaceSnapshot::is_valid_match_outcome(std::string_view outcome) {
    return in_list(outcome, kMatchOutcomes);
}
bool MatchHandoffAuthWorkspaceSnapshot::is_valid_post_match_action(std::string_view action) {
    return in_list(action, kPostMatchActions);
}

// Accepts a path of 1 to 96 bytes that starts with "/". The emptiness test must come first,
// because path[0] is read in the same condition. For example, "/api/save" and "/" pass, while
// "api/save" fails for lack of the leading slash.
bool MatchHandoffAuthWorkspaceSnapshot::is_valid_mutation_path(std::string_view path) {
    // The path is echoed to the web game as a request path on its own server: "//" would name another host,
    // a backslash is read as a slash by browsers, and control bytes have no place in a path.
    if (path.empty() || path.size() > 96 || path[0] != '/') return false;
    // Only the second byte is looked at, so a double slash further on, as in "/a//b", passes. The
    // size test keeps the one-byte path "/" from being read past its end.
    if (path.size() > 1 && path[1] == '/') return false;
    // Looks for two dots anywhere and not only as a whole path segment, so "/a..b" is refused as
    // well as "/../a". Single dots, as in "/save.json", pass.
    if (path.find("..") != std::string_view::npos) return false;
    for (const char ch : path) {
        // Where char is signed, a byte of 0x80 or more is negative and would count as below 0x20.
        // The cast prevents this, so the bytes of non-ASCII UTF-8 letters pass. For example, 0xC3
        // would be -61 as a signed char and is 195 after the cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '\\') return false;
    }
    return true;
}

// Only the exact word "training" selects the training page; an empty or unknown mode opens the
// game page. The generation is clamped to the range of the walk, so 0 gives "gen=1" and 12000
// gives "gen=9999".
std::string MatchHandoffAuthWorkspaceSnapshot::build_match_handoff_auth_route() const {
    const std::string_view page = handoff_mode == "training" ? "index.html#training" : "index.html#game";
    // The page has to become a std::string before joining, since a string_view has no "+" with a
    // literal. From there on each "+" appends to a string.
    return std::string(page) + "?from=studio&gameMode=" +
           detail::percent_encode(valid_or(game_mode, &is_valid_game_mode, "Normal")) +
           "&outcome=" + detail::percent_encode(valid_or(match_outcome, &is_valid_match_outcome, "completed")) +
           "&gen=" + std::to_string(std::clamp(career_generation, 1, 9999));
}

bool WorkforceContractsWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kWorkforcePresets);
}
bool WorkforceContractsWorkspaceSnapshot::is_valid_department(std::string_view department) {
    return in_list(department, kStaffDepartments);
}
bool WorkforceContractsWorkspaceSnapshot::is_valid_domain(std::string_view domain) {
    return in_list(domain, kDomains);
}
bool WorkforceContractsWorkspaceSnapshot::is_valid_pay_period(std::string_view period) {
    return in_list(period, kPayPeriods);
}
// Checks against kProcPositions, not kPositionCodes. Both hold the same codes now, but this
// function follows only its own table.
bool WorkforceContractsWorkspaceSnapshot::is_valid_position(std::string_view position) {
    return in_list(position, kProcPositions);
}
bool WorkforceContractsWorkspaceSnapshot::is_valid_focus(std::string_view focus) {
    return in_list(focus, kProcFocuses);
}
bool WorkforceContractsWorkspaceSnapshot::is_valid_offer_status(std::string_view status) {
    return in_list(status, kOfferStatuses);
}
bool WorkforceContractsWorkspaceSnapshot::is_valid_squad_role(std::string_view role) {
    return in_list(role, kSquadRoles);
}
bool WorkforceContractsWorkspaceSnapshot::is_valid_medical_status(std::string_view status) {
    return in_list(status, kMedicalStatuses);
}

// The department fallback "technical" is also a word in kProcFocuses, where it means nothing for
// this parameter. The "role" sent here is the squad role from the offer, such as "star", and not a
// playing position.
std::string WorkforceContractsWorkspaceSnapshot::build_workforce_contracts_route() const {
    return "index.html#career?from=studio&dept=" +
           detail::percent_encode(valid_or(staff_department, &is_valid_department, "technical")) +
           "&pos=" + detail::percent_encode(valid_or(proc_position, &is_valid_position, "CF")) +
           "&role=" + detail::percent_encode(valid_or(offer_squad_role, &is_valid_squad_role, "star"));
}

bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return in_list(preset, kAiAuditPresets);
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_kick_context(std::string_view context) {
    return in_list(context, kKickContexts);
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_shot_role(std::string_view role) {
    return in_list(role, kShotRoles);
}
// A range test replaces a word list, since the grades are the five consecutive letters A to E. The
// size is tested first, so an empty text is never indexed. "B" passes; "b", "F" and "B+" fail.
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_condition_grade(std::string_view grade) {
    return grade.size() == 1 && grade[0] >= 'A' && grade[0] <= 'E';
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_delivery(std::string_view delivery) {
    return in_list(delivery, kDeliveries);
}
bool AiV3DecisionAuditWorkspaceSnapshot::is_valid_duty(std::string_view duty) { return in_list(duty, kDuties); }

// aiV3Audit is a fixed part of the URL and does not depend on the record. With nothing valid
// stored, the remaining parameters are "delivery=near", "duty=runner" and "cond=B".
std::string AiV3DecisionAuditWorkspaceSnapshot::build_ai_v3_decision_audit_route() const {
    return "index.html#game?from=studio&aiV3Audit=1&delivery=" +
           detail::percent_encode(valid_or(tactical_delivery, &is_valid_delivery, "near")) +
           "&duty=" + detail::percent_encode(valid_or(assignment_duty, &is_valid_duty, "runner")) +
           "&cond=" + detail::percent_encode(valid_or(condition_grade, &is_valid_condition_grade, "B"));
}

bool WasmFfiGpfWorkspaceSnapshot::is_valid_preset(std::string_view preset) { return in_list(preset, kGpfPresets); }
bool WasmFfiGpfWorkspaceSnapshot::is_valid_role(std::string_view role) { return in_list(role, kGpfRoles); }
bool WasmFfiGpfWorkspaceSnapshot::is_valid_strategy_kind(std::string_view kind) {
    return in_list(kind, kStrategyKinds);
}

// The role falls back to "CM" and the kind to "mid", which fit together, but each is replaced on
// its own: a valid "GK" with an unknown kind gives "GK" and "mid". The version is clamped to 1 to
// 5, so 9 is sent as 5.
std::string WasmFfiGpfWorkspaceSnapshot::build_wasm_ffi_gpf_route() const {
    return "index.html#game?from=studio&gpf=1&role=" + detail::percent_encode(valid_or(role, &is_valid_role, "CM")) +
           "&strategy=" + detail::percent_encode(valid_or(strategy_kind, &is_valid_strategy_kind, "mid")) +
           "&gfr=" + std::to_string(std::clamp(gfr_version, 1, 5));
}

namespace detail {

// Needs a document that is an object or null, since nlohmann throws when a text key is used on an
// array or a plain value. Groups already stored under these keys are replaced whole, and other
// keys stay as they are. The order of the lines does not affect the output, because this json type
// keeps its keys sorted. The key texts must match those in parse_recent_lab_workspaces exactly; a
// difference would go unnoticed, since a missing group is simply skipped.
void serialize_recent_lab_workspaces(json& document, const RecentLabWorkspaces& records) {
    document["moraleTutorialClock"] = write_group(records.morale_tutorial_clock);
    document["coachCoverage"] = write_group(records.coach_coverage);
    document["realismReplay"] = write_group(records.realism_replay);
    document["playerSkillSetPiece"] = write_group(records.player_skill_set_piece);
    document["goalNetPhysics"] = write_group(records.goal_net_physics);
    document["audioControlPalette"] = write_group(records.audio_control_palette);
    document["cameraEmblemLife"] = write_group(records.camera_emblem_life);
    document["gamepadFriendlySettlement"] = write_group(records.gamepad_friendly_settlement);
    document["modelSavePhone"] = write_group(records.model_save_phone);
    document["playerMotorPerf"] = write_group(records.player_motor_perf);
    document["facilityMindFocus"] = write_group(records.facility_mind_focus);
    document["facilityDecorLineup"] = write_group(records.facility_decor_lineup);
    document["matchBroadcastOffside"] = write_group(records.match_broadcast_offside);
    document["careerOpsStaffTicket"] = write_group(records.career_ops_staff_ticket);
    document["padTraceRealism"] = write_group(records.pad_trace_realism);
    document["matchHandoffAuth"] = write_group(records.match_handoff_auth);
    document["workforceContracts"] = write_group(records.workforce_contracts);
    document["aiV3DecisionAudit"] = write_group(records.ai_v3_decision_audit);
    document["wasmFfiGpf"] = write_group(records.wasm_ffi_gpf);
}

// Updates only the records whose group is present, so the caller provides the defaults beforehand.
// A new group needs four things: a member in RecentLabWorkspaces, a walk overload, a line here and
// a line in serialize_recent_lab_workspaces.
void parse_recent_lab_workspaces(const json& document, RecentLabWorkspaces& records) {
    // A document that is an array, a plain value or null leaves all the records untouched, and the
    // caller gets no signal of this because nothing is returned.
    if (!document.is_object()) return;
    apply_recent_group(document, "moraleTutorialClock", records.morale_tutorial_clock);
    apply_recent_group(document, "coachCoverage", records.coach_coverage);
    apply_recent_group(document, "realismReplay", records.realism_replay);
    apply_recent_group(document, "playerSkillSetPiece", records.player_skill_set_piece);
    apply_recent_group(document, "goalNetPhysics", records.goal_net_physics);
    apply_recent_group(document, "audioControlPalette", records.audio_control_palette);
    apply_recent_group(document, "cameraEmblemLife", records.camera_emblem_life);
    apply_recent_group(document, "gamepadFriendlySettlement", records.gamepad_friendly_settlement);
    apply_recent_group(document, "modelSavePhone", records.model_save_phone);
    apply_recent_group(document, "playerMotorPerf", records.player_motor_perf);
    apply_recent_group(document, "facilityMindFocus", records.facility_mind_focus);
    apply_recent_group(document, "facilityDecorLineup", records.facility_decor_lineup);
    apply_recent_group(document, "matchBroadcastOffside", records.match_broadcast_offside);
    apply_recent_group(document, "careerOpsStaffTicket", records.career_ops_staff_ticket);
    apply_recent_group(document, "padTraceRealism", records.pad_trace_realism);
    apply_recent_group(document, "matchHandoffAuth", records.match_handoff_auth);
    apply_recent_group(document, "workforceContracts", records.workforce_contracts);
    apply_recent_group(document, "aiV3DecisionAudit", records.ai_v3_decision_audit);
    apply_recent_group(document, "wasmFfiGpf", records.wasm_ffi_gpf);
}

}  // namespace detail
}  // namespace quor::jov
