// Keeps the windowing libraries' own diagnostics off standard error: the programs report their failures
// in one line of their own.
#pragma once

#include <string>

namespace quor {

/// Replaces the log handler of the Wayland client library (which SDL loads at run time and which prints
/// "error: ..." lines while SDL probes for a Wayland display) with a silent one. Safe to call more than
/// once; does nothing where the library is not installed.
void silence_windowing_library_logging();

/// The windowing library's last error as a line repeats an outside value (detail::echoed_value without quote
/// marks): it can carry what the environment gave, such as a video driver name of any length.
std::string windowing_error();

}  // namespace quor
