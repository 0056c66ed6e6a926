#include "editor/rules/studio_layout.h"

#include <algorithm>

namespace quor::editor {

float dock_host_top_offset(float frame_height) { return frame_height + 40.0f; }

UiRect dock_host_rect(const UiRect& viewport, float frame_height) {
    const float top = dock_host_top_offset(frame_height);
    return UiRect{viewport.x, viewport.y + top, viewport.width, std::max(viewport.height - top, 100.0f)};
}

DockLayout build_default_dock_layout(const UiRect& host) {
    DockLayout out{};
    const float left_w = host.width * 0.21f;
    const float hierarchy_h = host.height * 0.46f;
    out[static_cast<std::size_t>(DockArea::Project)] = {host.x, host.y, left_w, host.height - hierarchy_h};
    out[static_cast<std::size_t>(DockArea::Hierarchy)] = {host.x, host.y + host.height - hierarchy_h, left_w,
                                                          hierarchy_h};
    const float main_x = host.x + left_w;
    const float main_w = host.width - left_w;
    const float inspector_w = main_w * 0.23f;
    out[static_cast<std::size_t>(DockArea::Inspector)] = {main_x + main_w - inspector_w, host.y, inspector_w,
                                                          host.height};
    const float centre_w = main_w - inspector_w;
    const float tools_h = host.height * 0.30f;
    out[static_cast<std::size_t>(DockArea::Tools)] = {main_x, host.y + host.height - tools_h, centre_w, tools_h};
    out[static_cast<std::size_t>(DockArea::Viewport)] = {main_x, host.y, centre_w, host.height - tools_h};
    return out;
}

namespace {

// Window titles, one row per dock area in the order of DockArea.
constexpr auto kDockTitles = text_table<DockArea>({
    {DockArea::Project, "Project Workspace", "Proje Alan\xC4\xB1"},
    {DockArea::Hierarchy, "Hierarchy", "Hiyerar\xC5\x9Fi"},
    {DockArea::Inspector, "Inspector", "Denetleyici (Inspector)"},
    {DockArea::Tools, "Studio Tools", "St\xC3\xBC" "dyo Ara\xC3\xA7lar\xC4\xB1"},
    {DockArea::Viewport, "3D Viewport (WebGPU)", "3D Sahne (WebGPU)"},
});

}  // namespace

std::string_view dock_window_title(DockArea area, Language language) { return kDockTitles(area, language); }

bool web_view_covered(const WebViewCover& c) {
    if (c.project_hub || c.new_project_modal || c.new_scene_modal || c.unsaved_guard || c.palette_open ||
        c.shortcuts || c.dialogue_open)
        return true;
    return c.any_popup;
}

bool click_outside_rect(float x, float y, const UiRect& r) {
    return x < r.x || y < r.y || x > r.x + r.width || y > r.y + r.height;
}

}  // namespace quor::editor
