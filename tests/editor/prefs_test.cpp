// The studio preferences file under the test run's temporary HOME.
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/services/studio_prefs.h"
#include "engine/render/render_settings.h"
#include "tests/editor/editor_test_home.h"
#include "tests/fault_inject/writer_faults.h"

namespace quor::editor {
namespace {

// Preferences are tested at two levels: through EditorState with a real file below the test home,
// and through the JSON functions on a plain StudioPrefs without any file. The file helpers bypass
// the editor, so a test can plant any text and see the exact bytes a save wrote. Tests first give
// the state recognisable values, then load, which tells a key left alone from one reset to a
// fallback. A load that returns false may still have applied the keys it read before the error.
std::filesystem::path prefs_file() { return testing::test_home() / "Documents" / "QuorGameStudio" / "studio_prefs.json"; }

// Creates the folder when needed and replaces the whole file. The temporary stream is closed on
// return, so a load may follow at once.
void write_prefs(const std::string& text) {
    std::filesystem::create_directories(prefs_file().parent_path());
    std::ofstream(prefs_file(), std::ios::binary | std::ios::trunc) << text;
}

// Binary mode keeps the line ends as written, which the indent check relies on. A file that cannot
// be opened gives an empty string.
std::string read_prefs() {
    std::ifstream in(prefs_file(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class EditorPrefs : public ::testing::Test {
protected:
    // Each test must start without a file; removing one that does not exist is not an error.
    void SetUp() override { std::filesystem::remove(prefs_file()); }
    void TearDown() override { std::filesystem::remove(prefs_file()); }
};

// A refusal of the file system at any step of the save: the old preferences or the new ones stand whole, nothing else
// is left in the studio folder, and the reason names the file and the system's words.
TEST_F(EditorPrefs, AFaultAtAnyStepOfTheSaveKeepsTheOldFileOrTheNewOne) {
    EditorState state;
    // The helper gets the file to watch, a step that plants the old text, and the save with a
    // place for its reason. The old text's format value differs from the saved one, so old and new
    // can be told apart.
    test::expect_whole_under_every_fault({prefs_file(), [] { write_prefs("{\"format\": \"old\"}"); },
                                          [&](std::string* line) { return state.save_studio_prefs(nullptr, line); }});
}

TEST_F(EditorPrefs, MissingFileChangesNothing) {
    EditorState state;
    state.services.audio.set_bus_gain(AudioBus::Music, 0.2f);
    EXPECT_FALSE(state.load_studio_prefs());
    EXPECT_EQ(state.language, Language::Turkish);
    // With no file at all the gain stays at 0.2; a file that merely lacks the bus keys resets the
    // gains, as FormatOnlyResetsTheBusGains shows.
    EXPECT_FLOAT_EQ(state.services.audio.bus_gain(AudioBus::Music), 0.2f);
}

TEST_F(EditorPrefs, SavedKeysComeInByteOrderWithTwoSpaceIndent) {
    EditorState state;
    RenderSettings settings;
    ASSERT_TRUE(state.save_studio_prefs(&settings));
    const std::string text = read_prefs();
    const nlohmann::json doc = nlohmann::json::parse(text);
    std::vector<std::string> keys;
    // nlohmann::json keeps object keys sorted, so this loop proves which keys exist but not their
    // order in the file. The search through the text below proves that.
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {
        "bloom_strength", "bus_ambience", "bus_engine", "bus_master", "bus_music", "bus_sfx", "color_grade",
        "dof_enabled", "format", "gizmo_space", "god_rays_enabled", "show_debug_gizmos", "show_tactical_overlay",
        "snap_enabled", "ssao_enabled", "turkish", "workspace_mode"};
    EXPECT_EQ(keys, expected) << "no project open: no last_project_root";
    // Keys in the text itself are in that order, indented by two spaces.
    std::size_t at = 0;
    for (const std::string& k : expected) {
        // The search starts at the previous key's place, so a key written too early is not found.
        // The newline and two spaces in the pattern hold the indent.
        const std::size_t found = text.find("\n  \"" + k + "\": ", at);
        ASSERT_NE(found, std::string::npos) << k;
        at = found;
    }
    EXPECT_EQ(doc["format"], "QUORPREFS1");

    // Without a renderer none of the five renderer keys is written.
    ASSERT_TRUE(state.save_studio_prefs(nullptr));
    const nlohmann::json bare = nlohmann::json::parse(read_prefs());
    for (const char* key : {"ssao_enabled", "dof_enabled", "god_rays_enabled", "bloom_strength", "color_grade"}) {
        EXPECT_FALSE(bare.contains(key)) << key;
    }
}

TEST_F(EditorPrefs, RoundTrip) {
    // Lives outside the inner block, because the loaded values are compared with it after the
    // first state is gone.
    RenderSettings written;
    {
        // The first state is destroyed before the second one loads, so the values can only have
        // come through the file.
        EditorState state;
        state.language = Language::English;
        state.dock.workspace_mode = 2;
        state.viewport.gizmo_space = 1;
        state.viewport.snap_enabled = false;
        state.viewport.show_debug_gizmos = false;
        state.viewport.show_tactical_overlay = false;
        state.session.project_root = testing::test_home() / "Projects" / "Demo";
        state.services.audio.set_bus_gain(AudioBus::Master, 0.5f);
        state.services.audio.set_bus_gain(AudioBus::Engine, 0.25f);
        written.ssao_enabled = false;
        written.dof_enabled = true;
        written.god_rays_enabled = false;
        written.bloom_strength = 1.25f;
        written.color_grade = 3;
        ASSERT_TRUE(state.save_studio_prefs(&written));
    }
    EditorState state;
    RenderSettings read;
    ASSERT_TRUE(state.load_studio_prefs(&read));
    EXPECT_EQ(state.language, Language::English);
    EXPECT_EQ(state.dock.workspace_mode, 2);
    EXPECT_EQ(state.viewport.gizmo_space, 1);
    EXPECT_FALSE(state.viewport.snap_enabled);
    EXPECT_FALSE(state.viewport.show_debug_gizmos);
    EXPECT_FALSE(state.viewport.show_tactical_overlay);
    // The project open at the save comes back as the last project's root, a separate field from
    // project_root.
    EXPECT_EQ(state.session.last_project_root, testing::test_home() / "Projects" / "Demo");
    EXPECT_FLOAT_EQ(state.services.audio.bus_gain(AudioBus::Master), 0.5f);
    EXPECT_FLOAT_EQ(state.services.audio.bus_gain(AudioBus::Engine), 0.25f);
    EXPECT_EQ(read.ssao_enabled, written.ssao_enabled);
    EXPECT_EQ(read.dof_enabled, written.dof_enabled);
    EXPECT_EQ(read.god_rays_enabled, written.god_rays_enabled);
    EXPECT_FLOAT_EQ(read.bloom_strength, written.bloom_strength);
    EXPECT_EQ(read.color_grade, written.color_grade);
}

TEST_F(EditorPrefs, FormatOnlyResetsTheBusGains) {
    write_prefs(R"({"format": "QUORPREFS1"})");
    EditorState state;
    // Sets all five buses to a gain that is no bus's fallback, so a bus that was not reset would
    // show.
    for (int bus = 0; bus < 5; ++bus) state.services.audio.set_bus_gain(static_cast<AudioBus>(bus), 0.1f);
    state.language = Language::English;
    ASSERT_TRUE(state.load_studio_prefs());
    // Indexed by the bus number: 0 is the master at 1.0 and 4 is the music at 0.55.
    const float expected[5] = {1.0f, 0.9f, 0.8f, 0.75f, 0.55f};
    for (int bus = 0; bus < 5; ++bus) {
        EXPECT_FLOAT_EQ(state.services.audio.bus_gain(static_cast<AudioBus>(bus)), expected[bus]) << bus;
    }
    // Unlike the gains, the language has no fallback: without its key the English set above stays,
    // though a new state is Turkish.
    EXPECT_EQ(state.language, Language::English);
    EXPECT_TRUE(state.session.last_project_root.empty());
}

TEST_F(EditorPrefs, RangesAndIgnoredValues) {
    struct Row {
        const char* json;
        int workspace;   // expected after the load (starting from 1)
        int grade;       // expected colour grade (starting from 1)
    };
    // Whole-number settings out of range are skipped, not clamped: 7 and -1 leave the mode at 1. A
    // fraction is cut, so 2.9 becomes 2. Colour grade 4 is accepted and 5 is not.
    const Row rows[] = {
        {R"({"workspace_mode": 7})", 1, 1},
        {R"({"workspace_mode": -1})", 1, 1},
        {R"({"workspace_mode": 2})", 2, 1},
        {R"({"workspace_mode": 2.9})", 2, 1},
        {R"({"color_grade": 5})", 1, 1},
        {R"({"color_grade": 4})", 1, 4},
        {R"({"last_project_root": 42})", 1, 1},
    };
    for (const Row& r : rows) {
        write_prefs(r.json);
        EditorState state;
        state.dock.workspace_mode = 1;
        RenderSettings settings;
        settings.color_grade = 1;
        // An ignored value is not a failure, not even a number in place of the project path, so
        // every row loads with true.
        EXPECT_TRUE(state.load_studio_prefs(&settings)) << r.json;
        EXPECT_EQ(state.dock.workspace_mode, r.workspace) << r.json;
        EXPECT_EQ(settings.color_grade, r.grade) << r.json;
        EXPECT_TRUE(state.session.last_project_root.empty()) << r.json;
    }
}

TEST_F(EditorPrefs, FirstTypeErrorStopsTheRead) {
    struct Row {
        const char* json;
        bool turkish_after;
        int workspace_after;
        int gizmo_after;
        bool debug_after;
    };
    // The keys are read in the loader's own order, with "turkish" first. In the second row
    // "snap_enabled" stops the read after language, mode and gizmo were applied, so the debug flag
    // stays true although its value is valid. An array or a broken document applies nothing.
    const Row rows[] = {
        {R"({"turkish": "yes", "workspace_mode": 2, "gizmo_space": 1, "show_debug_gizmos": false})", true, 0, 0, true},
        {R"({"turkish": false, "workspace_mode": 2, "gizmo_space": 1, "snap_enabled": "yes",
             "show_debug_gizmos": false})", false, 2, 1, true},
        {R"([1, 2, 3])", true, 0, 0, true},
        {R"({"turkish": false,)", true, 0, 0, true},
    };
    for (const Row& r : rows) {
        write_prefs(r.json);
        EditorState state;
        // False means that the read stopped early, not that the state is unchanged.
        EXPECT_FALSE(state.load_studio_prefs()) << r.json;
        EXPECT_EQ(state.language, language_of(r.turkish_after)) << r.json;
        EXPECT_EQ(state.dock.workspace_mode, r.workspace_after) << r.json;
        EXPECT_EQ(state.viewport.gizmo_space, r.gizmo_after) << r.json;
        EXPECT_EQ(state.viewport.show_debug_gizmos, r.debug_after) << r.json;
    }
}

TEST_F(EditorPrefs, FailedWriteReturnsFalse) {
    // The studio folder's place is taken by a plain file, so nothing can be written below it.
    const std::filesystem::path dir = prefs_file().parent_path();
    // The folder may not exist yet when this test runs alone, and the rename below needs it.
    std::filesystem::create_directories(dir);
    const std::filesystem::path aside = dir.string() + ".aside";
    std::filesystem::rename(dir, aside);
    std::ofstream(dir) << "not a folder";
    EditorState state;
    // Only stored here and checked at the end, so the real folder is back in place whatever the
    // save returned.
    const bool written = state.save_studio_prefs();
    // The plain file must go first, since a folder cannot be renamed onto a file.
    std::filesystem::remove(dir);
    std::filesystem::rename(aside, dir);
    EXPECT_FALSE(written);
}


// The document read without a studio: what each key does to the plain preferences, one document per row.
TEST(StudioPrefsDocument, KeysApplyOneByOneAndValuesAreHeldToTheirRanges) {
    // The document, the expected return value, and what the preferences hold after the read.
    struct Row {
        const char* doc;
        bool read;
        float master, music, bloom;
        std::uint8_t workspace_mode;
    };
    // Gains and bloom are clamped where the mode is skipped: a master of 1e300 becomes the mixer's
    // maximum and a music gain of -2 becomes 0. Music tells three cases apart: 0.55 is the
    // fallback for a missing key, 0.2 the untouched start value, and another number was read.
    const Row rows[] = {
        {R"({"bus_master": 0.4, "bus_music": 0.3, "bloom_strength": 0.7, "workspace_mode": 1})", true, 0.4f, 0.3f, 0.7f, 1},
        {R"({"bus_master": 1e300, "bus_music": -2})", true, kStudioPrefsMaxBusGain, 0.0f, 0.35f, 2},  // held to the mixer
        {R"({"bloom_strength": 1e300})", true, 1.0f, 0.55f, FLT_MAX, 2},                                // held to a float
        {R"({})", true, 1.0f, 0.55f, 0.35f, 2},                      // missing bus keys give their fallback gains
        {R"({"workspace_mode": 7, "gizmo_space": 1.9})", true, 1.0f, 0.55f, 0.35f, 2},  // out of range: skipped
        {R"({"bus_master": 0.25, "bus_music": "loud"})", false, 0.25f, 0.2f, 0.35f, 2},  // stops, keeps the master
        {R"([1, 2])", false, 0.9f, 0.2f, 0.35f, 2},
    };
    for (const Row& row : rows) {
        StudioPrefs p;
        p.workspace_mode = 2;
        // Start gains unlike the fallbacks: the array row must leave 0.9 and 0.2 as they are.
        p.bus_gains = {0.9f, 0.9f, 0.9f, 0.9f, 0.2f};
        p.has_renderer = true;
        p.bloom_strength = 0.35f;
        EXPECT_EQ(apply_studio_prefs_json(row.doc, p), row.read) << row.doc;
        EXPECT_FLOAT_EQ(p.bus_gains[0], row.master) << row.doc;
        EXPECT_FLOAT_EQ(p.bus_gains[4], row.music) << row.doc;
        EXPECT_FLOAT_EQ(p.bloom_strength, row.bloom) << row.doc;
        EXPECT_EQ(p.workspace_mode, row.workspace_mode) << row.doc;
        // Whatever was read writes a document that reads back to the same preferences.
        StudioPrefs again;
        // Set on both sides, so the renderer's values can take part in the comparison.
        again.has_renderer = true;
        ASSERT_TRUE(apply_studio_prefs_json(studio_prefs_json(p), again)) << row.doc;
        // The second object starts from its defaults, so a field lost in writing or reading shows
        // up here. This also covers the preferences left by a failed read, and a bloom of FLT_MAX.
        EXPECT_EQ(again, p) << row.doc;
    }
}

}  // namespace
}  // namespace quor::editor
