/*
 * Draws the studio's manager tab for the QuorJOV game: two lines of status, then a tab bar with
 * four built-in pages and one tab for each lab slot. The page functions draw nothing themselves:
 * they fill a `LabPage` with items bound to the editor's state and with actions, and the page
 * drawer shows it in the same frame, so what the actions capture has to last until that drawing
 * ends. The built-in pages share one `CockpitFrame`, and their changes are led through the
 * document's `change_scene`. The lab pages work over a `LabPageContext` and the unsaved-changes
 * guard instead. It all has to run inside a current ImGui window.
 */
#include "editor/app/game_manager_panel.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "editor/app/font_text.h"
#include "editor/app/lab_page_drawer.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/app/item_ledger.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/app/tab_body.h"
#include "editor/labs/lab_page_context.h"
#include "editor/rules/cockpit_rules.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_files.h"
#include "editor/lab_tabs/held_press.h"
#include "editor/lab_tabs/studio_lab_page.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "editor/workspace_bridge.h"
#include "editor/texts/keyed_label.h"
#include "engine/project/build_runner.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/render_settings.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "jov/lab/ball_physics.h"
#include "jov/lab/lab_squads.h"
#include "jov/live/live_bridge_state.h"
#include "jov/workspace/ai_fields.h"
#include "jov/workspace/dribbling_fields.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/studio_bridge_fields.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {
namespace {

using jov::GraphicsProfileSnapshot;
using lab::LabColour;
using lab::LabText;

// Red, green, blue and alpha from 0 to 1. The first four colour lines of text by state: grey marks
// a missing layer more quietly than orange does. The launch colour is for the buttons that send
// something to the live game, the chosen colour for the profile in use.
constexpr LabColour kGreen{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kRed{1.0f, 0.42f, 0.42f, 1.0f};
constexpr LabColour kOrange{1.0f, 0.62f, 0.28f, 1.0f};
constexpr LabColour kGrey{0.75f, 0.78f, 0.85f, 1.0f};
constexpr LabColour kLaunchColour{0.10f, 0.58f, 0.36f, 1.0f};
constexpr LabColour kChosenColour{0.14f, 0.56f, 0.72f, 1.0f};

/// The build and test buttons: label, second row, colour, task.
struct BuildButton {
    // English first, Turkish second; `say` picks one when the page is built.
    LabText label;
    // False puts the button on the first row (the three builds), true on the second (the two test
    // runs).
    bool second_row;
    // Without a value the button is given no colour of its own.
    std::optional<LabColour> colour;
    // What a press hands to `trigger_project_build`; `build_page` also reads it to decide where
    // the second row starts.
    ProjectBuildKind kind;
};
// The order here is the order on the page. `TsTypecheckTests` has to stay the first of the
// second-row entries, because the layout in `build_page` starts the new row at that kind.
constexpr BuildButton kBuildButtons[] = {
    {{"Build TS & Reload", "TS Derle & Yenile"}, false, std::nullopt, ProjectBuildKind::TsMenuVite},
    {{"Build C++", "C++ Derle"}, false, std::nullopt, ProjectBuildKind::NativeCmake},
    {{"Build WASM", "WASM Derle"}, false, std::nullopt, ProjectBuildKind::WasmMatchEngine},
    {{"▶ Run TS + Modular Tests", "▶ TS Tip + Modüler Testleri Koş"}, true, LabColour{0.10f, 0.50f, 0.68f, 1.0f},
     ProjectBuildKind::TsTypecheckTests},
    {{"▶ Run C++ CTest", "▶ C++ CTest Koş"}, true, LabColour{0.42f, 0.34f, 0.72f, 1.0f},
     ProjectBuildKind::CtestVerification},
};

// The pages' texts in one place, English first and Turkish second. They are picked anew whenever a
// page is built, so a change of language shows without a restart.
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
    // A printf format, not plain text: both languages need exactly one `%zu`, matched by the
    // `std::size_t` count it is filled with.
    LabText flags{"V3 A/B Flags: %zu active (appended to route)", "V3 A/B Bayrakları: %zu aktif (rotaya eklenecek)"};
    LabText launch{"▶ Launch in Live Viewport", "▶ Gömülü Oyunda Başlat"};
    LabText open_turf{"🏟 Open 3D WebGPU Halı Saha", "🏟 3B WebGPU Halı Saha Sahnesi Aç"};
    LabText open_stadium{"🏟 Open 3D WebGPU Stadium", "🏟 3B WebGPU Stadyum Sahnesi Aç"};
    LabText routes_heading{"2. Plugin Routes & Labs", "2. Eklenti Rotaları & Laboratuvarlar"};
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
    LabText health_heading{"QuorJOV Layer Health", "QuorJOV Katman Sağlığı"};
    LabText cancel{"Cancel Task", "İptal Et"};
    LabText output_heading{"Live Build & Test Output", "Canlı Derleme & Test Çıktısı"};
    LabText no_output{"Start any build or test task to stream output here.",
                      "Bir derleme veya test görevi başlatıldığında çıktı burada akar."};
} kText;

/// The text in the frame's language.
std::string say(const LabText& text, Language lang) { return std::string(lab::pick(text, lang)); }

// The time is read when this is called, so call it once the result is known (inside the action),
// not while the page is being built.
std::string end_stamp(std::string_view message) { return lab::stamped(lab::StampPlace::End, message, lab::now_hms()); }

// Null both without a renderer and with a renderer that has no settings, so callers have one
// pointer to test before they read through it.
RenderSettings* render_settings(const CockpitFrame& f) { return f.renderer != nullptr ? f.renderer->settings : nullptr; }

// --- live director and modes -------------------------------------------------------------------------------------

/// A club combo over the catalogue, bound to a club name (a name outside the catalogue shows as itself).
void club_combo(lab::PageItems& items, std::string label, std::string& club, const jov::JovClubCatalog& catalog) {
    // What is shown and what is stored differ: the list reads like "Name [CODE]", while `club`
    // holds the bare name, so the current entry is found by comparing names. With no match
    // `selected` stays empty and the combo shows `club` as it stands.
    std::vector<std::string> names;
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < catalog.clubs.size(); ++i) {
        names.push_back(catalog.clubs[i].name + " [" + catalog.clubs[i].short_code + "]");
        if (catalog.clubs[i].name == club) selected = i;
    }
    // `club` and `catalog` are captured by reference and used after this function has returned, so
    // both must outlive the drawing of the page; here they are parts of the editor's state. The
    // index is checked against the catalogue as it is at the moment of the choice: with 20 clubs,
    // index 20 changes nothing.
    items.width(165.0f).combo(std::move(label), club, std::move(names), selected, [&club, &catalog](std::size_t i) {
        if (i < catalog.clubs.size()) club = catalog.clubs[i].name;
    });
}

