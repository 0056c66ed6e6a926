// Sound clips, material files, imports into the project and the saved material and prefab files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/operations/studio_assets.h"
#include "editor/services/studio_folders.h"
#include "editor/shell/studio_shell.h"
#include "engine/scene/documents.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Wipes whatever an earlier run left under this name before recreating the folder. Tests depend on
// that: a leftover pipe would make `mkfifo` fail, and a leftover copy in the import project would
// change which file name is free. Each call must use its own name, because a second call with the
// same one deletes the first folder's files.
fs::path asset_scratch(const std::string& name) {
    const fs::path dir = testing::test_home() / "studio-assets" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Reads in binary so copies can be compared byte for byte. A file that cannot be opened yields an
// empty string instead of an error, so a missing copy shows up as a mismatch against its non-empty
// source.
std::string asset_file_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// A short 16-bit mono PCM tone.
void write_test_wav(const fs::path& path) {
    // 256 samples of two bytes give 512 data bytes, roughly 12 ms at 22050 Hz.
    std::vector<std::int16_t> samples(256);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(double(i) * 0.2));
    // Both helpers write the value's bytes in host order, which matches the little-endian fields
    // of a WAV header on a little-endian machine.
    const auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 36 header bytes plus 512 of data make
    // 548, for a file of 556 bytes.
    u32(o, 36 + data_bytes);
    o.write("WAVEfmt ", 8);
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. The first two are
    // format 1, which is PCM, and one channel.
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, 22050);
    // Bytes per second must agree with the other fields: 22050 samples x 1 channel x 2 bytes =
    // 44100. The next field, 2, is the size of one sample frame.
    u32(o, 44100);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, data_bytes);
    o.write(reinterpret_cast<const char*>(samples.data()), data_bytes);
}

// Serves both as the source of the JSON files and as the expected value after loading. The tests
// compare with `==`, so the numbers have to survive the trip through JSON exactly.
MaterialAsset gold_material_asset() {
    MaterialAsset m;
    m.name = "Gold";
    m.material.base_color = Rgba{1.0f, 0.8f, 0.2f, 1.0f};
    m.material.metallic = 0.9f;
    m.material.roughness = 0.25f;
    m.material.emissive = Rgb{0.5f, 0.25f, 0.0f};
    m.material.texture_id = "custom:gold";
    m.material.uv_scale = 2.0f;
    m.material.is_water = true;
    return m;
}

// Gives each test its own state and shell. The language is pinned to English because toasts are
// compared as literal text, and the selection starts empty so that a test acts only on what it
// selects itself.
struct AssetStudio {
    EditorState state;
    StudioShell shell;
    AssetStudio() {
        state.language = Language::English;
        state.select_single(std::nullopt);
        state.document.multi_selection.clear();
    }
    // Returns the id, not a pointer, and the tests look the entity up again through the scene
    // whenever they need it.
    std::uint64_t spawn(const std::string& name) {
        const std::uint64_t id = state.spawn_empty_entity();
        state.document.scene.get(id)->name = name;
        return id;
    }
};

