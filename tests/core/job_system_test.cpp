/*
 * Tests the batch arithmetic of the job system as plain functions, then the running pool against
 * it. parallel_for splits [0, n) into half-open ranges, runs them on the workers and the calling
 * thread, and returns once they have finished. The tests record ranges, per-index hits and the
 * change in batches_executed, and compare them with job_batch_plan. Loops that are small, nested
 * or without workers run whole on the thread that started them.
 */
#include "engine/core/job_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace quor {
namespace {

using Range = std::pair<std::size_t, std::size_t>;

TEST(JobSystemRules, WorkerCountIsHardwareThreadsLessOneWithinOneToTwelve) {
    // One thread is left for the caller: 8 gives 7. The result is then held to 1 through 12, so 0,
    // which the standard library reports for an unknown count, gives 1, and 14 gives 12.
    const std::pair<unsigned, std::size_t> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {8, 7},
                                                      {12, 11}, {13, 12}, {14, 12}, {64, 12}};
    for (auto [h, w] : cases) EXPECT_EQ(job_worker_count_for(h), w) << "hardware threads " << h;
}

TEST(JobSystemRules, BatchPlanFollowsTheBatchSizeRule) {
    struct Case {
        // The items, the smallest batch allowed and the workers. The divisor in the rule is 16
        // times the workers plus the caller: 7 workers give 128, 1 worker gives 32.
        std::size_t n, m, w, size, count;
    };
    const Case cases[] = {
        {100, 16, 7, 16, 7},     // max(16, ceil(100 / 128)) = 16
        {1000, 16, 1, 32, 32},   // max(16, ceil(1000 / 32)) = 32: 31 full batches and one of 8
        {10000, 1, 7, 79, 127},  // ceil(10000 / 128) = 79
        {10, 16, 7, 10, 1},      // n <= grain: serial
        {16, 16, 7, 16, 1},      // n == grain: serial
        {8, 0, 7, 1, 8},         // grain 0 counts as 1: one item per batch
        {8, 1, 7, 1, 8},
        {9, 0, 7, 1, 9},
        {100, 16, 0, 100, 1},    // no workers: serial
        {17, 16, 7, 16, 2},
        {0, 16, 7, 0, 0},
    };
    for (const Case& c : cases) {
        const JobBatchPlan plan = job_batch_plan(c.n, c.m, c.w);
        EXPECT_EQ(plan.batch_size, c.size) << c.n << "/" << c.m << "/" << c.w;
        EXPECT_EQ(plan.batch_count, c.count) << c.n << "/" << c.m << "/" << c.w;
    }
}

TEST(JobSystemRules, BatchPlanDoesNotOverflowNearTheTopOfTheRange) {
    const std::size_t n = SIZE_MAX;
    const JobBatchPlan plan = job_batch_plan(n, 1, 7);
    // Rounding up as (n + 127) / 128 would wrap around to 0 here. Dividing first and adding one
    // for the remainder keeps the exact ceiling.
    EXPECT_EQ(plan.batch_size, n / 128 + 1);
    EXPECT_EQ(plan.batch_count, 128u);
}

// Records every range; checks they are disjoint and cover [0, n) exactly once.
std::vector<Range> run_and_collect(JobSystem& jobs, std::size_t n, std::size_t m) {
    std::mutex mutex;
    std::vector<Range> ranges;
    jobs.parallel_for(n, m, [&](std::size_t b, std::size_t e) {
        // Batches run on several threads at once, so appending to the shared vector needs the
        // lock.
        std::lock_guard<std::mutex> lock(mutex);
        ranges.emplace_back(b, e);
    });
    // Batches finish in no fixed order; sorting makes the result comparable with an expected list.
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

TEST(JobSystemLoop, CoversTheRangeExactlyOnceForSeveralSizesAndPools) {
    for (std::size_t workers : {0u, 1u, 3u, 7u}) {
        JobSystem jobs(workers);
        ASSERT_EQ(jobs.worker_count(), workers);
        for (std::size_t n : {1u, 2u, 7u, 8u, 9u, 15u, 16u, 17u, 100u, 1000u, 4097u}) {
            for (std::size_t m : {0u, 1u, 16u}) {
                const std::uint64_t before = jobs.batches_executed();
                // Atomic counters, because a wrong split could send two threads to one index, and
                // that must show as a count of 2 rather than as a data race.
                std::vector<std::atomic<int>> hits(n);
                jobs.parallel_for(n, m, [&](std::size_t b, std::size_t e) {
                    for (std::size_t i = b; i < e; ++i) hits[i].fetch_add(1);
                });
                for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(hits[i].load(), 1) << "index " << i;
                const JobBatchPlan plan = job_batch_plan(n, m, workers);
                // The counter runs on for the life of the pool, so the difference is compared. A
                // serial loop counts as one batch.
                EXPECT_EQ(jobs.batches_executed() - before, plan.batch_count)
                    << "workers " << workers << " n " << n << " m " << m;
            }
        }
    }
}

TEST(JobSystemLoop, SplitsIntoTheDocumentedRanges) {
    JobSystem seven(7);
    const std::vector<Range> expected7 = {{0, 16}, {16, 32}, {32, 48}, {48, 64}, {64, 80}, {80, 96}, {96, 100}};
    EXPECT_EQ(run_and_collect(seven, 100, 16), expected7);

    JobSystem one(1);
    std::vector<Range> expected1;
    // For 1000 items and one worker the batch size is ceil(1000 / 32) = 32, and the last range is
    // the short one from 992 to 1000.
    for (std::size_t b = 0; b < 1000; b += 32) expected1.emplace_back(b, std::min<std::size_t>(b + 32, 1000));
    EXPECT_EQ(run_and_collect(one, 1000, 16), expected1);

    const std::vector<Range> singles = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}};
    EXPECT_EQ(run_and_collect(seven, 8, 0), singles);
}

