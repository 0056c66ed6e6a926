// The facility lab headless: the floor plan's mapping, hit test and drawing into a recording sink, its texts and
// payloads, and its buttons' rules over the lab's football stage (campus loads and rebuilds, cutaways, the flight,
// the furniture, the tour and the sync with what the link saw).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/facility_tab.h"
#include "engine/world/facility_campus.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace_groups/facility_record.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Cast to the 8-bit type in which the document keeps its template, so the two compare directly.
constexpr std::uint8_t kCampus = static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus);

class FacilityTab : public testing::LabPageTest {
public:
    // Built anew for each call over the fixture's football stage and the workspace's campus group,
    // so a value set through campus() is seen by the next button press.
    FacilityLab lab() { return FacilityLab{*stage_context_.football, features->jov_workspace.facility_campus}; }
    jov::FacilityCampusWorkspaceSnapshot& campus() { return features->jov_workspace.facility_campus; }
    // One visible entity with the roof's tag is enough. False therefore means that every roof
    // entity is hidden, or that the scene has none, as with a template other than the campus.
    bool roof_shown() const {
        for (const Entity& e : document.scene.entities)
            if (e.tag == "FacilityRoof" && e.visible) return true;
        return false;
    }
    // Entities carry their floor in the tag, "FacilityFloor3" for floor 3. A floor counts as shown
    // as soon as one of its entities is visible, so a false result means the whole floor is
    // hidden.
    bool floor_shown(int floor) const {
        const std::string tag = "FacilityFloor" + std::to_string(floor);
        for (const Entity& e : document.scene.entities)
            if (e.tag == tag && e.visible) return true;
        return false;
    }

    // Initialised while the test object is built, which is after the base class and before SetUp.
    LabPageContext stage_context_ = context();  ///< its football stage over the fixture's parts
    // Shared by the calls within one test, so a text from an earlier call stays until another
    // replaces it. Each test gets a new fixture and starts with an empty status.
    lab::LabStatus status_;
};

// 92 m over 92 pixels across; 40 m over 142 pixels down.
constexpr FacilityPlan kMetrePlan{Vec2{0.0f, 0.0f}, 108.0f};

TEST_F(FacilityTab, ThePlanMapsTheWorldInsideItsMarginAndHitsRoomsWithTheirEdges) {
    const std::vector<FacilityRoomSpec> floor1 = facility_rooms_on_floor(1);
    ASSERT_EQ(floor1.size(), 4u);
    const FacilityRoomSpec lounge = *find_facility_room("lower-player-lounge");
    const PlanRect r = facility_room_rect(kMetrePlan, lounge);
    // x -30.5..7.5, z -14..-3.
    EXPECT_FLOAT_EQ(r.min.x, 8.0f + 15.5f);
    // The world's left edge is x -46 and the margin is 8 px. At one pixel a metre the right edge
    // at 7.5 lies 53.5 m in, so it falls on 61.5.
    EXPECT_FLOAT_EQ(r.max.x, 8.0f + 53.5f);
    // Down, 142 pixels cover 40 m from z -20. The edge at z -14 is 6 m in: 6 / 40 x 142 = 21.3,
    // plus the margin 29.3. The one at z -3 is 17 m in and falls on 68.35. Across and down have
    // different scales, so rooms are not drawn in true proportion.
    EXPECT_FLOAT_EQ(r.min.y, 8.0f + 6.0f / 40.0f * 142.0f);
    EXPECT_FLOAT_EQ(r.max.y, 8.0f + 17.0f / 40.0f * 142.0f);
    // The corners of the world: the margin's corners.
    const FacilityPlan plan{Vec2{100.0f, 50.0f}, 300.0f};
    EXPECT_EQ(facility_plan_point(plan, -46.0f, -20.0f), (Vec2{108.0f, 58.0f}));
    // 300 px less both margins leave 284 px across for the 92 m. Down it is 200 - 58 = 142 px, the
    // same as in the narrow plan, so the width changes only the scale across.
    EXPECT_EQ(facility_plan_point(plan, 46.0f, 20.0f), (Vec2{392.0f, 200.0f}));
    // Widths below 260 are raised to 260 and 400 is kept. kMetrePlan is narrower than that because
    // the test builds it directly, which gives easy numbers.
    EXPECT_EQ(facility_plan_width(120.0f), 260.0f);
    EXPECT_EQ(facility_plan_width(400.0f), 400.0f);

    struct Row {
        Vec2 point;
        const char* room;  // none when empty
    };
    const Row rows[] = {
        {r.min, "lower-player-lounge"},                          // top-left edge included
        {r.max, "lower-player-lounge"},                          // bottom-right edge included
        {Vec2{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2}, "lower-player-lounge"},
        {Vec2{r.max.x + 0.01f, r.max.y + 0.01f}, ""},
        {Vec2{2.0f, 2.0f}, ""},  // the margin
    };
    for (const Row& row : rows) {
        // The hit is an index into the list passed in, not a room id, so it has a meaning only
        // together with that same list.
        const std::optional<std::size_t> hit = facility_room_at(kMetrePlan, floor1, row.point);
        if (std::string(row.room).empty()) {
            EXPECT_FALSE(hit.has_value()) << row.point.x << "," << row.point.y;
        } else {
            ASSERT_TRUE(hit.has_value()) << row.room;
            EXPECT_EQ(floor1[*hit].id, row.room);
        }
    }
}