TEST(StudioAssets, WavDropsLoadPlayAndAssignOnlyToAnExistingEmitter) {
    const fs::path dir = asset_scratch("wav");
    // The upper-case extension and the space are deliberate: the file must still be recognised as
    // WAV, and its clip id must come out as `wav:Stadium_Horn`, with an underscore.
    write_test_wav(dir / "Stadium Horn.WAV");
    // Starts with the right four letters but has no valid header after them, so the load has to
    // fail on content, not on the extension.
    std::ofstream(dir / "broken.wav") << "RIFF but not a wave";
    AssetStudio st;
    const std::uint64_t plain = st.spawn("Plain");
    const std::uint64_t speaker = st.spawn("Speaker");
    // Only this entity has an emitter. Preset 5 acts as a marker: a newly added emitter gets
    // preset 3, as the next test shows, so replacing the emitter instead of just setting its clip
    // would be noticed.
    st.state.document.scene.get(speaker)->audio_emitter = AudioEmitterComponent{};
    st.state.document.scene.get(speaker)->audio_emitter->preset_index = 5;

    struct Row {
        std::optional<std::uint64_t> selected;
        bool turkish;
        std::string toast;
        bool assigned;
    };
    const Row rows[] = {
        {std::nullopt, false, "Loaded WAV clip: wav:Stadium_Horn", false},
        {plain, false, "Loaded WAV clip: wav:Stadium_Horn", false},
        {speaker, false, "Loaded WAV clip: wav:Stadium_Horn (assigned to AudioEmitter)", true},
        {speaker, true, "WAV Ses y\xC3\xBCklendi: wav:Stadium_Horn (AudioEmitter'a atand\xC4\xB1)", true},
    };
    for (const Row& row : rows) {
        // Resets the clip between rows. Without this, the assignment made by the third row would
        // still be there in the fourth and hide a failure to assign.
        if (Entity* e = st.state.document.scene.get(speaker)) e->audio_emitter->clip_id.clear();
        st.state.language = language_of(row.turkish);
        st.state.select_single(row.selected);
        EXPECT_TRUE(handle_dropped_file(st.state, st.shell, dir / "Stadium Horn.WAV", nullptr, std::nullopt));
        EXPECT_EQ(st.state.services.log.toast_text, row.toast);
        EXPECT_TRUE(st.state.services.audio.has_audio_clip("wav:Stadium_Horn"));
        EXPECT_FALSE(st.state.document.scene.get(plain)->audio_emitter) << "no emitter is added by a drop";
        EXPECT_EQ(st.state.document.scene.get(speaker)->audio_emitter->clip_id, row.assigned ? "wav:Stadium_Horn" : "");
        EXPECT_EQ(st.state.document.scene.get(speaker)->audio_emitter->preset_index, 5);
    }
    st.state.language = Language::English;
    EXPECT_FALSE(handle_dropped_file(st.state, st.shell, dir / "broken.wav", nullptr, std::nullopt));
    // Searching with `rfind` from position 0 can only match at the start, so this is a prefix
    // test; the detail after the prefix is left open.
    EXPECT_EQ(st.state.services.log.toast_text.rfind("Audio load error: ", 0), 0u) << st.state.services.log.toast_text;
    EXPECT_FALSE(st.state.services.audio.has_audio_clip("wav:broken"));
}

TEST(StudioAssets, AssigningAClipAddsAnEmitterWithItsDefaults) {
    const fs::path dir = asset_scratch("wav-assign");
    write_test_wav(dir / "beep.wav");
    AssetStudio st;
    const std::uint64_t id = st.spawn("Box");
    st.state.select_single(id);
    // Counted after the spawn and the selection, so the difference checked at the end belongs to
    // the load alone: adding the emitter and setting its clip must form a single undo step.
    const std::size_t undo_before = undo_steps(st.state.document);
    ASSERT_TRUE(load_custom_audio_clip_file(st.state, dir / "beep.wav", false, true));
    const Entity* e = st.state.document.scene.get(id);
    ASSERT_TRUE(e->audio_emitter);
    EXPECT_EQ(e->audio_emitter->preset_index, 3);
    EXPECT_FLOAT_EQ(e->audio_emitter->gain, 0.6f);
    EXPECT_FLOAT_EQ(e->audio_emitter->max_dist_m, 65.0f);
    EXPECT_FLOAT_EQ(e->audio_emitter->interval_sec, 3.5f);
    EXPECT_TRUE(e->audio_emitter->enabled);
    EXPECT_EQ(e->audio_emitter->clip_id, "wav:beep");
    EXPECT_EQ(undo_steps(st.state.document), undo_before + 1);
}

