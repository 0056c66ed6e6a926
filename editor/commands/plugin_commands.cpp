#include "editor/commands/plugin_commands.h"

#include <array>
#include <string>
#include <utility>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/labs/registered_labs.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_shell.h"
#include "editor/workspace_bridge.h"
#include "engine/assets/match_balls.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/stadium_sounds.h"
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

PluginCommandResult reply(Language language, bool ok, std::string_view en, std::string_view tr) {
    return {ok, std::string(is_turkish(language) ? tr : en), 0.0};
}

PluginCommandResult unknown_command(Language language, std::string_view command) {
    const std::string c(command);
    return reply(language, false, "Unknown plugin command: " + c, "Bilinmeyen eklenti komutu: " + c);
}

// A declared command whose studio operation this build does not have yet.
PluginCommandResult not_available(Language language, std::string_view command) {
    const std::string c(command);
    return reply(language, false, "Not available in this build: " + c, "Bu sürümde kullanılamıyor: " + c);
}

bool football_venue(const StudioDocument& document) {
    const auto tpl = static_cast<ProjectTemplate>(document.current_template);
    return tpl == ProjectTemplate::FootballStadium || tpl == ProjectTemplate::FiveVsFiveCage;
}

// Loads `venue` unless a football venue shows already, then shows the 3D scene instead of the web game.
void venue_guard(EditorState& state, const RendererLink* renderer, ProjectTemplate venue = ProjectTemplate::FootballStadium) {
    if (!football_venue(state.document)) state.load_template(venue, renderer);
    state.session.live_view = false;
}

void select_game_manager_tab(DockView& dock) {
    dock.workspace_mode = 1;
    dock.requested_tool_tab = "jov_game_manager";
}

// --- articulation rig ---------------------------------------------------------------------------------

std::optional<PluginCommandResult> dispatch_rig_command(EditorState& state, StudioPlugins& plugins,
                                                        const RendererLink* renderer, std::string_view command) {
    if (command == "toggle_articulation") {
        bool& articulation = state.features.jov_workspace.graphics_profile.secondary_articulation;
        articulation = !articulation;
        plugins.secondary_articulation = articulation;
        sync_articulation_to_renderer(plugins, renderer);
        return articulation
                   ? reply(state.language, true, "Secondary Articulation Rig: ON", "İkincil Rig Eklemlemesi: AÇIK")
                   : reply(state.language, true, "Secondary Articulation Rig: OFF", "İkincil Rig Eklemlemesi: KAPALI");
    }
    if (command == "spawn_3d_rig_mannequin") {
        venue_guard(state, renderer);
        const std::size_t joints = apply_staging_plan(
            state.document.scene, state.labs->director<jov::SkeletalAnimTuningDirector>().mannequin_plan(0.5, state.features.jov_workspace.anim_tuning.mirrored,
                                                                             DVec3{0.0, 0.0, 0.0}));
        const std::string n = std::to_string(joints);
        return reply(state.language, true, "Spawned 14-joint 3D FK rig mannequin (" + n + " joints)",
                     "14-eklemli 3B FK iskelet mankeni sahneye kuruldu (" + n + " joints)");
    }
    if (command == "stage_aerial_gk_pose_3d") {
        venue_guard(state, renderer);
        const std::string n =
            std::to_string(apply_staging_plan(state.document.scene, state.labs->director<jov::CharacterMotionMorphDirector>().staging_plan()));
        return reply(state.language, true, "Staged 3D aerial strike & GK CCD IK pose (" + n + " parts)",
                     "3B havada vuruş & Kaleci CCD IK pozu sahneye kuruldu (" + n + " parts)");
    }
    if (command == "play_freekick_choreo_3d") {
        launch_choreography_3d(football_stage(state), "ball_place_freekick", renderer);
        return reply(state.language, true, "Started 3D Freekick Ball Placement choreography",
                     "3B Frikik Top Koyma koreografisi başlatıldı");
    }
    return std::nullopt;
}

