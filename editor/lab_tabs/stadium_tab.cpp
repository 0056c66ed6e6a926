#include "editor/lab_tabs/stadium_tab.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/stadium_lab.h"
#include "engine/audio/sfx.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/render/camera.h"
#include "engine/world/pitch_surface.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabOption;
using lab::LabText;
using lab::pick;
using Env = jov::StadiumEnvironmentSnapshot;

constexpr LabOption kPitchStyleOpts[] = {
    {"broadcast", {"Broadcast Stripes (18)", "TV Çizgili (18 Bant)"}},
    {"classic", {"Classic", "Klasik"}},
    {"wide", {"Wide Stripes", "Geniş Şerit"}},
    {"horizontal", {"Horizontal Stripes", "Yatay Şerit"}},
    {"narrow", {"Narrow Stripes", "İnce Şerit"}},
    {"diagonal", {"Diagonal", "Diagonal"}},
    {"checker", {"Checker", "Kareli"}},
    {"rings", {"Center Rings", "Santra Desenli"}},
    {"double-stripe", {"Double Stripe", "Çift Şerit"}},
    {"triple-stripe", {"Triple Stripe", "Üçlü Şerit"}},
    {"mixed-stripe", {"Mixed Stripe", "Karışık Şerit"}},
    {"wide-checker", {"Wide Checker", "Geniş Kareli"}},
};

constexpr LabOption kGrassStyleOpts[] = {
    {"stadium", {"Stadium", "Stadyum"}},
    {"fresh", {"Fresh Cut", "Yeni Biçilmiş"}},
    {"worn", {"Natural Worn", "Doğal Çim"}},
    {"mediterranean", {"Mediterranean", "Akdeniz"}},
    {"hybrid", {"Hybrid Reinforced", "Hibrit"}},
    {"community", {"Community", "Mahalle Sahası"}},
};

constexpr LabOption kConditionOpts[] = {
    {"pristine", {"Pristine", "Kusursuz"}},     {"firm", {"Firm", "Sert Zemin"}},
    {"dry", {"Dry", "Kuru"}},                   {"worn", {"Worn", "Yıpranmış"}},
    {"muddy", {"Muddy", "Çamurlu"}},            {"muddy-heavy", {"Heavy Mud", "Ağır Çamur"}},
    {"muddy-extreme", {"Extreme Mud", "Aşırı Çamurlu"}},
};

constexpr LabOption kLineColorOpts[] = {
    {"white", {"White", "Beyaz"}},   {"ivory", {"Ivory", "Krem"}},         {"yellow", {"Yellow", "Sarı"}},
    {"sky", {"Sky Blue", "Açık Mavi"}}, {"orange", {"Orange", "Turuncu"}},
};

constexpr LabOption kGoalStyleOpts[] = {
    {"broadcast", {"Broadcast Tower", "Broadcast Kule"}},
    {"classic", {"Classic Sloped", "Klasik Eğimli"}},
    {"championship", {"Championship Suspended", "Şampiyona Askılı"}},
    {"box", {"Rigid Box", "Kutu (Rigid Box)"}},
    {"continental", {"Continental Curve", "Kıta Kıvrımlı"}},
    {"slim", {"Minimal Cable", "İnce Kablo"}},
    {"retro", {"Retro A-Frame", "Retro A-Çerçeve"}},
    {"jov", {"JOV Trapezoid", "JOV Trapez"}},
    {"night", {"Night Foldaway", "Gece Katlanır"}},
    {"training", {"Training Portable", "Antrenman Portatif"}},
    {"street", {"Street Scrap", "Sokak / Mahalle"}},
};

constexpr LabOption kGoalNetOpts[] = {
    {"balanced", {"Balanced Square", "Dengeli Kare"}}, {"loose", {"Loose Deep", "Gevşek Derin"}},
    {"tight", {"Tight Snappy", "Gergin Sıkı"}},        {"hex", {"Hexagonal", "Altıgen (Hex)"}},
    {"diamond", {"Diamond", "Baklava"}},               {"heavy", {"Heavy Braided", "Ağır Örgü"}},
};

