/*
 * Supplies the menus, the status line, the New Project form, the project file browser and the
 * project hub with their labels, choices and enabled flags. The functions take plain values, the
 * document or a project summary and return fresh results, keeping no state between calls. The file
 * browser's parts share one numbering: a layer button's value picks the categories, the search
 * hint and the build row, and together with the chosen category's value it filters the file list,
 * where a negative value means no filter. Row numbers for time scales and templates are clamped
 * before they index a table.
 */
#include "editor/rules/studio_menu_rules.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>

#include "editor/document/studio_document.h"
#include "editor/services/studio_folders.h"
#include "engine/core/product_version.h"
#include "engine/core/text_util.h"
#include "engine/project/football_project_files.h"
#include "engine/project/project_manifest.h"

namespace quor::editor {
namespace {

// The Template entries must stay together and in the order of the form's rows, because
// new_project_template_label reaches them by adding the row to TemplateEmpty.
enum class MenuText : std::uint8_t {
    ModeFull, ModeJov, ModeStudio, TargetFolder, LayerMenu, LayerMatch, LayerAll, CategoriesAllMenu, CategoryMenuUi,
    CategoryCareer, CategoryBridge, CategoryOtherTs, CategoriesAllMatch, CategoryEngineCore, CategoryModules,
    CategoryWasmBridge, CategoryWasmRuntime, CategoryMatchLabs, CategoriesAllServer, CategoryLabs, SearchMenu,
    SearchMatch, SearchServer, SearchAll, ProjectOpen, TemplateEmpty, TemplateCity, TemplateDrift, TemplateStadium,
    TemplateCage, TemplateCampus, TemplateShowcase
};
// The UTF-8 bytes are hex escapes, and an escape takes in every hex digit that follows; a literal
// is therefore split before a letter such as the d of "dyo". The two layer labels end in an open
// bracket, which project_layer_buttons closes after the count.
constexpr auto kMenuTexts = text_table<MenuText>({
    {MenuText::ModeFull, "Mode: Full", "Mod: T\xC3\xBCm\xC3\xBC"},
    {MenuText::ModeJov, "Mod: JOV 2027", "Mod: JOV 2027"},  // the product's own label, the same in both languages
    {MenuText::ModeStudio, "Mode: Studio", "Mod: St\xC3\xBC" "dyo"},
    {MenuText::TargetFolder, "Target folder", "Hedef klas\xC3\xB6r"},
    {MenuText::LayerMenu, "Menu TS (", "Men\xC3\xBC TS ("},
    {MenuText::LayerMatch, "Match C++ (", "Ma\xC3\xA7 C++ ("},
    {MenuText::LayerAll, "All", "T\xC3\xBCm\xC3\xBC"},
    {MenuText::CategoriesAllMenu, "All (Menu/UI TS)", "T\xC3\xBCm\xC3\xBC (Men\xC3\xBC/UI TS)"},
    {MenuText::CategoryMenuUi, "Menu / UI", "Men\xC3\xBC / UI"},
    {MenuText::CategoryCareer, "Career / FL", "Kariyer / FL"},
    {MenuText::CategoryBridge, "Quor Bridge", "Quor K\xC3\xB6pr\xC3\xBC"},
    {MenuText::CategoryOtherTs, "Other TS", "Di\xC4\x9F" "er TS"},
    {MenuText::CategoriesAllMatch, "All (In-Game C++)", "T\xC3\xBCm\xC3\xBC (Oyun \xC4\xB0\xC3\xA7i C++)"},
    {MenuText::CategoryEngineCore, "C++ Engine Core (engine/core)", "C++ Ma\xC3\xA7 Motoru (engine/core)"},
    {MenuText::CategoryModules, "C++20 Modules (engine/modular)", "C++20 Mod\xC3\xBCller (engine/modular)"},
    {MenuText::CategoryWasmBridge, "WASM Bridge (engine/wasm)", "WASM Derleme (engine/wasm)"},
    {MenuText::CategoryWasmRuntime, "Match WASM Runtime", "Ma\xC3\xA7 WASM K\xC3\xB6pr\xC3\xBC (TS)"},
    {MenuText::CategoryMatchLabs, "Match Labs", "Ma\xC3\xA7 Lab"},
    {MenuText::CategoriesAllServer, "All (Server / Labs)", "T\xC3\xBCm\xC3\xBC (Backend / Lab)"},
    {MenuText::CategoryLabs, "Labs & Tools (labs/)", "Lab & Ara\xC3\xA7lar (labs/)"},
    {MenuText::SearchMenu, "Search Menu / Career TS...", "Men\xC3\xBC / Kariyer TS ara..."},
    {MenuText::SearchMatch, "Search Match C++ / WASM...", "Ma\xC3\xA7 motoru C++ / WASM ara..."},
    {MenuText::SearchServer, "Search Laravel API / Labs...", "Laravel API / Lab ara..."},
    {MenuText::SearchAll, "Search all files...", "T\xC3\xBCm dosyalarda ara..."},
    {MenuText::ProjectOpen, "[OPEN]", "[A\xC3\x87IK]"},
    {MenuText::TemplateEmpty, "Empty 3D Scene (Recommended \xE2\x80\x94 Clean Start)",
     "Bo\xC5\x9F 3B Sahne (\xC3\x96nerilen \xE2\x80\x94 Temiz Ba\xC5\x9Flang\xC4\xB1\xC3\xA7)"},
    {MenuText::TemplateCity, "QuorCity Open World", "QuorCity A\xC3\xA7\xC4\xB1k D\xC3\xBCnya"},
    {MenuText::TemplateDrift, "Neon Drift Track", "Neon Drift Pisti"},
    {MenuText::TemplateStadium, "JOV 2027 3D Stadium", "JOV 2027 3B Stadyum"},
    {MenuText::TemplateCage, "Pro 3G/4G Hal\xC4\xB1 Saha (5v5 Cage)", "Pro 3G/4G Hal\xC4\xB1 Saha (5v5 Kafes)"},
    {MenuText::TemplateCampus, "Club Facility Campus", "Kul\xC3\xBC" "p Tesis Kamp\xC3\xBCs\xC3\xBC"},
    {MenuText::TemplateShowcase, "Character Showcase", "Karakter Vitrini"},
});

}  // namespace

EditMenuEnabled edit_menu_enabled(const StudioDocument& document) {
    EditMenuEnabled e;
    e.undo = can_undo(document);
    e.redo = can_redo(document);
    // Copy works on a multiple selection or on the single selected entity, while rename needs the
    // single one.
    e.copy = !document.multi_selection.empty() || document.selected_entity.has_value();
    e.paste = !document.clipboard.empty();
    e.rename = document.selected_entity.has_value();
    return e;
}

// Finds the menu row for any scale, with limits lying between the scales of time_scale_of_choice,
// so each of those maps back to its own row: 0.25 to 0, 0.5 to 1, 1 to 2 and 2 to 3. A scale in
// between takes a nearby row, as 0.6 gives row 1. NaN fails every comparison and ends at row 3.
int time_scale_choice(float time_scale) {
    if (time_scale < 0.4f) return 0;
    if (time_scale < 0.75f) return 1;
    if (time_scale < 1.5f) return 2;
    return 3;
}

float time_scale_of_choice(int row) {
    static constexpr float kScales[] = {0.25f, 0.5f, 1.0f, 2.0f};
    // Clamped because the row indexes the array: -1 gives 0.25 and 9 gives 2.0.
    return kScales[std::clamp(row, 0, 3)];
}

std::string_view time_scale_label(int row) {
    // Same row order as kScales above; a change to one needs the same change to the other.
    static constexpr std::string_view kLabels[] = {"0.25x (Slow-Mo)", "0.50x", "1.00x (Normal)", "2.00x (Fast)"};
    return kLabels[std::clamp(row, 0, 3)];
}

// 1 and 2 are the two named modes; every other value, 0 included, reads as the studio mode.
std::string workspace_mode_label(std::uint8_t workspace_mode, Language language) {
    if (workspace_mode == 1) return std::string(kMenuTexts(MenuText::ModeJov, language));
    if (workspace_mode == 2) return std::string(kMenuTexts(MenuText::ModeFull, language));
    return std::string(kMenuTexts(MenuText::ModeStudio, language));
}

// Preset numbers are not workspace modes: 1 is the match preset, 2 shows all tools with their tab
// count, and any other number is the clean studio.
std::string workspace_preset_label(int preset, Language language, std::size_t all_tools_tabs) {
    if (preset == 1) return is_turkish(language) ? "JOV 2027 Geli\xC5\x9Ftirme" : "JOV 2027 Studio";
    if (preset == 2) {
        const std::string count = std::to_string(all_tools_tabs);
        return is_turkish(language) ? "T\xC3\xBCm Ara\xC3\xA7lar (" + count + " Sekme)" : "All Tools (Full " + count + " Tabs)";
    }
    return is_turkish(language) ? "St\xC3\xBC" "dyo (Sade \xE2\x80\x94 \xC3\x96nerilen)" : "Studio Clean (Recommended)";
}

std::string menu_status_text(std::uint8_t workspace_mode, Language language, std::optional<float> fps,
                             std::uint64_t draws, std::uint64_t triangles) {
    char rate[32] = "\xE2\x80\x94";  // an em dash until a rate is measured
    // Overwrites the dash only when there is a rate, rounded to a whole number: 59.6 is shown as
    // 60.
    if (fps) std::snprintf(rate, sizeof rate, "%.0f", static_cast<double>(*fps));
    char buffer[160];
    const std::string mode = workspace_mode_label(workspace_mode, language);
    // PRIu64 supplies the right conversion for a 64-bit count on each platform, where the
    // underlying type differs.
    std::snprintf(buffer, sizeof buffer, "%s | %s FPS | %" PRIu64 " draw | %" PRIu64 " tris", mode.c_str(), rate, draws,
                  triangles);
    return buffer;
}

// Places the text at the right with 8 to spare: 500 remaining and a text of 200 give 292. A text
// too wide for that starts at 8 instead of going negative. At 220 or less, or with NaN, there is
// no offset.
std::optional<float> menu_status_offset(float remaining_width, float text_width) {
    if (!(remaining_width > 220.0f)) return std::nullopt;
    return std::max(remaining_width - text_width - 8.0f, 8.0f);
}

// The count is used only on success and the error text only on failure, so the other argument may
// hold anything.
std::string menu_shader_reload_toast(bool reloaded, std::uint64_t reload_count, std::string_view error) {
    if (reloaded) return "WGSL Shaders Reloaded (#" + std::to_string(reload_count) + ")";
    return "Shader error: " + std::string(error);
}

std::string help_menu_version_line() {
    return "QuorGameStudio v" + std::string(kQuorVersion) + " (#" + std::to_string(kQuorBuildNumber) + ")";
}

std::string shortcut_reference_heading() {
#if defined(__APPLE__)
    // Chosen when the program is built; every build that is not for an Apple platform takes the
    // other branch.
    constexpr std::string_view kPlatform = "macOS";
#else
    constexpr std::string_view kPlatform = "Linux";
#endif
    return "QuorGameStudio " + std::string(kPlatform) + " v" + std::string(kQuorVersion) +
           " \xE2\x80\x94 Keyboard & Mouse Reference";
}

std::string rename_buffer_text(std::string_view name) { return std::string(detail::utf8_truncate(name, 127)); }

// Builds the identifier from the name's slug, with "mygame" handed over as the fallback.
// Lowercasing comes after the slug is made, so a slug "MyGame" ends as "mygame".
std::string new_project_bundle_id(std::string_view name) {
    std::string slug = sanitize_project_slug(name, "mygame");
    std::transform(slug.begin(), slug.end(), slug.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string id = "com.marlowind." + slug;
    // The length is checked with the prefix in place, so the prefix counts towards the limit and a
    // long name loses its end.
    if (id.size() > kNewProjectBundleMaxBytes) id.resize(kNewProjectBundleMaxBytes);
    return id;
}

// Shows the folder and the slug, not the name as typed. The slug keeps the case it is given here,
// unlike in the bundle identifier, and has a fallback of its own.
std::string new_project_target_line(Language language, std::string_view folder, std::string_view name) {
    std::string line(kMenuTexts(MenuText::TargetFolder, language));
    line += ": ";
    line += folder;
    line += "/";
    line += sanitize_project_slug(name, "QuorGame");
    return line;
}

int clamp_new_project_template(int row) { return std::clamp(row, 0, kNewProjectTemplateRows - 1); }

std::string_view new_project_template_label(int row, Language language) {
    // Stops the build when the number of template texts and the number of rows drift apart;
    // otherwise the sum below could reach a text that is no template.
    static_assert(static_cast<int>(MenuText::TemplateShowcase) - static_cast<int>(MenuText::TemplateEmpty) + 1 ==
                  kNewProjectTemplateRows);
    // Row 2 becomes TemplateEmpty + 2, which is TemplateDrift, and a row past the end shows the
    // last template.
    const int r = clamp_new_project_template(row);
    return kMenuTexts(static_cast<MenuText>(static_cast<int>(MenuText::TemplateEmpty) + r), language);
}

std::string default_new_project_folder() { return default_projects_dir().string(); }



// Compares byte by byte after folding each byte, so a letter that takes several bytes in UTF-8 is
// not folded as one character. An empty needle matches everything, which lets an empty search box
// list all files.
bool contains_ignoring_case(std::string_view haystack, std::string_view needle) {
    if (needle.empty()) return true;
    const auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != haystack.end();
}

// Collects the positions of matching files in index.files, in index order. The rows are indexes
// and not copies, so they hold only as long as that list stays unchanged. Filters start at 0, and
// a negative one lets every layer or category through.
ProjectFileListing list_project_files(const jov::StudioProjectIndex& index, int layer_filter, int category_filter,
                                      std::string_view search, std::size_t max_rows) {
    ProjectFileListing out;
    for (std::size_t i = 0; i < index.files.size(); ++i) {
        const jov::ProjectFileEntry& e = index.files[i];
        if (layer_filter >= 0 && static_cast<int>(e.layer) != layer_filter) continue;
        if (category_filter >= 0 && static_cast<int>(e.category) != category_filter) continue;
        if (!contains_ignoring_case(e.rel_path, search)) continue;
        // Tested after the filters, so refine is set only when there is one more match than fits.
        // With max_rows of 2, a third match sets it, while exactly two matches leave it false.
        if (out.rows.size() >= max_rows) {
            out.refine = true;
            break;
        }
        out.rows.push_back(i);
    }
    out.empty = out.rows.empty();
    return out;
}

RgbaColour project_category_colour(int category) {
    static constexpr RgbaColour kColours[] = {
        {0.22f, 0.92f, 0.78f, 1.0f}, {0.34f, 0.86f, 1.0f, 1.0f},  {0.98f, 0.82f, 0.34f, 1.0f},
        {1.0f, 0.68f, 0.38f, 1.0f},  {0.86f, 0.56f, 1.0f, 1.0f},  {1.0f, 0.48f, 0.4f, 1.0f},
        {1.0f, 0.62f, 0.28f, 1.0f},  {0.96f, 0.44f, 0.72f, 1.0f}, {0.76f, 0.54f, 1.0f, 1.0f},
        {0.42f, 0.92f, 0.72f, 1.0f}, {0.42f, 0.94f, 0.52f, 1.0f}, {0.72f, 0.8f, 0.92f, 1.0f},
        {0.58f, 0.66f, 0.78f, 1.0f},
    };
    // The bounds must follow the table, which has 13 colours for categories 0 to 12; a number
    // outside them gets a neutral colour instead of reading past the array.
    if (category < 0 || category > 12) return {0.7f, 0.78f, 0.88f, 1.0f};
    return kColours[category];
}

// The number in each button is the layer filter it sets, and -1 on the last one switches the
// filter off. A count of 12 in English makes "Menu TS (12)".
std::vector<ProjectLayerButton> project_layer_buttons(const jov::StudioProjectSummary& summary, Language language) {
    std::vector<ProjectLayerButton> out;
    out.push_back({std::string(kMenuTexts(MenuText::LayerMenu, language)) +
                       std::to_string(summary.menu_ts_file_count) + ")",
                   0, {0.1f, 0.48f, 0.68f, 1.0f}});
    out.push_back({std::string(kMenuTexts(MenuText::LayerMatch, language)) +
                       std::to_string(summary.ingame_cpp_file_count) + ")",
                   1, {0.72f, 0.34f, 0.14f, 1.0f}});
    // The server button is left out when there are no such files; the other buttons stay even with
    // a count of 0.
    if (summary.server_labs_file_count != 0)
        out.push_back({"API/Lab (" + std::to_string(summary.server_labs_file_count) + ")", 2, {0.46f, 0.28f, 0.72f, 1.0f}});
    out.push_back({std::string(kMenuTexts(MenuText::LayerAll, language)), -1, {0.26f, 0.36f, 0.5f, 1.0f}});
    return out;
}

// The tests go from the strongest to the weakest: a project of another kind or a read-only source
// has no build row at all, a running build hides the choices, and only then does the layer decide.
// Layer 2 and the unfiltered view both end at Sync.
ProjectBuildRow project_build_row(const jov::StudioProjectSummary& summary, bool build_running, int layer_filter) {
    if (summary.kind != jov::StudioProjectKind::QuorJovGame || summary.read_only_source) return ProjectBuildRow::None;
    if (build_running) return ProjectBuildRow::Running;
    if (layer_filter == 0) return ProjectBuildRow::MenuBuild;
    if (layer_filter == 1) return ProjectBuildRow::CppBuilds;
    return ProjectBuildRow::Sync;
}

// Each choice pairs a label with the category number that list_project_files compares. The order
// is the one shown in the list and not numeric, so a position must not be used as a category. The
// first entry carries -1, for all categories of the layer.
std::vector<ProjectCategoryChoice> project_category_choices(int layer_filter, Language language) {
    switch (layer_filter) {
        case 0:
            return {{kMenuTexts(MenuText::CategoriesAllMenu, language), -1},
                    {kMenuTexts(MenuText::CategoryMenuUi, language), 1},
                    {kMenuTexts(MenuText::CategoryCareer, language), 2},
                    {kMenuTexts(MenuText::CategoryBridge, language), 0},
                    {"HTML", 10},
                    {kMenuTexts(MenuText::CategoryOtherTs, language), 12}};
        case 1:
            return {{kMenuTexts(MenuText::CategoriesAllMatch, language), -1},
                    {kMenuTexts(MenuText::CategoryEngineCore, language), 5},
                    {kMenuTexts(MenuText::CategoryModules, language), 6},
                    {kMenuTexts(MenuText::CategoryWasmBridge, language), 7},
                    {kMenuTexts(MenuText::CategoryWasmRuntime, language), 3},
                    {kMenuTexts(MenuText::CategoryMatchLabs, language), 4}};
        case 2:
            return {{kMenuTexts(MenuText::CategoriesAllServer, language), -1},
                    {"Laravel API (server/)", 8},
                    {kMenuTexts(MenuText::CategoryLabs, language), 9}};
        // Without one of the three layers there is nothing to narrow down, and
        // project_category_combo_id returns an empty id for the same values.
        default: return {};
    }
}

// Each layer has an id of its own, so the three lists are separate widgets to the UI.
std::string_view project_category_combo_id(int layer_filter) {
    switch (layer_filter) {
        case 0: return "##ProjSubCatTS";
        case 1: return "##ProjSubCatCpp";
        case 2: return "##ProjSubCatSrv";
        default: return {};
    }
}

std::string_view project_search_hint(int layer_filter, Language language) {
    switch (layer_filter) {
        case 0: return kMenuTexts(MenuText::SearchMenu, language);
        case 1: return kMenuTexts(MenuText::SearchMatch, language);
        case 2: return kMenuTexts(MenuText::SearchServer, language);
        default: return kMenuTexts(MenuText::SearchAll, language);
    }
}

// Finds the position to show as selected: in the list for layer 1, category 7 is at index 3. A
// category left over from another layer is not found and falls back to 0, the entry for all. An
// empty list gives 0 too, so the caller must check for entries before using it as an index.
std::size_t project_category_choice_index(const std::vector<ProjectCategoryChoice>& choices, int category_filter) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].category == category_filter) return i;
    return 0;
}

