/*
 * Builds one address from two records: the role and replay version come from held, the strategy
 * from shown. Both words are tested against their lists before encoding, and a replay version of 9
 * becomes 5.
 */
#include "jov/workspace_groups/wasm_ffi_gpf_telemetry_route.h"

#include <algorithm>
#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_fields.h"

namespace quor::jov {

std::string build_wasm_ffi_gpf_route(const WasmFfiGpfTelemetryConfig& held, const WasmFfiGpfShown& shown) {
    return "index.html#game?from=studio&gpf=1&role=" +
           detail::percent_encode(detail::is_listed(kTeamAiRoles, held.role) ? held.role : "CM") + "&strategy=" +
           detail::percent_encode(detail::is_listed(kTeamAiStrategyKinds, shown.strategy_kind) ? shown.strategy_kind : "mid") +
           "&gfr=" + std::to_string(std::clamp(held.gfr_replay_version, 1, 5));
}

}  // namespace quor::jov
