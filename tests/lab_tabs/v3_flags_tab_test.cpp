// The V3 mechanism flags tab's rules: the force buttons, the row filter (domain, active only, a search folded over
// ASCII letters in the name and the engine keys), the header and query texts, the presets, the rescan and the sync.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/lab_tabs/v3_flags_tab.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "tests/editor/editor_test_home.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using jov::V3FlagOverridesSnapshot;

// Google Test builds a new fixture for each test, so overrides and catalogue changes made in one
// test never reach the next. The expected status texts spell out 09:05:03, so the clock must read
// that time while these tests run.
class V3FlagsTab : public testing::LabPageTest {
protected:
    // Starts from the built-in list of 15 flags, the number the header, filter and rescan tests
    // count on.
    V3FlagsTab() { catalog.load_builtin_core(); }

    /// The names the table shows with the filters.
    std::vector<std::string> shown(const V3FlagsTabState& filters) const {
        // Keeps the catalogue's own order, so the comparisons below check the order of the rows as
        // well as which names pass.
        std::vector<std::string> out;
        for (const jov::V3FlagEntry& flag : catalog.entries)
            if (v3_flag_row_shown(flag, overrides, filters)) out.push_back(flag.name);
        return out;
    }

    jov::V3MechanismCatalog catalog;
    // Holds two kinds of override: on or off by flag name, and flags switched off for one side. It
    // starts empty, which the header test relies on for its count of 0.
    V3FlagOverridesSnapshot overrides;
};

// The presses run one after another on the same flag, so each row starts from the state the row
// before it left. The second Auto in a row checks that removing an override that is already gone
// does no harm.
TEST_F(V3FlagsTab, TheForceButtonsSetAndRemoveTheOverride) {
    struct Row {
        V3FlagForce press;
        bool has_override;
        bool on;
    };
    const Row rows[] = {{V3FlagForce::Off, true, false}, {V3FlagForce::On, true, true},
                        {V3FlagForce::Auto, false, false}, {V3FlagForce::Auto, false, false},
                        {V3FlagForce::On, true, true}};
    for (const Row& row : rows) {
        set_v3_flag_force(overrides, "v3-epv", row.press);
        EXPECT_EQ(v3_flag_force(overrides, "v3-epv"), row.press);
        // Off and Auto differ in storage: Off keeps an entry with the value false, while Auto
        // leaves no entry. Reading the value alone could not tell a forced Off from a missing
        // override.
        EXPECT_EQ(overrides.overrides.count("v3-epv"), row.has_override ? 1u : 0u);
        if (row.has_override) { EXPECT_EQ(overrides.overrides.at("v3-epv"), row.on); }
    }
    // Five presses on one name end with On, and the set holds one override, so repeated presses
    // replace the entry and do not add up.
    EXPECT_EQ(overrides.active_count(), 1u);
}

TEST_F(V3FlagsTab, TheSearchFoldsAsciiLettersOnly) {
    struct Row {
        std::string_view text, needle;
        bool found;
    };
    // An empty needle is found in any text, even an empty one, and a needle longer than its text
    // is not found. K-1V matches the middle of v3-gk-1v1. İ and Ğ are multi-byte in UTF-8 and are
    // not folded, so their lower-case forms do not match. DEPTHX matches five letters and then
    // runs past the end of keeper_depth.
    const Row rows[] = {{"v3-gk-depth", "GK", true},   {"v3-gk-depth", "", true},     {"", "", true},
                        {"", "a", false},              {"ab", "abc", false},          {"v3-Carry", "cARRY", true},
                        {"v3-gk-1v1", "K-1V", true},   {"İstanbul", "istanbul", false}, {"Ğ-press", "ğ", false},
                        {"keeper_depth", "DEPTHX", false}};
    for (const Row& row : rows) EXPECT_EQ(lab::contains_ascii_folded(row.text, row.needle), row.found) << row.text << " / " << row.needle;
}

