// The facility mind and business lab's rules over its module: opening hours, focus, presets and the payload, its stage
// onto the campus unless a football venue (or the campus itself) is loaded, and a failed save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/lab_tabs/facility_mind_tab.h"
#include "editor/labs/facility_mind_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/facility_mind_director.h"
#include "jov/rules/club/facility_mind_fields.h"
#include "jov/workspace_groups/facility_mind_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

class FacilityMindTab : public testing::LabPageTest {
protected:
    labs::FacilityMindModule& module() { return lab<labs::FacilityMindModule>(); }
    FacilityMindTabState& tab() { return module().tab; }
    // The tests assign through a temporary lab and read the change back through another. That
    // works only while the lab refers to the module's director and to the workspace record instead
    // of copying them.
    FacilityMindLab mind() { return FacilityMindLab{module().director, features->jov_workspace.facility_mind_focus}; }
};

TEST_F(FacilityMindTab, TheFacilityOpensFromSevenUntilTwentyTwo) {
    struct Row {
        double hour;
        bool open;
    };
    // The opening time counts as open and the closing time as closed: 7.0 is open and 6.99 is not,
    // 21.99 is open and 22.0 is not. Hour 0.0 is closed as well, so the open span does not wrap
    // past midnight.
    const Row rows[] = {{6.99, false}, {7.0, true}, {21.99, true}, {22.0, false}, {23.9, false}, {0.0, false}};
    for (const Row& row : rows) {
        mind().director.config.facility_hour = row.hour;
        const std::string line = facility_mind_summary(mind().director);
        // The separators belong to the match, so the word has to stand as a field of its own in
        // the line.
        EXPECT_TRUE(contains(line, row.open ? " · OPEN · " : " · CLOSED · ")) << row.hour << ": " << line;
        lab::copy_config(mind().director, mind().record);
        EXPECT_EQ(mind().record.shown.facility_open, row.open) << row.hour;
        // The config keeps the hour as a double, so 6.99 compares equal here; the same hour read
        // through the field table below comes back rounded.
        EXPECT_EQ(mind().record.config.facility_hour, row.hour);
        // The group holds the hour as a 32-bit float.
        EXPECT_EQ(std::get<double>(jov::group_value(jov::row_named(jov::kFacilityMindConfigFields, "facilityHour"),
                                                    mind().record.config)),
                  static_cast<double>(static_cast<float>(row.hour)));
    }
}

TEST_F(FacilityMindTab, TheFocusLineSaysNoneWithoutATargetWhileTheGroupKeepsTheText) {
    for (const std::string_view direction : facility_focus_directions()) {
        mind().director.config.focus_direction = std::string(direction);
        const jov::SpatialFocusResolution focus = mind().director.evaluate_spatial_focus();
        const std::string line = facility_mind_summary(mind().director);
        // The line puts "none" in place of the target when nothing is found. The record gets no
        // such word: its focus_target_id must equal whatever target_id the director returned,
        // found or not.
        const std::string ending = "->" + (focus.found ? focus.target_id : std::string("none"));
        // Compares the tail of the line with the expected ending. A line shorter than the ending
        // would wrap the start index around and make substr throw, which fails the test too.
        EXPECT_EQ(line.substr(line.size() - ending.size()), ending) << direction;
        lab::copy_config(mind().director, mind().record);
        EXPECT_EQ(mind().record.shown.focus_target_id, focus.target_id);
        EXPECT_EQ(mind().record.config.focus_direction, direction);
    }
    // The loop checks nothing when the list is empty, so the number of directions is pinned as
    // well.
    EXPECT_EQ(facility_focus_directions().size(), 4u);
}

TEST_F(FacilityMindTab, TheGroupNamesTheBusinessAsItsAuditDoes) {
    const std::string_view rows[] = {"club-market", "club-restaurant", "sponsorships", "youth-center", "bakery", ""};
    for (const std::string_view id : rows) {
        mind().director.config.business_id = std::string(id);
        lab::copy_config(mind().director, mind().record);
        // std::get throws when the field holds another type than text, so a changed field type
        // fails here before the names are compared.
        const std::string written = std::get<std::string>(
            jov::group_value(jov::row_named(jov::kFacilityMindConfigFields, "businessId"), mind().record.config));
        EXPECT_EQ(written, mind().director.evaluate_business().business_id) << id;
        // The whole || is the condition of ?:. An id outside the known businesses is written as
        // "club-market", so "bakery" becomes "club-market", while "youth-center" comes back
        // unchanged.
        EXPECT_EQ(written, id == "bakery" || id.empty() ? "club-market" : id);
    }
}

