// What the graphics, animation, tactical and announcer lab shows: four records computed from its settings.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// Active graphics settings of the broadcast leaf.
struct GraphicsSummary {
    // A member reaches the audit document through its row in the matching field table below, so a
    // new member needs a row there as well.
    std::string profile_id;
    std::string render_style;
    std::string color_style;
    // gata_is_broadcast120_target compares for exactly 120, so it must be handed the snapped rate:
    // a raw 119 would give false.
    bool broadcast120_target = false;   ///< leaf on and the frame-rate snap gives 120
    std::int32_t aa_mode = 0;
    double effective_sharpening = 0.0;
    std::int32_t shadow_fit = 0;
    std::int32_t shadow_map_size = 512; ///< snapped to 512, 1024, 2048 or 4096
    // Bloom has the non-finite fallback in its table row; ambient fill, colour grade, specular and
    // grass feel do not.
    double bloom = 0.0;
    double ambient_fill = 0.0;
    double color_grade = 0.0;
    double env_specular = 0.0;
    double grass_feel = 0.0;
    std::int32_t stadium_textures_hd = 0;
    std::int32_t field_materials_hd = 0;
    std::int32_t crowd_style_v2 = 0;
    // Exposure, contrast and saturation start at 1.0 and have the non-finite fallback; sepia and
    // hue start at 0.0 without it.
    double adj_exposure = 1.0;
    double adj_contrast = 1.0;
    double adj_saturation = 1.0;
    double adj_sepia = 0.0;
    double adj_hue_deg = 0.0;
    // The workspace group's row for the same figure names the range 0..120000, while the row in
    // kGataGraphicsFields sets none.
    std::int32_t crowd_render_count = 0;
};

/// Active animation tuning profile (schema version 2: 15 scopes x 13 joints x 3 axes, 128 clips).
struct AnimTuningSummary {
    std::int32_t schema_version = 2;
    // Together the next three counts span 15 x 13 x 3 = 585 combinations of scope, joint and axis.
    std::int32_t scope_count = 15;
    std::int32_t joint_count = 13;
    std::int32_t axis_count = 3;
    std::int32_t clip_max_count = 128;
    std::string clip_key;
    // The default agrees with the empty default key, which gata_is_valid_anim_clip_key refuses.
    // The key travels beside its verdict, so read this flag before relying on the key.
    bool clip_key_valid = false;
    // Zero-based: the settings row holds it to 0..14, the last index under scope_count. Changing
    // the count means changing that range too.
    std::int32_t scope_id = 0;
    // Also zero-based, held by its settings row to 0..12 for the 13 joints.
    std::int32_t joint_id = 0;
    std::int32_t axis_id = 0;
    // Under gata_clamp_anim_degrees an offset of 20.5 becomes 18.0 and a non-finite one becomes
    // 0.0.
    double clamped_degrees = 0.0;
    double window_start = 0.0;
    double window_end = 0.0;
    // The settings row offers 0..0.25 as a slider hint but gives no group range for it.
    double window_feather = 0.0;
};

/// The tactical slot adapted to the player who fills it.
struct TacticalAdapterSummary {
    std::int32_t instruction_count = 23;
    std::int32_t set_piece_kinds = 10;
    std::int32_t player_instruction_count = 9;
    // Uses the short role codes such as "CM", whereas player_position uses codes such as "CMF".
    // The two cannot be compared directly; the familiarity table links them.
    std::string target_role;
    std::string player_position;
    // Style and role_id are judged as a pair: "Orchestrator" with "holding-pivot" scores 0.96,
    // with "deep-distributor" 1.0.
    std::string playing_style;
    std::string role_id;
    // Zero is the middle of the pitch: gata_engine_pos_x maps 0.5 to 2 x 0.5 - 1 = 0.
    double engine_x = 0.0;
    // Spans about -0.4237 to 0.4237. The rule's negative zero for mid-pitch compares equal to this
    // default, though its sign bit differs.
    double engine_y = 0.0;
    double press_trigger_norm = 0.0;
    // A value of 1.0 does not prove a match, since gata_position_familiarity also gives it for an
    // unknown role or an empty position. The lowest result is 0.2, for a goalkeeper mismatch.
    double familiarity = 1.0;
    // The rule yields just 0.88, 0.96 or 1.0, and 1.0 also covers a style it does not know.
    double role_suitability = 1.0;
    double skill_intent_clamped = 0.0;
};

/// The announcer controller for the configured cue.
struct AnnouncerSummary {
    std::string language;
    std::string cue_key;
    // The defaults for priority, volume, gap and quiet window form one set: they are what the
    // announcer rules give for priority 1. Change them together.
    std::int32_t priority = 1;          ///< held to 1..10
    // Volume steps only at priority 8, while the two times also step at 5: priority 6 keeps 0.85
    // but has 2200 ms and 1600 ms.
    double volume = 0.85;
    std::int32_t min_gap_ms = 6000;
    std::int32_t quiet_window_ms = 3200;
    double tts_rate = 1.0;
    double tts_pitch = 1.0;
    double tts_gain_scale = 1.0;
    bool preempts_player_speech = false;
    bool var_cancel_active = false;
    std::int32_t goal_serial = 1;
};

