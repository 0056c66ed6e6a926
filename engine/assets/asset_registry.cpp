/*
 * Builds meshes in code and keeps them in a map from name to mesh. The builders here fill vertices
 * and indices, set the name that later becomes the map key, and recompute the bounds once the
 * geometry is complete, some of them adding levels of detail after that. with_builtin_primitives
 * runs these builders and those of other headers and passes each result to insert. Two builders
 * giving the same name would leave only the later mesh in the registry.
 */
#include "engine/assets/asset_registry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/bone_box.h"
#include "engine/assets/props.h"
#include "engine/assets/terrain.h"
#include "engine/core/vec_ops.h"
#include "engine/assets/jov_humanoid_mesh.h"
#include "engine/assets/match_balls.h"

namespace quor {

namespace {

constexpr float kPi = 3.14159265358979323846f;
using Color = std::array<float, 4>;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};


MeshAsset make_cube() {
    MeshAsset m;
    m.name = "cube";
    m.source_name = "Unit Cube";
    push_box_bone(m.vertices, m.indices, Vec3{}, Vec3{0.5f, 0.5f, 0.5f}, kWhite, 0);
    m.recompute_bounds();
    return m;
}

MeshAsset make_plane() {
    MeshAsset m;
    m.name = "plane";
    m.source_name = "Unit Plane";
    const Vec3 up{0.0f, 1.0f, 0.0f};
    // The corners run counter-clockwise seen from above, so both triangles face the same way as
    // the up normal; reordering them would turn the faces downwards.
    m.vertices = {rigid_vertex({-0.5f, 0, 0.5f}, up, {0, 1}), rigid_vertex({0.5f, 0, 0.5f}, up, {1, 1}),
                  rigid_vertex({0.5f, 0, -0.5f}, up, {1, 0}), rigid_vertex({-0.5f, 0, -0.5f}, up, {0, 0})};
    m.indices = {0, 1, 2, 0, 2, 3};
    m.recompute_bounds();
    return m;
}

MeshAsset make_sphere() {
    MeshAsset m;
    m.name = "sphere";
    m.source_name = "UV Sphere";
    // The grid has 15 rings of 21 vertices, 315 in all. Column 20 repeats the position of column 0
    // with u = 1 instead of 0, so the texture does not run backwards across the last strip.
    for (int i = 0; i <= 14; ++i) {
        const float phi = kPi * static_cast<float>(i) / 14.0f;
        for (int j = 0; j <= 20; ++j) {
            const float theta = 2.0f * kPi * static_cast<float>(j) / 20.0f;
            // The unit direction serves as the normal, and half of it as the position, which gives
            // radius 0.5. Ring 0 is the top pole (0, 1, 0) and ring 14 the bottom one.
            const Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            m.vertices.push_back(rigid_vertex(detail::mul(n, 0.5f), n,
                                              Vec2{static_cast<float>(j) / 20.0f, static_cast<float>(i) / 14.0f}));
        }
    }
    for (std::uint32_t i = 0; i < 14; ++i) {
        for (std::uint32_t j = 0; j < 20; ++j) {
            // A ring holds 21 vertices, so c + 21 is the vertex one ring further down. The factor
            // must stay one more than the 20 columns drawn; i = 1, j = 0 starts at vertex 21.
            const std::uint32_t c = 21 * i + j;
            m.indices.insert(m.indices.end(), {c, c + 1, c + 21, c + 1, c + 22, c + 21});
        }
    }
    m.recompute_bounds();
    m.generate_lods();
    return m;
}

MeshAsset make_vehicle_body() {
    MeshAsset m;
    m.name = "vehicle_body";
    m.source_name = "GT Sports Car";
    push_box_bone(m.vertices, m.indices, {0, 0.05f, 0}, {0.98f, 0.34f, 2.22f}, kWhite, 0);
    push_box_bone(m.vertices, m.indices, {0, 0.58f, 0.15f}, {0.82f, 0.28f, 1.15f}, {0.14f, 0.18f, 0.28f, 1}, 0);
    push_box_bone(m.vertices, m.indices, {0, 0.55f, 1.98f}, {0.92f, 0.06f, 0.22f}, {0.12f, 0.12f, 0.16f, 1}, 0);
    // Four boxes at the corners stand in for wheels: centred at x = 0.96 with half width 0.18 they
    // reach 1.14, past the body's side at 0.98. They belong to the same mesh and bone as the body,
    // so they cannot turn on their own.
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
            push_box_bone(m.vertices, m.indices, {0.96f * sx, -0.22f, 1.42f * sz}, {0.18f, 0.32f, 0.34f},
                          {0.09f, 0.09f, 0.11f, 1}, 0);
        }
    }
    m.recompute_bounds();
    m.generate_lods();
    return m;
}

