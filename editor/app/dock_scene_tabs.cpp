// The dock's scene tabs: World & Map (the clickable top-down map, time of day, shadows, weather and the terrain
// brush), the live bridge of the football stadium, and Lighting & Sky.
#include <cstdio>
#include <string>

#include "editor/features/football_features.h"
#include "editor/shell/studio_live_game.h"
#include "editor/app/dock_picture.h"
#include "editor/app/dock_widgets.h"
#include "editor/app/real_match_controls.h"
#include "editor/app/imgui_draw_sink.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/tracked_edit.h"
#include "editor/editor_state.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/tools_dock/lighting_sky_model.h"
#include "editor/tools_dock/world_bridge_model.h"
#include "engine/assets/terrain.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Keys for the texts of these tabs. A label used in two places can have two keys: the two shadow
// keys read the same in English, but the Turkish of the second is shorter, for the narrower
// lighting column.
enum class SceneTabsText : std::uint16_t {
    WorldOverviewClickTeleport,
    TimeOfDay,
    AutoDayNightCycle,
    N2048px3TierCSMShadows,
    CSMCascadeTintRGB,
    TheOutsideMatchSimulationFeedsJovMatchFrame,
    LoadJOV20273DFootballStadium,
    Live22PlayerBallJOVBridge,
    RealTimeLightingSkyAtmosphereStudio,
    CustomAtmosphereOverride,
    ResetProceduralSky,
    ResetAtmosphereToDefaultProceduralSky,
    OneClickLightingPresets,
    N1DirectionalSunShadows,
    TimeOfDayH,
    SunAzimuth,
    SunIntensity,
    CycleSpeed,
    N2048px3TierCSMShadows2,
    CSMDebug,
    N2SkyDomeCloudsFog,
    FogDensity,
    CloudCoverage,
    N3AmbientFillPostFX,
    AmbientIntensity,
    ACESExposure,
    PointLight,
    SpotLight,
    Camera,
};

