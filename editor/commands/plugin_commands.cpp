/*
 * Carries out the commands that plugins send to the studio and answers each with a result whose
 * text is in English or Turkish, by the state's language. The dispatcher picks a handler by plugin
 * id; a built-in plugin's handler compares the command with the ones it knows and returns nullopt
 * for the rest, which becomes the unknown-command reply. Commands that need a venue go through a
 * stage target, whose unsaved-changes guard may take the load; they then answer that they were
 * held and do nothing more. Project plugins can do no more than open their own routes and tabs.
 */
#include "editor/commands/plugin_commands.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "editor/commands/lab_staging.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/labs/lab_kit.h"
#include "editor/services/renderer_link.h"
#include "editor/tools_dock/tool_dock_model.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_stage_target.h"
#include "editor/shell/studio_shell.h"
#include "editor/workspace_bridge.h"
#include "engine/assets/match_balls.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/core/text_util.h"
#include "engine/render/render_budget.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "jov/directors/director.h"
#include "jov/directors/director_registry.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {
namespace {

// Both texts are passed in ready made and one is chosen, so a caller that adds numbers builds the
// two strings each time. The views must stay valid just for this call, as the chosen one is copied
// into the result.
PluginCommandResult reply(Language language, bool ok, std::string_view en, std::string_view tr) {
    return {ok, std::string(is_turkish(language) ? tr : en), 0.0};
}

// The command as a reply repeats it: sent by a plugin, a project or a user, so escaped and cut as any outside value.
std::string shown_command(std::string_view command) { return detail::echoed_value(command, detail::kNoQuote); }

// The command is escaped once and the same shown text goes into both languages, so outside text
// can't reach one of them raw.
PluginCommandResult unknown_command(Language language, std::string_view command) {
    const std::string c = shown_command(command);
    return reply(language, false, "Unknown plugin command: " + c, "Bilinmeyen eklenti komutu: " + c);
}

/// The unknown-command reply followed by why this command is refused.
PluginCommandResult refused_command(Language language, std::string_view command, std::string_view why_en,
                                    std::string_view why_tr) {
    // Starts from the unknown-command reply, so the result keeps ok as false and begins with the
    // same words; the reason is then added in the language that the first part was written in.
    PluginCommandResult r = unknown_command(language, command);
    r.message += " \xE2\x80\x94 ";
    r.message += is_turkish(language) ? why_tr : why_en;
    return r;
}

// A declared command whose studio operation this build does not have yet.
PluginCommandResult not_available(Language language, std::string_view command) {
    const std::string c = shown_command(command);
    return reply(language, false, "Not available in this build: " + c, "Bu sürümde kullanılamıyor: " + c);
}

// The scene a command builds into: the studio's own target (with its unsaved-changes guard) when it gave one, else
// the editor state's without a guard.
lab::LabStageTarget command_target(EditorState& state, const RendererLink* renderer, const CommandStageTarget& make) {
    return make ? make() : lab::studio_stage_target(state, renderer);
}

// A command whose template load the unsaved-changes guard took does nothing else and answers this.
PluginCommandResult held(Language language) { return reply(language, false, lab::kStageHeld.en, lab::kStageHeld.tr); }

// Shows a football venue for a command that only looks at it: `venue` loaded unless a football venue shows, then
// the 3D scene instead of the web game; false when the guard took the load.
bool show_venue(lab::LabStageTarget& target, ProjectTemplate venue = ProjectTemplate::FootballStadium) {
    // The empty function stands for no change to the scene. What comes back is an optional, and it
    // is empty when the load was held, so has_value is the whole answer.
    return lab::try_stage_lab(target, venue, {}).has_value();
}

// The same for a command that changes the scene: after any load, one undo step, then `change` on the scene.
bool stage_on_venue(lab::LabStageTarget& target, const std::function<void(Scene&)>& change,
                    ProjectTemplate venue = ProjectTemplate::FootballStadium) {
    // try_stage_lab wants a function that returns a count, so the change is wrapped to return 0.
    // The count is not used: has_value is true for an optional that holds 0, and a staging that
    // reports nothing placed still counts as done.
    return lab::try_stage_lab(target, venue, [&change](Scene& scene) {
               change(scene);
               return std::size_t{0};
           }).has_value();
}

// The same on exactly the stadium (the cage pitch is not enough): loaded unless it is, then one undo step and `change`.
bool stage_on_stadium(lab::LabStageTarget& target, const std::function<void(Scene&)>& change) {
    // Wraps the change as stage_on_venue does, but goes through try_stage_on_template, which asks
    // for this one template. Use it where the change needs the stadium's own structures, as the
    // stadium upgrade and the crowd wave do.
    return lab::try_stage_on_template(target, ProjectTemplate::FootballStadium, [&change](Scene& scene) {
               change(scene);
               return std::size_t{0};
           }).has_value();
}

// Asks for the tab by its id and sets the workspace mode along with it; the commands that open the
// Game Manager share this so that both fields change together.
void select_game_manager_tab(DockView& dock) {
    dock.workspace_mode = 1;
    dock.requested_tool_tab = "jov_game_manager";
}

// --- articulation rig ---------------------------------------------------------------------------------

std::optional<PluginCommandResult> dispatch_rig_command(EditorState& state, StudioPlugins& plugins,
                                                        const RendererLink* renderer, std::string_view command,
                                                        const CommandStageTarget& stage_target) {
    // Built before the command is compared, so a stage target function runs even for a command
    // this handler doesn't know. Such a function should therefore hand over a target and not load
    // or change anything by itself.
    lab::LabStageTarget target = command_target(state, renderer, stage_target);
    if (command == "toggle_articulation") {
        // The workspace's graphics profile holds the value that is flipped; the plugins' field is
        // a copy of it. The copy comes before the sync, because the sync is given the plugins and
        // the renderer and would otherwise pass on the old value.
        bool& articulation = state.features.jov_workspace.graphics_profile.secondary_articulation;
        articulation = !articulation;
        plugins.secondary_articulation = articulation;
        sync_articulation_to_renderer(plugins, renderer);
        return articulation
                   ? reply(state.language, true, "Secondary Articulation Rig: ON", "İkincil Rig Eklemlemesi: AÇIK")
                   : reply(state.language, true, "Secondary Articulation Rig: OFF", "İkincil Rig Eklemlemesi: KAPALI");
    }
    // The mannequin is posed at phase 0.5, at the origin, and mirrored if the workspace's
    // animation tuning says so. The plan is made inside the staging function, after any load, and
    // the number of joints comes out through the captured local. It is read after the held check,
    // since a held load leaves it at 0.
    if (command == "spawn_3d_rig_mannequin") {
        std::size_t joints = 0;
        const bool staged = stage_on_venue(target, [&state, &joints](Scene& scene) {
            joints = apply_staging_plan(
                scene, anim_tuning_mannequin_plan(*state.labs, 0.5, state.features.jov_workspace.anim_tuning.mirrored,
                                                  DVec3{0.0, 0.0, 0.0}));
        });
        if (!staged) return held(state.language);
        const std::string n = std::to_string(joints);
        return reply(state.language, true, "Spawned 14-joint 3D FK rig mannequin (" + n + " joints)",
                     "14-eklemli 3B FK iskelet mankeni sahneye kuruldu (" + n + " joints)");
    }
    // Follows the mannequin's pattern with the character motion director's plan; the count in the
    // reply is what apply_staging_plan returned, not a fixed number.
    if (command == "stage_aerial_gk_pose_3d") {
        std::size_t parts = 0;
        const bool staged = stage_on_venue(target, [&state, &parts](Scene& scene) {
            parts = apply_staging_plan(scene, character_motion_staging_plan(*state.labs));
        });
        if (!staged) return held(state.language);
        const std::string n = std::to_string(parts);
        return reply(state.language, true, "Staged 3D aerial strike & GK CCD IK pose (" + n + " parts)",
                     "3B havada vuruş & Kaleci CCD IK pozu sahneye kuruldu (" + n + " parts)");
    }
    // The staging function ignores the scene it is handed, because the choreography reaches the
    // scene through football_stage. It still runs inside stage_on_venue so that the venue and the
    // undo step come first.
    if (command == "play_freekick_choreo_3d") {
        const bool staged = stage_on_venue(
            target, [&state, renderer](Scene&) { launch_choreography_3d(football_stage(state), "ball_place_freekick", renderer); });
        if (!staged) return held(state.language);
        return reply(state.language, true, "Started 3D Freekick Ball Placement choreography",
                     "3B Frikik Top Koyma koreografisi başlatıldı");
    }
    // Tells the dispatcher that the command isn't one of these, which it turns into the
    // unknown-command reply.
    return std::nullopt;
}

// --- arena builder staging ------------------------------------------------------------------------------

ProjectTemplate staging_venue(jov::StagingVenue venue) {
    // Any venue other than the club campus maps to the stadium, so a new StagingVenue value lands
    // there until it gets a case of its own.
    return venue == jov::StagingVenue::ClubCampus ? ProjectTemplate::ClubFacilityCampus : ProjectTemplate::FootballStadium;
}

// --- arena builder venue and effect commands ----------------------------------------------------------

std::optional<PluginCommandResult> dispatch_arena_effect_command(EditorState& state, const RendererLink* renderer,
                                                                 std::string_view command,
                                                                 const CommandStageTarget& stage_target) {
    lab::LabStageTarget target = command_target(state, renderer, stage_target);
    if (command == "load_facility_campus_3d") {
        // The campus is built from the workspace's facility settings, not as the bare template.
        target.load_template = [&state, renderer](ProjectTemplate) { load_club_facility_campus_3d(football_stage(state), renderer); };
        // The loader set above must be in place by now. A false result means that the guard took
        // the load, and the reply then says held, not loaded.
        if (!lab::load_for_stage(target, ProjectTemplate::ClubFacilityCampus)) return held(state.language);
        return reply(state.language, true, "Loaded 4-Story 33-Room 3D Club Facility Campus",
                     "4-Katlı 33 Odalı 3B Kulüp Tesisi Kampüsü yüklendi");
    }
    if (command == "upgrade_stadium_3d") {
        // Declared outside the staging function so that the tier, structure and mascot counts are
        // still there for the reply; the function fills it during the call.
        StadiumSceneUpgradeResult r;
        const bool staged = stage_on_stadium(
            target, [&state, &r, renderer](Scene&) { r = apply_stadium_architect_3d(football_stage(state), renderer); });
        if (!staged) return held(state.language);
        const std::string t = std::to_string(r.tier);
        const std::string n = std::to_string(r.spawned);
        const std::string m = std::to_string(r.mascots);
        return reply(state.language, true, "Applied 3D Stadium upgrades (Tier " + t + " · " + n + " structs · " + m + " mascots)",
                     "3B Stadyum yükseltmesi uygulandı (Kat " + t + " · " + n + " yapı · " + m + " maskot)");
    }
    if (command == "test_goal_net_shot") {
        if (!show_venue(target)) return held(state.language);
        // The template is read after show_venue, as that call may have just loaded the stadium.
        // The cage gets an impact point with a smaller x and y, 0.95 and 1.25 against 1.48 and
        // 1.55, and the same z; the stadium's point is used for any other template.
        const bool cage = static_cast<ProjectTemplate>(state.document.current_template) == ProjectTemplate::FiveVsFiveCage;
        const Vec3 point = cage ? Vec3{0.95f, 1.25f, 0.9f} : Vec3{1.48f, 1.55f, 0.9f};
        trigger_goal_net_impact(football_stage(state), true, point, Vec3{25.0f, 2.5f, 3.5f}, renderer);
        return reply(state.language, true, "Fired test shot into 3D Spring-Mass goal net",
                     "3B Spring-Mass kale ağına test şutu gönderildi");
    }
    if (command == "apply_studio_kits_3d") {
        std::size_t dressed = 0;
        const bool staged = stage_on_venue(
            target, [&state, &dressed, renderer](Scene& scene) { dressed = apply_studio_kits_3d(state.features, scene, renderer); });
        if (!staged) return held(state.language);
        const std::string n = std::to_string(dressed);
        return reply(state.language, true, "Applied 14-pattern PBR kits in 3D: " + n + " players",
                     "14-desen PBR formalar 3B sahaya giydirildi: " + n + " oyuncu");
    }
    // The wave mode is written inside the staging function, so a held load leaves the workspace's
    // crowd settings as they were. It comes before apply_crowd_tifo_3d, which is given the stage
    // and no mode of its own.
    if (command == "trigger_mexican_wave") {
        std::size_t fans = 0;
        const bool staged = stage_on_stadium(target, [&state, &fans, renderer](Scene&) {
            state.features.jov_workspace.crowd_tifo.wave_mode = "mexican_wave";
            fans = apply_crowd_tifo_3d(football_stage(state), renderer);
        });
        if (!staged) return held(state.language);
        const std::string n = std::to_string(fans);
        return reply(state.language, true, "Started 360° Mexican Wave: " + n + " GPU fans",
                     "360° Meksika Dalgası başlatıldı: " + n + " GPU fans");
    }
    // The clip is made from the scene that shows after show_venue and has to exist before the
    // replay starts. Both calls are given 4.0, so a change to one belongs in the other as well.
    // The frame count in the reply is the one returned, while the three bookmarks are fixed text.
    if (command == "capture_3d_replay_clip") {
        if (!show_venue(target)) return held(state.language);
        const std::string n = std::to_string(state.features.replay.synthesize_highlight_clip(state.document.scene, 4.0f, 30.0f));
        state.features.replay.start_replay(0.35f, 4.0f);
        return reply(state.language, true, "Captured 3D goal highlight reel: " + n + " frames · 3 bookmarks",
                     "3B gol tekrarı yakalandı: " + n + " kare · 3 yer imi");
    }
    // Finds the style after the current one. The loop stops one short of the end, so with three
    // styles a current second one (i = 1) gives 2, while the third is never compared and leaves
    // next at 0, which wraps round. An id that isn't in the list also gives 0. The list must hold
    // at least one style, as styles[next] is read without a check.
    if (command == "cycle_match_ball_style") {
        const auto& styles = all_ball_styles();
        std::string& current = state.features.jov_workspace.ball_training.ball_style;
        std::size_t next = 0;
        for (std::size_t i = 0; i + 1 < styles.size(); ++i) {
            if (styles[i].id == current) next = i + 1;
        }
        // Writes through the reference into the workspace, before the apply call, which gets no
        // style as an argument. No venue is loaded for this command: the style is put on whatever
        // scene is open.
        current = std::string(styles[next].id);
        change_scene(state.document, [&] { apply_match_ball_style_3d(football_stage(state), renderer); });
        return reply(state.language, true, "Switched 32-panel ball style: " + std::string(styles[next].label_en),
                     "32-panelli top stili değiştirildi: " + std::string(styles[next].label_tr));
    }
    // The rig's mode is set after the held check, so a refused load doesn't leave the workspace on
    // the tele lens, and before the rig is applied to the stage.
    if (command == "snap_tele_broadcast_cam") {
        if (!show_venue(target)) return held(state.language);
        state.features.jov_workspace.camera_rig.mode = "tele";
        apply_broadcast_camera_rig_3d(football_stage(state), true);
        return reply(state.language, true, "Framed 3D stadium with 26° Tele Broadcast lens",
                     "3B stadyum 26° Tele Yayın kamerasına kadrajlandı");
    }
    // Sound needs no venue, so this goes ahead on any scene and can't be held. The cue's return
    // value is dropped on purpose with the cast to void; the reply doesn't depend on it.
    if (command == "blow_referee_whistle_pa") {
        play_stadium_sfx_pa(football_stage(state), StadiumSfxKind::RefereeWhistle);
        (void)state.features.audio_cue_director->trigger("match_has_started", state.services.editor_clock, true);
        return reply(state.language, true, "Played Referee Whistle with Stadium PA Reverb",
                     "Hakem düdüğü + Stadyum PA yankısı çalındı");
    }
    // The next variant is worked out from the one stored in the workspace and written back through
    // the reference, so repeated commands move on from where the last one ended, and the reply
    // names the new variant. Leaving the live view brings the 3D scene forward, where the stinger
    // plays.
    if (command == "trigger_broadcast_stinger") {
        std::string& variant = state.features.jov_workspace.broadcast_analytics.stinger_variant;
        variant = std::string(jov::stinger_variant_id(state.features.broadcast_stinger_director.next_variant(variant)));
        state.features.broadcast_stinger_director.trigger_cover_then_reveal(0.14f, 0);
        state.session.live_view = false;
        return reply(state.language, true, "Triggered 3D Broadcast Stinger: " + variant,
                     "3B Yayın Stinger perdesi oynatıldı: " + variant);
    }
    return std::nullopt;
}

// --- project plugins ------------------------------------------------------------------------------------

// A project's plugin is data: a command whose id is one of its web-game routes' ids opens that route in the embedded
// web game, one whose id is one of its studio tabs opens that tab of the tools dock; anything else is refused.
PluginCommandResult dispatch_project_command(EditorState& state, const PluginManifest& plugin, std::string_view command) {
    const Language lang = state.language;
    const std::string c(command);
    const std::string shown = shown_command(command);
    const std::string plugin_name = detail::printable_text(plugin.name);
    // Routes are searched before tabs, so an id that a plugin uses for both opens the route.
    for (const PluginRouteSpec& route : plugin.routes) {
        if (route.id != command) continue;
        // The navigation is asked for before the check on what is visible, so a route that can't
        // be shown now is still kept. The reply then has ok as false and gives the reason, which
        // lets a caller tell a kept route from an opened one.
        navigate_embedded_live_game(state, route.route);
        if (is_live_game_viewport_visible(state))
            return reply(lang, true, "Opened web-game route " + route.label_en + ": " + route.route,
                         "Web oyunu rotası açıldı " + route.label_tr + ": " + route.route);
        return reply(lang, false,
                     "Route " + route.route + " kept, not shown: " + live_game_hidden_reason(state, Language::English),
                     "Rota " + route.route + " saklandı, gösterilemedi: " +
                         live_game_hidden_reason(state, Language::Turkish));
    }
    for (const std::string& tab : plugin.studio_tabs) {
        if (tab != command) continue;
        // A tab the plugin declares need not exist in the studio, because the manifest is outside
        // data. The lookup comes before the dock is touched, so an unknown tab leaves the current
        // one open.
        const ToolTabRow* row = tool_tab_for_request(tab);
        if (row == nullptr)
            return refused_command(lang, c, "the studio has no tools tab \"" + shown + "\"",
                                   "stüdyoda \"" + shown + "\" araç sekmesi yok");
        state.dock.requested_tool_tab = tab;
        return reply(lang, true, "Opened " + std::string(row->english) + " tab",
                     std::string(row->turkish) + " sekmesi açıldı");
    }
    return refused_command(lang, c,
                           "a project plugin's command opens one of its studio tabs or web-game routes by their id, "
                           "and " + plugin_name + " has neither named " + shown,
                           "proje eklentisinin komutu kendi stüdyo sekmelerinden veya web oyunu rotalarından birini "
                           "id'siyle açar; " + plugin_name + " bu ada sahip değil");
}

}  // namespace

