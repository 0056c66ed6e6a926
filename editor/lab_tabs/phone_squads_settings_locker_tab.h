// The phone, squads, settings and locker room lab tab: the president phone, the opponent squads screen, the career
// settings and the locker room of their director, with the mark-read, pep talk and palette actions, two summary
// lines, the preview staged in the scene, the workspace group, the "apply_phone_squads_settings_locker" command,
// the route and the director's audit. Texts in one language.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/phone_squads_settings_locker_lab.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class PhoneSquadsSettingsLockerDirector;
struct PhoneSquadsSettingsLockerConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct PhoneLockerLab {
    jov::PhoneSquadsSettingsLockerDirector& director;
    jov::PhoneSquadsSettingsLockerConfig& record;
};

// The copy step is lab::copy_config (the record takes the config whole); the group holds unread to 0..999, the
// rating to 40..99, chemistry and trust to 0..100 (the config's rows).

/// The payload of "apply_phone_squads_settings_locker": the six rows marked for it, as the group writes them.
std::string phone_locker_payload(const jov::PhoneSquadsSettingsLockerConfig& record);
/// The two summary lines under the table, from the director's summaries now.
std::array<std::string, 2> phone_locker_summary_lines(const jov::PhoneSquadsSettingsLockerDirector& director);
/// The preset button drawn highlighted: the one whose id equals the settings' preset id exactly, if any.
std::optional<std::size_t> phone_locker_current_preset(const jov::PhoneSquadsSettingsLockerDirector& director);

void press_phone_locker_preset(const PhoneLockerLab& lab, PhoneLockerTabState& tab, std::size_t row);
/// "Tum Bildirimleri Okundu Yap": unread to 0, the copy, which message depends on whether any were unread.
bool mark_phone_read(const PhoneLockerLab& lab, PhoneLockerTabState& tab);
/// The pep talk: chemistry and morale each min(value, 95) + 5, the copy, both reported.
void deliver_pep_talk(const PhoneLockerLab& lab, PhoneLockerTabState& tab);
/// The palette flag flipped, the copy, the new state reported; the new state.
bool toggle_kit_palette(const PhoneLockerLab& lab, PhoneLockerTabState& tab);
/// The preview staged on the scene as it is (no template, no view change, no copy); the count.
std::size_t stage_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, Scene& scene);
/// Copy, save, queue the command whatever the save did; the send reported.
lab::LabSendOutcome send_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link);
/// Copy, show the lab's route; the route.
std::string open_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link);
/// The director's audit reported; whether it passed.
bool audit_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab);

/// The tab's page this frame: the source line, the presets (the current one highlighted), the phone and locker room
/// sections, the summary lines and the table labs' actions (the stage on the target's scene as it is).
lab::LabPage phone_locker_page(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target);

}  // namespace quor::editor
