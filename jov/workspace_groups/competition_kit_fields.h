// The competition and kit lab's field rows and its group in the workspace document.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/competition_kit_record.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<CompetitionKitWorkspaceSnapshot> kCompetitionKitFields[] = {
    field<&CompetitionKitWorkspaceSnapshot::format>("format").in_group(word(kCompetitionKitFormats)),
    field<&CompetitionKitWorkspaceSnapshot::team_count>("teamCount").in_group(rounded_any()),
    field<&CompetitionKitWorkspaceSnapshot::seed>("seed").in_group(seed()),
    field<&CompetitionKitWorkspaceSnapshot::competition_label>("competitionLabel").in_group(free_text(48)),
    field<&CompetitionKitWorkspaceSnapshot::home_pattern>("homePattern").in_group(rounded(0, 13)),
    field<&CompetitionKitWorkspaceSnapshot::away_pattern>("awayPattern").in_group(rounded(0, 13)),
    field<&CompetitionKitWorkspaceSnapshot::home_shirt_hex>("homeShirtHex").in_group(hex_color()),
    field<&CompetitionKitWorkspaceSnapshot::home_shorts_hex>("homeShortsHex").in_group(hex_color()),
    field<&CompetitionKitWorkspaceSnapshot::home_socks_hex>("homeSocksHex").in_group(hex_color()),
    field<&CompetitionKitWorkspaceSnapshot::home_pattern_hex>("homePatternHex").in_group(hex_color()),
    field<&CompetitionKitWorkspaceSnapshot::away_shirt_hex>("awayShirtHex").in_group(hex_color()),
    field<&CompetitionKitWorkspaceSnapshot::away_shorts_hex>("awayShortsHex").in_group(hex_color()),
    field<&CompetitionKitWorkspaceSnapshot::away_socks_hex>("awaySocksHex").in_group(hex_color()),
    field<&CompetitionKitWorkspaceSnapshot::away_pattern_hex>("awayPatternHex").in_group(hex_color()),
    field<&CompetitionKitWorkspaceSnapshot::auto_resolve_clash>("autoResolveClash").in_group(on_off()),
};

// The count is held to the format as it stands now, whether or not a count came with the group.
inline void finish_competition_kit(const nlohmann::json&, CompetitionKitWorkspaceSnapshot& r) { r.team_count = CompetitionKitWorkspaceSnapshot::normalize_team_count(r.format, r.team_count); }

/// The lab's group in the workspace document.
inline constexpr auto kCompetitionKitGroup = document_group<kCompetitionKitFields, &finish_competition_kit>("competitionKit");

}  // namespace quor::jov