// Installs the function through which the plugin manager runs commands. It keeps references to
// state and plugins, which must outlive it, and copies of the renderer pointer and the stage
// target function. A different renderer therefore needs another call to this setup, which replaces
// the old function. The dispatcher's third argument is not used.
void setup_plugin_command_dispatcher(EditorState& state, StudioPlugins& plugins, const RendererLink* renderer,
                                     CommandStageTarget stage_target) {
    plugins.manager.command_dispatcher = nullptr;
    plugins.renderer = renderer;
    plugins.manager.command_dispatcher = [&state, &plugins, renderer, stage_target = std::move(stage_target)](
                                             std::string_view plugin_id, std::string_view command, std::string_view) {
        return dispatch_studio_plugin_command(state, plugins, renderer, plugin_id, command, stage_target);
    };
}

// Chooses the handler by plugin id. The three built-in ids are compared first, so a project plugin
// can't take their place, and the manager is searched for the rest. A plugin that isn't found, or
// is built in but has no handler here, leaves the answer empty and gets the unknown-command reply.
PluginCommandResult dispatch_studio_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                   const RendererLink* renderer, std::string_view plugin_id,
                                                   std::string_view command, const CommandStageTarget& stage_target) {
    std::optional<PluginCommandResult> answer;
    if (plugin_id == kGameManagerPluginId) {
        answer = dispatch_jov_plugin_command(state, plugins, renderer, command);
    } else if (plugin_id == kArenaBuilderPluginId) {
        answer = dispatch_arena_plugin_command(state, plugins, renderer, command, stage_target);
    } else if (plugin_id == kArticulationPluginId) {
        answer = dispatch_rig_command(state, plugins, renderer, command, stage_target);
    } else if (const PluginRecord* record = plugins.manager.find(plugin_id); record != nullptr && !record->manifest.builtin) {
        // Returns directly because a project command gets a full reply in every case, refusals
        // included, so there is no nullopt to translate.
        return dispatch_project_command(state, record->manifest, command);
    }
    return answer ? std::move(*answer) : unknown_command(state.language, command);
}

