// The three live-match datagrams of the outside match simulator: match frame "QUORJOV1" (584 bytes),
// skeleton pose "QUORJVP1" (2936 bytes) and referee state "QUORJVS1" (280 bytes), and the pure functions that
// pack them from and unpack them into the match's records (jov/match/match_records.h). Packed, little-endian, no
// checksum.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/assets/jov_humanoid_mesh.h"
#include "jov/match/match_records.h"

namespace quor::jov {

inline constexpr std::size_t kJovFrameBytes = 584;
inline constexpr std::size_t kJovPoseBytes = 2936;
inline constexpr std::size_t kJovStateBytes = 280;

/// The raw datagrams.
struct JovUdpPacket {
    std::array<std::uint8_t, kJovFrameBytes> bytes{};
};
struct JovPoseUdpPacket {
    std::array<std::uint8_t, kJovPoseBytes> bytes{};
};
struct JovStateUdpPacket {
    std::array<std::uint8_t, kJovStateBytes> bytes{};
};

/// Packs a frame with its sequence number and event flags (bit 0 home goal, bit 1 away goal).
JovUdpPacket encode_jov_udp_packet(const JovMatchFrame& frame, std::uint32_t sequence, std::uint32_t event_flags);
/// Unpacks a frame; none on a wrong magic. Sequence and flags are written (when given) only on success.
/// Non-finite floats arrive as 0.
std::optional<JovMatchFrame> decode_jov_udp_packet(const JovUdpPacket& packet, std::uint32_t* sequence = nullptr,
                                                   std::uint32_t* event_flags = nullptr);
JovPoseUdpPacket encode_jov_pose_packet(const JovPoseFrame& pose);
std::optional<JovPoseFrame> decode_jov_pose_packet(const JovPoseUdpPacket& packet);
JovStateUdpPacket encode_jov_state_packet(const JovMatchState& state);
std::optional<JovMatchState> decode_jov_state_packet(const JovStateUdpPacket& packet);

/// FNV-1a fingerprint of kJovRigBones (names, parents and millimetre offsets).
std::uint32_t jov_rig_hash();

/// One bone component as sent: -32767 below -1, else round-half-away(min(c, 1) * 32767); NaN gives 0.
std::int16_t jov_pack_bone_component(float c);

}  // namespace quor::jov
