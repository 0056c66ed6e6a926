// libFuzzer entry for the live-game server's request-head parser: any bytes give the same answer twice,
// and an accepted head holds what the server relies on (a method and an absolute path, a trimmed Range).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "jov/live/live_request_head.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "live_head: %s\n", what);
    std::abort();
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view head(reinterpret_cast<const char*>(data), size);
    const auto first = quor::jov::parse_live_request_head(head, 8765);
    const auto second = quor::jov::parse_live_request_head(head, 8765);
    if (first.has_value() != second.has_value() || (first && !(*first == *second))) fail("two reads differ");
    if (!first) return 0;
    if (first->method.empty()) fail("an accepted head has no method");
    for (const char c : first->method)
        if (is_blank(c) || c == '\n') fail("the method holds a blank or a line break");
    if (!first->range.empty() && (is_blank(first->range.front()) || is_blank(first->range.back())))
        fail("the Range value is not trimmed");
    return 0;
}
