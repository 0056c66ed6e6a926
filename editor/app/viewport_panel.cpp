/*
 * Draws the viewport window once per UI frame as one of two views: the live game's page, or the 3D
 * scene image with its overlays. The page shows when the server runs, a web view is attached and
 * the session asks for it; otherwise one invisible button over the scene image takes the mouse,
 * and drops and input are handled before anything is drawn over the image. A single box layout per
 * frame is shared by the overlays, HUD, minimap and toast, so their order in the draw list alone
 * decides what covers what. The area of the last scene image is kept in a file-wide variable that
 * other code reads through last_viewport_image_area. ImGui's style, clip and window pushes must be
 * undone on each way out.
 */
#include "editor/app/viewport_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/app/dock_area_window.h"
#include "editor/app/imgui_draw_sink.h"
#include "editor/app/modal_keys.h"
#include "editor/app/studio_ui_context.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/overlays/broadcast_stinger_overlay.h"
#include "editor/overlays/hud_canvas_overlay.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/overlays/gameplay_3d_overlays.h"
#include "editor/overlays/viewport_overlay_pass.h"
#include "editor/overlays/viewport_hud_plan.h"
#include "editor/services/frame_phases.h"
#include "editor/operations/studio_assets.h"
#include "editor/rules/studio_layout.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_shell.h"
#include "editor/rules/viewport_geometry.h"
#include "editor/rules/viewport_hud_layout.h"
#include "editor/operations/viewport_texts.h"
#include "editor/shell/studio_live_game.h"
#include "editor/app/web_view_input.h"
#include "editor/session/web_view.h"
#include "engine/core/vec_ops.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {

using detail::add;
using detail::mul;

