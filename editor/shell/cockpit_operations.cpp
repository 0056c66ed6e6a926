/*
 * Carries out the cockpit actions that reach beyond one panel: they change or save the workspace
 * in EditorState, steer the embedded game view, and report through the shell's shared status line.
 * The launch and route actions navigate first and ask afterwards whether the game is visible, so
 * the message describes the outcome and not the request. Message text comes from small functions
 * of a Language, which lets one status carry both the English and the Turkish wording.
 */
#include "editor/shell/cockpit_operations.h"

#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/studio_log.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "editor/workspace_bridge.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::editor {
namespace {

using jov::GraphicsProfileSnapshot;
using lab::LabText;
using lab::pick;

// Entries that end in a colon and a space are prefixes; the caller appends the route, the reason
// or the profile. `not_saved` has no mark of its own because it is used as the reason behind
// `not_launched`.
constexpr struct {
    LabText scene_loaded{"✓ Loaded 3D WebGPU scene", "✓ 3B WebGPU sahnesi yüklendi"};
    LabText launched{"✓ Launched live route: ", "✓ Canlı oyun başlatıldı: "};
    LabText not_launched{"✗ Live route not shown: ", "✗ Canlı rota gösterilemedi: "};
    LabText route_opened{"✓ Opened route: ", "✓ Rota açıldı: "};
    LabText route_not_shown{"✗ Route not shown: ", "✗ Rota gösterilemedi: "};
    LabText not_saved{"workspace not saved", "çalışma alanı yazılamadı"};
    LabText applied{"✓ Graphics profile applied: ", "✓ Grafik profili uygulandı: "};
    LabText not_persisted{"✗ Failed to persist workspace", "✗ Çalışma alanı diske yazılamadı"};
} kText;

std::string end_stamp(std::string_view message) { return lab::stamped(lab::StampPlace::End, message, lab::now_hms()); }

/// The status line's message as the toast, in both languages when it holds both.
void toast_status(EditorState& state, const lab::LabStatus& status) {
    // With either language missing, a toast in both would have an empty side, so the single `text`
    // is shown instead.
    if (status.text_en.empty() || status.text_tr.empty()) {
        state.toast(status.text);
        return;
    }
    state.services.log.toast_in_both(status.text_en, status.text_tr, is_turkish(state.language));
}

}  // namespace

void launch_jov_venue_live(EditorState& state, StudioShell& shell, RenderSettings* renderer) {
    jov::JovProjectWorkspace& settings = state.features.jov_workspace;
    // `settings` refers to the workspace inside `state`, so the preset's ball and AI values land
    // there directly. This has to come before the push, or the save would miss them.
    apply_venue_match_settings(settings.venue_preset, settings.ball, settings.ai);
    // A failed save does not stop the launch: the navigation and the articulation rule still run,
    // and the result only decides what is reported.
    const bool saved = sync_push_jov_workspace(state);
    const jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    const std::string route =
        ws.venue_preset.build_live_route(ws.studio_bridge.watch_mode, ws.studio_bridge.skip_ceremony,
                                         ws.studio_bridge.game_speed_gear, &state.features.jov_workspace.v3_flags);
    navigate_embedded_live_game(state, route);
    apply_articulation_rule(state, renderer);
    // Both conditions count. A game that is visible after a failed save is still reported as a
    // failure, because the workspace behind it was not written.
    const bool shown = saved && is_live_game_viewport_visible(state);
    const Language lang = state.language;
    if (shown) {
        const lab::LabStatus status = lab::status_in_both(
            true, [&](Language l) { return end_stamp(std::string(pick(kText.launched, l)) + route); }, lang);
        lab::set_studio_status(shell, status);
        toast_status(state, status);
        return;
    }
    // The status line keeps the route; the toast says only why, so that it fits its box.
    const auto why = [&](Language l) {
        // The save failure wins over the view's reason, since the game may well be visible in that
        // case and there would be no hidden reason to give. An unsaved launch reads "✗ Live route
        // not shown: workspace not saved".
        return std::string(pick(kText.not_launched, l)) +
               (saved ? live_game_hidden_reason(state, l) : std::string(pick(kText.not_saved, l)));
    };
    lab::set_studio_status(shell, lab::status_in_both(
                                      false, [&](Language l) { return end_stamp(why(l) + " \xE2\x80\x94 " + route); },
                                      lang));
    state.services.log.toast_in_both(why(Language::English), why(Language::Turkish), is_turkish(lang));
}