TEST(StudioAssets, MaterialFilesApplyToTheSelection) {
    const fs::path dir = asset_scratch("quormat");
    std::ofstream(dir / "Gold.QUORMAT") << gold_material_asset().to_json_pretty();
    std::ofstream(dir / "broken.quormat") << "{ not json";
    // A directory with a material extension: the path exists, yet it must be reported as a file
    // that cannot be opened.
    fs::create_directories(dir / "folder.quormat");
    AssetStudio st;
    const std::uint64_t a = st.spawn("A");
    const std::uint64_t b = st.spawn("B");
    const MaterialPbr a_before = st.state.document.scene.get(a)->material;

    struct Row {
        std::vector<std::uint64_t> multi;
        std::optional<std::uint64_t> primary;
        bool turkish;
        std::string toast;
        bool a_changed, b_changed;
    };
    // With an empty multi-selection the primary entity is the target, and with nothing selected
    // the drop still succeeds with a count of 0. In the last row, 999999 matches no entity and `a`
    // is both primary and in the list, yet the count is 2: unknown ids are skipped and nobody is
    // counted twice.
    const Row rows[] = {
        {{}, std::nullopt, false, "Applied material: Gold (0 entity)", false, false},
        {{}, std::nullopt, true, "Materyal uyguland\xC4\xB1: Gold (0 nesne)", false, false},
        {{}, b, false, "Applied material: Gold (1 entity)", false, true},
        {{a, b, 999999}, a, false, "Applied material: Gold (2 entity)", true, true},
    };
    for (const Row& row : rows) {
        st.state.document.scene.get(a)->material = a_before;
        st.state.document.scene.get(b)->material = a_before;
        // Sets the two selection fields directly so that each row controls them independently and
        // can include an id that does not exist.
        st.state.document.selected_entity = row.primary;
        st.state.document.multi_selection.clear();
        for (std::uint64_t id : row.multi) st.state.document.multi_selection.push_back(id);
        st.state.language = language_of(row.turkish);
        EXPECT_TRUE(handle_dropped_file(st.state, st.shell, dir / "Gold.QUORMAT", nullptr, std::nullopt));
        EXPECT_EQ(st.state.services.log.toast_text, row.toast);
        EXPECT_EQ(st.state.document.scene.get(a)->material == gold_material_asset().material, row.a_changed) << row.toast;
        EXPECT_EQ(st.state.document.scene.get(b)->material == gold_material_asset().material, row.b_changed) << row.toast;
    }
    struct Refusal {
        const char* file;
        bool turkish;
        std::string toast_start;
    };
    // The Turkish literal is split after `\xA7` because a hex escape swallows every hex digit that
    // follows, and the `e` of the next word is one.
    const Refusal refusals[] = {
        {"missing.quormat", false, "Cannot open material: missing.quormat"},
        {"missing.quormat", true, "Materyal dosyas\xC4\xB1 okunamad\xC4\xB1: missing.quormat"},
        {"folder.quormat", false, "Cannot open material: folder.quormat"},
        {"broken.quormat", false, "Invalid .quormat: "},
        {"broken.quormat", true, "Ge\xC3\xA7" "ersiz .quormat: "},
        {"pipe.quormat", false, "Invalid .quormat: not a regular file: pipe.quormat"},
        {"huge.quormat", false, "Invalid .quormat: larger than 64 MiB: huge.quormat"},
    };
    // Opening a pipe for reading blocks until a writer appears, and none ever does here. The
    // loader therefore has to check the file type before opening, or the test would hang.
    ASSERT_EQ(::mkfifo((dir / "pipe.quormat").c_str(), 0600), 0);
    std::ofstream(dir / "huge.quormat") << gold_material_asset().to_json_pretty();
    // Valid JSON is stretched to 67108865 bytes, one more than 64 MiB, so the refusal comes at the
    // first size past the limit. The expected toast names the size, not a parse error.
    fs::resize_file(dir / "huge.quormat", (64u << 20) + 1);
    st.state.document.multi_selection.clear();
    // Selects an entity so that a refused file which was applied anyway would show as a changed
    // material.
    st.state.document.selected_entity = a;
    st.state.document.scene.get(a)->material = a_before;
    for (const Refusal& row : refusals) {
        st.state.language = language_of(row.turkish);
        EXPECT_FALSE(apply_material_asset_file(st.state, dir / row.file)) << row.file;
        EXPECT_EQ(st.state.services.log.toast_text.rfind(row.toast_start, 0), 0u) << st.state.services.log.toast_text;
        EXPECT_EQ(st.state.document.scene.get(a)->material, a_before);
    }
}

