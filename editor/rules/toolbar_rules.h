// Rules of the studio's top toolbar as plain functions: the scene switcher's preview and rows, the snap button,
// the play controls by play state, the save label and the viewport capture's folder, file name and toast.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/texts/ui_texts.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

struct StudioDocument;

/// Preview of the scene switcher: the open scene file's name, or the scene's name without a file, then " *"
/// while the scene is modified.
std::string scene_switcher_preview(const StudioDocument& document, const std::filesystem::path& scene_path);

/// One project scene row of the switcher.
struct ProjectSceneRow {
    std::string label;            ///< the relative path as listed
    std::filesystem::path file;   ///< the scene folder joined with the relative path
    bool marked = false;          ///< an open scene file has the same file name
};
/// The project's scene rows; none without scenes or without a project root. The scene folder is the root, or its
/// parent when the root names a regular file.
std::vector<ProjectSceneRow> project_scene_rows(const std::filesystem::path& project_root,
                                                const std::vector<std::string>& project_scenes,
                                                const std::filesystem::path& scene_path);

/// Label of a template row: "Template: " / "Şablon: " and the template's label.
std::string template_row_label(ProjectTemplate tpl, Language language);
/// A template row is marked when no scene file is open and it is the current template.
bool template_row_marked(const std::filesystem::path& scene_path, std::uint8_t current_template, ProjectTemplate tpl);

/// The snap step a right click gives: below 0.75 → 1, below 1.5 → 2, anything else → 0.5.
float next_snap_step(float step);
/// "Snap %.1fm" while snapping is on, "Snap OFF" while off (at most 31 bytes).
std::string snap_button_label(bool enabled, float step);

/// What a play control does.
enum class PlayControlAction : std::uint8_t { EnterPlay, TogglePause, StepFrame, StopPlay };
/// One play control button, in drawing order.
struct PlayControl {
    std::string label;
    PlayControlAction action = PlayControlAction::EnterPlay;
    friend bool operator==(const PlayControl&, const PlayControl&) = default;
};
/// Buttons by play state: edit (0) only Play; playing (1) Pause, Step, Stop; paused (2) Resume, Step, Stop.
std::vector<PlayControl> play_controls(std::uint8_t play_state, Language language);

/// "Save*" / "Kaydet*" while the scene is modified, else "Save" / "Kaydet".
std::string_view save_button_label(bool dirty, Language language);

/// The capture folder: the studio folder (default_projects_dir) joined with Captures.
std::filesystem::path capture_folder();
/// "capture_" + the milliseconds in decimal + ".png".
std::string capture_file_name(std::uint64_t ticks_ms);
/// The toast after a capture: "PNG saved (WxH): <file>" or "PNG error: <error>".
std::string capture_toast(bool ok, std::uint32_t width, std::uint32_t height, std::string_view file_name,
                          std::string_view error);

/// The toolbar's fixed texts in the chosen language.
struct ToolbarTexts {
    std::string_view create_scene;
    std::string_view open_scene;
    std::string_view snap_tooltip;
    std::string_view step_tooltip;
    std::string_view new_project;
    std::string_view open_football;
    std::array<std::string_view, 3> workspaces;
};
ToolbarTexts toolbar_texts(Language language);
/// Shading combo items, modes 0..4.
inline constexpr std::array<const char*, 5> kShadingItems = {"PBR", "Normals", "UV", "Wire", "Chunks"};

}  // namespace quor::editor