TEST(JobSystemLoop, CallerRunsTheFirstBatch) {
    JobSystem jobs(3);
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::pair<std::size_t, bool>> seen;
    jobs.parallel_for(64, 1, [&](std::size_t b, std::size_t) {
        std::lock_guard<std::mutex> lock(mutex);
        seen.emplace_back(b, std::this_thread::get_id() == caller);
    });
    ASSERT_EQ(seen.size(), job_batch_plan(64, 1, 3).batch_count);
    for (auto [begin, on_caller] : seen) {
        // Only the batch at 0 is tied to a thread. The caller may take further batches once it is
        // done, so nothing is asserted about the others.
        if (begin == 0) {
            EXPECT_TRUE(on_caller);
        }
    }
}

TEST(JobSystemLoop, SmallRangeRunsOnceOnTheCallerAndCountsOneBatch) {
    JobSystem jobs(4);
    const std::thread::id caller = std::this_thread::get_id();
    const std::uint64_t before = jobs.batches_executed();
    // No lock is needed for these plain variables: 10 items do not exceed the grain of 16, so the
    // function runs on this thread.
    std::vector<Range> calls;
    bool on_caller = false;
    jobs.parallel_for(10, 16, [&](std::size_t b, std::size_t e) {
        calls.emplace_back(b, e);
        on_caller = std::this_thread::get_id() == caller;
    });
    EXPECT_EQ(calls, (std::vector<Range>{{0, 10}}));
    EXPECT_TRUE(on_caller);
    EXPECT_EQ(jobs.batches_executed() - before, 1u);
}

TEST(JobSystemLoop, ZeroCountOrEmptyFunctionDoesNothing) {
    JobSystem jobs(2);
    int calls = 0;
    jobs.parallel_for(0, 1, [&](std::size_t, std::size_t) { ++calls; });
    jobs.parallel_for(0, 1, JobSystem::RangeFn{});
    // With items to cover but nothing to call, the loop returns without running or counting a
    // batch.
    jobs.parallel_for(1000, 1, JobSystem::RangeFn{});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(jobs.batches_executed(), 0u);
}

TEST(JobSystemLoop, ExceptionFromAnyBatchIsRethrownAfterAllBatchesFinished) {
    JobSystem jobs(3);
    // 100 items in batches of 25 begin at 0, 25, 50 and 75. Failing at 0 covers the caller's own
    // batch, the other two cover batches a worker can take.
    for (std::size_t failing_begin : {0u, 25u, 75u}) {
        std::atomic<int> finished{0};
        EXPECT_THROW(jobs.parallel_for(100, 25,
                                       [&](std::size_t b, std::size_t) {
                                           if (b == failing_begin) throw std::runtime_error("batch failed");
                                           // Slows the healthy batches, so that a loop rethrowing
                                           // without waiting for them would leave finished below
                                           // 3.
                                           std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                           finished.fetch_add(1);
                                       }),
                     std::runtime_error);
        // The other three batches ran to the end before the call returned.
        EXPECT_EQ(finished.load(), 3) << "failing batch at " << failing_begin;
    }
    // The pool stays usable afterwards.
    std::atomic<std::size_t> total{0};
    jobs.parallel_for(1000, 1, [&](std::size_t b, std::size_t e) { total.fetch_add(e - b); });
    EXPECT_EQ(total.load(), 1000u);
}

TEST(JobSystemLoop, SerialLoopLetsTheExceptionThrough) {
    JobSystem jobs(2);
    // Five items under a grain of 16 take the serial path, where the exception must reach the
    // caller with its type unchanged.
    EXPECT_THROW(jobs.parallel_for(5, 16, [](std::size_t, std::size_t) { throw std::logic_error("x"); }),
                 std::logic_error);
}

