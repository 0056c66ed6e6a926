/*
 * Builds the stadium page and carries out its buttons. A StadiumLab carries the stage, a reference
 * to the environment, the renderer and the guard's target; each button closure keeps its own copy,
 * yet all copies edit the same environment. Baking, applying everything and the test shot first
 * need a football venue and stop when the guard holds the load back, while presets, push and
 * launch apply the environment to whatever scene is open. Figures are computed while the page is
 * built, so an edit shows in them at the next build. Actions report through stadium_report.
 */
#include "editor/lab_tabs/stadium_tab.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/stadium_lab.h"
#include "editor/services/studio_services.h"
#include "editor/views/viewport_view.h"
#include "engine/audio/sfx.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/render/camera.h"
#include "engine/world/pitch_surface.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/workspace/stadium_environment_fields.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;
using Env = jov::StadiumEnvironmentSnapshot;

// A preset's position is its row number: the page adds the labels in this order, and the picked
// row comes back as the index for press_stadium_preset. Row 2, for example, shows Derby Rain and
// loads "derby_rain". Only the name selects the data, so a label can be reworded, but the name
// must be one that preset_by_name knows.
constexpr StadiumPreset kStadiumPresets[] = {
    {{"Golden Broadcast", "Altın Yayın"}, "golden_broadcast"},
    {{"Velora Night", "Velora Gece"}, "velora_night"},
    {{"Derby Rain", "Derbi Yağmuru"}, "derby_rain"},
    {{"Winter Snow", "Kış Karı"}, "winter_snow"},
    {{"Retro Mud", "Retro Çamur"}, "retro_mud"},
};

// Entries with % conversions are used as printf-style formats, and one argument list serves both
// languages. The two texts of such an entry must therefore hold the same conversions in the same
// order, with a literal percent sign written as %%.
struct StadiumTexts {
    LabText presets{"Quick Matchday Presets:", "Hızlı Stadyum & Maç Günü Ön Ayarları:"};
    LabText preset_applied{"✓ Applied stadium preset: ", "✓ Stadyum ön ayarı uygulandı: "};
    LabText pitch_heading{"1. Pitch Mowing Pattern & Turf PBR", "1. Saha Biçme Deseni & Zemin PBR"};
    LabText ball_factors{"Ball Drag: %.2f | Bounce: %.2f | Wet: %.0f%% | Snow: %.0f%%",
                         "Top Sürtünmesi: %.2f | Sekme: %.2f | Nem: %.0f%% | Kar: %.0f%%"};
    LabText bake{"🎨 Bake & Upload 3D Pitch PBR", "🎨 3B GPU PBR Çimi Pişir & Uygula"};
    LabText baked{"✓ Baked 256px GPU PBR pitch: ", "✓ 256px GPU PBR çim pişirildi: "};
    LabText net_heading{"2. 3D Spring-Mass Cloth Goal Net", "2. 3B Spring-Mass Kale Ağı Fiziği"};
    LabText depth{"Depth: top %.2fm / base %.2fm · Post Metal: %.0f%%",
                  "Derinlik: üst %.2fm / taban %.2fm · Direk Metal: %.0f%%"};
    LabText active{"● ACTIVE RIPPLE", "● AKTİF DALGALANMA"};
    // This text is inserted through %s by stadium_net_state_line and is not a format itself, so
    // its percent sign stays single; if doubled, both signs would show.
    LabText sleeping{"○ SLEEPING (0.0% CPU)", "○ UYKU (%0.0 CPU)"};
    LabText nodes{"nodes", "düğüm"};
    LabText tris{"tris", "üçgen"};
    LabText motion{"Max Bulge: %.1f cm | Energy: %.2f | Impacts: %u",
                   "Maks. Esneme: %.1f cm | Enerji: %.2f | Darbe: %u"};
    LabText shot{"⚽ Fire Test Shot (Ripple 3D Net)", "⚽ Test Şutu (3B Kale Ağını Dalgalandır)"};
    // The bracket left open here is closed by fire_stadium_test_shot after it adds the goal style,
    // net system and time. The pushed and launched texts are completed the same way by their own
    // actions.
    LabText shot_fired{"✓ Test shot rippled 3D East goal net (", "✓ Test şutu 3B Doğu kale ağını dalgalandırdı ("};
    LabText rebuild{"🔄 Rebuild Nets", "🔄 Ağları Kur"};
    LabText rebuilt{"✓ Rebuilt 3D goal nets", "✓ 3B kale ağları yeniden oluşturuldu"};
    LabText calm{"⏹ Calm Nets", "⏹ Ağı Durdur"};
    LabText calmed{"✓ Goal nets calmed to rest", "✓ Kale ağları dinlenme konumuna alındı"};
    LabText sky_heading{"3. Weather, Time-of-Day & Live Sync", "3. Hava, Günün Saati & Canlı QuorJOV Köprüsü"};
    LabText fatigue{"Fatigue Multiplier: %.2fx (Noon sun +10%%)", "Yorgunluk Çarpanı: %.2fx (Öğlen güneşi +%%10)"};
    LabText apply{"☀ Apply All to 3D WebGPU Scene", "☀ Tümünü 3B WebGPU Sahnesine Uygula"};
    LabText applied{"✓ Applied stadium atmosphere, PBR pitch & net to 3D scene",
                    "✓ Stadyum atmosferi, PBR çim ve kale ağı 3B sahneye uygulandı"};
    LabText push{"✓ Push Live to QuorJOV (Sync →)", "✓ Canlı QuorJOV'ye Gönder (Sync →)"};
    LabText pushed{"✓ Stadium environment synced to QuorJOV (rev ", "✓ Stadyum ortamı canlı QuorJOV'ye gönderildi (rev "};
    LabText push_failed{"✗ Failed to write workspace", "✗ Çalışma alanı diske yazılamadı"};
    LabText launch{"▶ Launch Match with This Stadium", "▶ Bu Saha & Havayla Canlı Maç Başlat"};
    LabText launched{"✓ Launched live match with stadium environment (",
                     "✓ Canlı maç yeni stadyum ortamıyla başlatıldı ("};
};
// A constexpr object may go without an initialiser here because each member above brings its own
// default; a new entry needs one too.
constexpr StadiumTexts kStadiumText;

