// The character motion lab's workspace group record: the preview mode, the face's morph preset, the state change,
// the aerial strike, the keeper's archetype and phase, and the smile and open-mouth weights, one member and one row
// each, with the words each text takes. The director keeps them in its config and its facial rig; the two steps
// below fill the record from them and give them back.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

class CharacterMotionMorphDirector;

/// The preview modes.
inline constexpr std::string_view kCharacterMotionModes[] = {"aerial_strike", "gk_dive_ik", "facial_morph"};
/// The face's morph presets ("neutral": every channel at rest).
inline constexpr std::string_view kCharacterMorphPresets[] = {"neutral", "focused_athlete", "goal_roar", "veteran_jaw",
                                                              "youth_prodigy"};
/// The aerial strike kinds, in the order of the lab's buttons.
inline constexpr std::string_view kCharacterAerialKinds[] = {"volley", "half_volley", "scissor", "bicycle", "header"};
/// The keeper archetypes, in the order of the lab's combo.
inline constexpr std::string_view kCharacterGkArchetypes[] = {"none",   "dive",      "central_block", "penalty_center",
                                                              "spread", "kick_save", "smother",       "high_parry"};
/// The keeper's dive phases, in order.
inline constexpr std::string_view kCharacterGkPhases[] = {"plant", "launch", "reach", "impact", "land", "recover"};

struct CharacterMotionMorphRecord {
    std::string mode = "aerial_strike";
    std::string morph_preset = "focused_athlete";  ///< the facial rig's preset
    std::string from_anim_state = "dive";
    std::string anim_state = "bicycle_kick";
    bool anim_once = true;
    std::string aerial_kind = "bicycle";
    float aerial_progress = 0.49f;
    float aerial_power = 0.88f;
    std::string gk_archetype = "dive";
    std::string gk_phase = "reach";
    float gk_progress = 0.62f;
    float smile_weight = 0.06f;       ///< the rig's "smile" channel
    float mouth_open_weight = 0.0f;   ///< the rig's "mouthOpen" channel

    friend bool operator==(const CharacterMotionMorphRecord&, const CharacterMotionMorphRecord&) = default;
};

/// The record takes the director's mode, state change, aerial strike and keeper settings from its config, and the
/// facial rig's preset and its "smile" and "mouthOpen" weights.
void capture_character_motion_record(const CharacterMotionMorphDirector& director, CharacterMotionMorphRecord& record);
/// The director's config takes the record's settings (its morph preset too); the facial rig applies the morph preset,
/// then takes the two weights, each held to -1..1 (NaN as 1).
void take_character_motion_record(const CharacterMotionMorphRecord& record, CharacterMotionMorphDirector& director);

}  // namespace quor::jov
