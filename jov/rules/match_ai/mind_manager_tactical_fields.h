// The field rows of the mind manager tactical lab's settings record (`mind_manager_tactical_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_ai/mind_manager_tactical_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need: the group holds the settings as
/// entered; the page's sliders come from the hinted rows.
inline constexpr Field<MindManagerTacticalAdapterConfig> kMindManagerTacticalAdapterConfigFields[] = {
    field<&MindManagerTacticalAdapterConfig::preset_id>("presetId")
        .in_group(word(kMindManagerTacticalPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&MindManagerTacticalAdapterConfig::signal_name>("signalName")
        .in_group(whole_text(1, 40))
        .in_payload(),
    field<&MindManagerTacticalAdapterConfig::raw_mind_value>("rawMindValue")
        .edited(slider_hint("Raw Mind Value", "Ham Zihin Değeri", 0.0, 1.0, "%.2f").only_results_kept()),
    field<&MindManagerTacticalAdapterConfig::data_confidence>("dataConfidence")
        .edited(slider_hint("Data Confidence", "Kanıt Güveni", 0.0, 1.0, "%.2f").only_results_kept()),
    field<&MindManagerTacticalAdapterConfig::match_progress>("matchProgress")
        .edited(slider_hint("Match Progress (0..1)", "Maç İlerlemesi (0..1)", 0.0, 1.0, "%.2f").only_results_kept()),
    field<&MindManagerTacticalAdapterConfig::squad_fatigue>("squadFatigue")
        .edited(slider_hint("Active XI Avg Fatigue", "İlk-11 Ortalama Yorgunluk", 0.0, 1.0, "%.2f")
                    .only_results_kept()),
    field<&MindManagerTacticalAdapterConfig::player_stat>("playerStat")
        .in_group("playerStat99", truncated(40, 99))  // the page picks the row as "playerStat"
        .in_payload()
        .edited(slider_hint("PVX Stat (40..99)", "PVX Stat (40..99)", 40, 99)),
    field<&MindManagerTacticalAdapterConfig::player_form>("playerForm")
        .edited(slider_hint("Player Form (1..8)", "Oyuncu Formu (1..8)", 1, 8).only_results_kept()),
    field<&MindManagerTacticalAdapterConfig::source_schema>("sourceSchema")
        .in_group(truncated(3, 5))
        .in_payload()
        .edited(slider_hint("Source Schema (3..5)", "Kaynak Şema (3..5)", 3, 5)),
    field<&MindManagerTacticalAdapterConfig::plan_revision>("planRevision")
        .edited(slider_hint("Plan Revision", "Plan Revizyonu", 1, 99)),
    field<&MindManagerTacticalAdapterConfig::formation_id>("formationId")
        .in_group(word(kTacticalPlanFormations))
        .in_payload(),
};

/// The results' rows in the group, each also in the lab's payload; none is taken back as a setting by the table.
inline constexpr Field<MindManagerTacticalResults> kMindManagerTacticalResultFields[] = {
    field<&MindManagerTacticalResults::signal_value>("signalValue")
        .in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&MindManagerTacticalResults::signal_strength>("signalStrength")
        .in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&MindManagerTacticalResults::applied_delta>("appliedDelta")
        .in_group(fraction(-0.5f, 0.5f)).computed().in_payload(),
    field<&MindManagerTacticalResults::manager_action>("managerAction")
        .in_group(word(kMindManagerActions)).computed().in_payload(),
    field<&MindManagerTacticalResults::workload_plan>("workloadPlan")
        .in_group(word(kMindManagerWorkloadPlans)).computed().in_payload(),
    field<&MindManagerTacticalResults::squad_readiness>("squadReadiness")
        .in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&MindManagerTacticalResults::production_scale>("productionScale")
        .in_group(fraction(0.68f, 1.32f)).computed().in_payload(),
    field<&MindManagerTacticalResults::match_form_scale>("matchFormScale")
        .in_group(fraction(0.8f, 1.15f)).computed().in_payload(),
    field<&MindManagerTacticalResults::manager_comm>("managerComm")
        .in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&MindManagerTacticalResults::target_schema>("targetSchema")
        .in_group(truncated(3, 5)).computed().in_payload(),
    field<&MindManagerTacticalResults::plan_revision>("planRevision")
        .in_group(truncated(1, 999999)).taken_by_step("the lab's pull step").in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kMindManagerTacticalGroup = document_group_with_shown<kMindManagerTacticalAdapterConfigFields, kMindManagerTacticalResultFields>("mindManagerTactical");

}  // namespace quor::jov
