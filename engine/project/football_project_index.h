// What a football game project folder (or a single scene project file) holds, classified file by file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quor::jov {

/// What the inspected path is.
enum class StudioProjectKind : std::uint8_t { QuorJovGame = 0, SceneProjectFile = 1, WorkspaceFolder = 2 };

/// The four layers of the game's code base.
enum class ProjectLayer : std::uint8_t { MenuTs = 0, IngameCpp = 1, ServerLabs = 2, SharedConfig = 3 };

/// The file categories of the game's code base.
enum class ProjectFileCategory : std::uint8_t {
    QuorBridge = 0,
    MenuUi = 1,
    Career = 2,
    MatchWasmBridge = 3,
    MatchLabs = 4,
    CppEngineCore = 5,
    CppModules = 6,
    WasmBridge = 7,
    ServerApi = 8,
    LabsTools = 9,
    Html = 10,
    Config = 11,
    Other = 12,
};

/// Label of a kind in English or Turkish; "Project" outside the table.
const char* project_kind_label(StudioProjectKind kind, bool turkish);
/// Label of a layer in English or Turkish; "Layer" outside the table.
const char* project_layer_label(ProjectLayer layer, bool turkish);
/// Label of a category in English or Turkish; "Other" outside the table.
const char* project_category_label(ProjectFileCategory category, bool turkish);

/// One classified file.
struct ProjectFileEntry {
    std::string rel_path;       ///< "/"-separated, relative to the inspected root, case as on disk
    std::string absolute_path;  ///< the canonical root joined with the relative path
    ProjectLayer layer = ProjectLayer::SharedConfig;
    ProjectFileCategory category = ProjectFileCategory::Other;
    std::uint64_t byte_size = 0;  ///< 0 when the size cannot be read
};

/// What is known of the inspected path; the counters count every qualifying file, also beyond the limit.
struct StudioProjectSummary {
    std::string name;
    std::string root_path;  ///< canonical path; empty when the path is empty or missing
    StudioProjectKind kind = StudioProjectKind::WorkspaceFolder;
    std::string version;
    bool read_only_source = false;
    bool has_workspace_sync = false;
    bool has_quorjov_app = false;
    std::uint64_t menu_ts_file_count = 0;
    std::uint64_t ingame_cpp_file_count = 0;
    std::uint64_t server_labs_file_count = 0;
    std::uint64_t shared_config_file_count = 0;
    std::uint64_t ts_file_count = 0;
    std::uint64_t cpp_file_count = 0;
    std::uint64_t html_entry_count = 0;
    std::uint64_t total_indexed_files = 0;

    /// The "QUORPROJ_SUMMARY1" document, two-space indented, keys in byte order, no final newline.
    std::string to_json_pretty() const;
};

/// A summary and the kept files, sorted by layer, category and relative path.
struct StudioProjectIndex {
    StudioProjectSummary summary;
    std::vector<ProjectFileEntry> files;

    /// The "QUORPROJ_INDEX1" document with the first 64 files, two-space indented, no final newline.
    std::string to_json_pretty() const;
};

/// Inspects a folder or a single file, keeping at most `max_files` entries. Reads only; never fails:
/// a missing or empty path gives the default index (empty root_path).
StudioProjectIndex inspect_project_directory(const std::filesystem::path& root, std::uint64_t max_files);

/// The installed game app bundle ("$HOME/Applications/QuorJOV.app", else "/Applications/QuorJOV.app");
/// none when neither exists.
std::optional<std::filesystem::path> resolve_quorjov_app_path();

}  // namespace quor::jov
