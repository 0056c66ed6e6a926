/*
 * Writes and checks JSON save envelopes, and plays a scripted save history over them. The history
 * writes a first envelope, copies it to the backup once it validates, overwrites the primary, and
 * then takes one of two endings depending on the corruption flag. Its store is a local map, so
 * nothing outlives the call except the returned keys, flags and version. Timestamps are constants,
 * which keeps repeated runs identical.
 */
#include "jov/rules/online/save_envelope.h"

#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"

namespace quor::jov {
namespace {

constexpr std::string_view kCreatedAt = "2026-11-26T12:00:00Z";
constexpr std::string_view kFirstWriteAt = "2026-11-26T12:00:00Z";
constexpr std::string_view kOptimisticWriteAt = "2026-11-26T12:05:00Z";
constexpr std::string_view kRestoreWriteAt = "2026-11-26T12:06:00Z";
// An unquoted key and a missing closing brace make this fail to parse, which is what sends the
// lifecycle to the backup.
constexpr std::string_view kCorruptText = "{corrupt-json";

std::string_view slot_or_career(std::string_view slot) { return slot.empty() ? std::string_view("career") : slot; }

// The member as text: "" when missing, nothing when it holds another type.
bool text_member(const nlohmann::json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end()) {
        out.clear();
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// A missing member reads as 0. Numbers outside the 32-bit range, and floating-point ones such as
// 1.0, are refused rather than converted.
bool int32_member(const nlohmann::json& object, const char* key, std::int32_t& out) {
    const auto it = object.find(key);
    if (it == object.end()) {
        out = 0;
        return true;
    }
    // The unsigned case must come first: nlohmann's is_number_integer is also true for unsigned
    // values, and reading 18446744073709551615 as int64 would turn it into -1, which passes the
    // range check below.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (!it->is_number_integer()) return false;
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace

std::string save_slot_primary_key(std::string_view slot) { return "jov.save." + std::string(slot_or_career(slot)); }

std::string save_slot_backup_key(std::string_view slot) { return save_slot_primary_key(slot) + ".backup"; }

std::string write_save_envelope(std::string_view slot, std::int32_t schema_version, std::string_view tag,
                                std::string_view updated_at) {
    // The doubled braces around the tag make the payload an object. With a single pair nlohmann
    // would build the array ["tag", ...], and is_valid_save_envelope would reject the envelope.
    const nlohmann::json envelope = {
        {"createdAt", kCreatedAt},
        {"format", "jov-save"},
        {"gameVersion", "4.89.0"},
        {"payload", {{"tag", tag}}},
        {"schemaVersion", schema_version},
        {"slot", slot},
        {"updatedAt", updated_at},
    };
    return detail::json_dump_compact(envelope);
}

bool is_valid_save_envelope(std::string_view text, std::string_view slot, std::int32_t schema_version) {
    const nlohmann::json doc = detail::json_parse_bounded_or_discarded(text);
    // Text that does not parse arrives as a discarded value instead of an exception, so corrupt
    // input simply yields false.
    if (doc.is_discarded() || !doc.is_object()) return false;
    std::string format, stored_slot;
    std::int32_t stored_version = 0;
    if (!text_member(doc, "format", format) || format != "jov-save") return false;
    if (!text_member(doc, "slot", stored_slot) || stored_slot != slot) return false;
    if (!int32_member(doc, "schemaVersion", stored_version) || stored_version != schema_version) return false;
    const auto payload = doc.find("payload");
    return payload != doc.end() && payload->is_object();
}

SaveRepositoryAuditResult simulate_save_envelope_lifecycle(std::string_view slot_arg, std::int32_t schema_arg,
                                                           bool corrupt_primary) {
    // Slot and version are normalised once, before any write, because validation compares both
    // exactly with what the envelope stores. An empty slot becomes "career" and version 0 becomes
    // 1.
    const std::string_view slot = slot_or_career(slot_arg);
    const std::int32_t schema = schema_arg > 1 ? schema_arg : 1;
    SaveRepositoryAuditResult result;
    result.primary_key = save_slot_primary_key(slot);
    result.backup_key = save_slot_backup_key(slot);
    result.schema_version = schema;

    std::map<std::string, std::string> store;
    // Inserting into a std::map leaves references to its elements valid, so this one survives the
    // backup's insertion below.
    std::string& primary = store[result.primary_key];
    primary = write_save_envelope(slot, schema, "v1_clean", kFirstWriteAt);
    result.wrote_primary = is_valid_save_envelope(primary, slot, schema);
    if (result.wrote_primary) {
        // The copy is taken before the second write, so the backup keeps the "v1_clean" envelope.
        store[result.backup_key] = primary;
        result.rotated_backup = true;
    }

    primary = write_save_envelope(slot, schema, "v2_optimistic", kOptimisticWriteAt);

    if (corrupt_primary) {
        primary = kCorruptText;
        const auto backup = store.find(result.backup_key);
        if (!is_valid_save_envelope(primary, slot, schema) && backup != store.end() &&
            is_valid_save_envelope(backup->second, slot, schema)) {
            primary = backup->second;
            result.recovered_from_backup = true;
        }
    } else if (primary.find("v2_optimistic") != std::string::npos) {
        // The rejected command is undone by writing a new clean envelope with a later time, not by
        // copying the backup. This branch excludes the recovery above, so at most one of the two
        // flags is set.
        primary = write_save_envelope(slot, schema, "v1_clean", kRestoreWriteAt);
        result.restored_rejected_command = true;
    }
    return result;
}

}  // namespace quor::jov
