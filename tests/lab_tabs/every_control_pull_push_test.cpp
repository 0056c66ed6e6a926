// "Every setting back as given", from the page: every control of every registered lab's page (check boxes, sliders,
// combos, number and text fields, colours, radio buttons, selectable rows and table rows, the preset buttons) moved
// to another value its control allows, the lab's push pressed, the pushed document pulled into a fresh studio, the
// page built there and pushed again. Each control shows what it showed before the push, and the second push writes
// the document the first wrote, unless the control is named below with why not: a value the pull does not take back
// (and by which rule), one the director works out, one the pull derives from another group, or the lab's own view
// of its work, kept for the life of the process and never saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/registered_labs.h"
#include "editor/operations/club_matchup.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/workspace_bridge.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/studio_set_leaves.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using nlohmann::json;

template <class M>
concept BuildsItsPage = requires(M& m, LabPageContext& c, lab::LabPage& p) { m.page(c, p); };

// --- one studio and the page of one of its labs -------------------------------------------------------------------

/// A headless studio whose labs' pages are built as the studio builds them, with a link whose push keeps the document
/// the studio's push writes (the file, without the disk).
struct Studio {
    lab::ScopedLabClock clock{[] { return lab::ClockTime{9, 5, 3}; }};
    std::unique_ptr<EditorState> state = std::make_unique<EditorState>();
    std::unique_ptr<LabPageContext> ctx;
    lab::LabStatus studio_status;
    std::optional<json> pushed;
    int pushes = 0;

    Studio() { state->language = Language::English; }

