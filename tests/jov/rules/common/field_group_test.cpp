// A config's field rows as its lab's workspace group: group keys apart from the audit names, read rules, write
// rules that hold or normalise, result rows written and never read, rows the pull takes or leaves, the group's
// form of a record, 32-bit float members in the audit and the snapshot, enum members held as slugs, and a
// record holding a config with the values shown beside it in one group; a nested record as an object of its own
// rows, and a key its group's steps write and read.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/group_leaves.h"
#include "jov/rules/common/nested_rows.h"

namespace quor::jov {
namespace {

using nlohmann::json;

struct GroupLab {
    std::string preset_id = "calm";
    std::int32_t level = 2;
    std::int32_t size = 16;
    std::string status = "started";
    bool locked = false;
    float gain = 0.5f;
    double tilt = 0.35;
    std::uint32_t seed = 7;
    double hidden = 1.5;
    friend bool operator==(const GroupLab&, const GroupLab&) = default;
};

constexpr std::string_view kPresets[] = {"calm", "loud"};
constexpr std::string_view kStatuses[] = {"in_progress", "waiting", "settled"};
constexpr int kSizes[] = {4, 8, 16};

std::string normalise_status(std::string_view text) {
    if (text == "started") return "in_progress";
    for (const std::string_view s : kStatuses)
        if (s == text) return std::string(text);
    return "waiting";
}
constexpr std::int32_t normalise_size(std::int32_t n) { return n == 4 || n == 8 || n == 16 ? n : 8; }

inline constexpr Field<GroupLab> kGroupLabFields[] = {
    field<&GroupLab::preset_id>("presetId").in_group("labPreset", word(kPresets)).taken_by_preset().in_payload(),
    field<&GroupLab::level>("level", limits(0, 7))
        .in_group("labLevel", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Level", "Seviye", 0, 7)),
    field<&GroupLab::size>("size").in_group("labSize", truncated_choice(kSizes), written_through(&normalise_size)),
    field<&GroupLab::status>("status")
        .in_group("labStatus", word(kStatuses), written_through(&normalise_status))
        .in_payload(),
    field<&GroupLab::locked>("locked").in_group("labLocked", on_off()).not_kept("the lab's own lock"),
    field<&GroupLab::gain>("gain", limits(0.0, 1.0)).in_group("labGain", fraction(0.0f, 1.0f)),
    field<&GroupLab::tilt>("tilt").in_group("labTilt", signed_fraction(-1.0f, 1.0f)),
    field<&GroupLab::seed>("seed").in_group("labSeed", seed()),
    field<&GroupLab::hidden>("hidden", limits(1.0, 2.0)),
    result_row<GroupLab>("labLoud", [](const GroupLab& l) -> GroupValue { return l.level > 5; }),
};

json written(const GroupLab& lab) {
    json group = json::object();
    write_group_fields(kGroupLabFields, lab, group);
    return group;
}

TEST(FieldGroup, TheWriterPutsEachGroupRowUnderItsKeyThroughItsWriteRule) {
    GroupLab lab;
    lab.level = 9;
    lab.size = 12;
    lab.gain = std::numeric_limits<float>::quiet_NaN();
    lab.seed = 9;
    const json expected = {{"labGain", 0.0},   {"labLevel", 7},       {"labLocked", false},
                           {"labLoud", true},  {"labPreset", "calm"}, {"labSeed", 9u},
                           {"labSize", 8},     {"labStatus", "in_progress"},
                           {"labTilt", static_cast<double>(0.35f)}};  // a double under a float rule: a float
    EXPECT_EQ(written(lab), expected);
    EXPECT_EQ(written(lab).dump(), expected.dump());
    lab.level = -3;
    lab.tilt = std::numeric_limits<double>::infinity();
    lab.status = "lost";
    const json again = written(lab);
    EXPECT_EQ(again["labLevel"], 0);
    EXPECT_EQ(again["labLoud"], false);
    EXPECT_EQ(again["labTilt"], 1.0);  // +inf to the bound of its sign
    EXPECT_EQ(again["labStatus"], "waiting");
}

TEST(FieldGroup, TheReaderTakesEachRowByItsRuleAndNeverAResult) {
    const struct {
        const char* key;
        const char* value;
        GroupLab expected;
    } cases[] = {
        {"labPreset", "\"loud\"", [] { GroupLab l; l.preset_id = "loud"; return l; }()},
        {"labPreset", "\"Loud\"", GroupLab{}},
        {"labLevel", "12.9", [] { GroupLab l; l.level = 7; return l; }()},
        {"labSize", "8.0", [] { GroupLab l; l.size = 8; return l; }()},
        {"labSize", "12", GroupLab{}},
        {"labStatus", "\"started\"", GroupLab{}},  // the group holds normalised words only
        {"labStatus", "\"settled\"", [] { GroupLab l; l.status = "settled"; return l; }()},
        {"labLocked", "1", GroupLab{}},
        {"labGain", "1e39", [] { GroupLab l; l.gain = 0.0f; return l; }()},
        {"labTilt", "-0.25", [] { GroupLab l; l.tilt = static_cast<double>(-0.25f); return l; }()},
        {"labSeed", "0", [] { GroupLab l; l.seed = 1; return l; }()},
        {"labLoud", "true", GroupLab{}},
        {"hidden", "1.75", GroupLab{}},
    };
    for (const auto& c : cases) {
        GroupLab lab;
        read_group_fields(kGroupLabFields, json{{c.key, json::parse(c.value)}}, lab);
        EXPECT_EQ(lab, c.expected) << c.key << " given " << c.value;
    }
}

TEST(FieldGroup, TheGroupFormIsWhatAReaderOfTheWrittenGroupStores) {
    GroupLab odd;
    odd.level = 40;
    odd.size = 5;
    odd.status = "finished";
    odd.gain = -std::numeric_limits<float>::infinity();
    odd.tilt = 0.1;
    odd.hidden = 9.0;  // not in the group: kept
    for (const GroupLab& lab : {GroupLab{}, odd}) {
        GroupLab read = lab;
        read_group_fields(kGroupLabFields, written(lab), read);
        EXPECT_EQ(group_form(kGroupLabFields, lab), read);
        EXPECT_EQ(written(group_form(kGroupLabFields, lab)), written(lab));
    }
    const GroupLab held = group_form(kGroupLabFields, odd);
    EXPECT_EQ(held.level, 7);
    EXPECT_EQ(held.size, 8);
    EXPECT_EQ(held.status, "waiting");
    EXPECT_EQ(held.gain, 0.0f);
    EXPECT_EQ(held.tilt, static_cast<double>(0.1f));
    EXPECT_EQ(held.hidden, 9.0);
}

TEST(FieldGroup, ThePullTakesTheTakenRowsAndNamesThePresetApart) {
    GroupLab record;
    record.preset_id = "loud";
    record.level = 5;
    record.size = 4;
    record.status = "settled";
    record.locked = true;
    record.gain = 0.25f;
    record.tilt = -0.5;
    record.seed = 99;
    record.hidden = 1.25;
    GroupLab config;
    take_group_fields(kGroupLabFields, record, config);
    GroupLab expected = record;
    expected.preset_id = "calm";  // the preset step's
    expected.locked = false;      // not taken
    expected.hidden = 1.5;        // not in the group
    EXPECT_EQ(config, expected);
    const std::string* preset = group_preset(kGroupLabFields, record);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(*preset, "loud");
    std::vector<std::string_view> taken;
    for (const auto& row : kGroupLabFields)
        if (taken_back(row)) taken.push_back(row.group.key);
    EXPECT_EQ(taken, (std::vector<std::string_view>{"labLevel", "labSize", "labStatus", "labGain", "labTilt", "labSeed"}));
}

// Every row says what a pull and a push give back of it: the rows the pull takes (and the preset) as read, the lab's
// own lock not kept and why, the result as computed; a row a step of the pull takes, or one derived from another
// group, names the step or the source, and only a derived row is still taken by the table.
TEST(FieldGroup, EveryRowSaysHowItComesBack) {
    struct Back {
        std::string_view key;
        ComesBack how;
        std::string_view from;
    };
    const Back expected[] = {
        {"labPreset", ComesBack::kTaken, ""},   {"labLevel", ComesBack::kTaken, ""},
        {"labSize", ComesBack::kTaken, ""},     {"labStatus", ComesBack::kTaken, ""},
        {"labLocked", ComesBack::kNotKept, "the lab's own lock"},
        {"labGain", ComesBack::kTaken, ""},     {"labTilt", ComesBack::kTaken, ""},
        {"labSeed", ComesBack::kTaken, ""},     {"labLoud", ComesBack::kComputed, ""},
    };
    std::size_t i = 0;
    for (const auto& row : kGroupLabFields) {
        if (!is_group_row(row)) continue;
        ASSERT_LT(i, std::size(expected));
        SCOPED_TRACE(std::string(row.group.key));
        EXPECT_EQ(row.group.key, expected[i].key);
        EXPECT_EQ(row.group.back.how, expected[i].how);
        EXPECT_EQ(row.group.back.from, expected[i].from);
        EXPECT_EQ(taken_back(row), expected[i].how == ComesBack::kTaken && row.group.pull == GroupPull::kTaken);
        ++i;
    }
    EXPECT_EQ(i, std::size(expected));

    constexpr Field<GroupLab> stepped =
        field<&GroupLab::gain>("gain").in_group("labGain", fraction(0.0f, 1.0f)).taken_by_step("the gain step");
    EXPECT_EQ(stepped.group.back.how, ComesBack::kTaken);
    EXPECT_EQ(stepped.group.back.from, "the gain step");
    EXPECT_FALSE(taken_back(stepped));
    constexpr Field<GroupLab> derived =
        field<&GroupLab::gain>("gain").in_group("labGain", fraction(0.0f, 1.0f)).derived_from("stadiumEnvironment");
    EXPECT_EQ(derived.group.back.how, ComesBack::kDerived);
    EXPECT_EQ(derived.group.back.from, "stadiumEnvironment");
    EXPECT_TRUE(taken_back(derived));
}

TEST(FieldGroup, PayloadRowsAndHintsAreTheRowsOwn) {
    GroupLab lab;
    lab.level = 11;
    lab.status = "started";
    std::vector<std::pair<std::string_view, GroupValue>> payload;
    for (const auto& row : kGroupLabFields)
        if (row.group.payload) payload.emplace_back(row.group.key, group_value(row, lab));
    ASSERT_EQ(payload.size(), 3u);
    EXPECT_EQ(payload[0].second, GroupValue{std::string("calm")});
    EXPECT_EQ(payload[1].second, GroupValue{std::int64_t{7}});
    EXPECT_EQ(payload[2].second, GroupValue{std::string("in_progress")});
    const EditorHint& hint = row_named(kGroupLabFields, "level").hint;
    EXPECT_EQ(hint.widget, EditorWidget::kSlider);
    EXPECT_EQ(hint.en, "Level");
    EXPECT_EQ(hint.tr, "Seviye");
    EXPECT_EQ(hint.hi, 7.0);
    EXPECT_EQ(hint.format, "%d");
    EXPECT_EQ(row_named(kGroupLabFields, "presetId").hint.widget, EditorWidget::kNone);
    EXPECT_EQ(row_named(kGroupLabFields, "level").group.read.hi, 7.0);  // the bounds came from the row's limits
}

// A key-like word is taken whole when every byte is a letter, digit, "-" or "_" and it fits; anything else is
// refused, never cut.
TEST(FieldGroup, AnIdentifierWordIsTakenWholeOrNotAtAll) {
    struct Keyed {
        std::string key = "start";
    };
    static constexpr Field<Keyed> kKeyedFields[] = {
        field<&Keyed::key>("key").in_group("labKey", identifier_word(8)),
    };
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"\"ball_2-x\"", "ball_2-x"}, {"\"ABCDEFGH\"", "ABCDEFGH"}, {"\"ABCDEFGHI\"", "start"},
        {"\"\"", "start"},            {"\"a b\"", "start"},         {"\"k\u00e9y\"", "start"},
        {"\"a.b\"", "start"},         {"7", "start"},                {"null", "start"},
    };
    for (const auto& c : cases) {
        Keyed keyed;
        read_group_fields(kKeyedFields, json{{"labKey", json::parse(c.value)}}, keyed);
        EXPECT_EQ(keyed.key, c.expected) << c.value;
    }
}

// An enum member is held in the group as the slug at its enumerator's place: read back from a listed slug only,
// written as the first slug for an enumerator past the list, and taken and compared by the pull as itself.
TEST(FieldGroup, AnEnumIsWrittenAsItsSlugAndReadBackFromIt) {
    enum class Shape : std::uint8_t { Round = 0, Flat = 1, Wedge = 2 };
    struct Shaped {
        Shape shape = Shape::Flat;
        std::string name = "x";
    };
    static constexpr std::string_view kShapeSlugs[] = {"round", "flat", "wedge"};
    static constexpr Field<Shaped> kShapedFields[] = {
        field<&Shaped::shape>("shape").in_group("labShape", slug_of(kShapeSlugs)),
        field<&Shaped::name>("name").in_group("labName", whole_text(1, 4)),
    };
    const struct {
        const char* value;
        Shape expected;
    } reads[] = {
        {"\"round\"", Shape::Round}, {"\"wedge\"", Shape::Wedge}, {"\"flat\"", Shape::Flat},
        {"\"Wedge\"", Shape::Flat},  {"\"wedge \"", Shape::Flat}, {"\"\"", Shape::Flat},
        {"2", Shape::Flat},           {"true", Shape::Flat},       {"null", Shape::Flat},
    };
    for (const auto& r : reads) {
        Shaped shaped;
        read_group_fields(kShapedFields, json{{"labShape", json::parse(r.value)}}, shaped);
        EXPECT_EQ(shaped.shape, r.expected) << r.value;
    }
    const struct {
        Shape shape;
        const char* written;
        Shape held;
    } writes[] = {
        {Shape::Round, R"({"labName":"x","labShape":"round"})", Shape::Round},
        {Shape::Wedge, R"({"labName":"x","labShape":"wedge"})", Shape::Wedge},
        {static_cast<Shape>(3), R"({"labName":"x","labShape":"round"})", Shape::Round},
        {static_cast<Shape>(200), R"({"labName":"x","labShape":"round"})", Shape::Round},
    };
    for (const auto& w : writes) {
        Shaped shaped;
        shaped.shape = w.shape;
        json group = json::object();
        write_group_fields(kShapedFields, shaped, group);
        EXPECT_EQ(group.dump(), w.written) << static_cast<int>(w.shape);
        EXPECT_EQ(group_value(row_named(kShapedFields, "shape"), shaped), GroupValue{std::string(group["labShape"])});
        EXPECT_EQ(group_form(kShapedFields, shaped).shape, w.held) << static_cast<int>(w.shape);
        Shaped read;
        read_group_fields(kShapedFields, group, read);
        EXPECT_EQ(read.shape, w.held) << static_cast<int>(w.shape);
    }
    // The pull takes the enumerator over; two records compare by it.
    constexpr const Field<Shaped>& shape = row_named(kShapedFields, "shape");
    constexpr const Field<Shaped>& name = row_named(kShapedFields, "name");
    Shaped record, config;
    record.shape = Shape::Wedge;
    EXPECT_FALSE(equal_values(field_value(shape, record), field_value(shape, config)));
    take_group_fields(kShapedFields, record, config);
    EXPECT_EQ(config.shape, Shape::Wedge);
    EXPECT_TRUE(equal_values(field_value(shape, record), field_value(shape, config)));
    EXPECT_FALSE(equal_values(field_value(shape, record), field_value(name, config)));
    EXPECT_EQ(shape.group.read.kind, ReadRule::kSlug);
}

TEST(FieldGroup, FloatMembersPrintWidenedHoldToTheirRangeAndSnapshotAsF64) {
    GroupLab lab;
    lab.gain = 0.1f;
    json audit = json::object();
    put_fields(kGroupLabFields, lab, audit);
    EXPECT_EQ(audit["gain"].dump(), "0.10000000149011612");
    EXPECT_FALSE(audit.contains("labLoud"));  // a result row is the group's only

    lab.gain = 3.0f;
    hold_fields(kGroupLabFields, lab);
    EXPECT_EQ(lab.gain, 1.0f);
    lab.gain = std::numeric_limits<float>::quiet_NaN();
    hold_fields(kGroupLabFields, lab);
    EXPECT_EQ(lab.gain, 0.0f);

    lab.gain = 0.75f;
    std::vector<std::uint8_t> bytes;
    write_snapshot_fields(kGroupLabFields, lab, bytes);
    GroupLab back;
    std::size_t pos = 0;
    ASSERT_TRUE(read_snapshot_fields(kGroupLabFields, bytes.data(), bytes.size(), pos, back));
    EXPECT_EQ(pos, bytes.size());
    EXPECT_EQ(back.gain, 0.75f);

    // A stored double beyond the float range is refused.
    GroupLab wide = lab;
    wide.gain = 0.0f;
    std::vector<std::uint8_t> huge;
    write_snapshot_fields(kGroupLabFields, wide, huge);
    // gain is the sixth stored field: text, three int32, (no flag word: booleans not stored), then gain.
    const std::size_t gain_at = 4 + lab.preset_id.size() + 4 + 4 + 4 + lab.status.size();
    const double too_big = 1e39;
    std::uint64_t raw = 0;
    std::memcpy(&raw, &too_big, sizeof raw);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(huge[gain_at + i], 0u);  // the stored 0.0 is found where it is overwritten
        huge[gain_at + i] = static_cast<std::uint8_t>(raw >> (8 * i));
    }
    pos = 0;
    EXPECT_FALSE(read_snapshot_fields(kGroupLabFields, huge.data(), huge.size(), pos, back));
}

