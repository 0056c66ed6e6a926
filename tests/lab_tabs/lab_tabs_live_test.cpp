// The two column-layout tabs end to end over the studio's real parts: a preset press and a control change reach
// the director, the copy fills the workspace group, sync writes the workspace file and queues the lab's command
// on a real loopback live-game server, which the test reads back over HTTP as the web game would.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/lab_studio.h"
#include "editor/studio_shell.h"
#include "editor/web_view.h"
#include "engine/project/football_workspace_path.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/editor_test_home.h"
#include "tests/lab_tabs/lab_tabs_fixture.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

/// One GET over loopback; the body of the answer (empty on failure).
std::string http_get_body(std::uint16_t port, const std::string& path) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {};
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                    "\r\nConnection: close\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buf[4096];
            for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    const std::size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : answer.substr(body + 4);
}

/// The studio with its live game: a web game project served on a system-chosen loopback port and an embedded
/// view that records what it is sent.
class LabTabsLive : public testing::LabTabTest {
protected:
    void SetUp() override {
        project_ = testing::test_home() / "lab-tabs-live";
        fs::remove_all(project_);
        fs::create_directories(project_ / "client" / "dist");
        std::ofstream(project_ / "client" / "dist" / "index.html") << "<html>live game</html>";
        fs::remove_all(fs::path(jov::default_jov_workspace_file()).parent_path());
        shell.web_view = &view;
        ASSERT_TRUE(view.attach(&window_));
        std::string error;
        ASSERT_TRUE(state.features.live_server.start_for_project(project_, 0, &error)) << error;
        state.features.live_server.clear_commands();
    }
    void TearDown() override {
        state.features.live_server.stop();
        fs::remove_all(fs::path(jov::default_jov_workspace_file()).parent_path());
    }

    /// The commands the web game would fetch: type and compact payload.
    std::vector<std::pair<std::string, std::string>> fetched_commands() {
        const std::string body = http_get_body(state.features.live_server.port(), "/quor-studio/commands.json?after=0");
        std::vector<std::pair<std::string, std::string>> out;
        const auto doc = nlohmann::json::parse(body, nullptr, false);
        if (!doc.is_object() || !doc.contains("commands")) {
            ADD_FAILURE() << "no command list: " << body;
            return out;
        }
        for (const auto& c : doc["commands"]) out.emplace_back(c["type"].get<std::string>(), c["payload"].dump());
        return out;
    }

    std::vector<WebViewCall> calls_;
    EmbeddedGameViewport view{std::make_unique<RecordingWebViewBackend>(&calls_)};
    StudioShell shell;
    fs::path project_;
    int window_ = 0;
};

TEST_F(LabTabsLive, TacticsPresetAndEditReachTheFileAndTheWebGame) {
    TacticsV3TabState& tab = tactics_v3_tab_state();
    press_tactics_v3_preset(tactics(), tab, 1, false);  // Gegenpress
    jov::TacticalPlanV3Director& director = tactics().director;
    const jov::TacticalTeamInstructionV3* tempo = jov::find_tactical_team_instruction_v3("tempo");
    const std::string value(tempo->values[0] == director.team_instruction_value("tempo") ? tempo->values[1]
                                                                                           : tempo->values[0]);
    press_tactics_v3_instruction(tactics(), tab, "tempo", value);
    EXPECT_EQ(director.team_instruction_value("tempo"), value);

    const lab::LabLiveLink link = lab::studio_live_link(state, shell);
    ASSERT_TRUE(sync_tactics_v3(tactics(), tab, link, false));
    EXPECT_EQ(tab.status.text, "[09:05:03] Synced Tactics V3 Schema-5 to live game.");

    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->tactics_plan_v3.preset_id, "gegenpress");
    EXPECT_EQ(saved->tactics_plan_v3.tempo, value);
    EXPECT_EQ(saved->tactics_plan_v3, state.features.jov_workspace.tactics_plan_v3);

    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, "apply_tactics_v3_schema5");
    EXPECT_EQ(commands[0].second, tactics_v3_payload(state.features.jov_workspace.tactics_plan_v3));
    EXPECT_NE(commands[0].second.find("\"presetId\":\"gegenpress\""), std::string::npos);

    // Opening asks the page for its squad screen and shows the route in the embedded view.
    const std::string route = open_tactics_v3(tactics(), tab, link, false);
    EXPECT_EQ(view.current_url(), state.features.live_server.base_url() + "/" + route);
    EXPECT_EQ(fetched_commands().back(),
              (std::pair<std::string, std::string>{"open_tactics_v3_screen", R"({"presetId":"gegenpress"})"}));
}

TEST_F(LabTabsLive, ManagerSubstitutionsAndCardsReachTheWebGame) {
    ManagerBrainTabState& tab = manager_brain_tab_state();
    press_manager_scenario(manager(), tab, 0, false);
    tab.starter = 1;
    tab.bench = 1;
    ASSERT_TRUE(substitute_manager_player(manager(), tab, false));
    tab.starter = 4;
    card_manager_player(manager(), tab, false, false);

    ASSERT_TRUE(sync_manager_brain(manager(), tab, lab::studio_live_link(state, shell), false));
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->manager_discipline.substitutions_used, 1);
    EXPECT_EQ(saved->manager_discipline.yellow_cards, 1);

    const auto commands = fetched_commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, "apply_manager_discipline");
    const std::string action(jov::manager_action_v3_id(manager().director.last_decision.action));
    EXPECT_EQ(commands[0].second, R"({"cooldownMs":30000,"evidenceQuality":0.75,"lastAction":")" + action +
                                      R"(","ownerSubLocked":false,"redCards":0,"substitutionsUsed":1,"yellowCards":1})");
}

TEST_F(LabTabsLive, AnUnwritableWorkspaceFailsTheSaveButTheCommandIsQueued) {
    // The workspace folder's place is taken by a file: the save cannot write.
    const fs::path folder = fs::path(jov::default_jov_workspace_file()).parent_path();
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "not a folder";

    TacticsV3TabState& tab = tactics_v3_tab_state();
    EXPECT_FALSE(sync_tactics_v3(tactics(), tab, lab::studio_live_link(state, shell), false));
    EXPECT_EQ(*lab::status_line(tab.status, lab::LabLayout::Columns),
              (lab::StatusLine{"! [09:05:03] Workspace sync failed.", lab::kStatusFailColour}));
    EXPECT_EQ(state.services.log.toast_text, "Workspace sync failed");
    ASSERT_EQ(fetched_commands().size(), 1u);
    EXPECT_EQ(fetched_commands()[0].first, "apply_tactics_v3_schema5");

    ManagerBrainTabState& mtab = manager_brain_tab_state();
    EXPECT_FALSE(sync_manager_brain(manager(), mtab, lab::studio_live_link(state, shell), true));
    EXPECT_EQ(mtab.status.text, "[09:05:03] Workspace diske yazılamadı");
    EXPECT_EQ(fetched_commands().size(), 2u);
    fs::remove(folder);
}

TEST_F(LabTabsLive, WithTheServerStoppedTheSaveIsStillReported) {
    state.features.live_server.stop();
    TacticsV3TabState& tab = tactics_v3_tab_state();
    EXPECT_TRUE(sync_tactics_v3(tactics(), tab, lab::studio_live_link(state, shell), false));
    EXPECT_TRUE(tab.status.ok);
    EXPECT_TRUE(fs::exists(jov::default_jov_workspace_file()));
}

}  // namespace
}  // namespace quor::editor
