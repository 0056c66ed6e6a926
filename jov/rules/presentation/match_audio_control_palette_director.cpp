/*
 * Turns one lab configuration into sound telemetry, a control plan, a palette, an announcer voice,
 * a staged scene and a JSON audit. Presets write the public config, and the evaluate methods
 * compute their answers from its current values on each call, with nothing cached. The scene and
 * the audit are built on those same methods, so an edit to the config shows in both the next time
 * they are called.
 */
#include "jov/rules/presentation/match_audio_control_palette_director.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

// One preset as literals. It has no custom colours, which are handled where the preset is applied.
struct AudioPaletteColumn {
    std::string_view id;
    const char* w12_cue;
    double w12_power;
    double output_gain;
    const char* whistle_cue;
    const char* announcer_lang;
    const char* voice_gender;
    bool home_human;
    bool away_human;
    std::int32_t home_pad_slot;
    std::int32_t away_pad_slot;
    std::int32_t connected_gamepads;
    const char* palette_id;
};

// The first column is the default.
constexpr AudioPaletteColumn kPalettePresets[] = {
    {"derby-broadcast", "net_ripple", 0.86, 0.92, "foul", "tr", "male", true, false, 0, 1, 1, "emerald"},
    {"penalty-drama", "keeper_parry", 0.94, 1.0, "penalty", "tr", "male", false, true, 0, 0, 0, "ruby"},
    {"local-2p-cup", "body_contact", 0.78, 0.85, "triple", "en", "female", true, true, 0, 1, 2, "console_pro"},
    {"neon-cyber-custom", "header", 0.88, 0.95, "double", "es", "female", true, false, 0, 1, 1, "custom"},
};

// Overwrites each preset field but leaves the three custom colours as they were, so a user's
// colours survive a change to a preset that does not set them.
void apply_column(MatchAudioControlPaletteConfig& c, const AudioPaletteColumn& p) {
    c.preset_id = std::string(p.id);
    c.w12_cue = p.w12_cue;
    c.w12_power = p.w12_power;
    c.output_gain = p.output_gain;
    c.whistle_cue = p.whistle_cue;
    c.announcer_lang = p.announcer_lang;
    c.voice_gender = p.voice_gender;
    c.home_human = p.home_human;
    c.away_human = p.away_human;
    c.home_pad_slot = p.home_pad_slot;
    c.away_pad_slot = p.away_pad_slot;
    c.connected_gamepads = p.connected_gamepads;
    c.palette_id = p.palette_id;
}

// Scales byte channels to 0..1, so 255 becomes 1.0.
Rgb unit_rgb(std::string_view hex) {
    const Rgb8 c = parse_hex_rgb(hex);
    return {static_cast<float>(c[0]) / 255.0f, static_cast<float>(c[1]) / 255.0f, static_cast<float>(c[2]) / 255.0f};
}

Rgba palette_opaque(const Rgb& c) { return {c[0], c[1], c[2], 1.0f}; }

Rgb palette_scaled(const Rgb& c, float k) { return {k * c[0], k * c[1], k * c[2]}; }

}  // namespace

const std::vector<SpeechVoiceCandidate>& builtin_announcer_voice_candidates() {
    static const std::vector<SpeechVoiceCandidate> kVoices = {
        {"Defne", "tr-TR"}, {"Bora", "tr-TR"}, {"Evelyn", "en-US"},
        {"Arthur", "en-GB"}, {"Lucia", "es-ES"}, {"Diego", "es-ES"},
    };
    return kVoices;
}

MatchAudioControlPaletteDirector::MatchAudioControlPaletteDirector() {
    config.w12_power = 0.85;
    config.output_gain = 0.9;
    // A new director therefore starts as "derby-broadcast", with "net_ripple" at power 0.86 and
    // gain 0.92, and the custom colours at the config's own defaults.
    apply_preset(kPalettePresets[0].id);
}

bool MatchAudioControlPaletteDirector::apply_preset(std::string_view id) {
    // Starts at 1 because the default column is applied after the loop, where it also serves as
    // the fallback.
    for (std::size_t i = 1; i < std::size(kPalettePresets); ++i) {
        if (id == kPalettePresets[i].id) {
            apply_column(config, kPalettePresets[i]);
            // The palette "custom" draws on the config's colours, so this preset has to bring its
            // own three.
            if (kPalettePresets[i].id == "neon-cyber-custom") {
                config.custom_accent = "#22d3ee";
                config.custom_bg = "#03101a";
                config.custom_accent_light = "#f43f5e";
            }
            return true;
        }
    }
    // An unknown id also ends here: the config is reset to the default preset and the result is
    // false. A caller that wants to keep its settings must check the id first.
    apply_column(config, kPalettePresets[0]);
    return id == kPalettePresets[0].id;
}

