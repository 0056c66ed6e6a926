/*
 * Tests NetSnapshotPacker from both ends: packing compares a scene's visible entities with the
 * states last sent and writes a record for those that changed, and applying decodes a datagram and
 * moves the entities with matching ids. Source and target scenes are separate but built by the
 * same spawns, and the tests rely on their ids agreeing. The packer remembers what it sent, so the
 * order of packs matters: a delta depends on the packs before it. The last test sends the
 * datagrams between two loopback sockets.
 */
#include "engine/gameplay/net_snapshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/scene/scene.h"
#include "engine/gameplay/net_sync_peer.h"
#include "tests/gameplay/byte_test_util.h"

namespace quor {
namespace {

using test::read_u32;

std::uint64_t add_at(Scene& scene, double x, double y = 0.0, double z = 0.0) {
    Transform64 t;
    t.position = {x, y, z};
    return scene.spawn("E", t);
}

// The entities stand at x = 1, 2 and 3. Tests call this again for a target whose ids match the
// source's.
Scene three_entities() {
    Scene scene;
    add_at(scene, 1);
    add_at(scene, 2);
    add_at(scene, 3);
    return scene;
}

TEST(NetSnapshotPacker, FullPackThenUnchangedRepeat) {
    Scene scene = three_entities();
    NetSnapshotPacker packer;
    const auto full = packer.pack_delta(scene, 0.02f, true);
    // 16 header bytes plus 3 records of 56 make 184.
    EXPECT_EQ(full.size(), 184u);
    EXPECT_EQ(read_u32(full, 4), 1u);
    EXPECT_EQ(read_u32(full, 8), 3u);
    EXPECT_EQ(packer.sequence, 1u);
    EXPECT_EQ(packer.last_entities, 3u);
    EXPECT_EQ(packer.last_records, 3u);
    EXPECT_EQ(packer.last_bytes, 184u);
    EXPECT_EQ(packer.last_full_bytes, 184u);

    // Nothing changed, so only the header is left, yet the sequence still goes up to 2.
    const auto again = packer.pack_delta(scene, 0.02f, false);
    EXPECT_EQ(again.size(), 16u);
    EXPECT_EQ(read_u32(again, 4), 2u);
    EXPECT_EQ(read_u32(again, 8), 0u);
    EXPECT_EQ(read_u32(again, 12), 0u);
    // This counter gives the size a complete pack would have had, not the size of the one just
    // sent.
    EXPECT_EQ(packer.last_full_bytes, 184u);

    Scene empty;
    EXPECT_EQ(packer.pack_delta(empty, 0.02f, false).size(), 16u);
    EXPECT_EQ(packer.last_entities, 0u);
}

TEST(NetSnapshotPacker, FirstDeltaPackIsCompleteAndFullFlagResendsEverything) {
    Scene scene = three_entities();
    NetSnapshotPacker packer;
    // The packer has sent nothing yet, so all entities count as changed even without the full
    // flag.
    EXPECT_EQ(packer.pack_delta(scene, 0.02f, false).size(), 184u);
    EXPECT_EQ(packer.pack_delta(scene, 0.02f, true).size(), 184u);
}

TEST(NetSnapshotPacker, ChangesBeyondTheThresholdsMakeRecords) {
    struct Row {
        const char* label;
        void (*change)(Entity&);
        std::size_t records;
    };
    // Values lie close to each limit on both sides: 0.03 and 0.01 m around the 0.02 m passed to
    // pack_delta, and rotation dots and speeds around the packer's own limits. The lambdas capture
    // nothing, so they convert to plain function pointers.
    const Row rows[] = {
        {"moved 0.03 m", [](Entity& e) { e.transform.position.x += 0.03; }, 1},
        {"moved 0.01 m", [](Entity& e) { e.transform.position.x += 0.01; }, 0},
        {"rotation dot 0.9997",
         [](Entity& e) {
             // (sin a, 0, 0, cos a) against the identity has dot cos a.
             const float a = std::acos(0.9997f);
             e.transform.rotation = {std::sin(a), 0.0f, 0.0f, std::cos(a)};
         },
         1},
        {"rotation dot 0.99995",
         [](Entity& e) {
             // a is half the angle turned: acos(0.99995) is about 0.01, a turn of about 1.1
             // degrees, which is too small to send. The row above turns about 2.8 degrees.
             const float a = std::acos(0.99995f);
             e.transform.rotation = {0.0f, std::sin(a), 0.0f, std::cos(a)};
         },
         0},
        {"negated rotation is the same", [](Entity& e) { e.transform.rotation = {0.0f, 0.0f, 0.0f, -1.0f}; }, 0},
        {"animation speed +0.06",
         [](Entity& e) {
             e.animation.emplace();
             e.animation->speed = 1.06f;
         },
         1},
        {"animation speed +0.04",
         [](Entity& e) {
             // The entity had no animation when first packed. 1.04 makes no record and 1.06 does,
             // so a missing animation is compared as speed 1.
             e.animation.emplace();
             e.animation->speed = 1.04f;
         },
         0},
    };
    for (const Row& row : rows) {
        Scene scene = three_entities();
        NetSnapshotPacker packer;
        // Sets the states to compare with. Without this first pack the next one would hold all
        // three entities whatever the row changes.
        packer.pack_delta(scene, 0.02f, true);
        row.change(scene.entities[1]);
        const auto bytes = packer.pack_delta(scene, 0.02f, false);
        EXPECT_EQ(read_u32(bytes, 8), row.records) << row.label;
    }
}

TEST(NetSnapshotPacker, HiddenEntitiesNeverHaveRecords) {
    Scene scene = three_entities();
    scene.entities[0].visible = false;
    NetSnapshotPacker packer;
    // Even the full flag doesn't bring in a hidden entity, and last_entities leaves it out too.
    const auto bytes = packer.pack_delta(scene, 0.02f, true);
    EXPECT_EQ(read_u32(bytes, 8), 2u);
    EXPECT_EQ(packer.last_entities, 2u);
    const auto decoded = decode_net_datagram(bytes);
    ASSERT_TRUE(decoded);
    for (const auto& r : decoded->records) EXPECT_NE(r.id, scene.entities[0].id);
}

TEST(NetSnapshotPacker, ApplySnapsOrBlendsAndCountsRejections) {
    Scene source = three_entities();
    source.entities[0].transform.position = {10, 4, -2};
    source.entities[0].transform.rotation = {0.0f, 0.0f, 0.0f, 2.0f};  // not unit: normalised on apply
    source.entities[0].animation.emplace();
    source.entities[0].animation->speed = 1.7f;
    NetSnapshotPacker sender;
    const auto bytes = sender.pack_delta(source, 0.02f, true);

    Scene target = three_entities();
    target.entities[0].transform.position = {0, 0, 0};
    target.entities[0].animation.emplace();
    NetSnapshotPacker receiver;
    ASSERT_TRUE(receiver.apply_snapshot(bytes, target, 0.5f));
    // A blend of 0.5 moves halfway from (0, 0, 0) to (10, 4, -2).
    EXPECT_EQ(target.entities[0].transform.position, (DVec3{5, 2, -1}));
    EXPECT_EQ(target.entities[0].animation->speed, 1.7f);  // speed is never blended

    Scene low = three_entities();
    low.entities[0].transform.position = {0, 0, 0};
    ASSERT_TRUE(receiver.apply_snapshot(bytes, low, 0.01f));  // held to 0.05
    // 0.05f widened to a double isn't exactly 0.05, so the expected value starts from the float as
    // well.
    EXPECT_DOUBLE_EQ(low.entities[0].transform.position.x, static_cast<double>(0.05f) * 10.0);

    Scene snap = three_entities();
    ASSERT_TRUE(receiver.apply_snapshot(bytes, snap, 1.0f));
    // A blend of 1 must give the sent position exactly, without a rounding remainder, so this
    // compares for equality.
    EXPECT_EQ(snap.entities[0].transform.position, (DVec3{10, 4, -2}));
    EXPECT_EQ(snap.entities[0].transform.rotation, (Quat{0, 0, 0, 1}));
    EXPECT_EQ(receiver.packets_applied, 3u);

    auto damaged = bytes;
    // Flips one bit inside the record's position, so the checksum no longer matches.
    damaged[16 + 10] ^= 0x40;
    Scene untouched = three_entities();
    const Scene before = untouched;
    EXPECT_FALSE(receiver.apply_snapshot(damaged, untouched, 1.0f));
    EXPECT_FALSE(receiver.apply_snapshot(std::vector<std::uint8_t>(10, 0), untouched, 1.0f));
    // A refused datagram must leave the whole scene alone, so checking has to be finished before
    // the first entity is written.
    EXPECT_EQ(untouched.entities, before.entities);
    EXPECT_EQ(receiver.packets_rejected, 2u);
    EXPECT_EQ(receiver.packets_applied, 3u);

    // A datagram without records is valid and counts as applied, though it changes nothing.
    ASSERT_TRUE(receiver.apply_snapshot(encode_net_datagram(9, {}), untouched, 1.0f));
    EXPECT_EQ(receiver.packets_applied, 4u);
}

TEST(NetSnapshotPacker, RecordsWithNonFiniteValuesOrUnknownIdsAreSkipped) {
    Scene scene = three_entities();
    NetEntityState records[3];
    records[0].id = scene.entities[0].id;
    records[0].position = {NAN, 0, 0};
    records[1].id = scene.entities[1].id;
    records[1].position = {7, 7, 7};
    // The position of this record is finite and only its rotation isn't. The entity must still not
    // move, so a record is checked as a whole before any part of it is written.
    records[1].rotation = {0, 0, 0, INFINITY};
    records[2].id = 999;
    records[2].position = {1, 1, 1};
    const Scene before = scene;
    NetSnapshotPacker receiver;
    // Skipped records don't make the datagram fail: apply_snapshot still returns true.
    EXPECT_TRUE(receiver.apply_snapshot(encode_net_datagram(1, records), scene, 1.0f));
    EXPECT_EQ(scene.entities, before.entities);
}

TEST(NetSnapshotPacker, BlendingBetweenHugeOppositePositionsStaysFinite) {
    Scene scene = three_entities();
    // The difference 1e308 - (-1e308) is beyond the largest double, about 1.8e308, so a + (b - a)
    // * t would become infinite. Weighting each end first gives -0.5e308 + 0.5e308 = 0.
    scene.entities[0].transform.position = {-1e308, 0, 1e308};
    NetEntityState record;
    record.id = scene.entities[0].id;
    record.position = {1e308, 0, -1e308};
    NetSnapshotPacker receiver;
    ASSERT_TRUE(receiver.apply_snapshot(encode_net_datagram(1, {&record, 1}), scene, 0.5f));
    const DVec3 p = scene.entities[0].transform.position;
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    EXPECT_DOUBLE_EQ(p.x, 0.0);
    EXPECT_DOUBLE_EQ(p.z, 0.0);
}

TEST(NetSnapshotPacker, HugeFiniteRotationsStillArriveAsUnitRotations) {
    // Squares of such components overflow a float; the rotation must not collapse to all zeros.
    struct Row {
        Quat sent;
        Quat expected;
    };
    // 1e20 squared is 1e40, above the float limit of about 3.4e38. Dividing by an infinite length
    // would turn each component into 0, so the length can't be computed from plain float squares.
    // The second row also checks that the sign survives.
    const Row rows[] = {
        {{1e20f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}},
        {{0.0f, -3e38f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f, 1e30f}, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Row& row : rows) {
        Scene scene = three_entities();
        NetEntityState record;
        record.id = scene.entities[0].id;
        record.position = {1, 2, 3};
        record.rotation = row.sent;
        NetSnapshotPacker receiver;
        ASSERT_TRUE(receiver.apply_snapshot(encode_net_datagram(1, {&record, 1}), scene, 1.0f));
        EXPECT_EQ(scene.entities[0].transform.rotation, row.expected) << row.sent.x << " " << row.sent.y;

        Scene blended = three_entities();
        // Blending mixes the huge rotation with the entity's own. If it weren't brought to unit
        // length first, it would swamp the other side or overflow, so the squared length must come
        // out near 1.
        ASSERT_TRUE(receiver.apply_snapshot(encode_net_datagram(2, {&record, 1}), blended, 0.5f));
        const Quat q = blended.entities[0].transform.rotation;
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f) << row.sent.x << " " << row.sent.y;
    }
}

TEST(NetSnapshotPacker, LargeChangeSetsSplitAcrossDatagramsWithoutLosingAny) {
    Scene scene;
    for (int i = 0; i < 2500; ++i) add_at(scene, i);
    NetSnapshotPacker packer;
    const auto first = packer.pack_delta(scene, 0.02f, false);
    // A single datagram holds at most 1071 records, (60000 - 16) / 56 rounded down. The other 1429
    // changed entities are deferred.
    EXPECT_EQ(read_u32(first, 8), 1071u);
    EXPECT_LE(first.size(), NetSyncPeer::kMaxSendBytes);
    EXPECT_EQ(packer.last_deferred, 2500u - 1071u);
    // Only entities that really went out are remembered as sent. If deferred ones were stored too,
    // later deltas would take them for unchanged and they would never arrive.
    EXPECT_EQ(packer.last_sent.size(), 1071u);

    NetSnapshotPacker batches;
    const auto datagrams = batches.pack_delta_datagrams(scene, 0.02f, true);
    // 2500 records split into 1071 + 1071 + 358.
    ASSERT_EQ(datagrams.size(), 3u);
    Scene target;
    // Starting at x = -1, a value no source entity has, makes any record that fails to arrive
    // visible in the comparison below.
    for (int i = 0; i < 2500; ++i) add_at(target, -1);
    NetSnapshotPacker receiver;
    std::size_t records = 0;
    for (const auto& d : datagrams) {
        EXPECT_LE(d.size(), NetSyncPeer::kMaxSendBytes);
        records += read_u32(d, 8);
        ASSERT_TRUE(receiver.apply_snapshot(d, target, 1.0f));
    }
    EXPECT_EQ(records, 2500u);
    for (std::size_t i = 0; i < 2500; ++i) EXPECT_EQ(target.entities[i].transform.position.x, static_cast<double>(i));
    // Everything was sent: the next delta is empty.
    EXPECT_EQ(batches.pack_delta(scene, 0.02f, false).size(), 16u);

    // A full resend over the cap: the entities left out are carried by the following delta packs.
    const auto full_again = batches.pack_delta(scene, 0.02f, true);
    EXPECT_EQ(read_u32(full_again, 8), 1071u);
    EXPECT_EQ(batches.last_deferred, 2500u - 1071u);
    // The left-out entities had been sent earlier and haven't changed since, so the full pack has
    // to make them count as unsent. They then follow as 1071 and 358 records.
    EXPECT_EQ(read_u32(batches.pack_delta(scene, 0.02f, false), 8), 1071u);
    EXPECT_EQ(read_u32(batches.pack_delta(scene, 0.02f, false), 8), 2500u - 2142u);
    EXPECT_EQ(batches.last_deferred, 0u);
    EXPECT_EQ(batches.pack_delta_datagrams(scene, 0.02f, true).size(), 3u);
}

TEST(NetSnapshotPacker, TwoLoopbackPeersReplicateAFewHundredEntities) {
    Scene source;
    Scene replica;
    for (int i = 0; i < 300; ++i) {
        add_at(source, i * 0.5, 1.0, -i * 0.25);
        add_at(replica, 0.0);
    }
    NetSyncPeer a;
    NetSyncPeer b;
    // Port 0 lets the system pick a free port, so test runs don't collide; bound_port then tells
    // which one it was.
    ASSERT_TRUE(a.bind(0));
    ASSERT_TRUE(b.bind(0));
    // b is told where its packets come from, so a must be bound before this line for its port to
    // be known.
    ASSERT_TRUE(b.set_peer("127.0.0.1", a.bound_port()));
    NetSnapshotPacker sender;
    NetSnapshotPacker receiver;

    // Sends one delta from a to b and applies it. Each datagram is awaited before the next is
    // sent, so they can't overtake one another or pile up in the socket buffer. It returns false
    // on the first failure, which the caller asserts on.
    auto exchange = [&] {
        for (const auto& d : sender.pack_delta_datagrams(source, 0.02f, false)) {
            if (!a.send_packet("127.0.0.1", b.bound_port(), d)) return false;
            std::vector<std::uint8_t> got;
            bool arrived = false;
            // A false from poll_packet means nothing has arrived yet. Up to 200 tries, 5 ms apart,
            // bound the wait to about a second, so a lost packet fails the test and doesn't hang
            // it.
            for (int tries = 0; tries < 200 && !arrived; ++tries) {
                arrived = b.poll_packet(got);
                if (!arrived) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (!arrived || !receiver.apply_snapshot(got, replica, 1.0f)) return false;
        }
        return true;
    };
    ASSERT_TRUE(exchange());
    EXPECT_EQ(sender.last_records, 300u);
    for (std::size_t i = 0; i < 300; ++i) ASSERT_EQ(replica.entities[i].transform.position, source.entities[i].transform.position);

    // Moves entities 0, 3, ..., 297, which is 100 of them, by far more than the 0.02 m threshold,
    // so the next delta holds exactly 100 records.
    for (std::size_t i = 0; i < 300; i += 3) source.entities[i].transform.position.y += 2.0;
    ASSERT_TRUE(exchange());
    EXPECT_EQ(sender.last_records, 100u);
    // Compares all 300 again, so the 200 unmoved entities are shown to keep their earlier
    // positions.
    for (std::size_t i = 0; i < 300; ++i) ASSERT_EQ(replica.entities[i].transform.position, source.entities[i].transform.position);
    EXPECT_EQ(receiver.packets_rejected, 0u);

    // A crafted datagram from the trusted peer is refused by validation, not by a crash.
    std::vector<std::uint8_t> crafted = encode_net_datagram(1, {});
    // This is the low byte of the count, so the header now claims 255 records while the datagram
    // is still 16 bytes long.
    crafted[8] = 0xFF;  // count without records
    ASSERT_TRUE(a.send_packet("127.0.0.1", b.bound_port(), crafted));
    std::vector<std::uint8_t> got;
    bool arrived = false;
    for (int tries = 0; tries < 200 && !arrived; ++tries) {
        arrived = b.poll_packet(got);
        if (!arrived) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The datagram must arrive first, so that the refusal below comes from apply_snapshot and not
    // from the socket.
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(receiver.apply_snapshot(got, replica, 1.0f));
    EXPECT_EQ(receiver.packets_rejected, 1u);
}

}  // namespace
}  // namespace quor
