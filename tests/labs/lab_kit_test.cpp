// The lab tab kit's rules as tables: time stamps and their places, status lines per layout, the payload rule,
// the stage template rule and the order of the sync and open steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/lab_kit.h"
#include "engine/scene/scene.h"

namespace quor::editor::lab {
namespace {

TEST(LabKit, TimeStampsAreTwoDigitsEach) {
    struct Row {
        ClockTime time;
        const char* text;
    };
    const Row rows[] = {{{9, 5, 3}, "09:05:03"}, {{14, 15, 0}, "14:15:00"}, {{0, 0, 0}, "00:00:00"},
                        {{23, 59, 59}, "23:59:59"}};
    for (const Row& row : rows) {
        EXPECT_EQ(hms_text(row.time), row.text);
        // Replaces the clock that now_hms reads for as long as this object lives, here one pass of
        // the loop. Each row thus checks the plain formatter and the "now" version against the
        // same text.
        ScopedLabClock clock([&] { return row.time; });
        EXPECT_EQ(now_hms(), row.text);
    }
}

TEST(LabKit, EachPlacePutsTheStampWhereItSays) {
    struct Row {
        StampPlace place;
        const char* text;
    };
    const Row rows[] = {
        {StampPlace::Front, "[09:05:03] Synced"},
        {StampPlace::End, "Synced (09:05:03)"},
        {StampPlace::AfterWords, "Synced [09:05:03]"},
    };
    ScopedLabClock clock([] { return ClockTime{9, 5, 3}; });
    for (const Row& row : rows) {
        LabStatus status;
        set_status(status, row.place, false, "Synced");
        // The ok flag is passed as false to show that it is stored as given and leaves the words
        // and the stamp alone.
        EXPECT_FALSE(status.ok);
        EXPECT_EQ(status.text, row.text);
    }
}

TEST(LabKit, APresetPressedTwiceGivesTwoStampsForOneId) {
    LabStatus status;
    ClockTime now{10, 0, 0};
    // The clock captures now by reference, so changing its seconds below moves the lab's time
    // without installing another clock.
    ScopedLabClock clock([&] { return now; });
    set_status(status, StampPlace::Front, true, "Applied preset: balanced");
    // Copied before the second call writes over the status. The words are equal both times, so the
    // stamp is all that shows a second press.
    const std::string first = status.text;
    now.seconds = 2;
    set_status(status, StampPlace::Front, true, "Applied preset: balanced");
    EXPECT_EQ(first, "[10:00:00] Applied preset: balanced");
    EXPECT_EQ(status.text, "[10:00:02] Applied preset: balanced");
}

TEST(LabKit, PayloadsAreCompactSortedUtf8AndWidenFloats) {
    struct Row {
        std::vector<PayloadEntry> entries;
        const char* json;
    };
    // Keys are sorted by byte value whatever the order of the entries, so "Z" comes before "a".
    // Whole numbers are written without a decimal point, doubles with one. A float is widened
    // first, so 0.35f goes out as 0.3499999940395355. A byte that is not valid UTF-8 becomes the
    // replacement character, EF BF BD.
    const Row rows[] = {
        {{}, "{}"},
        {{{"presetId", std::string("balanced")}, {"activeMoment", std::string("settled-attack")}},
         R"({"activeMoment":"settled-attack","presetId":"balanced"})"},
        {{{"b", true}, {"a", std::int64_t{-30000}}, {"Z", 45.0}}, R"({"Z":45.0,"a":-30000,"b":true})"},
        {{{"evidenceQuality", static_cast<double>(0.35f)}}, R"({"evidenceQuality":0.3499999940395355})"},
        {{{"label", std::string("Alçak Blok Kontra")}}, "{\"label\":\"Alçak Blok Kontra\"}"},
        {{{"q", std::string("a\"b\\c")}}, R"({"q":"a\"b\\c"})"},
        {{{"bad", std::string("x\xFFy")}}, "{\"bad\":\"x\xEF\xBF\xBDy\"}"},
    };
    for (const Row& row : rows) EXPECT_EQ(build_payload(row.entries), row.json);
}

struct Group {
    std::string name = "x";
    int count = 3;
    float share = 0.68f;
    bool on = false;
};

struct RowedGroup {
    std::string name = "x";
    int count = 3;
    float share = 0.68f;
    bool on = false;
};
// Each row ties a member to its own name and, through in_group, to the key and the rule the group
// writes it with. in_payload marks the rows that rows_payload sends: name and share here. count is
// in the group but not marked, so it goes out only when asked for by key.
constexpr jov::Field<RowedGroup> kRowedGroupFields[] = {
    jov::field<&RowedGroup::name>("name").in_group("groupName", jov::free_text(8)).in_payload(),
    jov::field<&RowedGroup::count>("count").in_group("groupCount", jov::rounded(0, 9)),
    jov::field<&RowedGroup::share>("share").in_group("groupShare", jov::fraction(0.0f, 1.0f)).in_payload(),
    jov::field<&RowedGroup::on>("on"),  // not in the group
};

TEST(LabKit, RowPayloadsCarryTheMarkedOrTheNamedRowsAsTheGroupWritesThem) {
    RowedGroup group;
    // groupCount is absent because its row is not marked. 0.68f widened to a double is
    // 0.6800000071525574, so the text shows the float's digits and not 0.68.
    EXPECT_EQ(rows_payload(kRowedGroupFields, group), R"({"groupName":"x","groupShare":0.6800000071525574})");
    struct Row {
        std::vector<std::string_view> keys;
        const char* json;
    };
    // The keys are the group's keys, such as "groupCount". A key the table does not have is passed
    // over without an error, and the order of the keys asked for does not change the sorted
    // output.
    const Row rows[] = {
        {{}, "{}"},
        {{"groupCount"}, R"({"groupCount":3})"},
        {{"groupShare", "groupCount", "groupMissing"}, R"({"groupCount":3,"groupShare":0.6800000071525574})"},
        {{"on", "name", "count"}, "{}"},  // row names and a row outside the group are not keys
    };
    for (const Row& row : rows) EXPECT_EQ(keyed_rows_payload(kRowedGroupFields, group, row.keys), row.json);
    // A share that is not a number goes out as the group writes it: its lower bound.
    group.share = std::numeric_limits<float>::quiet_NaN();
    // The group was changed after the loop above, so both payload functions now meet the NaN. The
    // fraction rule for share runs from 0 to 1, which makes 0.0 the lower bound that goes out.
    const std::string_view share[] = {"groupShare"};
    EXPECT_EQ(keyed_rows_payload(kRowedGroupFields, group, share), R"({"groupShare":0.0})");
    EXPECT_EQ(rows_payload(kRowedGroupFields, group), R"({"groupName":"x","groupShare":0.0})");
}

// JSON has no NaN or infinity, and the JSON library writes them as null. A reader that expects a
// number gets 0.0 instead. Negative infinity also becomes 0.0, while an ordinary negative number
// such as -0.5 passes unchanged.
TEST(LabKit, NumbersThatAreNotNumbersNeverGoOutAsNull) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double value;
        const char* json;
    };
    const Row rows[] = {{nan, R"({"x":0.0})"}, {inf, R"({"x":0.0})"}, {-inf, R"({"x":0.0})"}, {-0.5, R"({"x":-0.5})"}};
    for (const Row& row : rows) {
        const PayloadEntry entry[] = {{"x", row.value}};
        EXPECT_EQ(build_payload(entry), row.json) << row.value;
    }
}