TEST_F(FacilityTab, ThePlanDrawsFocusHoverAndRestAndLabelsOnlyWideRooms) {
    const std::vector<FacilityRoomSpec> rooms = facility_rooms_on_floor(1);
    std::size_t lounge = 0, other = 1;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].id == "lower-player-lounge") lounge = i;
    // Focus and hover must fall on two different rooms for their colours to be told apart. If the
    // lounge turns out to be at index 1, the hovered room moves to index 0.
    if (other == lounge) other = 0;
    RecordingDrawSink sink;
    // The focused room is given by its id and the hovered one by its index in rooms.
    draw_facility_floor_plan(sink, kMetrePlan, rooms, "lower-player-lounge", other, Language::English);

    const auto fills = sink.of(DrawOp::RectFilled);
    // The fills come in a fixed order: background, corridor, stair annex, then one for each room
    // in list order. The checks below reach a room's fill as 3 + i, so another fixed fill would
    // shift them all.
    ASSERT_EQ(fills.size(), 3u + rooms.size());
    EXPECT_EQ(fills[0].colour, (Rgba8{8, 19, 32, 230}));
    EXPECT_EQ(fills[0].rounding, 8.0f);
    EXPECT_EQ(fills[0].points[1], (Vec2{108.0f, 158.0f}));
    EXPECT_EQ(fills[1].colour, (Rgba8{42, 60, 82, 175}));  // the corridor, x -31..31
    // The corridor starts at x -31, which is 15 m from the world's left edge and so 15 px inside
    // the margin.
    EXPECT_FLOAT_EQ(fills[1].points[0].x, 8.0f + 15.0f);
    EXPECT_EQ(fills[2].colour, (Rgba8{90, 120, 155, 160}));  // the stair annex
    const DrawCommand* stair = sink.find_text("STAIR");
    ASSERT_NE(stair, nullptr);
    // Beside the annex's left edge, moved left so that it ends 3 px inside the plan's right edge.
    EXPECT_LT(108.0f - 3.0f - sink.text_size("STAIR").x, fills[2].points[0].x + 3.0f);
    // Two places compete for the label: 3 px inside the annex, and the one that ends 3 px before
    // the plan's right edge. The smaller x wins, and the line above makes sure that the second is
    // the smaller one here.
    EXPECT_EQ(stair->points[0], (Vec2{108.0f - 3.0f - sink.text_size("STAIR").x, fills[2].points[0].y + 4.0f}));
    {  // a plan wide enough keeps it 3 px inside the annex
        RecordingDrawSink wide;
        draw_facility_floor_plan(wide, FacilityPlan{Vec2{0.0f, 0.0f}, 400.0f}, rooms, "", std::nullopt, Language::English);
        const auto wide_fills = wide.of(DrawOp::RectFilled);
        ASSERT_GE(wide_fills.size(), 3u);
        ASSERT_NE(wide.find_text("STAIR"), nullptr);
        EXPECT_EQ(wide.find_text("STAIR")->points[0],
                  (Vec2{wide_fills[2].points[0].x + 3.0f, wide_fills[2].points[0].y + 4.0f}));
    }

    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const DrawCommand& fill = fills[3 + i];
        // The fill's opacity tells the state: 180 for the focused room, 140 for the hovered one,
        // 88 for the rest.
        const std::uint8_t alpha = i == lounge ? 180 : (i == other ? 140 : 88);
        EXPECT_EQ(fill.colour.a, alpha) << rooms[i].id;
        // color_hex holds red above its lowest 16 bits, so the shift moves it down and the cast
        // keeps 8 bits: 0x2FA84C gives 0x2F.
        EXPECT_EQ(fill.colour.r, static_cast<std::uint8_t>(rooms[i].color_hex >> 16));
        EXPECT_EQ(fill.rounding, 3.0f);
    }
    const auto outlines = sink.of(DrawOp::Rect);
    // One outline comes before those of the rooms, so a room's outline is at 1 + i where its fill
    // is at 3 + i.
    ASSERT_EQ(outlines.size(), 1u + rooms.size());
    EXPECT_EQ(outlines[1 + lounge].colour, (Rgba8{255, 255, 255, 245}));
    EXPECT_EQ(outlines[1 + lounge].thickness, 2.0f);
    EXPECT_EQ(outlines[1 + other].colour.a, 220);
    EXPECT_EQ(outlines[1 + other].thickness, 1.0f);
    // At a pixel a metre only the 38 m lounge is wider than 34 pixels; its label is cut to what fits in it
    // (4 letters of 7 px in 38 - 2 x 3).
    std::vector<std::string> labels = sink.texts();
    // Relies on the stair's label being drawn before the rooms' labels. The list cannot be empty,
    // since that label was found above.
    labels.erase(labels.begin());  // the stair
    EXPECT_EQ(labels, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(sink.find_text("Play")->colour, (Rgba8{240, 250, 255, 235}));

    // Without the clear the focused fill of the first drawing, with its alpha of 180, would still
    // be recorded and fail the last check of this test.
    sink.clear();
    draw_facility_floor_plan(sink, kMetrePlan, rooms, "", std::nullopt, Language::Turkish);
    EXPECT_NE(sink.find_text("MERD"), nullptr);
    EXPECT_NE(sink.find_text("Oyun"), nullptr);
    // No room is focused in this drawing, so no fill may have the focus opacity. The three fixed
    // fills pass as well, with 230, 175 and 160.
    for (const DrawCommand& fill : sink.of(DrawOp::RectFilled)) EXPECT_NE(fill.colour.a, 180);
}

