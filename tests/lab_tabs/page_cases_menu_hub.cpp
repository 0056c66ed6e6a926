// The page cases of this family of labs (see page_cases.h); a lab's case names the lab, presses and sets its page's
// controls through the probe and checks what follows.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/choreo_menu_api_tab.h"
#include "editor/lab_tabs/contract_hair_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/phone_locker_tab.h"
#include "editor/labs/choreo_menu_api_lab.h"
#include "editor/labs/contract_hair_lab.h"
#include "editor/labs/phone_locker_lab.h"
#include "jov/workspace_groups/menu_hub_club_screen_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::page_lines;
using lab::testing::press;

// The choreography and menu lab: a scene pick reaches the director and waits for an action to reach the group; the
// mode button copies; the stage builds on the scene as it is, the send queues the lab's command.
void choreo_menu_scene_pick_waits_for_the_mode_button(LabPageTest& t) {
    using Module = labs::ChoreoZavoniMenuApiModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.choreo_zavoni_menu_api;
    const std::vector<std::string> first = page_lines(t.page<Module>());
    EXPECT_NE(std::find(first.begin(), first.end(), std::string(kChoreoMenuApiReadyNote)), first.end());
    lab::testing::pick(t.page<Module>(), "Ana Menu Sahnesi", 2);
    EXPECT_EQ(m.director.config.menu.scene, "penalty");
    EXPECT_NE(group.menu_scene, "penalty");
    press(t.page<Module>(), "Zavoni Mod Degistir");
    EXPECT_EQ(group.menu_scene, "penalty");
    EXPECT_EQ(group.zavoni_library_mode, m.director.config.zavoni_library_mode);
    press(t.page<Module>(), "3B Sahneye Kur (12 Nesne)");
    EXPECT_EQ(t.template_loads, 0);
    EXPECT_GT(t.document.scene.entities.size(), 0u);
    EXPECT_TRUE(contains(m.tab.status.text, "-> JovChoreoZavoniMenuApi3D (")) << m.tab.status.text;
    press(t.page<Module>(), "Canli Oyuna Gonder (Workspace + Komut)");
    ASSERT_EQ(t.recorded.commands.size(), 1u);
    EXPECT_EQ(t.recorded.commands[0].first, "apply_choreo_zavoni_menu_api");
}

// The contract and hair lab: a tool pick reaches the director, the hair part button copies it with the part; a goal
// is scored and reported.
void contract_hair_tool_pick_waits_for_the_part_button(LabPageTest& t) {
    using Module = labs::ContractHairLaunchPenaltyModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.contract_hair_launch_penalty;
    m.director.config.hair.part_count = 3;
    lab::testing::pick(t.page<Module>(), "Sac Araci (9 Arac)", 2);
    EXPECT_EQ(m.director.config.hair.active_tool, "strip");
    EXPECT_NE(group.hair_active_tool, "strip");
    press(t.page<Module>(), "Tepeye 3B Sac Parcasi Ekle");
    EXPECT_EQ(group.hair_part_count, 4);
    EXPECT_EQ(group.hair_active_tool, "strip");
    m.director.config.penalty_role = "kick";
    m.director.config.player_kicks = 0;
    m.director.config.sudden_death = false;
    lab::testing::set_slider(t.page<Module>(), "Penalti Skor (Oyuncu)", 0);
    lab::testing::set_slider(t.page<Module>(), "Penalti Skor (Rakip)", 0);
    press(t.page<Module>(), "Penalti Gol Kaydet");
    EXPECT_EQ(group.penalty_player_score, 1);
    EXPECT_EQ(m.tab.status.text.rfind("\xE2\x9C\x93 Penalti GOL kaydedildi [09:05:03] skor=1-0", 0), 0u)
        << m.tab.status.text;
}

// The phone and locker lab: the palette button flips the check box's flag, shown on the next page, and copies it.
void phone_locker_palette_button_flips_its_check_box(LabPageTest& t) {
    using Module = labs::PhoneSquadsSettingsLockerModule;
    Module& m = t.lab<Module>();
    m.director.config.kit_palette_changed = false;
    press(t.page<Module>(), "Palet Degisimi Tetikle");
    EXPECT_TRUE(m.director.config.kit_palette_changed);
    EXPECT_TRUE(t.features->jov_workspace.phone_squads_settings_locker.settings_palette_changed);
    const lab::LabPage p = t.page<Module>();
    const auto* box = lab::testing::find_control<lab::PageCheck>(p, "Forma Paleti Degisti (Oto 3. Forma)");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->value);
    press(p, "Palet Degisimi Tetikle");
    EXPECT_FALSE(m.director.config.kit_palette_changed);
    EXPECT_TRUE(contains(m.tab.status.text, "Mevcut 3. Forma korunuyor")) << m.tab.status.text;
}

constexpr PageCase kMenuHubCases[] = {
    {"choreo menu: a scene pick waits for the mode button, stage and send",
     choreo_menu_scene_pick_waits_for_the_mode_button},
    {"contract hair: a tool pick waits for the part button, a goal is recorded",
     contract_hair_tool_pick_waits_for_the_part_button},
    {"phone locker: the palette button flips its check box", phone_locker_palette_button_flips_its_check_box},
};

}  // namespace

std::span<const PageCase> menu_hub_page_cases() { return kMenuHubCases; }

}  // namespace quor::editor::testing
