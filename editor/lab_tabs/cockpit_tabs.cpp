/*
 * Draws the four core tabs of the cockpit and carries out their actions: launching a venue,
 * applying graphics, pushing and pulling gameplay, and running builds. The widgets write straight
 * into the project workspace held by the editor state, so an edit is in memory at once, while the
 * launch, apply and push actions also save it and address the live game. Actions report their
 * result on the studio's status line. The order inside an action matters: derived settings are
 * written before the save, and revisions are read after it. The web view, renderer and build
 * runner may each be absent, and the drawing code checks for that.
 */
#include "editor/lab_tabs/cockpit_tabs.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/tab_body.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "editor/workspace_bridge.h"
#include "engine/project/build_runner.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "jov/lab/ball_physics.h"
#include "jov/lab/lab_squads.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {
namespace {

using jov::GraphicsProfileSnapshot;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kGreen{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kRed{1.0f, 0.42f, 0.42f, 1.0f};
constexpr LabColour kOrange{1.0f, 0.62f, 0.28f, 1.0f};
constexpr LabColour kGrey{0.75f, 0.78f, 0.85f, 1.0f};
// Shared by the main button of three tabs: launch, apply graphics and push gameplay.
constexpr LabColour kLaunchColour{0.10f, 0.58f, 0.36f, 1.0f};

// Maps payload keys to snapshot members; graphics_profile_payload walks it in this order. The
// frame cap and shadow map size are missing here because that function appends them itself with a
// cast to a 64-bit integer.
constexpr lab::PayloadKey<GraphicsProfileSnapshot> kGraphicsPayload[] = {
    {"profile", &GraphicsProfileSnapshot::profile},
    {"renderStyle", &GraphicsProfileSnapshot::render_style},
    {"shadowQuality", &GraphicsProfileSnapshot::shadow_quality},
    {"fxaaEnabled", &GraphicsProfileSnapshot::fxaa_enabled},
    {"sharpening", &GraphicsProfileSnapshot::sharpening},
    {"grassFeel", &GraphicsProfileSnapshot::grass_feel},
    {"stadiumHdTextures", &GraphicsProfileSnapshot::stadium_hd_textures},
    {"crowdV2", &GraphicsProfileSnapshot::crowd_v2},
    {"secondaryArticulation", &GraphicsProfileSnapshot::secondary_articulation},
};

/// The profile buttons: label (both languages) and profile id.
constexpr std::pair<std::string_view, std::string_view> kProfiles[] = {
    {"Low", "low"}, {"Normal", "normal"}, {"High", "high"}, {"Ultra", "ultra"}, {"Broadcast 120", "broadcast120"}};

/// The frame-cap items and their values.
constexpr std::pair<std::string_view, std::uint32_t> kFpsCaps[] = {
    {"Unlimited", 0}, {"30 FPS", 30}, {"60 FPS", 60}, {"90 FPS", 90}, {"120 FPS (SIMD+20m)", 120}};

// These texts are both the button labels and the ids handed to the preset lookup, so they cannot
// be reworded or translated for display. The formations below work the same way.
constexpr std::string_view kDribblingProfiles[] = {"v4", "v12", "v25", "v29", "v34"};
constexpr std::string_view kFormations[] = {"4-3-3", "4-4-2", "4-2-3-1", "3-5-2", "3-4-3"};
// Each && stops the script quietly when the page has no QuorJOV object or no studio control yet,
// instead of raising an error in the page.
constexpr std::string_view kPullScript =
    "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute('pull_workspace', {});";

/// The build and test buttons: label, second row, colour, task.
struct BuildButton {
    LabText label;
    // Splits the buttons into two rows. draw_build_tab starts the second row at the
    // TsTypecheckTests entry, so that entry must stay first among those marked true.
    bool second_row;
    std::optional<LabColour> colour;
    ProjectBuildKind kind;
};
constexpr BuildButton kBuildButtons[] = {
    {{"Build TS & Reload", "TS Derle & Yenile"}, false, std::nullopt, ProjectBuildKind::TsMenuVite},
    {{"Build C++", "C++ Derle"}, false, std::nullopt, ProjectBuildKind::NativeCmake},
    {{"Build WASM", "WASM Derle"}, false, std::nullopt, ProjectBuildKind::WasmMatchEngine},
    {{"▶ Run TS + Modular Tests", "▶ TS Tip + Modüler Testleri Koş"}, true, LabColour{0.10f, 0.50f, 0.68f, 1.0f},
     ProjectBuildKind::TsTypecheckTests},
    {{"▶ Run C++ CTest", "▶ C++ CTest Koş"}, true, LabColour{0.42f, 0.34f, 0.72f, 1.0f},
     ProjectBuildKind::CtestVerification},
};

constexpr struct {
    LabText venue_heading{"1. Venue & Match Launcher", "1. Saha & Maç Başlatıcı"};
    LabText stadium{"Stadium (11v11)", "Stadyum (11v11)"};
    LabText turf5{"Turf 5v5", "Halı Saha 5v5"};
    LabText turf7{"Turf 7v7", "Halı Saha 7v7"};
    LabText home{"Home", "Ev Sahibi"};
    LabText away{"Away", "Deplasman"};
    LabText watch{"Watch (AI vs AI)", "İzle (AI vs AI)"};
    LabText skip{"Skip Intro", "Seremoni Atla"};
    LabText aero{"Aero Ball", "Aero Top"};
    LabText mind{"MindSignals", ""};
    LabText speed{"Speed Gear", "Oyun Hızı"};
    // Both languages need exactly one %zu, since format_count passes a single std::size_t.
    LabText flags{"V3 A/B Flags: %zu active (appended to route)", "V3 A/B Bayrakları: %zu aktif (rotaya eklenecek)"};
    LabText launch{"▶ Launch in Live Viewport", "▶ Gömülü Oyunda Başlat"};
    LabText open_turf{"🏟 Open 3D WebGPU Halı Saha", "🏟 3B WebGPU Halı Saha Sahnesi Aç"};
    LabText open_stadium{"🏟 Open 3D WebGPU Stadium", "🏟 3B WebGPU Stadyum Sahnesi Aç"};
    LabText scene_loaded{"✓ Loaded 3D WebGPU scene", "✓ 3B WebGPU sahnesi yüklendi"};
    LabText launched{"✓ Launched live route: ", "✓ Canlı oyun başlatıldı: "};
    LabText not_launched{"✗ Live route not shown: ", "✗ Canlı rota gösterilemedi: "};
    LabText routes_heading{"2. Plugin Routes & Labs", "2. Eklenti Rotaları & Laboratuvarlar"};
    LabText route_opened{"✓ Opened route: ", "✓ Rota açıldı: "};
    LabText route_not_shown{"✗ Route not shown: ", "✗ Rota gösterilemedi: "};
    LabText not_saved{"workspace not saved", "çalışma alanı yazılamadı"};
    LabText drawer{"Toggle F1 Drawer", "F1 Modüler Çekmece"};
    LabText reload{"Reload Game", "Oyunu Yenile"};
    LabText telemetry_heading{"3. Live Runtime Telemetry", "3. Canlı Çalışma Zamanı Telemetrisi"};
    LabText page{"Page", "Sayfa"};
    LabText profile{"Profile", "Profil"};
    LabText style{"Style", "Stil"};
    LabText matchup{"Matchup", "Eşleşme"};
    LabText errors{"Console Errors", "Konsol Hatası"};
    LabText no_errors{"✓ 0 runtime errors", "✓ 0 çalışma zamanı hatası"};
    LabText logs{"Live Game Logs", "Canlı Oyun Logları"};
    LabText telemetry_help{
        "When the embedded QuorJOV viewport is active, live FPS, P95 frame time, active graphics/dribbling profile, "
        "and runtime logs stream here automatically.",
        "Gömülü QuorJOV görünümü açıldığında canlı FPS, P95 kare süresi, aktif grafik profili, top sürme profili ve "
        "hata akışı burada otomatik görünür."};
    LabText gfx_heading{"Wave 48–50 Graphics & Broadcast 2027 Profiles", "Wave 48–50 Grafik & Broadcast 2027 Profilleri"};
    LabText broadcast_style{"Broadcast 2027 Style (PBR Turf + FXAA + Crowd v2)",
                            "Broadcast 2027 Sunum Stili (PBR Çim + FXAA + Crowd v2)"};
    LabText fxaa{"FXAA 3.11 + CAS", ""};
    LabText hd{"HD Stadium Textures", "HD Stadyum Dokuları"};
    LabText crowd{"Crowd v2", "Seyirci v2"};
    LabText sharpening{"CAS Sharpening", "CAS Keskinleştirme"};
    LabText grass{"Grass Feel / Velvet Sheen", "Çim Hissi / Kadife Parlama"};
    LabText fps{"Target FPS Cap", "Hedef FPS Sınırı"};
    LabText rig_heading{"Secondary Humanoid Rig & 3G/4G Turf PBR", "İkincil İnsansı Sunum Rigi & 3G/4G Halı Saha PBR"};
    LabText articulation{"Live Secondary Articulation (Lean + Breathing + Look-At)",
                         "Canlı İkincil Sunum Rigi (Sprint Eğimi + Nefes + Top Takibi)"};
    LabText intensity{"3D WebGPU Rig Intensity", "3B WebGPU Rig Şiddeti"};
    LabText apply_live{"✓ Apply Live to QuorJOV & Sync", "✓ Canlı Oyuna Uygula & Eşitle"};
    LabText turf_pbr{"Generate 3G/4G Pro Turf PBR on GPU", "3G/4G Pro Halı PBR Dokusunu GPU'ya Üret"};
    LabText applied{"✓ Graphics profile applied: ", "✓ Grafik profili uygulandı: "};
    LabText not_persisted{"✗ Failed to persist workspace", "✗ Çalışma alanı diske yazılamadı"};
    LabText dribbling_heading{"Dribbling Feel (V4–V34 Catalog)", "Top Sürme Hissi (V4–V34 Katalog)"};
    LabText sprint_offset{"Sprint Ball Offset", "Sprint Top Mesafesi"};
    LabText autonomy{"Ball Autonomy", "Top Özerkliği"};
    LabText rhythm{"Foot Rhythm Weight", "Ayak Ritmi Ağırlığı"};
    LabText mind_scale{"MindSignals Scale", "MindSignals Etkisi"};
    LabText tactics_heading{"Tactical Plan V3 & Ball Aerodynamics", "Taktik Planı V3 & Top Aerodinamiği"};
    LabText depth{"Defensive Depth", "Savunma Derinliği"};
    LabText pressing{"Pressing Intensity", "Pres Şiddeti"};
    LabText tempo{"Build-Up Tempo", "Oyun Kurma Temposu"};
    LabText magnus{"Magnus Curl", "Magnus Falso"};
    LabText push_live{"✓ Push Live to QuorJOV (Sync →)", "✓ Canlı Oyuna Gönder (Sync →)"};
    LabText pull_live{"⟲ Pull from QuorJOV (← Sync)", "⟲ Oyundan Çek (← Sync)"};
    // Ends inside an open bracket on purpose: revision_stamp adds the number, the time and the
    // closing bracket. The pulled text below is built the same way.
    LabText pushed{"✓ Gameplay/Tactics pushed live (rev ", "✓ Oynanış/Taktik canlı oyuna gönderildi (rev "};
    LabText push_failed{"✗ Push failed", "✗ Gönderim başarısız"};
    LabText pulled{"✓ Pulled QuorJOV settings (rev ", "✓ QuorJOV ayarları çekildi (rev "};
    LabText no_workspace{"✗ No saved workspace found", "✗ Kayıtlı çalışma alanı bulunamadı"};
    LabText health_heading{"QuorJOV Layer Health", "QuorJOV Katman Sağlığı"};
    LabText cancel{"Cancel Task", "İptal Et"};
    LabText output_heading{"Live Build & Test Output", "Canlı Derleme & Test Çıktısı"};
    LabText no_output{"Start any build or test task to stream output here.",
                      "Bir derleme veya test görevi başlatıldığında çıktı burada akar."};
} kText;

// The view is copied into a string because snprintf needs a terminated format. The result is cut
// at 159 bytes plus the terminator, so a longer translation would lose its end.
std::string format_count(std::string_view format, std::size_t n) {
    char buf[160];
    std::snprintf(buf, sizeof buf, std::string(format).c_str(), n);
    return buf;
}

void heading(std::string_view text, LabColour colour) { lab::ui::coloured_line(text, colour); }

std::string end_stamp(std::string_view message) { return lab::stamped(lab::StampPlace::End, message, lab::now_hms()); }

// --- tab 1 --------------------------------------------------------------------------------------------------

void club_combo(const char* label, std::string& club, const jov::JovClubCatalog& catalog) {
    // Shows "name [code]" but stores the bare club name. An index equal to the catalogue's size
    // means no match: with 20 clubs an unknown name gives 20, and the range check below then keeps
    // the stored name until a real entry is picked.
    lab::ui::item_width(165.0f);
    std::vector<std::string> items;
    std::size_t selected = catalog.clubs.size();
    for (std::size_t i = 0; i < catalog.clubs.size(); ++i) {
        items.push_back(catalog.clubs[i].name + " [" + catalog.clubs[i].short_code + "]");
        // The loop runs on after a match because it is also filling the items; if two clubs share
        // a name, the later one is shown as selected.
        if (catalog.clubs[i].name == club) selected = i;
    }
    if (lab::ui::combo(label, club, items, selected) && selected < catalog.clubs.size()) club = catalog.clubs[selected].name;
}

void draw_live_director_tab(LabTabContext& ctx) {
    // Three columns: venue and launch, plugin routes, telemetry. Widgets bind directly to the
    // workspace, so choices made here need no apply step before launch_jov_venue_live reads them.
    EditorState& s = ctx.state;
    const Language tr = s.language;
    jov::JovProjectWorkspace& ws = s.features.jov_workspace;
    jov::VenueMatchPresetSnapshot& venue = ws.venue_preset;
    // Null when the tab is drawn without a renderer; the calls below receive it as it is.
    RenderSettings* settings = ctx.renderer != nullptr ? ctx.renderer->settings : nullptr;
    // Taken once per draw, so all the telemetry lines below describe the same sample even if a
    // newer one arrives meanwhile.
    const jov::LiveGameTelemetry t = s.features.live_server.latest_telemetry();

    ImGui::Columns(3, "JovDirectorCols", true);
    heading(pick(kText.venue_heading, tr), {0.28f, 0.92f, 1.0f, 1.0f});
    // Read before the venue buttons. After a click the highlights, club boxes and scene button
    // label still follow the old venue for the rest of this draw and change on the next one.
    const bool turf = venue_is_turf(venue);
    if (lab::ui::small_button(pick(kText.stadium, tr), !turf ? std::optional<LabColour>(LabColour{0.12f, 0.56f, 0.36f, 1.0f})
                                                             : std::nullopt)) {
        // Venue and team size are set together, because the turf buttons test both for their
        // highlight.
        venue.venue = "stadium";
        venue.team_size = 11;
    }
    const LabColour turf_colour{0.14f, 0.56f, 0.70f, 1.0f};
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.turf5, tr), turf && venue.team_size == 5 ? std::optional(turf_colour) : std::nullopt)) {
        venue.venue = "turf-court";
        venue.team_size = 5;
    }
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.turf7, tr), turf && venue.team_size == 7 ? std::optional(turf_colour) : std::nullopt)) {
        venue.venue = "turf-court";
        venue.team_size = 7;
    }
    // The club boxes are hidden for turf, but the stored clubs are left alone and return when the
    // stadium is chosen again.
    if (!turf) {
        club_combo(std::string(pick(kText.home, tr)).c_str(), venue.home_club, s.features.jov_club_catalog);
        club_combo(std::string(pick(kText.away, tr)).c_str(), venue.away_club, s.features.jov_club_catalog);
    }
    lab::ui::check_box(pick(kText.watch, tr), ws.studio_bridge.watch_mode);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.skip, tr), ws.studio_bridge.skip_ceremony);
    lab::ui::check_box(pick(kText.aero, tr), venue.v3_aero_ball);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.mind, tr), venue.v3_mind_signals);
    ImGui::SetNextItemWidth(150.0f);
    ImGui::SliderInt(std::string(pick(kText.speed, tr)).c_str(), &ws.studio_bridge.game_speed_gear, 1, 4, "%d");
    lab::ui::note_item();
    if (const std::size_t active = s.features.v3_flag_overrides_snapshot.active_count(); active > 0)
        lab::ui::coloured_line(format_count(pick(kText.flags, tr), active), {0.98f, 0.80f, 0.30f, 1.0f});
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(kLaunchColour.r, kLaunchColour.g, kLaunchColour.b, kLaunchColour.a));
    // The press is kept in a variable so that the pushed button colour is popped before the launch
    // runs; otherwise the colour would still be on ImGui's stack during the action.
    const bool launch = ImGui::Button(std::string(pick(kText.launch, tr)).c_str(), ImVec2(-1.0f, 0.0f));
    lab::ui::note_item();
    ImGui::PopStyleColor();
    if (launch) launch_jov_venue_live(s, ctx.shell, settings);
    const bool open_scene = ImGui::Button(std::string(pick(turf ? kText.open_turf : kText.open_stadium, tr)).c_str(),
                                          ImVec2(-1.0f, 0.0f));
    lab::ui::note_item();
    if (open_scene) open_venue_scene_3d(s, ctx.shell, lab::studio_stage_target(ctx));

    ImGui::NextColumn();
    heading(pick(kText.routes_heading, tr), {0.98f, 0.80f, 0.32f, 1.0f});
    // Without the game manager plugin there is no manifest to read, and the column shows just the
    // fixed buttons below the separator.
    if (const PluginRecord* plugin = s.plugins.manager.find(kGameManagerPluginId)) {
        const auto& routes = plugin->manifest.routes;
        for (std::size_t i = 0; i < routes.size(); ++i) {
            // Odd entries join the previous line, which gives two buttons a row: five routes make
            // rows of 2, 2 and 1.
            if (i % 2 == 1) lab::ui::same_line();
            // The route id keeps ImGui's button ids apart when two routes carry the same label.
            ImGui::PushID(routes[i].id.c_str());
            // A route is highlighted only while the live view is on, since live_route can still
            // hold the last route after the view is switched off.
            const bool current = s.session.live_view && s.session.live_route == routes[i].route;
            if (lab::ui::small_button(is_turkish(tr) ? routes[i].label_tr : routes[i].label_en,
                                      current ? std::optional(LabColour{0.14f, 0.52f, 0.72f, 1.0f}) : std::nullopt))
                open_plugin_route(s, ctx.shell, routes[i].route);
            ImGui::PopID();
        }
    }
    lab::ui::separator();
    if (lab::ui::small_button(pick(kText.drawer, tr))) toggle_live_drawer(s);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.reload, tr)) && ctx.state.session.web_view != nullptr) ctx.state.session.web_view->reload();
    lab::ui::same_line();
    if (lab::ui::small_button("QuorJOV.app")) launch_quorjov_app_safely(s);

    ImGui::NextColumn();
    heading(pick(kText.telemetry_heading, tr), {0.34f, 0.96f, 0.68f, 1.0f});
    if (t.connected) {
        ImGui::Text("FPS: %d | Avg: %.1fms | P95: %.1fms | Drop: %d", t.fps, static_cast<double>(t.avg_frame_ms),
                    static_cast<double>(t.p95_frame_ms), t.dropped_frames);
        ImGui::TextDisabled("%s: %s | %s: %s", std::string(pick(kText.page, tr)).c_str(), t.page.c_str(),
                            std::string(pick(kText.profile, tr)).c_str(), t.graphics_profile.c_str());
        ImGui::TextDisabled("%s: %s | Dribbling: %s", std::string(pick(kText.style, tr)).c_str(), t.render_style.c_str(),
                            t.dribbling_profile.c_str());
        ImGui::TextDisabled("%s: %s", std::string(pick(kText.matchup, tr)).c_str(), t.matchup.c_str());
        ImGui::TextDisabled("GPU: %s", t.gpu.c_str());
        if (t.error_count != 0)
            ImGui::TextColored(ImVec4(kRed.r, kRed.g, kRed.b, kRed.a), "%s: %u",
                               std::string(pick(kText.errors, tr)).c_str(), t.error_count);
        else
            lab::ui::coloured_line(pick(kText.no_errors, tr), kGreen);
        if (!t.recent_logs.empty() && ImGui::TreeNode(std::string(pick(kText.logs, tr)).c_str())) {
            for (const std::string& line : t.recent_logs) ImGui::TextUnformatted(line.c_str());
            ImGui::TreePop();
        }
    } else {
        ImGui::TextWrapped("%s", std::string(pick(kText.telemetry_help, tr)).c_str());
    }
    // Back to a single column, so that whatever is drawn next is not placed in the telemetry
    // column.
    ImGui::Columns(1);
}