constexpr LabOption kTimeOfDayOpts[] = {
    {"day", {"Day (Noon)", "Gündüz (Öğlen)"}},
    {"afternoon", {"Afternoon", "Akşamüstü"}},
    {"night", {"Night (Floodlights)", "Gece (Projektör)"}},
};

constexpr LabOption kWeatherOpts[] = {
    {"sunny", {"Sunny", "Güneşli"}},          {"rain", {"Rain", "Yağmur"}},
    {"rain-heavy", {"Heavy Rain", "Çok Yağmurlu"}}, {"snow-light", {"Light Snow", "Az Karlı"}},
    {"snow-normal", {"Snow", "Normal Karlı"}},  {"snow-heavy", {"Heavy Snow", "Çok Karlı"}},
};

const StadiumCombo kPitchCombos[] = {
    {{"Mowing Pattern", "Biçme Deseni"}, kPitchStyleOpts, &Env::pitch_style},
    {{"Grass Surface", "Çim Yüzeyi"}, kGrassStyleOpts, &Env::grass_style},
    {{"Pitch Condition", "Zemin Koşulu"}, kConditionOpts, &Env::pitch_condition},
    {{"Line Color", "Çizgi Rengi"}, kLineColorOpts, &Env::pitch_line_color},
};
const StadiumCombo kGoalCombos[] = {
    {{"Goal Frame Style", "Kale Mimarisi"}, kGoalStyleOpts, &Env::goal_style},
    {{"Net Weave System", "File Sistemi"}, kGoalNetOpts, &Env::goal_net_system},
};
const StadiumCombo kSkyCombos[] = {
    {{"Time of Day", "Günün Saati"}, kTimeOfDayOpts, &Env::time_of_day},
    {{"Weather", "Hava Durumu"}, kWeatherOpts, &Env::weather},
};

constexpr StadiumPreset kPresets[] = {
    {{"Golden Broadcast", "Altın Yayın"}, "golden_broadcast"},
    {{"Velora Night", "Velora Gece"}, "velora_night"},
    {{"Derby Rain", "Derbi Yağmuru"}, "derby_rain"},
    {{"Winter Snow", "Kış Karı"}, "winter_snow"},
    {{"Retro Mud", "Retro Çamur"}, "retro_mud"},
};

