// The club facility campus in the studio scene: the build options taken from the facility group (floors held to
// their range, cutaway and roof, kit colours), the camera, selection and bookmarks a load leaves, a load repeated
// leaving the scene as once, and the camera's flight to a room with its cutaway and eased path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "engine/render/camera.h"
#include "engine/world/facility_campus.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {
namespace {

// The document keeps its current template as a byte, so the enum value is cast here once to be
// compared with it directly.
constexpr std::uint8_t kCampus = static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus);

// Each test starts from a fresh EditorState, so nothing one test loads or selects reaches the
// next. The helpers below read the scene anew at each call and hand back plain copies, which lets
// a test take a reading, act, and compare it with a second one.
class FacilityCampusScene : public ::testing::Test {
protected:
    // The flight's label is compared with the room's English label, so the language is fixed
    // before a test does anything.
    FacilityCampusScene() { state.language = Language::English; }

    // A reference into the live state, not a copy: values written through it are what the next
    // load builds from, and values read afterwards show what a flight wrote back. A test that
    // needs the earlier values has to copy the group first.
    jov::FacilityCampusWorkspaceSnapshot& campus() { return state.features.jov_workspace.facility_campus; }

    /// The floors built ("FacilityFloor<n>" tags present).
    std::set<int> floors_built() const {
        // The floor is the tag's last character alone, so "FacilityFloor3" gives 3. This holds for
        // one-digit floors only: a floor 10 would be read as 0. The set folds the many entities of
        // one floor into a single number.
        std::set<int> floors;
        for (const Entity& e : state.document.scene.entities)
            if (e.tag.rfind("FacilityFloor", 0) == 0) floors.insert(e.tag.back() - '0');
        return floors;
    }
    /// The floors with a visible entity, and whether any roof entity shows.
    std::set<int> floors_shown() const {
        // One visible entity is enough for a floor to count, so a floor hidden only in part still
        // appears here.
        std::set<int> floors;
        for (const Entity& e : state.document.scene.entities)
            if (e.visible && e.tag.rfind("FacilityFloor", 0) == 0) floors.insert(e.tag.back() - '0');
        return floors;
    }
    // False both when the roof is hidden and when no roof entity exists, so a false result does
    // not prove that a roof was built and then cut away.
    bool roof_shown() const {
        bool any = false;
        for (const Entity& e : state.document.scene.entities)
            if (e.tag == "FacilityRoof") any = any || e.visible;
        return any;
    }
    // Entities without a tag are counted under the empty key, so the counts add up to the whole
    // scene and two equal maps also mean equal entity totals.
    std::map<std::string, std::size_t> tag_counts() const {
        std::map<std::string, std::size_t> counts;
        for (const Entity& e : state.document.scene.entities) ++counts[e.tag];
        return counts;
    }
    // The flags go by position in the entity list, so two results compare meaningfully only while
    // no entity has been added, removed or moved between them.
    std::vector<bool> visibility() const {
        std::vector<bool> v;
        for (const Entity& e : state.document.scene.entities) v.push_back(e.visible);
        return v;
    }

    EditorState state;
};

TEST_F(FacilityCampusScene, TheGroupsFloorsCutawayAndRoofShapeTheCampus) {
    // `unlocked` and `cutaway` are the raw options, out of range in some rows; `built` and `shown`
    // are what is expected once they have been held to their range.
    struct Row {
        int unlocked, cutaway;
        bool roof;
        std::set<int> built, shown;
        bool roof_visible;
    };
    // Cutting away hides floors but does not remove them: with cutaway -5 held to 0, all four
    // floors are built and floor 0 alone shows. A cutaway of 4 lies above the top floor, 3, and so
    // hides nothing.
    const Row rows[] = {
        {0, 4, false, {0}, {0}, false},               // held up to one floor
        {9, 4, false, {0, 1, 2, 3}, {0, 1, 2, 3}, false},  // held down to four
        {4, 2, true, {0, 1, 2, 3}, {0, 1, 2}, false},  // the roof shows only from floor 3 up
        {4, 3, true, {0, 1, 2, 3}, {0, 1, 2, 3}, true},
        {4, -5, false, {0, 1, 2, 3}, {0}, false},      // cutaway held to 0..4
        {2, 4, false, {0, 1}, {0, 1}, false},
    };
    // The rows share one state, so each load must also clear the campus before it: floors 2 and 3
    // left over from the fifth row would fail the last one, which expects floors 0 and 1.
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.unlocked << "/" << row.cutaway << "/" << row.roof);
        campus().unlocked_floors = row.unlocked;
        campus().cutaway_floor = row.cutaway;
        campus().show_roof = row.roof;
        load_club_facility_campus_3d(football_stage(state), nullptr);
        EXPECT_EQ(state.document.current_template, kCampus);
        EXPECT_EQ(floors_built(), row.built);
        EXPECT_EQ(floors_shown(), row.shown);
        EXPECT_EQ(roof_shown(), row.roof_visible);
        // The group itself keeps what it held.
        EXPECT_EQ(campus().unlocked_floors, row.unlocked);
        // In the fifth row this still reads -5 although the build used 0: the held value is used
        // for building and not written back.
        EXPECT_EQ(campus().cutaway_floor, row.cutaway);
    }
}