constexpr LabColour kStadiumHeadingColour{0.28f, 0.92f, 1.00f, 1.0f};
constexpr LabColour kPitchHeadingColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kNetHeadingColour{0.98f, 0.80f, 0.32f, 1.0f};
constexpr LabColour kSkyHeadingColour{0.78f, 0.62f, 1.00f, 1.0f};
constexpr LabColour kBakeColour{0.10f, 0.56f, 0.38f, 1.0f};
constexpr LabColour kShotColour{0.16f, 0.50f, 0.78f, 1.0f};
constexpr LabColour kStadiumPushColour{0.10f, 0.58f, 0.36f, 1.0f};
constexpr LabColour kNetsActiveColour{0.98f, 0.82f, 0.28f, 1.0f};
constexpr LabColour kNetsRestingColour{0.34f, 0.96f, 0.66f, 1.0f};

constexpr int kPreviewColumns = 28;
constexpr int kPreviewRows = 14;
// The line work in draw_stadium_pitch_preview uses fixed offsets that fit this height: 4 and 72
// leave a margin of 4 at top and bottom, and 38 is the middle. Change them together.
constexpr float kPreviewHeight = 76.0f;

// Whether the loaded scene can be used as it stands. The answer comes from the shared stage rule,
// so a change to stage_needs_template also changes when the buttons here load the stadium.
bool stadium_on_football_venue(const StadiumLab& lab) {
    return !lab::stage_needs_template(lab.stage.document.current_template);
}

// The document keeps its template as a byte, hence the cast. The answer holds only until the next
// template load.
bool stadium_on_cage(const StadiumLab& lab) {
    return lab.stage.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
}


