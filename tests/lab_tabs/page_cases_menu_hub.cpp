// The page cases of this family of labs (see page_cases.h); a lab's case names the lab, presses and sets its page's
// controls through the probe and checks what follows.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/choreo_zavoni_menu_api_tab.h"
#include "editor/lab_tabs/contract_hair_launch_penalty_tab.h"
#include "editor/lab_tabs/cup_replay_bridge_choreo_tab.h"
#include "editor/lab_tabs/figure_hub_builder_facilities_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/milestones_tactics_boot_probe_tab.h"
#include "editor/lab_tabs/phone_squads_settings_locker_tab.h"
#include "editor/lab_tabs/trophies_finances_friendly_media_tab.h"
#include "editor/labs/choreo_zavoni_menu_api_lab.h"
#include "editor/labs/contract_hair_launch_penalty_lab.h"
#include "editor/labs/cup_replay_bridge_choreo_lab.h"
#include "editor/labs/figure_hub_builder_facilities_lab.h"
#include "editor/labs/milestones_tactics_boot_probe_lab.h"
#include "editor/labs/phone_squads_settings_locker_lab.h"
#include "editor/labs/trophies_finances_friendly_media_lab.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/workspace_groups/figure_hub_builder_facilities_route.h"
#include "jov/workspace_groups/milestones_tactics_boot_probe_route.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::find_control;
using lab::testing::page_lines;
using lab::testing::pick;
using lab::testing::press;
using lab::testing::set_check;
using lab::testing::set_slider;

// The choreography and menu lab: a scene pick reaches the director and waits for an action to reach the group; the
// mode button copies; the stage builds on the scene as it is, the send queues the lab's command.
void choreo_menu_scene_pick_waits_for_the_mode_button(LabPageTest& t) {
    using Module = labs::ChoreoZavoniMenuApiModule;
    // The lab and the workspace group are held by reference, so the checks below read their state
    // as the latest press left it. The director is the side the page's controls edit; the group is
    // the copy that the buttons bring up to date.
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.choreo_zavoni_menu_api;
    // The lines are copied before the first press. The ready note is searched for anywhere among
    // them, so this check doesn't depend on the order of the page's lines.
    const std::vector<std::string> first = page_lines(t.page<Module>());
    EXPECT_NE(std::find(first.begin(), first.end(), std::string(kChoreoMenuApiReadyNote)), first.end());
    // A pick goes by zero-based position, not by text: index 2 has to be the "penalty" scene.
    // Reordering the combo's items therefore fails this case even where the page still works.
    lab::testing::pick(t.page<Module>(), "Ana Menu Sahnesi", 2);
    EXPECT_EQ(m.director.config.menu.scene, "penalty");
    EXPECT_NE(group.menu.scene, "penalty");
    press(t.page<Module>(), "Zavoni Mod Degistir");
    EXPECT_EQ(group.menu.scene, "penalty");
    // The mode is compared with the director's value after the press and not with a fixed name, so
    // the check holds for whichever mode the button arrives at.
    EXPECT_EQ(group.zavoni_library_mode, m.director.config.zavoni_library_mode);
    press(t.page<Module>(), "3B Sahneye Kur (12 Nesne)");
    // No template load together with a non-empty entity list shows that the objects went into the
    // document already open.
    EXPECT_EQ(t.template_loads, 0);
    EXPECT_GT(t.document.scene.entities.size(), 0u);
    EXPECT_TRUE(contains(m.tab.status.text, "-> JovChoreoZavoniMenuApi3D (")) << m.tab.status.text;
    press(t.page<Module>(), "Canli Oyuna Gonder (Workspace + Komut)");
    // This has to be an ASSERT: the next line reads element 0, which would be out of range if
    // nothing had been sent.
    ASSERT_EQ(t.recorded.commands.size(), 1u);
    EXPECT_EQ(t.recorded.commands[0].first, "apply_choreo_zavoni_menu_api");
}