namespace {

/// The program's web view of the live game (none in headless use without one).
EmbeddedGameViewport* web_view_of(const StudioUiContext& ctx) {
    // The result may be null, so callers test it before use. The view belongs to the session;
    // nothing here owns or deletes it.
    return ctx.state->session.web_view;
}

constexpr float kTwoPi = 6.28318530717958647692f;

// Set back to a default area early in each drawn frame and filled in only on the scene path, so it
// holds no image area while the live page is shown.
ViewportArea g_last_area;

// Keys of the panel's own texts. A new key needs a row in kViewportTexts with its English and then
// its Turkish wording.
enum class ViewportText : std::uint16_t {
    LiveJOVGame,
    WebGPU3DScene,
    Reload,
    QuorJOV2027RealLiveGameViewport,
    TemporarilyHiddenBehindModalPopup,
    ExitCamView,
    PHOTOMODEPExitRMBFree,
};

// Some words are split into two literals, as in "\xA7" "ek", because a hex escape runs on over any
// following hex digit: without the split the "e" would be read as part of the escape. Letters such
// as "k" or "n" end the escape by themselves.
constexpr auto kViewportTexts = text_table<ViewportText>({
    {ViewportText::LiveJOVGame, "Live JOV Game", "Ger\xC3\xA7" "ek JOV Oyunu"},
    {ViewportText::WebGPU3DScene, "WebGPU 3D Scene", "WebGPU 3B Sahne"},
    {ViewportText::Reload, "Reload", "Yenile"},
    {ViewportText::QuorJOV2027RealLiveGameViewport, "QuorJOV 2027 \xE2\x80\x94 Real Live Game Viewport", "QuorJOV 2027 \xE2\x80\x94 Ger\xC3\xA7" "ek Canl\xC4\xB1 Oyun G\xC3\xB6r\xC3\xBCnt\xC3\xBCleyici"},
    {ViewportText::TemporarilyHiddenBehindModalPopup, "Temporarily hidden behind modal/popup", "\xC3\x9Cst men\xC3\xBC a\xC3\xA7\xC4\xB1kken ge\xC3\xA7ici gizli"},
    {ViewportText::ExitCamView, "Exit Cam View", "Kameradan \xC3\x87\xC4\xB1k"},
    {ViewportText::PHOTOMODEPExitRMBFree, "PHOTO MODE (P: Exit | RMB: Free Orbit)", "FOTO MODU (P: Cikis | RMB: Serbest Kamera)"},
});

// Callers hand the result to ImGui as a C string, so the table's texts have to be zero-terminated,
// as its literals are.
const char* ui_text(const EditorState& s, ViewportText key) { return kViewportTexts(key, s.language).data(); }
Vec2 qv(ImVec2 v) { return Vec2{v.x, v.y}; }
ImVec2 plus(ImVec2 a, float x, float y) { return ImVec2(a.x + x, a.y + y); }

ImU32 accent_of(const FootballFeatures& features) {
    const Vec3 c = features.broadcast_hud.accent_color;
    const auto byte = [](float v) { return static_cast<int>(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f); };
    return IM_COL32(byte(c.x), byte(c.y), byte(c.z), 255);
}

// The floating origin in world coordinates. Positions are reduced to floats relative to it, which
// keeps precision far from the world's zero point.
DVec3 origin_of(const StudioServices& services) { return services.world_streamer.origin.origin; }

/// Screen point of a point relative to the floating origin through `camera`; empty when it does not project.
std::optional<ImVec2> project_with(const EditorState& s, const ViewportCamera& camera, const ViewportArea& a, Vec3 local) {
    // The local point is lifted back to double world coordinates before projecting, since the
    // projection takes a world position together with the origin. The answer is a fraction of the
    // area: with the area at x = 100 and 800 wide, a horizontal fraction of 0.25 lands at x = 300.
    const DVec3 o = origin_of(s.services);
    const auto uv = project_to_viewport(DVec3{o.x + local.x, o.y + local.y, o.z + local.z}, camera, a.aspect, o);
    if (!uv) return std::nullopt;
    return ImVec2(a.pos.x + uv->x * a.size.x, a.pos.y + uv->y * a.size.y);
}

// A line with an end that does not project is left out whole; it is not cut at the edge of the
// view. This lets callers pass projected points on without testing them.
void segment(ImDrawList* dl, const std::optional<ImVec2>& p, const std::optional<ImVec2>& q, ImU32 colour, float thickness) {
    if (p && q) dl->AddLine(*p, *q, colour, thickness);
}

// --- gizmo -----------------------------------------------------------------------------------------------------

constexpr ImU32 kHighlight = IM_COL32(255, 235, 90, 255);
// The four colour tables are indexed by axis: 0 is X in red, 1 is Y in green, 2 is Z in blue. The
// loops in draw_gizmo use the same index for the basis vectors and the handle kinds.
const std::array<ImU32, 3> kAxisLine = {IM_COL32(255, 85, 95, 245), IM_COL32(85, 240, 125, 245), IM_COL32(85, 180, 255, 245)};
const std::array<ImU32, 3> kRing = {IM_COL32(255, 85, 95, 235), IM_COL32(85, 240, 125, 235), IM_COL32(85, 180, 255, 235)};
const std::array<ImU32, 3> kPlaneFill = {IM_COL32(255, 85, 95, 70), IM_COL32(85, 240, 125, 70), IM_COL32(85, 180, 255, 70)};
const std::array<ImU32, 3> kPlaneLine = {IM_COL32(255, 85, 95, 210), IM_COL32(85, 240, 125, 210), IM_COL32(85, 180, 255, 210)};

// Draws the handles of the current gizmo operation around the pivot: 0 has arrows and plane
// squares, 1 has rings, 2 has square-tipped axes. Any other value draws nothing, and neither does
// a pivot that does not project.
void draw_gizmo(const EditorState& s, ImDrawList* dl, const ViewportArea& a, const GizmoFrame& f) {
    const auto project = [&](Vec3 local) { return project_with(s, s.viewport.camera, a, local); };
    const std::optional<ImVec2> centre = project(f.pivot);
    if (!centre) return;
    // While a drag runs, the dragged handle stays lit even if the mouse passes over another one;
    // the hover handle counts only between drags.
    const auto highlighted = static_cast<GizmoHandleKind>(s.viewport.gizmo_drag.dragging ? s.viewport.gizmo_drag.active_handle
                                                                                 : s.viewport.gizmo_drag.hover_handle);
    const std::array<Vec3, 3> axes = {f.basis.x, f.basis.y, f.basis.z};
    const auto tip_of = [&](std::size_t k) { return project(add(f.pivot, mul(axes[k], f.size))); };

    const auto draw_axis = [&](std::size_t k, bool square_tip) {
        const std::optional<ImVec2> tip = tip_of(k);
        if (!tip) return;
        // The handle kind is reached by counting on from AxisX, so the X, Y and Z axis kinds must
        // stay next to each other and in that order in the enum.
        const bool hot = highlighted == static_cast<GizmoHandleKind>(int(GizmoHandleKind::AxisX) + int(k));
        const ImU32 colour = hot ? kHighlight : kAxisLine[k];
        dl->AddLine(*centre, *tip, colour, hot ? 4.0f : 2.8f);
        if (square_tip) {
            const float h = hot ? 7.0f : 5.5f;
            dl->AddRectFilled(plus(*tip, -h, -h), plus(*tip, h, h), colour, 1.5f);
        } else {
            const float dx = tip->x - centre->x, dy = tip->y - centre->y;
            const float len = std::sqrt(dx * dx + dy * dy);
            // An axis pointing almost straight at or away from the viewer has its tip nearly on
            // the centre. Its screen direction is then meaningless and the division could be by
            // zero, so a disc replaces the arrowhead.
            if (len > 4.0f) {
                const float ux = dx / len, uy = dy / len;
                const float back = hot ? 13.0f : 10.5f, half = hot ? 6.5f : 5.2f;
                // The arrowhead's base lies back along the axis, with its corners to either side
                // at right angles. For a tip at (100, 50) on an axis pointing right and not
                // highlighted, the base is at (89.5, 50) and the corners at (89.5, 55.2) and
                // (89.5, 44.8).
                const ImVec2 base(tip->x - ux * back, tip->y - uy * back);
                dl->AddTriangleFilled(*tip, ImVec2(base.x - uy * half, base.y + ux * half),
                                      ImVec2(base.x + uy * half, base.y - ux * half), colour);
            } else {
                dl->AddCircleFilled(*tip, 6.0f, colour);
            }
        }
        static constexpr const char* kLetters[] = {"X", "Y", "Z"};
        dl->AddText(plus(*tip, 8.0f, -7.0f), colour, kLetters[k]);
    };
    // The centre disc stands for the UniformScale handle and lights up for it. Drawn after the
    // axes, it covers the point where their lines meet.
    const auto draw_centre_disc = [&] {
        if (highlighted == GizmoHandleKind::UniformScale) {
            dl->AddCircleFilled(*centre, 8.0f, IM_COL32(255, 240, 110, 255));
        } else {
            dl->AddCircleFilled(*centre, 5.5f, IM_COL32(245, 220, 100, 235));
        }
    };

    if (s.viewport.gizmo_operation == 0) {
        // Plane squares take the colour of the axis perpendicular to them: XY blue, XZ green, YZ red.
        constexpr std::array<std::pair<GizmoHandleKind, std::size_t>, 3> planes = {
            {{GizmoHandleKind::PlaneXY, 2}, {GizmoHandleKind::PlaneXZ, 1}, {GizmoHandleKind::PlaneYZ, 0}}};
        for (const auto& [plane, colour_axis] : planes) {
            const auto ab = plane_handle_axes(plane, f.basis);
            const auto corners = plane_handle_square(f.pivot, ab[0], ab[1], f.size);
            std::array<ImVec2, 4> screen{};
            bool all = true;
            for (std::size_t k = 0; k < 4; ++k) {
                const auto p = project(corners[k]);
                if (!p) all = false;
                else screen[k] = *p;
            }
            // A square is drawn only when all four corners project; otherwise the corners left at
            // their default of (0, 0) would pull the shape to the top left of the screen.
            if (!all) continue;
            const bool hot = highlighted == plane;
            dl->AddConvexPolyFilled(screen.data(), 4, hot ? IM_COL32(255, 235, 90, 155) : kPlaneFill[colour_axis]);
            dl->AddPolyline(screen.data(), 4, hot ? IM_COL32(255, 240, 110, 255) : kPlaneLine[colour_axis],
                            ImDrawFlags_Closed, hot ? 2.2f : 1.3f);
        }
        // The axes come after the plane squares so that their lines and arrowheads lie on top of
        // the translucent fills.
        for (std::size_t k = 0; k < 3; ++k) draw_axis(k, false);
        draw_centre_disc();
    } else if (s.viewport.gizmo_operation == 1) {
        for (std::size_t k = 0; k < 3; ++k) {
            std::vector<ImVec2> points;
            points.reserve(kRingDrawSegments + 1);
            // The loop includes the last index, a full turn, so the final point repeats the first
            // and the polyline closes without the closed flag.
            for (int i = 0; i <= kRingDrawSegments; ++i) {
                const auto p = project(ring_point(f.pivot, axes[k], f.size, float(i) / float(kRingDrawSegments) * kTwoPi));
                if (!p) break;
                points.push_back(*p);
            }
            // One point that does not project ends the loop early, and the short list then drops
            // the whole ring. Joining the points that are left would draw an arc with a misleading
            // end.
            if (points.size() != std::size_t(kRingDrawSegments + 1)) continue;
            // As with the axes, the X, Y and Z ring kinds must follow each other in the enum for
            // this count to work.
            const bool hot = highlighted == static_cast<GizmoHandleKind>(int(GizmoHandleKind::RingX) + int(k));
            dl->AddPolyline(points.data(), int(points.size()), hot ? kHighlight : kRing[k], ImDrawFlags_None,
                            hot ? 3.8f : 2.2f);
        }
        dl->AddCircleFilled(*centre, 4.5f, IM_COL32(250, 220, 90, 220));
        if (s.viewport.gizmo_drag.dragging) {
            const std::string text = gizmo_angle_text(s.viewport.gizmo_drag.angle_deg);
            dl->AddText(plus(*centre, 14.0f, -22.0f), IM_COL32(255, 240, 120, 255), text.c_str());
        }
    } else if (s.viewport.gizmo_operation == 2) {
        for (std::size_t k = 0; k < 3; ++k) draw_axis(k, true);
        draw_centre_disc();
    }
}

// Draws what the selected entity's components reach: a wire box around its collider and the range
// of its light. Both are worked out relative to the floating origin from the world transform, so a
// parent's movement is included. An id that is no longer in the scene draws nothing.
void draw_selected_helpers(const EditorState& s, ImDrawList* dl, const ViewportArea& a, std::uint64_t id) {
    const Entity* e = s.document.scene.get(id);
    if (e == nullptr) return;
    const Transform64 world = s.document.scene.world_transform(id);
    const Vec3 position = detail::to_local(world.position, origin_of(s.services));
    const Quat rotation = detail::normalize_quat(world.rotation);
    const auto project = [&](Vec3 local) { return project_with(s, s.viewport.camera, a, local); };
    if (e->physics) {
        Vec3 h = e->physics->half_extents;
        // Spheres and capsules are shown by the box that encloses them. A capsule's half height
        // leaves out its round caps, so the radius is added along Y: radius 0.4 and half height
        // 0.5 give a box half height of 0.9.
        if (e->physics->shape == ColliderKind::Sphere) h = Vec3{e->physics->radius, e->physics->radius, e->physics->radius};
        if (e->physics->shape == ColliderKind::CapsuleY)
            h = Vec3{e->physics->radius, e->physics->radius + e->physics->half_height, e->physics->radius};
        std::array<std::optional<ImVec2>, 8> c;
        for (int k = 0; k < 8; ++k) {
            // The three bits of k choose the sign on X, Y and Z, so corner 5 (binary 101) is +x,
            // -y, +z. The edge table relies on this numbering: each pair differs in exactly one
            // bit, four pairs for each axis.
            const Vec3 corner{(k & 1) ? h.x : -h.x, (k & 2) ? h.y : -h.y, (k & 4) ? h.z : -h.z};
            c[std::size_t(k)] = project(add(position, detail::quat_rotate(rotation, corner)));
        }
        static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const auto& edge : kEdges)
            segment(dl, c[std::size_t(edge[0])], c[std::size_t(edge[1])], IM_COL32(72, 245, 138, 195), 1.6f);
    }
    if (e->point_light) {
        const PointLightComponent& light = *e->point_light;
        if (light.is_spot) {
            const SpotCircle circle = spot_light_circle(light.radius_m, light.spot_cone_deg);
            // The spot direction is stored in the entity's own space, so it is turned by the world
            // rotation before the circle is placed along it.
            const Vec3 dir = detail::normalize_or_up(detail::quat_rotate(rotation, light.spot_dir));
            const Vec3 centre = add(position, mul(dir, circle.distance));
            const RingPlane plane = ring_plane(dir);
            // Twenty steps need 21 points: the last lies a full turn on from the first, which
            // closes the ring when neighbours are joined.
            std::array<std::optional<ImVec2>, 21> ring;
            for (int k = 0; k <= 20; ++k) {
                const float t = float(k) / 20.0f * kTwoPi;
                const Vec3 p = add(centre, mul(add(mul(plane.u2, std::sin(t)), mul(plane.u1, std::cos(t))), circle.radius));
                ring[std::size_t(k)] = project(p);
            }
            for (int k = 1; k <= 20; ++k)
                segment(dl, ring[std::size_t(k - 1)], ring[std::size_t(k)], IM_COL32(255, 224, 90, 195), 1.6f);
            const std::optional<ImVec2> at = project(position);
            // Every fifth point gives the cone's side lines, a quarter turn apart; point 20 falls
            // on point 0 again. If the light's own position does not project, these lines are left
            // out but the ring can still show.
            for (int k = 0; k <= 20; k += 5) segment(dl, at, ring[std::size_t(k)], IM_COL32(255, 210, 80, 165), 1.3f);
        } else {
            // Only the drawn radius is limited, not the light: a radius of 500 is shown as 160,
            // and one of 0 as 1. The ring lies level in the XZ plane whatever the entity's
            // rotation, as a point light has no direction.
            const float r = std::clamp(light.radius_m, 1.0f, 160.0f);
            std::array<std::optional<ImVec2>, 29> ring;
            for (int k = 0; k <= 28; ++k) {
                const float t = float(k) / 28.0f * kTwoPi;
                ring[std::size_t(k)] = project(add(position, Vec3{std::cos(t) * r, 0.0f, std::sin(t) * r}));
            }
            for (int k = 1; k <= 28; ++k)
                segment(dl, ring[std::size_t(k - 1)], ring[std::size_t(k)], IM_COL32(255, 215, 85, 155), 1.4f);
        }
    }
}

