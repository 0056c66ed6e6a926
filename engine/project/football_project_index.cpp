/*
 * Turns a path into a classified index that can be printed as JSON. inspect_project_directory
 * resolves the path, sets the kind from the folder signatures, then records a single file or lets
 * walk_tree go through the folder. For a qualifying file the walk takes a category from an ordered
 * rule table, derives the layer from category and path, raises counters and keeps an entry while
 * there is room. Sorting comes last, so the limit cuts by walk order.
 */
#include "engine/project/football_project_index.h"

#include "engine/core/json_util.h"
#include "engine/core/text_util.h"
#include "engine/project/football_project_signature.h"
#include "engine/project/football_workspace_path.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using Category = ProjectFileCategory;
using Layer = ProjectLayer;

struct Label {
    const char* english;
    const char* turkish;
};

// Rows follow the numeric order of StudioProjectKind, since the value is the index; the two tables
// below do the same with their enums.
constexpr Label kKindLabels[] = {
    {"QuorJOV Game Project", "QuorJOV Oyunu (JOV 2027)"},
    {"Quor Scene Project (.quorproj)", "Quor Sahne Projesi (.quorproj)"},
    {"Game Workspace Folder", "Oyun Klasörü"},
};
constexpr Label kKindFallback{"Project", "Project"};

constexpr Label kLayerLabels[] = {
    {"Menu & UI (TS)", "Menü & Arayüz (TS)"},
    {"In-Game Match (C++)", "Oyun İçi & Maç (C++)"},
    {"Server & Labs", "Backend & Lablar"},
    {"Shared & Config", "Ortak & Ayar"},
};
constexpr Label kLayerFallback{"Layer", "Layer"};

constexpr Label kCategoryLabels[] = {
    {"Quor Bridge", "Quor Köprü"},
    {"Menu / UI", "Menü / UI"},
    {"Career / FL", "Kariyer / FL"},
    {"Match WASM Bridge", "Maç WASM Köprü"},
    {"Match Labs", "Maç Lab"},
    {"C++ Engine Core", "C++ Maç Motoru"},
    {"C++20 Modules", "C++20 Modüller"},
    {"WASM Bridge", "WASM Derleme"},
    {"Laravel API (PHP)", "Laravel API (PHP)"},
    {"Labs & Tools", "Lab & Araçlar"},
    {"HTML", "HTML"},
    {"Config", "Ayar / JSON"},
    {"Other", "Diğer"},
};
constexpr Label kCategoryFallback{"Other", "Other"};

// The bound comes from the table itself, so a value outside the enum, such as layer 4 of a
// four-row table, gives the fallback.
template <std::size_t N>
const char* pick(const Label (&table)[N], const Label& fallback, std::size_t index, bool turkish) {
    const Label& l = index < N ? table[index] : fallback;
    return turkish ? l.turkish : l.english;
}

// Folders the walk never enters, by exact name.
constexpr std::string_view kSkippedFolderNames[] = {
    "node_modules", "dist",    "build",       "build-web",    "web_dist",    "vendor",       "public",
    "target",       "storage", "third_party", "DerivedData",  "__pycache__", "legacy-media",
};
// Folders the walk never enters, by path relative to the root.
constexpr std::string_view kSkippedFolderPaths[] = {"jov_engine/data", "engine/core/data", "assets"};

constexpr std::string_view kQualifyingNames[] = {"CMakeLists.txt", "VERSION", "README.md", "CHANGELOG.md",
                                                 "artisan"};
// Compared with a lower-cased extension, so Main.TS qualifies through .ts and an entry with a
// capital would match nothing.
constexpr std::string_view kQualifyingExtensions[] = {
    ".ts",   ".tsx",  ".js",   ".mjs",  ".cpp",  ".hpp",      ".cc",        ".h",          ".c",
    ".php",  ".sql",  ".swift", ".wgsl", ".glsl", ".html",    ".css",       ".json",       ".quorproj",
    ".quorscene", ".quorprefab", ".md", ".sh", ".cmake",
};
constexpr std::string_view kTsExtensions[] = {".ts", ".tsx"};
constexpr std::string_view kCppExtensions[] = {".cpp", ".hpp", ".cc", ".h", ".c"};

