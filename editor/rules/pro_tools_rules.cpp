/*
 * Carries out the Pro Tools tab's actions as free functions over state the caller passes in; only
 * constant tables live here. The proximity path runs from run_proximity_scan, which fills an empty
 * grid and queries it, through scan_rows, which turns hits into text, to focus_scan_hit, which
 * takes the id of a row. The scene comparison works on two document fields, the snapshot and the
 * report, and a capture has to come before a live diff. A purchase recomputes the player's limits
 * from the economy's tiers instead of adding to the old values. Many actions end in a toast, while
 * the line and label builders only format what they are given.
 */
#include "editor/rules/pro_tools_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "editor/rules/palette_operations.h"
#include "editor/document/studio_document.h"
#include "editor/draw_kit/draw_sink.h"
#include "editor/features/football_features.h"
#include "editor/rules/viewport_interaction.h"
#include "editor/services/studio_folders.h"
#include "editor/services/studio_gameplay.h"
#include "editor/services/studio_services.h"
#include "engine/audio/sfx.h"
#include "engine/core/atomic_file.h"
#include "engine/core/input_map.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/loot_table.h"
#include "engine/gameplay/player_economy.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tools.h"
#include "engine/scene/spatial_hash.h"
#include "jov/match/match_analytics.h"
#include "jov/match/tactics_simulator.h"

namespace quor::editor {
namespace {

using ProKey = ProToolsText;
// Non-ASCII letters are UTF-8 bytes written as hex escapes. A hex escape swallows every hex digit
// after it, so a literal is split where the next letter is one of a to f, as in "\xB1" "c";
// written as one literal, the c would become part of the escape.
constexpr auto kProToolsTexts = text_table<ProToolsText>({
    {ProKey::InputTitle, "Action Input Remapping & Profiles (QUORINPUT1)",
     "Girdi E\xC5\x9Fleme & Profil Sistemi (QUORINPUT1)"},
    {ProKey::ExportJson, "Export JSON", "JSON Kaydet"},
    {ProKey::ColumnAction, "Action", "Eylem"},
    {ProKey::ScannerTitle, "SpatialHashGrid 3D Proximity Scanner (O(1))",
     "SpatialHashGrid 3B Yak\xC4\xB1nl\xC4\xB1k Taray\xC4\xB1" "c\xC4\xB1s\xC4\xB1 (O(1))"},
    {ProKey::RebuildIndex, "Rebuild Index", "\xC4\xB0ndeksi Yenile"},
    {ProKey::NoHits, "No entities within scan radius.", "Yar\xC4\xB1\xC3\xA7" "ap i\xC3\xA7inde varl\xC4\xB1k yok."},
    {ProKey::KitTitle, "JOV 2027 1-Click Gameplans & 3D Architecture Kit",
     "JOV 2027 Tek-T\xC4\xB1k Taktik Planlar\xC4\xB1 & Yeni 3B Mimari"},
    {ProKey::MomentumTitle, "JOV Match Momentum (Home / Away)", "JOV Ma\xC3\xA7 Momentumu (Ev / Dep)"},
    {ProKey::ShopTitle, "Player Upgrade Shop (QUORECON1)", "Y\xC3\xBCkseltme Ma\xC4\x9F" "azas\xC4\xB1 (QUORECON1)"},
    {ProKey::RollLoot, "Roll Loot Drop", "Ganimet \xC3\x87" "ek (Roll)"},
    {ProKey::NotEnoughCredits, "Not enough credits \xE2\x80\x94 clear waves or collect loot!",
     "Yetersiz kredi \xE2\x80\x94 dalga temizle veya ganimet topla!"},
    {ProKey::DiffTitle, "Scene Diff & Snapshot Inspector (QUORDIFF1)", "Sahne Fark\xC4\xB1 & Anl\xC4\xB1k G\xC3\xB6r\xC3\xBCnt\xC3\xBC (QUORDIFF1)"},
    {ProKey::CaptureSnapshot, "Capture Snapshot", "Anl\xC4\xB1k G\xC3\xB6r\xC3\xBCnt\xC3\xBC Al"},
    {ProKey::DiffLive, "Diff Live vs Snapshot", "Canl\xC4\xB1yla Kar\xC5\x9F\xC4\xB1la\xC5\x9Ft\xC4\xB1r"},
    {ProKey::CaptureFirst, "Capture a baseline snapshot first.", "\xC3\x96nce Anl\xC4\xB1k G\xC3\xB6r\xC3\xBCnt\xC3\xBC al\xC4\xB1n."},
    {ProKey::DiffHint, "Capture a snapshot to diff live edits.",
     "Kar\xC5\x9F\xC4\xB1la\xC5\x9Ft\xC4\xB1rma i\xC3\xA7in \xC3\xB6nce anl\xC4\xB1k g\xC3\xB6r\xC3\xBCnt\xC3\xBC al\xC4\xB1n."},
});

// Shared by the capture and the live comparison, so both reports are measured with the same
// tolerance.
constexpr double kSceneDiffTolerance = 0.02;

constexpr const char* kInputProfileFile = "input_profile.quorinput.json";
// Limits the rows shown, not the hits found; scan_stats_line gets its hit count separately.
constexpr std::size_t kScanRowLimit = 8;

}  // namespace

std::string_view pro_tools_text(ProToolsText key, Language language) { return kProToolsTexts(key, language); }

void apply_input_preset(StudioServices& services, InputPreset preset) {
    services.input_map.apply_preset(preset);
    services.audio.play_preset(SfxPreset::GlassUiClick, 0.7f);
    services.log.toast("InputMap -> " + std::string(input_preset_label(preset)));
}

// Returns the bare file name without a folder; export_input_profile joins the same constant to
// default_projects_dir().
std::string input_profile_path_name() { return kInputProfileFile; }

bool export_input_profile(StudioServices& services) {
    const std::filesystem::path path = default_projects_dir() / kInputProfileFile;
    std::string error;
    // The write's result decides the return value, and the error text is read only when it failed.
    if (!atomic_write_text(path, services.input_map.to_json_pretty(), &error)) {
        services.log.toast("Input export error: " + error);
        return false;
    }
    std::string saved = "Saved QUORINPUT1 -> ";
    saved += kInputProfileFile;
    services.log.toast(saved);
    return true;
}

std::string_view scan_tag_filter(std::int32_t index) {
    // The index is clamped before it is used, so -3 becomes 0 and gives the empty filter, while 9
    // becomes 5 and gives "Light". The view returned for 1 to 5 refers to constant data and stays
    // valid.
    const auto i = static_cast<std::size_t>(std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(kScanTags.size()) - 1));
    return i == 0 ? std::string_view{} : kScanTags[i];
}