// Describes the launcher, the plugin's routes and the telemetry. The launcher's choices are
// written straight into the workspace's venue preset and bridge settings, and the launch actions
// then work from the editor's state.
void live_director_page(CockpitFrame& f, lab::LabPage& page) {
    EditorState& s = f.state;
    StudioShell& shell = f.shell;
    const Language tr = s.language;
    jov::JovProjectWorkspace& ws = s.features.jov_workspace;
    jov::VenueMatchPresetSnapshot& venue = ws.venue_preset;
    RenderSettings* settings = render_settings(f);
    const RendererLink* renderer = f.renderer;
    // A copy taken once, so that the figures shown together in the telemetry section come from the
    // same report.
    const jov::LiveGameTelemetry t = s.features.live_server.latest_telemetry();

    lab::PageItems& launcher = page.section(say(kText.venue_heading, tr), {0.28f, 0.92f, 1.0f, 1.0f});
    // Worked out while the page is built, before a press can act: the highlight, the club combos
    // and the 3D button's text follow a new venue when the page is next built.
    const bool turf = venue_is_turf(venue);
    const LabColour turf_colour{0.14f, 0.56f, 0.70f, 1.0f};
    // The three venue buttons set the place and the team size together, so a press leaves a
    // matching pair: "stadium" with 11, "turf-court" with 5 or 7. A turf venue with some other
    // size, say 6, highlights neither turf button.
    launcher.small_button(say(kText.stadium, tr), [&venue] {
        venue.venue = "stadium";
        venue.team_size = 11;
    }, !turf ? std::optional(LabColour{0.12f, 0.56f, 0.36f, 1.0f}) : std::nullopt);
    launcher.same_line().small_button(say(kText.turf5, tr), [&venue] {
        venue.venue = "turf-court";
        venue.team_size = 5;
    }, turf && venue.team_size == 5 ? std::optional(turf_colour) : std::nullopt);
    launcher.same_line().small_button(say(kText.turf7, tr), [&venue] {
        venue.venue = "turf-court";
        venue.team_size = 7;
    }, turf && venue.team_size == 7 ? std::optional(turf_colour) : std::nullopt);
    // Clubs are chosen for the stadium alone; on turf the combos are left out and the names
    // already chosen stay in the preset.
    if (!turf) {
        club_combo(launcher, say(kText.home, tr), venue.home_club, s.features.jov_club_catalog);
        club_combo(launcher, say(kText.away, tr), venue.away_club, s.features.jov_club_catalog);
    }
    launcher.check(say(kText.watch, tr), ws.studio_bridge.watch_mode);
    launcher.same_line().check(say(kText.skip, tr), ws.studio_bridge.skip_ceremony);
    launcher.check(say(kText.aero, tr), venue.v3_aero_ball);
    launcher.same_line().check(say(kText.mind, tr), venue.v3_mind_signals);
    // The slider's ends come from the field's own rule rather than from numbers written here, so
    // the page follows when that range changes.
    const jov::FieldRule& gear = jov::kStudioBridgeGearRow.group.read;
    launcher.width(150.0f).slider_int(say(kText.speed, tr), ws.studio_bridge.game_speed_gear, static_cast<int>(gear.lo),
                                      static_cast<int>(gear.hi));
    // With no flag on, the line is left out; with three on it reads "V3 A/B Flags: 3 active
    // (appended to route)".
    if (const std::size_t active = s.features.jov_workspace.v3_flags.active_count(); active > 0)
        launcher.coloured(lab::format_text(say(kText.flags, tr).c_str(), active), {0.98f, 0.80f, 0.30f, 1.0f});
    // `settings` may be null here and is handed on as it is; `s` and `shell` are references to
    // what the caller owns, not to locals of this function.
    launcher.button(say(kText.launch, tr), [&s, &shell, settings] { launch_jov_venue_live(s, shell, settings); },
                    kLaunchColour, true);
    launcher.button(say(turf ? kText.open_turf : kText.open_stadium, tr),
                    [&s, &shell, renderer] { open_venue_scene_3d(s, shell, lab::studio_stage_target(s, &shell, renderer)); },
                    std::nullopt, true);

    lab::PageItems& routes = page.section(say(kText.routes_heading, tr), {0.98f, 0.80f, 0.32f, 1.0f});
    // When the plugin is not found its route buttons are left out, while the separator and the
    // three fixed buttons below still appear.
    if (const PluginRecord* plugin = s.plugins.manager.find(kGameManagerPluginId)) {
        const auto& list = plugin->manifest.routes;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Two buttons to a row: odd indexes join the line of the one before. Five routes give
            // rows of 0 and 1, then 2 and 3, then 4 alone.
            if (i % 2 == 1) routes.same_line();
            // Both conditions are needed: `live_route` may still name a route while the live view
            // is closed, and then no button should look active.
            const bool current = s.session.live_view && s.session.live_route == list[i].route;
            // The action keeps its own `route`, since `i` is gone by the time the button can be
            // pressed.
            routes.small_button(is_turkish(tr) ? list[i].label_tr : list[i].label_en,
                                [&s, &shell, route = list[i].route] { open_plugin_route(s, shell, route); },
                                current ? std::optional(LabColour{0.14f, 0.52f, 0.72f, 1.0f}) : std::nullopt);
        }
    }
    routes.separator();
    routes.small_button(say(kText.drawer, tr), [&s] { toggle_live_drawer(s); });
    routes.same_line().small_button(say(kText.reload, tr), [&s] {
        // Tested at the press rather than when the page is built, so the button can stay on the
        // page while there is no web view.
        if (s.session.web_view != nullptr) s.session.web_view->reload();
    });
    routes.same_line().small_button("QuorJOV.app", [&s] { launch_quorjov_app_safely(s); });

    lab::PageItems& telemetry = page.section(say(kText.telemetry_heading, tr), {0.34f, 0.96f, 0.68f, 1.0f});
    // The figures are shown only while the game is connected; otherwise a help text takes their
    // place, so an old report is not mistaken for a live one.
    if (t.connected) {
        telemetry.line(lab::format_text("FPS: %d | Avg: %.1fms | P95: %.1fms | Drop: %d", t.fps,
                                        static_cast<double>(t.avg_frame_ms), static_cast<double>(t.p95_frame_ms),
                                        t.dropped_frames));
        telemetry.dim(say(kText.page, tr) + ": " + t.page + " | " + say(kText.profile, tr) + ": " + t.graphics_profile);
        telemetry.dim(say(kText.style, tr) + ": " + t.render_style + " | Dribbling: " + t.dribbling_profile);
        telemetry.dim(say(kText.matchup, tr) + ": " + t.matchup);
        telemetry.dim("GPU: " + t.gpu);
        if (t.error_count != 0)
            telemetry.coloured(say(kText.errors, tr) + ": " + std::to_string(t.error_count), kRed);
        else
            telemetry.coloured(say(kText.no_errors, tr), kGreen);
        // The tree is added only when there are lines to put in it, so an empty log leaves no
        // heading behind.
        if (!t.recent_logs.empty()) {
            lab::PageItems& logs = telemetry.tree(say(kText.logs, tr));
            for (const std::string& line : t.recent_logs) logs.line(line);
        }
    } else {
        telemetry.line(say(kText.telemetry_help, tr));
    }
}

