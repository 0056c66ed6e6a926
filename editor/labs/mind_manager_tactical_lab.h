// The mind signals, manager policy and tactical adapter lab as a module: its place in the bar, the director it tunes,
// its tab state and its page.
#pragma once

#include <cstdint>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/mind_manager_rules.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct MindManagerTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MindManagerTacticalModule {
    static constexpr LabPlace place{55, "33 Mind, Manager Policy & Tactical V3 (55 · W100)", "33 Zihin, Menajer Politikası & Taktik V3 (55 · W100)"};
    using Director = jov::MindManagerTacticalAdapterDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The plan revision the group holds is the adapter's, after the upgrade from the source schema; the pull gives
    /// the config the plan revision that upgrades to it, so a pull and a push keep the file's revision.
    static constexpr auto group = lab::config_group(
        jov::kMindManagerTacticalGroup, &jov::JovProjectWorkspace::mind_manager_tactical,
        lab::shown_back("planRevision", &jov::MindManagerTacticalResults::plan_revision,
                        &jov::MindManagerTacticalAdapterConfig::plan_revision,
                        +[](const jov::MindManagerTacticalAdapterConfig& config, std::int32_t upgraded) {
                            return jov::tactical_v3_revision_before_upgrade(config.source_schema, upgraded);
                        }));
    MindManagerTabState tab;
    /// Builds the page (editor/lab_tabs/mind_manager_tactical_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MindManagerTacticalAdapterDirector> {
    using type = labs::MindManagerTacticalModule;
};

}  // namespace quor::editor
