// The shared director over one config record: presets by id under both unknown-id rules, the preset id list,
// the snapshot in both layouts (round trip, refused bytes) and the audit document of a fresh director.
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/common/config_director.h"

namespace quor::jov {
namespace {

// One config record with two presets runs through the shared director base, which finds its rows,
// fields, snapshot form and unknown-id rule in static members of the derived class. Four directors
// vary those members: two cover both id rules and both layouts, one declares no snapshot, and one
// replaces the applying step. The templated helpers repeat the same checks for each director given
// to them, so a change to the record, its rows or its field order also moves the expected sizes
// and audit strings.
struct TinyConfig {
    std::string preset_id = "calm";
    bool on = true;
    std::int32_t count = 3;
    double gain = 0.5;
    bool operator==(const TinyConfig&) const = default;
};

// Row order is byte order. The flag word row holds a place only in the word layout, where it
// carries the boolean in 4 bytes; the tagged layout spends one byte on the boolean instead. The
// gain must stay last, because a test overwrites the final 8 bytes to spoil it.
inline constexpr Field<TinyConfig> kTinyFields[] = {
    field<&TinyConfig::preset_id>("presetId"),
    flag_word<TinyConfig>(),
    field<&TinyConfig::on>("on"),
    field<&TinyConfig::count>("count", limits(0, 10)),
    field<&TinyConfig::gain>("gain", limits(0.0, 1.0)),
};

// Every member differs from the defaults, so a preset applied only in part fails the comparison.
const TinyConfig kLoud{"loud", false, 9, 0.9};

template <UnknownPreset Rule, SnapshotLayout Layout>
class TinyDirector : public ConfigDirector<TinyDirector<Rule, Layout>, TinyConfig> {
public:
    // The calm row comes first and equals a default-constructed record, which is what the
    // defaulting rule must restore. The array is static so that the returned span stays valid
    // after the call.
    static std::span<const TinyConfig> preset_rows() {
        static const std::array<TinyConfig, 2> rows{TinyConfig{}, kLoud};
        return rows;
    }
    static constexpr UnknownPreset kUnknownPreset = Rule;
    static constexpr const auto& kConfigFields = kTinyFields;
    static constexpr ConfigSnapshot kSnapshot =
        Layout == SnapshotLayout::kTagged ? tagged_snapshot("TNY1") : word_snapshot("TNY1", 8);

