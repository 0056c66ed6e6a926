// The host-program interface called as a C++ host would: records, handles and every failure result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/gameplay_input.h"
#include "engine/scene/scene.h"
#include "engine/session/game_session.h"
#include "runtime/host/host_records.h"
#include "runtime/host/quor_runtime_host.h"

namespace quor::runtime {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// Stores the scene as pretty-printed JSON under scenes/main.quorscene and returns the archive as
// bytes in memory, the form in which a host passes it to the create call.
std::vector<std::uint8_t> pack(const Scene& scene) {
    QuorVfs vfs;
    EXPECT_TRUE(vfs.insert("scenes/main.quorscene", bytes_of(scene.to_json_pretty())));
    return vfs.write_quorpak();
}

/// A scene without a player: a ground slab and a crate.
std::vector<std::uint8_t> playerless_game() {
    Scene scene("No Player");
    Transform64 t;
    t.position = {0, -0.5, 0};
    // spawn returns an id, not the entity, so the physics body is attached through a lookup by
    // that id. Ground and crate are the two entities that the telemetry tests count.
    const std::uint64_t ground = scene.spawn("Ground", t);
    scene.get(ground)->physics = PhysicsBodyComponent{RigidBodyKind::Static, ColliderKind::Box, {40, 0.5, 40}};
    t.position = {3, 0.5, 3};
    scene.spawn_mesh("Crate", t, MeshRef{MeshKind::Cube, {}}, MaterialPbr{});
    return pack(scene);
}

/// Owns a handle for one test.
struct Handle {
    RuntimeHandle h = nullptr;
    explicit Handle(RuntimeHandle handle) : h(handle) {}
    // Destroying a null handle is allowed, so a test may leave through a failed ASSERT after a
    // create that returned null.
    ~Handle() { quor_runtime_destroy(h); }
    // A copy would destroy the same runtime a second time.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

TEST(HostInterface, InputRecordFlagsBecomeZeroOrOneAndThePaddingIsNeverRead) {
    struct Row {
        std::uint8_t flag;
        bool pressed;
    };
    // Any non-zero byte counts as pressed, not just 1: 2, 0x80 and 0xFF cover a low bit, the top
    // bit and all bits.
    for (const Row row : {Row{0, false}, Row{1, true}, Row{2, true}, Row{0x80, true}, Row{0xFF, true}}) {
        RuntimeHostInput in;
        // Fills the whole record with ones, padding included, before the named fields are set. If
        // the conversion read a byte beyond those fields, the garbage would show in the result.
        std::memset(&in, 0xFF, sizeof in);
        in.forward_axis = 0.75f;
        in.side_axis = -0.5f;
        in.look_x = 3.0f;
        in.look_y = -2.0f;
        in.action_primary = row.flag;
        in.action_secondary = row.flag;
        in.interact = row.flag;
        const GameplayInput g = gameplay_input_from_host(&in);
        EXPECT_EQ(g.throttle, 0.75f);
        EXPECT_EQ(g.steer, -0.5f);
        EXPECT_EQ(g.look_x, 3.0f);
        EXPECT_EQ(g.look_y, -2.0f);
        EXPECT_EQ(g.jump_handbrake, row.pressed) << int(row.flag);
        EXPECT_EQ(g.boost_sprint, row.pressed) << int(row.flag);
        EXPECT_EQ(g.interact, row.pressed) << int(row.flag);
        // The record is given no device family, so the conversion must supply 0 itself.
        EXPECT_EQ(g.device_family, 0);
    }
    // A null record is not an error: it stands for a frame with no input, which is why hosts may
    // tick without one.
    const GameplayInput neutral = gameplay_input_from_host(nullptr);
    EXPECT_EQ(neutral.throttle, 0.0f);
    EXPECT_EQ(neutral.steer, 0.0f);
    EXPECT_FALSE(neutral.jump_handbrake || neutral.boost_sprint || neutral.interact);
}

TEST(HostInterface, TelemetryRecordCutsCountsToTheirLow32BitsAndZeroesTheTail) {
    GameSessionTelemetry t;
    t.player_pos = {1.5, -2.25, 3.125};
    t.vehicle_speed_kmh = 88.5f;
    t.vehicle_health = 37.5f;
    // 0x100000005 is 2^32 + 5, so cutting to 32 bits leaves 5. The chunk count below has 36 one
    // bits, of which the lower 32 remain.
    t.entity_count = 0x100000005ull;
    t.loaded_chunks = 0xFFFFFFFFFull;
    // As a signed number this is -16. The record must carry the same bit pattern, which reads as
    // 4294967280 unsigned.
    t.mission_score = static_cast<std::int32_t>(0xFFFFFFF0u);  // the tracker's score past 2^31
    t.wanted_stars = 9;
    const RuntimeHostTelemetry r = host_telemetry_from(t);
    EXPECT_EQ(r.player_x, 1.5);
    EXPECT_EQ(r.player_y, -2.25);
    EXPECT_EQ(r.player_z, 3.125);
    EXPECT_EQ(r.vehicle_speed_kmh, 88.5f);
    EXPECT_EQ(r.vehicle_health, 37.5f);
    EXPECT_EQ(r.entity_count, 5u);
    EXPECT_EQ(r.loaded_chunks, 0xFFFFFFFFu);
    EXPECT_EQ(r.mission_score, 0xFFFFFFF0u);
    // The stars are limited and not cut: 9 becomes 5.
    EXPECT_EQ(r.wanted_stars, 5);
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&r);
    // Three doubles, two floats and three 32-bit counts take 44 bytes and the stars sit in byte
    // 44, which leaves bytes 45 to 47 as the tail. Reading them as raw bytes checks the layout
    // that hosts see.
    EXPECT_EQ(raw[45] | raw[46] | raw[47], 0);
}

TEST(HostInterface, ANullOrUnknownSlugSelectsTheFirstPlatform) {
    const auto image = playerless_game();
    struct Row {
        const char* slug;
        TargetPlatform expected;
    };
    // A slug that is not known does not make the create call fail. The linux-x64 row shows that
    // the slug is read at all, since the others give the same platform.
    for (const Row row : {Row{nullptr, TargetPlatform::MacosArm64}, Row{"no-such-platform", TargetPlatform::MacosArm64},
                          Row{"", TargetPlatform::MacosArm64}, Row{"linux-x64", TargetPlatform::LinuxX64}}) {
        Handle h(quor_runtime_create_from_pak(image.data(), image.size(), row.slug));
        // The message picks a substitute for null because a null char pointer must not be written
        // to a stream.
        ASSERT_NE(h.h, nullptr) << (row.slug ? row.slug : "null");
        ASSERT_NE(host_session(h.h), nullptr);
        EXPECT_EQ(host_session(h.h)->platform, row.expected) << (row.slug ? row.slug : "null");
    }
}

TEST(HostInterface, CreateRefusesMissingOrCorruptImages) {
    const auto good = playerless_game();
    EXPECT_EQ(quor_runtime_create_from_pak(nullptr, good.size(), nullptr), nullptr);
    EXPECT_EQ(quor_runtime_create_from_pak(good.data(), 0, nullptr), nullptr);

    const auto junk = bytes_of("definitely not an archive");
    EXPECT_EQ(quor_runtime_create_from_pak(junk.data(), junk.size(), nullptr), nullptr);
    // Half an archive: the start is genuine but the rest is cut off.
    EXPECT_EQ(quor_runtime_create_from_pak(good.data(), good.size() / 2, nullptr), nullptr);
    auto flipped = good;
    flipped.back() ^= 0x5A;  // payload no longer matches its CRC
    EXPECT_EQ(quor_runtime_create_from_pak(flipped.data(), flipped.size(), nullptr), nullptr);
    QuorVfs without_scene;
    // This archive is well formed, so the refusal must come from the absent scene and not from the
    // archive checks.
    ASSERT_TRUE(without_scene.insert("scripts/main.quorbp", bytes_of("{}")));
    const auto no_scene = without_scene.write_quorpak();
    EXPECT_EQ(quor_runtime_create_from_pak(no_scene.data(), no_scene.size(), nullptr), nullptr);
}

TEST(HostInterface, TelemetryBeforeAnyTickWithoutAPlayerIsOriginStillAndFullHealth) {
    const auto image = playerless_game();
    Handle h(quor_runtime_create_from_pak(image.data(), image.size(), nullptr));
    ASSERT_NE(h.h, nullptr);
    RuntimeHostTelemetry t;
    // Fills the record with a pattern first, so every zero checked below must have been written by
    // the call.
    std::memset(&t, 0xCD, sizeof t);
    ASSERT_EQ(quor_runtime_get_telemetry(h.h, &t), 0);
    EXPECT_EQ(t.player_x, 0.0);
    EXPECT_EQ(t.player_y, 0.0);
    EXPECT_EQ(t.player_z, 0.0);
    EXPECT_EQ(t.vehicle_speed_kmh, 0.0f);
    EXPECT_EQ(t.vehicle_health, 100.0f);
    EXPECT_EQ(t.entity_count, 2u);
    EXPECT_EQ(t.mission_score, 0u);
    EXPECT_EQ(t.wanted_stars, 0);
    EXPECT_EQ(t.reserved[0] | t.reserved[1] | t.reserved[2], 0);
}

TEST(HostInterface, RepairWithoutAVehicleReportsNothingToRepair) {
    const auto image = playerless_game();
    Handle h(quor_runtime_create_from_pak(image.data(), image.size(), nullptr));
    ASSERT_NE(h.h, nullptr);
    // 1 is a result of its own: 0 means a repair was made and -1 means there was no handle.
    EXPECT_EQ(quor_runtime_repair_vehicle(h.h), 1);
}

TEST(HostInterface, ARejectedSnapshotReturnsMinusTwoAndChangesNothing) {
    const auto image = playerless_game();
    Handle h(quor_runtime_create_from_pak(image.data(), image.size(), nullptr));
    ASSERT_NE(h.h, nullptr);
    std::vector<char> before(1 << 16);
    const int32_t length = quor_runtime_save_snapshot_json(h.h, before.data(), before.size());
    ASSERT_GT(length, 0);
    // Ten thousand nested arrays must come back as an ordinary rejection and not exhaust the call
    // stack.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    // The third text is valid JSON with a position of two numbers, and the fourth is valid but not
    // an object. Parsing alone is therefore not enough to accept a snapshot.
    for (const char* text : {"", "not json", "{\"player_pos\":[1,2]}", "[1,2,3]", deep.c_str()})
        EXPECT_EQ(quor_runtime_load_snapshot_json(h.h, text), -2) << std::string(text).substr(0, 20);
    std::vector<char> after(1 << 16);
    // A second save of the same length and text shows that no rejected load was applied in part.
    // Loading the first save afterwards shows that the handle still works.
    ASSERT_EQ(quor_runtime_save_snapshot_json(h.h, after.data(), after.size()), length);
    EXPECT_EQ(std::string(before.data()), std::string(after.data()));
    EXPECT_EQ(quor_runtime_load_snapshot_json(h.h, before.data()), 0);
}

TEST(HostInterface, EveryCallWithoutAHandleOrPointerReturnsMinusOne) {
    RuntimeHostTelemetry t{};
    char buffer[8] = {};
    EXPECT_EQ(quor_runtime_tick(nullptr, nullptr, 0.016f), -1);
    EXPECT_EQ(quor_runtime_get_telemetry(nullptr, &t), -1);
    EXPECT_EQ(quor_runtime_repair_vehicle(nullptr), -1);
    EXPECT_EQ(quor_runtime_save_snapshot_json(nullptr, buffer, sizeof buffer), -1);
    EXPECT_EQ(quor_runtime_load_snapshot_json(nullptr, "{}"), -1);
    // Returns nothing to check; the call only has to come back.
    quor_runtime_destroy(nullptr);

    const auto image = playerless_game();
    Handle h(quor_runtime_create_from_pak(image.data(), image.size(), nullptr));
    ASSERT_NE(h.h, nullptr);
    EXPECT_EQ(quor_runtime_get_telemetry(h.h, nullptr), -1);
    EXPECT_EQ(quor_runtime_save_snapshot_json(h.h, nullptr, 64), -1);
    EXPECT_EQ(quor_runtime_save_snapshot_json(h.h, buffer, 0), -1);
    // A missing buffer or a capacity of 0 is a wrong call and gives -1, while a real buffer that
    // is too small gives -2.
    EXPECT_EQ(quor_runtime_save_snapshot_json(h.h, buffer, sizeof buffer), -2);
    // The length is passed so that all 8 bytes are compared. Without it the string would stop at
    // the first zero and miss a later change.
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '\0'));
    EXPECT_EQ(quor_runtime_load_snapshot_json(h.h, nullptr), -1);
    EXPECT_EQ(quor_runtime_abi_version(), 2);
}

