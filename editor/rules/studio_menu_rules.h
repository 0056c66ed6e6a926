// The rules behind the main menu bar, its modals, the project window and the project hub: which items are
// enabled, the checked time scale, the status text and where it goes, the new project's bundle id and
// target folder, the guard's saving, the project file list and the hub's rows. No UI toolkit here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/texts/ui_texts.h"
#include "engine/project/football_project_index.h"

namespace quor::editor {

struct StudioDocument;
struct StudioShell;

using RgbaColour = std::array<float, 4>;

// --- menu bar -------------------------------------------------------------------------------------------
/// Which Edit, View and GameObject items can be chosen now.
struct EditMenuEnabled {
    bool undo = false;
    bool redo = false;
    bool copy = false;       ///< also Duplicate and Delete
    bool paste = false;
    bool rename = false;     ///< also Focus Selected and Create Empty Child
};
EditMenuEnabled edit_menu_enabled(const StudioDocument& document);

/// The Time Scale row carrying the check mark: 0 "0.25x" below 0.4, 1 "0.50x" below 0.75, 2 "1.00x"
/// below 1.5, 3 "2.00x" from there up.
int time_scale_choice(float time_scale);
/// The time scale a row sets (0.25, 0.5, 1, 2); rows outside 0..3 are held to it.
float time_scale_of_choice(int row);
/// "0.25x (Slow-Mo)", "0.50x", "1.00x (Normal)", "2.00x (Fast)" (the same in both languages).
std::string_view time_scale_label(int row);

/// "Mod: JOV 2027" in both languages for mode 1, else "Mode: Studio" / "Mode: Full" or their Turkish.
std::string workspace_mode_label(std::uint8_t workspace_mode, Language language);
/// The View menu's workspace presets: 0 "Studio Clean (Recommended)", 1 "JOV 2027 Studio", 2 "All Tools (Full
/// <n> Tabs)" with the number of tabs that preset shows, or their Turkish; other values read as 0.
std::string workspace_preset_label(int preset, Language language, std::size_t all_tools_tabs);
/// "<mode> | <fps> FPS | <draws> draw | <tris> tris", at most 159 bytes; "— FPS" while no rate is measured.
std::string menu_status_text(std::uint8_t workspace_mode, Language language, std::optional<float> fps,
                             std::uint64_t draws, std::uint64_t triangles);
/// How far the cursor moves right before the status text: none when the bar has 220 pixels or less left,
/// else the larger of (left − text width − 8) and 8.
std::optional<float> menu_status_offset(float remaining_width, float text_width);

/// The toast after the menu's shader reload: "WGSL Shaders Reloaded (#<count>)" or "Shader error: <reason>".
std::string menu_shader_reload_toast(bool reloaded, std::uint64_t reload_count, std::string_view error);

/// The Help menu's version line: "QuorGameStudio v<product version> (#<build number>)".
std::string help_menu_version_line();
/// The heading of the keyboard and mouse reference (F1): "QuorGameStudio <platform> v<product version> — Keyboard &
/// Mouse Reference", the platform being the one the studio was built for ("Linux", "macOS").
std::string shortcut_reference_heading();

/// The entity's name as the inline rename starts it: at most 127 bytes, never half a character.
std::string rename_buffer_text(std::string_view name);

// --- new project and new scene --------------------------------------------------------------------------
inline constexpr std::size_t kNewProjectNameMaxBytes = 95;
inline constexpr std::size_t kNewProjectBundleMaxBytes = 127;
inline constexpr std::size_t kNewProjectFolderMaxBytes = 511;
inline constexpr std::size_t kNewSceneNameMaxBytes = 95;

/// "com.marlowind.<slug>" with the name's slug (fallback "mygame") in ASCII lower case, at most 127 bytes.
std::string new_project_bundle_id(std::string_view name);
/// "Target folder: <folder>/<slug>" (Turkish "Hedef klasör: …"), the slug's fallback "QuorGame", case kept.
std::string new_project_target_line(Language language, std::string_view folder, std::string_view name);
/// The starter row held to 0..6.
int clamp_new_project_template(int row);
/// Number of starter rows.
inline constexpr int kNewProjectTemplateRows = 7;
/// The label of a starter row (held to 0..6).
std::string_view new_project_template_label(int row, Language language);
/// The folder the New Project modal offers when its field is empty: the studio folder.
std::string default_new_project_folder();

// --- project window -------------------------------------------------------------------------------------
/// Most rows of the project file list.
inline constexpr std::size_t kProjectFileRowsMax = 400;

/// True when `needle` occurs in `haystack`, ASCII letters compared without case; an empty needle matches.
bool contains_ignoring_case(std::string_view haystack, std::string_view needle);

/// The file list: indexes into the index's files in index order, at most `max_rows`; `refine` when one
/// more would follow; `empty` when nothing was listed.
struct ProjectFileListing {
    std::vector<std::size_t> rows;
    bool refine = false;
    bool empty = true;
};
ProjectFileListing list_project_files(const jov::StudioProjectIndex& index, int layer_filter, int category_filter,
                                      std::string_view search, std::size_t max_rows = kProjectFileRowsMax);

/// The colour of a category's rows (0..12, then one colour for the rest).
RgbaColour project_category_colour(int category);

/// One of the layer buttons over the list.
struct ProjectLayerButton {
    std::string label;
    int layer = -1;  ///< sets (layer, −1)
    RgbaColour highlight{};
};
/// "Menu TS (n)", "Match C++ (n)", "API/Lab (n)" only with server and labs files, "All".
std::vector<ProjectLayerButton> project_layer_buttons(const jov::StudioProjectSummary& summary, Language language);

/// What the build row shows.
enum class ProjectBuildRow : std::uint8_t { None, Running, MenuBuild, CppBuilds, Sync };
/// Only for a writable football game project: the running build, else by layer filter 0, 1, other.
ProjectBuildRow project_build_row(const jov::StudioProjectSummary& summary, bool build_running, int layer_filter);

/// One item of the sub-category combo.
struct ProjectCategoryChoice {
    std::string_view label;
    int category = -1;
};
/// The combo's items for a layer filter (none for "all").
std::vector<ProjectCategoryChoice> project_category_choices(int layer_filter, Language language);
/// The combo's id for a layer filter ("##ProjSubCatTS", "##ProjSubCatCpp", "##ProjSubCatSrv"), empty for all.
std::string_view project_category_combo_id(int layer_filter);
/// The search field's hint for a layer filter.
std::string_view project_search_hint(int layer_filter, Language language);
/// The combo item shown: the one whose category equals the filter, else the first.
std::size_t project_category_choice_index(const std::vector<ProjectCategoryChoice>& choices, int category_filter);

/// "<path>\n[<layer label>] <category label> · <size> B".
std::string project_file_tooltip(const jov::ProjectFileEntry& entry, Language language);

// --- project hub ----------------------------------------------------------------------------------------
/// One discovered project as the hub lists it.
struct HubProjectRow {
    std::string title;   ///< "<name> <version> [OPEN]" / "[AÇIK]" when it is the open project
    std::string root;
    std::string counts;  ///< "Menü TS: n · Maç C++: n · API/Lab: n"
    bool football = false;
    bool open = false;
    bool can_launch_app = false;
    RgbaColour colour{};
};
std::vector<HubProjectRow> hub_project_rows(const std::vector<jov::StudioProjectSummary>& discovered,
                                            std::string_view open_root, Language language);
/// The hub's size when it first shows: the smaller of (820, 560) and the viewport less 80 each way.
std::array<float, 2> hub_modal_size(float viewport_width, float viewport_height);

}  // namespace quor::editor
