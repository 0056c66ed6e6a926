/* The plain functions quor-runtime exports for host programs: boot a game session from an archive image
 * held in memory, tick it with the host's input, read its telemetry, repair the player's vehicle and save
 * or restore it as JSON. Plain C; a C++ host may include it as well. */
#ifndef QUOR_RUNTIME_HOST_H
#define QUOR_RUNTIME_HOST_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  if defined(QUOR_RUNTIME_HOST_BUILD)
#    define QUOR_RUNTIME_API __declspec(dllexport)
#  else
#    define QUOR_RUNTIME_API
#  endif
#elif defined(__GNUC__) || defined(__clang__)
#  define QUOR_RUNTIME_API __attribute__((visibility("default")))
#else
#  define QUOR_RUNTIME_API
#endif

#ifdef __cplusplus
#  define QUOR_RUNTIME_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#  define QUOR_RUNTIME_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/** Version of this interface, returned by quor_runtime_abi_version. */
#define QUOR_RUNTIME_ABI_VERSION 2

/** A running session owned by the interface; the host only passes it back. */
typedef struct QuorRuntimeSessionCell* RuntimeHandle;

/** One frame of host input (20 bytes; the last byte is padding and never read). */
typedef struct RuntimeHostInput {
    float forward_axis;   /**< -1..1, forward positive */
    float side_axis;      /**< -1..1, right positive */
    float look_x;
    float look_y;
    uint8_t action_primary;    /**< jump or handbrake; any non-zero value means pressed */
    uint8_t action_secondary;  /**< boost or sprint; any non-zero value means pressed */
    uint8_t interact;          /**< enter or leave a vehicle; any non-zero value means pressed */
    uint8_t padding;
} RuntimeHostInput;

/** What the session shows (48 bytes, in the machine's byte order). */
typedef struct RuntimeHostTelemetry {
    double player_x;            /**< 0 without a player */
    double player_y;
    double player_z;
    float vehicle_speed_kmh;    /**< 0 when the player is not a vehicle */
    float vehicle_health;       /**< percent; 100 when the player is not a vehicle */
    uint32_t entity_count;      /**< low 32 bits of the scene's entity count */
    uint32_t loaded_chunks;     /**< low 32 bits of the streamed world chunk count */
    uint32_t mission_score;
    uint8_t wanted_stars;       /**< 0..5 */
    uint8_t reserved[3];        /**< always 0 */
} RuntimeHostTelemetry;

QUOR_RUNTIME_STATIC_ASSERT(sizeof(RuntimeHostInput) == 20, "RuntimeHostInput is 20 bytes");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostInput, side_axis) == 4, "side axis at 4");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostInput, look_x) == 8, "look x at 8");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostInput, look_y) == 12, "look y at 12");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostInput, action_primary) == 16, "first action at 16");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostInput, action_secondary) == 17, "second action at 17");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostInput, interact) == 18, "interact at 18");
QUOR_RUNTIME_STATIC_ASSERT(sizeof(RuntimeHostTelemetry) == 48, "RuntimeHostTelemetry is 48 bytes");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostTelemetry, player_y) == 8, "player y at 8");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostTelemetry, player_z) == 16, "player z at 16");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostTelemetry, vehicle_speed_kmh) == 24, "speed at 24");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostTelemetry, vehicle_health) == 28, "health at 28");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostTelemetry, entity_count) == 32, "entities at 32");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostTelemetry, loaded_chunks) == 36, "chunks at 36");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostTelemetry, mission_score) == 40, "score at 40");
QUOR_RUNTIME_STATIC_ASSERT(offsetof(RuntimeHostTelemetry, wanted_stars) == 44, "stars at 44");

/* Every call is safe to make with null arguments; none prints or throws. -1 means a missing handle,
 * pointer or session; -2 a buffer too small or a rejected snapshot. A handle is used from one thread at
 * a time; different handles are independent sessions. */

/** The interface version: 2. */
QUOR_RUNTIME_API int32_t quor_runtime_abi_version(void);

/** Boots a session from an archive image; the bytes are read during the call only. A null or unknown
 *  platform slug selects the first platform. Null when bytes is null, size is 0 or the game does not
 *  boot. */
QUOR_RUNTIME_API RuntimeHandle quor_runtime_create_from_pak(const uint8_t* bytes, size_t size,
                                                            const char* platform_slug);

/** Advances one frame of dt seconds (held to 0.001..0.05; not a number counts as 0.001). A null input
 *  is neutral. 0, or -1 without a handle. */
QUOR_RUNTIME_API int32_t quor_runtime_tick(RuntimeHandle handle, const RuntimeHostInput* input, float dt);

/** Fills the whole record. 0, or -1 without a handle or record. */
QUOR_RUNTIME_API int32_t quor_runtime_get_telemetry(RuntimeHandle handle, RuntimeHostTelemetry* out);

/** 0 when the player's vehicle was repaired, 1 when there was none, -1 without a handle. */
QUOR_RUNTIME_API int32_t quor_runtime_repair_vehicle(RuntimeHandle handle);

/** Copies the quick-save JSON and its terminating zero into buffer; returns the text's length without
 *  the zero. -1 without a handle or buffer or with capacity 0; -2 (buffer untouched) when capacity is
 *  less than the length plus one or the length does not fit the result. */
QUOR_RUNTIME_API int32_t quor_runtime_save_snapshot_json(RuntimeHandle handle, char* buffer, size_t capacity);

/** Restores the session from a zero-terminated quick-save JSON text. 0 when accepted, -2 when rejected
 *  (nothing changed), -1 without a handle or text. */
QUOR_RUNTIME_API int32_t quor_runtime_load_snapshot_json(RuntimeHandle handle, const char* json);

/** Destroys the session; null is ignored. The handle must not be used afterwards. */
QUOR_RUNTIME_API void quor_runtime_destroy(RuntimeHandle handle);

#ifdef __cplusplus
}
#endif

#endif /* QUOR_RUNTIME_HOST_H */