struct Texts {
    LabText presets{"Quick Matchday Presets:", "Hızlı Stadyum & Maç Günü Ön Ayarları:"};
    LabText preset_applied{"✓ Applied stadium preset: ", "✓ Stadyum ön ayarı uygulandı: "};
    LabText pitch_heading{"1. Pitch Mowing Pattern & Turf PBR", "1. Saha Biçme Deseni & Zemin PBR"};
    LabText ball_factors{"Ball Drag: %.2f | Bounce: %.2f | Wet: %.0f%% | Snow: %.0f%%",
                         "Top Sürtünmesi: %.2f | Sekme: %.2f | Nem: %.0f%% | Kar: %.0f%%"};
    LabText bake{"🎨 Bake & Upload 3D Pitch PBR", "🎨 3B GPU PBR Çimi Pişir & Uygula"};
    LabText baked{"✓ Baked 256px GPU PBR pitch: ", "✓ 256px GPU PBR çim pişirildi: "};
    LabText net_heading{"2. 3D Spring-Mass Cloth Goal Net", "2. 3B Spring-Mass Kale Ağı Fiziği"};
    LabText tension{"Net Tension", "File Gerginliği"};
    LabText damping{"Net Damping", "Sönümleme"};
    LabText depth{"Depth: top %.2fm / base %.2fm · Post Metal: %.0f%%",
                  "Derinlik: üst %.2fm / taban %.2fm · Direk Metal: %.0f%%"};
    LabText active{"● ACTIVE RIPPLE", "● AKTİF DALGALANMA"};
    LabText sleeping{"○ SLEEPING (0.0% CPU)", "○ UYKU (%0.0 CPU)"};
    LabText nodes{"nodes", "düğüm"};
    LabText tris{"tris", "üçgen"};
    LabText motion{"Max Bulge: %.1f cm | Energy: %.2f | Impacts: %u",
                   "Maks. Esneme: %.1f cm | Enerji: %.2f | Darbe: %u"};
    LabText shot{"⚽ Fire Test Shot (Ripple 3D Net)", "⚽ Test Şutu (3B Kale Ağını Dalgalandır)"};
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
constexpr Texts kText;

constexpr LabColour kHeadingColour{0.28f, 0.92f, 1.00f, 1.0f};
constexpr LabColour kPitchHeadingColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kNetHeadingColour{0.98f, 0.80f, 0.32f, 1.0f};
constexpr LabColour kSkyHeadingColour{0.78f, 0.62f, 1.00f, 1.0f};
constexpr LabColour kBakeColour{0.10f, 0.56f, 0.38f, 1.0f};
constexpr LabColour kShotColour{0.16f, 0.50f, 0.78f, 1.0f};
constexpr LabColour kPushColour{0.10f, 0.58f, 0.36f, 1.0f};
constexpr LabColour kNetsActiveColour{0.98f, 0.82f, 0.28f, 1.0f};
constexpr LabColour kNetsRestingColour{0.34f, 0.96f, 0.66f, 1.0f};

constexpr int kPreviewColumns = 28;
constexpr int kPreviewRows = 14;
constexpr float kPreviewHeight = 76.0f;

bool stadium_on_football_venue(const EditorState& state) {
    return !lab::stage_needs_template(state.document.current_template);
}

bool stadium_on_cage(const EditorState& state) {
    return state.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
}

void stadium_report(EditorState& state, lab::LabStatus& status, bool ok, std::string text, bool toast) {
    status.ok = ok;
    status.text = std::move(text);
    if (toast) state.toast(status.text);
}

/// The stadium unless a football venue is loaded; over unsaved work the guard asks instead and the status says so
/// (false).
bool stadium_venue_ready(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    if (stadium_on_football_venue(lab.state)) return true;
    lab::LabStageTarget target = lab::studio_stage_target(lab.state, lab.shell, lab.renderer);
    if (lab::load_for_stage(target, ProjectTemplate::FootballStadium)) return true;
    stadium_report(lab.state, status, false, lab::stamped(lab::StampPlace::End, pick(lab::kStageHeld, lang), lab::now_hms()),
                   true);
    return false;
}

/// The stadium unless a football venue is loaded, then the environment applied with a bake and the 3D view shown;
/// false when the guard held the load back.
bool stadium_apply_on_venue(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    if (!stadium_venue_ready(lab, status, lang)) return false;
    apply_stadium_environment_3d(football_stage(lab.state), lab.renderer, true);
    lab.state.session.live_view = false;
    return true;
}

PitchPhysicsModifiers stadium_mods(const EditorState& state) {
    const jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    return compute_pitch_physics_modifiers(to_pitch_surface_params(ws.stadium_environment, ws.graphics_profile.grass_feel));
}

/// Moves a channel toward a target by a fraction.
float toward(float value, float target, float k) { return value + (target - value) * k; }

}  // namespace

std::span<const StadiumCombo> stadium_pitch_combos() { return kPitchCombos; }
std::span<const StadiumCombo> stadium_goal_combos() { return kGoalCombos; }
std::span<const StadiumCombo> stadium_sky_combos() { return kSkyCombos; }
std::span<const StadiumPreset> stadium_presets() { return kPresets; }

float stadium_preview_width(float available) { return std::max(available - 6.0f, 160.0f); }