// --- tab 2 --------------------------------------------------------------------------------------------------

void draw_graphics_tab(LabTabContext& ctx) {
    // Edits the graphics snapshot in place. The exception is the rig intensity, which belongs to
    // the renderer's settings and is neither part of the profile nor of its payload.
    EditorState& s = ctx.state;
    const Language tr = s.language;
    GraphicsProfileSnapshot& g = s.features.jov_workspace.graphics_profile;
    RenderSettings* settings = ctx.renderer != nullptr ? ctx.renderer->settings : nullptr;

    lab::ui::begin_columns("JovGfxCols");
    heading(pick(kText.gfx_heading, tr), {0.28f, 0.92f, 1.0f, 1.0f});
    for (const auto& [label, id] : kProfiles) {
        // The highlight compares ids, so a profile of "custom" lights none of the buttons.
        if (lab::ui::small_button(label, g.profile == id ? std::optional(LabColour{0.14f, 0.56f, 0.72f, 1.0f})
                                                         : std::nullopt)) {
            // Replaces the whole snapshot, so earlier changes to sharpening, boxes or frame cap
            // are lost. The preset may also change the articulation switch, hence the rule is
            // applied again to bring the renderer in line.
            g = GraphicsProfileSnapshot::preset_by_name(id);
            apply_articulation_rule(s, settings);
        }
        lab::ui::same_line();
    }
    // The loop leaves a same-line request after the last button too; this ends the row before the
    // check box.
    ImGui::NewLine();
    // The style is stored as text, so the box works on a local flag and writes back only when it
    // was changed. Drawing alone therefore keeps a style that is neither of the two names.
    bool broadcast = g.render_style == "broadcast2027";
    if (lab::ui::check_box(pick(kText.broadcast_style, tr), broadcast)) {
        g.render_style = broadcast ? "broadcast2027" : "classic";
        g.profile = "custom";
    }
    lab::ui::check_box(pick(kText.fxaa, tr), g.fxaa_enabled);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.hd, tr), g.stadium_hd_textures);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.crowd, tr), g.crowd_v2);
    lab::ui::item_width(220.0f);
    ImGui::SliderFloat(std::string(pick(kText.sharpening, tr)).c_str(), &g.sharpening, 0.0f, 1.0f, "%.2f");
    lab::ui::note_item();
    lab::ui::item_width(220.0f);
    ImGui::SliderFloat(std::string(pick(kText.grass, tr)).c_str(), &g.grass_feel, 0.0f, 1.0f, "%.2f");
    lab::ui::note_item();
    std::vector<std::string> caps;
    for (const auto& cap : kFpsCaps) caps.emplace_back(cap.first);
    // fps_cap_item never returns an index past the list, so caps[item] is valid for any stored
    // cap. A cap that is not listed is displayed as the last entry but stays stored until the user
    // picks one.
    std::size_t item = fps_cap_item(g.max_fps);
    lab::ui::item_width(220.0f);
    if (lab::ui::combo(pick(kText.fps, tr), caps[item], caps, item)) g.max_fps = kFpsCaps[item].second;

    lab::ui::next_column();
    heading(pick(kText.rig_heading, tr), {0.84f, 0.58f, 1.0f, 1.0f});
    if (lab::ui::check_box(pick(kText.articulation, tr), g.secondary_articulation)) apply_articulation_rule(s, settings);
    // The slider is bound to the renderer's own field, so without a renderer there is nothing to
    // edit and it is left out.
    if (settings != nullptr) {
        lab::ui::item_width(220.0f);
        ImGui::SliderFloat(std::string(pick(kText.intensity, tr)).c_str(), &settings->articulation_intensity, 0.0f,
                           1.5f, "%.2fx");
        lab::ui::note_item();
    }
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(kLaunchColour.r, kLaunchColour.g, kLaunchColour.b, kLaunchColour.a));
    const bool apply = ImGui::Button(std::string(pick(kText.apply_live, tr)).c_str(), ImVec2(-1.0f, 0.0f));
    lab::ui::note_item();
    ImGui::PopStyleColor();
    if (apply) apply_jov_graphics_live(s, ctx.shell, settings);
    const bool turf = ImGui::Button(std::string(pick(kText.turf_pbr, tr)).c_str(), ImVec2(-1.0f, 0.0f));
    lab::ui::note_item();
    if (turf) {
        // The arena builder plugin does the work; its result decides both the mark in front of its
        // message and the status line's state.
        const PluginCommandResult r = s.plugins.manager.dispatch_command(kArenaBuilderPluginId, "apply_3g_turf_pbr", "");
        lab::set_studio_status(ctx.shell, r.ok, end_stamp(std::string(r.ok ? "✓ " : "✗ ") + r.message));
    }
    lab::ui::end_columns();
}