// Rebuilds whatever the grid already holds. run_proximity_scan keeps a filled grid, so this is the
// call that brings it up to date after the scene has changed.
void rebuild_spatial_index(StudioDocument& document, StudioServices& services) {
    const SpatialHashStats stats = services.spatial_grid.rebuild(document.scene);
    services.log.toast("SpatialHashGrid: " + std::to_string(stats.indexed) + " entities in " + std::to_string(stats.cells) + " cells");
}

std::vector<SpatialHit> run_proximity_scan(SpatialHashGrid& grid, const Scene& scene, const DVec3& centre, float radius,
                                           std::int32_t tag_index) {
    // Only an empty grid is built here, so repeated scans reuse the index. The second test spares
    // an empty scene a pointless rebuild on each scan. An index that is reused can be older than
    // the scene, which is why scan_rows looks every id up again.
    if (grid.stats().indexed == 0 && !scene.entities.empty()) grid.rebuild(scene);
    return grid.query_radius(scene, centre, radius, scan_tag_filter(tag_index));
}

std::string scan_stats_line(const SpatialHashStats& stats, std::size_t hits) {
    char buffer[160];
    // The casts make each argument match %zu whatever integer type the stats fields have; a
    // variadic call would not convert them.
    std::snprintf(buffer, sizeof buffer, "Indexed: %zu | Cells: %zu | MaxBucket: %zu | Hits: %zu",
                  static_cast<std::size_t>(stats.indexed), static_cast<std::size_t>(stats.cells),
                  static_cast<std::size_t>(stats.max_bucket), hits);
    return buffer;
}

std::vector<ScanRow> scan_rows(std::span<const SpatialHit> hits, const Scene& scene) {
    std::vector<ScanRow> rows;
    for (const SpatialHit& hit : hits) {
        // The limit counts finished rows, not hits examined. With ten hits of which the first two
        // are deleted, hits three to ten still give eight rows.
        if (rows.size() >= kScanRowLimit) break;
        const Entity* e = scene.get(hit.id);
        if (e == nullptr) continue;  // deleted since the index was built
        char buffer[160];
        // snprintf cuts a long name or tag to fit the buffer, terminator included. The id is cast
        // because %llu needs exactly that type, and a distance of 12.34 prints as "12.3m".
        std::snprintf(buffer, sizeof buffer, "#%llu %s [%s] \xE2\x80\x94 %.1fm", static_cast<unsigned long long>(hit.id),
                      e->name.c_str(), e->tag.c_str(), static_cast<double>(hit.distance));
        rows.push_back(ScanRow{hit.id, buffer});
    }
    return rows;
}

