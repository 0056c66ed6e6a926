/*
 * Puts a plain C interface around a game session: a handle points to a small heap cell, and the
 * cell owns the session. Each call on a session first resolves its handle through host_session and
 * gives a failure code when nothing is there. Input records are converted on their way into the
 * session and telemetry on its way out, so engine types do not reach the host. A handle starts
 * with quor_runtime_create_from_pak and ends with quor_runtime_destroy, which frees both session
 * and cell.
 */
#include "runtime/host/host_records.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/target_platform.h"
#include "engine/core/gameplay_input.h"
#include "engine/session/game_session.h"

/// The heap cell a handle points to: one pointer to the session the interface owns.
struct QuorRuntimeSessionCell {
    // Owning, although it is a plain pointer: it is filled from a unique_ptr on creation and
    // deleted in quor_runtime_destroy.
    quor::GameSession* session = nullptr;
};

namespace quor::runtime {
namespace {

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kMissing = -1;
constexpr std::int32_t kRefused = -2;
// Positive, so a host that tests for negative results does not take a missing vehicle for a
// failure.
constexpr std::int32_t kNoVehicle = 1;
constexpr std::uint8_t kMostWantedStars = 5;

// Larger counts wrap instead of stopping at the maximum: 4294967301 gives 5.
std::uint32_t low_32_bits(std::uint64_t value) { return static_cast<std::uint32_t>(value & 0xFFFFFFFFu); }

}  // namespace

// The axes are copied without being held to a range, and the padding byte is not touched.
GameplayInput gameplay_input_from_host(const RuntimeHostInput* input) {
    GameplayInput in;
    if (input == nullptr) return in;
    in.throttle = input->forward_axis;
    in.steer = input->side_axis;
    in.look_x = input->look_x;
    in.look_y = input->look_y;
    in.jump_handbrake = input->action_primary != 0;
    in.boost_sprint = input->action_secondary != 0;
    in.interact = input->interact != 0;
    in.device_family = 0;
    return in;
}

RuntimeHostTelemetry host_telemetry_from(const GameSessionTelemetry& t) {
    RuntimeHostTelemetry out;
    // The plain C record has no initial values, and nothing below writes the reserved bytes; this
    // fill is what makes them zero.
    std::memset(&out, 0, sizeof out);
    out.player_x = t.player_pos.x;
    out.player_y = t.player_pos.y;
    out.player_z = t.player_pos.z;
    out.vehicle_speed_kmh = t.vehicle_speed_kmh;
    out.vehicle_health = t.vehicle_health;
    out.entity_count = low_32_bits(t.entity_count);
    out.loaded_chunks = low_32_bits(t.loaded_chunks);
    // The session carries the tracker's unsigned score in a signed field; the cast restores it.
    out.mission_score = static_cast<std::uint32_t>(t.mission_score);
    // A value of 7 would be reported as 5. Both arguments must have the same type for std::min,
    // hence the std::uint8_t constant.
    out.wanted_stars = std::min(t.wanted_stars, kMostWantedStars);
    return out;
}

GameSession* host_session(RuntimeHandle handle) { return handle != nullptr ? handle->session : nullptr; }

}  // namespace quor::runtime

using quor::runtime::host_session;
using quor::runtime::kMissing;
using quor::runtime::kNoVehicle;
using quor::runtime::kOk;
using quor::runtime::kRefused;

// Nothing may leave these functions as an exception: every body runs inside a catch-all that turns a
// failure into the call's failure result.