TEST(JobSystemLoop, NestedLoopFromAWorkerRunsSerially) {
    JobSystem jobs(2);
    std::atomic<std::size_t> inner_items{0};
    std::atomic<int> inner_calls{0};
    jobs.parallel_for(3, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i) {
            // Split over two workers, 100 items would make 34 batches of at most 3. Three calls
            // for the three outer items therefore prove that no inner loop was split.
            jobs.parallel_for(100, 1, [&](std::size_t ib, std::size_t ie) {
                inner_items.fetch_add(ie - ib);
                inner_calls.fetch_add(1);
            });
        }
    });
    EXPECT_EQ(inner_items.load(), 300u);
    // Every inner loop runs whole on the thread that started it, the caller's own included.
    EXPECT_EQ(inner_calls.load(), 3);
}

TEST(JobSystemLoop, LoopsStartedFromSeveralThreadsAtOnceEachCoverTheirRange) {
    JobSystem jobs(3);
    constexpr std::size_t kItems = 5000;
    std::vector<std::vector<std::atomic<int>>> hits(4);
    // Atomics can be neither copied nor moved, so each vector is built at full size and then moved
    // in as a whole.
    for (auto& h : hits) h = std::vector<std::atomic<int>>(kItems);
    std::vector<std::thread> callers;
    for (std::size_t t = 0; t < hits.size(); ++t) {
        // The index t is captured by value because the loop variable changes while the thread is
        // running.
        callers.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                jobs.parallel_for(kItems, 1, [&](std::size_t b, std::size_t e) {
                    for (std::size_t i = b; i < e; ++i) hits[t][i].fetch_add(1);
                });
            }
        });
    }
    for (std::thread& c : callers) c.join();
    for (const auto& h : hits) {
        for (std::size_t i = 0; i < kItems; ++i) ASSERT_EQ(h[i].load(), 50) << "index " << i;
    }
}

TEST(JobSystemLoop, BackToBackTinyLoopsFinishEveryBatchBeforeReturning) {
    // Workers still polling from one loop meet the next one being set up: no batch may run late (after
    // its loop returned) or twice, and every batch is counted.
    JobSystem jobs(7);
    constexpr std::size_t kItems = 9;
    constexpr int kLoops = 20000;
    std::vector<std::atomic<int>> hits(kItems);
    const std::uint64_t before = jobs.batches_executed();
    for (int loop = 1; loop <= kLoops; ++loop) {
        jobs.parallel_for(kItems, 1, [&](std::size_t b, std::size_t e) {
            // Relaxed order synchronises nothing by itself, so the check after the loop relies on
            // parallel_for returning only after its batches are done and visible.
            for (std::size_t i = b; i < e; ++i) hits[i].fetch_add(1, std::memory_order_relaxed);
        });
        for (std::size_t i = 0; i < kItems; ++i) ASSERT_EQ(hits[i].load(std::memory_order_relaxed), loop) << "item " << i;
    }
    // Nine items with a grain of 1 make nine batches per loop, 180000 in total.
    EXPECT_EQ(jobs.batches_executed() - before, kItems * kLoops);
}

TEST(JobSystemLoop, MovedFromPoolRunsOnTheCaller) {
    JobSystem a(2);
    JobSystem b(std::move(a));
    EXPECT_EQ(b.worker_count(), 2u);
    EXPECT_EQ(a.worker_count(), 0u);  // NOLINT(bugprone-use-after-move): the empty state is defined
    std::vector<Range> calls;
    // The plain vector needs no lock, since a pool without workers runs the range in one call on
    // this thread.
    a.parallel_for(1000, 1, [&](std::size_t s, std::size_t e) { calls.emplace_back(s, e); });
    EXPECT_EQ(calls, (std::vector<Range>{{0, 1000}}));
    // The moved-from pool does not count this run, unlike a pool built with zero workers, which
    // counts one batch.
    EXPECT_EQ(a.batches_executed(), 0u);
}

TEST(JobSystemLoop, GlobalPoolIsOneInstanceWithinTheWorkerLimits) {
    JobSystem& g = JobSystem::global();
    EXPECT_EQ(&g, &JobSystem::global());
    // The limits are those of job_worker_count_for, so the test holds on any number of hardware
    // threads.
    EXPECT_GE(g.worker_count(), 1u);
    EXPECT_LE(g.worker_count(), 12u);
    std::atomic<std::size_t> total{0};
    g.parallel_for(256, 16, [&](std::size_t b, std::size_t e) { total.fetch_add(e - b); });
    EXPECT_EQ(total.load(), 256u);
}

}  // namespace
}  // namespace quor
