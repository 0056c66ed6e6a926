// The morale, tutorial and match clock lab over its module: "RUN"/"HOLD" by match state and pause, the puddle count
// against the stage message, staging on either venue, the eleven's rows, minute buttons, presets, the payload's eleven
// sorted keys whatever the save did, and the tutorial route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/lab_tabs/morale_tutorial_clock_tab.h"
#include "editor/labs/morale_tutorial_clock_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/workspace_groups/morale_tutorial_clock_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

// Fixture that works on the real lab module behind the page. The tests edit the director's config,
// run one of the tab's actions, then read the result from the status line, the workspace group or
// a recorded link. There are two configs to keep apart: config() is the director's working copy
// and group() is the workspace record. An edit to the first reaches the second only through an
// action that copies it.
class MoraleTutorialTab : public LabPageTest {
public:
    labs::MoraleTutorialClockModule& module() { return LabPageTest::lab<labs::MoraleTutorialClockModule>(); }
    // Builds a new aggregate at each call. config() returns a reference reached through such a
    // temporary, which works only while the aggregate refers to the module's director instead of
    // holding its own copy.
    MoraleTutorialLab lab() { return MoraleTutorialLab{module().director, features->jov_workspace.morale_tutorial_clock}; }
    jov::MoraleTutorialClockConfig& config() { return lab().director.config; }
    jov::MoraleTutorialClockConfig& group() { return features->jov_workspace.morale_tutorial_clock; }
    lab::LabStatus& status() { return module().tab.status; }
};

TEST_F(MoraleTutorialTab, TheClockRunsOnlyOutsideReplayAndHalftimeWhileNotPaused) {
    struct Row {
        const char* state;
        bool paused;
        const char* shown;
    };
    // "kickoff" without a pause shows RUN, so the clock is not tied to "playing" alone. The paused
    // "playing" row shows that the pause is enough to hold it, and the unpaused "replay" and
    // "halftime" rows show that the state is enough.
    const Row rows[] = {{"replay", false, "HOLD"},   {"replay", true, "HOLD"},    {"halftime", false, "HOLD"},
                        {"halftime", true, "HOLD"},  {"playing", false, "RUN"},   {"playing", true, "HOLD"},
                        {"kickoff", false, "RUN"}};
    for (const Row& row : rows) {
        config().match_state = row.state;
        config().clock_paused = row.paused;
        // RUN and HOLD stay the same in both languages. The search includes the "m · " before the
        // word and the bracket after it, so a match elsewhere in the summary does not count.
        for (const bool tr : {false, true})
            EXPECT_NE(morale_tutorial_summary(lab().director, language_of(tr)).find(std::string("m · ") + row.shown + "]"),
                      std::string::npos)
                << row.state << " " << morale_tutorial_summary(lab().director, language_of(tr));
    }
}

TEST_F(MoraleTutorialTab, PuddlesOffCountZeroWhileTheStageStillNamesTen) {
    // Edits the director's config directly, and the summary reads from there, so no copying action
    // is needed before the two checks that follow.
    config().show_heavy_rain_puddles = false;
    EXPECT_NE(morale_tutorial_summary(lab().director, Language::English).find("Puddles: 0"), std::string::npos);
    EXPECT_NE(morale_tutorial_summary(lab().director, Language::Turkish).find("Birikinti: 0"), std::string::npos);
    struct Row {
        ProjectTemplate before, after;
        bool turkish;
    };
    // A five-a-side cage is kept as the venue, while a project on the open world city is switched
    // to the football stadium. One row is Turkish and one English, so both message texts are
    // covered.
    for (const Row row : {Row{ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, true},
                          Row{ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium, false}}) {
        load(row.before);
        // Starts as true so that the later check can see staging turn it off.
        live_view = true;
        lab::LabStageTarget target = stage_target();
        // The returned object count is not fixed here. It is used to build the expected message,
        // so the test ties the text to what was placed without pinning the number.
        const std::size_t placed = lab::stage_column_lab(morale_tutorial_steps(lab()),
                                                         status(), target, language_of(row.turkish));
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.after));
        EXPECT_FALSE(live_view);
        // The ten in this text does not depend on the puddle flag, which is off here. The leading
        // time is compared exactly, so the test relies on the fixture's clock standing still.
        EXPECT_EQ(status().text, (row.turkish ? "[09:05:03] 3B stadyuma 10 su birikintisi + İlk 11 moral aurası işlendi ("
                                              : "[09:05:03] Staged 10 rain puddles + XI morale auras in 3D (") +
                                     std::to_string(placed) + " objects)");
        EXPECT_FALSE(group().show_heavy_rain_puddles);  // copied
    }
    config().show_heavy_rain_puddles = true;
    EXPECT_NE(morale_tutorial_summary(lab().director, Language::English).find("Puddles: 10"), std::string::npos);
}

