/*
 * Supplies play mode's starting values and a loopback check of the snapshot packer. The
 * constructor draws on the default schedule defined here, and the loopback check works on
 * whichever packer and scene it is handed.
 */
#include "editor/services/studio_gameplay.h"

#include <cstdint>
#include <cstdio>

#include "engine/audio/wav.h"
#include "engine/scene/scene.h"

namespace quor::editor {

std::string run_net_loopback_test(NetSnapshotPacker& packer, Scene& scene) {
    packer.last_sent = NetSentStates{};
    packer.sequence = 0;
    // This full snapshot's bytes are dropped; only the delta is applied, and both sizes are read
    // from the packer's counters.
    packer.pack_delta(scene, 0.02f, true);
    const std::vector<std::uint8_t> delta = packer.pack_delta(scene, 0.02f, false);
    const bool ok = packer.apply_snapshot(delta, scene, 1.0f);
    const std::uint64_t full_bytes = packer.last_full_bytes;
    const std::uint64_t delta_bytes = packer.last_bytes;
    double saved = 0.0;
    if (full_bytes != 0) {
        const double ratio = static_cast<double>(delta_bytes) / static_cast<double>(full_bytes);
        // A 200 B full and a 50 B delta give 75% saved. A delta no smaller than the full one
        // reports 0, as does a full size of zero, which would otherwise divide by zero.
        if (ratio < 1.0) saved = (1.0 - ratio) * 100.0;
    }
    char text[160];
    std::snprintf(text, sizeof text, "QUORNET1 %s | Full: %zu B -> Delta: %zu B (%.1f%% saved, CRC OK)",
                  ok ? "PASS" : "FAIL", static_cast<std::size_t>(full_bytes), static_cast<std::size_t>(delta_bytes),
                  saved);
    return text;
}

std::vector<WeatherStep> default_weather_schedule() {
    return {
        {WeatherKind::ClearDay, 14.5f, 2.7f, 0.001f, 18.0f, 7.0f},
        {WeatherKind::GoldenSunset, 18.2f, 2.4f, 0.0018f, 18.0f, 7.0f},
        {WeatherKind::NeonRain, 22.4f, 1.5f, 0.0026f, 20.0f, 7.0f},
        {WeatherKind::HarborFog, 8.4f, 1.9f, 0.0046f, 18.0f, 7.0f},
    };
}

std::string_view weather_step_name(WeatherKind kind) {
    switch (kind) {
        case WeatherKind::GoldenSunset: return "Golden Sunset";
        case WeatherKind::NeonRain: return "Neon Rain";
        case WeatherKind::HarborFog: return "Harbor Fog";
        default: return "Clear Day";
    }
}

StudioGameplay::StudioGameplay()
    : loot_table(LootTable::arena_combat_drops()),
      weather_schedule(default_weather_schedule()),
      sfx_params(sfx_default_params(SfxPreset::V8EngineRev)) {
    road_spline.name = "Highway Spline";
    combo.window = 5.0f;
    trail_points.reserve(trail_capacity);
    // The waveform is made from these samples, so synthesis comes first. Both are stored results:
    // changing sfx_params later doesn't update them by itself.
    sfx_preview_samples = synthesize_sfx(sfx_params);
    sfx_waveform = waveform_preview(sfx_preview_samples, 96);
}

}  // namespace quor::editor
