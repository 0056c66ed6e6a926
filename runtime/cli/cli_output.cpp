/*
 * Reduces outside text to one printable line and turns a failed output stream into one error line.
 */
#include "runtime/cli/cli_output.h"

#include <ostream>
#include <system_error>

#include "engine/core/text_util.h"
#include "runtime/cli/descriptor_output.h"

namespace quor::runtime {

std::string one_line(std::string_view text) { return detail::printable_text(text); }

bool finish_output(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return true;
    // Only a DescriptorOutputBuffer keeps an errno. For another buffer, or none, the cast gives
    // null and the line ends without a cause.
    const auto* descriptor = dynamic_cast<const DescriptorOutputBuffer*>(out.rdbuf());
    const int cause = descriptor != nullptr ? descriptor->write_error() : 0;
    err << "Error: cannot write to standard output";
    if (cause != 0) err << ": " << one_line(std::generic_category().message(cause));
    err << '\n';
    err.flush();
    return false;
}

}  // namespace quor::runtime
