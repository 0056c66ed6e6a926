#include "engine/core/job_system.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace quor {
namespace {

constexpr std::size_t kMaxWorkers = 12;

std::size_t ceil_div(std::size_t a, std::size_t b) { return a / b + (a % b != 0 ? 1 : 0); }

}  // namespace

struct JobSystem::Impl {
    struct Task {
        std::function<void()> run;
    };

    explicit Impl(std::size_t count) : worker_count(count) {
        workers.reserve(count);
        for (std::size_t i = 0; i < count; ++i) workers.emplace_back([this] { worker_loop(); });
    }

    ~Impl() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : workers) {
            if (t.joinable()) t.join();
        }
    }

    void enqueue(Task task) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(std::move(task));
        }
        wake.notify_one();
    }

    void worker_loop();

    std::atomic<std::uint64_t> batches_executed{0};
    std::size_t worker_count = 0;
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> queue;
    bool stopping = false;
};

namespace {
// The pool whose worker runs on this thread: a loop started from it must not wait for its own pool.
thread_local const JobSystem::Impl* t_worker_of = nullptr;
}  // namespace

void JobSystem::Impl::worker_loop() {
    t_worker_of = this;
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return !queue.empty() || stopping; });
            if (queue.empty()) return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        task.run();
    }
}

std::size_t job_worker_count_for(unsigned hardware_threads) {
    if (hardware_threads <= 2) return 1;
    return std::min<std::size_t>(hardware_threads - 1, kMaxWorkers);
}

JobBatchPlan job_batch_plan(std::size_t count, std::size_t min_batch, std::size_t workers) {
    if (count == 0) return {};
    const std::size_t grain = std::max<std::size_t>(min_batch, 1);
    if (workers == 0 || count <= grain) return {count, 1};
    // (count + W) / (W + 1) without the sum overflowing.
    const std::size_t size = std::max(grain, ceil_div(count, workers + 1));
    const std::size_t batches = ceil_div(count, size);
    if (batches <= 1) return {count, 1};
    return {size, batches};
}

JobSystem& JobSystem::global() {
    static JobSystem instance;
    return instance;
}

JobSystem::JobSystem() : JobSystem(job_worker_count_for(std::thread::hardware_concurrency())) {}

JobSystem::JobSystem(std::size_t worker_count) : impl_(std::make_unique<Impl>(worker_count)) {}

JobSystem::~JobSystem() = default;
JobSystem::JobSystem(JobSystem&&) noexcept = default;
JobSystem& JobSystem::operator=(JobSystem&&) noexcept = default;

std::size_t JobSystem::worker_count() const { return impl_ ? impl_->worker_count : 0; }

std::uint64_t JobSystem::batches_executed() const {
    return impl_ ? impl_->batches_executed.load(std::memory_order_relaxed) : 0;
}

void JobSystem::parallel_for(std::size_t count, std::size_t min_batch, const RangeFn& fn) {
    if (count == 0 || !fn) return;

    Impl* impl = impl_.get();
    const bool nested = impl != nullptr && t_worker_of == impl;
    const JobBatchPlan plan = job_batch_plan(count, min_batch, (impl && !nested) ? impl->worker_count : 0);
    if (plan.batch_count <= 1) {
        struct CountOnExit {
            Impl* impl;
            ~CountOnExit() {
                if (impl) impl->batches_executed.fetch_add(1, std::memory_order_relaxed);
            }
        } counted{impl};
        fn(0, count);
        return;
    }

    const std::size_t size = plan.batch_size;
    const std::size_t batches = plan.batch_count;

    // Shared with the tasks; lives in this frame until every task has signalled.
    std::mutex done_mutex;
    std::condition_variable done;
    std::size_t outstanding = batches - 1;
    std::exception_ptr first_error;

    auto run_range = [&](std::size_t begin, std::size_t end) {
        try {
            fn(begin, end);
        } catch (...) {
            std::lock_guard<std::mutex> lock(done_mutex);
            if (!first_error) first_error = std::current_exception();
        }
    };

    std::size_t queued = 1;
    try {
        for (; queued < batches; ++queued) {
            const std::size_t begin = queued * size;
            const std::size_t end = begin + std::min(size, count - begin);
            impl->enqueue(Impl::Task{[&, impl, begin, end] {
                run_range(begin, end);
                // Counted before the caller is released, so a returned loop has added all its batches.
                impl->batches_executed.fetch_add(1, std::memory_order_relaxed);
                std::lock_guard<std::mutex> lock(done_mutex);
                if (--outstanding == 0) done.notify_one();
            }});
        }
    } catch (...) {
        // Out of memory while queueing: the batches not queued run here instead.
        std::lock_guard<std::mutex> lock(done_mutex);
        outstanding -= batches - queued;
    }

    run_range(0, std::min(size, count));
    impl->batches_executed.fetch_add(1, std::memory_order_relaxed);
    for (std::size_t i = queued; i < batches; ++i) {
        const std::size_t begin = i * size;
        run_range(begin, begin + std::min(size, count - begin));
        impl->batches_executed.fetch_add(1, std::memory_order_relaxed);
    }

    {
        std::unique_lock<std::mutex> lock(done_mutex);
        done.wait(lock, [&] { return outstanding == 0; });
    }
    if (first_error) std::rethrow_exception(first_error);
}

}  // namespace quor