// Draws the view volume of each visible entity with an enabled camera, with stronger colours for
// the selected one.
void draw_camera_frustums(const EditorState& s, ImDrawList* dl, const ViewportArea& a) {
    // The camera the image is rendered with, which need not be the free viewport camera; the
    // outlines have to be projected through the same one to sit on the picture.
    const ViewportCamera rendered = s.active_render_camera();
    for (const Entity& e : s.document.scene.entities) {
        if (!e.visible || !e.camera || !e.camera->enabled) continue;
        // The camera being looked through is skipped: its outline would start at the viewer and
        // run along the edges of the picture.
        if (s.viewport.camera_view_entity && *s.viewport.camera_view_entity == e.id) continue;
        const Transform64 world = s.document.scene.world_transform(e.id);
        const FrustumCorners f =
            camera_frustum(detail::to_local(world.position, origin_of(s.services)), world.rotation, e.camera->fov_y_deg);
        const bool selected = s.document.selected_entity && *s.document.selected_entity == e.id;
        const ImU32 edge = selected ? IM_COL32(72, 232, 255, 240) : IM_COL32(150, 205, 240, 145);
        const float rect_thickness = selected ? 1.8f : 1.1f;
        const float side_thickness = selected ? 1.5f : 1.0f;
        std::array<std::optional<ImVec2>, 4> n, fa;
        for (std::size_t k = 0; k < 4; ++k) {
            n[k] = project_with(s, rendered, a, f.near_corners[k]);
            fa[k] = project_with(s, rendered, a, f.far_corners[k]);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // The near and far corners are numbered alike, so k and k + 1 are neighbours on a
            // rectangle, k on both is one side edge, and the remainder by 4 joins the last corner
            // to the first.
            segment(dl, n[k], n[(k + 1) % 4], edge, rect_thickness);
            segment(dl, fa[k], fa[(k + 1) % 4], edge, rect_thickness);
            segment(dl, n[k], fa[k], edge, side_thickness);
        }
        const std::optional<ImVec2> apex = project_with(s, rendered, a, f.apex);
        if (fa[0] && fa[1] && apex)
            dl->AddTriangleFilled(*fa[0], *fa[1], *apex, selected ? IM_COL32(72, 232, 255, 150) : IM_COL32(72, 232, 255, 75));
    }
}

// --- HUD -------------------------------------------------------------------------------------------------------