TEST(LabKit, StagingLoadsTheTabTemplateOnlyAwayFromAFootballVenue) {
    struct Row {
        ProjectTemplate loaded;
        bool loads;
    };
    // The stadium and the cage are the football venues and keep what is loaded; every other
    // template in the rows asks for the tab's own.
    const Row rows[] = {{ProjectTemplate::OpenWorldCity, true},     {ProjectTemplate::NeonDriftTrack, true},
                        {ProjectTemplate::FootballStadium, false},  {ProjectTemplate::FiveVsFiveCage, false},
                        {ProjectTemplate::ClubFacilityCampus, true}, {ProjectTemplate::CharacterShowcase, true},
                        {ProjectTemplate::BlankSandbox, true}};
    for (const Row& row : rows) {
        Scene scene;
        bool live_view = true;
        std::vector<std::string> steps;
        LabStageTarget target;
        target.current_template = static_cast<std::uint8_t>(row.loaded);
        target.load_template = [&](ProjectTemplate tpl) {
            steps.push_back("load " + std::to_string(static_cast<int>(tpl)));
        };
        target.live_view = &live_view;
        target.scene = [&]() -> Scene& { return scene; };
        // This question looks at the loaded template alone. It says yes for the campus as well,
        // although stage_lab then finds the wanted template already there and loads nothing.
        EXPECT_EQ(stage_needs_template(target.current_template), row.loads);
        const std::size_t placed = stage_lab(target, ProjectTemplate::ClubFacilityCampus, [&](Scene& s) {
            EXPECT_EQ(&s, &scene);
            // The step's text records the live view at the moment of staging, so the expected
            // plain "stage" proves that the view was switched off before the callback ran and not
            // after.
            steps.push_back(live_view ? "stage in live view" : "stage");
            return std::size_t{7};
        });
        // The number comes from the callback and is passed through as it is.
        EXPECT_EQ(placed, 7u);
        EXPECT_FALSE(live_view);
        // The tab's own template, already loaded, is kept with what was built on it.
        const bool reloads = row.loads && row.loaded != ProjectTemplate::ClubFacilityCampus;
        // A load must come before the stage, since loading afterwards would replace what was just
        // built. Template 4 is the club campus, the one asked for here.
        const std::vector<std::string> expected =
            reloads ? std::vector<std::string>{"load 4", "stage"} : std::vector<std::string>{"stage"};
        EXPECT_EQ(steps, expected);
    }
}

