#include "jov/rules/online/model_save_phone_config.h"

namespace quor::jov {
namespace {

/// 1..max_bytes ASCII letters, digits, "-" or "_" (the group reader's identifier test; its header stays out of
/// this library, whose sources mean the engine's helpers by `detail`).
bool is_identifier_within(std::string_view text, std::size_t max_bytes) {
    if (text.empty() || text.size() > max_bytes) return false;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '-' && c != '_') return false;
    }
    return true;
}

}  // namespace

bool is_model_viewer_id(std::string_view text) { return is_identifier_within(text, 36); }
bool is_squad_archive_id(std::string_view text) { return is_identifier_within(text, 32); }
bool is_save_slot_id(std::string_view text) { return is_identifier_within(text, 28); }

}  // namespace quor::jov
