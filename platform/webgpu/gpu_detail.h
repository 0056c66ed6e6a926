// Private helpers of the WebGPU platform layer (included only by its own .cpp files).
#pragma once

#include "platform/webgpu/webgpu.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quor::gpu::detail {

/// Text of a string view ("" for an absent one).
std::string to_string(WGPUStringView text);
/// A string view over the text (not NUL-terminated; the text must outlive the call that reads it).
WGPUStringView to_view(std::string_view text);

/// Writes one line to stderr when `level` (a WGPULogLevel) is enabled.
void log(int level, std::string_view text);
/// Sets the highest WGPULogLevel that is written.
void set_log_level(int level);

/// Result of one callback. The caller and the callback share it, so a callback arriving after the caller has
/// given up writes into live memory.
template <class T>
struct Slot {
    std::atomic<bool> done{false};
    T value{};
};

template <class T>
std::shared_ptr<Slot<T>> make_slot() {
    return std::make_shared<Slot<T>>();
}

/// The user pointer handed to the implementation: a heap copy of the share, freed by take_slot.
template <class T>
void* hand_over(const std::shared_ptr<Slot<T>>& slot) {
    return new std::shared_ptr<Slot<T>>(slot);
}

/// Inside the callback: takes the share back (callbacks fire exactly once).
template <class T>
std::shared_ptr<Slot<T>> take_slot(void* user) {
    auto* held = static_cast<std::shared_ptr<Slot<T>>*>(user);
    std::shared_ptr<Slot<T>> slot = std::move(*held);
    delete held;
    return slot;
}

/// Delivers callbacks of the instance until `done` holds; false when the timeout passes first (one round for 0).
bool pump_until(WGPUInstance instance, const std::function<bool()>& done, std::chrono::milliseconds timeout);

/// The instance a device was created from (its own reference, released at scope end; null when unknown).
struct InstanceRef {
    explicit InstanceRef(WGPUDevice device);
    ~InstanceRef();
    InstanceRef(const InstanceRef&) = delete;
    InstanceRef& operator=(const InstanceRef&) = delete;
    WGPUInstance instance = nullptr;
};

/// Whether all work submitted to the device's queue has finished; with `wait` blocks up to the timeout.
bool submit_done(WGPUDevice device, WGPUInstance instance, bool wait, std::chrono::milliseconds timeout);

}  // namespace quor::gpu::detail
