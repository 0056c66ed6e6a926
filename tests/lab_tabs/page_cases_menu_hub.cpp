// The page cases of the menu, hub and club screen labs (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>
#include <vector>

#include "editor/lab_tabs/figure_hub_builder_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/milestones_probe_tab.h"
#include "editor/labs/figure_hub_builder_lab.h"
#include "editor/labs/milestones_probe_lab.h"
#include "jov/workspace_groups/menu_hub_club_screen_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::page_lines;
using lab::testing::pick;
using lab::testing::press;
using lab::testing::set_check;
using lab::testing::set_slider;

void fhbf_presets_builder_buttons_and_actions(LabPageTest& t) {
    using Module = labs::FigureHubBuilderFacilitiesModule;
    Module& m = t.lab<Module>();
    const auto& d = m.director;
    const auto& group = t.features->jov_workspace.figure_hub_builder_facilities;
    for (const Language lang : {Language::English, Language::Turkish}) {  // the lab speaks Turkish in both
        t.language = lang;
        const std::vector<std::string> lines = page_lines(t.page<Module>());
        EXPECT_EQ(lines[2], kFhbfReadyNote);  // nothing pressed yet
        EXPECT_EQ(lines.back(), fhbf_summary_lines(d)[1]);
    }
    press(t.page<Module>(), "figure-gk-mirror-kit-clash");
    EXPECT_EQ(d.config.preset_id, "figure-gk-mirror-kit-clash");
    EXPECT_EQ(group.preset_id, "figure-gk-mirror-kit-clash");
    EXPECT_EQ(t.page<Module>().presets.current, fhbf_current_preset(d));
    EXPECT_EQ(m.tab.status.text, "✓ Profil uygulandi [09:05:03] -> figure-gk-mirror-kit-clash");
    // The controls write the director only; the draft copies.
    set_check(t.page<Module>(), "Klip Dongusu (Loop)", !d.config.figure_loop);
    EXPECT_NE(group.figure_loop, d.config.figure_loop);
    set_slider(t.page<Module>(), "Kurucu Kadro Sayisi (0-32)", 31);
    EXPECT_EQ(d.config.builder_owned_count, 31);
    pick(t.page<Module>(), "Hedef Tesis / Personel", 1);
    EXPECT_EQ(d.config.facilities_target_id, "gym");
    press(t.page<Module>(), "Kurucuda 1 Oyuncu Sec");
    EXPECT_EQ(group.figure_loop, d.config.figure_loop);
    EXPECT_TRUE(m.tab.status.text.ends_with(" kadro=" + std::to_string(d.config.builder_owned_count) + "/32"))
        << m.tab.status.text;
    EXPECT_EQ(group.builder_owned_count, d.config.builder_owned_count);
    press(t.page<Module>(), "Hedef Tesisi Satin Al");
    EXPECT_EQ(group.facilities_target_id, "gym");
    // The stage builds into whatever scene is loaded; send, open and the audit.
    const std::uint8_t template_before = t.document.current_template;
    press(t.page<Module>(), "3B Sahneye Kur (12 Nesne)");
    EXPECT_EQ(t.document.current_template, template_before);
    EXPECT_EQ(t.template_loads, 0);
    EXPECT_EQ(m.tab.status.text, "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovFigureHubBuilderFacilities3D (12 nesne)");
    press(t.page<Module>(), "Canli Oyuna Gonder (Workspace + Komut)");
    EXPECT_EQ(t.recorded.saves, 1);
    EXPECT_EQ(t.recorded.only_command(),
              (std::pair<std::string, std::string>{"apply_figure_hub_builder_facilities", fhbf_payload(group)}));
    press(t.page<Module>(), "Canli JOV Rotasini Ac");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{group.build_figure_hub_builder_facilities_route()});
    press(t.page<Module>(), "QUORFHBF1 Denetimi Kos");
    EXPECT_NE(m.tab.status.text.find("QUORFHBF1 "), std::string::npos) << m.tab.status.text;
}

void milestones_probe_buttons_copy_and_controls_wait(LabPageTest& t) {
    using Module = labs::MilestonesTacticsBootProbeModule;
    Module& m = t.lab<Module>();
    const auto& d = m.director;
    const auto& group = t.features->jov_workspace.milestones_tactics_boot_probe;
    EXPECT_EQ(page_lines(t.page<Module>())[2], kMilestonesProbeReadyNote);  // nothing pressed yet
    press(t.page<Module>(), "fl-hyperbaric-oop-penalty");
    EXPECT_EQ(group.preset_id, "fl-hyperbaric-oop-penalty");
    EXPECT_EQ(t.page<Module>().presets.current, milestones_probe_current_preset(d));
    const int ticks = d.config.cadence_ticks;
    press(t.page<Module>(), "FNV-1a Tempo Yazimi Kaydet (+10 tick)");
    EXPECT_EQ(group.probe_cadence_ticks, ticks + 10);
    set_check(t.page<Module>(), "Mevki Disi (-6 OVR)", !d.config.out_of_position);  // a control writes the director only
    EXPECT_NE(d.config.out_of_position, group.tactics_out_of_position);
    set_slider(t.page<Module>(), "Yerel Yagmur Yogunlugu", 1.5);
    EXPECT_DOUBLE_EQ(d.config.rain_intensity, 1.5);
    pick(t.page<Module>(), "Taktik Dizilis", 3);
    EXPECT_EQ(d.config.formation, "3-5-2");
    press(t.page<Module>(), "Canli JOV Rotasini Ac");
    EXPECT_EQ(d.config.out_of_position, group.tactics_out_of_position);
    EXPECT_EQ(group.tactics_formation, "3-5-2");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{group.build_milestones_tactics_boot_probe_route()});
    press(t.page<Module>(), "Haftalik Idmani Tamamla (+100 XP)");
    EXPECT_TRUE(m.tab.status.text.ends_with(" xp=" + std::to_string(d.config.xp) + " stat=" +
                                            std::to_string(d.config.drill_stat)))
        << m.tab.status.text;
    press(t.page<Module>(), "QUORMTBP1 Denetimi Kos");
    EXPECT_NE(m.tab.status.text.find("QUORMTBP1"), std::string::npos);
    EXPECT_EQ(page_lines(t.page<Module>()).back(), milestones_probe_summary_lines(d)[1]);
}

constexpr PageCase kMenuHubCases[] = {
    {"figure, hub & builder: a preset, the controls wait, draft, purchase and the actions",
     fhbf_presets_builder_buttons_and_actions},
    {"milestones & probe: a preset, the cadence button copies, the controls wait for the route",
     milestones_probe_buttons_copy_and_controls_wait},
};

}  // namespace

std::span<const PageCase> menu_hub_page_cases() { return kMenuHubCases; }

}  // namespace quor::editor::testing