// One row of the category rules: the first row whose test matches the lower-cased relative path wins.
enum class Test : std::uint8_t { Begins, Contains, Equals, Tail };
struct CategoryRule {
    Test test;
    std::array<std::string_view, 8> patterns;
    Category category;
};

// Order decides, so narrow rows stand above wide ones: engine/wasm/bind.cpp stops at WasmBridge
// before the engine/ row could make it CppEngineCore. Patterns with a leading slash need a folder
// in front, which is why src/quor/ at the root has a Begins row of its own. The Tail rows sort
// what no folder rule took, so tools/a.cpp becomes CppEngineCore.
constexpr CategoryRule kCategoryRules[] = {
    {Test::Begins, {"server/", "backend/"}, Category::ServerApi},
    {Test::Begins, {"labs/"}, Category::LabsTools},
    {Test::Contains, {"/src/quor/"}, Category::QuorBridge},
    {Test::Begins, {"src/quor/"}, Category::QuorBridge},
    {Test::Contains, {"/src/menu/", "/src/ui/"}, Category::MenuUi},
    {Test::Equals,
     {"client/src/menu.ts", "client/src/style.css", "client/src/main.ts", "client/src/entry.ts", "jov_web/src/menu.ts",
      "jov_web/src/style.css", "jov_web/src/main.ts", "jov_web/src/entry.ts"},
     Category::MenuUi},
    {Test::Begins, {"src/menu/", "src/ui/"}, Category::MenuUi},
    {Test::Contains, {"/src/career/", "/src/zuzaderevivi/"}, Category::Career},
    {Test::Equals, {"client/src/career.ts", "jov_web/src/career.ts"}, Category::Career},
    {Test::Begins, {"src/career/", "src/zuzaderevivi/"}, Category::Career},
    {Test::Contains, {"src/match/cpp/labs/"}, Category::MatchLabs},
    {Test::Contains, {"/src/match/"}, Category::MatchWasmBridge},
    {Test::Begins, {"src/match/"}, Category::MatchWasmBridge},
    {Test::Begins, {"engine/wasm/", "jov_wasm/", "wasm/"}, Category::WasmBridge},
    {Test::Begins, {"engine/modular/", "modules/", "core/", "host/", "cli/"}, Category::CppModules},
    {Test::Begins, {"engine/core/", "jov_engine/", "engine/"}, Category::CppEngineCore},
    {Test::Tail, {".cpp", ".hpp", ".cc", ".h", ".c", ".wgsl"}, Category::CppEngineCore},
    {Test::Tail, {".html"}, Category::Html},
    {Test::Equals, {"version"}, Category::Config},
    {Test::Tail, {".json", ".quorproj", ".quorscene", ".toml", ".yaml", ".yml", ".sh", ".md"}, Category::Config},
    {Test::Contains, {"cmakelists.txt"}, Category::Config},
};

constexpr std::string_view kIngamePrefixes[] = {"engine/", "jov_engine/", "jov_wasm/", "modules/",
                                                "host/",   "core/",       "render/",   "cli/"};
constexpr std::string_view kIngamePages[] = {"client/cppmatch.html",  "client/playermotor.html",
                                             "client/cppanimedit.html", "jov_web/cppmatch.html",
                                             "jov_web/playermotor.html", "jov_web/cppanimedit.html"};
constexpr std::string_view kClientSourcePrefixes[] = {"client/src/", "jov_web/src/"};

template <typename List>
bool contains_exact(const List& list, std::string_view s) {
    return std::find(std::begin(list), std::end(list), s) != std::end(list);
}

template <typename List>
bool begins_with_any(const List& list, std::string_view s) {
    for (std::string_view p : list)
        if (!p.empty() && s.substr(0, p.size()) == p) return true;
    return false;
}