// Every floor's plan, at the narrowest width the tab gives it and wider, in both languages, with letters as wide
// as the studio's font draws them: each room label lies inside its room, and no two labels overlap.
TEST_F(FacilityTab, RoomLabelsStayInsideTheirRoomsAndApart) {
    struct Box {
        Vec2 min;
        Vec2 max;
    };
    // The comparisons are strict, so boxes that only touch along an edge do not count as
    // overlapping.
    const auto overlap = [](const Box& a, const Box& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    std::size_t labels_seen = 0;
    for (const FacilityFloorButton& floor : facility_floor_buttons())
        for (const float width : {260.0f, 420.0f, 900.0f})
            for (const Language lang : {Language::English, Language::Turkish}) {
                const std::vector<FacilityRoomSpec> rooms = facility_rooms_on_floor(floor.floor);
                const FacilityPlan plan{Vec2{10.0f, 20.0f}, width};
                RecordingDrawSink sink(8.0f, 15.0f);  // DejaVu Sans 15 px: about 8 px a letter
                draw_facility_floor_plan(sink, plan, rooms, "", std::nullopt, lang);
                std::vector<Box> boxes;
                for (const DrawCommand& text : sink.of(DrawOp::Text)) {
                    // Labels are recognised by their colour alone, which keeps the stair's text
                    // out. If the room label colour changes, this line has to change with it.
                    if (text.colour != Rgba8{240, 250, 255, 235}) continue;  // room labels only
                    const Vec2 size = sink.text_size(text.text);
                    const Box box{text.points[0], Vec2{text.points[0].x + size.x, text.points[0].y + size.y}};
                    // A recorded text does not say which room it belongs to, so the check asks
                    // whether some room of the floor holds the whole box, edges included.
                    const bool inside_a_room = std::any_of(rooms.begin(), rooms.end(), [&](const FacilityRoomSpec& room) {
                        const PlanRect r = facility_room_rect(plan, room);
                        return box.min.x >= r.min.x && box.max.x <= r.max.x && box.min.y >= r.min.y && box.max.y <= r.max.y;
                    });
                    EXPECT_TRUE(inside_a_room) << text.text << " on floor " << floor.floor << " at " << width;
                    // Each label is compared with those before it and added afterwards, so every
                    // pair of one drawing is tested once. The list starts empty for each drawing.
                    for (const Box& other : boxes)
                        EXPECT_FALSE(overlap(box, other)) << text.text << " on floor " << floor.floor << " at " << width;
                    boxes.push_back(box);
                    ++labels_seen;
                }
            }
    // If the colour filter let nothing through, the loops would pass without checking a label;
    // this count rules that out.
    EXPECT_GT(labels_seen, 20u);
}

TEST_F(FacilityTab, LabelsAreCutAtACharacterAndTheTooltipShowsTheRoomsSize) {
    FacilityRoomSpec room = *find_facility_room("owner-office");
    struct Row {
        const char* label;
        const char* cut;
    };
    // The limit is 12 bytes of UTF-8, not 12 letters. "Oyuncu Odası" has 12 letters but 13 bytes,
    // because "ı" takes two; a cut after byte 12 would split it, so the whole letter goes and 11
    // bytes remain.
    const Row rows[] = {
        {"Oyuncu Odası", "Oyuncu Odas"},  // byte 12 lies inside "ı"
        {"Gym", "Gym"},
        {"Abcdefghijkl", "Abcdefghijkl"},
        {"Abcdefghijklm", "Abcdefghijkl"},
        {"", ""},
    };
    for (const Row& row : rows) {
        // Only the Turkish label of this copied room is replaced, so the label has to be asked for
        // in Turkish.
        room.label_tr = row.label;
        EXPECT_EQ(facility_plan_label(room, Language::Turkish), row.cut) << row.label;
    }
    // The size comes from the room's extent: x -30.5 to 7.5 is 38 m and z -14 to -3 is 11 m. The
    // height is that of floor 1, 3.46 m.
    EXPECT_EQ(facility_room_tooltip(*find_facility_room("lower-player-lounge"), Language::English),
              "Player Games Lounge (y=3.46m · 38x11m)");
    EXPECT_EQ(facility_room_tooltip(*find_facility_room("owner-office"), Language::Turkish),
              "Başkanlık Ofisi / Odanız (y=0.00m · 12x12m)");
}

TEST_F(FacilityTab, TheMinigamePreviewTheUpgradeLinesAndTheirColours) {
    struct Preview {
        const char* id;
        bool tr;
        const char* shown;
    };
    // An id is matched with its letter case: the capitalised form of a known station is not
    // recognised and is shown as it was given.
    const Preview previews[] = {
        {"lower-lounge-foosball", false, "Foosball"},
        {"lower-lounge-foosball", true, "Langırt"},
        {"billiards", false, "Billiards"},  // a short id names its station too
        {"Lower-Lounge-Foosball", false, "Lower-Lounge-Foosball"},
        {"", false, ""},
    };
    for (const Preview& p : previews) EXPECT_EQ(facility_minigame_preview(p.id, language_of(p.tr)), p.shown) << p.id;

    const auto& upgrades = all_career_facility_upgrades();
    const CareerFacilityUpgradeSpec& first = upgrades[0];
    char expected[160];
    // Category and label are padded on the right to 8 and 26 characters and the cost on the left
    // to 6, so that the lines form columns. The texts pass through std::string because %s needs a
    // terminated string.
    std::snprintf(expected, sizeof expected, "[%-8s] %-26s  %6d€", std::string(first.category).c_str(),
                  std::string(first.label_en).c_str(), static_cast<int>(first.cost));
    EXPECT_EQ(facility_upgrade_line(first, Language::English), expected);
    EXPECT_EQ(facility_upgrade_line(first, Language::English).rfind("[" + std::string(first.category), 0), 0u);
    EXPECT_EQ(facility_upgrade_colour("tesis"), (lab::LabColour{0.34f, 0.94f, 0.68f, 1.0f}));
    EXPECT_EQ(facility_upgrade_colour("personel"), (lab::LabColour{0.46f, 0.80f, 1.0f, 1.0f}));
    EXPECT_EQ(facility_upgrade_colour("moral"), (lab::LabColour{0.98f, 0.78f, 0.36f, 1.0f}));
    EXPECT_EQ(facility_upgrade_colour(""), (lab::LabColour{0.98f, 0.78f, 0.36f, 1.0f}));
}

TEST_F(FacilityTab, ThePayloadsCarryTheirKeysInByteOrder) {
    jov::FacilityCampusWorkspaceSnapshot c;
    c.unlocked_floors = 3;
    c.active_floor = 2;
    c.cutaway_floor = 1;
    c.president_office_tier = "ultra";
    // The id is gym followed by a double quote, an apostrophe and a backslash. In the payload the
    // quote and the backslash gain a backslash each, and the apostrophe stays as it is.
    c.focus_room_id = "gym\"'\\";
    c.active_minigame_id = "lower-lounge-darts";
    EXPECT_EQ(facility_tour_payload(c), R"({"activeFloor":2,"focusRoomId":"gym\"'\\"})");
    // The focus room set above does not reach this payload: it names the lounge, whatever room the
    // group holds.
    EXPECT_EQ(facility_minigame_payload(c),
              R"({"activeMinigameId":"lower-lounge-darts","focusRoomId":"lower-player-lounge","includeActivity":true})");
    EXPECT_EQ(facility_campus_payload(c),
              R"({"activeFloor":2,"activeMinigameId":"lower-lounge-darts","cutawayFloor":1,"focusRoomId":"gym\"'\\",)"
              R"("presidentOfficeTier":"ultra","unlockedFloors":3})");
}

