/*
 * Match frames, skeleton poses and referee states are written to and read from fixed byte offsets,
 * so each encoder and its decoder must change together. The encoders start from a zeroed packet,
 * which leaves unused bytes at 0, and put an 8-byte magic first; the decoders check that magic
 * before they read anything else. Beyond a few header checks that refuse the whole packet, a
 * decoder repairs or drops single bad values and keeps the rest. The functions share no state, so
 * they can be called in any order.
 */
#include "jov/live/live_datagrams.h"

#include <cmath>
#include <cstring>

#include "engine/core/little_endian.h"
#include "jov/rules/common/fnv1a.h"

namespace quor::jov {
namespace {

constexpr char kFrameMagic[8] = {'Q', 'U', 'O', 'R', 'J', 'O', 'V', '1'};
constexpr char kPoseMagic[8] = {'Q', 'U', 'O', 'R', 'J', 'V', 'P', '1'};
constexpr char kStateMagic[8] = {'Q', 'U', 'O', 'R', 'J', 'V', 'S', '1'};

// The record areas have to fit the packet sizes: 52 + 22 * 24 = 580 of 584 frame bytes, 32 + 22 *
// 132 = 2936 pose bytes and 88 + 8 * 24 = 280 state bytes. A larger slot, bone or event count
// would run past the array.
constexpr std::size_t kFramePlayersAt = 52;
constexpr std::size_t kFramePlayerBytes = 24;
constexpr std::size_t kPosePlayersAt = 32;
constexpr std::size_t kPosePlayerBytes = 132;
constexpr std::size_t kStateEventsAt = 88;
constexpr std::size_t kStateEventBytes = 24;

bool has_magic(const std::uint8_t* p, const char (&magic)[8]) { return std::memcmp(p, magic, 8) == 0; }

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

Vec3 load_vec3(const std::uint8_t* p) { return {le::load_f32(p), le::load_f32(p + 4), le::load_f32(p + 8)}; }
void store_vec3(std::uint8_t* p, Vec3 v) {
    le::store_f32(p, v.x);
    le::store_f32(p + 4, v.y);
    le::store_f32(p + 8, v.z);
}
Vec3 finite_vec3(Vec3 v) { return {finite_or_zero(v.x), finite_or_zero(v.y), finite_or_zero(v.z)}; }

}  // namespace

// NaN has to be caught first, because it passes both range comparisons and converting it to an
// integer is undefined. The range is symmetric, so -1 and 1 both survive the decoder's division by
// 32767 exactly; 0.5 gives 16383.5 and is sent as 16384.
std::int16_t jov_pack_bone_component(float c) {
    if (std::isnan(c)) return 0;
    if (c < -1.0f) return -32767;
    const double scaled = static_cast<double>(std::min(c, 1.0f)) * 32767.0;
    return static_cast<std::int16_t>(std::round(scaled));  // std::round rounds half away from zero
}

JovUdpPacket encode_jov_udp_packet(const JovMatchFrame& frame, std::uint32_t sequence, std::uint32_t event_flags) {
    JovUdpPacket packet;
    std::uint8_t* b = packet.bytes.data();
    std::memcpy(b, kFrameMagic, 8);
    le::store_u32(b + 8, sequence);
    le::store_u32(b + 12, event_flags);
    le::store_f64(b + 16, frame.clock);
    b[24] = frame.home_score;
    b[25] = frame.away_score;
    // The count is capped to the slot total, but the loop below writes all slots whatever the
    // count is.
    b[26] = std::min<std::uint8_t>(frame.player_count, static_cast<std::uint8_t>(kJovSlots));
    store_vec3(b + 28, frame.ball_position);
    store_vec3(b + 40, frame.ball_velocity);
    for (std::size_t i = 0; i < kJovSlots; ++i) {
        const JovPlayerPose& p = frame.players[i];
        std::uint8_t* r = b + kFramePlayersAt + i * kFramePlayerBytes;
        r[0] = p.team;
        r[1] = p.shirt;
        r[2] = p.has_ball ? 1 : 0;
        store_vec3(r + 4, p.position);
        le::store_f32(r + 16, p.heading);
        le::store_f32(r + 20, p.speed);
    }
    return packet;
}

std::optional<JovMatchFrame> decode_jov_udp_packet(const JovUdpPacket& packet, std::uint32_t* sequence,
                                                   std::uint32_t* event_flags) {
    const std::uint8_t* b = packet.bytes.data();
    if (!has_magic(b, kFrameMagic)) return std::nullopt;
    JovMatchFrame frame;
    const double clock = le::load_f64(b + 16);
    // A NaN or infinity from the wire would spread through later arithmetic, so it is replaced
    // here, as are the vectors, headings and speeds below.
    frame.clock = std::isfinite(clock) ? clock : 0.0;
    frame.home_score = b[24];
    frame.away_score = b[25];
    frame.player_count = std::min<std::uint8_t>(b[26], static_cast<std::uint8_t>(kJovSlots));
    frame.ball_position = finite_vec3(load_vec3(b + 28));
    frame.ball_velocity = finite_vec3(load_vec3(b + 40));
    for (std::size_t i = 0; i < kJovSlots; ++i) {
        JovPlayerPose& p = frame.players[i];
        const std::uint8_t* r = b + kFramePlayersAt + i * kFramePlayerBytes;
        p.team = r[0];
        p.shirt = r[1];
        p.has_ball = r[2] != 0;
        p.position = finite_vec3(load_vec3(r + 4));
        p.heading = finite_or_zero(le::load_f32(r + 16));
        p.speed = finite_or_zero(le::load_f32(r + 20));
    }
    if (sequence) *sequence = le::load_u32(b + 8);
    if (event_flags) *event_flags = le::load_u32(b + 12);
    return frame;
}

JovPoseUdpPacket encode_jov_pose_packet(const JovPoseFrame& pose) {
    JovPoseUdpPacket packet;
    std::uint8_t* b = packet.bytes.data();
    std::memcpy(b, kPoseMagic, 8);
    le::store_u32(b + 8, pose.frame_sequence);
    le::store_u32(b + 12, pose.rig_hash);
    le::store_f64(b + 16, pose.sim_time);
    // Bone and slot counts travel in the header because the record layout depends on them; the
    // decoder refuses a packet whose counts differ from its own.
    b[24] = static_cast<std::uint8_t>(kJovPoseBones);
    b[25] = static_cast<std::uint8_t>(kJovSlots);
    for (std::size_t i = 0; i < kJovSlots; ++i) {
        const JovPosePlayer& p = pose.players[i];
        std::uint8_t* r = b + kPosePlayersAt + i * kPosePlayerBytes;
        store_vec3(r, p.position);
        le::store_f32(r + 12, p.heading);
        r[16] = p.valid ? 1 : 0;
        r[17] = p.action;
        r[18] = p.gait;
        // Four 16-bit words fill record bytes 20 to 27, so the bones start at 28 and take 8 bytes
        // each.
        for (std::size_t w = 0; w < 4; ++w) le::store_u16(r + 20 + 2 * w, p.motion_words[w]);
        for (std::size_t k = 0; k < kJovPoseBones; ++k) {
            Quat q = p.bones[k];
            // Scaling to unit length brings the components into -1 to 1, the range the packing can
            // hold; without it a quaternion such as (0, 0, 0, 2) would be clipped. The sum is done
            // in double so that large floats do not overflow when squared.
            const double n = std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                                       static_cast<double>(q.z) * q.z + static_cast<double>(q.w) * q.w);
            if (n > 1e-6) {
                q = {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
                     static_cast<float>(q.w / n)};
            } else {
                q = {0.0f, 0.0f, 0.0f, 1.0f};  // also a NaN length: the comparison is false
            }
            std::uint8_t* bone = r + 28 + 8 * k;
            // The cast to unsigned keeps the two's complement bits, so -1 travels as 0xFFFF and
            // the decoder's cast to int16 restores it.
            le::store_u16(bone + 0, static_cast<std::uint16_t>(jov_pack_bone_component(q.x)));
            le::store_u16(bone + 2, static_cast<std::uint16_t>(jov_pack_bone_component(q.y)));
            le::store_u16(bone + 4, static_cast<std::uint16_t>(jov_pack_bone_component(q.z)));
            le::store_u16(bone + 6, static_cast<std::uint16_t>(jov_pack_bone_component(q.w)));
        }
    }
    return packet;
}