// Each row holds the key, the English and the Turkish text, the latter in UTF-8 bytes. Some
// literals are split on purpose: a \x escape swallows every hex digit after it, so "\xBC" followed
// directly by "dyo" would be read as \xBCd. Close the quotes after an escape when the next letter
// is a to f or a digit.
constexpr auto kSceneTabsTexts = text_table<SceneTabsText>({
    {SceneTabsText::WorldOverviewClickTeleport, "World Overview (Click -> Teleport)", "D\xC3\xBCnya Haritas\xC4\xB1 (T\xC4\xB1kla -> Teleport)"},
    {SceneTabsText::TimeOfDay, "Time of Day", "G\xC3\xBCn\xC3\xBCn Saati"},
    {SceneTabsText::AutoDayNightCycle, "Auto Day/Night Cycle", "Otomatik Gece/G\xC3\xBCnd\xC3\xBCz"},
    {SceneTabsText::N2048px3TierCSMShadows, "2048px 3-Tier CSM Shadows", "2048px 3-Kademeli CSM G\xC3\xB6lgeleri"},
    {SceneTabsText::CSMCascadeTintRGB, "CSM Cascade Tint (R/G/B)", "CSM Renk Debug (R/G/B)"},
    {SceneTabsText::TheOutsideMatchSimulationFeedsJovMatchFrame, "The outside match simulation feeds JovMatchFrame records straight into the studio at " "120 FPS.", "D\xC4\xB1\xC5\x9F ma\xC3\xA7 sim\xC3\xBClasyonu JovMatchFrame kay\xC4\xB1tlar\xC4\xB1n\xC4\xB1 " "120 FPS ile do\xC4\x9Frudan st\xC3\xBC" "dyoya aktar\xC4\xB1r."},
    {SceneTabsText::LoadJOV20273DFootballStadium, "Load JOV 2027 3D Football Stadium", "JOV 2027 3D Futbol Stadyumu Sahnesini Y\xC3\xBCkle"},
    {SceneTabsText::Live22PlayerBallJOVBridge, "Live 22-Player + Ball JOV Bridge Simulation", "Canl\xC4\xB1 22 Oyuncu + Top JOV K\xC3\xB6pr\xC3\xBC Sim\xC3\xBClasyonu"},
    {SceneTabsText::RealTimeLightingSkyAtmosphereStudio, "Real-Time Lighting, Sky & Atmosphere Studio", "Ger\xC3\xA7" "ek Zamanl\xC4\xB1 I\xC5\x9F\xC4\xB1kland\xC4\xB1rma, G\xC3\xB6ky\xC3\xBCz\xC3\xBC & " "Atmosfer St\xC3\xBC" "dyosu"},
    {SceneTabsText::CustomAtmosphereOverride, "Custom Atmosphere Override", "\xC3\x96zel Atmosfer Ge\xC3\xA7" "ersiz K\xC4\xB1l"},
    {SceneTabsText::ResetProceduralSky, "Reset Procedural Sky", "Prosed\xC3\xBCrel G\xC3\xB6ky\xC3\xBCz\xC3\xBCne S\xC4\xB1" "f\xC4\xB1rla"},
    {SceneTabsText::ResetAtmosphereToDefaultProceduralSky, "Reset atmosphere to default procedural sky", "Atmosfer varsay\xC4\xB1lan prosed\xC3\xBCrel g\xC3\xB6ky\xC3\xBCz\xC3\xBCne s\xC4\xB1" "f\xC4\xB1rland\xC4\xB1"},
    {SceneTabsText::OneClickLightingPresets, "One-Click Lighting Presets", "Tek T\xC4\xB1k Atmosfer \xC5\x9E" "ablonlar\xC4\xB1"},
    {SceneTabsText::N1DirectionalSunShadows, "1. Directional Sun & Shadows", "1. G\xC3\xBCne\xC5\x9F & G\xC3\xB6lgeler (CSM)"},
    {SceneTabsText::TimeOfDayH, "Time of Day (h)", "Saat (Y\xC3\xBCkseklik)"},
    {SceneTabsText::SunAzimuth, "Sun Azimuth (\xC2\xB0)", "G\xC3\xBCne\xC5\x9F A\xC3\xA7\xC4\xB1s\xC4\xB1 (Azimut)"},
    {SceneTabsText::SunIntensity, "Sun Intensity", "G\xC3\xBCne\xC5\x9F \xC5\x9Eiddeti"},
    {SceneTabsText::CycleSpeed, "Cycle Speed", "D\xC3\xB6ng\xC3\xBC H\xC4\xB1z\xC4\xB1"},
    {SceneTabsText::N2048px3TierCSMShadows2, "2048px 3-Tier CSM Shadows", "2048px 3-Kademeli CSM"},
    {SceneTabsText::CSMDebug, "CSM Debug", "CSM Renk Debug"},
    {SceneTabsText::N2SkyDomeCloudsFog, "2. Sky Dome, Clouds & Fog", "2. G\xC3\xB6ky\xC3\xBCz\xC3\xBC, Bulut & Sis"},
    {SceneTabsText::FogDensity, "Fog Density", "Sis Yo\xC4\x9Funlu\xC4\x9Fu"},
    {SceneTabsText::CloudCoverage, "Cloud Coverage", "Bulut \xC3\x96rt\xC3\xBCs\xC3\xBC"},
    {SceneTabsText::N3AmbientFillPostFX, "3. Ambient Fill & Post-FX", "3. Ortam I\xC5\x9F\xC4\xB1\xC4\x9F\xC4\xB1 & Post-FX"},
    {SceneTabsText::AmbientIntensity, "Ambient Intensity", "Ortam \xC5\x9Eiddeti"},
    {SceneTabsText::ACESExposure, "ACES Exposure", "Pozlama (Exposure)"},
    {SceneTabsText::PointLight, "+ Point Light", "+ Nokta I\xC5\x9F\xC4\xB1k"},
    {SceneTabsText::SpotLight, "+ Spot Light", "+ Spot I\xC5\x9F\xC4\xB1k"},
    {SceneTabsText::Camera, "+ Camera", "+ Kamera"},
});

