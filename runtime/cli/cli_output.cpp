#include "runtime/cli/cli_output.h"

#include <ostream>
#include <system_error>

#include "engine/core/text_util.h"
#include "runtime/cli/descriptor_output.h"

namespace quor::runtime {

std::string one_line(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return s;
}

std::string quote_path(std::string_view path) {
    std::string q = "\"";
    for (const char c : path) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    q += '"';
    return q;
}

std::string echoed_value(std::string_view value, char quote) {
    const std::string_view kept = detail::utf8_truncate(value, kEchoedValueBytes);
    std::string q(1, quote);
    for (const char c : kept) {
        if (c == quote || c == '\\') q += '\\';
        q += c;
    }
    q += quote;
    q = one_line(q);
    if (kept.size() < value.size()) q += "... (" + std::to_string(value.size()) + " bytes)";
    return q;
}

bool finish_output(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return true;
    const auto* descriptor = dynamic_cast<const DescriptorOutputBuffer*>(out.rdbuf());
    const int cause = descriptor != nullptr ? descriptor->write_error() : 0;
    err << "Error: cannot write to standard output";
    if (cause != 0) err << ": " << one_line(std::generic_category().message(cause));
    err << '\n';
    err.flush();
    return false;
}

}  // namespace quor::runtime
