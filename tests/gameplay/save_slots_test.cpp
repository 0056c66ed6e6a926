/*
 * Checks how named saves are cleaned, written, listed, read and deleted. Names pass through
 * sanitize_slot_name before they become a file name ending in .quorsave.json, so differently
 * spelled input can reach the same file. The payload tests go through to_json_pretty and from_json
 * without touching the disk, while the folder tests work in a temporary directory. Two tests
 * change HOME for the whole process, so they must not run alongside other threads that read the
 * environment.
 */
#include "engine/gameplay/save_slots.h"
#include "tests/scoped_env.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include <unistd.h>

#include <gtest/gtest.h>

namespace quor {
namespace {

namespace fs = std::filesystem;

// Gives each test its own root with the saves folder one level below, so a test can put files
// beside that folder and see that they stay out of reach.
class SaveSlotsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() /
                ("quor_save_slots_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        fs::create_directories(root_);
        // The saves folder is named here but not created, so the first save into it has to make
        // it.
        dir_ = root_ / "saves";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Parents are created too, which lets a caller make a directory whose own name looks like a
    // slot file.
    void write_file(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path root_;
    fs::path dir_;
};

struct NameCase {
    const char* input;
    const char* expected;
};

TEST(SaveSlotNames, CleaningKeepsOnlySafeCharacters) {
    // ASCII letters are lowered, spaces become underscores, and characters other than letters,
    // digits, dash and underscore are dropped. A space adds nothing at the start or after an
    // underscore: "a_ b" gives a_b, while "a _b" gives a__b because a typed underscore is kept. A
    // trailing space still leaves its underscore, as in my_slot_. The last row has 50 letters and
    // is cut to 40.
    const NameCase cases[] = {
        {"", "quicksave"},
        {"!!!", "quicksave"},
        {"  My  Slot!! ", "my_slot_"},
        {"Save-01_Final", "save-01_final"},
        {"a_ b", "a_b"},
        {"a _b", "a__b"},
        {"../x", "x"},
        {"/etc/passwd", "etcpasswd"},
        {"..\\..\\evil", "evil"},
        {"Çalışma 1", "alma_1"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWX", "abcdefghijklmnopqrstuvwxyzabcdefghijklmn"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveSlotManager::sanitize_slot_name(c.input), c.expected) << c.input;
}

TEST(SaveSlotNames, DefaultFolderFollowsHome) {
    const char* old = std::getenv("HOME");
    // A copy is needed, since later setenv calls may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    // XDG_DATA_HOME wins over HOME, as the inner block shows, so it has to be out of the way for
    // the HOME cases.
    testing::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ::setenv("HOME", "/home/tester", 1);
    EXPECT_EQ(SaveSlotManager::default_saves_dir(), fs::path("/home/tester/.local/share/QuorGameStudio/saves"));
    EXPECT_EQ(SaveSlotManager::legacy_saves_dir(),
              fs::path("/home/tester/Library/Application Support/QuorGameStudio/saves"));
    {
        // This override must end with the block, because the expectations after it depend on HOME
        // alone.
        testing::ScopedEnv data("XDG_DATA_HOME", "/data/tester");
        EXPECT_EQ(SaveSlotManager::default_saves_dir(), fs::path("/data/tester/QuorGameStudio/saves"));
    }
    ::setenv("HOME", "", 1);
    // Without a usable HOME the default is the relative folder saves, and the legacy folder has no
    // value at all.
    EXPECT_EQ(SaveSlotManager::default_saves_dir(), fs::path("saves"));
    EXPECT_FALSE(SaveSlotManager::legacy_saves_dir());
    ::unsetenv("HOME");
    EXPECT_EQ(SaveSlotManager::default_saves_dir(), fs::path("saves"));
    if (old) ::setenv("HOME", saved.c_str(), 1);
}

SaveSlotPayload sample_payload() {
    SaveSlotPayload p;
    p.slot_name = "Harbor Run";
    p.scene_name = "QuorCity Harbor";
    p.template_id = 3;
    p.saved_unix_sec = 12345;
    p.elapsed_sec = 321.125;
    p.mission_score = 4200;
    p.health_hp = 77.5f;
    p.health_shield = 0.8f;
    p.combo_score = 12;
    p.combo_best = 40;
    p.weather_director_enabled = true;
    p.weather_cycle_sec = 90.0f;
    // The x value needs double precision: a float would round 1.0000000001 to 1.
    p.camera_target = {1.0000000001, -2.5, 1e6};
    p.camera_distance = 22.0f;
    p.camera_yaw = -0.3f;
    p.camera_pitch = 0.5f;
    p.scene_json = "{\"name\": \"x\"}";
    p.inventory_json = "{\"format\": \"QUORINV1\", \"items\": []}";
    p.quests_json = "{\"format\": \"QUORQUEST1\"}";
    p.achievements_json = "{\"items\": []}";
    return p;
}

TEST(SaveSlotPayloadDocument, RoundTripsEveryField) {
    const auto p = sample_payload();
    const std::string text = p.to_json_pretty();
    EXPECT_NE(text.find("\"slot_name\": \"harbor_run\""), std::string::npos);
    // 0.8f is not exactly 0.8; written as a double it shows the float's own value, which narrows
    // back to the same float on reading.
    EXPECT_NE(text.find("\"health_shield\": 0.800000011920929"), std::string::npos);
    std::string error;
    const auto back = SaveSlotPayload::from_json(text, &error);
    ASSERT_TRUE(back.has_value()) << error;
    auto expected = p;
    expected.slot_name = "harbor_run";
    EXPECT_EQ(*back, expected);
}

TEST(SaveSlotPayloadDocument, ReaderDefaultsAndLenientCamera) {
    const auto p = SaveSlotPayload::from_json(
        R"({"format": "QUORSAVE1", "template_id": 300, "camera": {"target": [1, 2], "distance": 5, "yaw": 1, "pitch": 0.1}})");
    ASSERT_TRUE(p.has_value());
    // 300 keeps only its low eight bits, 300 - 256 = 44, whereas the -1 below is raised to 0 and
    // does not wrap to 255.
    EXPECT_EQ(p->template_id, 44);
    // A target without three entries is ignored on its own; distance, yaw and pitch from the same
    // object still count.
    EXPECT_EQ(p->camera_target, DVec3{});
    EXPECT_EQ(p->camera_distance, 5.0f);
    EXPECT_EQ(p->camera_yaw, 1.0f);
    EXPECT_EQ(p->camera_pitch, 0.1f);
    EXPECT_EQ(p->slot_name, "quicksave");
    EXPECT_EQ(p->health_hp, 100.0f);
    const auto q = SaveSlotPayload::from_json(
        R"({"format": "QUORSAVE1", "camera": 4, "mission_score": -9, "template_id": -1, "slot_name": "A B"})");
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->camera_distance, 18.0f);
    EXPECT_EQ(q->mission_score, 0u);
    EXPECT_EQ(q->template_id, 0);
    EXPECT_EQ(q->slot_name, "a_b");
}

TEST(SaveSlotPayloadDocument, ReaderReasons) {
    std::string error;
    EXPECT_FALSE(SaveSlotPayload::from_json(R"({"format": "QUORSAVE2"})", &error));
    EXPECT_EQ(error, "Invalid save slot format (expected QUORSAVE1)");
    // A document that is not an object, or whose format is not a string, gets the format message
    // and not a type error.
    EXPECT_FALSE(SaveSlotPayload::from_json(R"([1])", &error));
    EXPECT_EQ(error, "Invalid save slot format (expected QUORSAVE1)");
    EXPECT_FALSE(SaveSlotPayload::from_json(R"({"format": 1})", &error));
    EXPECT_EQ(error, "Invalid save slot format (expected QUORSAVE1)");
    EXPECT_FALSE(SaveSlotPayload::from_json("{", &error));
    EXPECT_NE(error.find("parse_error"), std::string::npos) << error;
    EXPECT_FALSE(SaveSlotPayload::from_json(R"({"format": "QUORSAVE1", "mission_score": "lots"})", &error));
    EXPECT_NE(error.find("type_error"), std::string::npos) << error;
    // With three entries the target is read, so a wrong element type fails the whole document,
    // unlike the short array that is ignored.
    EXPECT_FALSE(
        SaveSlotPayload::from_json(R"({"format": "QUORSAVE1", "camera": {"target": [1, "y", 3]}})", &error));
    EXPECT_NE(error.find("type_error"), std::string::npos) << error;
    EXPECT_FALSE(SaveSlotPayload::from_json(R"({"format": "QUORSAVE1", "scene_json": {}})", &error));
}

TEST_F(SaveSlotsFolder, SaveListLoadDelete) {
    auto p = sample_payload();
    std::string error;
    ASSERT_TRUE(SaveSlotManager::save_slot(dir_, p, &error)) << error;
    EXPECT_TRUE(fs::is_regular_file(dir_ / "harbor_run.quorsave.json"));
    EXPECT_EQ(p.slot_name, "Harbor Run");  // the caller's payload is not changed

    const auto rows = SaveSlotManager::list_slots(dir_);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].slot_name, "harbor_run");
    EXPECT_EQ(rows[0].scene_name, "QuorCity Harbor");
    EXPECT_EQ(rows[0].saved_unix_sec, 12345);
    EXPECT_EQ(rows[0].mission_score, 4200u);
    EXPECT_EQ(rows[0].combo_best, 40u);
    EXPECT_EQ(rows[0].file_bytes, fs::file_size(dir_ / "harbor_run.quorsave.json"));

    const auto loaded = SaveSlotManager::load_slot(dir_, "HARBOR RUN", &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(loaded->mission_score, 4200u);
    EXPECT_EQ(loaded->saved_unix_sec, 12345);

    EXPECT_TRUE(SaveSlotManager::delete_slot(dir_, "harbor run"));
    EXPECT_FALSE(SaveSlotManager::delete_slot(dir_, "harbor run"));
    EXPECT_TRUE(SaveSlotManager::list_slots(dir_).empty());
    EXPECT_FALSE(SaveSlotManager::load_slot(dir_, "harbor run", &error));
    EXPECT_EQ(error, "Save slot not found: harbor_run");
}

TEST_F(SaveSlotsFolder, SaveUnderTemporaryHomeUsesTheDefaultFolder) {
    const char* old = std::getenv("HOME");
    const std::string saved = old ? old : "";
    ::setenv("HOME", root_.c_str(), 1);
    testing::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    const fs::path dir = SaveSlotManager::default_saves_dir();
    SaveSlotPayload p;
    ASSERT_TRUE(SaveSlotManager::save_slot(dir, p));
    EXPECT_TRUE(fs::is_regular_file(root_ / ".local/share/QuorGameStudio/saves/quicksave.quorsave.json"));
    EXPECT_EQ(SaveSlotManager::list_slots(dir).size(), 1u);
    EXPECT_TRUE(SaveSlotManager::load_slot(dir, "").has_value());
    EXPECT_TRUE(SaveSlotManager::delete_slot(dir, "!!!"));
    if (old) ::setenv("HOME", saved.c_str(), 1); else ::unsetenv("HOME");
}

TEST_F(SaveSlotsFolder, TraversalNamesStayInsideTheFolder) {
    SaveSlotPayload p;
    p.slot_name = "../x";
    ASSERT_TRUE(SaveSlotManager::save_slot(dir_, p));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "x.quorsave.json"));
    EXPECT_FALSE(fs::exists(root_ / "x.quorsave.json"));
    write_file(root_ / "y.quorsave.json", "{}");
    // The name cleans to y, so the search is for y.quorsave.json inside the saves folder, which is
    // not there; the file one level up is left alone.
    EXPECT_FALSE(SaveSlotManager::delete_slot(dir_, "../y"));
    EXPECT_TRUE(fs::exists(root_ / "y.quorsave.json"));
}

TEST_F(SaveSlotsFolder, SaveStampsOnlyAnUnstampedPayload) {
    SaveSlotPayload p;
    p.slot_name = "fresh";
    // Whole seconds round down, so a stamp taken later in the same second is still not below this
    // value.
    const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    ASSERT_TRUE(SaveSlotManager::save_slot(dir_, p));
    const auto loaded = SaveSlotManager::load_slot(dir_, "fresh");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_GE(loaded->saved_unix_sec, before);
    EXPECT_LE(loaded->saved_unix_sec, before + 60);
    // Zero marks a payload as unstamped. The time goes into the written document, not into the
    // caller's object.
    EXPECT_EQ(p.saved_unix_sec, 0);
    // Saving the loaded payload again keeps its first stamp.
    auto again = *loaded;
    again.mission_score = 9;
    ASSERT_TRUE(SaveSlotManager::save_slot(dir_, again));
    EXPECT_EQ(SaveSlotManager::load_slot(dir_, "fresh")->saved_unix_sec, loaded->saved_unix_sec);
}

TEST_F(SaveSlotsFolder, ListIsNewestFirstAndSkipsForeignFiles) {
    // The names are saved in alphabetical order, so neither file name nor order of writing can
    // give thirty, twenty, ten; only the stamp can.
    for (const auto& [name, time] : {std::pair{"ten", 10}, {"thirty", 30}, {"twenty", 20}}) {
        SaveSlotPayload p;
        p.slot_name = name;
        p.saved_unix_sec = time;
        ASSERT_TRUE(SaveSlotManager::save_slot(dir_, p));
    }
    write_file(dir_ / "foreign.quorsave.json", R"({"format": "QUORSAVE2"})");
    write_file(dir_ / "broken.quorsave.json", "{");
    // Nothing precedes the suffix, so this is not a slot; if it counted, its stamp of 99 would put
    // it first.
    write_file(dir_ / ".quorsave.json", R"({"format": "QUORSAVE1", "saved_unix_sec": 99})");
    write_file(dir_ / "a.quorsave.json", R"({"format": "QUORSAVE1", "slot_name": "Inner Name", "saved_unix_sec": 5})");
    write_file(dir_ / "notes.json", R"({"format": "QUORSAVE1"})");
    // Makes a directory with a slot-like name: it is not a regular file, and the listing does not
    // descend into it.
    write_file(dir_ / "sub.quorsave.json" / "deep.quorsave.json", R"({"format": "QUORSAVE1"})");

    const auto rows = SaveSlotManager::list_slots(dir_);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].slot_name, "thirty");
    EXPECT_EQ(rows[1].slot_name, "twenty");
    EXPECT_EQ(rows[2].slot_name, "ten");
    // The row takes its name from the document, cleaned, and not from the file name a.
    EXPECT_EQ(rows[3].slot_name, "inner_name");

    std::string error;
    EXPECT_FALSE(SaveSlotManager::load_slot(dir_, "foreign", &error));
    EXPECT_EQ(error, "Invalid save slot format (expected QUORSAVE1)");
    EXPECT_FALSE(SaveSlotManager::delete_slot(dir_, "sub"));  // a folder is never removed
    EXPECT_TRUE(fs::is_directory(dir_ / "sub.quorsave.json"));
}

TEST_F(SaveSlotsFolder, MissingFolderListsNothingAndUncreatableFolderReportsWhy) {
    EXPECT_TRUE(SaveSlotManager::list_slots(root_ / "none").empty());
    write_file(root_ / "plain", "x");
    std::string error;
    EXPECT_FALSE(SaveSlotManager::save_slot(root_ / "plain" / "saves", SaveSlotPayload{}, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SaveSlotsFolder, LinkToARegularSlotFileIsListed) {
    SaveSlotPayload p;
    p.slot_name = "real";
    p.saved_unix_sec = 7;
    ASSERT_TRUE(SaveSlotManager::save_slot(root_ / "elsewhere", p));
    fs::create_directories(dir_);
    fs::create_symlink(root_ / "elsewhere" / "real.quorsave.json", dir_ / "linked.quorsave.json");
    const auto rows = SaveSlotManager::list_slots(dir_);
    ASSERT_EQ(rows.size(), 1u);
    // The link is followed, and the name again comes from the document, not from the link.
    EXPECT_EQ(rows[0].slot_name, "real");
}

}  // namespace
}  // namespace quor