std::string project_file_tooltip(const jov::ProjectFileEntry& entry, Language language) {
    return entry.rel_path + "\n[" + jov::project_layer_label(entry.layer, is_turkish(language)) + "] " +
           jov::project_category_label(entry.category, is_turkish(language)) + " \xC2\xB7 " + std::to_string(entry.byte_size) + " B";
}

// Makes one row for each discovered project, in the order given, with all texts ready to draw.
std::vector<HubProjectRow> hub_project_rows(const std::vector<jov::StudioProjectSummary>& discovered,
                                            std::string_view open_root, Language language) {
    std::vector<HubProjectRow> rows;
    rows.reserve(discovered.size());
    for (const auto& p : discovered) {
        HubProjectRow row;
        row.football = p.kind == jov::StudioProjectKind::QuorJovGame;
        // Paths are compared as exact strings. The test for an empty root keeps a project with an
        // empty path from being marked open while none is.
        row.open = !open_root.empty() && p.root_path == open_root;
        row.title = p.name + " " + p.version + " " + (row.open ? std::string(kMenuTexts(MenuText::ProjectOpen, language)) : "");
        row.root = p.root_path;
        row.counts = "Men\xC3\xBC TS: " + std::to_string(p.menu_ts_file_count) + " \xC2\xB7 Ma\xC3\xA7 C++: " +
                     std::to_string(p.ingame_cpp_file_count) + " \xC2\xB7 API/Lab: " +
                     std::to_string(p.server_labs_file_count);
        // Both are needed: a project of the right kind without the app has nothing to launch.
        row.can_launch_app = row.football && p.has_quorjov_app;
        row.colour = row.football ? RgbaColour{0.28f, 0.96f, 0.72f, 1.0f} : RgbaColour{0.4f, 0.84f, 1.0f, 1.0f};
        rows.push_back(std::move(row));
    }
    return rows;
}

// Leaves 80 of the viewport free along each side until the full size is reached: 1280 by 720 gives
// 820 by 560, while 800 by 600 gives 720 by 520.
std::array<float, 2> hub_modal_size(float viewport_width, float viewport_height) {
    return {std::min(820.0f, viewport_width - 80.0f), std::min(560.0f, viewport_height - 80.0f)};
}

}  // namespace quor::editor
