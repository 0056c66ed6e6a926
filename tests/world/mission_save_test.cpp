/*
 * Checks the mission tracker on its own, then the quicksave as a full loop: scene, tracker and
 * wanted system are captured into a snapshot, written as JSON, read back and applied to another
 * world. The car from city_with_car is the entity whose position, rotation and health travel
 * through the file. Tests that write files or need a known home folder hold a TempHome, because
 * HOME belongs to the whole process. It must be constructed before the default path is asked for,
 * since that path is worked out from the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/scene/scene.h"
#include "engine/world/game_save_snapshot.h"
#include "engine/world/mission_tracker.h"
#include "engine/world/wanted_system.h"
#include "tests/scoped_env.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

// The first gate's edge falls between z = -35, which misses, and z = -36, which clears although y
// is 30. The first and last gates pay 250 and 400, so the total of 1500 leaves 850 for the two
// between them. After the fourth gate active_index wraps to 0 while cleared_count stays at 4.
TEST(Missions, CheckpointsClearWithinThirteenMetresIgnoringHeight) {
    MissionTracker t = MissionTracker::city_circuit();
    ASSERT_EQ(t.checkpoints.size(), 4u);
    EXPECT_FALSE(t.update(DVec3{48, 0, -35}));
    EXPECT_EQ(t.update(DVec3{48, 30, -36}), "Checkpoint Cleared: Downtown Avenue Gate (+250)");
    EXPECT_EQ(t.score, 250u);
    EXPECT_EQ(t.active_index, 1u);
    EXPECT_EQ(t.active_target(), (DVec3{144, 0.5, 48}));
    // One checkpoint per call, however close the next one is.
    EXPECT_TRUE(t.update(DVec3{144, 0, 48}));
    EXPECT_TRUE(t.update(DVec3{48, 0, 168}));
    EXPECT_EQ(t.update(DVec3{-48, 0, 48}), "Checkpoint Cleared: Midtown Plaza Sprint (+400)");
    EXPECT_EQ(t.score, 1500u);
    EXPECT_EQ(t.active_index, 0u);
    EXPECT_EQ(t.cleared_count, 4u);
    // With no checkpoints there is nothing for an index to point at, so both calls must answer
    // with an empty result.
    MissionTracker empty;
    EXPECT_FALSE(empty.update(DVec3{}));
    EXPECT_FALSE(empty.active_target());
}

// Points HOME at a fresh folder for one test and puts it back afterwards.
class TempHome {
public:
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
    // pointer to a string literal.
    TempHome() {
        char pattern[] = "/tmp/quor_home_XXXXXX";
        dir_ = ::mkdtemp(pattern);
        // Copied into a string before setenv runs, because the pointer from getenv may no longer
        // hold the old value once the variable changes.
        if (const char* h = std::getenv("HOME")) old_ = h;
        ::setenv("HOME", dir_.c_str(), 1);
    }
    // Runs even when a failed ASSERT returns from the test early, so later tests in the same
    // process see the old HOME again.
    ~TempHome() {
        if (old_) ::setenv("HOME", old_->c_str(), 1);
        else ::unsetenv("HOME");
        // With an error_code, remove_all reports a failed delete instead of throwing; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
    // Empty when HOME was not set at all, which is a different state from HOME set to an empty
    // string.
    std::optional<std::string> old_;
};

// The car is the one entity spawned, so tests reach it as entities[0]. A float holds 64.5 exactly
// but not 22.4, so the round trip covers both kinds of value.
Scene city_with_car() {
    Scene scene("QuorCity Open World");
    const auto car = scene.spawn("Car", Transform64{DVec3{10, 0.65, 20}, Quat::from_euler_yxz_deg({0, 30, 0}), {1, 1, 1}});
    scene.get(car)->vehicle = VehicleComponent{};
    scene.get(car)->vehicle->health = 64.5f;
    scene.environment.time_of_day_hours = 22.4f;
    scene.environment.weather = WeatherKind::NeonRain;
    return scene;
}

TEST(QuickSave, RoundTripsThroughTheDefaultFileWithSortedKeys) {
    TempHome home;
    Scene scene = city_with_car();
    MissionTracker tracker = MissionTracker::city_circuit();
    tracker.score = 600;
    tracker.active_index = 2;
    WantedSystem wanted;
    wanted.force_add_star(DVec3{10, 0, 20}, scene);
    wanted.force_add_star(DVec3{10, 0, 20}, scene);
    wanted.force_add_star(DVec3{10, 0, 20}, scene);

    // A data folder set on the host would otherwise steer the default path away from the temporary
    // home.
    testing::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    const fs::path path = GameSaveSnapshot::default_save_path();
    EXPECT_EQ(path, home.dir() / ".local" / "share" / "QuorGameStudio" / "quicksave.json");
    std::string error;
    // The temporary home starts out empty, so the folders down to quicksave.json must have been
    // created by the time this succeeds.
    ASSERT_TRUE(GameSaveSnapshot::capture(scene, tracker, wanted).save_atomic(path, &error)) << error;
    EXPECT_FALSE(fs::exists(path.string() + ".part"));

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const char* keys[] = {"\"mission_index\"", "\"mission_score\"", "\"player_pos\"", "\"player_rot\"",
                          "\"time_of_day\"",   "\"vehicle_health\"", "\"version\"",   "\"wanted_stars\"",
                          "\"weather\""};
    // Zero works as the start because the document opens with a brace, which puts the first key at
    // position 1 or later. Each key must then be found after the one before it, which proves the
    // alphabetical order.
    std::size_t last = 0;
    for (const char* k : keys) {
        const std::size_t at = doc.find(k);
        ASSERT_NE(at, std::string::npos) << k;
        EXPECT_GT(at, last) << k;
        last = at;
    }
    EXPECT_EQ(doc.find("\"format\""), std::string::npos);
    EXPECT_NE(doc.find("\n  \"version\": 1"), std::string::npos);
    // 22.4f widened to double is 22.399999618530273. Writing those digits, not a rounded 22.4,
    // lets the reader get the same float back.
    EXPECT_NE(doc.find("\"time_of_day\": 22.399999618530273"), std::string::npos);

    // Restore into a changed world.
    Scene later = city_with_car();
    // Values are moved far from the saved ones first, so a field that apply_to skipped would show
    // up below.
    later.get(later.entities[0].id)->transform.position = DVec3{500, 0, 500};
    later.get(later.entities[0].id)->vehicle->health = 5.0f;
    later.environment.time_of_day_hours = 9.0f;
    MissionTracker t2 = MissionTracker::city_circuit();
    WantedSystem w2;
    const auto loaded = GameSaveSnapshot::load_from(path);
    ASSERT_TRUE(loaded);
    loaded->apply_to(later, t2, w2);
    const Entity& car = later.entities[0];
    EXPECT_EQ(car.transform.position, (DVec3{10, 0.65, 20}));
    EXPECT_FLOAT_EQ(car.vehicle->health, 64.5f);
    EXPECT_EQ(t2.score, 600u);
    EXPECT_EQ(t2.active_index, 2u);
    EXPECT_EQ(w2.stars, 3);
    // Heat is rebuilt from the stars at 4.2 a star: 3 * 4.2 = 12.6 here, and 5 * 4.2 = 21 in the
    // next test.
    EXPECT_NEAR(w2.heat, 12.6f, 1e-5f);
    EXPECT_EQ(w2.cruisers.size(), 3u);
    EXPECT_FLOAT_EQ(later.environment.time_of_day_hours, 22.4f);
    EXPECT_EQ(later.environment.weather, WeatherKind::NeonRain);
}

TEST(QuickSave, ReaderDefaultsAndRefusals) {
    // Refused in turn: a missing rotation, text that is no JSON, an array at the top level, a
    // position with two numbers, a string where a number belongs, and a negative score for an
    // unsigned field.
    EXPECT_FALSE(GameSaveSnapshot::from_json("{\"player_pos\": [1, 2, 3]}"));
    EXPECT_FALSE(GameSaveSnapshot::from_json("not json"));
    EXPECT_FALSE(GameSaveSnapshot::from_json("[1, 2]"));
    EXPECT_FALSE(GameSaveSnapshot::from_json("{\"player_pos\": [1, 2], \"player_rot\": [0, 0, 0, 1]}"));
    EXPECT_FALSE(GameSaveSnapshot::from_json(
        "{\"player_pos\": [1, 2, 3], \"player_rot\": [0, 0, 0, 1], \"vehicle_health\": \"full\"}"));
    EXPECT_FALSE(GameSaveSnapshot::from_json(
        "{\"player_pos\": [1, 2, 3], \"player_rot\": [0, 0, 0, 1], \"mission_score\": -5}"));

    // Position and rotation are enough for a load; the other fields take defaults. A rotation of
    // four zeros has no direction to scale to unit length, so it reads as Quat{}.
    const auto minimal = GameSaveSnapshot::from_json("{\"player_pos\": [1, 2, 3], \"player_rot\": [0, 0, 0, 0]}");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->player_rot, Quat{});
    EXPECT_FLOAT_EQ(minimal->vehicle_health, 100.0f);
    EXPECT_FLOAT_EQ(minimal->time_of_day, 15.25f);
    EXPECT_EQ(minimal->weather, 0);
    EXPECT_EQ(minimal->version, 1u);

    // Out-of-range numbers do not cause a refusal; they are brought into range when applied. Index
    // 9 on four checkpoints gives 9 % 4 = 1, and 7 stars are held at 5.
    const auto far = GameSaveSnapshot::from_json(
        "{\"player_pos\": [1, 2, 3], \"player_rot\": [0, 0, 0, 2], \"mission_index\": 9, \"wanted_stars\": 7}");
    ASSERT_TRUE(far);
    EXPECT_EQ(far->player_rot, Quat{});
    Scene scene("Empty");
    MissionTracker tracker = MissionTracker::city_circuit();
    WantedSystem wanted;
    far->apply_to(scene, tracker, wanted);  // without a player the rest is still restored
    EXPECT_EQ(tracker.active_target(), tracker.checkpoints[1].position);
    EXPECT_EQ(wanted.stars, 5);
    EXPECT_FLOAT_EQ(wanted.heat, 21.0f);
    EXPECT_EQ(wanted.cruisers.size(), 4u);
}

// JSON has no way to write infinity or NaN, and a null in player_pos would not be a number for the
// reader. The writer therefore puts the defaults in their place, 15.25 for the time and 0 for x.
TEST(QuickSave, FloatsAreWrittenAsTheirDoubleValueAndNonFiniteAsDefaults) {
    GameSaveSnapshot s;
    s.vehicle_health = 0.1f;
    s.time_of_day = std::numeric_limits<float>::infinity();
    s.player_pos.x = std::numeric_limits<double>::quiet_NaN();
    const std::string doc = s.to_json();
    EXPECT_NE(doc.find("\"vehicle_health\": 0.10000000149011612"), std::string::npos);
    EXPECT_EQ(doc.find("null"), std::string::npos);
    const auto back = GameSaveSnapshot::from_json(doc);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->time_of_day, 15.25f);
    EXPECT_EQ(back->player_pos.x, 0.0);
}

TEST(QuickSave, RotationsReadAsTheSceneReadsThemAndHoldOverTenRounds) {
    struct Row {
        const char* rot;  // as written in the file
        Quat loaded;
    };
    // Rows are scaled to unit length: [3, 0, 4, 0] has length 5 and gives 0.6 and 0.8. Squaring
    // 1e20 overflows a float and squaring 1e300 overflows even a double, so those rows fail if the
    // length is taken from plain squares.
    const Row rows[] = {
        {"[0, 1, 0, 1]", {0.0f, 0.70710677f, 0.0f, 0.70710677f}},
        {"[0, 1e20, 0, 1]", {0.0f, 1.0f, 0.0f, 1e-20f}},
        {"[1e300, 0, 0, -1e300]", {0.70710677f, 0.0f, 0.0f, -0.70710677f}},
        {"[0, 0, 0, 1e-7]", {}},
        {"[0.5, 0.5, 0.5, 0.5]", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"[3, 0, 4, 0]", {0.6f, 0.0f, 0.8f, 0.0f}},
    };
    for (const Row& r : rows) {
        const auto first = GameSaveSnapshot::from_json(std::string("{\"player_pos\": [0, 0, 0], \"player_rot\": ") +
                                                       r.rot + "}");
        ASSERT_TRUE(first) << r.rot;
        EXPECT_EQ(first->player_rot, r.loaded) << r.rot;
        // Saved and loaded ten times, through the player entity as the game does, the file stays the same.
        Scene scene = city_with_car();
        MissionTracker tracker = MissionTracker::city_circuit();
        WantedSystem wanted;
        first->apply_to(scene, tracker, wanted);
        EXPECT_EQ(scene.entities[0].transform.rotation, r.loaded) << r.rot;
        const std::string saved = GameSaveSnapshot::capture(scene, tracker, wanted).to_json();
        // Scaling an already scaled rotation again could shift its last bit, and the file would
        // drift with each save. Comparing the whole text catches a change of one digit.
        for (int round = 0; round < 10; ++round) {
            const auto back = GameSaveSnapshot::from_json(saved);
            ASSERT_TRUE(back) << r.rot;
            back->apply_to(scene, tracker, wanted);
            EXPECT_EQ(GameSaveSnapshot::capture(scene, tracker, wanted).to_json(), saved) << r.rot << " round " << round;
        }
    }
}

TEST(QuickSave, DefaultPathWithoutHomeIsUnderTheCurrentFolder) {
    TempHome home;  // restores HOME afterwards
    testing::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ::unsetenv("HOME");
    const fs::path p = GameSaveSnapshot::default_save_path();
    EXPECT_EQ(p, fs::current_path() / ".local" / "share" / "QuorGameStudio" / "quicksave.json");
}

TEST(QuickSave, TheDataFolderFollowsXdgDataHomeAndAnOlderSaveIsStillRead) {
    TempHome home;
    testing::ScopedEnv xdg("XDG_DATA_HOME", (home.dir() / "data").c_str());
    const fs::path path = GameSaveSnapshot::default_save_path();
    EXPECT_EQ(path, home.dir() / "data" / "QuorGameStudio" / "quicksave.json");
    const fs::path older = home.dir() / "Library" / "Application Support" / "QuorGameStudio" / "quicksave.json";
    // The three states are checked in order, as files are added: no save, the older one alone,
    // then both.
    EXPECT_EQ(GameSaveSnapshot::save_to_read(path), path) << "no save anywhere: the new place";
    fs::create_directories(older.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next check. "{}" lacks the required rotation and could not load, so the choice rests on the
    // file being there, not on its content.
    std::ofstream(older) << "{}";
    EXPECT_EQ(GameSaveSnapshot::save_to_read(path), older) << "found only in the old place";
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "{}";
    EXPECT_EQ(GameSaveSnapshot::save_to_read(path), path) << "the new save wins";
    // Both saves exist by now and this file does not, yet the path comes back unchanged: the older
    // place stands in for the default path and not for one the caller picked.
    const fs::path elsewhere = home.dir() / "elsewhere.json";
    EXPECT_EQ(GameSaveSnapshot::save_to_read(elsewhere), elsewhere);
}

TEST(QuickSave, LoadRefusesMissingAndOversizedFiles) {
    TempHome home;
    EXPECT_FALSE(GameSaveSnapshot::load_from(home.dir() / "none.json"));
    const fs::path big = home.dir() / "big.json";
    // 2u << 20 is 2,097,152, so the file holds 2 MiB of spaces.
    std::ofstream(big) << std::string(2u << 20, ' ');
    EXPECT_FALSE(GameSaveSnapshot::load_from(big));
}

}  // namespace
}  // namespace quor