// Applies the same pipe and size checks to prefabs dropped on the editor. A refusal must leave
// both the entity count and the document's prefab list as they were.
TEST(StudioAssets, PrefabDocumentsThatAreNoPlainFilesAreRefusedUnread) {
    const fs::path dir = asset_scratch("prefab-refusals");
    ASSERT_EQ(::mkfifo((dir / "pipe.quorprefab").c_str(), 0600), 0);
    std::ofstream(dir / "huge.quorprefab") << "{}";
    fs::resize_file(dir / "huge.quorprefab", (64u << 20) + 1);
    AssetStudio st;
    const std::size_t count = st.state.document.scene.entities.size();
    const std::pair<const char*, std::string> rows[] = {
        {"pipe.quorprefab", "Prefab error: not a regular file: pipe.quorprefab"},
        {"huge.quorprefab", "Prefab error: larger than 64 MiB: huge.quorprefab"},
    };
    for (const auto& [file, toast] : rows) {
        EXPECT_FALSE(handle_dropped_file(st.state, st.shell, dir / file, nullptr, std::nullopt)) << file;
        EXPECT_EQ(st.state.services.log.toast_text, toast);
        EXPECT_EQ(st.state.document.scene.entities.size(), count);
    }
    EXPECT_TRUE(st.state.document.prefabs.empty());
}

TEST(StudioAssets, ImportsCopyIntoTheProjectThenActLikeADrop) {
    const fs::path outside = asset_scratch("import-src");
    const fs::path project = asset_scratch("import-project");
    std::ofstream(outside / "Crowd Chant.ogg") << "OggS not really";
    std::ofstream(outside / "Gold.quormat") << gold_material_asset().to_json_pretty();
    std::ofstream(outside / "notes.txt") << "text";
    write_test_wav(outside / "horn.wav");
    AssetStudio st;
    const std::uint64_t a = st.spawn("A");
    // The selected entity gives the material import its "1 entity" target. It has no emitter, so
    // the WAV toasts carry no assignment suffix.
    st.state.select_single(a);

    // Without a project the file is used where it is.
    st.state.session.project_root.clear();
    EXPECT_TRUE(import_asset_file_to_project(st.state, st.shell, outside / "horn.wav", nullptr));
    EXPECT_EQ(st.state.services.log.toast_text, "Loaded WAV clip: wav:horn");
    // The project folder itself exists, but the session does not point to it, so nothing may be
    // created inside.
    EXPECT_FALSE(fs::exists(project / "assets"));

    st.state.session.project_root = project;
    struct Row {
        const char* file;
        const char* copy;
        std::string toast;
    };
    // The target folder follows the file type, and spaces in the name become underscores. The
    // material and WAV rows end with the toast of the action run after the copy, while the `.ogg`
    // row ends with the import's own message.
    const Row rows[] = {
        {"Crowd Chant.ogg", "assets/audio/Crowd_Chant.ogg", "Imported into project: assets/audio/Crowd_Chant.ogg"},
        {"Gold.quormat", "assets/materials/Gold.quormat", "Applied material: Gold (1 entity)"},
        {"horn.wav", "assets/audio/horn.wav", "Loaded WAV clip: wav:horn"},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(import_asset_file_to_project(st.state, st.shell, outside / row.file, nullptr)) << row.file;
        EXPECT_EQ(st.state.services.log.toast_text, row.toast);
        EXPECT_EQ(asset_file_text(project / row.copy), asset_file_text(outside / row.file)) << row.copy;
    }
    EXPECT_EQ(st.state.document.scene.get(a)->material, gold_material_asset().material);
    // A second import of the same name gets a free one.
    EXPECT_TRUE(import_asset_file_to_project(st.state, st.shell, outside / "notes.txt", nullptr));
    EXPECT_TRUE(import_asset_file_to_project(st.state, st.shell, outside / "notes.txt", nullptr));
    EXPECT_EQ(st.state.services.log.toast_text.rfind("Imported into project: ", 0), 0u) << st.state.services.log.toast_text;
    // The plain name was open to the first import, so the second must report another one. The test
    // leaves the exact replacement name open.
    EXPECT_NE(st.state.services.log.toast_text, "Imported into project: " + (fs::path("assets") / "notes.txt").generic_string());

    st.state.language = Language::Turkish;
    EXPECT_FALSE(import_asset_file_to_project(st.state, st.shell, outside / "missing.png", nullptr));
    EXPECT_EQ(st.state.services.log.toast_text.rfind("\xC4\xB0\xC3\xA7" "e aktarma hatas\xC4\xB1: ", 0), 0u) << st.state.services.log.toast_text;
}