TEST_F(V3FlagsTab, TheRowFilterTakesDomainActiveOnlyAndSearchInNameAndKeys) {
    overrides.overrides["v3-epv"] = true;
    // v3-runs gets no on or off entry, just a switch-off for one side. The active-only rows below
    // still expect it, so either kind of override makes a flag active.
    overrides.set_side_off(false, "v3-runs", true);
    // The filter values stand in the order search text, active only, domain. A domain of -1 lets
    // all domains through; other values are the number of a V3FlagDomain.
    struct Row {
        V3FlagsTabState filters;
        std::vector<std::string> names;
    };
    const std::vector<std::string> keepers = {"v3-gk-depth", "v3-gk-flight", "v3-gk-sweeper", "v3-gk-1v1"};
    // The filters are combined with "and": flight with the Goalkeeper domain leaves one flag, and
    // the same text with Carry leaves none. Possession is in none of the three names it finds, so
    // those rows match through their engine keys.
    const Row rows[] = {
        // Upper case finds the lower-case names …
        {{"GK", false, -1}, keepers},
        // … and the flags whose engine key only holds the text.
        {{"KEEPER", false, -1}, keepers},
        {{"Possession", false, -1}, {"v3-epv", "v3-structure", "v3-rotation"}},
        {{"", true, -1}, {"v3-epv", "v3-runs"}},
        {{"RUN", true, -1}, {"v3-runs"}},
        {{"", false, static_cast<int>(jov::V3FlagDomain::Goalkeeper)}, keepers},
        {{"flight", false, static_cast<int>(jov::V3FlagDomain::Goalkeeper)}, {"v3-gk-flight"}},
        {{"flight", false, static_cast<int>(jov::V3FlagDomain::Carry)}, {}},
        {{"no-such-mechanism", false, -1}, {}},
    };
    for (const Row& row : rows) EXPECT_EQ(shown(row.filters), row.names) << row.filters.search;

    // Active only without any override: the table keeps only its header row.
    overrides.clear();
    EXPECT_TRUE(shown({"", true, -1}).empty());
    // A default filter state has no search, no active-only limit and no domain limit, so all 15
    // flags return even with no overrides set.
    EXPECT_EQ(shown({}).size(), 15u);
}

TEST_F(V3FlagsTab, HeaderAndQueryTexts) {
    EXPECT_EQ(v3_flags_header(catalog, overrides, Language::English),
              "V3 AI Mechanism Flags (15 flags · 0 active overrides · Built-in core)");
    EXPECT_EQ(v3_flags_query_line(overrides, Language::English), "Query: (default — no overrides)");
    EXPECT_EQ(v3_flags_query_line(overrides, Language::Turkish), "Query: (varsayılan — geçersiz kılma yok)");
    // This preset counts as 4 active overrides: v3-runs and v3-structure forced on, plus the same
    // two switched off for the away side. The query writes the first two as separate pairs and
    // joins the other two with a dot, without their v3- prefix.
    overrides = V3FlagOverridesSnapshot::preset_by_name("home_vs_away_ab");
    // Set by hand with no file read, so the entries stay at 15 and only the source part of the
    // header changes.
    catalog.loaded_from_disk = true;
    EXPECT_EQ(v3_flags_header(catalog, overrides, Language::Turkish),
              "V3 AI Mekanizma Bayrakları (15 bayrak · 4 aktif override · Diskten yüklendi)");
    EXPECT_EQ(v3_flags_query_line(overrides, Language::English), "Query: v3-runs=on&v3-structure=on&v3-away-off=structure.runs");
}

TEST_F(V3FlagsTab, APresetReplacesEveryOverrideAndTheDefaultClearsThem) {
    struct Row {
        std::size_t preset;
        bool turkish;
        std::string_view text;
    };
    // The rows are out of index order and run on the same overrides, so each preset has to replace
    // the one before it. The default comes last, which lets the checks after the loop expect an
    // empty set.
    const Row rows[] = {
        {2, false, "✓ Applied V3 preset: GK Lab (4 flags · 09:05:03)"},
        {4, true, "✓ V3 ön ayarı uygulandı: Ev vs Dep A/B (4 bayrak · 09:05:03)"},
        {3, false, "✓ Applied V3 preset: Full Tactical V3 (7 flags · 09:05:03)"},
        {1, true, "✓ V3 ön ayarı uygulandı: Taban Kapalı (4 bayrak · 09:05:03)"},
        {0, false, "✓ Applied V3 preset: JOV Default (Clear) (0 flags · 09:05:03)"},
    };
    // Stops the test if the number of presets changes, because the rows index the list directly up
    // to 4.
    ASSERT_EQ(v3_flag_presets().size(), 5u);
    for (const Row& row : rows) {
        overrides.overrides["v3-carry"] = true;  // something of the user's that the preset replaces
        // Seeds the second kind of override too, since a preset that replaced only the on and off
        // entries would leave this one behind.
        overrides.set_side_off(true, "v3-epv", true);
        const V3FlagPreset& preset = v3_flag_presets()[row.preset];
        const lab::LabStatus status = apply_v3_flag_preset(overrides, preset, language_of(row.turkish));
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, row.text);
        // Comparing whole snapshots shows that nothing outside the preset survived, which the flag
        // count in the status text alone could miss.
        EXPECT_EQ(overrides, V3FlagOverridesSnapshot::preset_by_name(preset.id)) << preset.id;
    }
    EXPECT_EQ(overrides.active_count(), 0u);
    EXPECT_EQ(v3_flags_query_line(overrides, Language::English), "Query: (default — no overrides)");
    EXPECT_EQ(v3_flags_header(catalog, overrides, Language::English),
              "V3 AI Mechanism Flags (15 flags · 0 active overrides · Built-in core)");
}

