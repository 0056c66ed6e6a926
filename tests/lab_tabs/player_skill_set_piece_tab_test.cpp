// The skill profile and set-piece takers tab's actions: the stat clamps, the result lines, the copy with its
// first-taker and play-style rules, the payload, presets, the routine combo, staging, sync and the squad route.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/tactics/player_skill_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// The record has two halves: config holds the settings and shown holds values worked out from
// them, such as the overall rating. group() reaches just the first half, so a test on derived
// values must go through shown(). As lab() rebuilds its wrapper around references, edits through
// these accessors persist between calls.
class SkillSetPieceTab : public testing::LabPageTest {
protected:
    SkillSetPieceLab lab() {
        return SkillSetPieceLab{labs->director<jov::PlayerSkillSetPieceDirector>(),
                                features->jov_workspace.player_skill_set_piece};
    }
    jov::PlayerSkillSetPieceDirector& director() { return lab().director; }
    jov::PlayerSkillSetPieceConfig& group() { return lab().record.config; }
    jov::PlayerSkillSetPieceShown& shown() { return lab().record.shown; }
    SkillSetPieceTabState& tab() { return LabPageTest::lab<labs::PlayerSkillSetPieceModule>().tab; }
};

TEST_F(SkillSetPieceTab, EditedStatsAreHeldTo40Through99AndReachTheGroupAtOnce) {
    struct Row {
        int typed;
        int held;
    };
    // Both ends of the range are inclusive: 99 and 40 stay, while 39 rises to 40. The integer
    // extremes make sure that the clamp compares values and does no arithmetic that could
    // overflow.
    const Row rows[] = {{150, 99}, {99, 99}, {98, 98}, {40, 40}, {39, 40}, {12, 40}, {INT_MAX, 99}, {INT_MIN, 40}};
    for (const Row& row : rows) {
        // Pointers to members let one body check the four editable stats. Each is edited and
        // clamped on its own, so a stat missed by the clamp is named by its own failure.
        for (int jov::CanonicalPlayerStats::*stat :
             {&jov::CanonicalPlayerStats::dribbling, &jov::CanonicalPlayerStats::tight_possession,
              &jov::CanonicalPlayerStats::finishing, &jov::CanonicalPlayerStats::low_pass}) {
            director().config.stats.*stat = row.typed;
            // One call both clamps the director's stats in place and copies them to the record,
            // which is why the record checks after the inner loop need no separate copy.
            change_skill_stats(lab());
            EXPECT_EQ(director().config.stats.*stat, row.held) << row.typed;
        }
        EXPECT_EQ(group().stats.dribbling, row.held) << row.typed;
        EXPECT_EQ(group().stats.tight_possession, row.held);
        EXPECT_EQ(group().stats.finishing, row.held);
        EXPECT_EQ(group().stats.low_pass, row.held);
        // The expected rating is asked of the director, so this checks that the copy is up to date
        // and leaves the formula free to change.
        EXPECT_EQ(shown().overall, director().overall_rating());
    }
    // Stats the tab does not edit are left as they are.
    director().config.stats.speed = 30;
    change_skill_stats(lab());
    // 30 lies below the floor of 40, so a clamp over the full set of stats would have raised it.
    EXPECT_EQ(director().config.stats.speed, 30);
}

TEST_F(SkillSetPieceTab, TheSummaryAndMasteryLinesFollowAStatChange) {
    const SkillSetPieceEvaluation before = evaluate_skill_setpiece(director());
    EXPECT_EQ(skill_setpiece_summary(director(), before), "OVR 88 [FW/CF] · ATK:89 DRB:84 PAS:79 DEF:68 PHY:84 GK:42 · TouchScale:0.88x");
    EXPECT_EQ(skill_mastery_line(before.dribble), "Mastery 0.79 · TouchLen 0.88x · SprintOpen 0.86x · Carry 0.97x");
    // Two stats drop to 40, and the effect stays local: DRB falls from 84 to 62 and OVR from 88 to
    // 75, while the other five group ratings keep their values. The touch scale moves the other
    // way, from 0.88 to 1.22, because lower mastery means a longer touch.
    director().config.stats.dribbling = 40;
    director().config.stats.tight_possession = 40;
    // The evaluation below reads the director and would see the edit without this call; the
    // record's touch scale, checked at the end, would not.
    change_skill_stats(lab());
    const SkillSetPieceEvaluation after = evaluate_skill_setpiece(director());
    EXPECT_EQ(skill_setpiece_summary(director(), after), "OVR 75 [FW/CF] · ATK:89 DRB:62 PAS:79 DEF:68 PHY:84 GK:42 · TouchScale:1.22x");
    EXPECT_EQ(skill_mastery_line(after.dribble), "Mastery 0.36 · TouchLen 1.22x · SprintOpen 1.18x · Carry 0.91x");
    EXPECT_EQ(shown().touch_length_scale, static_cast<float>(after.dribble.touch_length_scale));
}