// --- graphics and rig --------------------------------------------------------------------------------------------

void graphics_page(CockpitFrame& f, lab::LabPage& page) {
    EditorState& s = f.state;
    StudioShell& shell = f.shell;
    const Language tr = s.language;
    // A reference into the workspace: the checkboxes and sliders below edit the stored profile
    // itself, and there is no separate step that saves it.
    GraphicsProfileSnapshot& g = s.features.jov_workspace.graphics_profile;
    RenderSettings* settings = render_settings(f);

    lab::PageItems& gfx = page.section(say(kText.gfx_heading, tr), {0.28f, 0.92f, 1.0f, 1.0f});
    // Each button but the first joins the line before it, which sets the profiles in a row.
    bool first = true;
    for (const GraphicsProfileButton& b : graphics_profile_buttons()) {
        if (!first) gfx.same_line();
        first = false;
        // A preset replaces the whole snapshot, including fields set by hand below. The
        // articulation rule has to run after the assignment, because it reads the state and would
        // otherwise work with the previous profile's values.
        gfx.small_button(std::string(b.label), [&s, &g, settings, id = b.id] {
            g = GraphicsProfileSnapshot::preset_by_name(id);
            apply_articulation_rule(s, settings);
        }, g.profile == b.id ? std::optional(kChosenColour) : std::nullopt);
    }
    // The box stands for a text field, so it gets a computed bool and a callback rather than a
    // field to write. Changing the style by hand also renames the profile to "custom", so the
    // preset it came from loses its highlight.
    gfx.check(say(kText.broadcast_style, tr), g.render_style == "broadcast2027", [&g](bool on) {
        g.render_style = on ? "broadcast2027" : "classic";
        g.profile = "custom";
    });
    gfx.check(say(kText.fxaa, tr), g.fxaa_enabled);
    gfx.same_line().check(say(kText.hd, tr), g.stadium_hd_textures);
    gfx.same_line().check(say(kText.crowd, tr), g.crowd_v2);
    gfx.width(220.0f).slider(say(kText.sharpening, tr), g.sharpening, 0.0f, 1.0f, "%.2f");
    gfx.width(220.0f).slider(say(kText.grass, tr), g.grass_feel, 0.0f, 1.0f, "%.2f");
    // `fps_cap_item` has to return an index into `fps_cap_items()`, as `caps[item]` is read
    // without a check. The list is copied into the call rather than moved: the same call reads
    // `caps[item]`, and C++ does not fix the order in which arguments are evaluated.
    std::vector<std::string> caps;
    for (const FpsCapItem& cap : fps_cap_items()) caps.emplace_back(cap.label);
    const std::size_t item = fps_cap_item(g.max_fps);
    gfx.width(220.0f).combo(say(kText.fps, tr), caps[item], caps, item,
                            [&g](std::size_t i) { g.max_fps = fps_cap_items()[i].max_fps; });

    lab::PageItems& rig = page.section(say(kText.rig_heading, tr), {0.84f, 0.58f, 1.0f, 1.0f});
    // The box writes the profile's field, and the callback then runs the same rule as a preset
    // does, so both ways of changing the articulation end alike.
    rig.check(say(kText.articulation, tr), g.secondary_articulation, [&s, settings] { apply_articulation_rule(s, settings); });
    // Bound directly to the renderer's own settings, not to the profile, so without a renderer
    // there is nothing to edit and the slider is left out.
    if (settings != nullptr)
        rig.width(220.0f).slider(say(kText.intensity, tr), settings->articulation_intensity, 0.0f, 1.5f, "%.2fx");
    rig.spacing();
    rig.button(say(kText.apply_live, tr), [&s, &shell, settings] { apply_jov_graphics_live(s, shell, settings); },
               kLaunchColour, true);
    rig.button(say(kText.turf_pbr, tr), [&s, &shell] {
        // The work is done by another plugin's command; its outcome goes to the studio's status,
        // marked "✓" or "✗" and followed by the time, whichever way it went.
        const PluginCommandResult r = s.plugins.manager.dispatch_command(kArenaBuilderPluginId, "apply_3g_turf_pbr", "");
        lab::set_studio_status(shell, r.ok, end_stamp(std::string(r.ok ? "✓ " : "✗ ") + r.message));
    }, std::nullopt, true);
}