// The contract and hair lab: a tool pick reaches the director, the hair part button copies it with the part; a goal
// is scored and reported.
void contract_hair_tool_pick_waits_for_the_part_button(LabPageTest& t) {
    using Module = labs::ContractHairLaunchPenaltyModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.contract_hair_launch_penalty;
    // The direct write gives a known start of 3 in the director. The part button adds one to that,
    // and so the group is expected to hold 4 after the press.
    m.director.config.hair.part_count = 3;
    lab::testing::pick(t.page<Module>(), "Sac Araci (9 Arac)", 2);
    EXPECT_EQ(m.director.config.hair.active_tool, "strip");
    EXPECT_NE(group.hair.active_tool, "strip");
    press(t.page<Module>(), "Tepeye 3B Sac Parcasi Ekle");
    EXPECT_EQ(group.hair.part_count, 4);
    EXPECT_EQ(group.hair.active_tool, "strip");
    // The role, the kick count and the sudden death flag are written directly, and both scores are
    // set to 0 through the page. That fixes the state before the goal, so 1-0 follows from these
    // lines and not from the lab's defaults.
    m.director.config.penalty_role = "kick";
    m.director.config.player_kicks = 0;
    m.director.config.sudden_death = false;
    lab::testing::set_slider(t.page<Module>(), "Penalti Skor (Oyuncu)", 0);
    lab::testing::set_slider(t.page<Module>(), "Penalti Skor (Rakip)", 0);
    press(t.page<Module>(), "Penalti Gol Kaydet");
    EXPECT_EQ(group.player_score, 1);
    // The three escaped bytes are the UTF-8 form of the check mark. A search with rfind limited to
    // position 0 is a starts-with test, so whatever the lab writes after the score is left open.
    EXPECT_EQ(m.tab.status.text.rfind("\xE2\x9C\x93 Penalti GOL kaydedildi [09:05:03] skor=1-0", 0), 0u)
        << m.tab.status.text;
}

// The phone and locker lab: the palette button flips the check box's flag, shown on the next page, and copies it.
void phone_locker_palette_button_flips_its_check_box(LabPageTest& t) {
    using Module = labs::PhoneSquadsSettingsLockerModule;
    Module& m = t.lab<Module>();
    // Starting from false makes the outcome of both presses known: the first gives true, the
    // second false again.
    m.director.config.kit_palette_changed = false;
    press(t.page<Module>(), "Palet Degisimi Tetikle");
    EXPECT_TRUE(m.director.config.kit_palette_changed);
    EXPECT_TRUE(t.features->jov_workspace.phone_squads_settings_locker.kit_palette_changed);
    // The page is kept in a named variable because the pointer found in it is used over several
    // lines. The page must also be built after the press, or the box would still show the old
    // flag.
    const lab::LabPage p = t.page<Module>();
    const auto* box = lab::testing::find_control<lab::PageCheck>(p, "Forma Paleti Degisti (Oto 3. Forma)");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->value);
    press(p, "Palet Degisimi Tetikle");
    EXPECT_FALSE(m.director.config.kit_palette_changed);
    EXPECT_TRUE(contains(m.tab.status.text, "Mevcut 3. Forma korunuyor")) << m.tab.status.text;
}