TEST(LabKit, UnsavedWorkHandsTheStagesTemplateLoadToTheGuardAndStagesNothing) {
    struct Row {
        ProjectTemplate loaded;
        bool unsaved;
        const char* steps;  // what happened, in order
        bool staged;
    };
    // The number in a step is the template asked for, 2 for the stadium. With unsaved work and a
    // load needed, the question is asked and that is the end: the load is left to whoever answers
    // it. Without unsaved work the load and the stage follow each other at once.
    const Row rows[] = {
        {ProjectTemplate::OpenWorldCity, true, "ask 2 ", false},
        {ProjectTemplate::OpenWorldCity, false, "load 2 stage ", true},
        {ProjectTemplate::FiveVsFiveCage, true, "stage ", true},  // no load needed: nothing to lose
        {ProjectTemplate::FootballStadium, false, "stage ", true},
    };
    for (const Row& row : rows) {
        Scene scene;
        bool live_view = true;
        std::string steps;
        LabStageTarget target;
        target.current_template = static_cast<std::uint8_t>(row.loaded);
        target.load_template = [&](ProjectTemplate tpl) { steps += "load " + std::to_string(static_cast<int>(tpl)) + " "; };
        target.unsaved_work = [&] { return row.unsaved; };
        target.ask_to_load = [&](ProjectTemplate tpl) { steps += "ask " + std::to_string(static_cast<int>(tpl)) + " "; };
        target.live_view = &live_view;
        target.scene = [&]() -> Scene& { return scene; };
        // The result is empty when the stage is held back, which a caller can tell apart from a
        // stage that placed 0 items.
        const std::optional<std::size_t> placed = try_stage_lab(target, ProjectTemplate::FootballStadium, [&](Scene&) {
            steps += "stage ";
            return std::size_t{3};
        });
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(placed.has_value(), row.staged);
        EXPECT_EQ(live_view, !row.staged);  // a held stage leaves the live view as it was
        // A stage without a callback places nothing and returns 0. It runs after the steps and the
        // view were compared, so a load or a question it causes does not disturb those checks.
        EXPECT_EQ(stage_lab(target, ProjectTemplate::FootballStadium, {}), 0u);
    }
}

