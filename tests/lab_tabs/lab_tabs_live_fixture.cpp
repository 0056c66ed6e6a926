#include "tests/lab_tabs/lab_tabs_live_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "jov/workspace/workspace_file.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/loopback_http.h"

namespace quor::editor::testing {

std::string http_get_body(std::uint16_t port, const std::string& path) {
    const std::string answer = testing::loopback_http_get(port, path);
    const std::size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : answer.substr(body + 4);
}


LabTabsLive::LabTabsLive() = default;

LabTabsLive::~LabTabsLive() = default;

void LabTabsLive::SetUp() {
    project_ = test_home() / "lab-tabs-live";
    std::filesystem::remove_all(project_);
    std::filesystem::create_directories(project_ / "client" / "dist");
    std::ofstream(project_ / "client" / "dist" / "index.html") << "<html>live game</html>";
    std::filesystem::remove_all(std::filesystem::path(jov::default_jov_workspace_file()).parent_path());
    state.session.web_view = &view;
    ASSERT_TRUE(view.attach(&window_));
    std::string error;
    ASSERT_TRUE(state.features.live_server.start_for_project(project_, 0, &error)) << error;
    state.features.live_server.clear_commands();
}

void LabTabsLive::TearDown() {
    state.features.live_server.stop();
    std::filesystem::remove_all(std::filesystem::path(jov::default_jov_workspace_file()).parent_path());
}

std::vector<std::pair<std::string, std::string>> LabTabsLive::fetched_commands() {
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

std::pair<std::string, std::string> LabTabsLive::only_fetched_command() {
    const auto commands = fetched_commands();
    if (commands.size() == 1) return commands[0];
    ADD_FAILURE() << commands.size() << " commands fetched";
    return {};
}

std::vector<std::string> LabTabsLive::scripts() const {
    std::vector<std::string> out;
    for (const WebViewCall& c : calls_)
        if (c.name == "eval_js") out.push_back(c.text);
    return out;
}

void LabTabsLive::block_workspace(bool blocked) {
    const std::filesystem::path folder = std::filesystem::path(jov::default_jov_workspace_file()).parent_path();
    std::filesystem::remove_all(folder);
    if (!blocked) return;
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder) << "not a folder";
}

}  // namespace quor::editor::testing
