/*
 * Turns one match hand-off scenario into rule verdicts, an audit document and a set of preview
 * cubes. The active_* methods hold no state: each call reads config afresh and passes the relevant
 * values to a rule function, so an edit shows up at the next call. The audit, the shown record and
 * the staging plan all go through those methods and therefore agree on the same config. Two free
 * functions change the config instead, keeping the career id and the creation intent mutually
 * exclusive.
 */
#include "jov/rules/online/match_handoff_auth_director.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

// Built on the first call and kept for the life of the program, so references and spans to it stay
// valid. The rows must keep the order of kMatchHandoffAuthPresetIds, with the plain default first.
// A member that a row leaves out takes its default: the last preset, for instance, has 5400 played
// steps, an existing career id and no intent. Changing a default in the config therefore changes
// these presets too.
const std::array<MatchHandoffAuthDirectorConfig, 4>& mha_presets() {
    static const std::array<MatchHandoffAuthDirectorConfig, 4> rows{{
        MatchHandoffAuthDirectorConfig{},
        MatchHandoffAuthDirectorConfig{.preset_id = "training-handoff-guard",
                  .game_mode = 3,
                  .clip_key = "autogen:freekick_approach",
                  .route_hash = "#training?scenario=free-kick",
                  .handoff_mode = "training",
                  .training_scenario_present = true,
                  .online_session_id = "trn-freekick-01",
                  .online_build_id = "12345678abcdef90",
                  .post_match_action = "replay",
                  .played_steps = 1800,
                  .final_fatigue = 0.14,
                  .career_generation = 1,
                  .has_career_id = false,
                  .career_id = 0,
                  .create_intent = "intent-init-gen1",
                  .mutation_path = "/api/career/save"},
        MatchHandoffAuthDirectorConfig{.preset_id = "career-gen-conflict-409",
                  .game_mode = 6,
                  .clip_key = "authored:penalty/runup_right.anim",
                  .route_hash = "#game?mode=career",
                  .online_session_id = "career-conflict-409",
                  .online_build_id = "deadbeefcafebabe",
                  .match_outcome = "aborted",
                  .post_match_action = "team-selection",
                  .telemetry_valid = false,
                  .stats_present = false,
                  .events_present = false,
                  .played_steps = 2700,
                  .final_fatigue = 0.55,
                  .goal_scorer_away = true,
                  .career_generation = 3,
                  .has_career_id = false,
                  .career_id = 0,
                  .create_intent = "intent-reset-gen3",
                  .mutation_path = "/api/career/transfers/offer"},
        MatchHandoffAuthDirectorConfig{.preset_id = "online-career-live-auth",
                  .game_mode = 1,
                  .clip_key = "authored:kickoff/pass_center.anim",
                  .route_hash = "#game?onlineCareer=1",
                  .online_session_id = "vq-live-match-2027",
                  .online_build_id = "0123456789abcdef",
                  .final_fatigue = 0.48,
                  .career_generation = 4,
                  .career_id = 209,
                  .mutation_path = "/api/friendly-matches/fm-96/result"},
    }};
    return rows;
}

// An intent made only of ASCII white space counts as absent: "" and " \t" give false, " a" gives
// true. The characters are compared directly, so the result does not depend on the locale.
bool intent_present(std::string_view intent) {
    for (const char c : intent)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') return true;
    return false;
}

}  // namespace

// The span refers to the static array, so callers may keep it without copying the rows.
std::span<const MatchHandoffAuthDirectorConfig> MatchResultHandoffGenAuthDirector::preset_rows() {
    return mha_presets();
}

std::string MatchResultHandoffGenAuthDirector::active_game_mode_name() const {
    return match_status_game_mode_name(config.game_mode);
}

NativeAnimClipSource MatchResultHandoffGenAuthDirector::active_clip_source() const {
    return classify_native_anim_clip_key(config.clip_key);
}

double MatchResultHandoffGenAuthDirector::active_minutes_played() const {
    return compute_match_minutes_played(config.played_steps, config.game_duration_steps);
}

MatchFatigueStamina MatchResultHandoffGenAuthDirector::active_fatigue_stamina() const {
    return compute_match_fatigue_stamina(config.final_fatigue);
}

MatchRuleCheck MatchResultHandoffGenAuthDirector::active_handoff_guard() const {
    return validate_match_handoff_route_guard(config.route_hash, config.handoff_mode, config.training_scenario_present,
                                              config.training_fallback_squad);
}

MatchRuleCheck MatchResultHandoffGenAuthDirector::active_result_contract() const {
    return validate_match_result_telemetry_contract(config.match_outcome, config.post_match_action,
                                                    config.telemetry_valid, config.stats_present,
                                                    config.events_present);
}