// Takes the mesh by value, so the caller's temporary can be relabelled and handed on. The name
// must change before insert, because insert takes its key from it.
MeshAsset renamed(MeshAsset m, const char* name, const char* source_name) {
    m.name = name;
    m.source_name = source_name;
    return m;
}

Quat demo_rot_x(float deg) {
    // A quaternion holds the sine and cosine of half the angle: 90 degrees gives 45, so x and w
    // are both about 0.707.
    const float half = deg * kPi / 180.0f * 0.5f;
    return Quat{std::sin(half), 0.0f, 0.0f, std::cos(half)};
}

// Times and angles are parallel lists, matched by position, so a caller must pass as many angles
// as times; nothing here compares their lengths.
AnimChannel demo_rotations(std::uint32_t bone, const std::vector<float>& times, std::initializer_list<float> degrees) {
    AnimChannel ch;
    ch.bone = bone;
    ch.rotation_times = times;
    for (const float d : degrees) ch.rotations.push_back(demo_rot_x(d));
    return ch;
}

AnimChannel demo_translations(std::uint32_t bone, const std::vector<float>& times, std::initializer_list<Vec3> values) {
    AnimChannel ch;
    ch.bone = bone;
    ch.translation_times = times;
    ch.translations = values;
    return ch;
}

}  // namespace

MeshAsset make_cylinder(int segments) {
    // At least one segment is kept, since n divides below and zero or a negative count would break
    // both the angles and the index loop.
    const int n = std::max(segments, 1);
    MeshAsset m;
    m.name = "cylinder";
    m.source_name = "Cylinder";
    // One pair more than the segments is written: the last pair lies on the first but has u = 1,
    // which closes the texture seam. With n = 18 that makes 19 pairs, or 38 vertices.
    for (int i = 0; i <= n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n);
        const float theta = 2.0f * kPi * a;
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        const Vec3 normal{c, 0.0f, s};
        m.vertices.push_back(rigid_vertex({0.5f * c, -0.5f, 0.5f * s}, normal, {a, 1.0f}));
        m.vertices.push_back(rigid_vertex({0.5f * c, 0.5f, 0.5f * s}, normal, {a, 0.0f}));
    }
    // Even indices are bottom vertices and odd ones top vertices, so each step of 2 joins one pair
    // to the next. For n = 18, j runs from 0 to 34 and gives 18 quads, 108 indices.
    for (std::uint32_t j = 0; j + 2 <= 2u * static_cast<std::uint32_t>(n); j += 2) {
        m.indices.insert(m.indices.end(), {j, j + 2, j + 3, j, j + 3, j + 1});
    }
    m.recompute_bounds();
    return m;
}

