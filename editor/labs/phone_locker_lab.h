// The phone, squads, settings and locker room lab as a module: its place in the bar, the director it tunes and its
// page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"

namespace quor::editor::labs {

struct PhoneSquadsSettingsLockerModule {
    static constexpr LabPlace place{71, "President Phone, Opponent Squads, Career Settings & Locker Room (71 ★)", "Başkan Telefonu, Rakip Kadrolar, Kariyer Ayarları & Soyunma Odası (71 ★)"};
    using Director = jov::PhoneSquadsSettingsLockerDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/phone_locker_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
