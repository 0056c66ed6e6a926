// The keys a pull works out again from another group (the README's workspace lines name them): each one, edited by
// hand in the file, does not survive a pull and a push (the push writes what its source gives), and its source,
// changed in the file, changes it. Together with the studio's sweep of every leaf, which leaves out exactly these
// keys, the README's list is the whole list.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/workspace_bridge.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/studio_set_leaves.h"

namespace quor::editor {
namespace {

using nlohmann::json;

/// One derived key: its group and key, a value a hand edit gives it, and one leaf of its source with a value that
/// changes it.
struct DerivedKey {
    const char* group;
    const char* key;
    json edited;
    const char* source_group;
    const char* source_key;
    json source_value;
};

const std::vector<DerivedKey>& derived_keys() {
    static const std::vector<DerivedKey> rows = {
        {"ball", "turfRollDrag", 2.5, "stadiumEnvironment", "weather", "rain-heavy"},
        {"ball", "dragCoeffBase", 0.4, "ballTraining", "ballStyle", "retro-leather"},
        {"ball", "turfRestitution", 0.3, "ballTraining", "ballStyle", "retro-leather"},
        {"broadcastAtmosphere", "timeOfDay", "night", "stadiumEnvironment", "timeOfDay", "night"},
        {"broadcastAtmosphere", "weather", "snow", "stadiumEnvironment", "weather", "rain"},
        {"broadcastAtmosphere", "pitchWetness", 0.9, "stadiumEnvironment", "weather", "rain-heavy"},
        {"venuePreset", "nightFloodlights", true, "stadiumEnvironment", "timeOfDay", "night"},
        {"audioMix", "muted", true, "studioAudio", "masterVolume", 0.0},
        {"audioMix", "masterGain", 0.3, "studioAudio", "masterVolume", 0.5},
        {"audioMix", "sfxGain", 0.3, "studioAudio", "effectsVolume", 0.5},
        {"audioMix", "crowdGain", 0.3, "studioAudio", "crowdVolume", 0.5},
        {"audioMix", "commentaryGain", 0.3, "studioAudio", "announcerVolume", 0.5},
        {"matchTelemetry", "replayBookmarkSec", 4.0, "replayMoment", "playheadSec", 2.0},
    };
    return rows;
}

/// The document a fresh studio pushes after it pulled `doc`.
json pulled_then_pushed(const json& doc) {
    EditorState state;
    jov::JovProjectWorkspace loaded;
    EXPECT_TRUE(loaded.apply_json(doc.dump()));
    take_workspace_document(state, loaded, nullptr);
    return json::parse(workspace_push_document(state).to_json_pretty());
}

TEST(DerivedKeys, AHandEditOfADerivedKeyLastsUntilThePullAndItsSourceSetsIt) {
    (void)testing::test_home();
    const json defaults = json::parse(jov::JovProjectWorkspace{}.to_json_pretty());
    const json baseline = pulled_then_pushed(defaults);
    for (const DerivedKey& d : derived_keys()) {
        const std::string name = std::string(d.group) + "." + d.key;
        SCOPED_TRACE(name);
        EXPECT_EQ(testing::derived_on_pull().count(name), 1u) << "the sweeps must leave it out";
        // A hand edit: the pull sets the key again from its source, as it did for the untouched document.
        json edited = defaults;
        edited[d.group][d.key] = d.edited;
        EXPECT_EQ(pulled_then_pushed(edited)[d.group][d.key], baseline[d.group][d.key]);
        // Its source moved: the key follows.
        json moved = defaults;
        moved[d.source_group][d.source_key] = d.source_value;
        EXPECT_NE(pulled_then_pushed(moved)[d.group][d.key], baseline[d.group][d.key]);
    }
}

// The rows of the derived keys say so and name the source this table changes (its group, or its group and key); a
// row that says it is derived is one of the keys the sweeps leave out.
TEST(DerivedKeys, TheirRowsSayTheyAreDerivedAndNameTheirSource) {
    std::map<std::string, std::string> derived_rows;
    for (const jov::GroupLeaves& g : jov::workspace_group_leaves())
        for (const jov::GroupLeaf& l : g.leaves)
            if (l.back.how == jov::ComesBack::kDerived)
                derived_rows[std::string(g.key) + "." + std::string(l.key)] = std::string(l.back.from);
    for (const auto& [name, source] : derived_rows)
        EXPECT_EQ(testing::derived_on_pull().count(name), 1u) << name << " says it is derived";
    for (const DerivedKey& d : derived_keys()) {
        const std::string name = std::string(d.group) + "." + d.key;
        SCOPED_TRACE(name);
        const auto row = derived_rows.find(name);
        ASSERT_NE(row, derived_rows.end()) << "its row does not say it is derived";
        const std::string source = std::string(d.source_group) + "." + d.source_key;
        EXPECT_TRUE(row->second == d.source_group || row->second == source) << row->second;
    }
}

}  // namespace
}  // namespace quor::editor
