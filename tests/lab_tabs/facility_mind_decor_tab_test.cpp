// The facility decor and name guard column tab headless (floors, accessories, morale bands, locale, payload) and its
// stage onto the campus unless a football venue (or the campus itself) is loaded; the facility mind lab's rules are in
// facility_mind_tab_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "editor/lab_tabs/facility_decor_tab.h"
#include "editor/labs/facility_decor_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// The document keeps its loaded template as an 8-bit number, so the enumerators of the staging
// table are cast before they are compared with it.
constexpr std::uint8_t tpl(ProjectTemplate t) { return static_cast<std::uint8_t>(t); }

class FacilityColumnTabs : public testing::LabPageTest {
public:
    labs::FacilityDecorModule& decor_module() { return lab<labs::FacilityDecorModule>(); }
    FacilityDecorTabState& decor_tab() { return decor_module().tab; }
    // Each call builds a new lab value over the same director and workspace record. The tests
    // write through one such value and read through the next, so they count on the lab referring
    // to both and holding no copy.
    FacilityDecorLab decor() {
        return FacilityDecorLab{decor_module().director, features->jov_workspace.facility_decor_lineup};
    }
};

TEST_F(FacilityColumnTabs, PresetsReportAndThePayloadCarriesItsKeysInByteOrder) {
    for (std::size_t row = 0; row < 4; ++row) {
        // The press alone brings the preset into the workspace record; no copy_config stands
        // between it and the checks. The buttons are numbered in the order of kPresetIds.
        lab::press_column_preset(facility_decor_steps(decor()), decor_tab().status, row, Language::Turkish);
        EXPECT_EQ(decor().record.config.preset_id, jov::FacilityDecorLineupGuardDirector::kPresetIds[row]);
        EXPECT_EQ(decor_tab().status.text,
                  "[09:05:03] Tesis Dekor & İsim Kalkanı profili yüklendi: " +
                      std::string(jov::FacilityDecorLineupGuardDirector::kPresetIds[row]));
    }
    // Reads a default-built workspace, not the one the presses changed, so the text also pins the
    // record's default values. The floor height is 7.76 held as a 32-bit float and written out as
    // a double, hence 7.760000228881836.
    EXPECT_EQ(facility_decor_payload(jov::JovProjectWorkspace{}.facility_decor_lineup),
              R"({"accessoryId":"luxury-executive-computer","accessoryPriceEur":4800,"moneyLocale":"tr",)"
              R"("moraleArrow":"strong_up","moraleValue":88,"nameFingerprint":"00000000",)"
              R"("nearestFloorY":7.760000228881836,"placementFits":true,"presetId":"executive-suite-desk",)"
              R"("surfaceId":"president-executive"})");
}

TEST_F(FacilityColumnTabs, TheDecorProbeAccessoryMoraleAndLocaleReachLineAndGroup) {
    // An edit through c reaches the director at once, while the record has to be brought up to
    // date with copy_config before it is read.
    jov::FacilityDecorLineupConfig& c = decor().director.config;
    struct Probe {
        double y;
        const char* shown;  // the floor the probe finds
    };
    // The probe finds the nearest floor, not the one below it: 5.0 lies 1.54 m from 3.46 and 2.76
    // m from 7.76, so it gives 3.46; 9.9 lies 2.14 m above 7.76 but 1.86 m below 11.76, so it
    // gives the upper one.
    const Probe probes[] = {{5.0, "FloorY:3.46m"}, {9.9, "FloorY:11.76m"}, {0.0, "FloorY:0.00m"}};
    for (const Probe& p : probes) {
        c.probe_world_y = p.y;
        lab::copy_config(decor().director, decor().record);
        // The group holds the probe's height as set, as a 32-bit float; the line shows the floor it finds.
        EXPECT_EQ(std::get<double>(jov::group_value(jov::row_named(jov::kFacilityDecorConfigFields, "probeWorldY"),
                                                    decor().record.config)),
                  static_cast<double>(static_cast<float>(p.y)))
            << p.y;
        // The config itself keeps the double; it is the value read through the field table that is
        // rounded, 9.9 becoming about 9.8999996.
        EXPECT_EQ(decor().record.config.probe_world_y, p.y);
        // rfind from position 0 can match at index 0 alone, so this asks whether the line starts
        // with the text.
        EXPECT_EQ(facility_decor_summary(decor().director).rfind(p.shown, 0), 0u) << p.y;
    }
    // An accessory the catalogue does not know shows and sends the catalogue's first.
    c.accessory_id = "gold-plated-throne";
    lab::copy_config(decor().director, decor().record);
    const jov::FacilityDeskAccessorySpec& first = jov::all_facility_desk_accessories().front();
    EXPECT_EQ(decor().record.shown.accessory_id, first.id);
    EXPECT_EQ(decor().record.shown.accessory_price_eur, first.price_eur);
    EXPECT_TRUE(contains(facility_decor_summary(decor().director), "Decor:" + first.id + " (€"));

    struct Morale {
        int value;
        const char* arrow;
    };
    // With the two checks after the loop these fix both edges from either side: 24 is strong_down
    // and 25 is not, 79 is strong_up and 78 is not.
    const Morale bands[] = {{24, "strong_down"}, {79, "strong_up"}};
    for (const Morale& m : bands) {
        c.morale_value = m.value;
        lab::copy_config(decor().director, decor().record);
        EXPECT_EQ(decor().record.shown.morale_arrow, m.arrow) << m.value;
        EXPECT_EQ(decor().record.config.morale_value, m.value);
    }
    EXPECT_NE(jov::evaluate_facility_morale_arrow(25).arrow, "strong_down");
    EXPECT_NE(jov::evaluate_facility_morale_arrow(78).arrow, "strong_up");

    c.language = "zh";
    lab::copy_config(decor().director, decor().record);
    EXPECT_EQ(decor().record.config.language, "zh");  // as entered
    const std::string line = facility_decor_summary(decor().director);
    // "Locale:zh-CN" is 12 bytes long, so this is an ends-with check: the line spells out the full
    // locale where the config keeps "zh".
    EXPECT_EQ(line.substr(line.size() - 12), "Locale:zh-CN");
    EXPECT_EQ(decor().record.shown.name_fingerprint, jov::generated_name_fingerprint_hex(c.name_sample));
}

