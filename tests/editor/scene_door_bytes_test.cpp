// The scene's door against the scene's full serialisation, byte for byte, where a comparison of values would miss
// it: a number moved between 0 and -0 (the same value, another text), an entity the document leaves out with data
// components no written entity has, and the document the door holds after an undo or a redo, which the next change's
// step is. The fuzz target of the door (fuzz/fuzz_scene_door.cpp) runs the same rules over runs of moves; its seeds
// and a fixed set of pseudo-random runs are replayed here.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/document/studio_document.h"
#include "engine/components/builtin_catalog.h"
#include "engine/components/component_type.h"
#include "engine/scene/scene.h"
#include "fuzz/scene_door_steps.h"
#include "tests/document_setup.h"
#include "tests/one_float_type.h"
#include "quor_source_dir.h"

namespace quor::editor {
namespace {

/// A scene of `count` entities at the origin, a light on the first, with one step of its own, so that the door holds
/// its document.
void fill(StudioDocument& d, int count) {
    for (int i = 0; i < count; ++i) d.scene.spawn("Entity " + std::to_string(i), Transform64{});
    d.scene.entities.front().point_light = PointLightComponent{};
    d.scene.entities.front().point_light->intensity = 0.0f;
    d.scene.environment.fog_density = 0.0f;
    HudWidget w;
    w.id = d.scene.hud_canvas.next_id++;
    w.norm_x = 0.0f;
    d.scene.hud_canvas.widgets.push_back(w);
    ASSERT_TRUE(change_scene(d, [&] { d.scene.name = "Zeros"; }));
}

// Every number the document writes that a user may set to -0 where it held 0, on a scene the door holds: the change
// is one step holding the document before it, with the unsaved mark; undo brings back 0 and redo -0; and back to 0
// is a step again.
TEST(SceneDoorBytes, ANumberMovedFromZeroToMinusZeroIsAStepAndAMark) {
    const ComponentTypeDesc type = one_float_type("test.door.zeros", "Probe");
    ASSERT_TRUE(component_registry()->register_type(type).ok);
    struct Row {
        const char* what;
        std::function<void(Scene&, double)> set;
    };
    const Row rows[] = {
        {"a coordinate, x", [](Scene& s, double v) { s.entities[1].transform.position.x = v; }},
        {"a coordinate, y", [](Scene& s, double v) { s.entities[1].transform.position.y = v; }},
        {"a coordinate, z", [](Scene& s, double v) { s.entities.back().transform.position.z = v; }},
        {"a rotation", [](Scene& s, double v) { s.entities[2].transform.rotation.x = static_cast<float>(v); }},
        {"a light's level", [](Scene& s, double v) { s.entities.front().point_light->intensity = static_cast<float>(v); }},
        {"the environment's fog", [](Scene& s, double v) { s.environment.fog_density = static_cast<float>(v); }},
        {"a HUD widget's place", [](Scene& s, double v) { s.hud_canvas.widgets.front().norm_x = static_cast<float>(v); }},
        {"a data field", [](Scene& s, double v) { s.set_field(s.entities[3].id, "test.door.zeros", "hp", v); }},
    };
    for (const bool moved_beside : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (moved_beside ? ", after the game moved the scene" : ""));
            StudioDocument d;
            fill(d, 6);
            ASSERT_TRUE(d.scene.add_component(d.scene.entities[3].id, "test.door.zeros"));
            row.set(d.scene, 0.0);
            change_scene(d, [] {});
            set_unsaved(d, false);
            forget_undo_steps(d);
            if (moved_beside) d.scene.entities[4].transform.position.y += 1.0;
            const std::string zero = d.scene.to_json_pretty();
            EXPECT_TRUE(change_scene(d, [&] { row.set(d.scene, -0.0); }));
            const std::string minus = d.scene.to_json_pretty();
            ASSERT_NE(minus, zero) << "the document writes -0 apart from 0";
            ASSERT_EQ(undo_steps(d), 1u) << "no step for 0 to -0";
            EXPECT_TRUE(unsaved(d)) << "no mark for 0 to -0";
            EXPECT_EQ(last_undo_step(d)->scene, zero);
            ASSERT_TRUE(undo_step(d));
            EXPECT_EQ(d.scene.to_json_pretty(), zero);
            ASSERT_TRUE(redo_step(d));
            EXPECT_EQ(d.scene.to_json_pretty(), minus);
            EXPECT_TRUE(change_scene(d, [&] { row.set(d.scene, 0.0); }));
            ASSERT_EQ(undo_steps(d), 2u) << "no step for -0 to 0";
            EXPECT_EQ(last_undo_step(d)->scene, minus);
        }
    }
    EXPECT_TRUE(component_registry()->unregister_type(type.id));
}