// The four values go in by position, so their order has to follow the record that the rule
// function takes.
MatchRuleCheck MatchResultHandoffGenAuthDirector::active_authority_report() const {
    return validate_career_gen_authority_record(
        {config.career_generation, config.has_career_id, config.career_id, config.create_intent});
}

// Both method and path decide the answer, whereas the session scope check in the audit looks at
// the path alone.
bool MatchResultHandoffGenAuthDirector::active_mutation_bound() const {
    return is_career_generation_bound_mutation(config.mutation_method, config.mutation_path);
}

// The rule learns only whether an intent exists, not its text, so a blank intent counts the same
// as none.
std::int32_t MatchResultHandoffGenAuthDirector::active_effective_credits() const {
    return career_creation_approved_credits_for_session(config.approved_credits, config.career_generation,
                                                        intent_present(config.create_intent));
}

// The clip source is stored as the enum's number, so the enumerators must keep the values listed
// at MatchHandoffAuthShown: 0 neither, 1 authored, 2 generated. The braces fill that record in
// declaration order.
MatchHandoffAuthShown MatchResultHandoffGenAuthDirector::shown() const {
    return {active_game_mode_name(), static_cast<std::int32_t>(active_clip_source()),
            active_authority_report().ok};
}

// Leaves one of two states: an id of at least 1 with an empty intent, or id 0 with a generated
// intent. Switching off and on again does not restore the old id: 209 becomes 0, then 104.
void set_match_handoff_career_id(MatchHandoffAuthDirectorConfig& config, bool existing) {
    constexpr std::int32_t kFallbackCareerId = 104;
    config.has_career_id = existing;
    if (existing) {
        // A usable id is kept; only 0 or a negative one is replaced, by the id that the default
        // preset also uses.
        if (config.career_id < 1) config.career_id = kFallbackCareerId;
        config.create_intent.clear();
    } else {
        config.career_id = 0;
        // The fixed prefix means the intent is never blank. The text depends on the generation at
        // this moment, so career_generation must be set first; generation 3 gives "intent-gen-3".
        // An earlier intent is overwritten.
        config.create_intent = "intent-gen-" + std::to_string(config.career_generation);
    }
}

void keep_pulled_career_id(const MatchHandoffAuthDirectorConfig&, MatchResultHandoffGenAuthDirector& director) {
    MatchHandoffAuthDirectorConfig& c = director.config;
    // Equal flags mean that id and intent are both claimed or both missing. With both, the id wins
    // and the intent is cleared; with neither, an intent is generated. The second test catches a
    // claimed id below 1, which becomes 104. A claimed id of 209 with a blank intent passes
    // through unchanged.
    if (c.has_career_id == intent_present(c.create_intent) || (c.has_career_id && c.career_id < 1))
        set_match_handoff_career_id(c, c.has_career_id);
}