// --- arena builder staging ------------------------------------------------------------------------------

// The staging of a lab's director: its plan, and the state it sets first when it has one.
struct LabStaging {
    int position = 0;  ///< the lab's bar position, which the director's registry row names
    StagingPlan (*plan)(const LabSet&) = nullptr;
    void (*prepare)(LabSet&) = nullptr;
};

template <LabWithDirector Lab>
StagingPlan plan_of(const LabSet& labs) {
    return labs.get<Lab>().director.staging_plan();
}

template <LabWithDirector Lab>
void prepare_of(LabSet& labs) {
    labs.get<Lab>().prepare_staging();
}

// Every registered lab whose director stages, in bar order.
constexpr std::size_t kStagingLabCount = [] {
    std::size_t count = 0;
    for_each_lab([&]<class Lab>() {
        if constexpr (LabWithDirector<Lab>) count += jov::StagedDirector<typename Lab::Director> ? 1 : 0;
    });
    return count;
}();

constexpr auto kStagingLabs = [] {
    std::array<LabStaging, kStagingLabCount> rows{};
    std::size_t next = 0;
    for_each_lab([&]<class Lab>() {
        if constexpr (LabWithDirector<Lab>) {
            if constexpr (jov::StagedDirector<typename Lab::Director>) {
                LabStaging& row = rows[next++];
                row.position = Lab::place.position;
                row.plan = &plan_of<Lab>;
                if constexpr (requires(Lab& lab) { lab.prepare_staging(); }) row.prepare = &prepare_of<Lab>;
            }
        }
    });
    return rows;
}();

const LabStaging* lab_staging(int position) {
    for (const LabStaging& row : kStagingLabs)
        if (row.position == position) return &row;
    return nullptr;
}

ProjectTemplate staging_venue(jov::StagingVenue venue) {
    return venue == jov::StagingVenue::ClubCampus ? ProjectTemplate::ClubFacilityCampus : ProjectTemplate::FootballStadium;
}

// --- arena builder venue and effect commands ----------------------------------------------------------