TEST_F(V3FlagsTab, TheRescanReadsTheGamesCatalogueOrFallsBackToTheCoreList) {
    const fs::path root = testing::test_home() / "v3-rescan";
    // Clears what an interrupted earlier run may have left, so the first rescan finds no catalogue
    // and has to fall back to the 15 core flags.
    fs::remove_all(root);
    EXPECT_EQ(rescan_v3_flag_catalog(catalog, root, Language::English).text, "✓ Rescanned V3 Flag Catalog: 15 flags (09:05:03)");
    EXPECT_FALSE(catalog.loaded_from_disk);

    const fs::path folder = root / "client" / "src" / "match" / "cpp" / "jov" / "v3Flags";
    fs::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the rescan reads it. Of the three entries, the one with a space in its name is
    // dropped, which gives the count of 2 below.
    std::ofstream(folder / "catalog.ts") << "export const F = [\n"
                                            "  { flag: 'v3-press-trap', keys: ['jov_press_trap_enabled'], defaultOn: true },\n"
                                            "  { flag: 'v3-bad name', keys: [] },\n"
                                            "  { flag: 'v3-shoot-curl', keys: ['jov_curl_gain'] },\n"
                                            "];\n";
    const lab::LabStatus status = rescan_v3_flag_catalog(catalog, root, Language::Turkish);
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.text, "✓ V3 Bayrak Kataloğu tarandı: 2 bayrak (09:05:03)");
    EXPECT_TRUE(catalog.loaded_from_disk);
    // The flags read from disk replace the 15 core entries and are not merged with them. The
    // assertion also guards the search that follows.
    ASSERT_EQ(catalog.entries.size(), 2u);
    // The name is written with hyphens, so TRAP_ENABLED can only match the engine key read from
    // the file.
    EXPECT_EQ(shown({"TRAP_ENABLED", false, -1}), std::vector<std::string>{"v3-press-trap"});
    fs::remove_all(root);
}

// A failed save must not use up a revision: the rows go 12, 13, two failures, then 14.
TEST_F(V3FlagsTab, TheSyncReportsTheRevisionJustWrittenOrTheFailure) {
    overrides = V3FlagOverridesSnapshot::preset_by_name("gk_lab");
    struct Row {
        bool save_ok;
        bool turkish;
        std::string_view text;
    };
    const Row rows[] = {
        {true, false, "✓ V3 flags synced to workspace (4 · rev 12 · 09:05:03)"},
        {true, true, "✓ V3 bayrakları çalışma alanına yazıldı (4 · rev 13 · 09:05:03)"},
        {false, false, "✗ Workspace sync failed"},
        {false, true, "✗ Workspace kaydedilemedi"},
        {true, false, "✓ V3 flags synced to workspace (4 · rev 14 · 09:05:03)"},
    };
    // Starts at 11 while the first text reports 12, so the sync has to read the number after the
    // save has raised it.
    std::uint32_t revision = 11;
    for (const Row& row : rows) {
        testing::RecordedLink recorded;
        lab::LabLiveLink link = recorded.link();
        // Replaces the recorder's own save callback, so this one must count the save itself. It
        // captures by reference and is used only within this pass of the loop, while the recorder
        // and the row still exist.
        link.push_workspace = [&] {
            ++recorded.saves;
            if (row.save_ok) ++revision;
            return row.save_ok;
        };
        const lab::LabStatus status = sync_v3_flags(link, overrides, revision, language_of(row.turkish));
        EXPECT_EQ(status.ok, row.save_ok);
        EXPECT_EQ(status.text, row.text);
        // One save per sync, also when it fails: the sync does not retry.
        EXPECT_EQ(recorded.saves, 1);
        EXPECT_TRUE(recorded.commands.empty());  // the game reads the overrides from the workspace
        // The sync only reads the overrides, so a failure leaves the user's choices as they were.
        EXPECT_EQ(overrides, V3FlagOverridesSnapshot::preset_by_name("gk_lab"));
    }
}

}  // namespace
}  // namespace quor::editor
