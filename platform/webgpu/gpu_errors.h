// The errors a WebGPU device reports for the calls made in a stretch of code, and their first lines.
#pragma once

#include <string>
#include <string_view>

typedef struct WGPUDeviceImpl* WGPUDevice;

namespace quor::gpu {

/// Captures the validation, out-of-memory and internal errors of the calls made between begin and end.
class ErrorCapture {
public:
    /// Starts capturing on the device (no failure; a null device captures nothing).
    explicit ErrorCapture(WGPUDevice device);
    /// Ends the capture when end() was not called.
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    /// Ends the capture; false when an error was captured, with its first line. Later calls return true.
    bool end(std::string* error = nullptr);

private:
    WGPUDevice device_ = nullptr;
    bool open_ = false;
};

/// The implementation's text (a message, a diagnosis, a log line) made fit for one line of ours: detail::echoed_value
/// without quote marks, cut to detail::kEchoedDiagnosisBytes.
std::string driver_text_line(std::string_view text);

/// The first line of a message, without trailing spaces (the implementation's messages span several lines), through
/// driver_text_line.
std::string first_line(std::string_view message);

}  // namespace quor::gpu
