#!/usr/bin/env python3
"""A stand-in for the outside match simulator: packs the three live-match datagrams with struct on its own
and sends them to 127.0.0.1, or unpacks datagrams written by the editor's encoders.

  live_udp_peer.py send PORT SCENARIO   sends one scenario and exits 0
  live_udp_peer.py decode FILE          prints one JSON line per datagram found in FILE
"""
import json
import socket
import struct
import sys

RIG = [("player", -1, 0, 0, 0), ("body", 0, 0, 960, 0), ("middle", 1, 0, 150, 0), ("neck", 2, 0, 500, -30),
       ("left_shoulder", 2, -160, 480, -10), ("left_elbow", 4, 10, -330, 0), ("right_shoulder", 2, 160, 480, -10),
       ("right_elbow", 6, -10, -330, 0), ("left_thigh", 1, -87, -10, 0), ("left_knee", 8, 0, -420, 0),
       ("left_ankle", 9, 0, -440, -40), ("right_thigh", 1, 87, -10, 0), ("right_knee", 11, 0, -420, 0),
       ("right_ankle", 12, 0, -440, -40)]


def rig_hash():
    data = b""
    for name, parent, x, y, z in RIG:
        data += name.encode() + struct.pack("<iiii", parent, x, y, z)
    h = 0x811C9DC5
    for byte in data:
        h = ((h ^ byte) * 0x01000193) & 0xFFFFFFFF
    return h


def frame(seq, flags, clock=0.0, scores=(0, 0), count=22, ball=(0, 0, 0), vel=(0, 0, 0), players=None):
    head = struct.pack("<8sIIdBBBB3f3f", b"QUORJOV1", seq, flags, clock, scores[0], scores[1], count, 0, *ball, *vel)
    body = b""
    for i in range(22):
        p = (players or {}).get(i, (0 if i < 11 else 1, i % 11 + 1, 0, (float(i), 0.0, float(-i)), 0.0, 0.0))
        team, shirt, has_ball, pos, heading, speed = p
        body += struct.pack("<BBBB3fff", team, shirt, has_ball, 0, *pos, heading, speed)
    data = head + body + b"\0" * 4
    assert len(data) == 584
    return data


def pose(seq, hash_value, sim_time=0.0, valid_slots=(), bone_count=13, player_count=22):
    data = struct.pack("<8sIIdBB6x", b"QUORJVP1", seq, hash_value, sim_time, bone_count, player_count)
    for i in range(22):
        valid = 1 if i in valid_slots else 0
        rec = struct.pack("<4fBBBB4H", float(i), 0.0, 2.0, 0.5, valid, 8 if valid else 0, 3 if valid else 0, 0,
                          0, 0, 0, 0xFFFF)
        rec += struct.pack("<4h", 0, 0, 0, 32767) * 13
        data += rec
    assert len(data) == 2936
    return data


def state(seq, latest, events, clock=600.0, phase=1, cards=None):
    data = struct.pack("<8sIIdffffBBBBBBBBbB", b"QUORJVS1", seq, latest, 1.0, clock, 0.0, 0.0, 0.0,
                       phase, 0, 255, 255, 1, 0, 0, 0, 1, len(events))
    c = [0] * 22
    for slot, card in (cards or {}).items():
        c[slot] = card
    data += bytes(c) + bytes(16)
    for serial, kind in events:
        data += struct.pack("<Ifff8B", serial, 10.0, 0.0, 0.0, kind, 5, 0, 3, 255, 0, 0, 0)
    for _ in range(8 - len(events)):
        data += struct.pack("<Ifff8B", 0, 0.0, 0.0, 0.0, 0, 0, 255, 255, 255, 0, 0, 0)
    assert len(data) == 280
    return data