MatchAudioSynthTelemetry MatchAudioControlPaletteDirector::evaluate_w12_cue() const {
    MatchAudioSynthTelemetry t;
    // Only the telemetry is kept and the samples are dropped, yet the sound is synthesised in full
    // on each call; the scene and the audit each pay for it again.
    synthesize_w12_audio_pcm(config.w12_cue, config.w12_power, config.output_gain, &t);
    return t;
}

MatchAudioSynthTelemetry MatchAudioControlPaletteDirector::evaluate_whistle_cue() const {
    MatchAudioSynthTelemetry t;
    // The whistle takes the output gain alone; the cue power has no effect on it.
    synthesize_referee_whistle_pcm(config.whistle_cue, config.output_gain, &t);
    return t;
}

CompetitionControlPlan MatchAudioControlPaletteDirector::evaluate_control_plan() const {
    // Counted from the same two flags that seat the sides, so the plan is complete exactly when
    // each human side has a binding.
    const std::int32_t humans = (config.home_human ? 1 : 0) + (config.away_human ? 1 : 0);
    // The config field is open, so the count is held to the four pads of the list; -2 becomes 0
    // and 9 becomes 4.
    const std::int32_t plugged = std::clamp(config.connected_gamepads, 0, 4);
    std::vector<bool> connected(4, false);
    for (std::int32_t i = 0; i < plugged; ++i) connected[static_cast<std::size_t>(i)] = true;
    // Slot n maps to gamepad n. In "penalty-drama" only the away side is human, with slot 0 and no
    // pads: the sides swap, the keyboard is bound and the plan is complete. "local-2p-cup" with
    // one pad instead of two would leave slot 1 unbound and the plan incomplete.
    return plan_competition_match_controls({config.home_human, config.home_pad_slot},
                                           {config.away_human, config.away_pad_slot}, humans, connected,
                                           {0, 1, 2, 3});
}

BroadcastColorPaletteSpec MatchAudioControlPaletteDirector::evaluate_active_palette() const {
    return resolve_color_palette_by_id(config.palette_id, config.custom_accent, config.custom_bg,
                                       config.custom_accent_light);
}

AudioControlPaletteShown MatchAudioControlPaletteDirector::shown() const {
    const CompetitionControlPlan plan = evaluate_control_plan();
    const BroadcastColorPaletteSpec palette = evaluate_active_palette();
    // The colours are those of the resolved palette, not the custom fields of the config.
    return AudioControlPaletteShown{plan.reverse_sides, plan.complete, palette.accent, palette.bg};
}

std::optional<SpeechVoiceCandidate> MatchAudioControlPaletteDirector::evaluate_default_voice() const {
    return select_speech_voice_candidate(builtin_announcer_voice_candidates(), config.announcer_lang,
                                         config.voice_gender);
}

StagingPlan MatchAudioControlPaletteDirector::staging_plan() const {
    StagingPlan plan;
    // The clear is queued before the additions, and each object carries this same tag, so applying
    // a new plan replaces the old set instead of adding to it.
    plan.clear_tag(kAudioPaletteSceneTag);
    const BroadcastColorPaletteSpec palette = evaluate_active_palette();
    const MatchAudioSynthTelemetry cue = evaluate_w12_cue();
    const Rgb home = unit_rgb(palette.kit.home_shirt);
    const Rgb away = unit_rgb(palette.kit.away_shirt);
    const Rgb keeper = unit_rgb(palette.kit.gk_shirt);
    const Rgb accent = unit_rgb(palette.accent);
    const Rgb none{0.0f, 0.0f, 0.0f};

    // Shared by all objects below, so that none can miss the scene tag.
    const auto spawn = [&](std::string name, MeshKind mesh, DVec3 pos, Vec3 scale, const Rgb& base, float roughness,
                           const Rgb& emissive) {
        plan.add(std::move(name), staging_transform(pos, scale), builtin_mesh(mesh),
                     staging_material(palette_opaque(base), 0.1f, roughness, emissive), kAudioPaletteSceneTag);
    };
    const Vec3 kit_scale{0.7f, 2.0f, 0.7f};
    spawn("JovAudioPal_KitHome", MeshKind::Capsule, {-4, 1, -6}, kit_scale, home, 0.55f, none);
    spawn("JovAudioPal_KitAway", MeshKind::Capsule, {0, 1, -6}, kit_scale, away, 0.55f, none);
    spawn("JovAudioPal_KitGK", MeshKind::Capsule, {4, 1, -6}, kit_scale, keeper, 0.55f, none);

    const PlayerVoiceEnvironmentSpec& chain = canonical_player_voice_environment();
    // Each row holds the pan and delay of one early reflection and a fixed height for its sphere.
    const std::array<std::array<double, 3>, 2> taps = {{
        {chain.early_reflection_1_pan, chain.early_reflection_1_delay_s, 2.8},
        {chain.early_reflection_2_pan, chain.early_reflection_2_delay_s, 3.7},
    }};
    for (std::size_t i = 0; i < taps.size(); ++i) {
        // Pan becomes the sideways position and delay becomes depth: a pan of 0.5 gives x = 16,
        // and a delay of 0.02 s gives z = -14.4.
        const DVec3 pos{32.0 * taps[i][0], taps[i][2], -(12.0 + 120.0 * taps[i][1])};
        spawn("JovAudioPal_VoiceTap_" + std::to_string(i), MeshKind::Sphere, pos, {0.65f, 0.65f, 0.65f}, accent, 0.25f,
              palette_scaled(accent, 1.4f));
    }
    // Fixed gold, independent of the palette.
    spawn("JovAudioPal_WhistleCore", MeshKind::Sphere, {0, 1.4, 0}, {0.75f, 0.75f, 0.75f}, {1.0f, 0.85f, 0.25f}, 0.25f,
          {1.6f, 1.36f, 0.4f});
    for (std::size_t i = 0; i < 6; ++i) {
        // Reads every fourth envelope value, up to index 20, so the envelope needs at least 21
        // entries. A value of 0.1 gives a bar of 3.3, 0.2 is capped at 4.5, and silence still
        // leaves 0.5 to see.
        const double h = std::min(28.0 * static_cast<double>(cue.envelope[4 * i]), 4.0) + 0.5;
        // Six bars 3 apart, centred on x = 0 from -7.5 to 7.5. Raising the centre by half the
        // height keeps the base of a unit cube on the ground as the bar grows.
        spawn("JovAudioPal_Spectrum_" + std::to_string(i), MeshKind::Cube, {3.0 * static_cast<double>(i) - 7.5, h / 2, 8},
              {0.9f, static_cast<float>(h), 0.9f}, accent, 0.25f, palette_scaled(accent, 1.25f));
    }
    return plan;
}

