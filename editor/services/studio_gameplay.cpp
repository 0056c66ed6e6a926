#include "editor/services/studio_gameplay.h"

#include "engine/audio/wav.h"

namespace quor::editor {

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
    sfx_preview_samples = synthesize_sfx(sfx_params);
    sfx_waveform = waveform_preview(sfx_preview_samples, 96);
}

}  // namespace quor::editor