// --- gameplay and tactics ------------------------------------------------------------------------------------------

/// The index of `current` among the buttons, for its highlight.
std::optional<std::size_t> button_index(std::span<const std::string_view> buttons, std::string_view current) {
    // The first equal entry wins: for "b" among "a", "b", "c" the result is 1.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == current) return i;
    // A name that is not among the buttons is no error: no button is highlighted then.
    return std::nullopt;
}

void gameplay_page(CockpitFrame& f, lab::LabPage& page) {
    EditorState& s = f.state;
    StudioShell& shell = f.shell;
    const Language tr = s.language;
    const RendererLink* renderer = f.renderer;
    // The page is drawn after this function has returned, so its sliders may be bound only to what
    // outlives the call: the members of `g` have to refer to the editor's state, not hold copies
    // of it. The actions below take `g` by value for the same reason.
    GameplayLab g = gameplay_lab(s.features);

    const auto profiles = gameplay_dribbling_profiles();
    lab::PageItems& dribbling = page.section(say(kText.dribbling_heading, tr) + " (" + g.dribbling.profile_id + ")",
                                             {0.98f, 0.78f, 0.32f, 1.0f});
    // Made from `profiles` in the same order, so the index the row reports names the same entry in
    // both.
    const std::vector<std::string> profile_labels(profiles.begin(), profiles.end());
    // `mutable` lets the action pass its own copy of `g` on as a non-const object; without it a
    // lambda's captured copies are const.
    dribbling.small_button_row(profile_labels, [g, profiles](std::size_t i) mutable {
        choose_dribbling_profile(g, profiles[i]);
    }, button_index(profiles, g.dribbling.profile_id), kChosenColour);
    dribbling.slider(say(kText.sprint_offset, tr), g.dribbling.sprint_ball_offset, 0.6f, 2.4f, "%.2fm");
    // The sprint offset keeps the page's narrower range; the others slide over their rows' whole range.
    const jov::FieldRule& autonomy = jov::kDribblingAutonomyRow.group.read;
    // As with the speed gear, the limits are read from the fields' rules, so these sliders offer
    // the range the rules state.
    const jov::FieldRule& rhythm = jov::kDribblingRhythmRow.group.read;
    const jov::FieldRule& mind = jov::kAiMindScaleRow.group.read;
    dribbling.slider(say(kText.autonomy, tr), g.dribbling.ball_autonomy, static_cast<float>(autonomy.lo),
                     static_cast<float>(autonomy.hi), "%.2f");
    dribbling.slider(say(kText.rhythm, tr), g.dribbling.foot_rhythm_weight, static_cast<float>(rhythm.lo),
                     static_cast<float>(rhythm.hi), "%.2f");
    dribbling.slider(say(kText.mind_scale, tr), g.ai.mind_influence_scale, static_cast<float>(mind.lo),
                     static_cast<float>(mind.hi), "%.2fx");

    const auto formations = gameplay_formations();
    lab::PageItems& tactics = page.section(say(kText.tactics_heading, tr) + " (" + g.tactics.formation + ")",
                                           {0.34f, 0.96f, 0.68f, 1.0f});
    const std::vector<std::string> formation_labels(formations.begin(), formations.end());
    // Works like the profile row above: the index of the pressed button picks the formation, and
    // the one in use is found by its name.
    tactics.small_button_row(formation_labels, [g, formations](std::size_t i) mutable {
        choose_formation(g, formations[i]);
    }, button_index(formations, g.tactics.formation), LabColour{0.12f, 0.56f, 0.36f, 1.0f});
    tactics.slider_int(say(kText.depth, tr), g.tactics.defensive_depth, 10, 95);
    tactics.slider_int(say(kText.pressing, tr), g.tactics.pressing_intensity, 10, 95);
    tactics.slider_int(say(kText.tempo, tr), g.tactics.build_up_tempo, 10, 95);
    // Three decimals because the range is so narrow: with two, the whole slider would show just 19
    // different values, 0.00 to 0.18.
    tactics.slider(say(kText.magnus, tr), g.ball.magnus_scale, 0.0f, 0.18f, "%.3f");
    // `tr` is captured by value, so the status message comes in the language the button was drawn
    // in.
    tactics.button(say(kText.push_live, tr), [&s, &shell, tr] {
        const lab::LabStatus st = push_gameplay_live(lab::studio_live_link(s), s.features.workspace_revision, tr);
        lab::set_studio_status(shell, st);
    }, kLaunchColour);
    // The order matters: the pull runs first, and only then are the revision and the problem texts
    // read, so that the message speaks of this pull and not of an earlier one.
    tactics.same_line().button(say(kText.pull_live, tr), [&s, &shell, renderer, tr] {
        const bool pulled = sync_pull_jov_workspace(s, renderer, false);
        // With an error code `exists` does not throw; a path that cannot be examined counts as
        // absent.
        std::error_code ec;
        const bool file_there = std::filesystem::exists(jov::default_jov_workspace_file(), ec);
        // Inside this action `f` is the football features, not the page's frame of the same name.
        const FootballFeatures& f = s.features;
        // The stored reason for a refusal is passed on only when there is a workspace file;
        // without one the refusal stays empty.
        const lab::LabText refusal = file_there ? LabText{f.workspace_pull_problem_en, f.workspace_pull_problem_tr}
                                                : LabText{};
        const lab::LabStatus st = gameplay_pull_status(pulled, f.workspace_revision, refusal, tr);
        lab::set_studio_status(shell, st);
    });
}