// Runs one lab through its preset, controls, draft, purchase, stage, send, route and audit. The
// steps share one state and build on each other, so moving one changes what the later checks find.
void fhbf_presets_builder_buttons_and_actions(LabPageTest& t) {
    using Module = labs::FigureHubBuilderFacilitiesModule;
    Module& m = t.lab<Module>();
    // The director is taken as const here, so this case can change it through the page's controls
    // and buttons but not by a direct write.
    const auto& d = m.director;
    const auto& group = t.features->jov_workspace.figure_hub_builder_facilities;
    for (const Language lang : {Language::English, Language::Turkish}) {  // the lab speaks Turkish in both
        t.language = lang;
        const std::vector<std::string> lines = page_lines(t.page<Module>());
        // Index 2 is where the status line stands, after two other lines, and the last line is the
        // second summary line. Both are checked in both languages, and the language stays Turkish
        // after the loop.
        EXPECT_EQ(lines[2], kFhbfReadyNote);  // nothing pressed yet
        EXPECT_EQ(lines.back(), fhbf_summary_lines(d)[1]);
    }
    press(t.page<Module>(), "figure-gk-mirror-kit-clash");
    EXPECT_EQ(d.config.preset_id, "figure-gk-mirror-kit-clash");
    EXPECT_EQ(group.preset_id, "figure-gk-mirror-kit-clash");
    // The page is built anew after the press, since the highlighted preset is part of the built
    // page. It has to agree with the preset worked out from the director.
    EXPECT_EQ(t.page<Module>().presets.current, fhbf_current_preset(d));
    EXPECT_EQ(m.tab.status.text, "✓ Profil uygulandi [09:05:03] -> figure-gk-mirror-kit-clash");
    // The controls write the director only; the draft copies.
    set_check(t.page<Module>(), "Klip Dongusu (Loop)", !d.config.figure_loop);
    // The box was set to the opposite of its current value, so the test needs no knowledge of what
    // the preset chose. A group that still differs shows that the change has not been copied.
    EXPECT_NE(group.figure_loop, d.config.figure_loop);
    // 31 is one below the slider's top of 32, so the draft press further down starts at the edge
    // of the range.
    set_slider(t.page<Module>(), "Kurucu Kadro Sayisi (0-32)", 31);
    EXPECT_EQ(d.config.builder_owned_count, 31);
    pick(t.page<Module>(), "Hedef Tesis / Personel", 1);
    EXPECT_EQ(d.config.facilities_target_id, "gym");
    press(t.page<Module>(), "Kurucuda 1 Oyuncu Sec");
    EXPECT_EQ(group.figure_loop, d.config.figure_loop);
    // The expected ending is built from the director's count after the press and so follows
    // whatever the draft made of it. The next check wants the same number in the group.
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
    // The counter covers the whole case. A total of 1 therefore also says that the preset, draft,
    // purchase and stage presses before it saved nothing.
    EXPECT_EQ(t.recorded.saves, 1);
    // The expected payload is made from the group and not from the director: the command carries
    // the settings as copied into the workspace.
    EXPECT_EQ(t.recorded.only_command(),
              (std::pair<std::string, std::string>{"apply_figure_hub_builder_facilities", fhbf_payload(group)}));
    press(t.page<Module>(), "Canli JOV Rotasini Ac");
    // Comparing the whole list checks the count as well as the text: exactly one route, built from
    // the group's fields.
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{jov::build_figure_hub_builder_facilities_route(
                                         jov::group_form(jov::kFigureHubBuilderFacilitiesConfigFields, group))});
    press(t.page<Module>(), "QUORFHBF1 Denetimi Kos");
    EXPECT_NE(m.tab.status.text.find("QUORFHBF1 "), std::string::npos) << m.tab.status.text;
}

// Checks both directions of this lab: buttons bring the group up to date, while controls leave it
// behind until the route button is pressed.
void milestones_probe_buttons_copy_and_controls_wait(LabPageTest& t) {
    using Module = labs::MilestonesTacticsBootProbeModule;
    Module& m = t.lab<Module>();
    const auto& d = m.director;
    const auto& group = t.features->jov_workspace.milestones_tactics_boot_probe;
    EXPECT_EQ(page_lines(t.page<Module>())[2], kMilestonesProbeReadyNote);  // nothing pressed yet
    press(t.page<Module>(), "fl-hyperbaric-oop-penalty");
    EXPECT_EQ(group.preset_id, "fl-hyperbaric-oop-penalty");
    EXPECT_EQ(t.page<Module>().presets.current, milestones_probe_current_preset(d));
    // The count is copied out after the preset and before the button, because the press changes
    // the director. With 40 ticks here, for example, the group would have to show 50.
    const int ticks = d.config.cadence_ticks;
    press(t.page<Module>(), "FNV-1a Tempo Yazimi Kaydet (+10 tick)");
    EXPECT_EQ(group.cadence_ticks, ticks + 10);
    set_check(t.page<Module>(), "Mevki Disi (-6 OVR)", !d.config.out_of_position);  // a control writes the director only
    EXPECT_NE(d.config.out_of_position, group.out_of_position);
    set_slider(t.page<Module>(), "Yerel Yagmur Yogunlugu", 1.5);
    // 1.5 has an exact binary form, so it comes back unchanged even if the slider passes it
    // through a float.
    EXPECT_DOUBLE_EQ(d.config.rain_intensity, 1.5);
    pick(t.page<Module>(), "Taktik Dizilis", 3);
    EXPECT_EQ(d.config.formation, "3-5-2");
    press(t.page<Module>(), "Canli JOV Rotasini Ac");
    // Opening the route also copies. The box and the formation, both changed since the last
    // button, now match in the group, and the route expected below is built from that updated
    // group.
    EXPECT_EQ(d.config.out_of_position, group.out_of_position);
    EXPECT_EQ(group.formation, "3-5-2");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{jov::build_milestones_tactics_boot_probe_route(
                                     jov::group_form(jov::kMilestonesTacticsBootProbeConfigFields, group))});
    press(t.page<Module>(), "Haftalik Idmani Tamamla (+100 XP)");
    EXPECT_TRUE(m.tab.status.text.ends_with(" xp=" + std::to_string(d.config.xp) + " stat=" +
                                            std::to_string(d.config.drill_stat)))
        << m.tab.status.text;
    press(t.page<Module>(), "QUORMTBP1 Denetimi Kos");
    EXPECT_NE(m.tab.status.text.find("QUORMTBP1"), std::string::npos);
    EXPECT_EQ(page_lines(t.page<Module>()).back(), milestones_probe_summary_lines(d)[1]);
}

