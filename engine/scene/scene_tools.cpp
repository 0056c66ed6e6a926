/*
 * Edits a chosen set of entities in place and compares two scenes. The four arrange functions look
 * ids up in the scene, pass over those it does not hold, and write straight into the transforms.
 * Snapping and dropping treat each entity alone, while spacing and circling first gather the found
 * ones, because each place depends on the position in the list and on the count. The comparison
 * changes neither scene and fills a report that can then be written as JSON.
 */
#include "engine/scene/scene_tools.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/scene/scene.h"

namespace quor {
namespace {

// Keeps the order of the ids and any repeats, which the callers rely on: the list order decides
// the endpoints of a line and the places on a circle. The entities still belong to the scene.
std::vector<Entity*> resolve(Scene& scene, const std::vector<std::uint64_t>& ids) {
    std::vector<Entity*> found;
    found.reserve(ids.size());
    for (const auto id : ids)
        if (Entity* e = scene.get(id)) found.push_back(e);
    return found;
}

}  // namespace

std::size_t align_entities_to_grid(Scene& scene, const std::vector<std::uint64_t>& ids, float step) {
    // The lower bound also catches zero and negative steps, so the divisions below never divide by
    // zero.
    const double s = (static_cast<double>(step) > 0.05) ? static_cast<double>(step) : 0.05;  // NaN too
    std::size_t count = 0;
    for (const auto id : ids) {
        Entity* e = scene.get(id);
        if (!e) continue;
        auto& p = e->transform.position;
        // With a step of 2, 4.9 becomes round(2.45) * 2 = 4. Halves go away from zero, so 5 gives
        // 6 and -5 gives -6.
        p.x = std::round(p.x / s) * s;
        p.y = std::round(p.y / s) * s;
        p.z = std::round(p.z / s) * s;
        ++count;
    }
    return count;
}

std::size_t drop_entities_to_ground(Scene& scene, const std::vector<std::uint64_t>& ids, double ground_y) {
    std::size_t count = 0;
    for (const auto id : ids) {
        Entity* e = scene.get(id);
        if (!e) continue;
        // Physics extents win over the mesh. With neither physics nor a cube mesh the lift stays 0
        // and the entity's origin lands on the ground; a cube of height scale 3 on ground 10 ends
        // at 11.5.
        double lift = 0.0;
        if (e->physics)
            lift = e->physics->half_extents.y;
        else if (e->mesh && e->mesh->kind == MeshKind::Cube)
            lift = e->transform.scale.y * 0.5f;
        e->transform.position.y = ground_y + lift;
        ++count;
    }
    return count;
}

std::size_t distribute_entities_linear(Scene& scene, const std::vector<std::uint64_t>& ids) {
    const auto found = resolve(scene, ids);
    const std::size_t n = found.size();
    if (n < 3) return 0;
    // Copies, not references: an endpoint's entity may be listed again in the middle and be moved
    // by the loop, which must not bend the line for the rest.
    const DVec3 first = found.front()->transform.position;
    const DVec3 last = found.back()->transform.position;
    const double denom = static_cast<double>(n - 1);
    // The endpoints are skipped but still count in the result. Five entities from x = 0 to x = 10
    // put the middle three at 2.5, 5 and 7.5.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double k = static_cast<double>(i);
        found[i]->transform.position = DVec3{first.x + (last.x - first.x) * k / denom,
                                             first.y + (last.y - first.y) * k / denom,
                                             first.z + (last.z - first.z) * k / denom};
    }
    return n;
}

