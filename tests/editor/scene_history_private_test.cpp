// The history, the unsaved mark and the door's own state are private to the scene's door: a source beside the door
// that writes them, in any form (the history or the whole document assigned over, two histories exchanged, the
// history moved out of its document), does not compile, and reads them through the door's readers (a whole document
// still copies and moves); the setup of a history for a test is there only to a source that includes the tests'
// header. Shown by compiling small sources with the project's compiler.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "quor_source_dir.h"
#include "tests/compile_probe.h"

namespace {

TEST(SceneHistoryPrivate, OnlyTheDoorWritesTheHistoryAndTheMark) {
    const struct {
        const char* what;
        std::string_view body;
        bool compiles;
        /// What the compiler's refusal names, where it is not a private member or a missing one.
        const char* refusal = nullptr;
        /// The source includes the tests' setup of a history.
        bool setup = false;
    } cases[] = {
        {"the readers", "const bool any = can_undo(d) || can_redo(d) || unsaved(d) || gesture_under_way(d);\n"
                        "(void)any; (void)undo_steps(d); (void)redo_steps(d); (void)last_undo_step(d);",
         true},
        {"the door's own setup", "set_unsaved(d, true); forget_undo_steps(d); push_redo_step(d, HistoryStep{});", true,
         nullptr, true},
        {"the door's own setup without the tests' header",
         "set_unsaved(d, true); forget_undo_steps(d); push_redo_step(d, HistoryStep{});", false,
         "was not declared in this scope"},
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
        {"replacing the history", "d.history = SceneHistory{};", false, "deleted"},
        {"replacing the whole document", "d = StudioDocument{};", false, "deleted"},
        {"moving the history out of its document", "auto h = std::move(d.history); (void)h;", false},
        {"moving it out into a new history", "SceneHistory h(std::move(d.history)); (void)h;", false},
        {"moving a whole document", "StudioDocument e = std::move(d); (void)e;", true},
        {"copying a whole document", "const StudioDocument e = d; (void)e;", true},
        {"exchanging two documents' histories", "StudioDocument e; std::swap(d.history, e.history);", false,
         "swap(quor::editor::SceneHistory&, quor::editor::SceneHistory&)"},
    };
    std::vector<std::string> sources;
    for (const auto& c : cases) {
        sources.push_back(std::string("#include <utility>\n"
                                      "#include \"editor/document/studio_document.h\"\n") +
                          (c.setup ? "#include \"tests/document_setup.h\"\n" : "") +
                          std::string("namespace quor::editor {\n"
                                      "void beside_the_door(StudioDocument& d) {\n") +
                          std::string(c.body) + "\n}\n}\n");
    }
    const std::vector<quor::testing::CompileOutcome> outcomes = quor::testing::compile_sources("quor_scene_history", sources);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const std::string& text = outcomes[i].said;
        EXPECT_EQ(outcomes[i].compiles, c.compiles) << c.what << "\n" << text;
        // Refused for reaching past the door, not for anything else in the source.
        if (!c.compiles && c.refusal) {
            EXPECT_NE(text.find(c.refusal), std::string::npos) << c.what << "\n" << text;
        } else if (!c.compiles) {
            EXPECT_TRUE(text.find("private") != std::string::npos || text.find("has no member") != std::string::npos)
                << c.what << "\n" << text;
        }
    }
}

}  // namespace
