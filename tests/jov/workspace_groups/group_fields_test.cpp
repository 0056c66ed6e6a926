// Field rows of a workspace group: one table drives both the writer and the reader, with start and finish
// steps around the rows and the number rules the groups keep (low-32-bit integers, unsigned choices).
#include "jov/workspace_groups/group_fields.h"
#include "tests/jov/workspace_groups/json_text.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quor::jov::detail {
namespace {

using nlohmann::json;

struct Probe {
    std::string name = "keep";
    std::string code = "ABC";
    bool on = false;
    int level = 5;
    int wrapped_level = 5;
    int stepped_level = 5;
    int version = 1;
    int schema = 3;
    float gain = 0.5f;
    float tilt = 0.0f;
    std::uint32_t fps = 60;
    std::uint32_t shirt = 9;
    std::uint32_t seed = 7;
    int finished = 0;  ///< set by the finish step from the key "late"
    int started = 0;   ///< the start step's mark, seen by the finish step

    bool operator==(const Probe&) const = default;
};

bool is_word(std::string_view text) { return text == "alpha" || text == "beta"; }
std::string upper_or_empty(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c >= 'a' && c <= 'z')
            out.push_back(static_cast<char>(c - 'a' + 'A'));
        else if (c >= 'A' && c <= 'Z')
            out.push_back(c);
    return out;
}
constexpr int kFps[] = {30, 60, 120};

constexpr Field<Probe> kProbeFields[] = {
    jov::field<&Probe::name>("name").in_group(word(&is_word)),
    jov::field<&Probe::code>("code").in_group(text_through(&upper_or_empty)),
    jov::field<&Probe::on>("on").in_group(on_off()),
    jov::field<&Probe::level>("level").in_group(truncated(0, 10)),
    jov::field<&Probe::wrapped_level>("wrappedLevel").in_group(wrapped(-10, 10)),
    jov::field<&Probe::stepped_level>("steppedLevel").in_group(step(-10, 10)),
    jov::field<&Probe::version>("version").in_group(truncated_through(&one_or_two)),
    jov::field<&Probe::schema>("schema").in_group(fixed(5)),
    jov::field<&Probe::gain>("gain").in_group(fraction(0.25f, 1.0f)),
    jov::field<&Probe::tilt>("tilt").in_group(signed_fraction(-2.0f, 2.0f)),
    jov::field<&Probe::fps>("fps").in_group(unsigned_choice(kFps, 120)),
    jov::field<&Probe::shirt>("shirt").in_group(unsigned_range(1, 99)),
    jov::field<&Probe::seed>("seed").in_group(seed()),
    jov::field<&Probe::finished>("late").in_group(read_by_group<int>()),
};

void mark_start(const json&, Probe& p) { p.started = 1; }
void finish_late(const json& g, Probe& p) {
    if (const auto it = g.find("late"); it != g.end() && it->is_number_integer()) p.finished = it->get<int>() + p.started;
}

struct Holder {
    Probe first;
    Probe second;
};

constexpr GroupEntry<Holder> kHolderGroups[] = {
    group<&Holder::first, kProbeFields, &finish_late, &mark_start>("first"),
    group<&Holder::second, kProbeFields, &finish_late, &mark_start>("second"),
};

/// The probe as the first group reads it from the group's text.
Probe read_probe(const json& group, Probe p = Probe{}) {
    Holder h;
    h.first = p;
    kHolderGroups[0].read(group, h);
    return h.first;
}
Probe read_probe(const char* group_text) { return read_probe(group_test::parse(group_text)); }