def scenario(name):
    nan = float("nan")
    if name == "known":
        players = {9: (0, 10, 1, (1.5, 0.0, -2.5), 0.25, 0.75)}
        return [frame(1, 0, clock=61.5, scores=(2, 1), count=22, ball=(3.0, 0.11, 4.0), vel=(1.0, 0.0, -1.0),
                      players=players)]
    if name == "batch":  # sequence 7, 5, 6 with flags 1, 0, 2, then junk of 583 and 585 bytes and an empty one
        return [frame(7, 1, clock=7.0), frame(5, 0, clock=5.0), frame(6, 2, clock=6.0), b"\0" * 583,
                b"QUORJOV1" + b"\0" * 577, b""]
    if name == "junk":
        return [b"x" * 583, b"QUORJOV1" + b"\0" * 577, b"y" * 4000, b"QUORJOV2" + b"\0" * 576]
    if name == "nan":
        players = {0: (0, 1, 0, (nan, float("inf"), 1.0), nan, nan)}
        return [frame(1, 0, clock=nan, ball=(nan, 1.0, float("-inf")), vel=(nan, nan, nan), players=players)]
    if name == "pose_state":
        return [pose(3, rig_hash(), 2.5, valid_slots=(0, 12)), pose(4, rig_hash() ^ 1, 3.0, valid_slots=(1,)),
                state(4, 6, [(5, 1), (5, 1), (4, 2), (6, 3)], cards={4: 2})]
    if name == "pose_ok":
        return [pose(3, rig_hash(), 2.5, valid_slots=(0, 12))]
    if name == "bad_pose":
        return [pose(3, rig_hash(), bone_count=12), pose(3, rig_hash(), player_count=21)]
    if name == "flood":
        return [frame(i + 1, 0, clock=float(i)) for i in range(200)]
    raise SystemExit("unknown scenario " + name)


def decode(path):
    blob = open(path, "rb").read()
    while blob:
        magic = blob[:8]
        if magic == b"QUORJOV1":
            d, blob = blob[:584], blob[584:]
            _, seq, flags, clock, hs, as_, count, _, bx, by, bz, vx, vy, vz = struct.unpack_from("<8sIIdBBBB3f3f", d)
            players = [struct.unpack_from("<BBBB3fff", d, 52 + 24 * i) for i in range(22)]
            print(json.dumps({"kind": "frame", "seq": seq, "flags": flags, "clock": clock, "score": [hs, as_],
                              "count": count, "ball": [bx, by, bz], "vel": [vx, vy, vz],
                              "p9": [players[9][0], players[9][1], players[9][2], players[9][4], players[9][5],
                                     players[9][6], players[9][7], players[9][8]],
                              "pad": list(d[580:584])}))
        elif magic == b"QUORJVP1":
            d, blob = blob[:2936], blob[2936:]
            _, seq, h, t, bones, players = struct.unpack_from("<8sIIdBB", d)
            rec = struct.unpack_from("<4fBBBB4H", d, 32 + 132 * 2)
            bone = struct.unpack_from("<4h", d, 32 + 132 * 2 + 28 + 8 * 2)
            print(json.dumps({"kind": "pose", "seq": seq, "hash": h, "expected_hash": rig_hash(), "t": t,
                              "bones": bones, "players": players, "p2": list(rec), "p2_bone2": list(bone)}))
        elif magic == b"QUORJVS1":
            d, blob = blob[:280], blob[280:]
            head = struct.unpack_from("<8sIIdffffBBBBBBBBbB", d)
            ev = [list(struct.unpack_from("<Ifff8B", d, 88 + 24 * i)) for i in range(8)]
            print(json.dumps({"kind": "state", "head": list(head[1:]), "cards": list(d[50:72]),
                              "stats": list(d[72:88]), "events": ev}))
        else:
            raise SystemExit("unknown datagram")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "send":
        port = int(sys.argv[2])
        sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        for data in scenario(sys.argv[3]):
            sock.sendto(data, ("127.0.0.1", port))
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "decode":
        decode(sys.argv[2])
        return 0
    sys.stderr.write("usage: live_udp_peer.py send PORT SCENARIO | decode FILE\n")
    return 2


if __name__ == "__main__":
    sys.exit(main())
