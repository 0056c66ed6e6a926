/*
 * Turns the workspace into its JSON text and back. The header fields are handled here by hand,
 * while the groups go through one table, split into parts, that writing, reading, pulling and
 * listing all walk in the same way. A read goes from parsing to the format check, then the header,
 * then the groups.
 */
#include "jov/workspace/jov_workspace.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/text_cut.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "jov/workspace/workspace_group_parts.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;

// Null when the key is absent; otherwise the pointer looks into the document and lasts only as
// long as it does.
const json* member(const json& o, const char* key) {
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// The kind is tested first because get_ref throws on a mismatch; a missing key and a non-string
// value both give null.
const std::string* read_text(const json& o, const char* key) {
    const json* v = member(o, key);
    return v && v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
}

}  // namespace

std::string JovProjectWorkspace::to_json_pretty() const {
    json root = json::object();
    root["format"] = std::string(kJovWorkspaceFormat);
    root["schemaVersion"] = 1;
    root["projectName"] = project_name;
    root["sourceApp"] = source_app;
    root["revision"] = revision;
    write_workspace_groups(root, *this);
    return quor::detail::json_dump_pretty(root);
}

// Goes group by group, not by assigning the whole document, so each row's pull rule can keep this
// workspace's record.
void JovProjectWorkspace::take_groups(const JovProjectWorkspace& document) {
    for (const auto part : kWorkspaceGroupParts) pull_groups(part(), document, *this);
}

namespace detail {

void write_workspace_groups(json& document, const JovProjectWorkspace& workspace) {
    for (const auto part : kWorkspaceGroupParts) write_groups(part(), workspace, document);
}

void read_workspace_groups(const json& document, JovProjectWorkspace& workspace) {
    for (const auto part : kWorkspaceGroupParts) read_groups(part(), document, workspace);
}

}  // namespace detail

std::vector<GroupLeaves> workspace_group_leaves() {
    std::vector<GroupLeaves> groups;
    for (const auto part : kWorkspaceGroupParts) list_groups(part(), groups);
    return groups;
}

bool JovProjectWorkspace::apply_json(std::string_view text) {
    try {
        const std::optional<json> parsed = quor::detail::json_parse(std::string(text));
        if (!parsed || !parsed->is_object()) return false;
        const json& root = *parsed;
        const std::string* format = read_text(root, "format");
        // Both refusals come before the first assignment, so text refused here leaves the
        // workspace as it was.
        if (!format || *format != kJovWorkspaceFormat) return false;

        // An empty project name keeps the current one, whereas an empty source app is taken.
        if (const std::string* name = read_text(root, "projectName"); name && !name->empty())
            project_name = utf8_cut_copy(*name, 80);
        if (const std::string* app = read_text(root, "sourceApp")) source_app = utf8_cut_copy(*app, 40);
        // A negative or fractional number is not of the unsigned kind, so -1 or 2.5 keeps the
        // current revision.
        if (const json* r = member(root, "revision"); r && r->is_number_unsigned()) {
            // Saturating: a larger number reads as the largest revision, never as its low 32 bits.
            const std::uint64_t n = r->get<std::uint64_t>();
            // The minimum is taken in 64 bits before narrowing: 4294967301 gives 4294967295, where
            // a bare cast would give 5.
            revision = n == 0 ? 1 : static_cast<std::uint32_t>(std::min<std::uint64_t>(n, UINT32_MAX));
        }
        read_workspace_groups(root, *this);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quor::jov
