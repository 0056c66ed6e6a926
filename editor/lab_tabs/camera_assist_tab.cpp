/*
 * Turns edits of the broadcast camera rig and the gameplay control into workspace changes,
 * viewport camera moves and commands for the web page. The page method builds the controls and a
 * CameraAssistLab, a bundle of references into the workspace, which the callbacks copy so that
 * they all write the same records. Camera edits change the rig first and then call frame_camera,
 * which reads the changed rig; turning live follow on and snapping also put a fitting venue on the
 * stage beforehand. The preview is worked out from the rig each time the page is built and moves
 * no camera. The push saves the workspace, then hands the same two payloads to the command queue
 * and to a page script.
 */
#include "editor/lab_tabs/camera_assist_tab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/camera_assist_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/world/scene_templates.h"
#include "jov/match/broadcast_camera.h"
#include "jov/workspace/camera_rig_fields.h"
#include "jov/workspace/gameplay_control_fields.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "jov/workspace/studio_bridge_fields.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;
using jov::GameplayControlSnapshot;

// Label i is paired with word i of the assist level row when the buttons are built. The size check
// below catches an added or removed level but not a changed order, so reorder both together.
constexpr LabText kAssistPresets[] = {
    {"All Assisted", "Tümü Yardımlı"}, {"All Semi (Ref)", "Tümü Yarı (Ref)"}, {"Full Manual Pro", "Tam Manuel Pro"}};
// The "all to one level" buttons follow the row's levels in order.
static_assert(std::size(kAssistPresets) == jov::kGameplayAssistLevelRow.group.read.words.size());

// Each text holds English first, then Turkish. The synced pieces are joined around values by the
// push: mode "wide", 15 per cent and revision 7 read "✓ Synced Camera (wide) & Difficulty (… ·
// Speed 15%) (rev 7 · time)", so the brackets open in one piece and close in another.
struct CameraAssistTexts {
    LabText heading1{"1. 13-Mode Broadcast Camera Director (1:1 QuorJOV Geometry)",
                     "1. 13-Modlu Yayın Kamera Yönetmeni (BroadcastCameraDirector)"};
    LabText mode_combo{"Camera Mode (13)", "Kamera Modu (13)"};
    LabText live_follow{"🎥 Live Follow 3D Viewport", "🎥 3B WebGPU Canlı Takip"};
    LabText snap{"📷 Snap 3D Viewport Camera", "📷 3B Kamerayı Bu Kadraja Al"};
    LabText framed{"✓ Framed 3D viewport camera: ", "✓ 3B kamera kadrajlandı: "};
    LabText heading2{"2. AI Difficulty, 6-Axis Assist, 7-Gear Speed & Gamepad Haptics",
                     "2. AI Zorluk, 6-Eksen Yardım, 7-Vites Hız & Gamepad Haptics"};
    LabText next_switch{"Next Switch Ind", "Sonraki Oyuncu İmleci"};
    LabText game_speed{"Game Speed", "Oyun Hızı"};
    LabText push{"✓ Push Camera, Assist, Difficulty & Haptics to QuorJOV (Sync →)",
                 "✓ Kamera, Yardım, Zorluk & Haptics'i QuorJOV'ye Gönder (Sync →)"};
    LabText synced1{"✓ Synced Camera (", "✓ Kamera ("};
    LabText synced2{") & Difficulty (", ") & Zorluk ("};
    LabText synced3{" · Speed ", " · Hız "};
    LabText synced4{"%) (rev ", "%) eşitlendi (rev "};
    LabText save_failed{"✗ Workspace save failed", "✗ Çalışma alanı yazılamadı"};
};
constexpr CameraAssistTexts kCameraAssistText;

