/*
 * Exercises the v3 flag overrides, from setting switches to the query text they produce, and the
 * mechanism catalog, which fills itself from built-in data, from TypeScript text or from a source
 * tree. The override tests build snapshots in memory and check text and count side by side,
 * because the two do not cover quite the same entries. The catalog tests go from classifying names
 * through parsing one text to loading folders, where a SourceTree supplies the files. The loading
 * test reuses one catalog while its folder changes, so the order of writes, removals and loads
 * matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/lab/v3_mechanism_catalog.h"
#include "tests/jov/lab/catalog_fixture.h"

namespace quor::jov {
namespace {

using catalog_test::kV3Folder;
using catalog_test::SourceTree;

TEST(V3FlagOverrides, QueryFragmentOfTheExample) {
    V3FlagOverridesSnapshot s;
    s.overrides = {{"v3-epv", true}, {"v3-runs", false}};
    s.set_side_off(true, "v3-carry", true);
    s.set_side_off(false, "v3-structure", true);
    // The bare name is taken as well as the prefixed one. Side entries lose their prefix in the
    // query and are joined by dots in the order they were set.
    s.set_side_off(false, "runs", true);
    EXPECT_EQ(s.to_query_fragment(), "v3-epv=on&v3-runs=off&v3-home-off=carry&v3-away-off=structure.runs");
    // Two global overrides, one home entry and two away entries make 5.
    EXPECT_EQ(s.active_count(), 5u);
    s.clear();
    EXPECT_EQ(s.to_query_fragment(), "");
    EXPECT_EQ(s.active_count(), 0u);
}

TEST(V3FlagOverrides, NameRules) {
    // Validity and stripping are separate rules. With 61 letters the whole name has 64 characters
    // and is valid; with 62 it has 65 and is not, yet it still strips. "V3-Carry" comes out in
    // lower case with its prefix left on, because only a lower-case "v3-" is removed.
    const struct {
        std::string name;
        bool valid;
        std::string shortname;
    } cases[] = {
        {"v3-carry", true, "carry"},
        {"V3-Carry", false, "v3-carry"},
        {"v3-", false, ""},
        {"v3-a", true, "a"},
        {"v3-a b", false, ""},
        {"v3-" + std::string(61, 'x'), true, std::string(61, 'x')},
        {"v3-" + std::string(62, 'x'), false, std::string(62, 'x')},
        {"v3-" + std::string(65, 'x'), false, ""},
        {"Carry_Two", false, "carry_two"},
        {"v3-gk-1v1", true, "gk-1v1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(V3FlagOverridesSnapshot::is_valid_flag_name(c.name), c.valid) << c.name;
        EXPECT_EQ(V3FlagOverridesSnapshot::strip_v3_prefix(c.name), c.shortname) << c.name;
    }
}

TEST(V3FlagOverrides, SideListsCapAndKeepOrder) {
    V3FlagOverridesSnapshot s;
    // Twenty-five distinct names against a cap of 24: the last one, f24, is turned away and the
    // earlier ones stay.
    for (int i = 0; i < 25; ++i) s.set_side_off(true, "v3-f" + std::to_string(i), true);
    ASSERT_EQ(s.home_off.size(), 24u);
    EXPECT_FALSE(s.has_side_off(true, "v3-f24"));
    // Removing f5 closes the gap, so f6 moves from index 6 to index 5 and the order is kept.
    s.set_side_off(true, "v3-f5", false);
    EXPECT_EQ(s.home_off[4], "f4");
    EXPECT_EQ(s.home_off[5], "f6");
    EXPECT_TRUE(s.has_side_off(true, "F6"));
    EXPECT_FALSE(s.has_side_off(false, "v3-f6"));
    // f6 is already listed, so setting it again adds nothing: 24 less the removed f5 is 23.
    s.set_side_off(true, "v3-f6", true);
    EXPECT_EQ(s.home_off.size(), 23u);

    V3FlagOverridesSnapshot away;
    away.set_side_off(false, "v3-runs", true);
    // A key put straight into the map without the prefix is counted but left out of the query,
    // hence a count of 2 beside a query with one entry.
    away.overrides["carry"] = true;
    EXPECT_EQ(away.to_query_fragment(), "v3-away-off=runs");
    EXPECT_EQ(away.active_count(), 2u);
}

TEST(V3FlagOverrides, Presets) {
    EXPECT_EQ(V3FlagOverridesSnapshot::preset_by_name("baseline_off").to_query_fragment(),
              "v3-carry=off&v3-epv=off&v3-option-gen=off&v3-through=off");
    EXPECT_EQ(V3FlagOverridesSnapshot::preset_by_name("gk_lab").overrides.size(), 4u);
    EXPECT_EQ(V3FlagOverridesSnapshot::preset_by_name("full_tactical_v3").overrides.size(), 7u);
    EXPECT_EQ(V3FlagOverridesSnapshot::preset_by_name("home_vs_away_ab").to_query_fragment(),
              "v3-runs=on&v3-structure=on&v3-away-off=structure.runs");
    EXPECT_EQ(V3FlagOverridesSnapshot::preset_by_name("default").active_count(), 0u);
    // Preset names are case-sensitive, and one that does not match gives an empty snapshot, just
    // like "default".
    EXPECT_EQ(V3FlagOverridesSnapshot::preset_by_name("GK_LAB").active_count(), 0u);
}

TEST(V3MechanismCatalog, ClassifiesDomains) {
    // The awkward names are the point here: "v3-carrier-contest" must not pass for a carry flag,
    // "v3-save-pass" goes to the goalkeeper before passing, and upper case makes no difference.
    const struct {
        const char* name;
        V3FlagDomain domain;
    } cases[] = {
        {"v3-hshot", V3FlagDomain::Shooting},     {"v3-carrier-contest", V3FlagDomain::Other},
        {"v3-save-pass", V3FlagDomain::Goalkeeper}, {"v3-carry", V3FlagDomain::Carry},
        {"v3-THROUGH", V3FlagDomain::Passing},    {"v3-press-high", V3FlagDomain::Defense},
        {"v3-epv", V3FlagDomain::OffBall},        {"v3-zzz", V3FlagDomain::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(V3MechanismCatalog::classify_domain(c.name, false), c.domain) << c.name;
    // The second argument marks a naturalness flag and overrides whatever the name would give;
    // without it the same name is Shooting.
    EXPECT_EQ(V3MechanismCatalog::classify_domain("v3-hshot", true), V3FlagDomain::NaturalnessWaves);
    EXPECT_EQ(v3_flag_domain_label(V3FlagDomain::OffBall, true), "Topsuz Koşu & Yapı");
    // A value outside the enum still gets a label instead of reading past a table.
    EXPECT_EQ(v3_flag_domain_label(static_cast<V3FlagDomain>(12), false), "Other");
}

TEST(V3MechanismCatalog, BuiltInCore) {
    V3MechanismCatalog c;
    c.load_builtin_core();
    ASSERT_EQ(c.entries.size(), 15u);
    EXPECT_FALSE(c.loaded_from_disk);
    EXPECT_EQ(c.entries[0].name, "v3-carry");
    EXPECT_EQ(c.entries[14].name, "v3-rotation");
    EXPECT_EQ(c.entries[14].default_state, 2);
    EXPECT_EQ(c.find("v3-gk-1v1")->keys, (std::vector<std::string>{"jov_ai_v3_keeper_one_on_one_advance_enabled"}));
    EXPECT_EQ(c.count_in_domain(V3FlagDomain::Goalkeeper), 4u);
    EXPECT_EQ(c.count_in_domain(V3FlagDomain::Other), 1u);
}

TEST(V3MechanismCatalog, ScansFlagRecords) {
    // Fifteen keys for one record, three more than a record keeps.
    std::string keys;
    for (int i = 0; i < 15; ++i) keys += "'k" + std::to_string(i) + "', ";
    const std::string text =
        "export const A = [\n"
        "  { flag: 'v3-alpha', keys: ['a_one', \"a_two\", ''], defaultOn: true },\n"
        "  { flag: \"v3-beta\", defaultOff: true, defaultOn: true },\n"
        "  { flag: 'v3-gamma', defaultOff:true },\n"
        "  { flag:                         'v3-far' },\n"
        "  { flag: 'not-a-flag' },\n"
        "  { flag: 'v3-many', keys: [" + keys + "] },\n"
        "  { flag: 'v3-alpha', defaultOff: true },\n"
        "];\n";
    V3MechanismCatalog c;
    // Seven records, four kept: v3-far, the name without the prefix and the second v3-alpha drop
    // out.
    EXPECT_EQ(c.parse_ts_catalog_text(text, false), 4u);
    ASSERT_EQ(c.entries.size(), 4u);
    EXPECT_EQ(c.entries[0].name, "v3-alpha");
    EXPECT_EQ(c.entries[0].keys, (std::vector<std::string>{"a_one", "a_two"}));
    EXPECT_EQ(c.entries[0].default_state, 1);
    // With both defaults present, defaultOff wins (2) over defaultOn (1).
    EXPECT_EQ(c.entries[1].default_state, 2);
    EXPECT_EQ(c.entries[2].name, "v3-gamma");
    // Without a space after the colon the default is not recognised, so the state stays 0.
    EXPECT_EQ(c.entries[2].default_state, 0);
    EXPECT_EQ(c.entries[3].name, "v3-many");
    ASSERT_EQ(c.entries[3].keys.size(), 12u);
    EXPECT_EQ(c.entries[3].keys[11], "k11");
    // The value stands too far behind "flag:" to be picked up.
    EXPECT_FALSE(c.find("v3-far"));
}

TEST(V3MechanismCatalog, LoadsFromTheSourceTreeOrFallsBack) {
    SourceTree tree;
    V3MechanismCatalog c;
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 15u);
    EXPECT_FALSE(c.loaded_from_disk);
    EXPECT_EQ(c.load_from_quorjov_root(""), 15u);
    // The root may also be a plain file; that falls back to the built-in list as an empty path
    // does.
    EXPECT_EQ(c.load_from_quorjov_root(tree.write("plain-file", "x")), 15u);

    tree.write(std::string(kV3Folder) + "/catalog.ts", "{ flag: 'v3-shared', keys: ['one'] }\n{ flag: 'v3-core' }");
    tree.write(std::string(kV3Folder) + "/catalogNaturalnessWaves.ts", "{ flag: 'v3-shared' }\n{ flag: 'v3-wave-a' }");
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 3u);
    EXPECT_TRUE(c.loaded_from_disk);
    // v3-shared is in both files. The core file is read first and the first record wins, so it
    // does not count as a wave.
    EXPECT_FALSE(c.find("v3-shared")->naturalness_wave);
    EXPECT_EQ(c.find("v3-wave-a")->domain, V3FlagDomain::NaturalnessWaves);
    // Loading again replaces the entries; appending would give more than 3.
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 3u);

    // An oversized core file is passed over; the naturalness file alone is read.
    std::string big(3 * 1024 * 1024, ' ');
    // The record is 20 characters long and replaces 20 blanks, so the file stays at 3 MiB. It
    // would parse if it were read, which makes the count of 2 below proof of the skip.
    big.replace(0, 20, "{ flag: 'v3-big' }  ");
    tree.write(std::string(kV3Folder) + "/catalog.ts", big);
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 2u);
    EXPECT_TRUE(c.loaded_from_disk);
    // With the core file passed over, v3-shared now comes from the naturalness file and joins its
    // domain.
    EXPECT_EQ(c.count_in_domain(V3FlagDomain::NaturalnessWaves), 2u);
    // Only the oversized file is left, so nothing is read from disk and the built-in list returns.
    std::filesystem::remove(tree.root / kV3Folder / "catalogNaturalnessWaves.ts");
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 15u);
    EXPECT_FALSE(c.loaded_from_disk);
}

}  // namespace
}  // namespace quor::jov
