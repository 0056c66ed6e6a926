#include "fuzz/scene_door_steps.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/document/studio_document.h"
#include "engine/components/builtin_catalog.h"
#include "engine/components/component_type.h"
#include "engine/scene/scene.h"

namespace quor::fuzz {
namespace {

using editor::StudioDocument;

/// The data component type the scene's entities carry: one float field, "hp".
constexpr const char* kProbeType = "fuzz.door.probe";
/// Moves read from one input at most.
constexpr std::size_t kMoves = 64;
/// The values a move sets: both zeros and two others.
constexpr std::array<double, 4> kValues = {0.0, -0.0, 1.5, -2.25};

// The serialisation of the scene a document reads back as (the reader holds some values to their ranges: a
// rotation to a unit one, a material's levels to theirs), or a mark that no scene serialises as.
std::string read_back(const std::string& text) {
    const std::optional<Scene> scene = Scene::from_json(text);
    return scene ? scene->to_json_pretty() : std::string("(not a scene)");
}

void register_probe_type() {
    static const bool registered = [] {
        ComponentTypeDesc type;
        type.id = kProbeType;
        type.labels = {{"en", "Door probe"}};
        FieldDesc hp;
        hp.name = "hp";
        hp.kind = FieldKind::Float;
        hp.default_value = 5.0;
        type.fields = {hp};
        return component_registry()->register_type(type).ok;
    }();
    (void)registered;
}

/// The input's bytes, one at a time; 0 once they are used up.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool more() const { return at < size; }
    std::uint8_t next() { return at < size ? data[at++] : 0; }
};

/// Six entities, a light on every other one, the probe on two of them and on the one the document leaves out.
void make_scene(Scene& scene) {
    for (int i = 0; i < 6; ++i) {
        Transform64 t;
        t.position = {i * 1.0, 0.0, -i * 0.5};
        const std::uint64_t id = scene.spawn("Entity " + std::to_string(i), t);
        Entity& e = *scene.get(id);
        if (i % 2 == 0) e.point_light = PointLightComponent{};
        if (i == 1 || i == 3 || i == 4) scene.add_component(id, kProbeType);
        if (i == 4) e.persistent = false;
    }
}

class DoorRun {
public:
    explicit DoorRun(Bytes bytes) : in_(bytes) { make_scene(d_.scene); }

    std::string run() {
        for (std::size_t move = 0; move < kMoves && in_.more() && fault_.empty(); ++move) step(move);
        return fault_;
    }

private:
    StudioDocument d_;
    Bytes in_;
    std::string fault_;
    std::string what_;
    /// The serialisation each redo step is to bring back, the next one last.
    std::vector<std::string> redone_;

    Entity* pick() {
        if (d_.scene.entities.empty()) return nullptr;
        return &d_.scene.entities[in_.next() % d_.scene.entities.size()];
    }
    double value() { return kValues[in_.next() % kValues.size()]; }

    void fail(const std::string& why) {
        if (fault_.empty()) fault_ = what_ + ": " + why;
    }

    // One change through the door, held against the serialisation before and after it.
    void change(const std::function<void()>& edit) {
        const std::string before = d_.scene.to_json_pretty();
        const std::size_t steps = editor::undo_steps(d_);
        const bool was_unsaved = editor::unsaved(d_);
        const bool answered = editor::change_scene(d_, edit);
        const std::string after = d_.scene.to_json_pretty();
        if (after == before) {
            if (editor::undo_steps(d_) != steps) fail("a step where the serialisation did not change");
            if (editor::unsaved(d_) != was_unsaved) fail("the mark moved where the serialisation did not change");
            if (answered) fail("answered a change where the serialisation did not change");
            return;
        }
        if (!answered) fail("the serialisation changed and the door answered no change");
        if (editor::undo_steps(d_) != std::min(steps + 1, editor::kUndoLimit)) fail("no step for a change");
        if (!editor::unsaved(d_)) fail("no unsaved mark for a change");
        const editor::HistoryStep* step = editor::last_undo_step(d_);
        if (step == nullptr || step->scene != before) fail("the step is not the serialisation the change found");
        redone_.clear();
    }