/// The football minimap in its box, or in play mode elsewhere the radar in its square.
void draw_minimap(const EditorState& s, ImDrawList* dl, const HudLayout& layout) {
    const bool football = is_football_scene(s.document.current_template, s.document.scene);
    if (football) {
        // A football scene shows its minimap in any play state and never falls through to the
        // radar, even when the layout had no room for the minimap.
        if (!layout[HudBox::Minimap]) return;
        const UiRect box = *layout[HudBox::Minimap];
        const ImVec2 p(box.x, box.y);
        // Only the position comes from the layout; the drawing is fixed at 196 by 128, so the box
        // reserved for it has to be at least that large. The halfway line at 98 and the circle at
        // (98, 64) are the middle of that size, and the two end boxes, from 38 to 90, are centred
        // on 64.
        dl->AddRectFilled(p, plus(p, 196.0f, 128.0f), IM_COL32(14, 72, 34, 215), 6.0f);
        dl->AddRect(p, plus(p, 196.0f, 128.0f), IM_COL32(235, 248, 235, 210), 6.0f, 0, 1.5f);
        const ImU32 line = IM_COL32(230, 245, 230, 180);
        dl->AddLine(plus(p, 98.0f, 3.0f), plus(p, 98.0f, 125.0f), line, 1.2f);
        dl->AddCircle(plus(p, 98.0f, 64.0f), 16.0f, line, 24, 1.2f);
        dl->AddRect(plus(p, 2.0f, 38.0f), plus(p, 26.0f, 90.0f), IM_COL32(230, 245, 230, 170), 0.0f, 0, 1.1f);
        dl->AddRect(plus(p, 170.0f, 38.0f), plus(p, 194.0f, 90.0f), IM_COL32(230, 245, 230, 170), 0.0f, 0, 1.1f);
        const bool cage = s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
        for (const Entity& e : s.document.scene.entities) {
            if (!e.visible) continue;
            float radius = 0.0f;
            ImU32 colour = 0;
            // Players and the ball are recognised by exact tag. Entities with other tags are
            // passed over, so renaming a tag takes the entity off the map.
            if (e.tag == "HomePlayer") {
                radius = 3.2f;
                colour = IM_COL32(252, 252, 255, 255);
            } else if (e.tag == "AwayPlayer") {
                radius = 3.2f;
                colour = IM_COL32(235, 55, 70, 255);
            } else if (e.tag == "Ball" || e.tag == "MatchBall") {
                radius = 4.0f;
                colour = IM_COL32(255, 230, 50, 255);
            } else {
                continue;
            }
            const DVec3 w = s.document.scene.world_transform(e.id).position;
            // The map looks straight down, so height is ignored. A fraction of (0.5, 0.5) lands at
            // (98, 64), on the centre spot; the cage flag goes along because the mapping takes the
            // kind of pitch into account.
            const Vec2 uv = minimap_uv(w.x, w.z, cage);
            dl->AddCircleFilled(plus(p, 196.0f * uv.x, 128.0f * uv.y), radius, colour);
        }
        return;
    }
    // Outside football the radar belongs to play mode alone, and needs a box from the layout.
    if (s.document.play_state == 0 || !layout[HudBox::Radar]) return;
    const UiRect radar = *layout[HudBox::Radar];
    const ImVec2 c(radar.x + radar.width / 2.0f, radar.y + radar.height / 2.0f);
    dl->AddCircleFilled(c, 76.0f, IM_COL32(8, 16, 30, 215), 36);
    dl->AddCircle(c, 74.0f, accent_of(s.features), 36, 1.8f);
    // The radar is centred on the active player, or on the point the camera looks at when the
    // scene has none. The dots show offsets from this point.
    DVec3 ref = s.viewport.camera.target;
    if (const auto player = s.document.scene.active_player_entity()) ref = s.document.scene.world_transform(*player).position;
    for (const Entity& e : s.document.scene.entities) {
        ImU32 colour = 0;
        // The pursuit component is tested before the tags, so a pursuing entity is red even if it
        // also carries one of the tags below.
        if (e.police_pursuit) colour = IM_COL32(255, 65, 85, 255);
        else if (e.tag == "QuestNPC") colour = IM_COL32(255, 215, 70, 255);
        else if (e.tag == "StuntRamp") colour = IM_COL32(80, 210, 255, 220);
        else continue;
        const DVec3 w = s.document.scene.world_transform(e.id).position;
        // An entity for which radar_offset gives no result gets no dot.
        if (const auto offset = radar_offset(w.x - ref.x, w.z - ref.z))
            dl->AddCircleFilled(plus(c, offset->x, offset->y), 3.5f, colour);
    }
    dl->AddCircleFilled(c, 4.5f, IM_COL32(80, 255, 165, 255));
}

// --- panel -----------------------------------------------------------------------------------------------------

bool live_available(const StudioUiContext& ctx) {
    // The page needs both a running server and an attached web view. The null test stands before
    // the call on the view, so a session without one simply gets the scene.
    const EditorState& s = *ctx.state;
    const bool server = s.features.live_server.is_running();
    return server && web_view_of(ctx) != nullptr && web_view_of(ctx)->is_attached();
}

// With a shell the embedded game is told to go to the route. Without one there is nothing to
// steer, so the route is only remembered in the session.
void navigate_live_route(StudioUiContext& ctx, const std::string& route) {
    if (ctx.shell != nullptr)
        navigate_embedded_live_game(*ctx.state, route);
    else
        ctx.state->session.live_route = route;
}

// The row of buttons above the view: the choice between page and scene and, while the page is
// shown, its routes, lab and reload. The choice is only written to the session here; the panel has
// already picked this frame's view, so the change shows in the next frame.
void draw_live_bar(StudioUiContext& ctx, bool shown) {
    EditorState& s = *ctx.state;
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0.035f, 0.062f, 0.105f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(8.0f, 4.0f));
    const bool open = ImGui::BeginChild("##ViewportLiveBar", ImVec2(0.0f, 32.0f), ImGuiChildFlags_AlwaysUseWindowPadding,
                                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    if (open) {
        // The tint flag is a copy taken before the button runs, so push and pop match even when
        // the press changes the state that the flag was worked out from.
        const auto coloured_button = [](const char* label, bool tinted, ImVec4 colour) {
            if (tinted) ImGui::PushStyleColor(ImGuiCol_Button, colour);
            const bool pressed = ImGui::SmallButton(label);
            if (tinted) ImGui::PopStyleColor();
            return pressed;
        };
        if (coloured_button(ui_text(s, ViewportText::LiveJOVGame), shown, ImVec4(0.10f, 0.58f, 0.38f, 1.0f)))
            s.session.live_view = true;
        ImGui::SameLine();
        if (coloured_button(ui_text(s, ViewportText::WebGPU3DScene), !shown, ImVec4(0.16f, 0.46f, 0.72f, 1.0f)))
            s.session.live_view = false;
        if (shown) {
            ImGui::SameLine();
            // A disabled button serves as a divider: it keeps the row's height and spacing but
            // cannot be pressed.
            ImGui::BeginDisabled();
            ImGui::SmallButton("|");
            ImGui::EndDisabled();
            for (const LiveRoute& r : live_routes()) {
                ImGui::SameLine();
                const std::string label(is_turkish(s.language) ? r.turkish : r.english);
                if (coloured_button(label.c_str(), r.route == s.session.live_route, ImVec4(0.14f, 0.48f, 0.64f, 1.0f)))
                    navigate_live_route(ctx, r.route);
            }
            ImGui::SameLine();
            // The button stands first in the condition so that it is drawn even without a web
            // view; the null test then guards the call. The script tests for its object first, so
            // a page that has not defined it ignores the press.
            if (ImGui::SmallButton("F1 Lab") && web_view_of(ctx) != nullptr)
                web_view_of(ctx)->eval_js("window.QuorJOV && window.QuorJOV.toggleLab();");
            ImGui::SameLine();
            if (ImGui::SmallButton(ui_text(s, ViewportText::Reload)) && web_view_of(ctx) != nullptr) web_view_of(ctx)->reload();
        }
    }
    // ImGui wants EndChild after BeginChild even when that returned false, so this and the two
    // pops stand outside the test.
    ImGui::EndChild();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
}