TEST_F(FacilityMindTab, PresetsReportAndThePayloadCarriesItsKeysInByteOrder) {
    for (std::size_t row = 0; row < 4; ++row) {
        // The press has to fill the workspace record by itself, as the next check reads the record
        // with no copy_config in between.
        lab::press_column_preset(facility_mind_steps(mind()), tab().status, row, Language::English);
        EXPECT_EQ(mind().record.config.preset_id, jov::FacilityMindBusinessFocusDirector::kPresetIds[row]);
        EXPECT_EQ(tab().status.text, "[09:05:03] Applied Facility Mind/Business preset: " +
                                         std::string(jov::FacilityMindBusinessFocusDirector::kPresetIds[row]));
    }
    // Uses a default-built record, so the presses above have no effect on it and its defaults are
    // pinned too. Real numbers keep their decimal part (35.0, 9.5) and whole ones have none (78,
    // 79, 64), so a field that changes its number type shows up here.
    EXPECT_EQ(facility_mind_payload(jov::FacilityMindFocusGroupRecord{}),
              R"({"businessId":"club-market","businessNetWeekly":35.0,"businessStatus":"active","dayPeriod":"morning",)"
              R"("facilityOpen":true,"focusDirection":"right","focusTargetId":"btn-right","keeperHandling100":78,)"
              R"("marketReputation":79,"petBlockReason":"ready","petLoyalty":64,"presetId":"morning-mind-campus",)"
              R"("previewHour":9.5})");
}

TEST_F(FacilityMindTab, StagingBuildsOnTheCampusUnlessAFootballVenueOrTheCampusShows) {
    struct Row {
        ProjectTemplate loaded;
        ProjectTemplate after;
    };
    const Row rows[] = {
        {ProjectTemplate::BlankSandbox, ProjectTemplate::ClubFacilityCampus},
        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium},
        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage},
        {ProjectTemplate::ClubFacilityCampus, ProjectTemplate::ClubFacilityCampus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.loaded));
        // The template number and the scene are set as a pair; changing one alone would leave the
        // document naming a template that its scene does not show.
        document.current_template = static_cast<std::uint8_t>(row.loaded);
        document.scene = build_project_template(row.loaded, streamer);
        // A marker that a reload would take away (ids start again in a new scene, so it is found by name).
        document.scene.spawn("Stage Marker", Transform64{});
        // Captures the document by reference, so the call after staging searches the scene it
        // holds by then, even when the whole scene was replaced.
        const auto marked = [&] {
            for (const Entity& e : document.scene.entities)
                if (e.name == "Stage Marker") return true;
            return false;
        };
        live_view = true;
        lab::LabStageTarget target = stage_target();
        const std::size_t n = lab::stage_column_lab(facility_mind_steps(mind()), tab().status, target, Language::English);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.after));
        // Staging over a campus that is already loaded must keep it with all that was placed in
        // it, so the marker has to survive in that row as in the two football rows.
        EXPECT_EQ(marked(), row.loaded == row.after);
        EXPECT_FALSE(live_view);
        EXPECT_GT(n, 0u);
        EXPECT_EQ(tab().status.text,
                  "[09:05:03] Staged 3D facility clock beacon, 4 business kiosks, pet pedestal & 5-node focus grid (" +
                      std::to_string(n) + " objs)");
    }
}

TEST_F(FacilityMindTab, AFailedSaveIsReportedAndTheCommandStillQueued) {
    RecordedLink rec;
    rec.save_ok = false;
    EXPECT_FALSE(lab::sync_column_lab(facility_mind_steps(mind()), tab().status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_facility_mind_focus");
    // Compared with the record as it stands after the sync: the failed save neither stops the
    // command nor changes what it carries.
    EXPECT_EQ(rec.commands[0].second, facility_mind_payload(mind().record));
    const auto mind_line = lab::page_status_line(tab().status);
    ASSERT_TRUE(mind_line.has_value());
    // The page line marks a failure twice, with "! " before the time stamp and with the fail
    // colour.
    EXPECT_EQ(mind_line->text, "! [09:05:03] Failed to save workspace");
    EXPECT_EQ(mind_line->colour, lab::kStatusFailColour);

    RecordedLink ok;
    // The status still holds the failure from above, so this also shows that a later success
    // replaces it.
    EXPECT_TRUE(lab::sync_column_lab(facility_mind_steps(mind()), tab().status, ok.link(), Language::English));
    EXPECT_EQ(tab().status.text,
              "[09:05:03] Synced Facility Clock, Mind Evidence, Business & Spatial Focus to live QuorJOV");
    const std::string mind_route = lab::open_column_lab(facility_mind_steps(mind()), tab().status, ok.link(),
                                                        Language::English);
    EXPECT_EQ(mind_route, jov::build_facility_mind_route(mind().record));
    EXPECT_EQ(tab().status.text, "[09:05:03] Opened Facility screen: " + mind_route);
    // The same link took both the sync and the open, so a single route here means that the sync
    // opens none.
    EXPECT_EQ(ok.routes, std::vector<std::string>{mind_route});
}

}  // namespace
}  // namespace quor::editor
