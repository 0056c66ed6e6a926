/*
 * Turns WebGPU's callback-based requests into calls that return a result or a reason. Each request
 * hands its callback a shared record, then pump_until processes the instance's events until the
 * record says done or the time is up; the record outlives a caller that gave up, so a late
 * callback still has somewhere to write. Context::create builds instance, surface, adapter, device
 * and queue in that order inside one State, whose destructor undoes any partial result. The
 * creation functions check for errors before handing an object out, and the C functions at the end
 * reuse the same waiting code.
 */
#include "platform/webgpu/gpu_context.h"

#include "engine/core/home_folder.h"
#include "platform/webgpu/gpu_detail.h"
#include "platform/webgpu/gpu_errors.h"
#include "platform/webgpu/gpu_surface.h"
#include "platform/webgpu/webgpu.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <dlfcn.h>
#include <vulkan/vulkan.h>
#endif

namespace quor::gpu {
namespace detail {

namespace {
// Atomic because the level can be set on one thread while callbacks log on another.
std::atomic<int> g_log_level{WGPULogLevel_Warn};
}  // namespace

// Copies the text, so the result stays valid after a callback returns. WGPU_STRLEN as the length
// marks zero-terminated text that has to be measured; any other length is taken as it stands, and
// null data gives an empty string.
std::string to_string(WGPUStringView text) {
    if (text.data == nullptr) return {};
    const std::size_t n = text.length == WGPU_STRLEN ? std::strlen(text.data) : text.length;
    return std::string(text.data, n);
}

// Copies nothing: the characters must outlive every use of the view. The length is explicit, so
// the text needs no terminating zero.
WGPUStringView to_view(std::string_view text) {
    return WGPUStringView{text.data(), text.size()};
}

void set_log_level(int level) {
    g_log_level.store(level);
}

// Prints a message when its level is at or below the current one: with the default of Warn, an
// Error passes and an Info is dropped. The mutex keeps lines from different threads from mixing.
void log(int level, std::string_view text) {
    if (level > g_log_level.load() || level <= WGPULogLevel_Off) return;
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    const std::string line = driver_text_line(text);
    std::fprintf(stderr, "[webgpu] %s\n", line.c_str());
}

// Processes events before looking at done and looks at done before the clock, so a timeout of zero
// still gives one full round, and work that finishes right at the deadline counts as done. A null
// instance gets a single look, since nothing could deliver a callback. Callbacks run inside this
// call on the calling thread, so the caller must not hold a lock they take.
bool pump_until(WGPUInstance instance, const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The pause between looks grows from 50 microseconds to a millisecond: a short wait ends soon after its work,
    // and a long one (a shader compile on a software driver takes seconds) does not wake the thread 20,000 times a
    // second.
    std::chrono::microseconds pause(50);
    for (;;) {
        if (instance != nullptr) wgpuInstanceProcessEvents(instance);
        if (done()) return true;
        if (instance == nullptr || std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(pause);
        // The pauses run 50, 100, 200, 400 and 800 microseconds, then stay at 1000: the cap is
        // reached after about 1.6 milliseconds of waiting.
        pause = std::min(pause * 2, std::chrono::microseconds(1000));
    }
}

// Gets from a device to its instance through the adapter, for callers that hold just the device.
// Both getters return a reference of their own: the adapter's is given back here, the instance's
// in the destructor. The instance is not obtained when the device or its adapter is null.
InstanceRef::InstanceRef(WGPUDevice device) {
    if (device == nullptr) return;
    WGPUAdapter adapter = wgpuDeviceGetAdapter(device);
    if (adapter == nullptr) return;
    instance = wgpuAdapterGetInstance(adapter);
    wgpuAdapterRelease(adapter);
}

InstanceRef::~InstanceRef() {
    if (instance != nullptr) wgpuInstanceRelease(instance);
}

// Asks the queue to report when the work submitted so far is finished, then pumps for that report.
// Without wait the timeout is zero, so the answer is whether the report came within one round of
// events. A timeout, a null handle and a status other than success all give false.
bool submit_done(WGPUDevice device, WGPUInstance instance, bool wait, std::chrono::milliseconds timeout) {
    if (device == nullptr || instance == nullptr) return false;
    WGPUQueue queue = wgpuDeviceGetQueue(device);
    if (queue == nullptr) return false;
    struct Done {
        // Starts as an error, so success has to be reported by the callback.
        WGPUQueueWorkDoneStatus status = WGPUQueueWorkDoneStatus_Error;
    };
    auto slot = make_slot<Done>();
    WGPUQueueWorkDoneCallbackInfo info{};
    info.mode = WGPUCallbackMode_AllowProcessEvents;
    info.callback = [](WGPUQueueWorkDoneStatus status, WGPUStringView, void* user, void*) {
        auto s = take_slot<Done>(user);
        s->value.status = status;
        // Set after the status, because the waiting side reads the status once it sees done.
        s->done.store(true);
    };
    // The callback gets a share of its own: after a timeout this function returns while the report
    // is still outstanding, and the late callback then writes into a slot that still exists.
    info.userdata1 = hand_over(slot);
    wgpuQueueOnSubmittedWorkDone(queue, info);
    // Gives back the reference wgpuDeviceGetQueue returned; the registered callback does not need
    // it.
    wgpuQueueRelease(queue);
    const bool fired = pump_until(instance, [&] { return slot->done.load(); },
                                  wait ? timeout : std::chrono::milliseconds(0));
    return fired && slot->value.status == WGPUQueueWorkDoneStatus_Success;
}

}  // namespace detail

using detail::to_string;
using detail::to_view;

namespace {

// Lets callers pass null when they do not want the reason.
void set_error(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

/// A software adapter rasterises on this process's threads and takes each frame's bins and vertex data from the
/// C heap. By default the heap hands freed top memory back to the system, so every frame faults the same pages
/// in again (a third of a software frame on a virtual machine); keeping it costs no more than one frame's peak.
void keep_freed_heap_for_software_rendering() {
#if defined(__GLIBC__)
    static std::once_flag once;
    // 1 << 30 is 1 GiB: free memory at the top of the heap is handed back once it exceeds that.
    // The setting holds for the whole process, so it is made once however many contexts are
    // created.
    std::call_once(once, [] { mallopt(M_TRIM_THRESHOLD, 1 << 30); });
#endif
}

const char* backend_name(WGPUBackendType type) {
    switch (type) {
        case WGPUBackendType_Null: return "Null";
        case WGPUBackendType_WebGPU: return "WebGPU";
        case WGPUBackendType_D3D11: return "D3D11";
        case WGPUBackendType_D3D12: return "D3D12";
        case WGPUBackendType_Metal: return "Metal";
        case WGPUBackendType_Vulkan: return "Vulkan";
        case WGPUBackendType_OpenGL: return "OpenGL";
        case WGPUBackendType_OpenGLES: return "OpenGLES";
        default: return "Undefined";
    }
}

const char* adapter_type_name(WGPUAdapterType type) {
    switch (type) {
        case WGPUAdapterType_DiscreteGPU: return "DiscreteGPU";
        case WGPUAdapterType_IntegratedGPU: return "IntegratedGPU";
        case WGPUAdapterType_CPU: return "CPU";
        default: return "Unknown";
    }
}

// Device callbacks outlive the Context when others still hold the device: they share this record, and the
// device-lost callback (always the device's last) drops the device's share.
struct DeviceLog {
    std::mutex mutex;
    std::uint32_t errors = 0;
    std::string last;
    std::atomic<bool> lost{false};
    std::atomic<bool> releasing{false};
};

// The user pointer is the heap-allocated share that on_device_lost deletes, so it is borrowed here
// and never freed. The message is copied first, since its characters belong to the caller.
void on_uncaptured_error(WGPUDevice const*, WGPUErrorType type, WGPUStringView message, void* user, void*) {
    auto* log = static_cast<std::shared_ptr<DeviceLog>*>(user)->get();
    std::string text = to_string(message);
    {
        // Held for the update alone: the log line is written after the lock is gone, so a thread
        // reading the count does not wait for output.
        std::lock_guard<std::mutex> lock(log->mutex);
        ++log->errors;
        log->last = text;
    }
    const char* kind = type == WGPUErrorType_Validation    ? "validation error"
                       : type == WGPUErrorType_OutOfMemory ? "out of memory"
                       : type == WGPUErrorType_Internal    ? "internal error"
                                                           : "error";
    detail::log(WGPULogLevel_Error, std::string("device ") + kind + ": " + text);
}

// Tells a real loss from the end the program asked for. A loss counts as expected once State's
// destructor has set releasing, or when the reason is Destroyed or CallbackCancelled; otherwise
// the lost flag is set, which makes wait_idle fail at once.
void on_device_lost(WGPUDevice const*, WGPUDeviceLostReason reason, WGPUStringView message, void* user, void*) {
    auto* share = static_cast<std::shared_ptr<DeviceLog>*>(user);
    DeviceLog& log = **share;
    const bool expected = log.releasing.load() || reason == WGPUDeviceLostReason_Destroyed ||
                          reason == WGPUDeviceLostReason_CallbackCancelled;
    if (!expected) {
        log.lost.store(true);
        detail::log(WGPULogLevel_Error, "device lost: " + to_string(message));
    }
    // Comes last because this may be the final share of the record, and the reference log would
    // dangle after it.
    delete share;
}

}  // namespace

#if defined(__linux__)
/// Why the Vulkan loader offers no device, asked before the WebGPU library is: that library reports a loader
/// without drivers on standard error itself, in lines of its own. Empty when a device is there, and when the loader
/// itself cannot be loaded (the WebGPU library then says why in its adapter answer).
std::string missing_vulkan_device() {
    // Kept loaded: the WebGPU library loads the same loader right after.
    void* loader = ::dlopen("libvulkan.so.1", RTLD_NOW | RTLD_LOCAL);
    if (loader == nullptr) return {};
    const auto get_proc = reinterpret_cast<PFN_vkGetInstanceProcAddr>(::dlsym(loader, "vkGetInstanceProcAddr"));
    if (get_proc == nullptr) return {};
    // With a null instance the loader resolves just the global functions, such as
    // vkCreateInstance. The functions looked up further down belong to an instance and need the
    // one created here.
    const auto create = reinterpret_cast<PFN_vkCreateInstance>(get_proc(VK_NULL_HANDLE, "vkCreateInstance"));
    if (create == nullptr) return {};
    VkInstanceCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    VkInstance instance = VK_NULL_HANDLE;
    const VkResult created = create(&info, nullptr, &instance);
    if (created == VK_ERROR_INCOMPATIBLE_DRIVER) return "the Vulkan loader finds no driver";
    // Other failures do not prove that the driver is missing, so they count as no finding and the
    // WebGPU request goes ahead and gives its own answer.
    if (created != VK_SUCCESS) return {};
    const auto enumerate =
        reinterpret_cast<PFN_vkEnumeratePhysicalDevices>(get_proc(instance, "vkEnumeratePhysicalDevices"));
    const auto destroy = reinterpret_cast<PFN_vkDestroyInstance>(get_proc(instance, "vkDestroyInstance"));
    // Starts at 1 and is put back to 1 when the enumeration fails, so "no device" is reported only
    // when the driver itself answered with a count of zero. The null array asks for the count
    // alone.
    std::uint32_t devices = 1;
    if (enumerate != nullptr && enumerate(instance, &devices, nullptr) != VK_SUCCESS) devices = 1;
    if (destroy != nullptr) destroy(instance, nullptr);
    return devices == 0 ? "the Vulkan driver offers no device" : std::string();
}
#endif

void load_vulkan_driver() {
#if defined(__linux__)
    (void)missing_vulkan_device();  // loads both and keeps them for the contexts
#endif
}

// Holds the handles create has obtained so far, each null until then. As create fills a local
// State and returns early on failure, the destructor must cope with any subset of them.
struct Context::State {
    WGPUInstance instance = nullptr;
    WGPUAdapter adapter = nullptr;
    WGPUDevice device = nullptr;
    WGPUQueue queue = nullptr;
    WGPUSurface surface = nullptr;
    AdapterSummary summary;
    std::shared_ptr<DeviceLog> log = std::make_shared<DeviceLog>();

