/*
 * Checks whether a tactical plan fills nine structural duties and reports holder counts and
 * violations. Each archetype's affinity is built from a family base, an archetype delta and a duty
 * modifier, and the check compares it with fixed thresholds. Slots are walked twice, because
 * counting box arrivals needs the pinning slot chosen over the whole plan. The archetype lookup
 * map is the only state that outlives a call.
 */
#include "jov/rules/tactics/structure_coverage.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace quor::jov {
namespace {

using Row8 = std::array<float, 8>;

// Rows are indexed by ArchetypeRow::family and columns by the affinity column, so reordering
// either one silently changes the scores.
constexpr std::array<Row8, 8> kFamilyBase{{
    {0, 0, 0, 0, 0, 0, 0, 0},  // goalkeeper: never read
    {0.30f, 0.62f, 0.70f, 0.15f, 0.10f, 0.05f, 0.10f, 1.00f},
    {0.45f, 0.62f, 0.70f, 0.35f, 0.90f, 0.10f, 0.25f, 0.78f},
    {0.70f, 0.85f, 0.95f, 0.45f, 0.20f, 0.10f, 0.30f, 0.92f},
    {0.95f, 0.90f, 0.80f, 0.85f, 0.35f, 0.25f, 0.65f, 0.60f},
    {0.70f, 0.60f, 0.40f, 0.70f, 1.00f, 0.45f, 0.70f, 0.25f},
    {0.90f, 0.70f, 0.45f, 1.00f, 0.40f, 0.55f, 0.85f, 0.20f},
    {0.60f, 0.45f, 0.30f, 0.60f, 0.35f, 1.00f, 1.00f, 0.10f},
}};

// The delta is added to the family's base row; an empty one leaves the archetype equal to its
// family.
struct ArchetypeRow {
    const char* id;
    int family;
    Row8 delta;
};

constexpr std::array<ArchetypeRow, 33> kArchetypes{{
    {"goalkeeper", 0, {}},
    {"sweeper-keeper", 0, {}},
    {"central-defender", 1, {}},
    {"ball-playing-defender", 1, {0.05f, 0.10f, 0.05f, 0, 0, 0, 0, 0}},
    {"no-nonsense", 1, {-0.10f, -0.10f, 0, 0, 0, 0, 0, 0}},
    {"full-back", 2, {}},
    {"wing-back", 2, {0, 0, -0.05f, 0, 0.08f, 0, 0.10f, -0.15f}},
    {"inverted-wing-back", 2, {0.05f, 0.10f, 0.10f, 0.30f, -0.30f, 0, 0, 0.05f}},
    {"defensive-midfielder", 3, {}},
    {"anchor", 3, {-0.15f, 0, 0.03f, -0.10f, 0, 0, -0.20f, 0.05f}},
    {"deep-lying-playmaker", 3, {0, 0.05f, 0.05f, 0, 0, 0, -0.10f, 0}},
    {"ball-winning-midfielder", 3, {0, 0, 0, 0, 0, 0, 0, 0.05f}},
    {"half-back", 3, {-0.20f, 0, 0, -0.15f, 0, 0, -0.25f, 0.08f}},
    {"central-midfielder", 4, {}},
    {"box-to-box", 4, {0.05f, 0, 0, 0, 0, 0, 0.20f, -0.10f}},
    {"advanced-playmaker", 4, {0.05f, 0, 0, 0.10f, 0, 0, -0.05f, -0.10f}},
    {"mezzala", 4, {0, 0, 0, 0.10f, 0.20f, 0, 0.10f, -0.15f}},
    {"carrilero", 4, {0, 0.05f, 0, 0, 0.15f, 0, -0.15f, 0.05f}},
    {"winger", 5, {}},
    {"wide-midfielder", 5, {0, 0, 0.05f, 0, 0, 0, -0.10f, 0.10f}},
    {"inverted-winger", 5, {0, 0, 0, 0.20f, -0.20f, 0, 0, 0}},
    {"defensive-winger", 5, {0, 0, 0.05f, 0, 0, 0, -0.15f, 0.10f}},
    {"inside-forward", 5, {0, 0, 0, 0.15f, -0.25f, 0.10f, 0.20f, 0}},
    {"wide-target-forward", 5, {0, 0, 0, 0, 0, 0.05f, 0.15f, 0}},
    {"attacking-midfielder", 6, {}},
    {"shadow-striker", 6, {-0.10f, 0, 0, 0, 0, 0.20f, 0.10f, 0}},
    {"trequartista", 6, {0.05f, 0, 0, 0, 0, 0, -0.05f, -0.15f}},
    {"advanced-forward", 7, {}},
    {"poacher", 7, {-0.20f, -0.20f, -0.20f, 0, 0, 0, 0, 0}},
    {"target-forward", 7, {0, 0, 0.15f, 0, 0, 0, 0, 0}},
    {"deep-lying-forward", 7, {0.20f, 0, 0, 0.15f, 0, -0.20f, 0, 0}},
    {"false-nine", 7, {0.25f, 0, 0.10f, 0.25f, 0, -0.40f, 0, 0}},
    {"pressing-forward", 7, {}},
}};

// Added on top of base and delta. Defending raises rest defence and lowers pinning and box
// arrival; attacking does the opposite.
constexpr Row8 kDefendModifier{-0.05f, 0, 0.05f, -0.05f, -0.05f, -0.10f, -0.15f, 0.12f};
constexpr Row8 kAttackModifier{0.03f, 0, -0.05f, 0.03f, 0.03f, 0.10f, 0.12f, -0.12f};
constexpr Row8 kNoModifier{};

// Indexed by the numeric value of CoverageDutyV3, so the order must match the enum.
constexpr std::array<const char*, 9> kDutyIds{"W_L", "W_R", "PIN", "BOX", "HALF", "REST", "SCREEN", "BALANCE", "NARROW"};

constexpr std::array<const char*, 7> kScreenArchetypes{"anchor",
                                                       "half-back",
                                                       "carrilero",
                                                       "central-midfielder",
                                                       "defensive-midfielder",
                                                       "deep-lying-playmaker",
                                                       "ball-winning-midfielder"};

constexpr float kWideLeft = 0.24f;
constexpr float kWideRight = 0.76f;
constexpr float kHolds = 0.8f;
constexpr float kBoxArrival = 0.65f;

enum Column : int { kHalf = 3, kWidth = 4, kPin = 5, kBox = 6, kRest = 7 };

// Archetype id -> row, built once (thread-safe static initialisation) and read-only afterwards.
const std::unordered_map<std::string_view, const ArchetypeRow*>& archetype_index() {
    // The string_view keys point at string literals and the values at a constexpr table, so both
    // stay valid for the whole program.
    static const std::unordered_map<std::string_view, const ArchetypeRow*> index = [] {
        std::unordered_map<std::string_view, const ArchetypeRow*> m;
        m.reserve(kArchetypes.size());
        for (const ArchetypeRow& row : kArchetypes) m.emplace(row.id, &row);
        return m;
    }();
    return index;
}

bool is_screen_archetype(std::string_view id) {
    return std::find(kScreenArchetypes.begin(), kScreenArchetypes.end(), id) != kScreenArchetypes.end();
}

}  // namespace