TEST(GroupFields, WriterPutsEveryRowUnderItsKeyAndNonFiniteFloatsAsTheirReadValue) {
    Probe p;
    p.name = "beta";
    p.gain = std::numeric_limits<float>::quiet_NaN();
    p.tilt = std::numeric_limits<float>::infinity();
    json g = json::object();
    write_group_fields(kProbeFields, p, g);
    EXPECT_EQ(g.size(), 14u);
    EXPECT_EQ(g["name"], "beta");
    EXPECT_EQ(g["gain"].get<double>(), 0.25);  // NaN is read as the lower bound
    EXPECT_EQ(g["tilt"].get<double>(), 2.0);   // +inf is read as the upper bound
    EXPECT_TRUE(g["fps"].is_number_unsigned());
    EXPECT_EQ(g["schema"], 3);  // written as held, read as 5
    EXPECT_EQ(g["late"], 0);

    // What the writer puts, the reader takes back (the fixed row aside).
    Probe alpha;
    alpha.name = "alpha";
    const Probe back = read_probe(g, alpha);
    EXPECT_EQ(back.name, "beta");
    EXPECT_EQ(back.code, "ABC");
    EXPECT_EQ(back.gain, 0.25f);
    EXPECT_EQ(back.tilt, 2.0f);
    EXPECT_EQ(back.schema, 5);
    EXPECT_EQ(back.finished, 1);  // the finish step ran after the start step
}

struct ReadCase {
    const char* group;
    Probe expected;
};

Probe with(auto change) {
    Probe p;
    p.started = 1;
    p.schema = 5;
    change(p);
    return p;
}

