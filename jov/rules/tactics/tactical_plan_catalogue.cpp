/*
 * Holds the constant tables of tactical archetypes, team instructions and moments, and derives
 * slot data from them. A broad role, a position and a moment go in; a detailed role, an anchor or
 * a set of responsibilities comes out. The enums' numeric values serve as table indexes, so table
 * order and enum order must change together. Lookups hand out pointers or views into static data,
 * and no function keeps state, so calls can come in any order.
 */
#include "jov/rules/tactics/tactical_plan_catalogue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numeric.h"

namespace quor::jov {

namespace {

// The first field of each row equals its array position, so a new row belongs at the end unless
// the ids are renumbered.
constexpr TacticalRoleArchetypeV3 kPlanArchetypes[kTacticalArchetypeCount] = {
    {0, "goalkeeper", "goalkeeper", "Kaleci", "Goalkeeper"},
    {1, "sweeper-keeper", "goalkeeper", "Libero Kaleci", "Sweeper Keeper"},
    {2, "central-defender", "central-defender", "Stoper", "Central Defender"},
    {3, "ball-playing-defender", "central-defender", "Pasör Stoper", "Ball-Playing Defender"},
    {4, "no-nonsense", "central-defender", "Sert Stoper", "No-Nonsense CB"},
    {5, "full-back", "full-back", "Bek", "Full-Back"},
    {6, "wing-back", "full-back", "Kanat Beki", "Wing-Back"},
    {7, "inverted-wing-back", "full-back", "Ters Ayaklı Kanat Beki", "Inverted Wing-Back"},
    {8, "defensive-midfielder", "defensive-midfield", "Ön Libero", "Defensive Midfielder"},
    {9, "anchor", "defensive-midfield", "Çapa (Anchor)", "Anchor"},
    {10, "deep-lying-playmaker", "defensive-midfield", "Derin Oyun Kurucu", "Deep-Lying Playmaker"},
    {11, "ball-winning-midfielder", "defensive-midfield", "Top Kapan Orta Saha", "Ball-Winning Midfielder"},
    {12, "half-back", "defensive-midfield", "Yarı Bek (Half-Back)", "Half-Back"},
    {13, "central-midfielder", "central-midfield", "Merkez Orta Saha", "Central Midfielder"},
    {14, "box-to-box", "central-midfield", "İki Yönlü (Box-to-Box)", "Box-to-Box"},
    {15, "advanced-playmaker", "central-midfield", "İleri Oyun Kurucu", "Advanced Playmaker"},
    {16, "mezzala", "central-midfield", "Mezzala", "Mezzala"},
    {17, "carrilero", "central-midfield", "Carrilero", "Carrilero"},
    {18, "winger", "wide", "Klasik Kanat", "Winger"},
    {19, "wide-midfielder", "wide", "Kanat Orta Saha", "Wide Midfielder"},
    {20, "inverted-winger", "wide", "Ters Ayaklı Kanat", "Inverted Winger"},
    {21, "defensive-winger", "wide", "Savunmacı Kanat", "Defensive Winger"},
    {22, "inside-forward", "wide", "İçe Kat Eden Forvet", "Inside Forward"},
    {23, "wide-target-forward", "wide", "Kanat Hedef Forvet", "Wide Target Forward"},
    {24, "attacking-midfielder", "attacking-midfield", "On Numara (AMC)", "Attacking Midfielder"},
    {25, "shadow-striker", "attacking-midfield", "Gölge Forvet", "Shadow Striker"},
    {26, "trequartista", "attacking-midfield", "Trequartista", "Trequartista"},
    {27, "advanced-forward", "forward", "Yaratıcı Santrfor", "Advanced Forward"},
    {28, "poacher", "forward", "Fırsatçı Golcü", "Poacher"},
    {29, "target-forward", "forward", "Hedef Santrfor", "Target Forward"},
    {30, "deep-lying-forward", "forward", "Yardımcı Forvet", "Deep-Lying Forward"},
    {31, "false-nine", "forward", "Sahte Dokuz", "False Nine"},
    {32, "pressing-forward", "forward", "Baskıcı Forvet", "Pressing Forward"},
};

// Value lists are padded to four entries, and the last number says how many are real. It must be
// updated along with the list.
constexpr TacticalTeamInstructionV3 kInstructions[kTacticalInstructionCount] = {
    {0, "tempo", "Oyun Temposu", "Tempo", "balanced", {"patient", "balanced", "fast", ""}, 3},
    {1, "attackingWidth", "Hücum Genişliği", "Attacking Width", "balanced", {"narrow", "balanced", "wide", ""}, 3},
    {2, "defensiveWidth", "Savunma Genişliği", "Defensive Width", "balanced", {"narrow", "balanced", "wide", ""}, 3},
    {3, "passingDirectness", "Pas Doğrudanlığı", "Passing Directness", "mixed", {"short", "mixed", "direct", ""}, 3},
    {4, "buildUp", "Geriden Oyun Kurma", "Build-Up", "balanced", {"play-out", "balanced", "bypass", "long-to-target"},
     4},
    {5, "goalkeeperDistribution", "Kaleci Dağıtımı", "GK Distribution", "mixed",
     {"short-cbs", "mixed", "fullbacks-fast", "long-target"}, 4},
    {6, "finalThird", "3. Bölge Tercihi", "Final Third", "mixed", {"work-box", "mixed", "early-cross", "shoot-on-sight"},
     4},
    {7, "lineHeight", "Savunma Çizgisi", "Line Height", "standard", {"low", "standard", "high", ""}, 3},
    {8, "pressingIntensity", "Baskı Şiddeti", "Pressing Intensity", "standard", {"low", "standard", "high", "all-out"},
     4},
    {9, "timeWasting", "Zaman Geçirme", "Time Wasting", "none", {"none", "moderate", "high", ""}, 3},
    {10, "transitionOnLoss", "Top Kaybında Tepki", "Transition on Loss", "balanced",
     {"regroup", "balanced", "counterpress", ""}, 3},
    {11, "transitionOnWin", "Top Kazanımında", "Transition on Win", "balanced", {"hold", "balanced", "counter", ""}, 3},
    {12, "offsideTrap", "Ofsayt Tuzağı", "Offside Trap", "off", {"off", "on", "", ""}, 2},
    {13, "expression", "Yaratıcı Özgürlük", "Creative Expression", "balanced",
     {"disciplined", "balanced", "expressive", ""}, 3},
};

struct MomentRow {
    std::string_view id, label_en, label_tr;
};
// Row position is the numeric value of the moment. The other tables by moment use the same order:
// the first two rows are the attacking moments, the last two the defensive ones.
constexpr MomentRow kPlanMoments[4] = {
    {"settled-attack", "Settled Attack", "Yerleşik Hücum"},
    {"attacking-transition", "Attacking Transition", "Hücum Geçişi"},
    {"defensive-transition", "Defensive Transition", "Savunma Geçişi"},
    {"settled-defence", "Settled Defence", "Yerleşik Savunma"},
};

// depth_shift[moment][role] and lateral_factor[moment].
constexpr double kDepthShift[4][4] = {
    {0.01, 0.045, 0.075, 0.035}, {0.0, 0.025, 0.055, 0.025}, {0.0, -0.025, -0.055, -0.055}, {0.0, -0.04, -0.075, -0.09}};
// Multiplies the distance from the centre line: above 1 spreads the team, below 1 draws it
// inwards.
constexpr double kLateralFactor[4] = {1.04, 1.01, 0.93, 0.88};

// Base responsibilities per role; w4 has a second value used with the flag.
struct RoleWeights {
    double w[8];
    double w4_flag;
};
// Row 0 has 0.5 for both versions of w4, so the flag makes no difference there.
constexpr RoleWeights kRoleWeights[4] = {
    {{0.04, 0.92, 0.18, 0.28, 0.5, 0.86, 0.96, 0.04}, 0.5},
    {{0.34, 0.78, 0.72, 0.42, 0.43, 0.76, 0.84, 0.18}, 0.82},
    {{0.56, 0.58, 0.52, 0.72, 0.5, 0.55, 0.54, 0.42}, 0.82},
    {{0.64, 0.24, 0.28, 0.66, 0.44, 0.38, 0.12, 0.78}, 0.86},
};
// Columns 4 and 5 are zero in every row, and columns 1, 2 and 6 are never negative. The limits
// applied to the responsibilities rely on this.
constexpr double kMomentDeltas[4][8] = {
    {-0.04, 0, 0, 0.08, 0, 0, 0, 0.06},
    {0.02, 0, 0, 0.10, 0, 0, 0, 0.05},
    {0.10, 0.12, 0.08, 0, 0, 0, 0.08, -0.12},
    {0.02, 0.10, 0.10, -0.08, 0, 0, 0.08, -0.14},
};

constexpr TacticalMomentPrinciplesV3 kNeutralPrinciples[4] = {
    {0.52, 0.54, 0.48, 0.50, 0.50, 0.46, 0.56, 0.50, 0.56},
    {0.50, 0.56, 0.47, 0.58, 0.56, 0.50, 0.58, 0.52, 0.54},
    {0.48, 0.46, 0.55, 0.52, 0.48, 0.56, 0.46, 0.44, 0.62},
    {0.47, 0.44, 0.57, 0.48, 0.48, 0.50, 0.45, 0.42, 0.64},
};

struct RunnerRow {
    std::string_view kind;
    int runners;
};
constexpr RunnerRow kRunners[] = {{"penalty", 1},
                                  {"kickoff", 1},
                                  {"free-kick-near", 3},
                                  {"free-kick-long", 3},
                                  {"corner-left-attack", 3},
                                  {"corner-right-attack", 3},
                                  {"corner-left-defend", 4},
                                  {"corner-right-defend", 4}};

// Relies on the attacking moments having the values 0 and 1.
bool attacking(TacticalMacroMomentV3 m) { return static_cast<std::uint8_t>(m) <= 1; }
// Out-of-range moments use the last row instead of reading past the table; ri does the same for
// roles.
std::size_t mi(TacticalMacroMomentV3 m) { return std::min<std::size_t>(static_cast<std::uint8_t>(m), 3); }
std::size_t ri(TacticalBroadRole r) { return std::min<std::size_t>(static_cast<std::uint8_t>(r), 3); }

}  // namespace

// Checking stops at value_count, so padding entries do not match. For "offsideTrap", "on" is found
// at index 1, inside its count of 2. The second bound keeps the index within the array whatever
// the count says.
bool TacticalTeamInstructionV3::allows(std::string_view value) const {
    for (std::uint8_t i = 0; i < value_count && i < 4; ++i)
        if (values[i] == value) return true;
    return false;
}

// Only the pointer is returned, so callers must take the length from kTacticalArchetypeCount.
const TacticalRoleArchetypeV3* all_tactical_role_archetypes_v3() { return kPlanArchetypes; }

// The match is exact and case-sensitive. An unknown id gives nullptr, which callers must check
// before use; a found row stays valid for the whole program.
const TacticalRoleArchetypeV3* find_tactical_role_archetype_v3(std::string_view id) {
    for (const auto& row : kPlanArchetypes)
        if (row.id == id) return &row;
    return nullptr;
}

const TacticalTeamInstructionV3* all_tactical_team_instructions_v3() { return kInstructions; }

const TacticalTeamInstructionV3* find_tactical_team_instruction_v3(std::string_view key) {
    for (const auto& row : kInstructions)
        if (row.key == key) return &row;
    return nullptr;
}

std::string_view tactical_macro_moment_id(TacticalMacroMomentV3 moment) {
    const auto v = static_cast<std::uint8_t>(moment);
    return v <= 3 ? kPlanMoments[v].id : kPlanMoments[0].id;
}

std::string_view tactical_macro_moment_label(TacticalMacroMomentV3 moment, bool turkish) {
    const auto v = static_cast<std::uint8_t>(moment);
    if (v > 3) return "Settled Attack";
    return turkish ? kPlanMoments[v].label_tr : kPlanMoments[v].label_en;
}

// Unknown text becomes SettledAttack, the same default that tactical_macro_moment_id uses for
// out-of-range values, so converting back and forth is stable.
TacticalMacroMomentV3 tactical_macro_moment_from_id(std::string_view id) {
    if (id == "settled-defence") return TacticalMacroMomentV3::SettledDefence;
    if (id == "attacking-transition") return TacticalMacroMomentV3::AttackingTransition;
    if (id == "defensive-transition") return TacticalMacroMomentV3::DefensiveTransition;
    return TacticalMacroMomentV3::SettledAttack;
}

std::string_view tactical_duty_id(TacticalDutyV3 duty) {
    if (duty == TacticalDutyV3::Defend) return "defend";
    if (duty == TacticalDutyV3::Attack) return "attack";
    return "support";
}

// Unknown text becomes Support, matching the default in tactical_duty_id.
TacticalDutyV3 tactical_duty_from_id(std::string_view id) {
    if (id == "defend") return TacticalDutyV3::Defend;
    if (id == "attack") return TacticalDutyV3::Attack;
    return TacticalDutyV3::Support;
}

std::string_view derive_tactical_role_for_slot_v3(TacticalBroadRole role, double x, double y,
                                                  TacticalMacroMomentV3 moment) {
    const bool wide = y <= 0.24 || y >= 0.76;
    switch (role) {
        case TacticalBroadRole::Goalkeeper: return "goalkeeper";
        case TacticalBroadRole::Defender: return wide ? "wide-defender" : "central-defender";
        case TacticalBroadRole::Midfielder:
            if (wide) return attacking(moment) ? "wide-forward" : "wide-midfielder";
            if (x <= 0.43) return "holding-midfielder";
            if (moment != TacticalMacroMomentV3::SettledDefence && x >= 0.56) return "attacking-midfielder";
            return "central-midfielder";
        // Also catches role values outside the enum, which are treated like forwards.
        default:
            if (wide) return attacking(moment) ? "wide-forward" : "wide-midfielder";
            return attacking(moment) ? "striker" : "support-forward";
    }
}

double tactical_depth_shift_v3(TacticalMacroMomentV3 moment, TacticalBroadRole role) {
    return kDepthShift[mi(moment)][ri(role)];
}

double tactical_lateral_factor_v3(TacticalMacroMomentV3 moment) { return kLateralFactor[mi(moment)]; }

// Shifts the slot in depth, then scales its offset from the centre line. With y = 0.2, settled
// attack gives 0.5 - 0.3 × 1.04 = 0.188 and settled defence gives 0.5 - 0.3 × 0.88 = 0.236. Limits
// are applied last, so a large shift cannot push the anchor off the pitch.
TacticalSlotAnchorV3 derive_tactical_anchor_for_slot_v3(TacticalBroadRole role, double x, double y,
                                                        TacticalMacroMomentV3 moment) {
    TacticalSlotAnchorV3 a;
    a.x = clamp_non_finite_low(x + tactical_depth_shift_v3(moment, role), 0.03, 0.94);
    a.y = clamp_non_finite_low(std::fma(y - 0.5, tactical_lateral_factor_v3(moment), 0.5), 0.04, 0.96);
    const bool keeper = role == TacticalBroadRole::Goalkeeper;
    // The keeper test comes first, so the wider radius of a defensive transition applies to
    // outfield roles only.
    a.radius = keeper ? 0.08 : (moment == TacticalMacroMomentV3::DefensiveTransition ? 0.18 : 0.15);
    a.authority = keeper ? 0.38 : 0.45;
    return a;
}

// Copies the role's base weights, adds the moment's deltas and limits the result. Row 1 in a
// defensive transition moves w1 from 0.78 to 0.90 and w7 from 0.18 to 0.06.
TacticalSlotResponsibilitiesV3 derive_tactical_responsibilities_for_slot_v3(TacticalBroadRole role, bool flag,
                                                                            TacticalMacroMomentV3 moment) {
    double w[8];
    const auto r = static_cast<std::uint8_t>(role);
    if (r <= 3) {
        std::copy(std::begin(kRoleWeights[r].w), std::end(kRoleWeights[r].w), w);
        // The flag replaces w4 before the deltas are added, and no other weight depends on it.
        if (flag) w[4] = kRoleWeights[r].w4_flag;
    } else {
        // An unknown role starts from an even 0.5 and still receives the moment's deltas.
        std::fill(std::begin(w), std::end(w), 0.5);
    }
    const auto m = static_cast<std::uint8_t>(moment);
    // An unknown moment leaves the base weights unchanged.
    if (m <= 3)
        for (int i = 0; i < 8; ++i) w[i] += kMomentDeltas[m][i];
    TacticalSlotResponsibilitiesV3 out;
    // Both limits are needed where deltas can be negative: row 0 in settled defence gives w7 =
    // 0.04 - 0.14 = -0.10, which becomes 0.
    out.w0 = clamp_non_finite_low(w[0], 0.0, 1.0);
    // Deltas here only raise the value, so an upper limit is enough: 0.92 + 0.12 = 1.04 becomes
    // 1.0. A negative delta in this column would need a lower limit too.
    out.w1 = std::min(w[1], 1.0);
    out.w2 = std::min(w[2], 1.0);
    out.w3 = clamp_non_finite_low(w[3], 0.0, 1.0);
    // Passed through unlimited because its deltas are zero and the base values already lie within
    // 0..1.
    out.w4 = w[4];
    out.w5 = w[5];
    out.w6 = std::min(w[6], 1.0);
    out.w7 = clamp_non_finite_low(w[7], 0.0, 1.0);
    return out;
}

TacticalMomentPrinciplesV3 neutral_tactical_moment_principles_v3(TacticalMacroMomentV3 moment) {
    const auto m = static_cast<std::uint8_t>(moment);
    // An unknown moment gets an even 0.5 throughout instead of borrowing a neighbouring row.
    if (m > 3) return {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    return kNeutralPrinciples[m];
}

// Kinds missing from the table, such as "throw-in", get the default of two runners.
int set_piece_runner_count_v3(std::string_view kind) {
    for (const RunnerRow& r : kRunners)
        if (r.kind == kind) return r.runners;
    return 2;
}

}  // namespace quor::jov