// What a lab shows beside its config: written and read with the config's rows in one group, never taken back.
struct GroupLabShown {
    std::int32_t violations = 0;
    std::string verdict = "clean";
    friend bool operator==(const GroupLabShown&, const GroupLabShown&) = default;
};
constexpr std::string_view kVerdicts[] = {"clean", "violated"};
inline constexpr Field<GroupLabShown> kGroupLabShownFields[] = {
    field<&GroupLabShown::violations>("violations")
        .in_group("labViolations", truncated(0, 9), held_to_range())
        .computed(),
    field<&GroupLabShown::verdict>("verdict").in_group("labVerdict", word(kVerdicts)).computed(),
};

TEST(FieldGroup, AConfigAndItsShownValuesShareOneGroupEachThroughItsOwnRows) {
    ConfigAndShown<GroupLab, GroupLabShown> record;
    record.config.level = 9;
    record.config.status = "started";
    record.shown.violations = 12;
    record.shown.verdict = "violated";
    json group = json::object();
    write_group_fields(kGroupLabFields, kGroupLabShownFields, record, group);
    json expected = written(record.config);
    expected["labViolations"] = 9;
    expected["labVerdict"] = "violated";
    EXPECT_EQ(group, expected);

    // Read back, each part takes its own keys by its own rules; the group form is both parts' group forms.
    ConfigAndShown<GroupLab, GroupLabShown> back;
    read_group_fields(kGroupLabFields, kGroupLabShownFields, group, back);
    const ConfigAndShown<GroupLab, GroupLabShown> held = group_form(kGroupLabFields, kGroupLabShownFields, record);
    EXPECT_EQ(back, held);
    EXPECT_EQ(held.config, group_form(kGroupLabFields, record.config));
    EXPECT_EQ(held.shown.violations, 9);
    EXPECT_EQ(held.config.level, 7);

    // A shown value outside its rules leaves the record's value; no shown row is taken back.
    ConfigAndShown<GroupLab, GroupLabShown> kept = back;
    read_group_fields(kGroupLabFields, kGroupLabShownFields, json{{"labVerdict", "unknown"}, {"labViolations", "3"}},
                      kept);
    EXPECT_EQ(kept, back);
    for (const Field<GroupLabShown>& row : kGroupLabShownFields) EXPECT_FALSE(taken_back(row)) << row.name;
}