// An entity the document leaves out, with a data component type that no entity it writes has: the document lists no
// such type, so that it reads back as the same text; through the door its step reads back to itself, and the next
// change after the undo steps the full serialisation.
TEST(SceneDoorBytes, AnEntityLeftOutRoundTrips) {
    const ComponentTypeDesc only_left_out = one_float_type("test.door.left_out", "Probe");
    const ComponentTypeDesc shared = one_float_type("test.door.shared", "Probe");
    ASSERT_TRUE(component_registry()->register_type(only_left_out).ok);
    ASSERT_TRUE(component_registry()->register_type(shared).ok);
    Scene scene;
    const std::uint64_t written = scene.spawn("Written", Transform64{});
    const std::uint64_t left_out = scene.spawn("Streamed", Transform64{});
    scene.get(left_out)->persistent = false;
    ASSERT_TRUE(scene.add_component(left_out, "test.door.left_out"));
    ASSERT_TRUE(scene.add_component(left_out, "test.door.shared"));
    ASSERT_TRUE(scene.add_component(written, "test.door.shared"));
    const std::string text = scene.to_json_pretty();
    EXPECT_EQ(text.find("test.door.left_out"), std::string::npos) << "a type only an entity left out has is listed";
    EXPECT_NE(text.find("test.door.shared"), std::string::npos);
    const std::optional<Scene> back = Scene::from_json(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->to_json_pretty(), text);

    StudioDocument d;
    d.scene = scene;
    ASSERT_TRUE(change_scene(d, [&] { d.scene.name = "Streams"; }));
    const std::string before = d.scene.to_json_pretty();
    ASSERT_TRUE(change_scene(d, [&] { d.scene.get(written)->persistent = false; }));
    EXPECT_EQ(last_undo_step(d)->scene, before);
    EXPECT_EQ(d.scene.to_json_pretty().find("component_types"), std::string::npos)
        << "no type is listed once no written entity has one";
    ASSERT_TRUE(undo_step(d));
    EXPECT_EQ(d.scene.to_json_pretty(), before);
    const std::string undone = d.scene.to_json_pretty();
    ASSERT_TRUE(change_scene(d, [&] { d.scene.entities.front().transform.position.x = 2.0; }));
    EXPECT_EQ(last_undo_step(d)->scene, undone);
    EXPECT_TRUE(component_registry()->unregister_type(only_left_out.id));
    EXPECT_TRUE(component_registry()->unregister_type(shared.id));
}

// After an undo and after a redo of every kind of change, the document the door holds is the full serialisation of
// the scene it left: the next change's step is that serialisation, byte for byte. The kinds include those whose step
// does not read back to its own text under a comparison of values (-0, an entity left out with its own type) and a
// value the reader holds to a range (a destructible's shard count of 1, read back as 2).
TEST(SceneDoorBytes, AfterUndoAndRedoTheDoorHoldsTheFullSerialisation) {
    const ComponentTypeDesc type = one_float_type("test.door.after", "Probe");
    ASSERT_TRUE(component_registry()->register_type(type).ok);
    struct Kind {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Kind kinds[] = {
        {"an edit in place", [](Scene& s) { s.entities[2].transform.position.x += 1.0; }},
        {"a coordinate to -0", [](Scene& s) { s.entities[2].transform.position.y = -0.0; }},
        {"a spawn", [](Scene& s) { s.spawn("Spawned", Transform64{}); }},
        {"a delete", [](Scene& s) { s.remove(s.entities[3].id); }},
        {"an entity left out with its own type, and a name",
         [](Scene& s) {
             const std::uint64_t id = s.spawn("Streamed", Transform64{});
             s.get(id)->persistent = false;
             s.add_component(id, "test.door.after");
             s.entities[5].name += " II";
         }},
        {"an entity with the type left out", [](Scene& s) { s.entities[1].persistent = false; }},
        {"a data field to -0", [](Scene& s) { s.set_field(s.entities[1].id, "test.door.after", "hp", -0.0); }},
        {"a shard count the reader raises",
         [](Scene& s) {
             s.entities[4].destructible = DestructibleComponent{};
             s.entities[4].destructible->shard_count = 1;
         }},
    };
    for (const Kind& kind : kinds) {
        for (const bool redo : {false, true}) {
            SCOPED_TRACE(std::string(kind.what) + (redo ? ", after the redo" : ", after the undo"));
            StudioDocument d;
            for (int i = 0; i < 8; ++i) d.scene.spawn("Entity " + std::to_string(i), Transform64{});
            ASSERT_TRUE(d.scene.add_component(d.scene.entities[1].id, "test.door.after"));
            ASSERT_TRUE(change_scene(d, [&] { d.scene.name = "After"; }));
            ASSERT_TRUE(change_scene(d, [&] { kind.change(d.scene); }));
            ASSERT_TRUE(undo_step(d));
            if (redo) ASSERT_TRUE(redo_step(d));
            const std::string left = d.scene.to_json_pretty();
            ASSERT_TRUE(change_scene(d, [&] { d.scene.entities.back().transform.position.z += 1.0; }));
            EXPECT_EQ(last_undo_step(d)->scene, left);
            // And the undo of that change brings back the scene as it serialised.
            ASSERT_TRUE(undo_step(d));
            EXPECT_EQ(d.scene.to_json_pretty(), left);
        }
    }
    EXPECT_TRUE(component_registry()->unregister_type(type.id));
}

/// The door's fuzz target's inputs: its seeds, then pseudo-random runs of moves (a fixed generator, the same runs
/// every time).
std::vector<std::vector<std::uint8_t>> fuzz_inputs() {
    std::vector<std::vector<std::uint8_t>> inputs;
    const std::filesystem::path seeds = std::filesystem::path(QUOR_SOURCE_DIR) / "fuzz" / "corpus" / "scene_door";
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::mt19937 generator(131);
    for (int run = 0; run < 300; ++run) {
        std::vector<std::uint8_t> input(static_cast<std::size_t>(generator() % 160));
        for (std::uint8_t& byte : input) byte = static_cast<std::uint8_t>(generator());
        inputs.push_back(std::move(input));
    }
    return inputs;
}

TEST(SceneDoorBytes, TheFuzzTargetsSeedsAndFixedRunsFindNoStepApartFromTheSerialisation) {
    const std::vector<std::vector<std::uint8_t>> inputs = fuzz_inputs();
    ASSERT_GT(inputs.size(), 300u) << "the seeds of fuzz/corpus/scene_door are read";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string fault = fuzz::scene_door_fault(inputs[i].data(), inputs[i].size());
        EXPECT_TRUE(fault.empty()) << "input " << i << ": " << fault;
    }
}

}  // namespace
}  // namespace quor::editor
