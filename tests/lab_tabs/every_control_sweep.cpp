// The sweep of every control of a lab's page through a push and a pull (tests/lab_tabs/every_control_sweep.h): the
// headless studio, the controls of a page and the lab's push. The file's side and one lab's sweep are in
// every_control_round.cpp.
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
#include "engine/core/json_util.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_refs.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing::sweep {

using nlohmann::json;
using quor::detail::json_parse_bounded;  // the reader compiled once in the engine, not a parser of this file's own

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
    pushed = json_parse_bounded(pushed_text);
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
// --- the lab's push ------------------------------------------------------------------------------------------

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

}  // namespace quor::editor::testing::sweep