std::optional<PluginCommandResult> dispatch_jov_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                               const RendererLink* /*renderer*/,
                                                               std::string_view command) {
    if (command == "open_game_manager") {
        select_game_manager_tab(state.dock);
        return reply(state.language, true, "Opened JOV Game Manager tab", "JOV Oyun Yöneticisi sekmesi açıldı");
    }
    // The openers number their sub-tabs from 1 and the request counts from 0, hence the minus one:
    // the opener with sub_tab 1 asks for index 0. The Game Manager tab is requested too, since the
    // sub-tab sits inside it.
    for (const auto& lab : builtin_lab_openers()) {
        if (lab.command != command) continue;
        select_game_manager_tab(state.dock);
        plugins.requested_game_manager_subtab = lab.sub_tab - 1;
        return reply(state.language, true, lab.reply_en, lab.reply_tr);
    }
    if (command == "run_ts_tests") {
        // A missing hook and a hook that returns false end in the same reply; the test before the
        // call is needed because an empty std::function throws.
        const bool started = plugins.hooks.run_ts_tests && plugins.hooks.run_ts_tests();
        return started ? reply(state.language, true, "Started QuorJOV TS + Modular tests", "QuorJOV TS + Modüler testleri başlatıldı")
                       : reply(state.language, false, "Could not start tests", "Test başlatılamadı (proje açık mı?)");
    }
    if (command == "sync_workspace_push") {
        const bool pushed = sync_push_jov_workspace(state);
        return pushed ? reply(state.language, true, "Pushed DUDUDER_IZIVOVEZO_V1 to live game",
                              "DUDUDER_IZIVOVEZO_V1 canlı oyuna gönderildi")
                      : reply(state.language, false, "Workspace sync failed", "Çalışma alanı eşitlenemedi");
    }
    const bool stadium = command == "launch_stadium_match";
    if (stadium || command == "launch_hali_saha_5v5") {
        // Tested before any field is written, so a studio without the hook keeps its venue and
        // team size.
        if (!plugins.hooks.launch_venue_live) return not_available(state.language, command);
        // The hook takes no arguments, so the venue and the team size must be stored before it
        // runs. They go into both the plugins and the workspace: "stadium" with 11 a side, or
        // "turf-court" with 5. Writing one of the two places alone would leave them disagreeing.
        plugins.venue_id = stadium ? "stadium" : "turf-court";
        plugins.team_size = stadium ? 11 : 5;
        state.features.jov_workspace.venue_preset.venue = plugins.venue_id;
        state.features.jov_workspace.venue_preset.team_size = static_cast<std::uint32_t>(plugins.team_size);
        plugins.hooks.launch_venue_live();
        return stadium ? reply(state.language, true, "Launched stadium match in live viewport",
                               "Stadyum maçı gömülü görünümde başlatıldı")
                       : reply(state.language, true, "Launched Pro Halı Saha 5v5 in live viewport",
                               "Pro Halı Saha 5v5 gömülü görünümde başlatıldı");
    }
    return std::nullopt;
}