// Covers a lab whose labels change with the language, along with a stored chapter that the combo
// doesn't list. The trophy count set by the slider is the start for the unlock button further
// down.
void trophies_media_rows_combo_fallback_and_unlock(LabPageTest& t) {
    using Module = labs::TrophiesFinancesFriendlyMediaModule;
    Module& m = t.lab<Module>();
    // The director is not const in this case, because the unlisted chapter below can't be reached
    // through the combo and has to be written directly.
    auto& d = m.director;
    const auto& group = t.features->jov_workspace.trophies_finances_friendly_media;
    EXPECT_EQ(page_lines(t.page<Module>())[2], kTrophiesMediaReadyNote);  // nothing pressed yet
    // The controls of the rows speak the studio's language.
    set_slider(t.page<Module>(), "Fan love index (%)", 12);
    EXPECT_EQ(d.config.fan_reputation, 12);
    // The language has to change before the next page is built: controls are found by their label,
    // and the labels below are the Turkish ones.
    t.language = Language::Turkish;
    set_check(t.page<Module>(), "Sunucu Tur Kilidi", !d.config.server_tour_lock);
    set_slider(t.page<Module>(), "Muzedeki Kupa (0-7)", 3);
    EXPECT_EQ(d.config.trophies_unlocked, 3);
    // A chapter outside the list shows its fallback and is kept until another is picked.
    d.config.media_chapter_id = "ch9_moon";
    const lab::LabPage shown = t.page<Module>();
    const auto* chapter = find_control<lab::PageCombo>(shown, "Hikaye Bolumu");
    ASSERT_NE(chapter, nullptr);
    // The preview shows the fallback while the stored chapter stays "ch9_moon". Building the page
    // must not write the fallback back, or an unknown value would be lost just by being displayed.
    EXPECT_EQ(chapter->preview, "ch5_league_glory");
    EXPECT_EQ(d.config.media_chapter_id, "ch9_moon");
    pick(t.page<Module>(), "Hikaye Bolumu", 1);
    EXPECT_EQ(d.config.media_chapter_id, "ch2_scout");
    press(t.page<Module>(), "Siradaki Kupayi Ac (+2 SP)");
    // The slider left 3 trophies, so one unlock gives 4, the same number as in the "4/7" of the
    // status. The press also takes the chapter picked before it to the group.
    EXPECT_EQ(d.config.trophies_unlocked, 4);
    EXPECT_EQ(group.trophies_unlocked, 4);
    EXPECT_EQ(group.media_chapter_id, "ch2_scout");
    EXPECT_EQ(m.tab.status.text, "✓ Yeni kupa muzeye eklendi [09:05:03] 4/7");
    press(t.page<Module>(), "Canli Oyuna Gonder (Workspace + Komut)");
    EXPECT_EQ(t.recorded.only_command(), (std::pair<std::string, std::string>{"apply_trophies_finances_friendly_media",
                                                                               trophies_media_payload(group)}));
    press(t.page<Module>(), "QUORTFFM1 Denetimi Kos");
    // The check is on the start of the text, up to the line count, so later details of the audit
    // report may vary.
    EXPECT_EQ(m.tab.status.text.rfind("✓ QUORTFFM1 GECTI [09:05:03] 2917 satir", 0), 0u) << m.tab.status.text;
    EXPECT_EQ(page_lines(t.page<Module>()).back(), trophies_media_summary_lines(d)[1]);
}

