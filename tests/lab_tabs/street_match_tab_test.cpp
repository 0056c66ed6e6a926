// The street match and surface physics tab's actions: the presets and their format, the exact venue each stage
// needs, the controls and combos copied at once, the summary and physics lines, the payload, sync and the route.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/street_match_tab.h"
#include "editor/labs/street_match_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Fixture around one street match module. The tests change the director's config, through an
// action or directly, and an action then copies it to the workspace group, so most checks compare
// those two sides and the status line. Module, group and document last for a whole test, so later
// steps build on earlier ones.
class StreetMatchTab : public testing::LabPageTest {
protected:
    // The base class is named outright because the lab() below hides its lab template.
    labs::StreetMatchModule& module() { return LabPageTest::lab<labs::StreetMatchModule>(); }
    // Makes a new lab on each call, yet edits through one call show up in the next, as the lab
    // works on the module's director and the workspace group and not on copies of them.
    StreetMatchLab lab() { return StreetMatchLab{module().director, features->jov_workspace.street_match}; }
    /// The template's scene in the document, as a template load leaves it.
    void load(ProjectTemplate tpl) {
        // The template number and the scene are set together. Staging goes by the template to
        // decide on a load, so a scene without its number would be judged as the wrong venue.
        document.current_template = static_cast<std::uint8_t>(tpl);
        document.scene = build_project_template(tpl, streamer);
    }
    // Open to writing, so a test can edit the config the way a control does before its action
    // runs.
    jov::StreetMatchSurfaceDirector& director() { return module().director; }
    // Read-only on purpose of use: the group changes through the tab's actions, and the tests look
    // at what arrived.
    const jov::StreetMatchConfigState& group() const { return features->jov_workspace.street_match; }
    StreetMatchTabState& tab() { return module().tab; }
};

// Presses three presets one after another on the same director, in both languages, and checks that
// both the director and the group hold the result without a sync.
TEST_F(StreetMatchTab, PresetsSetTheFormatAndPhysicsAndTheGroupFollowsAtOnce) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* id;
        const char* summary;
        const char* physics;
        const char* status;
    };
    // The format counts the keeper along with the outfield size: futsal has 4 and a keeper, so
    // 5v5, and street-stadium has 6 and a keeper, so 7v7.
    const Row rows[] = {
        {1, false, "futsal",
         "Format: 5v5 · Venue: street-cage · Offside:OFF ThrowIn:OFF · Pass Roll: 29.7m · 4m Bounce: 0.56m",
         "Bounce 0.60x · RollRes 1.15x · Grip 1.000x", "[09:05:03] Applied street/surface preset: futsal"},
        {2, true, "muddy",
         "Format: 6v6 · Saha: turf-court · Ofsayt:OFF Taç:OFF · Pas Mesafesi: 23.2m · 4m Sekme: 0.60m",
         "Bounce 0.62x · RollRes 1.53x · Grip 0.847x", "[09:05:03] Halı saha/zemin şablonu yüklendi: muddy"},
        {3, false, "street-stadium",
         "Format: 7v7 · Venue: street-stadium · Offside:ON ThrowIn:ON · Pass Roll: 38.6m · 4m Bounce: 1.54m",
         "Bounce 1.00x · RollRes 1.00x · Grip 1.000x", "[09:05:03] Applied street/surface preset: street-stadium"},
    };
    for (const Row& row : rows) {
        // Edits before the press are reset to the base values first.
        set_street_side_size(lab(), 1);
        // Written straight to the director. Left in place with the size of 1 set above, it would
        // make the format 1v1, so the summary shows that the press put both back.
        director().config.goalkeeper_enabled = false;
        lab::press_column_preset(street_match_steps(lab()), tab().status, row.row, language_of(row.turkish));
        EXPECT_EQ(street_match_summary(director(), language_of(row.turkish)), row.summary);
        // The physics line holds more than this part, so it is searched, and printed whole if the
        // part is missing.
        EXPECT_TRUE(contains(street_physics_line(director()), row.physics)) << street_physics_line(director());
        EXPECT_EQ(tab().status.text, row.status);
        EXPECT_TRUE(group().goalkeeper_enabled);
        EXPECT_EQ(group().side_size_outfield, director().config.side_size_outfield);  // the outfield size, not the total
        // Compares the two sides and not fixed values, as the point here is that the press copied
        // them.
        EXPECT_EQ(group().venue_id, director().config.venue_id);
        EXPECT_EQ(group().pitch_condition, director().config.pitch_condition);
    }
}

