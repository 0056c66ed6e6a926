// The trophies, finances, friendlies and media lab as a module: its place in the bar, the director it tunes, its tab
// state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the lab's status line shows until the first action.
inline constexpr std::string_view kTrophiesMediaReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 TARIHI WAVE 118 \xC2\xB7 100/100 WASM BARAJI \xE2\x98\x85 \xC2\xB7 73. Alt Sekme "
    "\xE2\x98\x85 \xC2\xB7 319/319 CTest \xC2\xB7 202/202 TS Testi \xC2\xB7 2.917L Port!";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct TrophiesMediaTabState {
    lab::LabStatus status{true, std::string(kTrophiesMediaReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct TrophiesFinancesFriendlyMediaModule {
    static constexpr LabPlace place{73, "Trophies, Career Finances, Online Friendly & Media/RodOzovi (73 · 100 WASM ★)", "Kupa Müzesi, Kariyer Finans, Online Dostluk & Medya/RodOzovi (73 · 100 WASM ★)"};
    using Director = jov::TrophiesFinancesFriendlyMediaDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(
            jov::kTrophiesFinancesFriendlyMediaGroup, &jov::JovProjectWorkspace::trophies_finances_friendly_media);
    TrophiesMediaTabState tab;
    /// Builds the page (editor/lab_tabs/trophies_finances_friendly_media_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::TrophiesFinancesFriendlyMediaDirector> {
    using type = labs::TrophiesFinancesFriendlyMediaModule;
};

}  // namespace quor::editor