/// The page's alert ("Tamam") or confirm ("Evet", "\xC4\xB0ptal") in a box over the middle of the view.
void draw_page_dialog(EmbeddedGameViewport& view, ImVec2 pos, ImVec2 size) {
    WebViewDialog dialog;
    // With no dialog waiting there is nothing to draw. Otherwise the box is drawn again each frame
    // until a button answers the page.
    if (!view.pending_dialog(&dialog)) return;
    // The box keeps 20 pixels free on each side, up to a width of 420 and not below 120: a view
    // 300 wide gives 260, and one 100 wide still gives 120.
    const float width = std::min(420.0f, std::max(size.x - 40.0f, 120.0f));
    const ImVec2 text = ImGui::CalcTextSize(dialog.message.c_str(), nullptr, false, width - 24.0f);
    // The 36 extra pixels are three gaps of 12: above the text, between text and buttons, and
    // below the buttons. The button row's offset of text height plus 24 depends on the same gaps.
    const float height = text.y + ImGui::GetFrameHeight() + 36.0f;
    // A box taller than the view starts at the view's top edge, so that the start of the message
    // stays visible.
    const ImVec2 box(pos.x + (size.x - width) * 0.5f, pos.y + std::max((size.y - height) * 0.5f, 0.0f));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(box, plus(box, width, height), IM_COL32(18, 26, 40, 245), 6.0f);
    dl->AddRect(box, plus(box, width, height), IM_COL32(90, 120, 170, 255), 6.0f);
    ImGui::SetCursorScreenPos(plus(box, 12.0f, 12.0f));
    ImGui::PushTextWrapPos(box.x + width - 12.0f);
    ImGui::TextUnformatted(dialog.message.c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorScreenPos(plus(box, 12.0f, text.y + 24.0f));
    // An alert has one possible answer, given as true; a confirm passes the user's choice on to
    // the page.
    if (!dialog.confirm) {
        if (ImGui::Button("Tamam")) view.answer_dialog(true);
        return;
    }
    if (ImGui::Button("Evet")) view.answer_dialog(true);
    ImGui::SameLine();
    if (ImGui::Button("\xC4\xB0ptal")) view.answer_dialog(false);
}

// Declared early because the page's toast uses it, while its body needs the layout helpers further
// down.
void draw_lone_toast(const EditorState& s, ImDrawList* dl, Vec2 pos, Vec2 size, float band);

/// The studio's toast over the live game's page (the page's own trouble line, `band` high along the top, stays
/// readable above it).
void draw_page_toast(const EditorState& s, ImDrawList* dl, ImVec2 pos, ImVec2 size, float band) {
    // The new clip is intersected with the current one, so the toast stays inside both the view
    // and the window.
    dl->PushClipRect(pos, plus(pos, size.x, size.y), true);
    draw_lone_toast(s, dl, qv(pos), qv(size), band);
    dl->PopClipRect();
}

// Shows the live page in one of two ways. If the web view gives an image, the studio draws it and
// passes the input on; if not, this only reserves the space and tells the shell where the native
// view belongs.
void draw_live_game_area(StudioUiContext& ctx, ImVec2 pos, ImVec2 avail) {
    EditorState& s = *ctx.state;
    // While something such as an open popup covers the studio, the web view must not show: a
    // native view would lie over the studio's own drawing.
    const bool hidden = !web_view_shows(studio_cover(s, popups_open_in_ui()));
    if (ctx.shell != nullptr) {
        const ImVec2 origin = ImGui::GetMainViewport()->Pos;
        // ImGui gives positions in screen space here, while the shell gets them relative to the
        // main window. With the window at (100, 50), a panel at (500, 300) becomes (400, 250).
        ctx.shell->web_view_rect = UiRect{pos.x - origin.x, pos.y - origin.y, std::max(avail.x, 0.0f), std::max(avail.y, 0.0f)};
        // Below 48 pixels in either direction the view is hidden instead of being squeezed into a
        // sliver.
        ctx.shell->web_view_visible = !hidden && avail.x >= 48.0f && avail.y >= 48.0f;
    }
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // The background, heading and address line are drawn first and lie beneath the page; they are
    // what the user sees while the page is hidden or has nothing to show.
    dl->AddRectFilled(pos, plus(pos, std::max(avail.x, 0.0f), std::max(avail.y, 0.0f)), IM_COL32(6, 18, 13, 255));
    dl->AddText(plus(pos, 18.0f, 18.0f), ImGui::GetColorU32(ImVec4(0.26f, 0.96f, 0.72f, 1.0f)),
                ui_text(s, ViewportText::QuorJOV2027RealLiveGameViewport));
    const std::string url = s.features.live_server.is_running() ? s.features.live_server.route_url(s.session.live_route) : s.session.live_route;
    const char* status = hidden ? ui_text(s, ViewportText::TemporarilyHiddenBehindModalPopup)
                                : live_web_engine_status(s.language).data();
    ImGui::SetCursorScreenPos(plus(pos, 18.0f, 40.0f));
    ImGui::TextDisabled("%s (%s)", url.c_str(), status);
    // The text lines moved the cursor, so it goes back to the corner for the item that fills the
    // area.
    ImGui::SetCursorScreenPos(pos);
    EmbeddedGameViewport* view = web_view_of(ctx);
    void* image = view != nullptr ? view->image() : nullptr;
    // At least one pixel each way, because ImGui does not accept an invisible button of size zero.
    const ImVec2 size(std::max(avail.x, 1.0f), std::max(avail.y, 1.0f));
    if (image == nullptr) {
        // A native view lies over this area.
        ImGui::Dummy(size);
        draw_page_toast(s, dl, pos, size, 0.0f);
        return;
    }
    // The page drawn by the studio: its image fills the area, which takes the mouse and the keys.
    ImGui::SetNextItemAllowOverlap();
    ImGui::InvisibleButton("##LiveGamePage", size,
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                               ImGuiButtonFlags_MouseButtonMiddle);
    // Must be read right after the button: ImGui answers for the last item, and later ones take
    // its place.
    const bool hovered = ImGui::IsItemHovered();
    dl->AddImage(static_cast<ImTextureID>(image), pos, plus(pos, size.x, size.y), ImVec2(0, 0), ImVec2(1, 1));
    forward_web_view_input(*view, pos, size, ImGui::GetIO().DisplayFramebufferScale.x, hovered,
                           ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows));
    // The dialog's buttons come after the page's button and lie over it. They can take the mouse
    // there because overlap was allowed for that item.
    draw_page_dialog(*view, pos, size);
    const std::string_view trouble = web_view_trouble_line(view->trouble(), s.language);
    if (trouble.empty()) {
        draw_page_toast(s, dl, pos, size, 0.0f);
        return;
    }
    // The page cannot be shown: one line and a reload, over the last image.
    const float line_height = ImGui::GetFrameHeight() + 12.0f;
    dl->AddRectFilled(pos, plus(pos, size.x, line_height), IM_COL32(70, 12, 16, 235));
    ImGui::SetCursorScreenPos(plus(pos, 10.0f, 6.0f));
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(trouble.data(), trouble.data() + trouble.size());
    ImGui::SameLine();
    if (ImGui::Button(ui_text(s, ViewportText::Reload))) view->reload();
    // The height of the trouble line is passed on so that the toast is placed below it.
    draw_page_toast(s, dl, pos, size, line_height);
}

