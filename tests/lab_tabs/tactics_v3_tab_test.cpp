// The tactics V3 tab's actions over its director and workspace group: presets, moments, the stage rule, the
// copy into the group, the payload and the open route.
#include <gtest/gtest.h>

#include <string>

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/labs/tactics_v3_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;
using jov::TacticalMacroMomentV3;

/// A value of the instruction other than its current one.
std::string other_value(const jov::TacticalPlanV3Director& director, std::string_view key) {
    // The key must name an instruction in the table, since the row found is read without further
    // ado.
    const jov::TacticalTeamInstructionV3* row = jov::find_tactical_team_instruction_v3(key);
    const std::string now = director.team_instruction_value(key);
    for (std::size_t i = 0; i < row->value_count; ++i)
        if (row->values[i] != now) return std::string(row->values[i]);
    // Reached only if the row offers no second value. An edit made with this result would then
    // change nothing.
    return now;
}

/// Every entity's name and position, to see whether a scene was touched.
std::vector<std::string> scene_print(const Scene& scene) {
    std::vector<std::string> out;
    for (const Entity& e : scene.entities)
        out.push_back(e.name + "@" + std::to_string(e.transform.position.x) + "," +
                      std::to_string(e.transform.position.z));
    return out;
}

// The document starts on a scene that is not a football venue, so a test that needs the stadium
// has to get there through the tab's own staging.
class TacticsV3Tab : public testing::LabPageTest {
protected:
    TacticsV3Tab() {
        // As the studio starts: the open-world city.
        document.current_template = static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity);
        // The scene is built to match the template number just set; the stage rule is tested on
        // both, the number deciding and the entities showing the effect.
        document.scene = build_project_template(ProjectTemplate::OpenWorldCity, streamer);
    }
    // The lab refers to the shared director and the workspace group. An action first changes the
    // director and then copies its values into the group, and the tests look at both ends.
    TacticsV3Lab tactics() {
        return TacticsV3Lab{features->shared->tactical_plan_v3_director, features->jov_workspace.tactics_plan_v3};
    }
};

TEST_F(TacticsV3Tab, StartsOnTheTenthSlotAndSettledAttackWithNoStatus) {
    const TacticsV3TabState& tab = lab<labs::TacticsV3Module>().tab;
    // The tab stores an index and not an id; the slot ids count from one, so "slot-10" is index 9.
    EXPECT_EQ(tactics().director.slots[tab.selected_slot].slot_id, "slot-10");
    EXPECT_EQ(tab.moment, TacticalMacroMomentV3::SettledAttack);
    // Before any action there is no status line at all, as opposed to an empty one.
    EXPECT_FALSE(lab::page_status_line(tab.status).has_value());
}

TEST_F(TacticsV3Tab, APresetReportsItsLabelAndNamesItsIdInTheGroup) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* id;
        const char* status;
    };
    // The first preset is pressed twice, once in each language: the status text changes and the id
    // does not. The balanced preset comes last, so it has to replace what the earlier ones set.
    const Row rows[] = {
        {3, false, "low_block_counter", "[09:05:03] Loaded Tactics V3 preset: Low-Block Counter"},
        {3, true, "low_block_counter", "[09:05:03] Taktik V3 şablonu yüklendi: Alçak Blok Kontra"},
        {1, false, "gegenpress", "[09:05:03] Loaded Tactics V3 preset: Gegenpress"},
        {0, false, "balanced", "[09:05:03] Loaded Tactics V3 preset: Balanced 4-3-3"},
    };
    for (const Row& row : rows) {
        TacticsV3TabState& tab = lab<labs::TacticsV3Module>().tab;
        press_tactics_v3_preset(tactics(), tab, row.row, language_of(row.turkish));
        const auto& s = features->jov_workspace.tactics_plan_v3;
        EXPECT_EQ(s.preset_id, row.id);
        EXPECT_EQ(tab.status.text, row.status);
        // The press reached the director and the copy followed it.
        jov::TacticalPlanV3Director fresh;
        fresh.apply_tactical_preset(row.id);
        // The director under test has been through the earlier rows while the fresh one has seen a
        // single preset. They agree only if a preset leaves nothing behind from the one before.
        EXPECT_EQ(tactics().director.instruction_values, fresh.instruction_values);
        EXPECT_EQ(s.tempo, fresh.team_instruction_value("tempo"));
        // The director holds the trap as the text "on" or another value, and the group holds it as
        // a boolean.
        EXPECT_EQ(s.offside_trap, fresh.team_instruction_value("offsideTrap") == "on");
        EXPECT_EQ(s.schema_version, 5);
    }
}