// --- build and health ----------------------------------------------------------------------------------------------

void health_line(lab::PageItems& items, bool ok, const std::string& rest, LabColour bad, const char* bad_mark) {
    // Nothing is put between the mark and `rest`, so `rest` has to begin with a space: a missing
    // page gives "! client/dist/index.html" in the `bad` colour, a present one the same text after
    // a green "✓".
    items.coloured((ok ? std::string("✓") : std::string(bad_mark)) + rest, ok ? kGreen : bad);
}

void build_page(CockpitFrame& f, lab::LabPage& page) {
    EditorState& s = f.state;
    StudioShell& shell = f.shell;
    const Language tr = s.language;
    const jov::StudioProjectSummary& summary = shell.projects.index.summary;
    // Asked anew whenever the page is built, so a layer that a build has just produced can show up
    // without reopening the tab.
    const LayerHealth h = layer_health(summary.root_path);
    ProjectBuildRunner* runner = f.runner;

    lab::PageItems& health = page.section(say(kText.health_heading, tr), {0.28f, 0.90f, 1.0f, 1.0f});
    health_line(health, h.client_page, " client/dist/index.html", kOrange, "!");
    health_line(health, h.engine_module,
                " " + std::string(kEngineModuleFile) + lab::format_text(" (%.2f MB · SIMD128)", h.engine_module_mib),
                kOrange, "!");
    health_line(health, h.plugin_manifest, " plugins/quor-jov.quorplugin.json", kGrey, "•");
    health_line(health, h.native_build,
                std::string(" C++ build/ (") + (summary.has_quorjov_app ? "QuorJOV.app OK" : "No App") + ")", kOrange, "!");
    health.separator();
    // While a task runs, the cancel button takes the place of the build buttons, so a second task
    // cannot be started from this page. `running` and `active_kind` are read with `load()` because
    // they are atomics.
    if (runner != nullptr && runner->running.load()) {
        health.coloured(std::string("⟳ ") + project_build_kind_label(runner->active_kind.load(), is_turkish(tr)) + "...",
                        {1.0f, 0.84f, 0.30f, 1.0f});
        // The bar shows that something is going on, not how much is done. The sine is moved into 0
        // to 1: clock 0 gives 0.5, about 0.31 gives 1 and about 0.94 gives 0.
        health.progress(static_cast<float>(0.5 + 0.5 * std::sin(5.0 * s.services.editor_clock)), "");
        health.small_button(say(kText.cancel, tr), [runner] { runner->cancel(); }, LabColour{0.72f, 0.20f, 0.22f, 1.0f});
    } else {
        bool first = true;
        for (const BuildButton& b : kBuildButtons) {
            // The two conditions lay out three buttons and then two. First-row buttons join the
            // line; `TsTypecheckTests` does not, which starts the second row; the CTest button
            // joins it there. Another second-row entry placed after them would join that row as
            // well.
            if (!first && !b.second_row) health.same_line();
            if (!first && b.second_row && b.kind != ProjectBuildKind::TsTypecheckTests) health.same_line();
            first = false;
            // `kind` is copied because `b` ends with the loop. Without a runner the buttons are
            // still shown, but a press does nothing.
            health.button(say(b.label, tr), [&s, &shell, runner, kind = b.kind] {
                if (runner != nullptr) trigger_project_build(s, shell, *runner, kind);
            }, b.colour);
        }
        // Shown only between tasks, and not at all until a build has left a result.
        if (shell.last_build) {
            const lab::StatusLine line = last_build_line(*shell.last_build, tr);
            health.coloured(line.text, line.colour);
        }
    }

    lab::PageItems& output = page.section(say(kText.output_heading, tr), {0.78f, 0.86f, 0.96f, 1.0f});
    // A copy of the log, so the loop below does not walk a list that a running task may still be
    // adding to. Without a runner it is empty, and the hint is shown.
    const auto logs = runner != nullptr ? runner->snapshot_logs() : std::deque<std::string>{};
    lab::PageItems& tail = output.child("##JovBuildLogTail", 0.0f, runner != nullptr && runner->running.load());
    if (logs.empty()) {
        tail.dim(say(kText.no_output, tr));
    } else {
        for (const std::string& line : logs) tail.line(line);
    }
}