// --- tab 3 --------------------------------------------------------------------------------------------------

/// The index of `current` among the buttons, for its highlight.
std::optional<std::size_t> button_index(std::span<const std::string_view> buttons, std::string_view current) {
    // Returns the first match, or nothing for a value without a button: "v12" gives 1 and "v30"
    // gives no highlight, which is a normal state and not an error.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == current) return i;
    return std::nullopt;
}

// Returns the index of the button pressed in this draw, if there was one. Callers use it directly
// on the same list they passed in, so the label order must stay that of the list.
std::optional<std::size_t> highlighted_row(std::span<const std::string_view> buttons, std::string_view current,
                                           LabColour colour) {
    const std::vector<std::string> labels(buttons.begin(), buttons.end());
    return lab::ui::small_button_row(labels, button_index(buttons, current), colour);
}

/// "rev <n> · <time>)", the ending of the gameplay tab's push and pull reports.
std::string revision_stamp(std::uint32_t revision) {
    // Closes the bracket opened by the pushed and pulled texts: revision 12 gives "12 · <time>)".
    return std::to_string(revision) + " · " + lab::now_hms() + ")";
}

void draw_gameplay_tab(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    // A local bundle of workspace parts. Nothing is copied back at the end of this function; the
    // sliders and the choose functions act on the workspace through it.
    GameplayLab g = gameplay_lab(s);

    lab::ui::begin_columns("JovGameplayCols");
    heading(lab::format_text("%s (%s)", std::string(pick(kText.dribbling_heading, tr)).c_str(), g.dribbling.profile_id.c_str()),
            {0.98f, 0.78f, 0.32f, 1.0f});
    // Handled before the sliders below are drawn, so they already show the preset's values in the
    // same draw. The heading was built earlier and names the new profile on the next one.
    if (const auto i = highlighted_row(kDribblingProfiles, g.dribbling.profile_id, {0.14f, 0.56f, 0.72f, 1.0f}))
        choose_dribbling_profile(g, kDribblingProfiles[*i]);
    lab::ui::slider(pick(kText.sprint_offset, tr), g.dribbling.sprint_ball_offset, 0.6f, 2.4f, "%.2fm");
    lab::ui::slider(pick(kText.autonomy, tr), g.dribbling.ball_autonomy, 0.0f, 1.0f, "%.2f");
    lab::ui::slider(pick(kText.rhythm, tr), g.dribbling.foot_rhythm_weight, 0.0f, 1.0f, "%.2f");
    // The same field is overwritten on a venue launch: apply_venue_match_settings sets it to 1 or
    // 0 from the MindSignals box, so a value of 1.40 set here lasts until then.
    lab::ui::slider(pick(kText.mind_scale, tr), g.ai.mind_influence_scale, 0.0f, 2.0f, "%.2fx");

    lab::ui::next_column();
    heading(lab::format_text("%s (%s)", std::string(pick(kText.tactics_heading, tr)).c_str(), g.tactics.formation.c_str()),
            {0.34f, 0.96f, 0.68f, 1.0f});
    // A press also rebuilds the lineup through choose_formation, so this row changes more than the
    // tactics part shown in this column.
    if (const auto i = highlighted_row(kFormations, g.tactics.formation, {0.12f, 0.56f, 0.36f, 1.0f}))
        choose_formation(g, kFormations[*i]);
    lab::ui::slider_int(pick(kText.depth, tr), g.tactics.defensive_depth, 10, 95);
    lab::ui::slider_int(pick(kText.pressing, tr), g.tactics.pressing_intensity, 10, 95);
    lab::ui::slider_int(pick(kText.tempo, tr), g.tactics.build_up_tempo, 10, 95);
    lab::ui::slider(pick(kText.magnus, tr), g.ball.magnus_scale, 0.0f, 0.18f, "%.3f");
    if (lab::ui::button(pick(kText.push_live, tr), kLaunchColour)) {
        // The revision field itself is handed over, not a copied number, so that the push can read
        // it after the save.
        const lab::LabStatus st = push_gameplay_live(lab::studio_live_link(s), s.features.workspace_revision, tr);
        lab::set_studio_status(ctx.shell, st.ok, st.text);
    }
    lab::ui::same_line();
    if (lab::ui::button(pick(kText.pull_live, tr))) {
        const bool pulled = sync_pull_jov_workspace(s, ctx.renderer, false);
        // The overload with an error code does not throw; if the check itself fails, the file
        // counts as absent.
        std::error_code ec;
        const bool file_there = std::filesystem::exists(jov::default_jov_workspace_file(), ec);
        // The stored pull problem is passed on only if the workspace file exists. Without a file
        // the empty reason makes gameplay_pull_status report that there is no saved workspace.
        const lab::LabStatus st = gameplay_pull_status(pulled, s.features.workspace_revision,
                                                       file_there ? s.features.workspace_pull_problem : "", tr);
        lab::set_studio_status(ctx.shell, st.ok, st.text);
    }
    lab::ui::end_columns();
}