TEST_F(FacilityCampusScene, ALoadFramesTheCampusSelectsTheManagerAloneAndEndsTheLiveView) {
    state.load_template(ProjectTemplate::FootballStadium);
    // A selection of the stadium: its ids would alias the campus's new entities.
    ASSERT_GE(state.document.scene.entities.size(), 3u);
    // One entity selected and two more toggled in make a selection of three, so a load that only
    // replaced the primary selection would leave old ids in the list.
    state.select_single(state.document.scene.entities[0].id);
    state.toggle_multi_select(state.document.scene.entities[1].id);
    state.toggle_multi_select(state.document.scene.entities[2].id);
    state.session.live_view = true;
    state.features.match_demo_enabled = true;
    state.fly_to_bookmark(2);
    ASSERT_TRUE(state.viewport.camera_flight.active);

    load_club_facility_campus_3d(football_stage(state), nullptr);
    EXPECT_FALSE(state.session.live_view);
    EXPECT_FALSE(state.features.match_demo_enabled);
    EXPECT_FALSE(state.viewport.camera_flight.active);
    const ViewportCamera& c = state.viewport.camera;
    // Exact comparison is meant here: the load sets these values outright, with no arithmetic that
    // could round them. Yaw and pitch need the float suffix, as 0.42 as a double differs from
    // 0.42f.
    EXPECT_EQ(c.target.x, -12.0);
    EXPECT_EQ(c.target.y, 4.0);
    EXPECT_EQ(c.target.z, 0.0);
    EXPECT_EQ(c.distance, 64.0f);
    EXPECT_EQ(c.yaw, 0.42f);
    EXPECT_EQ(c.pitch, 0.58f);
    // The first bookmark is the same overview.
    const CameraBookmark& first = state.viewport.bookmarks[0];
    EXPECT_EQ(first.distance, 64.0f);
    EXPECT_EQ(first.target.x, -12.0);

    const std::optional<std::uint64_t> manager = state.document.scene.active_player_entity();
    ASSERT_TRUE(manager.has_value());
    EXPECT_EQ(state.document.scene.get(*manager)->tag, "FacilityManager");
    EXPECT_EQ(state.document.selected_entity, manager);
    // The whole list is compared, so a leftover stadium id fails even when the manager is in it
    // too.
    EXPECT_EQ(state.document.multi_selection, std::vector<std::uint64_t>{*manager});
}

TEST_F(FacilityCampusScene, LoadingTwiceLeavesOneCampus) {
    // A top office tier and a kit colour that cannot be read as one: the load must still build a
    // full campus from them, and the same one twice.
    campus().president_office_tier = "ultra";
    state.features.jov_workspace.competition_kit.home_shirt_hex = "not a colour";
    load_club_facility_campus_3d(football_stage(state), nullptr);
    const std::size_t count = state.document.scene.entities.size();
    const auto tags = tag_counts();
    // Guards the comparison below, which two empty or nearly empty scenes would also pass.
    EXPECT_GT(count, 33u);
    EXPECT_EQ(tags.at("FacilityManager"), 1u);
    load_club_facility_campus_3d(football_stage(state), nullptr);
    EXPECT_EQ(state.document.scene.entities.size(), count);
    EXPECT_EQ(tag_counts(), tags);
}