bool rule_matches(const CategoryRule& rule, std::string_view lp, std::string_view tail) {
    for (std::string_view p : rule.patterns) {
        // Unused places in a row are empty views. An empty pattern begins every path, so without
        // this test the first row would turn every file into ServerApi.
        if (p.empty()) continue;
        switch (rule.test) {
            case Test::Begins:
                if (lp.substr(0, p.size()) == p) return true;
                break;
            case Test::Contains:
                if (lp.find(p) != std::string_view::npos) return true;
                break;
            case Test::Equals:
                if (lp == p) return true;
                break;
            case Test::Tail:
                if (tail == p) return true;
                break;
        }
    }
    return false;
}

Category classify_category(std::string_view lp, std::string_view tail) {
    for (const CategoryRule& rule : kCategoryRules)
        if (rule_matches(rule, lp, tail)) return rule.category;
    return Category::Other;
}

// The category decides first, the path after it: render/setup.json is Config but lands in
// IngameCpp by its prefix, client/src/strings.json goes to MenuTs, and client/package.json is left
// for SharedConfig.
Layer classify_layer(Category c, std::string_view lp) {
    if (c == Category::ServerApi || c == Category::LabsTools) return Layer::ServerLabs;
    if (lp.substr(0, 7) == "server/" || lp.substr(0, 5) == "labs/") return Layer::ServerLabs;
    // Relies on the numeric order of the enum, values 3 to 7; a category inserted among them would
    // join this layer.
    if (c >= Category::MatchWasmBridge && c <= Category::WasmBridge) return Layer::IngameCpp;
    if (begins_with_any(kIngamePrefixes, lp)) return Layer::IngameCpp;
    if (contains_exact(kIngamePages, lp)) return Layer::IngameCpp;
    // Only Config files remain undecided after this; Html and Other, for example docs/site.css,
    // count as menu files.
    if (c != Category::Config) return Layer::MenuTs;
    if (begins_with_any(kClientSourcePrefixes, lp)) return Layer::MenuTs;
    return Layer::SharedConfig;
}

// The extension from the last dot of a name, lower-cased; empty when there is no dot.
std::string lower_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : detail::ascii_lower(name.substr(dot));
}

// A quoted value loses its first and last characters (the last one is not examined).
std::string unquote(std::string_view v) {
    v = detail::ascii_trim(v);
    // The size test leaves a lone quote as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string read_version(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string version, build, line;
    while (std::getline(in, line)) {
        const std::string_view t = detail::ascii_trim(line);
        if (t.substr(0, 8) == "VERSION=")
            version = unquote(t.substr(8));
        else if (t.substr(0, 6) == "BUILD=")
            build = unquote(t.substr(6));
    }
    if (version.empty()) return {};
    if (build.empty()) return version;
    return version + " (#" + build + ")";
}

// Links are followed, so a link to a missing target counts as absent, and so does a path whose
// status cannot be read.
bool index_exists_followed(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    return fs::status_known(st) && st.type() != fs::file_type::not_found && !ec;
}

// Shared by both JSON documents, which add the format key themselves. nlohmann::json sorts object
// keys, so the order of these lines does not shape the output.
nlohmann::json summary_to_json(const StudioProjectSummary& s) {
    nlohmann::json j = nlohmann::json::object();
    j["name"] = s.name;
    j["root_path"] = s.root_path;
    j["kind"] = project_kind_label(s.kind, false);
    j["version"] = s.version;
    j["read_only_source"] = s.read_only_source;
    j["has_workspace_sync"] = s.has_workspace_sync;
    j["has_quorjov_app"] = s.has_quorjov_app;
    j["menu_ts_file_count"] = s.menu_ts_file_count;
    j["ingame_cpp_file_count"] = s.ingame_cpp_file_count;
    j["server_labs_file_count"] = s.server_labs_file_count;
    j["shared_config_file_count"] = s.shared_config_file_count;
    j["ts_file_count"] = s.ts_file_count;
    j["cpp_file_count"] = s.cpp_file_count;
    j["html_entry_count"] = s.html_entry_count;
    j["total_indexed_files"] = s.total_indexed_files;
    return j;
}

