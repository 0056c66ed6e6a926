// The history, the unsaved mark and the door's own state are private to the scene's door: a source beside the door
// that writes them, in any form, does not compile, and reads them through the door's readers. Shown by compiling
// small sources with the project's compiler.
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "quor_source_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(SceneHistoryPrivate, OnlyTheDoorWritesTheHistoryAndTheMark) {
    const fs::path dir = fs::temp_directory_path() / ("quor_scene_history_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const struct {
        const char* what;
        std::string_view body;
        bool compiles;
    } cases[] = {
        {"the readers", "const bool any = can_undo(d) || can_redo(d) || unsaved(d) || gesture_under_way(d);\n"
                        "(void)any; (void)undo_steps(d); (void)redo_steps(d); (void)last_undo_step(d);",
         true},
        {"the door's own setup", "set_unsaved(d, true); forget_undo_steps(d); push_redo_step(d, HistoryStep{});", true},
        {"clearing the undo steps", "d.undo_stack.clear();", false},
        {"marking the scene unsaved", "d.scene_dirty = true;", false},
        {"clearing them on the history", "d.history.undo_stack.clear();", false},
        {"marking it on the history", "d.history.scene_dirty = true;", false},
        {"exchanging the mark", "(void)std::exchange(d.history.scene_dirty, false);", false},
        {"a reference to the redo steps", "auto& steps = d.history.redo_stack; steps.clear();", false},
        {"ending the gesture beside the door", "d.history.gesture.reset();", false},
        {"opening a change beside the door", "++d.history.open_changes;", false},
        {"taking play's kept history", "d.history.play_history.reset();", false},
        {"the change's start", "d.history.change_start.reset();", false},
        {"the door's copy of the scene", "d.history.known.reset();", false},
    };
    // Every source is compiled at once, each to its own log and exit status.
    std::ostringstream command;
    const std::size_t count = std::size(cases);
    for (std::size_t i = 0; i < count; ++i) {
        const fs::path source = dir / ("beside_door_" + std::to_string(i) + ".cpp");
        std::ofstream(source) << "#include <utility>\n"
                                 "#include \"editor/document/studio_document.h\"\n"
                                 "namespace quor::editor {\n"
                                 "void beside_the_door(StudioDocument& d) {\n"
                              << cases[i].body << "\n}\n}\n";
        const fs::path log = dir / ("beside_door_" + std::to_string(i) + ".log");
        const fs::path status = dir / ("beside_door_" + std::to_string(i) + ".status");
        command << "(" << QUOR_CXX_COMPILER << " -std=c++20 -fsyntax-only -I'" << QUOR_SOURCE_DIR << "' '"
                << source.string() << "' >'" << log.string() << "' 2>&1; echo $? >'" << status.string() << "') & ";
    }
    command << "wait";
    ASSERT_EQ(std::system(command.str().c_str()), 0);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& c = cases[i];
        int status = -1;
        std::ifstream(dir / ("beside_door_" + std::to_string(i) + ".status")) >> status;
        std::stringstream said;
        said << std::ifstream(dir / ("beside_door_" + std::to_string(i) + ".log")).rdbuf();
        const std::string text = said.str();
        EXPECT_EQ(status == 0, c.compiles) << c.what << "\n" << text;
        // Refused for reaching past the door, not for anything else in the source.
        if (!c.compiles) {
            EXPECT_TRUE(text.find("private") != std::string::npos || text.find("has no member") != std::string::npos)
                << c.what << "\n" << text;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
