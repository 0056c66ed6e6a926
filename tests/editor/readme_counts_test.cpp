// The studio's counts in README.md and docs/ (tool tabs per workspace mode, lab slots and positions, directors,
// plugin commands, component types and inspector rows, the workspace document's keys, the files that include the
// editor state) against the numbers the code gives for them. When a count moves, its number in the documents
// moves with it; a sentence reworded rewords its phrase here.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/labs/registered_labs.h"
#include "editor/tools_dock/tool_dock_model.h"
#include "engine/components/builtin_catalog.h"
#include "engine/components/component_registry.h"
#include "engine/components/field.h"
#include "jov/directors/director_registry.h"
#include "jov/workspace/jov_workspace.h"
#include "plugins/builtin_studio_plugins.h"
#include "quor_source_dir.h"
#include "tests/readme_counts.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Each helper works out one number from the code or from the source tree, and the single test puts
// them into a table of phrases whose # marks take the numbers in the order listed. Lab positions
// come from a walk over the lab types, tab counts from asking the dock for its visible list, and
// two helpers read files below QUOR_SOURCE_DIR as plain text. Every row also names where its
// number is kept, for whoever has to follow up a mismatch.
std::size_t tabs(std::uint8_t mode, bool football) {
    // The predicate ignores the name it is asked about, so one flag turns every plugin-dependent
    // tab on or off together.
    return visible_tool_tabs(mode, {}, {}, [football](std::string_view) { return football; }).size();
}

/// The inspector's rows: the fields of the built-in types that have a widget.
std::size_t inspector_rows() {
    // The registry is local and filled here, so types registered elsewhere cannot add rows.
    ComponentRegistry registry;
    register_builtin_components(registry);
    std::size_t rows = 0;
    // The walk goes by catalogue id, and an id the registry does not know adds nothing instead of
    // failing. A type with three hints, one of them with widget None, adds 2.
    for (const auto& info : kBuiltinComponents)
        if (const ComponentTypeDesc* type = registry.find(info.id))
            for (const FieldEditorHint& hint : type->binding->editors) rows += hint.widget != FieldWidget::None ? 1 : 0;
    return rows;
}

/// The source files of the repository that include the editor state's header.
std::size_t editor_state_includers() {
    const fs::path root = QUOR_SOURCE_DIR;
    std::size_t count = 0;
    // The iterator is written out because pruning a folder needs disable_recursion_pending on the
    // iterator itself, which a range-for would hide.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        // The match is by prefix and at every depth: build, build-debug and .git are all left out.
        // The iterator does not yield the root, so the name of the checkout folder plays no part.
        if (it->is_directory() && (name.starts_with("build") || name.starts_with("."))) {
            // Skipping the entry alone is not enough: without this call the next increment would
            // still descend into the folder, and copies of sources in a build tree would be
            // counted.
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        // The extension must match exactly, so .hpp or .cc files are not counted, and a folder
        // that happens to be called x.h is turned away by the regular-file test.
        if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file adds 1 however often the text occurs in it. This file does not count itself: in
        // its source the quotes of the literal carry backslashes, so the searched text does not
        // appear.
        count += text.find("#include \"editor/editor_state.h\"") != std::string::npos ? 1 : 0;
    }
    return count;
}