// Runs once per qualifying file of a walk, so the four counters add up to their number, including
// files the list has no room for.
void count_layer(StudioProjectSummary& s, Layer layer) {
    switch (layer) {
        case Layer::MenuTs: ++s.menu_ts_file_count; break;
        case Layer::IngameCpp: ++s.ingame_cpp_file_count; break;
        case Layer::ServerLabs: ++s.server_labs_file_count; break;
        case Layer::SharedConfig: ++s.shared_config_file_count; break;
    }
}

void walk_tree(const fs::path& root, std::uint64_t max_files, StudioProjectIndex& index) {
    StudioProjectSummary& s = index.summary;
    std::error_code ec;
    // Folders that cannot be opened are passed over. Links to folders are not followed without the
    // option for it, so a link to a parent cannot make the walk loop.
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    if (ec) return;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        // A failed step ends the walk; what was gathered so far stays.
        if (ec) break;
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        std::error_code type_ec;
        if (entry.is_directory(type_ec)) {
            // Names count at every depth, the path list only at its exact place: client/vendor is
            // left out, while client/assets is walked though assets at the root is not.
            bool skip = contains_exact(kSkippedFolderNames, name) || (!name.empty() && name[0] == '.');
            if (!skip) {
                std::error_code rel_ec;
                const std::string rel = fs::relative(entry.path(), root, rel_ec).generic_string();
                skip = !rel_ec && contains_exact(kSkippedFolderPaths, rel);
            }
            // Without this call the next increment would enter the folder, whatever the continue
            // below does.
            if (skip) it.disable_recursion_pending();
            continue;
        }
        if (!entry.is_regular_file(type_ec)) continue;
        if (name.empty() || name[0] == '.') continue;
        const std::string ext = lower_extension(name);
        if (!contains_exact(kQualifyingNames, name) && (ext.empty() || !contains_exact(kQualifyingExtensions, ext)))
            continue;

        std::error_code rel_ec;
        const std::string rel = fs::relative(entry.path(), root, rel_ec).generic_string();
        if (rel_ec || rel.empty()) continue;
        // The rules see the lower-cased path, the entry keeps the case on disk. tail points into
        // lp, so lp must outlive it.
        const std::string lp = detail::ascii_lower(rel);
        const std::size_t dot = lp.rfind('.');
        const std::string_view tail = dot == std::string::npos ? std::string_view() : std::string_view(lp).substr(dot);

        // These three count by extension alone, beside the layer counters: server/tool.ts raises
        // both ts_file_count and server_labs_file_count.
        if (contains_exact(kTsExtensions, ext)) ++s.ts_file_count;
        if (contains_exact(kCppExtensions, ext)) ++s.cpp_file_count;
        if (ext == ".html") ++s.html_entry_count;

        const Category category = classify_category(lp, tail);
        const Layer layer = classify_layer(category, lp);
        count_layer(s, layer);

        // The limit holds back the entry only, after the counters were raised. Directory order is
        // unspecified, so which files a small limit keeps can differ between machines.
        if (index.files.size() < max_files) {
            std::error_code size_ec;
            const std::uintmax_t size = entry.file_size(size_ec);
            index.files.push_back({rel, entry.path().string(), layer, category,
                                   size_ec ? 0u : static_cast<std::uint64_t>(size)});
        }
    }
}

}  // namespace

const char* project_kind_label(StudioProjectKind kind, bool turkish) {
    return pick(kKindLabels, kKindFallback, static_cast<std::size_t>(kind), turkish);
}

const char* project_layer_label(ProjectLayer layer, bool turkish) {
    return pick(kLayerLabels, kLayerFallback, static_cast<std::size_t>(layer), turkish);
}

const char* project_category_label(ProjectFileCategory category, bool turkish) {
    return pick(kCategoryLabels, kCategoryFallback, static_cast<std::size_t>(category), turkish);
}

std::string StudioProjectSummary::to_json_pretty() const {
    nlohmann::json j = summary_to_json(*this);
    j["format"] = "QUORPROJ_SUMMARY1";
    return detail::json_dump_pretty(j);
}

