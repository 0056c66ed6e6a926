// The runtime program: its usage text, the information document, archive inspection and the run itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "runtime/cli/cli_output.h"
#include "runtime/cli/player_request.h"

namespace quor::runtime {

/// The usage text, one "\n"-terminated line each (62 lines: the 57 lines of the modes, then the help and
/// version line, the template slugs, the platform slugs and their aliases, and how values are given).
std::string runtime_usage_text();
/// Writes the usage text.
void print_usage(std::ostream& out);

/// The 111 feature names of the information document, in order.
std::size_t runtime_feature_count();

/// The QUORINFO1 information document, without a final line break.
std::string runtime_info_document();

/// Checks the archive file and lists its entries to `out`; returns 0, or 2 (unreadable file) or 3 (archive
/// does not verify) with one line on `err`.
int run_archive_inspection(const std::string& path, std::ostream& out, std::ostream& err);

/// The whole program: reads the arguments, answers one mode and returns the exit code. Documents, the usage
/// asked for and the version go to `out`, failure lines to `err`, after one "Warning: ..." line per ignored
/// argument or unknown template slug. A refused command line writes its one error line and nothing else (exit
/// kExitUsage); no argument at all writes the usage to `err` (exit kExitUsage). When `out` cannot be written the
/// result is kExitOutputFailed. Without a `player` the windowed mode reports that it is not in this build.
int run_runtime(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                WindowedPlayerEntry player = nullptr);

}  // namespace quor::runtime