TEST(HostInterface, TheSessionKeepsNothingOfTheHostsImage) {
    auto image = playerless_game();
    Handle h(quor_runtime_create_from_pak(image.data(), image.size(), nullptr));
    ASSERT_NE(h.h, nullptr);
    // Overwrites the image before giving it up, because shrink_to_fit is only a request and may
    // leave the memory in place. The tick, save and telemetry calls below would then meet 0xEE
    // bytes if the session still pointed into it.
    std::fill(image.begin(), image.end(), std::uint8_t{0xEE});
    image.clear();
    image.shrink_to_fit();
    EXPECT_EQ(quor_runtime_tick(h.h, nullptr, 1.0f / 60.0f), 0);
    std::vector<char> buffer(1 << 16);
    EXPECT_GT(quor_runtime_save_snapshot_json(h.h, buffer.data(), buffer.size()), 0);
    RuntimeHostTelemetry t{};
    ASSERT_EQ(quor_runtime_get_telemetry(h.h, &t), 0);
    EXPECT_EQ(t.entity_count, 2u);
}

TEST(HostInterface, ATimeStepThatIsNotANumberAdvancesByTheShortestStep) {
    const auto image = playerless_game();
    Handle h(quor_runtime_create_from_pak(image.data(), image.size(), nullptr));
    ASSERT_NE(h.h, nullptr);
    struct Row {
        float dt;
        // Set from float literals widened to double, since 0.001f and 0.001 differ by more than
        // EXPECT_DOUBLE_EQ accepts.
        double advance;
    };
    // Steps are held between 0.001 and 0.05 seconds: -1 goes up to the lower end, infinity comes
    // down to the upper end, and 0.02 passes. NaN needs care of its own, because it compares false
    // with both limits and would slip through a plain clamp.
    for (const Row row : {Row{std::numeric_limits<float>::quiet_NaN(), 0.001f}, Row{-1.0f, 0.001f},
                          Row{std::numeric_limits<float>::infinity(), 0.05f}, Row{0.02f, 0.02f}}) {
        // All rows tick the same session, so the time gained is measured for each row and not the
        // total.
        const double before = host_session(h.h)->total_time;
        ASSERT_EQ(quor_runtime_tick(h.h, nullptr, row.dt), 0);
        EXPECT_DOUBLE_EQ(host_session(h.h)->total_time - before, row.advance) << row.dt;
    }
}

}  // namespace
}  // namespace quor::runtime