std::optional<JovPoseFrame> decode_jov_pose_packet(const JovPoseUdpPacket& packet) {
    const std::uint8_t* b = packet.bytes.data();
    if (!has_magic(b, kPoseMagic) || b[24] != kJovPoseBones || b[25] != kJovSlots) return std::nullopt;
    JovPoseFrame pose;
    pose.frame_sequence = le::load_u32(b + 8);
    pose.rig_hash = le::load_u32(b + 12);
    pose.sim_time = le::load_f64(b + 16);
    for (std::size_t i = 0; i < kJovSlots; ++i) {
        JovPosePlayer& p = pose.players[i];
        const std::uint8_t* r = b + kPosePlayersAt + i * kPosePlayerBytes;
        p.valid = (r[16] & 1u) != 0;
        // Action and gait values outside the known range become 0, so they stay within the range
        // that readers of the record expect.
        p.action = r[17] < kJovActionCount ? r[17] : 0;
        p.gait = r[18] < 4 ? r[18] : 0;
        p.position = load_vec3(r);
        p.heading = le::load_f32(r + 12);
        for (std::size_t w = 0; w < 4; ++w) p.motion_words[w] = le::load_u16(r + 20 + 2 * w);
        for (std::size_t k = 0; k < kJovPoseBones; ++k) {
            const std::uint8_t* bone = r + 28 + 8 * k;
            const double x = static_cast<std::int16_t>(le::load_u16(bone + 0)) / 32767.0;
            const double y = static_cast<std::int16_t>(le::load_u16(bone + 2)) / 32767.0;
            const double z = static_cast<std::int16_t>(le::load_u16(bone + 4)) / 32767.0;
            const double w = static_cast<std::int16_t>(le::load_u16(bone + 6)) / 32767.0;
            // Rounding to steps of 1/32767 leaves the length slightly off 1, so it is normalised
            // again. Four zero components have no direction and give the default quaternion
            // instead of a division by zero.
            const double n = std::sqrt(x * x + y * y + z * z + w * w);
            p.bones[k] = n > 1e-6 ? Quat{static_cast<float>(x / n), static_cast<float>(y / n),
                                         static_cast<float>(z / n), static_cast<float>(w / n)}
                                  : Quat{};
        }
        // One bad position or heading invalidates just this player, whose place is zeroed; the
        // other players in the packet are kept.
        if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) || !std::isfinite(p.position.z) ||
            !std::isfinite(p.heading)) {
            p.valid = false;
            p.position = {};
            p.heading = 0.0f;
        }
    }
    return pose;
}