// A load during play (running or paused) leaves play first, the campus as every template: a later Stop has no
// scene from before play to bring back, so the loaded template and its entities stay.
TEST_F(FacilityCampusScene, ALoadDuringPlayLeavesPlayFirst) {
    // In `play_state` 1 is running and 2 is paused. The cage row goes through the ordinary
    // template load, so the campus is held to the same behaviour as a plain template.
    const struct {
        const char* name;
        void (*load)(EditorState&);
        std::uint8_t play_state;
        std::uint8_t loaded;
        const char* entity;  // an entity only the loaded scene has
    } rows[] = {
        {"campus", [](EditorState& s) { load_club_facility_campus_3d(football_stage(s), nullptr); }, 1, kCampus,
         "Training Pitch Match Ball"},
        {"campus paused", [](EditorState& s) { load_club_facility_campus_3d(football_stage(s), nullptr); }, 2, kCampus,
         "Training Pitch Match Ball"},
        {"cage", [](EditorState& s) { s.load_template(ProjectTemplate::FiveVsFiveCage); }, 1,
         static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage), "North Cage Fence"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        state.load_template(ProjectTemplate::FootballStadium);
        state.enter_play();
        // Pausing is only reached from running play, so state 2 is entered through state 1.
        if (row.play_state == 2) state.pause_play();
        ASSERT_EQ(state.document.play_state, row.play_state);
        row.load(state);
        EXPECT_EQ(state.document.play_state, 0);
        // This is what makes the Stop below harmless: with a snapshot still held, it could put the
        // stadium back over the loaded scene.
        EXPECT_FALSE(state.document.play_snapshot.has_value());
        state.stop_play();  // the toolbar's Stop after the load
        EXPECT_EQ(state.document.current_template, row.loaded);
        const auto& entities = state.document.scene.entities;
        EXPECT_TRUE(std::any_of(entities.begin(), entities.end(), [&](const Entity& e) { return e.name == row.entity; }));
    }
}

