// Built-in physics types: rigid body, joint and destructible.
#include "engine/components/builtin_binder.h"

namespace quor {

using detail::at_least;
using detail::between;
using detail::drag;
using detail::edited;
using detail::shown;
using detail::slider;

// The installs share nothing but the registry, and each alias just shortens the member pointers of
// the block below it.
void register_physics(ComponentRegistry& registry) {
    using B = PhysicsBodyComponent;
    // All size fields are registered whatever the shape is, so a sphere still carries half_extents
    // and half_height. Accepted and edited ranges differ on purpose of use: a radius of 0 passes
    // the floor but lies under the drag's 0.05, and a friction of 2.0 passes although the slider
    // ends at 1.5. Restitution is 0 to 1 in both.
    install(registry, detail::builtin_optional("quor.Physics", &Entity::physics)
                          .enum_field("kind", &B::kind, {"Static", "Dynamic", "Kinematic"},
                                      edited(shown(FieldWidget::Choice, "Body Kind")))
                          .enum_field("shape", &B::shape, {"Box", "Sphere", "CapsuleY"}, edited(shown(FieldWidget::Choice, "Shape")))
                          .field("half_extents", &B::half_extents, edited(drag("Half Extents", 0.05f, 0.05, 500.0)))
                          .field("radius", &B::radius, at_least(0.0).edited(drag("Radius", 0.05f, 0.05, 100.0)))
                          .field("half_height", &B::half_height, at_least(0.0).edited(drag("Half Height", 0.05f, 0.05, 100.0)))
                          .field("mass_kg", &B::mass_kg, at_least(0.0).edited(drag("Mass (kg)", 5.0f, 0.0, 25000.0)))
                          .field("friction", &B::friction, at_least(0.0).edited(slider("Friction", 0.0, 1.5)))
                          .field("restitution", &B::restitution, between(0.0, 1.0).edited(slider("Restitution", 0.0, 1.0)))
                          .finish());

    using J = PhysicsJointComponent;
    // The target goes through entity_field, which declares it as a reference to an entity instead
    // of a plain number. Limits are per field: both distances have a floor of 0, and no rule here
    // links the minimum to the maximum.
    install(registry, detail::builtin_optional("quor.Joint", &Entity::joint)
                          .enum_field("kind", &J::kind, {"HingeY", "DistanceSpring", "Fixed"}, FieldSpec{}.held_on_read())
                          .entity_field("target_entity", &J::target_entity)
                          .field("world_anchor", &J::world_anchor)
                          .field("min_dist_m", &J::min_dist_m, at_least(0.0))
                          .field("max_dist_m", &J::max_dist_m, at_least(0.0).edited(slider("Max Tether (m)", 0.5, 30.0)))
                          .field("spring_hz", &J::spring_hz, at_least(0.0).edited(slider("Spring Hz", 0.0, 12.0)))
                          .field("damping", &J::damping, at_least(0.0).edited(slider("Damping", 0.0, 1.5)))
                          .field("enabled", &J::enabled, edited(shown(FieldWidget::Checkbox, "Joint Enabled")))
                          .finish());

    using D = DestructibleComponent;
    // shard_count accepts 2 to 12 while the slider offers 3 to 10, so a stored 12 is valid though
    // it lies past the slider's end. fractured has no runtime() mark, unlike the timers of other
    // built-in types, so it is declared as an ordinary field.
    install(registry, detail::builtin_optional("quor.Destructible", &Entity::destructible)
                          .field("health", &D::health, edited(slider("Integrity HP", 1.0, 150.0)))
                          .field("max_health", &D::max_health, at_least(0.0))
                          .field("shard_count", &D::shard_count, between(2.0, 12.0).held_on_read().edited(slider("Shard Count", 3.0, 10.0, "%d")))
                          .field("fractured", &D::fractured)
                          .finish());
}

}  // namespace quor
