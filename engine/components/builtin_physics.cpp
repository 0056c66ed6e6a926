// Built-in physics types: rigid body, joint and destructible.
#include "engine/components/builtin_binder.h"

namespace quor {

using detail::at_least;
using detail::between;

void register_physics(ComponentRegistry& registry) {
    using B = PhysicsBodyComponent;
    install(registry, detail::builtin_optional("quor.Physics", &Entity::physics)
                          .enum_field("kind", &B::kind, {"Static", "Dynamic", "Kinematic"})
                          .enum_field("shape", &B::shape, {"Box", "Sphere", "CapsuleY"})
                          .field("half_extents", &B::half_extents)
                          .field("radius", &B::radius, at_least(0.0))
                          .field("half_height", &B::half_height, at_least(0.0))
                          .field("mass_kg", &B::mass_kg, at_least(0.0))
                          .field("friction", &B::friction, at_least(0.0))
                          .field("restitution", &B::restitution, between(0.0, 1.0))
                          .finish());

    using J = PhysicsJointComponent;
    install(registry, detail::builtin_optional("quor.Joint", &Entity::joint)
                          .enum_field("kind", &J::kind, {"HingeY", "DistanceSpring", "Fixed"}, FieldSpec{}.held_on_read())
                          .entity_field("target_entity", &J::target_entity)
                          .field("world_anchor", &J::world_anchor)
                          .field("min_dist_m", &J::min_dist_m, at_least(0.0))
                          .field("max_dist_m", &J::max_dist_m, at_least(0.0))
                          .field("spring_hz", &J::spring_hz, at_least(0.0))
                          .field("damping", &J::damping, at_least(0.0))
                          .field("enabled", &J::enabled)
                          .finish());

    using D = DestructibleComponent;
    install(registry, detail::builtin_optional("quor.Destructible", &Entity::destructible)
                          .field("health", &D::health)
                          .field("max_health", &D::max_health, at_least(0.0))
                          .field("shard_count", &D::shard_count, between(2.0, 12.0).held_on_read())
                          .field("fractured", &D::fractured)
                          .finish());
}

}  // namespace quor
