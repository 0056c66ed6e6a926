#include "editor/app/studio_ui.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/app/studio_dialogs.h"
#include "editor/app/command_palette_panel.h"
#include "editor/commands/command_palette.h"
#include "editor/app/code_editor_tab.h"
#include "editor/app/component_types_window.h"
#include "editor/app/hierarchy_panel.h"
#include "editor/app/main_menu_bar.h"
#include "editor/app/project_panel.h"
#include "editor/app/inspector_panel.h"
#include "editor/app/plugins_tab.h"
#include "editor/app/studio_modals.h"
#include "editor/app/studio_theme.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/top_toolbar.h"
#include "editor/app/viewport_panel.h"
#include "editor/editor_state.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/rules/studio_layout.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "imgui.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"

namespace quor::editor {
namespace {

constexpr const char* kStudioTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kStudioSymbolFont = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
// Basic Latin and Latin-1, Latin Extended-A (Turkish letters), Greek (the delta of the lab summaries), general
// punctuation (the dash), arrows, technical symbols, geometric shapes, miscellaneous symbols and dingbats used in
// the texts.
constexpr ImWchar kStudioTextRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0370, 0x03FF, 0x2000, 0x206F, 0x2190,
                                         0x21FF, 0x2300, 0x23FF, 0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};
// Punctuation to miscellaneous symbols and arrows, and the pictographs, emoticons and transport signs.
constexpr ImWchar kStudioSymbolRanges[] = {0x2000, 0x2BFF, 0x1F300, 0x1FAFF, 0};

struct GlyphStandIn {
    ImWchar missing;
    ImWchar stand_in;
};
// A standing person (newer than the fallback font) is drawn as the pedestrian, a test tube as the alembic.
constexpr GlyphStandIn kGlyphStandIns[] = {{0x1F9CD, 0x1F6B6}, {0x1F9EA, 0x2697}};
// Marks that only choose how the symbol before them is presented (the emoji variation selector) take no room and
// draw nothing.
constexpr ImWchar kZeroWidthMarks[] = {0xFE0F};


/// Places a main window at its area of the fixed layout; the layout is applied on the first frame and
/// whenever it is reset, after which the user may move and size the windows.
bool begin_area_window(const DockLayout& layout, DockArea area, Language language, bool apply) {
    const UiRect& r = layout[static_cast<std::size_t>(area)];
    const ImGuiCond cond = apply ? ImGuiCond_Always : ImGuiCond_FirstUseEver;
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y), cond);
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height), cond);
    const std::string title(dock_window_title(area, language));
    return ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoCollapse);
}

}  // namespace

void setup_studio_fonts_and_style(float content_scale) {
    apply_studio_style();
    build_studio_fonts(*ImGui::GetIO().Fonts, content_scale);
}

void apply_studio_style() { apply_deep_sea_glass_theme(); }

void build_studio_fonts(ImFontAtlas& atlas, float content_scale) {
    ImFontAtlas* fonts = &atlas;
    const float scale = content_scale > 0.0f ? content_scale : 1.0f;
    std::error_code ec;
    if (std::filesystem::is_regular_file(kStudioTextFont, ec))
        fonts->AddFontFromFileTTF(kStudioTextFont, 15.0f * scale, nullptr, kStudioTextRanges);
    if (fonts->Fonts.empty()) {
        fonts->AddFontDefault();
        return;
    }
    // The symbols and pictographs the text font lacks come from the fallback font, merged into the same font.
    if (std::filesystem::is_regular_file(kStudioSymbolFont, ec)) {
        ImFontConfig merge;
        merge.MergeMode = true;
        merge.GlyphMinAdvanceX = 15.0f * scale;  // pictographs keep a full cell beside the text
        fonts->AddFontFromFileTTF(kStudioSymbolFont, 15.0f * scale, &merge, kStudioSymbolRanges);
    }
    fonts->Build();
    // Pictographs neither font has borrow the nearest one that is there.
    ImFont* font = fonts->Fonts.front();
    for (const ImWchar mark : kZeroWidthMarks)
        if (font->FindGlyphNoFallback(mark) == nullptr) font->AddGlyph(nullptr, mark, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f);
    font->BuildLookupTable();
    for (const GlyphStandIn& s : kGlyphStandIns)
        if (font->FindGlyphNoFallback(s.missing) == nullptr && font->FindGlyphNoFallback(s.stand_in) != nullptr)
            font->AddRemapChar(s.missing, s.stand_in);
}

void draw_studio_ui(StudioUiContext& ctx) {
    EditorState& s = *ctx.state;
    StudioShell& shell = *ctx.shell;
    const StudioMenuServices services{ctx.renderer, ctx.build_runner};
    draw_main_menu_bar(s, shell, services);
    draw_top_toolbar(s, shell, ctx.link, ctx.frame_time);

    const ImGuiViewport* vp = ImGui::GetMainViewport();
    const UiRect host = dock_host_rect(UiRect{vp->Pos.x, vp->Pos.y, vp->Size.x, vp->Size.y}, ImGui::GetFrameHeight());
    const bool apply = !*ctx.layout_built || s.dock.reset_layout;
    const DockLayout layout = build_default_dock_layout(host);
    s.dock.reset_layout = false;
    *ctx.layout_built = true;

    draw_viewport_panel(ctx, layout[static_cast<std::size_t>(DockArea::Viewport)], apply);

    if (!s.viewport.photo_mode) {
        if (begin_area_window(layout, DockArea::Project, s.language, apply)) draw_project_workspace_panel(s, shell, services);
        ImGui::End();
        if (begin_area_window(layout, DockArea::Hierarchy, s.language, apply)) draw_hierarchy_panel_body(s);
        ImGui::End();
        if (begin_area_window(layout, DockArea::Inspector, s.language, apply)) draw_inspector_panel_body(s, shell);
        ImGui::End();
        if (begin_area_window(layout, DockArea::Tools, s.language, apply)) {
            ToolsDockContext dock{&s, &shell, ctx.build_runner, ctx.link, nullptr, {}, ctx.program_path};
            if (WgpuRenderer* renderer = ctx.renderer) {
                dock.stats = &renderer->stats;
                dock.reload_shaders = [renderer](std::string* error) { return renderer->reload_shaders(error); };
            }
            draw_bottom_tools_panel(dock);
        }
        ImGui::End();
    }
    PaletteServices palette{ctx.link, &shell, ctx.build_runner, {}, {}};
    if (WgpuRenderer* renderer = ctx.renderer)
        palette.reload_shaders = [renderer](std::string* error) { return renderer->reload_shaders(error); };
    palette.choose_project_folder = [&s, &shell] {
        open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::ProjectFolder);
    };
    draw_command_palette(s, palette);
    draw_project_hub_modal(s, shell, services);
    draw_new_project_modal(s, shell, services);
    draw_new_scene_modal(s, shell, services);
    draw_unsaved_guard_modal(s, shell, services);
    draw_shortcuts_modal(s.viewport);
    draw_dialogue_overlay(s);
}

}  // namespace quor::editor
