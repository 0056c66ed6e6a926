// The sweeps over the studio's workspace bridge. "Every leaf round-trips", the studio's half: every case of the
// document's sweep (tests/jov/workspace/every_leaf_cases.h) saved as the workspace file, pulled into a headless
// studio and pushed again gives the leaf back as its rule says, every other leaf as the studio pushes the default
// document, but the leaves the push takes from the studio's own objects. "Every group is pulled": each group of the
// document's table, changed on disk, reaches the studio's record of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/workspace_bridge.h"
#include "jov/workspace/workspace_file.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/studio_set_leaves.h"
#include "tests/editor/document_sweep.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using jov::leaf_sweep::Round;
using jov::leaf_sweep::SweptCase;
using testing::derived_on_pull;
using testing::pushed_from_the_studio;

/// Both: the leaves the sweep of pull then push leaves out.
std::set<std::string> set_by_the_studio() {
    std::set<std::string> leaves = pushed_from_the_studio();
    leaves.insert(derived_on_pull().begin(), derived_on_pull().end());
    return leaves;
}

/// The groups the pull's studio views or the push's refreshes read or write besides their own record: their cases
/// run one document each in a fresh studio, so that one group's case never shows in another's.
const std::set<std::string>& studio_groups() {
    static const std::set<std::string> groups = {
        "ball",         "audioMix",         "studioAudio",    "broadcastAtmosphere", "stadiumEnvironment",
        "venuePreset",  "matchTelemetry",   "replayMoment",   "clubOverride",        "squadLineup",
        "tacticsV3",    "penaltyShootout",  "matchMomentum",  "animationBank",       "v3Flags",
        "zuzadereVivi", "calendarReplay",   "playerDevelopment",
    };
    return groups;
}

class EveryLeafPullPush : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        file = jov::default_jov_workspace_file();
        fs::remove_all(file);
        fs::create_directories(file.parent_path());
    }
    void TearDown() override { fs::remove_all(file); }

    /// The document the studio pushes after it pulled `doc` (the pull's and the push's steps without the file).
    static json pulled_then_pushed(EditorState& state, const json& doc) {
        jov::JovProjectWorkspace loaded;
        EXPECT_TRUE(loaded.apply_json(doc.dump()));
        take_workspace_document(state, loaded, nullptr);
        return json::parse(workspace_push_document(state).to_json_pretty());
    }
    static json pulled_then_pushed(const json& doc) {
        EditorState state;
        return pulled_then_pushed(state, doc);
    }

    fs::path file;
};

TEST_F(EveryLeafPullPush, EveryLeafComesBackFromPullThenPush) {
    const json defaults = json::parse(jov::JovProjectWorkspace{}.to_json_pretty());
    const json baseline = pulled_then_pushed(defaults);
    const std::set<std::string> studios = set_by_the_studio();
    std::vector<SweptCase> batched, alone;
    for (SweptCase& s : testing::document_sweep_cases(defaults)) {
        if (studios.count(s.group + "." + s.key) != 0) continue;
        (studio_groups().count(s.group) != 0 ? alone : batched).push_back(std::move(s));
    }
    std::size_t faults = 0;
    const auto check = [&](const json& written, const Round& round) {
        const std::string fault = testing::fault_of_round(written, baseline, round, studios);
        if (!fault.empty() && ++faults <= 40) ADD_FAILURE() << fault;
    };
    // The groups only their own pull and push touch: one studio, a case of every group in each document.
    EditorState studio;
    for (const Round& round : testing::document_sweep_rounds(batched))
        check(pulled_then_pushed(studio, testing::document_of_round(defaults, round)), round);
    // The others one document each; a group the pull keeps when the file's is empty, or whose studio object keeps
    // what it was given, in a fresh studio each time.
    const std::set<std::string> kept_by_the_studio = {"squadLineup", "matchMomentum", "penaltyShootout"};
    EditorState alone_studio;
    for (const SweptCase& s : alone) {
        const Round round{&s};
        const json doc = testing::document_of_round(defaults, round);
        check(kept_by_the_studio.count(s.group) != 0 ? pulled_then_pushed(doc) : pulled_then_pushed(alone_studio, doc),
              round);
    }
    EXPECT_EQ(faults, 0u) << "documents of " << batched.size() + alone.size() << " cases";
}

/// The keys the pull sets from another group than their own, with why.
const std::set<std::string>& pulled_from_another_group() {
    static const std::set<std::string> leaves = {
        "tacticsV3.formation",  // a line-up with starters gives its formation
    };
    return leaves;
}

// Each group of the document's table changed on disk (every leaf at once, to its first value other than its default)
// reaches the studio's record as the document's own reader reads it.
TEST_F(EveryLeafPullPush, EveryGroupOfTheTableIsPulled) {
    const json defaults = json::parse(jov::JovProjectWorkspace{}.to_json_pretty());
    const std::vector<jov::GroupLeaves> groups = jov::workspace_group_leaves();
    const std::vector<SweptCase> cases = testing::document_sweep_cases(defaults);
    for (const jov::GroupLeaves& g : groups) {
        // The studio's own leaves stay; so does an idle shoot-out (an active one is the studio engine's, its state
        // worked out again from the kicks).
        std::set<std::string> changed;
        const json doc = testing::with_every_leaf_changed(defaults, cases, g.key, changed, [](const SweptCase& s) {
            const std::string name = s.group + "." + s.key;
            return derived_on_pull().count(name) != 0 || name == "penaltyShootout.active";
        });
        ASSERT_FALSE(changed.empty()) << g.key << " has no leaf the sweep can change";
        jov::JovProjectWorkspace read;
        ASSERT_TRUE(read.apply_json(doc.dump()));
        const json want = json::parse(read.to_json_pretty())[std::string(g.key)];
        ASSERT_NE(want, defaults[std::string(g.key)]) << g.key;
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << doc.dump();
        }
        EditorState state;
        ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
        json got = json::parse(state.features.jov_workspace.to_json_pretty())[std::string(g.key)];
        json expected = want;
        for (const std::set<std::string>* leaves : {&pulled_from_another_group(), &derived_on_pull()})
            for (const std::string& key : *leaves)
                if (key.rfind(std::string(g.key) + ".", 0) == 0) {
                    const std::string leaf = key.substr(g.key.size() + 1);
                    got.erase(leaf);
                    expected.erase(leaf);
                }
        EXPECT_EQ(got, expected) << g.key << " was not taken as read";
    }
}

}  // namespace
}  // namespace quor::editor