std::string StudioProjectIndex::to_json_pretty() const {
    nlohmann::json j = nlohmann::json::object();
    j["format"] = "QUORPROJ_INDEX1";
    j["summary"] = summary_to_json(summary);
    nlohmann::json sample = nlohmann::json::array();
    // After inspect_project_directory the list is sorted, so these are the first entries by layer;
    // total_files_indexed still gives the length of the whole list.
    const std::size_t n = std::min<std::size_t>(files.size(), 64);
    for (std::size_t k = 0; k < n; ++k) {
        const ProjectFileEntry& f = files[k];
        sample.push_back({{"rel_path", f.rel_path},
                          {"layer", project_layer_label(f.layer, false)},
                          {"category", project_category_label(f.category, false)},
                          {"byte_size", f.byte_size}});
    }
    j["sample_files"] = std::move(sample);
    j["total_files_indexed"] = static_cast<std::uint64_t>(files.size());
    return detail::json_dump_pretty(j);
}

std::optional<fs::path> resolve_quorjov_app_path() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME skips the user's folder; with an empty one the candidate would be
    // relative to the working directory.
    if (home && *home) {
        const fs::path candidate = fs::path(home) / "Applications" / "QuorJOV.app";
        if (index_exists_followed(candidate)) return candidate;
    }
    const fs::path system("/Applications/QuorJOV.app");
    if (index_exists_followed(system)) return system;
    return std::nullopt;
}

StudioProjectIndex inspect_project_directory(const fs::path& root, std::uint64_t max_files) {
    StudioProjectIndex index;
    if (root.empty() || !index_exists_followed(root)) return index;
    StudioProjectSummary& s = index.summary;

    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(root, ec);
    // A path that cannot be resolved is used as it was given.
    if (ec) canonical = root;

    // Both flags describe the machine, not the inspected path. They are set before the single-file
    // branch so that its early return carries them too.
    s.has_workspace_sync = index_exists_followed(default_jov_workspace_file());
    s.has_quorjov_app = resolve_quorjov_app_path().has_value();

    if (fs::is_regular_file(canonical, ec)) {
        s.root_path = canonical.string();
        s.name = canonical.stem().string();
        s.kind = StudioProjectKind::SceneProjectFile;
        std::error_code size_ec;
        const std::uintmax_t size = fs::file_size(canonical, size_ec);
        if (max_files > 0)
            index.files.push_back({canonical.filename().string(), canonical.string(), Layer::SharedConfig,
                                   Category::Config, size_ec ? 0u : static_cast<std::uint64_t>(size)});
        // Set even when max_files is 0; total_indexed_files is then 0, as the list stayed empty.
        s.shared_config_file_count = 1;
        s.total_indexed_files = index.files.size();
        return index;
    }

    s.root_path = canonical.string();
    s.name = canonical.filename().string();
    // A filesystem root such as "/" has no filename, so its full path becomes the name.
    if (s.name.empty()) s.name = canonical.string();
    // With neither signature the kind keeps its default, WorkspaceFolder.
    if (has_quorjov_signature(canonical)) {
        s.kind = StudioProjectKind::QuorJovGame;
    } else if (is_jov2027_source_signature(canonical)) {
        s.kind = StudioProjectKind::QuorJovGame;
        s.read_only_source = true;
    }

    if (fs::is_regular_file(canonical / "VERSION", ec)) s.version = read_version(canonical / "VERSION");

    walk_tree(canonical, max_files, index);
    // Makes the order independent of the directory order. Layers and categories compare by enum
    // value, paths byte by byte, so within one category B.ts comes before a.ts.
    std::sort(index.files.begin(), index.files.end(), [](const ProjectFileEntry& a, const ProjectFileEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.category != b.category) return a.category < b.category;
        return a.rel_path < b.rel_path;
    });
    // Counts kept entries: with a limit of 2 and five qualifying files this is 2, while the layer
    // counters add up to 5.
    s.total_indexed_files = index.files.size();
    return index;
}

}  // namespace quor::jov