/// The records as the "QUORGATA1" document writes them (keys of its four groups). A number that is not
/// finite prints as the default preset's value where the row says kFiniteOrDefault.
inline constexpr Field<GraphicsSummary> kGataGraphicsFields[] = {
    field<&GraphicsSummary::profile_id>("profileId"),
    field<&GraphicsSummary::render_style>("renderStyle"),
    field<&GraphicsSummary::color_style>("colorStyle"),
    field<&GraphicsSummary::broadcast120_target>("broadcast120Target"),
    field<&GraphicsSummary::aa_mode>("aaMode"),
    field<&GraphicsSummary::effective_sharpening>("effectiveSharpening", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GraphicsSummary::shadow_fit>("shadowFit"),
    field<&GraphicsSummary::shadow_map_size>("shadowMapSize"),
    field<&GraphicsSummary::bloom>("bloom", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GraphicsSummary::ambient_fill>("ambientFill"),
    field<&GraphicsSummary::color_grade>("colorGrade"),
    field<&GraphicsSummary::env_specular>("envSpecular"),
    field<&GraphicsSummary::grass_feel>("grassFeel"),
    field<&GraphicsSummary::stadium_textures_hd>("stadiumTexturesHd"),
    field<&GraphicsSummary::field_materials_hd>("fieldMaterialsHd"),
    field<&GraphicsSummary::crowd_style_v2>("crowdStyleV2"),
    field<&GraphicsSummary::adj_exposure>("adjExposure", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GraphicsSummary::adj_contrast>("adjContrast", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GraphicsSummary::adj_saturation>("adjSaturation", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GraphicsSummary::adj_sepia>("adjSepia"),
    field<&GraphicsSummary::adj_hue_deg>("adjHueDeg"),
    field<&GraphicsSummary::crowd_render_count>("crowdRenderCount"),
};

// The clamped degrees need no fallback because their rule turns non-finite input into 0. The three
// window values carry one each, so a bad value is replaced without touching the other two.
inline constexpr Field<AnimTuningSummary> kGataAnimTuningFields[] = {
    field<&AnimTuningSummary::schema_version>("schemaVersion"),
    field<&AnimTuningSummary::scope_count>("scopeCount"),
    field<&AnimTuningSummary::joint_count>("jointCount"),
    field<&AnimTuningSummary::axis_count>("axisCount"),
    field<&AnimTuningSummary::clip_max_count>("clipMaxCount"),
    field<&AnimTuningSummary::clip_key>("clipKey"),
    field<&AnimTuningSummary::clip_key_valid>("clipKeyValid"),
    field<&AnimTuningSummary::scope_id>("scopeId"),
    field<&AnimTuningSummary::joint_id>("jointId"),
    field<&AnimTuningSummary::axis_id>("axisId"),
    field<&AnimTuningSummary::clamped_degrees>("clampedDegrees"),
    field<&AnimTuningSummary::window_start>("windowStart", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&AnimTuningSummary::window_end>("windowEnd", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&AnimTuningSummary::window_feather>("windowFeather", {}, {}, FieldPrint::kFiniteOrDefault),
};

// Both engine coordinates carry the fallback because a NaN pitch coordinate passes through the
// conversion rules unchanged. The trigger, familiarity and suitability rules can only return
// finite numbers, so their rows go without.
inline constexpr Field<TacticalAdapterSummary> kGataTacticalAdapterFields[] = {
    field<&TacticalAdapterSummary::instruction_count>("instructionCount"),
    field<&TacticalAdapterSummary::set_piece_kinds>("setPieceKinds"),
    field<&TacticalAdapterSummary::player_instruction_count>("playerInstructionCount"),
    field<&TacticalAdapterSummary::target_role>("targetRole"),
    field<&TacticalAdapterSummary::player_position>("playerPosition"),
    field<&TacticalAdapterSummary::playing_style>("playingStyle"),
    field<&TacticalAdapterSummary::role_id>("roleId"),
    field<&TacticalAdapterSummary::engine_x>("engineX", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&TacticalAdapterSummary::engine_y>("engineY", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&TacticalAdapterSummary::press_trigger_norm>("pressTriggerNorm"),
    field<&TacticalAdapterSummary::familiarity>("familiarity"),
    field<&TacticalAdapterSummary::role_suitability>("roleSuitability"),
    field<&TacticalAdapterSummary::skill_intent_clamped>("skillIntentClamped",
                                                             {}, {}, FieldPrint::kFiniteOrDefault),
};

// No row here has the non-finite fallback, so the three tts numbers should be finite before the
// record is written. The volume rule returns one of two constants.
inline constexpr Field<AnnouncerSummary> kGataAnnouncerFields[] = {
    field<&AnnouncerSummary::language>("language"),
    field<&AnnouncerSummary::cue_key>("cueKey"),
    field<&AnnouncerSummary::priority>("priority"),
    field<&AnnouncerSummary::volume>("volume"),
    field<&AnnouncerSummary::min_gap_ms>("minGapMs"),
    field<&AnnouncerSummary::quiet_window_ms>("quietWindowMs"),
    field<&AnnouncerSummary::tts_rate>("ttsRate"),
    field<&AnnouncerSummary::tts_pitch>("ttsPitch"),
    field<&AnnouncerSummary::tts_gain_scale>("ttsGainScale"),
    field<&AnnouncerSummary::preempts_player_speech>("preemptsPlayerSpeech"),
    field<&AnnouncerSummary::var_cancel_active>("varCancelActive"),
    field<&AnnouncerSummary::goal_serial>("goalSerial"),
};

}  // namespace quor::jov