// The stage of a tab whose venue is exact loads unless exactly its template is loaded (another venue is replaced);
// the stage of a tab that builds on whatever is loaded never loads. Both run as one change of the scene through the
// target's door, any load included.
TEST(LabKit, ExactAndInPlaceStagesAreOneChangeOfTheScene) {
    struct Row {
        const char* name;
        bool exact;  // else in place
        ProjectTemplate loaded;
        bool unsaved;
        const char* steps;
        bool staged;
    };
    // The brackets come from the target's change function, so "( load 3 stage ) " means that the
    // load and the stage ran inside one change. "ask 3 " has no brackets: the question comes
    // before any change is opened. The stadium row shows that another football venue is not good
    // enough for an exact stage.
    const Row rows[] = {
        {"exact, loaded", true, ProjectTemplate::FiveVsFiveCage, true, "( stage ) ", true},
        {"exact, other venue", true, ProjectTemplate::FootballStadium, false, "( load 3 stage ) ", true},
        {"exact, other venue, unsaved", true, ProjectTemplate::FootballStadium, true, "ask 3 ", false},
        {"exact, city, unsaved", true, ProjectTemplate::OpenWorldCity, true, "ask 3 ", false},
        {"in place, city, unsaved", false, ProjectTemplate::OpenWorldCity, true, "( stage ) ", true},
        {"in place, stadium", false, ProjectTemplate::FootballStadium, false, "( stage ) ", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        bool live_view = true;
        std::string steps;
        LabStageTarget target;
        target.current_template = static_cast<std::uint8_t>(row.loaded);
        target.load_template = [&](ProjectTemplate tpl) { steps += "load " + std::to_string(static_cast<int>(tpl)) + " "; };
        target.unsaved_work = [&] { return row.unsaved; };
        target.ask_to_load = [&](ProjectTemplate tpl) { steps += "ask " + std::to_string(static_cast<int>(tpl)) + " "; };
        // Must call the function it is given, or nothing is loaded or staged; the steps added
        // before and after mark where the change begins and ends.
        target.change = [&](const std::function<void()>& change) {
            steps += "( ";
            change();
            steps += ") ";
        };
        target.live_view = &live_view;
        target.scene = [&]() -> Scene& { return scene; };
        // The same callback serves both kinds of stage, so a difference in the steps comes from
        // the function called and not from the work done.
        const auto stage = [&](Scene&) {
            steps += "stage ";
            return std::size_t{4};
        };
        const std::optional<std::size_t> placed = row.exact
                                                      ? try_stage_on_template(target, ProjectTemplate::FiveVsFiveCage, stage)
                                                      : stage_on_loaded_scene(target, stage);
        EXPECT_EQ(steps, row.steps);
        // Compared as an optional, so a held stage has to give an empty result and not a count of
        // 0.
        EXPECT_EQ(placed, row.staged ? std::optional<std::size_t>(4) : std::nullopt);
        // The exact stage shows the scene it built; the in-place one leaves the view alone.
        EXPECT_EQ(live_view, !(row.exact && row.staged));
    }
    // Without a scene function the callback is not reached, so its 1 does not come back.
    LabStageTarget bare;  // no scene: nothing staged, no step
    EXPECT_EQ(stage_on_loaded_scene(bare, [](Scene&) { return std::size_t{1}; }), std::nullopt);
}

TEST(LabKit, AnOperationThatLoadsItsTemplateItselfIsClearedOnlyWithoutUnsavedWorkToLose) {
    struct Row {
        ProjectTemplate loaded;
        bool unsaved;
        bool cleared;
        const char* steps;
    };
    // The rule compares with the exact template, unlike a normal stage, where either football
    // venue will do. The cage with unsaved work is therefore asked about, since the operation
    // would replace it with the stadium.
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, true, true, ""},  // loaded already: nothing to lose
        {ProjectTemplate::OpenWorldCity, false, true, ""},
        {ProjectTemplate::OpenWorldCity, true, false, "ask 2 "},
        {ProjectTemplate::FiveVsFiveCage, true, false, "ask 2 "},  // another venue is replaced all the same
    };
    for (const Row& row : rows) {
        std::string steps;
        LabStageTarget target;
        target.current_template = static_cast<std::uint8_t>(row.loaded);
        // Recorded so that a load would show in the steps. The function only answers whether the
        // caller may go ahead with its own load.
        target.load_template = [&](ProjectTemplate) { steps += "load "; };
        target.unsaved_work = [&] { return row.unsaved; };
        target.ask_to_load = [&](ProjectTemplate tpl) { steps += "ask " + std::to_string(static_cast<int>(tpl)) + " "; };
        EXPECT_EQ(template_load_cleared(target, ProjectTemplate::FootballStadium), row.cleared);
        EXPECT_EQ(steps, row.steps);  // never a load of its own
    }
    LabStageTarget bare;  // no unsaved-work question: cleared
    EXPECT_TRUE(template_load_cleared(bare, ProjectTemplate::FootballStadium));
}

TEST(LabKit, SyncQueuesTheCommandWhateverTheSaveDid) {
    // Both results of the save must give the same steps, and only the return value differs. The
    // command is queued even after a failed save.
    for (const bool save_ok : {true, false}) {
        std::vector<std::string> steps;
        LabLiveLink link;
        link.push_workspace = [&] {
            steps.push_back("push");
            return save_ok;
        };
        link.queue_command = [&](std::string_view command, std::string payload) {
            steps.push_back("queue " + std::string(command) + " " + payload);
        };
        link.navigate = [&](std::string_view route) { steps.push_back("navigate " + std::string(route)); };
        const bool saved = sync_lab(
            link, "apply_x", [&] { steps.push_back("copy"); },
            [&] {
                steps.push_back("payload");
                return std::string(R"({"a":1})");
            });
        EXPECT_EQ(saved, save_ok);
        // The group is copied before the push, so the save holds the new values, and the payload
        // is asked for after the push and just before the command is queued.
        EXPECT_EQ(steps, (std::vector<std::string>{"copy", "push", "payload", R"(queue apply_x {"a":1})"}));

        steps.clear();
        // Opening a route copies the settings too but neither saves nor queues a command. The
        // route is made after the copy, so it can be built from the copied values, and it is
        // returned for use in the status line.
        const std::string route = open_lab_route(
            link, [&] { steps.push_back("copy"); },
            [&] {
                steps.push_back("route");
                return std::string("index.html#game?x=1");
            });
        EXPECT_EQ(route, "index.html#game?x=1");
        EXPECT_EQ(steps, (std::vector<std::string>{"copy", "route", "navigate index.html#game?x=1"}));
    }
}

