// The save repository's storage keys and "jov-save" envelopes, and a lifecycle simulation that writes,
// verifies, rotates, corrupts and recovers envelopes in a key-value store that lives for one call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Outcome of one lifecycle simulation.
struct SaveRepositoryAuditResult {
    std::string primary_key;
    std::string backup_key;
    bool wrote_primary = false;
    bool rotated_backup = false;
    bool recovered_from_backup = false;
    bool restored_rejected_command = false;
    std::int32_t schema_version = 1;

    friend bool operator==(const SaveRepositoryAuditResult&, const SaveRepositoryAuditResult&) = default;
};

/// "jov.save." + slot ("career" for an empty slot); the slot is not checked or escaped, so these keys
/// must be confined before anyone maps them to files.
std::string save_slot_primary_key(std::string_view slot);
/// The primary key + ".backup".
std::string save_slot_backup_key(std::string_view slot);

/// The compact envelope text: createdAt (always "2026-11-26T12:00:00Z"), format "jov-save", gameVersion
/// "4.89.0", payload {"tag": tag}, schemaVersion, slot and updatedAt, keys in byte order.
std::string write_save_envelope(std::string_view slot, std::int32_t schema_version, std::string_view tag,
                                std::string_view updated_at);
/// True when the text is a JSON object whose "format" is "jov-save", "slot" the slot, "schemaVersion"
/// the version (missing members count as "" and 0) and whose "payload" is an object. A member of another
/// JSON type than expected makes the envelope invalid; nothing is thrown.
bool is_valid_save_envelope(std::string_view text, std::string_view slot, std::int32_t schema_version);

/// Writes a clean envelope and rotates it to the backup, writes an optimistic command, then either
/// corrupts the primary and recovers it from the backup or restores the rejected command. The slot is
/// "career" when empty; a schema version below 1 counts as 1.
SaveRepositoryAuditResult simulate_save_envelope_lifecycle(std::string_view slot, std::int32_t schema_version,
                                                           bool corrupt_primary);

}  // namespace quor::jov
