/*
 * Builds the manifests of the built-in plugins and hands them to a PluginManager. Each builder
 * returns a PluginManifest by value, with its command rows copied out of string_view tables into
 * owned strings. At registration a small plugin object wraps the manifest, and register_native
 * asks it for a copy to keep in its record. Later merges and settings change that record, while
 * the wrapped manifest stays as built.
 */
#include "plugins/builtin_studio_plugins.h"
#include "engine/core/text_util.h"

#include <memory>
#include <string>
#include <utility>

#include "jov/rules/common/sample_names.h"

namespace quor {
namespace {

// The one native plugin class: pure declaration, every hook at its default.
class BuiltinDeclarativePlugin final : public IEnginePlugin {
public:
    explicit BuiltinDeclarativePlugin(PluginManifest manifest) : manifest_(std::move(manifest)) {}
    // Returns a copy, so a later set_setting on the manager's record does not reach manifest_.
    // Registering the same object again therefore brings back the values it was built with.
    PluginManifest manifest() const override { return manifest_; }

private:
    PluginManifest manifest_;
};

// The braces fill PluginCommandSpec by position, Turkish before English in each pair, so two
// swapped strings would still compile and show the wrong text. The category is shared by the whole
// table, and an empty table gives an empty list.
std::vector<PluginCommandSpec> builtin_command_specs(std::span<const BuiltinCommandText> rows, std::string_view category) {
    std::vector<PluginCommandSpec> specs;
    specs.reserve(rows.size());
    for (const auto& row : rows) {
        specs.push_back({std::string(row.id), std::string(row.title_tr), std::string(row.title_en),
                         std::string(row.description_tr), std::string(row.description_en), std::string(category)});
    }
    return specs;
}

}  // namespace

PluginManifest builtin_game_manager_manifest() {
    PluginManifest m;
    // A project manifest with the same id is merged into this record instead of adding one, and
    // saved state is matched by id, so changing it would leave earlier saved settings unapplied.
    m.id = kGameManagerPluginId;
    m.name = "QuorJOV 2027 Game Manager";
    m.version = "4.119.0";
    m.author = "Marlowind";
    m.description_tr =
        "QuorJOV (JOV 2027) oyununu stüdyo içinde canlı yönetme, grafik/saha profilleri, Top Sürme V4-V34, Taktik V3, "
        "Halı Saha/Stadyum başlatıcı, canlı telemetri ve TS/C++/WASM derleme-test kokpiti.";
    m.description_en =
        "In-studio live management for QuorJOV (JOV 2027): graphics & turf presets, Dribbling V4-V34, Tactics V3, "
        "Stadium/Halı Saha launcher, live telemetry bridge, and TS/C++/WASM build & test cockpit.";
    m.category = PluginCategory::GameModule;
    // tick_enabled tests this mask with a bitwise and; a merged project manifest can add bits but
    // not clear them.
    m.capabilities = 0x15F;
    m.studio_tabs = {"jov_game_manager", "jov_modular_lab", "jov_bridge"};
    // The names become query values, so they are percent-encoded: a raw & inside a club name would
    // end the home value and start another parameter.
    const std::string derby = "index.html#game?home=" + quor::detail::percent_encode(jov::kSampleClubName) +
                              "&away=" + quor::detail::percent_encode(jov::kManagerLabClubName) + "&skip=1";
    // A project manifest that brings routes of its own replaces this whole list, so it has to
    // repeat the entries it wants to keep.
    m.routes = {
        {"menu", "Ana Menü", "Main Menu", "index.html#menu", "modes"},
        {"career", "Kariyer", "Career", "index.html#career", "modes"},
        {"football_life", "Zuzadere Vivi", "Zuzadere Vivi", "index.html#football-life", "modes"},
        {"stadium_derby", "Stadyum Derbi", "Stadium Derby", derby, "modes"},
        {"hali_saha_5v5", "Halı Saha 5v5", "Turf Court 5v5", "index.html#game?street=1&venue=turf-court&size=5", "modes"},
        {"hali_saha_7v7", "Halı Saha 7v7", "Turf Court 7v7", "index.html#game?street=1&venue=turf-court&size=7", "modes"},
        {"char_studio", "Karakter Stüdyosu", "Character Studio", "character-studio.html", "labs"},
        {"anim_editor", "C++ Animasyon Editörü", "C++ Anim Editor", "cppanimedit.html", "labs"},
        {"choreo_editor", "Koreografi Editörü", "Choreo Editor", "choreoedit.html", "labs"},
        {"moment_viewer", "An / Tekrar Görüntüleyici", "Moment Viewer", "moment.html", "labs"},
    };
    m.commands = builtin_command_specs(builtin_game_manager_commands(), "JOV Plugin");
    // Values are text, flags and numbers included, because get_setting returns strings. A merged
    // project manifest can add keys but not replace these values; set_setting can.
    m.settings = {{"default_graphics_profile", "broadcast120"},
                  {"default_render_style", "broadcast2027"},
                  {"default_venue", "stadium"},
                  {"auto_sync_live_game", "true"}};
    // Without this flag clear_external_project_plugins would drop the record together with the
    // project's own plugins.
    m.builtin = true;
    return m;
}

PluginManifest builtin_arena_builder_manifest() {
    PluginManifest m;
    m.id = kArenaBuilderPluginId;
    m.name = "Pro Football & Halı Saha 3D Builder";
    m.version = "1.50.0";
    m.author = "Marlowind";
    m.description_tr =
        "JOV Wave 48-67'den portlanan 32-öğeli 3B Stadyum Mimarı (2. kat tribün/çatı/LED/4 köşe maskot), 4-stilli 3B "
        "Yayın Stinger perdesi, 4-katlı 33 odalı 3B Kulüp Tesisi Kampüsü, 14-desen PBR forma atölyesi, 32-panelli kesik "
        "ikosahedron 3B maç topu, 15 antrenman parkuru, Pro 3G/4G Halı Saha (44x24m), 12 biçme desenli GPU PBR çim, 3B "
        "Spring-Mass kale ağı, GPU Tribün Tifo/Meksika Dalgası, Stadyum PA SFX ve 13-modlu Tele Yayın kamerası.";
    m.description_en =
        "Generates 32-item 3D Stadium Architect upgrades (Tier-2 stands/roofs/LED boards/4 corner mascots), 4-variant "
        "3D Broadcast Stinger curtains, 4-story 33-room 3D Club Facility Campus, 14-pattern PBR team kits, 32-panel "
        "truncated icosahedron 3D match balls, 15 training drill courses, native WebGPU Pro 3G/4G Halı Saha arenas, "
        "12-pattern GPU PBR turf, 3D Spring-Mass cloth goal nets, GPU Crowd Tifo/Mexican Wave, Stadium PA SFX & "
        "13-mode Broadcast Camera.";
    m.category = PluginCategory::WorldGen;
    m.capabilities = 0x0C4;
    m.commands = builtin_command_specs(builtin_arena_commands(), "Arena Builder");
    m.settings = {{"hali_saha_format", "5v5"}, {"turf_roll_stripe_contrast", "0.14"}};
    m.builtin = true;
    return m;
}

PluginManifest builtin_articulation_manifest() {
    PluginManifest m;
    m.id = kArticulationPluginId;
    m.name = "Humanoid Secondary Articulation Rig";
    m.version = "1.3.0";
    m.author = "Marlowind";
    m.description_tr =
        "JOV Wave 48-55 ikincil sunum rigini ve çok-fazlı koreografi zaman çizelgesini tüm 3B WebGPU karakterlere "
        "uygular: sprint eğimi, viraj yatışı, canlı nefes, kaleci duruşu, top takibi ve seremoni oynatıcı.";
    m.description_en =
        "Applies JOV Wave 48-55 secondary presentation articulation and multi-phase choreography playback to all 3D "
        "WebGPU characters: sprint lean, cornering bank, breathing, GK guard, look-at & ceremonies.";
    m.category = PluginCategory::Gameplay;
    m.capabilities = 0x160;
    m.commands = builtin_command_specs(builtin_rig_commands(), "Rig Plugin");
    m.settings = {{"intensity", "1.0"}, {"ball_tracking", "true"}, {"idle_breathing", "true"}};
    m.builtin = true;
    return m;
}

void register_builtin_studio_plugins(PluginManager& manager) {
    // New records are appended, so this order is also the order of ticks. A second run replaces
    // objects and manifests in place, which resets settings to the defaults above but keeps each
    // record's enabled flag, although true is passed here.
    manager.register_native(std::make_shared<BuiltinDeclarativePlugin>(builtin_game_manager_manifest()), true);
    manager.register_native(std::make_shared<BuiltinDeclarativePlugin>(builtin_arena_builder_manifest()), true);
    manager.register_native(std::make_shared<BuiltinDeclarativePlugin>(builtin_articulation_manifest()), true);
}

}  // namespace quor