std::size_t arrange_entities_circle(Scene& scene, const std::vector<std::uint64_t>& ids, const DVec3& centre,
                                    float radius, bool face_outward) {
    const auto found = resolve(scene, ids);
    const std::size_t n = found.size();
    if (n == 0) return 0;
    const double r = (static_cast<double>(radius) > 1.0) ? static_cast<double>(radius) : 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Dividing by n rather than n - 1 keeps the last entity off the first one's place: four
        // stand at 0, 90, 180 and 270 degrees, starting on +x and going towards +z. Heights are
        // left alone.
        const float a = (static_cast<float>(i) / static_cast<float>(n)) * 6.2831855f;
        auto& p = found[i]->transform.position;
        p.x = centre.x + r * std::cos(static_cast<double>(a));
        p.z = centre.z + r * std::sin(static_cast<double>(a));
        if (face_outward) {
            // The x offset comes first, so yaw is measured from +z: an entity on the +x side gets
            // 90 degrees, turning its local +z away from the centre.
            const float yaw = std::atan2(static_cast<float>(p.x - centre.x), static_cast<float>(p.z - centre.z));
            found[i]->transform.rotation = Quat{0.0f, std::sin(yaw / 2.0f), 0.0f, std::cos(yaw / 2.0f)};
        }
    }
    return n;
}

SceneDiffReport diff_scenes(const Scene& first, const Scene& second, double tolerance) {
    SceneDiffReport r;
    r.before = first.name;
    r.after = second.name;
    const auto& ea = first.environment;
    const auto& eb = second.environment;
    r.environment_changed = ea.weather != eb.weather ||
                            std::fabs(ea.time_of_day_hours - eb.time_of_day_hours) > 0.05f ||
                            std::fabs(ea.fog_density - eb.fog_density) > 0.0001f;
    // Squared distances are compared, which saves a root. An entity moved by exactly the tolerance
    // does not count as moved.
    const double tol2 = tolerance * tolerance;
    for (const auto& b : second.entities) {
        const Entity* a = first.get(b.id);
        if (!a) {
            r.added_ids.push_back(b.id);
            continue;
        }
        const double dx = b.transform.position.x - a->transform.position.x;
        const double dy = b.transform.position.y - a->transform.position.y;
        const double dz = b.transform.position.z - a->transform.position.z;
        if (dx * dx + dy * dy + dz * dz > tol2) r.moved_ids.push_back(b.id);
        // The optional parts compared here count by presence alone, so gaining or losing a light
        // marks the entity. This test is separate from the move test, so one id can be in both
        // lists.
        const bool same = a->name == b.name && a->tag == b.tag && a->visible == b.visible && a->parent == b.parent &&
                          a->point_light.has_value() == b.point_light.has_value() &&
                          a->trigger_volume.has_value() == b.trigger_volume.has_value() &&
                          a->destructible.has_value() == b.destructible.has_value() &&
                          a->ai_brain.has_value() == b.ai_brain.has_value() &&
                          a->audio_emitter.has_value() == b.audio_emitter.has_value() &&
                          first.component_store.types_of(b.id) == second.component_store.types_of(b.id);
        if (!same) r.modified_ids.push_back(b.id);
    }
    // The loop above walks only the second scene, so ids that exist only in the first need this
    // pass.
    for (const auto& a : first.entities)
        if (!second.get(a.id)) r.removed_ids.push_back(a.id);
    return r;
}

std::string SceneDiffReport::to_json_pretty() const {
    nlohmann::json o = nlohmann::json::object();
    // Sums list entries, not distinct entities: one that was both moved and renamed adds 2, and a
    // changed environment adds 1.
    const std::size_t total = added_ids.size() + removed_ids.size() + moved_ids.size() + modified_ids.size() +
                              (environment_changed ? 1 : 0);
    o["added_count"] = added_ids.size();
    o["added_ids"] = added_ids;
    o["after"] = after;
    o["before"] = before;
    o["environment_changed"] = environment_changed;
    o["format"] = "QUORDIFF1";
    o["has_changes"] = total > 0;
    o["modified_count"] = modified_ids.size();
    o["modified_ids"] = modified_ids;
    o["moved_count"] = moved_ids.size();
    o["moved_ids"] = moved_ids;
    o["removed_count"] = removed_ids.size();
    o["removed_ids"] = removed_ids;
    o["total_changes"] = total;
    return detail::json_dump_pretty(o);
}

}  // namespace quor