TEST(LabKit, SelfDrawnPushAndScreenKeepTheirOrderAndReadTheRevisionAfterTheSave) {
    const ScopedLabClock clock([] { return ClockTime{14, 15, 0}; });
    // Each pair holds the English text and then the Turkish one. kPushed and kOpened are
    // beginnings that the kit completes with the revision or route and the time; kFailed is shown
    // as it stands.
    constexpr LabText kPushed{"✓ Pushed x (rev ", "✓ x gönderildi (rev "};
    constexpr LabText kFailed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
    constexpr LabText kOpened{"✓ Opened X: ", "✓ X açıldı: "};
    struct Row {
        bool save_ok;
        bool turkish;
        bool ok;
        const char* text;
    };
    const Row rows[] = {{true, false, true, "✓ Pushed x (rev 1 · 14:15:00)"},
                        {true, true, true, "✓ x gönderildi (rev 1 · 14:15:00)"},
                        {false, false, false, "✗ Workspace write failed"},
                        {false, true, false, "✗ Çalışma alanı yazılamadı"}};
    for (const Row& row : rows) {
        std::vector<std::string> steps;
        // Starts at 0 and is raised inside the push, so "rev 1" in the expected text shows that
        // the number was read after the save. Read earlier it would be rev 0.
        std::uint32_t revision = 0;
        LabLiveLink link;
        link.push_workspace = [&] {
            steps.push_back("push");
            ++revision;  // every save raises the revision, a failed one too
            return row.save_ok;
        };
        link.queue_command = [&](std::string_view command, std::string payload) {
            steps.push_back("queue " + std::string(command) + " " + payload);
        };
        link.navigate = [&](std::string_view route) { steps.push_back("navigate " + std::string(route)); };
        // The revision is passed as a function and not as a number so that it can be asked for
        // after the push. On a failed save the text carries neither revision nor time, yet the
        // command is still queued.
        const LabStatus pushed = self_drawn_push(
            link, "apply_x", [&] { steps.push_back("copy"); }, [] { return std::string(R"({"a":1})"); },
            [&] { return revision; }, kPushed, kFailed, language_of(row.turkish));
        EXPECT_EQ(pushed.ok, row.ok);
        EXPECT_EQ(pushed.text, row.text);
        EXPECT_EQ(steps, (std::vector<std::string>{"copy", "push", R"(queue apply_x {"a":1})"}));

        steps.clear();
        // Here the push comes first, then the route, then a command naming the target screen, and
        // the navigation last. The command is thus in the queue before the page changes.
        const LabStatus opened = open_self_drawn_screen(
            link, "open_x_screen", "fixtures",
            [&] {
                steps.push_back("route");
                return std::string("index.html#career-fixtures");
            },
            kOpened, language_of(row.turkish));
        EXPECT_TRUE(opened.ok);  // whatever the save did
        EXPECT_EQ(opened.text, std::string(row.turkish ? "✓ X açıldı: " : "✓ Opened X: ") +
                                   "index.html#career-fixtures (14:15:00)");
        EXPECT_EQ(steps, (std::vector<std::string>{"push", "route", R"(queue open_x_screen {"targetScreen":"fixtures"})",
                                                   "navigate index.html#career-fixtures"}));
    }
}

TEST(LabKit, AMissingLinkPartIsSkippedAndASaveWithoutOneFails) {
    LabLiveLink link;  // nothing connected: no save, no server, no view
    bool copied = false;
    // The copy still runs without a link, so the settings reach their group, but the result is
    // false because nothing was saved. The payload function may be null here, as there is no queue
    // to build it for.
    EXPECT_FALSE(sync_lab(link, "apply_x", [&] { copied = true; }, nullptr));
    EXPECT_TRUE(copied);
    // The route is returned even with no view to navigate and no copy function given.
    EXPECT_EQ(open_lab_route(link, nullptr, [] { return std::string("r"); }), "r");
}