    // An undo or a redo: the scene the step holds comes back, and the other side holds the scene it left.
    void take_step(bool undo) {
        const std::string now = d_.scene.to_json_pretty();
        const editor::HistoryStep* last = editor::last_undo_step(d_);
        const std::string undone = undo && last != nullptr ? last->scene : std::string();
        const bool could = undo ? editor::can_undo(d_) : editor::can_redo(d_);
        const bool took = undo ? editor::undo_step(d_) : editor::redo_step(d_);
        if (took != could) fail("a step there to take was not taken");
        if (!took) return;
        const std::string back = d_.scene.to_json_pretty();
        if (undo) {
            if (back != read_back(undone)) fail("undo: the scene is not the one its step reads back as");
            redone_.push_back(now);
            return;
        }
        if (redone_.empty() || back != read_back(redone_.back())) fail("redo: the scene is not the one the undo left");
        if (!redone_.empty()) redone_.pop_back();
        if (editor::last_undo_step(d_) == nullptr || editor::last_undo_step(d_)->scene != now)
            fail("redo: the step it left is not the serialisation before it");
    }

    void step(std::size_t move) {
        const std::uint8_t op = in_.next() % 12;
        what_ = "move " + std::to_string(move) + " (" + std::to_string(op) + ")";
        switch (op) {
            case 0: {  // a coordinate
                Entity* e = pick();
                const std::uint8_t axis = in_.next() % 3;
                const double v = value();
                if (e) change([&] { (axis == 0 ? e->transform.position.x : axis == 1 ? e->transform.position.y : e->transform.position.z) = v; });
                break;
            }
            case 1: {  // a rotation's and a scale's component
                Entity* e = pick();
                const float v = static_cast<float>(value());
                if (e) change([&] { e->transform.rotation.x = v; e->transform.scale.z = v == 0.0f ? v : 1.0f; });
                break;
            }
            case 2: {  // a light's level, else the material
                Entity* e = pick();
                const float v = static_cast<float>(value());
                if (e) change([&] { (e->point_light ? e->point_light->intensity : e->material.metallic) = v; });
                break;
            }
            case 3: {  // left out of the document, or written again
                Entity* e = pick();
                if (e) change([&] { e->persistent = !e->persistent; });
                break;
            }
            case 4: {  // a data field
                Entity* e = pick();
                const double v = value();
                if (e) {
                    const std::uint64_t id = e->id;
                    change([&] {
                        d_.scene.add_component(id, kProbeType);
                        d_.scene.set_field(id, kProbeType, "hp", v);
                    });
                }
                break;
            }
            case 5: {  // the data component taken off or put on
                Entity* e = pick();
                if (e) {
                    const std::uint64_t id = e->id;
                    change([&] {
                        if (!d_.scene.remove_component(id, kProbeType)) d_.scene.add_component(id, kProbeType);
                    });
                }
                break;
            }
            case 6: {  // a spawn, left out or written, at a coordinate
                const bool left_out = in_.next() % 2 == 1;
                const double v = value();
                change([&] {
                    Transform64 t;
                    t.position.x = v;
                    const std::uint64_t id = d_.scene.spawn("Spawned", t);
                    d_.scene.get(id)->persistent = !left_out;
                    d_.scene.add_component(id, kProbeType);
                });
                break;
            }
            case 7: {  // a delete
                Entity* e = pick();
                if (e) {
                    const std::uint64_t id = e->id;
                    change([&] { d_.scene.remove(id); });
                }
                break;
            }
            case 8: take_step(true); break;
            case 9: take_step(false); break;
            case 10: change([] {}); break;
            case 11: {  // the running game moves an entity beside the door (and streams one in that is left out)
                Entity* e = pick();
                const double v = value();
                if (e) e->transform.position.y = v;
                if (in_.next() % 4 == 0) d_.scene.get(d_.scene.spawn("Streamed", Transform64{}))->persistent = false;
                break;
            }
            default: break;
        }
    }
};

}  // namespace

std::string scene_door_fault(const std::uint8_t* data, std::size_t size) {
    register_probe_type();
    return DoorRun(Bytes{data, size}).run();
}

}  // namespace quor::fuzz
