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
/// here, against 17 ms from four threads that each take a range of their own). DriverMemoryPrefault reads one byte
/// of each page of the driver's allocations of at least 1 MiB that are mostly not in memory yet, on threads of its
/// own, so that the first frame's writes find the pages there. Reading changes nothing the driver wrote, but a page
/// must stay mapped while it is read: until `join` returns the caller releases no device, and no texture or
/// buffer that may not have been written whole (one written whole has its pages and is not read, so the upload
/// buffers a submission frees may go), and it starts none while devices it does not own may release theirs. Does
/// nothing where the driver's allocations are not found (another driver, another system).
class DriverMemoryPrefault {
public:
    /// Nothing started.
    DriverMemoryPrefault() = default;
    /// Starts `threads` threads (1 to 16) over the allocations found now.
    static DriverMemoryPrefault start(int threads = 4);
    /// Joins the threads.
    ~DriverMemoryPrefault();
    DriverMemoryPrefault(DriverMemoryPrefault&&) noexcept = default;
    DriverMemoryPrefault& operator=(DriverMemoryPrefault&& other) noexcept;
    DriverMemoryPrefault(const DriverMemoryPrefault&) = delete;
    DriverMemoryPrefault& operator=(const DriverMemoryPrefault&) = delete;

    /// Waits for the threads (nothing when none runs).
    void join();
    /// The bytes the threads read the pages of.
    std::size_t bytes() const { return bytes_; }

private:
    std::vector<std::thread> threads_;
    std::size_t bytes_ = 0;
};

}  // namespace quor::gpu
