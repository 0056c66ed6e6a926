// The play styles and affinity adapter lab as a module: its place in the bar, the director it tunes, its tab state
// and its page.
#pragma once

#include <array>
#include <cstddef>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/play_style_adapter_fields.h"
#include "jov/rules/tactics/play_style_adapter_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line, the focused squad player and
/// the two colours of the appearance atlas.
struct PlayStyleAdapterTabState {
    lab::LabStatus status;
    std::size_t focus = 6;  ///< the focused squad player
    std::array<float, 3> skin{0.78f, 0.61f, 0.53f};
    std::array<float, 3> kit{0.95f, 0.96f, 0.98f};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct PlayStyleAdapterModule {
    static constexpr LabPlace place{32, "PlayStyles & Affinity", "PlayStyle & Mevki Adaptörü"};
    using Director = jov::PlayerPlayStyleAdapterDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::record_group(
        jov::kPlayStyleAdapterGroup, &jov::JovProjectWorkspace::play_style_adapter,
        &jov::take_play_style_adapter_record,
        &jov::capture_play_style_adapter_record);
    PlayStyleAdapterTabState tab;
    /// Builds the page (editor/lab_tabs/play_style_adapter_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::PlayerPlayStyleAdapterDirector> {
    using type = labs::PlayStyleAdapterModule;
};

}  // namespace quor::editor