LabColour stadium_pitch_cell_colour(std::string_view pitch_style, float u, float v, const PitchPhysicsModifiers& mods) {
    const float s = sample_pitch_mowing_pattern(pitch_style, u, v);
    const float wet = mods.wetness;
    LabColour c{(1.0f - 0.22f * wet) * (0.15f + 0.07f * s), (1.0f - 0.18f * wet) * (0.49f + 0.11f * s),
                (1.0f - 0.14f * wet) * (0.19f + 0.05f * s), 1.0f};
    if (mods.mud_amount > 0.05f && std::abs(v - 0.5f) < 0.22f && (u < 0.2f || u > 0.8f)) {
        const float k = mods.mud_amount * 0.65f;
        c = LabColour{toward(c.r, 0.24f, k), toward(c.g, 0.19f, k), toward(c.b, 0.12f, k), 1.0f};
    }
    if (mods.snow_cover > 0.05f) {
        const float k = mods.snow_cover * 0.72f;
        c = LabColour{toward(c.r, 0.92f, k), toward(c.g, 0.95f, k), toward(c.b, 0.98f, k), 1.0f};
    }
    return c;
}

void draw_stadium_pitch_preview(DrawSink& sink, Vec2 o, float w, const jov::StadiumEnvironmentSnapshot& env,
                                const PitchPhysicsModifiers& mods) {
    const float cell_w = w / kPreviewColumns, cell_h = kPreviewHeight / kPreviewRows;
    for (int r = 0; r < kPreviewRows; ++r) {
        for (int c = 0; c < kPreviewColumns; ++c) {
            const float v = (static_cast<float>(r) + 0.5f) / kPreviewRows;
            const float u = (static_cast<float>(c) + 0.5f) / kPreviewColumns;
            const LabColour cell = stadium_pitch_cell_colour(env.pitch_style, u, v, mods);
            sink.rect_filled(Vec2{o.x + c * cell_w, o.y + r * cell_h},
                             Vec2{o.x + (c + 1) * cell_w + 0.5f, o.y + (r + 1) * cell_h + 0.5f},
                             rgba8_from_unit(cell.r, cell.g, cell.b, 1.0f), 0.0f);
        }
    }
    const PitchRgb01 line = pitch_line_rgb01(env.pitch_line_color);
    const Rgba8 ink = rgba8_from_unit(line.r, line.g, line.b, 0.92f);
    sink.rect(Vec2{o.x + 4.0f, o.y + 4.0f}, Vec2{o.x + w - 4.0f, o.y + 72.0f}, ink, 0.0f, 1.4f);
    sink.line(Vec2{o.x + w / 2.0f, o.y + 4.0f}, Vec2{o.x + w / 2.0f, o.y + 72.0f}, ink, 1.4f);
    sink.circle(Vec2{o.x + w / 2.0f, o.y + 38.0f}, 12.92f, ink, 24, 1.4f);
}

std::string stadium_ball_factors_text(const PitchPhysicsModifiers& m, Language lang) {
    return lab::format_text(pick(kText.ball_factors, lang).data(), static_cast<double>(m.ball_drag),
                            static_cast<double>(m.bounce), static_cast<double>(m.wetness * 100.0f),
                            static_cast<double>(m.snow_cover * 100.0f));
}

std::string stadium_fatigue_text(const PitchPhysicsModifiers& m, Language lang) {
    return lab::format_text(pick(kText.fatigue, lang).data(), static_cast<double>(m.fatigue_multiplier));
}

std::string stadium_net_depth_text(const GoalNetStyleProfile& p, Language lang) {
    return lab::format_text(pick(kText.depth, lang).data(), static_cast<double>(p.top_depth),
                            static_cast<double>(p.bottom_depth), static_cast<double>(p.frame_metallic * 100.0f));
}