TEST_F(FacilityCampusScene, FlyingToARoomFocusesItCutsTheFloorsAboveAndAimsTheCamera) {
    struct Row {
        const char* room;
        int floor;
        double x, y, z;
        float distance;
        const char* label;
        std::set<int> shown;
    };
    // The second distance, 43.7, is 1.15 x 38 and already above the minimum of 14, so it stays as
    // computed.
    const Row rows[] = {
        // 1.15 x 12 = 13.8 is raised to 14.
        {"owner-office", 0, -38.0, 1.4, 0.0, 14.0f, nullptr, {0}},
        {"lower-player-lounge", 1, -11.5, 4.86, -8.5, 43.7f, nullptr, {0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.room);
        // Both options are set again for each row because a flight overwrites them: after the
        // first room the cutaway is 0 and the roof is off, which would hide whether the second
        // flight changes anything.
        campus().show_roof = true;
        campus().cutaway_floor = 4;
        load_club_facility_campus_3d(football_stage(state), nullptr);
        state.session.live_view = true;
        // Copied before the flight, since the flight must start from exactly this view.
        const ViewportCamera before = state.viewport.camera;
        ASSERT_TRUE(fly_to_facility_room_3d(football_stage(state), row.room));
        const std::optional<FacilityRoomSpec> room = find_facility_room(row.room);
        ASSERT_TRUE(room.has_value());
        EXPECT_EQ(campus().focus_room_id, row.room);
        EXPECT_EQ(campus().active_floor, row.floor);
        // The cutaway follows the room's floor, so that floor and those below stay visible: for
        // floor 1 that is {0, 1}.
        EXPECT_EQ(campus().cutaway_floor, row.floor);
        EXPECT_FALSE(campus().show_roof);
        EXPECT_FALSE(state.session.live_view);
        EXPECT_EQ(floors_shown(), row.shown);
        EXPECT_FALSE(roof_shown());

        const CameraFlight& f = state.viewport.camera_flight;
        EXPECT_TRUE(f.active);
        EXPECT_EQ(f.t, 0.0f);
        EXPECT_EQ(f.from.label, "");
        EXPECT_EQ(f.from.target.x, before.target.x);
        EXPECT_EQ(f.from.distance, before.distance);
        EXPECT_EQ(f.to.label, room->label_en);
        EXPECT_NEAR(f.to.target.x, row.x, 1e-6);
        EXPECT_NEAR(f.to.target.y, row.y, 1e-6);
        EXPECT_NEAR(f.to.target.z, row.z, 1e-6);
        EXPECT_NEAR(f.to.distance, row.distance, 1e-4);
        EXPECT_EQ(f.to.yaw, 0.22f);
        EXPECT_EQ(f.to.pitch, 0.64f);
        // The camera itself moves only with the frames.
        EXPECT_EQ(state.viewport.camera.distance, before.distance);
    }
}

TEST_F(FacilityCampusScene, AnUnknownRoomChangesNothing) {
    load_club_facility_campus_3d(football_stage(state), nullptr);
    // A copy by value: `campus()` returns a reference, and holding that would compare the group
    // with itself.
    const jov::FacilityCampusWorkspaceSnapshot group = campus();
    const std::vector<bool> shown = visibility();
    const ViewportCamera camera = state.viewport.camera;
    // Switched on because a flight that succeeds switches it off, so a refused one must be seen to
    // leave it on.
    state.session.live_view = true;
    // The id must match exactly: empty, wrong case, a trailing space and an unknown name are each
    // refused. All four are checked against the same earlier readings, so a change made by one of
    // them would show.
    for (const char* id : {"", "Owner-Office", "owner-office ", "no-such-room"}) {
        EXPECT_FALSE(fly_to_facility_room_3d(football_stage(state), id)) << id;
        EXPECT_EQ(campus(), group);
        EXPECT_EQ(visibility(), shown);
        EXPECT_FALSE(state.viewport.camera_flight.active);
        EXPECT_EQ(state.viewport.camera.distance, camera.distance);
        EXPECT_TRUE(state.session.live_view);
    }
}

TEST_F(FacilityCampusScene, UnderAnotherTemplateAFlightLeavesTheSceneAlone) {
    state.load_template(ProjectTemplate::FootballStadium);
    // The flight sets the cutaway in the group, but no stadium entity may be hidden by it; only
    // the focus and the camera respond.
    const std::vector<bool> shown = visibility();
    const std::size_t count = state.document.scene.entities.size();
    ASSERT_TRUE(fly_to_facility_room_3d(football_stage(state), "gym"));
    EXPECT_EQ(state.document.scene.entities.size(), count);
    EXPECT_EQ(visibility(), shown);
    EXPECT_EQ(campus().focus_room_id, "gym");
    EXPECT_TRUE(state.viewport.camera_flight.active);
}

TEST_F(FacilityCampusScene, TheFlightEasesAndASecondOneStartsWhereTheFirstHadGot) {
    load_club_facility_campus_3d(football_stage(state), nullptr);
    // Copied before the flight, as the camera's own target moves with each step.
    const DVec3 start = state.viewport.camera.target;
    ASSERT_TRUE(fly_to_facility_room_3d(football_stage(state), "owner-office"));
    // Half the progress: eased 1 - 0.5^3 = 0.875 of the way.
    state.step_camera_transition(0.5f / 2.2f);
    // Progress grows by 2.2 per second, so 0.5 / 2.2 s brings it to 0.5. From x = -12 towards -38
    // the target is then at -12 - 26 x 0.875 = -34.75, and the distance at 64 - 50 x 0.875 =
    // 20.25.
    const double eased = 1.0 - 0.125;
    EXPECT_NEAR(state.viewport.camera.target.x, start.x + (-38.0 - start.x) * eased, 1e-4);
    EXPECT_NEAR(state.viewport.camera.distance, 64.0f + (14.0f - 64.0f) * 0.875f, 1e-3);
    const DVec3 midway = state.viewport.camera.target;

    ASSERT_TRUE(fly_to_facility_room_3d(football_stage(state), "gym"));
    // The second flight leaves from the point reached, neither from the first one's start nor from
    // its goal at -38; otherwise the view would jump when a flight is interrupted.
    EXPECT_EQ(state.viewport.camera_flight.from.target.x, midway.x);
    EXPECT_EQ(state.viewport.camera_flight.from.target.z, midway.z);
    // 1/2.2 s later the flight is over, on the room.
    state.step_camera_transition(1.0f / 2.2f + 1e-4f);
    // The extra 1e-4 s in the step makes sure that float rounding cannot leave the progress just
    // short of 1 and the flight still active.
    EXPECT_FALSE(state.viewport.camera_flight.active);
    const FacilityRoomSpec gym = *find_facility_room("gym");
    EXPECT_NEAR(state.viewport.camera.target.x, gym.center_x, 1e-5);
    EXPECT_NEAR(state.viewport.camera.target.z, gym.center_z, 1e-5);
}

}  // namespace
}  // namespace quor::editor
