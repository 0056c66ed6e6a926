// The trophies, finances, friendlies and media lab tab: the trophy museum, the career finances screen, the online
// friendly settlement and the fan media profile of their director, with unlock, lock toggle and fan post actions,
// two summary lines, the museum staged in the scene, its workspace group, the
// "apply_trophies_finances_friendly_media" command, the preset's route and the director's audit. Its sliders and
// check boxes come from the config's rows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/trophies_finances_friendly_media_lab.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class TrophiesFinancesFriendlyMediaDirector;
struct TrophiesFinancesFriendlyMediaConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct TrophiesMediaLab {
    jov::TrophiesFinancesFriendlyMediaDirector& director;
    jov::TrophiesFinancesFriendlyMediaConfig& record;
};

// The copy step is lab::copy_config (the record takes the config whole); the group holds the numbers within
// their ranges and the friendly's status and role normalised (the config's rows).

/// The payload of "apply_trophies_finances_friendly_media": the six rows marked for it, as the group writes them.
std::string trophies_media_payload(const jov::TrophiesFinancesFriendlyMediaConfig& record);
/// The two summary lines under the table, from the director's summaries now.
std::array<std::string, 2> trophies_media_summary_lines(const jov::TrophiesFinancesFriendlyMediaDirector& director);
/// The preset button drawn highlighted: the one whose id equals the settings' preset id exactly, if any.
std::optional<std::size_t> trophies_media_current_preset(const jov::TrophiesFinancesFriendlyMediaDirector& director);
/// The combos: story chapter and fan post.
std::span<const lab::TextCombo<jov::TrophiesFinancesFriendlyMediaDirector>> trophies_media_combos();

void press_trophies_media_preset(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab, std::size_t row);
/// "Siradaki Kupayi Ac": one trophy more (at most 7), the copy, the count reported. Whether one was added.
bool unlock_trophies_media_trophy(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab);
/// The finances lock flipped, the copy, the new state reported; the new state.
bool toggle_trophies_media_lock(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab);
/// The fan post published, the copy, the follower gain and fan love reported; the gain.
std::int32_t publish_trophies_media_post(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab);
/// The museum staged on the scene as it is (no template, no view change, no copy); the count.
std::size_t stage_trophies_media(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab, Scene& scene);
/// Copy, save, queue the command whatever the save did; the send reported.
lab::LabSendOutcome send_trophies_media(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab,
                                        const lab::LabLiveLink& link);
/// Copy, show the preset's route; the route.
std::string open_trophies_media(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab, const lab::LabLiveLink& link);
/// The director's audit reported; whether it passed.
bool audit_trophies_media(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab);

/// The page: the sources line, the presets (the current one marked), the museum/finances and friendly/media sections
/// (the controls of the config's rows labelled in `lang`, the two combos, the unlock, lock and post buttons), the
/// summary lines and the stage, send, open and audit actions.
lab::LabPage trophies_media_page(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