lab::StatusLine stadium_net_state_line(const ClothNetStats& away, const ClothNetStats& home, Language lang) {
    const bool active = !(away.at_rest && home.at_rest);
    const std::string state(pick(active ? kText.active : kText.sleeping, lang));
    const std::string nodes(pick(kText.nodes, lang)), tris(pick(kText.tris, lang));
    return lab::StatusLine{lab::format_text("%s · %zu %s / %zu %s", state.c_str(), std::size_t{away.particle_count},
                                            nodes.c_str(), std::size_t{away.triangle_count}, tris.c_str()),
                           active ? kNetsActiveColour : kNetsRestingColour};
}

std::string stadium_net_motion_text(const ClothNetStats& away, const ClothNetStats& home, Language lang) {
    return lab::format_text(pick(kText.motion, lang).data(),
                            static_cast<double>(std::max(away.max_displacement_now, home.max_displacement_now) * 100.0f),
                            static_cast<double>(away.kinetic_energy + home.kinetic_energy),
                            away.impact_count + home.impact_count);
}

std::string stadium_environment_payload(const jov::StadiumEnvironmentSnapshot& env) {
    const lab::PayloadEntry entries[] = {
        {"goalNetSystem", env.goal_net_system},
        {"goalStyle", env.goal_style},
        {"grassStyle", env.grass_style},
        {"netDamping", static_cast<double>(env.net_damping)},
        {"netTension", static_cast<double>(env.net_tension)},
        {"pitchCondition", env.pitch_condition},
        {"pitchLineColor", env.pitch_line_color},
        {"pitchStyle", env.pitch_style},
        {"relaunch", false},
        {"timeOfDay", env.time_of_day},
        {"weather", env.weather},
    };
    return lab::build_payload(entries);
}

void press_stadium_preset(const StadiumLab& lab, std::size_t index, lab::LabStatus& status, Language lang) {
    if (index >= std::size(kPresets)) return;
    const StadiumPreset& preset = kPresets[index];
    lab.state.features.jov_workspace.stadium_environment = jov::StadiumEnvironmentSnapshot::preset_by_name(preset.name);
    apply_stadium_environment_3d(football_stage(lab.state), lab.renderer, true);
    stadium_report(lab.state, status, true,
                   lab::stamped(lab::StampPlace::End,
                                std::string(pick(kText.preset_applied, lang)) + std::string(pick(preset.label, lang)),
                                lab::now_hms()),
                   true);
}

void bake_stadium_pitch(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    if (!stadium_apply_on_venue(lab, status, lang)) return;
    const jov::StadiumEnvironmentSnapshot& env = lab.state.features.jov_workspace.stadium_environment;
    stadium_report(lab.state, status, true,
                   lab::stamped(lab::StampPlace::End,
                                std::string(pick(kText.baked, lang)) + env.pitch_style + "/" + env.pitch_condition,
                                lab::now_hms()),
                   true);
}

void apply_stadium_to_scene(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    if (!stadium_apply_on_venue(lab, status, lang)) return;
    stadium_report(lab.state, status, true, lab::stamped(lab::StampPlace::End, pick(kText.applied, lang), lab::now_hms()),
                   true);
}

bool fire_stadium_test_shot(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    EditorState& s = lab.state;
    if (!stadium_venue_ready(lab, status, lang)) return false;
    const bool cage = stadium_on_cage(s);
    s.session.live_view = false;
    // Into the east goal, in the net's own coordinates.
    const Vec3 point = cage ? Vec3{0.95f, 1.25f, 0.65f} : Vec3{1.48f, 1.55f, 1.2f};
    const bool accepted = trigger_goal_net_impact(football_stage(s), true, point, Vec3{26.0f, 2.8f, 4.0f}, lab.renderer);
    ViewportCamera& camera = s.viewport.camera;
    camera.target = cage ? DVec3{21.0, 1.4, 0.0} : DVec3{52.5, 1.4, 0.0};
    camera.distance = cage ? 10.5f : 14.5f;
    camera.yaw = 0.85f;
    camera.pitch = 0.24f;
    if (s.services.audio.is_ready()) {
        s.services.audio.play_preset_3d(SfxPreset::ImpactCrash, DVec3{camera.target.x, 1.5, camera.target.z}, 0.75f,
                                        110.0f);
    }
    const jov::StadiumEnvironmentSnapshot& env = s.features.jov_workspace.stadium_environment;
    stadium_report(s, status, true,
                   std::string(pick(kText.shot_fired, lang)) + env.goal_style + "/" + env.goal_net_system + " · " +
                       lab::now_hms() + ")",
                   true);
    return accepted;
}

