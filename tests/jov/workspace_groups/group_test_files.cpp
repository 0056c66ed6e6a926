// The group tests' shared helpers, compiled once: the golden texts, the document print and each block's writer
// and reader.
#include "tests/jov/workspace_groups/group_test_files.h"

#include <fstream>
#include <sstream>

#include "quor_source_dir.h"

namespace quor::jov::group_test {

// Binary mode keeps line endings as they are in the file, because the tests compare the text byte
// for byte. A file that cannot be opened gives an empty text, which then shows up as a mismatch
// or, where the text is parsed, as a parse exception.
std::string golden(const std::string& name) {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/tests/jov/workspace_groups/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string print(const nlohmann::json& document) {
    // Invalid UTF-8 is printed as the replacement character instead of throwing, unlike in
    // dumped(), and non-ASCII letters stay unescaped.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void write_keys(nlohmann::json& document, const JovProjectWorkspace& workspace, std::span<const std::string_view> keys) {
    // The workspace writer fills a scratch object with its groups, and the wanted ones are copied
    // over, so other keys already in the document survive.
    nlohmann::json all = nlohmann::json::object();
    detail::write_workspace_groups(all, workspace);
    // at() throws when the writer produced no such group, so a misspelt key in a block's list
    // fails at once.
    for (std::string_view key : keys) document[std::string(key)] = all.at(std::string(key));
}

void read_keys(const nlohmann::json& document, JovProjectWorkspace& workspace, std::span<const std::string_view> keys) {
    // The reader is handed a document cut down to the block's keys; groups of other blocks cannot
    // reach the workspace even when the document has them. A document that is not an object gives
    // an empty part.
    nlohmann::json part = nlohmann::json::object();
    if (document.is_object())
        for (std::string_view key : keys)
            if (const auto it = document.find(std::string(key)); it != document.end()) part[std::string(key)] = *it;
    detail::read_workspace_groups(part, workspace);
}

// The block types derive from JovProjectWorkspace, so a test passes its block here directly.
void write_career_club_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kCareerClubKeys);
}
void read_career_club_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kCareerClubKeys);
}

void write_match_control_facility_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kMatchControlFacilityKeys);
}
void read_match_control_facility_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kMatchControlFacilityKeys);
}

void write_mind_training_presentation_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kMindTrainingPresentationKeys);
}
void read_mind_training_presentation_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kMindTrainingPresentationKeys);
}

void write_runtime_host_devtools_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kRuntimeHostDevtoolsKeys);
}
void read_runtime_host_devtools_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kRuntimeHostDevtoolsKeys);
}

// Reads and writes of a block share one key list, so a key added there takes effect in both
// directions.
void write_menu_hub_club_screen_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kMenuHubClubScreenKeys);
}
void read_menu_hub_club_screen_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kMenuHubClubScreenKeys);
}

}  // namespace quor::jov::group_test