std::optional<PluginCommandResult> dispatch_arena_effect_command(EditorState& state, const RendererLink* renderer,
                                                                 std::string_view command) {
    if (command == "load_facility_campus_3d") {
        load_club_facility_campus_3d(football_stage(state), renderer);
        return reply(state.language, true, "Loaded 4-Story 33-Room 3D Club Facility Campus",
                     "4-Katlı 33 Odalı 3B Kulüp Tesisi Kampüsü yüklendi");
    }
    if (command == "upgrade_stadium_3d") {
        const StadiumSceneUpgradeResult r = apply_stadium_architect_3d(football_stage(state), renderer);
        state.session.live_view = false;
        const std::string t = std::to_string(r.tier);
        const std::string n = std::to_string(r.spawned);
        const std::string m = std::to_string(r.mascots);
        return reply(state.language, true, "Applied 3D Stadium upgrades (Tier " + t + " · " + n + " structs · " + m + " mascots)",
                     "3B Stadyum yükseltmesi uygulandı (Kat " + t + " · " + n + " yapı · " + m + " maskot)");
    }
    if (command == "test_goal_net_shot") {
        venue_guard(state, renderer);
        const bool cage = static_cast<ProjectTemplate>(state.document.current_template) == ProjectTemplate::FiveVsFiveCage;
        const Vec3 point = cage ? Vec3{0.95f, 1.25f, 0.9f} : Vec3{1.48f, 1.55f, 0.9f};
        trigger_goal_net_impact(football_stage(state), true, point, Vec3{25.0f, 2.5f, 3.5f}, renderer);
        return reply(state.language, true, "Fired test shot into 3D Spring-Mass goal net",
                     "3B Spring-Mass kale ağına test şutu gönderildi");
    }
    if (command == "apply_studio_kits_3d") {
        if (!football_venue(state.document)) state.load_template(ProjectTemplate::FootballStadium, renderer);
        const std::string n = std::to_string(apply_studio_kits_3d(state.features, state.document.scene, renderer));
        state.session.live_view = false;
        return reply(state.language, true, "Applied 14-pattern PBR kits in 3D: " + n + " players",
                     "14-desen PBR formalar 3B sahaya giydirildi: " + n + " oyuncu");
    }
    if (command == "trigger_mexican_wave") {
        state.features.jov_workspace.crowd_tifo.wave_mode = "mexican_wave";
        const std::string n = std::to_string(apply_crowd_tifo_3d(football_stage(state), renderer));
        return reply(state.language, true, "Started 360° Mexican Wave: " + n + " GPU fans",
                     "360° Meksika Dalgası başlatıldı: " + n + " GPU fans");
    }
    if (command == "capture_3d_replay_clip") {
        venue_guard(state, renderer);
        const std::string n = std::to_string(state.features.replay.synthesize_highlight_clip(state.document.scene, 4.0f, 30.0f));
        state.features.replay.start_replay(0.35f, 4.0f);
        return reply(state.language, true, "Captured 3D goal highlight reel: " + n + " frames · 3 bookmarks",
                     "3B gol tekrarı yakalandı: " + n + " kare · 3 yer imi");
    }
    if (command == "cycle_match_ball_style") {
        const auto& styles = all_ball_styles();
        std::string& current = state.features.jov_workspace.ball_training.ball_style;
        std::size_t next = 0;
        for (std::size_t i = 0; i + 1 < styles.size(); ++i) {
            if (styles[i].id == current) next = i + 1;
        }
        current = std::string(styles[next].id);
        apply_match_ball_style_3d(football_stage(state), renderer);
        return reply(state.language, true, "Switched 32-panel ball style: " + std::string(styles[next].label_en),
                     "32-panelli top stili değiştirildi: " + std::string(styles[next].label_tr));
    }
    if (command == "snap_tele_broadcast_cam") {
        venue_guard(state, renderer);
        state.features.jov_workspace.camera_rig.mode = "tele";
        apply_broadcast_camera_rig_3d(football_stage(state), true);
        return reply(state.language, true, "Framed 3D stadium with 26° Tele Broadcast lens",
                     "3B stadyum 26° Tele Yayın kamerasına kadrajlandı");
    }
    if (command == "blow_referee_whistle_pa") {
        play_stadium_sfx_pa(football_stage(state), StadiumSfxKind::RefereeWhistle);
        (void)state.features.audio_cue_director->trigger("match_has_started", state.services.editor_clock, true);
        return reply(state.language, true, "Played Referee Whistle with Stadium PA Reverb",
                     "Hakem düdüğü + Stadyum PA yankısı çalındı");
    }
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

}  // namespace

void connect_plugin_build_runner(EditorState& state, StudioPlugins& plugins, StudioShell& shell,
                                 ProjectBuildRunner& runner) {
    plugins.hooks.run_ts_tests = [&state, &shell, &runner] {
        return trigger_project_build(state, shell, runner, ProjectBuildKind::TsTypecheckTests);
    };
}

void setup_plugin_command_dispatcher(EditorState& state, StudioPlugins& plugins, const RendererLink* renderer) {
    plugins.manager.command_dispatcher = nullptr;
    plugins.renderer = renderer;
    plugins.manager.command_dispatcher = [&state, &plugins, renderer](std::string_view plugin_id,
                                                                      std::string_view command, std::string_view) {
        return dispatch_studio_plugin_command(state, plugins, renderer, plugin_id, command);
    };
}