void open_plugin_route(EditorState& state, StudioShell& shell, std::string_view route) {
    navigate_embedded_live_game(state, route);
    // Read once, outside the text function, so both languages and the status flag agree on the
    // same outcome.
    const bool shown = is_live_game_viewport_visible(state);
    const auto line = [&](Language l) {
        return end_stamp(shown ? std::string(pick(kText.route_opened, l)) + std::string(route)
                               : std::string(pick(kText.route_not_shown, l)) + live_game_hidden_reason(state, l) +
                                     " \xE2\x80\x94 " + std::string(route));
    };
    lab::set_studio_status(shell, lab::status_in_both(shown, line, state.language));
}

void open_venue_scene_3d(EditorState& state, StudioShell& shell, lab::LabStageTarget target) {
    const bool turf = venue_is_turf(state.features.jov_workspace.venue_preset);
    const Language tr = state.language;
    // A refused load returns before anything else changes, so the live view stays as it was and
    // only the status line tells the user.
    if (!lab::load_for_stage(target, turf ? ProjectTemplate::FiveVsFiveCage : ProjectTemplate::FootballStadium)) {
        lab::set_studio_status(shell, lab::status_in_both(
                                          false, [](Language l) { return end_stamp(pick(lab::kStageHeld, l)); }, tr));
        return;
    }
    // The switch is optional, hence the null test. It is cleared only after the load succeeded, so
    // that the 3D scene takes the place of the live view.
    if (target.live_view != nullptr) *target.live_view = false;
    lab::set_studio_status(shell, lab::status_in_both(
                                      true, [](Language l) { return end_stamp(pick(kText.scene_loaded, l)); }, tr));
}

void toggle_live_drawer(EditorState& state) {
    state.features.live_server.enqueue_command("toggle_overlay", "{}");
    // The script tests for the page's object first, so on a page that does not define it the
    // expression ends there instead of throwing.
    if (state.session.web_view != nullptr) state.session.web_view->eval_js("window.QuorJOV && window.QuorJOV.toggleLab();");
}

void apply_articulation_rule(EditorState& state, RenderSettings* renderer) {
    sync_articulation_to_renderer(state, renderer);
}

bool apply_jov_graphics_live(EditorState& state, StudioShell& shell, RenderSettings* renderer) {
    // Runs before the save and does not depend on it, so the renderer follows the profile even
    // when the workspace could not be written.
    apply_articulation_rule(state, renderer);
    const GraphicsProfileSnapshot& g = state.features.jov_workspace.graphics_profile;
    const bool saved = lab::sync_lab(lab::studio_live_link(state), "apply_graphics_profile", nullptr,
                                     [&] { return graphics_profile_payload(g); });
    // The view pointer is used without a null test of its own, so this check must stay in front of
    // it: it may be true only while a view exists. The script goes out even if the save failed.
    if (is_live_game_viewport_visible(state))
        state.session.web_view->eval_js(lab::studio_control_script("apply_graphics_profile", graphics_profile_payload(g)));
    const Language tr = state.language;
    if (saved)
        lab::set_studio_status(
            shell, lab::status_in_both(
                       true,
                       [&](Language l) {
                           // The revision is read after the sync, so it is the one current once
                           // the save is done. The time sits inside the brackets next to it, as in
                           // "(rev 12 · 14:05:09)", which is why this message skips `end_stamp`.
                           return std::string(pick(kText.applied, l)) + g.profile + " / " + g.render_style + " (rev " +
                                  std::to_string(state.features.workspace_revision) + " · " + lab::now_hms() + ")";
                       },
                       tr));
    else
        lab::set_studio_status(shell,
                               lab::status_in_both(
                                   false, [](Language l) { return std::string(pick(kText.not_persisted, l)); }, tr));
    // Reads back the status just set by whichever branch ran, so the toast and the status line
    // carry the same message. It must stay after both branches.
    toast_status(state, lab::studio_status(shell));
    return saved;
}

}  // namespace quor::editor