    // The order matters. The releasing flag goes first, so that a device-lost callback set off by
    // the release is not logged as a fault. Queue, surface and device go next, and one round of
    // events then delivers callbacks that are still waiting, while the instance exists to deliver
    // them. The adapter and the instance go last.
    ~State() {
        log->releasing.store(true);
        if (queue != nullptr) wgpuQueueRelease(queue);
        if (surface != nullptr) wgpuSurfaceRelease(surface);
        if (device != nullptr) wgpuDeviceRelease(device);
        if (instance != nullptr) wgpuInstanceProcessEvents(instance);
        if (adapter != nullptr) wgpuAdapterRelease(adapter);
        if (instance != nullptr) wgpuInstanceRelease(instance);
    }
};

// These are defaulted here rather than in the header because destroying the unique_ptr needs the
// complete State.
Context::Context() = default;
Context::~Context() = default;
Context::Context(Context&& other) noexcept = default;
Context& Context::operator=(Context&& other) noexcept = default;

bool Context::create(const ContextSettings& settings, std::string* error) {
    // Comes before the first check, so a failed create leaves the context empty instead of keeping
    // the earlier device.
    reset();
    // Stays local until every step has succeeded; each early return below destroys it and releases
    // what it holds.
    auto st = std::make_unique<State>();

#if defined(__linux__)
    // On Linux a backend of 0 means Vulkan, so both values get the check. A request for another
    // backend skips it.
    if (settings.backend == 0 || settings.backend == WGPUBackendType_Vulkan) {
        if (const std::string missing = missing_vulkan_device(); !missing.empty()) {
            set_error(error, "no WebGPU adapter for the Vulkan backend: " + missing);
            return false;
        }
    }
#endif

    WGPUInstanceDescriptor instance_desc{};
    st->instance = wgpuCreateInstance(&instance_desc);
    if (st->instance == nullptr) {
        set_error(error, "the WebGPU instance could not be created");
        return false;
    }

    if (settings.window != nullptr) {
        std::string reason;
        st->surface = create_window_surface(st->instance, settings.window, &reason);
        if (st->surface == nullptr) {
            set_error(error, "no surface for the window: " + reason);
            return false;
        }
    }

    // Adapter. Without a GPU driver Dawn would hand out its Null backend, which draws nothing: ask for the
    // platform's real backend and refuse the Null one.
    struct AdapterResult {
        WGPURequestAdapterStatus status = WGPURequestAdapterStatus_Error;
        WGPUAdapter adapter = nullptr;
        std::string message;
        std::atomic<bool> abandoned{false};
    };
    auto adapter_slot = detail::make_slot<AdapterResult>();
    WGPURequestAdapterOptions options{};
    options.powerPreference = WGPUPowerPreference_HighPerformance;
    // Null without a window, which puts no condition on the adapter. This is why attach_window has
    // to check the adapter against its surface later.
    options.compatibleSurface = st->surface;
#if defined(__linux__)
    options.backendType = WGPUBackendType_Vulkan;
#endif
    // Follows the Linux default so that an explicit choice replaces it. With 0 on another platform
    // the type stays Undefined and the implementation chooses.
    if (settings.backend != 0) options.backendType = static_cast<WGPUBackendType>(settings.backend);
    WGPURequestAdapterCallbackInfo adapter_cb{};
    adapter_cb.mode = WGPUCallbackMode_AllowProcessEvents;
    adapter_cb.callback = [](WGPURequestAdapterStatus status, WGPUAdapter adapter, WGPUStringView message, void* user, void*) {
        auto s = detail::take_slot<AdapterResult>(user);
        // The request timed out and create has returned, so the adapter's reference would have no
        // owner: it is released here.
        if (s->value.abandoned.load()) {
            if (adapter != nullptr) wgpuAdapterRelease(adapter);
            return;
        }
        s->value.status = status;
        s->value.adapter = adapter;
        s->value.message = to_string(message);
        s->done.store(true);
    };
    adapter_cb.userdata1 = detail::hand_over(adapter_slot);
    wgpuInstanceRequestAdapter(st->instance, &options, adapter_cb);
    if (!detail::pump_until(st->instance, [&] { return adapter_slot->done.load(); }, settings.timeout)) {
        adapter_slot->value.abandoned.store(true);
        set_error(error, "no WebGPU adapter: the request did not complete in time");
        return false;
    }
    // Stored in the State before the status is looked at, so that State's destructor releases an
    // adapter that came with a failure status.
    st->adapter = adapter_slot->value.adapter;
    if (st->adapter == nullptr || adapter_slot->value.status != WGPURequestAdapterStatus_Success) {
        std::string text = "no WebGPU adapter";
        // Names the backend when one was asked for, as in "no WebGPU adapter for the Vulkan
        // backend: <reason>"; an Undefined type leaves that part out.
        if (options.backendType != WGPUBackendType_Undefined) text += std::string(" for the ") + backend_name(options.backendType) + " backend";
        if (!adapter_slot->value.message.empty()) text += ": " + first_line(adapter_slot->value.message);
        set_error(error, std::move(text));
        return false;
    }
    WGPUAdapterInfo info{};
    if (wgpuAdapterGetInfo(st->adapter, &info) == WGPUStatus_Success) {
        st->summary.backend = backend_name(info.backendType);
        st->summary.adapter_type = adapter_type_name(info.adapterType);
        // The strings in info belong to the library until wgpuAdapterInfoFreeMembers below, so
        // they are copied before it.
        st->summary.device = to_string(info.device);
        st->summary.description = to_string(info.description);
        const bool null_backend = info.backendType == WGPUBackendType_Null;
        if (info.adapterType == WGPUAdapterType_CPU) keep_freed_heap_for_software_rendering();
        wgpuAdapterInfoFreeMembers(info);
        if (null_backend) {
            set_error(error, "no WebGPU adapter: only the Null backend is available, which renders nothing");
            return false;
        }
    }

    // Device. Errors nobody captures in an error scope go to the log and are counted.
    struct DeviceResult {
        WGPURequestDeviceStatus status = WGPURequestDeviceStatus_Error;
        WGPUDevice device = nullptr;
        std::string message;
        std::atomic<bool> abandoned{false};
    };
    auto device_slot = detail::make_slot<DeviceResult>();
    WGPUDeviceDescriptor device_desc{};
    device_desc.label = to_view(settings.device_label);
    device_desc.defaultQueue.label = to_view("QuorQueue");
    // Spontaneous, unlike the requests here: a loss can be reported at any time and possibly on
    // another thread, which is why DeviceLog uses atomics and a mutex.
    device_desc.deviceLostCallbackInfo.mode = WGPUCallbackMode_AllowSpontaneous;
    device_desc.deviceLostCallbackInfo.callback = on_device_lost;
    // A share on the heap, because the callbacks can outlive this State. on_device_lost deletes
    // it; the uncaptured-error callback borrows the same pointer.
    device_desc.deviceLostCallbackInfo.userdata1 = new std::shared_ptr<DeviceLog>(st->log);
    device_desc.uncapturedErrorCallbackInfo.callback = on_uncaptured_error;
    device_desc.uncapturedErrorCallbackInfo.userdata1 = device_desc.deviceLostCallbackInfo.userdata1;
    WGPURequestDeviceCallbackInfo device_cb{};
    device_cb.mode = WGPUCallbackMode_AllowProcessEvents;
    device_cb.callback = [](WGPURequestDeviceStatus status, WGPUDevice device, WGPUStringView message, void* user, void*) {
        auto s = detail::take_slot<DeviceResult>(user);
        // Same rule as for the adapter: after a timeout the callback itself releases the device
        // that came too late.
        if (s->value.abandoned.load()) {
            if (device != nullptr) wgpuDeviceRelease(device);
            return;
        }
        s->value.status = status;
        s->value.device = device;
        s->value.message = to_string(message);
        s->done.store(true);
    };
    device_cb.userdata1 = detail::hand_over(device_slot);
    wgpuAdapterRequestDevice(st->adapter, &device_desc, device_cb);
    if (!detail::pump_until(st->instance, [&] { return device_slot->done.load(); }, settings.timeout)) {
        device_slot->value.abandoned.store(true);
        set_error(error, "no WebGPU device: the request did not complete in time");
        return false;
    }
    st->device = device_slot->value.device;
    if (st->device == nullptr || device_slot->value.status != WGPURequestDeviceStatus_Success) {
        // A failed request reports the loss too (reason FailedCreation), which frees the shared log record.
        set_error(error, "no WebGPU device: " + first_line(device_slot->value.message));
        return false;
    }
    st->queue = wgpuDeviceGetQueue(st->device);
    if (st->queue == nullptr) {
        set_error(error, "the WebGPU device has no queue");
        return false;
    }
    // The context becomes valid here, with all of its parts except perhaps the surface in place.
    state_ = std::move(st);
    return true;
}

bool Context::attach_window(SDL_Window* window, std::string* error) {
    if (!state_ || state_->surface != nullptr || window == nullptr) {
        // The reasons are tested in the order no context, no window, surface present, so state_ is
        // not followed when it is null.
        set_error(error, !state_ ? "no context" : window == nullptr ? "no window" : "the context has a surface already");
        return false;
    }
    std::string reason;
    WGPUSurface surface = create_window_surface(state_->instance, window, &reason);
    if (surface == nullptr) {
        set_error(error, "no surface for the window: " + reason);
        return false;
    }
    // The adapter was chosen without the surface: it must offer a format for it.
    WGPUSurfaceCapabilities caps{};
    const bool presents = wgpuSurfaceGetCapabilities(surface, state_->adapter, &caps) == WGPUStatus_Success && caps.formatCount > 0;
    // Called on failure as well: caps starts zeroed, so there is then nothing to free.
    wgpuSurfaceCapabilitiesFreeMembers(caps);
    if (!presents) {
        // The surface is not in the State yet, so its destructor would not release it.
        wgpuSurfaceRelease(surface);
        set_error(error, "the adapter cannot present to the window");
        return false;
    }
    state_->surface = surface;
    return true;
}

void Context::reset() {
    state_.reset();
}

bool Context::valid() const {
    return state_ != nullptr;
}

WGPUInstance Context::instance() const {
    return state_ ? state_->instance : nullptr;
}

WGPUAdapter Context::adapter() const {
    return state_ ? state_->adapter : nullptr;
}

WGPUDevice Context::device() const {
    return state_ ? state_->device : nullptr;
}

WGPUQueue Context::queue() const {
    return state_ ? state_->queue : nullptr;
}

WGPUSurface Context::surface() const {
    return state_ ? state_->surface : nullptr;
}

const AdapterSummary& Context::adapter_summary() const {
    // Gives callers a valid reference even without a context. The other reference points into the
    // State and ends with reset, a new create or the context's destruction.
    static const AdapterSummary empty;
    return state_ ? state_->summary : empty;
}

void Context::process_events() const {
    if (state_) wgpuInstanceProcessEvents(state_->instance);
}

bool Context::wait_idle(std::chrono::milliseconds timeout) const {
    // A lost device is refused at once instead of being waited for until the timeout.
    if (!state_ || state_->log->lost.load()) return false;
    return detail::submit_done(state_->device, state_->instance, true, timeout);
}

std::uint32_t Context::uncaptured_error_count() const {
    if (!state_) return 0;
    std::lock_guard<std::mutex> lock(state_->log->mutex);
    return state_->log->errors;
}

std::string Context::last_uncaptured_error() const {
    if (!state_) return {};
    // The text is copied out under the lock, since a callback may replace it at any moment.
    std::lock_guard<std::mutex> lock(state_->log->mutex);
    return state_->log->last;
}

bool Context::device_lost() const {
    return state_ && state_->log->lost.load();
}

// ---- checked creation ----

namespace {

// The first error the WGSL compiler reported for a module, as "<label>:<line>:<column>: error: <text>".
std::string first_compile_error(WGPUShaderModule module, WGPUInstance instance, std::string_view label) {
    struct Info {
        std::string text;
    };
    auto slot = detail::make_slot<Info>();
    WGPUCompilationInfoCallbackInfo cb{};
    cb.mode = WGPUCallbackMode_AllowProcessEvents;
    cb.callback = [](WGPUCompilationInfoRequestStatus status, WGPUCompilationInfo const* info, void* user, void*) {
        auto s = detail::take_slot<Info>(user);
        if (status == WGPUCompilationInfoRequestStatus_Success && info != nullptr) {
            for (std::size_t i = 0; i < info->messageCount; ++i) {
                const WGPUCompilationMessage& m = info->messages[i];
                if (m.type != WGPUCompilationMessageType_Error) continue;
                std::string where(s->value.text);
                if (m.lineNum > 0)
                    where += ":" + std::to_string(m.lineNum) + ":" + std::to_string(m.linePos);
                s->value.text = where + ": error: " + first_line(to_string(m.message));
                s->done.store(true);
                return;
            }
        }
        // Removes the label left in the text, which would otherwise pass for a message.
        s->value.text.clear();
        s->done.store(true);
    };
    // Must be set before the request, as the callback reads it.
    slot->value.text = std::string(label);
    cb.userdata1 = detail::hand_over(slot);
    wgpuShaderModuleGetCompilationInfo(module, cb);
    if (!detail::pump_until(instance, [&] { return slot->done.load(); }, std::chrono::milliseconds(20000))) return {};
    return slot->value.text;
}

}  // namespace

WGPUShaderModule create_wgsl_module(WGPUDevice device, std::string_view label, std::string_view source, std::string* error) {
    if (device == nullptr) {
        set_error(error, "no device");
        return nullptr;
    }
    if (source.empty()) {
        set_error(error, std::string(label) + ": empty WGSL source");
        return nullptr;
    }
    WGPUShaderSourceWGSL wgsl{};
    wgsl.chain.sType = WGPUSType_ShaderSourceWGSL;
    wgsl.code = to_view(source);
    WGPUShaderModuleDescriptor desc{};
    desc.nextInChain = &wgsl.chain;
    desc.label = to_view(label);

    // Opened right before the creation and ended right after it, so the error it reports comes
    // from this module.
    ErrorCapture capture(device);
    WGPUShaderModule module = wgpuDeviceCreateShaderModule(device, &desc);
    std::string scope_error;
    const bool clean = capture.end(&scope_error);
    if (clean && module != nullptr) return module;

    // Dawn hands back an error module instead of null: read the compiler's own first message, then drop it.
    std::string text;
    if (module != nullptr) {
        // The compiler's messages arrive through the instance's events, and the caller supplied
        // just a device. The module is released only after they were read.
        detail::InstanceRef instance(device);
        text = first_compile_error(module, instance.instance, label);
        wgpuShaderModuleRelease(module);
    }
    // The reason is the compiler's first error if there is one, else the captured error, else a
    // fixed text; the last also covers a null module without any error.
    if (text.empty()) text = std::string(label) + ": " + (scope_error.empty() ? "the module could not be created" : scope_error);
    set_error(error, std::move(text));
    return nullptr;
}

WGPURenderPipeline create_render_pipeline(WGPUDevice device, const WGPURenderPipelineDescriptor& descriptor, std::string* error) {
    if (device == nullptr) {
        set_error(error, "no device");
        return nullptr;
    }
    ErrorCapture capture(device);
    WGPURenderPipeline pipeline = wgpuDeviceCreateRenderPipeline(device, &descriptor);
    std::string scope_error;
    if (!capture.end(&scope_error)) {
        // Dawn returns an invalid pipeline object on validation failure; keeping it would only defer the error.
        if (pipeline != nullptr) wgpuRenderPipelineRelease(pipeline);
        set_error(error, std::move(scope_error));
        return nullptr;
    }
    if (pipeline == nullptr) set_error(error, "the render pipeline could not be created");
    return pipeline;
}

// Shared by the owner and the callback. done is set under the mutex but may be polled without it;
// abandoned is read and written under it. Together they settle who releases the pipeline: the
// callback if the owner gave up first, otherwise the owner.
struct PendingRenderPipeline::State {
    std::mutex mutex;  // between the callback and an owner that gives up
    bool abandoned = false;
    std::atomic<bool> done{false};
    WGPUCreatePipelineAsyncStatus status = WGPUCreatePipelineAsyncStatus_InternalError;
    WGPURenderPipeline pipeline = nullptr;
    std::string message;
};

// Keeps the device handle without taking a reference, so the device must stay alive until take has
// returned. The callback comes through processed events, so somebody has to pump the instance, as
// take does.
PendingRenderPipeline::PendingRenderPipeline(WGPUDevice device, const WGPURenderPipelineDescriptor& descriptor)
    : device_(device) {
    if (device == nullptr) return;
    state_ = std::make_shared<State>();
    WGPUCreateRenderPipelineAsyncCallbackInfo info{};
    info.mode = WGPUCallbackMode_AllowProcessEvents;
    info.callback = [](WGPUCreatePipelineAsyncStatus status, WGPURenderPipeline pipeline, WGPUStringView message, void* user,
                       void*) {
        auto* held = static_cast<std::shared_ptr<State>*>(user);
        // The share moves to a local declared before the lock, so the mutex is unlocked before the
        // State holding it can be destroyed.
        const std::shared_ptr<State> st = std::move(*held);
        delete held;
        std::lock_guard<std::mutex> lock(st->mutex);
        if (st->abandoned) {
            if (pipeline != nullptr) wgpuRenderPipelineRelease(pipeline);
            return;
        }
        st->status = status;
        st->pipeline = pipeline;
        st->message = detail::to_string(message);
        // Last, so that take finds status, pipeline and message complete as soon as it sees done.
        st->done.store(true);
    };
    info.userdata1 = new std::shared_ptr<State>(state_);
    wgpuDeviceCreateRenderPipelineAsync(device, &descriptor, info);
}

PendingRenderPipeline::~PendingRenderPipeline() { abandon(); }

// Moving leaves the other object without a state, so its destructor has nothing to abandon.
PendingRenderPipeline::PendingRenderPipeline(PendingRenderPipeline&& other) noexcept
    : device_(other.device_), state_(std::move(other.state_)) {}

PendingRenderPipeline& PendingRenderPipeline::operator=(PendingRenderPipeline&& other) noexcept {
    if (this != &other) {
        // The pipeline held so far is given up first; overwriting state_ alone would leave its
        // callback storing a pipeline nobody releases.
        abandon();
        device_ = other.device_;
        state_ = std::move(other.state_);
    }
    return *this;
}

// Gives up the pipeline whether or not it has arrived. The lock ends before state_ is reset,
// because the reset may destroy the mutex.
void PendingRenderPipeline::abandon() {
    if (!state_) return;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->abandoned = true;
        // A pipeline that came already and was not taken is released here; a later one by its callback.
        if (state_->done.load() && state_->pipeline != nullptr) wgpuRenderPipelineRelease(state_->pipeline);
    }
    state_.reset();
}

WGPURenderPipeline PendingRenderPipeline::take(std::string* error, std::chrono::milliseconds timeout) {
    if (!state_) {
        set_error(error, "no pipeline was started");
        return nullptr;
    }
    detail::InstanceRef instance(device_);
    // A second share, so the result can still be read after state_ has been reset.
    const std::shared_ptr<State> st = state_;
    if (!detail::pump_until(instance.instance, [&st] { return st->done.load(); }, timeout)) {
        // The pipeline may arrive between the last look and this call; abandon checks done under
        // the lock and releases it then.
        abandon();
        set_error(error, "the render pipeline did not come in time");
        return nullptr;
    }
    // From here the destructor has nothing left to release, so the returned pipeline belongs to
    // the caller alone. A second take reports that none was started.
    state_.reset();
    if (st->status != WGPUCreatePipelineAsyncStatus_Success || st->pipeline == nullptr) {
        if (st->pipeline != nullptr) wgpuRenderPipelineRelease(st->pipeline);
        set_error(error, st->message.empty() ? std::string("the render pipeline could not be created") : first_line(st->message));
        return nullptr;
    }
    return st->pipeline;
}

// A null device gives false at once, without waiting.
bool wait_for_device(WGPUDevice device, std::chrono::milliseconds timeout) {
    detail::InstanceRef instance(device);
    return detail::submit_done(device, instance.instance, true, timeout);
}

void quiet_driver_shader_cache() {
    if (std::getenv("MESA_SHADER_CACHE_DIR") != nullptr || std::getenv("MESA_SHADER_CACHE_DISABLE") != nullptr) return;
    // The driver's folder lies in $XDG_CACHE_HOME, else in the home's .cache; it makes the folder on its own.
    std::filesystem::path base;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0') {
        base = cache;
    } else if (const std::optional<std::filesystem::path> home = user_home_folder(EmptyHome::Unset)) {
        base = *home / ".cache";
    }
    std::error_code ec;
    // An existing folder is no error here, so this alone does not show that it can be used. The
    // access check below asks for write and search permission, both needed to make an entry in it.
    if (!base.empty()) std::filesystem::create_directories(base, ec);
    if (base.empty() || ec || ::access(base.c_str(), W_OK | X_OK) != 0) ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

}  // namespace quor::gpu

// ---- the two wgpu-native calls the engine uses, provided over Dawn ----
extern "C" {

// The submission index is ignored: a waiting call waits up to 60 seconds for the work submitted so
// far, and returns 0 if that is not enough.
WGPUBool wgpuDevicePoll(WGPUDevice device, WGPUBool wait, WGPUSubmissionIndex const*) {
    if (device == nullptr) return 0;
    quor::gpu::detail::InstanceRef instance(device);
    // Without wait: one round of callbacks, then whether the queue has drained (checked without blocking).
    const bool idle = quor::gpu::detail::submit_done(device, instance.instance, wait != 0, std::chrono::milliseconds(60000));
    return idle ? 1u : 0u;
}

// Changes the level detail::log compares against, and so which "[webgpu]" lines are printed.
void wgpuSetLogLevel(WGPULogLevel level) {
    quor::gpu::detail::set_log_level(static_cast<int>(level));
}

}  // extern "C"
