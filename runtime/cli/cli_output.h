// What every mode of the runtime shares when it answers: the version, the exit codes, outside text made safe for a
// one-line message, and the check that standard output took everything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/product_version.h"
#include "engine/core/text_util.h"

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

/// An outside value repeated in a message, cut to detail::kEchoedValueBytes (see detail::echoed_value): the rule
/// every line of the programs repeats a value by, the engine's own error texts included.
using ::quor::detail::echoed_value;
/// A path repeated in a message: as echoed_value, and when cut its end is kept (see detail::echoed_path).
using ::quor::detail::echoed_path;

/// Flushes `out`; when it failed (now or at an earlier write) writes one line naming the cause to `err` and
/// returns false.
bool finish_output(std::ostream& out, std::ostream& err);

}  // namespace quor::runtime