// `text` is called with a language and returns the message in it, which lets one lambda supply
// both versions of the status.
void stadium_report(const StadiumLab& lab, lab::LabStatus& status, bool ok, const lab::LabMessage& text, bool toast,
                    Language lang) {
    status = lab::status_in_both(ok, text, lang);
    // The toast gets the status just stored, so the two cannot disagree. An empty callback has to
    // be skipped, because calling an empty std::function throws.
    if (toast && lab.toast) lab.toast(status);
}

/// The environment applied to the loaded scene, as one undo step.
void apply_stadium_environment(const StadiumLab& lab) {
    // The call receives the stage and renderer but not lab.environment. Edits made through that
    // reference reach the scene only if it names the same environment that the stage's features
    // lead to, as it must when a StadiumLab is put together.
    apply_stadium_environment_3d(lab.stage, lab.renderer, true);
}

/// The stadium unless a football venue is loaded; over unsaved work the guard asks instead and the status says so
/// (false).
bool stadium_venue_ready(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    // Returning here skips the guard altogether, so unsaved work on a football venue raises no
    // question.
    if (stadium_on_football_venue(lab)) return true;
    // Without a target there is no guard to ask, so the load goes straight to the stage and cannot
    // be held back.
    if (lab.target == nullptr) {
        lab.stage.load_template(ProjectTemplate::FootballStadium, lab.renderer);
        return true;
    }
    // On success the status is left alone for the caller's own message. On refusal the report
    // below fills it, so a caller has only to return.
    if (lab::load_as_stage_step(*lab.target, ProjectTemplate::FootballStadium)) return true;
    stadium_report(
        lab, status, false,
        [&](Language l) -> std::string {
            return lab::stamped(lab::StampPlace::End, pick(lab::kStageHeld, l), lab::now_hms());
        },
        true, lang);
    return false;
}

/// The stadium unless a football venue is loaded, then the environment applied with a bake and the 3D view shown;
/// false when the guard held the load back.
bool stadium_apply_on_venue(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    if (!stadium_venue_ready(lab, status, lang)) return false;
    // This must follow the load: applied earlier, the environment would dress the scene that is
    // about to be replaced.
    apply_stadium_environment(lab);
    lab.stage.live_view = false;
    return true;
}

// The grass feel comes from the graphics profile, not from the environment, so the ball and
// fatigue figures can change without any edit on this page.
PitchPhysicsModifiers stadium_mods(const FootballFeatures& features) {
    const jov::JovProjectWorkspace& ws = features.jov_workspace;
    return compute_pitch_physics_modifiers(to_pitch_surface_params(ws.stadium_environment, ws.graphics_profile.grass_feel));
}

/// Moves a channel toward a target by a fraction.
float toward(float value, float target, float k) { return value + (target - value) * k; }

}  // namespace

std::span<const StadiumPreset> stadium_presets() { return kStadiumPresets; }

// The floor of 1 keeps the cell width positive on a very narrow canvas. A canvas of 300 gives 294,
// while one of 5 would give -1 and is raised to 1.
float stadium_preview_width(float available) { return std::max(available - 6.0f, 1.0f); }

