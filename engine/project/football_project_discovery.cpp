/*
 * Looks for the game's source folder and for local scene projects by probing a fixed set of
 * places. Candidates for the game folder are gathered in order of preference, and the first with
 * the right signature wins. The project list begins with that folder and then adds files and
 * folders found under HOME. Everything passes through one helper that removes duplicates by
 * canonical path. File system errors are not reported: a place that cannot be read adds nothing
 * more.
 */
#include "engine/project/football_project_discovery.h"

#include "engine/core/text_util.h"
#include "engine/project/football_project_signature.h"
#include "engine/project/project_manifest.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

namespace quor::jov {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kDiscoveryFileLimit = 2200;
constexpr const char* kGameFolder = "QuorJOV";
constexpr const char* kHomeCandidates[][3] = {
    {"develop", "Marlowind", "QuorJOV"},
    {"Projects", "Marlowind", "QuorJOV"},
    {"Developer", "Marlowind", "QuorJOV"},
};

// "<folder>/QuorJOV" for `start` and its ancestors, at most `steps` folders.
void add_ancestor_candidates(const fs::path& start, int steps, std::vector<fs::path>& out) {
    std::error_code ec;
    // Links and dots are resolved first, so the walk climbs real parent folders. From /a/b it adds
    // /a/b/QuorJOV, /a/QuorJOV and /QuorJOV, then stops because the root is its own parent. A path
    // left relative ends at an empty parent instead.
    fs::path current = fs::weakly_canonical(start, ec);
    if (ec) return;
    for (int k = 0; k < steps; ++k) {
        if (current.empty()) break;
        out.push_back(current / kGameFolder);
        const fs::path parent = current.parent_path();
        if (parent == current) break;
        current = parent;
    }
}

bool exists_followed(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    return !ec && fs::status_known(st) && st.type() != fs::file_type::not_found;
}

const char* home_or_null() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the paths built on it would be relative to the
    // working folder.
    return home && *home ? home : nullptr;
}

}  // namespace

std::optional<fs::path> resolve_default_quorjov_project_dir(const fs::path& hint) {
    std::vector<fs::path> candidates;
    if (!hint.empty()) add_ancestor_candidates(hint, 7, candidates);
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (!ec) add_ancestor_candidates(cwd, 4, candidates);
    if (const char* home = home_or_null()) {
        for (const auto& parts : kHomeCandidates) candidates.push_back(fs::path(home) / parts[0] / parts[1] / parts[2]);
    }
    for (const fs::path& c : candidates) {
        if (!has_quorjov_signature(c)) continue;
        fs::path canonical = fs::weakly_canonical(c, ec);
        return ec ? c : canonical;
    }
    return std::nullopt;
}

std::vector<StudioProjectSummary> discover_local_projects(const fs::path& hint) {
    std::vector<StudioProjectSummary> found;
    std::set<std::string> seen;
    auto add = [&](const fs::path& path) {
        if (path.empty() || !exists_followed(path)) return;
        std::error_code ec;
        fs::path canonical = fs::weakly_canonical(path, ec);
        if (ec) canonical = path;
        // The path is marked as seen before it is inspected, so a project whose summary has no
        // name is dropped and not inspected again.
        if (!seen.insert(canonical.string()).second) return;
        StudioProjectSummary summary = inspect_project_directory(canonical, kDiscoveryFileLimit).summary;
        if (!summary.name.empty()) found.push_back(std::move(summary));
    };

    if (const std::optional<fs::path> game = resolve_default_quorjov_project_dir(hint)) add(*game);

    const char* home = home_or_null();
    if (!home) return found;
    const fs::path projects = fs::path(home) / "Documents" / "QuorGameStudio";
    std::error_code ec;
    if (!fs::is_directory(projects, ec)) return found;
    // An error while advancing ends the loop, and what was found so far is kept.
    for (fs::directory_iterator it(projects, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec)) continue;
        const std::string name = it->path().filename().string();
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos) continue;
        // Only the last extension counts, in any letter case: "Cup.QuorProj" is taken, while
        // "project.quorproj.json" ends in ".json" and is not.
        const std::string ext = detail::ascii_lower(std::string_view(name).substr(dot));
        if (ext == ".quorproj" || ext == ".quorscene") add(it->path());
    }
    // The studio's own project folders (a manifest inside), there and in its "Projects" folder where new
    // projects are made, in name order.
    std::vector<fs::path> folders;
    for (const fs::path& parent : {projects, projects / "Projects"}) {
        std::error_code list_ec;
        for (fs::directory_iterator it(parent, list_ec), end; !list_ec && it != end; it.increment(list_ec)) {
            std::error_code type_ec;
            if (it->is_directory(type_ec) && fs::is_regular_file(it->path() / kProjectManifestFileName, type_ec))
                folders.push_back(it->path());
        }
    }
    // Directory iteration has no set order. Whole paths are compared, so a folder inside
    // "Projects" sorts after a sibling "Alpha" and before a sibling "Zed".
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) add(folder);
    return found;
}

}  // namespace quor::jov
