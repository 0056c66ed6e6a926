// The project files browser's rules: byte counts, kind colours and buttons, the search and kind filter, the folder
// above, the folder a project root browses, the reveal's command line, and each kind's card action.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/shell/project_listings.h"
#include "editor/operations/studio_assets.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/tools_dock/disk_browser_model.h"
#include "editor/tools_dock/file_reveal.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Tests the project files browser from its plain rules up to its card actions. The rule tests use
// made-up entries or small scratch folders, and the reveal test swaps in a starter that records
// command lines instead of running them. The last test fills a project folder, lists it through
// the shell and opens one card after another, reading the result from the shell and the editor
// state. Scratch folders are emptied on each request, so files from an earlier run cannot leak
// into a listing.
fs::path disk_scratch(const std::string& name) {
    const fs::path dir = testing::test_home() / "disk-browser" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The absolute path is invented and nothing is created on disk, so these entries suit only rules
// that look at the entry itself.
DiskAssetEntry entry(std::string name, DiskAssetKind kind, std::uint64_t size = 0) {
    DiskAssetEntry e;
    e.file_name = name;
    e.relative_path = name;
    e.absolute_path = fs::path("/p") / name;
    e.kind = kind;
    e.size_bytes = size;
    return e;
}

TEST(DiskBrowserRules, BytesShowInBytesKilobytesAndMegabytes) {
    const struct {
        std::uint64_t n;
        const char* text;
    } rows[] = {
        {0, "0 B"},           {1023, "1023 B"},        {1024, "1.0 KB"},
        {1536, "1.5 KB"},     {1048575, "1024.0 KB"},  {1048576, "1.0 MB"},
        {5ull << 30, "5120.0 MB"}, {~std::uint64_t{0}, "17592186044416.0 MB"},
    };
    for (const auto& r : rows) EXPECT_EQ(format_bytes_short(r.n), r.text) << r.n;
}

TEST(DiskBrowserRules, KindColoursBadgesAndButtons) {
    const struct {
        DiskAssetKind kind;
        Rgba colour;
        const char* badge;
        const char* english;
        // These texts are spelled as UTF-8 bytes. A literal is split where the next letter would
        // be read as another hex digit, as with the "a" after \x87.
        const char* turkish;
        bool draggable;
    } rows[] = {
        {DiskAssetKind::Directory, {0.98f, 0.82f, 0.34f, 1.0f}, "DIR", "Open", "A\xC3\xA7", false},
        {DiskAssetKind::Scene, {0.26f, 0.96f, 0.68f, 1.0f}, "SCENE", "Load Scene", "Sahneyi A\xC3\xA7", false},
        {DiskAssetKind::Mesh, {0.32f, 0.84f, 1.0f, 1.0f}, "3D", "+ Spawn", "+ Sahneye Ekle", true},
        {DiskAssetKind::Texture, {0.86f, 0.56f, 1.0f, 1.0f}, "TEX", "Apply PBR", "PBR Uygula", true},
        {DiskAssetKind::Audio, {1.0f, 0.66f, 0.32f, 1.0f}, "AUDIO", "Play WAV", "\xC3\x87" "al (WAV)", false},
        {DiskAssetKind::Prefab, {0.98f, 0.72f, 0.24f, 1.0f}, "PREFAB", "+ Spawn", "+ Sahneye Ekle", true},
        {DiskAssetKind::Shader, {0.98f, 0.44f, 0.68f, 1.0f}, "SHADER", "Edit", "D\xC3\xBCzenle", false},
        {DiskAssetKind::Code, {0.52f, 0.9f, 0.98f, 1.0f}, "CODE", "Edit", "D\xC3\xBCzenle", false},
        {DiskAssetKind::Material, {0.24f, 0.96f, 0.78f, 1.0f}, "MAT", "Apply Mat", "Materyali Uygula", true},
        {DiskAssetKind::Other, {0.68f, 0.74f, 0.82f, 1.0f}, "FILE", "Finder", "Finder", false},
        {static_cast<DiskAssetKind>(10), {0.72f, 0.78f, 0.86f, 1.0f}, "FILE", "Finder", "Finder", false},
        {static_cast<DiskAssetKind>(255), {0.72f, 0.78f, 0.86f, 1.0f}, "FILE", "Finder", "Finder", false},
    };
    // The last two rows hold numbers past the named kinds. They share the badge and button of
    // Other but get a colour of their own, so the fallback can be told apart from a real Other
    // entry.
    for (const auto& r : rows) {
        const int k = static_cast<int>(r.kind);
        EXPECT_EQ(disk_kind_color(r.kind), r.colour) << k;
        EXPECT_EQ(disk_asset_kind_badge(r.kind), r.badge) << k;
        EXPECT_EQ(disk_entry_button(r.kind).english, r.english) << k;
        EXPECT_EQ(disk_entry_button(r.kind).turkish, r.turkish) << k;
        EXPECT_EQ(disk_entry_draggable(r.kind), r.draggable) << k;
    }
}

TEST(DiskBrowserRules, FilterItemsStandForKindsAndOtherOnlyShowsUnderAll) {
    // Labels are numbered by filter item, with "All" at 0, while the filter value used further
    // down is the item less one: "Texture" is item 4 and filter 3.
    EXPECT_EQ(disk_kind_filter_label(0, Language::English), "All");
    EXPECT_EQ(disk_kind_filter_label(4, Language::English), "Texture");
    EXPECT_EQ(disk_kind_filter_label(9, Language::English), "Material");
    EXPECT_EQ(disk_kind_filter_label(3, Language::Turkish), "3B Model");
    EXPECT_EQ(disk_kind_filter_label(0, Language::Turkish), "T\xC3\xBCm\xC3\xBC");
    // Numbers outside the list, on either side, give an empty label.
    EXPECT_EQ(disk_kind_filter_label(10, Language::English), "");
    EXPECT_EQ(disk_kind_filter_label(-1, Language::English), "");

    // The order counts twice: the visible names are compared in list order, and notes.grass is
    // picked out again below by its index 4.
    const std::vector<DiskAssetEntry> list = {
        entry("textures", DiskAssetKind::Directory), entry("grass.png", DiskAssetKind::Texture),
        entry("Grass_Normal.PNG", DiskAssetKind::Texture), entry("grass.wav", DiskAssetKind::Audio),
        entry("notes.grass", DiskAssetKind::Other), entry("Stone.png", DiskAssetKind::Texture)};
    const struct {
        // -1 lets all kinds through; other values are the number of the kind itself, so 0 keeps
        // folders and 3 keeps textures.
        int filter;
        const char* search;
        std::vector<std::string> shown;
    } rows[] = {
        {-1, "", {"textures", "grass.png", "Grass_Normal.PNG", "grass.wav", "notes.grass", "Stone.png"}},
        {-1, "GRASS", {"grass.png", "Grass_Normal.PNG", "grass.wav", "notes.grass"}},
        {3, "grass", {"grass.png", "Grass_Normal.PNG"}},  // "Texture": no folders, no sound, no other file
        {3, "", {"grass.png", "Grass_Normal.PNG", "Stone.png"}},
        {0, "", {"textures"}},
        {8, "", {}},  // "Material"
        {-1, "gravel", {}},
        {-1, ".png", {"grass.png", "Grass_Normal.PNG", "Stone.png"}},
    };
    for (const auto& r : rows) {
        std::vector<std::string> shown;
        for (const DiskAssetEntry& e : list)
            if (disk_entry_visible(e, r.filter, r.search)) shown.push_back(e.file_name);
        EXPECT_EQ(shown, r.shown) << r.filter << " '" << r.search << "'";
    }
    // Entries of kind other have no item of their own: every item but "All" hides them.
    for (int item = 1; item < kDiskKindFilterItems; ++item)
        EXPECT_FALSE(disk_entry_visible(list[4], item - 1, "")) << item;
    // Lower-casing is byte by byte: letters outside ASCII match only in the same case.
    EXPECT_TRUE(disk_entry_visible(entry("\xC3\x87im.png", DiskAssetKind::Texture), -1, "\xC3\x87IM"));
    // The two letters differ only in their second byte, A7 against 87. Lower-casing leaves such
    // bytes as they are, so the names do not match, whereas "IM" and "im" did in the line above.
    EXPECT_FALSE(disk_entry_visible(entry("\xC3\xA7im.png", DiskAssetKind::Texture), -1, "\xC3\x87im"));
}

// The parent is the text before the last slash. A name without a slash gives an empty string,
// which is the project's top folder, and so does "./x".
TEST(DiskBrowserRules, ParentFolderAndTheFolderAProjectRootBrowses) {
    const struct {
        const char* folder;
        const char* parent;
    } rows[] = {{"", ""}, {"assets", ""}, {"assets/textures", "assets"}, {"a/b/c", "a/b"}, {"./x", ""}};
    for (const auto& r : rows) EXPECT_EQ(disk_browser_parent_folder(r.folder), r.parent) << r.folder;

    const fs::path dir = disk_scratch("roots");
    std::ofstream(dir / "project.quorproj.json") << "{}";
    EXPECT_EQ(disk_browser_project_folder(dir), dir);
    // A project root may also be the project file; browsing then starts in the folder that holds
    // it.
    EXPECT_EQ(disk_browser_project_folder(dir / "project.quorproj.json"), dir);
    // A path that is not on disk gives no folder at all, just as an empty one does.
    EXPECT_FALSE(disk_browser_project_folder(dir / "missing").has_value());
    EXPECT_FALSE(disk_browser_project_folder(fs::path()).has_value());
}

// Keeps each argument list in call order and starts nothing, so the test can compare exact command
// lines.
class RecordingStarter final : public ProcessStarter {
public:
    void start(const std::vector<std::string>& argv) override { calls.push_back(argv); }
    std::vector<std::vector<std::string>> calls;
};

TEST(DiskBrowserRules, RevealStartsTheOpenerOnlyForExistingPaths) {
    const fs::path dir = disk_scratch("reveal");
    fs::create_directories(dir / "sub");
    // The spaces and the semicolon would split the name or start a second command if a shell ever
    // read it.
    std::ofstream(dir / "a file; rm -rf ~.txt") << "x";
    RecordingStarter fake;
    // The starter is set for the whole process and points at a local object, so it must be taken
    // out again before this test returns.
    set_reveal_process_starter(&fake);
    reveal_asset_in_finder(fs::path());
    reveal_asset_in_finder(dir / "missing.txt");
    EXPECT_TRUE(fake.calls.empty());
    reveal_asset_in_finder(dir / "a file; rm -rf ~.txt");
    reveal_asset_in_finder(dir / "sub");
    // This comes before the fatal check below: a failed ASSERT leaves the function at once, and
    // the pointer would then outlive the recorder.
    set_reveal_process_starter(nullptr);
    ASSERT_EQ(fake.calls.size(), 2u);
#if defined(__APPLE__)
    // On macOS the opener receives the item itself after -R; elsewhere it receives only the folder
    // around it.
    EXPECT_EQ(fake.calls[0], (std::vector<std::string>{"/usr/bin/open", "-R", (dir / "a file; rm -rf ~.txt").string()}));
#else
    // The name is one argument of the opener, never shell text; the opener shows the folder holding the item.
    EXPECT_EQ(fake.calls[0], (std::vector<std::string>{"/usr/bin/xdg-open", dir.string()}));
    // Even for a folder the one containing it is opened, so "sub" leads to the same argument as
    // the file did.
    EXPECT_EQ(fake.calls[1], (std::vector<std::string>{"/usr/bin/xdg-open", dir.string()}));
#endif
}

// A failed start is not reported to the caller, so there is no result to compare. The test passes
// if both calls come back, including the one with an empty argument list, which names no program.
TEST(DiskBrowserRules, TheSystemStarterReturnsAtOnceEvenWhenTheProgramIsMissing) {
    ProcessStarter& system = reveal_process_starter();
    system.start({"/nonexistent/opener", "x"});
    system.start({});
    SUCCEED();
}

TEST(DiskBrowserActions, EachKindDoesItsAction) {
    const fs::path root = disk_scratch("actions");
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "scripts");
    fs::create_directories(root / "docs");
    std::ofstream(root / "scenes" / "Main.quorscene") << "{}";
    std::ofstream(root / "scripts" / "game.ts") << "// game\n";
    // The size is picked for the toast checked below: 1536 bytes are shown as "1.5 KB".
    std::ofstream(root / "docs" / "readme.xyz") << std::string(1536, 'r');
    EditorState state;
    StudioShell shell;
    state.language = Language::English;
    state.session.project_root = root;

    // Returns a copy of the listing, so an entry taken from it stays valid when a later refresh
    // replaces the shell's own list.
    const auto listed = [&](const std::string& folder) {
        shell.projects.workspace.browser_subfolder = folder;
        refresh_project_scenes_and_browser(state, shell);
        return shell.projects.workspace.disk_assets;
    };
    const auto find = [](const std::vector<DiskAssetEntry>& list, const std::string& name) {
        for (const DiskAssetEntry& e : list)
            if (e.file_name == name) return e;
        // ADD_FAILURE records the miss and carries on; a fatal ASSERT cannot be used in a function
        // that returns a value.
        ADD_FAILURE() << name;
        return DiskAssetEntry{};
    };

    // A folder card opens the folder.
    open_disk_asset_entry(state, shell, nullptr, find(listed(""), "docs"));
    // Opening the card also refreshed the listing, which now holds only the file inside docs. The
    // size check that follows protects the access to element 0.
    EXPECT_EQ(shell.projects.workspace.browser_subfolder, "docs");
    ASSERT_EQ(shell.projects.workspace.disk_assets.size(), 1u);
    // Any other file toasts its relative path and size.
    open_disk_asset_entry(state, shell, nullptr, shell.projects.workspace.disk_assets[0]);
    EXPECT_EQ(state.services.log.toast_text, "docs/readme.xyz (1.5 KB)");
    // A shader or code file opens in the code editor, which is brought to the front.
    open_disk_asset_entry(state, shell, nullptr, find(listed("scripts"), "game.ts"));
    ASSERT_EQ(shell.code.tabs.size(), 1u);
    EXPECT_EQ(shell.code.tabs[0].path, "scripts/game.ts");
    EXPECT_EQ(state.dock.requested_tool_tab, "project_code");
    // A scene opens through the unsaved-work guard, with its full path.
    state.dock.requested_tool_tab.clear();
    // With unsaved work present, opening a scene is held back as a pending request, and that
    // request is what the checks below read.
    set_unsaved(state.document, true);
    const DiskAssetEntry scene = find(listed("scenes"), "Main.quorscene");
    open_disk_asset_entry(state, shell, nullptr, scene);
    EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::OpenProjectFile);
    EXPECT_EQ(shell.guard.pending_path, scene.absolute_path.string());
    // The tab name was emptied before this step, so it would show if opening a scene had asked for
    // a tool tab as a code file does.
    EXPECT_TRUE(state.dock.requested_tool_tab.empty());
}

}  // namespace
}  // namespace quor::editor
