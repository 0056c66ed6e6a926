// "NET1" entity pose datagrams: delta packing of a scene's visible entities and applying them back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/gameplay/net_sent_states.h"

namespace quor {

class Scene;

/// Size of the datagram header.
inline constexpr std::size_t kNetHeaderBytes = 16;
/// Size of one entity record.
inline constexpr std::size_t kNetRecordBytes = 56;
/// Most records in one datagram, so it stays within one send (16 + 56 x 1071 = 59992 bytes).
inline constexpr std::size_t kNetMaxRecordsPerDatagram = 1071;

/// A decoded datagram.
struct NetDatagram {
    std::uint32_t sequence = 0;
    std::vector<NetEntityState> records;
};

/// Encodes a datagram: header (magic, sequence, count, CRC-32 of the records; 0 without records) and
/// the records. Callers keep to kNetMaxRecordsPerDatagram.
std::vector<std::uint8_t> encode_net_datagram(std::uint32_t sequence, std::span<const NetEntityState> records);
/// Writes one record of kNetRecordBytes bytes at `out`.
void write_net_record(std::uint8_t* out, const NetEntityState& state);
/// Fills in the header of `datagram` (at least kNetHeaderBytes long), whose records follow the header.
void write_net_header(std::span<std::uint8_t> datagram, std::uint32_t sequence);

/// Decodes a datagram; empty when it is shorter than the header, lacks the magic, its length is not
/// exactly header + count records, or the CRC differs. Record values are returned as carried.
std::optional<NetDatagram> decode_net_datagram(std::span<const std::uint8_t> bytes);

/// Packs scene poses into datagrams carrying what changed since the last pack, and applies them.
class NetSnapshotPacker {
public:
    NetSentStates last_sent;
    std::uint32_t sequence = 0;
    std::uint64_t last_entities = 0;    ///< visible entities seen by the last pack
    std::uint64_t last_records = 0;     ///< records written by the last pack
    std::uint64_t last_bytes = 0;       ///< size of the last datagram
    std::uint64_t last_full_bytes = 0;  ///< 16 + 56 x last_entities
    std::uint64_t last_deferred = 0;    ///< changed entities left for the next datagram (over the cap)
    std::uint64_t packets_applied = 0;
    std::uint64_t packets_rejected = 0;

    /// One datagram of at most kNetMaxRecordsPerDatagram records: every visible entity when `full`,
    /// else those that moved more than the threshold, turned or changed animation speed. Entities
    /// over the cap are left out of last_sent so the next pack carries them.
    std::vector<std::uint8_t> pack_delta(const Scene& scene, float position_threshold, bool full);
    /// pack_delta repeated until nothing is deferred: every change of this frame, in datagrams that
    /// each fit one send.
    std::vector<std::vector<std::uint8_t>> pack_delta_datagrams(const Scene& scene, float position_threshold,
                                                                bool full);
    /// Applies a datagram (blend factor held to 0.05..1; 0.999 and above snaps). False, counted as
    /// rejected and with nothing changed, when the datagram is invalid. Records with non-finite values
    /// or unknown ids are skipped.
    bool apply_snapshot(std::span<const std::uint8_t> bytes, Scene& scene, float blend);
};

}  // namespace quor