TEST(StudioAssets, SavedMaterialsAndPrefabsGoToTheProjectOrTheStudioFolder) {
    const fs::path project = asset_scratch("save-project");
    // The loop below deletes `Materials` and `Prefabs` under this directory, so the test relies on
    // it resolving to a disposable place.
    const fs::path studio = default_projects_dir();
    AssetStudio st;
    const std::uint64_t id = st.spawn("Goal Post");
    st.state.document.scene.get(id)->material = gold_material_asset().material;

    // Nothing selected: silently refused.
    st.state.select_single(std::nullopt);
    // Emptied first, so that an empty toast afterwards proves neither call reported anything.
    st.state.services.log.toast_text.clear();
    EXPECT_FALSE(save_selected_material_asset(st.state, st.shell));
    EXPECT_FALSE(save_selected_as_prefab(st.state, st.shell));
    EXPECT_TRUE(st.state.services.log.toast_text.empty());

    st.state.select_single(id);
    struct Row {
        bool project_open;
        bool read_only;
        fs::path folder;
    };
    // An open project receives the files only when it is writable; a read-only one falls back to
    // the studio folder, just as if no project were open.
    const Row rows[] = {
        {false, false, studio},
        {true, false, project / "assets"},
        {true, true, studio},
    };
    for (const Row& row : rows) {
        st.state.session.project_root = row.project_open ? project : fs::path();
        st.shell.projects.index.summary.read_only_source = row.read_only;
        // The subfolders are capitalised in the studio folder and lower-case in a project, which
        // matters on case-sensitive file systems.
        const fs::path materials = row.folder / (row.folder == studio ? "Materials" : "materials");
        const fs::path prefabs = row.folder / (row.folder == studio ? "Prefabs" : "prefabs");
        // The first and third rows share the studio folder. Clearing it keeps the name `Goal_Post`
        // free and ensures that the file read back was written by this row.
        fs::remove_all(materials);
        fs::remove_all(prefabs);

        ASSERT_TRUE(save_selected_material_asset(st.state, st.shell));
        EXPECT_EQ(st.state.services.log.toast_text, "Saved Material: Goal_Post.quormat");
        const auto material = MaterialAsset::from_json(asset_file_text(materials / "Goal_Post.quormat"));
        ASSERT_TRUE(material) << materials;
        // The asset's own name keeps the space and gains "Mat"; only the file name uses the
        // underscore.
        EXPECT_EQ(material->name, "Goal Post Mat");
        EXPECT_EQ(material->material, gold_material_asset().material);

        // Taken anew in each pass, because every successful save adds an entry to the same
        // document's list.
        const std::size_t kept = st.state.document.prefabs.size();
        ASSERT_TRUE(save_selected_as_prefab(st.state, st.shell));
        EXPECT_EQ(st.state.services.log.toast_text, "Prefab saved: Goal_Post.quorprefab");
        EXPECT_EQ(st.state.document.prefabs.size(), kept + 1);
        const auto prefab = PrefabAsset::from_json(asset_file_text(prefabs / "Goal_Post.quorprefab"));
        ASSERT_TRUE(prefab) << prefabs;
        EXPECT_EQ(prefab->entity.name, "Goal Post");
    }

    // A folder that cannot be made: both report the failure; the prefab stays in the list.
    st.state.session.project_root = project;
    // The last row left this set to true, which would send the files to the studio folder and
    // bypass the blocked one.
    st.shell.projects.index.summary.read_only_source = false;
    fs::remove_all(project / "assets");
    // A regular file in the folder's place stops directories from being created below it whatever
    // the user's permissions are, root included.
    std::ofstream(project / "assets") << "a file where the folder belongs";
    st.state.language = Language::Turkish;
    EXPECT_FALSE(save_selected_material_asset(st.state, st.shell));
    EXPECT_EQ(st.state.services.log.toast_text.rfind("Materyal kaydedilemedi: ", 0), 0u) << st.state.services.log.toast_text;
    const std::size_t kept = st.state.document.prefabs.size();
    EXPECT_FALSE(save_selected_as_prefab(st.state, st.shell));
    EXPECT_EQ(st.state.services.log.toast_text.rfind("Prefab kaydedilemedi: ", 0), 0u) << st.state.services.log.toast_text;
    // The list grows even though writing failed, so a false result from the prefab save does not
    // mean the document is unchanged.
    EXPECT_EQ(st.state.document.prefabs.size(), kept + 1);
}

}  // namespace
}  // namespace quor::editor
