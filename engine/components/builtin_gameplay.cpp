// Built-in gameplay types: vehicle, character, behaviour, trigger volume, pickup, dialogue trigger.
#include "engine/components/builtin_binder.h"

namespace quor {

using detail::at_least;
using detail::drag;
using detail::edited;
using detail::shown;
using detail::slider;
using detail::runtime;

// Every block follows the same path: builtin_optional ties a type id to an Entity member, the
// chained calls describe its fields, and finish() hands the result to install. The ids and field
// names are plain strings, separate from the member pointers, so renaming a C++ member changes
// nothing in them, while editing a string changes the name the registry receives.
void register_gameplay(ComponentRegistry& registry) {
    using V = VehicleComponent;
    // The player flag is saved under "player", not under its field name, so both strings matter
    // when tracing data. Maximum speed, acceleration, braking and steering speed have a floor of 0
    // and no ceiling; health is declared without a range.
    install(registry, detail::builtin_optional("quor.Vehicle", &Entity::vehicle)
                          .field("is_player_controlled", &V::is_player_controlled, FieldSpec{}.saved_as("player").absent_reads(false))
                          .field("max_speed_kmh", &V::max_speed_kmh, at_least(0.0))
                          .field("acceleration", &V::acceleration, at_least(0.0))
                          .field("brake_force", &V::brake_force, at_least(0.0))
                          .field("steer_speed", &V::steer_speed, at_least(0.0))
                          .field("current_speed_kmh", &V::current_speed_kmh, runtime())
                          .field("steer_angle_rad", &V::steer_angle_rad, runtime())
                          .field("health", &V::health)
                          .field("max_health", &V::max_health, at_least(0.0))
                          .field("damage_flash", &V::damage_flash, runtime())
                          .finish());

    using C = CharacterComponent;
    // Shares the "player" key with the vehicle but has no absent_reads(false), so a missing key is
    // left to what FieldSpec does by default.
    install(registry, detail::builtin_optional("quor.Character", &Entity::character)
                          .field("is_player_controlled", &C::is_player_controlled, FieldSpec{}.saved_as("player"))
                          .field("walk_speed_mps", &C::walk_speed_mps, at_least(0.0))
                          .field("sprint_speed_mps", &C::sprint_speed_mps, at_least(0.0))
                          .field("jump_velocity", &C::jump_velocity, at_least(0.0))
                          .finish());

    using B = BehaviorComponent;
    // Kind names are given without numbers, so their order is what ties them to the enum values:
    // insert new names where the enum has them. The radius shows that accepted range and slider
    // range are separate: 1.0 satisfies at_least(0.0) although the slider starts at 2.0.
    install(registry,
            detail::builtin_optional("quor.Behavior", &Entity::behavior)
                .enum_field("kind", &B::kind,
                            {"RotateY", "BobFloat", "ProximityBeacon", "PatrolPingPong", "StadiumFloodStrobe"})
                .field("speed", &B::speed, edited(slider("Speed", 0.1, 8.0)))
                .field("amplitude", &B::amplitude, edited(slider("Amplitude", 0.05, 8.0)))
                .field("trigger_radius_m", &B::trigger_radius_m, at_least(0.0).edited(slider("Trigger Radius (m)", 2.0, 120.0)))
                .field("enabled", &B::enabled, edited(shown(FieldWidget::Checkbox, "Behavior Active")))
                .finish());

    using T = TriggerVolumeComponent;
    // half_extents and magnitude state their bounds in the widget alone, while cooldown_sec also
    // carries a data floor: 0.1 meets at_least(0.0) but lies under the slider's 0.2. target_pos
    // and label are registered with neither range nor widget.
    install(registry, detail::builtin_optional("quor.TriggerVolume", &Entity::trigger_volume)
                          .enum_field("kind", &T::kind, {"SpeedBoost", "GoalZone", "Teleport", "AudioCue", "ShockwaveTrap"})
                          .field("half_extents", &T::half_extents, edited(drag("Half Extents", 0.25f, 0.5, 40.0)))
                          .field("magnitude", &T::magnitude, edited(slider("Magnitude", 1.0, 80.0)))
                          .field("target_pos", &T::target_pos)
                          .field("cooldown_sec", &T::cooldown_sec, at_least(0.0).edited(slider("Cooldown (s)", 0.2, 10.0)))
                          .field("cooldown_remaining", &T::cooldown_remaining, runtime())
                          .field("enabled", &T::enabled, edited(shown(FieldWidget::Checkbox, "Trigger Enabled")))
                          .field("label", &T::label)
                          .finish());

    using P = PickupComponent;
    // quantity is a whole number, hence the "%d" format, and it is the one field here that adds
    // held_on_read to its floor. A respawn delay of 0 is within both the floor and the slider.
    install(registry, detail::builtin_optional("quor.Pickup", &Entity::pickup)
                          .field("item_id", &P::item_id)
                          .field("quantity", &P::quantity, at_least(1.0).held_on_read().edited(slider("Quantity", 1.0, 10.0, "%d")))
                          .field("pickup_radius_m", &P::pickup_radius_m, at_least(0.0).edited(slider("Pickup Radius (m)", 1.0, 12.0)))
                          .field("respawn_sec", &P::respawn_sec, at_least(0.0).edited(slider("Respawn Delay (s)", 0.0, 60.0)))
                          .field("cooldown_remaining", &P::cooldown_remaining, runtime())
                          .field("enabled", &P::enabled, edited(shown(FieldWidget::Checkbox, "Pickup Enabled")))
                          .finish());

    using D = DialogueTriggerComponent;
    // No field here has an editor widget, and the sole limit is the floor of 0 on the radius.
    install(registry, detail::builtin_optional("quor.DialogueTrigger", &Entity::dialogue_trigger)
                          .field("speaker_label", &D::speaker_label)
                          .field("start_node_id", &D::start_node_id)
                          .field("radius_m", &D::radius_m, at_least(0.0))
                          .finish());
}

}  // namespace quor
