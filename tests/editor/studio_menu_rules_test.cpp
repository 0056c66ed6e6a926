// Rules of the menu bar, its modals, the unsaved-changes guard's saving, the project window and the hub.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/rules/studio_menu_rules.h"
#include "editor/rules/studio_layout.h"
#include "editor/services/frame_rate_meter.h"
#include "editor/shell/studio_shell.h"
#include "editor/tools_dock/tool_dock_model.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

TEST(MenuRules, EditItemsFollowHistorySelectionAndClipboard) {
    StudioDocument doc;
    // History, selection and clipboard are emptied by hand, so the first checks do not depend on
    // what a new document holds.
    forget_undo_steps(doc);
    forget_redo_steps(doc);
    doc.selected_entity.reset();
    doc.multi_selection.clear();
    doc.clipboard.clear();
    EditMenuEnabled e = edit_menu_enabled(doc);
    EXPECT_FALSE(e.undo);
    EXPECT_FALSE(e.redo);
    EXPECT_FALSE(e.copy);
    EXPECT_FALSE(e.paste);
    EXPECT_FALSE(e.rename);
    // The step's content is never applied here. That a step exists is enough to enable Undo.
    push_undo_step(doc, {"{}"});
    // The test creates no entity with this id: the rules look only at whether something is
    // selected, not at whether it exists in the scene.
    doc.multi_selection.push_back(7);
    doc.clipboard = "x";
    // The flags are a copy taken at the time of the call and do not follow the document, so they
    // are asked for again after each change.
    e = edit_menu_enabled(doc);
    EXPECT_TRUE(e.undo);
    EXPECT_FALSE(e.redo);
    EXPECT_TRUE(e.copy);  // a multi-selection alone enables Copy, Duplicate and Delete
    EXPECT_TRUE(e.paste);
    EXPECT_FALSE(e.rename);  // but Rename, Focus and Create Empty Child need the selected entity
    doc.selected_entity = 7;
    push_redo_step(doc, {"{}"});
    e = edit_menu_enabled(doc);
    EXPECT_TRUE(e.redo);
    EXPECT_TRUE(e.rename);
}

TEST(MenuRules, TimeScaleCheckMarkRanges) {
    // Each range includes its lower end: 0.399 still marks row 0 and 0.4 marks row 1, and the next
    // steps come at 0.75 and 1.5. Values beyond the offered ones, such as 0 or 8, mark the nearest
    // end instead of none.
    const struct {
        float scale;
        int row;
    } cases[] = {{0.0f, 0}, {0.25f, 0}, {0.3f, 0}, {0.399f, 0}, {0.4f, 1}, {0.5f, 1}, {0.749f, 1}, {0.75f, 2},
                 {1.0f, 2}, {1.49f, 2}, {1.5f, 3}, {2.0f, 3}, {8.0f, 3}};
    for (const auto& c : cases) EXPECT_EQ(time_scale_choice(c.scale), c.row) << c.scale;
    const struct {
        int row;
        float scale;
        std::string_view label;
    } rows[] = {{0, 0.25f, "0.25x (Slow-Mo)"}, {1, 0.5f, "0.50x"}, {2, 1.0f, "1.00x (Normal)"}, {3, 2.0f, "2.00x (Fast)"}};
    for (const auto& r : rows) {
        EXPECT_EQ(time_scale_of_choice(r.row), r.scale);
        EXPECT_EQ(time_scale_label(r.row), r.label);
        // Choosing a row sets a scale that marks the same row again. A changed limit or preset
        // value that broke this would put the check mark beside the wrong entry.
        EXPECT_EQ(time_scale_choice(time_scale_of_choice(r.row)), r.row);
    }
}

