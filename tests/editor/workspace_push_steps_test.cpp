// The push's steps before the document is built, as one table beside the pull's: their order, the groups they name,
// and for each step a case that a push without that step fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/workspace_bridge.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/workspace_step_checks.h"

namespace quor::editor {
namespace {

using testing::step_words;

// The push's order: the home squad's summaries (its roster, its identity, its line-up), the language, the replay,
// then the shoot-out and the momentum the match views hold. A step left out, added or moved fails here.
TEST(WorkspacePushSteps, RunInTheOrderOfThePush) {
    testing::expect_step_order(workspace_push_steps(),
                               {"refresh the roster fingerprint", "refresh the club identity", "refresh the line-up",
                                "refresh the commentary language", "refresh the replay moment",
                                "refresh the shoot-out", "refresh the momentum"});
}

// Every group a step says it reads or writes is a group of the document, every step refreshes one, and no step
// reads a group a later step writes (a step reads what the steps before it refreshed).
TEST(WorkspacePushSteps, NameOnlyGroupsOfTheDocumentAndReadNoneALaterStepWrites) {
    std::set<std::string> groups;
    for (const jov::GroupLeaves& g : jov::workspace_group_leaves()) groups.insert(std::string(g.key));
    const std::span<const WorkspacePushStep> steps = workspace_push_steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_FALSE(step_words(steps[i].writes).empty()) << steps[i].name << " refreshes no group";
        for (std::string_view list : {steps[i].reads, steps[i].writes})
            for (const std::string& key : step_words(list))
                EXPECT_EQ(groups.count(key), 1u) << steps[i].name << " names " << key;
        for (const std::string& key : step_words(steps[i].reads))
            for (std::size_t later = i + 1; later < steps.size(); ++later)
                for (const std::string& written : step_words(steps[later].writes))
                    EXPECT_NE(written, key) << steps[i].name << " reads " << key << " before " << steps[later].name;
    }
}

/// One step's case: what the studio holds for it, and whether the pushed document shows that.
struct PushStepCase {
    std::string_view step;
    std::function<void(EditorState&)> edit;
    std::function<bool(const jov::JovProjectWorkspace&)> took;
};

const std::vector<PushStepCase>& push_step_cases() {
    static const std::vector<PushStepCase> cases = {
        {"refresh the roster fingerprint", [](EditorState& s) { s.features.lab_home_squad.players[0].name = "Ada Quill"; },
         [](const jov::JovProjectWorkspace& d) {
             return d.tactics_v3.roster_fingerprint != jov::JovProjectWorkspace{}.tactics_v3.roster_fingerprint;
         }},
        {"refresh the club identity",
         [](EditorState& s) {
             s.features.lab_home_squad.name = "Harbour FC";
             s.features.lab_home_squad.short_code = "HFC";
         },
         [](const jov::JovProjectWorkspace& d) {
             return d.club_override.club_name == "Harbour FC" && d.club_override.short_code == "HFC";
         }},
        {"refresh the line-up", [](EditorState& s) { s.features.jov_workspace.tactics_v3.formation = "3-5-2"; },
         [](const jov::JovProjectWorkspace& d) { return d.squad_lineup.formation == "3-5-2"; }},
        {"refresh the commentary language", [](EditorState& s) { s.language = Language::English; },
         [](const jov::JovProjectWorkspace& d) { return d.audio_mix.commentary_lang == "en"; }},
        {"refresh the replay moment", [](EditorState& s) { s.features.replay_ball_cam = false; },
         [](const jov::JovProjectWorkspace& d) { return !d.replay_moment.ball_cam; }},
        {"refresh the shoot-out",
         [](EditorState& s) {
             s.features.shootout.start();
             (void)s.features.shootout.record_kick(true);
         },
         [](const jov::JovProjectWorkspace& d) {
             return d.penalty_shootout.active && d.penalty_shootout.home_kicks == std::vector<bool>{true};
         }},
        {"refresh the momentum",
         [](EditorState& s) { s.features.tactics_sim.analytics.momentum.push_back(jov::JovMomentumSample{1.0, 0.4f}); },
         [](const jov::JovProjectWorkspace& d) {
             return d.match_momentum.samples.size() == 1 && d.match_momentum.samples[0].balance == 0.4f;
         }},
    };
    return cases;
}

/// Whether each case holds in the document a fresh studio holding every case's value pushes through `steps`.
std::vector<bool> push_cases_after(std::span<const WorkspacePushStep> steps) {
    (void)testing::test_home();
    const auto state = std::make_unique<EditorState>();
    state->language = Language::Turkish;
    for (const PushStepCase& c : push_step_cases()) c.edit(*state);
    const jov::JovProjectWorkspace document = workspace_push_document(*state, steps);
    std::vector<bool> held;
    for (const PushStepCase& c : push_step_cases()) held.push_back(c.took(document));
    return held;
}

// Each step has its case, the whole push gives every case, and the push without a step loses that step's case:
// a step removed from the table, or one that stops doing its work, fails here.
TEST(WorkspacePushSteps, EachStepDoesItsWorkAndThePushWithoutItLosesIt) {
    std::vector<std::string_view> names;
    for (const PushStepCase& c : push_step_cases()) names.push_back(c.step);
    testing::expect_each_step_does_its_work<EditorState>(workspace_push_steps(), names, &push_cases_after);
}

}  // namespace
}  // namespace quor::editor
