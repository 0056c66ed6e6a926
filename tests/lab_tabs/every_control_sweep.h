// The sweep of every control of a lab's page through a push and a pull, and of every key of a lab's group edited in
// the file (tests/lab_tabs/every_control_pull_push_test.cpp): a headless studio whose push keeps the document it
// writes, the controls of a page with what each shows and how it moves, one control's round and one lab's sweep.
// Compiled once in every_control_sweep.cpp, every_control_round.cpp and every_key_edit.cpp (its edits in
// every_key_edit_cases.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_page_context.h"
#include "tests/lab_tabs/lab_refs.h"

namespace quor::editor {
struct EditorState;
}

namespace quor::editor::testing::sweep {

/// A headless studio whose labs' pages are built as the studio builds them, with a link whose push keeps the document
/// the studio's push writes (the file, without the disk).
struct Studio {
    lab::ScopedLabClock clock{[] { return lab::ClockTime{9, 5, 3}; }};
    std::unique_ptr<EditorState> state;
    std::unique_ptr<LabPageContext> ctx;
    lab::LabStatus studio_status;
    std::optional<nlohmann::json> pushed;
    std::string pushed_text;  ///< the file the last push wrote, as written
    int pushes = 0;

    Studio();
    ~Studio();

    LabPageContext& context();
    /// Keeps the document the studio's push writes now.
    void keep_push();
    /// The lab's page as it is built now (press its controls before the next one is built).
    lab::LabPage page(const LabRef& ref);
    /// The document pulled as the studio pulls a file: read, then every step of the pull.
    void pull(const nlohmann::json& document);
};

/// One control of a page: what it is, its label, which of the page's controls of that kind and label it is, the value
/// it shows (as text), how the sweep moves it and whether its page marks it as not read back (and why).
struct Control {
    std::string kind;
    std::string label;
    int occurrence = 0;
    std::string shown;
    std::function<void()> move;  ///< sets it to another allowed value; none for a control only read
    std::optional<lab::NotReadBack> mark;

    std::string key() const { return kind + " \"" + label + "\"" + (occurrence > 0 ? " #" + std::to_string(occurrence) : ""); }
};

/// Every control of the page in drawing order, with what each shows and how it moves.
std::vector<Control> page_controls(const lab::LabPage& page);

/// The leaves a second push may write otherwise than the first, as their rows or the studio declare (null for any
/// other leaf).
const char* why_a_leaf_may_differ(const std::string& path);

/// What one lab's sweep saw.
struct LabSweep {
    std::string lab;
    std::size_t controls = 0;
    std::size_t moved = 0;
    std::vector<std::string> page_faults;  ///< controls that changed the file and came back otherwise, unmarked
    std::vector<std::string> file_faults;  ///< leaves the second push wrote otherwise, not declared by their rows
    std::vector<std::string> declared;     ///< controls that came back otherwise, marked by their page (or above)
    std::vector<std::string> not_saved;    ///< controls that came back otherwise and never reached the file
    std::vector<std::string> stale;        ///< marks (and rows above) on controls that came back as given
    std::set<std::string> declared_leaves;  ///< leaves the second push wrote otherwise, declared by their rows
};

/// The button of the lab's page whose press pushes the workspace (its sync), pressed in a studio of its own; none for a
/// lab without one (its settings reach the file through any push).
std::optional<std::string> push_button(const LabRef& ref, Studio& scratch);

/// Presses the button labelled `label` on the lab's page in `studio`, or pushes as the studio does without it.
void push(const LabRef& ref, Studio& studio, const std::optional<std::string>& label);

/// What became of one control moved alone: what its page showed before the push and after the pull, whether the
/// move reached the file, and the leaves the second push wrote otherwise.
struct ControlRound {
    bool moved = false;
    std::string before;
    std::string after;
    bool reached_the_file = false;
    nlohmann::json written;  ///< what the first push wrote
    nlohmann::json second;   ///< what the push after the pull wrote
    std::vector<std::string> leaves;
    std::vector<std::string> drift;  ///< the leaves a file the studio wrote changes in when read and written again
};

/// Moves control `c` of the lab's page in a fresh studio, pushes, pulls into another fresh studio, reads the page there
/// and pushes again; `untouched` is what the first studio pushes with nothing moved.
ControlRound round_of(const LabRef& ref, const Control& c, const std::optional<std::string>& sync,
                      const nlohmann::json& untouched);

/// Every control of the lab's page moved alone, pushed, pulled into a fresh studio, shown and pushed again; `only`
/// limits the sweep to the controls it names by key (all when empty).
LabSweep sweep_lab(const LabRef& ref, Studio& scratch, const std::vector<std::string>& only = {});

/// Every key of the lab's group edited alone in the file the lab writes (pulled and pushed once, as a studio leaves a
/// file it read), pulled into a fresh studio and pushed by the lab again: what the push writes for it is what the file
/// gave when its row says it comes back, what the pull works out from the key's source when its row says it is
/// derived, and not what the file gave when its row says the director computes it or it is not kept. The edits are
/// the leaf cases of every group's leaves (from the default document), unless the key's own edit is held. The faults,
/// each where a key came back otherwise; `edited` counts the keys, `unchanged` lists the keys no value but the file's
/// can be written for (a key the pull copies is always edited).
std::vector<std::string> edited_key_faults(const LabRef& ref, std::size_t& edited, std::vector<std::string>& unchanged);

}  // namespace quor::editor::testing::sweep