void focus_scan_hit(StudioDocument& document, StudioServices& services, ViewportView& viewport, std::uint64_t id) {
    // The selection has to come first: focus_selected_entity gets no id and works on whatever the
    // document has selected.
    select_single(document, id);
    focus_selected_entity(document, viewport, services);
}

void apply_home_gameplan(FootballFeatures& features, StudioServices& services, Language language, std::uint8_t preset) {
    features.tactics_sim.apply_tactical_preset(true, preset);
    // One label in the chosen language serves both the commentary entry and the toast, so the two
    // name the gameplan alike.
    const std::string label(jov::jov_tactical_preset_label(preset, is_turkish(language)));
    features.commentary.record_formation_change(features.match_clock, true, label);
    services.audio.play_preset(SfxPreset::GlassUiClick, 0.75f);
    services.log.toast("JOV Home Gameplan -> " + label);
}

const std::array<ArchitectureProp, 4>& architecture_props() {
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid for later frames. The array size is part of the return type, so adding a prop means
    // changing it in the header too.
    static const std::array<ArchitectureProp, 4> kProps = {{
        {"+ Broadcast Watchtower", "+ Yay\xC4\xB1n & G\xC3\xB6zetleme Kulesi", "watchtower", false},
        {"+ VTOL Drone Pad", "+ VTOL Drone Pisti", "drone_pad", false},
        {"+ Floodlight Tower", "+ Stadyum Projekt\xC3\xB6r\xC3\xBC", "floodlight_tower", true},
        {"+ Racing Finish Gantry", "+ Yar\xC4\xB1\xC5\x9F Biti\xC5\x9F Tak\xC4\xB1", "neon_archway", false},
    }};
    return kProps;
}

float momentum_bar_step(float width, std::size_t samples) {
    // Counting at least 12 samples keeps a few early bars from stretching across the chart and
    // also rules out a division by zero. At width 240, 3 samples give a step of 20 and 60 samples
    // a step of 4; 240 samples would give 1, which is raised to 2.
    return std::max(width / static_cast<float>(std::max<std::size_t>(samples, 12)), 2.0f);
}

void draw_momentum_chart(DrawSink& sink, Vec2 p, float w, std::span<const jov::JovMomentumSample> samples) {
    // Bars grow from this line. Half the box is 17 and a full bar 14.96, so about 2 units stay
    // free above and below. The box is drawn first, then the line, then the bars, so that each
    // lies over the one before.
    const float middle = p.y + kMomentumChartHeight / 2.0f;
    sink.rect_filled(p, Vec2{p.x + w, p.y + kMomentumChartHeight}, Rgba8{12, 20, 32, 210}, 4.0f);
    sink.line(Vec2{p.x, middle}, Vec2{p.x + w, middle}, Rgba8{110, 130, 155, 130}, 1.0f);
    const float step = momentum_bar_step(w, samples.size());
    // Two units of the step are left as a gap, one of them before the bar through the + 1.0f
    // below. At the smallest step of 2 the width would be zero, so it is held at 1.5.
    const float bar = std::max(step - 2.0f, 1.5f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float raw = samples[i].balance;
        // NaN needs its own test because its comparisons are all false and std::clamp would hand
        // it straight through. It counts as balance 0 and gives a bar of no height. A balance of
        // -0.5 gives a bar 7.48 high below the line.
        const float v = std::isnan(raw) ? 0.0f : std::clamp(raw, -1.0f, 1.0f);
        const float height = kMomentumBarMax * std::fabs(v);
        const float left = p.x + static_cast<float>(i) * step + 1.0f;
        if (v >= 0.0f) {
            sink.rect_filled(Vec2{left, middle - height}, Vec2{left + bar, middle}, Rgba8{56, 218, 255, 220}, 0.0f);
        } else {
            sink.rect_filled(Vec2{left, middle}, Vec2{left + bar, middle + height}, Rgba8{255, 102, 86, 220}, 0.0f);
        }
    }
}

std::string shop_title(std::uint32_t credits, Language language) {
    return std::string(pro_tools_text(ProKey::ShopTitle, language)) + " \xE2\x80\x94 " + std::to_string(credits) + " CR";
}

void roll_shop_loot(StudioServices& services, StudioGameplay& gameplay) {
    // This call both rolls the drop and grants it; the lines after it only report what came back,
    // so nothing may be credited again here.
    const LootDropEntry drop = roll_and_grant_loot(gameplay);
    services.audio.play_preset(SfxPreset::MissionPassed, 0.7f);
    services.log.toast("[" + std::string(loot_rarity_word(drop.rarity)) + "] +" + std::to_string(drop.quantity) + " " + drop.item_id +
            " (+" + std::to_string(drop.credits) + " CR)");
}

