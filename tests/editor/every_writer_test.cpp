// Every writer of the studio and its engine that replaces a file the user names, from one table: each refuses what is
// neither a file nor a link at its path (a FIFO, a socket, a device node of the test's own), leaves it as it was with
// nothing beside it, and says so in one line; on a path of about 200 bytes that line still holds the file's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "editor/editor_state.h"
#include "editor/operations/component_types.h"
#include "editor/shell/studio_files.h"
#include "editor/tools_dock/console_profiler_model.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/obj_io.h"
#include "engine/components/component_registry.h"
#include "engine/core/atomic_file.h"
#include "engine/gameplay/save_slots.h"
#include "engine/project/football_project_files.h"
#include "engine/project/project_manifest.h"
#include "engine/world/game_save_snapshot.h"
#include "jov/workspace/workspace_file.h"
#include "plugins/plugin_manager.h"
#include "tests/editor/editor_test_home.h"
#include "tests/fault_inject/writer_faults.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

/// One writer: the file it replaces in the folder it is given, and the write, whose one line on failure goes to
/// `line` (empty when the writer answers with a flag alone).
struct WriterRow {
    const char* name;
    fs::path (*file)(const fs::path& folder, const std::string& unique);
    std::function<bool(const fs::path& folder, const std::string& unique, std::string* line)> write;
};

fs::path named(const fs::path& folder, const std::string& unique) { return folder / (unique + ".json"); }

const WriterRow kWriters[] = {
    {"the shared writer", named,
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         return atomic_write_text(named(folder, unique), "new", line);
     }},
    {"a scene save", [](const fs::path& folder, const std::string& unique) { return folder / (unique + ".quorscene"); },
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         EditorState state;
         state.language = Language::English;
         const bool saved = save_project_file(state, folder / (unique + ".quorscene"), nullptr);
         if (!saved) *line = state.services.log.toast_text;
         return saved;
     }},
    {"a code tab's save (a project file)", named,
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         return jov::write_project_file_atomic(folder, unique + ".json", "{}\n", false, line);
     }},
    {"the workspace push", named,
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         return jov::push_jov_workspace_atomic(named(folder, unique), jov::JovProjectWorkspace{}, line) != 0;
     }},
    {"the workspace save", named,
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         return jov::save_jov_workspace_atomic(named(folder, unique), jov::JovProjectWorkspace{}, line);
     }},
    {"a game save slot",
     [](const fs::path& folder, const std::string& unique) { return folder / (unique + ".quorsave.json"); },
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         SaveSlotPayload payload;
         payload.slot_name = unique;
         return SaveSlotManager::save_slot(folder, payload, line);
     }},
    {"a game snapshot", named,
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         return GameSaveSnapshot{}.save_atomic(named(folder, unique), line);
     }},
    {"the plugins' state", named,
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         return PluginManager{}.save_state_atomic(named(folder, unique), line);
     }},
    {"the component definitions", named,
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         return save_component_definitions(ComponentRegistry{}, named(folder, unique), line);
     }},
    {"an OBJ export", [](const fs::path& folder, const std::string& unique) { return folder / (unique + ".obj"); },
     [](const fs::path& folder, const std::string& unique, std::string* line) {
         const AssetRegistry registry = AssetRegistry::with_builtin_primitives();
         const MeshAsset* cube = registry.get("cube");
         return cube != nullptr && save_mesh_obj(*cube, folder / (unique + ".obj"), line);
     }},
    {"the project manifest",
     [](const fs::path& folder, const std::string&) { return folder / std::string(kProjectManifestFileName); },
     [](const fs::path& folder, const std::string&, std::string* line) {
         return save_studio_project_manifest(folder, StudioProjectManifest{}, line);
     }},
    {"the studio telemetry",
     [](const fs::path& folder, const std::string&) { return studio_telemetry_path(folder / "Exports"); },
     [](const fs::path& folder, const std::string&, std::string* line) {
         return write_studio_telemetry(folder / "Exports", StudioTelemetry{}, line);
     }},
};

/// A fresh folder for a row, `bytes` long as a path (at least the test home's own length).
fs::path fresh_folder(std::size_t row, std::size_t bytes) {
    fs::path folder = testing::test_home() / ("writers-" + std::to_string(row));
    fs::remove_all(folder);
    const std::size_t have = folder.string().size();
    if (bytes > have + 2) {
        // Folders of at most 60 bytes each, so that every name stays within what a file system takes.
        std::size_t left = bytes - have;
        for (int n = 0; left > 1; ++n) {
            const std::size_t piece = std::min<std::size_t>(left - 1, 60);
            folder /= std::string(piece, static_cast<char>('a' + n % 26));
            left -= piece + 1;
        }
    }
    fs::create_directories(folder);
    return folder;
}

TEST(EveryWriter, RefusesAFifoASocketAndADeviceNodeAtItsPathAndLeavesEachAsItWas) {
    for (std::size_t r = 0; r < std::size(kWriters); ++r) {
        const WriterRow& row = kWriters[r];
        SCOPED_TRACE(row.name);
        const fs::path folder = fresh_folder(r, 0);
        const std::string unique = "target-" + std::to_string(r);
        test::ReplacingWriter w{row.file(folder, unique),
                                [&] {
                                    fs::remove_all(folder);
                                    fs::create_directories(row.file(folder, unique).parent_path());
                                },
                                [&](std::string* line) { return row.write(folder, unique, line); }};
        test::expect_every_node_refused(w);
        fs::remove_all(folder);
    }
}

// A path of about 200 bytes whose file's name is the row's own: the line of a refused write keeps that name (the
// path's end), whatever the folders before it.
TEST(EveryWriter, ALineNamesTheFileOnALongPath) {
    for (std::size_t r = 0; r < std::size(kWriters); ++r) {
        const WriterRow& row = kWriters[r];
        SCOPED_TRACE(row.name);
        const fs::path folder = fresh_folder(r, 190);
        const std::string unique = "only-" + std::to_string(r) + "-x";
        const fs::path file = row.file(folder, unique);
        ASSERT_GE(file.string().size(), 195u);
        fs::create_directories(file / "inside");  // a folder in the way: every writer refuses it
        std::string line;
        EXPECT_FALSE(row.write(folder, unique, &line));
        EXPECT_NE(line.find(file.filename().string()), std::string::npos) << line;
        EXPECT_TRUE(test::names_file_and_reason(line, file, EISDIR)) << line;
        EXPECT_TRUE(fs::is_directory(file / "inside"));
        fs::remove_all(testing::test_home() / ("writers-" + std::to_string(r)));
    }
}

}  // namespace
}  // namespace quor::editor