// --- tab 4 --------------------------------------------------------------------------------------------------

void health_line(bool ok, const std::string& rest, LabColour bad, const char* bad_mark) {
    // The bad mark is a parameter so that a missing optional part can look milder: the plugin
    // manifest uses a grey bullet, the other lines an orange exclamation mark.
    lab::ui::coloured_line((ok ? std::string("✓") : std::string(bad_mark)) + rest, ok ? kGreen : bad);
}

void draw_build_tab(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    const jov::StudioProjectSummary& summary = ctx.shell.projects.index.summary;
    // Looks at the disk on every draw of this tab, so a file that appears or goes shows up without
    // a refresh, and layer_health has to stay cheap.
    const LayerHealth h = layer_health(summary.root_path);

    lab::ui::begin_columns("JovBuildCols");
    heading(pick(kText.health_heading, tr), {0.28f, 0.90f, 1.0f, 1.0f});
    health_line(h.client_page, " client/dist/index.html", kOrange, "!");
    char size[64];
    std::snprintf(size, sizeof size, " (%.2f MB · SIMD128)", h.engine_module_mib);
    health_line(h.engine_module, " " + std::string(kEngineModuleFile) + size, kOrange, "!");
    health_line(h.plugin_manifest, " plugins/quor-jov.quorplugin.json", kGrey, "•");
    // The mark tells whether the build folder exists, while the bracket comes from the project
    // summary. The two are independent, so a good mark beside "No App" is possible.
    health_line(h.native_build,
                std::string(" C++ build/ (") + (summary.has_quorjov_app ? "QuorJOV.app OK" : "No App") + ")", kOrange, "!");
    lab::ui::separator();
    ProjectBuildRunner* runner = ctx.runner;
    if (runner != nullptr && runner->running.load()) {
        ImGui::TextColored(ImVec4(1.0f, 0.84f, 0.30f, 1.0f), "⟳ %s...", project_build_kind_label(runner->active_kind.load(), is_turkish(tr)));
        // Shows activity, not completion. The sine is shifted into 0..1: at clock 0 the bar is
        // half full, and one full swing takes 2π/5, about 1.26 clock units.
        ImGui::ProgressBar(static_cast<float>(0.5 + 0.5 * std::sin(5.0 * s.services.editor_clock)),
                           ImVec2(-1.0f, 10.0f), "");
        if (lab::ui::small_button(pick(kText.cancel, tr), LabColour{0.72f, 0.20f, 0.22f, 1.0f})) runner->cancel();
    } else {
        bool first = true;
        for (const BuildButton& b : kBuildButtons) {
            // The first three buttons share a row. The type check button skips both tests and so
            // starts the second row, and the CTest button then joins it.
            if (!first && !b.second_row) lab::ui::same_line();
            if (!first && b.second_row && b.kind != ProjectBuildKind::TsTypecheckTests) lab::ui::same_line();
            first = false;
            // The button is drawn first and the runner tested afterwards, so without a runner the
            // buttons are still visible but a press does nothing.
            if (lab::ui::button(pick(b.label, tr), b.colour) && runner != nullptr)
                trigger_project_build(s, ctx.shell, *runner, b.kind);
        }
        if (ctx.shell.last_build) {
            const lab::StatusLine line = last_build_line(*ctx.shell.last_build, tr);
            lab::ui::coloured_line(line.text, line.colour);
        }
    }

    lab::ui::next_column();
    heading(pick(kText.output_heading, tr), {0.78f, 0.86f, 0.96f, 1.0f});
    ImGui::BeginChild("##JovBuildLogTail", ImVec2(0.0f, 0.0f), true);
    // The log lines are taken as one snapshot, so the loop below is not affected by output
    // arriving while it draws. Without a runner an empty list leads to the help text.
    const auto logs = runner != nullptr ? runner->snapshot_logs() : std::deque<std::string>{};
    if (logs.empty()) {
        ImGui::TextDisabled("%s", std::string(pick(kText.no_output, tr)).c_str());
    } else {
        for (const std::string& line : logs) ImGui::TextUnformatted(line.c_str());
        // The runner needs no null test here, because a non-empty log can only have come from one.
        // Scrolling to the end stops with the task, which lets the user scroll back through
        // finished output.
        if (runner->running.load()) ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
    lab::ui::end_columns();
}

// The order here is the order of the tabs. Being a constant table, it also keeps the span returned
// by cockpit_core_tabs valid for the whole run.
constexpr CoreTab kCoreTabs[] = {
    {{"Live Director & Modes", "Canlı Yönetici & Modlar"}, &draw_live_director_tab},
    {{"Graphics, Turf PBR & Rig", "Grafik, Saha PBR & Rig"}, &draw_graphics_tab},
    {{"Gameplay, Dribbling & Tactics V3", "Oynanış, Top Sürme & Taktik V3"}, &draw_gameplay_tab},
    {{"Build, Tests & Health", "Derleme, Test & Sağlık"}, &draw_build_tab},
};

}  // namespace

