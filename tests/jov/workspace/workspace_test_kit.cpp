// The workspace tests' document texts and JSON text in and out.
#include "tests/jov/workspace/workspace_test_kit.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "quor_source_dir.h"

namespace quor::jov::workspace_test {

std::string doc(const std::string& groups) {
    // The comma is written only when groups has text, so doc("") is still valid JSON, with the
    // format tag as its single member.
    return std::string(R"({"format":"DUDUDER_IZIVOVEZO_V1")") + (groups.empty() ? "" : "," + groups) + "}";
}

std::string golden_text() {
    const std::filesystem::path golden =
        std::filesystem::path(QUOR_SOURCE_DIR) / "tests/jov/workspace/golden/default_workspace.json";
    // Binary mode hands over the bytes as stored, so line endings are not translated on Windows
    // and a text comparison sees what is on disk.
    std::ifstream in(golden, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json parse(std::string_view text) { return nlohmann::json::parse(text); }

nlohmann::json written_default_document() { return parse(JovProjectWorkspace{}.to_json_pretty()); }

std::string dumped(const nlohmann::json& document) { return document.dump(); }

}  // namespace quor::jov::workspace_test