JovStateUdpPacket encode_jov_state_packet(const JovMatchState& state) {
    JovStateUdpPacket packet;
    std::uint8_t* b = packet.bytes.data();
    std::memcpy(b, kStateMagic, 8);
    le::store_u32(b + 8, state.frame_sequence);
    le::store_u32(b + 12, state.latest_event_serial);
    le::store_f64(b + 16, state.sim_time);
    le::store_f32(b + 24, state.clock);
    le::store_f32(b + 28, state.aux_clock);
    // Only x and z are sent; the decoder sets the height to 0.
    le::store_f32(b + 32, state.restart_position.x);
    le::store_f32(b + 36, state.restart_position.z);
    b[40] = state.phase;
    b[41] = state.game_mode;
    b[42] = state.set_piece_team;
    b[43] = state.set_piece_taker;
    // The sign is sent as a signed byte, 1 or 0xFF for -1. Zero counts as -1 on both sides.
    b[44] = static_cast<std::uint8_t>((state.in_play ? 1u : 0u) | (state.stoppage_time ? 2u : 0u));
    b[45] = state.home_score;
    b[46] = state.away_score;
    b[47] = state.added_minutes;
    b[48] = static_cast<std::uint8_t>(state.direction_sign >= 1 ? 1 : -1);
    const std::size_t count = std::min<std::size_t>(state.event_count, kJovStateEvents);
    b[49] = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < kJovSlots; ++i) b[50 + i] = state.cards[i];
    // The two teams' statistics lie one after the other from byte 72, so team 1 starts
    // kJovTeamStatCount bytes after team 0.
    for (std::size_t t = 0; t < 2; ++t)
        for (std::size_t s = 0; s < kJovTeamStatCount; ++s) b[72 + t * kJovTeamStatCount + s] = state.team_stats[t][s];
    for (std::size_t i = 0; i < kJovStateEvents; ++i) {
        std::uint8_t* r = b + kStateEventsAt + i * kStateEventBytes;
        if (i >= count) {
            // Zero is a valid team and player slot, so unused records are marked with kJovNone in
            // those bytes; their serial stays 0.
            r[18] = r[19] = r[20] = kJovNone;
            continue;
        }
        const JovMatchEvent& e = state.events[i];
        le::store_u32(r, e.serial);
        le::store_f32(r + 4, e.clock);
        le::store_f32(r + 8, e.position.x);
        le::store_f32(r + 12, e.position.z);
        r[16] = e.kind;
        r[17] = e.minute;
        r[18] = e.team;
        r[19] = e.player;
        r[20] = e.other_player;
        // Byte 21 is shared: it holds the game mode for an awarded restart and the card for other
        // kinds. The decoder has to look at the kind before it can read it.
        r[21] = e.kind == static_cast<std::uint8_t>(JovRefereeEventKind::RestartAwarded) ? e.game_mode : e.card;
        r[22] = static_cast<std::uint8_t>((e.penalty ? 1u : 0u) | (e.own_goal ? 2u : 0u));
        r[23] = e.added_minute;
    }
    return packet;
}