ViewportParts viewport_parts(EditorState& s) { return ViewportParts{s.document, s.viewport, s.services, s.language}; }

// Picks through the camera the image is rendered with, so the entity hit is the one seen under the
// mouse, also while looking through a scene camera.
std::optional<std::uint64_t> pick_under(const EditorState& s, const ViewportArea& area, Vec2 mouse) {
    return viewport_pick(s.active_render_camera(), s.document.scene, s.services.world_streamer.origin, area, mouse);
}

DVec3 drop_point(const EditorState& s, const ViewportArea& area, Vec2 mouse) {
    return viewport_drop_point(s.active_render_camera(), s.viewport, s.services.world_streamer.origin.origin, area, mouse);
}

// Must run straight after the item that covers the image, since ImGui attaches a drop target to
// the last item. Each payload kind has its own handler, and an empty payload text is ignored.
void accept_drops(StudioUiContext& ctx, const ViewportArea& area) {
    EditorState& s = *ctx.state;
    if (!ImGui::BeginDragDropTarget()) return;
    const Vec2 mouse = qv(ImGui::GetIO().MousePos);
    if (const ImGuiPayload* p = ImGui::AcceptDragDropPayload("QUOR_DISK_ASSET")) {
        const std::string path = drop_payload_text(p->Data, p->DataSize);
        if (!path.empty()) {
            if (is_material_or_image_drop(path)) {
                // For a material or an image, the entity under the mouse is selected before the
                // file is handled, so the handler finds it as the selection. A drop on empty space
                // leaves the selection as it was.
                if (const auto hit = pick_under(s, area, mouse)) s.select_single(*hit);
            }
            if (ctx.shell != nullptr)
                handle_dropped_file(s, *ctx.shell, path, ctx.link, drop_point(s, area, mouse));
        }
    }
    if (const ImGuiPayload* p = ImGui::AcceptDragDropPayload("QUOR_BUILTIN_MESH")) {
        const std::string name = drop_payload_text(p->Data, p->DataSize);
        if (!name.empty()) drop_builtin_mesh(viewport_parts(s), name, drop_point(s, area, mouse));
    }
    if (const ImGuiPayload* p = ImGui::AcceptDragDropPayload("QUOR_BUILTIN_TEX")) {
        const std::string id = drop_payload_text(p->Data, p->DataSize);
        // The picked entity may be absent; the operation gets the empty value and settles that
        // case itself.
        if (!id.empty()) drop_builtin_texture(viewport_parts(s), id, pick_under(s, area, mouse));
    }
    ImGui::EndDragDropTarget();
}

// Copies one frame of ImGui's input into a plain structure, so that the viewport's input rules do
// not depend on ImGui.
ViewportInput gather_input() {
    const ImGuiIO& io = ImGui::GetIO();
    ViewportInput in;
    in.mouse = qv(io.MousePos);
    // Without a valid mouse position, for instance when the pointer is away from the window, the
    // movement counts as zero and cannot make the camera jump.
    in.mouse_delta = ImGui::IsMousePosValid() ? qv(io.MouseDelta) : Vec2{};
    in.wheel = io.MouseWheel;
    in.left_down = io.MouseDown[0];
    in.left_clicked = io.MouseClicked[0];
    in.right_down = io.MouseDown[1];
    in.middle_down = io.MouseDown[2];
    // This is true for either shift key, while left_shift below follows the left key alone.
    in.shift = io.KeyShift;
    in.command = io.KeySuper;
    in.left_shift = ImGui::IsKeyDown(ImGuiKey_LeftShift);
    in.key_w = ImGui::IsKeyDown(ImGuiKey_W);
    in.key_a = ImGui::IsKeyDown(ImGuiKey_A);
    in.key_s = ImGui::IsKeyDown(ImGuiKey_S);
    in.key_d = ImGui::IsKeyDown(ImGuiKey_D);
    in.key_q = ImGui::IsKeyDown(ImGuiKey_Q);
    in.key_e = ImGui::IsKeyDown(ImGuiKey_E);
    return in;
}

// Measures by start and end pointers, so the text needs no terminating zero. The layout and the
// text fitting both use this function, which keeps box widths and drawn text in agreement.
float ui_text_width(std::string_view text) { return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x; }

/// The text as it fits `width` in the UI's font.
std::string ui_fit(std::string_view text, float width) { return text_fitted_to_width(text, width, ui_text_width); }

void draw_camera_preview_frame(EditorState& s, ImDrawList* dl, ImVec2 pos, ImVec2 size, const HudLayout& layout) {
    if (!s.viewport.camera_view_entity) return;
    const Entity* e = s.document.scene.get(*s.viewport.camera_view_entity);
    // If the viewed entity was deleted or lost its camera, camera view ends here instead of
    // holding on to an id that leads nowhere. This is why the function takes a state it can
    // change.
    if (e == nullptr || !e->camera) {
        s.viewport.camera_view_entity.reset();
        return;
    }
    dl->AddRect(plus(pos, 10.0f, 10.0f), plus(pos, size.x - 10.0f, size.y - 10.0f), IM_COL32(72, 232, 255, 180), 4.0f, 0, 2.0f);
    if (!layout[HudBox::CameraPreviewBar]) return;
    // The bar, 410 wide where its box has room, then the exit button.
    const UiRect r = *layout[HudBox::CameraPreviewBar];
    const char* exit_label = ui_text(s, ViewportText::ExitCamView);
    // The width a small button will have: its label plus ImGui's horizontal padding on both sides.
    // It has to be known before the bar is drawn, as the bar gets what is left.
    const float button_w = ui_text_width(exit_label) + 2.0f * ImGui::GetStyle().FramePadding.x;
    // The 8 is the gap between bar and button. A box 400 wide with a 90 wide button leaves 302 for
    // the bar; a wide box stops at 410, and a very narrow one still gets 40.
    const float bar_w = std::max(std::min(410.0f, r.width - 8.0f - button_w), 40.0f);
    const ImVec2 bar(r.x, r.y);
    dl->AddRectFilled(bar, plus(bar, bar_w, r.height), IM_COL32(8, 22, 38, 230), 6.0f);
    dl->AddCircleFilled(plus(bar, 13.0f, 14.0f), 4.5f, IM_COL32(255, 68, 80, 255));
    const std::string text = camera_preview_text(e->name, e->camera->fov_y_deg, e->camera->near_clip, e->camera->far_clip);
    dl->AddText(plus(bar, 24.0f, 7.0f), IM_COL32(235, 248, 255, 255), ui_fit(text, bar_w - 32.0f).c_str());
    ImGui::SetCursorScreenPos(plus(bar, bar_w + 8.0f, 2.0f));
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.68f, 0.22f, 0.24f, 0.92f));
    if (ImGui::SmallButton(exit_label)) s.viewport.camera_view_entity.reset();
    ImGui::PopStyleColor();
}

