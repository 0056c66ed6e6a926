// The runtime-host labs' records as their groups hold them.
#include "tests/jov/workspace_groups/group_forms.h"

#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_fields.h"

namespace quor::jov::group_test {

// Pairs one record type with its field table; the tables are included here and not in the header,
// so a caller sees the records but none of the tables.
RouteMenuPadDialogueConfig held_form(const RouteMenuPadDialogueConfig& c) {
    return group_form(kRouteMenuPadDialogueConfigFields, c);
}
LiveMatchRuntimeConfig held_form(const LiveMatchRuntimeConfig& c) { return group_form(kLiveMatchRuntimeConfigFields, c); }
MatchLoopLabPauseConfig held_form(const MatchLoopLabPauseConfig& c) { return group_form(kMatchLoopLabPauseConfigFields, c); }
DevtoolsDiagAnimEditorConfig held_form(const DevtoolsDiagAnimEditorConfig& c) {
    // This table's name lacks the Config of the record's name, so a search built from the type
    // name misses it.
    return group_form(kDevtoolsDiagAnimEditorFields, c);
}
// The table's name is shorter than the record's: it has no Orchestrator in it.
MasterHostOrchestratorConfig held_form(const MasterHostOrchestratorConfig& c) { return group_form(kMasterHostConfigFields, c); }
CareerTacticsFlTrainingConfig held_form(const CareerTacticsFlTrainingConfig& c) {
    // Here too the table's name is shorter, without the FlTraining part.
    return group_form(kCareerTacticsConfigFields, c);
}

}  // namespace quor::jov::group_test