// Works in layers, each blending over the result of the one before: mown and wet grass, then mud,
// then snow. Changing the order changes the picture, since a later layer partly hides the earlier
// ones.
LabColour stadium_pitch_cell_colour(std::string_view pitch_style, float u, float v, const PitchPhysicsModifiers& mods) {
    const float s = sample_pitch_mowing_pattern(pitch_style, u, v);
    const float wet = mods.wetness;
    // On a dry pitch a shade of 0 gives (0.15, 0.49, 0.19) and a shade of 1 gives (0.22, 0.60,
    // 0.24). Full wetness multiplies the channels by 0.78, 0.82 and 0.86, so red loses most and
    // the turf turns cooler as well as darker.
    LabColour c{(1.0f - 0.22f * wet) * (0.15f + 0.07f * s), (1.0f - 0.18f * wet) * (0.49f + 0.11f * s),
                (1.0f - 0.14f * wet) * (0.19f + 0.05f * s), 1.0f};
    // Mud shows only in a block at each end of the pitch. On the 28 by 14 grid, sampled at cell
    // centres, that is rows 4 to 9 in columns 0 to 5 and 22 to 27. Amounts up to 0.05 are ignored.
    if (mods.mud_amount > 0.05f && std::abs(v - 0.5f) < 0.22f && (u < 0.2f || u > 0.8f)) {
        // Even full mud moves the colour only 65% of the way to brown, so the mowing pattern stays
        // visible underneath.
        const float k = mods.mud_amount * 0.65f;
        c = LabColour{toward(c.r, 0.24f, k), toward(c.g, 0.19f, k), toward(c.b, 0.12f, k), 1.0f};
    }
    // Snow has no position test and comes last, so it pales the mud as well. With a cover of 0.5,
    // k is 0.36 and a green of 0.60 becomes 0.60 + 0.35 * 0.36, about 0.73.
    if (mods.snow_cover > 0.05f) {
        const float k = mods.snow_cover * 0.72f;
        c = LabColour{toward(c.r, 0.92f, k), toward(c.g, 0.95f, k), toward(c.b, 0.98f, k), 1.0f};
    }
    return c;
}

void draw_stadium_pitch_preview(DrawSink& sink, Vec2 o, float w, const jov::StadiumEnvironmentSnapshot& env,
                                const PitchPhysicsModifiers& mods) {
    // The divisions are in floating point because `w` and the height are floats, so cells have
    // fractional sizes; a row is about 5.43 pixels high.
    const float cell_w = w / kPreviewColumns, cell_h = kPreviewHeight / kPreviewRows;
    for (int r = 0; r < kPreviewRows; ++r) {
        for (int c = 0; c < kPreviewColumns; ++c) {
            // Sampling at the cell's centre keeps u and v strictly between 0 and 1. The first row
            // gives 0.5 / 14, about 0.036, and the last about 0.964.
            const float v = (static_cast<float>(r) + 0.5f) / kPreviewRows;
            const float u = (static_cast<float>(c) + 0.5f) / kPreviewColumns;
            const LabColour cell = stadium_pitch_cell_colour(env.pitch_style, u, v, mods);
            // Each cell reaches half a pixel past its right and lower edge so that fractional cell
            // borders leave no gaps. The next cell paints over the excess, and only the last row
            // and column spill past the grid.
            sink.rect_filled(Vec2{o.x + c * cell_w, o.y + r * cell_h},
                             Vec2{o.x + (c + 1) * cell_w + 0.5f, o.y + (r + 1) * cell_h + 0.5f},
                             rgba8_from_unit(cell.r, cell.g, cell.b, 1.0f), 0.0f);
        }
    }
    // The markings come after the cells, which are opaque and would otherwise cover them.
    const PitchRgb01 line = pitch_line_rgb01(env.pitch_line_color);
    const Rgba8 ink = rgba8_from_unit(line.r, line.g, line.b, 0.92f);
    sink.rect(Vec2{o.x + 4.0f, o.y + 4.0f}, Vec2{o.x + w - 4.0f, o.y + 72.0f}, ink, 0.0f, 1.4f);
    sink.line(Vec2{o.x + w / 2.0f, o.y + 4.0f}, Vec2{o.x + w / 2.0f, o.y + 72.0f}, ink, 1.4f);
    sink.circle(Vec2{o.x + w / 2.0f, o.y + 38.0f}, 12.92f, ink, 24, 1.4f);
}

std::string stadium_ball_factors_text(const PitchPhysicsModifiers& m, Language lang) {
    // The floats are widened to double to match the %f conversions, and the two shares are scaled
    // to percent: a wetness of 0.35 prints as 35%. The format is passed through data(), so the
    // picked text has to end in a null, as a whole string literal does.
    return lab::format_text(pick(kStadiumText.ball_factors, lang).data(), static_cast<double>(m.ball_drag),
                            static_cast<double>(m.bounce), static_cast<double>(m.wetness * 100.0f),
                            static_cast<double>(m.snow_cover * 100.0f));
}

