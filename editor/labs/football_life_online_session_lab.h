// The Zuzadere Vivi storage and online session lab as a module: its place in the bar, the director it tunes and its
// page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct FootballLifeSessionTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct FootballLifeOnlineSessionModule {
    static constexpr LabPlace place{60, "FL Storage v6->v7, Authority API, CAS & Online Session (60 ★)", "FL Depo v6->v7, Otorite API, CAS & Online Oturum (60 ★)"};
    using Director = jov::ZuzadereViviStorageOnlineSessionDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The migration source the group holds is the storage's (a corrupt v7 state is "corrupt-v7-failclosed");
    /// the pull takes it back as the config's source. The balance, the authority binding, the engine barrier and the
    /// route check are results, not settings.
    static constexpr auto group = lab::config_group(
        jov::kZuzadereViviOnlineSessionGroup, &jov::JovProjectWorkspace::zuzadere_vivi_online_session,
        lab::shown_back("migrationSource", &jov::ZuzadereViviOnlineSessionResults::migration_source,
                       &jov::ZuzadereViviStorageOnlineSessionConfig::migration_source));
    FootballLifeSessionTabState tab;
    /// Builds the page (editor/lab_tabs/football_life_online_session_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::ZuzadereViviStorageOnlineSessionDirector> {
    using type = labs::FootballLifeOnlineSessionModule;
};

}  // namespace quor::editor
