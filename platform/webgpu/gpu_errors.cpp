/*
 * Collects the errors a device raises over a stretch of calls and turns them into one blocking
 * answer. The constructor opens three nested error scopes; end() pops them, pumps the instance
 * until the three callbacks have filled their shared slots, and reports the first failure in pop
 * order as a single cleaned-up line. The destructor goes through end() as well, so leaving a block
 * early still closes the scopes.
 */
#include "platform/webgpu/gpu_errors.h"

#include "engine/core/text_util.h"
#include "platform/webgpu/gpu_detail.h"
#include "platform/webgpu/webgpu.h"

#include <chrono>
#include <memory>
#include <utility>

namespace quor::gpu {

using detail::to_string;

std::string driver_text_line(std::string_view text) {
    return ::quor::detail::echoed_value(text, ::quor::detail::kNoQuote, ::quor::detail::kEchoedDiagnosisBytes);
}

std::string first_line(std::string_view message) {
    // The cut falls at the first break of either kind: "bad size \r\nnote" becomes "bad size "
    // here and "bad size" after the loop. With no break, find_first_of gives npos and substr keeps
    // the whole text.
    const std::size_t nl = message.find_first_of("\r\n");
    std::string_view line = message.substr(0, nl);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return driver_text_line(line);
}

namespace {

void set_capture_error(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

}  // namespace

ErrorCapture::ErrorCapture(WGPUDevice device) : device_(device), open_(device != nullptr) {
    if (!open_) return;
    // Scopes stack up per device, so captures that overlap on one device must end in the reverse
    // order of their construction.
    wgpuDevicePushErrorScope(device_, WGPUErrorFilter_Internal);
    wgpuDevicePushErrorScope(device_, WGPUErrorFilter_OutOfMemory);
    wgpuDevicePushErrorScope(device_, WGPUErrorFilter_Validation);
}

ErrorCapture::~ErrorCapture() {
    end(nullptr);
}

bool ErrorCapture::end(std::string* error) {
    if (!open_) return true;
    // Cleared before the pops, so a second end(), such as the destructor's, cannot pop scopes that
    // belong to an outer capture.
    open_ = false;
    struct Popped {
        WGPUPopErrorScopeStatus status = WGPUPopErrorScopeStatus_Error;
        WGPUErrorType type = WGPUErrorType_Unknown;
        std::string message;
    };
    using Slot = std::shared_ptr<detail::Slot<Popped>>;
    Slot slots[3] = {detail::make_slot<Popped>(), detail::make_slot<Popped>(), detail::make_slot<Popped>()};
    for (Slot& slot : slots) {  // validation, out-of-memory, internal: the reverse of the pushes
        WGPUPopErrorScopeCallbackInfo info{};
        info.mode = WGPUCallbackMode_AllowProcessEvents;
        info.callback = [](WGPUPopErrorScopeStatus status, WGPUErrorType type, WGPUStringView message, void* user, void*) {
            auto s = detail::take_slot<Popped>(user);
            s->value.status = status;
            s->value.type = type;
            s->value.message = to_string(message);
            // Stored last: a waiter that sees true also sees the three values above.
            s->done.store(true);
        };
        info.userdata1 = detail::hand_over(slot);
        wgpuDevicePopErrorScope(device_, info);
    }
    detail::InstanceRef instance(device_);
    const bool all = detail::pump_until(
        instance.instance, [&] { return slots[0]->done.load() && slots[1]->done.load() && slots[2]->done.load(); },
        std::chrono::milliseconds(20000));
    if (!all) {
        set_capture_error(error, "the device did not report its errors in time");
        return false;
    }
    // Slots are read in pop order, so with both a validation and an out-of-memory error captured,
    // the validation text is the one returned.
    for (const Slot& slot : slots) {
        const Popped& p = slot->value;
        if (p.status != WGPUPopErrorScopeStatus_Success) {
            set_capture_error(error, "the device's errors could not be read: " + first_line(p.message));
            return false;
        }
        if (p.type != WGPUErrorType_NoError) {
            std::string text = first_line(p.message);
            if (text.empty()) text = "the device reported an error";
            set_capture_error(error, std::move(text));
            return false;
        }
    }
    return true;
}

}  // namespace quor::gpu