// Gathers the results first and then writes them section by section. A plain nlohmann object sorts
// its keys, so the order of the assignments does not affect the text.
std::string MatchAudioControlPaletteDirector::to_audio_palette_audit_json() const {
    using nlohmann::json;
    const MatchAudioSynthTelemetry cue = evaluate_w12_cue();
    const RefereeWhistleProfileSpec profile = resolve_referee_whistle_profile(config.whistle_cue);
    const MatchAudioSynthTelemetry whistle = evaluate_whistle_cue();
    const PlayerVoiceEnvironmentSpec& chain = canonical_player_voice_environment();
    const std::optional<SpeechVoiceCandidate> voice = evaluate_default_voice();
    const CompetitionControlPlan plan = evaluate_control_plan();
    const BroadcastColorPaletteSpec palette = evaluate_active_palette();

    json doc = json::object();
    doc["format"] = "QUORAUDIOPAL1";
    doc["presetId"] = config.preset_id;
    doc["w12AudioDsp"] = {
        {"cooldownMs", cue.cooldown_ms},
        {"cueId", cue.cue_id},
        {"durationS", cue.duration_s},
        {"peakAmplitude", cue.peak_amplitude},
        {"power01", cue.power01},
        {"primaryFreqHz", cue.primary_freq_hz},
        {"rmsAmplitude", cue.rms_amplitude},
        {"sampleCount", cue.sample_count},
        {"secondaryFreqHz", cue.secondary_freq_hz},
    };
    // Pitch, peak and vibrato come from the whistle's profile, while sample count and duration
    // come from the synthesised sound.
    doc["refereeWhistle"] = {
        {"burstCount", static_cast<std::uint64_t>(profile.bursts_s.size())},
        {"cue", profile.id},
        {"frequencyHz", profile.frequency_hz},
        {"peak", profile.peak},
        {"sampleCount", whistle.sample_count},
        {"totalDurationS", whistle.duration_s},
        {"vibratoDepthHz", profile.vibrato_depth_hz},
    };
    // When no voice matches, language and name are written as empty strings, so the keys are
    // present either way.
    doc["voiceEnvironment"] = {
        {"compressorRatio", chain.compressor_ratio},
        {"dryGain", chain.dry_gain},
        {"finishTailMs", chain.finish_tail_ms},
        {"highPassHz", chain.high_pass_hz},
        {"lowPassHz", chain.low_pass_hz},
        {"selectedLang", voice ? voice->lang : std::string()},
        {"selectedVoice", voice ? voice->name : std::string()},
    };
    // The gamepad count comes from the plan, so it is the number after the limit of four and may
    // differ from the config.
    doc["competitionControl"] = {
        {"complete", plan.complete},
        {"connectedGamepads", plan.connected_gamepads},
        {"controllerCount", static_cast<std::uint64_t>(plan.bindings.size())},
        {"reverseSides", plan.reverse_sides},
    };
    // Writes the palette as resolved; its id is taken from the result and not from the config.
    doc["colorPalette"] = {
        {"accent", palette.accent},
        {"accentInk", palette.accent_ink},
        {"awayShirt", palette.kit.away_shirt},
        {"bg", palette.bg},
        {"gkShirt", palette.kit.gk_shirt},
        {"homeShirt", palette.kit.home_shirt},
        {"id", palette.id},
        {"name", palette.name},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