TEST_F(TacticsV3Tab, AnEditAfterAPresetSyncsWithThePresetIdAndTheEditedValue) {
    TacticsV3TabState& tab = lab<labs::TacticsV3Module>().tab;
    press_tactics_v3_preset(tactics(), tab, 1, Language::English);
    // The new tempo is picked from the table and differs from the preset's own, so the edit is a
    // real change whichever values the preset uses.
    const std::string tempo = other_value(tactics().director, "tempo");
    press_tactics_v3_instruction(tactics(), tab, "tempo", tempo);
    EXPECT_EQ(tab.status.text, "[09:05:03] tempo = " + tempo);

    RecordedLink rec;
    EXPECT_TRUE(lab::sync_column_lab(tactics_v3_steps(tactics(), tab), tab.status, rec.link(), Language::English));
    const auto& s = features->jov_workspace.tactics_plan_v3;
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_tactics_v3_schema5");
    // The preset id stays "gegenpress" although the tempo no longer comes from that preset: an
    // edit does not clear it. Keys are in alphabetical order, and the trap and the schema version
    // go out as a bare boolean and number while the rest are strings.
    EXPECT_EQ(rec.commands[0].second,
              "{\"activeMoment\":\"settled-attack\",\"focusArchetype\":\"" + s.focus_archetype +
                  "\",\"lineHeight\":\"" + s.line_height + "\",\"offsideTrap\":" + (s.offside_trap ? "true" : "false") +
                  ",\"passingDirectness\":\"" + s.passing_directness + "\",\"presetId\":\"gegenpress\"" +
                  ",\"pressingIntensity\":\"" + s.pressing_intensity + "\",\"schemaVersion\":5,\"tempo\":\"" + tempo +
                  "\"}");
    EXPECT_EQ(tab.status.text, "[09:05:03] Synced Tactics V3 Schema-5 to live game.");
    EXPECT_TRUE(tab.status.ok);

    // A failed save still sends the command and reports the failure.
    rec.save_ok = false;
    EXPECT_FALSE(lab::sync_column_lab(tactics_v3_steps(tactics(), tab), tab.status, rec.link(), Language::Turkish));
    // The count goes from one to two because the recording link is reused: the command went out
    // even though the workspace could not be written.
    EXPECT_EQ(rec.commands.size(), 2u);
    EXPECT_FALSE(tab.status.ok);
    // A failure is marked twice on the page, by the "! " in front of the text and by the colour.
    EXPECT_EQ(*lab::page_status_line(tab.status),
              (lab::StatusLine{"! [09:05:03] Çalışma alanı eşitlemesi başarısız.", lab::kStatusFailColour}));
}

TEST_F(TacticsV3Tab, AMomentAwayFromAFootballVenueChangesTheGroupButNotTheScene) {
    ASSERT_EQ(document.current_template, 0);  // the open-world city
    // A print of the scene before the call, to compare with afterwards; the template number alone
    // would not reveal players that had been moved.
    const auto before = scene_print(document.scene);
    TacticsV3TabState& tab = lab<labs::TacticsV3Module>().tab;
    lab::LabStageTarget target = stage_target();
    choose_tactics_v3_moment(tactics(), tab, target, TacticalMacroMomentV3::DefensiveTransition, Language::English);
    EXPECT_EQ(tab.moment, TacticalMacroMomentV3::DefensiveTransition);
    // The group follows the chosen moment even where there is no pitch to show it on, so a later
    // sync carries it.
    EXPECT_EQ(features->jov_workspace.tactics_plan_v3.active_moment, "defensive-transition");
    EXPECT_EQ(scene_print(document.scene), before);
    EXPECT_EQ(document.current_template, 0);
    EXPECT_EQ(tab.status.text, "[09:05:03] Active Macro Moment & 3D morphed: Defensive Transition");
}