// The text before any press. The summary is matched by its beginning, which leaves the pass and
// bounce figures open.
TEST_F(StreetMatchTab, TheFirstDrawShowsTheTurfCourtPresetAndNoStatus) {
    // The director starts on its "turf-court" preset: four outfield players and a keeper.
    EXPECT_EQ(street_match_summary(director(), Language::English).rfind("Format: 5v5 · Venue: turf-court · Offside:OFF ThrowIn:OFF", 0),
              0u);
    // An unused status gives no line at all, not an empty one.
    EXPECT_FALSE(lab::page_status_line(tab().status).has_value());
    EXPECT_EQ(street_control_line(director(), Language::English), "Control Mode: player · Walled Cage");
    EXPECT_EQ(street_control_line(director(), Language::Turkish), "Kontrol Modu: player · Duvarlı Kafes");
}

// Checks the limits of the controls and that a change reaches the group in the same call.
TEST_F(StreetMatchTab, ControlsAreHeldAndCopiedAtOnce) {
    struct Row {
        int typed;
        // The size is held between 1 and 6: a typed 0 becomes 1, a 9 becomes 6 and a 3 stays.
        int held;
        bool keeper;
        const char* format;
    };
    // The keeper is added after the limit: 1 and a keeper make 2v2, 6 without one stay 6v6, 3 and
    // a keeper make 4v4.
    for (const Row row : {Row{0, 1, true, "Format: 2v2"}, Row{9, 6, false, "Format: 6v6"}, Row{3, 3, true, "Format: 4v4"}}) {
        // Set without an action of its own. It still reaches the group, because setting the size
        // copies the keeper flag along with it.
        director().config.goalkeeper_enabled = row.keeper;
        set_street_side_size(lab(), row.typed);
        EXPECT_EQ(director().config.side_size_outfield, row.held);
        EXPECT_EQ(group().side_size_outfield, row.held);
        EXPECT_EQ(group().goalkeeper_enabled, row.keeper);
        EXPECT_EQ(street_match_summary(director(), Language::English).rfind(row.format, 0), 0u);
    }
    // Throw-ins off: the walled cage in both lines.
    director().config.throw_ins = true;
    // Stands for a checkbox that has already written to the config; this call does the copying.
    change_street_input(lab());
    EXPECT_TRUE(group().throw_ins);
    // The venue has not changed, so the wording follows the throw-in flag.
    EXPECT_EQ(street_control_line(director(), Language::English), "Control Mode: player · Classic Pitch");
    EXPECT_TRUE(contains(street_match_summary(director(), Language::English), "ThrowIn:ON"));
    director().config.throw_ins = false;
    change_street_input(lab());
    EXPECT_FALSE(group().throw_ins);
    EXPECT_EQ(street_control_line(director(), Language::Turkish), "Kontrol Modu: player · Duvarlı Kafes");
    EXPECT_TRUE(contains(street_match_summary(director(), Language::Turkish), "Taç:OFF"));

    // Row 3 is the last of the four sizes.
    choose_street_goal_size(lab(), 3);
    EXPECT_EQ(group().goal_size, "full");
    // Row 4 is out of range and must change nothing, neither clearing the size nor wrapping round
    // to the first.
    choose_street_goal_size(lab(), 4);  // past the row
    EXPECT_EQ(group().goal_size, "full");
    EXPECT_EQ(street_goal_sizes().size(), 4u);
}