TEST(GroupFields, EachRuleTakesOnlyWhatItAccepts) {
    const ReadCase cases[] = {
        {R"({})", with([](Probe&) {})},
        {R"({"name": "beta", "on": true})", with([](Probe& p) {
             p.name = "beta";
             p.on = true;
         })},
        {R"({"name": "gamma", "on": 1})", with([](Probe&) {})},
        {R"({"code": "x1y"})", with([](Probe& p) { p.code = "XY"; })},
        {R"({"code": "123"})", with([](Probe&) {})},  // an empty result keeps the text
        {R"({"level": 7.9})", with([](Probe& p) { p.level = 7; })},
        {R"({"level": -1e300})", with([](Probe& p) { p.level = 0; })},
        {R"({"wrappedLevel": 4294967295})", with([](Probe& p) { p.wrapped_level = -1; })},
        {R"({"wrappedLevel": 4294967303})", with([](Probe& p) { p.wrapped_level = 7; })},
        {R"({"steppedLevel": 2.5})", with([](Probe& p) { p.stepped_level = 3; })},
        {R"({"steppedLevel": 4294967298.4})", with([](Probe& p) { p.stepped_level = 2; })},
        {R"({"version": 9})", with([](Probe& p) { p.version = 2; })},
        {R"({"version": -3})", with([](Probe& p) { p.version = 1; })},
        {R"({"gain": 7})", with([](Probe& p) { p.gain = 1.0f; })},
        {R"({"gain": 1e300})", with([](Probe& p) { p.gain = 0.25f; })},
        {R"({"tilt": 1e300})", with([](Probe& p) { p.tilt = 2.0f; })},
        {R"({"tilt": -1e300})", with([](Probe& p) { p.tilt = -2.0f; })},
        {R"({"fps": 30})", with([](Probe& p) { p.fps = 30; })},
        {R"({"fps": 45})", with([](Probe& p) { p.fps = 120; })},
        {R"({"fps": -30})", with([](Probe&) {})},
        {R"({"fps": 30.0})", with([](Probe&) {})},
        {R"({"shirt": 0})", with([](Probe& p) { p.shirt = 1; })},
        {R"({"shirt": 4294967396})", with([](Probe& p) { p.shirt = 99; })},
        {R"({"seed": 4294967297})", with([](Probe& p) { p.seed = 1; })},
        {R"({"late": 41})", with([](Probe& p) { p.finished = 42; })},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(read_probe(c.group), c.expected) << c.group;
}

TEST(GroupFields, GroupTableWritesEveryGroupAndReadsOnlyObjects) {
    Holder h;
    h.first.level = 2;
    json document = json::object();
    write_groups(kHolderGroups, h, document);
    EXPECT_EQ(document["first"]["level"], 2);
    EXPECT_EQ(document["second"]["level"], 5);

    Holder back;
    read_groups(kHolderGroups, group_test::parse(R"({"first": {"level": 9}, "second": [1]})"), back);
    EXPECT_EQ(back.first.level, 9);
    EXPECT_EQ(back.second, Probe{});  // not an object: untouched, no step run
}

// A group split over a config and the results record its lab computes: one object, each table its own keys.
struct SplitConfig {
    int level = 4;
    std::string mode = "alpha";
    int hidden = 1;  ///< no group key: never written, never read
    bool operator==(const SplitConfig&) const = default;
};
struct SplitShown {
    float score = 0.25f;
    std::string verdict = "OK";
    bool operator==(const SplitShown&) const = default;
};
constexpr std::string_view kSplitModes[] = {"alpha", "beta"};
constexpr std::string_view kSplitVerdicts[] = {"OK", "REJECT"};
constexpr Field<SplitConfig> kSplitConfigFields[] = {
    jov::field<&SplitConfig::level>("level").in_group("splitLevel", truncated(0, 10), held_to_range()),
    jov::field<&SplitConfig::mode>("mode").in_group("splitMode", word(kSplitModes)),
    jov::field<&SplitConfig::hidden>("hidden"),
};
constexpr Field<SplitShown> kSplitShownFields[] = {
    jov::field<&SplitShown::score>("score").in_group("splitScore", fraction(0.0f, 1.0f)).computed(),
    jov::field<&SplitShown::verdict>("verdict").in_group("splitVerdict", word(kSplitVerdicts)).computed(),
};
struct SplitHolder {
    ConfigAndShown<SplitConfig, SplitShown> lab;
    bool operator==(const SplitHolder&) const = default;
};
// A mode "beta" holds the verdict at "REJECT", whatever the group says.
void finish_split(const json&, const SplitConfig& config, SplitShown& shown) {
    if (config.mode == "beta") shown.verdict = "REJECT";
}
constexpr GroupEntry<SplitHolder> kSplitGroups[] = {
    group_with_shown<&SplitHolder::lab, kSplitConfigFields, kSplitShownFields>("split"),
    group_with_shown<&SplitHolder::lab, kSplitConfigFields, kSplitShownFields, &finish_split>("held"),
};

TEST(GroupFields, ASplitGroupWritesBothRecordsIntoOneObjectAndReadsEachItsOwnKeys) {
    SplitHolder h;
    h.lab.config.level = 12;  // written held to its range
    h.lab.config.hidden = 9;
    h.lab.shown.score = 0.5f;
    json document = json::object();
    write_groups(kSplitGroups, h, document);
    EXPECT_EQ(group_test::dumped(document["split"]), R"({"splitLevel":10,"splitMode":"alpha","splitScore":0.5,"splitVerdict":"OK"})");
    EXPECT_EQ(document["held"], document["split"]);

    SplitHolder back;
    read_groups(kSplitGroups,
                group_test::parse(R"({"split": {"splitLevel": 7.9, "splitMode": "beta", "splitScore": 2, "splitVerdict": "no",
                                          "hidden": 3, "level": 1, "score": 0}})"),
                back);
    SplitHolder expected;
    expected.lab.config.level = 7;
    expected.lab.config.mode = "beta";
    expected.lab.shown.score = 1.0f;  // held to its range; the unknown verdict and the member names are ignored
    EXPECT_EQ(back, expected);

    // The finish step runs after both records were read, from the values read.
    for (const char* mode : {"alpha", "beta"}) {
        SplitHolder held;
        read_groups(kSplitGroups,
                    group_test::parse(std::string(R"({"held": {"splitMode": ")") + mode + R"(", "splitVerdict": "OK"}})"),
                    held);
        EXPECT_EQ(held.lab.shown.verdict, std::string(mode) == "beta" ? "REJECT" : "OK") << mode;
    }

    SplitHolder untouched;
    read_groups(kSplitGroups, group_test::parse(R"({"split": "text"})"), untouched);
    EXPECT_EQ(untouched, SplitHolder{});
}

