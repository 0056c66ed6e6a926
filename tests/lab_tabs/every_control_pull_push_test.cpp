// "Every setting back as given", from the page: every control of every registered lab's page (check boxes, sliders,
// combos, number and text fields, colours, radio buttons, selectable rows and table rows, the preset buttons) moved
// to another value its control allows, the lab's push pressed, the pushed document pulled into a fresh studio, the
// page built there and pushed again. Each control shows what it showed before the push, and the second push writes
// the document the first wrote, unless its page marks it as not read back (a value the pull does not take back, one the
// group does not keep, or one of which it keeps only what the director computes from it: then moving it changes the
// file), or it is the lab's own view of its work, kept for the life of the process and never saved; and a control its
// page marks does not come back. What the director computes from settings that all came back is computed the same
// again, and the file the pulled studio wrote, pulled and pushed twice more, keeps its bytes (but the revision each
// push raises). From the file: every key of every lab's group edited alone, pulled and pushed by the lab, comes back
// as its row says (as given, derived from its named source, or not, where the director computes it or it is not kept).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/labs/lab_group.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/registered_labs.h"
#include "editor/labs/workspace_lab_settings.h"
#include "editor/club_matchup.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/workspace_bridge.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/keys_the_pull_copies.h"
#include "tests/editor/studio_set_leaves.h"
#include "tests/jov/workspace/every_leaf_cases.h"
#include "tests/lab_tabs/lab_refs.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using nlohmann::json;

using testing::lab_ref;
using testing::lab_refs;
using testing::LabRef;

// --- one studio and the page of one of its labs -------------------------------------------------------------------

/// A headless studio whose labs' pages are built as the studio builds them, with a link whose push keeps the document
/// the studio's push writes (the file, without the disk).
struct Studio {
    lab::ScopedLabClock clock{[] { return lab::ClockTime{9, 5, 3}; }};
    std::unique_ptr<EditorState> state = std::make_unique<EditorState>();
    std::unique_ptr<LabPageContext> ctx;
    lab::LabStatus studio_status;
    std::optional<json> pushed;
    std::string pushed_text;  ///< the file the last push wrote, as written
    int pushes = 0;

    Studio() { state->language = Language::English; }

    LabPageContext& context() {
        EditorState& s = *state;
        ctx = std::make_unique<LabPageContext>(s.features);
        ctx->language = Language::English;
        ctx->link.push_workspace = [this] {
            ++pushes;
            keep_push();
            return true;
        };
        ctx->link.queue_command = [](std::string_view, std::string) {};
        ctx->link.offer_command = [](std::string_view, std::string) { return true; };
        ctx->link.navigate = [](std::string_view) {};
        ctx->link.run_page_script = [](std::string_view) { return false; };
        // A stage builds into the scene as it stands: no template is loaded.
        ctx->stage.load_template = [](ProjectTemplate) {};
        ctx->stage.scene = [&s]() -> Scene& { return s.document.scene; };
        ctx->studio_status = studio_status;
        ctx->set_studio_status = [this](const lab::LabStatus& status) { studio_status = status; };
        ctx->document = &s.document;
        ctx->services = &s.services;
        ctx->viewport = &s.viewport;
        ctx->session = &s.session;
        ctx->plugins = &s.plugins;
        ctx->gameplay = &s.gameplay;
        ctx->football.emplace(football_stage(s));
        ctx->club_matchup = [&s](const jov::ClubSquad& home, const jov::ClubSquad& away) {
            apply_jov_club_matchup(s, home, away, nullptr);
        };
        return *ctx;
    }

    /// Keeps the document the studio's push writes now.
    void keep_push() {
        pushed_text = workspace_push_document(*state).to_json_pretty();
        pushed = json::parse(pushed_text);
    }

    /// The lab's page as it is built now (press its controls before the next one is built).
    lab::LabPage page(const LabRef& ref) { return ref.page(*state->labs, context()); }

    /// The document pulled as the studio pulls a file: read, then every step of the pull.
    void pull(const json& document) {
        jov::JovProjectWorkspace loaded;
        ASSERT_TRUE(loaded.apply_json(document.dump()));
        take_workspace_document(*state, loaded, nullptr);
    }
};

// --- the controls of a page -------------------------------------------------------------------------------------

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

std::string number_text(double v, bool integer) {
    char buf[64];
    std::snprintf(buf, sizeof buf, integer ? "%.0f" : "%.6g", v);
    return buf;
}

/// Another value of lo..hi than `now`: 37% of the way, or 71% when that is where it stands.
double other_in_range(double lo, double hi, double now, bool integer) {
    const auto at = [&](double f) { return integer ? std::round(lo + f * (hi - lo)) : static_cast<double>(static_cast<float>(lo + f * (hi - lo))); };
    double v = at(0.37);
    if (std::fabs(v - now) < 1e-6) v = at(0.71);
    return v;
}

