#include "platform/webgpu/driver_memory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22  // Linux 5.14
#endif
#endif

namespace quor::gpu {

namespace {

/// The next field of `line` from `at` (fields are separated by spaces), moving `at` past it.
std::string_view next_field(std::string_view line, std::size_t& at) {
    while (at < line.size() && line[at] == ' ') ++at;
    const std::size_t from = at;
    while (at < line.size() && line[at] != ' ') ++at;
    return line.substr(from, at - from);
}

bool parse_hex(std::string_view text, std::uintptr_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

#if defined(__linux__)
/// True when most pages of `range` are not in memory yet (false when it cannot be told).
bool mostly_absent(const MemoryRange& range, std::size_t page) {
    std::vector<unsigned char> resident((range.end - range.begin + page - 1) / page);
    if (::mincore(reinterpret_cast<void*>(range.begin), range.end - range.begin, resident.data()) != 0) return false;
    const auto present = std::count_if(resident.begin(), resident.end(), [](unsigned char c) { return (c & 1) != 0; });
    return static_cast<std::size_t>(present) * 2 < resident.size();
}
#endif

}  // namespace

std::vector<MemoryRange> driver_allocations(std::string_view maps_text, std::size_t min_bytes) {
    std::vector<MemoryRange> ranges;
    constexpr std::string_view kDeleted = " (deleted)";
    while (!maps_text.empty()) {
        const std::size_t eol = maps_text.find('\n');
        const std::string_view line = maps_text.substr(0, eol);
        maps_text = eol == std::string_view::npos ? std::string_view{} : maps_text.substr(eol + 1);
        std::size_t at = 0;
        const std::string_view span = next_field(line, at);
        const std::string_view perms = next_field(line, at);
        for (int skipped = 0; skipped < 3; ++skipped) next_field(line, at);  // offset, device, inode
        while (at < line.size() && line[at] == ' ') ++at;
        std::string_view path = line.substr(std::min(at, line.size()));
        if (path.size() > kDeleted.size() && path.substr(path.size() - kDeleted.size()) == kDeleted)
            path.remove_suffix(kDeleted.size());
        // Only what the driver mapped readable: the pages are read.
        if (path != kDriverAllocationFile || perms.size() < 4 || perms[0] != 'r') continue;
        const std::size_t dash = span.find('-');
        MemoryRange range;
        if (dash == std::string_view::npos || !parse_hex(span.substr(0, dash), range.begin) ||
            !parse_hex(span.substr(dash + 1), range.end) || range.end <= range.begin)
            continue;
        if (range.end - range.begin >= min_bytes) ranges.push_back(range);
    }
    return ranges;
}

DriverMemoryPrefault DriverMemoryPrefault::start(int threads) {
#if defined(__linux__)
    std::ifstream maps("/proc/self/maps");
    const std::string text{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::vector<MemoryRange> ranges = driver_allocations(text, std::size_t{1} << 20);
    // Allocations already written (upload buffers, textures in use) have their pages.
    std::erase_if(ranges, [page](const MemoryRange& r) { return !mostly_absent(r, page); });
    return over(std::move(ranges), threads);
#else
    static_cast<void>(threads);
    return {};
#endif
}

DriverMemoryPrefault DriverMemoryPrefault::over(std::vector<MemoryRange> ranges, int threads) {
    DriverMemoryPrefault prefault;
#if defined(__linux__)
    if (ranges.empty()) return prefault;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // The kernel faults the pages in as reads would, and answers a range that is no longer mapped with an error
    // where a read would end the process. A kernel without it (before 5.14) refuses the advice: nothing is done.
    const MemoryRange& first = ranges.front();
    if (::madvise(reinterpret_cast<void*>(first.begin), std::min<std::size_t>(page, first.end - first.begin),
                  MADV_POPULATE_READ) != 0 &&
        errno == EINVAL)
        return prefault;
    for (const MemoryRange& r : ranges) prefault.bytes_ += r.end - r.begin;
    const int count = std::clamp(threads, 1, 16);
    for (int t = 0; t < count; ++t) {
        // Each thread takes a range of pages of its own in every allocation, so no two fault on the same pages.
        prefault.threads_.emplace_back([ranges, t, count, page] {
            for (const MemoryRange& r : ranges) {
                const std::size_t pages = (r.end - r.begin) / page;
                const std::uintptr_t from = r.begin + pages * t / count * page;
                const std::uintptr_t to = r.begin + pages * (t + 1) / count * page;
                // A failure (the range went away, or a signal came) leaves the rest to the driver's own faults.
                if (to > from) static_cast<void>(::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_READ));
            }
        });
    }
#else
    static_cast<void>(ranges);
    static_cast<void>(threads);
#endif
    return prefault;
}

DriverMemoryPrefault::~DriverMemoryPrefault() { join(); }

DriverMemoryPrefault& DriverMemoryPrefault::operator=(DriverMemoryPrefault&& other) noexcept {
    if (this != &other) {
        join();
        threads_ = std::move(other.threads_);
        bytes_ = other.bytes_;
    }
    return *this;
}

void DriverMemoryPrefault::join() {
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

}  // namespace quor::gpu