    std::string run_audit_json() const {
        return this->config.preset_id + "/" + std::to_string(this->config.count) + (this->config.on ? "/on" : "/off");
    }
    std::string short_audit() const { return this->config.preset_id; }
};

using Refusing = TinyDirector<UnknownPreset::kRefused, SnapshotLayout::kTagged>;
using Defaulting = TinyDirector<UnknownPreset::kDefault, SnapshotLayout::kWords>;

/// Without a snapshot declared, the director has no snapshot members.
class NoSnapshotDirector : public ConfigDirector<NoSnapshotDirector, TinyConfig> {
public:
    static std::span<const TinyConfig> preset_rows() { return Refusing::preset_rows(); }
    static constexpr std::array<std::string_view, 2> kPresetIds{"calm", "loud"};
    std::string run_audit_json() const { return config.preset_id; }
};
// Asks only whether both calls compile, so a missing snapshot member gives false here instead of a
// build error.
template <class D>
concept HasSnapshot = requires(D d, const std::uint8_t* data) {
    d.serialize_binary();
    d.deserialize_binary(data, 0);
};
static_assert(!HasSnapshot<NoSnapshotDirector>);
static_assert(HasSnapshot<Refusing> && HasSnapshot<Defaulting>);

/// A director whose applying does more: the generic audit document must apply through it.
class CountingDirector : public ConfigDirector<CountingDirector, TinyConfig> {
public:
    static std::span<const TinyConfig> preset_rows() { return Refusing::preset_rows(); }
    // Hides the base member rather than overriding it, so the count rises only when the call goes
    // through the derived type. The qualified call then does the real work without recursing.
    bool apply_preset(std::string_view id) {
        ++applied;
        return ConfigDirector::apply_preset(id);
    }
    std::string run_audit_json() const { return config.preset_id + "#" + std::to_string(applied); }
    int applied = 0;
};

// Near misses in case, length and trailing space, plus a plain absent id: matching must be exact.
const std::string_view kUnknownIds[] = {"LOUD", "", "loud ", "quiet"};

template <class D>
void expect_presets_by_id(UnknownPreset rule) {
    SCOPED_TRACE(rule == UnknownPreset::kRefused ? "refused" : "default");
    EXPECT_EQ(D::available_presets(), (std::vector<std::string>{"calm", "loud"}));

    D director;
    EXPECT_EQ(director.config, TinyConfig{});
    EXPECT_TRUE(director.apply_preset("loud"));
    EXPECT_EQ(director.config, kLoud);
    for (std::string_view id : kUnknownIds) {
        SCOPED_TRACE(std::string(id));
        director.config = kLoud;
        // Count 7 is neither calm's 3 nor loud's 9, so a kept config can be told from one reset or
        // reloaded.
        director.config.count = 7;  // a setting no preset has
        EXPECT_FALSE(director.apply_preset(id));
        if (rule == UnknownPreset::kRefused) {
            EXPECT_EQ(director.config.count, 7);
            EXPECT_EQ(director.config.preset_id, "loud");
        } else {
            EXPECT_EQ(director.config, TinyConfig{});
        }
    }
    EXPECT_TRUE(director.apply_preset("calm"));
    EXPECT_EQ(director.config, TinyConfig{});
}

TEST(ConfigDirector, AppliesKnownPresetsAndHandlesUnknownIdsByItsRule) {
    expect_presets_by_id<Refusing>(UnknownPreset::kRefused);
    expect_presets_by_id<Defaulting>(UnknownPreset::kDefault);
    // A director that declares its ids lists them as declared.
    EXPECT_EQ(&NoSnapshotDirector::available_presets(), &NoSnapshotDirector::kPresetIds);
}

template <class D>
void expect_snapshot_round_trip_and_refusals(std::size_t expected_size) {
    D source;
    source.apply_preset("loud");
    // Gain and count leave the preset's values, so a reader that merely reapplied "loud" by its id
    // would fail the round trip.
    source.config.gain = 0.25;
    source.config.count = 4;
    const std::vector<std::uint8_t> bytes = source.serialize_binary();
    // Stops the helper on a wrong size, since the edits below index from both ends of the bytes.
    ASSERT_EQ(bytes.size(), expected_size);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TNY1");

    D copy;
    ASSERT_TRUE(copy.deserialize_binary(bytes.data(), bytes.size()));
    EXPECT_EQ(copy.config, source.config);
    EXPECT_EQ(copy.serialize_binary(), bytes);

    // Every refused input leaves the config as it was.
    std::vector<std::vector<std::uint8_t>> refused;
    // Takes every proper prefix, from empty up to one byte short.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) refused.emplace_back(bytes.begin(), bytes.begin() + cut);
    std::vector<std::uint8_t> other_tag = bytes;
    other_tag[3] = '2';
    refused.push_back(other_tag);
    std::vector<std::uint8_t> not_finite = bytes;  // the gain is the last field
    const auto nan_bits = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN());
    // Writes the NaN low byte first, matching the stored order of the double.
    for (std::size_t i = 0; i < 8; ++i)
        not_finite[bytes.size() - 8 + i] = static_cast<std::uint8_t>(nan_bits >> (8 * i));
    refused.push_back(not_finite);

    D held;
    // Count 6 differs from the default 3 and from the snapshot's 4, so both a reset and a partial
    // read would be noticed.
    held.config.count = 6;
    const TinyConfig before = held.config;
    EXPECT_FALSE(held.deserialize_binary(nullptr, bytes.size()));
    for (const std::vector<std::uint8_t>& input : refused) {
        SCOPED_TRACE(input.size());
        EXPECT_FALSE(held.deserialize_binary(input.data(), input.size()));
        EXPECT_EQ(held.config, before);
    }
}

TEST(ConfigDirector, SnapshotRoundTripsAndRefusedBytesChangeNothing) {
    {
        SCOPED_TRACE("tagged: tag, text, one byte per boolean, i32, f64");
        // The second and third 4 are the text length and the four letters of "loud", 25 bytes in
        // total; the word layout below needs 28.
        expect_snapshot_round_trip_and_refusals<Refusing>(4 + 4 + 4 + 1 + 4 + 8);
    }
    {
        SCOPED_TRACE("words: tag, text, flag word, i32, f64");
        expect_snapshot_round_trip_and_refusals<Defaulting>(4 + 4 + 4 + 4 + 4 + 8);
    }
}

TEST(ConfigDirector, AuditDocumentOfAnUnknownPresetIsTheDefaults) {
    EXPECT_EQ(audit_document<Refusing>("loud"), "loud/9/off");
    EXPECT_EQ(audit_document<Refusing>("calm"), "calm/3/on");
    // The extra parentheses keep the comma between template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((audit_document<Defaulting, &Defaulting::short_audit>("loud")), "loud");
    // Both rules give the same document here: a refused id leaves a fresh director at its
    // defaults, and the other rule sets them.
    for (std::string_view id : kUnknownIds) {
        EXPECT_EQ(audit_document<Refusing>(id), "calm/3/on") << id;
        EXPECT_EQ(audit_document<Defaulting>(id), "calm/3/on") << id;
        EXPECT_EQ(audit_document<NoSnapshotDirector>(id), "calm") << id;
    }
    // A director that applies presets its own way is applied through its own member, once.
    EXPECT_EQ(audit_document<CountingDirector>("loud"), "loud#1");
}

}  // namespace
}  // namespace quor::jov