std::string upgrade_button_label(const PlayerEconomy& economy, UpgradeKind kind, Language language) {
    const std::string label = upgrade_kind_label(kind, is_turkish(language));
    const std::uint32_t cost = economy.next_upgrade_cost(kind);
    char buffer[128];
    // A next cost of 0 stands for the top tier, the same convention buy_upgrade relies on. The 5
    // in the other label is fixed text and is not read from the economy.
    if (cost == 0) {
        std::snprintf(buffer, sizeof buffer, "%s [MAX]", label.c_str());
    } else {
        std::snprintf(buffer, sizeof buffer, "%s [Lv %u/5] \xE2\x80\x94 %u CR", label.c_str(),
                      static_cast<unsigned>(economy.tier(kind)), cost);
    }
    return buffer;
}

UpgradeOutcome buy_upgrade(StudioServices& services, StudioGameplay& gameplay, Language language, UpgradeKind kind) {
    PlayerEconomy& economy = gameplay.economy;
    // The purchase is tried first and the reason for a refusal is worked out afterwards: a next
    // cost of 0 means the top tier is reached, and anything else is taken as too few credits.
    // Either refusal returns before the pool or the projectile speed is touched.
    if (!economy.purchase_upgrade(kind)) {
        if (economy.next_upgrade_cost(kind) == 0) return UpgradeOutcome::AtMaximum;
        services.log.toast(std::string(pro_tools_text(ProKey::NotEnoughCredits, language)));
        return UpgradeOutcome::TooFewCredits;
    }
    HealthShieldPool& pool = gameplay.player_health;
    // The maxima are computed from the tiers and a fixed base, so running this again never adds
    // up: shield tier 3 gives 60 + 60 = 120 and health tier 2 gives 100 + 50 = 150. They are set
    // before the refills below, which then work against the new limits. The refills follow a
    // purchase of any kind.
    pool.max_shield = 60.0f + 20.0f * static_cast<float>(economy.tier(UpgradeKind::MaxShield));
    pool.max_hp = 100.0f + 25.0f * static_cast<float>(economy.tier(UpgradeKind::MaxHealth));
    pool.restore_shield(20.0f);
    pool.heal(25.0f);
    // Also derived from the base speed rather than the current one: tier 2 gives 34 * 1.3 = 44.2.
    gameplay.projectile_speed = 34.0f * (1.0f + 0.15f * static_cast<float>(economy.tier(UpgradeKind::LauncherVelocity)));
    services.audio.play_preset(SfxPreset::MissionPassed, 0.85f);
    services.log.toast("Upgraded: " + std::string(upgrade_kind_label(kind, is_turkish(language))));
    return UpgradeOutcome::Bought;
}

void capture_scene_snapshot(StudioDocument& document, StudioServices& services) {
    document.diff_snapshot = document.scene;
    // Replaces a report made against an earlier baseline, so the stored report and the stored
    // snapshot belong together.
    document.scene_diff = diff_scenes(*document.diff_snapshot, document.scene, kSceneDiffTolerance);
    services.log.toast("Scene snapshot captured (" + std::to_string(document.scene.entities.size()) + " entities)");
}

bool diff_live_scene(StudioDocument& document, StudioServices& services, Language language) {
    if (!document.diff_snapshot) {
        services.log.toast(std::string(pro_tools_text(ProKey::CaptureFirst, language)));
        return false;
    }
    // emplace stores the report in the document and returns a reference to it, so the count below
    // is taken from the very report that is kept. Without a baseline the function has already
    // returned and the old report is untouched.
    const SceneDiffReport& r = document.scene_diff.emplace(diff_scenes(*document.diff_snapshot, document.scene, kSceneDiffTolerance));
    // An environment change counts as one, however much of it differs: two added, one moved and a
    // changed environment make 4.
    const std::size_t changes = r.added_ids.size() + r.removed_ids.size() + r.moved_ids.size() + r.modified_ids.size() +
                                (r.environment_changed ? 1 : 0);
    services.log.toast("SceneDiff: " + std::to_string(changes) + " changes");
    return true;
}

std::string scene_diff_line(const SceneDiffReport& r) {
    char buffer[160];
    // The environment appears as a flag here, not as part of a number, for example "+2 Added | -0
    // Removed | ~1 Moved | *0 Modified | Env!".
    std::snprintf(buffer, sizeof buffer, "+%zu Added | -%zu Removed | ~%zu Moved | *%zu Modified%s", r.added_ids.size(),
                  r.removed_ids.size(), r.moved_ids.size(), r.modified_ids.size(), r.environment_changed ? " | Env!" : "");
    return buffer;
}

}  // namespace quor::editor