MeshAsset make_humanoid_demo() {
    MeshAsset m;
    m.name = "humanoid_demo";
    m.source_name = "QuorRunner Humanoid (7-Bone Rig)";
    struct BoneRow {
        const char* name;
        std::int32_t parent;
        Vec3 translation;
        Vec3 rest;
    };
    // Parents stand before their children, and a row's position is its bone number. The
    // translation is relative to the parent and rest is the sum down the chain, so both must
    // change together: Torso 0.8 + 0.28 = 1.08, Head 1.08 + 0.5 = 1.58.
    static constexpr BoneRow kBones[7] = {
        {"Pelvis", -1, {0, 0.8f, 0}, {0, 0.8f, 0}},          {"Torso", 0, {0, 0.28f, 0}, {0, 1.08f, 0}},
        {"Head", 1, {0, 0.5f, 0}, {0, 1.58f, 0}},            {"LeftArm", 1, {-0.34f, 0.24f, 0}, {-0.34f, 1.32f, 0}},
        {"RightArm", 1, {0.34f, 0.24f, 0}, {0.34f, 1.32f, 0}}, {"LeftLeg", 0, {-0.12f, 0, 0}, {-0.12f, 0.8f, 0}},
        {"RightLeg", 0, {0.12f, 0, 0}, {0.12f, 0.8f, 0}},
    };
    for (const BoneRow& row : kBones) {
        SkeletonBone b;
        b.name = row.name;
        b.parent = row.parent;
        b.translation = row.translation;
        // The rest pose has no rotation or scale, so its inverse is just the negated rest
        // position. It takes a vertex from model space to the bone's own space, where the bone's
        // rotation turns it about the joint.
        b.inverse_bind = Mat4::translation(Vec3{-row.rest.x, -row.rest.y, -row.rest.z});
        m.skeleton.bones.push_back(std::move(b));
    }
    // The boxes are placed in model space at the rest pose, and the last argument is the row
    // number in kBones. The pelvis, bone 0, has no box and only carries the others. A leg centred
    // at 0.4 with half height 0.4 reaches up to its joint at 0.8.
    push_box_bone(m.vertices, m.indices, {0, 1.08f, 0}, {0.24f, 0.34f, 0.14f}, kWhite, 1);
    push_box_bone(m.vertices, m.indices, {0, 1.58f, 0}, {0.14f, 0.15f, 0.14f}, {0.95f, 0.8f, 0.68f, 1}, 2);
    push_box_bone(m.vertices, m.indices, {-0.34f, 1.05f, 0}, {0.08f, 0.3f, 0.08f}, {0.94f, 0.94f, 0.96f, 1}, 3);
    push_box_bone(m.vertices, m.indices, {0.34f, 1.05f, 0}, {0.08f, 0.3f, 0.08f}, {0.94f, 0.94f, 0.96f, 1}, 4);
    push_box_bone(m.vertices, m.indices, {-0.12f, 0.4f, 0}, {0.09f, 0.4f, 0.1f}, {0.16f, 0.2f, 0.3f, 1}, 5);
    push_box_bone(m.vertices, m.indices, {0.12f, 0.4f, 0}, {0.09f, 0.4f, 0.1f}, {0.16f, 0.2f, 0.3f, 1}, 6);

    constexpr std::uint32_t kPelvis = 0, kTorso = 1, kLeftArm = 3, kRightArm = 4, kLeftLeg = 5, kRightLeg = 6;
    AnimationClip idle;
    idle.name = "Idle";
    idle.duration = 2.0f;
    const std::vector<float> it{0.0f, 1.0f, 2.0f};
    // The keys are full local positions, not offsets: they begin at the pelvis's rest height of
    // 0.8. First and last keys agree in these clips, so a repeat does not jump.
    idle.channels.push_back(demo_translations(kPelvis, it, {{0, 0.8f, 0}, {0, 0.83f, 0}, {0, 0.8f, 0}}));
    idle.channels.push_back(demo_rotations(kLeftArm, it, {-5, 5, -5}));
    idle.channels.push_back(demo_rotations(kRightArm, it, {5, -5, 5}));

    AnimationClip run;
    run.name = "Run";
    run.duration = 0.64f;
    const std::vector<float> rt{0.0f, 0.16f, 0.32f, 0.48f, 0.64f};
    run.channels.push_back(
        demo_translations(kPelvis, rt, {{0, 0.8f, 0}, {0, 0.87f, 0}, {0, 0.8f, 0}, {0, 0.87f, 0}, {0, 0.8f, 0}}));
    // Two equal keys hold the torso at a steady 10 degree lean for the whole clip.
    run.channels.push_back(demo_rotations(kTorso, {0.0f, 0.64f}, {10, 10}));
    run.channels.push_back(demo_rotations(kLeftArm, rt, {42, 0, -42, 0, 42}));
    run.channels.push_back(demo_rotations(kRightArm, rt, {-42, 0, 42, 0, -42}));
    run.channels.push_back(demo_rotations(kLeftLeg, rt, {-48, 0, 48, 0, -48}));
    run.channels.push_back(demo_rotations(kRightLeg, rt, {48, 0, -48, 0, 48}));
    // Marker times are fractions of the duration, unlike the key times in seconds: 0.25 of 0.64 s
    // is 0.16 s, the key where the legs pass each other.
    run.events = {{0.25f, "foot_plant_l", "contact"}, {0.75f, "foot_plant_r", "contact"}};

    AnimationClip kick;
    kick.name = "Kick";
    kick.duration = 0.55f;
    const std::vector<float> kt{0.0f, 0.18f, 0.34f, 0.55f};
    kick.channels.push_back(demo_rotations(kRightLeg, kt, {0, -58, 68, 0}));
    kick.channels.push_back(demo_rotations(kLeftArm, kt, {0, 35, -30, 0}));
    kick.channels.push_back(demo_rotations(kTorso, kt, {0, -12, 14, 0}));
    // The strike at 0.58 of 0.55 s falls at about 0.32 s, just before the leg's furthest key at
    // 0.34 s.
    kick.events = {{0.32f, "plant_foot", "contact"}, {0.58f, "ball_strike", "impact"}};

    m.skeleton.clips = {std::move(idle), std::move(run), std::move(kick)};
    m.recompute_bounds();
    return m;
}

