// Built-in AI types: AI brain, navigation agent, NPC traffic, NPC pedestrian, police pursuit.
#include "engine/components/builtin_binder.h"

namespace quor {

using detail::at_least;
using detail::between;
using detail::edited;
using detail::shown;
using detail::slider;
using detail::runtime;

// Each block looks up its catalogue row by id, binds members of one optional part of Entity and
// passes the finished description to install, which leaves an id that is already registered alone.
// An id must match its catalogue row exactly, because a miss falls back to the first row and would
// carry that row's id.
void register_ai(ComponentRegistry& registry) {
    using B = AiBrainComponent;
    // The limits of a field and the range of its slider are separate: sight_range_m has a lower
    // bound of 0 and no upper one while its slider spans 4 to 65, and fov_deg is bounded to 1..360
    // but slides over 25..240. Narrowing a slider therefore leaves the field's bounds as they are.
    install(registry, detail::builtin_optional("quor.AiBrain", &Entity::ai_brain)
                          .enum_field("state", &B::state, {"Idle", "Patrol", "Alert", "Chase", "Flee"},
                                      FieldSpec{}.held_on_read())
                          .field("sight_range_m", &B::sight_range_m, at_least(0.0).edited(slider("Sight Range (m)", 4.0, 65.0)))
                          .field("fov_deg", &B::fov_deg, between(1.0, 360.0).edited(slider("Vision FOV (deg)", 25.0, 240.0)))
                          .field("patrol_speed_mps", &B::patrol_speed_mps, at_least(0.0).edited(slider("Patrol Speed", 1.0, 15.0)))
                          .field("chase_speed_mps", &B::chase_speed_mps, at_least(0.0).edited(slider("Chase Speed", 2.0, 24.0)))
                          .field("alert_timer", &B::alert_timer, runtime())
                          .field("home_pos", &B::home_pos)
                          .field("patrol_target", &B::patrol_target)
                          .field("hostile", &B::hostile, edited(shown(FieldWidget::Checkbox, "Hostile (Chase vs Flee)")))
                          .field("enabled", &B::enabled, edited(shown(FieldWidget::Checkbox, "AI Brain Enabled")))
                          .finish());

    using N = NavAgentComponent;
    // Only the speed and the radius carry a bound, and no field here has an inspector hint.
    install(registry, detail::builtin_optional("quor.NavAgent", &Entity::nav_agent)
                          .field("goal", &N::goal)
                          .field("start_anchor", &N::start_anchor)
                          .field("speed_mps", &N::speed_mps, at_least(0.0))
                          .field("arrival_radius_m", &N::arrival_radius_m, at_least(0.0))
                          .field("active", &N::active)
                          .field("loop_patrol", &N::loop_patrol)
                          .finish());

    using T = NpcTrafficComponent;
    // The catalogue gives this type no document key, so the entity document does not keep the
    // part.
    install(registry, detail::builtin_optional("quor.NpcTraffic", &Entity::npc_traffic)
                          .field("cruise_speed_mps", &T::cruise_speed_mps, at_least(0.0))
                          .field("along_z", &T::along_z)
                          .field("direction", &T::direction)
                          .finish());

    using P = NpcPedestrianComponent;
    // Like the traffic part, this one has a null document key in the catalogue and is not kept in
    // the entity document.
    install(registry, detail::builtin_optional("quor.NpcPedestrian", &Entity::npc_pedestrian)
                          .field("walk_speed_mps", &P::walk_speed_mps, at_least(0.0))
                          .field("phase", &P::phase)
                          .field("patrol_origin", &P::patrol_origin)
                          .field("patrol_radius_m", &P::patrol_radius_m, at_least(0.0))
                          .finish());

    using Q = PolicePursuitComponent;
    // Unlike the two types before it, this one has a document key.
    install(registry, detail::builtin_optional("quor.PolicePursuit", &Entity::police_pursuit)
                          .field("max_speed_mps", &Q::max_speed_mps, at_least(0.0))
                          .field("active", &Q::active)
                          .finish());
}

}  // namespace quor