const char* coverage_duty_id(CoverageDutyV3 duty) {
    const auto i = static_cast<std::size_t>(duty);
    return i < kDutyIds.size() ? kDutyIds[i] : "BALANCE";
}

float tactical_structure_affinity_v3(StructureAffinityColV3 column, std::string_view archetype, std::string_view duty) {
    if (column < 0 || column > 7) return 0.0f;
    const auto& index = archetype_index();
    const auto it = index.find(archetype);
    if (it == index.end()) return 0.0f;
    const ArchetypeRow& row = *it->second;
    if (row.family == 0) return 0.0f;
    // Any duty text other than "defend" or "attack" is scored without a modifier, as support is.
    const Row8& modifier = duty == "defend" ? kDefendModifier : duty == "attack" ? kAttackModifier : kNoModifier;
    const auto c = static_cast<std::size_t>(column);
    // Clamping happens after all three parts are summed. An attacking wing-back's width is 0.90 +
    // 0.08 + 0.03 = 1.01, which becomes 1.0.
    float value = kFamilyBase[static_cast<std::size_t>(row.family)][c] + row.delta[c];
    value = value + modifier[c];
    return std::clamp(value, 0.0f, 1.0f);
}

// An empty plan, or one with every slot excluded, violates the seven duties from W_L to SCREEN,
// plus NARROW when narrow width is requested. BALANCE stays satisfied because no flank has a
// player on it.
TacticalCoverageReport evaluate_tactical_coverage_v3(const std::vector<CoveragePlanSlotInput>& slots,
                                                     bool narrow_attacking_width) {
    TacticalCoverageReport report;
    int left_count = 0, right_count = 0, back_line_count = 0;
    bool left_all_defend = true, right_all_defend = true;
    bool left_advance = false, right_advance = false;
    float best_pin = -1.0f;
    // The value slots.size() means no pinning slot was found; no index equals it, so the second
    // pass then leaves nobody out.
    std::size_t pin_slot = slots.size();

    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CoveragePlanSlotInput& slot = slots[i];
        if (slot.excluded) continue;
        const bool defend = slot.duty == "defend";
        const bool attack = slot.duty == "attack";
        if (attack) ++report.attackDutyCount;
        // A slot between the two limits belongs to neither flank, so it counts for neither width
        // nor flank balance.
        const bool wide_left = slot.lateral <= kWideLeft;
        const bool wide_right = slot.lateral >= kWideRight;
        if (wide_left) {
            ++left_count;
            if (!defend) left_all_defend = false;
        }
        if (wide_right) {
            ++right_count;
            if (!defend) right_all_defend = false;
        }
        const float width = tactical_structure_affinity_v3(kWidth, slot.archetype, slot.duty);
        const float pin = tactical_structure_affinity_v3(kPin, slot.archetype, slot.duty);
        const float half = tactical_structure_affinity_v3(kHalf, slot.archetype, slot.duty);
        const float rest = tactical_structure_affinity_v3(kRest, slot.archetype, slot.duty);
        // A defending full-back still scores 0.90 - 0.05 = 0.85 for width, so the threshold alone
        // would count him. The back-line test keeps such players out.
        const bool holds_width = width >= kHolds && !(slot.back_line && defend);
        // Used only for the narrow-width duty, where the width has to come from backs who are free
        // to go forward.
        const bool advancing_back = (slot.archetype == "full-back" || slot.archetype == "wing-back") && !defend;
        if (holds_width && wide_left) {
            ++report.wlHolders;
            if (advancing_back) left_advance = true;
        }
        if (holds_width && wide_right) {
            ++report.wrHolders;
            if (advancing_back) right_advance = true;
        }
        if (pin >= kHolds) {
            ++report.pinHolders;
            // The strict comparison leaves the earliest slot in place on a tie, so slot order
            // decides between equal pinners.
            if (pin > best_pin) {
                best_pin = pin;
                pin_slot = i;
            }
        }
        if (half >= kHolds) ++report.halfHolders;
        if (slot.back_line) ++back_line_count;
        // A supporting full-back reaches 0.78 and misses the threshold, while a defending one
        // reaches 0.90 and holds. Attack duty rules a slot out whatever its score.
        if (rest >= kHolds && !attack) ++report.restHolders;
    }

    // Exactly four in the back line lowers the need to two; three or five both require three.
    const int rest_required = back_line_count == 4 ? 2 : 3;
    // A flank needs at least one player to be unbalanced. An empty flank is not penalised here,
    // but it does fail its width duty.
    const bool left_unbalanced = left_count >= 1 && left_all_defend;
    const bool right_unbalanced = right_count >= 1 && right_all_defend;

    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CoveragePlanSlotInput& slot = slots[i];
        if (slot.excluded) continue;
        // The best pinner is left out so that one forward does not satisfy both duties; other
        // pinners may still count. A supporting winger scores 0.70 and counts, a defending one
        // 0.55 and does not.
        if (i != pin_slot && tactical_structure_affinity_v3(kBox, slot.archetype, slot.duty) >= kBoxArrival)
            ++report.boxHolders;
        // Screening is decided by membership of a fixed list, not by an affinity score.
        if (is_screen_archetype(slot.archetype) && slot.duty != "attack") ++report.screenHolders;
    }

    // Violations are appended in enum order, so equal plans yield equal lists.
    auto violate = [&](CoverageDutyV3 duty) { report.violatedDuties.emplace_back(coverage_duty_id(duty)); };
    if (report.wlHolders < 1) violate(CoverageDutyV3::W_L);
    if (report.wrHolders < 1) violate(CoverageDutyV3::W_R);
    if (report.pinHolders < 1) violate(CoverageDutyV3::PIN);
    if (report.boxHolders < 2) violate(CoverageDutyV3::BOX);
    if (report.halfHolders < 1) violate(CoverageDutyV3::HALF);
    if (report.restHolders < rest_required) violate(CoverageDutyV3::REST);
    if (report.screenHolders < 1) violate(CoverageDutyV3::SCREEN);
    // Four attack duties are accepted and the fifth breaks the balance. One unbalanced flank is
    // enough on its own.
    if (report.attackDutyCount > 4 || left_unbalanced || right_unbalanced) violate(CoverageDutyV3::BALANCE);
    // Both flanks need an advancing back who holds width; one side alone still violates the duty.
    if (narrow_attacking_width && !(left_advance && right_advance)) violate(CoverageDutyV3::NARROW);
    report.violationCount = static_cast<std::int32_t>(report.violatedDuties.size());
    return report;
}

}  // namespace quor::jov