std::span<const CoreTab> cockpit_core_tabs() { return kCoreTabs; }

void draw_jov_manager_core_tabs(LabTabContext& ctx) {
    const Language tr = ctx.state.language;
    for (const CoreTab& tab : kCoreTabs) {
        // An entry without a draw function is passed over before any ImGui call, so it leaves no
        // tab behind.
        if (tab.draw == nullptr) continue;
        const std::string label(pick(tab.label, tr));
        // The label is also ImGui's id for the tab, so the ids differ between the two languages
        // and must differ from each other within one.
        const bool open = ImGui::BeginTabItem(label.c_str());
        lab::ui::note_item();
        // EndTabItem may be called only after BeginTabItem returned true, so a closed tab leaves
        // here. The body is different: end_tab_body runs whether or not the body is to be drawn.
        if (!open) continue;
        if (lab::ui::begin_tab_body("##JovManagerSubTabBody")) tab.draw(ctx);
        lab::ui::end_tab_body();
        ImGui::EndTabItem();
    }
}

// An exact comparison: an empty or unknown venue text counts as the stadium here and in the code
// that relies on this test.
bool venue_is_turf(const jov::VenueMatchPresetSnapshot& venue) { return venue.venue == "turf-court"; }

// Turns the venue tab's two switches into the settings the match reads. The old ball model and
// mind scale are replaced, so a finer scale set on the gameplay tab falls back to 1 or 0.
void apply_venue_match_settings(const jov::VenueMatchPresetSnapshot& venue, jov::BallPhysicsConfig& ball,
                                jov::AiDecisionWeights& ai) {
    ball.model = static_cast<std::uint8_t>(venue.v3_aero_ball ? jov::BallFlightModel::Realistic : jov::BallFlightModel::Classic);
    ai.mind_influence_scale = venue.v3_mind_signals ? 1.0f : 0.0f;
}