std::optional<PluginCommandResult> dispatch_arena_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                                 const RendererLink* renderer,
                                                                 std::string_view command,
                                                                 const CommandStageTarget& stage_target) {
    // Turns away commands by length before the stage target is built. The lower bound is exact for
    // "load_stadium_3d", which has 15 characters. A new command shorter than 15 or longer than 41,
    // including a staging command in the director registry, is refused here until the bounds are
    // widened.
    if (command.size() < 15 || command.size() > 41) return std::nullopt;
    lab::LabStageTarget target = command_target(state, renderer, stage_target);
    if (command == "load_stadium_3d") {
        // The live view is left only after the load went through; a held load keeps the web game
        // on screen if it was showing.
        if (!lab::load_for_stage(target, ProjectTemplate::FootballStadium)) return held(state.language);
        state.session.live_view = false;
        return reply(state.language, true, "Loaded FIFA 105x68m 3D Stadium", "FIFA 105x68m 3B Stadyum sahnesi yüklendi");
    }
    if (command == "load_hali_saha_3d") {
        if (!lab::load_for_stage(target, ProjectTemplate::FiveVsFiveCage)) return held(state.language);
        state.session.live_view = false;
        return reply(state.language, true, "Loaded Pro 3G/4G Halı Saha 3D Arena", "Pro 3G/4G Halı Saha 3B sahnesi yüklendi");
    }
    if (command == "apply_3g_turf_pbr") {
        // Comes before the textures are generated, as there is nowhere to upload them without a
        // device.
        if (renderer == nullptr || renderer->device == nullptr) {
            return PluginCommandResult{false, "Renderer unavailable", 0.0};
        }
        PbrTexParams params;
        params.preset = PbrMaterialPreset::ProArtificialTurf3g;
        params.size = 256;
        params.normal_strength = 2.2f;
        params.roughness = 0.55f;
        params.metallic = 0.15f;
        params.seed = 42;
        // One id names the uploaded texture, the set the studio remembers and the selected
        // entity's material. The three must stay the same text, or the material would point at a
        // texture that was not uploaded under that name.
        const std::string id(pbr_preset_id(params.preset));
        renderer->device->upload_pbr_texture(id, generate_pbr_texture_set(params));
        state.services.pbr_texture_set_name = id;
        // The selection is an id and may name an entity that is no longer in the scene, so both
        // are checked. With nothing usable selected the upload still counts as a success and the
        // scene is not changed.
        if (state.document.selected_entity && state.document.scene.get(*state.document.selected_entity) != nullptr) {
            change_scene(state.document,
                         [&] { state.document.scene.get(*state.document.selected_entity)->material.texture_id = id; });
        }
        return reply(state.language, true, "Uploaded Pro 3G/4G Turf PBR to GPU", "Pro 3G/4G Sentetik Çim PBR GPU'ya yüklendi");
    }
    if (command == "audit_render_budget") {
        const RenderSettings* settings = renderer != nullptr ? renderer->settings : nullptr;
        // Falls back to 16:9 when there are no settings or the height is 0, which would otherwise
        // be a division by zero. The casts keep the fraction: 1920 by 1080 gives about 1.78, where
        // dividing whole numbers would give 1.
        float aspect = 16.0f / 9.0f;
        if (settings != nullptr && settings->viewport_height > 0) {
            aspect = static_cast<float>(settings->viewport_width) / static_cast<float>(settings->viewport_height);
        }
        const float scale = settings != nullptr ? settings->lod_bias : 1.0f;
        // The report is stored in the plugins, where it outlasts this command, and the reply is
        // then built from that stored copy. The audit reads the scene and the camera and needs no
        // renderer, so it also runs without one.
        plugins.last_render_budget = audit_scene_render_budget(state.document.scene, state.services.assets, state.viewport.camera, aspect,
                                                               state.services.world_streamer.origin.origin, scale);
        const RenderBudgetReport& r = *plugins.last_render_budget;
        const std::string tail = std::string("[") + r.grade + "]: " + std::to_string(r.estimated_draw_calls) + " draw · " +
                                 std::to_string(r.estimated_triangles) + " tris · " + std::to_string(r.culled_entities) +
                                 " culled";
        return reply(state.language, true, "WebGPU Render Budget " + tail, "WebGPU Render Bütçesi " + tail);
    }
    // The fixed effect commands are tried before the director registry, so a registry command with
    // the same text as one of them would not be reached.
    if (auto answer = dispatch_arena_effect_command(state, renderer, command, stage_target)) return answer;
    if (const jov::DirectorEntry* entry = jov::find_director_by(&jov::DirectorEntry::staging_command, command)) {
        const int position = entry->lab.sub_tab;
        // Refused before any load, so a director without staging doesn't cost the user the open
        // scene. The position must be the lab's bar position, since that is what the staging table
        // is searched for.
        if (!lab_director_stages(position)) return not_available(state.language, command);
        LabSet& labs = *state.labs;
        // The plan is made inside the staging function, after any load, and that is also when the
        // lab's state is prepared; a held load thus leaves the lab as it was. The count returned
        // by apply_staging_plan comes back in the optional, where empty means held and 0 is still
        // a success.
        const std::optional<std::size_t> placed =
            lab::try_stage_lab(target, staging_venue(entry->venue), [position, &labs](Scene& scene) {
                return apply_staging_plan(scene, lab_director_staging_plan(labs, position));
            }, /*reload_when_loaded=*/true);  // a loaded campus is built afresh
        if (!placed) return held(state.language);
        const std::string n = std::to_string(*placed);
        // The registry's text is the part before the number, and the closing bracket is added
        // here, so that text has to end with an open bracket for the reply to read well.
        const jov::ReplyTexts& staged = entry->staging.staged;
        return reply(state.language, true, std::string(staged.en) + n + " objs)", std::string(staged.tr) + n + " objs)");
    }
    return std::nullopt;
}

}  // namespace quor::editor
