#include "tests/lab_tabs/master_host_orchestrator_tab_fixture.h"

#include <string>
#include <string_view>
#include <utility>

#include "editor/labs/master_host_orchestrator_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor::testing {

MasterHostLab MasterHostTab::master_host() {
    return MasterHostLab{labs->director<jov::MasterHostOrchestratorDirector>(),
                         features->jov_workspace.master_host_orchestrator};
}

lab::LabLiveLink MasterHostTab::queue_link() {
    lab::LabLiveLink link = recorded.link();
    link.offer_command = [this](std::string_view command, std::string payload) {
        return features->live_server.enqueue_command(std::string(command), std::move(payload)) != 0;
    };
    return link;
}

nlohmann::json MasterHostTab::written_group() {
    return copied_group("masterHostOrchestrator");
}

}  // namespace quor::editor::testing