TEST_F(FacilityTab, FloorsCutawaysAndRebuildsReachTheSceneOnlyWhenTheCampusShows) {
    // Without the campus only the group changes.
    load_template(ProjectTemplate::FootballStadium);
    const std::size_t stadium = document.scene.entities.size();
    // One press sets both the active floor and the cutaway floor, and it does so without a campus
    // in the scene.
    press_facility_floor(lab(), 3);
    press_facility_office_tier(lab(), "ultra");
    EXPECT_EQ(campus().active_floor, 3);
    EXPECT_EQ(campus().cutaway_floor, 3);
    EXPECT_EQ(campus().president_office_tier, "ultra");
    // The same number of entities shows that neither press built anything into the stadium.
    EXPECT_EQ(document.scene.entities.size(), stadium);
    EXPECT_NE(document.current_template, kCampus);

    struct Row {
        int floor;
        bool roof;
        bool floor3, roof_visible;
    };
    // Floor 3 is the top one. With it pressed, show_roof decides about the roof; with floor 1
    // pressed, everything above is cut away, so floor 3 is hidden and the roof too, although
    // show_roof is set.
    const Row rows[] = {{3, false, true, false}, {3, true, true, true}, {1, true, false, false}};
    load_facility_campus(lab(), status_, Language::English);
    for (const Row& row : rows) {
        // Set before the press, because it is the press that applies the flag to the scene.
        campus().show_roof = row.roof;
        press_facility_floor(lab(), row.floor);
        EXPECT_EQ(campus().active_floor, row.floor);
        EXPECT_EQ(floor_shown(3), row.floor3) << row.floor << row.roof;
        EXPECT_EQ(roof_shown(), row.roof_visible) << row.floor << row.roof;
    }
    // A rebuild replaces the scene: a placed prop is gone afterwards.
    const std::uint64_t prop = spawn_facility_prop(lab(), 0, status_, Language::English);
    ASSERT_NE(document.scene.get(prop), nullptr);
    const std::size_t with_prop = document.scene.entities.size();
    press_facility_office_tier(lab(), "basic");
    EXPECT_EQ(campus().president_office_tier, "basic");
    EXPECT_LT(document.scene.entities.size(), with_prop);
    // The cutaway slider's floor is taken as it is.
    campus().cutaway_floor = 0;
    campus().show_roof = false;
    // The last floor pressed was 1, so a cut that followed the floor button would still show floor
    // 1. With the slider's 0 only the ground floor is left.
    recut_facility_campus(lab());
    EXPECT_TRUE(floor_shown(0));
    EXPECT_FALSE(floor_shown(1));
}

