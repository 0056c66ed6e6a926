// The Studio Tools dock: the bottom window's tab bar with the tool tabs the workspace mode and the plugins show, the
// tab another part of the studio asks for brought to the front, and the open tab's content.
#pragma once

#include <functional>
#include <string>

#include "editor/app/panel_items.h"
#include "editor/tools_dock/export_studio_model.h"
#include "editor/tools_dock/tool_dock_model.h"

namespace quor {
struct RenderFrameStats;
class WebPreviewServer;
}  // namespace quor

namespace quor::editor {

class EditorState;
struct StudioShell;
class ProjectBuildRunner;
struct RendererLink;

/// What the dock's tabs need besides the editor state; every pointer but the state may be null (headless use).
struct ToolsDockContext {
    EditorState* state = nullptr;
    StudioShell* shell = nullptr;
    ProjectBuildRunner* build_runner = nullptr;
    const RendererLink* link = nullptr;          ///< settings, mesh invalidation and texture uploads
    const RenderFrameStats* stats = nullptr;     ///< the renderer's counts of the last frame
    /// Rebuilds the renderer's shaders: false with the reason; none without a renderer.
    std::function<bool(std::string*)> reload_shaders;
    /// The studio's own executable, where the standalone runtime is looked for first.
    std::string executable_path;
};

#if defined(__APPLE__)
inline constexpr TargetPlatform kHostExportPlatform = TargetPlatform::MacosArm64;
#else
inline constexpr TargetPlatform kHostExportPlatform = TargetPlatform::LinuxX64;
#endif

/// The dock's values kept between frames: the held football tab, the tab open in the last frame, the last export
/// and its check, and the web preview server.
struct ToolsDockState {
    ToolDockView view;
    ToolTab open_tab = ToolTab::ContentBrowser;
    /// The export target; the machine's own desktop platform at start.
    TargetPlatform export_platform = kHostExportPlatform;
    ExportResults last_export;
    WebPreviewServer& preview_server();
    ~ToolsDockState();

private:
    WebPreviewServer* preview_ = nullptr;
};
ToolsDockState& tools_dock_state();

/// The labelled items the dock and its tabs drew in the last frame (tab labels in English, buttons by label).
PanelItems& tools_dock_items();

/// Draws the dock's tab bar and the open tab inside the current window ("Studio Tools"), then clears the tab
/// request. Call it only while the window is expanded, so a request made meanwhile stays pending.
void draw_bottom_tools_panel(ToolsDockContext& ctx);

// The tabs' contents, each drawn into the current tab item.
void draw_world_map_tab(ToolsDockContext& ctx);
void draw_jov_bridge_tab(ToolsDockContext& ctx);
void draw_lighting_sky_tab(ToolsDockContext& ctx);
void draw_hud_editor_tab(ToolsDockContext& ctx);
void draw_console_profiler_tab(ToolsDockContext& ctx);
void draw_mesh_auditor_tab(ToolsDockContext& ctx);
void draw_export_studio_tab(ToolsDockContext& ctx);
void draw_replay_tab(ToolsDockContext& ctx);
void draw_sequencer_tab(ToolsDockContext& ctx);
void draw_shader_tab(ToolsDockContext& ctx);
void draw_content_browser_tab(ToolsDockContext& ctx);
/// The project files half of the Content Browser, below its mode row; needs the shell.
void draw_disk_assets_browser(ToolsDockContext& ctx);
void draw_texture_tab(ToolsDockContext& ctx);
void draw_sound_tab(ToolsDockContext& ctx);
/// Save & Time-Trial: slots, the circuit, props and flash tests, shot map, shoot-out, waves, arrange tools.
void draw_gameplay_and_saves_tab(ToolsDockContext& ctx);
/// Tactics & NavGrid: the demo match's desk, the navigation grid and agents, test spawns and the inventory strip.
void draw_tactics_and_nav_tab(ToolsDockContext& ctx);
/// Pro Tools: input presets and bindings, the proximity scanner, gameplans, architecture props, momentum chart.
void draw_pro_tools_tab(ToolsDockContext& ctx);
/// The JOV Modular Lab tab: match-ups, tuners, workspace groups, player minds and the quick lab match.
void draw_jov_modular_lab_tab(EditorState& state, const RendererLink* renderer);

}  // namespace quor::editor