TEST(LabKit, SendTellsTheSaveAndTheQueuesAnswerApart) {
    struct Row {
        bool save_ok;
        bool offer;  ///< the link answers for its queue
        bool queue_takes;
        LabSendOutcome expected;
    };
    // The expected pair is saved, then queued. The two answers are independent: each mix of them
    // occurs while the link answers for its queue.
    const Row rows[] = {{true, true, true, {true, true}},   {false, true, true, {false, true}},
                        {true, true, false, {true, false}}, {false, true, false, {false, false}},
                        {true, false, false, {true, true}}};  // a link without an answer counts it as taken
    for (const Row& row : rows) {
        std::vector<std::string> queued;
        LabLiveLink link;
        link.push_workspace = [&] { return row.save_ok; };
        // Set in every row, while offer_command is set in some. When both are there the offer is
        // used alone; if both were called, the command would be recorded twice.
        link.queue_command = [&](std::string_view command, std::string) { queued.emplace_back(command); };
        if (row.offer)
            link.offer_command = [&](std::string_view command, std::string) {
                queued.emplace_back(command);
                return row.queue_takes;
            };
        const LabSendOutcome sent = send_lab(link, "apply_x", nullptr, [] { return std::string("{}"); });
        EXPECT_EQ(sent.saved, row.expected.saved);
        EXPECT_EQ(sent.queued, row.expected.queued);
        EXPECT_EQ(queued, std::vector<std::string>{"apply_x"});  // offered once, through one of the two
    }
}

TEST(LabKit, ColumnSyncNotesARefusedCommand) {
    const ScopedLabClock clock([] { return ClockTime{9, 5, 3}; });
    struct Row {
        bool save_ok;
        bool queue_takes;
        bool ok;
        const char* text;
    };
    // The status is ok only if the save and the queue both succeeded. The words follow the save,
    // "Synced X" or the tab's own failure text, and a refused command adds a note after them, so
    // the last case but one shows both problems in one line.
    const Row rows[] = {
        {true, true, true, "[09:05:03] Synced X"},
        {true, false, false, "[09:05:03] Synced X \xC2\xB7 command not queued"},
        {false, false, false, "[09:05:03] Own failure \xC2\xB7 command not queued"},
        {false, true, false, "[09:05:03] Own failure"},
    };
    for (const Row& row : rows) {
        ColumnReports reports{.synced = {"Synced X", "X eşitlendi"}, .sync_failed = {"Own failure", "Kendi hatası"}};
        ColumnLabSteps steps;
        steps.command = "apply_x";
        // The steps hold a pointer to the reports, so the reports must live as long as the steps
        // are used. No copy, stage or payload is set, and the sync works without them.
        steps.reports = &reports;
        LabLiveLink link;
        link.push_workspace = [&] { return row.save_ok; };
        link.offer_command = [&](std::string_view, std::string) { return row.queue_takes; };
        LabStatus status;
        const LabSendOutcome sent = send_column_lab(steps, status, link, Language::English);
        EXPECT_EQ(sent.saved, row.save_ok);
        EXPECT_EQ(sent.queued, row.queue_takes);  // the caller learns the queue's answer whatever is reported
        EXPECT_EQ(status.ok, row.ok) << row.text;
        EXPECT_EQ(status.text, row.text);
        // This variant answers with the save alone. A refused command can be seen only in the
        // status, as in the second row, where it returns true while ok is false.
        EXPECT_EQ(sync_column_lab(steps, status, link, Language::English), row.save_ok);
    }
}

// A status written in both languages is shown in the studio's language, one time stamp for both; a status written
// over in one language, or written in one alone, shows what was written.
TEST(LabKit, AStatusWrittenInBothLanguagesFollowsTheStudiosLanguage) {
    const ScopedLabClock clock([] { return ClockTime{9, 5, 3}; });
    LabStatus status;
    // Both versions are kept in the status, and the language given here decides which of them goes
    // into text. Asking for the other one later needs neither a new stamp nor another run of the
    // action.
    set_status_in_both(status, StampPlace::Front, true, "Preset applied: a", "Ön ayar uygulandı: a", Language::English);
    EXPECT_EQ(status.text, "[09:05:03] Preset applied: a");
    EXPECT_EQ(status_text_in(status, Language::Turkish), "[09:05:03] Ön ayar uygulandı: a");
    EXPECT_EQ(status_text_in(status, Language::English), "[09:05:03] Preset applied: a");
    set_status_in_both(status, StampPlace::End, false, "Failed", "Yazılamadı", Language::Turkish);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.text, "Yazılamadı (09:05:03)");
    EXPECT_EQ(status_text_in(status, Language::English), "Failed (09:05:03)");
    // The two stored versions are now out of date, as text matches neither of them. The written
    // text wins, so a writer that knows nothing of the two versions is still shown correctly.
    status.text = "written over";  // a writer that set the text alone
    EXPECT_EQ(status_text_in(status, Language::English), "written over");
    // Writing in one language must also drop the earlier pair, or the Turkish view would go back
    // to "Yazılamadı".
    set_status(status, StampPlace::Front, true, "one language");
    EXPECT_EQ(status_text_in(status, Language::Turkish), "[09:05:03] one language");
    // A status built directly from a flag and a text has no versions for the languages, so its
    // text is shown in either.
    EXPECT_EQ(status_text_in(LabStatus{true, "plain"}, Language::Turkish), "plain");
    // The sync report carries both languages, the not-queued note too.
    const LabStatus report = sync_report(LabSendOutcome{true, false}, LabText{"Synced", "Eşitlendi"}, Language::English);
    EXPECT_EQ(report.text, "Synced · command not queued");
    EXPECT_EQ(status_text_in(report, Language::Turkish), "Eşitlendi · komut kuyruğa alınmadı");
}