TEST_F(SkillSetPieceTab, TheResultLinesInBothLanguages) {
    struct Abilities {
        std::vector<std::string> abilities;
        const char* line;
    };
    // An empty list prints a dash so that the label never stands alone. A single entry has no
    // separator, and two entries are joined by a comma.
    const Abilities rows[] = {{{}, "Auto Top-2 Special Abilities: -"},
                              {{"Acrobatic Finisher"}, "Auto Top-2 Special Abilities: Acrobatic Finisher"},
                              {{"Acrobatic Finisher", "Dribble Master"},
                               "Auto Top-2 Special Abilities: Acrobatic Finisher, Dribble Master"}};
    for (const Abilities& row : rows) EXPECT_EQ(skill_abilities_line(row.abilities), row.line);

    struct Takers {
        std::vector<std::string> takers;
        bool turkish;
        const char* line;
    };
    // The label is translated but the ids are not. Takers are joined by an arrow sign because
    // their order is the priority.
    const Takers takers[] = {{{}, false, "Taker Priority: -"},
                             {{}, true, "Vurucu Önceliği: -"},
                             {{"p_20"}, false, "Taker Priority: p_20"},
                             {{"p_20", "p_9", "p_1"}, true, "Vurucu Önceliği: p_20 > p_9 > p_1"}};
    for (const Takers& row : takers) EXPECT_EQ(skill_takers_line(row.takers, language_of(row.turkish)), row.line);

    EXPECT_EQ(skill_rules_line(), "Rules: CtrlR=1.4m · PenRunup=2.05m · GoalConfirm=0.62s");
    // The six values print in the order given. 0.125 is exact in binary and lies halfway between
    // two results, and it prints as 0.12 because the tie goes to the even digit; rounding half up
    // would give 0.13.
    EXPECT_EQ(skill_intent_line({0.5, 0.25, 1.0, 0.0, 1.35, 0.125}),
              "Intent: DRB 0.50 · PAS 0.25 · THR 1.00 · CRS 0.00 · FIN 1.35 · LNG 0.12");
    // The profile is filled by hand so that the formatting is tested apart from the rating
    // formulas. 1.125 is another exact tie and prints as 1.12, while 0.876 simply rounds up to
    // 0.88.
    jov::PlayerDribbleProfile p;
    p.mastery = 0.876;
    p.touch_length_scale = 0.88;
    p.sprint_open_scale = 1.125;
    p.carry_speed_scale = 1.0;
    EXPECT_EQ(skill_mastery_line(p), "Mastery 0.88 · TouchLen 0.88x · SprintOpen 1.12x · Carry 1.00x");
}

TEST_F(SkillSetPieceTab, TheFirstTakerFallsBackToP9AndOnlyTheFirstStyleCountsForPlus) {
    struct Row {
        std::vector<std::string> styles;
        bool plus;
    };
    // The flag looks at the first style alone: a plus in second place does not count, a bare "+"
    // does, and an empty list gives false without reading a first element.
    const Row rows[] = {{{"Finesse Shot+", "Power Shot"}, true},
                        {{"Quick Step", "Finesse Shot+"}, false},
                        {{"Finesse Shot"}, false},
                        {{"+"}, true},
                        {{}, false}};
    for (const Row& row : rows) {
        director().config.playstyles = row.styles;
        lab::copy_config(director(), lab().record);
        // The message guards against the empty list too, since indexing it would be undefined.
        EXPECT_EQ(shown().has_playstyle_plus, row.plus) << (row.styles.empty() ? "none" : row.styles[0]);
        EXPECT_EQ(nlohmann::json::parse(skill_setpiece_payload(lab().record))["hasPlaystylePlus"], row.plus);
    }

    lab::copy_config(director(), lab().record);
    // at() throws if the list is empty, so a routine without takers fails the test here and does
    // not read past the end.
    EXPECT_EQ(shown().primary_taker_id, director().active_routine_takers().at(0));
    // The normal first taker must differ from p_9, or the fallback check further down could pass
    // without any fallback taking place.
    EXPECT_NE(shown().primary_taker_id, "p_9");
    director().config.takers = jov::TeamSetPieceTakersConfig{};  // nobody named for any routine
    // Confirms the precondition for the fallback: a default takers config must leave the active
    // routine with nobody.
    ASSERT_TRUE(director().active_routine_takers().empty());
    lab::copy_config(director(), lab().record);
    EXPECT_EQ(shown().primary_taker_id, "p_9");
    // The fallback belongs to the copy. The result line reads the evaluated takers directly, so it
    // shows a dash even while the record names p_9.
    EXPECT_EQ(skill_takers_line(evaluate_skill_setpiece(director()).takers, Language::English), "Taker Priority: -");
}