// Checks that the buttons copy the whole configuration and that this lab's audit is the action
// that saves.
void cup_replay_rows_buttons_and_audit_save(LabPageTest& t) {
    using Module = labs::CupReplayBridgeChoreoModule;
    Module& m = t.lab<Module>();
    auto& d = m.director;
    const auto& group = t.features->jov_workspace.cup_replay_bridge_choreo;
    EXPECT_EQ(page_lines(t.page<Module>())[2], kCupReplayReadyNote);  // nothing pressed yet
    set_slider(t.page<Module>(), "Human players (1-4)", 3);
    EXPECT_EQ(d.config.human_player_count, 3);
    set_check(t.page<Module>(), "Online lockstep lock", !d.config.online_lockstep_lock);
    t.language = Language::Turkish;
    set_slider(t.page<Module>(), "Koreografi Bitis Karesi", 60);
    EXPECT_EQ(d.config.choreo_end_frame, 60);
    // The direct write puts the cup at 8 teams. One press moves one place along the sizes in the
    // button's label, 4, 8, 16, 32, and gives 16.
    d.config.cup_team_count = 8;
    press(t.page<Module>(), "Kupa Boyutunu Degistir (4->8->16->32)");
    EXPECT_EQ(group.cup_team_count, 16);
    EXPECT_EQ(group.human_player_count, 3);  // the button copies the whole config
    EXPECT_EQ(m.tab.status.text, "✓ Kupa takim sayisi guncellendi [09:05:03] -> 16 takim");
    press(t.page<Module>(), "Sol Ayak Aynalamayi Degistir");
    EXPECT_EQ(group.choreo_left_foot_mirror, d.config.choreo_left_foot_mirror);
    press(t.page<Module>(), "3B Kupa/Tekrar/Kopru/Koreo Sahnele (12 Varlik)");
    EXPECT_EQ(t.template_loads, 0);
    EXPECT_EQ(m.tab.status.text, "✓ 3B WebGPU sahneye 12 varlik yerlestirildi [09:05:03]");
    press(t.page<Module>(), "QUORCRBC1 Denetimi Kos & Workspace Esitle");
    // One save in total, counted after the size, mirror and stage presses, shows that the audit
    // made it and that those three did not.
    EXPECT_EQ(t.recorded.saves, 1);
    EXPECT_TRUE(t.recorded.commands.empty());  // the lab sends no command
    EXPECT_TRUE(m.tab.status.text.ends_with(" · 2.597L · Sync=OK")) << m.tab.status.text;
    EXPECT_EQ(page_lines(t.page<Module>()).back(), cup_replay_summary_lines(d)[1]);
}

// Pairs a readable name with the function to run. A new case has to be entered here as well, since
// the table is what the accessor below hands out.
constexpr PageCase kMenuHubCases[] = {
    {"choreo menu: a scene pick waits for the mode button, stage and send",
     choreo_menu_scene_pick_waits_for_the_mode_button},
    {"contract hair: a tool pick waits for the part button, a goal is recorded",
     contract_hair_tool_pick_waits_for_the_part_button},
    {"phone locker: the palette button flips its check box", phone_locker_palette_button_flips_its_check_box},
    {"figure, hub & builder: a preset, the controls wait, draft, purchase and the actions",
     fhbf_presets_builder_buttons_and_actions},
    {"milestones & probe: a preset, the cadence button copies, the controls wait for the route",
     milestones_probe_buttons_copy_and_controls_wait},
    {"trophies & media: the rows' controls in both languages, the chapter's fallback, unlock, send and audit",
     trophies_media_rows_combo_fallback_and_unlock},
    {"cup & replay: the rows' controls, the cup size and mirror copy, stage and the audit that saves",
     cup_replay_rows_buttons_and_audit_save},
};

}  // namespace

// The span copies nothing. It stays valid because the table has static storage, and it is how code
// outside the unnamed namespace gets at these cases.
std::span<const PageCase> menu_hub_page_cases() { return kMenuHubCases; }

}  // namespace quor::editor::testing
