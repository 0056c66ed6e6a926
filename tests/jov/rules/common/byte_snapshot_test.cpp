// Tagged byte snapshots: layout, the text cap on both sides, all-or-nothing reading and the clamps.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/common/byte_snapshot.h"

namespace quor::jov {
namespace {

// A small record and its field table drive a tagged-snapshot writer and reader through three
// checks: exact bytes, refused input and values the two sides adjust. The table fixes the byte
// order after the tag, so moving or adding a row changes the expected bytes and the hand-counted
// offsets in the tests. Refusal tests reuse one destination record and compare it with a copy
// taken before the first bad read.
struct ByteLab {
    std::string name = "ab";
    bool on = true;
    std::int32_t level = 7;
    std::uint32_t word = 0x01020304;
    double gain = 0.5;
    bool off = false;
    std::int32_t hidden = 9;
    friend bool operator==(const ByteLab&, const ByteLab&) = default;
};

constexpr Field<ByteLab> kByteLabFields[] = {
    field<&ByteLab::name>("name"),
    field<&ByteLab::on>("on"),
    field<&ByteLab::level>("level", limits(0, 10)),
    field<&ByteLab::word>("word"),
    field<&ByteLab::gain>("gain"),
    field<&ByteLab::off>("off"),
    field<&ByteLab::hidden>("hidden", {}, {}, FieldPrint::kPlain, SnapshotForm::kNotStored),
};

TEST(ByteSnapshot, LayoutIsMagicThenFieldsInTableOrderWithOneByteFlags) {
    // 27 bytes in all: 3 of tag, 4 of text length, "ab", a flag, 4 + 4 + 8 of numbers, a flag.
    // Numbers go low byte first, so 0.5 ends in E0 3F.
    const std::vector<std::uint8_t> bytes = write_tagged_snapshot(kByteLabFields, "BL1", ByteLab{});
    const std::vector<std::uint8_t> expected = {'B', 'L', '1', 2, 0, 0, 0, 'a', 'b', 1, 7, 0, 0, 0, 4, 3, 2, 1,
                                                0,   0,   0,   0, 0, 0, 0xE0, 0x3F, 0};
    EXPECT_EQ(bytes, expected);
    ByteLab read;
    read.hidden = 1;
    read.on = false;
    ASSERT_TRUE(read_tagged_snapshot(kByteLabFields, "BL1", bytes.data(), bytes.size(), read));
    ByteLab want;
    EXPECT_EQ(read, want);  // the unstored field comes back as the default
}

TEST(ByteSnapshot, RefusalsLeaveTheRecordAsItWas) {
    ByteLab src;
    src.name = std::string(20, 'n');
    const auto bytes = write_tagged_snapshot(kByteLabFields, "BL1", src);
    ByteLab dst;
    // Differs from the 7 in the source bytes, so a partial read would show in the final
    // comparison.
    dst.level = 3;
    const ByteLab before = dst;
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(read_tagged_snapshot(kByteLabFields, "BL1", bytes.data(), n, dst)) << n;
    EXPECT_FALSE(read_tagged_snapshot(kByteLabFields, "BL2", bytes.data(), bytes.size(), dst));
    EXPECT_FALSE(read_tagged_snapshot(kByteLabFields, "BL1", nullptr, 64, dst));
    // The last argument caps the text on reading: 20 characters against 19 are refused, not cut.
    EXPECT_FALSE(read_tagged_snapshot(kByteLabFields, "BL1", bytes.data(), bytes.size(), dst, 19));
    ByteLab nan_src;
    nan_src.gain = std::nan("");
    nan_src.name = std::string(12, 'x');
    const auto nan_bytes = write_tagged_snapshot(kByteLabFields, "BL1", nan_src);
    EXPECT_FALSE(read_tagged_snapshot(kByteLabFields, "BL1", nan_bytes.data(), nan_bytes.size(), dst));
    EXPECT_EQ(dst, before);
}

TEST(ByteSnapshot, WriterCutsTextsAndReaderClampsNumbersAndReadsAnyNonZeroFlagAsTrue) {
    ByteLab src;
    src.name = std::string(200, 'q');
    src.level = 99;
    auto bytes = write_tagged_snapshot(kByteLabFields, "BL1", src);
    EXPECT_EQ(bytes.size(), 3u + 4u + 128u + 1u + 4u + 4u + 8u + 1u);
    // Skips the tag, the length and the 128 characters kept of 200.
    bytes[3 + 4 + 128] = 0xFF;  // "on"
    ByteLab dst;
    dst.on = false;
    ASSERT_TRUE(read_tagged_snapshot(kByteLabFields, "BL1", bytes.data(), bytes.size(), dst));
    EXPECT_EQ(dst.name, std::string(128, 'q'));
    EXPECT_EQ(dst.level, 10);
    EXPECT_TRUE(dst.on);
}

}  // namespace
}  // namespace quor::jov
