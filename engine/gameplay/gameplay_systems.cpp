/*
 * Advances the gameplay components of a scene by one frame and hands back what happened. Each step
 * function walks scene.entities once, skips entities whose component is missing or switched off,
 * and changes components and transforms in place. step_ai_brains and step_nav_agents meet in the
 * NavAgentComponent: the brain writes goal, speed and path, and the agent step turns the path into
 * motion. Both plan through the same helper, which remembers fruitless searches in the agent.
 * Timers live in the components too, so nothing is held here between frames.
 */
#include "engine/gameplay/gameplay_systems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/scene/scene.h"
#include "engine/gameplay/navigation.h"

namespace quor {

namespace {

// Height is left out because step_nav_agents moves only x and z: a waypoint at another height
// would otherwise never count as reached.
double horizontal_distance(const DVec3& a, const DVec3& b) {
    const double dx = b.x - a.x;
    const double dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

double distance3(const DVec3& a, const DVec3& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Index 0 is skipped when there are two points or more, as in the {pos, goal} path of
// step_ai_brains, where the first point is where the agent already stands. An empty path gets
// index 0, which equals its size.
void set_path(NavAgentComponent& agent, std::vector<DVec3> path) {
    agent.path = std::move(path);
    agent.path_index = agent.path.size() >= 2 ? 1 : 0;
}

// Normalised (x, 0, z); (0, 1, 0) when the length is 1e-6 or less.
Vec3 flat_direction(double x, double z) {
    const double len = std::sqrt(x * x + z * z);
    // The negated test also catches NaN. The upward fallback is perpendicular to every flat
    // direction, so against one the dot product in the sight test is 0.
    if (!(len > 1e-6)) return {0.0f, 1.0f, 0.0f};
    return {static_cast<float>(x / len), 0.0f, static_cast<float>(z / len)};
}

// The grid's fingerprint, worked out once per system run and only when a search is about to happen.
class GridStamp {
public:
    explicit GridStamp(const NavGrid2D& grid) : grid_(grid) {}
    std::uint64_t get() {
        if (!known_) {
            value_ = grid_.fingerprint();
            known_ = true;
        }
        return value_;
    }

private:
    // Held by reference, so the grid must outlive the stamp; a change to it after the first get()
    // goes unnoticed.
    const NavGrid2D& grid_;
    std::uint64_t value_ = 0;
    bool known_ = false;
};

// find_path from `from` to the agent's goal, except that a search which found nothing is not repeated
// while the grid and the start and goal cells stay the same: its answer would be the same empty path.
std::vector<DVec3> find_path_remembering_failure(const NavGrid2D& grid, GridStamp& stamp, NavAgentComponent& agent,
                                                 const DVec3& from) {
    std::array<std::int32_t, 4> key;
    // Without cells there is no key to remember a failure under, so the search simply runs and the
    // agent's stored failure stays as it was.
    if (!grid.search_cells(from, agent.goal, key)) return grid.find_path(from, agent.goal);
    // The fingerprint comes last so that the cheap flag and cell comparisons can rule it out
    // before it is worked out.
    if (agent.failed_search && agent.failed_search_cells == key && agent.failed_search_grid == stamp.get()) return {};
    std::vector<DVec3> path = grid.find_path(from, agent.goal);
    // A successful search clears the flag; the old cells and fingerprint then stay behind unread.
    agent.failed_search = path.empty();
    if (path.empty()) {
        agent.failed_search_grid = stamp.get();
        agent.failed_search_cells = key;
    }
    return path;
}

// A negative dt counts as 0, and an overshoot ends at exactly 0 (0.01 less 0.016 gives 0), which
// lets callers compare the result with 0.0f.
float reduce_timer(float value, float dt) { return std::max(value - std::max(dt, 0.0f), 0.0f); }

}  // namespace

std::size_t step_nav_agents(Scene& scene, const NavGrid2D& grid, float dt) {
    if (!(dt > 0.0f) || !grid.baked()) return 0;
    std::size_t moved = 0;
    GridStamp stamp(grid);
    for (Entity& e : scene.entities) {
        if (!e.nav_agent || !e.nav_agent->active || !e.visible) continue;
        NavAgentComponent& agent = *e.nav_agent;
        DVec3& pos = e.transform.position;
        // An empty path is the request to plan. The anchor is taken first, so a looping patrol
        // knows where to return; when no path is found the agent stays active and asks again next
        // frame.
        if (agent.path.empty()) {
            agent.start_anchor = pos;
            set_path(agent, find_path_remembering_failure(grid, stamp, agent, pos));
            if (agent.path.empty()) continue;
        }
        if (agent.path_index < agent.path.size()) {
            const DVec3 w = agent.path[agent.path_index];
            const double g = horizontal_distance(pos, w);
            // Arrival spends the frame on advancing the index, without moving. The 0.25 m minimum
            // also keeps g above zero in the other branch, which divides by it.
            if (g <= static_cast<double>(std::max(agent.arrival_radius_m, 0.25f))) {
                agent.path_index += 1;
            } else {
                const double dx = w.x - pos.x;
                const double dz = w.z - pos.z;
                const double step = static_cast<double>(dt * std::max(agent.speed_mps, 0.5f));
                // Landing on the waypoint prevents overshoot: at 7.5 m/s and dt 0.1 the step is
                // 0.75 m, so a waypoint 0.6 m away is reached exactly.
                if (step >= g) {
                    pos.x = w.x;
                    pos.z = w.z;
                } else {
                    pos.x += dx / g * step;
                    pos.z += dz / g * step;
                }
                const float yaw = static_cast<float>(std::atan2(dx / g, dz / g)) * kRadToDeg;
                const Quat target = Quat::from_euler_yxz_deg({0.0f, yaw, 0.0f});
                // Turns by a share of the remaining angle, about 0.13 at dt 0.016. The clamp
                // matters for dt above 0.125, where the share would pass 1.
                e.transform.rotation = Quat::slerp(e.transform.rotation, target, std::clamp(dt * 8.0f, 0.0f, 1.0f));
                if (e.animation) {
                    e.animation->active_clip = "Run";
                    // Playback follows the walking speed: 6.5 m/s plays at 1.0 and 13 m/s would
                    // give 2.0 but is held to 1.8.
                    e.animation->speed = std::clamp(agent.speed_mps / 6.5f, 0.6f, 1.8f);
                }
                ++moved;
            }
        }
        // Checked after the waypoint step, so the frame that reaches the last point also ends or
        // reverses the route.
        if (agent.path_index >= agent.path.size()) {
            if (agent.loop_patrol) {
                // Swapping the two ends makes the agent walk back and forth; the anchor now holds
                // the end just reached.
                std::swap(agent.goal, agent.start_anchor);
                set_path(agent, find_path_remembering_failure(grid, stamp, agent, pos));
            } else {
                agent.active = false;
            }
        }
    }
    return moved;
}

// There is no early return on dt here: with dt 0 the cooldowns stand still, yet a ready trigger
// still fires.
std::vector<TriggerEvent> step_trigger_volumes(Scene& scene, float dt, const DVec3& player) {
    std::vector<TriggerEvent> events;
    for (Entity& e : scene.entities) {
        if (!e.trigger_volume || !e.trigger_volume->enabled || !e.visible) continue;
        TriggerVolumeComponent& t = *e.trigger_volume;
        if (t.cooldown_remaining > 0.0f) {
            t.cooldown_remaining = reduce_timer(t.cooldown_remaining, dt);
            continue;  // not even when it reaches 0 this frame
        }
        const DVec3 at = scene.world_transform(e.id).position;
        // The box is aligned to the world axes and its faces count as inside: a centre at x 10
        // with half extent 3 covers 7 to 13. The entity's rotation plays no part.
        const bool inside = std::fabs(player.x - at.x) <= static_cast<double>(t.half_extents.x) &&
                            std::fabs(player.y - at.y) <= static_cast<double>(t.half_extents.y) &&
                            std::fabs(player.z - at.z) <= static_cast<double>(t.half_extents.z);
        if (!inside) continue;
        // The minimum keeps a trigger with no cooldown from firing every frame. A player who stays
        // inside sets it off again after each cooldown.
        t.cooldown_remaining = std::max(t.cooldown_sec, 0.15f);
        TriggerEvent ev;
        ev.entity_id = e.id;
        ev.kind = t.kind;
        ev.magnitude = t.magnitude;
        ev.position = at;
        ev.target_pos = t.target_pos;
        ev.label = t.label.empty() ? e.name : t.label;
        events.push_back(std::move(ev));
    }
    return events;
}

double pickup_bob_base(double height) {
    // The height carries last frame's bob of up to ±0.24 m: adding 0.25 before flooring recovers the
    // integer base, so a pickup does not sink by a metre whenever the bob is negative. Bases below 2 are
    // the ground rule's 1.2 m, whose own band (0.96..1.44) would otherwise flip between 1 and 1.2.
    const double base = std::max(std::floor(height + 0.25), 0.85);
    // Base 5 survives its bob: 4.76 and 5.24 both floor to 5 after adding 0.25. Other heights
    // settle on a whole metre, so a pickup placed at 5.6 bobs around 5.
    return base < 2.0 ? 1.2 : base;
}

std::vector<PickupEvent> step_world_pickups(Scene& scene, float dt, double time, const DVec3& player) {
    std::vector<PickupEvent> events;
    if (!(dt > 0.0f)) return events;
    for (Entity& e : scene.entities) {
        // Visibility is not tested, unlike in the other steps, because a collected pickup is
        // hidden while its respawn timer must keep running.
        if (!e.pickup || !e.pickup->enabled) continue;
        PickupComponent& p = *e.pickup;
        if (p.cooldown_remaining > 0.0f) {
            p.cooldown_remaining = reduce_timer(p.cooldown_remaining, dt);
            // The pickup shows again in this frame but can be collected from the next one at the
            // earliest.
            if (p.cooldown_remaining == 0.0f) e.visible = true;
            continue;
        }
        const double id = static_cast<double>(e.id);
        // The angle comes from total time, not from adding up dt, and the id shifts each pickup's
        // phase. At time 4, id 1 gives 380 + 37 = 417, which wraps to 57 degrees.
        const double yaw = std::fmod(time * 95.0 + id * 37.0, 360.0);
        e.transform.rotation = Quat::from_euler_yxz_deg({18.0f, static_cast<float>(yaw), 18.0f});
        DVec3& pos = e.transform.position;
        pos.y = pickup_bob_base(pos.y) + 0.24 * std::sin(3.0 * time + id);

        if (horizontal_distance(player, pos) > static_cast<double>(std::max(p.pickup_radius_m, 0.5f))) continue;
        if (std::fabs(player.y - pos.y) > 4.5) continue;
        PickupEvent ev;
        ev.entity_id = e.id;
        ev.item_id = p.item_id;
        // Capped before the cast, since a quantity of 3000000000 would otherwise turn negative.
        ev.quantity = static_cast<std::int32_t>(std::min<std::uint32_t>(p.quantity, std::numeric_limits<std::int32_t>::max()));
        ev.position = pos;
        events.push_back(std::move(ev));
        e.visible = false;
        p.cooldown_remaining = std::max(p.respawn_sec, 0.0f);
        if (!(p.respawn_sec > 0.0f)) p.enabled = false;  // never returns
    }
    return events;
}

std::vector<AiStateTransition> step_ai_brains(Scene& scene, const NavGrid2D& grid, float dt, const DVec3& player) {
    std::vector<AiStateTransition> events;
    if (!(dt > 0.0f)) return events;
    GridStamp stamp(grid);
    for (Entity& e : scene.entities) {
        if (!e.ai_brain || !e.ai_brain->enabled || !e.visible) continue;
        AiBrainComponent& brain = *e.ai_brain;
        const AiBrainState s0 = brain.state;
        const DVec3 pos = e.transform.position;

        // Each step reads what the one before decided: the state follows what the guard sees, the report the
        // state change, and the movement goal the new state.
        // Sight.
        const double d = horizontal_distance(pos, player);
        bool seen = false;
        if (d <= static_cast<double>(std::max(brain.sight_range_m, 1.0f))) {
            // At this range the player is noticed even from behind or through a wall. The distance
            // is horizontal, so a height difference does not count.
            if (d < 2.2) {
                seen = true;
            } else {
                // The cone is compared by half angle: fov 90 gives 45 degrees and a cosine of
                // about 0.71, so a player 30 degrees off centre (0.87) is in view.
                float half_deg = brain.fov_deg * 0.5f;
                if (brain.fov_deg < 15.0f) half_deg = 7.5f;
                if (brain.fov_deg > 360.0f) half_deg = 180.0f;
                const Vec3 fwd3 = e.transform.rotation.rotate({0.0f, 0.0f, -1.0f});
                const Vec3 fwd = flat_direction(fwd3.x, fwd3.z);
                const Vec3 to = flat_direction(player.x - pos.x, player.z - pos.z);
                const float dot = fwd.x * to.x + fwd.y * to.y + fwd.z * to.z;
                const bool in_view = dot >= std::cos(half_deg * kDegToRad);
                // The grid is asked only when the cone test passed. An unbaked grid cannot answer,
                // so the cone alone decides.
                seen = in_view && (!grid.baked() || grid.has_line_of_sight(pos, player));
            }
        }

        // State.
        if (seen) {
            brain.state = brain.hostile ? AiBrainState::Chase : AiBrainState::Flee;
            brain.alert_timer = 4.0f;
        } else if (brain.alert_timer > 0.0f) {
            brain.alert_timer = reduce_timer(brain.alert_timer, dt);
            if (brain.alert_timer == 0.0f) {
                brain.state = AiBrainState::Patrol;
            } else if (brain.state == AiBrainState::Chase || brain.state == AiBrainState::Flee) {
                brain.state = AiBrainState::Alert;
            }
        } else if (brain.state == AiBrainState::Idle) {
            brain.state = AiBrainState::Patrol;
        }

        // Report.
        if (brain.state != s0) events.push_back({e.id, s0, brain.state, pos});

        // Movement goal through the navigation agent.
        if (!e.nav_agent) {
            // Speed and looping are overwritten by the switch below; goal, anchor and radius are
            // what last. The empty path forces planning in this same frame.
            NavAgentComponent agent;
            agent.goal = brain.patrol_target;
            agent.start_anchor = brain.home_pos;
            agent.speed_mps = 7.5f;
            agent.arrival_radius_m = 1.35f;
            agent.active = true;
            agent.loop_patrol = true;
            e.nav_agent = std::move(agent);
        }
        NavAgentComponent& agent = *e.nav_agent;
        // step_nav_agents switches an agent off at the end of a route that does not loop, so it is
        // switched on again here.
        agent.active = true;
        DVec3 new_goal = agent.goal;
        switch (brain.state) {
            // The goal is left alone, so after a chase the guard walks on to where the player was
            // last pursued.
            case AiBrainState::Alert:
                agent.speed_mps = brain.patrol_speed_mps * 1.15f;
                agent.loop_patrol = false;
                break;
            case AiBrainState::Flee: {
                agent.speed_mps = brain.chase_speed_mps;
                agent.loop_patrol = false;
                // Too close to divide by d, so the escape runs along +x. Otherwise the goal lies
                // 22 m directly away: 3 m east and 4 m along z from the player, the offset is 13.2
                // and 17.6.
                if (d <= 0.1) {
                    new_goal = {pos.x + 22.0, pos.y, pos.z};
                } else {
                    new_goal = {pos.x + (pos.x - player.x) / d * 22.0, pos.y, pos.z + (pos.z - player.z) / d * 22.0};
                }
                break;
            }
            case AiBrainState::Chase:
                agent.speed_mps = brain.chase_speed_mps;
                agent.loop_patrol = false;
                new_goal = player;
                break;
            default:  // Idle, Patrol (and unknown stored values)
                agent.speed_mps = brain.patrol_speed_mps;
                agent.loop_patrol = true;
                // A goal near either end is kept, because step_nav_agents swaps them while
                // patrolling. One left over from a chase or flight matches neither and is
                // replaced.
                if (distance3(agent.goal, brain.home_pos) > 1.0 && distance3(agent.goal, brain.patrol_target) > 1.0) {
                    agent.start_anchor = brain.home_pos;
                    new_goal = brain.patrol_target;
                }
                break;
        }

        // Re-plan only when the goal moved noticeably or there is no path.
        if (distance3(new_goal, agent.goal) <= 2.5 && !agent.path.empty()) continue;
        agent.goal = new_goal;
        if (!grid.baked()) {
            set_path(agent, {pos, agent.goal});
        } else {
            set_path(agent, find_path_remembering_failure(grid, stamp, agent, pos));
        }
    }
    return events;
}

std::vector<AudioEmitEvent> step_audio_emitters(Scene& scene, float dt, const DVec3& listener) {
    std::vector<AudioEmitEvent> events;
    if (!(dt > 0.0f)) return events;
    for (Entity& e : scene.entities) {
        if (!e.audio_emitter || !e.audio_emitter->enabled || !e.visible) continue;
        AudioEmitterComponent& a = *e.audio_emitter;
        a.timer_sec -= dt;
        if (a.timer_sec > 0.0f) continue;
        // Restarted before the distance test, so an emitter out of earshot keeps its rhythm and
        // does not fire the moment the listener comes near.
        a.timer_sec = std::max(a.interval_sec, 0.25f);
        const DVec3 at = scene.world_transform(e.id).position;
        if (distance3(at, listener) > static_cast<double>(std::max(a.max_dist_m, 2.0f))) continue;
        AudioEmitEvent ev;
        ev.entity_id = e.id;
        ev.preset_index = static_cast<std::int32_t>(a.preset_index);
        ev.gain = a.gain;
        ev.max_distance = a.max_dist_m;
        ev.position = at;
        ev.clip_id = a.clip_id;
        events.push_back(std::move(ev));
    }
    return events;
}

}  // namespace quor