// A message put together in each language keeps both versions with one time stamp, even while the clock moves on
// between the two (each read of this clock is a second later); a text pair with a suffix, a message the same in both,
// and the table layout's one-version messages carry both too.
TEST(LabKit, AMessagePutTogetherInBothLanguagesKeepsOneTimeStamp) {
    // Each read of the clock returns the next second, so the seconds in the expected texts count
    // the reads: every message built below may use exactly one, and a second read would shift all
    // the times after it.
    int second = 0;
    const ScopedLabClock clock([&second] { return ClockTime{9, 5, second++}; });
    // The message reads the time itself and is run once for each language. The two texts can agree
    // only if the time is held still while both are made.
    const LabMessage message = [](Language l) {
        return std::string(is_turkish(l) ? "Kaydedildi " : "Saved ") + now_hms();
    };
    const LabStatus plain = status_in_both(true, message, Language::Turkish);
    EXPECT_EQ(plain.text_en, "Saved 09:05:00");
    EXPECT_EQ(plain.text_tr, "Kaydedildi 09:05:00");
    EXPECT_EQ(plain.text, plain.text_tr);
    LabStatus status;
    set_status_in_both(status, StampPlace::End, false, message, Language::English);
    EXPECT_FALSE(status.ok);
    // The time inside the message and the stamp added around it are both 09:05:01, so they come
    // from the same read.
    EXPECT_EQ(status.text, "Saved 09:05:01 (09:05:01)");
    EXPECT_EQ(status_text_in(status, Language::Turkish), "Kaydedildi 09:05:01 (09:05:01)");
    // The suffix is added to both versions, so a route or an id that is the same in each language
    // is given once.
    const LabStatus pair = stamped_status_in_both(StampPlace::Front, true, LabText{"Opened: ", "Açıldı: "}, "#/squad",
                                                  Language::Turkish);
    EXPECT_EQ(pair.text, "[09:05:02] Açıldı: #/squad");
    EXPECT_EQ(status_text_in(pair, Language::English), "[09:05:02] Opened: #/squad");
    // A text given once is the same in both.
    const LabStatus once = stamped_status_in_both(StampPlace::Front, true, LabText{"4-3-3", {}}, "", Language::Turkish);
    EXPECT_EQ(once.text_en, once.text_tr);
    set_status_same_in_both(status, StampPlace::End, true, "rev 7");
    EXPECT_EQ(status.text_en, "rev 7 (09:05:04)");
    EXPECT_EQ(status.text_tr, status.text_en);
    set_table_preset_status(status, "derby");
    EXPECT_EQ(status.text_en, status.text);
    EXPECT_EQ(status.text_tr, status.text);
    // Only the beginning is compared. The table layout has its own stamp place and one wording,
    // which is stored for both languages so that switching the language leaves it unchanged.
    EXPECT_EQ(status.text.rfind("\xE2\x9C\x93 Profil uygulandi [09:05:05] -> derby", 0), 0u) << status.text;
}

