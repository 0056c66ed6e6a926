/*
 * Serves fixed tables and checks the six integers of a replay request against inclusive ranges.
 * The validator first resolves the player model for the schema version, then walks kBounds and
 * stops at the first value out of range, so a report carries at most one error. Nothing here holds
 * mutable state.
 */
#include "jov/rules/match_physics/replay_authority.h"

namespace quor::jov {
namespace {

constexpr std::array<std::string_view, 11> kRoles = {"GK", "CB", "CB", "LB", "RB", "DM",
                                                     "CM", "AM", "LM", "CF", "RM"};
constexpr std::array<std::string_view, 6> kStartup = {"install_gameplay_overrides", "start_native_match",
                                                      "release_kickoff_hold",       "stage_training_drill",
                                                      "start_action_journal",       "allow_first_physics_tick"};

struct Bound {
    std::int32_t lo;
    std::int32_t hi;
    std::string_view message;
};
// Row i is matched by position with values[i] in validate_fl_replay_authority_bounds, so a row
// that is moved, added or removed needs the same change there. Both ends are allowed: a heightMm
// of 2500 passes and 2501 fails.
constexpr std::array<Bound, 6> kBounds = {{
    {1, 2, "schemaVersion out_of_range (1..2)"},
    {1, 10, "controlledPlayerSlot out_of_range (1..10)"},
    {1, 360000, "maxPhysicsTicks out_of_range (1..360000)"},
    {500, 2500, "heightMm out_of_range (500..2500)"},
    {20000, 200000, "weightGrams out_of_range (20000..200000)"},
    {0, 240000, "preMatchFatigueMicros out_of_range (0..240000)"},
}};

}  // namespace

const std::array<std::string_view, 11>& all_fl_replay_roles() { return kRoles; }
const std::array<std::string_view, 6>& all_fl_replay_startup_order() { return kStartup; }

std::pair<std::string, std::string> resolve_fl_replay_player_model(std::int32_t schema_version) {
    if (schema_version == 2) return {"jov", "jov_player"};
    return {"fullbody", "player"};
}

FlReplayAuthorityBoundsReportCpp validate_fl_replay_authority_bounds(std::int32_t schema_version,
                                                                     std::int32_t controlled_player_slot,
                                                                     std::int32_t max_physics_ticks,
                                                                     std::int32_t height_mm, std::int32_t weight_grams,
                                                                     std::int32_t pre_match_fatigue_micros) {
    FlReplayAuthorityBoundsReportCpp report;
    // The model is filled in before the checks, so a rejected request still names one: schema
    // version 3 yields "fullbody" and "player" together with the schemaVersion error.
    auto [model, skeleton] = resolve_fl_replay_player_model(schema_version);
    report.player_model = std::move(model);
    report.player_skeleton = std::move(skeleton);
    const std::array<std::int32_t, 6> values = {schema_version, controlled_player_slot, max_physics_ticks,
                                                height_mm,      weight_grams,           pre_match_fatigue_micros};
    for (std::size_t i = 0; i < kBounds.size(); ++i) {
        // Row order decides which message is reported: with a valid schema version, slot 0 and
        // heightMm 100 give only the controlledPlayerSlot message.
        if (values[i] < kBounds[i].lo || values[i] > kBounds[i].hi) {
            report.first_error = std::string(kBounds[i].message);
            return report;
        }
    }
    report.bounds_valid = true;
    return report;
}

}  // namespace quor::jov
