#include "jov/live/live_request_head.h"

#include <vector>

#include "jov/live/live_static_files.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

bool is_head_blank(char c) { return c == ' ' || c == '\t'; }

// A field's value without the blanks around it: spaces and tabs (and a line's CR or LF), nothing else, so a
// vertical tab or form feed stays part of the value.
std::string field_value(std::string_view text) {
    const auto blank = [](char c) { return is_head_blank(c) || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool head_starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<LiveRequestHead> parse_live_request_head(std::string_view head, std::uint16_t port) {
    const auto nl = head.find('\n');
    std::string_view line = head.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && is_head_blank(line[i])) ++i;
        std::size_t j = i;
        while (j < line.size() && !is_head_blank(line[j])) ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    if (words.size() < 2) return std::nullopt;
    LiveRequestHead req;
    req.method = std::string(words[0]);
    const std::string_view target = words[1];
    const auto q = target.find('?');
    req.path = percent_decode_path(target.substr(0, q));
    req.query = q == std::string_view::npos ? std::string() : std::string(target.substr(q + 1));
    if (req.path == "/") req.path = "/index.html";

    const std::string port_text = std::to_string(port);
    std::size_t pos = nl == std::string_view::npos ? head.size() : nl + 1;
    while (pos < head.size()) {
        auto end = head.find('\n', pos);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view h = head.substr(pos, end - pos);
        pos = end + 1;
        const std::string lower = to_lower_ascii(h.substr(0, 16));
        if (head_starts_with(lower, "range:")) {
            req.range = field_value(h.substr(6));
        } else if (head_starts_with(lower, "content-length:")) {
            // Digits only; anything else (a sign, a stray control byte) is no length at all.
            const std::string value = field_value(h.substr(15));
            const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
            req.content_length = digits ? parse_decimal_saturating(value) : 0;
        } else if (head_starts_with(lower, "host:")) {
            const std::string host = to_lower_ascii(field_value(h.substr(5)));
            if (host != "127.0.0.1:" + port_text && host != "localhost:" + port_text) req.host_ok = false;
        } else if (head_starts_with(lower, "origin:")) {
            const std::string origin = to_lower_ascii(field_value(h.substr(7)));
            if (origin != "http://127.0.0.1:" + port_text && origin != "http://localhost:" + port_text)
                req.origin_ok = false;
        }
    }
    return req;
}

}  // namespace quor::jov