TEST_F(TacticsV3Tab, StagingFromTheCityLoadsTheStadiumAndMovesTheHomePlayers) {
    // Set to true so that the check below sees staging switch it off.
    live_view = true;
    TacticsV3TabState& tab = lab<labs::TacticsV3Module>().tab;
    lab::LabStageTarget target = stage_target();
    stage_tactics_v3(tactics(), tab, target, TacticalMacroMomentV3::SettledAttack, Language::English);
    EXPECT_EQ(document.current_template, 2);
    EXPECT_FALSE(live_view);
    std::size_t home_players = 0;
    for (const Entity& e : document.scene.entities) home_players += e.tag == "HomePlayer";
    // Without home players the count in the status would be zero and the test would say nothing
    // about morphing.
    ASSERT_GT(home_players, 0u);
    // One player is moved for each slot, at most eleven. If the stadium held 15 home players, the
    // status would still report 11.
    const std::size_t moved = std::min<std::size_t>(home_players, 11);
    EXPECT_EQ(tab.status.text, "[09:05:03] Morphed 3D players (" + std::to_string(moved) + " · Settled Attack)");

    // On the stadium a moment button morphs the players into the moment's shape.
    const auto settled = scene_print(document.scene);
    // The target is taken again because staging has replaced the template. The stage rule must now
    // see the stadium and not the city.
    target = stage_target();
    choose_tactics_v3_moment(tactics(), tab, target, TacticalMacroMomentV3::SettledDefence, Language::Turkish);
    // The venue is already loaded, so the difference between the prints comes from moving its
    // players and not from a new scene.
    EXPECT_NE(scene_print(document.scene), settled);
    EXPECT_EQ(tab.status.text, "[09:05:03] Makro An seçildi & 3B saha güncellendi: Yerleşik Savunma");
}

TEST_F(TacticsV3Tab, SlotEditsReportAndCopyTheSelectedSlotsArchetype) {
    TacticsV3TabState& tab = lab<labs::TacticsV3Module>().tab;
    const jov::TacticalRoleArchetypeV3* first = jov::all_tactical_role_archetypes_v3();
    // Takes the second archetype of the table, by its id; the selected slot is still the tenth,
    // index 9.
    choose_tactics_v3_archetype(tactics(), tab, first[1].id);
    EXPECT_EQ(tactics().director.slots[9].archetype, first[1].id);
    EXPECT_EQ(features->jov_workspace.tactics_plan_v3.focus_archetype, first[1].id);
    EXPECT_EQ(tab.status.text, "[09:05:03] slot-10 -> " + std::string(first[1].id));

    // Kept to show that the duty change below leaves the earlier report standing.
    const std::string before = tab.status.text;
    choose_tactics_v3_duty(tactics(), tab, jov::TacticalDutyV3::Defend);
    EXPECT_EQ(tactics().director.slots[9].duty, jov::TacticalDutyV3::Defend);
    EXPECT_EQ(tab.status.text, before);  // a duty change reports nothing

    // A rejected value changes nothing in the director; the copy and the report still run.
    choose_tactics_v3_archetype(tactics(), tab, "no-such-role");
    EXPECT_EQ(tactics().director.slots[9].archetype, first[1].id);
    EXPECT_EQ(tab.status.text, "[09:05:03] slot-10 -> no-such-role");
}

TEST_F(TacticsV3Tab, ArchetypeLabelsFallBackToTheRawId) {
    const jov::TacticalRoleArchetypeV3& first = *jov::all_tactical_role_archetypes_v3();
    EXPECT_EQ(tactics_v3_archetype_label(first.id, Language::English), first.label_en);
    EXPECT_EQ(tactics_v3_archetype_label(first.id, Language::Turkish), first.label_tr);
    // An id missing from the table, as a saved plan might hold, is shown as it is, so the page
    // never has a blank label.
    EXPECT_EQ(tactics_v3_archetype_label("legacy-sweeper-keeper", Language::English), "legacy-sweeper-keeper");
}

TEST_F(TacticsV3Tab, OpenNavigatesToTheSquadScreenAndAsksForIt) {
    TacticsV3TabState& tab = lab<labs::TacticsV3Module>().tab;
    press_tactics_v3_preset(tactics(), tab, 2, Language::English);
    RecordedLink rec;
    const std::string route = open_tactics_v3(tactics(), tab, rec.link(), Language::English);
    // The preset id in the route is that of the third preset, pressed just above, so the route
    // follows the plan at the time of opening.
    EXPECT_EQ(route, "index.html#career-squad?tactics=v3&preset=tiki_taka");
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    ASSERT_EQ(rec.commands.size(), 1u);
    // The command carries only the preset id and not the whole plan that a sync sends.
    EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"open_tactics_v3_screen",
                                                                    R"({"presetId":"tiki_taka"})"}));
    // Opening navigates and queues its command without writing the workspace.
    EXPECT_EQ(rec.saves, 0);
    EXPECT_EQ(tab.status.text, "[09:05:03] Opened live route: " + route);
}

TEST_F(TacticsV3Tab, ThePlanLineNamesThePlanAndItsValidation) {
    const TacticsV3PlanLine line = tactics_v3_plan_line(tactics().director);
    EXPECT_TRUE(line.valid);
    // The line is composed from the director's plan name and the summary of its own validation, so
    // the expected text is built from the same two sources and not spelt out.
    EXPECT_EQ(line.text, tactics().director.plan_name + " · " + tactics().director.validate_schema_5().summary);
}

}  // namespace
}  // namespace quor::editor