/// Every control of the page in drawing order, with what each shows and how it moves.
std::vector<Control> page_controls(const lab::LabPage& page) {
    std::vector<Control> out;
    std::map<std::string, int> seen;
    std::optional<lab::NotReadBack> mark;  // the mark of the item being added
    const auto add = [&](std::string kind, std::string label, std::string shown, std::function<void()> move) {
        const int n = seen[kind + "\x1f" + label]++;
        out.push_back(Control{std::move(kind), std::move(label), n, std::move(shown), std::move(move), mark});
    };
    if (page.presets.not_read_back) mark = page.presets.not_read_back->why;
    if (!page.presets.labels.empty()) {
        const std::size_t n = page.presets.labels.size();
        const std::size_t next = page.presets.current ? (*page.presets.current + 1) % n : 0;
        add("preset", "presets",
            page.presets.current ? page.presets.labels[*page.presets.current] : std::string("(none)"),
            page.presets.pick ? std::function<void()>([pick = page.presets.pick, next] { pick(next); }) : nullptr);
    }
    lab::testing::walk_page(page, [&](const lab::PageItem& item) {
        mark = item.not_read_back ? std::optional(item.not_read_back->why) : std::nullopt;
        std::visit(
            [&](const auto& w) {
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, lab::PageCheck>) {
                    add("check", w.label, w.value ? "on" : "off",
                        w.change ? std::function<void()>([f = w.change, v = !w.value] { f(v); }) : nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageSlider>) {
                    const double v = other_in_range(w.lo, w.hi, w.value, w.integer);
                    add("slider", w.label, number_text(w.value, w.integer),
                        w.change ? std::function<void()>([f = w.change, v] { f(v); }) : nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageCombo>) {
                    const std::size_t n = w.items.size();
                    const std::size_t next = w.selected ? (*w.selected + 1) % std::max<std::size_t>(n, 1) : 0;
                    add("combo", w.label, w.preview,
                        w.pick && n > 0 ? std::function<void()>([f = w.pick, next] { f(next); }) : nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageNumber>) {
                    add("number", w.label, std::to_string(w.value),
                        w.change ? std::function<void()>([f = w.change, v = w.value + 3] { f(v); }) : nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageTextField>) {
                    std::string v = w.value.empty() ? std::string("Sweep") : w.value + "Q";
                    if (w.capacity > 1 && v.size() > w.capacity - 1) v = "Q" + w.value.substr(1);
                    add("text", w.label, w.value, w.change ? std::function<void()>([f = w.change, v] { f(v); }) : nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageColour>) {
                    const std::array<float, 3> v = w.rgb == std::array<float, 3>{0.25f, 0.5f, 0.75f}
                                                       ? std::array<float, 3>{0.75f, 0.5f, 0.25f}
                                                       : std::array<float, 3>{0.25f, 0.5f, 0.75f};
                    add("colour", w.label,
                        number_text(w.rgb[0], false) + " " + number_text(w.rgb[1], false) + " " + number_text(w.rgb[2], false),
                        w.change ? std::function<void()>([f = w.change, v] { f(v); }) : nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageRadio>) {
                    add("radio", w.label, w.active ? "on" : "off",
                        !w.active && w.press ? std::function<void()>(w.press) : nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageSelectable>) {
                    add("selectable", w.label, w.selected ? "on" : "off",
                        !w.selected && w.press ? std::function<void()>(w.press) : nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageButton>) {
                    // A button is pressed by the user, never moved: what it shows is whether it is the chosen one.
                    add("button", w.label, w.highlight ? "chosen" : "-", nullptr);
                } else if constexpr (std::is_same_v<W, lab::PageTable>) {
                    for (const lab::PageTableRow& row : w.rows)
                        if (row.press && !row.cells.empty())
                            add("row", w.id + " > " + row.cells.front(), row.selected ? "on" : "off",
                                !row.selected ? std::function<void()>(row.press) : nullptr);
                }
            },
            item.what);
    });
    return out;
}

/// The control of `controls` with the same kind, label and occurrence as `c`, or null.
const Control* same_control(const std::vector<Control>& controls, const Control& c) {
    for (const Control& d : controls)
        if (d.kind == c.kind && d.label == c.label && d.occurrence == c.occurrence) return &d;
    return nullptr;
}

// --- what a control may show differently after the pull, and why ---------------------------------------------------

/// A control that does not come back here although its page rightly does not mark it: what this headless studio lacks.
struct Exception {
    std::string_view lab;      ///< the lab's English place label
    std::string_view control;  ///< the control's key (see Control::key), or its start followed by "*"
    std::string_view because;
};

// Each row a control the sweep found not coming back, no row a control that comes back. Every other control that does
// not come back must be marked so by its page.
const std::vector<Exception>& exceptions() {
    static const std::vector<Exception> rows = {
        // The pull gives the level-of-detail bias to the renderer, and this headless studio has none.
        {"Development & GPU Budget", "slider \"GPU LOD Bias\"", "the pull sets the renderer's bias (no renderer here)"},
    };
    return rows;
}

const Exception* exception_for(std::string_view lab, const Control& c) {
    const std::string key = c.key();
    for (const Exception& e : exceptions()) {
        if (e.lab != lab) continue;
        if (!e.control.empty() && e.control.back() == '*') {
            if (key.rfind(e.control.substr(0, e.control.size() - 1), 0) == 0) return &e;
        } else if (key == e.control) {
            return &e;
        }
    }
    return nullptr;
}

// --- the file ---------------------------------------------------------------------------------------------------

/// Every leaf of the document where `b` differs from `a`, as "group.key" paths (lists compared whole).
void document_differences(const json& a, const json& b, const std::string& at, std::vector<std::string>& out) {
    if (a.is_object() && b.is_object()) {
        std::set<std::string> keys;
        for (auto it = a.begin(); it != a.end(); ++it) keys.insert(it.key());
        for (auto it = b.begin(); it != b.end(); ++it) keys.insert(it.key());
        for (const std::string& k : keys) {
            const std::string path = at.empty() ? k : at + "." + k;
            if (!a.contains(k) || !b.contains(k)) out.push_back(path);
            else document_differences(a[k], b[k], path, out);
        }
    } else if (a != b) {
        out.push_back(at);
    }
}

/// The file as written with its revision (which each push raises) left out: the bytes a file read and written again
/// must keep.
std::string without_revision(const std::string& text) {
    static const std::regex revision("\n *\"revision\": [0-9]+,?");
    return std::regex_replace(text, revision, "");
}

/// The leaf at "group.key" (dotted further into objects) of the document, as written, or "(missing)".
std::string value_at(const json& document, const std::string& path) {
    const json* at = &document;
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t dot = std::min(path.find('.', from), path.size());
        const std::string part = path.substr(from, dot - from);
        if (!at->is_object() || !at->contains(part)) return "(missing)";
        at = &(*at)[part];
        from = dot + 1;
    }
    return at->dump();
}

/// The document's header, which every push writes afresh.
bool header_leaf(const std::string& path) {
    static const std::set<std::string> header = {"revision", "sourceApp", "projectName", "savedAt", "format"};
    return header.count(path) != 0;
}

/// The leaves a second push may write otherwise than the first, as their rows or the studio declare: a row the pull
/// does not take back or a result row (the director works it out), and the leaves the studio sets (the push's
/// refreshes and the pull's derivations, tests/editor/studio_set_leaves.h).
const char* why_a_leaf_may_differ(const std::string& path) {
    static const std::map<std::string, const char*> by_rows = [] {
        std::map<std::string, const char*> m;
        for (const jov::GroupLeaves& g : jov::workspace_group_leaves())
            for (const jov::GroupLeaf& l : g.leaves) {
                const std::string name = std::string(g.key) + "." + std::string(l.key);
                if (l.result) m[name] = "a result row: the director works it out";
                else if (l.pull == jov::GroupPull::kNotTaken) m[name] = "its row is not taken back by the pull";
            }
        return m;
    }();
    if (header_leaf(path)) return "the header";
    if (testing::pushed_from_the_studio().count(path) != 0) return "the push refreshes it from the studio";
    if (testing::derived_on_pull().count(path) != 0) return "the pull derives it from another group";
    const auto it = by_rows.find(path);
    return it != by_rows.end() ? it->second : nullptr;
}

/// Whether the leaf's row says the director computes it.
bool computed_leaf(const std::string& path) {
    static const std::set<std::string> computed = [] {
        std::set<std::string> s;
        for (const jov::GroupLeaves& g : jov::workspace_group_leaves())
            for (const jov::GroupLeaf& l : g.leaves)
                if (l.back.how == jov::ComesBack::kComputed) s.insert(std::string(g.key) + "." + std::string(l.key));
        return s;
    }();
    return computed.count(path) != 0;
}

// --- one lab's sweep --------------------------------------------------------------------------------------------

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
std::optional<std::string> push_button(const LabRef& ref, Studio& scratch) {
    const lab::LabPage first = scratch.page(ref);
    std::vector<std::string> labels;
    lab::testing::walk_page(first, [&](const lab::PageItem& item) {
        if (const auto* b = std::get_if<lab::PageButton>(&item.what)) labels.push_back(b->label);
    });
    for (const lab::PageButton& b : first.actions) labels.push_back(b.label);
    for (const std::string& label : labels) {
        const int before = scratch.pushes;
        const lab::LabPage p = scratch.page(ref);
        bool found = false;
        for (const lab::PageButton& b : p.actions)
            if (!found && b.label == label && b.press) found = true, b.press();
        if (!found) {
            std::function<void()> press;
            lab::testing::walk_page(p, [&](const lab::PageItem& item) {
                if (const auto* b = std::get_if<lab::PageButton>(&item.what); b && !press && b->label == label) press = b->press;
            });
            if (press) press();
        }
        if (scratch.pushes > before) return label;
    }
    return std::nullopt;
}

/// Presses the button labelled `label` on the lab's page in `studio`, or pushes as the studio does without it.
void push(const LabRef& ref, Studio& studio, const std::optional<std::string>& label) {
    studio.pushed.reset();
    if (!label) {
        studio.keep_push();
        return;
    }
    const lab::LabPage p = studio.page(ref);
    for (const lab::PageButton& b : p.actions)
        if (b.label == *label && b.press) return b.press();
    std::function<void()> press;
    lab::testing::walk_page(p, [&](const lab::PageItem& item) {
        if (const auto* b = std::get_if<lab::PageButton>(&item.what); b && !press && b->label == *label) press = b->press;
    });
    ASSERT_TRUE(press) << *label;
    press();
}

/// What became of one control moved alone: what its page showed before the push and after the pull, whether the
/// move reached the file, and the leaves the second push wrote otherwise.
struct ControlRound {
    bool moved = false;
    std::string before;
    std::string after;
    bool reached_the_file = false;
    json written;  ///< what the first push wrote
    json second;   ///< what the push after the pull wrote
    std::vector<std::string> leaves;
    std::vector<std::string> drift;  ///< the leaves a file the studio wrote changes in when read and written again
};

/// The file `first` (the one a pull and a push wrote) pulled and pushed twice more, in a fresh studio and again in it:
/// the leaves in which a round wrote other bytes than the round before (none when every round writes the same).
std::vector<std::string> drift_of(const LabRef& ref, const std::optional<std::string>& sync, const std::string& first) {
    std::vector<std::string> drift;
    Studio c;
    std::string file = first;
    for (int round = 2; round <= 3; ++round) {
        c.pull(json::parse(file));
        push(ref, c, sync);
        if (!c.pushed) return {"(round " + std::to_string(round) + " wrote nothing)"};
        if (without_revision(c.pushed_text) != without_revision(file)) {
            std::vector<std::string> leaves;
            document_differences(json::parse(file), *c.pushed, "", leaves);
            const json before = json::parse(file);
            for (const std::string& leaf : leaves)
                if (!header_leaf(leaf))
                    drift.push_back(leaf + " (round " + std::to_string(round) + ": " + value_at(before, leaf) + " -> " +
                                    value_at(*c.pushed, leaf) + ")");
            if (drift.empty()) drift.push_back("(round " + std::to_string(round) + " wrote other bytes)");
            return drift;
        }
        file = c.pushed_text;
    }
    return drift;
}

/// Moves control `c` of the lab's page in a fresh studio, pushes, pulls into another fresh studio, reads the page there
/// and pushes again; `untouched` is what the first studio pushes with nothing moved.
ControlRound round_of(const LabRef& ref, const Control& c, const std::optional<std::string>& sync, const json& untouched) {
    ControlRound r;
    Studio a;
    {
        const std::vector<Control> now = page_controls(a.page(ref));
        const Control* target = same_control(now, c);
        if (target == nullptr || !target->move) return r;
        target->move();
    }
    r.moved = true;
    push(ref, a, sync);
    if (!a.pushed) return r;
    const json written = *a.pushed;
    r.written = written;
    {
        const std::vector<Control> shown = page_controls(a.page(ref));
        const Control* d = same_control(shown, c);
        r.before = d != nullptr ? d->shown : std::string("(gone)");
    }
    std::vector<std::string> changed;
    document_differences(untouched, written, "", changed);
    r.reached_the_file = std::any_of(changed.begin(), changed.end(), [](const std::string& p) { return !header_leaf(p); });

    Studio b;
    b.pull(written);
    {
        const std::vector<Control> shown = page_controls(b.page(ref));
        const Control* d = same_control(shown, c);
        r.after = d != nullptr ? d->shown : std::string("(gone)");
    }
    push(ref, b, sync);
    if (!b.pushed) {
        r.leaves.push_back("(the second push wrote nothing)");
        return r;
    }
    r.second = *b.pushed;
    document_differences(written, *b.pushed, "", r.leaves);
    r.drift = drift_of(ref, sync, b.pushed_text);
    return r;
}

/// Every control of the lab's page moved alone, pushed, pulled into a fresh studio, shown and pushed again; `only`
/// limits the sweep to the controls it names by key (all when empty).
LabSweep sweep_lab(const LabRef& ref, Studio& scratch, const std::vector<std::string>& only = {}) {
    LabSweep r;
    r.lab = std::string(ref.name);
    const std::optional<std::string> sync = push_button(ref, scratch);
    std::vector<Control> first;
    json untouched;
    {
        Studio a0;
        first = page_controls(a0.page(ref));
        push(ref, a0, sync);
        if (!a0.pushed) {
            r.file_faults.push_back("the push wrote nothing");
            return r;
        }
        untouched = *a0.pushed;
        // The file of an untouched lab, pulled and pushed: the same bytes every round.
        Studio b0;
        b0.pull(untouched);
        push(ref, b0, sync);
        if (b0.pushed)
            for (const std::string& d : drift_of(ref, sync, b0.pushed_text))
                r.file_faults.push_back("the untouched file drifts: " + d);
    }
    r.controls = first.size();
    for (const Control& c : first) {
        if (!c.move) continue;
        if (!only.empty() && std::find(only.begin(), only.end(), c.key()) == only.end()) continue;
        const ControlRound round = round_of(ref, c, sync, untouched);
        if (!round.moved) continue;
        ++r.moved;
        for (const std::string& d : round.drift) r.file_faults.push_back(c.key() + " -> the file drifts: " + d);
        const Exception* e = exception_for(r.lab, c);
        const bool declared = c.mark.has_value() || e != nullptr;
        static constexpr const char* kMarks[] = {" [marked: not taken]", " [marked: computed]"};
        const std::string why = c.mark ? std::string(kMarks[static_cast<std::size_t>(*c.mark)])
                                       : std::string(e != nullptr ? " [" + std::string(e->because) + "]" : "");
        // A control marked as one the file keeps only what is computed from changes the file.
        if (c.mark == lab::NotReadBack::Computed && !round.reached_the_file)
            r.file_faults.push_back(c.key() + " is marked as kept only through what is computed from it, but moving it "
                                              "changes nothing in the file");
        bool leaf_differs = false;  // a leaf of this control's own (not one the studio sets on every push or pull)
        for (const std::string& leaf : round.leaves) {
            if (header_leaf(leaf)) continue;
            const bool set_by_the_studio =
                testing::pushed_from_the_studio().count(leaf) != 0 || testing::derived_on_pull().count(leaf) != 0;
            if (!set_by_the_studio) leaf_differs = true;
            // A value the director works out from settings that all came back (the control unmarked and shown as it
            // was) is worked out the same again.
            if (!set_by_the_studio && !declared && round.before == round.after && computed_leaf(leaf))
                r.file_faults.push_back(c.key() + " came back, but what the director computes moved: " + leaf + " " +
                                        value_at(round.written, leaf) + " -> " + value_at(round.second, leaf));
            else if (const char* because = why_a_leaf_may_differ(leaf))
                r.declared_leaves.insert(leaf + " (" + because + ")");
            else if (declared) r.declared.push_back(c.key() + " -> " + leaf + why);
            else r.file_faults.push_back(c.key() + " -> " + leaf);
        }
        if (round.before == round.after) {
            // Marked, yet back on the page and in the file: the mark says what is not so.
            if (declared && !leaf_differs) r.stale.push_back(c.key());
            continue;
        }
        const std::string line = c.key() + ": " + round.before + " -> " + round.after;
        if (declared) r.declared.push_back(line + why + (round.reached_the_file ? "" : " [never saved]"));
        else if (!round.reached_the_file) r.not_saved.push_back(line);
        else r.page_faults.push_back(line + " (not marked as not read back)");
    }
    return r;
}

// Every control of every lab's page, moved alone, pushed, pulled into a fresh studio, shown and pushed again: it
// shows what it showed before the push, and the second push writes what the first wrote, unless the control never
// reached the file (the lab's own view), its leaf's row says why not, or it is declared above.
TEST(EveryControlPullPush, EveryControlOfEveryLabComesBackOnThePageAndInTheFile) {
    (void)testing::test_home();
    Studio scratch;
    std::size_t labs = 0, controls = 0, moved = 0, faults = 0, not_saved = 0, declared = 0;
    std::set<std::string> leaves;
    for (const LabRef& ref : lab_refs()) {
        const LabSweep r = sweep_lab(ref, scratch);
        ++labs;
        controls += r.controls;
        moved += r.moved;
        not_saved += r.not_saved.size();
        declared += r.declared.size();
        leaves.insert(r.declared_leaves.begin(), r.declared_leaves.end());
        for (const std::string& f : r.page_faults)
            if (++faults <= 400) ADD_FAILURE() << r.lab << ": page: " << f;
        for (const std::string& f : r.file_faults)
            if (++faults <= 400) ADD_FAILURE() << r.lab << ": file: " << f;
        for (const std::string& s : r.stale)
            ADD_FAILURE() << r.lab << ": " << s << " is marked as not read back, but it comes back";
        if (std::getenv("QUOR_SWEEP_REPORT") != nullptr) {
            for (const std::string& d : r.declared) std::printf("declared  %s: %s\n", r.lab.c_str(), d.c_str());
            for (const std::string& n : r.not_saved) std::printf("not saved %s: %s\n", r.lab.c_str(), n.c_str());
        }
    }
    if (std::getenv("QUOR_SWEEP_REPORT") != nullptr)
        for (const std::string& l : leaves) std::printf("row says  %s\n", l.c_str());
    EXPECT_EQ(faults, 0u);
    EXPECT_EQ(labs, kLabCount);  // every registered lab builds its page and is swept
    EXPECT_GT(moved, 600u) << controls;
    std::printf("swept %zu labs, %zu controls, %zu moved: %zu declared, %zu never saved, %zu leaves their rows declare\n",
                labs, controls, moved, declared, not_saved, leaves.size());
}

// --- every key of a lab's group, edited in the file ---------------------------------------------------------------

/// A key whose director holds only some of the values its group reads, or holds it together with another key, or one
/// the leaf cases make no other value of: the edit the sweep makes of it instead of the leaf cases' first (every leaf
/// it sets, the key itself first), with why.
struct HeldEdit {
    std::string_view group;
    std::string_view key;
    std::vector<std::pair<std::string, json>> leaves;  ///< "group.key" and the value the file gets
    std::string_view because;
};

const std::vector<HeldEdit>& held_edits() {
    static const std::vector<HeldEdit> edits = {
        {"calendarReplay", "elapsedDays", {{"calendarReplay.elapsedDays", 200}},
         "the calendar restores at most 365 days beyond the season's start"},
        {"calendarReplay", "replaySpeed",
         {{"calendarReplay.replaySpeed", static_cast<double>(0.5f)},
          {"replayMoment.playbackSpeed", static_cast<double>(0.5f)}},
         "the replay moment's speed names the same recorder, and the pull sets it after the calendar's"},
        {"matchLabs", "gameplayPreset", {{"matchLabs.gameplayPreset", "Agresif / arcade"}},
         "the lab keeps a preset's label, and an unknown one is the default"},
        {"audioControlPalette", "accentHex",
         {{"audioControlPalette.accentHex", "#04100d"}, {"audioControlPalette.paletteId", "custom"}},
         "a palette but the custom one shows its own accent"},
        {"audioControlPalette", "bgHex",
         {{"audioControlPalette.bgHex", "#0f172a"}, {"audioControlPalette.paletteId", "custom"}},
         "a palette but the custom one shows its own background"},
        {"facilityDecorLineup", "accessoryId", {{"facilityDecorLineup.accessoryId", "laptop"}},
         "an accessory the catalogue does not list is its first"},
        {"facilityDecorLineup", "surfaceId", {{"facilityDecorLineup.surfaceId", "owner-lounge-north"}},
         "a surface the catalogue does not list is its first"},
        {"matchHandoffAuth", "mutationPath", {{"matchHandoffAuth.mutationPath", "/api/friendly-matches/fm-96/result"}},
         "the leaf cases make no other same-site path"},
        {"gfxAnimTacticalAudio", "animClipKey", {{"gfxAnimTacticalAudio.animClipKey", "autogen:kick/volley_l"}},
         "the leaf cases make no other clip key"},
        {"devtoolsDiagAnimEditor", "editorPlaybackSpeedPct", {{"devtoolsDiagAnimEditor.editorPlaybackSpeedPct", 50}},
         "the leaf cases make no other of its four speeds"},
    };
    return edits;
}

/// Every key of the lab's group edited alone in the file the lab writes (pulled and pushed once, as a studio leaves a
/// file it read), pulled into a fresh studio and pushed by the lab again: what the push writes for it is what the file
/// gave when its row says it comes back, what the pull works out from the key's source when its row says it is
/// derived, and not what the file gave when its row says the director computes it or it is not kept. The faults,
/// each where a key came back otherwise; `edited` counts the keys, `unchanged` lists the keys no value but the
/// file's can be written for (a key the pull copies is always edited).
std::vector<std::string> edited_key_faults(const LabRef& ref, const std::vector<jov::GroupLeaves>& groups,
                                           const std::vector<jov::leaf_sweep::SweptCase>& cases, std::size_t& edited,
                                           std::vector<std::string>& unchanged) {
    using jov::ComesBack;
    std::vector<std::string> faults;
    Studio scratch;
    const std::optional<std::string> sync = push_button(ref, scratch);
    Studio a0;
    push(ref, a0, sync);
    if (!a0.pushed) return {"the push wrote nothing"};
    Studio b0;
    b0.pull(*a0.pushed);
    push(ref, b0, sync);
    if (!b0.pushed) return {"the push after the pull wrote nothing"};
    const json base = *b0.pushed;
    const std::string group(ref.group);
    for (const jov::GroupLeaves& g : groups) {
        if (g.key != group) continue;
        for (const jov::GroupLeaf& leaf : g.leaves) {
            const std::string key(leaf.key);
            const std::string name = group + "." + key;
            const json& was = base[group][key];
            json doc = base;
            json given;
            std::string rule;
            const auto held = std::find_if(held_edits().begin(), held_edits().end(),
                                           [&](const HeldEdit& h) { return h.group == group && h.key == key; });
            if (held != held_edits().end()) {
                for (const auto& [path, value] : held->leaves)
                    doc[path.substr(0, path.find('.'))][path.substr(path.find('.') + 1)] = value;
                given = held->leaves.front().second;
                rule = std::string(held->because);
            } else {
                const auto edit = std::find_if(cases.begin(), cases.end(), [&](const jov::leaf_sweep::SweptCase& s) {
                    return s.group == group && s.key == key && s.c.expected != was && s.c.input != was;
                });
                if (edit == cases.end()) {
                    // A key the pull copies is always edited.
                    if (testing::the_pull_copies(group, key))
                        faults.push_back(name + ": no edit of it differs from the file's");
                    else unchanged.push_back(name + " " + was.dump());
                    continue;
                }
                doc[group][key] = edit->c.input;
                given = edit->c.expected;
                rule = edit->c.rule;
            }
            Studio s;
            s.pull(doc);
            push(ref, s, sync);
            if (!s.pushed) {
                faults.push_back(name + ": the push wrote nothing");
                continue;
            }
            ++edited;
            const json got = (*s.pushed)[group][key];
            const std::string seen = name + " = " + doc[group][key].dump() + " came back " + got.dump();
            switch (leaf.back.how) {
                case ComesBack::kTaken:
                    if (got != given)
                        faults.push_back(seen + ", its row says as given (" + given.dump() + ", " + rule + ")");
                    break;
                case ComesBack::kDerived:
                    if (got != was)
                        faults.push_back(seen + ", its row says derived from " + std::string(leaf.back.from) +
                                         ", which gives " + was.dump());
                    break;
                case ComesBack::kComputed:
                case ComesBack::kNotKept:
                    if (got == given)
                        faults.push_back(seen + ", as given, but its row says " +
                                         (leaf.back.how == ComesBack::kComputed
                                              ? std::string("the director computes it")
                                              : "it is not kept: " + std::string(leaf.back.from)));
                    break;
            }
        }
    }
    return faults;
}

// Every key of every lab's group, edited alone in the file, pulled and pushed by the lab: it comes back as the file
// gave it, as its source gives it, or as the director computes it, as its row says.
TEST(EveryControlPullPush, EveryKeyOfEveryLabsGroupEditedInTheFileComesBackAsItsRowSays) {
    (void)testing::test_home();
    const std::vector<jov::GroupLeaves> groups = jov::workspace_group_leaves();
    const json defaults = json::parse(jov::JovProjectWorkspace{}.to_json_pretty());
    const std::vector<jov::leaf_sweep::SweptCase> cases = jov::leaf_sweep::sweep_cases(groups, defaults);
    std::size_t labs = 0, edited = 0, faults = 0;
    std::vector<std::string> unchanged;
    for (const LabRef& ref : lab_refs()) {
        if (ref.group.empty()) continue;
        ++labs;
        for (const std::string& f : edited_key_faults(ref, groups, cases, edited, unchanged))
            if (++faults <= 300) ADD_FAILURE() << ref.name << ": " << f;
    }
    EXPECT_EQ(faults, 0u);
    EXPECT_EQ(labs, workspace_lab_rows().size());  // every lab whose group the pull gives its director
    EXPECT_GT(edited, 700u);
    for (const std::string& u : unchanged) std::printf("no other value: %s\n", u.c_str());
    std::printf("edited %zu keys of %zu labs' groups\n", edited, labs);
}

/// One control of one lab, moved alone: the first control whose key starts with `key`, what its page shows once
/// moved, and the leaf of the file that must hold the value.
struct OneControl {
    std::string key;
    std::string shown;
    std::string group;
    std::string leaf;
    json value;
};

void expect_back_as_given(const LabRef& ref, const OneControl& want) {
    SCOPED_TRACE(std::string(ref.name) + ": " + want.key);
    Studio scratch;
    const std::optional<std::string> sync = push_button(ref, scratch);
    ASSERT_TRUE(sync.has_value());
    Studio a0;
    const std::vector<Control> controls = page_controls(a0.page(ref));
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [&](const Control& k) { return k.key().rfind(want.key, 0) == 0; });
    ASSERT_NE(c, controls.end());
    push(ref, a0, sync);
    ASSERT_TRUE(a0.pushed.has_value());
    const ControlRound round = round_of(ref, *c, sync, *a0.pushed);
    ASSERT_TRUE(round.moved);
    EXPECT_TRUE(round.reached_the_file);
    EXPECT_EQ(round.before, want.shown);
    EXPECT_EQ(round.after, want.shown) << "the page after the pull";
    EXPECT_EQ(round.written[want.group][want.leaf], want.value) << "the file";
    for (const std::string& leaf : round.leaves) EXPECT_NE(why_a_leaf_may_differ(leaf), nullptr) << leaf;
}

// The controls the sweep once found going back on a pull, each moved alone: the trophies lab's finances lock and
// wait (the pull takes every row of its record), the match loop's frame cap (it offers only the caps the group
// keeps), the manager lab's owner lock (its box shows the director's lock) and the calendar lab's replay speed (both
// groups that name the recorder's speed hold it, so the pull's later step gives it back too); and the sliders over
// values the group keeps coarser than a slider sets, which now offer only what it keeps: the offside margin in whole
// centimetres, the crowd intensity and the pet's wander radius to hundredths.
TEST(EveryControlPullPush, TheControlsThatOnceWentBackComeBack) {
    (void)testing::test_home();
    expect_back_as_given(lab_ref<labs::TrophiesFinancesFriendlyMediaModule>(),
                         {"check \"Server tour lock\"", "on", "trophiesFinancesFriendlyMedia",
                          "financesSimLocked", true});
    expect_back_as_given(lab_ref<labs::TrophiesFinancesFriendlyMediaModule>(),
                         {"check \"Business expense waits on 409\"", "on", "trophiesFinancesFriendlyMedia",
                          "financesOpWaiting", true});
    expect_back_as_given(lab_ref<labs::MatchLoopLabPauseModule>(),
                         {"combo \"Max FPS Cap\"", "0", "matchLoopLabPause", "maxFps", 0});
    expect_back_as_given(lab_ref<labs::ManagerDisciplineModule>(),
                         {"check \"Zuzadere Vivi Owner Sub Lock", "on", "managerDiscipline", "ownerSubLocked", true});
    expect_back_as_given(lab_ref<labs::CalendarReplayModule>(),
                         {"slider \"Slow-Mo Speed\"", "0.803", "calendarReplay",
                          "replaySpeed", static_cast<double>(0.803f)});
    expect_back_as_given(lab_ref<labs::CalendarReplayModule>(),
                         {"slider \"Slow-Mo Speed\"", "0.803", "replayMoment",
                          "playbackSpeed", static_cast<double>(0.803f)});
    // 37% of -25..180 cm is 50.85 cm: the slider sets 51, as the group keeps it.
    expect_back_as_given(lab_ref<labs::MatchBroadcastModule>(),
                         {"slider \"Offside Margin (cm)\"", "51", "matchBroadcastOffside", "offsideMarginCm", 51});
    // 37% of 0.5..1.6 is 0.907 and of 0.5..20 m is 7.715 m: the sliders set 0.91 and 7.72.
    expect_back_as_given(lab_ref<labs::SoundStadiumMudPetModule>(),
                         {"slider \"Crowd Intensity (0.5..1.6)\"", "0.91", "soundStadiumMudPet",
                          "crowdIntensity", static_cast<double>(0.91f)});
    expect_back_as_given(lab_ref<labs::SoundStadiumMudPetModule>(),
                         {"slider \"Wander Radius (m)\"", "7.72", "soundStadiumMudPet",
                          "petWanderRadiusM", static_cast<double>(7.72f)});
}

// The player motor lab's frame target is an input of its frame probe: the group keeps the P95 the probe measures from
// it (the 19th of its 20 frames, 0.996 times the target), and the pull does not take that back as the target (which
// shrank it by 0.4 % on every round): the pull's preset gives the target, so the page shows the preset's and marks
// the slider, and a file pulled and pushed again keeps its P95 however often it goes round.
TEST(EveryControlPullPush, ThePlayerMotorFrameTargetDoesNotShrinkThroughPullAndPush) {
    (void)testing::test_home();
    const LabRef ref = lab_ref<labs::PlayerMotorPerfModule>();
    constexpr std::string_view kTarget = "Target P95 Frame (ms)";
    const auto target_slider = [&](Studio& studio) {
        std::optional<Control> found;
        for (const Control& c : page_controls(studio.page(ref)))
            if (c.kind == "slider" && c.label == kTarget) found = c;
        return found;
    };
    const auto p95_of = [](const json& document) { return document["playerMotorPerf"]["frameP95Ms"].get<double>(); };
    Studio scratch;
    const std::optional<std::string> sync = push_button(ref, scratch);
    ASSERT_TRUE(sync.has_value());

    Studio a;
    lab::testing::set_slider(a.page(ref), kTarget, 12.0);
    push(ref, a, sync);
    ASSERT_TRUE(a.pushed.has_value());
    EXPECT_NEAR(p95_of(*a.pushed), 11.952, 1e-5);  // measured from the target set

    // Pulled (here, or into a fresh studio), the target is the preset's and the P95 the one measured from it.
    Studio b;
    std::optional<json> pushed = a.pushed;
    std::optional<double> settled;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Studio& studio = round == 1 ? b : a;
        studio.pull(*pushed);
        const std::optional<Control> shown = target_slider(studio);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->shown, "8.33");
        EXPECT_EQ(shown->mark, std::optional(lab::NotReadBack::Computed));
        push(ref, studio, sync);
        ASSERT_TRUE(studio.pushed.has_value());
        EXPECT_NEAR(p95_of(*studio.pushed), 8.29668, 1e-5);
        if (settled) {
            EXPECT_EQ(p95_of(*studio.pushed), *settled);
        }
        settled = p95_of(*studio.pushed);
        pushed = studio.pushed;
    }
}

}  // namespace
}  // namespace quor::editor
