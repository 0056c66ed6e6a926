// Which mappings are the software driver's device memory, and faulting their pages in without changing them.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "platform/webgpu/driver_memory.h"

namespace quor::gpu {
namespace {

TEST(DriverMemory, OnlyTheDriversReadableAllocationsOfTheSizeAreFound) {
    struct Row {
        std::string line;
        bool found;
    };
    const Row rows[] = {
        {"7f0000000000-7f0003000000 rw-s 00000000 00:01 1034                       /memfd:allocation fd (deleted)", true},
        {"7f0010000000-7f0010100000 rw-s 00000000 00:01 1035                       /memfd:allocation fd", true},
        {"7f0020000000-7f0020100000 rw-p 00000000 00:01 1036                       /memfd:allocation fd (deleted)", true},
        {"7f0030000000-7f00300ff000 rw-s 00000000 00:01 1037                       /memfd:allocation fd (deleted)", false},
        {"7f0040000000-7f0043000000 -w-s 00000000 00:01 1038                       /memfd:allocation fd (deleted)", false},
        {"7f0050000000-7f0054000000 rw-s 00000000 00:01 1039                       /memfd:pulseaudio (deleted)", false},
        {"7f0060000000-7f0063000000 rw-s 00000000 00:01 1040                       /memfd:allocation fd2 (deleted)", false},
        {"7f0070000000-7f0073000000 rw-p 00000000 00:00 0 ", false},
        {"7f0080000000 rw-s 00000000 00:01 1041 /memfd:allocation fd (deleted)", false},
        {"7f009000000g-7f0093000000 rw-s 00000000 00:01 1042 /memfd:allocation fd (deleted)", false},
        {"7f00a3000000-7f00a0000000 rw-s 00000000 00:01 1043 /memfd:allocation fd (deleted)", false},
        {"", false},
    };
    std::string maps;
    std::vector<MemoryRange> expected;
    for (const Row& row : rows) {
        const std::vector<MemoryRange> one = driver_allocations(row.line, std::size_t{1} << 20);
        EXPECT_EQ(one.size(), row.found ? 1u : 0u) << row.line;
        if (row.found) expected.push_back(one.at(0));
        maps += row.line + '\n';
    }
    // The whole map gives the same ranges, in its order.
    EXPECT_EQ(driver_allocations(maps, std::size_t{1} << 20), expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected[0], (MemoryRange{0x7f0000000000, 0x7f0003000000}));
}

/// A shared-memory file named as the driver names its allocations (or not), mapped whole.
struct SharedMapping {
    std::size_t size = 0;
    char* data = nullptr;
    SharedMapping(const char* name, std::size_t bytes) : size(bytes) {
        const int fd = ::memfd_create(name, 0);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(bytes)) != 0) return;
        void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        if (p != MAP_FAILED) data = static_cast<char*>(p);
    }
    ~SharedMapping() {
        if (data != nullptr) ::munmap(data, size);
    }
    std::size_t resident_pages() const {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> v(size / page);
        if (::mincore(data, size, v.data()) != 0) return 0;
        std::size_t n = 0;
        for (const unsigned char c : v) n += c & 1;
        return n;
    }
};

TEST(DriverMemory, APrefaultBringsInTheNewAllocationsPagesAndLeavesTheirBytesAndOtherMappingsAlone) {
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    SharedMapping fresh("allocation fd", std::size_t{8} << 20);
    SharedMapping written("allocation fd", std::size_t{2} << 20);
    SharedMapping other("another file", std::size_t{4} << 20);
    ASSERT_NE(fresh.data, nullptr);
    ASSERT_NE(written.data, nullptr);
    ASSERT_NE(other.data, nullptr);
    // The fresh one has a page written (its bytes must stay), the written one all of them.
    std::memset(fresh.data + page, 0x5a, page);
    std::memset(written.data, 0x33, written.size);
    ASSERT_EQ(fresh.resident_pages(), 1u);

    DriverMemoryPrefault prefault = DriverMemoryPrefault::start(3);
    prefault.join();
    EXPECT_EQ(fresh.resident_pages(), fresh.size / page);
    EXPECT_EQ(other.resident_pages(), 0u);
    // The fresh mapping counted (the driver of another test may add its own); the written one needs nothing.
    EXPECT_GE(prefault.bytes(), fresh.size);
    for (std::size_t i = 0; i < fresh.size; i += page / 4)
        ASSERT_EQ(fresh.data[i], (i >= page && i < 2 * page) ? 0x5a : 0) << i;
    EXPECT_EQ(written.data[written.size - 1], 0x33);

    // Once everything is in, another start finds nothing to do.
    const DriverMemoryPrefault again = DriverMemoryPrefault::start();
    EXPECT_EQ(again.bytes(), 0u);
}

TEST(DriverMemory, ARangeUnmappedBeforeOrWhileItIsFaultedInEndsNothing) {
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Unmapped before: a whole allocation, and the back half of one whose front half stays and is faulted in.
    SharedMapping gone("allocation fd", std::size_t{4} << 20);
    SharedMapping halved("allocation fd", std::size_t{4} << 20);
    ASSERT_NE(gone.data, nullptr);
    ASSERT_NE(halved.data, nullptr);
    const auto range_of = [](const SharedMapping& m) {
        return MemoryRange{reinterpret_cast<std::uintptr_t>(m.data), reinterpret_cast<std::uintptr_t>(m.data) + m.size};
    };
    const std::vector<MemoryRange> ranges{range_of(gone), range_of(halved)};
    ASSERT_EQ(::munmap(gone.data, gone.size), 0);
    gone.data = nullptr;
    ASSERT_EQ(::munmap(halved.data + halved.size / 2, halved.size / 2), 0);
    halved.size /= 2;
    DriverMemoryPrefault::over(ranges, 3).join();
    EXPECT_EQ(halved.resident_pages(), halved.size / page);

    // Unmapped while the threads fault it in: found by the driver's name, released at once, several times over.
    for (int round = 0; round < 8; ++round) {
        SharedMapping big("allocation fd", std::size_t{64} << 20);
        ASSERT_NE(big.data, nullptr);
        DriverMemoryPrefault prefault = DriverMemoryPrefault::start(4);
        ASSERT_EQ(::munmap(big.data, big.size), 0);
        big.data = nullptr;
        prefault.join();
    }
}

}  // namespace
}  // namespace quor::gpu