TEST_F(SkillSetPieceTab, ThePayloadIsTheGroupInKeyOrderWithItsTypes) {
    lab::copy_config(director(), lab().record);
    // The overrides come after the copy, which would otherwise replace them with the director's
    // values.
    shown().touch_length_scale = 0.1f;
    group().primary_position = "Kaleci · süpürücü";
    // Keys from config and shown are merged into a single sorted object. Stats stay integers with
    // no decimal, the float scale is widened to double, and the Turkish letters and the middle dot
    // go out as plain UTF-8 without escapes.
    EXPECT_EQ(skill_setpiece_payload(lab().record),
              "{\"activeRoutine\":\"free-kick-near\",\"archetypePreset\":\"elite-striker\",\"dribblingStat\":85,"
              "\"finishingStat\":92,\"hasPlaystylePlus\":true,\"lowPassStat\":78,\"overall\":88,"
              "\"primaryPosition\":\"Kaleci · süpürücü\",\"primaryTakerId\":\"p_20\",\"role\":\"FW\","
              "\"tightPossessionStat\":84,\"touchLengthScale\":0.10000000149011612}");
    shown().touch_length_scale = std::numeric_limits<float>::quiet_NaN();
    // A scale that is not a number goes out as the group writes it: the lower bound of its range.
    EXPECT_EQ(nlohmann::json::parse(skill_setpiece_payload(lab().record))["touchLengthScale"], static_cast<double>(0.74f));
}

TEST_F(SkillSetPieceTab, PresetsReplaceThePlayerAndReportTheirId) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* id;
        const char* role;
        const char* position;
        const char* routine;
        bool plus;
        const char* status;
    };
    // Elite-striker comes last so that it is reached from another preset and its role, position
    // and routine must really be replaced.
    const Row rows[] = {
        {1, false, "tiki-taka-mid", "MF", "CMF", "corner-left-attack", true,
         "[09:05:03] Applied player skill archetype: tiki-taka-mid"},
        {2, true, "stopper-cb", "DF", "CB", "free-kick-long", true, "[09:05:03] Oyuncu beceri arketipi yüklendi: stopper-cb"},
        {3, false, "sweeper-gk", "GK", "GK", "penalty", true, "[09:05:03] Applied player skill archetype: sweeper-gk"},
        {0, false, "elite-striker", "FW", "CF", "free-kick-near", true,
         "[09:05:03] Applied player skill archetype: elite-striker"},
    };
    for (const Row& row : rows) {
        // 41 is inside the permitted range, so the clamp would not alter it; if it is gone
        // afterwards, the preset replaced it.
        director().config.stats.dribbling = 41;  // replaced by the preset
        press_skill_preset(lab(), tab(), row.row, language_of(row.turkish));
        EXPECT_EQ(group().preset, row.id);
        EXPECT_EQ(group().role, row.role) << row.id;
        EXPECT_EQ(group().primary_position, row.position) << row.id;
        EXPECT_EQ(group().routine, row.routine) << row.id;
        EXPECT_EQ(shown().has_playstyle_plus, row.plus) << row.id;
        EXPECT_NE(group().stats.dribbling, 41) << row.id;
        EXPECT_EQ(shown().overall, director().overall_rating()) << row.id;
        EXPECT_TRUE(tab().status.ok);
        EXPECT_EQ(tab().status.text, row.status);
    }
    // A row past the four buttons changes nothing.
    director().config.stats.dribbling = 41;
    press_skill_preset(lab(), tab(), 4, Language::English);
    EXPECT_EQ(director().config.stats.dribbling, 41);
    // The text is still that of the loop's last press, so an ignored row reports nothing either.
    EXPECT_EQ(tab().status.text, "[09:05:03] Applied player skill archetype: elite-striker");
}

TEST_F(SkillSetPieceTab, TheRoutineComboSetsTheRoutineAndItsTakers) {
    for (std::size_t row = 0; row < kSkillRoutineIds.size(); ++row) {
        choose_skill_routine(lab(), row);
        EXPECT_EQ(director().config.routine, kSkillRoutineIds[row]);
        EXPECT_EQ(group().routine, kSkillRoutineIds[row]);
        const std::vector<std::string> takers = director().active_routine_takers();
        // Repeats the copy's fallback rule, so the loop also holds for a routine that has no
        // takers. Both branches must have one type, hence the explicit std::string.
        EXPECT_EQ(shown().primary_taker_id, takers.empty() ? std::string("p_9") : takers[0]) << kSkillRoutineIds[row];
    }
    // A row past the end is ignored, and "throw-in" remains from the loop's last pass.
    choose_skill_routine(lab(), 6);
    EXPECT_EQ(director().config.routine, "throw-in");
    EXPECT_EQ(tab().status.text, "");  // the combo reports nothing
}