std::optional<JovMatchState> decode_jov_state_packet(const JovStateUdpPacket& packet) {
    const std::uint8_t* b = packet.bytes.data();
    // An event count above the array size refuses the whole packet, which also bounds the event
    // loop below.
    if (!has_magic(b, kStateMagic) || b[49] > kJovStateEvents) return std::nullopt;
    JovMatchState s;
    s.frame_sequence = le::load_u32(b + 8);
    s.latest_event_serial = le::load_u32(b + 12);
    const double sim_time = le::load_f64(b + 16);
    s.sim_time = std::isfinite(sim_time) ? sim_time : 0.0;
    s.clock = std::max(finite_or_zero(le::load_f32(b + 24)), 0.0f);
    s.aux_clock = std::max(finite_or_zero(le::load_f32(b + 28)), 0.0f);
    s.phase = b[40] < kJovPhaseCount ? b[40] : 0;
    s.game_mode = b[41] < kJovGameModeCount ? b[41] : 0;
    // Team and taker are read only during a set piece. An unknown game mode has already become 0,
    // so they then keep the record's defaults.
    if (s.game_mode != 0) {
        s.set_piece_team = b[42] < 2 ? b[42] : kJovNone;
        s.set_piece_taker = b[43] < kJovSlots ? b[43] : kJovNone;
    }
    s.restart_position = {finite_or_zero(le::load_f32(b + 32)), 0.0f, finite_or_zero(le::load_f32(b + 36))};
    s.in_play = (b[44] & 1u) != 0;
    s.stoppage_time = (b[44] & 2u) != 0;
    s.home_score = b[45];
    s.away_score = b[46];
    s.added_minutes = b[47];
    s.direction_sign = static_cast<std::int8_t>(b[48]) >= 1 ? 1 : -1;
    for (std::size_t i = 0; i < kJovSlots; ++i) s.cards[i] = b[50 + i] < kJovCardCount ? b[50 + i] : 0;
    for (std::size_t t = 0; t < 2; ++t)
        for (std::size_t k = 0; k < kJovTeamStatCount; ++k) s.team_stats[t][k] = b[72 + t * kJovTeamStatCount + k];
    std::uint32_t last = 0;
    const std::size_t count = b[49];
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* r = b + kStateEventsAt + i * kStateEventBytes;
        const std::uint32_t serial = le::load_u32(r);
        const std::uint8_t kind = r[16];
        // Serials must be non-zero, strictly rising and no higher than the latest serial in the
        // header. With a latest of 12, records 10, 12, 11 yield 10 and 12, while 11 is dropped as
        // out of order. A skipped record leaves last unchanged, so it cannot block the ones after
        // it.
        if (serial == 0 || serial <= last || serial > s.latest_event_serial || kind < 1 || kind > 8) continue;
        last = serial;
        JovMatchEvent e;
        e.serial = serial;
        e.clock = finite_or_zero(le::load_f32(r + 4));
        e.kind = kind;
        e.minute = std::max<std::uint8_t>(r[17], 1);
        e.added_minute = r[23];
        e.team = r[18] < 2 ? r[18] : kJovNone;
        e.player = r[19] < kJovSlots ? r[19] : kJovNone;
        e.other_player = r[20] < kJovSlots ? r[20] : kJovNone;
        const auto k = static_cast<JovRefereeEventKind>(kind);
        // The encoder writes card and flag bits for whatever the event holds; here they are taken
        // only for kinds they belong to, so a penalty bit on a card event is ignored.
        if (k == JovRefereeEventKind::Foul || k == JovRefereeEventKind::Card) {
            e.card = r[21] < kJovCardCount ? r[21] : 0;
            e.penalty = k == JovRefereeEventKind::Foul && (r[22] & 1u) != 0;
        }
        if (k == JovRefereeEventKind::RestartAwarded) e.game_mode = r[21] < kJovGameModeCount ? r[21] : 0;
        if (k == JovRefereeEventKind::Goal) e.own_goal = (r[22] & 2u) != 0;
        e.position = {finite_or_zero(le::load_f32(r + 8)), 0.0f, finite_or_zero(le::load_f32(r + 12))};
        // Accepted events are stored without gaps, so event_count can end up below the count in
        // the header.
        s.events[s.event_count++] = e;
    }
    return s;
}

// The hash runs on from bone to bone, so their order matters too. The pose encoder sends the
// rig_hash it is given and the decoder passes it on without comparing, so matching it against this
// value is up to the caller.
std::uint32_t jov_rig_hash() {
    std::uint32_t h = kFnv1aOffset;
    for (const RigBoneDef& joint : kJovRigBones) {
        h = fnv1a_u32_continue(h, joint.name);
        std::uint8_t word[4];
        le::store_u32(word, static_cast<std::uint32_t>(joint.parent));
        h = fnv1a_u32_continue(h, {reinterpret_cast<const char*>(word), 4});
        for (const std::int16_t offset : {joint.x_mm, joint.y_mm, joint.z_mm}) {
            // Widening through int32 keeps the sign, so -5 is hashed as 0xFFFFFFFB, and the fixed
            // byte order gives the same hash on any machine.
            le::store_u32(word, static_cast<std::uint32_t>(static_cast<std::int32_t>(offset)));
            h = fnv1a_u32_continue(h, {reinterpret_cast<const char*>(word), 4});
        }
    }
    return h;
}

}  // namespace quor::jov