TEST_F(FacilityTab, ARoomClickLoadsTheCampusFirstAndQuotesTheLabelInTheStudioLanguage) {
    struct Row {
        bool tr;
        const char* room;
        const char* message;
    };
    const Row rows[] = {
        {false, "lower-player-lounge", "✓ Flew 3D camera to room: Player Games Lounge (09:05:03)"},
        {true, "owner-office", "✓ 3B kamera odaya uçtu: Başkanlık Ofisi / Odanız (09:05:03)"},
    };
    for (const Row& row : rows) {
        // The stadium is loaded again for each row, so every click has to bring in the campus by
        // itself before it can fly to the room.
        load_template(ProjectTemplate::FootballStadium);
        ASSERT_TRUE(click_facility_room(lab(), row.room, status_, language_of(row.tr)));
        EXPECT_EQ(document.current_template, kCampus);
        EXPECT_EQ(campus().focus_room_id, row.room);
        EXPECT_TRUE(viewport.camera_flight.active);
        EXPECT_EQ(status_.text, row.message);
        EXPECT_TRUE(status_.ok);
    }
    // Cleared so that the empty text below proves that an unknown room leaves the status
    // untouched.
    status_ = {};
    EXPECT_FALSE(click_facility_room(lab(), "no-room", status_, Language::English));
    EXPECT_EQ(status_.text, "");
}

