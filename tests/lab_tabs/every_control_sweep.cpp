// The sweep of every control of a lab's page through a push and a pull (tests/lab_tabs/every_control_sweep.h).
#include "tests/lab_tabs/every_control_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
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

#include "editor/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/labs/lab_page_context.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/workspace_bridge.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/studio_set_leaves.h"
#include "tests/lab_tabs/lab_refs.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing::sweep {

using nlohmann::json;

// --- one studio and the page of one of its labs -------------------------------------------------------------------

Studio::Studio() : state(std::make_unique<EditorState>()) { state->language = Language::English; }

Studio::~Studio() = default;

LabPageContext& Studio::context() {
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
void Studio::keep_push() {
    pushed_text = workspace_push_document(*state).to_json_pretty();
    pushed = json::parse(pushed_text);
}

/// The lab's page as it is built now (press its controls before the next one is built).
lab::LabPage Studio::page(const LabRef& ref) { return ref.page(*state->labs, context()); }

/// The document pulled as the studio pulls a file: read, then every step of the pull.
void Studio::pull(const json& document) {
    jov::JovProjectWorkspace loaded;
    ASSERT_TRUE(loaded.apply_json(document.dump()));
    take_workspace_document(*state, loaded, nullptr);
}

namespace {

// --- the controls of a page -------------------------------------------------------------------------------------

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

}  // namespace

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

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

// --- one lab's sweep --------------------------------------------------------------------------------------------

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

namespace {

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

}  // namespace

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
LabSweep sweep_lab(const LabRef& ref, Studio& scratch, const std::vector<std::string>& only) {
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

}  // namespace quor::editor::testing::sweep