// Whole numbers the group holds for members of another type: an unsigned mask and a double of milliseconds, both
// read cut toward zero and held to their range, the double written as the whole number it holds.
struct WholeLab {
    std::uint32_t mask = 31;
    double frame_ms = 16.7;
    double speed = 1.0;
    friend bool operator==(const WholeLab&, const WholeLab&) = default;
};

bool is_speed_percent(int pct) { return pct == 25 || pct == 50 || pct == 100 || pct == 150; }

inline constexpr Field<WholeLab> kWholeLabFields[] = {
    field<&WholeLab::mask>("mask").in_group("labMask", truncated_unsigned(0, 63)),
    field<&WholeLab::frame_ms>("frameMs").in_group("labFrameMs", truncated_double(0, 50), held_to_range()),
    field<&WholeLab::speed>("speed").in_group("labSpeedPct", percent_if(&is_speed_percent)),
};

TEST(FieldGroup, WholeNumberRulesReadAndWriteUnsignedAndDoubleMembers) {
    const struct {
        const char* key;
        const char* value;
        std::uint32_t mask;
        double frame_ms;
    } reads[] = {
        {"labMask", "12", 12u, 16.7},     {"labMask", "4.9", 4u, 16.7},    {"labMask", "-5", 0u, 16.7},
        {"labMask", "64", 63u, 16.7},     {"labMask", "1e12", 63u, 16.7},  {"labMask", "\"7\"", 31u, 16.7},
        {"labFrameMs", "16.9", 31u, 16.0}, {"labFrameMs", "-2.5", 31u, 0.0}, {"labFrameMs", "99", 31u, 50.0},
        {"labFrameMs", "true", 31u, 16.7},
    };
    for (const auto& r : reads) {
        WholeLab lab;
        read_group_fields(kWholeLabFields, json{{r.key, json::parse(r.value)}}, lab);
        EXPECT_EQ(lab.mask, r.mask) << r.key << " given " << r.value;
        EXPECT_EQ(lab.frame_ms, r.frame_ms) << r.key << " given " << r.value;
        EXPECT_EQ(lab.speed, 1.0) << r.key << " given " << r.value;
    }
    // A percent is taken as a hundredth when the check accepts it, else left as it was.
    const struct {
        const char* value;
        double speed;
    } percents[] = {{"50", 0.5}, {"150.9", 1.5}, {"25", 0.25}, {"75", 1.0}, {"-50", 1.0}, {"\"50\"", 1.0}};
    for (const auto& p : percents) {
        WholeLab lab;
        read_group_fields(kWholeLabFields, json{{"labSpeedPct", json::parse(p.value)}}, lab);
        EXPECT_EQ(lab.speed, p.speed) << p.value;
    }
    const struct {
        std::uint32_t mask;
        double frame_ms;
        double speed;
        const char* written;
    } writes[] = {
        {31u, 16.7, 1.0, R"({"labFrameMs":16,"labMask":31,"labSpeedPct":100})"},
        // the mask as held, the frame held to its range, the percent rounded half up
        {4000000000u, -0.5, 0.254, R"({"labFrameMs":0,"labMask":4000000000,"labSpeedPct":25})"},
        {0u, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
         R"({"labFrameMs":0,"labMask":0,"labSpeedPct":0})"},
        {0u, 1e300, 1e300, R"({"labFrameMs":50,"labMask":0,"labSpeedPct":2147483647})"},
    };
    for (const auto& w : writes) {
        WholeLab lab{w.mask, w.frame_ms, w.speed};
        json group = json::object();
        write_group_fields(kWholeLabFields, lab, group);
        EXPECT_EQ(group.dump(), w.written);
        WholeLab read;
        read_group_fields(kWholeLabFields, group, read);
        EXPECT_EQ(group_form(kWholeLabFields, lab).frame_ms, read.frame_ms);  // the form a reader stores
    }
}