ImVec2 top_left(const UiRect& r) { return ImVec2(r.x, r.y); }
ImVec2 bottom_right(const UiRect& r) { return ImVec2(r.x + r.width, r.y + r.height); }

/// The viewport's layout of the state's boxes over the image, measured in the UI's font.
HudLayout viewport_layout_of(const EditorState& s, Vec2 pos, Vec2 size) { return viewport_hud_layout(s, pos, size, ui_text_width); }

/// The toast where the layout put it, below the cards along the image's top edge it would cover.
void draw_toast_banner(const EditorState& s, ImDrawList* dl, const HudLayout& layout) {
    const StudioServices& services = s.services;
    // The toast shows while it has time left, has text and was given a box. The negated comparison
    // also turns away a time that is not a number.
    if (!(services.log.toast_time_left > 0.0f) || services.log.toast_text.empty() || !layout[HudBox::Toast]) return;
    const UiRect r = *layout[HudBox::Toast];
    const ImVec2 box = top_left(r);
    dl->AddRectFilled(box, bottom_right(r), IM_COL32(14, 42, 68, 235), 8.0f);
    dl->AddRect(box, bottom_right(r), IM_COL32(56, 189, 248, 220), 8.0f, 0, 1.0f);
    // The 24 taken off is the padding of 12 on both sides; a longer text is shortened to fit what
    // remains.
    dl->AddText(plus(box, 12.0f, 7.0f), IM_COL32(235, 248, 255, 255), ui_fit(viewport_toast_text(s), r.width - 24.0f).c_str());
}

/// The toast alone over a view that shows none of the scene's boxes (the live game's page), below a band `band`
/// high along the view's top (the page's trouble line) that stays readable above it.
void draw_lone_toast(const EditorState& s, ImDrawList* dl, Vec2 pos, Vec2 size, float band) {
    // Runs the ordinary box layout with the toast as the only wish, so it is placed by the same
    // rules as over the scene.
    const std::vector<HudBoxWanted> toast = {{HudBox::Toast, toast_width_for(ui_text_width(viewport_toast_text(s)))}};
    const UiRect taken[] = {UiRect{pos.x, pos.y, size.x, band}};
    // A band of height zero must not count as an occupied strip, so the span is then empty
    // although the array always holds one element.
    draw_toast_banner(s, dl, layout_hud_boxes(pos, size, toast, std::span<const UiRect>(taken, band > 0.0f ? 1 : 0)));
}

}  // namespace

// The area of the scene image as last drawn, returned by value. It is a default area before the
// first drawn image and while the live page is shown.
ViewportArea last_viewport_image_area() { return g_last_area; }

// Draws the selection rectangle, the gizmo with its helpers and the camera outlines, each under
// its own condition. It changes no state; the drag and hover values it reads were set by the input
// step.
void draw_viewport_gizmos_and_frustums(const EditorState& s, ImDrawList* dl, Vec2 pos, Vec2 size, float aspect) {
    ViewportArea a;
    a.pos = pos;
    a.size = size;
    a.aspect = aspect;
    // The rectangle shows only once the mouse has moved with the button down, so a plain click
    // does not flash an empty box.
    if (s.viewport.box_select.moved && s.document.play_state == 0) {
        // The drag may run in any direction, so the corners are sorted: from (300, 200) to (100,
        // 250) the rectangle spans (100, 200) to (300, 250).
        const ImVec2 p0(std::min(s.viewport.box_select.start.x, s.viewport.box_select.end.x), std::min(s.viewport.box_select.start.y, s.viewport.box_select.end.y));
        const ImVec2 p1(std::max(s.viewport.box_select.start.x, s.viewport.box_select.end.x), std::max(s.viewport.box_select.start.y, s.viewport.box_select.end.y));
        dl->AddRectFilled(p0, p1, IM_COL32(48, 198, 255, 42), 2.0f);
        dl->AddRect(p0, p1, IM_COL32(72, 224, 255, 225), 2.0f, 0, 1.6f);
    }
    // Handles are for editing, so they stay away while the game plays and in photo mode. The
    // helpers also depend on the gizmo frame: without one, no collider or light is outlined.
    if (s.document.play_state == 0 && !s.viewport.photo_mode && s.document.selected_entity) {
        if (const std::optional<GizmoFrame> f =
                selected_gizmo_frame(s.document, s.viewport, s.services.world_streamer.origin.origin)) {
            draw_gizmo(s, dl, a, *f);
            if (s.viewport.show_debug_gizmos) draw_selected_helpers(s, dl, a, f->entity);
        }
    }
    // Unlike the gizmo, the camera outlines do not depend on the play state and can also show
    // while the game runs.
    if (s.viewport.show_debug_gizmos && !s.viewport.photo_mode) draw_camera_frustums(s, dl, a);
}

