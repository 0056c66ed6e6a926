/*
 * Compares scene values by recursion over their structure. alike() picks a branch at compile time
 * from the type: numbers, enums and strings are compared directly, containers element by element,
 * and a record is turned by its fields() overload into a tuple of references whose members go back
 * through alike(). The written_alike overloads are thin entries into that recursion. Nothing is
 * stored between calls.
 */
#include "engine/scene/written_alike.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace quor {
namespace {

// The members of each record, in order. Each binds every member by name, so a record that gains or loses a member
// no longer compiles here until its line does.
auto fields(const Vec3& v) { const auto& [x, y, z] = v; return std::tie(x, y, z); }
// The tuple holds references to the caller's record, so it copies no member and must not outlive
// that record.
auto fields(const DVec3& v) { const auto& [x, y, z] = v; return std::tie(x, y, z); }
auto fields(const Quat& q) { const auto& [x, y, z, w] = q; return std::tie(x, y, z, w); }
// Binding names are positional: p, r and s take the members in declaration order, whatever the
// members are called. The compiler checks the number of bindings but not the list given to
// std::tie, so a new member has to be added in both places to be compared.
auto fields(const Transform64& t) { const auto& [p, r, s] = t; return std::tie(p, r, s); }
auto fields(const ChunkCoord& c) { const auto& [x, z] = c; return std::tie(x, z); }
auto fields(const MeshRef& m) { const auto& [k, a] = m; return std::tie(k, a); }
auto fields(const MaterialPbr& m) {
    const auto& [c, me, ro, em, tx, uv, wa] = m;
    return std::tie(c, me, ro, em, tx, uv, wa);
}
auto fields(const PhysicsBodyComponent& p) {
    const auto& [k, s, h, r, hh, m, f, re] = p;
    return std::tie(k, s, h, r, hh, m, f, re);
}
auto fields(const PhysicsJointComponent& p) {
    const auto& [k, t, a, mi, ma, s, d, e] = p;
    return std::tie(k, t, a, mi, ma, s, d, e);
}
auto fields(const DestructibleComponent& d) { const auto& [h, m, s, f] = d; return std::tie(h, m, s, f); }
auto fields(const VehicleComponent& v) {
    const auto& [p, ms, ac, br, st, cs, sa, h, mh, df] = v;
    return std::tie(p, ms, ac, br, st, cs, sa, h, mh, df);
}
auto fields(const CharacterComponent& c) { const auto& [p, w, s, j] = c; return std::tie(p, w, s, j); }
auto fields(const BehaviorComponent& b) { const auto& [k, s, a, t, e] = b; return std::tie(k, s, a, t, e); }
auto fields(const TriggerVolumeComponent& t) {
    const auto& [k, h, m, p, c, cr, e, l] = t;
    return std::tie(k, h, m, p, c, cr, e, l);
}
auto fields(const PickupComponent& p) { const auto& [i, q, r, s, c, e] = p; return std::tie(i, q, r, s, c, e); }
auto fields(const DialogueTriggerComponent& d) { const auto& [s, n, r] = d; return std::tie(s, n, r); }
auto fields(const PointLightComponent& l) {
    const auto& [c, i, r, p, ps, sp, d, a] = l;
    return std::tie(c, i, r, p, ps, sp, d, a);
}
auto fields(const CameraComponent& c) {
    const auto& [f, n, fa, p, fp, fo, e] = c;
    return std::tie(f, n, fa, p, fp, fo, e);
}
auto fields(const ParticleEmitterComponent& p) {
    const auto& [k, r, s, sr, ps, l, c, e, a] = p;
    return std::tie(k, r, s, sr, ps, l, c, e, a);
}
auto fields(const AnimationPlayerComponent& a) {
    const auto& [c, t, pt, s, p, l, pc, bw, bd] = a;
    return std::tie(c, t, pt, s, p, l, pc, bw, bd);
}
auto fields(const AnimatorStateMachineComponent& a) {
    const auto& [i, w, r, ac, wt, rt, bd, cs, at, e] = a;
    return std::tie(i, w, r, ac, wt, rt, bd, cs, at, e);
}
auto fields(const AudioEmitterComponent& a) {
    const auto& [p, g, m, i, t, e, c] = a;
    return std::tie(p, g, m, i, t, e, c);
}
auto fields(const SkeletalPoseOverride& s) { const auto& [b, w, l] = s; return std::tie(b, w, l); }
auto fields(const AiBrainComponent& a) {
    const auto& [s, sr, f, ps, cs, at, h, pt, ho, e] = a;
    return std::tie(s, sr, f, ps, cs, at, h, pt, ho, e);
}
auto fields(const NavAgentComponent& n) {
    const auto& [g, sa, s, ar, a, lp, p, pi, fs, fg, fc] = n;
    return std::tie(g, sa, s, ar, a, lp, p, pi, fs, fg, fc);
}
auto fields(const NpcTrafficComponent& n) { const auto& [c, a, d] = n; return std::tie(c, a, d); }
auto fields(const NpcPedestrianComponent& n) { const auto& [w, p, o, r] = n; return std::tie(w, p, o, r); }
auto fields(const PolicePursuitComponent& p) { const auto& [m, a, r] = p; return std::tie(m, a, r); }
// The id takes part like the other members, so two entities that differ in nothing but their id
// are not alike. Components held as optionals are compared by presence first, then by content.
auto fields(const Entity& e) {
    const auto& [id, name, tag, visible, persistent, parent, chunk, transform, mesh, material, physics, vehicle,
                 character, npc_traffic, npc_pedestrian, police_pursuit, dialogue_trigger, point_light, animation,
                 pose_override, behavior, nav_agent, trigger_volume, destructible, pickup, ai_brain, joint,
                 audio_emitter, camera, particle_emitter, animator] = e;
    return std::tie(id, name, tag, visible, persistent, parent, chunk, transform, mesh, material, physics, vehicle,
                    character, npc_traffic, npc_pedestrian, police_pursuit, dialogue_trigger, point_light, animation,
                    pose_override, behavior, nav_agent, trigger_volume, destructible, pickup, ai_brain, joint,
                    audio_emitter, camera, particle_emitter, animator);
}
auto fields(const EnvironmentSettings& s) {
    const auto& [t, ac, dc, si, fd, w, az, ai, cc, co, sc, amc, fc, zc, hc] = s;
    return std::tie(t, ac, dc, si, fd, w, az, ai, cc, co, sc, amc, fc, zc, hc);
}
auto fields(const HudWidget& w) {
    const auto& [id, k, n, t, x, y, wp, hp, v, b, be, bg, ac, tc, vi] = w;
    return std::tie(id, k, n, t, x, y, wp, hp, v, b, be, bg, ac, tc, vi);
}
auto fields(const HudCanvasLayout& c) { const auto& [w, v, n] = c; return std::tie(w, v, n); }
// One member still makes a one-element tuple, so this record takes the same path as the larger
// ones.
auto fields(const EntityRef& r) { const auto& [id] = r; return std::tie(id); }

// These traits let alike() recognise a container whatever it holds. They match the bare type,
// which is what alike() passes, since deducing T from const T& drops the const and the reference.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
// The allocator is a parameter too, so a vector with a custom allocator is still treated as a
// vector.
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Declared ahead because alike_tuples and alike call each other. For a type such as float,
// argument-dependent lookup would not find a definition that comes later.
template <class T>
bool alike(const T& a, const T& b);

template <class... A, std::size_t... I>
bool alike_tuples(const std::tuple<A...>& a, const std::tuple<A...>& b, std::index_sequence<I...>) {
    return (alike(std::get<I>(a), std::get<I>(b)) && ...);
}

template <class T>
bool alike(const T& a, const T& b) {
    // 0.0f and -0.0f have the bits 0x00000000 and 0x80000000, so they differ here although ==
    // calls them equal. The cast compares the bits without converting the value.
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    } else if constexpr (std::is_same_v<T, double>) {
        // Same rule as for float, on 64 bits.
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        // bool falls under the integral types. For these types == already tells apart whatever
        // would be written differently.
        return a == b;
    } else if constexpr (IsOptional<T>::value) {
        // Two empty optionals are alike and an empty one never equals a filled one. Testing `!a`
        // before the dereference is enough, because by then both are known to be in the same
        // state.
        return a.has_value() == b.has_value() && (!a || alike(*a, *b));
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        // Equal sizes keep b[i] within range in the loop below. For std::array the sizes are part
        // of the type, so this test never fails there.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!alike(a[i], b[i])) return false;
        // Also reached by two empty containers, which are alike.
        return true;
    } else {
        // A record: every member alike, in order (a type without a line above does not compile here).
        using Tuple = decltype(fields(a));
        // Overload resolution picks the fields() line for T. Its tuple type is needed here just
        // for the number of members, from which the index sequence is made.
        return alike_tuples(fields(a), fields(b), std::make_index_sequence<std::tuple_size_v<Tuple>>{});
    }
}

}  // namespace

bool written_alike(const Entity& a, const Entity& b) { return alike(a, b); }

bool written_alike(const EnvironmentSettings& a, const EnvironmentSettings& b) { return alike(a, b); }

bool written_alike(const HudCanvasLayout& a, const HudCanvasLayout& b) { return alike(a, b); }

// Both columns must hold the same alternative before their contents are compared, so two empty
// columns of different kinds are not alike.
bool written_alike(const ComponentStore::Column& a, const ComponentStore::Column& b) {
    // This must come first: std::get below throws std::bad_variant_access when b holds another
    // alternative than a.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& x) {
            using Vector = std::decay_t<decltype(x)>;
            // Vector is the type a holds, stripped of const and reference, as std::get needs the
            // plain alternative type. It finds that alternative by type, so the variant may list
            // each type just once.
            return alike(x, std::get<Vector>(b));
        },
        a);
}

}  // namespace quor