constexpr LabColour kCameraAssistHeading1Colour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kCameraAssistContextColour{0.14f, 0.52f, 0.72f, 1.00f};
constexpr LabColour kCameraAssistPresetColour{0.12f, 0.56f, 0.42f, 1.00f};
constexpr LabColour kSnapColour{0.14f, 0.50f, 0.78f, 1.00f};
constexpr LabColour kCameraAssistHeading2Colour{0.98f, 0.78f, 0.32f, 1.00f};
constexpr LabColour kDifficultyColour{0.72f, 0.34f, 0.16f, 1.00f};
constexpr LabColour kAssistColour{0.14f, 0.54f, 0.68f, 1.00f};
constexpr LabColour kGearColour{0.14f, 0.56f, 0.42f, 1.00f};
constexpr LabColour kCameraAssistPushColour{0.10f, 0.58f, 0.36f, 1.00f};

constexpr Rgba8 kPreviewBackground{10, 32, 22, 240};
constexpr Rgba8 kPreviewFrame{68, 210, 140, 150};
constexpr Rgba8 kPreviewPitch{235, 245, 240, 150};
constexpr Rgba8 kPreviewHalfway{235, 245, 240, 110};
// The low last value, 42 of 255 or about 16 per cent, lets the pitch lines drawn before the cone
// show through it.
constexpr Rgba8 kPreviewCone{48, 212, 255, 42};
constexpr Rgba8 kPreviewSight{56, 224, 255, 190};
constexpr Rgba8 kPreviewCamera{56, 224, 255, 255};
constexpr Rgba8 kPreviewBall{255, 224, 68, 255};

/// When the camera follows live, one smoothing step onto the changed rig.
void reapply(const CameraAssistLab& lab) {
    // An unset frame_camera is skipped. False asks for a smoothing step, so dragging a slider
    // doesn't make the view jump.
    if (lab.live_follow && lab.frame_camera) lab.frame_camera(false);
}

/// The venue the context plays on, unless a football venue is loaded; the 3D scene shown. False when unsaved work
/// held the load back (the guard asks instead).
bool camera_template_rule(const CameraAssistLab& lab, lab::LabStageTarget& target) {
    // Only "street" gets the cage; an empty or unknown context falls to the stadium.
    return lab::try_stage_lab(target,
                              lab.rig.context == "street" ? ProjectTemplate::FiveVsFiveCage : ProjectTemplate::FootballStadium,
                              nullptr)
        .has_value();
}

/// A coordinate's place on the map, held to its margins (NaN lands on the low margin).
float held(float v, float lo, float hi) { return v > lo ? std::min(v, hi) : lo; }

}  // namespace

// Contexts other than career and training leave the mode as it is. The venue isn't changed here
// either: it follows the context at the next snap or when live follow is switched on.
void choose_camera_context(const CameraAssistLab& lab, std::string_view context) {
    // The view must not point into rig.context itself, because this assignment replaces that
    // string while the view is still compared below.
    lab.rig.context = std::string(context);
    if (context == "career") lab.rig.mode = "manager-wide";
    if (context == "training") lab.rig.mode = "wide";
    reapply(lab);
}

void choose_camera_mode(const CameraAssistLab& lab, std::string_view mode) {
    lab.rig.mode = std::string(mode);
    // A new mode can place the camera somewhere quite different, so this passes true for a jump,
    // unlike the other rig edits, which go through reapply.
    if (lab.live_follow && lab.frame_camera) lab.frame_camera(true);
}

void press_camera_preset(const CameraAssistLab& lab, std::string_view preset) {
    // Saved before the next line overwrites the whole rig; without these copies the preset's own
    // context and shot camera would replace the user's.
    const std::string context = lab.rig.context, shot_camera = lab.rig.shot_camera_mode;
    lab.rig = jov::CameraRigWorkspaceSnapshot::preset_by_name(preset, lab.rig.mode);
    lab.rig.context = context;
    lab.rig.shot_camera_mode = shot_camera;
    reapply(lab);
}

// The slider or box has already written its value into the rig by the time this runs; only the
// preset name and the view are left to bring up to date.
void camera_tuning_changed(const CameraAssistLab& lab) {
    lab.rig.preset = "custom";
    reapply(lab);
}

