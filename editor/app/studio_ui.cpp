#include "editor/app/studio_ui.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/app/studio_dialogs.h"
#include "editor/app/command_palette_panel.h"
#include "editor/commands/command_palette.h"
#include "editor/app/code_editor_tab.h"
#include "editor/app/component_types_window.h"
#include "editor/app/dock_area_window.h"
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
#include "imgui_internal.h"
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


/// The main windows are tiles: placed and sized by the layout every frame, never moved by the user.
constexpr ImGuiWindowFlags kDockAreaWindowFlags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove;

/// Opens a main window at its area of the layout.
bool begin_area_window(const UiRect& r, DockArea area, Language language) {
    place_dock_window(r);
    const std::string name = dock_window_name(area, language);
    return ImGui::Begin(name.c_str(), nullptr, kDockAreaWindowFlags);
}

/// A main window's border (or corner) the user holds, and where on it the pointer took it.
struct HeldBorder {
    ImGuiID id = 0;
    DockArea area = DockArea::Viewport;
    bool left = false, right = false, top = false, bottom = false;
    ImVec2 grab;  ///< the pointer's press less the held sides' place then
};
HeldBorder g_held;

/// The held border of one of the main windows: the UI holds it as its active item while the pointer drags it.
std::optional<HeldBorder> held_border(Language language) {
    const ImGuiID active = ImGui::GetActiveID();
    if (active == 0) return std::nullopt;
    for (std::size_t k = 0; k < kDockAreaCount; ++k) {
        const auto area = static_cast<DockArea>(k);
        ImGuiWindow* w = ImGui::FindWindowByName(dock_window_name(area, language).c_str());
        if (w == nullptr) continue;
        HeldBorder h{active, area, false, false, false, false, ImVec2(0.0f, 0.0f)};
        if (active == ImGui::GetWindowResizeBorderID(w, ImGuiDir_Left)) h.left = true;
        else if (active == ImGui::GetWindowResizeBorderID(w, ImGuiDir_Right)) h.right = true;
        else if (active == ImGui::GetWindowResizeBorderID(w, ImGuiDir_Up)) h.top = true;
        else if (active == ImGui::GetWindowResizeBorderID(w, ImGuiDir_Down)) h.bottom = true;
        else if (active == ImGui::GetWindowResizeCornerID(w, 0)) h.right = h.bottom = true;  // lower right
        else if (active == ImGui::GetWindowResizeCornerID(w, 1)) h.left = h.bottom = true;   // lower left
        else continue;
        return h;
    }
    return std::nullopt;
}

/// The proportions after this frame's drag of a held border: the held sides of its window go where the pointer
/// is, less where it took them, and the windows on their other side go with them (all in this frame, before any
/// window is drawn).
DockSplits follow_held_border(const UiRect& host, const DockSplits& splits, Language language) {
    const std::optional<HeldBorder> held = held_border(language);
    if (!held) {
        g_held = HeldBorder{};
        return splits;
    }
    const UiRect r = fit_dock_layout(host, splits)[static_cast<std::size_t>(held->area)];
    if (held->id != g_held.id) {
        // Just taken: remember where on the border the press was.
        g_held = *held;
        const ImVec2 press = ImGui::GetIO().MouseClickedPos[ImGuiMouseButton_Left];
        g_held.grab = ImVec2(press.x - (held->left ? r.x : r.x + r.width), press.y - (held->top ? r.y : r.y + r.height));
    }
    const ImVec2 to(ImGui::GetIO().MousePos.x - g_held.grab.x, ImGui::GetIO().MousePos.y - g_held.grab.y);
    UiRect taken = r;
    if (g_held.left) {
        taken.width += taken.x - to.x;
        taken.x = to.x;
    }
    if (g_held.right) taken.width = to.x - taken.x;
    if (g_held.top) {
        taken.height += taken.y - to.y;
        taken.y = to.y;
    }
    if (g_held.bottom) taken.height = to.y - taken.y;
    return dock_splits_after_drag(host, splits, held->area, taken);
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
    // A gesture whose widget let go where its frame did not see it (a panel closed under the drag) ends now.
    if (gesture_under_way(s.document) && !ImGui::IsAnyItemActive() && !s.viewport.gizmo_drag.dragging)
        end_gesture(s.document);
    const StudioMenuServices services{ctx.renderer, ctx.build_runner};
    draw_main_menu_bar(s, shell, services);
    draw_top_toolbar(s, shell, ctx.link, ctx.frame_time);

    const ImGuiViewport* vp = ImGui::GetMainViewport();
    const UiRect host = dock_host_rect(UiRect{vp->Pos.x, vp->Pos.y, vp->Size.x, vp->Size.y}, ImGui::GetFrameHeight());
    if (!*ctx.layout_built || s.dock.reset_layout) s.dock.splits = DockSplits{};
    s.dock.reset_layout = false;
    *ctx.layout_built = true;

    // The windows tile the host in the kept proportions, fitted to its size every frame. A border the user drags
    // changes the proportions first, so that the windows on both sides of it follow in the same frame.
    const bool photo = s.viewport.photo_mode;
    if (!photo) s.dock.splits = follow_held_border(host, s.dock.splits, s.language);
    const DockLayout layout = fit_dock_layout(host, s.dock.splits);
    const auto area_of = [&layout](DockArea area) { return layout[static_cast<std::size_t>(area)]; };

    // In photo mode the view takes the whole host.
    draw_viewport_panel(ctx, photo ? host : area_of(DockArea::Viewport));
    if (!photo) {
        if (begin_area_window(area_of(DockArea::Project), DockArea::Project, s.language))
            draw_project_workspace_panel(s, shell, services);
        ImGui::End();
        if (begin_area_window(area_of(DockArea::Hierarchy), DockArea::Hierarchy, s.language)) draw_hierarchy_panel_body(s);
        ImGui::End();
        if (begin_area_window(area_of(DockArea::Inspector), DockArea::Inspector, s.language)) draw_inspector_panel_body(s, shell);
        ImGui::End();
        if (begin_area_window(area_of(DockArea::Tools), DockArea::Tools, s.language)) {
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
    draw_shortcuts_modal(s.viewport, s.modals);
    // An Escape no modal took (the modal closed in the meantime) is not kept for a later one.
    s.modals.escape_pending = false;
    draw_dialogue_overlay(s);
}

}  // namespace quor::editor