std::string stadium_fatigue_text(const PitchPhysicsModifiers& m, Language lang) {
    return lab::format_text(pick(kStadiumText.fatigue, lang).data(), static_cast<double>(m.fatigue_multiplier));
}

std::string stadium_net_depth_text(const GoalNetStyleProfile& p, Language lang) {
    // The depths are printed in metres as they are; only the metal share is scaled, so 0.8 reads
    // as 80%.
    return lab::format_text(pick(kStadiumText.depth, lang).data(), static_cast<double>(p.top_depth),
                            static_cast<double>(p.bottom_depth), static_cast<double>(p.frame_metallic * 100.0f));
}

lab::StatusLine stadium_net_state_line(const ClothNetStats& away, const ClothNetStats& home, Language lang) {
    // Both nets must be at rest for the sleeping text; one moving net is enough for the active
    // one.
    const bool active = !(away.at_rest && home.at_rest);
    const std::string state(pick(active ? kStadiumText.active : kStadiumText.sleeping, lang));
    const std::string nodes(pick(kStadiumText.nodes, lang)), tris(pick(kStadiumText.tris, lang));
    // The counts are converted to std::size_t because %zu expects exactly that type, and the named
    // strings above keep their characters alive while c_str() is in use.
    return lab::StatusLine{lab::format_text("%s · %zu %s / %zu %s", state.c_str(), std::size_t{away.particle_count},
                                            nodes.c_str(), std::size_t{away.triangle_count}, tris.c_str()),
                           active ? kNetsActiveColour : kNetsRestingColour};
}

std::string stadium_net_motion_text(const ClothNetStats& away, const ClothNetStats& home, Language lang) {
    // The bulge is the larger of the two nets, turned from metres to centimetres, while energy and
    // impacts are sums. Bulges of 0.12 and 0.05 print as 12.0 cm.
    return lab::format_text(
        pick(kStadiumText.motion, lang).data(),
        static_cast<double>(std::max(away.max_displacement_now, home.max_displacement_now) * 100.0f),
        static_cast<double>(away.kinetic_energy + home.kinetic_energy), away.impact_count + home.impact_count);
}

std::string stadium_environment_payload(const jov::StadiumEnvironmentSnapshot& env) {
    // The entries come from the same field table that builds the page's controls, so keys and
    // values are not listed a second time here.
    std::vector<lab::PayloadEntry> entries = lab::rows_payload_entries(jov::kStadiumEnvironmentFields, env);
    entries.push_back({"relaunch", false});
    return lab::build_payload(entries);
}

void press_stadium_preset(const StadiumLab& lab, std::size_t index, lab::LabStatus& status, Language lang) {
    // A row outside the table does nothing at all, and the previous status stays.
    if (index >= std::size(kStadiumPresets)) return;
    const StadiumPreset& preset = kStadiumPresets[index];
    // This replaces the whole environment, including any edits made by hand. It has to happen
    // before the apply call, which would otherwise dress the scene with the old values.
    lab.environment = jov::StadiumEnvironmentSnapshot::preset_by_name(preset.name);
    apply_stadium_environment(lab);
    stadium_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return lab::stamped(lab::StampPlace::End,
                                std::string(pick(kStadiumText.preset_applied, l)) + std::string(pick(preset.label, l)),
                                lab::now_hms());
        },
        true, lang);
}

void bake_stadium_pitch(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    // When the load was held back the status already gives the reason, so returning at once keeps
    // it from being overwritten by a success message.
    if (!stadium_apply_on_venue(lab, status, lang)) return;
    const jov::StadiumEnvironmentSnapshot& env = lab.environment;
    stadium_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return lab::stamped(lab::StampPlace::End,
                                std::string(pick(kStadiumText.baked, l)) + env.pitch_style + "/" + env.pitch_condition,
                                lab::now_hms());
        },
        true, lang);
}

