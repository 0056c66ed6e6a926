// The sweep "every leaf round-trips", the document's half: for every leaf of every group (the groups' own rows, the
// rows of their nested objects and the keys their steps write and read), a document with that leaf set to an
// accepted value other than its default is read and written again, and gives the leaf back as its rule says (a value
// kept as read comes back bit for bit, a float as its 32-bit value widened) while every other leaf stays as the
// default document writes it. The leaves come from the rows the reader and writer walk, so a leaf added to a row
// table is swept at once, a key the writer writes that no row and no case names fails, and so does a key of the
// golden default document that the rows lost: an entry without its write step, its read step or a nested row fails
// here, naming the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "quor_source_dir.h"
#include "tests/jov/workspace/every_leaf_cases.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace leaf_sweep;

json written_default_document() { return json::parse(JovProjectWorkspace{}.to_json_pretty()); }

TEST(EveryLeafRoundTrips, EveryKeyTheWriterWritesIsALeafOfTheSweep) {
    const std::vector<GroupLeaves> groups = workspace_group_leaves();
    const json defaults = written_default_document();
    const std::vector<HandLeaf> by_hand = hand_leaves();
    std::set<std::string> group_keys;
    std::size_t leaves = 0;
    for (const GroupLeaves& g : groups) {
        ASSERT_TRUE(group_keys.insert(std::string(g.key)).second) << "two groups under " << g.key;
        ASSERT_TRUE(defaults.contains(std::string(g.key)) && defaults[std::string(g.key)].is_object()) << g.key;
        std::set<std::string> swept, read_by_group;
        for (const GroupLeaf& l : g.leaves) {
            EXPECT_TRUE(swept.insert(l.path()).second) << g.key << "." << l.path();
            if (l.read.kind == ReadRule::kByGroup) read_by_group.insert(l.path());
        }
        // A case by hand is one of a row its group's own steps read.
        for (const HandLeaf& h : by_hand) {
            if (h.group != g.key) continue;
            EXPECT_EQ(read_by_group.count(std::string(h.key)), 1u)
                << g.key << "." << h.key << " has cases by hand but no row its group's steps read";
        }
        std::vector<std::string> written;
        hand_written_keys(defaults[std::string(g.key)], "", written);
        for (const std::string& key : written)
            EXPECT_EQ(swept.count(key), 1u) << g.key << "." << key << " is written but neither a row nor a case of the sweep";
        for (const std::string& key : swept)
            EXPECT_NE(std::find(written.begin(), written.end(), key), written.end())
                << g.key << "." << key << " is swept but not written";
        leaves += swept.size();
    }
    // Every group of the document is in the table, and every group the cases name by hand is one of them.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (it->is_object()) {
            EXPECT_EQ(group_keys.count(it.key()), 1u) << it.key() << " is written but not in the table";
        }
    }
    for (const HandLeaf& h : by_hand) EXPECT_EQ(group_keys.count(std::string(h.group)), 1u) << h.group;
    EXPECT_GT(leaves, 900u);
}

// The golden default document holds every leaf the writer must write: a key of it that no leaf and no case names is
// one an entry lost (its write step, its nested row or a step row), and one the writer no longer writes is one the
// writer lost.
TEST(EveryLeafRoundTrips, EveryKeyOfTheGoldenDocumentIsALeafTheWriterWrites) {
    std::ifstream in(std::filesystem::path(QUOR_SOURCE_DIR) / "tests/jov/workspace/golden/default_workspace.json",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const json golden = json::parse(text.str());
    const json written = written_default_document();
    std::set<std::string> swept;
    for (const GroupLeaves& g : workspace_group_leaves())
        for (const GroupLeaf& l : g.leaves) swept.insert(std::string(g.key) + "." + l.path());
    for (const HandLeaf& h : hand_leaves()) swept.insert(std::string(h.group) + "." + std::string(h.key));
    std::size_t keys = 0;
    for (auto it = golden.begin(); it != golden.end(); ++it) {
        if (!it->is_object()) continue;
        std::vector<std::string> golden_keys, written_keys;
        hand_written_keys(*it, "", golden_keys);
        if (written.contains(it.key())) hand_written_keys(written[it.key()], "", written_keys);
        for (const std::string& key : golden_keys) {
            ++keys;
            EXPECT_EQ(swept.count(it.key() + "." + key), 1u) << it.key() << "." << key << " is in the golden document but no leaf";
            EXPECT_NE(std::find(written_keys.begin(), written_keys.end(), key), written_keys.end())
                << it.key() << "." << key << " is in the golden document but not written";
        }
    }
    EXPECT_GT(keys, 900u);
}

TEST(EveryLeafRoundTrips, EveryLeafHasCasesButThoseTheTableNames) {
    const std::vector<GroupLeaves> groups = workspace_group_leaves();
    const std::vector<SweptCase> cases = sweep_cases(groups, written_default_document());
    std::set<std::string> with_cases;
    for (const SweptCase& s : cases) with_cases.insert(s.group + "." + s.key);
    for (const GroupLeaves& g : groups)
        for (const GroupLeaf& l : g.leaves) {
            const std::string name = std::string(g.key) + "." + l.path();
            EXPECT_NE(with_cases.count(name) == 1, is_unswept(g.key, l.path()))
                << name << (is_unswept(g.key, l.path()) ? " has cases but the table calls it unswept" : " has no case");
        }
}

TEST(EveryLeafRoundTrips, EveryLeafComesBackFromReadThenWrite) {
    const json defaults = written_default_document();
    const std::vector<SweptCase> cases = sweep_cases(workspace_group_leaves(), defaults);
    std::size_t faults = 0;
    for (const Round& round : rounds_of(cases)) {
        JovProjectWorkspace read;
        ASSERT_TRUE(read.apply_json(round_document(defaults, round).dump()));
        const std::string fault = round_fault(json::parse(read.to_json_pretty()), defaults, round);
        if (!fault.empty() && ++faults <= 40) ADD_FAILURE() << fault;
    }
    EXPECT_EQ(faults, 0u) << "documents of " << cases.size() << " cases";
}

// The probe height of the facility decor lab is kept as read: as its 32-bit float, held to the building's
// 0..11.76, a value beyond the float range as 0; a fresh document holds 7.76.
TEST(EveryLeafRoundTrips, TheDecorProbeHeightIsKeptAsRead) {
    EXPECT_EQ(written_default_document()["facilityDecorLineup"]["nearestFloorY"].dump(), "7.760000228881836");
    const struct {
        const char* input;
        const char* written;
    } rows[] = {
        {"12", "11.760000228881836"}, {"-1", "0.0"},  {"1e39", "0.0"}, {"2.9", "2.9000000953674316"},
        {"2.5", "2.5"},               {"0.5", "0.5"}, {"5.0", "5.0"},  {"4.35", "4.349999904632568"},
        {"11.76", "11.760000228881836"}, {"0", "0.0"},
    };
    for (const auto& row : rows) {
        json doc = written_default_document();
        doc["facilityDecorLineup"]["nearestFloorY"] = json::parse(row.input);
        JovProjectWorkspace read;
        ASSERT_TRUE(read.apply_json(doc.dump()));
        EXPECT_EQ(json::parse(read.to_json_pretty())["facilityDecorLineup"]["nearestFloorY"].dump(), row.written)
            << row.input;
    }
}

}  // namespace
}  // namespace quor::jov
