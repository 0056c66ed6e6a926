#include "engine/core/job_system.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace quor {
namespace {

constexpr std::size_t kMaxWorkers = 12;
// Chunks per thread of a parallel loop: enough for a thread that finishes early to take over work of
// one that is slowed (uneven items, a busy core), few enough that taking a chunk stays cheap.
constexpr std::size_t kChunksPerThread = 16;
// How long an idle worker, and a caller waiting for its helpers, keeps polling before it sleeps.
constexpr auto kSpinTime = std::chrono::microseconds(50);

std::size_t ceil_div(std::size_t a, std::size_t b) { return a / b + (a % b != 0 ? 1 : 0); }

void cpu_relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Polls `value` until it differs from `old`, first spinning for kSpinTime, then sleeping on it.
template <class T>
T wait_for_change(const std::atomic<T>& value, T old) {
    T now = value.load(std::memory_order_acquire);
    if (now != old) return now;
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    for (unsigned i = 1;; ++i) {
        cpu_relax();
        now = value.load(std::memory_order_acquire);
        if (now != old) return now;
        if (i % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
    }
    for (;;) {
        value.wait(old, std::memory_order_acquire);
        now = value.load(std::memory_order_acquire);
        if (now != old) return now;
    }
}

}  // namespace

// One loop at a time owns the pool. Its caller writes the loop's fields, opens it and bumps the
// generation; idle workers notice the generation, join the open loop and take chunks from the shared
// counter together with the caller. The caller closes the loop once no chunk is left and waits until
// every joined worker has left before the fields may change again.
struct JobSystem::Impl {
    explicit Impl(std::size_t count) : worker_count(count) {
        workers.reserve(count);
        for (std::size_t i = 0; i < count; ++i) workers.emplace_back([this] { worker_loop(); });
    }

    ~Impl() {
        stopping.store(true, std::memory_order_release);
        generation.fetch_add(1, std::memory_order_acq_rel);
        generation.notify_all();
        for (std::thread& t : workers) {
            if (t.joinable()) t.join();
        }
    }

    void worker_loop();
    // Runs chunks of the open loop until none is left; counts them as batches.
    void run_chunks();

    std::atomic<std::uint64_t> batches_executed{0};
    std::size_t worker_count = 0;
    std::vector<std::thread> workers;

    std::atomic<bool> busy{false};            // a loop owns the pool
    std::atomic<bool> stopping{false};
    std::atomic<std::uint32_t> generation{0};  // bumped for every loop and for the stop
    std::atomic<std::uint32_t> joined{0};      // workers inside the open loop
    std::mutex join_mutex;
    bool open = false;  // guarded by join_mutex

    // The open loop; written by its caller while no worker is joined.
    const RangeFn* fn = nullptr;
    std::size_t count = 0;
    std::size_t chunk = 0;
    std::size_t chunks = 0;
    std::atomic<std::size_t> next_chunk{0};
    std::mutex error_mutex;
    std::exception_ptr first_error;
};

namespace {
// The pool whose worker runs on this thread: a loop started from it must not wait for its own pool.
thread_local const JobSystem::Impl* t_worker_of = nullptr;
}  // namespace

void JobSystem::Impl::run_chunks() {
    std::uint64_t ran = 0;
    for (;;) {
        const std::size_t c = next_chunk.fetch_add(1, std::memory_order_relaxed);
        if (c >= chunks) break;
        const std::size_t begin = c * chunk;
        try {
            (*fn)(begin, begin + std::min(chunk, count - begin));
        } catch (...) {
            std::lock_guard<std::mutex> lock(error_mutex);
            if (!first_error) first_error = std::current_exception();
        }
        ++ran;
    }
    if (ran != 0) batches_executed.fetch_add(ran, std::memory_order_relaxed);
}

void JobSystem::Impl::worker_loop() {
    t_worker_of = this;
    // Starts from the constructor's generation: a thread that starts late still notices every loop and
    // the stop that came before it ran.
    std::uint32_t seen = 0;
    for (;;) {
        seen = wait_for_change(generation, seen);
        if (stopping.load(std::memory_order_acquire)) return;
        {
            std::lock_guard<std::mutex> lock(join_mutex);
            if (!open) continue;
            joined.fetch_add(1, std::memory_order_relaxed);
        }
        run_chunks();
        if (joined.fetch_sub(1, std::memory_order_acq_rel) == 1) joined.notify_one();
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
    const std::size_t size = std::max(grain, ceil_div(count, (workers + 1) * kChunksPerThread));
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
    // A loop started inside another loop of this pool (from a worker or from the caller's own chunk), or
    // while another thread's loop owns the pool, runs serially rather than wait for busy workers.
    if (plan.batch_count <= 1 || impl->busy.exchange(true, std::memory_order_acquire)) {
        struct CountOnExit {
            Impl* impl;
            ~CountOnExit() {
                if (impl) impl->batches_executed.fetch_add(1, std::memory_order_relaxed);
            }
        } counted{impl};
        fn(0, count);
        return;
    }

    impl->fn = &fn;
    impl->count = count;
    impl->chunk = plan.batch_size;
    impl->chunks = plan.batch_count;
    impl->first_error = nullptr;
    // The caller keeps the first chunk for itself.
    impl->next_chunk.store(1, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> lock(impl->join_mutex);
        impl->open = true;
    }
    impl->generation.fetch_add(1, std::memory_order_acq_rel);
    impl->generation.notify_all();

    try {
        fn(0, plan.batch_size);
    } catch (...) {
        std::lock_guard<std::mutex> lock(impl->error_mutex);
        if (!impl->first_error) impl->first_error = std::current_exception();
    }
    impl->batches_executed.fetch_add(1, std::memory_order_relaxed);
    impl->run_chunks();

    {
        std::lock_guard<std::mutex> lock(impl->join_mutex);
        impl->open = false;
    }
    // Every chunk is taken; the joined workers are finishing theirs.
    for (std::uint32_t j = impl->joined.load(std::memory_order_acquire); j != 0;
         j = impl->joined.load(std::memory_order_acquire)) {
        wait_for_change(impl->joined, j);
    }
    std::exception_ptr error = std::move(impl->first_error);
    impl->first_error = nullptr;
    impl->busy.store(false, std::memory_order_release);
    if (error) std::rethrow_exception(error);
}

}  // namespace quor