void apply_stadium_to_scene(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    // Does the same work as the bake button, so a change to stadium_apply_on_venue affects both.
    if (!stadium_apply_on_venue(lab, status, lang)) return;
    stadium_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return lab::stamped(lab::StampPlace::End, pick(kStadiumText.applied, l), lab::now_hms());
        },
        true, lang);
}

// Unlike the bake, this does not apply the environment; it only makes sure there is a venue, then
// strikes the net and moves the camera.
bool fire_stadium_test_shot(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    if (!stadium_venue_ready(lab, status, lang)) return false;
    // Read after the venue check, because that check may have just replaced the scene. The goal
    // sits elsewhere in the cage, so the impact point and the camera both depend on this.
    const bool cage = stadium_on_cage(lab);
    lab.stage.live_view = false;
    // Into the east goal, in the net's own coordinates.
    const Vec3 point = cage ? Vec3{0.95f, 1.25f, 0.65f} : Vec3{1.48f, 1.55f, 1.2f};
    // The shot travels mainly along x, with 26 against 2.8 upward and 4 sideways. The result is
    // kept for the return value, and the camera, sound and status follow either way.
    const bool accepted = trigger_goal_net_impact(lab.stage, true, point, Vec3{26.0f, 2.8f, 4.0f}, lab.renderer);
    ViewportCamera& camera = lab.stage.viewport.camera;
    camera.target = cage ? DVec3{21.0, 1.4, 0.0} : DVec3{52.5, 1.4, 0.0};
    camera.distance = cage ? 10.5f : 14.5f;
    camera.yaw = 0.85f;
    camera.pitch = 0.24f;
    // The sound is placed at the camera target's x and z, so the target must already be set;
    // otherwise it would come from wherever the camera looked before.
    AudioEngine& audio = lab.stage.services.audio;
    if (audio.is_ready())
        audio.play_preset_3d(SfxPreset::ImpactCrash, DVec3{camera.target.x, 1.5, camera.target.z}, 0.75f, 110.0f);
    const jov::StadiumEnvironmentSnapshot& env = lab.environment;
    stadium_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kStadiumText.shot_fired, l)) + env.goal_style + "/" + env.goal_net_system + " · " +
                   lab::now_hms() + ")";
        },
        true, lang);
    return accepted;
}

void rebuild_stadium_nets(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    // No venue is loaded or checked for here; the rebuild acts on the stage as it is.
    rebuild_goal_nets(lab.stage, lab.renderer);
    stadium_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return lab::stamped(lab::StampPlace::End, pick(kStadiumText.rebuilt, l), lab::now_hms());
        },
        false, lang);
}

void calm_stadium_nets(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    // The resets are given no renderer, so the rebuild that follows is the step that has one to
    // work with. Both solvers are reset before it, so neither net goes into the rebuild still
    // swinging.
    lab.stage.features.home_goal_net.reset_to_rest();
    lab.stage.features.away_goal_net.reset_to_rest();
    rebuild_goal_nets(lab.stage, lab.renderer);
    stadium_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return lab::stamped(lab::StampPlace::End, pick(kStadiumText.calmed, l), lab::now_hms());
        },
        false, lang);
}

// Acts on the scene that is open, without asking for a football venue, since its main result is
// the saved workspace and the command.
bool push_stadium_live(const StadiumLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang) {
    apply_stadium_environment(lab);
    // Built once, so the queued command and the page script carry exactly the same text.
    const std::string payload = stadium_environment_payload(lab.environment);
    const bool saved = lab::sync_lab(link, kStadiumEnvironmentCommand, nullptr, [&] { return payload; });
    // This does not depend on `saved`: a running page still gets the environment when the disk
    // write failed. The callback is optional.
    if (link.run_page_script) link.run_page_script(lab::studio_control_script(kStadiumEnvironmentCommand, payload));
    stadium_report(
        lab, status, saved,
        [&](Language l) -> std::string {
            // The revision is read when the message is composed, after the sync above. For
            // revision 12 the text ends in "(rev 12 · " followed by the time and a closing
            // bracket.
            return saved ? std::string(pick(kStadiumText.pushed, l)) +
                               std::to_string(lab.stage.features.workspace_revision) + " · " + lab::now_hms() + ")"
                         : std::string(pick(kStadiumText.push_failed, l));
        },
        true, lang);
    return saved;
}