// An integer's low 32 bits as signed, through a map: a side sign (negative: -1, else 1) and the bits as they are.
struct BitsLab {
    std::int32_t side = 9;
    std::int32_t bits = 9;
    friend bool operator==(const BitsLab&, const BitsLab&) = default;
};

int sign_of(int n) { return n < 0 ? -1 : 1; }
int as_is(int n) { return n; }

inline constexpr Field<BitsLab> kBitsLabFields[] = {
    field<&BitsLab::side>("side").in_group("labSide", low_bits_through(&sign_of)),
    field<&BitsLab::bits>("bits").in_group("labBits", low_bits_through(&as_is)),
};

TEST(FieldGroup, LowBitsThroughTakesOnlyIntegersAndMapsTheirLow32BitsAsSigned) {
    const struct {
        const char* value;
        std::int32_t side;
        std::int32_t bits;
    } cases[] = {
        {"-7", -1, -7},
        {"0", 1, 0},
        {"5", 1, 5},
        {"2147483647", 1, 2147483647},
        {"2147483648", -1, std::numeric_limits<std::int32_t>::min()},
        {"4294967295", -1, -1},
        {"4294967296", 1, 0},
        {"18446744073709551615", -1, -1},
        {"-4294967297", -1, -1},
        {"-9223372036854775808", 1, 0},
        // not an integer as written: left as it was
        {"-1.0", 9, 9},
        {"1e2", 9, 9},
        {"\"-1\"", 9, 9},
        {"true", 9, 9},
        {"null", 9, 9},
    };
    for (const auto& c : cases) {
        BitsLab lab;
        read_group_fields(kBitsLabFields, json{{"labSide", json::parse(c.value)}, {"labBits", json::parse(c.value)}},
                          lab);
        EXPECT_EQ(lab.side, c.side) << c.value;
        EXPECT_EQ(lab.bits, c.bits) << c.value;
    }
    // Written as held, whatever the map would make of it.
    json group = json::object();
    write_group_fields(kBitsLabFields, BitsLab{}, group);
    EXPECT_EQ(group.dump(), R"({"labBits":9,"labSide":9})");
}

