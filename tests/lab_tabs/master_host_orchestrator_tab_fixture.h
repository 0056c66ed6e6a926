// The master host tab's fixture: its lab over the registered director and the workspace's record, a link whose
// commands go to the features' own live-game queue, and the group as the lab's copy step writes it (built in
// master_host_orchestrator_tab_fixture.cpp).
#pragma once

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/master_host_orchestrator_tab.h"
#include "editor/labs/lab_kit.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor::testing {

class MasterHostTab : public LabPageTest {
protected:
    MasterHostLab master_host();
    /// A link whose saves succeed and whose commands go to the features' own live-game queue, as the studio's do.
    lab::LabLiveLink queue_link();
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group();
};

}  // namespace quor::editor::testing