TEST_F(FacilityTab, LoadAndFurnitureReportAndPlaceInTheFocusRoomOrTheLobby) {
    load_facility_campus(lab(), status_, Language::English);
    EXPECT_EQ(status_.text, "✓ Loaded 4-story 33-room 3D club campus (" +
                                std::to_string(document.scene.entities.size()) + " entities · 09:05:03)");
    // Loading over a campus that is already shown goes through and reports again. The expected
    // number is read from the scene after the load.
    load_facility_campus(lab(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ 4-katlı 33 odalı 3B kulüp kampüsü yüklendi (" +
                                std::to_string(document.scene.entities.size()) + " varlık · 09:05:03)");

    struct Row {
        const char* focus;
        int active_floor;
        std::size_t button;
        float x, z;
        int floor;
        const char* message;
    };
    // A known focus room decides both place and floor, whatever floor is active: the lounge spans
    // x -30.5 to 7.5 and z -14 to -3, so its middle is (-11.5, -8.5), on floor 1 although 0 is
    // active. An unknown room falls back to the lobby's spot on the active floor, here 2.
    const Row rows[] = {
        {"gym", 2, 0, -8.0f, -9.5f, 0, "✓ Spawned 3D facility prop: Table (09:05:03)"},
        {"nowhere", 2, 4, -17.0f, 9.5f, 2, "✓ Spawned 3D facility prop: Trophy Case (09:05:03)"},
        {"lower-player-lounge", 0, 1, -11.5f, -8.5f, 1, "✓ Spawned 3D facility prop: Sofa (09:05:03)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.focus);
        // From another template the campus is loaded first.
        load_template(ProjectTemplate::FootballStadium);
        campus().focus_room_id = row.focus;
        campus().active_floor = row.active_floor;
        const std::uint64_t id = spawn_facility_prop(lab(), row.button, status_, Language::English);
        EXPECT_EQ(document.current_template, kCampus);
        const Entity* prop = document.scene.get(id);
        ASSERT_NE(prop, nullptr);
        EXPECT_FLOAT_EQ(static_cast<float>(prop->transform.position.x), row.x);
        EXPECT_FLOAT_EQ(static_cast<float>(prop->transform.position.z), row.z);
        // The prop carries its floor's tag, the same kind that floor_shown looks for.
        EXPECT_EQ(prop->tag, "FacilityFloor" + std::to_string(row.floor));
        EXPECT_EQ(document.selected_entity, id);
        // The new prop replaces the earlier selection: it is the selected entity and the only one
        // in the multiple selection.
        EXPECT_EQ(document.multi_selection, std::vector<std::uint64_t>{id});
        EXPECT_EQ(status_.text, row.message);
    }
    // Five buttons exist, 0 to 4. An index past them places nothing and returns 0 instead of an
    // entity's id.
    EXPECT_EQ(spawn_facility_prop(lab(), 5, status_, Language::English), 0u);  // past the buttons
}

TEST_F(FacilityTab, TheTourButtonsSaveQueueAndShowTheirRoutes) {
    campus().focus_room_id = "gym";
    campus().active_floor = 0;
    campus().active_minigame_id = "lower-lounge-billiards";
    struct Row {
        bool minigame;
        bool save_ok;
        const char* route;
        std::string payload;
        const char* message;
    };
    // The payloads are worked out here, before a tour is opened, so the comparison below also
    // fails if opening one changes the group's values.
    const Row rows[] = {
        {false, true, "index.html#team-facility?from=studio&room=gym", facility_tour_payload(campus()),
         "✓ Opened QuorJOV 3D facility tour: index.html#team-facility?from=studio&room=gym (09:05:03)"},
        // The deep link carries the group's own focus room, the payload always the lounge.
        {true, false, "index.html#team-facility?from=studio&room=gym&activity=lower-lounge-billiards",
         facility_minigame_payload(campus()),
         "✓ Opened minigame deep-link: index.html#team-facility?from=studio&room=gym&activity=lower-lounge-billiards "
         "(09:05:03)"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        const std::string route = open_facility_tour(lab(), rec.link(), row.minigame, status_, Language::English);
        EXPECT_EQ(route, row.route);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        // Both buttons queue the same command; the payload alone tells a plain tour from a
        // minigame.
        EXPECT_EQ(rec.commands[0].first, "open_facility_tour");
        EXPECT_EQ(rec.commands[0].second, row.payload);
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
        EXPECT_EQ(status_.text, row.message);
        // This holds in the second row too, where the save fails: the tour still queues its
        // command, opens its route and reports success.
        EXPECT_TRUE(status_.ok);
    }
}

TEST_F(FacilityTab, TheSyncReportsTheSaveAndTheQueue) {
    struct Row {
        bool save_ok, queue_ok;
        bool ok;
        const char* message;
    };
    // The status is ok only when both the save and the queue succeed. A failed save has a text of
    // its own, while a refused command keeps the success text and adds a remark to it.
    const Row rows[] = {
        {true, true, true, "✓ Synced facility campus settings to QuorJOV (09:05:03)"},
        {false, true, false, "✗ Failed to write workspace (09:05:03)"},
        {true, false, false, "✓ Synced facility campus settings to QuorJOV · command not queued (09:05:03)"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.queue_ok = row.queue_ok;
        // The return value follows the save alone, so it is true in the last row although the
        // status is not ok there.
        EXPECT_EQ(sync_facility_campus(lab(), rec.link(), status_, Language::English), row.save_ok);
        EXPECT_EQ(rec.saves, 1);
        // The recording link keeps no command that it refuses, so an empty list is expected in
        // that case.
        EXPECT_EQ(rec.commands.size(), row.queue_ok ? 1u : 0u);
        if (row.queue_ok) {
            EXPECT_EQ(rec.commands[0].first, "apply_facility_campus");
            EXPECT_EQ(rec.commands[0].second, facility_campus_payload(campus()));
        }
        EXPECT_EQ(status_.ok, row.ok);
        EXPECT_EQ(status_.text, row.message);
        // Unlike the tour buttons, the sync shows no screen.
        EXPECT_TRUE(rec.routes.empty());
    }
    RecordedLink rec;
    rec.save_ok = false;
    sync_facility_campus(lab(), rec.link(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✗ Çalışma alanı diske yazılamadı (09:05:03)");
}

}  // namespace
}  // namespace quor::editor