// The line beside a status tells what became of the commands sent: nothing while a game is connected or nothing
// waits; else how many wait, and why none reached a game.
TEST(LabKit, TheDeliveryNoteSaysWhereTheQueuedCommandsAre) {
    struct Row {
        LiveDelivery delivery;
        Language lang;
        std::optional<std::string> note;
    };
    // The delivery values are server running, game connected and commands waiting. A connected
    // game silences the note whatever the other two say, even with 3 or 4 waiting, and so does an
    // empty queue. Otherwise the count is shown, and the server's state decides which reason
    // follows it.
    const Row rows[] = {
        {{true, true, 3}, Language::English, std::nullopt},
        {{true, false, 0}, Language::English, std::nullopt},
        {{false, false, 0}, Language::Turkish, std::nullopt},
        {{true, false, 1}, Language::English, "1 queued for the game, no game connected"},
        {{true, false, 2}, Language::Turkish, "Oyun için 2 komut kuyrukta, bağlı oyun yok"},
        {{false, false, 4}, Language::English, "4 queued for the game, live game server stopped"},
        {{false, false, 4}, Language::Turkish, "4 komut kuyrukta, canlı oyun sunucusu kapalı"},
        {{false, true, 4}, Language::English, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(delivery_note(row.delivery, row.lang), row.note)
            << row.delivery.server_running << row.delivery.game_connected << row.delivery.waiting;
}

TEST(LabKit, ColumnStageReportsTheCountBetweenTheTabsWordsAndCopiesAfterStaging) {
    const ScopedLabClock clock([] { return ClockTime{9, 5, 3}; });
    struct Row {
        ProjectTemplate loaded;
        bool unsaved;
        bool turkish;
        const char* steps;
        std::size_t placed;
        bool ok;
        const char* text;
    };
    // The count returned by the stage is put between the tab's words and its suffix: "Staged x ("
    // + 7 + " joints)". The suffix is a single text, so it is the same in the Turkish row. The
    // cage with unsaved work is staged without a question because no load is needed.
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, false, false, "stage copy ", 7, true, "[09:05:03] Staged x (7 joints)"},
        {ProjectTemplate::FiveVsFiveCage, true, true, "stage copy ", 7, true, "[09:05:03] x kuruldu (7 joints)"},
        {ProjectTemplate::OpenWorldCity, false, false, "load stage copy ", 7, true, "[09:05:03] Staged x (7 joints)"},
        {ProjectTemplate::OpenWorldCity, true, false, "ask ", 0, false,
         "[09:05:03] Save or discard scene changes first"},  // held: nothing staged, nothing copied
    };
    for (const Row& row : rows) {
        constexpr ColumnReports kReports{.staged = {"Staged x (", "x kuruldu ("}, .staged_suffix = " joints)"};
        std::string steps;
        Scene scene;
        ColumnLabSteps column;
        column.stage = [&](Scene&) {
            steps += "stage ";
            return std::size_t{7};
        };
        // The copy comes after the stage in each row that stages. When the stage is held back the
        // copy is left out too, so the workspace group stays as it was.
        column.copy = [&] { steps += "copy "; };
        column.reports = &kReports;
        LabStageTarget target;
        // The target has no live view set here, unlike in the stage tests above, and staging works
        // without it.
        target.current_template = static_cast<std::uint8_t>(row.loaded);
        target.load_template = [&](ProjectTemplate) { steps += "load "; };
        target.unsaved_work = [&] { return row.unsaved; };
        target.ask_to_load = [&](ProjectTemplate) { steps += "ask "; };
        target.scene = [&]() -> Scene& { return scene; };
        LabStatus status;
        // A held stage gives 0 here and not an empty result, so it is the ok flag and the text
        // that tell the user why nothing was placed.
        EXPECT_EQ(stage_column_lab(column, status, target, language_of(row.turkish)), row.placed);
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(status.ok, row.ok);
        EXPECT_EQ(status.text, row.text);
    }
}

TEST(LabKit, ACombosShownItemFallsBackForAValueOutsideIt) {
    constexpr std::string_view items[] = {"loading", "ready", "failed"};
    // The comparison is exact: "Ready" with a capital and "ready " with a space are outside the
    // list and give the fallback, 1. The last row is a true match whose index happens to be the
    // same.
    const std::pair<std::string_view, std::size_t> rows[] = {
        {"loading", 0}, {"failed", 2}, {"Ready", 1}, {"", 1}, {"ready ", 1}, {"ready", 1}};
    for (const auto& [value, shown] : rows) EXPECT_EQ(shown_item(value, items, 1), shown) << value;
    // With no items there is nothing to match, and the fallback comes back as given, even though 4
    // is not an index of the empty list. A caller must not use it to index without a check.
    EXPECT_EQ(shown_item("x", {}, 4), 4u);
}

TEST(LabKit, TextsPickTheStudioLanguage) {
    constexpr LabText both{"Duty", "Görev"};
    // An empty Turkish text means that the words are the same in both languages, so the English
    // one is shown. Names that are not translated need to be written only once.
    constexpr LabText once{"MindSignals", ""};
    EXPECT_EQ(pick(both, Language::English), "Duty");
    EXPECT_EQ(pick(both, Language::Turkish), "Görev");
    EXPECT_EQ(pick(once, Language::Turkish), "MindSignals");
}

}  // namespace
}  // namespace quor::editor::lab