extern "C" {

QUOR_RUNTIME_API int32_t quor_runtime_abi_version(void) { return QUOR_RUNTIME_ABI_VERSION; }

QUOR_RUNTIME_API RuntimeHandle quor_runtime_create_from_pak(const uint8_t* bytes, size_t size,
                                                            const char* platform_slug) {
    if (bytes == nullptr || size == 0) return nullptr;
    try {
        // Stays in force when the slug is null or not recognised, so a wrong slug does not stop
        // the boot.
        quor::TargetPlatform platform = quor::kAllTargetPlatforms.front();
        if (platform_slug != nullptr)
            if (const auto p = quor::platform_from_slug(platform_slug)) platform = *p;
        std::unique_ptr<quor::GameSession> session =
            quor::GameSession::from_quorpak_bytes(std::span<const std::uint8_t>(bytes, size), platform, false);
        if (!session) return nullptr;
        // The session stays with its unique_ptr until the cell exists; releasing it earlier would
        // leak it when this allocation fails.
        auto* cell = new (std::nothrow) QuorRuntimeSessionCell;
        if (cell == nullptr) return nullptr;  // the session goes with its owner
        cell->session = session.release();
        return cell;
    } catch (...) {
        return nullptr;
    }
}

QUOR_RUNTIME_API int32_t quor_runtime_tick(RuntimeHandle handle, const RuntimeHostInput* input, float dt) {
    quor::GameSession* session = host_session(handle);
    if (session == nullptr) return kMissing;
    // dt is handed on unchanged, and the host's record is converted before the tick, so the host
    // may reuse it after the call.
    try {
        (void)session->tick(dt, quor::runtime::gameplay_input_from_host(input));
        return kOk;
    } catch (...) {
        return kMissing;
    }
}

QUOR_RUNTIME_API int32_t quor_runtime_get_telemetry(RuntimeHandle handle, RuntimeHostTelemetry* out) {
    const quor::GameSession* session = host_session(handle);
    if (session == nullptr || out == nullptr) return kMissing;
    try {
        // Built in a local record first, so a failure while the telemetry is gathered leaves the
        // host's record as it was.
        const RuntimeHostTelemetry record = quor::runtime::host_telemetry_from(session->telemetry());
        std::memcpy(out, &record, sizeof record);
        return kOk;
    } catch (...) {
        return kMissing;
    }
}

QUOR_RUNTIME_API int32_t quor_runtime_repair_vehicle(RuntimeHandle handle) {
    quor::GameSession* session = host_session(handle);
    if (session == nullptr) return kMissing;
    try {
        return session->repair_player_vehicle() ? kOk : kNoVehicle;
    } catch (...) {
        return kMissing;
    }
}

QUOR_RUNTIME_API int32_t quor_runtime_save_snapshot_json(RuntimeHandle handle, char* buffer, size_t capacity) {
    const quor::GameSession* session = host_session(handle);
    if (session == nullptr || buffer == nullptr || capacity == 0) return kMissing;
    try {
        const std::string text = session->capture_save_json();
        // The text needs one byte more for its zero: 10 characters fit a capacity of 11 but not of
        // 10. Both size tests come before the copy, which keeps a refused buffer untouched.
        if (text.size() >= capacity) return kRefused;
        // Guards the cast of the length below; a larger size could come out negative and look like
        // an error code.
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return kRefused;
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return static_cast<int32_t>(text.size());
    } catch (...) {
        return kMissing;
    }
}

QUOR_RUNTIME_API int32_t quor_runtime_load_snapshot_json(RuntimeHandle handle, const char* json) {
    quor::GameSession* session = host_session(handle);
    if (session == nullptr || json == nullptr) return kMissing;
    try {
        // The view measures the text up to its first zero byte, so the host has to terminate it.
        return session->apply_save_json(std::string_view(json)) ? kOk : kRefused;
    } catch (...) {
        // A failure while restoring counts as a rejected snapshot, unlike the other calls, which
        // answer with kMissing.
        return kRefused;
    }
}

QUOR_RUNTIME_API void quor_runtime_destroy(RuntimeHandle handle) {
    if (handle == nullptr) return;
    // The pointer is taken out and cleared before the session is deleted, so the cell never points
    // to a dead session; the cell goes last because it is still read here.
    quor::GameSession* session = handle->session;
    handle->session = nullptr;
    delete session;
    delete handle;
}

}  // extern "C"