/// The most #include lines the floor check lets the editor state's header have.
std::size_t state_header_includes() {
    std::ifstream in(fs::path(QUOR_SOURCE_DIR) / "scripts" / "check-floors.py", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The leading newline ties the match to the start of a line, so an indented or commented
    // mention of the name is passed over. The spacing around the equals sign must match too.
    const std::string key = "\nSTATE_HEADER_INCLUDES = ";
    const std::size_t at = text.find(key);
    // Zero means the value could not be read. A script that fails to open gives an empty text and
    // ends here as well, without an exception.
    if (at == std::string::npos) return 0;
    const std::size_t from = at + key.size();
    const std::size_t end = text.find_first_not_of("0123456789", from);
    // The digits must run right up to the newline: "40" gives 40, while "40  # note" or an empty
    // value gives 0. The npos test comes before text[end] is read, so a file ending in digits also
    // gives 0.
    if (end == from || end == std::string::npos || text[end] != '\n') return 0;
    return static_cast<std::size_t>(std::stoul(text.substr(from, end - from)));
}

TEST(ReadmeCounts, EveryCountTheDocumentsGiveIsTheCodes) {
    // The game manager's bar: the cockpit tabs before the first lab, then the labs; the directors' labs after
    // the game manager's own.
    std::size_t first = 1000, last = 0, director_first = 1000, director_last = 0;
    std::vector<std::size_t> own;
    // The labs are types, not objects, so the walk takes a templated lambda and calls it with each
    // lab as the template argument.
    for_each_lab([&]<class Lab>() {
        const auto position = static_cast<std::size_t>(Lab::place.position);
        // The start values of 1000 and 0 give way to the first position seen, which holds as long
        // as positions stay below 1000.
        first = std::min(first, position);
        last = std::max(last, position);
        if constexpr (LabWithDirector<Lab>) {
            director_first = std::min(director_first, position);
            director_last = std::max(director_last, position);
        } else {
            // Own positions are collected, not folded at once, because director_first is final
            // only after the whole walk.
            own.push_back(position);
        }
    });
    // The game manager's own labs ahead of the directors' (one added later follows them).
    std::size_t own_last = 0;
    // With own labs at 10, 11 and 30 and directors from 12 on, own_last becomes 11; the lab at 30
    // still counts in labs and last.
    for (const std::size_t position : own)
        if (position < director_first) own_last = std::max(own_last, position);
    const std::size_t labs = kLabCount;
    const std::size_t staging = static_cast<std::size_t>(
        std::count_if(jov::director_registry().begin(), jov::director_registry().end(),
                      [](const jov::DirectorEntry& e) { return !e.staging_command.empty(); }));
    const std::size_t jov_commands = builtin_game_manager_manifest().commands.size();
    const std::size_t arena_commands = builtin_arena_builder_manifest().commands.size();
    const std::size_t rig_commands = builtin_articulation_manifest().commands.size();
    // The size of a parsed JSON object is its number of top-level keys, here those that a
    // default-constructed workspace writes.
    const std::size_t root_keys = nlohmann::json::parse(jov::JovProjectWorkspace{}.to_json_pretty()).size();
    const std::size_t types = kBuiltinComponents.size();
    const std::size_t audits = static_cast<std::size_t>(
        std::count_if(jov::director_registry().begin(), jov::director_registry().end(),
                      [](const jov::DirectorEntry& e) { return !e.option.empty(); }));

    const std::string dock = "tool_dock_model.h (kToolTabCount, visible_tool_tabs)";
    const std::string bar = "registered_labs.h (RegisteredLabs, each module's place)";
    const std::string plugins = "builtin_studio_plugins.h (the three manifests' commands)";
    // A row needs as many numbers as its phrase has # marks. first - 1 is the number of tabs ahead
    // of the labs, with positions counted from 1: a first lab at 10 leaves 9. Many rows share one
    // value, so moving a single lab can call for edits in several sentences.
    test::expect_document_counts({
        {"a dock of # tool tabs", {kToolTabCount}, dock},
        {"# tabs in \"Studio Clean\"", {tabs(0, true)}, dock},
        {"Replay Timeline and Tactics & NavGrid, # tabs, # without the plugin", {tabs(1, true), tabs(1, false)}, dock},
        {"Save & Time-Trial and Pro Tools, # tabs, # without the plugin", {tabs(2, true), tabs(2, false)}, dock},
        {"\"Studio Clean\" and # in all", {kToolTabCount}, dock},
        {"the \"All Tools\" counts # and #", {tabs(2, false), tabs(2, true)}, dock},
        {"the presets' #, #, # and #", {tabs(0, true), tabs(1, false), tabs(1, true), tabs(2, true)}, dock},
        {"the # cockpit tabs and # lab tabs", {first - 1, labs}, bar},
        {"# cockpit core tabs, then # lab sub-tabs in a fixed order (positions # to #)", {first - 1, labs, first, last}, bar},
        {"the # lab modules", {labs}, bar},
        {"then # lab sub-tabs (positions # to #", {labs, first, last}, bar},
        {"the # lab tabs (top", {labs}, bar},
        {"the # sub-tabs # to # of the game manager", {labs, first, last}, bar},
        {"the game manager's # slots", {labs}, bar},
        {"the pinned # slots and positions # to #", {labs, first, last}, bar},
        {"# lab openers", {labs}, bar},
        {"pins # sub-tabs ending at #", {labs, last}, bar},
        {"with the # sub-tabs ending at #", {labs, last}, bar},
        {"every slot # to # is built", {first, last}, bar},
        {"take the sub-tabs from # on in registry order", {director_first}, bar},
        {"own labs hold # to #", {first, own_last}, bar},
        {"labs at sub-tabs # to #, ahead of the directors'", {first, own_last}, bar},
        {"to end at # (`open_tactics_v3_lab`)", {own_last}, bar},
        {"the next one is sub-tab #", {last + 1}, bar},
        {"the last director lab's sub-tab (# in", {director_last}, bar},
        {"# lab tabs that tune them", {labs}, bar},
        {"the # directors (`kDirectorCount`", {jov::kDirectorCount}, "director_registry.h (kDirectorCount)"},
        {"render-budget and # football rule-model audits", {audits}, "director_registry.cpp (the rows with an audit option)"},
        {"the # staging commands", {staging}, "director_registry.cpp (the rows with a staging command)"},
        {"the arena builder's # commands", {arena_commands}, plugins},
        {"the game manager plugin's # commands", {jov_commands}, plugins},
        {"the plugin's # commands", {jov_commands}, plugins},
        {"`2u * (# + # + #)`", {jov_commands, arena_commands, rig_commands}, plugins},
        {"the document root's # keys", {root_keys}, "jov_workspace.h (a fresh document's root)"},
        {"`assert len(root) == #`", {root_keys}, "jov_workspace.h (a fresh document's root)"},
        {"the # built-in component types", {types}, "builtin_catalog.h (kBuiltinComponents)"},
        {"their store and the # built-in types", {types}, "builtin_catalog.h (kBuiltinComponents)"},
        {"the \"# built-in\" counts", {types}, "builtin_catalog.h (kBuiltinComponents)"},
        {"pins the # types apart from the catalogue", {types}, "builtin_catalog.h (kBuiltinComponents)"},
        {"the # inspector rows", {inspector_rows()}, "the built-in types' fields with a widget"},
        {"as # files include it", {editor_state_includers()}, "the repository's files that include editor/editor_state.h"},
        {"`editor/editor_state.h`, which stays within its #", {state_header_includes()}, "scripts/check-floors.py (STATE_HEADER_INCLUDES)"},
    });
}

}  // namespace
}  // namespace quor::editor
