// Keeps the windowing libraries' own diagnostics off standard error: the programs report their failures
// in one line of their own.
#pragma once

namespace quor {

/// Replaces the log handler of the Wayland client library (which SDL loads at run time and which prints
/// "error: ..." lines while SDL probes for a Wayland display) with a silent one. Safe to call more than
/// once; does nothing where the library is not installed.
void silence_windowing_library_logging();

}  // namespace quor