PluginCommandResult dispatch_studio_plugin_command(EditorState& state, StudioPlugins& plugins,
                                                   const RendererLink* renderer, std::string_view plugin_id,
                                                   std::string_view command) {
    std::optional<PluginCommandResult> answer;
    if (plugin_id == kGameManagerPluginId) {
        answer = dispatch_jov_plugin_command(state, plugins, renderer, command);
    } else if (plugin_id == kArenaBuilderPluginId) {
        answer = dispatch_arena_plugin_command(state, plugins, renderer, command);
    } else if (plugin_id == kArticulationPluginId) {
        answer = dispatch_rig_command(state, plugins, renderer, command);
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
    for (const auto& lab : builtin_lab_openers()) {
        if (lab.command != command) continue;
        select_game_manager_tab(state.dock);
        plugins.requested_game_manager_subtab = lab.sub_tab - 1;
        return reply(state.language, true, lab.reply_en, lab.reply_tr);
    }
    if (command == "run_ts_tests") {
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
        if (!plugins.hooks.launch_venue_live) return not_available(state.language, command);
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
                                                                 std::string_view command) {
    if (command.size() < 15 || command.size() > 41) return std::nullopt;
    if (command == "load_stadium_3d") {
        state.load_template(ProjectTemplate::FootballStadium, renderer);
        state.session.live_view = false;
        return reply(state.language, true, "Loaded FIFA 105x68m 3D Stadium", "FIFA 105x68m 3B Stadyum sahnesi yüklendi");
    }
    if (command == "load_hali_saha_3d") {
        state.load_template(ProjectTemplate::FiveVsFiveCage, renderer);
        state.session.live_view = false;
        return reply(state.language, true, "Loaded Pro 3G/4G Halı Saha 3D Arena", "Pro 3G/4G Halı Saha 3B sahnesi yüklendi");
    }
    if (command == "apply_3g_turf_pbr") {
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
        const std::string id(pbr_preset_id(params.preset));
        renderer->device->upload_pbr_texture(id, generate_pbr_texture_set(params));
        state.services.pbr_texture_set_name = id;
        if (state.document.selected_entity) {
            if (Entity* e = state.document.scene.get(*state.document.selected_entity)) e->material.texture_id = id;
        }
        return reply(state.language, true, "Uploaded Pro 3G/4G Turf PBR to GPU", "Pro 3G/4G Sentetik Çim PBR GPU'ya yüklendi");
    }
    if (command == "audit_render_budget") {
        const RenderSettings* settings = renderer != nullptr ? renderer->settings : nullptr;
        float aspect = 16.0f / 9.0f;
        if (settings != nullptr && settings->viewport_height > 0) {
            aspect = static_cast<float>(settings->viewport_width) / static_cast<float>(settings->viewport_height);
        }
        const float scale = settings != nullptr ? settings->lod_bias : 1.0f;
        plugins.last_render_budget = audit_scene_render_budget(state.document.scene, state.services.assets, state.viewport.camera, aspect,
                                                               state.services.world_streamer.origin.origin, scale);
        const RenderBudgetReport& r = *plugins.last_render_budget;
        const std::string tail = std::string("[") + r.grade + "]: " + std::to_string(r.estimated_draw_calls) + " draw · " +
                                 std::to_string(r.estimated_triangles) + " tris · " + std::to_string(r.culled_entities) +
                                 " culled";
        return reply(state.language, true, "WebGPU Render Budget " + tail, "WebGPU Render Bütçesi " + tail);
    }
    if (auto answer = dispatch_arena_effect_command(state, renderer, command)) return answer;
    if (const jov::DirectorEntry* entry = jov::find_director_by(&jov::DirectorEntry::staging_command, command)) {
        const LabStaging* director = lab_staging(entry->lab.sub_tab);
        if (director == nullptr) return not_available(state.language, command);
        venue_guard(state, renderer, staging_venue(entry->venue));
        LabSet& labs = *state.labs;
        if (director->prepare != nullptr) director->prepare(labs);
        const std::string n = std::to_string(apply_staging_plan(state.document.scene, director->plan(labs)));
        const jov::ReplyTexts& staged = entry->staging.staged;
        return reply(state.language, true, std::string(staged.en) + n + " objs)", std::string(staged.tr) + n + " objs)");
    }
    return std::nullopt;
}

}  // namespace quor::editor
