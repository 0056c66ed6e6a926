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

// Polls `value` until it differs from `old`, first spinning for kSpinTime, then sleeping on it. A sleeper
// counts itself in `sleepers` first, so the thread that changes the value calls the (system call) wake
// only when someone may sleep: it changes the value, then reads `sleepers`; the sleeper counts itself,
// then reads the value (all sequentially consistent), so one of the two sees the other.
template <class T>
T wait_for_change(const std::atomic<T>& value, T old, std::atomic<std::uint32_t>& sleepers) {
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
        sleepers.fetch_add(1, std::memory_order_seq_cst);
        if (value.load(std::memory_order_seq_cst) == old) value.wait(old, std::memory_order_acquire);
        sleepers.fetch_sub(1, std::memory_order_release);
        now = value.load(std::memory_order_acquire);
        if (now != old) return now;
    }
}

// Wakes the sleepers on `value` after a sequentially consistent change of it, when there may be any.
template <class T>
void wake_sleepers(std::atomic<T>& value, const std::atomic<std::uint32_t>& sleepers) {
    if (sleepers.load(std::memory_order_seq_cst) != 0) value.notify_all();
}

}  // namespace

// One loop at a time owns the pool. Its caller writes the loop's fields, opens it and bumps the
// generation; idle workers notice the generation, join the open loop and take chunks from the shared
// counter together with the caller. The caller closes the loop once no chunk is left and waits until
// every joined worker has left before the fields may change again.
//
// Joining takes no lock and no shared counter: a worker marks its own slot as inside, then checks `open`
// (both sequentially consistent). A worker that sees the loop open marked its slot before the caller
// closed the loop, so the caller's check of the slots waits for it; one that sees it closed unmarks its
// slot without touching the fields. Each slot, like each shared counter, owns a cache line, so joining
// and leaving write only the worker's own line.
struct JobSystem::Impl {
    explicit Impl(std::size_t count) : worker_count(count), slots(new Slot[count + 1]) {
        workers.reserve(count);
        for (std::size_t i = 0; i < count; ++i) workers.emplace_back([this, i] { worker_loop(slots[i + 1]); });
    }

    ~Impl() {
        stopping.store(true, std::memory_order_release);
        generation.fetch_add(1, std::memory_order_seq_cst);
        generation.notify_all();
        for (std::thread& t : workers) {
            if (t.joinable()) t.join();
        }
    }

    // One thread's own line: whether it is inside the open loop, and the batches it has run. The
    // callers share the first slot (batches only); each worker owns one.
    struct alignas(64) Slot {
        std::atomic<std::uint32_t> inside{0};
        std::atomic<std::uint64_t> batches{0};
    };

    void worker_loop(Slot& own);
    // Runs chunks of the open loop until none is left; counts them as batches of `own`.
    void run_chunks(Slot& own);
    std::uint64_t batches() const {
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i <= worker_count; ++i) sum += slots[i].batches.load(std::memory_order_relaxed);
        return sum;
    }
    Slot& caller_slot() { return slots[0]; }
    // Waits until no worker is inside the loop, which is closed.
    void wait_for_workers() {
        for (std::size_t i = 1; i <= worker_count; ++i) {
            for (std::uint32_t in = slots[i].inside.load(std::memory_order_seq_cst); in != 0;
                 in = slots[i].inside.load(std::memory_order_acquire)) {
                wait_for_change(slots[i].inside, in, caller_sleepers);
            }
        }
    }

    static constexpr std::size_t kLine = 64;

    std::size_t worker_count = 0;
    std::unique_ptr<Slot[]> slots;
    std::vector<std::thread> workers;

    alignas(kLine) std::atomic<std::uint32_t> generation{0};  // bumped for every loop and for the stop
    std::atomic<bool> open{false};                             // the loop's fields may be read
    std::atomic<bool> stopping{false};
    // Threads that may be asleep (rather than polling) on the generation, and on a worker's slot.
    alignas(kLine) std::atomic<std::uint32_t> worker_sleepers{0};
    std::atomic<std::uint32_t> caller_sleepers{0};
    alignas(kLine) std::atomic<std::size_t> next_chunk{0};
    alignas(kLine) std::atomic<bool> busy{false};  // a loop owns the pool

    // The open loop; written by its caller while no worker is inside.
    const RangeFn* fn = nullptr;
    std::size_t count = 0;
    std::size_t chunk = 0;
    std::size_t chunks = 0;
    std::mutex error_mutex;
    std::exception_ptr first_error;
};

namespace {
// The pool whose worker runs on this thread: a loop started from it must not wait for its own pool.
thread_local const JobSystem::Impl* t_worker_of = nullptr;
}  // namespace

void JobSystem::Impl::run_chunks(Slot& own) {
    std::uint64_t ran = 0;
    for (;;) {
        // A plain read first: once the chunks are gone, late threads stop without writing the counter.
        if (next_chunk.load(std::memory_order_relaxed) >= chunks) break;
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
    if (ran != 0) own.batches.fetch_add(ran, std::memory_order_relaxed);
}

void JobSystem::Impl::worker_loop(Slot& own) {
    t_worker_of = this;
    // Starts from the constructor's generation: a thread that starts late still notices every loop and
    // the stop that came before it ran.
    std::uint32_t seen = 0;
    for (;;) {
        seen = wait_for_change(generation, seen, worker_sleepers);
        if (stopping.load(std::memory_order_acquire)) return;
        // A loop already closed again is skipped without joining.
        if (!open.load(std::memory_order_relaxed)) continue;
        own.inside.store(1, std::memory_order_seq_cst);
        if (open.load(std::memory_order_seq_cst)) run_chunks(own);
        own.inside.store(0, std::memory_order_seq_cst);
        wake_sleepers(own.inside, caller_sleepers);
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
    return impl_ ? impl_->batches() : 0;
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
                if (impl) impl->caller_slot().batches.fetch_add(1, std::memory_order_relaxed);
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
    impl->open.store(true, std::memory_order_seq_cst);
    impl->generation.fetch_add(1, std::memory_order_seq_cst);
    wake_sleepers(impl->generation, impl->worker_sleepers);

    try {
        fn(0, plan.batch_size);
    } catch (...) {
        std::lock_guard<std::mutex> lock(impl->error_mutex);
        if (!impl->first_error) impl->first_error = std::current_exception();
    }
    impl->caller_slot().batches.fetch_add(1, std::memory_order_relaxed);
    impl->run_chunks(impl->caller_slot());

    impl->open.store(false, std::memory_order_seq_cst);
    // Every chunk is taken; the workers inside are finishing theirs.
    impl->wait_for_workers();
    std::exception_ptr error = std::move(impl->first_error);
    impl->first_error = nullptr;
    impl->busy.store(false, std::memory_order_release);
    if (error) std::rethrow_exception(error);
}

}  // namespace quor
