/*
 * Carries a live match onto a scene along three paths that share only the entities and their slot
 * numbers: coarse positions and clips, full skeletal poses, and referee state. The pose path
 * leaves an override at full weight on each player it poses, and the coarse path then skips that
 * player until the override is cleared. Referee state goes into components, and the sent_off flag
 * stored there also serves as the memory of the previous call, deciding when a player is hidden or
 * shown. Each of the last two paths has its own clearing function.
 */
#include "jov/live/live_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/components/component_registry.h"
#include "jov/live/live_texts.h"

namespace quor::jov {
namespace {

constexpr const char* kPlayerStatusType = "jov.PlayerStatus";
constexpr const char* kMatchStateType = "jov.MatchState";
// The clip fade advances by this much per call, not by measured time, so calling at another rate
// changes how long a fade lasts.
constexpr float kFixedStep = 1.0f / 60.0f;

bool is_ball(const Entity& e) { return e.tag == "MatchBall" || e.tag == "Ball"; }

// Walks the players in scene order and calls fn(entity, slot) for every slot below `per_side` per side.
template <typename Fn>
void for_each_player_slot(Scene& scene, int per_side, Fn&& fn) {
    // Players past the limit are still counted but get no call. Away slots start at
    // kJovSlotsPerSide whatever the limit is: with per_side 1, the slots visited are 0 and 11.
    int home = 0, away = 0;
    for (Entity& e : scene.entities) {
        if (e.tag == "HomePlayer") {
            const int k = home++;
            if (k < per_side) fn(e, k);
        } else if (e.tag == "AwayPlayer") {
            const int k = away++;
            if (k < per_side) fn(e, static_cast<int>(kJovSlotsPerSide) + k);
        }
    }
}

// Builds one field with its English and Turkish labels. For an Enum, the default is an index into
// `options`, passed as a 64-bit integer like the values written later.
FieldDesc field(std::string name, FieldKind kind, quor::FieldValue def, const char* en, const char* tr,
                std::vector<std::string> options = {}) {
    FieldDesc f;
    f.name = std::move(name);
    f.kind = kind;
    f.default_value = std::move(def);
    f.options = std::move(options);
    f.labels = {{"en", en}, {"tr", tr}};
    f.transient = true;
    return f;
}

}  // namespace

std::uint64_t apply_jov_frame_to_scene(const JovMatchFrame& frame, Scene& scene) {
    // Players per side: half the count rounded down, at least 1 and at most 11. So 22 gives 11, 5
    // gives 2, and 0 to 3 give 1.
    const int n = frame.player_count <= 3 ? 1 : std::min(frame.player_count / 2, 11);
    std::uint64_t handled = 0;
    for (Entity& e : scene.entities) {
        if (!is_ball(e)) continue;
        // Keeps the ball's centre at least half its scaled height above y = 0: with a y scale of
        // 0.22, a frame height of 0 becomes 0.11.
        const double floor_y = 0.5 * static_cast<double>(e.transform.scale.y);
        e.transform.position = {frame.ball_position.x, std::max(floor_y, static_cast<double>(frame.ball_position.y)),
                                frame.ball_position.z};
        ++handled;
    }
    for_each_player_slot(scene, n, [&](Entity& e, int slot) {
        // Counted before the check below, so a player left to its pose override still counts as
        // handled.
        ++handled;
        if (e.pose_override && e.pose_override->weight >= 0.999f) return;  // the pose mapper drives it
        const JovPlayerPose& p = frame.players[static_cast<std::size_t>(slot)];
        e.transform.position = {p.position.x, static_cast<double>(p.position.y) + 0.05, p.position.z};
        // The heading arrives in radians and is converted to degrees: 1.5708 becomes about 90.
        e.transform.rotation = Quat::from_euler_yxz_deg({0.0f, p.heading * 57.295776f, 0.0f});
        if (!e.animation) e.animation = AnimationPlayerComponent{};
        AnimationPlayerComponent& a = *e.animation;
        // Having the ball wins over speed, so a player running with it gets the Kick clip.
        // Otherwise the Run rate grows with speed, from about 0.88 just above the threshold to 1.6
        // at speed 1.
        if (p.has_ball) {
            a.transition_to("Kick", 0.14f);
            a.speed = 1.25f;
        } else if (p.speed > 0.15f) {
            a.transition_to("Run", 0.18f);
            a.speed = 0.75f + 0.85f * p.speed;
        } else {
            a.transition_to("Idle", 0.22f);
            a.speed = 1.0f;
        }
        // Steps the fade from the previous clip. With a blend_duration of 0.2 each call takes off
        // about 0.083, so a weight of 1 is gone after 12 calls. The 0.02 floor prevents a division
        // by zero, and the 0.001 cut-off ends the fade despite rounding residue.
        if (a.blend_weight > 0.0f) {
            a.blend_weight = std::max(a.blend_weight - kFixedStep / std::max(a.blend_duration, 0.02f), 0.0f);
            if (a.blend_weight <= 0.001f) {
                a.blend_weight = 0.0f;
                a.previous_clip.clear();
            }
        }
    });
    return handled;
}

// Until this runs, players posed by the live link keep ignoring apply_jov_frame_to_scene. It looks
// at all entities, not only those with a slot, and leaves mesh, transform and animation as the
// pose frames set them.
std::uint64_t clear_jov_pose_overrides(Scene& scene) {
    std::uint64_t removed = 0;
    for (Entity& e : scene.entities) {
        if (e.pose_override && e.pose_override->source_label == kJovLivePoseSource) {
            e.pose_override.reset();
            ++removed;
        }
    }
    return removed;
}

JovPoseApplyStats apply_jov_pose_frame_to_scene(const JovPoseFrame& pose, Scene& scene) {
    JovPoseApplyStats stats;
    // Bone rotations only fit the rig they were made for. On a mismatch nobody is posed and
    // earlier live overrides go too, which hands the players back to the coarse path.
    if (pose.rig_hash != jov_rig_hash()) {
        stats.rig_mismatch = true;
        clear_jov_pose_overrides(scene);
        return stats;
    }
    for_each_player_slot(scene, static_cast<int>(kJovSlotsPerSide), [&](Entity& e, int slot) {
        const JovPosePlayer& p = pose.players[static_cast<std::size_t>(slot)];
        // A player without a valid pose loses only a live override; its transform, mesh and clip
        // stay, and it is not counted as applied.
        if (!p.valid) {
            if (e.pose_override && e.pose_override->source_label == kJovLivePoseSource) e.pose_override.reset();
            return;
        }
        if (!e.mesh || e.mesh->kind != MeshKind::Imported || e.mesh->asset_id != kJovHumanoidMesh)
            e.mesh = MeshRef{MeshKind::Imported, kJovHumanoidMesh};
        e.transform.position = {p.position.x, p.position.y, p.position.z};
        // Half-angle quaternion for a turn about the y axis, in x, y, z, w order: a heading of
        // pi/2 gives y and w of about 0.707.
        e.transform.rotation = Quat{0.0f, std::sin(p.heading / 2.0f), 0.0f, std::cos(p.heading / 2.0f)}.normalized();
        // An override from another source is taken over, not kept: it gets the live label, so
        // clear_jov_pose_overrides will remove it later.
        if (!e.pose_override) e.pose_override.emplace();
        SkeletalPoseOverride& o = *e.pose_override;
        o.source_label = kJovLivePoseSource;
        o.weight = 1.0f;
        // Index 0 holds a default rotation and the pose's bone i lands at i + 1. The assign also
        // drops the previous frame's rotations, so the list does not grow from call to call.
        o.bone_rotations.assign(1, Quat{});
        o.bone_rotations.insert(o.bone_rotations.end(), p.bones.begin(), p.bones.end());
        if (!e.animation) e.animation = AnimationPlayerComponent{};
        const auto action = static_cast<JovAction>(p.action);
        const bool kick = action == JovAction::ShortPass || action == JovAction::LongPass ||
                          action == JovAction::HighPass || action == JovAction::Shot;
        // A pass or shot wins over the gait for the clip, but the rate below still follows the
        // gait: a shot at gait 3 plays Kick at 1.5.
        e.animation->transition_to(kick ? "Kick" : (p.gait != 0 ? "Run" : "Idle"), 0.12f);
        e.animation->speed = p.gait == 2 ? 0.8f : (p.gait == 3 ? 1.5f : 1.0f);
        ++stats.applied;
        ++stats.action_counts[std::min<std::size_t>(p.action, 14)];
    });
    return stats;
}

// Looks each id up first, so it can run before every state update. A type already registered under
// the id is kept, without comparing its fields.
void register_jov_match_components(ComponentRegistry& registry) {
    if (!registry.find(kPlayerStatusType)) {
        ComponentTypeDesc d;
        d.id = kPlayerStatusType;
        d.labels = {{"en", "JOV Player Status"}, {"tr", "JOV Oyuncu Durumu"}};
        d.category = "JOV 2027";
        d.description = "Referee's record of a player in a live JOV 2027 match (written by the live bridge).";
        d.origin = ComponentOrigin::Code;
        // Enum values are written as raw indices, so the option order is part of the contract:
        // card 2 is second_yellow, and from there on each option means sent off.
        d.fields = {
            field("team", FieldKind::Enum, std::int64_t{0}, "Team", "Takım", {"home", "away"}),
            field("shirt", FieldKind::Int, std::int64_t{1}, "Shirt number", "Forma numarası"),
            field("slot", FieldKind::Int, std::int64_t{0}, "Stream slot", "Akış sırası"),
            field("card", FieldKind::Enum, std::int64_t{0}, "Card", "Kart",
                  {"none", "yellow", "second_yellow", "red", "yellow_then_red"}),
            field("sent_off", FieldKind::Bool, false, "Sent off", "Oyundan atıldı"),
            field("set_piece_taker", FieldKind::Bool, false, "Takes the restart", "Duran topu kullanıyor"),
        };
        registry.register_type(std::move(d));
    }
    if (!registry.find(kMatchStateType)) {
        ComponentTypeDesc d;
        d.id = kMatchStateType;
        d.labels = {{"en", "JOV Match State"}, {"tr", "JOV Maç Durumu"}};
        d.category = "JOV 2027";
        d.description = "Referee state of a live JOV 2027 match (written by the live bridge).";
        d.origin = ComponentOrigin::Code;
        d.fields = {
            field("phase", FieldKind::Enum, std::int64_t{0}, "Period", "Evre",
                  {"pre_match", "first_half", "half_time", "second_half", "full_time"}),
            field("game_mode", FieldKind::Enum, std::int64_t{0}, "Restart", "Duran top",
                  {"normal", "kick_off", "goal_kick", "free_kick", "corner", "throw_in", "penalty"}),
            field("set_piece_team", FieldKind::Enum, std::int64_t{0}, "Restart for", "Duran topu kullanan takım",
                  {"none", "home", "away"}),
            field("set_piece_taker", FieldKind::Entity, EntityRef{}, "Taker", "Kullanan oyuncu"),
            field("restart_position", FieldKind::Vec3, FieldVec3{0.0, 0.0, 0.0}, "Restart position",
                  "Duran top noktası"),
            field("in_play", FieldKind::Bool, false, "Ball in play", "Top oyunda"),
            field("home_score", FieldKind::Int, std::int64_t{0}, "Home score", "Ev sahibi skoru"),
            field("away_score", FieldKind::Int, std::int64_t{0}, "Away score", "Deplasman skoru"),
            field("minute", FieldKind::Int, std::int64_t{1}, "Minute", "Dakika"),
            field("added_minute", FieldKind::Int, std::int64_t{0}, "Added minute", "Uzatma dakikası"),
            field("event_serial", FieldKind::Int, std::int64_t{0}, "Events so far", "Olay sayısı"),
            field("last_event", FieldKind::String, std::string(), "Last event", "Son olay"),
        };
        registry.register_type(std::move(d));
    }
}

JovStateApplyStats apply_jov_match_state_to_scene(const JovMatchState& state, Scene& scene) {
    JovStateApplyStats stats;
    // Both types must be registered before the add_component calls below, and the scene's store
    // must have a registry.
    register_jov_match_components(*scene.component_store.registry());
    // The first pitch in scene order receives the match state. Its id is kept instead of a
    // pointer, because adding components to players may move entities.
    std::optional<std::uint64_t> pitch;
    for (const Entity& e : scene.entities) {
        if (e.tag == "Pitch") {
            pitch = e.id;
            break;
        }
    }
    std::uint64_t taker_entity = 0;
    for_each_player_slot(scene, static_cast<int>(kJovSlotsPerSide), [&](Entity& e, int slot) {
        const std::uint64_t id = e.id;
        const std::uint8_t c = state.cards[static_cast<std::size_t>(slot)];
        // The flag left by the previous call has to be read before it is overwritten below. A
        // missing or non-bool value counts as not sent off.
        bool previous = false;
        if (scene.has_component(id, kPlayerStatusType)) {
            const auto v = scene.get_field(id, kPlayerStatusType, "sent_off");
            previous = v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
        } else if (!scene.add_component(id, kPlayerStatusType)) {
            return;
        }
        const bool away = slot >= static_cast<int>(kJovSlotsPerSide);
        scene.set_field(id, kPlayerStatusType, "team", std::int64_t{away ? 1 : 0});
        // Shirts follow the slot on both sides: slots 0 and 11 wear 1, slots 10 and 21 wear 11.
        scene.set_field(id, kPlayerStatusType, "shirt", std::int64_t{slot % 11 + 1});
        scene.set_field(id, kPlayerStatusType, "slot", std::int64_t{slot});
        scene.set_field(id, kPlayerStatusType, "card", std::int64_t{c});
        scene.set_field(id, kPlayerStatusType, "sent_off", c >= 2);
        const bool taker = slot == state.set_piece_taker;
        scene.set_field(id, kPlayerStatusType, "set_piece_taker", taker);
        // The add above may have moved entities; look the entity up again.
        Entity* ent = scene.get(id);
        if (ent) {
            // Visibility changes only when the sent-off state changes, so a player hidden or shown
            // for another reason is not overruled on each call. A withdrawn red card shows the
            // player again.
            if (c >= 2 && !previous) ent->visible = false;
            else if (c < 2 && previous) ent->visible = true;
        }
        if (taker) taker_entity = id;
        ++stats.players_written;
        if (c != 0) ++stats.carded;
        if (c >= 2) ++stats.sent_off;
    });
    // Without a pitch the player components are still written, and state_written stays false.
    if (!pitch) return stats;
    if (!scene.has_component(*pitch, kMatchStateType) && !scene.add_component(*pitch, kMatchStateType)) return stats;
    const std::uint64_t p = *pitch;
    scene.set_field(p, kMatchStateType, "phase", std::int64_t{state.phase});
    scene.set_field(p, kMatchStateType, "game_mode", std::int64_t{state.game_mode});
    // Shifted by one to fit the options: -1 becomes none, 0 home, 1 away.
    scene.set_field(p, kMatchStateType, "set_piece_team",
                    std::int64_t{static_cast<std::int8_t>(state.set_piece_team) + 1});
    scene.set_field(p, kMatchStateType, "set_piece_taker", EntityRef{taker_entity});
    scene.set_field(p, kMatchStateType, "restart_position",
                    FieldVec3{state.restart_position.x, 0.0, state.restart_position.z});
    scene.set_field(p, kMatchStateType, "in_play", state.in_play);
    scene.set_field(p, kMatchStateType, "home_score", std::int64_t{state.home_score});
    scene.set_field(p, kMatchStateType, "away_score", std::int64_t{state.away_score});
    const auto phase = static_cast<JovMatchPhase>(state.phase);
    const int cap = phase == JovMatchPhase::SecondHalf || phase == JovMatchPhase::FullTime ? 90 : 45;
    // NaN needs its own test because std::max would return it unchanged, and converting it to int
    // below is undefined.
    const double clock = std::isnan(state.clock) ? 0.0 : std::max(static_cast<double>(state.clock), 0.0);
    // The running minute, rounded up: 61 s is minute 2, and a clock of 0 is lifted to 1. Past the
    // cap, the rest becomes added time: 2790 s in the first half gives 47, written as 45 plus 2.
    // The limit of 250 keeps a huge or infinite clock within int.
    const double raw = std::ceil(clock / 60.0);
    const int m = static_cast<int>(std::clamp(raw, 1.0, 250.0));
    const bool over = raw > cap;
    scene.set_field(p, kMatchStateType, "minute", std::int64_t{over ? cap : m});
    scene.set_field(p, kMatchStateType, "added_minute", std::int64_t{over ? m - cap : 0});
    scene.set_field(p, kMatchStateType, "event_serial", std::int64_t{state.latest_event_serial});
    // Without events, last_event keeps its earlier text. The count may exceed the array, so the
    // index is capped at its last element, where the newest event is taken from.
    if (state.event_count > 0) {
        const JovMatchEvent& newest = state.events[std::min<std::size_t>(state.event_count, kJovStateEvents) - 1];
        scene.set_field(p, kMatchStateType, "last_event",
                        jov_minute_text(newest.minute, newest.added_minute) + " " + jov_event_text(newest, false));
    }
    stats.state_written = true;
    return stats;
}

// Goes by component, not by tag or slot, so entities retagged since the last update are cleaned
// too. The sent_off flag must be read before its component is removed, and only players it marks
// are made visible. The types stay registered.
std::uint64_t clear_jov_match_state(Scene& scene) {
    std::uint64_t removed = 0;
    for (const std::uint64_t id : scene.entity_ids()) {
        if (!scene.has_component(id, kPlayerStatusType)) continue;
        const auto v = scene.get_field(id, kPlayerStatusType, "sent_off");
        if (v && std::holds_alternative<bool>(*v) && std::get<bool>(*v)) {
            if (Entity* e = scene.get(id)) e->visible = true;
        }
        if (scene.remove_component(id, kPlayerStatusType)) ++removed;
    }
    for (const std::uint64_t id : scene.entity_ids()) {
        if (scene.has_component(id, kMatchStateType) && scene.remove_component(id, kMatchStateType)) ++removed;
    }
    return removed;
}

}  // namespace quor::jov