// Members the group holds in another form: a height written as the floor nearest to it (a double normaliser under a
// float rule), a margin in metres held as whole centimetres (a scaled rule) and a grade letter held as a one-byte
// text through its normaliser (a char member).
struct FormLab {
    double floor_y = 5.0;
    double margin_m = 0.23;
    char grade = 'b';
    friend bool operator==(const FormLab&, const FormLab&) = default;
};

double nearest_of_three(double y) { return !(y >= 2.0) ? 0.0 : (y < 6.0 ? 4.0 : 8.0); }
constexpr std::int32_t upper_grade(std::int32_t c) {
    return c >= 'a' && c <= 'e' ? c - 'a' + 'A' : (c >= 'A' && c <= 'E' ? c : 'C');
}

inline constexpr Field<FormLab> kFormLabFields[] = {
    field<&FormLab::floor_y>("floorY").in_group("labFloorY", fraction(0.0f, 8.0f), written_through(&nearest_of_three)),
    field<&FormLab::margin_m>("marginM").in_group("labMarginCm", whole_scaled(-200, 500, 100.0)),
    field<&FormLab::grade>("grade").in_group("labGrade", letter_within('A', 'E'), written_through(&upper_grade)),
};

TEST(FieldGroup, NormalisedDoublesScaledWholeNumbersAndLettersKeepTheirGroupForm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        FormLab lab;
        const char* written;
    } writes[] = {
        {{5.0, 0.23, 'b'}, R"({"labFloorY":4.0,"labGrade":"B","labMarginCm":23})"},
        // halves away from zero; a margin beyond the read range is written as held
        {{1.9, -0.125, 'E'}, R"({"labFloorY":0.0,"labGrade":"E","labMarginCm":-13})"},
        {{7.5, 9.0, 'A'}, R"({"labFloorY":8.0,"labGrade":"A","labMarginCm":900})"},
        {{nan, nan, 'z'}, R"({"labFloorY":0.0,"labGrade":"C","labMarginCm":0})"},
        {{1e300, 1e300, '\0'}, R"({"labFloorY":8.0,"labGrade":"C","labMarginCm":2147483647})"},
    };
    for (const auto& w : writes) {
        json group = json::object();
        write_group_fields(kFormLabFields, w.lab, group);
        EXPECT_EQ(group.dump(), w.written);
        FormLab read{};
        read_group_fields(kFormLabFields, group, read);
        const FormLab held = group_form(kFormLabFields, w.lab);
        EXPECT_EQ(held.floor_y, read.floor_y) << w.written;  // the form a reader of the written group stores
        EXPECT_EQ(held.grade, read.grade) << w.written;
        if (std::abs(held.margin_m) <= 5.0) {  // a margin within the read range reads back as held
            EXPECT_EQ(held.margin_m, read.margin_m) << w.written;
        }
    }
    EXPECT_EQ(group_form(kFormLabFields, FormLab{}), (FormLab{4.0, 0.23, 'B'}));

    const struct {
        const char* key;
        const char* value;
        FormLab lab;
    } reads[] = {
        {"labFloorY", "3.3", {static_cast<double>(3.3f), 0.23, 'b'}},  // read as given, a float widened
        {"labFloorY", "9", {8.0, 0.23, 'b'}},
        {"labMarginCm", "23", {5.0, 0.23, 'b'}},
        {"labMarginCm", "-250", {5.0, -2.0, 'b'}},
        {"labMarginCm", "12.9", {5.0, 0.12, 'b'}},
        {"labMarginCm", "\"5\"", {5.0, 0.23, 'b'}},
        {"labGrade", "\"D\"", {5.0, 0.23, 'D'}},
        {"labGrade", "\"d\"", {5.0, 0.23, 'b'}},
        {"labGrade", "\"DE\"", {5.0, 0.23, 'b'}},
        {"labGrade", "\"F\"", {5.0, 0.23, 'b'}},
        {"labGrade", "68", {5.0, 0.23, 'b'}},
    };
    for (const auto& r : reads) {
        FormLab lab;
        read_group_fields(kFormLabFields, json{{r.key, json::parse(r.value)}}, lab);
        EXPECT_EQ(lab, r.lab) << r.key << " given " << r.value;
    }

    // A char prints as its one-byte text and is stored as its one byte.
    json audit = json::object();
    put_fields(kFormLabFields, FormLab{}, audit);
    EXPECT_EQ(audit.dump(), R"({"floorY":5.0,"grade":"b","marginM":0.23})");
    std::vector<std::uint8_t> bytes;
    write_snapshot_fields(kFormLabFields, FormLab{}, bytes);
    ASSERT_EQ(bytes.size(), 17u);
    EXPECT_EQ(bytes.back(), static_cast<std::uint8_t>('b'));
    FormLab back{0.0, 0.0, 'x'};
    std::size_t pos = 0;
    ASSERT_TRUE(read_snapshot_fields(kFormLabFields, bytes.data(), bytes.size(), pos, back));
    EXPECT_EQ(back, FormLab{});
    pos = 0;
    EXPECT_FALSE(read_snapshot_fields(kFormLabFields, bytes.data(), bytes.size() - 1, pos, back));
}