TEST_F(SkillSetPieceTab, StagingFromTheCityLoadsTheStadiumAndCountsTheEntities) {
    live_view = true;
    lab::LabStageTarget target = stage_target();
    const std::size_t placed = stage_skill_setpiece(lab(), tab(), target, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_EQ(placed, 13u);  // the pedestal, six pillars and six beacons
    EXPECT_EQ(tab().status.text, "[09:05:03] Staged 6-axis 3D skill radar & 6 set-piece taker beacons (13 objs)");

    std::vector<ProjectTemplate> loads;
    // This target claims to be in the five-a-side cage and records template loads. Staging must
    // accept the cage as a pitch and load nothing, whereas the first call, coming from the city,
    // had to switch to the stadium.
    lab::LabStageTarget cage = stage_target();
    cage.current_template = static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    cage.load_template = [&](ProjectTemplate t) { loads.push_back(t); };
    // Counted after the first staging, so an equal count later means that the 13 old objects were
    // removed before the 13 new ones were added.
    const std::size_t entities = document.scene.entities.size();
    EXPECT_EQ(stage_skill_setpiece(lab(), tab(), cage, Language::Turkish), 13u);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(document.scene.entities.size(), entities);  // the second stage replaces the first
    EXPECT_EQ(tab().status.text,
              "[09:05:03] 3B stadyuma 6-eksen beceri radarı & 6 duran top vurucu noktası kuruldu (13 objs)");
}

TEST_F(SkillSetPieceTab, SyncQueuesWhateverTheSaveDidAndOpenShowsTheSquadScreen) {
    struct Row {
        bool saved, queued, turkish;
        bool ok;
        const char* text;
    };
    // A failed save still lets the command go out, but the status reports the failure and the call
    // returns false. With a good save and no queued command the call returns true, and the status
    // is not ok and says so in a suffix.
    const Row rows[] = {
        {true, true, false, true, "[09:05:03] Synced 25-Stat Skill Profile & Set-Piece Takers to live QuorJOV"},
        {true, true, true, true, "[09:05:03] 25-Stat Beceri & Duran Top vurucuları canlı QuorJOV'ye gönderildi"},
        {false, true, false, false, "[09:05:03] Failed to save workspace"},
        {false, true, true, false, "[09:05:03] Workspace diske yazılamadı"},
        {true, false, false, false,
         "[09:05:03] Synced 25-Stat Skill Profile & Set-Piece Takers to live QuorJOV · command not queued"},
    };
    for (const Row& row : rows) {
        // A new recorder for each row keeps the save and command counts from adding up across
        // rows.
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        director().config.stats.finishing = 66;
        EXPECT_EQ(lab::sync_column_lab(skill_setpiece_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.saved);
        // One attempt is counted even when the save fails, so sync neither skips the save nor
        // tries it again.
        EXPECT_EQ(rec.saves, 1);
        EXPECT_EQ(tab().status.ok, row.ok) << row.text;
        EXPECT_EQ(tab().status.text, row.text);
        ASSERT_EQ(rec.commands.size(), row.queued ? 1u : 0u);
        if (!row.queued) continue;
        EXPECT_EQ(rec.commands[0].first, "apply_player_skill_setpiece");
        EXPECT_EQ(rec.commands[0].second, skill_setpiece_payload(lab().record));
        EXPECT_EQ(nlohmann::json::parse(rec.commands[0].second)["finishingStat"], 66);  // copied before the payload
    }

    struct Route {
        std::size_t preset;
        bool turkish;
        const char* route;
        const char* status;
    };
    // The query takes setpiece from the active routine and role from the player, so the striker
    // and goalkeeper presets between them change both values.
    const Route routes[] = {
        {0, false, "index.html#career-squad?setpiece=free-kick-near&role=FW",
         "[09:05:03] Opened squad/set-piece screen: index.html#career-squad?setpiece=free-kick-near&role=FW"},
        {3, true, "index.html#career-squad?setpiece=penalty&role=GK",
         "[09:05:03] Kadro/duran top ekranı açıldı: index.html#career-squad?setpiece=penalty&role=GK"},
    };
    for (const Route& row : routes) {
        RecordedLink rec;
        // The preset goes straight to the director, bypassing the tab's button and its copy. For
        // the goalkeeper row the record still holds elite-striker at this point, so the final
        // check passes only if opening the screen copies first.
        director().apply_preset(kSkillPresetIds[row.preset]);
        EXPECT_EQ(lab::open_column_lab(skill_setpiece_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.route);
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
        EXPECT_EQ(tab().status.text, row.status);
        EXPECT_EQ(group().preset, kSkillPresetIds[row.preset]);  // copied before the route
    }
}

}  // namespace
}  // namespace quor::editor
