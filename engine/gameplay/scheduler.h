// Runs named gameplay systems in six fixed phases, ordered by run-after/run-before names, with timings.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor {

/// The six phases of a frame, run in ascending order by the callers.
enum class SystemPhase : std::uint8_t {
    Environment = 0,
    Physics = 1,
    Gameplay = 2,
    Animation = 3,
    Audio = 4,
    Late = 5,
};

/// Number of valid phases; a phase value at or above this is invalid.
inline constexpr std::size_t kSystemPhaseCount = 6;

/// Ordered, timed execution of named systems over a per-frame context of type Frame.
template <class Frame>
class SystemScheduler {
public:
    /// What a caller registers.
    struct System {
        std::string name;
        SystemPhase phase = SystemPhase::Gameplay;
        std::function<void(Frame&)> run;
        std::function<bool(const Frame&)> condition;
        std::vector<std::string> after;
        std::vector<std::string> before;
        bool enabled = true;
    };

    /// One registered system with its statistics.
    struct Entry {
        System system;
        std::string name;
        SystemPhase phase = SystemPhase::Gameplay;
        bool enabled = true;
        std::uint64_t runs = 0;
        std::uint64_t skips = 0;
        double last_ms = 0.0;
        double avg_ms = 0.0;
        double max_ms = 0.0;
    };

    /// Monotonic clock in nanoseconds; replaceable so timings can be checked exactly.
    using ClockFn = std::int64_t (*)();

    /// Registers a system; false (scheduler unchanged, reason in *error) on an empty name, no run
    /// function, an invalid phase or a name already registered in any phase.
    bool add(System system, std::string* error = nullptr) {
        std::string reason;
        if (system.name.empty()) {
            reason = "A system needs a name";
        } else if (!system.run) {
            reason = "System '" + system.name + "' has no run function";
        } else if (static_cast<std::size_t>(system.phase) >= kSystemPhaseCount) {
            reason = "System '" + system.name + "' has an invalid phase";
        } else if (find_index(system.name) != kNone) {
            reason = "System '" + system.name + "' is already registered";
        }
        if (!reason.empty()) {
            if (error) *error = std::move(reason);
            return false;
        }
        Entry entry;
        entry.name = system.name;
        entry.phase = system.phase;
        entry.enabled = system.enabled;
        entry.system = std::move(system);
        entries_.push_back(std::move(entry));
        order_dirty_ = true;
        return true;
    }

    /// Recomputes the per-phase order when a registration made it stale; cycles never fail, they are
    /// appended in registration order and named in order_error().
    void resolve_order() {
        if (!order_dirty_) return;
        order_dirty_ = false;
        order_error_.clear();
        for (auto& list : phase_order_) list.clear();
        for (std::size_t p = 0; p < kSystemPhaseCount; ++p) resolve_phase(p);
    }

    /// Runs the systems of one phase on the frame; an invalid phase runs nothing.
    void run_phase(SystemPhase phase, Frame& frame) {
        resolve_order();
        const auto p = static_cast<std::size_t>(phase);
        if (p >= kSystemPhaseCount) return;
        // A run may register systems: walk a copy and look entries up by name each time.
        const std::vector<std::string> order = phase_order_[p];
        for (const std::string& name : order) {
            std::size_t index = find_index(name);
            if (index == kNone) continue;
            Entry& entry = entries_[index];
            if (!entry.system.enabled || (entry.system.condition && !entry.system.condition(frame))) {
                ++entry.skips;
                continue;
            }
            const std::int64_t start = clock_();
            auto run = entry.system.run;
            run(frame);
            const std::int64_t end = clock_();
            index = find_index(name);
            if (index == kNone) continue;
            record_run(entries_[index], static_cast<double>(end - start) / 1000000.0);
        }
    }

