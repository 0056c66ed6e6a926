/*
 * Holds one team's plan as a 4-3-3 starting table plus overrides, and turns it into principle
 * weights, entity positions and a settings record. The constructor and the preset step both start
 * from reset_neutral_433; later changes go through two setters that check them against the
 * catalogue and raise the revision. Instruction values sit in an array whose places follow the
 * catalogue rows, so access by key goes through a row lookup. The compile, validate and staging
 * methods only read that state. The two record functions at the end copy part of it out and
 * rebuild a plan from it, preset first.
 */
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/rules/tactics/tactics_v3_record.h"

#include <cmath>
#include <utility>

#include "engine/core/numeric.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {

namespace {

struct NeutralSlot {
    const char* slot_id;
    const char* label;
    TacticalBroadRole role;
    double x, y;
    const char* archetype;
    TacticalDutyV3 duty;
};

using R = TacticalBroadRole;
using D = TacticalDutyV3;
// Row order carries meaning: row k becomes slots[k], and moment_plan pairs slot k with the k-th
// tagged home player. Exactly one row may be a goalkeeper, or validate_schema_5 reports an error
// for the neutral plan.
constexpr NeutralSlot kNeutral433[11] = {
    {"slot-01", "GK #1", R::Goalkeeper, 0.08, 0.50, "sweeper-keeper", D::Defend},
    {"slot-02", "LB #3", R::Defender, 0.26, 0.14, "wing-back", D::Support},
    {"slot-03", "LCB #4", R::Defender, 0.22, 0.37, "ball-playing-defender", D::Defend},
    {"slot-04", "RCB #5", R::Defender, 0.22, 0.63, "central-defender", D::Defend},
    {"slot-05", "RB #2", R::Defender, 0.26, 0.86, "inverted-wing-back", D::Support},
    {"slot-06", "DM #6", R::Midfielder, 0.40, 0.50, "deep-lying-playmaker", D::Defend},
    {"slot-07", "LCM #8", R::Midfielder, 0.54, 0.32, "box-to-box", D::Support},
    {"slot-08", "RCM #10", R::Midfielder, 0.58, 0.68, "advanced-playmaker", D::Attack},
    {"slot-09", "LW #7", R::Forward, 0.74, 0.16, "inside-forward", D::Attack},
    {"slot-10", "ST #9", R::Forward, 0.82, 0.50, "advanced-forward", D::Attack},
    {"slot-11", "RW #11", R::Forward, 0.74, 0.84, "inverted-winger", D::Support},
};

struct PlanInstructionSet {
    const char* key;
    const char* value;
};
// The slot is a zero-based index, one less than the number in the slot id: 9 is slot-10, the row
// labelled ST #9, and 5 is slot-06.
struct SlotSet {
    std::size_t slot;
    const char* archetype;
    TacticalDutyV3 duty;
};
// The instructions array is walked in full, so a preset has to fill all six pairs; a shorter list
// would leave null keys, which cannot become a string_view. The slots array may be partly filled,
// because slot_count bounds its loop and the zeroed remainder is not read.
struct TacticalPreset {
    std::string_view id;
    const char* plan_name;
    PlanInstructionSet instructions[6];
    SlotSet slots[2];
    int slot_count;
};
constexpr TacticalPreset kTacticalPresets[] = {
    {"tiki_taka",
     "Positional Tiki-Taka (V3)",
     {{"tempo", "patient"}, {"passingDirectness", "short"}, {"buildUp", "play-out"},
      {"goalkeeperDistribution", "short-cbs"}, {"finalThird", "work-box"}, {"expression", "expressive"}},
     {{9, "false-nine", D::Support}},
     1},
    {"low_block_counter",
     "Compact Low-Block Counter (V3)",
     {{"defensiveWidth", "narrow"}, {"lineHeight", "low"}, {"pressingIntensity", "low"},
      {"passingDirectness", "direct"}, {"transitionOnLoss", "regroup"}, {"transitionOnWin", "counter"}},
     {{5, "anchor", D::Defend}, {9, "poacher", D::Attack}},
     2},
    {"gegenpress",
     "Gegenpress High Block (V3)",
     {{"tempo", "fast"}, {"lineHeight", "high"}, {"pressingIntensity", "all-out"},
      {"transitionOnLoss", "counterpress"}, {"transitionOnWin", "counter"}, {"offsideTrap", "on"}},
     {{9, "pressing-forward", D::Attack}},
     1},
};

constexpr const char* kNeutralPlanName = "JOV V3 Schema-5 Balanced 4-3-3";

}  // namespace

TacticalPlanV3Director::TacticalPlanV3Director() { reset_neutral_433(); }

