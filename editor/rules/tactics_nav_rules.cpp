/*
 * Turns simulator, grid, inventory and network figures into display strings and heat-map drawing,
 * and carries out the tab's button actions on the objects passed in. The functions keep no state
 * of their own: the match lives in FootballFeatures, the navigation grid, sound and toasts in
 * StudioServices, the agents in the document's scene. Most actions change the data first and
 * report with a toast last. Agent routes depend on the grid, so a route is searched again after a
 * bake, after an agent is added or woken, and after a goal edit on a baked grid.
 */
#include "editor/rules/tactics_nav_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "editor/rules/palette_operations.h"
#include "editor/document/studio_document.h"
#include "editor/draw_kit/draw_sink.h"
#include "editor/features/football_features.h"
#include "editor/services/studio_gameplay.h"
#include "editor/services/studio_services.h"
#include "editor/views/viewport_view.h"
#include "engine/audio/sfx.h"
#include "engine/gameplay/inventory.h"
#include "engine/gameplay/navigation.h"
#include "engine/gameplay/net_snapshot.h"
#include "jov/match/match_analytics.h"
#include "jov/match/tactics_simulator.h"

namespace quor::editor {
namespace {

using NavText = TacticsNavText;
// In SupplyCrateDone the Turkish literal is split after \xBC because a hex escape takes in every
// hex digit that follows, and the "c" of the next letters would become part of it. InventoryTitle
// is a printf pattern, so each language must keep two %u, units first and credits second.
constexpr auto kTacticsNavTexts = text_table<TacticsNavText>({
    {NavText::Title, "JOV 2027 Tactical Formations & Match Engine", "JOV 2027 Taktik Formasyon & Ak\xC4\xB1ll\xC4\xB1 Ma\xC3\xA7 Motoru"},
    {NavText::LiveMatch, "Live Tactical Match (11v11)", "Canl\xC4\xB1 Taktik Sim\xC3\xBClasyon (11v11)"},
    {NavText::VarOverlay, "3D VAR Offside & Pass Arrows", "3D VAR Ofsayt & Pas Oku"},
    {NavText::FreshSubs, "Fresh Subs (100%)", "Taze Yedekler (100%)"},
    {NavText::FreshSubsDone, "Fresh Tactical Subs -> 100% Squad Stamina!",
     "5 Taze Oyuncu De\xC4\x9Fi\xC5\x9Fikli\xC4\x9Fi -> %100 Dayan\xC4\xB1kl\xC4\xB1l\xC4\xB1k!"},
    {NavText::Heatmap, "3D Pitch Heatmap", "3B Saha Is\xC4\xB1 Haritas\xC4\xB1"},
    {NavText::PlayerNumbers, "3D Player Numbers (#1-11)", "3B Forma No (#1-11)"},
    {NavText::MotionTrails, "3D Motion Trails", "3B Hareket \xC4\xB0zi"},
    {NavText::Commentary, "Live Commentary", "Canl\xC4\xB1 Spiker Band\xC4\xB1"},
    {NavText::NavTitle, "NavGrid2D A* Pathfinding & Trigger Volumes", "NavGrid2D A* Yol Bulma & Tetikleme Hacimleri"},
    {NavText::Bake, "Bake NavGrid2D (Scan Obstacles)", "NavGrid2D F\xC4\xB1r\xC4\xB1nla (Engelleri Tara)"},
    {NavText::DynamicWeather, "Dynamic Weather", "Dinamik Hava"},
    {NavText::StartQuest, "+ Start Quest", "+ G\xC3\xB6rev Ba\xC5\x9Flat"},
    {NavText::AddAgent, "Add NavAgent & Find Path", "Se\xC3\xA7iliye NavAgent Ekle / Rota Bul"},
    {NavText::SelectFirst, "Select an entity first!", "\xC3\x96nce bir entity se\xC3\xA7in!"},
    {NavText::SupplyCrate, "+ Supply Crate", "+ \xC4\xB0kmal Sand\xC4\xB1\xC4\x9F\xC4\xB1"},
    {NavText::SupplyCrateDone, "Added +1 Repair Kit & +1 Nitro Cell", "+1 Tamir Kiti & +1 Nitro H\xC3\xBC" "cresi eklendi"},
    {NavText::InventoryEmpty, "(Empty \xE2\x80\x94 loot destructibles or complete dialogues)",
     "(Bo\xC5\x9F \xE2\x80\x94 k\xC4\xB1r\xC4\xB1labilir sand\xC4\xB1k veya diyalogla kazan\xC4\xB1l\xC4\xB1r)"},
    {NavText::NotBaked, "Not baked yet", "Not baked yet"},
    {NavText::InventoryTitle, "Inventory (%u items | %u credits)", "Envanter (%u adet | %u kredi)"},
});

// Patterns may come from the text table at run time, so the argument types must be matched to the
// placeholders by hand. Output beyond 255 bytes is cut, not overrun.
template <typename... Args>
std::string tactics_tab_format(const char* pattern, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

double as_double(float v) { return static_cast<double>(v); }

// The clamp comes before the scaling, so with scales up to 255 the cast stays within a byte. The
// cast drops the fraction: scale 235 at 0.5 gives 117.5, stored as 117.
std::uint8_t heat_channel(float scale, float v) { return static_cast<std::uint8_t>(scale * std::clamp(v, 0.0f, 1.0f)); }

constexpr float kHeatThreshold = 0.08f;

}  // namespace

std::string_view tactics_nav_text(TacticsNavText key, Language language) { return kTacticsNavTexts(key, language); }

// Passes and shots come from the overlay, xG and possession from the analytics, each pair home
// first. Possession is rounded to whole per cent, so 54.6 shows as 55%.
std::string match_stats_line(const jov::JovTacticsSimulator& sim) {
    const jov::JovTacticalOverlay& o = sim.overlay;
    const jov::JovMatchAnalytics& a = sim.analytics;
    return tactics_tab_format("Passes: %u - %u | Shots: %u - %u | xG: %.2f - %.2f | Poss: %.0f%% - %.0f%%", o.home_passes,
                  o.away_passes, o.home_shots, o.away_shots, as_double(a.home_xg), as_double(a.away_xg), as_double(a.home_possession_pct()),
                  as_double(a.away_possession_pct()));
}

std::string stamina_line(const jov::JovTacticsSimulator& sim) {
    return tactics_tab_format("Stamina: Home %.0f%% | Away %.0f%%", as_double(sim.team_avg_stamina_pct(true)), as_double(sim.team_avg_stamina_pct(false)));
}

// An empty dimension is what counts as not baked here. The casts give the two counts the exact
// type %llu expects.
std::string nav_grid_line(const NavGrid2D& grid, Language language) {
    if (grid.width < 1 || grid.height < 1) return std::string(tactics_nav_text(NavText::NotBaked, language));
    return tactics_tab_format("%dx%d | Obstacles: %llu | Blocked: %llu", grid.width, grid.height,
                  static_cast<unsigned long long>(grid.last_report.obstacles),
                  static_cast<unsigned long long>(grid.last_report.blocked_cells));
}

// Passing data() as a C string works because the table's texts are null-terminated literals.
std::string inventory_title(std::uint32_t units, std::uint32_t credits, Language language) {
    return tactics_tab_format(kTacticsNavTexts(NavText::InventoryTitle, language).data(), units, credits);
}

// The name is written first, so a cut takes the end of the id before it touches the name. With
// quantity 2 and id "repair_kit" the tail takes 19 bytes, which leaves 76 for the name.
std::string inventory_button_label(const InventoryItem& item, Language language) {
    const std::string& name = is_turkish(language) ? item.name_tr : item.name_en;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s x%u##use_%s", name.c_str(), item.quantity, item.id.c_str());
    return buffer;
}

// 30 bytes sent against 120 for a full packet gives a ratio of 0.25 and 75% saved. A delta larger
// than the full packet gives a ratio above 1, which is held to 0%.
float net_sync_saved_pct(const NetSnapshotPacker& packer) {
    if (packer.last_full_bytes == 0) return 0.0f;
    const float ratio = static_cast<float>(packer.last_bytes) / static_cast<float>(packer.last_full_bytes);
    return std::max(0.0f, 1.0f - ratio) * 100.0f;
}

// Heat 0 gives (0, 0, 240), 0.5 gives (255, 235, 24), a yellow, and 1 gives (255, 0, 0). Red is
// full from 0.5 up, green peaks there and falls off to both sides, and blue runs out at about
// 0.56.
HeatCellColour heat_panel_colour(float h) {
    return HeatCellColour{heat_channel(255.0f, 2.0f * h), heat_channel(235.0f, 1.0f - 2.0f * std::fabs(h - 0.5f)),
                          heat_channel(240.0f, 1.0f - 1.8f * h), 195};
}

void draw_heat_panel(DrawSink& sink, Vec2 o, const jov::JovMatchAnalytics& analytics) {
    const Vec2 size = kHeatPanelSize;
    sink.rect_filled(o, Vec2{o.x + size.x, o.y + size.y}, Rgba8{10, 32, 22, 240}, 4.0f);
    // Cell size follows from the panel size and the analytics grid, so a different number of rows
    // or columns still fills the panel.
    const Vec2 cell{size.x / static_cast<float>(jov::kJovHeatColumns), size.y / static_cast<float>(jov::kJovHeatRows)};
    for (int r = 0; r < jov::kJovHeatRows; ++r) {
        for (int c = 0; c < jov::kJovHeatColumns; ++c) {
            const float h = analytics.normalized_heat(c, r);
            // The negated test also skips NaN, which compares false with everything; the clamp in
            // heat_channel would let it through to the byte cast.
            if (!(h >= kHeatThreshold)) continue;
            const Vec2 min{o.x + static_cast<float>(c) * cell.x, o.y + static_cast<float>(r) * cell.y};
            const HeatCellColour k = heat_panel_colour(h);
            // The half pixel closes the seams between neighbouring cells.
            sink.rect_filled(min, Vec2{min.x + cell.x + 0.5f, min.y + cell.y + 0.5f}, Rgba8{k.r, k.g, k.b, k.a}, 0.0f);
        }
    }
    // Outline and halfway line are drawn after the cells so that the fills do not cover them,
    // including the half pixel by which the last row and column reach past the panel edge.
    sink.rect(o, Vec2{o.x + size.x, o.y + size.y}, Rgba8{90, 210, 145, 180}, 4.0f, 1.0f);
    sink.line(Vec2{o.x + size.x / 2.0f, o.y}, Vec2{o.x + size.x / 2.0f, o.y + size.y}, Rgba8{255, 255, 255, 100}, 1.0f);
}

// The conditional yields the chosen side's field itself, so the assignment writes straight into
// the simulator. The value is stored as given, without a range check, so callers must keep to the
// valid formations.
void choose_formation(FootballFeatures& features, StudioServices& services, bool home, std::uint8_t formation) {
    (home ? features.tactics_sim.home_formation : features.tactics_sim.away_formation) = formation;
    const std::string label(jov::jov_formation_label(formation));
    features.commentary.record_formation_change(features.match_clock, home, label);
    services.log.toast((home ? "Home -> " : "Away -> ") + label);
}

void choose_mentality(FootballFeatures& features, StudioServices& services, bool home, std::uint8_t mentality) {
    (home ? features.tactics_sim.home_mentality : features.tactics_sim.away_mentality) = mentality;
    services.log.toast((home ? "Home Mentality -> " : "Away Mentality -> ") + std::string(jov::jov_mentality_label(mentality)));
}

// Clock and score sit beside the simulator in FootballFeatures, so they are cleared here in
// addition to the simulator's own reset. Formations, mentalities and commentary entries are not
// touched directly here.
void kickoff_reset(FootballFeatures& features, StudioServices& services) {
    features.tactics_sim.reset_kickoff(0, 0);
    features.match_clock = 0.0;
    features.match_score.home = 0;
    features.match_score.away = 0;
    services.log.toast("Match reset to Kickoff 0 - 0");
}

void fresh_subs(FootballFeatures& features, StudioServices& services, Language language) {
    features.tactics_sim.restore_fresh_subs();
    services.audio.play_preset(SfxPreset::GlassUiClick, 0.75f);
    services.log.toast(std::string(tactics_nav_text(NavText::FreshSubsDone, language)));
}

bool export_tab_match_analytics(FootballFeatures& features, StudioServices& services, ProjectSession& session) {
    return export_match_analytics_json(features, services, session, "JOV Analytics JSON saved: jov2027_match_report.json");
}

// The event count is read before the export runs, so the toast gives the number of entries at the
// time of the call.
bool export_tab_commentary_log(FootballFeatures& features, StudioServices& services, ProjectSession& session) {
    return export_commentary_json(features, services, session, "JOV Commentary Log JSON saved (" + std::to_string(features.commentary.entries.size()) + " events)");
}

void reroute_nav_agent(const NavGrid2D& grid, Entity& e) {
    if (!e.nav_agent) return;
    NavAgentComponent& agent = *e.nav_agent;
    agent.path = grid.find_path(e.transform.position, agent.goal);
    // The search starts at the entity's own position, so index 1 heads for the next point instead
    // of the start. With 5 waypoints the index is 1; with one or none it is 0, and for an empty
    // path that index refers to no waypoint.
    agent.path_index = agent.path.size() > 1 ? 1 : 0;
}

// The bake must come before the loop, because the routes are searched on services.nav_grid.
// Inactive agents are routed again too, and entities without an agent are passed over.
void bake_nav_grid_and_reroute(StudioDocument& document, StudioServices& services, ViewportView& viewport) {
    const NavBakeReport report = bake_studio_nav_grid(document, services, viewport);
    for (Entity& e : document.scene.entities) reroute_nav_agent(services.nav_grid, e);
    services.log.toast("NavGrid2D baked: " + std::to_string(report.width) + "x" + std::to_string(report.height) + " (" +
            std::to_string(report.obstacles) + " obstacles)");
}

bool add_nav_agent_and_route(StudioDocument& document, StudioServices& services, ViewportView& viewport, Language language) {
    // This runs before the selection is checked, so a call that returns false can still have baked
    // the grid.
    if (!services.nav_grid.baked()) bake_studio_nav_grid(document, services, viewport);
    if (!document.selected_entity) {
        services.log.toast(std::string(tactics_nav_text(NavText::SelectFirst, language)));
        return false;
    }
    // The selected id may no longer belong to an entity in the scene. Both checks come before the
    // change scope, so a refused call never opens one.
    if (document.scene.get(*document.selected_entity) == nullptr) return false;
    const SceneChangeScope change(document);
    // Looked up again once the scope exists, so the reference does not rely on a pointer taken
    // before it was built.
    Entity& e = *document.scene.get(*document.selected_entity);
    if (!e.nav_agent) {
        const DVec3 p = e.transform.position;
        NavAgentComponent agent;
        // An entity at (10, 0, 5) gets the goal (36, 0, -13). These defaults apply only to a new
        // agent; an existing one keeps its goal, speed and other settings and is just activated
        // and routed again.
        agent.goal = DVec3{p.x + 26.0, p.y, p.z - 18.0};
        agent.start_anchor = p;
        agent.speed_mps = 7.5f;
        agent.arrival_radius_m = 1.35f;
        agent.loop_patrol = true;
        e.nav_agent = std::move(agent);
    }
    e.nav_agent->active = true;
    reroute_nav_agent(services.nav_grid, e);
    viewport.show_debug_gizmos = true;
    // The count can be 0 when no route was found. The function still returns true, which means the
    // agent is in place, not that it has a path.
    services.log.toast("A* Path: " + std::to_string(e.nav_agent->path.size()) + " smoothed waypoints");
    return true;
}

// On a grid that was never baked only the goal changes and the old path stays;
// bake_nav_grid_and_reroute later routes to the new goal.
void set_nav_agent_goal(const NavGrid2D& grid, Entity& e, float x, float z) {
    if (!e.nav_agent) return;
    e.nav_agent->goal.x = static_cast<double>(x);
    e.nav_agent->goal.z = static_cast<double>(z);
    if (grid.baked()) reroute_nav_agent(grid, e);
}

// Kind 0 and kinds above 13 are stored as well but leave the terrain mode as it was, so going back
// to 0 does not restore a sculpt mode turned off earlier.
void choose_level_stamp(ViewportView& view, std::uint8_t kind) {
    view.level_brush = kind;
    if (kind >= 1 && kind <= 13) view.terrain_brush.mode = TerrainBrushMode::Off;
}

// The toast text names the amounts in both languages, so a change to the quantities here needs the
// SupplyCrateDone texts changed with it.
void grant_supply_crate(StudioServices& services, StudioGameplay& gameplay, Language language) {
    gameplay.inventory.grant_catalog_item("repair_kit", 1);
    gameplay.inventory.grant_catalog_item("nitro_cell", 1);
    services.audio.play_preset(SfxPreset::GlassUiClick, 0.75f);
    services.log.toast(std::string(tactics_nav_text(NavText::SupplyCrateDone, language)));
}

}  // namespace quor::editor