void camera_live_follow_changed(const CameraAssistLab& lab, lab::LabStageTarget& target) {
    // The order matters: the venue rule can load a scene, so it must not run when the box was just
    // cleared. If the load is held back, no jump follows and live_follow keeps its value.
    if (!lab.live_follow || !camera_template_rule(lab, target)) return;
    if (lab.frame_camera) lab.frame_camera(true);
}

std::string snap_camera_assist(const CameraAssistLab& lab, lab::LabStageTarget& target, float shot_fov_deg,
                               lab::LabStatus& status, Language lang) {
    // The venue comes before the camera move, so that the shot is framed in the scene it belongs
    // to. When the load is held back the camera stays put and the status is a failed one.
    if (!camera_template_rule(lab, target)) {
        lab::set_status_in_both(status, lab::StampPlace::End, false, lab::kStageHeld, "", lang);
        return status.text;
    }
    if (lab.frame_camera) lab.frame_camera(true);
    // Built once, outside the language callback, so both languages show the same time. Rounding
    // first sends halves away from zero: 42.5 gives "43", where "%.0f" alone would normally give
    // "42".
    const std::string tail = lab.rig.mode + " (FOV " +
                             lab::format_text("%.0f", static_cast<double>(std::round(shot_fov_deg))) + "° · " +
                             lab::now_hms() + ")";
    status = lab::status_in_both(
        true, [&](Language l) { return std::string(pick(kCameraAssistText.framed, l)) + tail; }, lang);
    return status.text;
}

// Scales by the pitch's own size, so a pitch of any length fills the same share of the map: 1/1.3,
// about 77 per cent, of the width and 1/1.7, about 59 per cent, of the height. The two axes
// therefore have different scales.
Vec2 ShotPreviewMap::map(float x, float z) const {
    // With half_length 52.5, x = 52.5 gives 52.5 / 136.5 + 0.5 = 0.885 and x = -52.5 gives 0.115;
    // x = 0 is the middle.
    const float u = held(x / (2.6f * half_length) + 0.5f, 0.03f, 0.97f);
    // The 0.45 sets the pitch a little above the middle, leaving more room on the positive z side.
    // With half_width 34, z = 34 gives 0.744, while an eye at z = 80 would give 1.142 and is held
    // at 0.95.
    const float v = held(z / (3.4f * half_width) + 0.45f, 0.05f, 0.95f);
    return Vec2{corner.x + width * u, corner.y + kShotPreviewHeight * v};
}

// Works in map pixels, with eye and target already mapped. As the map scales x and z differently,
// the opening angle is a sketch of the field of view, not a measure of it.
std::array<Vec2, 3> shot_preview_cone(Vec2 eye, Vec2 target, float fov_deg) {
    const float a = std::atan2(target.y - eye.y, target.x - eye.x);
    // Degrees to radians, then halved, since the cone opens equally to both sides of the sight
    // line: 40 degrees gives about 0.349 on each side.
    const float h = fov_deg * 0.017453292f * 0.5f;
    // The cone reaches 15 per cent past the target, but at least 26 pixels so that it stays
    // visible when eye and target nearly meet: 100 pixels apart gives 115, 10 apart gives 26.
    const float l = std::max(1.15f * std::hypot(target.x - eye.x, target.y - eye.y), 26.0f);
    return {eye, Vec2{eye.x + l * std::cos(a - h), eye.y + l * std::sin(a - h)},
            Vec2{eye.x + l * std::cos(a + h), eye.y + l * std::sin(a + h)}};
}