MeshAsset make_default_goal_net(const std::string& name, float side) {
    MeshAsset m;
    m.name = name;
    m.source_name = side < 0.0f ? "Home Cloth Goal Net" : "Away Cloth Goal Net";
    const float s = side;
    // The sign of side mirrors the net along x, and its size scales the depth. With side = -1 the
    // net reaches x = -2.38 at the ground and -1.08 under the roof; the 7.32 by 2.44 mouth does
    // not change.
    const float d1 = 2.38f * s;
    const float d2 = 1.08f * s;
    const Color net{0.96f, 0.98f, 1.0f, 0.55f};
    struct Quad {
        Vec3 a, b, c, d, normal;
    };
    const Quad quads[4] = {
        {{d1, 0.02f, -3.66f}, {d1, 0.02f, 3.66f}, {d2, 2.44f, -3.66f}, {d2, 2.44f, 3.66f}, {-s, 0.25f, 0}},
        {{0, 2.44f, -3.66f}, {0, 2.44f, 3.66f}, {d2, 2.44f, -3.66f}, {d2, 2.44f, 3.66f}, {0, 1, 0}},
        {{0, 0.02f, -3.66f}, {d1, 0.02f, -3.66f}, {0, 2.44f, -3.66f}, {d2, 2.44f, -3.66f}, {0, 0, -1}},
        {{d1, 0.02f, 3.66f}, {0, 0.02f, 3.66f}, {d2, 2.44f, 3.66f}, {0, 2.44f, 3.66f}, {0, 0, 1}},
    };
    for (const Quad& q : quads) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        m.vertices.push_back(rigid_vertex(q.a, q.normal, {0, 0}, net));
        m.vertices.push_back(rigid_vertex(q.b, q.normal, {1, 0}, net));
        m.vertices.push_back(rigid_vertex(q.c, q.normal, {1, 1}, net));
        m.vertices.push_back(rigid_vertex(q.d, q.normal, {0, 1}, net));
        // Every triangle is listed a second time with its last two corners swapped, so the net
        // shows from either side under back-face culling. A quad adds 4 vertices and 12 indices.
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2, base + 1,
                                           base, base + 3, base + 2});
    }
    m.recompute_bounds();
    return m;
}

std::string AssetRegistry::insert(MeshAsset asset) {
    // The key is copied first because the asset, name included, is moved away below.
    std::string key = asset.name;
    const auto it = meshes.find(key);
    if (it != meshes.end()) {
        // Assigning into the existing entry keeps its address, so a pointer obtained earlier from
        // get stays valid and now sees the new mesh.
        it->second = std::move(asset);
    } else {
        meshes.emplace(key, std::move(asset));
    }
    return key;
}

std::vector<std::string> AssetRegistry::keys() const {
    std::vector<std::string> out;
    out.reserve(meshes.size());
    for (const auto& entry : meshes) out.push_back(entry.first);
    return out;
}

AssetRegistry AssetRegistry::with_builtin_primitives() {
    AssetRegistry r;
    r.insert(make_cube());
    r.insert(make_plane());
    r.insert(make_sphere());
    r.insert(make_cylinder(18));
    // The capsule and wheel are the same open tube with 16 segments, without caps or rounded ends,
    // stored under names of their own so they do not replace the cylinder.
    r.insert(renamed(make_cylinder(16), "capsule", "Capsule"));
    r.insert(renamed(make_cylinder(16), "wheel", "Wheel"));
    r.insert(make_vehicle_body());
    r.insert(make_humanoid_demo());
    r.insert(make_jov_humanoid_mesh());
    r.insert(generate_truncated_icosahedron_ball_mesh("classic", 0.5f, "soccer_ball"));
    r.insert(make_default_goal_net("goal_net_home", -1.0f));
    r.insert(make_default_goal_net("goal_net_away", 1.0f));
    for (MeshAsset (*make)() : {make_stylized_tree, make_street_lamp, make_stadium_arch, make_cyber_billboard,
                                make_concrete_barrier, make_portal_gate, make_jump_pad, make_watchtower,
                                make_drone_pad, make_floodlight_tower, make_neon_archway}) {
        r.insert(make());
    }
    r.insert(generate_mountain_basin(TerrainParams{64, 1350.0f, 290.0f, 92.0f, 2027}));
    return r;
}

}  // namespace quor