// Hands out a bare pointer for ImGui, without its length, so the texts in the table must stay
// whole null-terminated literals.
const char* ui_text(const EditorState& s, SceneTabsText key) { return kSceneTabsTexts(key, s.language).data(); }

// ImGui edits an array of three floats, so the colour is copied out and written back only on a
// change. The result tells the caller whether it was edited, which the tracked edits below rely
// on.
bool colour_edit(const char* label, Vec3& colour) {
    float c[3] = {colour.x, colour.y, colour.z};
    if (!ImGui::ColorEdit3(label, c)) return false;
    colour = Vec3{c[0], c[1], c[2]};
    return true;
}

// The button gives the map its place and its clicks, and the picture is then painted over it.
// Painting and reading the click use the same corner and scale; change one without the other and
// clicks land beside the spot shown.
void draw_world_map_column(EditorState& s) {
    dock_heading(ImVec4(0.35f, 0.85f, 1.0f, 1.0f), ui_text(s, SceneTabsText::WorldOverviewClickTeleport));
    // A narrow column shrinks the map; a click is read back in the map's own pixels.
    const float scale = dock_picture_button("##WorldMapBtn", "world_map", kWorldMapSize.x, kWorldMapSize.y);
    // This and the click test ask about the last item, so they must stay directly behind the
    // button, before another widget is added.
    const ImVec2 at = ImGui::GetItemRectMin();
    const bool clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
    ImDrawListSink list(ImGui::GetWindowDrawList());
    // The sink's origin is the corner where the map is drawn, so that corner stays put and only
    // distances from it shrink: at scale 0.5 a point 100 to the right is drawn 50 to the right.
    ScaledDrawSink sink(list, Vec2{at.x, at.y}, scale);
    draw_world_map(sink, Vec2{at.x, at.y}, s.document.scene);
    if (clicked) {
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        // Undoes the sink's scaling: at scale 0.5 a click 60 pixels from the corner is map pixel
        // 120.
        const WorldMapTarget target = world_map_click_target(Vec2{(mouse.x - at.x) / scale, (mouse.y - at.y) / scale});
        // The map gives only x and z; the height of the target is set to 2.0 on each teleport.
        // Only the target is written here, no other camera field.
        s.viewport.camera.target = DVec3{target.x, 2.0, target.z};
        s.toast(world_map_teleport_toast(target));
    }
}