    /// Switches a system on or off; false when no system has that name.
    bool set_enabled(std::string_view name, bool enabled) {
        const std::size_t index = find_index(name);
        if (index == kNone) return false;
        entries_[index].system.enabled = enabled;
        entries_[index].enabled = enabled;
        return true;
    }

    /// The entry registered under a name; null when there is none.
    const Entry* find(std::string_view name) const {
        const std::size_t index = find_index(name);
        return index == kNone ? nullptr : &entries_[index];
    }

    /// Every entry in registration order.
    const std::vector<Entry>& entries() const { return entries_; }
    /// Resolved order of one phase (as of the last resolution); empty for an invalid phase.
    const std::vector<std::string>& phase_order(SystemPhase phase) const {
        static const std::vector<std::string> kEmpty;
        const auto p = static_cast<std::size_t>(phase);
        return p < kSystemPhaseCount ? phase_order_[p] : kEmpty;
    }
    /// Diagnostic of the last resolution; empty when it found no cycle.
    const std::string& order_error() const { return order_error_; }
    /// Whether the next run resolves the order again.
    bool order_dirty() const { return order_dirty_; }
    /// Replaces the clock used for timings (nanoseconds); null restores the steady clock.
    void set_clock(ClockFn clock) { clock_ = clock ? clock : &steady_now_ns; }

    /// Folds one run of `ms` milliseconds into an entry's statistics.
    static void record_run(Entry& entry, double ms) {
        entry.last_ms = ms;
        entry.avg_ms = entry.runs == 0 ? ms : entry.avg_ms * 0.9 + ms * 0.1;
        if (ms > entry.max_ms) entry.max_ms = ms;
        ++entry.runs;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static std::int64_t steady_now_ns() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    std::size_t find_index(std::string_view name) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].name == name) return i;
        }
        return kNone;
    }

    void resolve_phase(std::size_t p) {
        std::vector<std::size_t> members;  // entry indices of this phase, in registration order
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (static_cast<std::size_t>(entries_[i].phase) == p) members.push_back(i);
        }
        const std::size_t n = members.size();
        if (n == 0) return;
        auto local_of = [&](const std::string& name) -> std::size_t {
            for (std::size_t k = 0; k < n; ++k) {
                if (entries_[members[k]].name == name) return k;
            }
            return kNone;
        };
        std::vector<std::vector<std::size_t>> edges(n);
        std::vector<std::size_t> in_degree(n, 0);
        for (std::size_t j = 0; j < n; ++j) {
            const System& system = entries_[members[j]].system;
            for (const std::string& name : system.after) {
                const std::size_t k = local_of(name);
                if (k == kNone || k == j) continue;
                edges[k].push_back(j);
                ++in_degree[j];
            }
            for (const std::string& name : system.before) {
                const std::size_t k = local_of(name);
                if (k == kNone || k == j) continue;
                edges[j].push_back(k);
                ++in_degree[k];
            }
        }
        std::vector<bool> placed(n, false);
        auto& order = phase_order_[p];
        for (std::size_t step = 0; step < n; ++step) {
            std::size_t pick = kNone;
            for (std::size_t k = 0; k < n; ++k) {
                if (!placed[k] && in_degree[k] == 0) {
                    pick = k;
                    break;
                }
            }
            if (pick == kNone) break;
            placed[pick] = true;
            order.push_back(entries_[members[pick]].name);
            for (std::size_t target : edges[pick]) --in_degree[target];
        }
        for (std::size_t k = 0; k < n; ++k) {
            if (placed[k]) continue;
            const std::string& name = entries_[members[k]].name;
            order.push_back(name);
            order_error_ += order_error_.empty() ? "Ordering cycle among systems: " : ", ";
            order_error_ += name;
        }
    }

    std::vector<Entry> entries_;
    std::array<std::vector<std::string>, kSystemPhaseCount> phase_order_;
    std::string order_error_;
    bool order_dirty_ = true;
    ClockFn clock_ = &steady_now_ns;
};

}  // namespace quor