    LabPageContext& context() {
        EditorState& s = *state;
        ctx = std::make_unique<LabPageContext>(s.features);
        ctx->language = Language::English;
        ctx->link.push_workspace = [this] {
            ++pushes;
            pushed = json::parse(workspace_push_document(*state).to_json_pretty());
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

    /// Lab M's page as it is built now (press its controls before the next one is built).
    template <class M>
    lab::LabPage page() {
        lab::LabPage built;
        state->labs->get<M>().page(context(), built);
        return built;
    }

    /// The document pulled as the studio pulls a file: read, then every step of the pull.
    void pull(const json& document) {
        jov::JovProjectWorkspace loaded;
        ASSERT_TRUE(loaded.apply_json(document.dump()));
        take_workspace_document(*state, loaded, nullptr);
    }
};

// --- the controls of a page -------------------------------------------------------------------------------------

/// One control of a page: what it is, its label, which of the page's controls of that kind and label it is, the value
/// it shows (as text) and how the sweep moves it.
struct Control {
    std::string kind;
    std::string label;
    int occurrence = 0;
    std::string shown;
    std::function<void()> move;  ///< sets it to another allowed value; none for a control only read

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
    const auto add = [&](std::string kind, std::string label, std::string shown, std::function<void()> move) {
        const int n = seen[kind + "\x1f" + label]++;
        out.push_back(Control{std::move(kind), std::move(label), n, std::move(shown), std::move(move)});
    };
    if (!page.presets.labels.empty()) {
        const std::size_t n = page.presets.labels.size();
        const std::size_t next = page.presets.current ? (*page.presets.current + 1) % n : 0;
        add("preset", "presets",
            page.presets.current ? page.presets.labels[*page.presets.current] : std::string("(none)"),
            page.presets.pick ? std::function<void()>([pick = page.presets.pick, next] { pick(next); }) : nullptr);
    }
    lab::testing::walk_page(page, [&](const lab::PageItem& item) {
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

/// Why a control's value does not come back from a push and a pull.
enum class WhyNot : std::uint8_t {
    NotTaken,   ///< the group carries it, the pull does not give it back to what the page shows
    NotInGroup, ///< the group does not carry it, only what the director works out from it
    Derived,    ///< the page shows something the pull sets from elsewhere
};

struct Exception {
    std::string_view lab;      ///< the lab's English place label
    std::string_view control;  ///< the control's key (see Control::key), or its start followed by "*"
    WhyNot why;
    std::string_view because;
};

// The controls whose value a push and a pull do not give back (on the page, or in what the second push writes), with
// why; each row a control the sweep found, no row a control that comes back. A control whose move never reaches the
// file is the lab's own view of its work and needs no row.
const std::vector<Exception>& exceptions() {
    using W = WhyNot;
    static const std::vector<Exception> rows = {
        // The choreography group is written from the catalogue's chosen entry; the pull takes the record only and
        // the catalogue (what the page shows and the next copy writes) keeps its own entries.
        {"Choreo & Poses", "preset \"presets\"", W::NotTaken, "record only: the catalogue keeps its chosen entry"},
        {"Choreo & Poses", "selectable *", W::NotTaken, "record only: the catalogue keeps its chosen entry"},
        {"Choreo & Poses", "check \"Loop\"", W::NotTaken, "record only: the catalogue's entry keeps its phases"},
        {"Choreo & Poses", "check \"Retime\"", W::NotTaken, "record only: the catalogue's entry keeps its phases"},
        {"Choreo & Poses", "slider \"Speed\"", W::NotTaken, "record only: the catalogue's entry keeps its phases"},
        {"Choreo & Poses", "check \"Mirror Left Foot\"", W::NotTaken, "record only: the catalogue's entry keeps its phases"},
        {"Choreo & Poses", "check \"Disabled\"", W::NotTaken, "record only: the catalogue's entry keeps its phases"},
        {"Choreo & Poses", "slider \"Seconds\"", W::NotTaken, "record only: the catalogue's entry keeps its phases"},
        {"Choreo & Poses", "slider \"Clip Spd\"", W::NotTaken, "record only: the catalogue's entry keeps its phases"},
        {"Choreo & Poses", "combo \"Ball Mode\"", W::NotTaken, "record only: the catalogue's entry keeps its phases"},
        // The pull gives the level-of-detail bias to the renderer, and this headless studio has none.
        {"Development & GPU Budget", "slider \"GPU LOD Bias\"", W::Derived, "the pull sets the renderer's bias (no renderer here)"},
        // The board's focused slot and its archetype are the lab's own choice; the group's focus rows are not taken.
        {"Tactics V3 (33 Roles)", "row \"TacticsV3SlotsTbl > *", W::NotTaken, "the focused slot: not taken back"},
        {"Tactics V3 (33 Roles)", "combo \"Role Archetype (33)\"", W::NotTaken, "the focused slot's archetype: not taken back"},
        // The pull gives the rig its window and AI motion only.
        {"3D Rig & Anim Tuning", "check \"Symmetry (L <-> R)\"", W::NotTaken, "the pull takes the window and AI motion only"},
        {"3D Rig & Anim Tuning", "check \"Mirror (Left Foot)\"", W::NotTaken, "the pull takes the window and AI motion only"},
        {"3D Rig & Anim Tuning", "slider \"Pitch (X rad)\"", W::NotTaken, "the pull takes the window and AI motion only"},
        {"3D Rig & Anim Tuning", "slider \"Roll (Y rad)\"", W::NotTaken, "the pull takes the window and AI motion only"},
        {"3D Rig & Anim Tuning", "slider \"Yaw (Z rad)\"", W::NotTaken, "the pull takes the window and AI motion only"},
        // The pull gives the probe its kind, side, wall, launch speed and sidespin only.
        {"Set-Piece & Kick Probe", "slider \"Ball X (m)\"", W::NotTaken, "the pull takes kind, side, wall, speed and spin only"},
        {"Set-Piece & Kick Probe", "number \"Contact Frame\"", W::NotTaken, "the pull takes kind, side, wall, speed and spin only"},
        // The pull gives the adapter its formation only; the focused player and his styles are the lab's.
        {"PlayStyles & Affinity", "combo \"Player\"", W::NotTaken, "the pull sets the formation only"},
        {"PlayStyles & Affinity", "combo \"PlayingStyle (10)\"", W::NotTaken, "the pull sets the formation only"},
        {"PlayStyles & Affinity", "check *", W::NotTaken, "the pull sets the formation only"},
        // Probe inputs the directors keep in their settings but the groups do not carry: the results worked out
        // from them reach the file as result rows.
        {"Camera Geometry, 40x40 Crest & Life RPG", "slider \"Ball Wing Z (m)\"", W::NotInGroup, "a probe input"},
        {"12-Slot Gamepad, Friendly & Settlement", "number \"Home\"", W::NotInGroup, "the friendly's score, a probe input"},
        {"12-Slot Gamepad, Friendly & Settlement", "number \"Away\"", W::NotInGroup, "the friendly's score, a probe input"},
        {"24-Model Viewer, Save Vault & Phone", "check \"Simulate Corrupt Primary -> Backup Self-Heal\"", W::NotInGroup, "a probe input"},
        {"PlayerMotor V1, BallCarry & 120 FPS (45)", "slider \"Opponent Capsule Dist (m)\"", W::NotInGroup, "a probe input"},
        {"PlayerMotor V1, BallCarry & 120 FPS (45)", "slider \"Rendezvous Dist (m)\"", W::NotInGroup, "a probe input"},
        // The group keeps the P95 the frame probe measures (the 19th of its 20 samples, 0.996 times the target), and
        // the pull takes that P95 as the next target: no target comes back as set.
        {"PlayerMotor V1, BallCarry & 120 FPS (45)", "slider \"Target P95 Frame (ms)\"", W::NotInGroup, "the group keeps the P95 measured from it"},
        {"Staff Impact, Ticket Elasticity & Session", "slider \"Team OVR\"", W::NotInGroup, "a probe input"},
        {"Pad Roster, Action Trace v2 & Authority (50)", "check \"P1 Pad\"", W::NotInGroup, "a probe input"},
        {"Pad Roster, Action Trace v2 & Authority (50)", "check \"P2 Pad\"", W::NotInGroup, "a probe input"},
        {"Pad Roster, Action Trace v2 & Authority (50)", "slider \"Frozen Time (ms)\"", W::NotInGroup, "a probe input"},
        {"Pad Roster, Action Trace v2 & Authority (50)", "slider \"Pass Completion\"", W::NotInGroup, "a probe input"},
        {"Result Events, Handoff & Gen Authority (51)", "slider \"Game Mode (0..6)\"", W::NotInGroup, "a probe input"},
        {"AI V3 Audit, Decision Profile & Tactical Adapter (53)", "slider \"Carry Pressure Factor\"", W::NotInGroup, "a probe input"},
        {"AI V3 Audit, Decision Profile & Tactical Adapter (53)", "slider \"Through Aim Cone Scale (x8°)\"", W::NotInGroup, "a probe input"},
        {"AI V3 Audit, Decision Profile & Tactical Adapter (53)", "slider \"Career Load (0..1)\"", W::NotInGroup, "a probe input"},
        {"WASM FFI (548), 277-Ch Telemetry & GPF Strategies (54)", "slider \"Distance to Ball (m)\"", W::NotInGroup, "a probe input"},
        {"WASM FFI (548), 277-Ch Telemetry & GPF Strategies (54)", "slider \"Raw Player X (m)\"", W::NotInGroup, "a probe input"},
        {"WASM FFI (548), 277-Ch Telemetry & GPF Strategies (54)", "slider \"Attractor Force Power\"", W::NotInGroup, "a probe input"},
        {"33 Mind, Manager Policy & Tactical V3 (55 · W100)", "slider \"Raw Mind Value\"", W::NotInGroup, "a probe input"},
        {"33 Mind, Manager Policy & Tactical V3 (55 · W100)", "slider \"Data Confidence\"", W::NotInGroup, "a probe input"},
        {"33 Mind, Manager Policy & Tactical V3 (55 · W100)", "slider \"Match Progress (0..1)\"", W::NotInGroup, "a probe input"},
        {"33 Mind, Manager Policy & Tactical V3 (55 · W100)", "slider \"Active XI Avg Fatigue\"", W::NotInGroup, "a probe input"},
        {"33 Mind, Manager Policy & Tactical V3 (55 · W100)", "slider \"Player Form (1..8)\"", W::NotInGroup, "a probe input"},
        {"15 Training, GPF TeamAI & FL Authority (56)", "slider \"Opponent Goals\"", W::NotInGroup, "a probe input"},
        {"15 Training, GPF TeamAI & FL Authority (56)", "slider \"60s Possession\"", W::NotInGroup, "a probe input"},
        {"Graphics Leaf, Anim v2, Tactical & Announcer (57)", "slider \"Upscale Ratio (0.5..2.5)\"", W::NotInGroup, "a probe input"},
        {"Career Dev, Sim v2, Staff & Impact (58)", "slider \"Attack-Defense Delta\"", W::NotInGroup, "a probe input"},
        {"Career Dev, Sim v2, Staff & Impact (58)", "slider \"Raw Candidate Contrib (0..0.10)\"", W::NotInGroup, "a probe input"},
        {"Sound DSP, HD Stadium BMP, Mud & Pet (59)", "slider \"Post Impact Speed (m/s)\"", W::NotInGroup, "a probe input"},
        {"FL Storage v6->v7, Authority API, CAS & Online Session (60 ★)", "check \"Opponent C++ Engine Ready\"", W::NotTaken, "not taken back by the pull"},
        {"FL Storage v6->v7, Authority API, CAS & Online Session (60 ★)", "check \"Forbidden Flag (assertLiveRoute)\"", W::NotTaken, "not taken back by the pull"},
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

// --- one lab's sweep --------------------------------------------------------------------------------------------

/// What one lab's sweep saw.
struct LabSweep {
    std::string lab;
    std::size_t controls = 0;
    std::size_t moved = 0;
    std::vector<std::string> page_faults;  ///< controls that changed the file and came back otherwise, not declared
    std::vector<std::string> file_faults;  ///< leaves the second push wrote otherwise, not declared by their rows
    std::vector<std::string> declared;     ///< controls that came back otherwise, declared below
    std::vector<std::string> not_saved;    ///< controls that came back otherwise and never reached the file
    std::vector<std::string> stale;        ///< declarations for controls that came back as given
    std::set<std::string> declared_leaves;  ///< leaves the second push wrote otherwise, declared by their rows
};

/// The button of lab M's page whose press pushes the workspace (its sync), pressed in a studio of its own; none for a
/// lab without one (its settings reach the file through any push).
template <class M>
std::optional<std::string> push_button(Studio& scratch) {
    const lab::LabPage first = scratch.page<M>();
    std::vector<std::string> labels;
    lab::testing::walk_page(first, [&](const lab::PageItem& item) {
        if (const auto* b = std::get_if<lab::PageButton>(&item.what)) labels.push_back(b->label);
    });
    for (const lab::PageButton& b : first.actions) labels.push_back(b.label);
    for (const std::string& label : labels) {
        const int before = scratch.pushes;
        const lab::LabPage p = scratch.page<M>();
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

/// Presses the button labelled `label` on lab M's page in `studio`, or pushes as the studio does without it.
template <class M>
void push(Studio& studio, const std::optional<std::string>& label) {
    studio.pushed.reset();
    if (!label) {
        studio.pushed = json::parse(workspace_push_document(*studio.state).to_json_pretty());
        return;
    }
    const lab::LabPage p = studio.page<M>();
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
    std::vector<std::string> leaves;
};

/// Moves control `c` of lab M's page in a fresh studio, pushes, pulls into another fresh studio, reads the page there
/// and pushes again; `untouched` is what the first studio pushes with nothing moved.
template <class M>
ControlRound round_of(const Control& c, const std::optional<std::string>& sync, const json& untouched) {
    ControlRound r;
    Studio a;
    {
        const std::vector<Control> now = page_controls(a.page<M>());
        const Control* target = same_control(now, c);
        if (target == nullptr || !target->move) return r;
        target->move();
    }
    r.moved = true;
    push<M>(a, sync);
    if (!a.pushed) return r;
    const json written = *a.pushed;
    r.written = written;
    {
        const std::vector<Control> shown = page_controls(a.page<M>());
        const Control* d = same_control(shown, c);
        r.before = d != nullptr ? d->shown : std::string("(gone)");
    }
    std::vector<std::string> changed;
    document_differences(untouched, written, "", changed);
    r.reached_the_file = std::any_of(changed.begin(), changed.end(), [](const std::string& p) { return !header_leaf(p); });

    Studio b;
    b.pull(written);
    {
        const std::vector<Control> shown = page_controls(b.page<M>());
        const Control* d = same_control(shown, c);
        r.after = d != nullptr ? d->shown : std::string("(gone)");
    }
    push<M>(b, sync);
    if (!b.pushed) {
        r.leaves.push_back("(the second push wrote nothing)");
        return r;
    }
    document_differences(written, *b.pushed, "", r.leaves);
    return r;
}

/// Every control of lab M's page moved alone, pushed, pulled into a fresh studio, shown and pushed again; `only`
/// limits the sweep to the controls it names by key (all when empty).
template <class M>
LabSweep sweep_lab(Studio& scratch, const std::vector<std::string>& only = {}) {
    LabSweep r;
    r.lab = std::string(M::place.en);
    const std::optional<std::string> sync = push_button<M>(scratch);
    std::vector<Control> first;
    json untouched;
    {
        Studio a0;
        first = page_controls(a0.page<M>());
        push<M>(a0, sync);
        if (!a0.pushed) {
            r.file_faults.push_back("the push wrote nothing");
            return r;
        }
        untouched = *a0.pushed;
    }
    r.controls = first.size();
    for (const Control& c : first) {
        if (!c.move) continue;
        if (!only.empty() && std::find(only.begin(), only.end(), c.key()) == only.end()) continue;
        const ControlRound round = round_of<M>(c, sync, untouched);
        if (!round.moved) continue;
        ++r.moved;
        const Exception* e = exception_for(r.lab, c);
        bool leaf_differs = false;
        for (const std::string& leaf : round.leaves) {
            if (const char* why = why_a_leaf_may_differ(leaf)) {
                if (!header_leaf(leaf)) r.declared_leaves.insert(leaf + " (" + why + ")");
            } else if (e != nullptr) {
                leaf_differs = true;
                r.declared.push_back(c.key() + " -> " + leaf);
            } else {
                r.file_faults.push_back(c.key() + " -> " + leaf);
            }
        }
        if (round.before == round.after) {
            if (e != nullptr && !leaf_differs) r.stale.push_back(c.key());
            continue;
        }
        const std::string line = c.key() + ": " + round.before + " -> " + round.after;
        if (e != nullptr) r.declared.push_back(line);
        else if (!round.reached_the_file) r.not_saved.push_back(line);
        else r.page_faults.push_back(line);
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
    LabSet all;
    all.for_each([&]<class M>(M&) {
        if constexpr (BuildsItsPage<M>) {
            const LabSweep r = sweep_lab<M>(scratch);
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
                ADD_FAILURE() << r.lab << ": " << s << " is declared as not coming back, but it does";
            if (std::getenv("QUOR_SWEEP_REPORT") != nullptr) {
                for (const std::string& d : r.declared) std::printf("declared  %s: %s\n", r.lab.c_str(), d.c_str());
                for (const std::string& n : r.not_saved) std::printf("not saved %s: %s\n", r.lab.c_str(), n.c_str());
            }
        }
    });
    if (std::getenv("QUOR_SWEEP_REPORT") != nullptr)
        for (const std::string& l : leaves) std::printf("row says  %s\n", l.c_str());
    EXPECT_EQ(faults, 0u);
    EXPECT_EQ(labs, kLabCount);  // every registered lab builds its page and is swept
    EXPECT_GT(moved, 600u) << controls;
    std::printf("swept %zu labs, %zu controls, %zu moved: %zu declared, %zu never saved, %zu leaves their rows declare\n",
                labs, controls, moved, declared, not_saved, leaves.size());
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

template <class M>
void expect_back_as_given(const OneControl& want) {
    SCOPED_TRACE(std::string(M::place.en) + ": " + want.key);
    Studio scratch;
    const std::optional<std::string> sync = push_button<M>(scratch);
    ASSERT_TRUE(sync.has_value());
    Studio a0;
    const std::vector<Control> controls = page_controls(a0.page<M>());
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [&](const Control& k) { return k.key().rfind(want.key, 0) == 0; });
    ASSERT_NE(c, controls.end());
    push<M>(a0, sync);
    ASSERT_TRUE(a0.pushed.has_value());
    const ControlRound round = round_of<M>(*c, sync, *a0.pushed);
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
    expect_back_as_given<labs::TrophiesFinancesFriendlyMediaModule>(
        {"check \"Server tour lock\"", "on", "trophiesFinancesFriendlyMedia", "financesSimLocked", true});
    expect_back_as_given<labs::TrophiesFinancesFriendlyMediaModule>(
        {"check \"Business expense waits on 409\"", "on", "trophiesFinancesFriendlyMedia", "financesOpWaiting", true});
    expect_back_as_given<labs::MatchLoopLabPauseModule>({"combo \"Max FPS Cap\"", "0", "matchLoopLabPause", "maxFps", 0});
    expect_back_as_given<labs::ManagerDisciplineModule>(
        {"check \"Zuzadere Vivi Owner Sub Lock", "on", "managerDiscipline", "ownerSubLocked", true});
    expect_back_as_given<labs::CalendarReplayModule>(
        {"slider \"Slow-Mo Speed\"", "0.803", "calendarReplay", "replaySpeed", static_cast<double>(0.803f)});
    expect_back_as_given<labs::CalendarReplayModule>(
        {"slider \"Slow-Mo Speed\"", "0.803", "replayMoment", "playbackSpeed", static_cast<double>(0.803f)});
    // 37% of -25..180 cm is 50.85 cm: the slider sets 51, as the group keeps it.
    expect_back_as_given<labs::MatchBroadcastModule>(
        {"slider \"Offside Margin (cm)\"", "51", "matchBroadcastOffside", "offsideMarginCm", 51});
    // 37% of 0.5..1.6 is 0.907 and of 0.5..20 m is 7.715 m: the sliders set 0.91 and 7.72.
    expect_back_as_given<labs::SoundStadiumMudPetModule>(
        {"slider \"Crowd Intensity (0.5..1.6)\"", "0.91", "soundStadiumMudPet", "crowdIntensity", static_cast<double>(0.91f)});
    expect_back_as_given<labs::SoundStadiumMudPetModule>(
        {"slider \"Wander Radius (m)\"", "7.72", "soundStadiumMudPet", "petWanderRadiusM", static_cast<double>(7.72f)});
}

}  // namespace
}  // namespace quor::editor