// Saves the workspace, builds the route from it and sends the embedded game there. Navigation goes
// ahead after a failed save too, but the launch is then reported as not shown.
void launch_jov_venue_live(EditorState& state, StudioShell& shell, RenderSettings* renderer) {
    jov::JovProjectWorkspace& settings = state.features.jov_workspace;
    // Must come before the save, so that the ball model and mind scale written to the workspace
    // match the switches just chosen.
    apply_venue_match_settings(settings.venue_preset, settings.ball, settings.ai);
    const bool saved = sync_push_jov_workspace(state);
    const jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    const std::string route =
        ws.venue_preset.build_live_route(ws.studio_bridge.watch_mode, ws.studio_bridge.skip_ceremony,
                                         ws.studio_bridge.game_speed_gear, &state.features.v3_flag_overrides_snapshot);
    navigate_embedded_live_game(state, route);
    apply_articulation_rule(state, renderer);
    // Both conditions are needed for a success report: a visible game without a save would be
    // running on settings that were not stored.
    const bool shown = saved && is_live_game_viewport_visible(state);
    if (shown) {
        lab::set_studio_status(shell, true, end_stamp(std::string(pick(kText.launched, state.language)) + route));
        state.toast(shell.build_status);
        return;
    }
    // The status line keeps the route; the toast says only why, so that it fits its box.
    const std::string why = std::string(pick(kText.not_launched, state.language)) +
                            (saved ? live_game_hidden_reason(state) : std::string(pick(kText.not_saved, state.language)));
    lab::set_studio_status(shell, false, end_stamp(why + " \xE2\x80\x94 " + route));
    state.toast(why);
}

