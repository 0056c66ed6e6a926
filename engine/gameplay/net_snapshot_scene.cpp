#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/gameplay/net_snapshot.h"

namespace quor {

namespace {

NetEntityState state_of(const Entity& e) {
    NetEntityState s;
    s.id = e.id;
    s.position = e.transform.position;
    s.rotation = e.transform.rotation;
    s.anim_speed = e.animation ? e.animation->speed : 1.0f;
    return s;
}

bool unchanged(const NetEntityState& now, const NetEntityState& sent, float threshold) {
    const double dx = now.position.x - sent.position.x;
    const double dy = now.position.y - sent.position.y;
    const double dz = now.position.z - sent.position.z;
    const double t = static_cast<double>(threshold);
    const float dot = now.rotation.x * sent.rotation.x + now.rotation.y * sent.rotation.y +
                      now.rotation.z * sent.rotation.z + now.rotation.w * sent.rotation.w;
    return dx * dx + dy * dy + dz * dz <= t * t && std::fabs(dot) >= 0.9998f &&
           std::fabs(now.anim_speed - sent.anim_speed) <= 0.05f;
}

bool finite(const NetEntityState& s) {
    return std::isfinite(s.position.x) && std::isfinite(s.position.y) && std::isfinite(s.position.z) &&
           std::isfinite(s.rotation.x) && std::isfinite(s.rotation.y) && std::isfinite(s.rotation.z) &&
           std::isfinite(s.rotation.w) && std::isfinite(s.anim_speed);
}

// The record's rotation as a finite unit quaternion (identity when its length is 1e-6 or less).
Quat unit_rotation(const Quat& q) { return unit_quat(q.x, q.y, q.z, q.w); }

// current + f x (target - current); when the difference of two huge opposite values overflows, the
// equivalent weighted sum keeps the position finite.
double blend_axis(double current, double target, double f) {
    const double moved = current + f * (target - current);
    return std::isfinite(moved) ? moved : current * (1.0 - f) + target * f;
}

}  // namespace

std::vector<std::uint8_t> NetSnapshotPacker::pack_delta(const Scene& scene, float position_threshold, bool full) {
    // Records go straight into the datagram: room for the most it can carry, filled without zeroing.
    const std::size_t room = std::min(scene.entities.size(), kNetMaxRecordsPerDatagram);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kNetHeaderBytes + kNetRecordBytes * room);
    bytes.resize(kNetHeaderBytes);
    if (last_sent.size() < scene.entities.size()) last_sent.reserve(scene.entities.size());
    std::uint64_t visible = 0;
    std::uint64_t deferred = 0;
    std::size_t records = 0;
    for (const Entity& e : scene.entities) {
        if (!e.visible) continue;
        ++visible;
        const NetEntityState now = state_of(e);
        // One look-up per entity serves both the comparison and the update.
        NetEntityState* sent = last_sent.find(now.id);
        if (!full && sent && unchanged(now, *sent, position_threshold)) continue;
        if (records >= kNetMaxRecordsPerDatagram) {
            // Over the cap: forget what was sent so the next pack carries this entity.
            ++deferred;
            if (full && sent) last_sent.erase(now.id);
            continue;
        }
        std::uint8_t record[kNetRecordBytes];
        write_net_record(record, now);
        bytes.insert(bytes.end(), record, record + kNetRecordBytes);
        ++records;
        if (sent) {
            *sent = now;
        } else {
            last_sent.assign(now);
        }
    }
    ++sequence;
    write_net_header(bytes, sequence);
    // A small delta does not keep the room reserved for a full one.
    if (bytes.capacity() > 2 * bytes.size() + 4096) bytes.shrink_to_fit();
    last_entities = visible;
    last_records = records;
    last_bytes = bytes.size();
    last_full_bytes = kNetHeaderBytes + kNetRecordBytes * visible;
    last_deferred = deferred;
    return bytes;
}

std::vector<std::vector<std::uint8_t>> NetSnapshotPacker::pack_delta_datagrams(const Scene& scene,
                                                                               float position_threshold, bool full) {
    std::vector<std::vector<std::uint8_t>> out;
    out.push_back(pack_delta(scene, position_threshold, full));
    // Each further pack takes up to the cap of the deferred entities; the bound stops entities whose
    // state never compares equal (a non-unit rotation) from keeping the loop going.
    const std::uint64_t max_packs = last_entities / kNetMaxRecordsPerDatagram + 1;
    for (std::uint64_t i = 0; i < max_packs && last_deferred > 0; ++i) {
        out.push_back(pack_delta(scene, position_threshold, false));
    }
    return out;
}

bool NetSnapshotPacker::apply_snapshot(std::span<const std::uint8_t> bytes, Scene& scene, float blend) {
    const std::optional<NetDatagram> datagram = decode_net_datagram(bytes);
    if (!datagram) {
        ++packets_rejected;
        return false;
    }
    ++packets_applied;
    float factor = std::isnan(blend) ? 1.0f : std::clamp(blend, 0.05f, 1.0f);
    for (const NetEntityState& rec : datagram->records) {
        if (!finite(rec)) continue;  // a NaN pose would poison physics and drawing
        Entity* e = scene.get(rec.id);
        if (!e) continue;
        const Quat rotation = unit_rotation(rec.rotation);
        if (factor >= 0.999f) {
            e->transform.position = rec.position;
            e->transform.rotation = rotation;
        } else {
            DVec3& p = e->transform.position;
            const double f = static_cast<double>(factor);
            p.x = blend_axis(p.x, rec.position.x, f);
            p.y = blend_axis(p.y, rec.position.y, f);
            p.z = blend_axis(p.z, rec.position.z, f);
            e->transform.rotation = Quat::slerp(e->transform.rotation, rotation, factor);
        }
        if (e->animation) e->animation->speed = rec.anim_speed;
    }
    return true;
}

}  // namespace quor
