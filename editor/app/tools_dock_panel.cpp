/*
 * Draws the bottom dock's tab bar with the open tab's body, and holds the dock state that lasts
 * between frames. Each frame it copies the pending tab request, passes it to the held view, lists
 * the visible tabs, draws them, then settles the hold and clears the request. That order matters,
 * because the list reads the held request and the settling needs to know whether the held tab was
 * open.
 */
#include "editor/app/tools_dock_panel.h"

#include <string>
#include <string_view>

#include "editor/app/blueprint_tab.h"
#include "editor/app/code_editor_tab.h"
#include "editor/app/game_manager_panel.h"
#include "editor/app/component_types_window.h"
#include "editor/app/plugins_tab.h"
#include "editor/editor_state.h"
#include "editor/app/tab_body.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/texts/keyed_label.h"
#include "engine/project/preview_server.h"
#include "imgui.h"

namespace quor::editor {
namespace {

// The tabs that dereference the shell are skipped when it is null, which leaves their body empty
// but the tab itself selectable.
void draw_tab_content(ToolTab tab, ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    switch (tab) {
        case ToolTab::ContentBrowser: draw_content_browser_tab(ctx); break;
        case ToolTab::CodeEditor:
            if (ctx.shell != nullptr) {
                StudioShell& shell = *ctx.shell;
                // The callback captures references to the state and shell objects themselves, so
                // it does not depend on ctx staying alive.
                draw_project_preview_tab(CodeEditorTabContext{
                    &s, &shell, ctx.build_runner, [&s, &shell] { open_quorjov_project(s, shell, shell.renderer); }});
            }
            break;
        case ToolTab::JovGameManager:
            if (ctx.shell != nullptr) draw_jov_game_manager_tab(s, *ctx.shell, ctx.link, ctx.build_runner);
            break;
        case ToolTab::JovBridge: draw_jov_bridge_tab(ctx); break;
        case ToolTab::WorldMap: draw_world_map_tab(ctx); break;
        case ToolTab::LightingSky: draw_lighting_sky_tab(ctx); break;
        case ToolTab::HudCanvas: draw_hud_editor_tab(ctx); break;
        case ToolTab::Sequencer: draw_sequencer_tab(ctx); break;
        case ToolTab::Replay: draw_replay_tab(ctx); break;
        case ToolTab::Shader: draw_shader_tab(ctx); break;
        case ToolTab::Texture: draw_texture_tab(ctx); break;
        case ToolTab::Sound: draw_sound_tab(ctx); break;
        case ToolTab::Mesh: draw_mesh_auditor_tab(ctx); break;
        case ToolTab::Plugins: draw_plugins_tab(s); break;
        case ToolTab::ExportStudio: draw_export_studio_tab(ctx); break;
        case ToolTab::ConsoleProfiler: draw_console_profiler_tab(ctx); break;
        case ToolTab::Blueprint: draw_blueprint_tab(s, ctx.link); break;
        case ToolTab::SaveTimeTrial: draw_gameplay_and_saves_tab(ctx); break;
        case ToolTab::TacticsNav: draw_tactics_and_nav_tab(ctx); break;
        case ToolTab::ProTools: draw_pro_tools_tab(ctx); break;
        case ToolTab::JovModularLab: draw_jov_modular_lab_tab(s, ctx.link); break;
        default: break;  // tabs whose content is drawn by their own panels once those exist
    }
}

}  // namespace

// The server is created at the first call and the same one is returned afterwards, so a run that
// never asks for it creates none. The state keeps ownership.
WebPreviewServer& ToolsDockState::preview_server() {
    if (preview_ == nullptr) preview_ = new WebPreviewServer();
    return *preview_;
}

// Deleting null does nothing, so this also holds when no server was created. It is defined here
// because the header only forward declares the server type.
ToolsDockState::~ToolsDockState() { delete preview_; }

ToolsDockState& tools_dock_state() {
    static ToolsDockState state;
    return state;
}

PanelItems& tools_dock_items() {
    static PanelItems items;
    return items;
}

void draw_bottom_tools_panel(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    ToolsDockState& dock = tools_dock_state();
    PanelItems& items = tools_dock_items();
    items.clear();
    const std::uint8_t mode = s.dock.workspace_mode;
    const TabEnabledQuery enabled = [&s](std::string_view id) { return s.plugins.manager.is_tab_enabled(id); };
    // A copy, so every row is compared with the same value even if a tab's content writes the
    // field while drawing.
    const std::string requested = s.dock.requested_tool_tab;
    take_tool_tab_request(dock.view, mode, requested, enabled);
    const std::vector<ToolTab> tabs = visible_tool_tabs(mode, requested, dock.view.held_request, enabled);

    bool held_open = false;
    if (ImGui::BeginTabBar("##ToolTabs", ImGuiTabBarFlags_FittingPolicyScroll)) {
        for (const ToolTab tab : tabs) {
            const ToolTabRow& row = tool_tab_row(tab);
            // The English label is the tab's identity, so switching the language keeps the open tab.
            const std::string label = keyed_label(is_turkish(s.language) ? row.turkish : row.english, row.english);
            // Without the empty check, a row with no request id would match "no request" and be
            // forced to the front each frame.
            const ImGuiTabItemFlags flags =
                (!row.request_id.empty() && row.request_id == requested) ? ImGuiTabItemFlags_SetSelected : 0;
            const bool open = ImGui::BeginTabItem(label.c_str(), nullptr, flags);
            // Noted before the open check, so closed tabs are listed too.
            items.note(row.english);
            // EndTabItem may only follow a BeginTabItem that returned true, so a closed tab skips
            // the rest.
            if (!open) continue;
            dock.open_tab = tab;
            if (!dock.view.held_request.empty() && row.request_id == dock.view.held_request) held_open = true;
            if (lab::ui::begin_tab_body("##ToolTabBody")) draw_tab_content(tab, ctx);
            lab::ui::end_tab_body();
            ImGui::EndTabItem();
        }
        // This request raises a window's flag instead of selecting a tab. The window's draw call
        // runs on each frame the tab bar is drawn, with or without a request.
        const bool types_request = requested == "component_types";
        if (types_request) s.dock.show_component_types = true;
        draw_component_types_window(s, types_request);
        ImGui::EndTabBar();
    }
    settle_tool_tab_hold(dock.view, mode, held_open, enabled);
    // Left in place, the request would select its tab again every frame and the user could not
    // switch away.
    s.dock.requested_tool_tab.clear();
}

}  // namespace quor::editor