TEST_F(FacilityColumnTabs, StagingBuildsOnTheCampusUnlessAFootballVenueOrTheCampusShows) {
    struct Row {
        ProjectTemplate loaded;
        ProjectTemplate after;
    };
    // The blank sandbox is the one template that gets replaced. In the other rows loaded equals
    // after, which the marker check below uses as the sign that no reload may happen.
    const Row rows[] = {
        {ProjectTemplate::BlankSandbox, ProjectTemplate::ClubFacilityCampus},
        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium},
        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage},
        {ProjectTemplate::ClubFacilityCampus, ProjectTemplate::ClubFacilityCampus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.loaded));
        load(row.loaded);
        // A marker that a reload would take away (ids start again in a new scene, so it is found by name).
        document.scene.spawn("Stage Marker", Transform64{});
        const auto marked = [&] {
            for (const Entity& e : document.scene.entities)
                if (e.name == "Stage Marker") return true;
            return false;
        };
        // Starts as true so that the false expected below can come from the staging alone.
        live_view = true;
        lab::LabStageTarget again = stage_target();
        const std::size_t m = lab::stage_column_lab(facility_decor_steps(decor()),
                                                    decor_tab().status, again, Language::English);
        EXPECT_EQ(document.current_template, tpl(row.after));
        EXPECT_EQ(marked(), row.loaded == row.after);
        EXPECT_FALSE(live_view);
        // The expected status is built from m itself, so a count of zero would pass there
        // unnoticed without this check.
        EXPECT_GT(m, 0u);
        EXPECT_EQ(decor_tab().status.text,
                  "[09:05:03] Staged 3D 4-floor slabs, desk accessory, morale arrow & XI slots (" + std::to_string(m) +
                      " objs)");
    }
}

TEST_F(FacilityColumnTabs, AFailedSaveIsReportedAndTheCommandStillQueued) {
    RecordedLink rec;
    rec.save_ok = false;
    EXPECT_FALSE(lab::sync_column_lab(facility_decor_steps(decor()),
                                      decor_tab().status, rec.link(), Language::Turkish));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_facility_decor_lineup");
    EXPECT_EQ(rec.commands[0].second, facility_decor_payload(decor().record));
    EXPECT_EQ(decor_tab().status.text, "[09:05:03] Workspace diske yazılamadı");

    RecordedLink ok;
    // The route has no literal to match; the returned value, the status text and the route the
    // link recorded must agree with each other.
    const std::string decor_route = lab::open_column_lab(facility_decor_steps(decor()),
                                                         decor_tab().status, ok.link(), Language::English);
    EXPECT_EQ(decor_tab().status.text, "[09:05:03] Opened Facility Decor: " + decor_route);
    EXPECT_EQ(ok.routes, std::vector<std::string>{decor_route});
}

}  // namespace
}  // namespace quor::editor