TEST_F(StreetMatchTab, PhysicsCombosListTheProfilesAndStoreTheirIds) {
    const auto ball_en = street_physics_items(StreetPhysics::Ball, Language::English);
    const auto ball_tr = street_physics_items(StreetPhysics::Ball, Language::Turkish);
    // An ASSERT, because entries are read by index below and a shorter list would be read past its
    // end.
    ASSERT_EQ(ball_en.size(), 5u);
    ASSERT_EQ(ball_tr.size(), 5u);
    EXPECT_EQ(ball_en[0], "modern-match");
    EXPECT_NE(ball_tr[0], ball_en[0]);  // Turkish shows the profile's label
    ASSERT_EQ(street_physics_items(StreetPhysics::Pitch, Language::Turkish).size(), 7u);
    // Row 6 is the last pitch. It shows its id in Turkish as well, unlike the first ball profile.
    EXPECT_EQ(street_physics_items(StreetPhysics::Pitch, Language::Turkish)[6], "muddy-extreme");
    ASSERT_EQ(street_physics_items(StreetPhysics::Weather, Language::English).size(), 6u);

    struct Row {
        StreetPhysics which;
        std::size_t row;
        const char* ball;
        const char* pitch;
        const char* weather;
    };
    // The expected ids build up: a choice in one combo must leave the other two alone, so the
    // pitch from the first row stays in all that follow. Weather has six entries, 0 to 5, so row 6
    // is ignored and heavy rain stays.
    const Row rows[] = {{StreetPhysics::Pitch, 6, "modern-match", "muddy-extreme", "sunny"},
                        {StreetPhysics::Ball, 0, "modern-match", "muddy-extreme", "sunny"},
                        {StreetPhysics::Weather, 2, "modern-match", "muddy-extreme", "rain-heavy"},
                        {StreetPhysics::Weather, 6, "modern-match", "muddy-extreme", "rain-heavy"}};  // past the list
    for (const Row& row : rows) {
        choose_street_physics(lab(), row.which, row.row);
        EXPECT_EQ(group().ball_physics_id, row.ball);
        EXPECT_EQ(group().pitch_condition, row.pitch);
        EXPECT_EQ(group().weather_id, row.weather);
    }
    // The last of the five balls. The English list shows ids, so its entry can be compared with
    // the stored id directly.
    choose_street_physics(lab(), StreetPhysics::Ball, 4);
    EXPECT_EQ(group().ball_physics_id, ball_en[4]);
}

// The venue must match the format exactly: a cage is replaced when street-stadium is chosen, and a
// stadium when futsal is.
TEST_F(StreetMatchTab, StagingLoadsExactlyTheVenueTheFormatNeeds) {
    struct Row {
        ProjectTemplate before;
        std::size_t preset;
        ProjectTemplate after;
        // How many template loads the stage itself may cause; 0 when the right venue is already
        // there.
        int loads;
        bool turkish;
    };
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, 1, ProjectTemplate::FiveVsFiveCage, 1, false},  // futsal
        {ProjectTemplate::FiveVsFiveCage, 1, ProjectTemplate::FiveVsFiveCage, 0, true},    // a second stage
        {ProjectTemplate::FiveVsFiveCage, 3, ProjectTemplate::FootballStadium, 1, false},  // street-stadium
        {ProjectTemplate::OpenWorldCity, 3, ProjectTemplate::FootballStadium, 1, false},
        {ProjectTemplate::OpenWorldCity, 2, ProjectTemplate::FiveVsFiveCage, 1, true},  // muddy: turf court
    };
    for (const Row& row : rows) {
        // Puts the starting scene in place anew, so a row does not depend on the venue the one
        // before it ended on.
        load(row.before);
        live_view = true;
        lab::press_column_preset(street_match_steps(lab()), tab().status, row.preset, Language::English);
        // Cleared just before the stage, so the count covers nothing from the setup.
        template_loads = 0;
        lab::LabStageTarget t = stage_target();
        const std::size_t placed = stage_street_match(lab(), tab(), t, language_of(row.turkish));
        EXPECT_EQ(template_loads, row.loads) << row.preset;
        EXPECT_EQ(street_stage_template(director()), row.after);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.after));
        EXPECT_FALSE(live_view);
        // The exact number is left open, but the status below must quote the same count that the
        // call returned.
        EXPECT_GT(placed, 0u);
        EXPECT_EQ(tab().status.text, (row.turkish ? "[09:05:03] 3B arenada sokak dizilişi konumlandırıldı ("
                                                  : "[09:05:03] Staged street formation in 3D arena (") +
                                         std::to_string(placed) + " entities)");
    }
}

