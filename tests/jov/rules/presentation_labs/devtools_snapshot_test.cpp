/*
 * Pins the binary snapshot of the director, both its byte layout and how reading refuses bad
 * input. A snapshot is written from one director and read into another that starts on a different
 * preset, so a skipped or half-applied field shows up in the comparison. Reading is all or
 * nothing: when it returns false, the target must equal what it was before the call.
 */
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::jov::devtools_snapshot_test {
namespace {

using Director = DevtoolsDiagAnimEditorDirector;
using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Overwrites four existing bytes with the lowest byte first, matching the snapshot's own order.
// The caller must make sure that at + 4 does not pass the end.
void put_u32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

Director on_preset(std::string_view id) {
    Director d;
    d.apply_preset(id);
    return d;
}

TEST(DevtoolsSnapshot, DefaultSnapshotIs376BytesWithTheDocumentedHead) {
    const Bytes snap = Director{}.serialize_binary();
    ASSERT_EQ(snap.size(), 376u);
    Bytes head = bytes_of("QUORDDAE1");
    // The layout up to here is a 9-byte magic, then a 4-byte length and that many bytes for each
    // string. 0x17 is 23, the length of the preset id.
    for (std::uint8_t b : {0x17, 0x00, 0x00, 0x00}) head.push_back(b);
    for (std::uint8_t b : bytes_of("f8-f9-live-tuning-debug")) head.push_back(b);
    // The first four bytes are the flag word 0x1B3D and the next four the length of the following
    // string. The sum 9 + 4 + 23 + 4 + 4 + 4 + 4 gives the 52 bytes checked below.
    for (std::uint8_t b : {0x3D, 0x1B, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00}) head.push_back(b);
    for (std::uint8_t b : bytes_of("clip")) head.push_back(b);
    for (std::uint8_t b : {0x00, 0x00, 0x00, 0x00}) head.push_back(b);  // target index
    ASSERT_EQ(head.size(), 52u);
    EXPECT_EQ(Bytes(snap.begin(), snap.begin() + 52), head);
    // The AI motion seed closes the snapshot.
    EXPECT_EQ(Bytes(snap.end() - 4, snap.end()), (Bytes{0x03, 0x00, 0x00, 0x00}));
}

TEST(DevtoolsSnapshot, EveryPresetRoundTripsIntoADirectorOnAnotherPreset) {
    for (const std::string_view id : Director::available_presets()) {
        const Director source = on_preset(id);
        const Bytes snap = source.serialize_binary();
        // The target never starts on the preset being read, otherwise a field missing from the
        // snapshot would already hold the right value.
        Director target = on_preset(id == "mirrored-symmetry-clip-editor" ? "turbo-defense-transition-audit"
                                                                           : "mirrored-symmetry-clip-editor");
        ASSERT_TRUE(target.deserialize_binary(snap.data(), snap.size())) << id;
        EXPECT_EQ(target, source) << id;
    }
}

TEST(DevtoolsSnapshot, NegativeValuesAndOddFlagsRoundTrip) {
    Director source;
    source.config.touch_frame = -1;
    source.config.tuning.joint_offset_deg = -44.75;
    // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value
    // cannot be a plain literal.
    source.config.sample_start_step = -2147483647 - 1;
    source.config.debug.pressure_code = -1;
    source.config.tuning.mirrored_view = true;
    source.config.debug.profile_conflict = true;
    source.config.editor_spare_flag = false;
    // The name is 7 + 2 + 500 = 509 bytes, close under the 512-byte reading limit, and includes a
    // two-byte letter to show that lengths count bytes.
    source.config.debug.new_profile_name = "Profil \xC3\xBC" + std::string(500, 'x');
    const Bytes snap = source.serialize_binary();
    Director target;
    ASSERT_TRUE(target.deserialize_binary(snap.data(), snap.size()));
    EXPECT_EQ(target, source);
}

TEST(DevtoolsSnapshot, EveryTruncationFailsAndLeavesTheDirectorUnchanged) {
    const Bytes snap = Director{}.serialize_binary();
    ASSERT_EQ(snap.size(), 376u);
    // The snapshot holds the default preset and the target another one, so even one field stored
    // before the failure would break the equality.
    const Director before = on_preset("turbo-defense-transition-audit");
    // Each length from 0 to 375 cuts the data at a different place, inside the magic, a length
    // word, a string or a number.
    for (std::size_t length = 0; length < snap.size(); ++length) {
        Director d = before;
        EXPECT_FALSE(d.deserialize_binary(snap.data(), length)) << length;
        EXPECT_EQ(d, before) << length;
    }
    Director d = before;
    EXPECT_FALSE(d.deserialize_binary(nullptr, 376));
    EXPECT_EQ(d, before);
}

TEST(DevtoolsSnapshot, TrailingBytesAreIgnored) {
    Bytes snap = on_preset("gameplay-lab-conflict-locked").serialize_binary();
    // A reader therefore cannot use the total size to check a snapshot; it stops after the last
    // field it knows.
    snap.insert(snap.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x00});
    Director d;
    ASSERT_TRUE(d.deserialize_binary(snap.data(), snap.size()));
    EXPECT_EQ(d, on_preset("gameplay-lab-conflict-locked"));
}

TEST(DevtoolsSnapshot, FlagBitsAboveTwelveAreIgnored) {
    Bytes snap = Director{}.serialize_binary();
    // The flag word follows the magic, the id length and the id: 9 + 4 + 23 = 36. The offset holds
    // only for a preset id of 23 bytes.
    const std::size_t flags_at = 36;
    // The mask sets bits 13 to 31 and leaves the default flags in bits 0 to 12 as they were.
    put_u32(snap, flags_at, 0xFFFFE000u | 0x1B3Du);
    Director d = on_preset("turbo-defense-transition-audit");
    ASSERT_TRUE(d.deserialize_binary(snap.data(), snap.size()));
    EXPECT_EQ(d, Director{});
}

TEST(DevtoolsSnapshot, MagicAndMinimumSizeAreCheckedFirst) {
    Bytes snap = Director{}.serialize_binary();
    const Director before = on_preset("mirrored-symmetry-clip-editor");
    Director d = before;
    snap[8] = '2';
    EXPECT_FALSE(d.deserialize_binary(snap.data(), snap.size()));
    // The byte is put back so that the next attempt has exactly one wrong byte, at the other end
    // of the magic.
    snap[8] = '1';
    snap[0] = 'q';
    EXPECT_FALSE(d.deserialize_binary(snap.data(), snap.size()));
    snap[0] = 'Q';
    // Twelve bytes is one short of the magic plus the first length word, 9 + 4 = 13.
    EXPECT_FALSE(d.deserialize_binary(snap.data(), 12));
    EXPECT_EQ(d, before);
}

// A snapshot whose clip key (the third string) holds `length` bytes.
Bytes snapshot_with_clip_key_length(std::size_t length) {
    Director d;
    d.config.tuning.clip_key = std::string(length, 'k');
    return d.serialize_binary();
}

TEST(DevtoolsSnapshot, StringsUpTo512BytesAreReadable) {
    const Bytes ok = snapshot_with_clip_key_length(512);
    Director d;
    ASSERT_TRUE(d.deserialize_binary(ok.data(), ok.size()));
    EXPECT_EQ(d.config.tuning.clip_key.size(), 512u);

    // The writer does not shorten or refuse a long string, so a key of 513 bytes yields a snapshot
    // that cannot be read back.
    const Bytes too_long = snapshot_with_clip_key_length(513);
    const Director before = on_preset("turbo-defense-transition-audit");
    Director e = before;
    EXPECT_FALSE(e.deserialize_binary(too_long.data(), too_long.size()));
    EXPECT_EQ(e, before);

    // A preset id whose length word says 513 fails before anything else is read.
    Bytes bad_id = Director{}.serialize_binary();
    put_u32(bad_id, 9, 513);
    // Padding to 2000 bytes provides all the 513 bytes the length asks for, so the refusal comes
    // from the limit and not from running out of data.
    bad_id.resize(2000, 'z');
    EXPECT_FALSE(e.deserialize_binary(bad_id.data(), bad_id.size()));
    EXPECT_EQ(e, before);
}

TEST(DevtoolsSnapshot, NonFiniteDoublesAreWrittenButRefused) {
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        Director source;
        source.config.playback_speed = bad;
        const Bytes snap = source.serialize_binary();
        // A non-finite double takes the same space as an ordinary one, so the size gives no hint
        // and the reader has to look at the value itself.
        EXPECT_EQ(snap.size(), 376u);
        const Director before = on_preset("gameplay-lab-conflict-locked");
        Director d = before;
        EXPECT_FALSE(d.deserialize_binary(snap.data(), snap.size()));
        EXPECT_EQ(d, before);
    }
}

}  // namespace
}  // namespace quor::jov::devtools_snapshot_test