// Unlike a venue launch, this changes view only: the workspace is not saved and no toast is shown.
// Visibility is tested after navigating, since navigating may be what brings the view up.
void open_plugin_route(EditorState& state, StudioShell& shell, std::string_view route) {
    navigate_embedded_live_game(state, route);
    const bool shown = is_live_game_viewport_visible(state);
    const std::string line = shown ? std::string(pick(kText.route_opened, state.language)) + std::string(route)
                                   : std::string(pick(kText.route_not_shown, state.language)) +
                                         live_game_hidden_reason(state) + " \xE2\x80\x94 " + std::string(route);
    lab::set_studio_status(shell, shown, end_stamp(line));
}

// Both turf sizes load the same cage scene, so a 7v7 choice does not change the scene, only the
// venue settings.
void open_venue_scene_3d(EditorState& state, StudioShell& shell, lab::LabStageTarget target) {
    const bool turf = venue_is_turf(state.features.jov_workspace.venue_preset);
    const Language tr = state.language;
    // A held load returns before the view is switched, so the user stays where they were and the
    // status says why nothing was loaded.
    if (!lab::load_for_stage(target, turf ? ProjectTemplate::FiveVsFiveCage : ProjectTemplate::FootballStadium)) {
        lab::set_studio_status(shell, false, end_stamp(pick(lab::kStageHeld, tr)));
        return;
    }
    // Turned off after a successful load so that the editor shows the new scene instead of the
    // live game. The pointer is optional.
    if (target.live_view != nullptr) *target.live_view = false;
    lab::set_studio_status(shell, true, end_stamp(pick(kText.scene_loaded, tr)));
}

void toggle_live_drawer(EditorState& state) {
    state.features.live_server.enqueue_command("toggle_overlay", "{}");
    if (state.session.web_view != nullptr) state.session.web_view->eval_js("window.QuorJOV && window.QuorJOV.toggleLab();");
}

// Writes the table's entries first and the two integer fields last. A new snapshot field needs a
// row in the table, or a line beside those two, to reach the game.
std::string graphics_profile_payload(const GraphicsProfileSnapshot& g) {
    std::vector<lab::PayloadEntry> entries;
    for (const auto& k : kGraphicsPayload) {
        // Visits the member pointer held by the row, so the lambda is compiled once per member
        // type and each value keeps its own kind in the payload.
        std::visit(
            [&](auto member) {
                const auto& v = g.*member;
                using V = std::decay_t<decltype(v)>;
                // Floats are widened to double for the payload value. The other member types are
                // passed unchanged, and if constexpr keeps each type out of the branch it does not
                // fit.
                if constexpr (std::is_same_v<V, float>)
                    entries.push_back({k.key, lab::PayloadValue{static_cast<double>(v)}});
                else
                    entries.push_back({k.key, lab::PayloadValue{v}});
            },
            k.field);
    }
    entries.push_back({"maxFps", lab::PayloadValue{static_cast<std::int64_t>(g.max_fps)}});
    entries.push_back({"shadowMapSize", lab::PayloadValue{static_cast<std::int64_t>(g.shadow_map_size)}});
    return lab::build_payload(entries);
}

void apply_articulation_rule(EditorState& state, RenderSettings* renderer) {
    sync_articulation_to_renderer(state, renderer);
}

