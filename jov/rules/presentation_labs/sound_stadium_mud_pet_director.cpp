/*
 * Turns one settings record into four summaries, and those into three outputs: the values shown in
 * the workspace group, a scene plan of preview boxes and an audit document. The record, config,
 * comes from the base class and is the only changing state read here. Summaries are recomputed
 * from it on each call, so nothing needs refreshing after a change. Limits, fallbacks and rounding
 * sit in the summary methods and the ssmp_ rules they call, so the plan and the audit take their
 * figures from summaries, not from raw settings.
 */
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/rounding.h"
#include "jov/rules/common/sample_club_codes.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_rules.h"

namespace quor::jov {
namespace {

// At 44 bytes this key is within the 8 to 100 that the key check accepts, so the presets using it
// show a valid key.
constexpr std::string_view kPetKey = "petting-550e8400-e29b-41d4-a716-446655440000";

// Rows in button order; the first is the default (the record's own default values).
const std::array<SoundStadiumMudPetConfig, 4>& ssmp_presets() {
    // The values are positional: adding or reordering a field in the record means revisiting each
    // written-out row. The array is built once, on the first call, and lives until the program
    // ends, which lets preset_rows() hand out a span over it.
    static const std::array<SoundStadiumMudPetConfig, 4> rows{{
        SoundStadiumMudPetConfig{},
        SoundStadiumMudPetConfig{"extreme-mud-ducked-var", false, true, 0.85, 1.15, 0.45, 9.5, 27.5, "mid",
            std::string(kSampleRivalClubCode), 0x0A1D4D, 0xF7D117, "extreme", 0.5, 0.5, "kedi", "di\xC5\x9Fi",
            true, 92.0, 9.0, 1.8, 4.2, 0.6, 2.6, std::string(kPetKey)},
        SoundStadiumMudPetConfig{"clean-training-bullseye", false, false, 0.6, 0.65, 0.85, 4.7, 14.0, "bullseye",
            std::string(kSampleAwayClubCode), 0x111111, 0xFFFFFF, "normal", 0.5, 0.16, "perro", "macho", true,
            12.0, 3.0, 2.4, 5.0, 1.0, 3.2, std::string(kPetKey)},
        SoundStadiumMudPetConfig{"muted-acceptance-shelter", true, false, 0.8, 1.0, 0.25, 0.5, 5.0, "miss", "JOV",
            0x1E6091, 0x2EC4B6, "normal", 0.25, 0.35, "\xE7\x8C\xAB", "unknown", false, 0.0, 0.0, 2.4, 5.0, 1.0,
            3.2, std::string(kPetKey)},
    }};
    return rows;
}

// Held to lo..hi; a non-finite value gives lo.
double held(double v, double lo, double hi) { return std::isfinite(v) ? clamp_keep_nan(v, lo, hi) : lo; }

// Held to lo..hi and rounded to the kept decimals (hundredths); a non-finite value gives lo.
double held_hundredths(double v, double lo, double hi) {
    // Bounds passed here have at most two decimals, so rounding after the clamp cannot push a
    // value outside them. With 0.5..1.6, 1.234 gives 1.23, 9 gives 1.6 and NaN gives 0.5.
    if (!std::isfinite(v)) return lo;
    return jov::round_half_away_to(held(v, lo, hi), kSoundStadiumMudPetKeptDecimals);
}

// Six bytes long, and the fascia text holds it twice, so its length feeds directly into the dot
// column count.
constexpr std::string_view kFasciaSeparator = "  >>  ";

}  // namespace

SoundStadiumMudPetDirector::SoundStadiumMudPetDirector() = default;

std::span<const SoundStadiumMudPetConfig> SoundStadiumMudPetDirector::preset_rows() { return ssmp_presets(); }

SoundStadiumMudPetResults SoundStadiumMudPetDirector::shown() const {
    const SoundSummary sound = active_sound_summary();
    const StadiumTexturesSummary tex = active_stadium_textures_summary();
    const MuddyPitchSummary mud = active_muddy_pitch_summary();
    const FacilityPetSummary pet = active_facility_pet_summary();
    const SoundStadiumMudPetConfig& c = config;
    SoundStadiumMudPetResults r;
    // The settings the pull takes back from the group are kept as set, held to their ranges but not rounded as the
    // summaries round them, so that a value finer than a summary's decimals comes back from a pull and a push.
    r.crowd_intensity = static_cast<float>(held(c.crowd_intensity, 0.5, 1.6));
    // The volumes, counts and texture figures are computed results that a pull does not take back,
    // so the rounded summary values serve here.
    r.crowd_loop_volume = static_cast<float>(sound.crowd_loop_volume);
    r.post_clang_volume = static_cast<float>(sound.post_clang_volume);
    r.stadium_texture_count = tex.texture_count;
    r.stadium_total_texels = tex.total_texels;
    r.seat_variants = tex.seat_variants;
    r.mud_water_pockets = mud.water_pockets_per_end;
    r.mud_stud_clusters = mud.stud_clusters_per_end;
    // Loyalty is a whole number in the group, so it comes from the summary already held and
    // rounded, unlike the two pet settings below, which keep their decimals.
    r.pet_loyalty = pet.loyalty;
    // The bounds here and on the wander radius match those of the group's result rows; change them
    // together, or the group would hold the value to a different range.
    r.pet_morale_bonus = static_cast<float>(held(c.pet_morale_bonus, 0.0, 15.0));
    r.pet_wander_radius_m = static_cast<float>(held(c.pet_wander_radius_m, 0.5, 20.0));
    return r;
}

SoundSummary SoundStadiumMudPetDirector::active_sound_summary() const {
    const SoundStadiumMudPetConfig& c = config;
    SoundSummary s;
    s.runtime_muted = c.runtime_muted;
    s.announcer_ducked = c.announcer_ducked;
    s.crowd_intensity = held_hundredths(c.crowd_intensity, 0.5, 1.6);
    // Takes the setting itself, not the rounded s.crowd_intensity. A non-finite intensity
    // therefore shows as 0.5 in the summary, while the volume rule counts it as 1.
    s.crowd_loop_volume = ssmp_crowd_loop_volume(c.announcer_ducked, c.crowd_intensity, c.crowd_loop_gain,
                                                 c.runtime_muted);
    s.dribble_lowpass_hz = ssmp_dribble_lowpass_hz(c.dribble_intensity);
    s.dribble_body_hz = ssmp_dribble_body_start_hz(c.dribble_intensity);
    s.turf_roll_bandpass_hz = ssmp_turf_roll_bandpass_hz(c.ball_roll_speed_mps);
    s.post_clang_volume = ssmp_post_clang_volume(c.post_impact_speed_mps);
    s.post_clang_rate = ssmp_post_clang_rate(c.post_impact_speed_mps);
    s.target_hit_hz = ssmp_target_hit_primary_hz(c.target_zone);
    return s;
}

StadiumTexturesSummary SoundStadiumMudPetDirector::active_stadium_textures_summary() const {
    const SoundStadiumMudPetConfig& c = config;
    StadiumTexturesSummary s;
    s.club_code = ssmp_sanitize_club_code(c.club_code);
    // Only the low 24 bits carry colour. Masking first keeps anything above them out of the
    // summary and of the colours unpacked for the preview boxes.
    s.primary_rgb = c.primary_color_rgb & 0xFFFFFFu;
    s.secondary_rgb = c.secondary_color_rgb & 0xFFFFFFu;
    s.raw_primary_luma = ssmp_rgb_luma(s.primary_rgb);
    // This lifts only the reported luma; primary_rgb stays as set. For 0x0A1D4D the raw luma is
    // 28.79 and the lifted one 70.
    s.lifted_primary_luma = ssmp_lift_luma_to(s.primary_rgb, 70.0);
    // Dark ink needs a luma above about 166.7. 0xF7D117 has 199.16, and 0.9 of that is 179.2, so
    // it gets dark ink; black gives 0 and does not.
    s.dark_ink_on_secondary = ssmp_rgb_luma(s.secondary_rgb) * 0.9 > 150.0;
    std::string fascia = s.club_code;
    // The code appears three times with two separators between. A three-byte code makes 9 + 12 =
    // 21 bytes, hence 6 x 21 - 1 = 125 dot columns.
    fascia.append(kFasciaSeparator).append(s.club_code).append(kFasciaSeparator).append(s.club_code);
    s.fascia_dot_columns = ssmp_dot_text_columns(fascia);
    return s;
}

MuddyPitchSummary SoundStadiumMudPetDirector::active_muddy_pitch_summary() const {
    const SoundStadiumMudPetConfig& c = config;
    MuddyPitchSummary s;
    // Has to come before the lookups below. For an unknown word the count rules fall back to the
    // "normal" row, but the opacity and scale rules give 1.0 to anything except exactly "normal",
    // so a raw word would mix two levels. The match is case-sensitive: "Heavy" becomes "normal".
    s.intensity = (c.mud_intensity == "heavy" || c.mud_intensity == "extreme") ? c.mud_intensity : "normal";
    s.goal_opacity = ssmp_mud_goal_opacity(s.intensity);
    s.goal_scale = ssmp_mud_goal_scale(s.intensity);
    s.water_pockets_per_end = ssmp_mud_water_pockets(s.intensity);
    s.stud_clusters_per_end = ssmp_mud_stud_clusters(s.intensity);
    s.slide_scars_per_end = ssmp_mud_slide_scars(s.intensity);
    s.grass_tufts_per_end = ssmp_mud_grass_tufts(s.intensity);
    // Patches and strokes exclude each other: "extreme" has no scattered patches and gets 520
    // strokes instead, while the other two levels have patches and no strokes.
    s.scattered_patches = s.intensity == "heavy" ? 28 : (s.intensity == "normal" ? 10 : 0);
    s.extreme_strokes = s.intensity == "extreme" ? 520 : 0;
    s.sample_traffic_weight = ssmp_mud_traffic_weight(c.traffic_sample_x, c.traffic_sample_y);
    return s;
}

FacilityPetSummary SoundStadiumMudPetDirector::active_facility_pet_summary() const {
    const SoundStadiumMudPetConfig& c = config;
    FacilityPetSummary s;
    s.species = ssmp_normalize_pet_species(c.pet_species);
    s.sex = ssmp_normalize_pet_sex(c.pet_sex);
    s.adopted = c.pet_adopted;
    // The adopted flag matters only when the loyalty is non-finite; a finite loyalty is kept even
    // for a pet that is not adopted.
    s.loyalty = ssmp_clamp_pet_loyalty(c.pet_loyalty, c.pet_adopted);
    // Derived from the held whole number, so it stays within 0..1; a loyalty of 92 gives 0.92.
    s.loyalty_normalized = jov::round_half_away_to(static_cast<double>(s.loyalty) / 100.0, 2);
    s.morale_bonus = ssmp_clamp_pet_morale_bonus(c.pet_morale_bonus);
    s.preferred_distance_m = held_hundredths(c.pet_preferred_distance_m, 0.3, 10.0);
    s.rejoin_distance_m = held_hundredths(c.pet_rejoin_distance_m, 0.5, 20.0);
    s.response_delay_s = held_hundredths(c.pet_response_delay_s, 0.1, 10.0);
    s.wander_radius_m = held_hundredths(c.pet_wander_radius_m, 0.5, 20.0);
    s.idempotency_key_valid = ssmp_is_valid_pet_idempotency_key(c.pet_idempotency_key);
    s.authoritative_snapshot = true;
    return s;
}

StagingPlan SoundStadiumMudPetDirector::staging_plan() const {
    StagingPlan plan;
    // Goes into the plan ahead of the boxes, so that staging again replaces the earlier set under
    // this tag instead of adding a second one.
    plan.clear_tag(kSceneTag);
    const SoundSummary s = active_sound_summary();
    const StadiumTexturesSummary t = active_stadium_textures_summary();
    const MuddyPitchSummary m = active_muddy_pitch_summary();
    const FacilityPetSummary p = active_facility_pet_summary();

    // Each height has a fixed base, so a box stays visible when its figure is 0. A muted crowd
    // loop gives 0.6, and the loudest, 0.384, gives 0.6 + 3.072 = 3.672.
    const float mixer_h = 0.6f + 8.0f * static_cast<float>(s.crowd_loop_volume);
    const float clang_h = 0.8f + 3.0f * static_cast<float>(s.post_clang_volume);
    // With no roll tone the bar is 0.7 high; the 620..1540 Hz range spans about 1.73 to 3.27.
    const float roll_h = static_cast<float>(s.turf_roll_bandpass_hz) / 600.0f + 0.7f;
    const float beacon_h = 0.6f + 0.12f * static_cast<float>(m.water_pockets_per_end);
    const float podium_h = 0.8f + 3.0f * static_cast<float>(p.loyalty_normalized);
    // Half the wander radius, limited so that the ring neither vanishes nor covers its neighbours'
    // row: 0.5 m gives 0.6, 6 m gives 3 and 20 m gives 4. It is used below as the box's width and
    // depth.
    const float ring_r = static_cast<float>(clamp_keep_nan(p.wander_radius_m * 0.5, 0.6, 4.0));
    const float g = static_cast<float>(m.goal_scale);
    // The last colour stands for "normal", the one level left once the summary has normalised the
    // word.
    const Rgb mud = m.intensity == "extreme" ? Rgb{0.34f, 0.23f, 0.14f}
                    : m.intensity == "heavy" ? Rgb{0.44f, 0.3f, 0.18f}
                                             : Rgb{0.38f, 0.45f, 0.24f};
    // Muting is tested first, so a lab that is both muted and ducked shows the muted grey.
    const Rgb mixer = s.runtime_muted      ? Rgb{0.55f, 0.58f, 0.62f}
                      : s.announcer_ducked ? Rgb{0.98f, 0.78f, 0.24f}
                                           : Rgb{0.24f, 0.96f, 0.68f};

    // Boxes of varying height get half that height as their y, which keeps their base at 0 as they
    // grow. A new one should follow the same pattern or it will sink into the ground or float. The
    // two goal-mouth patches mirror each other at x = -44 and 44 and share the scale g: at
    // "normal" they measure 3.51 by 7.02.
    const LabPreviewBox boxes[] = {
        {"Ssmp_CrowdLoopMixerTower", {-28.0, mixer_h / 2.0f, -24.0}, {1.2f, mixer_h, 1.2f}, mixer, !s.runtime_muted},
        {"Ssmp_PostClangResonator", {-23.0, clang_h / 2.0f, -24.0}, {1.0f, clang_h, 1.0f}, {0.98f, 0.54f, 0.24f},
         false},
        {"Ssmp_TurfRollFilterBar", {-18.0, roll_h / 2.0f, -24.0}, {1.0f, roll_h, 1.0f}, {0.34f, 0.86f, 0.98f},
         s.turf_roll_bandpass_hz > 0.0},
        {"Ssmp_HdFasciaLedStrip", {-6.0, 2.6, -26.0}, {10.0f, 0.65f, 0.5f}, rgb_from_packed(t.primary_rgb),
         true},
        {"Ssmp_CorridorWallBay", {2.0, 1.8, -26.0}, {2.8f, 3.6f, 0.8f}, {0.72f, 0.71f, 0.69f}, false},
        {"Ssmp_SeatAtlas8VarRack", {8.0, 1.2, -26.0}, {4.2f, 2.4f, 0.8f}, rgb_from_packed(t.secondary_rgb),
         false},
        {"Ssmp_MudGoalMouthWest", {-44.0, 0.15, 0.0}, {4.5f * g, 0.25f, 9.0f * g}, mud, false},
        {"Ssmp_MudGoalMouthEast", {44.0, 0.15, 0.0}, {4.5f * g, 0.25f, 9.0f * g}, mud, false},
        {"Ssmp_MudTrafficBeacon", {16.0, beacon_h / 2.0f, -24.0}, {1.1f, beacon_h, 1.1f}, {0.26f, 0.66f, 0.68f},
         m.intensity == "extreme"},
        {"Ssmp_PetBondPodium", {22.0, podium_h / 2.0f, -24.0}, {1.2f, podium_h, 1.2f},
         p.adopted ? Rgb{0.28f, 0.96f, 0.58f} : Rgb{0.68f, 0.72f, 0.78f}, p.adopted},
        {"Ssmp_PetFollowRing", {27.0, 0.35, -24.0}, {ring_r, 0.5f, ring_r}, {0.98f, 0.8f, 0.3f}, false},
        {"Ssmp_PetIdempotencyGate", {32.0, 1.3, -24.0}, {0.95f, 2.6f, 0.95f},
         p.idempotency_key_valid ? Rgb{0.32f, 0.92f, 0.96f} : Rgb{0.98f, 0.28f, 0.3f}, true},
    };
    // The tag must be the one cleared above; a box added under another tag would be left behind at
    // the next staging.
    for (const LabPreviewBox& box : boxes) {
        add_lab_preview_box(plan, kSceneTag, box, 1.55f);
    }
    return plan;
}

std::string SoundStadiumMudPetDirector::to_sound_stadium_mud_pet_audit_json() const {
    // Every number is finite after the summaries' clamps, so the summaries are written as they are.
    const SoundSummary s = active_sound_summary();
    const StadiumTexturesSummary t = active_stadium_textures_summary();
    const MuddyPitchSummary m = active_muddy_pitch_summary();
    const FacilityPetSummary p = active_facility_pet_summary();
    nlohmann::json sound = nlohmann::json::object(), stadium = nlohmann::json::object(),
                   mud = nlohmann::json::object(), pet = nlohmann::json::object();
    // The field tables decide which members are written and under which keys, so a new summary
    // member reaches the document through its table, not through code here.
    put_fields(kSoundStadiumMudPetSoundFields, s, sound);
    put_fields(kSoundStadiumMudPetStadiumTexturesFields, t, stadium);
    put_fields(kSoundStadiumMudPetMuddyPitchFields, m, mud);
    put_fields(kSoundStadiumMudPetFacilityPetFields, p, pet);
    // Every entry is a pair starting with a string, which makes nlohmann::json build an object and
    // not an array. The four section objects are moved in and must not be used afterwards.
    nlohmann::json doc = {
        {"facilityPetApi", std::move(pet)},
        {"format", "QUORSSMP1"},
        {"muddyPitch", std::move(mud)},
        {"presetId", config.preset_id},
        {"soundManager", std::move(sound)},
        {"stadiumTextures", std::move(stadium)},
        {"wave", 104},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