void TacticalPlanV3Director::reset_neutral_433() {
    plan_name = kNeutralPlanName;
    revision = 1;
    const TacticalTeamInstructionV3* rows = all_tactical_team_instructions_v3();
    // Defaults are stored by row position while the setters and getter use row->index, so the two
    // must agree for every catalogue row.
    for (std::size_t i = 0; i < kTacticalInstructionCount; ++i) instruction_values[i] = std::string(rows[i].default_value);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const NeutralSlot& n = kNeutral433[i];
        slots[i] = TacticalSlotV3{n.slot_id, n.label, n.role, n.x, n.y, n.archetype, n.duty};
    }
}

bool TacticalPlanV3Director::set_slot_archetype(std::size_t slot_index, std::string_view archetype,
                                                TacticalDutyV3 duty) {
    // Both checks come before any write, so a refused call leaves the slot and the revision as
    // they were. The index is unsigned, which makes the upper bound enough.
    if (slot_index > 10 || !find_tactical_role_archetype_v3(archetype)) return false;
    slots[slot_index].archetype = std::string(archetype);
    slots[slot_index].duty = duty;
    // The counter stops at INT32_MAX, since signed overflow would be undefined behaviour.
    revision = revision < INT32_MAX ? revision + 1 : INT32_MAX;
    return true;
}

// The value is checked against the row found for its key, so a word allowed for one instruction
// can be refused for another. Setting the value already stored still counts as an accepted change
// and raises the revision.
bool TacticalPlanV3Director::set_team_instruction(std::string_view key, std::string_view value) {
    const TacticalTeamInstructionV3* row = find_tactical_team_instruction_v3(key);
    if (!row || !row->allows(value)) return false;
    instruction_values[row->index] = std::string(value);
    revision = revision < INT32_MAX ? revision + 1 : INT32_MAX;
    return true;
}

std::string TacticalPlanV3Director::team_instruction_value(std::string_view key) const {
    const TacticalTeamInstructionV3* row = find_tactical_team_instruction_v3(key);
    return row ? instruction_values[row->index] : std::string();
}

// The reset runs before the id is looked up, so an unknown id still discards earlier edits.
// Changes go through the setters and therefore count: gegenpress ends at revision 8 when its six
// instructions and one slot are all accepted, from the 1 set by the reset.
void TacticalPlanV3Director::apply_tactical_preset(std::string_view preset_id) {
    reset_neutral_433();
    for (const TacticalPreset& p : kTacticalPresets) {
        if (p.id != preset_id) continue;
        plan_name = p.plan_name;
        // The setters' results are dropped, so an entry the catalogue refuses leaves the neutral
        // value in place without any signal.
        for (const PlanInstructionSet& s : p.instructions) set_team_instruction(s.key, s.value);
        for (int i = 0; i < p.slot_count; ++i) set_slot_archetype(p.slots[i].slot, p.slots[i].archetype, p.slots[i].duty);
    }
}

// Starts from the moment's neutral weights and adds a fixed offset for each instruction word that
// matches; words without a branch, such as a standard line height, add nothing. Offsets pile up:
// with gegenpress in DefensiveTransition, press gains 0.22 for all-out and 0.16 for counterpress,
// 0.38 in total before the clamp.
TacticalMomentPrinciplesV3 TacticalPlanV3Director::compiled_principles(TacticalMacroMomentV3 moment) const {
    TacticalMomentPrinciplesV3 p = neutral_tactical_moment_principles_v3(moment);
    const auto v = [this](const char* key) { return team_instruction_value(key); };
    const std::string tempo = v("tempo");
    if (tempo == "fast") p.tempo += 0.14;
    else if (tempo == "patient") p.tempo -= 0.12;
    // Values 0 and 1 are the attacking moments, so this test relies on the numbering of the enum.
    // Just one of the two width instructions takes effect for a given moment.
    if (static_cast<std::uint8_t>(moment) <= 1) {
        const std::string w = v("attackingWidth");
        if (w == "wide") p.width += 0.14;
        else if (w == "narrow") p.width -= 0.12;
    } else {
        const std::string w = v("defensiveWidth");
        if (w == "wide") {
            p.width += 0.10;
        } else if (w == "narrow") {
            // Narrow defending also tightens compactness, which the attacking branch above does
            // not do.
            p.width -= 0.10;
            p.compactness += 0.12;
        }
    }
    const std::string direct = v("passingDirectness");
    if (direct == "direct") p.directness += 0.16;
    else if (direct == "short") p.directness -= 0.14;
    const std::string line = v("lineHeight");
    if (line == "high") {
        p.depth += 0.14;
        p.rest_defence -= 0.06;
    } else if (line == "low") {
        p.depth -= 0.14;
        p.rest_defence += 0.10;
    }
    const std::string press = v("pressingIntensity");
    if (press == "all-out") p.press += 0.22;
    else if (press == "high") p.press += 0.12;
    else if (press == "low") p.press -= 0.14;
    // The transition instructions count only in their own moment; in settled play neither changes
    // the weights.
    if (moment == TacticalMacroMomentV3::AttackingTransition) {
        const std::string win = v("transitionOnWin");
        if (win == "counter") {
            p.tempo += 0.12;
            p.directness += 0.12;
        } else if (win == "hold") {
            p.tempo -= 0.10;
            p.support += 0.08;
        }
    } else if (moment == TacticalMacroMomentV3::DefensiveTransition) {
        const std::string loss = v("transitionOnLoss");
        if (loss == "counterpress") {
            p.press += 0.16;
            p.risk += 0.08;
        } else if (loss == "regroup") {
            p.compactness += 0.12;
            p.rest_defence += 0.10;
        }
    }
    const std::string expr = v("expression");
    if (expr == "expressive") p.risk += 0.10;
    else if (expr == "disciplined") p.risk -= 0.08;
    // Limiting once at the end lets offsets of opposite sign cancel first; clamping after each
    // step would make the result depend on the order of the branches.
    for (double* f : {&p.width, &p.depth, &p.compactness, &p.tempo, &p.directness, &p.press, &p.support, &p.risk,
                      &p.rest_defence})
        *f = clamp_non_finite_low(*f, 0.0, 1.0);
    return p;
}