void rebuild_stadium_nets(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    rebuild_goal_nets(football_stage(lab.state), lab.renderer);
    stadium_report(lab.state, status, true, lab::stamped(lab::StampPlace::End, pick(kText.rebuilt, lang), lab::now_hms()),
                   false);
}

void calm_stadium_nets(const StadiumLab& lab, lab::LabStatus& status, Language lang) {
    lab.state.features.home_goal_net.reset_to_rest();
    lab.state.features.away_goal_net.reset_to_rest();
    rebuild_goal_nets(football_stage(lab.state), lab.renderer);
    stadium_report(lab.state, status, true, lab::stamped(lab::StampPlace::End, pick(kText.calmed, lang), lab::now_hms()),
                   false);
}

bool push_stadium_live(const StadiumLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang) {
    EditorState& s = lab.state;
    apply_stadium_environment_3d(football_stage(s), lab.renderer, true);
    const std::string payload = stadium_environment_payload(s.features.jov_workspace.stadium_environment);
    const bool saved = lab::sync_lab(link, kStadiumEnvironmentCommand, nullptr, [&] { return payload; });
    if (link.run_page_script) link.run_page_script(lab::studio_control_script(kStadiumEnvironmentCommand, payload));
    stadium_report(s, status, saved,
                   saved ? std::string(pick(kText.pushed, lang)) + std::to_string(s.features.workspace_revision) +
                               " · " + lab::now_hms() + ")"
                         : std::string(pick(kText.push_failed, lang)),
                   true);
    return saved;
}

std::string stadium_match_route(const EditorState& state) {
    const jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    return ws.venue_preset.build_live_route(ws.studio_bridge.watch_mode, ws.studio_bridge.skip_ceremony,
                                            ws.studio_bridge.game_speed_gear, &state.features.v3_flag_overrides_snapshot) +
           "&" + ws.stadium_environment.build_query_fragment();
}

std::string launch_stadium_match(const StadiumLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                                 Language lang) {
    EditorState& s = lab.state;
    apply_stadium_environment_3d(football_stage(s), lab.renderer, true);
    if (link.push_workspace) link.push_workspace();  // a failed save shows in its own toast
    const std::string route = stadium_match_route(s);
    if (link.navigate) link.navigate(route);
    const jov::StadiumEnvironmentSnapshot& env = s.features.jov_workspace.stadium_environment;
    stadium_report(s, status, true,
                   std::string(pick(kText.launched, lang)) + env.pitch_style + "/" + env.weather + " · " +
                       lab::now_hms() + ")",
                   true);
    return route;
}

namespace {

/// The combos of one column; true when any reported a change this frame.
bool stadium_combo_column(std::span<const StadiumCombo> combos, jov::StadiumEnvironmentSnapshot& env, Language tr) {
    bool changed = false;
    for (const StadiumCombo& combo : combos)
        changed = lab::ui::option_combo(pick(combo.label, tr), env.*combo.field, combo.options, tr) || changed;
    return changed;
}

}  // namespace

