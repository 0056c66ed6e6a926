// The process-wide pool of worker threads and its parallel loop over an index range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace quor {

/// Worker threads for a machine reporting `hardware_threads` (0 when unknown): 1 up to 2, else H - 1, at most 12.
std::size_t job_worker_count_for(unsigned hardware_threads);

/// How a parallel loop splits its range: batches of `batch_size` items (the last may be shorter), taken in
/// turn by whichever thread is free.
struct JobBatchPlan {
    std::size_t batch_size = 0;
    std::size_t batch_count = 0;
};

/// The split of `count` items with minimum batch `min_batch` over `workers` workers plus the caller:
/// about 16 batches per thread, none smaller than `min_batch`; batch_count is 1 (one batch of `count`)
/// when the loop runs serially, 0 when count is 0.
JobBatchPlan job_batch_plan(std::size_t count, std::size_t min_batch, std::size_t workers);

/// A fixed pool of worker threads; the caller of a loop runs the first batch itself, then takes further
/// batches alongside the workers. Idle workers poll briefly before they sleep.
class JobSystem {
public:
    /// Range function: called with half-open [begin, end) ranges.
    using RangeFn = std::function<void(std::size_t begin, std::size_t end)>;
    struct Impl;

    /// The one process-wide pool, created on first use (thread-safe) and destroyed at process exit.
    static JobSystem& global();

    /// A pool sized for this machine (job_worker_count_for of the reported hardware threads).
    JobSystem();
    /// A pool of exactly `worker_count` threads; 0 gives a pool that runs every loop on the caller.
    explicit JobSystem(std::size_t worker_count);
    /// Stops and joins the workers.
    ~JobSystem();
    JobSystem(JobSystem&&) noexcept;
    JobSystem& operator=(JobSystem&&) noexcept;
    JobSystem(const JobSystem&) = delete;
    JobSystem& operator=(const JobSystem&) = delete;

    /// Number of worker threads; 0 for a moved-from pool.
    std::size_t worker_count() const;
    /// Batches run since the pool started; 0 for a moved-from pool.
    std::uint64_t batches_executed() const;

    /// Calls `fn` on disjoint ranges covering [0, count) exactly once and returns when all have returned.
    /// Nothing happens for count 0 or an empty `fn`. A call made inside a running loop of this pool (from
    /// a worker or from the caller's own range), or while another thread's loop holds the pool, runs
    /// serially. If ranges throw, the first exception caught is rethrown once every batch has finished.
    void parallel_for(std::size_t count, std::size_t min_batch, const RangeFn& fn);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace quor
