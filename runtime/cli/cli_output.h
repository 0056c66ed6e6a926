// What every mode of the runtime shares when it answers: the version, the exit codes, outside text made safe for a
// one-line message, and the check that standard output took everything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/product_version.h"

namespace quor::runtime {

/// Version text of the runtime and of everything it prints: the product's.
inline constexpr std::string_view kRuntimeVersion = kQuorVersion;
/// Build number of the information document: the product's.
inline constexpr std::uint32_t kRuntimeBuildNumber = kQuorBuildNumber;

/// Exit codes of the runtime.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitCannotOpen = 2;
inline constexpr int kExitArchiveInvalid = 3;
/// Standard output could not be written (a full disk, a closed pipe); one line on standard error.
inline constexpr int kExitOutputFailed = 12;

/// An outside text for a one-line message, whole: detail::printable_text (control bytes and bytes of no UTF-8
/// character become '?').
std::string one_line(std::string_view text);

/// Most bytes of an outside value a warning repeats.
inline constexpr std::size_t kEchoedValueBytes = 64;

/// An outside value repeated in a message (a path in an error line too): detail::printable_text cut to
/// kEchoedValueBytes, in `quote` marks (a backslash before an embedded quote mark or backslash); a cut value
/// is followed by "... (<length> bytes)".
std::string echoed_value(std::string_view value, char quote = '"');

/// Flushes `out`; when it failed (now or at an earlier write) writes one line naming the cause to `err` and
/// returns false.
bool finish_output(std::ostream& out, std::ostream& err);

}  // namespace quor::runtime