void labs::StadiumModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    const StadiumLab lab{s, ctx.renderer, &ctx.shell};
    jov::StadiumEnvironmentSnapshot& env = s.features.jov_workspace.stadium_environment;
    const PitchPhysicsModifiers mods = stadium_mods(s);
    const GoalNetStyleProfile profile = goal_net_profile_by_style(env.goal_style);
    const lab::LabStatus before = lab::studio_status(ctx.shell);
    lab::LabStatus status = before;

    lab::ui::coloured_line(pick(kText.presets, tr), kHeadingColour);
    for (std::size_t i = 0; i < std::size(kPresets); ++i) {
        lab::ui::same_line();
        if (lab::ui::small_button(pick(kPresets[i].label, tr))) press_stadium_preset(lab, i, status, tr);
    }
    lab::ui::separator();

    lab::ui::begin_columns("JovStadiumLabCols", 3);
    lab::ui::coloured_line(pick(kText.pitch_heading, tr), kPitchHeadingColour);
    stadium_combo_column(kPitchCombos, env, tr);
    const Vec2 origin = lab::ui::cursor_screen_pos();
    const float width = stadium_preview_width(ImGui::GetContentRegionAvail().x);
    lab::ui::draw_on_window([&](DrawSink& sink) { draw_stadium_pitch_preview(sink, origin, width, env, mods); });
    lab::ui::canvas_item("##JovStadiumPitchPreview", width, 80.0f);
    lab::ui::dim_line(stadium_ball_factors_text(mods, tr));
    if (lab::ui::button(pick(kText.bake, tr), kBakeColour, true)) bake_stadium_pitch(lab, status, tr);

    lab::ui::next_column();
    lab::ui::coloured_line(pick(kText.net_heading, tr), kNetHeadingColour);
    bool nets_changed = stadium_combo_column(kGoalCombos, env, tr);
    ImGui::SetNextItemWidth(-1.0f);
    nets_changed = lab::ui::slider(pick(kText.tension, tr), env.net_tension, 0.4f, 2.0f, "%.2fx") || nets_changed;
    ImGui::SetNextItemWidth(-1.0f);
    nets_changed = lab::ui::slider(pick(kText.damping, tr), env.net_damping, 0.4f, 2.0f, "%.2fx") || nets_changed;
    if (nets_changed) rebuild_goal_nets(football_stage(s), ctx.renderer);
    lab::ui::dim_line(stadium_net_depth_text(profile, tr));
    const ClothNetStats away = s.features.away_goal_net.stats(), home = s.features.home_goal_net.stats();
    const lab::StatusLine nets = stadium_net_state_line(away, home, tr);
    lab::ui::coloured_line(nets.text, nets.colour);
    lab::ui::dim_line(stadium_net_motion_text(away, home, tr));
    if (lab::ui::button(pick(kText.shot, tr), kShotColour, true)) fire_stadium_test_shot(lab, status, tr);
    if (lab::ui::small_button(pick(kText.rebuild, tr))) rebuild_stadium_nets(lab, status, tr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.calm, tr))) calm_stadium_nets(lab, status, tr);

    lab::ui::next_column();
    lab::ui::coloured_line(pick(kText.sky_heading, tr), kSkyHeadingColour);
    stadium_combo_column(kSkyCombos, env, tr);
    lab::ui::dim_line(stadium_fatigue_text(mods, tr));
    ImGui::Spacing();
    if (lab::ui::button(pick(kText.apply, tr), std::nullopt, true)) apply_stadium_to_scene(lab, status, tr);
    if (lab::ui::button(pick(kText.push, tr), kPushColour, true))
        push_stadium_live(lab, lab::studio_live_link(s), status, tr);
    if (lab::ui::button(pick(kText.launch, tr), std::nullopt, true))
        launch_stadium_match(lab, lab::studio_live_link(s), status, tr);
    lab::ui::end_columns();

    if (status.ok != before.ok || status.text != before.text) lab::set_studio_status(ctx.shell, status.ok, status.text);
}

}  // namespace quor::editor