// Draws from back to front: each shape covers those before it, so the camera and ball dots must
// stay last.
void draw_shot_preview(DrawSink& sink, const ShotPreviewMap& m, const jov::BroadcastCameraShot& shot,
                       const jov::BroadcastCameraSnapshot& snapshot) {
    const Vec2 far{m.corner.x + m.width, m.corner.y + kShotPreviewHeight};
    sink.rect_filled(m.corner, far, kPreviewBackground, 4.0f);
    sink.rect(m.corner, far, kPreviewFrame, 4.0f, 1.0f);
    sink.rect(m.map(-m.half_length, -m.half_width), m.map(m.half_length, m.half_width), kPreviewPitch, 0.0f, 1.2f);
    sink.line(m.map(0.0f, -m.half_width), m.map(0.0f, m.half_width), kPreviewHalfway, 1.0f);
    // Only x and z are used; the heights of eye and target don't show in this view from above.
    const Vec2 e = m.map(shot.eye.x, shot.eye.z), t = m.map(shot.look_at.x, shot.look_at.z);
    const Vec2 b = m.map(snapshot.ball_position.x, snapshot.ball_position.z);
    const auto cone = shot_preview_cone(e, t, shot.fov_deg);
    sink.triangle_filled(cone[0], cone[1], cone[2], kPreviewCone);
    sink.line(e, t, kPreviewSight, 1.4f);
    sink.circle_filled(e, 4.2f, kPreviewCamera, 0);
    sink.circle_filled(b, 3.2f, kPreviewBall, 0);
}

// Walks the field table rather than naming the axes, so an axis added to the table is covered too.
// The level is written without a check, so callers must pass one of the row's words.
void set_all_assists(GameplayControlSnapshot& control, std::string_view level) {
    for (const jov::Field<GameplayControlSnapshot::Assist>& row : jov::kGameplayAssistFields) {
        const jov::FieldValue axis = jov::field_value(row, control.assist);
        // The field value holds a pointer into control.assist, so writing through it changes the
        // control itself. Rows that aren't strings are passed over.
        if (std::string* const* text = std::get_if<std::string*>(&axis)) **text = std::string(level);
    }
}

// An empty or unknown value counts as ticked; the box itself writes back just "on" or "off".
bool next_switch_ticked(const GameplayControlSnapshot& control) { return control.next_switch_indicator != "off"; }

// A gear of 3 reads "3" and 2.5 reads "2.5". The buffer holds 15 characters, and snprintf cuts a
// longer text instead of overrunning it.
std::string speed_gear_label(float gear) {
    char label[16];
    std::snprintf(label, sizeof label, gear == std::floor(gear) ? "%.0f" : "%.1f", static_cast<double>(gear));
    return label;
}

std::int32_t studio_bridge_gear(float gear) {
    // Held to the range the studio bridge group keeps.
    const jov::FieldRule& kept = jov::kStudioBridgeGearRow.group.read;
    // Taken from the field row, so a change of the kept range there carries over to this function.
    const auto lo = static_cast<std::int32_t>(kept.lo), hi = static_cast<std::int32_t>(kept.hi);
    // Written as a negated comparison because each comparison with NaN is false. Both bounds are
    // tested before rounding, so infinite or huge values never reach lround.
    if (!(gear > static_cast<float>(lo))) return lo;  // NaN too
    if (gear >= static_cast<float>(hi)) return hi;
    // With a range of 1 to 4, 2.5 becomes 3 and 1.4 becomes 1.
    return static_cast<std::int32_t>(std::lround(gear));  // halves away from zero
}

// The two gears are separate workspace values and have to change together. The control keeps the
// half gear while the bridge takes the whole one: 2.5 is stored as 2.5 and 3.
void press_speed_gear(const CameraAssistLab& lab, float gear) {
    lab.control.game_speed_gear = gear;
    lab.bridge_gear = studio_bridge_gear(gear);
}

int game_speed_percent(const GameplayControlSnapshot& control) {
    // Rounded because the float difference can fall just short: a scale of 1.15 gives about
    // 14.999998, which a plain cast would cut to 14 instead of 15.
    return static_cast<int>(std::lround((control.speed_scale() - 1.0f) * 100.0f));
}

// The field table decides what is sent, so a rig member without a row there doesn't reach the
// payload.
std::string camera_rig_payload(const jov::CameraRigWorkspaceSnapshot& rig) {
    return lab::rows_payload(jov::kCameraRigFields, rig);
}

