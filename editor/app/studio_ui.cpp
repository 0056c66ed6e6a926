#include "editor/app/studio_ui.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/app/studio_dialogs.h"
#include "editor/app/hierarchy_panel.h"
#include "editor/app/plugins_tab.h"
#include "editor/editor_state.h"
#include "editor/studio_layout.h"
#include "editor/studio_shell.h"
#include "editor/app/inspector_panel.h"
#include "editor/app/studio_theme.h"
#include "editor/app/top_toolbar.h"
#include "imgui.h"

namespace quor::editor {
namespace {

const char* tr(const EditorState& s, const char* en, const char* tr_text) { return s.turkish ? tr_text : en; }

/// Places a main window at its area of the fixed layout; the layout is applied on the first frame and
/// whenever it is reset, after which the user may move and size the windows.
bool begin_area_window(const DockLayout& layout, DockArea area, bool turkish, bool apply) {
    const UiRect& r = layout[static_cast<std::size_t>(area)];
    const ImGuiCond cond = apply ? ImGuiCond_Always : ImGuiCond_FirstUseEver;
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y), cond);
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height), cond);
    const std::string title(dock_window_title(area, turkish));
    return ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoCollapse);
}

/// The tools window's tab bar: the log and the plugins tab. A request for one of its tabs ("plugins") brings it to
/// the front once and is cleared after the bar; requests for tabs drawn elsewhere are left alone.
void draw_tool_tabs(EditorState& s) {
    if (!ImGui::BeginTabBar("##QuorToolTabs")) return;
    if (ImGui::BeginTabItem(tr(s, "Log###log", "G\xC3\xBCnl\xC3\xBCk###log"))) {
        for (const auto& line : s.log_lines) ImGui::TextUnformatted(line.c_str());
        ImGui::EndTabItem();
    }
    const ImGuiTabItemFlags plugins_flags = s.requested_tool_tab == "plugins" ? ImGuiTabItemFlags_SetSelected : 0;
    if (ImGui::BeginTabItem(tr(s, "Plugins###plugins", "Eklentiler (Plugins)###plugins"), nullptr, plugins_flags)) {
        draw_plugins_tab(s);
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
    if (plugins_flags != 0) s.requested_tool_tab.clear();
}

void draw_menu_bar(EditorState& s, StudioShell& shell) {
    if (!ImGui::BeginMainMenuBar()) return;
    if (ImGui::BeginMenu(tr(s, "File", "Dosya"))) {
        if (ImGui::MenuItem(tr(s, "New Project...", "Yeni Proje..."), "Ctrl+Shift+N"))
            request_guarded_action(s, shell, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
        if (ImGui::MenuItem(tr(s, "Open Project Folder...", "Proje Klas\xC3\xB6r\xC3\xBC A\xC3\xA7...")))
            open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::ProjectFolder);
        if (ImGui::MenuItem(tr(s, "Open Scene...", "Sahne A\xC3\xA7...")))
            open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::SceneFile);
        if (ImGui::MenuItem(tr(s, "Save Scene As...", "Sahneyi Farkl\xC4\xB1 Kaydet..."), "Ctrl+Shift+S"))
            open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::SaveSceneAs);
        if (ImGui::MenuItem(tr(s, "Import Asset...", "Varl\xC4\xB1k \xC4\xB0\xC3\xA7" "e Aktar...")))
            open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::ImportAsset);
        ImGui::Separator();
        if (ImGui::MenuItem(tr(s, "Quit", "\xC3\x87\xC4\xB1k\xC4\xB1\xC5\x9F")))
            request_guarded_action(s, shell, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu(tr(s, "View", "G\xC3\xB6r\xC3\xBCn\xC3\xBCm"))) {
        if (ImGui::MenuItem("English / T\xC3\xBCrk\xC3\xA7" "e")) {
            s.turkish = !s.turkish;
            s.reset_dock_layout = true;
        }
        if (ImGui::MenuItem(tr(s, "Reset Dock Layout", "Yerle\xC5\x9Fimi S\xC4\xB1" "f\xC4\xB1rla")))
            s.reset_dock_layout = true;
        ImGui::EndMenu();
    }
    ImGui::SameLine(ImGui::GetWindowWidth() - 220.0f);
    ImGui::Text("%.0f FPS  |  %zu entities", static_cast<double>(s.fps), s.scene.entities.size());
    ImGui::EndMainMenuBar();
}