// The plan's members are public and can be written without the setters, so the stored values are
// checked again here. Errors add up instead of stopping at the first: two goalkeepers and one
// unknown archetype give 2.
TacticalSchemaValidationV3 TacticalPlanV3Director::validate_schema_5() const {
    TacticalSchemaValidationV3 r;
    int errors = 0;
    int keepers = 0;
    for (const TacticalSlotV3& s : slots) {
        if (!find_tactical_role_archetype_v3(s.archetype)) ++errors;
        if (s.broad_role == TacticalBroadRole::Goalkeeper) ++keepers;
    }
    if (keepers != 1) ++errors;
    const TacticalTeamInstructionV3* rows = all_tactical_team_instructions_v3();
    for (std::size_t i = 0; i < kTacticalInstructionCount; ++i)
        if (!rows[i].allows(instruction_values[i])) ++errors;
    r.error_count = errors;
    r.valid = errors == 0;
    // The escape bytes are the UTF-8 middle dot. A hex escape takes in every hex digit that
    // follows, so the space after it has to stay. The counts in the text are literals and need
    // editing if the tables change size.
    if (r.valid)
        r.summary = "Schema-5 Valid (11 slots \xC2\xB7 33 archetypes \xC2\xB7 14 instructions \xC2\xB7 rev " +
                    std::to_string(revision) + ")";
    else
        r.summary = "Schema-5 Invalid (" + std::to_string(errors) + " errors)";
    return r;
}

// Anchors are recomputed from the slots' base positions on each call, so asking for one moment
// after another does not add up shifts.
StagingPlan TacticalPlanV3Director::moment_plan(TacticalMacroMomentV3 moment) const {
    StagingPlan plan;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const TacticalSlotV3& s = slots[k];
        const TacticalSlotAnchorV3 a = derive_tactical_anchor_for_slot_v3(s.broad_role, s.x, s.y, moment);
        EntityChange& e = plan.change(nth_tagged_pick(kHomePlayerTag, k));
        // Moves the 0..1 anchor to coordinates centred on the pitch: x spans -48 to 48 and z spans
        // -31 to 31. An anchor at x 0.75, y 0.5 lands at 24, 0. The anchor's y feeds the entity's
        // z.
        e.x = (a.x - 0.5) * 96.0;
        e.z = (a.y - 0.5) * 62.0;
    }
    return plan;
}

namespace {
/// The instructions the tactics V3 record holds as words, by their keys.
constexpr std::pair<std::string_view, std::string TacticsV3Record::*> kRecordInstructions[] = {
    {"tempo", &TacticsV3Record::tempo},
    {"lineHeight", &TacticsV3Record::line_height},
    {"pressingIntensity", &TacticsV3Record::pressing_intensity},
    {"passingDirectness", &TacticsV3Record::passing_directness},
};
}  // namespace

void capture_tactics_v3_record(const TacticalPlanV3Director& director, TacticsV3Record& record) {
    record.schema_version = 5;
    for (const auto& [key, member] : kRecordInstructions) record.*member = director.team_instruction_value(key);
    // The record keeps the trap as a flag, so any stored word other than "on" is captured as
    // false.
    record.offside_trap = director.team_instruction_value("offsideTrap") == "on";
}

// The preset has to come first because it resets the whole plan and would wipe the single values.
// Instructions the record does not hold, such as transitionOnLoss, come from the preset alone.
// "balanced" matches no preset row and so gives the neutral plan.
void take_tactics_v3_record(const TacticsV3Record& record, TacticalPlanV3Director& director) {
    director.apply_tactical_preset(record.preset_id);
    for (const auto& [key, member] : kRecordInstructions) director.set_team_instruction(key, record.*member);
    // The flag is written either way, so a record with gegenpress and a false flag ends with the
    // trap off although the preset turned it on.
    director.set_team_instruction("offsideTrap", record.offside_trap ? "on" : "off");
}

}  // namespace quor::jov