std::string stadium_match_route(const FootballFeatures& features) {
    const jov::JovProjectWorkspace& ws = features.jov_workspace;
    // The fragment is joined with "&", so the route from the venue preset must already contain a
    // query string.
    return ws.venue_preset.build_live_route(ws.studio_bridge.watch_mode, ws.studio_bridge.skip_ceremony,
                                            ws.studio_bridge.game_speed_gear, &features.jov_workspace.v3_flags) +
           "&" + ws.stadium_environment.build_query_fragment();
}

std::string launch_stadium_match(const StadiumLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                                 Language lang) {
    apply_stadium_environment(lab);
    // The workspace is pushed before the navigation below, so the save is asked for before the
    // match page opens. Its outcome does not stop the launch.
    if (link.push_workspace) link.push_workspace();  // a failed save shows in its own toast
    const std::string route = stadium_match_route(lab.stage.features);
    // Without a navigator nothing opens, but the route is still built, reported and returned.
    if (link.navigate) link.navigate(route);
    const jov::StadiumEnvironmentSnapshot& env = lab.environment;
    stadium_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kStadiumText.launched, l)) + env.pitch_style + "/" + env.weather + " · " +
                   lab::now_hms() + ")";
        },
        true, lang);
    return route;
}

namespace {

/// Every action reports on the studio's status line.
template <class Act>
lab::PageAction stadium_reporting(LabPageContext& ctx, const StadiumLab& lab, Act act) {
    // The closure outlives the page() call that made it, so it copies the lab and the action. The
    // context is held by reference and must live as long as the page's buttons.
    return [&ctx, lab, act] { ctx.report_through([&](lab::LabStatus& status) { act(lab, status); }); };
}

}  // namespace