void draw_guard_modal(EditorState& s, StudioShell& shell) {
    if (!shell.show_unsaved_guard) return;
    const char* title = tr(s, "Unsaved Changes", "Kaydedilmemi\xC5\x9F De\xC4\x9Fi\xC5\x9Fiklikler");
    if (!ImGui::IsPopupOpen(title)) {
        ImGui::OpenPopup(title);
        const ImGuiViewport* vp = ImGui::GetMainViewport();
        ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        ImGui::SetNextWindowSize(ImVec2(470.0f, 175.0f));
    }
    bool open = true;
    if (ImGui::BeginPopupModal(title, &open, ImGuiWindowFlags_NoResize)) {
        ImGui::TextWrapped("%s", tr(s, "You have unsaved changes in the active scene or code editor. Save before continuing?",
                                    "Mevcut sahnede veya kod edit\xC3\xB6r\xC3\xBCnde kaydedilmemi\xC5\x9F de\xC4\x9Fi\xC5\x9Fiklikler "
                                    "var. Devam etmeden \xC3\xB6nce kaydetmek ister misiniz?"));
        ImGui::Spacing();
        ImGui::Separator();
        if (ImGui::Button(tr(s, "Save & Continue", "Kaydet ve Devam Et"), ImVec2(165, 28))) {
            for (auto& tab : shell.code_tabs)
                if (tab.modified && !tab.read_only) {
                    const int before = shell.active_code_tab;
                    shell.active_code_tab = static_cast<int>(&tab - shell.code_tabs.data());
                    save_active_project_file(s, shell);
                    shell.active_code_tab = before;
                }
            sync_active_tab_to_legacy_fields(shell);
            execute_pending_dirty_action(s, shell);
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
        if (ImGui::Button(tr(s, "Discard Changes", "Kaydetmeden Devam Et"), ImVec2(165, 28))) {
            s.scene_dirty = false;
            for (auto& tab : shell.code_tabs) tab.modified = false;
            sync_active_tab_to_legacy_fields(shell);
            execute_pending_dirty_action(s, shell);
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
        if (ImGui::Button(tr(s, "Cancel", "\xC4\xB0ptal"), ImVec2(90, 28))) {
            cancel_pending_dirty_action(shell);
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }
    if (!open) shell.show_unsaved_guard = false;
}

}  // namespace

void setup_studio_fonts_and_style(float content_scale) {
    ImGuiIO& io = ImGui::GetIO();
    apply_deep_sea_glass_theme();
    // Basic Latin and Latin-1, Latin Extended-A (Turkish letters), general punctuation (the dash),
    // arrows, technical symbols, geometric shapes, miscellaneous symbols and dingbats used in the texts.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0x2190, 0x21FF, 0x2300,
                                     0x23FF, 0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const float scale = content_scale > 0.0f ? content_scale : 1.0f;
    std::error_code ec;
    if (std::filesystem::is_regular_file(font, ec)) io.Fonts->AddFontFromFileTTF(font, 15.0f * scale, nullptr, ranges);
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
}

void draw_studio_ui(StudioUiContext& ctx) {
    EditorState& s = *ctx.state;
    StudioShell& shell = *ctx.shell;
    draw_menu_bar(s, shell);
    draw_top_toolbar(s, shell, ctx.renderer_link, ctx.frame_time);

    const ImGuiViewport* vp = ImGui::GetMainViewport();
    const UiRect host = dock_host_rect(UiRect{vp->Pos.x, vp->Pos.y, vp->Size.x, vp->Size.y}, ImGui::GetFrameHeight());
    const bool apply = !*ctx.layout_built || s.reset_dock_layout;
    const DockLayout layout = build_default_dock_layout(host);
    s.reset_dock_layout = false;
    *ctx.layout_built = true;

    // Viewport: the renderer's offscreen target, at the size of the window's content.
    if (begin_area_window(layout, DockArea::Viewport, s.turkish, apply)) {
        const ImVec2 avail = ImGui::GetContentRegionAvail();
        if (avail.x >= 64.0f && avail.y >= 64.0f) {
            *ctx.scene_width = static_cast<std::uint32_t>(avail.x);
            *ctx.scene_height = static_cast<std::uint32_t>(avail.y);
        }
        if (ctx.scene_view != nullptr) ImGui::Image(static_cast<ImTextureID>(ctx.scene_view), avail);
    }
    ImGui::End();

    if (!s.photo_mode) {
        if (begin_area_window(layout, DockArea::Project, s.turkish, apply)) {
            ImGui::TextUnformatted(s.game_name.c_str());
            ImGui::TextWrapped("%s", s.project_root.empty() ? tr(s, "No project folder", "Proje klas\xC3\xB6r\xC3\xBC yok")
                                                            : s.project_root.string().c_str());
            for (const auto& file : shell.project_index.files) {
                if (ImGui::Selectable(file.rel_path.c_str())) select_project_file(s, shell, file.rel_path);
            }
        }
        ImGui::End();
        if (begin_area_window(layout, DockArea::Hierarchy, s.turkish, apply)) draw_hierarchy_panel_body(s);
        ImGui::End();
        if (begin_area_window(layout, DockArea::Inspector, s.turkish, apply)) draw_inspector_panel_body(s, shell);
        ImGui::End();
        if (begin_area_window(layout, DockArea::Tools, s.turkish, apply)) draw_tool_tabs(s);
        ImGui::End();
    }
    draw_guard_modal(s, shell);
}

}  // namespace quor::editor