// Follows a sync from the director's config to the queued command, then goes through the ways the
// save and the queue can fail.
TEST_F(StreetMatchTab, ThePayloadMirrorsTheDirectorAndSyncReportsTheSaveAndTheQueue) {
    lab::press_column_preset(street_match_steps(lab()), tab().status, 3, Language::English);  // street-stadium
    director().config.use_football_life_player = true;
    director().config.weather_id = "no-such-weather";  // passed on as it is
    RecordedLink rec;
    ASSERT_TRUE(lab::sync_column_lab(street_match_steps(lab()), tab().status, rec.link(), Language::English));
    // Checked before the first command is read, and shows that one sync queues one command.
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_street_match");
    // Compared as text, so the order of the keys counts: nlohmann's default object sorts them by
    // name. The side size is 6, the outfield without the keeper, although the summary says 7v7.
    EXPECT_EQ(rec.commands[0].second,
              R"({"ballPhysicsId":"modern-match","controlMode":"team","goalSize":"full","goalkeeperEnabled":true,)"
              R"("offside":true,"pitchCondition":"pristine","sideSize":6,"throwIns":true,"useZuzadereViviPlayer":true,)"
              R"("venueId":"street-stadium","weatherId":"no-such-weather"})");
    EXPECT_EQ(tab().status.text, "[09:05:03] Synced Street Match & Surface Physics to live QuorJOV");

    struct Row {
        bool saved, queued, turkish;
        const char* text;
    };
    // The return value follows the save alone, while the status is ok only if both worked. A save
    // without a queue returns true with a failed status and a note at the end; a failed save
    // returns false and speaks of the disk.
    const Row rows[] = {{true, true, true, "[09:05:03] Halı Saha & Zemin Fiziği canlı QuorJOV'ye gönderildi"},
                        {true, false, false,
                         "[09:05:03] Synced Street Match & Surface Physics to live QuorJOV · command not queued"},
                        {false, true, true, "[09:05:03] Workspace diske yazılamadı"}};
    for (const Row& row : rows) {
        RecordedLink r;
        r.save_ok = row.saved;
        r.queue_ok = row.queued;
        EXPECT_EQ(lab::sync_column_lab(street_match_steps(lab()),
                                       tab().status, r.link(), language_of(row.turkish)), row.saved);
        EXPECT_EQ(tab().status.ok, row.saved && row.queued);
        EXPECT_EQ(tab().status.text, row.text);
    }
}

TEST_F(StreetMatchTab, TheSetupRouteCarriesTheFormatAndFallsBackOnUnknownIds) {
    lab::press_column_preset(street_match_steps(lab()), tab().status, 1, Language::English);  // futsal: street-cage, small
    RecordedLink rec;
    // Flags are written as 1 and 0, and size is the outfield count, so futsal's 5v5 becomes size=4
    // with gk=1.
    EXPECT_EQ(lab::open_column_lab(street_match_steps(lab()), tab().status, rec.link(), Language::English),
              "index.html#street?step=setup&size=4&gk=1&venue=street-cage&goalSize=small&mode=player&offside=0&"
              "throwIns=0");
    EXPECT_EQ(tab().status.text,
              "[09:05:03] Opened street match setup: index.html#street?step=setup&size=4&gk=1&venue=street-cage&"
              "goalSize=small&mode=player&offside=0&throwIns=0");
    // Both ids are unknown to the setup page's route, which must use turf-court and small in their
    // place and leave the other values alone.
    director().config.venue_id = "moon-base";
    director().config.goal_size = "huge";
    EXPECT_EQ(lab::open_column_lab(street_match_steps(lab()), tab().status, rec.link(), Language::Turkish),
              "index.html#street?step=setup&size=4&gk=1&venue=turf-court&goalSize=small&mode=player&offside=0&"
              "throwIns=0");
    EXPECT_EQ(group().venue_id, "moon-base");  // the group keeps what the director holds
    EXPECT_EQ(tab().status.text.rfind("[09:05:03] Halı saha kurulumu açıldı: index.html#street?", 0), 0u);
    // Both openings went through the same link, so an unknown id does not keep the page from
    // opening.
    EXPECT_EQ(rec.routes.size(), 2u);
}

}  // namespace
}  // namespace quor::editor
