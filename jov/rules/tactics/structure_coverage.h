// Structure affinity of the 33 role archetypes and the coverage v3 check of an eleven-slot plan.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Column of the structure affinity table, 0..7 (3 half-space, 4 width, 5 pinning, 6 box, 7 rest defence).
using StructureAffinityColV3 = int;

enum class CoverageDutyV3 : std::uint8_t { W_L = 0, W_R, PIN, BOX, HALF, REST, SCREEN, BALANCE, NARROW };

/// One plan slot as the coverage check sees it.
struct CoveragePlanSlotInput {
    std::string archetype;  ///< archetype id of the tactical plan
    std::string duty;       ///< "defend", "support" or "attack"
    float lateral = 0.5f;   ///< 0 left touchline .. 1 right touchline
    bool excluded = false;  ///< takes no part (the goalkeeper)
    bool back_line = false;
};

struct TacticalCoverageReport {
    std::int32_t violationCount = 0;
    std::int32_t attackDutyCount = 0;
    std::int32_t wlHolders = 0;
    std::int32_t wrHolders = 0;
    std::int32_t pinHolders = 0;
    std::int32_t boxHolders = 0;
    std::int32_t halfHolders = 0;
    std::int32_t restHolders = 0;
    std::int32_t screenHolders = 0;
    std::vector<std::string> violatedDuties;  ///< duty ids in the order found
};

/// "W_L", "W_R", "PIN", "BOX", "HALF", "REST", "SCREEN", "BALANCE", "NARROW"; "BALANCE" above 8.
const char* coverage_duty_id(CoverageDutyV3 duty);
/// Affinity 0..1 of an archetype with a duty in one column; 0 for an unknown archetype, a goalkeeper or
/// a column outside 0..7. The table is built once on first use and then shared read-only.
float tactical_structure_affinity_v3(StructureAffinityColV3 column, std::string_view archetype, std::string_view duty);
/// Structural duties the plan covers and the ones it violates.
TacticalCoverageReport evaluate_tactical_coverage_v3(const std::vector<CoveragePlanSlotInput>& slots,
                                                     bool narrow_attacking_width);

}  // namespace quor::jov