// The order here is the order in the bar. The ids have to differ from one another and stay the
// same in both languages, so that a tab is still the same tab after the language changes.
constexpr CoreTab kCoreTabs[] = {
    {{"Live Director & Modes", "Canlı Yönetici & Modlar"}, "JovLiveDirectorTab", &live_director_page},
    {{"Graphics, Turf PBR & Rig", "Grafik, Saha PBR & Rig"}, "JovGraphicsRigTab", &graphics_page},
    {{"Gameplay, Dribbling & Tactics V3", "Oynanış, Top Sürme & Taktik V3"}, "JovGameplayV3Tab", &gameplay_page},
    {{"Build, Tests & Health", "Derleme, Test & Sağlık"}, "JovBuildHealthTab", &build_page},
};

// --- the labs --------------------------------------------------------------------------------------------------------

/// A lab's content: the page of the studio's module of that lab, built as data over this frame's context and drawn
/// by the page drawer (its actions run while the context stands). A press of slot `slot` that the unsaved-changes
/// guard held back is pressed again once the guard has loaded what it waited for.
void draw_lab_slot(LabPageContext& ctx, LabSet& labs, UnsavedChangesGuard& guard, std::size_t slot) {
    // The page is new in each frame, so a held press cannot be kept as a pointer to a button: it
    // is remembered in `guard` under `slot` and pressed on the page just built. Both steps
    // therefore come after the building, and the finishing step before the drawing.
    lab::LabPage page;
    build_lab_slot_page(labs, slot, ctx, page);
    lab::remember_held_presses(page, guard, slot);
    lab::resume_held_press(page, guard, slot);
    lab::finish_lab_page(page, ctx.link, ctx.language);
    draw_lab_page(page);
}