// Three kinds of state meet here. The environment belongs to the scene and is changed through
// tracked_edit or change_scene; the renderer settings and the terrain brush are not part of it and
// are written directly.
void draw_world_settings_column(EditorState& s, const RendererLink* link) {
    EnvironmentSettings& env = s.document.scene.environment;
    // The widget runs inside the callback and returns whether it changed the value, so the edit
    // happens within the tracking. Calling the slider outside would change the scene behind its
    // back.
    tracked_edit(s.document, env, [&] {
        return dock_slider(ui_text(s, SceneTabsText::TimeOfDay), &env.time_of_day_hours, 0.0f, 24.0f, "%.2f h");
    });
    tracked_edit(s.document, env,
                 [&] { return dock_checkbox(ui_text(s, SceneTabsText::AutoDayNightCycle), &env.auto_day_night_cycle); });
    // The tab can be drawn without a renderer link, or with one that has no settings; the two
    // shadow boxes are then left out.
    if (link != nullptr && link->settings != nullptr) {
        dock_checkbox(ui_text(s, SceneTabsText::N2048px3TierCSMShadows), &link->settings->shadows_enabled);
        ImGui::SameLine();
        dock_checkbox(ui_text(s, SceneTabsText::CSMCascadeTintRGB), &link->settings->csm_debug);
    }
    bool first = true;
    for (const WeatherButton& b : weather_buttons()) {
        if (!first) ImGui::SameLine();
        first = false;
        const std::string label(b.label);
        // A preset is a single step and not a drag, so it goes through change_scene.
        if (dock_button(label.c_str())) change_scene(s.document, [&] { env.apply_weather_preset(b.weather); });
    }
    ImGui::Separator();
    TerrainBrush& brush = s.viewport.terrain_brush;
    ImGui::SetNextItemWidth(140.0f);
    if (begin_fitted_combo("Terrain Sculpt", terrain_brush_label(brush.mode))) {
        // Offers the modes 0 to 4 by casting the number, so a mode added to TerrainBrushMode shows
        // up here only when this bound is raised.
        for (std::uint8_t m = 0; m <= 4; ++m) {
            const auto mode = static_cast<TerrainBrushMode>(m);
            if (ImGui::Selectable(terrain_brush_label(mode), mode == brush.mode)) brush.mode = mode;
        }
        ImGui::EndCombo();
    }
    dock_slider_beside("Radius", &brush.radius, 4.0f, 65.0f, "%.0fm", 110.0f);
    dock_slider_beside("Strength", &brush.strength, 0.1f, 2.5f, "%.3f", 110.0f);
}

// Sends a frame with the current clock and score to the port the receiver itself is bound to, so
// the pulse arrives by the same way as outside data. It needs a listening receiver, which is why
// its button is shown only then.
void send_test_pulse(FootballFeatures& features) {
    FootballFeatures& f = features;
    const jov::JovMatchFrame frame = live_bridge_test_pulse(f.match_clock, f.match_score.home, f.match_score.away);
    f.udp_sender.send_frame(f.udp_receiver.bound_port(), frame, 0);
}

// Shows one of two faces, chosen by whether the receiver listens at the start of the draw.
void draw_udp_controls(EditorState& s) {
    FootballFeatures& f = s.features;
    if (f.udp_receiver.is_listening()) {
        dock_line(ImVec4(0.35f, 0.95f, 0.65f, 1.0f),
                  "UDP LIVE 127.0.0.1:" + std::to_string(f.udp_receiver.bound_port()) + " (" +
                      std::to_string(f.udp_receiver.packets_received()) + " pkts)");
        ImGui::SameLine();
        if (dock_small_button("Send Test Pulse")) send_test_pulse(s.features);
        ImGui::SameLine();
        // The return below follows even when this was pressed, so the start button appears on the
        // next frame.
        if (dock_small_button("Stop UDP")) f.udp_receiver.stop();
        return;
    }
    if (dock_button("Start Live UDP Bridge (127.0.0.1:20270)")) {
        std::string error;
        // A failed start reports its reason through the string, which goes into the toast. On
        // success the port is read back from the receiver and not repeated from the request.
        if (f.udp_receiver.start(20270, &error))
            s.toast("UDP Bridge listening on 127.0.0.1:" + std::to_string(f.udp_receiver.bound_port()));
        else
            s.toast("UDP Error: " + error);
    }
}

}  // namespace

// The helper returns how many columns it opened, and zero means no table, so neither cells nor
// EndTable may follow.
void draw_world_map_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    if (const int columns = begin_dock_columns("##WorldMapCols", 2, ImGuiTableFlags_Borders | ImGuiTableFlags_Resizable)) {
        // The map column is fixed at the map's full width plus 16 only when there are two columns.
        // With a single one the setup is skipped, and the second TableNextColumn moves to a new
        // row, which puts the settings under the map.
        if (columns == 2) ImGui::TableSetupColumn("map", ImGuiTableColumnFlags_WidthFixed, kWorldMapSize.x + 16.0f);
        ImGui::TableNextColumn();
        draw_world_map_column(s);
        ImGui::TableNextColumn();
        draw_world_settings_column(s, ctx.link);
        ImGui::EndTable();
    }
}