std::string MatchResultHandoffGenAuthDirector::to_match_handoff_auth_audit_json() const {
    const MatchHandoffAuthDirectorConfig& c = config;
    const MatchRuleCheck guard = active_handoff_guard();
    const MatchRuleCheck contract = active_result_contract();
    const MatchRuleCheck authority = active_authority_report();
    const MatchFatigueStamina fs = active_fatigue_stamina();
    // nlohmann::json reads a braced list as an object when every element is a pair starting with a
    // string, and otherwise as an array; that is why ratingBounds becomes [3.5, 10.0]. Its objects
    // sort their keys, so moving rows here does not reorder the output. The counts, bounds and
    // cache limits are literals and do not follow the config.
    const nlohmann::json doc = {
        {"careerGenerationAuthority",
         {{"authorityReason", authority.reason},
          {"authorityValid", authority.ok},
          {"careerId", c.career_id},
          {"durableCacheEntries", 16},
          {"durableCacheMaxChars", 4096},
          {"effectiveApprovedCredits", active_effective_credits()},
          {"generation", c.career_generation},
          {"hasCareerId", c.has_career_id},
          {"mutationBound", active_mutation_bound()},
          {"mutationMethod", c.mutation_method},
          {"mutationPath", c.mutation_path},
          {"sessionScoped", is_career_session_scoped_request(c.mutation_path)},
          {"storageKey", kCareerGenAuthStorageKey}}},
        {"format", "QUORMATCHAUTH1"},
        {"handoff",
         {{"engineChoice", kMatchEngineCanonicalChoice},
          {"handoffMode", c.handoff_mode},
          {"onlineBuildValid", is_valid_online_career_build_id(c.online_build_id)},
          {"onlineSessionValid", is_valid_online_career_session_id(c.online_session_id)},
          {"resultContractReason", contract.reason},
          {"resultContractValid", contract.ok},
          {"resultKey", kMatchResultStorageKey},
          {"routeGuardReason", guard.reason},
          {"routeGuardValid", guard.ok},
          {"routeHash", c.route_hash},
          {"storageKey", kMatchHandoffStorageKey}}},
        {"matchStatus",
         {{"clipKey", c.clip_key},
          {"clipSource", static_cast<std::int32_t>(active_clip_source())},
          {"gameModeCount", 7},
          {"gameModeId", c.game_mode},
          {"gameModeName", active_game_mode_name()}}},
        {"presetId", c.preset_id},
        {"resultEvents",
         {{"eventTypeCount", 4},
          {"finalFatigue", fs.fatigue},
          {"goalScorerSide", c.goal_scorer_away ? "away" : "home"},
          {"minutesPlayed", active_minutes_played()},
          {"ratingBounds", {3.5, 10.0}},
          {"schemaVersion", 1},
          {"staminaRemaining", fs.stamina}}},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan MatchResultHandoffGenAuthDirector::staging_plan() const {
    StagingPlan plan;
    // Clearing comes before the additions, so that applying the plan replaces the previous preview
    // instead of piling up cubes. Seven mode columns and five status cubes follow, all under the
    // same tag.
    plan.clear_tag(kSceneTag);
    // k scales the base colour into the second colour given to the material. The product is not
    // clamped: 0.96 with k 2.0 gives 1.92.
    const auto spawn = [&](std::string name, const DVec3& position, double sx, double sy, double sz, const Rgb& color,
                           float k) {
        plan.add(std::move(name),
                     staging_transform(position, Vec3{static_cast<float>(sx), static_cast<float>(sy),
                                                      static_cast<float>(sz)}),
                     builtin_mesh(MeshKind::Cube),
                     staging_material(Rgba{color[0], color[1], color[2], 1.0f}, 0.1f, 0.25f,
                                      Rgb{color[0] * k, color[1] * k, color[2] * k}),
                     kSceneTag);
    };
    const auto& modes = all_match_status_game_modes();
    for (std::int32_t id = 0; id < 7; ++id) {
        // At most one column is raised and brightened; a game_mode outside 0 to 6 leaves all seven
        // low.
        const bool on = id == config.game_mode;
        const double h = on ? 2.6 : 1.1;
        // x runs from -18 to 18 in steps of 6, with id 3 at the centre. Placing y at half the
        // height keeps the columns on a common base when their heights differ.
        spawn("JovGameMode_" + modes[id], {6.0 * id - 18.0, h / 2.0, -24.0}, 1.1, h, 1.1,
              on ? Rgb{0.2f, 0.96f, 0.72f} : Rgb{0.24f, 0.42f, 0.64f}, on ? 2.0f : 0.4f);
    }
    spawn("JovHandoffRouteGate", {-10.0, 1.5, 22.0}, 3.2, 3.0, 0.5,
          active_handoff_guard().ok ? Rgb{0.18f, 0.88f, 1.0f} : Rgb{1.0f, 0.28f, 0.32f}, 1.6f);
    // The added 0.6 keeps the pillar visible at zero stamina; a stamina of 0.5 gives a height of
    // 2.2.
    const double u = active_fatigue_stamina().stamina * 3.2 + 0.6;
    spawn("JovStaminaRemainingPillar", {-3.5, u / 2.0, 22.0}, 1.4, u, 1.4, {0.34f, 0.96f, 0.52f}, 1.3f);
    spawn("JovResultTelemetryShield", {3.5, 1.4, 22.0}, 1.8, 2.8, 0.7,
          active_result_contract().ok ? Rgb{0.96f, 0.82f, 0.26f} : Rgb{1.0f, 0.3f, 0.3f}, 1.5f);
    // Generation 2 gives 2.3 and generation 6 gives 4.5. From 7 on the height stays at 4.8, and
    // generations at or below 0 stay at 1.2, so a bad value cannot produce a negative size.
    const double g = std::clamp(config.career_generation * 0.55 + 1.2, 1.2, 4.8);
    spawn("JovCareerGenerationObelisk", {10.5, g / 2.0, 22.0}, 1.5, g, 1.5,
          active_authority_report().ok ? Rgb{0.62f, 0.42f, 1.0f} : Rgb{1.0f, 0.24f, 0.24f}, 1.8f);
    // Orange means generation-bound and light blue means not bound; unlike the red of the cubes
    // above, neither colour marks a failed check.
    spawn("JovMutationGateBeacon", {17.0, 1.25, 22.0}, 1.6, 2.5, 1.6,
          active_mutation_bound() ? Rgb{1.0f, 0.58f, 0.2f} : Rgb{0.4f, 0.84f, 0.96f}, 1.4f);
    return plan;
}

}  // namespace quor::jov