/// A line of text in `colour`, shortened with "..." to the room left on the line (the whole of it in a tooltip).
void fitted_line(const std::string& text, LabColour colour) {
    // `fitted_text_line` draws in the current text colour, so the colour is pushed around it; a
    // push without its pop would tint whatever is drawn afterwards.
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(colour.r, colour.g, colour.b, colour.a));
    fitted_text_line(text);
    ImGui::PopStyleColor();
}

/// One tab of the bar: its content in a region of its own below the bar.
template <class Draw>
void tab_body(Draw&& draw) {
    // The end call is made whatever the begin call returned; only the drawing depends on it.
    // `BeginTabItem` and `BeginTabBar` work the other way round: their end calls belong to a true
    // result alone.
    if (lab::ui::begin_tab_body("##JovManagerSubTabBody")) draw();
    lab::ui::end_tab_body();
}

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const CoreTab> cockpit_core_tabs() { return kCoreTabs; }

// Fills a page without drawing it; none of the four page functions calls ImGui.
void build_cockpit_page(const CoreTab& tab, CockpitFrame& frame, lab::LabPage& page) {
    tab.page(frame, page);
    // The page has to be filled before it is passed on, since items added afterwards would miss
    // this step. `document` is captured by reference and must outlive the page's drawing.
    StudioDocument& document = frame.state.document;
    lab::pass_page_through_door(
        page, [&document](const std::function<void()>& change) { change_scene(document, change); },
        lab::page_gesture(&document));
}