// Works in two stages: until the stadium is the current template only the introduction and the
// load button are drawn, and the match controls come after that.
void draw_jov_bridge_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    FootballFeatures& f = s.features;
    dock_heading(ImVec4(0.35f, 0.95f, 0.62f, 1.0f), "JOV 2027 Direct Zero-FFI Quor Engine Bridge");
    ImGui::TextWrapped("%s", ui_text(s, SceneTabsText::TheOutsideMatchSimulationFeedsJovMatchFrame));
    // The rate the bridge is built for, and beside it what it receives now.
    dock_disabled_line(live_feed_rate_text(s));
    // The document keeps the template as a plain byte, so the enum value is cast for the
    // comparison.
    if (s.document.current_template != static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) {
        // The load replaces the scene: over unsaved work the guard asks first.
        if (dock_button(ui_text(s, SceneTabsText::LoadJOV20273DFootballStadium))) {
            lab::LabStageTarget target = lab::studio_stage_target(s, ctx.shell, ctx.link);
            lab::load_for_stage(target, ProjectTemplate::FootballStadium);
        }
        // Leaves on the frame of the press as well; the controls below appear once the document
        // names the stadium as its template.
        return;
    }
    dock_checkbox(ui_text(s, SceneTabsText::Live22PlayerBallJOVBridge), &f.match_demo_enabled);
    ImGui::SameLine();
    // The colour is popped right after its button, so the next one can push its own. Each push
    // here needs its pop before the following SameLine group.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.14f, 0.58f, 0.34f, 1.0f));
    // The first argument picks the side: true for home here, false for away below.
    if (dock_button("GOAL! Home (+1)")) s.trigger_goal_celebration(true, ctx.link, true);
    ImGui::PopStyleColor();
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.72f, 0.18f, 0.22f, 1.0f));
    if (dock_button("GOAL! Away (+1)")) s.trigger_goal_celebration(false, ctx.link, true);
    ImGui::PopStyleColor();
    ImGui::SameLine();
    // The button must stay on the left of the &&: the other way round it would vanish while fewer
    // than two frames are recorded. As it stands it is always drawn, and a press with 0 or 1
    // frames does nothing.
    if (dock_button("Replay 0.30x") && f.replay.frames.size() >= 2) f.replay.start_replay(0.3f, 8.0f);
    for (unsigned slot = 0; slot < s.viewport.bookmarks.size(); ++slot) {
        if (slot > 0) ImGui::SameLine();
        // Bookmarks without a name all show "-", and names may repeat, so the slot number keeps
        // the buttons apart for ImGui.
        ImGui::PushID(static_cast<int>(slot));
        const std::string& name = s.viewport.bookmarks[slot].label;
        if (dock_small_button(name.empty() ? "-" : name.c_str())) s.fly_to_bookmark(slot);
        ImGui::PopID();
    }
    ImGui::Separator();
    // The receiver's controls come after the template check, so the bridge can be started or
    // stopped from this tab only while the stadium is loaded.
    draw_udp_controls(s);
    ImGui::Separator();
    draw_jov_real_match_controls(s);
    ImGui::Separator();
    dock_hint("jov/live/live_datagrams.h | Pitch 105 x 68 m | Entities: " + std::to_string(s.document.scene.entities.size()));
}