void labs::StadiumModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured, kStadiumHeadingColour};
    // The header is already set, so a page without football still shows its title. Past this line
    // ctx.football may be dereferenced.
    if (!ctx.football) return;  // nothing to act on
    // This object is local to the build, and the closures below copy it. The copies share the
    // workspace's environment because that member is a reference.
    const StadiumLab lab{*ctx.football, ctx.workspace.stadium_environment, ctx.renderer, &ctx.stage,
                       [&ctx](const lab::LabStatus& s) { ctx.toast_status(s); }};
    FootballFeatures& f = ctx.features;
    jov::StadiumEnvironmentSnapshot& env = lab.environment;
    const PitchPhysicsModifiers mods = stadium_mods(f);
    const GoalNetStyleProfile profile = goal_net_profile_by_style(env.goal_style);

    page.summary.push_back(
        {std::string(pick(kStadiumText.presets, tr)), lab::LineStyle::Coloured, kStadiumHeadingColour});
    for (const StadiumPreset& preset : kStadiumPresets) page.presets.labels.emplace_back(pick(preset.label, tr));
    page.presets.pick = [&ctx, lab, tr](std::size_t row) {
        ctx.report_through([&](lab::LabStatus& status) { press_stadium_preset(lab, row, status, tr); });
    };

    lab::PageItems& pitch = page.section(std::string(pick(kStadiumText.pitch_heading, tr)), kPitchHeadingColour);
    // The key lists split the field table over the three sections: four fields here, four under
    // the nets and two under the sky. A field added to the table needs its key in one of these
    // lists to get a control. No callback is passed here, so the bake button is what brings turf
    // edits to the scene.
    pitch.controls(jov::kStadiumEnvironmentFields, env, tr, {"pitchStyle", "grassStyle", "pitchCondition", "pitchLineColor"});
    lab::PageCanvas preview;
    preview.id = "##JovStadiumPitchPreview";
    // Four pixels more than the drawing itself, which leaves a little room below it.
    preview.height = 80.0f;
    // `&env` refers to the workspace's own object, not to the local name, so it stays valid after
    // page() returns. The modifiers are a copy from this build, so the cells use the current pitch
    // style with the wetness, mud and snow computed above.
    preview.draw = [&env, mods](DrawSink& sink, const lab::CanvasPlace& at) {
        draw_stadium_pitch_preview(sink, at.origin, stadium_preview_width(at.size.x), env, mods);
    };
    pitch.canvas(std::move(preview));
    pitch.dim(stadium_ball_factors_text(mods, tr));
    pitch.button(
        std::string(pick(kStadiumText.bake, tr)),
        stadium_reporting(ctx, lab, [tr](const StadiumLab& l, lab::LabStatus& s) { bake_stadium_pitch(l, s, tr); }),
        kBakeColour, true);

    lab::PageItems& nets = page.section(std::string(pick(kStadiumText.net_heading, tr)), kNetHeadingColour);
    // A new frame, weave, tension or damping rebuilds both nets at once.
    const lab::PageAction rebuild = [lab] { rebuild_goal_nets(lab.stage, lab.renderer); };
    nets.controls(jov::kStadiumEnvironmentFields, env, tr, {"goalStyle", "goalNetSystem"}, rebuild);
    nets.width(-1.0f).controls(jov::kStadiumEnvironmentFields, env, tr, {"netTension"}, rebuild);
    nets.width(-1.0f).controls(jov::kStadiumEnvironmentFields, env, tr, {"netDamping"}, rebuild);
    nets.dim(stadium_net_depth_text(profile, tr));
    // A snapshot taken during the build; both net lines use it, so the state and the motion
    // figures describe the same moment.
    const ClothNetStats away = f.away_goal_net.stats(), home = f.home_goal_net.stats();
    const lab::StatusLine state = stadium_net_state_line(away, home, tr);
    nets.coloured(state.text, state.colour);
    nets.dim(stadium_net_motion_text(away, home, tr));
    nets.button(
        std::string(pick(kStadiumText.shot, tr)),
        stadium_reporting(ctx, lab, [tr](const StadiumLab& l, lab::LabStatus& s) { fire_stadium_test_shot(l, s, tr); }),
        kShotColour, true);
    nets.small_button(
        std::string(pick(kStadiumText.rebuild, tr)),
        stadium_reporting(ctx, lab, [tr](const StadiumLab& l, lab::LabStatus& s) { rebuild_stadium_nets(l, s, tr); }));
    nets.same_line().small_button(
        std::string(pick(kStadiumText.calm, tr)),
        stadium_reporting(ctx, lab, [tr](const StadiumLab& l, lab::LabStatus& s) { calm_stadium_nets(l, s, tr); }));

    lab::PageItems& sky = page.section(std::string(pick(kStadiumText.sky_heading, tr)), kSkyHeadingColour);
    sky.controls(jov::kStadiumEnvironmentFields, env, tr, {"timeOfDay", "weather"});
    sky.dim(stadium_fatigue_text(mods, tr));

    page.action(std::string(pick(kStadiumText.apply, tr)),
                stadium_reporting(ctx, lab,
                                  [tr](const StadiumLab& l, lab::LabStatus& s) { apply_stadium_to_scene(l, s, tr); }));
    // The context is captured by reference, so the link is read when the button is pressed, not
    // when the page was built.
    page.action(
        std::string(pick(kStadiumText.push, tr)),
        stadium_reporting(
            ctx, lab, [&ctx, tr](const StadiumLab& l, lab::LabStatus& s) { push_stadium_live(l, ctx.link, s, tr); }),
        kStadiumPushColour);
    page.action(std::string(pick(kStadiumText.launch, tr)),
                stadium_reporting(ctx, lab, [&ctx, tr](const StadiumLab& l, lab::LabStatus& s) {
                    // The returned route is dropped here; the navigation has already happened
                    // inside the call.
                    launch_stadium_match(l, ctx.link, s, tr);
                }));
}

}  // namespace quor::editor
