// The runtime program: its usage text, the information document, archive inspection and the run itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/product_version.h"
#include "runtime/cli/player_request.h"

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

/// The usage text, one "\n"-terminated line each (57 lines).
std::string runtime_usage_text();
/// Writes the usage text.
void print_usage(std::ostream& out);

/// The 111 feature names of the information document, in order.
std::size_t runtime_feature_count();

/// The QUORINFO1 information document, without a final line break.
std::string runtime_info_document();

/// An outside text for a one-line message: control bytes become '?'.
std::string one_line(std::string_view text);

/// A path for a message: in double quotes, with a backslash before each embedded '"' and '\'.
std::string quote_path(std::string_view path);

/// Most bytes of an outside value a warning repeats.
inline constexpr std::size_t kEchoedValueBytes = 64;

/// An outside value repeated in a message: cut to kEchoedValueBytes on a UTF-8 character boundary, in
/// `quote` marks (a backslash before an embedded quote mark or backslash), control bytes as '?'; a cut
/// value is followed by "... (<length> bytes)".
std::string echoed_value(std::string_view value, char quote = '"');

/// Checks the archive file and lists its entries to `out`; returns 0, or 2 (unreadable file) or 3 (archive
/// does not verify) with one line on `err`.
int run_archive_inspection(const std::string& path, std::ostream& out, std::ostream& err);

/// Flushes `out`; when it failed (now or at an earlier write) writes one line naming the cause to `err` and
/// returns false.
bool finish_output(std::ostream& out, std::ostream& err);

/// The whole program: reads the arguments, answers one mode and returns the exit code. Documents go to
/// `out`, failure lines to `err`, after one "Warning: ..." line per ignored argument or unknown template
/// slug. When `out` cannot be written the result is kExitOutputFailed. Without a `player` the windowed
/// mode reports that it is not in this build.
int run_runtime(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                WindowedPlayerEntry player = nullptr);

}  // namespace quor::runtime
