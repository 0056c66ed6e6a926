// The phone, squads, settings and locker room lab as a module: its place in the bar, the director it tunes, its tab
// state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the status line shows until the first action.
inline constexpr std::string_view kPhoneLockerReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 TARIHI WAVE 116 \xC2\xB7 71. Alt Sekme \xE2\x98\x85 \xC2\xB7 "
    "200/200 TS Testi \xE2\x98\x85 \xC2\xB7 98/98 WASM \xC2\xB7 313/313 CTest \xC2\xB7 3.238L Port!";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct PhoneLockerTabState {
    lab::LabStatus status{true, std::string(kPhoneLockerReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct PhoneSquadsSettingsLockerModule {
    static constexpr LabPlace place{71, "President Phone, Opponent Squads, Career Settings & Locker Room (71 ★)", "Başkan Telefonu, Rakip Kadrolar, Kariyer Ayarları & Soyunma Odası (71 ★)"};
    using Director = jov::PhoneSquadsSettingsLockerDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(
            jov::kPhoneSquadsSettingsLockerGroup, &jov::JovProjectWorkspace::phone_squads_settings_locker);
    PhoneLockerTabState tab;
    /// Builds the page (editor/lab_tabs/phone_squads_settings_locker_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::PhoneSquadsSettingsLockerDirector> {
    using type = labs::PhoneSquadsSettingsLockerModule;
};

}  // namespace quor::editor
