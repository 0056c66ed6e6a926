// The crowd tifo request made from its workspace group, and the character appearance given to one player of the
// scene as its scale.
#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/features/football_operations.h"
#include "engine/scene/scene.h"
#include "engine/world/crowd_tifo.h"

namespace quor::editor {
namespace {

TifoRgb crowd_ops_rgb(std::string_view hex) {
    const std::array<float, 3> c = jov::ClubOverrideSnapshot::hex_to_rgb01(hex);
    return TifoRgb{c[0], c[1], c[2]};
}

/// A value held to the range, the low end for one that is not a number.
float crowd_ops_held(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }

// An animated entity passes whatever its tag, so this is wider than the HomePlayer search in
// apply_character_appearance_3d.
bool crowd_ops_is_player(const Entity& e) {
    return e.tag == "HomePlayer" || e.tag == "AwayPlayer" || e.animation.has_value();
}

}  // namespace

CrowdTifoSpec snapshot_to_tifo_spec(const jov::CrowdTifoSnapshot& s) {
    CrowdTifoSpec spec;
    spec.banner_code = sanitize_tifo_banner_code(s.banner_code);
    spec.pattern = crowd_tifo_pattern_from_id(s.pattern);
    spec.wave_mode = crowd_wave_mode_from_id(s.wave_mode);
    // An infinite density falls to 0.35 here, even a positive one, since only finite values are
    // clamped.
    spec.density = crowd_ops_held(s.density, 0.35f, 1.0f);
    spec.primary_rgb = crowd_ops_rgb(s.primary_hex);
    spec.secondary_rgb = crowd_ops_rgb(s.secondary_hex);
    spec.accent_rgb = crowd_ops_rgb(s.accent_hex);
    spec.away_rgb = crowd_ops_rgb(s.away_hex);
    spec.seed = 0x2027F00Du;
    return spec;
}

// Picks one player in three steps: the one scaled last time, else the tenth HomePlayer in scene
// order, else the first. With no candidate it returns false and changes nothing.
bool apply_character_appearance_3d(FootballFeatures& features, Scene& scene) {
    Entity* target = nullptr;
    if (features.appearance_entity) {
        // Looked up again by id on each call, as the entity may have gone or stopped counting as a
        // player.
        Entity* cached = scene.get(*features.appearance_entity);
        if (cached != nullptr && crowd_ops_is_player(*cached)) target = cached;
    }
    if (target == nullptr) {
        Entity* first = nullptr;
        int homes = 0;
        for (Entity& e : scene.entities) {
            if (e.tag != "HomePlayer") continue;
            if (first == nullptr) first = &e;
            // With eleven home players the tenth is taken; with seven the loop runs out and the
            // first is used.
            if (++homes == 10) {
                target = &e;
                break;
            }
        }
        if (target == nullptr) target = first;
    }
    if (target == nullptr) return false;
    const jov::CharacterAppearanceSnapshot& look = features.jov_workspace.character_studio;
    const float build = crowd_ops_held(look.build_width, 0.85f, 1.18f);
    // A height of 1.81 gives scale 1, and 2.20 gives about 1.22, held to 1.16. The scale is
    // replaced, not multiplied, so repeated calls do not compound.
    target->transform.scale = Vec3{build, crowd_ops_held(look.height_m / 1.81f, 0.88f, 1.16f), build};
    // Remembering the id keeps later calls on this player even if the scene order changes.
    features.appearance_entity = target->id;
    return true;
}

}  // namespace quor::editor