TEST(MenuRules, TheAllToolsPresetNamesTheTabsItShows) {
    struct Row {
        int preset;
        bool turkish;
        std::size_t tabs;
        const char* label;
    };
    // The tab count appears only in the label of preset 2; the others ignore it. A number outside
    // the presets, such as 7, gets the label of preset 0.
    const Row rows[] = {
        {0, false, 21, "Studio Clean (Recommended)"},
        {1, false, 21, "JOV 2027 Studio"},
        {2, false, 18, "All Tools (Full 18 Tabs)"},
        {2, false, 21, "All Tools (Full 21 Tabs)"},
        {2, true, 21, "T\xC3\xBCm Ara\xC3\xA7lar (21 Sekme)"},
        {1, true, 21, "JOV 2027 Geli\xC5\x9Ftirme"},
        {0, true, 21, "St\xC3\xBC" "dyo (Sade \xE2\x80\x94 \xC3\x96nerilen)"},
        {7, false, 21, "Studio Clean (Recommended)"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(workspace_preset_label(r.preset, language_of(r.turkish), r.tabs), r.label) << r.preset << r.turkish;
    // The count the menu passes: the all-tools preset's tabs with and without the football plugin tabs.
    const auto all_tools = [](bool football) {
        // The predicate gives one answer for every plugin it is asked about, so the football tabs
        // come and go together: 18 without them, 21 with them.
        return visible_tool_tabs(2, {}, {}, [football](std::string_view) { return football; }).size();
    };
    EXPECT_EQ(all_tools(false), 18u);
    EXPECT_EQ(all_tools(true), 21u);
}

// The status line's rate, on an injected wall clock: nothing until half a second of frames is measured (the first
// frame only starts the clock), then frames over their time, taken again once another half second is covered, so
// slow frames show their own slow rate at once and fast ones change the text at most twice a second.
TEST(MenuRules, TheStatusLinesRateIsMeasuredOnTheWallClock) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At 1.0 three frames have ended since the start at 0.0, giving 3. At 2.5 three frames fall in
    // the half second since 2.0, giving 6. After the clock jumps back to 2.0, two frames in half a
    // second give 4. After the NaN, 3.0 only starts the clock and 3.5 gives one frame in half a
    // second, 2.
    const struct {
        double clock;  ///< when a frame ended
        std::optional<float> shown;
    } steps[] = {
        {0.0, std::nullopt},    // a cold start's first frame only starts the clock
        {0.125, std::nullopt},  {0.25, std::nullopt},
        {1.0, 3.0f},            // three frames over one second
        {2.0, 1.0f},            // one-second frames show 1 FPS as each ends
        {2.125, 1.0f},          {2.25, 1.0f},  {2.5, 6.0f},  // fast again: taken each half second
        {2.0, 6.0f},            // the clock went back: the count starts again, the rate stays
        {2.25, 6.0f},           {2.5, 4.0f},
        {nan, 4.0f},            {3.0, 4.0f},   {3.5, 2.0f},  // no time: counted again from the next frame
    };
    // One meter runs through all the steps, so their order matters and each row depends on those
    // before it.
    FrameRateMeter meter;
    for (const auto& step : steps) {
        EXPECT_EQ(measure_frame_rate(meter, step.clock), step.shown) << step.clock;
        // The returned rate is also kept in the meter, so it can be read between frames without
        // measuring again.
        EXPECT_EQ(meter.shown, step.shown) << step.clock;
    }
    // Without a measured rate a dash takes the number's place, while the draw and triangle counts
    // are shown as usual.
    EXPECT_EQ(menu_status_text(0, Language::English, std::nullopt, 12, 3400), "Mode: Studio | \xE2\x80\x94 FPS | 12 draw | 3400 tris");
    // The literal is split after \xBC because the letter d is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    EXPECT_EQ(menu_status_text(0, Language::Turkish, std::nullopt, 0, 0), "Mod: St\xC3\xBC" "dyo | \xE2\x80\x94 FPS | 0 draw | 0 tris");
}

TEST(MenuRules, StatusTextAndItsPlace) {
    const struct {
        std::uint8_t mode;
        bool turkish;
        std::string text;
    } cases[] = {
        {0, false, "Mode: Studio | 60 FPS | 12 draw | 3400 tris"},
        {2, false, "Mode: Full | 60 FPS | 12 draw | 3400 tris"},
        {1, false, "Mod: JOV 2027 | 60 FPS | 12 draw | 3400 tris"},  // the same label in both languages
        {1, true, "Mod: JOV 2027 | 60 FPS | 12 draw | 3400 tris"},
        {0, true, "Mod: St\xC3\xBC" "dyo | 60 FPS | 12 draw | 3400 tris"},
        {2, true, "Mod: T\xC3\xBCm\xC3\xBC | 60 FPS | 12 draw | 3400 tris"},
    };
    // The rate is rounded to a whole number, so 59.6 reads as 60 in every row.
    for (const auto& c : cases) EXPECT_EQ(menu_status_text(c.mode, language_of(c.turkish), 59.6f, 12, 3400), c.text);
    // The text is set to the right with 8 units left over: 221 - 100 - 8 = 113. With 220 or less
    // remaining it is not shown at all, even if it would fit as in the second row. A text wider
    // than the space, 300 in 230, starts at 8 rather than at a negative offset.
    const struct {
        float remaining;
        float text;
        std::optional<float> offset;
    } places[] = {{220.0f, 100.0f, std::nullopt}, {100.0f, 50.0f, std::nullopt}, {221.0f, 100.0f, 113.0f},
                  {600.0f, 300.0f, 292.0f}, {230.0f, 300.0f, 8.0f}};
    for (const auto& p : places) EXPECT_EQ(menu_status_offset(p.remaining, p.text), p.offset) << p.remaining;
}

TEST(MenuRules, ShaderReloadToastAndRenameCut) {
    // The reload counter is part of the success text only; a failure shows the compiler's message
    // and leaves the 3 out.
    EXPECT_EQ(menu_shader_reload_toast(true, 3, ""), "WGSL Shaders Reloaded (#3)");
    EXPECT_EQ(menu_shader_reload_toast(false, 3, "pbr.wgsl:4: bad"), "Shader error: pbr.wgsl:4: bad");
    // 126 ASCII bytes and then a two-byte letter: the letter would end past 127 bytes and is left out whole.
    const std::string name = std::string(126, 'a') + "\xC4\x9F" + "z";
    // The final z would still fit as byte 127, but it is dropped as well: the text is cut at the
    // first letter that does not fit, and nothing after it is taken.
    EXPECT_EQ(rename_buffer_text(name), std::string(126, 'a'));
    EXPECT_EQ(rename_buffer_text("Kale \xC4\xB0stasyonu"), "Kale \xC4\xB0stasyonu");
}

// One version for the whole product, the one the runtime's information document gives: the title bar at start,
// the Help menu and the keyboard reference (F1) all show it.
TEST(MenuRules, EveryVersionTextShowsTheProductsOneVersion) {
#if defined(__APPLE__)
    const std::string platform = "macOS";
#else
    const std::string platform = "Linux";
#endif
    // Only the keyboard reference names the platform; the other two texts are the same on every
    // system.
    const struct {
        std::string text;
        std::string expected;
    } rows[] = {
        {help_menu_version_line(), "QuorGameStudio v4.92.5 (#731)"},
        {shortcut_reference_heading(),
         "QuorGameStudio " + platform + " v4.92.5 \xE2\x80\x94 Keyboard & Mouse Reference"},
        {std::string(kStudioStartTitle), "QuorGameStudio v4.92.5 \xE2\x80\x94 Professional C++20 & WebGPU Studio"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.text, row.expected);
}

TEST(NewProjectRules, BundleIdTargetLineAndTemplateClamp) {
    const struct {
        std::string name;
        std::string bundle;
        std::string target;
    } cases[] = {
        {"My Cool Game", "com.marlowind.my_cool_game", "Target folder: /p/My_Cool_Game"},
        {"!!!", "com.marlowind.mygame", "Target folder: /p/QuorGame"},
        {"", "com.marlowind.mygame", "Target folder: /p/QuorGame"},
        {"ABC-9", "com.marlowind.abc-9", "Target folder: /p/ABC-9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(new_project_bundle_id(c.name), c.bundle) << c.name;
        EXPECT_EQ(new_project_target_line(Language::English, "/p", c.name), c.target) << c.name;
    }
    EXPECT_EQ(new_project_target_line(Language::Turkish, "/p", "x"), "Hedef klas\xC3\xB6r: /p/x");
    // A name of 300 letters has to be cut to the limit, prefix included.
    EXPECT_LE(new_project_bundle_id(std::string(300, 'q')).size(), kNewProjectBundleMaxBytes);
    const struct {
        int in, out;
    } clamps[] = {{-5, 0}, {0, 0}, {3, 3}, {6, 6}, {7, 6}, {99, 6}};
    // Values outside 0 to 6 go to the nearer end, so a stored or miscounted choice still names a
    // template.
    for (const auto& c : clamps) EXPECT_EQ(clamp_new_project_template(c.in), c.out) << c.in;
    EXPECT_EQ(new_project_template_label(0, Language::English), "Empty 3D Scene (Recommended \xE2\x80\x94 Clean Start)");
    // The label function limits its number in the same way, so 99 reads like the last template
    // instead of running past the list.
    EXPECT_EQ(new_project_template_label(99, Language::English), new_project_template_label(6, Language::English));
    EXPECT_EQ(new_project_template_label(3, Language::Turkish), "JOV 2027 3B Stadyum");
}

// Builds an index without touching the disk. The numbers are cast to the enums unchecked, and all
// files of one call get the same layer.
jov::StudioProjectIndex index_of(const std::vector<std::pair<std::string, int>>& files, int layer = 0) {
    jov::StudioProjectIndex index;
    for (const auto& [path, category] : files) {
        jov::ProjectFileEntry e;
        e.rel_path = path;
        e.layer = static_cast<jov::ProjectLayer>(layer);
        e.category = static_cast<jov::ProjectFileCategory>(category);
        index.files.push_back(e);
    }
    return index;
}

TEST(ProjectFileList, FiltersSearchAndCap) {
    jov::StudioProjectIndex index = index_of({{"client/src/menu.ts", 1}, {"client/src/career/fl.ts", 2},
                                              {"client/index.html", 10}});
    // Added by hand because index_of() gives one layer to the whole list, and the layer filter
    // needs a file from another one.
    jov::ProjectFileEntry cpp;
    cpp.rel_path = "engine/core/src/match.cpp";
    cpp.layer = jov::ProjectLayer::IngameCpp;
    cpp.category = jov::ProjectFileCategory::CppEngineCore;
    index.files.push_back(cpp);
    // A layer or category of -1 does not filter, and the filters that are set must all match. The
    // results are positions in index.files, in their order there. The search looks in the path and
    // ignores case: "Src" finds files 0, 1 and 3 but not client/index.html.
    const struct {
        int layer, category;
        std::string search;
        std::vector<std::size_t> rows;
    } cases[] = {
        {-1, -1, "", {0, 1, 2, 3}},
        {0, -1, "", {0, 1, 2}},
        {1, -1, "", {3}},
        {0, 2, "", {1}},
        {-1, -1, "MENU", {0}},
        {-1, -1, "Src", {0, 1, 3}},
        {1, -1, "menu", {}},
        {2, -1, "", {}},
    };
    for (const auto& c : cases) {
        const ProjectFileListing l = list_project_files(index, c.layer, c.category, c.search);
        EXPECT_EQ(l.rows, c.rows) << c.layer << " " << c.category << " " << c.search;
        EXPECT_EQ(l.empty, c.rows.empty());
        EXPECT_FALSE(l.refine);
    }
    std::vector<std::pair<std::string, int>> many;
    // One file more than the list shows. The result is cut at 400 and asks for a narrower search;
    // with exactly 400 nothing is left out, so refine stays false.
    for (int i = 0; i < 401; ++i) many.emplace_back("f" + std::to_string(i) + ".ts", 1);
    const ProjectFileListing l401 = list_project_files(index_of(many), -1, -1, "");
    EXPECT_EQ(l401.rows.size(), 400u);
    EXPECT_TRUE(l401.refine);
    many.pop_back();
    const ProjectFileListing l400 = list_project_files(index_of(many), -1, -1, "");
    EXPECT_EQ(l400.rows.size(), 400u);
    EXPECT_FALSE(l400.refine);
    // An index without files has to count as empty too, not only a search that finds nothing.
    EXPECT_TRUE(list_project_files(jov::StudioProjectIndex{}, -1, -1, "").empty);
}

TEST(ProjectPanelRules, LayerButtonsBuildRowAndCombos) {
    jov::StudioProjectSummary s;
    s.kind = jov::StudioProjectKind::QuorJovGame;
    s.menu_ts_file_count = 12;
    s.ingame_cpp_file_count = 30;
    auto buttons = project_layer_buttons(s, Language::English);
    ASSERT_EQ(buttons.size(), 3u);  // no server and labs files: no "API/Lab" button
    EXPECT_EQ(buttons[0].label, "Menu TS (12)");
    EXPECT_EQ(buttons[1].label, "Match C++ (30)");
    EXPECT_EQ(buttons[2].label, "All");
    s.server_labs_file_count = 4;
    buttons = project_layer_buttons(s, Language::Turkish);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0].label, "Men\xC3\xBC TS (12)");
    // Once there are server files their button is put in before "All", which moves from position 2
    // to 3. A click must therefore go by the button's layer and not by its position.
    EXPECT_EQ(buttons[2].label, "API/Lab (4)");
    EXPECT_EQ(buttons[2].layer, 2);
    EXPECT_EQ(buttons[3].label, "T\xC3\xBCm\xC3\xBC");

    // The layer picks the row only for the football game with writable sources: 0 builds the menu,
    // 1 the C++ side, 2 and -1 offer the sync. A running build replaces the layer's row, and
    // read-only sources or another kind of project leave none.
    const struct {
        jov::StudioProjectKind kind;
        bool read_only, running;
        int layer;
        ProjectBuildRow row;
    } rows[] = {
        {jov::StudioProjectKind::QuorJovGame, false, false, 0, ProjectBuildRow::MenuBuild},
        {jov::StudioProjectKind::QuorJovGame, false, false, 1, ProjectBuildRow::CppBuilds},
        {jov::StudioProjectKind::QuorJovGame, false, false, 2, ProjectBuildRow::Sync},
        {jov::StudioProjectKind::QuorJovGame, false, false, -1, ProjectBuildRow::Sync},
        {jov::StudioProjectKind::QuorJovGame, false, true, 0, ProjectBuildRow::Running},
        {jov::StudioProjectKind::QuorJovGame, true, false, 0, ProjectBuildRow::None},
        {jov::StudioProjectKind::WorkspaceFolder, false, false, 0, ProjectBuildRow::None},
    };
    for (const auto& r : rows) {
        jov::StudioProjectSummary p;
        p.kind = r.kind;
        p.read_only_source = r.read_only;
        EXPECT_EQ(project_build_row(p, r.running, r.layer), r.row);
    }

    const auto ts = project_category_choices(0, Language::English);
    ASSERT_EQ(ts.size(), 6u);
    EXPECT_EQ(ts[3].label, "Quor Bridge");
    // Position and category number are independent: the item at position 3 stands for category 0,
    // and category 10 sits at position 4. Mixing them up would filter by the wrong files.
    EXPECT_EQ(ts[3].category, 0);
    EXPECT_EQ(project_category_choice_index(ts, 10), 4u);
    EXPECT_EQ(project_category_choice_index(ts, 5), 0u);  // not in this combo: its first item shows
    EXPECT_EQ(project_category_choices(1, Language::Turkish)[4].label, "Ma\xC3\xA7 WASM K\xC3\xB6pr\xC3\xBC (TS)");
    EXPECT_EQ(project_category_choices(2, Language::English).size(), 3u);
    // With all layers shown there is no category list, so a caller must be ready for an empty one.
    EXPECT_TRUE(project_category_choices(-1, Language::English).empty());
    EXPECT_EQ(project_category_combo_id(1), "##ProjSubCatCpp");
    EXPECT_EQ(project_search_hint(-1, Language::Turkish), "T\xC3\xBCm dosyalarda ara...");
    EXPECT_EQ(project_search_hint(2, Language::English), "Search Laravel API / Labs...");
}

TEST(ProjectPanelRules, CategoryColoursAndTooltip) {
    // The numbers 13 and -1 share one colour, so a category without a colour of its own still gets
    // a readable one.
    const struct {
        int category;
        RgbaColour colour;
    } cases[] = {{0, {0.22f, 0.92f, 0.78f, 1.0f}}, {10, {0.42f, 0.94f, 0.52f, 1.0f}}, {12, {0.58f, 0.66f, 0.78f, 1.0f}},
                 {13, {0.7f, 0.78f, 0.88f, 1.0f}},  {-1, {0.7f, 0.78f, 0.88f, 1.0f}}};
    for (const auto& c : cases) EXPECT_EQ(project_category_colour(c.category), c.colour) << c.category;
    jov::ProjectFileEntry e;
    e.rel_path = "client/src/menu.ts";
    e.layer = jov::ProjectLayer::MenuTs;
    e.category = jov::ProjectFileCategory::MenuUi;
    // The size is written in plain bytes, so 2048 stays 2048 B and is not turned into kilobytes.
    e.byte_size = 2048;
    EXPECT_EQ(project_file_tooltip(e, Language::English), std::string("client/src/menu.ts\n[") +
                                                  jov::project_layer_label(e.layer, false) + "] " +
                                                  jov::project_category_label(e.category, false) + " \xC2\xB7 2048 B");
}

TEST(HubRules, RowsAndSize) {
    jov::StudioProjectSummary football;
    football.name = "QuorJOV";
    football.version = "2.1";
    football.root_path = "/src/QuorJOV";
    football.kind = jov::StudioProjectKind::QuorJovGame;
    football.has_quorjov_app = true;
    football.menu_ts_file_count = 3;
    football.ingame_cpp_file_count = 4;
    football.server_labs_file_count = 5;
    jov::StudioProjectSummary scene;
    // The version is left out and the app flag stays unset, which the second row's title and its
    // launch button depend on.
    scene.name = "Demo";
    scene.root_path = "/home/u/Documents/QuorGameStudio/Demo.quorscene";
    scene.kind = jov::StudioProjectKind::SceneProjectFile;
    // A row counts as open when its root path equals the path given here. Only the football
    // project matches, so only its title gets the marker and only its flag is true.
    const auto rows = hub_project_rows({football, scene}, "/src/QuorJOV", Language::Turkish);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, "QuorJOV 2.1 [A\xC3\x87IK]");
    EXPECT_TRUE(rows[0].open);
    EXPECT_TRUE(rows[0].can_launch_app);
    EXPECT_EQ(rows[0].counts, "Men\xC3\xBC TS: 3 \xC2\xB7 Ma\xC3\xA7 C++: 4 \xC2\xB7 API/Lab: 5");
    // The outer brackets keep the macro from taking the commas between the colour values as
    // separators of its own arguments.
    EXPECT_EQ(rows[0].colour, (RgbaColour{0.28f, 0.96f, 0.72f, 1.0f}));
    // The title joins name, version and marker with spaces in any case, so an empty version and no
    // marker leave two spaces at the end.
    EXPECT_EQ(rows[1].title, "Demo  ");
    EXPECT_FALSE(rows[1].open);
    EXPECT_FALSE(rows[1].can_launch_app);
    EXPECT_EQ(rows[1].colour, (RgbaColour{0.4f, 0.84f, 1.0f, 1.0f}));
    // An empty path means nothing is open. The marker is then missing, and the space before it
    // remains.
    EXPECT_EQ(hub_project_rows({football}, "", Language::English)[0].title, "QuorJOV 2.1 ");
    // Each side is the window's less 80, but at most 820 wide and 560 high: 800 by 600 gives 720
    // by 520. The sides are limited separately, so a window of 900 by 500 reaches the full width
    // with a height of only 420.
    const struct {
        float w, h, ow, oh;
    } sizes[] = {{1480, 920, 820, 560}, {800, 600, 720, 520}, {900, 500, 820, 420}};
    for (const auto& c : sizes) EXPECT_EQ(hub_modal_size(c.w, c.h), (std::array<float, 2>{c.ow, c.oh}));
}

}  // namespace
}  // namespace quor::editor
