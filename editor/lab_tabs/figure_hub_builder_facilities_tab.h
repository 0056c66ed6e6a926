// The animated figure, career hub, squad builder and club facilities lab tab: the keeper's save archetype and clip
// loop, the hub's stored receipts and season sync state, the builder's squad, the facility target with the club's
// budget and vacancy days, a draft and a purchase, four summaries, the preview staged in the scene, the workspace
// group "figureHubBuilderFacilities" and the "apply_figure_hub_builder_facilities" command. Its texts are in one
// language; its controls come from the config's rows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/figure_hub_builder_facilities_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class FigureHubBuilderFacilitiesDirector;
struct FigureHubBuilderFacilitiesConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct FigureHubBuilderFacilitiesLab {
    jov::FigureHubBuilderFacilitiesDirector& director;
    jov::FigureHubBuilderFacilitiesConfig& record;
};

// The copy step is lab::copy_config (the record takes the config whole); the group holds the receipts to 0..96, the
// squad to 0..32, the budget and the termination due at 0 and up and the vacancy days to 0..90 (the config's rows).

/// The payload of "apply_figure_hub_builder_facilities": the six rows marked for it, as the group writes them.
std::string fhbf_payload(const jov::FigureHubBuilderFacilitiesConfig& record);
/// The two summary lines under the sections.
std::array<std::string, 2> fhbf_summary_lines(const jov::FigureHubBuilderFacilitiesDirector& director);
/// The preset button of the director's preset, if it is one of them.
std::optional<std::size_t> fhbf_current_preset(const jov::FigureHubBuilderFacilitiesDirector& director);

void press_fhbf_preset(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab, std::size_t row);
bool draft_fhbf_player(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab);
bool purchase_fhbf_facility(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab);
/// Stage: the preview into the scene as it is (no template load, the live view left alone).
std::size_t stage_fhbf(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab, Scene& scene);
/// Send: copy, save, queue the command whatever the save did; the status says when the save or the queue failed.
lab::LabSendOutcome send_fhbf(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab, const lab::LabLiveLink& link);
std::string open_fhbf(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab, const lab::LabLiveLink& link);
bool audit_fhbf(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab);

/// The page: the sources line, the presets (the current one marked), the figure/hub and builder/facilities sections
/// (controls that write the director only, the draft and purchase buttons that copy), the summary lines and the
/// stage, send, open and audit actions.
lab::LabPage fhbf_page(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab,
                       const lab::LabLiveLink& link, const lab::LabStageTarget& target);

}  // namespace quor::editor
