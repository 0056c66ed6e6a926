// The sweep "every leaf round-trips", the document's half: for every leaf of every group (the groups' own rows, the
// rows of their nested objects and the keys their steps write and read), a document with that leaf set to an
// accepted value other than its default is read and written again, and gives the leaf back as its rule says (a value
// kept as read comes back bit for bit, a float as its 32-bit value widened) while every other leaf stays as the
// default document writes it. The leaves come from the rows the reader and writer walk, so a leaf added to a row
// table is swept at once; every_leaf_keys_test.cpp holds the sweep's table to the keys the writer and the golden
// default document hold.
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
#include "tests/jov/workspace/workspace_test_kit.h"
#include "tests/jov/workspace/every_leaf_sweep.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace leaf_sweep;
using workspace_test::written_default_document;

TEST(EveryLeafRoundTrips, EveryLeafComesBackFromReadThenWrite) {
    const json defaults = written_default_document();
    const std::vector<SweptCase> cases = workspace_test::sweep_cases(workspace_group_leaves(), defaults);
    std::size_t faults = 0;
    for (const Round& round : workspace_test::rounds_of(cases)) {
        JovProjectWorkspace read;
        ASSERT_TRUE(read.apply_json(workspace_test::dumped(workspace_test::round_document(defaults, round))));
        const std::string fault = workspace_test::round_fault(workspace_test::parse(read.to_json_pretty()), defaults, round);
        if (!fault.empty() && ++faults <= 40) ADD_FAILURE() << fault;
    }
    EXPECT_EQ(faults, 0u) << "documents of " << cases.size() << " cases";
}

// The probe height of the facility decor lab is kept as read: as its 32-bit float, held to the building's
// 0..11.76, a value beyond the float range as 0; a fresh document holds 7.76.
TEST(EveryLeafRoundTrips, TheDecorProbeHeightIsKeptAsRead) {
    EXPECT_EQ(workspace_test::dumped(written_default_document()["facilityDecorLineup"]["nearestFloorY"]), "7.760000228881836");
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
        doc["facilityDecorLineup"]["nearestFloorY"] = workspace_test::parse(row.input);
        JovProjectWorkspace read;
        ASSERT_TRUE(read.apply_json(workspace_test::dumped(doc)));
        EXPECT_EQ(workspace_test::dumped(workspace_test::parse(read.to_json_pretty())["facilityDecorLineup"]["nearestFloorY"]),
                  row.written)
            << row.input;
    }
}

}  // namespace
}  // namespace quor::jov
