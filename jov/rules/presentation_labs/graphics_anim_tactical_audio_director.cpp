/*
 * Turns the lab's open settings record into four summaries (graphics, animation, tactical slot,
 * announcer) and builds from them the results record, a staging plan of preview boxes and an audit
 * JSON document. Each summary is computed afresh from `config` and clamps, snaps or looks up what
 * it reads, so a direct write to a config field shows at the next call. The summaries never write
 * corrected values back, which lets callers ask for them in any order. Colour styles and languages
 * go through small tables with a neutral row for names that match nothing.
 */
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/rounding.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_rules.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"

namespace quor::jov {
namespace {

// Rows in button order; the first is the default (the record's own default values).
const std::array<GfxAnimTacticalAudioConfig, 4>& gata_presets() {
    // The values follow the member order of GfxAnimTacticalAudioConfig. A member inserted midway
    // or swapped shifts the ones after it, and between neighbours of the same type the compiler
    // will not notice. The row order also has to match kGfxAnimTacticalAudioPresetIds. The rows
    // hold strings, so they are built once, on the first call, and live until the program ends.
    static const std::array<GfxAnimTacticalAudioConfig, 4> rows{{
        GfxAnimTacticalAudioConfig{},
        GfxAnimTacticalAudioConfig{"ultra-cinematic-4k-grade", "ultra", "broadcast2027", "cinematic", "full", 1.25,
            0.15, 0.5, 1.05, 1.08, 1.02, 4096, 0, 9000, "autogen:locomotion_sprint_turn", 1, 0, 0, 8.0, 0.1, 0.85,
            0.05, "AM", "AMF", -1, "Creative Playmaker", "half-space-creator", 0.65, 0.42, 5, 1.35, "en",
            "goalkeeper_made_the_save", 8, false, 1},
        GfxAnimTacticalAudioConfig{"classic-low-fallback", "low", "classic", "neutral", "off", 1.0, 0.0, 0.0, 0.98,
            0.98, 0.94, 512, 60, 9000, "authored:gk/dive_left", 10, 8, 0, -14.0, 0.1, 0.85, 0.05, "GK", "CF", -1,
            "Offensive Goalkeeper", "box-striker", 0.08, 0.5, 1, 0.5, "es", "attack_starter", 4, false, 1},
        GfxAnimTacticalAudioConfig{"tactical-v2-var-cancel", "normal", "broadcast2027", "broadcast", "full", 1.5,
            0.35, 0.5, 1.0, 1.02, 1.04, 2048, 60, 9000, "authored:header/jump_front", 7, 1, 0, 10.0, 0.1, 0.85,
            0.05, "DM", "CMF", 4, "Anchor Man", "deep-distributor", 0.44, 0.52, 15, 0.95, "tr-browser", "offside",
            7, true, 3},
    }};
    return rows;
}

// Colour grading by colour style; the last row is every other style.
struct ColorGrade {
    std::string_view style;
    double exposure;
    double contrast;
    double saturation;
    double sepia;
    double hue_deg;
};
// Exposure, contrast and saturation are factors on the config's own values; sepia and hue are
// passed on as they stand. Styles must match exactly, including case.
constexpr ColorGrade kColorGrades[] = {
    {"vivid", 1.02, 1.06, 1.14, 0.0, 0.0},
    {"broadcast", 1.01, 1.03, 1.06, 0.0, 0.0},
    {"cinematic", 0.97, 1.1, 0.94, 0.06, -3.0},
};
constexpr ColorGrade kNeutralGrade{"", 1.0, 1.0, 1.0, 0.0, 0.0};

// Speech shaping by announcer language; every other language (including "tr") is neutral.
struct SpeechShape {
    std::string_view language;
    double rate;
    double pitch;
    double gain;
};
// "tr" needs no row because the neutral values are the ones meant for it.
constexpr SpeechShape kSpeechShapes[] = {
    {"tr-browser", 0.98, 0.98, 1.0},
    {"en", 0.97, 1.0, 1.1},
    {"es", 1.02, 0.91, 0.9},
};
constexpr SpeechShape kNeutralSpeech{"", 1.0, 1.0, 1.0};

// Must stay in ascending order: snap_to keeps the earlier candidate on a tie, which is the lower
// one only in a sorted list.
constexpr std::int32_t kFrameRateCandidates[] = {0, 30, 60, 90, 120};
constexpr std::int32_t kShadowSizes[] = {512, 1024, 2048, 4096};

// Walks the candidates from the first, moving on only to a strictly nearer one (ties stay low).
template <std::size_t N>
std::int32_t snap_to(std::int32_t value, const std::int32_t (&candidates)[N]) {
    std::int32_t best = candidates[0];
    // The subtraction runs in 64 bits because an extreme 32-bit setting minus a candidate could
    // overflow. For a value of 45 among the frame rates, 0 is 45 away and 30 is 15 away; 60 is
    // also 15 away and so does not replace 30.
    std::int64_t best_distance = std::llabs(static_cast<std::int64_t>(value) - best);
    for (std::size_t i = 1; i < N; ++i) {
        const std::int64_t d = std::llabs(static_cast<std::int64_t>(value) - candidates[i]);
        if (d < best_distance) {
            best = candidates[i];
            best_distance = d;
        }
    }
    return best;
}

std::int32_t gata_clamp_i(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Negative gives 0, otherwise min(v, hi) to thousandths.
double unit_thousandths(double v, double hi) {
    // A NaN fails this test and also comes through std::min unchanged, so it reaches the rounding
    // rather than turning into 0 or hi.
    if (v < 0.0) return 0.0;
    return jov::round_half_away_to(std::min(v, hi), 3);
}

}  // namespace

GraphicsAnimTacticalAudioDirector::GraphicsAnimTacticalAudioDirector() = default;

// The span looks into the static rows, so it stays valid after the call and copies nothing.
std::span<const GfxAnimTacticalAudioConfig> GraphicsAnimTacticalAudioDirector::preset_rows() { return gata_presets(); }

// Takes its numbers from the same summaries as the audit document, narrowed to float, except for
// the joint offset. That one is read from the config, and an infinite offset gives 0 there, not 18
// or -18.
GfxAnimTacticalAudioResults GraphicsAnimTacticalAudioDirector::shown() const {
    const GraphicsSummary g = active_graphics_summary();
    const TacticalAdapterSummary t = active_tactical_adapter_summary();
    GfxAnimTacticalAudioResults r;
    r.effective_sharpening = static_cast<float>(g.effective_sharpening);
    r.crowd_render_count = g.crowd_render_count;
    // The joint offset as set, held to its range but not rounded to the summary's thousandths, so that a finer offset
    // comes back from a pull and a push.
    r.anim_degrees = static_cast<float>(std::isfinite(config.joint_offset_deg)
                                            ? std::clamp(config.joint_offset_deg, -18.0, 18.0)
                                            : 0.0);
    r.tac_familiarity = static_cast<float>(t.familiarity);
    r.tac_role_suitability = static_cast<float>(t.role_suitability);
    return r;
}

GraphicsSummary GraphicsAnimTacticalAudioDirector::active_graphics_summary() const {
    const GfxAnimTacticalAudioConfig& c = config;
    // One flag drives the whole leaf: with any other render style the switches, the sharpening and
    // the bloom are all 0. Shadow map size, colour adjustments and crowd count do not depend on it
    // and still follow the config.
    const bool leaf = c.render_style == "broadcast2027";
    const std::int32_t on = leaf ? 1 : 0;
    const double on_d = leaf ? 1.0 : 0.0;
    GraphicsSummary s;
    s.profile_id = c.profile_id;
    s.render_style = c.render_style;
    s.color_style = c.color_style;
    // The rate is snapped before the comparison, so 110 or 240 counts as 120, while 105 ties
    // between 90 and 120, stays at 90 and does not.
    s.broadcast120_target = leaf && snap_to(c.target_fps, kFrameRateCandidates) == 120;
    s.aa_mode = on;
    s.effective_sharpening = leaf ? gata_effective_sharpening(c.sharpening, c.upscale_ratio) : 0.0;
    s.shadow_fit = on;
    // A size between two steps goes to the nearer one: 3000 is 952 from 2048 and 1096 from 4096,
    // so it gives 2048.
    s.shadow_map_size = snap_to(c.shadow_map_size, kShadowSizes);
    s.bloom = leaf ? unit_thousandths(c.bloom, 1.0) : 0.0;
    s.ambient_fill = on_d;
    s.color_grade = on_d;
    s.env_specular = on_d;
    s.grass_feel = on_d;
    s.stadium_textures_hd = on;
    s.field_materials_hd = on;
    s.crowd_style_v2 = on;
    const ColorGrade* grade = &kNeutralGrade;
    for (const ColorGrade& g : kColorGrades) {
        if (g.style == c.color_style) grade = &g;
    }
    // The limits apply to the product, not to the config value alone. The cinematic preset gives
    // 0.97 * 1.05 = 1.0185 for exposure, well inside 0.6..1.5.
    s.adj_exposure = clamp_keep_nan(grade->exposure * c.exposure, 0.6, 1.5);
    s.adj_contrast = clamp_keep_nan(grade->contrast * c.contrast, 0.6, 1.6);
    s.adj_saturation = clamp_keep_nan(grade->saturation * c.saturation, 0.5, 1.8);
    s.adj_sepia = grade->sepia;
    s.adj_hue_deg = grade->hue_deg;
    s.crowd_render_count = gata_crowd_render_count(c.crowd_count, c.crowd_style);
    return s;
}

AnimTuningSummary GraphicsAnimTacticalAudioDirector::active_anim_tuning_summary() const {
    const GfxAnimTacticalAudioConfig& c = config;
    AnimTuningSummary s;
    s.clip_key = c.clip_key;
    // An invalid key is still copied and reported; this flag only marks it, and staging_plan
    // colours the joint rig by it.
    s.clip_key_valid = gata_is_valid_anim_clip_key(c.clip_key);
    s.scope_id = gata_clamp_i(c.scope_id, 0, 14);
    s.joint_id = gata_clamp_i(c.joint_id, 0, 12);
    s.axis_id = gata_clamp_i(c.axis_id, 0, 2);
    s.clamped_degrees = gata_clamp_anim_degrees(c.joint_offset_deg);
    double start = unit_thousandths(c.window_start, 1.0);
    double end = unit_thousandths(c.window_end, 1.0);
    // Swapped after clamping and rounding, so the order holds for the final numbers: a start of
    // 1.4 and an end of 0.3 become 1.0 and 0.3, then 0.3..1.0. staging_plan takes end minus start
    // as a width and relies on this.
    if (start > end) std::swap(start, end);
    s.window_start = start;
    s.window_end = end;
    s.window_feather = unit_thousandths(c.window_feather, 0.25);
    return s;
}

TacticalAdapterSummary GraphicsAnimTacticalAudioDirector::active_tactical_adapter_summary() const {
    const GfxAnimTacticalAudioConfig& c = config;
    TacticalAdapterSummary s;
    s.target_role = c.target_role;
    s.player_position = c.player_position;
    s.playing_style = c.playing_style;
    s.role_id = c.role_id;
    s.engine_x = gata_engine_pos_x(c.pitch_x);
    s.engine_y = gata_engine_pos_y(c.pitch_y);
    s.press_trigger_norm = gata_press_trigger_norm(c.press_trigger_mask);
    s.familiarity = gata_position_familiarity(c.target_role, c.player_position, c.familiarity_floor_index);
    s.role_suitability = gata_playing_style_suitability(c.playing_style, c.role_id);
    s.skill_intent_clamped = clamp_keep_nan(c.skill_intent, 0.0, 1.35);
    return s;
}

AnnouncerSummary GraphicsAnimTacticalAudioDirector::active_announcer_summary() const {
    const GfxAnimTacticalAudioConfig& c = config;
    AnnouncerSummary s;
    s.language = c.language;
    s.cue_key = c.cue_key;
    // Must be set before the lines below, which read the held priority and not the config's. A
    // setting of 25 therefore gets the volume and gaps of 10.
    s.priority = gata_clamp_i(c.priority, 1, 10);
    s.volume = gata_announcer_priority_volume(s.priority);
    s.min_gap_ms = gata_announcer_min_gap_ms(s.priority);
    s.quiet_window_ms = gata_announcer_quiet_window_ms(s.priority);
    const SpeechShape* speech = &kNeutralSpeech;
    for (const SpeechShape& sh : kSpeechShapes) {
        if (sh.language == c.language) speech = &sh;
    }
    s.tts_rate = speech->rate;
    s.tts_pitch = speech->pitch;
    s.tts_gain_scale = speech->gain;
    // Priorities 5 and up pre-empt; the "classic-low-fallback" preset, with 4, does not.
    s.preempts_player_speech = s.priority > 4;
    s.var_cancel_active = c.var_cancel_active;
    s.goal_serial = std::max(c.goal_serial, std::int32_t{1});
    return s;
}

StagingPlan GraphicsAnimTacticalAudioDirector::staging_plan() const {
    StagingPlan plan;
    // The clear comes first and uses the tag the boxes are added under, so that staging again
    // replaces the earlier boxes instead of adding to them.
    plan.clear_tag(kSceneTag);
    const GraphicsSummary g = active_graphics_summary();
    const AnimTuningSummary a = active_anim_tuning_summary();
    const TacticalAdapterSummary t = active_tactical_adapter_summary();
    const AnnouncerSummary n = active_announcer_summary();

    // The added constants keep a pillar visible at the low end. Shadow sizes 512 and 4096 give
    // heights of 1.25 and 3.0.
    const float shadow_h = 1.0f + static_cast<float>(g.shadow_map_size) / 2048.0f;
    const float crowd_h = static_cast<float>(g.crowd_render_count) / 4500.0f + 0.8f;
    // The absolute value makes left and right offsets look alike: 12.5 and -12.5 degrees both give
    // 2.45.
    const float rig_h = static_cast<float>(std::fabs(a.clamped_degrees)) / 10.0f + 1.2f;
    // The default window 0.1..0.85 gives a width of 4.5; the floor of 0.4 keeps a window of no
    // length visible.
    const double phase_w = std::max((a.window_end - a.window_start) * 6.0, 0.4);
    const double sx = clamp_keep_nan(t.engine_x * 48.0, -48.0, 48.0);
    const double sz = clamp_keep_nan(t.engine_y * 30.0, -30.0, 30.0);
    const float familiarity_h = static_cast<float>(t.familiarity) * 2.4f + 0.8f;
    const float press_h = static_cast<float>(t.press_trigger_norm) * 2.6f + 0.8f;
    const float mast_h = static_cast<float>(n.priority) * 0.32f + 0.8f;

    // The 120 target has to be tested first. It implies aa_mode 1, so with the tests the other way
    // round its colour would never appear.
    const Rgb tower_color = g.broadcast120_target ? Rgb{0.18f, 0.95f, 0.72f}
                            : g.aa_mode == 1      ? Rgb{0.34f, 0.8f, 1.0f}
                                                  : Rgb{0.62f, 0.66f, 0.72f};
    // The y of each position is half the box's height, the phase bar excepted, so a change of
    // height must reach both places. The slot node and the familiarity pillar move with the
    // tactical slot, the pillar 3 units beside it, while the other boxes stand at fixed places.
    // The feather guard and the quiet window gate look the same whatever the settings.
    const LabPreviewBox boxes[] = {
        {"Gata_Broadcast120Tower", {-24.0, 1.8, -28.0}, {1.4f, 3.6f, 1.4f}, tower_color, g.aa_mode == 1},
        {"Gata_ShadowAtlasPillar", {-18.0, shadow_h / 2.0f, -28.0}, {1.1f, shadow_h, 1.1f}, {0.98f, 0.82f, 0.28f},
         false},
        {"Gata_CrowdV2Meter", {-12.0, crowd_h / 2.0f, -28.0}, {1.1f, crowd_h, 1.1f}, {0.26f, 0.86f, 0.96f},
         g.crowd_style_v2 == 1},
        {"Gata_AnimScopeJointRig", {-4.0, rig_h / 2.0f, -24.0}, {1.0f, rig_h, 1.0f},
         a.clip_key_valid ? Rgb{0.32f, 0.96f, 0.56f} : Rgb{0.98f, 0.3f, 0.32f}, true},
        {"Gata_AnimPhaseBar", {0.0, 0.5, -24.0}, {static_cast<float>(phase_w), 0.5f, 0.7f}, {0.96f, 0.58f, 0.22f},
         false},
        {"Gata_AnimFeatherGuard", {4.0, 0.9, -24.0}, {0.8f, 1.8f, 0.8f}, {0.72f, 0.52f, 0.98f}, false},
        {"Gata_TacticalSlotNode", {sx, 1.0, sz}, {1.0f, 2.0f, 1.0f}, {0.22f, 0.94f, 0.84f}, true},
        {"Gata_FamiliarityPillar", {sx + 3.0, familiarity_h / 2.0f, sz}, {0.75f, familiarity_h, 0.75f},
         t.familiarity >= 0.8 ? Rgb{0.24f, 0.94f, 0.54f} : Rgb{0.98f, 0.42f, 0.28f}, false},
        {"Gata_PressTriggerBeacon", {14.0, press_h / 2.0f, -28.0}, {1.1f, press_h, 1.1f}, {0.98f, 0.36f, 0.64f},
         true},
        {"Gata_AnnouncerPriorityMast", {20.0, mast_h / 2.0f, -28.0}, {1.2f, mast_h, 1.2f},
         n.priority > 7 ? Rgb{0.98f, 0.84f, 0.22f} : Rgb{0.44f, 0.76f, 0.98f}, true},
        {"Gata_QuietWindowGate", {24.0, 1.1, -28.0}, {0.9f, 2.2f, 0.9f}, {0.32f, 0.88f, 0.68f}, false},
        {"Gata_VarCancelLatch", {28.0, 1.2, -28.0}, {1.0f, 2.4f, 1.0f},
         n.var_cancel_active ? Rgb{0.98f, 0.24f, 0.28f} : Rgb{0.34f, 0.92f, 0.52f}, n.var_cancel_active},
    };
    for (const LabPreviewBox& box : boxes) {
        add_lab_preview_box(plan, kSceneTag, box, 1.6f);
    }
    return plan;
}

std::string GraphicsAnimTacticalAudioDirector::to_gfx_anim_tactical_audio_audit_json() const {
    const GraphicsSummary g = active_graphics_summary();
    const AnimTuningSummary a = active_anim_tuning_summary();
    const TacticalAdapterSummary t = active_tactical_adapter_summary();
    const AnnouncerSummary n = active_announcer_summary();
    // A number that is not finite (only possible from a direct field write) is written as the value of
    // the default preset's document, which is what a reader would store for it.
    static const GraphicsAnimTacticalAudioDirector kDefaults;
    // The defaults run through the same summary methods as the live config, so a replacement value
    // has had the same clamping and rounding as the number it stands in for.
    const GraphicsSummary dg = kDefaults.active_graphics_summary();
    const AnimTuningSummary da = kDefaults.active_anim_tuning_summary();
    const TacticalAdapterSummary dt = kDefaults.active_tactical_adapter_summary();

    nlohmann::json graphics = nlohmann::json::object(), anim = nlohmann::json::object(),
                   tactical = nlohmann::json::object(), announcer = nlohmann::json::object();
    put_fields(kGataGraphicsFields, g, dg, graphics);
    put_fields(kGataAnimTuningFields, a, da, anim);
    put_fields(kGataTacticalAdapterFields, t, dt, tactical);
    // Takes no default record: the announcer's numbers rest on integers held to a range and on
    // constant table rows, not on floating-point settings.
    put_fields(kGataAnnouncerFields, n, announcer);
    // The groups are moved in, so the four objects must not be used afterwards. nlohmann::json
    // keeps object keys sorted, so the order of these entries does not affect the output.
    nlohmann::json doc = {
        {"animTuningProfile", std::move(anim)},
        {"announcerController", std::move(announcer)},
        {"format", "QUORGATA1"},
        {"graphicsSettings", std::move(graphics)},
        {"presetId", config.preset_id},
        {"tacticalPlanAdapter", std::move(tactical)},
        {"wave", 102},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
