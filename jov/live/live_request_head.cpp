#include "jov/live/live_request_head.h"

#include <algorithm>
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

// The server's own names: 127.0.0.1 or localhost with its port (the text lower-cased).
bool own_authority(const std::string& lowered, const std::string& port_text) {
    return lowered == "127.0.0.1:" + port_text || lowered == "localhost:" + port_text;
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
    const std::string port_text = std::to_string(port);
    std::string_view target = words[1];
    // An absolute-form target names the server in its authority, which then stands for the Host field.
    bool absolute = false;
    if (to_lower_ascii(target.substr(0, 7)) == "http://") {
        target.remove_prefix(7);
        const std::size_t end = std::min(target.find('/'), target.find('?'));
        const std::string authority = to_lower_ascii(target.substr(0, end));
        target = end == std::string_view::npos ? std::string_view() : target.substr(end);
        absolute = true;
        req.host_ok = own_authority(authority, port_text);
    }
    const auto q = target.find('?');
    req.path = percent_decode_path(target.substr(0, q));
    req.query = q == std::string_view::npos ? std::string() : std::string(target.substr(q + 1));
    if (absolute && (req.path.empty() || req.path.front() != '/')) req.path.insert(0, "/");
    if (req.path == "/") req.path = "/index.html";
    const bool http11 = words.size() >= 3 && words[2] == "HTTP/1.1";

    int hosts = 0;
    std::optional<std::string> length_text;  // the first Content-Length's value, leading zeros dropped
    std::size_t pos = nl == std::string_view::npos ? head.size() : nl + 1;
    while (pos < head.size()) {
        auto end = head.find('\n', pos);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view h = head.substr(pos, end - pos);
        pos = end + 1;
        // A field line is a name followed at once by its colon: a line without a name and colon, blanks
        // before the colon (or a line that begins with one) and a CR anywhere but at the line's end make the
        // whole request malformed, so no such line can stand for a field or hide one.
        const std::size_t colon = h.find(':');
        const std::string_view name = h.substr(0, colon);
        const bool folded = !h.empty() && is_head_blank(h.front());
        const std::string_view text = !h.empty() && h.back() == '\r' ? h.substr(0, h.size() - 1) : h;
        if (folded || colon == std::string_view::npos || colon == 0 || text.find('\r') != std::string_view::npos ||
            std::any_of(name.begin(), name.end(), is_head_blank))
            req.malformed_field = true;
        const std::string lower = to_lower_ascii(h.substr(0, 18));
        if (head_starts_with(lower, "range:")) {
            req.range = field_value(h.substr(6));
        } else if (head_starts_with(lower, "content-length:")) {
            // Digits only; anything else (a sign, a stray control byte) is no length at all, and the request is
            // refused. A repeat must give the same length (leading zeros aside), so no two readers can take
            // different bodies.
            std::string value = field_value(h.substr(15));
            const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
            if (digits) value.erase(0, std::min(value.find_first_not_of('0'), value.size() - 1));
            else req.length_invalid = true;
            if (length_text && *length_text != value) req.lengths_differ = true;
            if (!length_text) req.content_length = digits ? parse_decimal_saturating(value) : 0;
            length_text = std::move(value);
        } else if (head_starts_with(lower, "host:")) {
            ++hosts;
            if (!absolute && !own_authority(to_lower_ascii(field_value(h.substr(5))), port_text)) req.host_ok = false;
        } else if (head_starts_with(lower, "origin:")) {
            const std::string origin = to_lower_ascii(field_value(h.substr(7)));
            if (origin != "http://127.0.0.1:" + port_text && origin != "http://localhost:" + port_text)
                req.origin_ok = false;
        } else if (head_starts_with(lower, "expect:")) {
            req.expect_continue = http11 && to_lower_ascii(field_value(h.substr(7))) == "100-continue";
        } else if (head_starts_with(lower, "transfer-encoding:")) {
            req.transfer_coded = true;
        } else if (head_starts_with(lower, "if-range:")) {
            req.if_range = true;
        }
    }
    req.host_present = hosts == 1 || (hosts == 0 && !http11);
    return req;
}

}  // namespace quor::jov
