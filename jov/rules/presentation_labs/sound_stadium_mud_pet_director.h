// Director of the sound, stadium, mud and pet lab: one open settings record, four presets, the lab's
// summaries, its scene preview and its "QUORSSMP1" audit document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_config.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class SoundStadiumMudPetDirector : public ConfigDirector<SoundStadiumMudPetDirector, SoundStadiumMudPetConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovSoundStadiumMudPet3D";
    /// Preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kSoundStadiumMudPetPresetIds;
    static constexpr const auto& kConfigFields = kSoundStadiumMudPetConfigFields;
    /// What the lab's workspace group holds beside the config.
    using ShownType = SoundStadiumMudPetResults;

    /// On the default preset.
    SoundStadiumMudPetDirector();

    /// The presets in button order; the first is the default.
    static std::span<const SoundStadiumMudPetConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    SoundSummary active_sound_summary() const;
    StadiumTexturesSummary active_stadium_textures_summary() const;
    MuddyPitchSummary active_muddy_pitch_summary() const;
    FacilityPetSummary active_facility_pet_summary() const;

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;

    /// The "QUORSSMP1" document of the current settings (no final line break).
    std::string to_sound_stadium_mud_pet_audit_json() const;

    friend bool operator==(const SoundStadiumMudPetDirector&, const SoundStadiumMudPetDirector&) = default;
    /// The results the lab's group shows, from the four summaries of the director's config.
    SoundStadiumMudPetResults shown() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string sound_stadium_mud_pet_audit_document(std::string_view preset_id) {
    using D = SoundStadiumMudPetDirector;
    return audit_document<D, &D::to_sound_stadium_mud_pet_audit_json>(preset_id);
}

}  // namespace quor::jov