std::string gameplay_control_payload(const GameplayControlSnapshot& c) {
    return lab::rows_payload(jov::kGameplayControlFields, c);
}

std::string camera_assist_script(std::string_view camera_payload, std::string_view gameplay_payload) {
    // The && chain makes the script do nothing when the page has no QuorJOV or studioControl
    // object. The comma then runs the camera command before the gameplay one. Payloads sit inside
    // single-quoted literals, so a quote or backslash in them must be escaped or it would end or
    // alter the literal.
    return "window.QuorJOV && window.QuorJOV.studioControl && (window.QuorJOV.studioControl.execute('apply_camera_rig', "
           "JSON.parse('" +
           lab::escape_single_quoted(camera_payload) +
           "')),window.QuorJOV.studioControl.execute('apply_gameplay_control', JSON.parse('" +
           lab::escape_single_quoted(gameplay_payload) + "')))";
}

std::string push_camera_assist(const CameraAssistLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                               Language lang) {
    // A missing save handler counts as a failed save. The result decides the status alone; the
    // commands and the script go out either way.
    const bool saved = link.push_workspace ? link.push_workspace() : false;
    // Made once, so that the queue and the script carry identical payloads.
    const std::string camera = camera_rig_payload(lab.rig), gameplay = gameplay_control_payload(lab.control);
    if (link.queue_command) {
        link.queue_command("apply_camera_rig", camera);
        link.queue_command("apply_gameplay_control", gameplay);
    }
    if (link.run_page_script) link.run_page_script(camera_assist_script(camera, gameplay));
    // The revision is read through a reference here, after the save, so the text shows whatever
    // value the save left.
    status = lab::status_in_both(
        saved,
        [&](Language l) {
            return saved ? std::string(pick(kCameraAssistText.synced1, l)) + lab.rig.mode +
                               std::string(pick(kCameraAssistText.synced2, l)) + lab.control.difficulty +
                               std::string(pick(kCameraAssistText.synced3, l)) +
                               std::to_string(game_speed_percent(lab.control)) +
                               std::string(pick(kCameraAssistText.synced4, l)) +
                               std::to_string(lab.workspace_revision) + " · " + lab::now_hms() + ")"
                         : std::string(pick(kCameraAssistText.save_failed, l));
        },
        lang);
    return status.text;
}

