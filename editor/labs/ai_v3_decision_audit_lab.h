// The AI V3 decision audit lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct AiV3AuditTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct AiV3DecisionAuditModule {
    static constexpr LabPlace place{53, "AI V3 Audit, Decision Profile & Tactical Adapter (53)", "AI V3 Denetimi, Karar Profili & Taktik Adaptörü (53)"};
    using Director = jov::AiV3TacticalDecisionAuditDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kAiV3DecisionAuditGroup, &jov::JovProjectWorkspace::ai_v3_decision_audit);
    AiV3AuditTabState tab;
    /// Builds the page (editor/lab_tabs/ai_v3_decision_audit_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::AiV3TacticalDecisionAuditDirector> {
    using type = labs::AiV3DecisionAuditModule;
};

}  // namespace quor::editor
