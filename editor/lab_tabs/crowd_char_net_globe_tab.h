// The crowd atlas, character texture, goal net and globe lab tab: shirt number, tifo slogan, HD hoardings and the
// crowd atlas generation, the globe's target and texture and the torn scrap net, the director's four summaries, the
// preview staged in the stadium, the workspace group "crowdCharNetGlobe" and the "apply_crowd_char_net_globe"
// command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/crowd_char_net_globe_lab.h"

namespace quor::jov {
class CrowdCharNetGlobeDirector;
struct CrowdCharNetGlobeConfig;
struct CrowdCharNetGlobeResults;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct CrowdCharNetGlobeLab {
    jov::CrowdCharNetGlobeDirector& director;
    jov::CrowdCharNetGlobeConfig& record;    ///< the group's settings: the director's config
    jov::CrowdCharNetGlobeResults& results;  ///< the group's results, computed from that config
};

/// The preset buttons' ids, in order.
std::span<const std::string_view> ccng_presets();

/// The two check boxes bound to texts: ticked when the text is exactly the ticked id; a click stores the ticked id
/// or the unticked one ("v2"/"v1" for the crowd atlas, "neighborhood-scrap"/"broadcast-tower" for the net).
bool ccng_crowd_v2_ticked(const jov::CrowdCharNetGlobeConfig& config);
void set_ccng_crowd_v2(jov::CrowdCharNetGlobeConfig& config, bool ticked);
bool ccng_torn_net_ticked(const jov::CrowdCharNetGlobeConfig& config);
void set_ccng_torn_net(jov::CrowdCharNetGlobeConfig& config, bool ticked);

/// The payload of "apply_crowd_char_net_globe" from the group: its settings and its results, as it writes them.
std::string ccng_payload(const jov::CrowdCharNetGlobeConfig& record, const jov::CrowdCharNetGlobeResults& results);
/// The result line and the dim lines of the two columns.
std::string ccng_summary(const jov::CrowdCharNetGlobeDirector& director);
std::string ccng_left_line(const jov::CrowdCharNetGlobeDirector& director);
std::string ccng_right_line(const jov::CrowdCharNetGlobeDirector& director);

/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps ccng_steps(const CrowdCharNetGlobeLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the crowd and character section and the net and
/// globe section, each with its sliders, its two check boxes and its line.
lab::LabPage ccng_page(const CrowdCharNetGlobeLab& lab, CrowdCharNetGlobeTabState& tab, const lab::LabLiveLink& link,
                       const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