void labs::CameraAssistModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    FootballFeatures& f = ctx.features;
    // Callbacks copy this struct, which copies its references, so their edits land in the
    // workspace. frame_camera and several callbacks hold ctx by reference, so ctx must outlive the
    // page's callbacks.
    const CameraAssistLab lab{ctx.workspace.camera_rig,
                              ctx.workspace.gameplay_control,
                              ctx.workspace.studio_bridge.game_speed_gear,
                              f.broadcast_camera_live_follow,
                              f.workspace_revision,
                              [&ctx](bool snap) {
                                  // frame_camera is always set on this page, so the case without a
                                  // football stage is handled here by doing nothing.
                                  if (ctx.football) apply_broadcast_camera_rig_3d(*ctx.football, snap);
                              }};
    jov::CameraRigWorkspaceSnapshot& rig = lab.rig;
    GameplayControlSnapshot& control = lab.control;
    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured,
                   kCameraAssistHeading1Colour};

    lab::PageItems& camera =
        page.section(std::string(pick(kCameraAssistText.heading1, tr)), kCameraAssistHeading1Colour);
    camera.highlight(kCameraAssistContextColour).control(jov::kCameraRigContextRow, rig, tr, [lab] {
        // Copied first because choose_camera_context takes a view and assigns to this same string.
        const std::string context = lab.rig.context;
        choose_camera_context(lab, context);
    });
    const jov::BroadcastCameraModeId mode_id = jov::broadcast_camera_mode_from_key(rig.mode);
    const auto modes = jov::all_broadcast_camera_modes();
    std::vector<std::string> mode_labels;
    for (const auto& m : modes) mode_labels.emplace_back(is_turkish(tr) ? m.label_tr : m.label_en);
    const auto& spec = jov::broadcast_camera_mode_spec(mode_id);
    // The mode's enum value serves as the selected row, so the enum must keep the order of
    // all_broadcast_camera_modes; the callback turns a row back into a key through the same list.
    camera.width(205.0f).combo(std::string(pick(kCameraAssistText.mode_combo, tr)),
                               std::string(is_turkish(tr) ? spec.label_tr : spec.label_en), std::move(mode_labels),
                               static_cast<std::size_t>(mode_id), [lab](std::size_t row) {
                                   const auto all = jov::all_broadcast_camera_modes();
                                   if (row < all.size()) choose_camera_mode(lab, all[row].key);
                               });
    camera.same_line().width(92.0f).control(jov::kCameraRigShotCameraRow, rig, tr);
    camera.highlight(kCameraAssistPresetColour).control(jov::kCameraRigPresetRow, rig, tr, [lab] {
        // Copied because the press replaces the whole rig, including this string.
        const std::string preset = lab.rig.preset;
        press_camera_preset(lab, preset);
    });
    // The tuning sliders, two to a line, and the power shot's box: every other row the page edits.
    const lab::PageAction tuned = [lab] { camera_tuning_changed(lab); };
    int sliders = 0;
    for (const jov::Field<jov::CameraRigWorkspaceSnapshot>& row : jov::kCameraRigFields) {
        if (row.hint.widget != jov::EditorWidget::kSlider) continue;
        // The count before the increment decides: sliders 0, 2 and 4 start a line, and 1, 3 and 5
        // join the one before.
        if (sliders++ % 2 == 1) camera.same_line();
        camera.width(145.0f).control(row, rig, tr, tuned);
    }
    camera.same_line().controls(jov::kCameraRigFields, rig, tr, {"powerShotZoom"}, tuned);

    // Without a document the preview still draws, from a default snapshot.
    const jov::BroadcastCameraSnapshot snapshot =
        ctx.document != nullptr ? build_broadcast_camera_snapshot(f, *ctx.document) : jov::BroadcastCameraSnapshot{};
    const jov::BroadcastCameraTuning tuning = broadcast_camera_tuning(rig);
    const jov::BroadcastCameraShot shot = jov::resolve_ideal_broadcast_shot(mode_id, tuning, snapshot);
    lab::PageCanvas preview;
    preview.id = "##JovShotPreview";
    preview.height = 76.0f;
    // Captures copies, since shot and snapshot are locals of this method and drawing may come
    // later. The map is 8 pixels narrower than the canvas, but never under 1: 230 gives 222.
    preview.draw = [shot, snapshot](DrawSink& sink, const lab::CanvasPlace& at) {
        const ShotPreviewMap map{at.origin, std::max(at.size.x - 8.0f, 1.0f), snapshot.pitch_half_length,
                                 snapshot.pitch_half_width};
        draw_shot_preview(sink, map, shot, snapshot);
    };
    camera.canvas(std::move(preview));
    // The full distance in space, height included, so it is longer than the sight line on the flat
    // preview suggests.
    const float dist = std::hypot(shot.look_at.x - shot.eye.x, shot.look_at.y - shot.eye.y, shot.look_at.z - shot.eye.z);
    camera.dim(lab::format_text("Eye (%.1f, %.1f, %.1f) · FOV %.1f° · Dist %.1fm · Track %.2fx",
                                static_cast<double>(shot.eye.x), static_cast<double>(shot.eye.y),
                                static_cast<double>(shot.eye.z), static_cast<double>(shot.fov_deg),
                                static_cast<double>(dist), static_cast<double>(jov::camera_tracking_scale(tuning))));
    camera.check(std::string(pick(kCameraAssistText.live_follow, tr)), lab.live_follow,
                 [&ctx, lab] { camera_live_follow_changed(lab, ctx.stage); });
    camera.same_line().small_button(
        std::string(pick(kCameraAssistText.snap, tr)),
        [&ctx, lab, fov = shot.fov_deg, tr] {
            // The snap fills in the status before the toast reads it; its returned text isn't
            // needed here. The field of view was captured when the page was built.
            ctx.report_through([&](lab::LabStatus& status) {
                snap_camera_assist(lab, ctx.stage, fov, status, tr);
                ctx.toast_status(status);
            });
        },
        kSnapColour);

    lab::PageItems& play = page.section(std::string(pick(kCameraAssistText.heading2, tr)), kCameraAssistHeading2Colour);
    play.dim(lab::hint_label(jov::kGameplayDifficultyRow.hint, tr) + ":");
    play.same_line().highlight(kDifficultyColour).control(jov::kGameplayDifficultyRow, control, tr);
    // Shown for information; these figures are derived from the difficulty word and aren't stored
    // by this page.
    const jov::DifficultyMultipliers m = GameplayControlSnapshot::difficulty_multipliers(control.difficulty);
    play.dim(lab::format_text("Atk x%.2f · Press x%.2f · Line %+.1fm · Skill x%.2f · Delay x%.2f · GK x%.2f",
                              static_cast<double>(m.attack_scale), static_cast<double>(m.press_scale),
                              static_cast<double>(m.line_shift_m), static_cast<double>(m.skill_scale),
                              static_cast<double>(m.delay_scale), static_cast<double>(m.keeper_scale)));
    play.separator();
    const std::span<const std::string_view> levels = jov::kGameplayAssistLevelRow.group.read.words;
    for (std::size_t i = 0; i < std::size(kAssistPresets); ++i) {
        if (i > 0) play.same_line();
        // The level view can be kept by the callback because the words belong to a constant table.
        play.small_button(std::string(pick(kAssistPresets[i], tr)), [&control, level = levels[i]] { set_all_assists(control, level); });
    }
    play.same_line().check(std::string(pick(kCameraAssistText.next_switch, tr)), next_switch_ticked(control),
                           [&control](bool ticked) { control.next_switch_indicator = ticked ? "on" : "off"; });
    // Each assist axis: its name, then its level buttons.
    for (const jov::Field<GameplayControlSnapshot::Assist>& axis : jov::kGameplayAssistFields) {
        play.line(lab::format_text("%-16s", lab::hint_label(axis.hint, tr).c_str()));
        play.same_line().highlight(kAssistColour).control(axis, control.assist, tr);
    }
    play.separator();

    play.dim(lab::format_text("%s (+%d%%):", std::string(pick(kCameraAssistText.game_speed, tr)).c_str(),
                              game_speed_percent(control)));
    // A button is coloured when the stored gear lies within 0.05 of its own, which avoids an exact
    // float comparison: 2.46 would still light a 2.5 button, 2.4 would not.
    for (const jov::GameplaySpeedGear& g : GameplayControlSnapshot::kSpeedGears)
        play.same_line().small_button(speed_gear_label(g.gear), [lab, gear = g.gear] { press_speed_gear(lab, gear); },
                                      std::fabs(control.game_speed_gear - g.gear) < 0.05f ? std::optional(kGearColour)
                                                                                         : std::nullopt);
    const auto& haptics = jov::kGameplayHapticsFields;
    // The haptics rows are picked by key in separate calls, so this code, not the table's order,
    // sets which share a line.
    play.controls(haptics, control.haptics, tr, {"enabled"});
    play.same_line().width(130.0f).controls(haptics, control.haptics, tr, {"intensity"});
    play.controls(haptics, control.haptics, tr, {"ballFeedback"});
    play.same_line().controls(haptics, control.haptics, tr, {"tackleFeedback"});
    play.same_line().controls(haptics, control.haptics, tr, {"duelFeedback"});

    page.action(
        std::string(pick(kCameraAssistText.push, tr)),
        [&ctx, lab, tr] {
            ctx.report_through([&](lab::LabStatus& status) {
                push_camera_assist(lab, ctx.link, status, tr);
                ctx.toast_status(status);
            });
        },
        kCameraAssistPushColour);
}

}  // namespace quor::editor