// Brings the renderer in line, saves and queues the command, then also runs it as a script if the
// game is visible. Returns whether the save succeeded, independent of whether the game was there
// to receive the change.
bool apply_jov_graphics_live(EditorState& state, StudioShell& shell, RenderSettings* renderer) {
    apply_articulation_rule(state, renderer);
    const GraphicsProfileSnapshot& g = state.features.jov_workspace.graphics_profile;
    // The payload is given as a function, so it is built when sync_lab asks for it and not before.
    const bool saved = lab::sync_lab(lab::studio_live_link(state), "apply_graphics_profile", nullptr,
                                     [&] { return graphics_profile_payload(g); });
    // web_view is used without a null test of its own, so this line depends on a visible viewport
    // implying a web view. The script is sent whatever the save did.
    if (is_live_game_viewport_visible(state))
        state.session.web_view->eval_js(lab::studio_control_script("apply_graphics_profile", graphics_profile_payload(g)));
    const Language tr = state.language;
    // The revision is read after sync_lab has run, so the report carries the number as it stands
    // after the save.
    if (saved)
        lab::set_studio_status(shell, true,
                               std::string(pick(kText.applied, tr)) + g.profile + " / " + g.render_style + " (rev " +
                                   std::to_string(state.features.workspace_revision) + " · " + lab::now_hms() + ")");
    else
        lab::set_studio_status(shell, false, std::string(pick(kText.not_persisted, tr)));
    state.toast(shell.build_status);
    return saved;
}

// The home squad comes from the editor state and not from the workspace; choose_formation needs it
// as the source for a new lineup.
GameplayLab gameplay_lab(EditorState& state) {
    jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    return GameplayLab{ws.dribbling, ws.tactics_v3, ws.squad_lineup, state.features.lab_home_squad, ws.ball, ws.ai};
}

std::span<const std::string_view> gameplay_dribbling_profiles() { return kDribblingProfiles; }
std::span<const std::string_view> gameplay_formations() { return kFormations; }

// Assigns the whole preset, so slider changes made since the last choice are dropped, including
// when the current profile's button is pressed again.
void choose_dribbling_profile(GameplayLab& lab, std::string_view profile_id) {
    lab.dribbling = jov::DribblingTuningSnapshot::preset_by_id(profile_id);
}

// The formation is stored first because the lineup is then built from it. The lineup is replaced
// entirely, so player positions changed by hand do not survive a formation press.
void choose_formation(GameplayLab& lab, std::string_view formation) {
    lab.tactics.formation = std::string(formation);
    lab.lineup = jov::SquadLineupSnapshot::from_club_squad(lab.home_squad, lab.tactics.formation);
}

// The command carries an empty object: the settings are not in the payload, and the game is told
// to pull the workspace that was just saved.
lab::LabStatus push_gameplay_live(const lab::LabLiveLink& link, const std::uint32_t& revision, Language lang) {
    const bool saved = lab::sync_lab(link, "pull_workspace", nullptr, [] { return std::string("{}"); });
    // The link may come without a script runner. If there is one, the script runs even after a
    // failed save, and the failure is still what gets reported.
    if (link.run_page_script) link.run_page_script(kPullScript);
    if (!saved) return lab::LabStatus{false, std::string(pick(kText.push_failed, lang))};
    // The revision is a reference and is read here, after the save. Passed by value it would show
    // the number from before the push.
    return lab::LabStatus{true, std::string(pick(kText.pushed, lang)) + revision_stamp(revision)};
}

// Success wins over any refusal text. After a failure an empty refusal means there was no saved
// workspace, and any other text is shown as the reason behind a cross.
lab::LabStatus gameplay_pull_status(bool pulled, std::uint32_t revision, std::string_view refusal, Language lang) {
    if (pulled) return lab::LabStatus{true, std::string(pick(kText.pulled, lang)) + revision_stamp(revision)};
    if (refusal.empty()) return lab::LabStatus{false, std::string(pick(kText.no_workspace, lang))};
    return lab::LabStatus{false, "✗ " + std::string(refusal)};
}

// The loop leaves out the last entry, which doubles as the fallback: 0 gives item 0, 60 gives 2,
// while 120 and an unlisted 144 both give 4. The result can therefore always be used as an index.
std::size_t fps_cap_item(std::uint32_t max_fps) {
    for (std::size_t i = 0; i + 1 < std::size(kFpsCaps); ++i)
        if (kFpsCaps[i].second == max_fps) return i;
    return std::size(kFpsCaps) - 1;
}

LayerHealth layer_health(std::string_view root_text) {
    LayerHealth h;
    // An empty root would make the paths below relative to the working directory and report on the
    // wrong folder, so the defaults are returned instead.
    if (root_text.empty()) return h;
    const std::filesystem::path root(root_text);
    // Passing an error code keeps these checks from throwing while the interface is drawn; a path
    // that cannot be examined counts as absent.
    std::error_code ec;
    h.client_page = std::filesystem::is_regular_file(root / "client" / "dist" / "index.html", ec);
    const std::filesystem::path engine = root / "assets" / "public" / "engine" / kEngineModuleFile;
    h.engine_module = std::filesystem::is_regular_file(engine, ec);
    if (h.engine_module) {
        const std::uintmax_t bytes = std::filesystem::file_size(engine, ec);
        // The file can disappear between the check and the size query, in which case the size is 0
        // instead of the query's error value. 1048576 is 1024 × 1024, so 3145728 bytes give 3.00.
        h.engine_module_mib = ec ? 0.0 : static_cast<double>(bytes) / 1048576.0;
    }
    h.plugin_manifest = std::filesystem::is_regular_file(root / "plugins" / "quor-jov.quorplugin.json", ec);
    h.native_build = std::filesystem::is_directory(root / "build", ec);
    return h;
}

// Exit code 0 alone decides both mark and colour. A task that ended with 2 after 12.34 seconds
// reads "✗ <task> (exit 2 · 12.3s)" in red; text beyond 255 bytes is cut.
lab::StatusLine last_build_line(const ProjectBuildCompletion& build, Language lang) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s %s (exit %d · %.1fs)", build.exit_code == 0 ? "✓" : "✗",
                  project_build_kind_label(build.kind, is_turkish(lang)), build.exit_code, build.elapsed_sec);
    return lab::StatusLine{buf, build.exit_code == 0 ? kGreen : kRed};
}

}  // namespace quor::editor
