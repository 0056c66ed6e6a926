// The facility decor, line-up and name guard lab tab: a height probe against the four facility floors, one desk
// accessory on one desk surface, a player's morale arrow, the euro locale and a sample name's fingerprint, the
// preview staged on the campus, the workspace group "facilityDecorLineup" and the "apply_facility_decor_lineup"
// command. Its page is the column frame of the page kit; its stage builds on the campus unless a football venue is loaded.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/facility_decor_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (its config and what it shows).
struct FacilityDecorLab {
    jov::FacilityDecorLineupGuardDirector& director;
    jov::FacilityDecorGroupRecord& record;
};

/// The euro locales of the combo, in order.
std::span<const std::string_view> facility_decor_locales();

/// The payload of "apply_facility_decor_lineup": the group record's ten values as the group writes them.
std::string facility_decor_payload(const jov::FacilityDecorGroupRecord& record);
/// The result line (one text in both languages).
std::string facility_decor_summary(const jov::FacilityDecorLineupGuardDirector& director);
/// The dim lines of the left and the right column.
std::string facility_decor_left_line(const jov::FacilityDecorLineupGuardDirector& director);
std::string facility_decor_right_line(const jov::FacilityDecorLineupGuardDirector& director);

/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps facility_decor_steps(const FacilityDecorLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the floors and desk section (the height probe from
/// its row, the accessory and surface combos over the catalogue) and the morale and name section (the morale slider
/// and the locale combo from their rows), each with its line; every control copies at once.
lab::LabPage facility_decor_page(const FacilityDecorLab& lab, FacilityDecorTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