TEST_F(MoraleTutorialTab, TheMoraleListHasOneRowPerPlayerAndMinuteButtonsSetTheirValue) {
    const std::vector<std::string> rows = morale_tutorial_rows(lab().director);
    const auto xi = lab().director.evaluate_default_xi_morale();
    // Stops the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(rows.size(), xi.size());
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // rfind with position 0 can match only at the start, so this is a prefix test: each row
        // opens with its player's id, in the director's order.
        EXPECT_EQ(rows[i].rfind(xi[i].player_id, 0), 0u) << rows[i];
        EXPECT_NE(rows[i].find(std::string(jov::morale_level_id(xi[i].level))), std::string::npos) << rows[i];
        EXPECT_EQ(rows[i].back(), ']');
    }
    EXPECT_EQ(std::vector<int>(morale_tutorial_minutes().begin(), morale_tutorial_minutes().end()),
              (std::vector<int>{4, 6, 8, 10, 12}));
    config().match_length_minutes = 7;  // from a loaded workspace: no button shows it
    // One press must write the new length to both the director's config and the workspace group,
    // so both are checked.
    choose_match_length(lab(), 10);
    EXPECT_EQ(config().match_length_minutes, 10);
    EXPECT_EQ(group().match_length_minutes, 10);
    // Only row 1 is pressed in Turkish. The preset's name is put into the message unchanged in
    // either language.
    for (std::size_t row = 0; row < morale_tutorial_presets().size(); ++row) {
        lab::press_column_preset(morale_tutorial_steps(lab()), status(), row, language_of(row == 1));
        EXPECT_EQ(status().text, (row == 1 ? "[09:05:03] Moral/saat şablonu uygulandı: "
                                           : "[09:05:03] Applied morale/clock preset: ") +
                                     std::string(morale_tutorial_presets()[row]));
    }
}

TEST_F(MoraleTutorialTab, ThePayloadHoldsItsElevenSortedKeysWhateverTheSaveDid) {
    // An unknown step id is neither refused nor replaced; it must reach the payload as typed.
    config().active_tutorial_step = "not-a-step";
    for (const bool save_ok : {false, true}) {
        RecordedLink rec;
        rec.save_ok = save_ok;
        // The return value reports the save alone. The command is queued in both passes, so a
        // failed write to disk does not keep the config from the running game.
        EXPECT_EQ(lab::sync_column_lab(morale_tutorial_steps(lab()),
                                       status(), rec.link(), Language::Turkish), save_ok);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_morale_tutorial_clock");
        const std::string& payload = rec.commands[0].second;
        const char* keys[] = {"activeTutorialStep", "fixtureId", "inputDeadzone", "inputResponseRate",
                              "matchLengthMinutes", "matchState", "season", "secondHalf", "showHeavyRainPuddles",
                              "tutorialCompletedCount", "week"};
        // The payload opens with a brace at index 0, so the first key is found at 1 and passes the
        // strict comparison. After that, each key must start later than the one before, which
        // proves the sorted order.
        std::size_t previous = 0;
        for (const char* key : keys) {
            // The quotes and the colon are part of the search, so a key's name inside a value or a
            // longer key cannot match.
            const std::size_t at = payload.find(std::string("\"") + key + "\":");
            ASSERT_NE(at, std::string::npos) << key;
            EXPECT_GT(at, previous) << key;
            previous = at;
        }
        EXPECT_EQ(payload.rfind("{\"activeTutorialStep\":\"not-a-step\",", 0), 0u) << payload;
        // The deadzone is a float widened to double: 0.18f prints as 0.18000000715255737. The
        // comma at the end checks that no more digits follow.
        EXPECT_NE(payload.find("\"inputDeadzone\":0.18000000715255737,"), std::string::npos) << payload;
        EXPECT_EQ(status().text, save_ok ? "[09:05:03] Moral, Eğitim & Maç Saati canlı QuorJOV'ye gönderildi"
                                         : "[09:05:03] Workspace diske yazılamadı");
    }
    // A new recorder, so the route list below holds nothing from the sync passes.
    RecordedLink rec;
    const std::string route = lab::open_column_lab(morale_tutorial_steps(lab()),
                                                   status(), rec.link(), Language::English);
    // The expected route is built from the workspace group, not from the director's config, and it
    // is also the text the status repeats.
    EXPECT_EQ(route, jov::build_tutorial_bootstrap_route(group()));
    EXPECT_EQ(rec.routes, (std::vector<std::string>{route}));
    EXPECT_EQ(status().text, "[09:05:03] Opened tutorial match: " + route);
}

}  // namespace
}  // namespace quor::editor
