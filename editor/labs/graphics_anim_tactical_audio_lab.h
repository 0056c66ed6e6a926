// The graphics leaf, animation tuning, tactical adapter and announcer lab as a module: its place in the bar, the
// director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct GraphicsAnimTacticalAudioTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct GraphicsAnimTacticalAudioModule {
    static constexpr LabPlace place{57, "Graphics Leaf, Anim v2, Tactical & Announcer (57)", "Grafik Yaprağı, Anim v2, Taktik & Spiker (57)"};
    using Director = jov::GraphicsAnimTacticalAudioDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The joint offset the group holds is the tuning's (held, to thousandths); the pull takes it back as the
    /// config's offset.
    static constexpr auto group = lab::config_group(
        jov::kGfxAnimTacticalAudioGroup, &jov::JovProjectWorkspace::gfx_anim_tactical_audio,
        lab::shown_back("animDegrees", &jov::GfxAnimTacticalAudioResults::anim_degrees,
                       &jov::GfxAnimTacticalAudioConfig::joint_offset_deg));
    GraphicsAnimTacticalAudioTabState tab;
    /// Builds the page (editor/lab_tabs/graphics_anim_tactical_audio_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::GraphicsAnimTacticalAudioDirector> {
    using type = labs::GraphicsAnimTacticalAudioModule;
};

}  // namespace quor::editor
