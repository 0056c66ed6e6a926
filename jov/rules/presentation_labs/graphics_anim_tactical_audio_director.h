// Director of the graphics, animation, tactical and announcer lab: one open settings record, four
// presets, the lab's summaries, its scene preview and its "QUORGATA1" audit document.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_config.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class GraphicsAnimTacticalAudioDirector
    : public ConfigDirector<GraphicsAnimTacticalAudioDirector, GfxAnimTacticalAudioConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovGfxAnimTacAudio3D";
    /// Preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kGfxAnimTacticalAudioPresetIds;
    static constexpr const auto& kConfigFields = kGfxAnimTacticalAudioConfigFields;
    /// What the lab's workspace group holds beside the config.
    using ShownType = GfxAnimTacticalAudioResults;

    /// On the default preset.
    GraphicsAnimTacticalAudioDirector();

    /// The presets in button order; the first is the default.
    static std::span<const GfxAnimTacticalAudioConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    GraphicsSummary active_graphics_summary() const;
    AnimTuningSummary active_anim_tuning_summary() const;
    TacticalAdapterSummary active_tactical_adapter_summary() const;
    AnnouncerSummary active_announcer_summary() const;

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;

    /// The "QUORGATA1" document of the current settings (no final line break).
    std::string to_gfx_anim_tactical_audio_audit_json() const;

    friend bool operator==(const GraphicsAnimTacticalAudioDirector&,
                           const GraphicsAnimTacticalAudioDirector&) = default;
    /// The results the lab's group shows, from the graphics, animation and tactical summaries of the director's config.
    GfxAnimTacticalAudioResults shown() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string gfx_anim_tactical_audio_audit_document(std::string_view preset_id) {
    using D = GraphicsAnimTacticalAudioDirector;
    return audit_document<D, &D::to_gfx_anim_tactical_audio_audit_json>(preset_id);
}

}  // namespace quor::jov
