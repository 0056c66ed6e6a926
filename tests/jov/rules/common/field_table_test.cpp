/*
 * Checks the helpers that drive a record from a table of field rows, and the lookups over arrays
 * of preset records. KitLab is the sample record and kKitLabFields describes it once; the same
 * rows then steer the snapshot writer and reader, the range holding and the JSON output, so row
 * order and row options decide what the tests expect. The preset tests leave that table aside and
 * work on kit_presets, whose rows are compared by address as well as by value.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/preset_table.h"

namespace quor::jov {
namespace {

// Reached from kKitLabFields through a pair of member pointers and keyed there by a dotted name
// such as "inner.lit".
struct KitInner {
    bool lit = false;
    std::int32_t level = -2;
    friend bool operator==(const KitInner&, const KitInner&) = default;
};

// Member order matters: kit_presets fills this aggregate by position, so a member inserted ahead
// of inner shifts the values of the "loud" row. The defaults matter too, because held, printed and
// preset values fall back to them.
struct KitLab {
    std::string preset_id = "calm";
    bool on = true;
    std::int32_t count = 3;
    std::uint32_t rgb = 0x102030;
    double gain = 0.5;
    std::string zone = "mid";
    KitInner inner;
    double note = 1.5;
    friend bool operator==(const KitLab&, const KitLab&) = default;
};

// Matching is exact, so "MID" counts as unknown. An unknown zone is held to "mid", which is both
// the first entry here and the member's default.
constexpr std::string_view kZones[] = {"mid", "bullseye", "outer"};

// Row order is the byte order of the snapshot, so moving a stored row changes the format. The flag
// word gathers the boolean rows at its own place and numbers their bits in row order, which is why
// on and inner.lit take no bytes where they stand.
constexpr Field<KitLab> kKitLabFields[] = {
    field<&KitLab::preset_id>("presetId"),
    flag_word<KitLab>(),
    field<&KitLab::on>("on"),
    field<&KitLab::count>("count", limits(0, 10)),
    field<&KitLab::rgb>("rgb"),
    field<&KitLab::gain>("gain", limits(0.0, 1.0, NonFinite::kDefault), {}, FieldPrint::kFiniteOrDefault),
    field<&KitLab::zone>("zone", {}, kZones),
    field<&KitLab::inner, &KitInner::lit>("inner.lit"),
    field<&KitLab::inner, &KitInner::level>("inner.level", limits(-5, 5)),
    field<&KitLab::note>("note", limits(1.0, 2.0), {}, FieldPrint::kPlain, SnapshotForm::kNotStored),
};

// The static array gives every call the same rows, which the tests need because they compare row
// addresses. The second row stops after inner, so its note comes from the member default.
const std::array<KitLab, 2>& kit_presets() {
    static const std::array<KitLab, 2> rows{{KitLab{}, KitLab{"loud", false, 9, 0xFFFFFF, 0.9, "outer", {true, 4}}}};
    return rows;
}

TEST(FieldTable, SnapshotBytesFollowTheTableWithBooleansInTheFlagWord) {
    KitLab lab;
    lab.inner.lit = true;
    std::vector<std::uint8_t> bytes;
    write_snapshot_fields(kKitLabFields, lab, bytes);
    const std::vector<std::uint8_t> expected = {
        4,    0,    0,    0,    'c',  'a',  'l',  'm',   // presetId
        0x03, 0,    0,    0,                             // flags: on (bit 0), inner.lit (bit 1)
        3,    0,    0,    0,                             // count
        0x30, 0x20, 0x10, 0,                             // rgb
        0,    0,    0,    0,    0,    0,    0xE0, 0x3F,  // gain 0.5
        3,    0,    0,    0,    'm',  'i',  'd',         // zone
        0xFE, 0xFF, 0xFF, 0xFF,                          // inner.level -2; note is not stored
    };
    EXPECT_EQ(bytes, expected);

    KitLab back;
    // Both values differ from lab on purpose: on has to come back as true from bit 0, while 1.75
    // has to survive because note has no bytes.
    back.on = false;
    back.note = 1.75;
    std::size_t pos = 0;
    ASSERT_TRUE(read_snapshot_fields(kKitLabFields, bytes.data(), bytes.size(), pos, back));
    EXPECT_EQ(pos, bytes.size());
    EXPECT_EQ(back.inner, lab.inner);
    EXPECT_EQ(back.note, 1.75);  // not stored: the reader keeps what the record held
    back.note = lab.note;
    EXPECT_EQ(back, lab);
}

TEST(FieldTable, ReaderStopsAtEveryCutAndAtANonFiniteDouble) {
    std::vector<std::uint8_t> bytes;
    write_snapshot_fields(kKitLabFields, KitLab{}, bytes);
    // Runs through every proper prefix, 0 to 38 of the 39 bytes. The bound stays strict because
    // the full length reads successfully.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        KitLab back;
        std::size_t pos = 0;
        EXPECT_FALSE(read_snapshot_fields(kKitLabFields, bytes.data(), cut, pos, back)) << cut;
    }
    KitLab inf;
    inf.gain = std::numeric_limits<double>::infinity();
    bytes.clear();
    // The writer stores the infinity as it is and does not apply the gain row's limits or default;
    // the refusal comes from the reader.
    write_snapshot_fields(kKitLabFields, inf, bytes);
    KitLab back;
    std::size_t pos = 0;
    EXPECT_FALSE(read_snapshot_fields(kKitLabFields, bytes.data(), bytes.size(), pos, back));
}

TEST(FieldTable, HoldFieldsAppliesEachRowsRangeAndSpellings) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Finite values go to the nearer bound, as count 11 does to 10 and -3 to 0. Infinity depends
    // on the row: gain asks for NonFinite::kDefault and gets 0.5 rather than its upper bound 1.0,
    // while note has no such option and -infinity ends at 1.0.
    const struct {
        double gain;
        std::int32_t count;
        std::string zone;
        double note;
        double gain_held;
        std::int32_t count_held;
        std::string zone_held;
        double note_held;
    } rows[] = {
        {0.25, 4, "outer", 1.5, 0.25, 4, "outer", 1.5},
        {2.0, 11, "far", 3.0, 1.0, 10, "mid", 2.0},
        {-1.0, -3, "", 0.0, 0.0, 0, "mid", 1.0},
        {kNaN, 0, "MID", kNaN, 0.5, 0, "mid", 1.0},   // gain: the default; note: the lower bound
        {kInf, 10, "bullseye", -kInf, 0.5, 10, "bullseye", 1.0},
    };
    for (const auto& r : rows) {
        KitLab lab;
        lab.gain = r.gain;
        lab.count = r.count;
        lab.zone = r.zone;
        lab.note = r.note;
        // Above the row's limit of 5 in each pass, so the check below shows that holding reaches
        // nested members.
        lab.inner.level = 9;
        hold_fields(kKitLabFields, lab);
        EXPECT_EQ(lab.gain, r.gain_held) << r.gain;
        EXPECT_EQ(lab.count, r.count_held) << r.count;
        EXPECT_EQ(lab.zone, r.zone_held) << r.zone;
        EXPECT_EQ(lab.note, r.note_held) << r.note;
        EXPECT_EQ(lab.inner.level, 5);
        EXPECT_EQ(lab.preset_id, "calm");
    }
}

TEST(FieldTable, PutFieldsWritesEveryMemberRowAsItPrints) {
    KitLab lab;
    lab.gain = std::numeric_limits<double>::quiet_NaN();
    nlohmann::json object = nlohmann::json::object();
    put_fields(kKitLabFields, lab, object);
    // The dump's own fallback is 0.0, so the 0.5 printed for gain must come from the row's
    // kFiniteOrDefault. Keys are sorted by the JSON object, not in table order; dotted names stay
    // flat keys, and note is printed although the snapshot omits it.
    EXPECT_EQ(detail::json_dump_pretty(object, 0.0),
              "{\n  \"count\": 3,\n  \"gain\": 0.5,\n  \"inner.level\": -2,\n  \"inner.lit\": false,\n"
              "  \"note\": 1.5,\n  \"on\": true,\n  \"presetId\": \"calm\",\n  \"rgb\": 1056816,\n"
              "  \"zone\": \"mid\"\n}");
}

TEST(FieldTable, HiddenRowsStayOutOfTheDocumentButNotOutOfTheSnapshot) {
    constexpr Field<KitInner> kHiddenLevel[] = {
        field<&KitInner::lit>("lit", {}, {}, FieldPrint::kHidden),
        field<&KitInner::level>("level"),
    };
    nlohmann::json object = nlohmann::json::object();
    put_fields(kHiddenLevel, KitInner{}, object);
    EXPECT_EQ(object.dump(), "{\"level\":-2}");
    std::vector<std::uint8_t> bytes;
    write_snapshot_fields(kHiddenLevel, KitInner{}, bytes);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));  // no flag-word row: booleans unstored
}

TEST(PresetTable, RowsAreWholeRecordsAndAnUnknownIdGivesTheFirst) {
    // The result points into the table itself rather than to a copy, and ids are compared with
    // case.
    EXPECT_EQ(find_preset(kit_presets(), "loud"), &kit_presets()[1]);
    EXPECT_EQ(find_preset(kit_presets(), "LOUD"), nullptr);
    EXPECT_EQ(&preset_or_first(kit_presets(), "nope"), &kit_presets()[0]);
    EXPECT_EQ(preset_or_first(kit_presets(), ""), KitLab{});
    EXPECT_EQ(preset_or_first(kit_presets(), "loud").inner.level, 4);
    EXPECT_EQ(preset_or_first(kit_presets(), "loud").note, 1.5);  // a field a row leaves out keeps its default
    constexpr std::array<std::string_view, 2> ids{"calm", "loud"};
    constexpr std::array<std::string_view, 2> swapped{"loud", "calm"};
    // A match needs the same ids in the same order and the same number of them; a correct but
    // shorter list fails.
    EXPECT_TRUE(preset_ids_match(kit_presets(), ids));
    EXPECT_FALSE(preset_ids_match(kit_presets(), swapped));
    EXPECT_FALSE(preset_ids_match(kit_presets(), std::array<std::string_view, 1>{"calm"}));
}

TEST(PresetTable, AnIdMemberOfAnotherNameFindsTheSameRows) {
    EXPECT_EQ(find_preset(kit_presets(), "loud", &KitLab::preset_id), &kit_presets()[1]);
    EXPECT_EQ(find_preset(kit_presets(), "outer", &KitLab::zone), &kit_presets()[1]);
    // A valid zone spelling still finds nothing when no row holds it.
    EXPECT_EQ(find_preset(kit_presets(), "bullseye", &KitLab::zone), nullptr);
    EXPECT_EQ(&preset_or_first(kit_presets(), "bullseye", &KitLab::zone), &kit_presets()[0]);
}

TEST(PresetTable, RowsWithoutAnIdFollowTheIdList) {
    // Here the id's position in the list picks the row, and the rows' own preset_id is not
    // consulted. The list must therefore keep the order of the rows.
    constexpr std::array<std::string_view, 2> ids{"calm", "loud"};
    EXPECT_EQ(&preset_at_id_or_first(kit_presets(), ids, "loud"), &kit_presets()[1]);
    EXPECT_EQ(&preset_at_id_or_first(kit_presets(), ids, "calm"), &kit_presets()[0]);
    for (const std::string_view unknown : {"", "Loud", "loud ", "quiet"})
        EXPECT_EQ(&preset_at_id_or_first(kit_presets(), ids, unknown), &kit_presets()[0]) << unknown;
    constexpr std::array<std::string_view, 2> swapped{"loud", "calm"};
    EXPECT_EQ(&preset_at_id_or_first(kit_presets(), swapped, "loud"), &kit_presets()[0]);  // position, not content
}

TEST(PresetTable, AnOverlayKeepsTheListedMembersAndSetsTheRest) {
    KitLab current;  // differs from the "loud" row in every member the cases look at
    current.count = 5;
    current.zone = "bullseye";
    current.note = -4.0;
    const KitLab& loud = kit_presets()[1];
    struct Case {
        KitLab got;
        bool on;
        std::int32_t count;
        std::string zone;
        double note;
    };
    // Listed members come from current and the rest from the row. In the last case on, count and
    // note stay true, 5 and -4.0 while zone becomes "outer"; -4.0 lies outside note's table
    // limits, so overlaying does not hold ranges.
    const Case cases[] = {
        {overlay_preset(loud, current), loud.on, loud.count, loud.zone, loud.note},  // nothing kept: the row
        {overlay_preset(loud, current, &KitLab::zone), loud.on, loud.count, "bullseye", loud.note},
        {overlay_preset(loud, current, &KitLab::count, &KitLab::note, &KitLab::on), true, 5, loud.zone, -4.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.preset_id, "loud");
        EXPECT_EQ(c.got.inner, loud.inner);
        EXPECT_EQ(c.got.on, c.on);
        EXPECT_EQ(c.got.count, c.count);
        EXPECT_EQ(c.got.zone, c.zone);
        EXPECT_EQ(c.got.note, c.note);
    }
}

}  // namespace
}  // namespace quor::jov