// Edits the same environment as the world tab, so a change made in one shows in the other. The
// header row with its resets and presets stands outside the table and is drawn even when the
// columns are not.
void draw_lighting_sky_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    EnvironmentSettings& env = s.document.scene.environment;
    // Folds "no link" and "a link without settings" into one null pointer, so the blocks below
    // need a single test each.
    RenderSettings* rs = ctx.link != nullptr ? ctx.link->settings : nullptr;
    dock_heading(ImVec4(0.32f, 0.86f, 1.0f, 1.0f), ui_text(s, SceneTabsText::RealTimeLightingSkyAtmosphereStudio));
    ImGui::SameLine();
    // Every control edits the scene's environment through the scene's door: a drag is one gesture.
    const auto edit = [&s, &env](auto&& widget) { return tracked_edit(s.document, env, widget); };
    edit([&] { return dock_checkbox(ui_text(s, SceneTabsText::CustomAtmosphereOverride), &env.custom_atmosphere_override); });
    ImGui::SameLine();
    if (dock_small_button(ui_text(s, SceneTabsText::ResetProceduralSky))) {
        // The reset writes the environment in one go inside change_scene, so it counts as one
        // change to the scene.
        change_scene(s.document, [&] { reset_procedural_sky(env); });
        s.toast(ui_text(s, SceneTabsText::ResetAtmosphereToDefaultProceduralSky));
    }
    ImGui::TextDisabled("%s:", ui_text(s, SceneTabsText::OneClickLightingPresets));
    for (const LightingPreset& p : lighting_presets()) {
        ImGui::SameLine();
        const std::string label(is_turkish(s.language) ? p.turkish : p.english);
        if (dock_small_button(label.c_str())) {
            // Applied before the columns are drawn, so the sliders below already show the preset's
            // values in this frame.
            change_scene(s.document, [&] { apply_lighting_preset(env, p); });
            s.toast((is_turkish(s.language) ? std::string("Atmosfer uyguland\xC4\xB1: ") : std::string("Applied lighting preset: ")) + label);
        }
    }
    ImGui::Separator();
    // No table, so no EndTable: the function ends here, and the light and camera buttons at the
    // bottom are left out too.
    if (begin_dock_columns("##LightingCols", 3, ImGuiTableFlags_Borders | ImGuiTableFlags_Resizable) == 0) return;
    ImGui::TableNextColumn();
    dock_heading(ImVec4(1.0f, 0.84f, 0.4f, 1.0f), ui_text(s, SceneTabsText::N1DirectionalSunShadows));
    edit([&] { return dock_slider(ui_text(s, SceneTabsText::TimeOfDayH), &env.time_of_day_hours, 0.0f, 24.0f, "%.2f h"); });
    edit([&] { return dock_slider(ui_text(s, SceneTabsText::SunAzimuth), &env.sun_azimuth_deg, 0.0f, 360.0f, "%.0f\xC2\xB0"); });
    edit([&] { return dock_slider(ui_text(s, SceneTabsText::SunIntensity), &env.sun_intensity, 0.0f, 6.0f, "%.2f"); });
    // One colour of the environment, passed by reference so that the picker writes straight into
    // the scene within the tracked edit.
    const auto colour_row = [&s, &env, &edit](const char* en, const char* trk, Vec3& c) {
        const char* label = in_language(s.language, en, trk);
        edit([&] {
            const bool changed = colour_edit(label_beside_or_above(label).c_str(), c);
            // A hand-picked colour switches the custom atmosphere on. The flag is set inside the
            // callback, so it belongs to the same tracked edit as the colour itself.
            if (changed) env.custom_atmosphere_override = true;
            return changed;
        });
        // Noted under the plain label in the current language, not under the text fitted for the
        // picker.
        tools_dock_items().note(label);
    };
    colour_row("Sun Color", "G\xC3\xBCne\xC5\x9F Rengi", env.sun_color);
    edit([&] { return dock_checkbox(ui_text(s, SceneTabsText::AutoDayNightCycle), &env.auto_day_night_cycle); });
    // Reads the flag after its checkbox, so the speed slider appears or goes in the frame of the
    // click.
    if (env.auto_day_night_cycle)
        edit([&] { return dock_slider(ui_text(s, SceneTabsText::CycleSpeed), &env.day_cycle_speed, 0.05f, 3.0f, "%.2fx"); });
    // These boxes write the renderer's settings, not the scene, and so go past the edit wrapper.
    if (rs != nullptr) {
        dock_checkbox(ui_text(s, SceneTabsText::N2048px3TierCSMShadows2), &rs->shadows_enabled);
        ImGui::SameLine();
        dock_checkbox(ui_text(s, SceneTabsText::CSMDebug), &rs->csm_debug);
    }
    ImGui::TableNextColumn();
    dock_heading(ImVec4(0.46f, 0.82f, 1.0f, 1.0f), ui_text(s, SceneTabsText::N2SkyDomeCloudsFog));
    colour_row("Sky Zenith", "G\xC3\xB6ky\xC3\xBCz\xC3\xBC Tepe (Zenith)", env.sky_zenith_color);
    colour_row("Sky Horizon", "Ufuk Rengi (Horizon)", env.sky_horizon_color);
    colour_row("Fog Color", "Sis Rengi (Fog)", env.fog_color);
    // Shown with four decimals because the whole range is only 0 to 0.012; with two, nearly every
    // setting would read 0.00 or 0.01.
    edit([&] { return dock_slider(ui_text(s, SceneTabsText::FogDensity), &env.fog_density, 0.0f, 0.012f, "%.4f"); });
    // Cloud coverage switches the custom atmosphere on just as the colours do, so it needs a full
    // callback. The plain sliders around it only change their own value.
    edit([&] {
        const bool changed = dock_slider(ui_text(s, SceneTabsText::CloudCoverage), &env.cloud_coverage, 0.0f, 1.0f, "%.2f");
        if (changed) env.custom_atmosphere_override = true;
        return changed;
    });
    ImGui::TableNextColumn();
    dock_heading(ImVec4(0.55f, 0.96f, 0.72f, 1.0f), ui_text(s, SceneTabsText::N3AmbientFillPostFX));
    colour_row("Ambient Sky Color", "Ortam I\xC5\x9F\xC4\xB1\xC4\x9F\xC4\xB1 Rengi", env.ambient_color);
    edit([&] { return dock_slider(ui_text(s, SceneTabsText::AmbientIntensity), &env.ambient_intensity, 0.0f, 2.5f, "%.2f"); });
    if (rs != nullptr) {
        // Exposure and bloom belong to the renderer, so they are written directly, and without its
        // settings the column goes straight on to the separator.
        dock_slider(ui_text(s, SceneTabsText::ACESExposure), &rs->exposure, 0.4f, 2.4f, "%.2f");
        dock_slider("Bloom", &rs->bloom_strength, 0.0f, 1.2f, "%.2f");
    }
    ImGui::Separator();
    // Without frame statistics the line shows 0 lights.
    const std::size_t lights = ctx.stats != nullptr ? static_cast<std::size_t>(ctx.stats->lights) : 0;
    // The text helper takes no colour, so the disabled grey is pushed around it and popped right
    // after, before the buttons are drawn.
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // Worked out from the hour and the azimuth after their sliders have run, so the direction
    // shown follows a drag in the same frame.
    fitted_text_line(sun_vector_line(sun_direction(env.time_of_day_hours, env.sun_azimuth_deg), lights));
    ImGui::PopStyleColor();
    // The three buttons hand the work to the editor state, which does the adding; nothing is
    // placed or tracked here.
    if (dock_small_button(ui_text(s, SceneTabsText::PointLight))) s.spawn_quick_light();
    ImGui::SameLine();
    if (dock_small_button(ui_text(s, SceneTabsText::SpotLight))) s.spawn_spot_light();
    ImGui::SameLine();
    if (dock_small_button(ui_text(s, SceneTabsText::Camera))) s.spawn_scene_camera();
    // Closes the table opened above; the early return makes sure it is reached only when there is
    // one.
    ImGui::EndTable();
}

}  // namespace quor::editor