struct PadRumble {
    bool on = true;
    float strength = 0.8f;
    friend bool operator==(const PadRumble&, const PadRumble&) = default;
};
struct Pad {
    std::string layout = "classic";
    PadRumble rumble;
    std::vector<std::string> macros;  // a list: the group's steps keep it
    friend bool operator==(const Pad&, const Pad&) = default;
};
constexpr std::string_view kLayouts[] = {"classic", "swap"};
constexpr Field<PadRumble> kRumbleFields[] = {
    field<&PadRumble::on>("on").in_group(on_off()).in_payload(),
    field<&PadRumble::strength>("strength").in_group(fraction(0.0f, 1.0f)),
};
constexpr Field<Pad> kPadFields[] = {
    field<&Pad::layout>("layout").in_group(word(kLayouts)).in_payload(),
    nested<&Pad::rumble, kRumbleFields>("rumble").in_payload(),
    step_row<Pad>("macros"),
};

// A nested row writes, reads and holds its record as an object of its own rows, carries only its payload rows in the
// payload and lists its leaves as "rumble.on"; a step row's key is listed and left to the group's steps, and neither
// is ever taken into a config on its own.
TEST(FieldGroup, ANestedRowIsAnObjectOfItsOwnRowsAndAStepRowOnlyAKey) {
    Pad pad;
    pad.rumble.strength = std::numeric_limits<float>::quiet_NaN();
    pad.macros = {"dash"};
    json group = json::object();
    write_group_fields(kPadFields, pad, group);
    EXPECT_EQ(group.dump(), R"({"layout":"classic","rumble":{"on":true,"strength":0.0}})");
    json payload = json::object();
    write_payload_fields(kPadFields, pad, payload);
    EXPECT_EQ(payload.dump(), R"({"layout":"classic","rumble":{"on":true}})");

    Pad read;
    read_group_fields(kPadFields, json::parse(R"({"layout":"swap","rumble":{"on":false,"strength":9},"macros":[1]})"),
                      read);
    EXPECT_EQ(read.layout, "swap");
    EXPECT_FALSE(read.rumble.on);
    EXPECT_EQ(read.rumble.strength, 1.0f);
    EXPECT_TRUE(read.macros.empty());
    Pad kept;
    read_group_fields(kPadFields, json::parse(R"({"rumble":7})"), kept);  // not an object: the record stays
    EXPECT_EQ(kept, Pad{});
    EXPECT_EQ(group_form(kPadFields, pad).rumble.strength, 0.0f);

    std::vector<GroupLeaf> leaves;
    add_group_leaves(kPadFields, leaves);
    std::vector<std::string> paths;
    for (const GroupLeaf& l : leaves) paths.push_back(l.path());
    EXPECT_EQ(paths, (std::vector<std::string>{"layout", "rumble.on", "rumble.strength", "macros"}));
    EXPECT_EQ(leaves[3].read.kind, ReadRule::kByGroup);
    EXPECT_TRUE(is_step_row(row_named(kPadFields, "macros")));
    EXPECT_FALSE(is_step_row(row_named(kPadFields, "rumble")));
    EXPECT_FALSE(taken_back(row_named(kPadFields, "rumble")));
    EXPECT_FALSE(taken_back(row_named(kPadFields, "macros")));
}

}  // namespace
}  // namespace quor::jov
