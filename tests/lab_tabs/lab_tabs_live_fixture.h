// The studio with its live game, for the tests of the tabs' sends end to end: a web game project served on a
// loopback port, an embedded view that records what it is sent, and what the web game would fetch from the server
// (built, ended and read in lab_tabs_live_fixture.cpp).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/session/web_view.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "jov/rules/common/field_table.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/loopback_http.h"
#include "tests/lab_tabs/lab_tabs_fixture.h"

namespace quor::editor::testing {

/// Whether two records of a config-held lab agree on every row their group holds, as the group writes it (the file
/// keeps only those; the other members of a record read back are the defaults).
template <class Table, class C>
bool same_group(const Table& table, const C& a, const C& b) {
    for (const auto& row : table)
        if (jov::is_group_row(row) && jov::group_value(row, a) != jov::group_value(row, b)) return false;
    return true;
}

/// A config-and-shown group record as its group writes it: what a saved file holds of it (the settings out of the
/// group are read back as their defaults, so whole records are not compared).
template <class ConfigRows, class ShownRows, class C, class S>
nlohmann::json written_group(const ConfigRows& config_rows, const ShownRows& shown_rows,
                             const jov::ConfigAndShown<C, S>& record) {
    nlohmann::json g = nlohmann::json::object();
    jov::write_group_fields(config_rows, shown_rows, record, g);
    return g;
}

/// One GET over loopback; the body of the answer (empty on failure).
std::string http_get_body(std::uint16_t port, const std::string& path);

/// The studio with its live game: a web game project served on a system-chosen loopback port and an embedded
/// view that records what it is sent.
class LabTabsLive : public testing::LabTabTest {
protected:
    LabTabsLive();
    ~LabTabsLive() override;

    void SetUp() override;
    void TearDown() override;

    /// The commands the web game would fetch: type and compact payload.
    std::vector<std::pair<std::string, std::string>> fetched_commands();

    /// The one command the web game fetches after a lab's send: its type and payload, empty when there is not
    /// exactly one (a failure then).
    std::pair<std::string, std::string> only_fetched_command();

    /// The scripts the embedded view was asked to run.
    std::vector<std::string> scripts() const;
    /// Makes the workspace folder unwritable (a file takes its place) or writable again.
    void block_workspace(bool blocked);

    std::vector<WebViewCall> calls_;
    EmbeddedGameViewport view{std::make_unique<RecordingWebViewBackend>(&calls_)};
    StudioShell shell;
    std::filesystem::path project_;
    int window_ = 0;
};

}  // namespace quor::editor::testing