// Fills the boxes the layout has placed; a box that found no place is skipped. The order matters:
// the replay badge comes before the photo mode exit and so stays visible there, while the player
// line, scoreboard, lower third and minimap are left out.
void draw_viewport_hud_and_minimap(const EditorState& s, ImDrawList* dl, const HudLayout& layout) {
    if (const auto& r = layout[HudBox::ReplayBadge]; r && s.features.replay.playing) {
        const ImVec2 box = top_left(*r);
        dl->AddRectFilled(box, bottom_right(*r), IM_COL32(160, 22, 34, 235), 6.0f);
        const std::string text = replay_hud_text(s.features.replay.speed, s.features.replay.cursor_normalized());
        dl->AddText(plus(box, 12.0f, 6.0f), IM_COL32(255, 245, 245, 255), ui_fit(text, r->width - 24.0f).c_str());
    }
    const ImU32 accent = accent_of(s.features);
    if (s.viewport.photo_mode) {
        if (const auto& r = layout[HudBox::PhotoModeLine]) {
            const ImVec2 box = top_left(*r);
            dl->AddRectFilled(box, bottom_right(*r), IM_COL32(10, 16, 30, 210), 6.0f);
            dl->AddText(plus(box, 10.0f, 6.0f), accent, ui_fit(ui_text(s, ViewportText::PHOTOMODEPExitRMBFree), r->width - 20.0f).c_str());
        }
        return;
    }
    // The player line and the scoreboard exclude each other: the scoreboard is drawn only when
    // there is no player line box or no active player.
    if (const auto& r = layout[HudBox::PlayerLine]; r && s.document.scene.active_player_entity()) {
        const ImVec2 box = top_left(*r);
        dl->AddRectFilled(box, bottom_right(*r), IM_COL32(8, 14, 26, 220), 8.0f);
        dl->AddRect(box, bottom_right(*r), accent, 8.0f, 0, 1.0f);
        dl->AddText(plus(box, 12.0f, 8.0f), IM_COL32(230, 245, 255, 255), ui_fit(player_status_text(s), r->width - 24.0f).c_str());
    } else if (const auto& b = layout[HudBox::Scoreboard]) {
        const ImVec2 box = top_left(*b);
        dl->AddRectFilled(box, bottom_right(*b), IM_COL32(8, 16, 30, 230), 8.0f);
        dl->AddRect(box, bottom_right(*b), accent, 8.0f, 0, 1.0f);
        dl->AddText(plus(box, 12.0f, 7.0f), IM_COL32(235, 248, 255, 255), ui_fit(scoreboard_text(s), b->width - 24.0f).c_str());
    }
    if (const auto& r = layout[HudBox::LowerThird]) {
        const ImVec2 box = top_left(*r);
        dl->AddRectFilled(box, bottom_right(*r), IM_COL32(10, 18, 34, 225), 6.0f);
        // A strip 5 pixels wide along the left edge carries the accent colour, which is why the
        // text starts further in than in the other boxes.
        dl->AddRectFilled(box, plus(box, 5.0f, r->height), accent, 2.0f);
        dl->AddText(plus(box, 14.0f, 6.0f), IM_COL32(240, 248, 255, 255),
                    ui_fit(s.features.broadcast_hud.lower_third_text, r->width - 24.0f).c_str());
    }
    draw_minimap(s, dl, layout);
}

void draw_viewport_panel(StudioUiContext& ctx, const UiRect& r) {
    EditorState& s = *ctx.state;
    place_dock_window(r);
    // The image should reach the window's edges, so the padding is zero. The push comes before
    // Begin, where ImGui reads it, and each return below has to pop it.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    const std::string title = dock_window_name(DockArea::Viewport, s.language);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
                                   ImGuiWindowFlags_NoScrollWithMouse;
    // When Begin returns false there is nothing to draw, but ImGui still requires the matching
    // End.
    if (!ImGui::Begin(title.c_str(), nullptr, flags)) {
        ImGui::End();
        ImGui::PopStyleVar();
        return;
    }
    g_last_area = ViewportArea{};
    const bool available = live_available(ctx);
    // Availability and choice are kept apart: if the page is available but the scene was chosen,
    // the bar is still drawn so that the user can switch back. Photo mode hides the bar, not the
    // page.
    const bool live_shown = available && s.session.live_view;
    if (available && !s.viewport.photo_mode) draw_live_bar(ctx, live_shown);

    // Measured after the bar, so its height is already taken off and the image starts below it.
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const float scale = ImGui::GetIO().DisplayFramebufferScale.x;
    // Reports the size wanted for the scene image, worked out from the panel's size and the
    // framebuffer scale so that it suits high-density displays. It is written before the live page
    // returns, so the size stays current behind the page.
    if (ctx.scene_width != nullptr) *ctx.scene_width = viewport_target_extent(avail.x, scale);
    if (ctx.scene_height != nullptr) *ctx.scene_height = viewport_target_extent(avail.y, scale);
    const ImVec2 pos = ImGui::GetCursorScreenPos();

    if (live_shown) {
        draw_live_game_area(ctx, pos, avail);
        ImGui::End();
        ImGui::PopStyleVar();
        return;
    }

    // The scene is about to be drawn, so the shell has to hide the web view; a native view left
    // visible would lie over the image.
    if (ctx.shell != nullptr) ctx.shell->web_view_visible = false;
    const ImVec2 area_size(std::max(avail.x, 1.0f), std::max(avail.y, 1.0f));
    // One item over the whole image takes the mouse (so a press never moves the window); the buttons drawn over
    // the image later may still take it from there.
    ImGui::SetNextItemAllowOverlap();
    ImGui::InvisibleButton("##ViewportImage", area_size,
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                               ImGuiButtonFlags_MouseButtonMiddle);
    const bool hovered = ImGui::IsItemHovered();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Everything drawn over the image stays on it: a nameplate or card near its edge is cut there, never drawn
    // over the window's frame or a neighbouring window.
    dl->PushClipRect(pos, plus(pos, avail.x, avail.y), true);
    // Without a scene image the picture stays empty, but input and overlays below still run.
    if (ctx.scene_view != nullptr)
        dl->AddImage(static_cast<ImTextureID>(ctx.scene_view), pos, plus(pos, avail.x, avail.y), ImVec2(0, 0), ImVec2(1, 1));
    const ViewportArea area = make_viewport_area(qv(pos), qv(avail));
    g_last_area = area;

    // No other item may come between the invisible button and this call, or the drop target would
    // belong to that item.
    accept_drops(ctx, area);
    // Input runs before the overlays, so these are drawn with the camera, selection and gizmo as
    // the input leaves them. A returned point is where the level brush stamps. The device is null
    // when there is no renderer link.
    if (const std::optional<DVec3> stamp = run_viewport_input(viewport_parts(s), area, gather_input(), ctx.frame_time, hovered,
                                                              ctx.link != nullptr ? ctx.link->device : nullptr))
        s.stamp_level_brush(*stamp);

    // Closes the time counted as building the UI; the work from here to the next lap is counted as
    // overlays.
    studio_frame_phases().lap(FramePhase::UiBuild);
    // One layout of every box over the image for the whole frame; the gizmo and the box selection go over the
    // boxes, so a card never hides a handle.
    const HudLayout layout = viewport_layout_of(s, area.pos, area.size);
    // The sink writes to the window's own draw list, so overlays drawn through it and shapes drawn
    // directly stack in the order of these calls.
    ImDrawListSink sink(dl);
    draw_tactical_and_nav_overlays(s, sink, area.pos, area.size, area.aspect, layout);
    draw_gameplay_3d_overlays(s, sink, area.pos, area.size, area.aspect, layout);
    // Only the first frame of a press counts, without key-style repeat, and only over the image.
    // The canvas overlay thus gets a position once per click and nothing in other frames.
    const bool clicked = hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left, false);
    draw_scene_hud_canvas_overlay(s, sink, area.pos, area.size,
                                  clicked ? std::optional<Vec2>(qv(ImGui::GetIO().MousePos)) : std::nullopt);
    draw_camera_preview_frame(s, dl, pos, avail, layout);
    draw_viewport_hud_and_minimap(s, dl, layout);
    draw_viewport_gizmos_and_frustums(s, dl, area.pos, area.size, area.aspect);
    draw_toast_banner(s, dl, layout);
    // Last, over everything in the image; the stinger moves on only while the scene image shows.
    draw_broadcast_stinger_overlay(s.features.broadcast_stinger_director, &sink, area.pos, area.size, ctx.frame_time);
    studio_frame_phases().lap(FramePhase::Overlays);
    // Matches the push made before the image; the window must not end with the clip still in
    // place.
    dl->PopClipRect();
    ImGui::End();
    ImGui::PopStyleVar();
}

}  // namespace quor::editor