// A config that is its group record, and what its lab shows of it, in one group.
struct Settings {
    std::string mode = "calm";
    std::int32_t level = 2;
    bool operator==(const Settings&) const = default;
};
struct Shown {
    float score = 0.25f;
    bool ready = true;
    bool operator==(const Shown&) const = default;
};
constexpr std::string_view kModes[] = {"calm", "loud"};
constexpr Field<Settings> kSettingsRows[] = {
    jov::field<&Settings::mode>("mode").in_group("labMode", word(kModes)),
    jov::field<&Settings::level>("level").in_group("labLevel", truncated(0, 7), held_to_range()),
};
constexpr Field<Shown> kShownRows[] = {
    jov::field<&Shown::score>("score").in_group("labScore", fraction(0.0f, 1.0f)).computed(),
    jov::field<&Shown::ready>("ready").in_group("labReady", on_off()).computed(),
};
struct SettingsHolder {
    ConfigAndShown<Settings, Shown> lab;
};
constexpr GroupEntry<SettingsHolder> kSettingsGroups[] = {
    group_with_shown<&SettingsHolder::lab, kSettingsRows, kShownRows>("lab"),
};

TEST(GroupFields, AConfigAndItsShownRecordShareOneGroup) {
    SettingsHolder h;
    h.lab.config.level = 12;  // written held to its range
    h.lab.shown.score = std::numeric_limits<float>::quiet_NaN();
    json document = json::object();
    write_groups(kSettingsGroups, h, document);
    EXPECT_EQ(group_test::dumped(document), R"({"lab":{"labLevel":7,"labMode":"calm","labReady":true,"labScore":0.0}})");

    SettingsHolder back;
    read_groups(kSettingsGroups,
                group_test::parse(R"({"lab": {"labMode": "loud", "labLevel": 3.9, "labScore": 0.5, "labReady": "no"}})"), back);
    EXPECT_EQ(back.lab.config, (Settings{"loud", 3}));
    EXPECT_EQ(back.lab.shown, (Shown{0.5f, true}));  // a value of another kind leaves its field as it is
}

// A table group with a start step (a named profile replacing the record before its rows) and a finish step (a
// value read in an older form after them).
void settings_from_profile(const json& g, Settings& s) {
    if (const auto it = g.find("profile"); it != g.end() && *it == "loud-max") s = Settings{"loud", 7};
}
void settings_from_old_level(const json& g, Settings& s) {
    if (const auto it = g.find("oldLevel"); it != g.end() && it->is_number_integer()) s.level = it->get<int>() / 10;
}
struct StepsHolder {
    Settings lab;
};
constexpr GroupEntry<StepsHolder> kStepsGroups[] = {
    group<&StepsHolder::lab, kSettingsRows, &settings_from_old_level, &settings_from_profile>("lab"),
};

TEST(GroupFields, ATableGroupRunsItsStartBeforeAndItsFinishAfterItsRows) {
    const struct {
        const char* group;
        Settings expected;
    } cases[] = {
        {R"({"profile": "loud-max"})", {"loud", 7}},
        {R"({"profile": "loud-max", "labLevel": 3})", {"loud", 3}},   // the rows override the profile
        {R"({"labLevel": 3, "oldLevel": 50})", {"calm", 5}},          // the finish sees what the rows read
        {R"({"profile": "other", "labMode": "quiet"})", {"calm", 2}},  // neither step applies, the word is refused
    };
    for (const auto& c : cases) {
        StepsHolder h;
        read_groups(kStepsGroups, group_test::parse(std::string(R"({"lab": )") + c.group + "}"), h);
        EXPECT_EQ(h.lab, c.expected) << c.group;
    }
    json document = json::object();
    write_groups(kStepsGroups, StepsHolder{}, document);
    EXPECT_EQ(group_test::dumped(document), R"({"lab":{"labLevel":2,"labMode":"calm"}})");  // the steps only read
}

}  // namespace
}  // namespace quor::jov::detail
