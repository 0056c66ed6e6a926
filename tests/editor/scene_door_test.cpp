// The scene's one door: only editor/document/studio_document.cpp writes the history, the unsaved mark and the door's
// own state; every other source of the studio changes the scene through its functions. A source that writes one of
// them beside the door fails here, named with its line. The compiler is the first net (they are private state of the
// document's history, which only the door's functions reach); this scan is the second.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "quor_source_dir.h"

namespace {

namespace fs = std::filesystem;

/// A write beside the door, as it reads in a line of code.
struct Writer {
    const char* what;
    std::regex pattern;
};

const std::vector<Writer>& writers() {
    static const std::vector<Writer> kWriters = {
        {"the unsaved mark", std::regex(R"(\bscene_dirty\s*(=[^=]|\|=|&=))")},
        {"the history", std::regex(R"(\b(undo_stack|redo_stack)\b)")},
        {"the kept history of play", std::regex(R"(\bplay_history\b)")},
        {"the change under way", std::regex(R"(\b(change_start|open_changes)\b)")},
        {"the gesture under way", std::regex(R"(document(\.|->)gesture\s*(=[^=]|\.reset|\.emplace))")},
        {"the tests' setup of a history", std::regex(R"(#\s*include\s*"tests/document_setup\.h")")},
    };
    return kWriters;
}

/// What the line writes beside the door, or null.
const char* written_by(const std::string& line) {
    for (const Writer& w : writers())
        if (std::regex_search(line, w.pattern)) return w.what;
    return nullptr;
}

TEST(SceneDoor, ThePatternsTellAWriteFromARead) {
    struct Row {
        const char* line;
        bool write;
    };
    const Row rows[] = {
        {"document.scene_dirty = true;", true},
        {"state.document.scene_dirty=false;", true},
        {"d.scene_dirty |= changed;", true},
        {"state.document.undo_stack.clear();", true},
        {"const bool any = !document.redo_stack.empty();", true},  // the history is read through can_undo/can_redo
        {"document.play_history.reset();", true},
        {"++document.open_changes;", true},
        {"document.gesture.reset();", true},
        {"s.document.gesture = std::nullopt;", true},
        {"#include \"tests/document_setup.h\"", true},
        {"if (document.scene_dirty) text += \" *\";", false},
        {"return state.document.scene_dirty || tabs;", false},
        {"const bool same = document.scene_dirty == before;", false},
        {"if (s.document.gesture && !active) end_gesture(s.document);", false},
        {"page.gesture = std::move(gesture);", false},
        {"e.undo = can_undo(document);", false},
    };
    for (const Row& row : rows) EXPECT_EQ(written_by(row.line) != nullptr, row.write) << row.line;
}

// Every source of the studio but the door's own: no line writes the history, the mark or the door's state.
TEST(SceneDoor, NothingButTheDoorWritesTheHistoryOrTheUnsavedMark) {
    const fs::path root = fs::path(QUOR_SOURCE_DIR);
    const fs::path door = root / "editor" / "document" / "studio_document.cpp";
    const fs::path door_header = root / "editor" / "document" / "studio_document.h";
    std::size_t scanned = 0;
    std::size_t door_writes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "editor")) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        std::ifstream in(path);
        std::string line;
        int number = 0;
        ++scanned;
        while (std::getline(in, line)) {
            ++number;
            const std::string code = line.substr(0, line.find("//"));
            const char* what = written_by(code);
            if (what == nullptr) continue;
            if (path == door) {
                ++door_writes;
                continue;
            }
            if (path == door_header) continue;  // the fields' own declarations
            ADD_FAILURE() << fs::relative(path, root).string() << ":" << number << " writes " << what
                          << " beside the scene's door: " << line;
        }
    }
    EXPECT_GT(scanned, 300u);
    EXPECT_GT(door_writes, 5u) << "the door's own writes are found where they are";
}

}  // namespace
