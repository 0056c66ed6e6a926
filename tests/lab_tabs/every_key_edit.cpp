// Every key of a lab's group edited alone in the file, pulled and pushed by the lab (tests/lab_tabs/every_control_sweep.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/keys_the_pull_copies.h"
#include "tests/lab_tabs/every_control_sweep.h"
#include "tests/lab_tabs/every_key_edit_cases.h"
#include "tests/lab_tabs/lab_refs.h"

namespace quor::editor::testing::sweep {

using nlohmann::json;

namespace {

/// A key whose director holds only some of the values its group reads, or holds it together with another key, or one
/// the leaf cases make no other value of: the edit the sweep makes of it instead of the leaf cases' first (every leaf
/// it sets, the key itself first), with why.
struct HeldEdit {
    std::string_view group;
    std::string_view key;
    // Each path is split at its first dot: "calendarReplay.replaySpeed" gives the group
    // "calendarReplay" and the key "replaySpeed". The order matters, since the first entry's value
    // is the one the sweep compares with what comes back; later entries only set up the file.
    std::vector<std::pair<std::string, json>> leaves;  ///< "group.key" and the value the file gets
    std::string_view because;
};

// Returns one shared list by reference, so the begin and end that the search below takes from two
// separate calls belong to the same vector.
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

}  // namespace

// Builds a baseline document first, then gives each leaf of the group its own copy of it with one
// edit. Faults are collected and the sweep goes on, except when the baseline itself cannot be
// pushed. `edited` and `unchanged` are added to, not cleared, so the caller decides what they
// start from.
std::vector<std::string> edited_key_faults(const LabRef& ref, std::size_t& edited, std::vector<std::string>& unchanged) {
    using jov::ComesBack;
    // The edits are made from every group's leaves and their cases from the default document
    // (tests/lab_tabs/every_key_edit_cases.h).
    static const std::vector<jov::GroupLeaves> groups = jov::workspace_group_leaves();
    std::vector<std::string> faults;
    Studio scratch;
    // Finding the button presses the page's buttons one after another, which can change that
    // studio, so the baseline is pushed from a new one.
    const std::optional<std::string> sync = push_button(ref, scratch);
    Studio a0;
    push(ref, a0, sync);
    // The push clears the kept document before it presses anything, so an empty one here means
    // that this push wrote nothing.
    if (!a0.pushed) return {"the push wrote nothing"};
    Studio b0;
    b0.pull(*a0.pushed);
    push(ref, b0, sync);
    if (!b0.pushed) return {"the push after the pull wrote nothing"};
    // Taken from the second push, so whatever one read and write changes by itself is already in
    // the baseline and is not blamed on an edit.
    const json base = *b0.pushed;
    const std::string group(ref.group);
    for (const jov::GroupLeaves& g : groups) {
        if (g.key != group) continue;
        for (const jov::GroupLeaf& leaf : g.leaves) {
            const std::string key(leaf.key);
            const std::string name = group + "." + key;
            // Reading through a const document adds nothing, so the file must already hold each
            // leaf listed for the group.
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
                // The case carries two values: `input` goes into the file and `expected` is what
                // should come back, and they may differ.
                const std::optional<KeyCase> edit = other_key_case(group, key, was);
                if (!edit) {
                    // A key the pull copies is always edited.
                    if (testing::the_pull_copies(group, key))
                        faults.push_back(name + ": no edit of it differs from the file's");
                    else unchanged.push_back(name + " " + was.dump());
                    // A key skipped here is not counted in `edited`.
                    continue;
                }
                doc[group][key] = edit->input;
                given = edit->expected;
                rule = edit->rule;
            }
            // A studio for each key, so that nothing pulled for one edit is still there for the
            // next.
            Studio s;
            s.pull(doc);
            push(ref, s, sync);
            if (!s.pushed) {
                faults.push_back(name + ": the push wrote nothing");
                continue;
            }
            // Counted only once the push has written a document, whether or not the key then turns
            // out faulty.
            ++edited;
            // A key or group absent from the pushed document reads as null here, and is compared
            // as null below.
            const json got = (*s.pushed)[group][key];
            const std::string seen = name + " = " + doc[group][key].dump() + " came back " + got.dump();
            switch (leaf.back.how) {
                case ComesBack::kTaken:
                    if (got != given)
                        faults.push_back(seen + ", its row says as given (" + given.dump() + ", " + rule + ")");
                    break;
                case ComesBack::kDerived:
                    // Compared with the value before the edit: the pull should work the key out
                    // again and drop the edited one.
                    if (got != was)
                        faults.push_back(seen + ", its row says derived from " + std::string(leaf.back.from) +
                                         ", which gives " + was.dump());
                    break;
                case ComesBack::kComputed:
                case ComesBack::kNotKept:
                    // Only the edited value coming back is a fault; the old value, another one or
                    // null all pass.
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

}  // namespace quor::editor::testing::sweep
