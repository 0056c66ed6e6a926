#include "jov/live/live_request_head.h"

#include <vector>

#include "jov/live/live_static_files.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

bool is_head_blank(char c) { return c == ' ' || c == '\t'; }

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
            req.range = trim_copy(h.substr(6));
        } else if (head_starts_with(lower, "content-length:")) {
            req.content_length = parse_decimal_saturating(trim_copy(h.substr(15)));
        } else if (head_starts_with(lower, "host:")) {
            const std::string host = to_lower_ascii(trim_copy(h.substr(5)));
            if (host != "127.0.0.1:" + port_text && host != "localhost:" + port_text) req.host_ok = false;
        } else if (head_starts_with(lower, "origin:")) {
            const std::string origin = to_lower_ascii(trim_copy(h.substr(7)));
            if (origin != "http://127.0.0.1:" + port_text && origin != "http://localhost:" + port_text)
                req.origin_ok = false;
        }
    }
    return req;
}

}  // namespace quor::jov
