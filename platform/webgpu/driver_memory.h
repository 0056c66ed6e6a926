// Faulting in the software driver's new device memory from a few threads before its first writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

namespace quor::gpu {

/// One mapping of the process's address space: [begin, end).
struct MemoryRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool operator==(const MemoryRange&) const = default;
};

/// The file name the software Vulkan driver gives each allocation of device memory, a shared-memory file of its
/// own that it maps whole.
inline constexpr std::string_view kDriverAllocationFile = "/memfd:allocation fd";

/// The ranges of the driver's allocations of at least `min_bytes` in a memory map as /proc/self/maps gives it
/// (lines "begin-end perms offset dev inode path", the path "/memfd:allocation fd (deleted)" once the driver closed
/// the file); other lines, and lines not in that form, are left out.
std::vector<MemoryRange> driver_allocations(std::string_view maps_text, std::size_t min_bytes);

/// The software driver's new allocations get their pages at their first writes, which come from its rasterizer
/// threads all at once: their faults on the same pages wait on one another (about 70 ms for a 48 MB shadow map
/// here, against 17 ms from four threads that each take a range of their own). DriverMemoryPrefault has the kernel
/// fault in the pages of the driver's allocations of at least 1 MiB that are mostly not in memory yet, as reads
/// would (madvise MADV_POPULATE_READ), on threads of its own, so that the first frame's writes find the pages
/// there. It changes nothing the driver wrote, and an allocation the driver releases meanwhile only ends its work
/// on that range: the caller may release anything at any time. Does nothing where the driver's allocations are not
/// found (another driver, another system) or the kernel lacks the advice (Linux before 5.14).
class DriverMemoryPrefault {
public:
    /// Nothing started.
    DriverMemoryPrefault() = default;
    /// Starts `threads` threads (1 to 16) over the allocations found now.
    static DriverMemoryPrefault start(int threads = 4);
    /// Starts `threads` threads (1 to 16) over the given ranges, mapped or not.
    static DriverMemoryPrefault over(std::vector<MemoryRange> ranges, int threads = 4);
    /// Joins the threads.
    ~DriverMemoryPrefault();
    DriverMemoryPrefault(DriverMemoryPrefault&&) noexcept = default;
    DriverMemoryPrefault& operator=(DriverMemoryPrefault&& other) noexcept;
    DriverMemoryPrefault(const DriverMemoryPrefault&) = delete;
    DriverMemoryPrefault& operator=(const DriverMemoryPrefault&) = delete;

    /// Waits for the threads (nothing when none runs).
    void join();
    /// The bytes of the ranges the threads fault in.
    std::size_t bytes() const { return bytes_; }

private:
    std::vector<std::thread> threads_;
    std::size_t bytes_ = 0;
};

}  // namespace quor::gpu
