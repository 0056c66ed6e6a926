// One control's round and one lab's sweep of every control of its page through a push and a pull
// (tests/lab_tabs/every_control_sweep.h): what a control may show differently, the file compared leaf by leaf, and
// the rounds. The headless studio and the controls of a page are in every_control_sweep.cpp.
#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/studio_set_leaves.h"
#include "tests/lab_tabs/every_control_sweep.h"
#include "tests/lab_tabs/lab_refs.h"

namespace quor::editor::testing::sweep {

using nlohmann::json;
using quor::detail::json_parse_bounded;  // the reader compiled once in the engine, not a parser of this file's own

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
/// must keep: every line break followed by spaces, `"revision": `, its digits and a comma if one follows, dropped (read
/// by hand, not by a regular expression, which would cost this file most of its compile).
std::string without_revision(const std::string& text) {
    static constexpr std::string_view key = "\"revision\": ";
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] == ' ') ++j;
            if (text.compare(j, key.size(), key) == 0 && j + key.size() < text.size() && digit(text[j + key.size()])) {
                j += key.size();
                while (j < text.size() && digit(text[j])) ++j;
                if (j < text.size() && text[j] == ',') ++j;
                i = j;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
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

namespace {

/// The file `first` (the one a pull and a push wrote) pulled and pushed twice more, in a fresh studio and again in it:
/// the leaves in which a round wrote other bytes than the round before (none when every round writes the same).
std::vector<std::string> drift_of(const LabRef& ref, const std::optional<std::string>& sync, const std::string& first) {
    std::vector<std::string> drift;
    Studio c;
    std::string file = first;
    for (int round = 2; round <= 3; ++round) {
        c.pull(json_parse_bounded(file));
        push(ref, c, sync);
        if (!c.pushed) return {"(round " + std::to_string(round) + " wrote nothing)"};
        if (without_revision(c.pushed_text) != without_revision(file)) {
            std::vector<std::string> leaves;
            const json before = json_parse_bounded(file);
            document_differences(before, *c.pushed, "", leaves);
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