// `renderer` and `runner` may be null: the pages then leave out or disarm what needs them.
// `state.labs` has to be set by the time a lab tab is open, as it is dereferenced there without a
// check.
void draw_jov_game_manager_tab(EditorState& state, StudioShell& shell, const RendererLink* renderer,
                               ProjectBuildRunner* runner) {
    const Language tr = state.language;
    // The status lines keep two lines' place whatever they say, so the tabs and the page below never move under the
    // pointer when a message comes or goes: the bridge's state, then the last message beside it when it fits there,
    // else on the second line; each shortened with "..." to its line.
    const lab::StatusLine bridge = live_bridge_status(state.features.live_server.latest_telemetry(), tr);
    fitted_line(bridge.text, bridge.colour);
    bool second_line_used = false;
    if (const auto segment = football_status_segment(lab::studio_status(shell), tr)) {
        // What became of the commands the status may speak of follows it on its line.
        std::string text = segment->text;
        // The escapes are the UTF-8 bytes of a middle dot. The space after them also ends the
        // second escape, which would otherwise swallow a following hex digit.
        if (const auto note = lab::studio_status_delivery_note(shell, lab::studio_live_link(state).delivery(), tr))
            text += " \xC2\xB7 " + *note;
        const ImGuiStyle& style = ImGui::GetStyle();
        // Measured with the whole text, before any shortening, and compared with the room left
        // after `SameLine`. With a bar of 4, a text of 180 and a spacing of 8 it comes to 200: at
        // 200 left the text goes beside the bridge's state, at 199 on the second line.
        const float beside = ImGui::CalcTextSize("|").x + ImGui::CalcTextSize(text.c_str()).x + 2.0f * style.ItemSpacing.x;
        ImGui::SameLine();
        if (beside <= ImGui::GetContentRegionAvail().x) {
            ImGui::TextUnformatted("|");
            ImGui::SameLine();
        } else {
            // Cancels the `SameLine` above, so the text starts at the left of the second line.
            ImGui::NewLine();
            second_line_used = true;
        }
        fitted_line(text, segment->colour);
    }
    // Fills the second line when there is no message or when it fitted on the first, which keeps
    // the height the same in the three cases.
    if (!second_line_used) ImGui::Dummy(ImVec2(0.0f, ImGui::GetTextLineHeight()));
    // Scrolling keeps every label readable; the list button reaches a tab scrolled out of view. The bar scrolls its
    // own tabs: the ones scrolled out of view never widen the window.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Kept so that it can be put back after the bar: ImGui takes a window's content width from how
    // far right `CursorMaxPos` has reached.
    const float drawn_right = window->DC.CursorMaxPos.x;
    if (!ImGui::BeginTabBar("##JovManagerSubTabs", ImGuiTabBarFlags_FittingPolicyScroll | ImGuiTabBarFlags_TabListPopupButton))
        return;
    // One frame for the four built-in pages; their actions may refer to it, so it has to stand
    // until the last of them is drawn.
    CockpitFrame frame{state, shell, renderer, runner};
    for (const CoreTab& tab : kCoreTabs) {
        const std::string label = keyed_label(say(tab.label, tr), tab.id);
        const bool open = ImGui::BeginTabItem(label.c_str());
        // Called straight after `BeginTabItem`, while the tab is still ImGui's last item, and
        // before the `continue`, so closed tabs are noted too.
        lab::ui::note_item();
        // `EndTabItem` must be called only after a true result, so a closed tab skips the rest of
        // the loop.
        if (!open) continue;
        tab_body([&] {
            lab::LabPage page;
            build_cockpit_page(tab, frame, page);
            draw_lab_page(page);
        });
        ImGui::EndTabItem();
    }
    const SubTabCounts counts = sub_tab_counts(state.features);
    // A reference, because taking the request below has to change the stored value itself.
    std::int32_t& request = state.plugins.requested_game_manager_subtab;
    const auto slots = lab_sub_tab_slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const LabSubTabSlot& slot = slots[i];
        // Positions count from one and requests from zero, so the slot at position 5 answers
        // request 4. This is not `i`, the slot's place in the list, which `draw_lab_slot` needs.
        const int index = slot.position - 1;
        const std::string label = lab_sub_tab_label(slot, tr, counts);
        // The flag is set for the requested tab alone; with 0 the user's own choice of tab stands.
        const ImGuiTabItemFlags flags = sub_tab_requested(request, index) ? ImGuiTabItemFlags_SetSelected : 0;
        const bool open = ImGui::BeginTabItem(label.c_str(), nullptr, flags);
        lab::ui::note_item();
        if (!open) continue;
        // Taken only once the tab is really open. ImGui may open a tab a frame after it was told
        // to select it, and until then the request has to stay so that the flag is given again.
        take_sub_tab_request(request, index);
        tab_body([&] {
            // Built for the open tab only, and it has to outlive the call below, since the page's
            // actions run over it.
            LabPageContext ctx = studio_lab_context(state, shell, renderer);
            draw_lab_slot(ctx, *state.labs, shell.guard, i);
        });
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
    // Only the x is put back, so the width of the bar and the page does not widen the window,
    // while their height still counts for scrolling.
    window->DC.CursorMaxPos.x = drawn_right;
}

}  // namespace quor::editor
