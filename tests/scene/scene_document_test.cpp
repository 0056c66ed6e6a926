/*
 * Checks the scene document in both directions: a Scene is written to JSON text, read back and
 * compared, down to the bytes. One large scene with every stored part feeds most of the writer's
 * tests. Others give the reader small hand-written texts to pin down how ids are assigned, which
 * keys may be absent and which values make a load fail. The component registry is shared by the
 * whole process, so types registered by one test or by a load are still there for the next.
 */
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>
#include <limits>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/components/builtin_catalog.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_text.h"
#include "quor_source_dir.h"

namespace quor {
namespace {

using json = nlohmann::json;

// The fields cover the kinds whose saved form needs care: an enum is held as a number but saved by
// name, an entity field holds an id, and a transient field is not saved at all.
void register_doc_types() {
    ComponentTypeDesc desc;
    desc.id = "scenedoc.stats";
    desc.labels = {{"en", "Stats"}, {"tr", "İstatistik"}};
    FieldDesc hp;
    hp.name = "hp";
    hp.kind = FieldKind::Int;
    hp.default_value = std::int64_t{10};
    hp.min = 0;
    hp.max = 1000;
    FieldDesc mood;
    mood.name = "mood";
    mood.kind = FieldKind::Enum;
    mood.options = {"calm", "angry"};
    mood.default_value = std::int64_t{0};
    FieldDesc tint;
    tint.name = "tint";
    tint.kind = FieldKind::Color;
    tint.default_value = FieldColor{1, 1, 1, 1};
    FieldDesc target;
    target.name = "target";
    target.kind = FieldKind::Entity;
    target.default_value = EntityRef{};
    FieldDesc timer;
    timer.name = "timer";
    timer.transient = true;
    desc.fields = {hp, mood, tint, target, timer};
    component_registry()->register_type(desc);
}

// A scene with every stored part, data components, a HUD canvas and a blueprint text.
Scene rich_scene() {
    register_doc_types();
    Scene scene("Rich");
    scene.environment.weather = WeatherKind::NeonRain;
    scene.environment.fog_color = {0.1f, 0.2f, 0.3f};
    // The two escaped bytes are one UTF-8 letter, so the name also checks text outside ASCII.
    const auto root = scene.spawn_mesh("Root \xC3\xA7", {}, MeshRef{MeshKind::Imported, "rock"}, MaterialPbr{});
    Entity& e = *scene.get(root);
    // These numbers are exact in binary, so rounding cannot blur a comparison of positions.
    e.transform.position = {1.5, 2.25, -3.125};
    e.transform.rotation = Quat::from_euler_yxz_deg({10, 20, 30});
    e.physics.emplace();
    e.vehicle.emplace();
    e.character.emplace();
    e.point_light.emplace();
    e.dialogue_trigger.emplace();
    e.police_pursuit.emplace();
    e.animation.emplace();
    e.behavior.emplace();
    e.nav_agent.emplace();
    e.trigger_volume.emplace();
    e.destructible.emplace();
    e.pickup.emplace();
    e.ai_brain.emplace();
    e.joint.emplace();
    e.audio_emitter.emplace();
    e.camera.emplace();
    e.particle_emitter.emplace();
    e.animator.emplace();
    const auto child = scene.spawn("Child", {});
    scene.set_parent(child, root);
    // The component has to be there before its fields are set, because set_field refuses an absent
    // one.
    scene.add_component(child, "scenedoc.stats");
    scene.set_field(child, "scenedoc.stats", "hp", FieldValue{std::int64_t{77}});
    scene.set_field(child, "scenedoc.stats", "mood", FieldValue{std::string("angry")});
    scene.set_field(child, "scenedoc.stats", "target", FieldValue{EntityRef{root}});
    scene.set_field(child, "scenedoc.stats", "tint", FieldValue{FieldColor{0.1f, 0.2f, 0.3f, 0.4f}});
    // The value differs from the default, so a loaded 0.0 shows that the transient field was left
    // out.
    scene.set_field(child, "scenedoc.stats", "timer", FieldValue{5.0});
    const auto streamed = scene.spawn("Streamed", {});
    // An entity that is not persistent stays out of the saved text, so this one, with id 3, is
    // missing after a load.
    scene.get(streamed)->persistent = false;
    scene.hud_canvas = HudCanvasLayout::action_rpg_hud();
    scene.blueprint = R"({"format":"QUORBP1","nodes":[{"id":1,"kind":"OnStart"}]})";
    return scene;
}

TEST(SceneDocument, SaveLoadSaveIsByteIdentical) {
    const Scene scene = rich_scene();
    const std::string first = scene.to_json_pretty();
    EXPECT_NE(first.back(), '\n');
    std::string error;
    const auto loaded = Scene::from_json(first, &error);
    ASSERT_TRUE(loaded) << error;
    // Equal text on the second save shows that loading lost nothing that is saved. It cannot show
    // what the writer leaves out, which the checks below look at one by one.
    EXPECT_EQ(loaded->to_json_pretty(), first);

    EXPECT_EQ(loaded->name, "Rich");
    EXPECT_EQ(loaded->environment, scene.environment);
    EXPECT_EQ(loaded->entity_ids(), (std::vector<std::uint64_t>{1, 2}));
    // The counter is rebuilt from the saved ids 1 and 2. Id 3 belonged to the streamed entity and
    // is free again.
    EXPECT_EQ(loaded->next_id, 3u);
    EXPECT_EQ(loaded->hud_canvas, scene.hud_canvas);
    // The blueprint is saved as a JSON object and not as a string, so its spacing changes and only
    // the parsed values can be compared.
    EXPECT_EQ(json::parse(loaded->blueprint), json::parse(scene.blueprint));
    EXPECT_EQ(loaded->get_field(2, "scenedoc.stats", "mood"), FieldValue{std::int64_t{1}});
    EXPECT_EQ(loaded->get_field(2, "scenedoc.stats", "target"), FieldValue{EntityRef{1}});
    EXPECT_EQ(loaded->get_field(2, "scenedoc.stats", "timer"), FieldValue{0.0});
    Entity expected = *scene.get(1);
    // The reader brings a rotation to unit length, which can change the last bits of a float, so
    // the expected entity goes through the same function before the exact comparison.
    const Quat& q = expected.transform.rotation;
    expected.transform.rotation = unit_quat(q.x, q.y, q.z, q.w);
    EXPECT_EQ(*loaded->get(1), expected);

    const json doc = json::parse(first);
    EXPECT_EQ(doc.at("format"), "QUORSCENE2");
    EXPECT_EQ(doc.at("entities").size(), 2u);
    EXPECT_EQ(doc.at("component_types").at(0).at("id"), "scenedoc.stats");
    EXPECT_FALSE(doc.at("entities").at(1).at("components").at("scenedoc.stats").contains("timer"));
    EXPECT_EQ(doc.at("entities").at(1).at("components").at("scenedoc.stats").at("mood"), "angry");
    EXPECT_EQ(doc.at("hud_canvas").at("format"), "QUORHUD1");
    EXPECT_TRUE(doc.at("blueprint").is_object());
}

TEST(SceneDocument, SavedTextIsTheLibrarysPrintOfTheSameDocument) {
    // The scene is written straight to text; it must be what printing the document tree gives.
    Scene scene = rich_scene();
    // The name mixes characters that JSON must escape with the byte 0xff, which is not valid UTF-8
    // and has to be replaced for the text to parse at all.
    const auto id = scene.spawn(std::string("quote \" back\\slash \x01 tab\t bad \xff \xc3\xa7"), {});
    Entity& e = *scene.get(id);
    e.tag = "";
    e.transform.position = {-0.0, 1e-7, 123456789012345.0};
    // JSON has no NaN or infinity, so the writer needs a substitute that the library would print
    // in the same way. The tiny and huge floats check the choice of digits and exponents.
    e.transform.scale = {std::numeric_limits<float>::quiet_NaN(), 1e-30f, 3.4e38f};
    e.camera.emplace();
    e.camera->fov_y_deg = std::numeric_limits<float>::infinity();
    e.point_light.emplace();
    e.particle_emitter.emplace();
    e.joint.emplace();
    // The largest 64-bit id fits neither a signed integer nor a double exactly, so it must be
    // written as an unsigned integer.
    e.joint->target_entity = std::numeric_limits<std::uint64_t>::max();
    scene.spawn("", {});
    const std::string text = scene.to_json_pretty();
    // The library keeps object keys sorted and prints with two spaces of indent. The writer must
    // therefore emit its keys in sorted order, and a new field put in the wrong place shows up
    // here.
    EXPECT_EQ(text, json::parse(text).dump(2, ' ', false, json::error_handler_t::replace));
    EXPECT_EQ(Scene{}.to_json_pretty(), json::parse(Scene{}.to_json_pretty()).dump(2));
}

// A scene's document written with its index, and written again after a change with the objects of the entities that
// stayed the same taken from the first: the text is to_json_pretty's, byte for byte, on every scene of the table and
// after every change, and each object the index gives is the written entity's own (a wrong boundary would shift
// the bytes of the second text).
TEST(SceneDocument, AnObjectKeptFromTheDocumentBeforeWritesTheSameText) {
    struct Row {
        const char* what;
        // Each row holds a function, so its scene is built only when the loop reaches it.
        std::function<Scene()> scene;
    };
    // The names contain what also stands between two entities in the text. An index that searched
    // for such a separator, instead of noting positions while writing, could cut an object in the
    // wrong place.
    const auto escapes = [] {
        Scene s = rich_scene();
        s.spawn("ends like a separator, \n    ", {});
        s.spawn("quote \" back\\slash \x01 }\n    {", {});
        s.spawn("", {});
        return s;
    };
    // Entities 3, 10, 17, 24, 31 and 38 are left out, so 34 of the 40 are written, and from E4 on
    // an entity's place in the scene differs from its place in the text.
    const auto many = [] {
        Scene s("Many");
        for (int i = 0; i < 40; ++i) {
            const auto id = s.spawn("E" + std::to_string(i), {});
            if (i % 7 == 3) s.get(id)->persistent = false;
            if (i % 5 == 0) s.get(id)->point_light.emplace();
        }
        return s;
    };
    const Row rows[] = {
        {"every stored part, data components and an entity left out", rich_scene},
        {"names with quotes, escapes and separators", escapes},
        {"entities left out between written ones", many},
        {"no entity", [] { return Scene("Empty"); }},
        {"only entities left out",
         [] {
             Scene s("Streamed");
             s.get(s.spawn("Chunk", {}))->persistent = false;
             return s;
         }},
    };
    // What a change does to the scene, and whether it keeps the data components (an object holds its entity's).
    struct Change {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Change changes[] = {
        {"nothing", [](Scene&) {}},
        {"one entity moved", [](Scene& s) { if (!s.entities.empty()) s.entities.back().transform.position.x += 1.0; }},
        {"an entity added", [](Scene& s) { s.spawn("Added", {}); }},
        {"the first entity removed", [](Scene& s) { if (!s.entities.empty()) s.remove(s.entities.front().id); }},
        {"the name", [](Scene& s) { s.name += " II"; }},
    };
    for (const Row& row : rows) {
        const Scene scene = row.scene();
        SceneTextIndex index;
        const std::string text = write_scene_text(scene, 0, {}, &index, false, {});
        ASSERT_EQ(text, scene.to_json_pretty()) << row.what;
        std::size_t written = 0;
        // The index has one entry per written entity, so streamed ones are not counted.
        for (const Entity& e : scene.entities) written += e.persistent ? 1 : 0;
        ASSERT_EQ(index.size(), written) << row.what;
        const json doc = json::parse(text);
        for (std::size_t w = 0; w < index.size(); ++w) {
            EXPECT_EQ(json::parse(index.object(text, w)), doc.at("entities").at(w)) << row.what << ", object " << w;
        }
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(row.what) + ": " + c.what);
            // Each change works on its own copy, because the index and the text describe the
            // unchanged scene.
            Scene changed = scene;
            c.change(changed);
            // Each entity of the changed scene that is the same value as one of the scene before takes its object.
            std::vector<std::string_view> kept(changed.entities.size());
            std::size_t i = 0;
            for (const Entity& e : changed.entities) {
                std::size_t w = 0;
                for (const Entity& old : scene.entities) {
                    // w counts written entities only, as the index does: with E3 left out, E4 is
                    // object 3. The kept views point into text, which has to stay unchanged until
                    // the second write is done.
                    if (old == e && old.persistent) kept[i] = index.object(text, w);
                    w += old.persistent ? 1 : 0;
                }
                ++i;
            }
            SceneTextIndex again;
            // The string of three x passed in must leave no trace in the result, and the new index
            // must fit the new text, not the old one.
            EXPECT_EQ(write_scene_text(changed, text.size(), kept, &again, true, std::string(3, 'x')), changed.to_json_pretty());
            std::size_t written_now = 0;
            for (const Entity& e : changed.entities) written_now += e.persistent ? 1 : 0;
            EXPECT_EQ(again.size(), written_now);
        }
    }
}

// Binary mode keeps line ends as they are, which a comparison byte for byte needs. A file that
// cannot be opened gives an empty string, and the caller checks for that.
std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(SceneDocument, GoldenDocumentMatchesByteForByte) {
    // The path starts at the source directory, so the test does not depend on where it is run
    // from.
    const auto path = std::filesystem::path(QUOR_SOURCE_DIR) / "tests/scene/data/golden_scene.quorscene";
    const std::string golden = read_file(path);
    ASSERT_FALSE(golden.empty());
    std::string error;
    const auto scene = Scene::from_json(golden, &error);
    ASSERT_TRUE(scene) << error;
    EXPECT_EQ(scene->name, "Golden Yard");
    EXPECT_EQ(scene->entity_ids(), (std::vector<std::uint64_t>{3, 8}));
    EXPECT_EQ(scene->next_id, 9u);
    // The stored text is the reference for the format: any change in key order, digits or indent
    // fails here and also alters the scenes people have saved.
    EXPECT_EQ(scene->to_json_pretty(), golden);
}

TEST(SceneDocument, IdsAreAssignedInTwoPasses) {
    struct Case {
        const char* entities;
        std::vector<std::uint64_t> ids;
        std::uint64_t next;
    };
    // The first pass keeps every usable id, and the second numbers the rest after the largest one
    // kept. With 5, none and 3, the middle entity becomes 6 and the counter 7. A repeated 4 stays
    // with the first entity and the second gets 5. The ids -1 and 18446744073709551615 count as
    // absent, so beside a kept 2 they become 3 and 4.
    const Case cases[] = {
        {R"([{"id":5},{},{"id":3}])", {5, 6, 3}, 7},
        {R"([{},{}])", {1, 2}, 3},
        {R"([{},{"id":1}])", {2, 1}, 3},
        {R"([{"id":4},{"id":4},{}])", {4, 5, 6}, 7},
        {R"([{"id":-1},{"id":18446744073709551615},{"id":2}])", {3, 4, 2}, 5},
        {R"([])", {}, 1},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"entities":)") + c.entities + "}";
        const auto scene = Scene::from_json(text);
        ASSERT_TRUE(scene) << text;
        EXPECT_EQ(scene->entity_ids(), c.ids) << text;
        EXPECT_EQ(scene->next_id, c.next) << text;
        // Finding each entity by its new id shows that the lookup follows the ids given out in the
        // second pass.
        for (const auto id : c.ids) EXPECT_EQ(scene->get(id)->id, id);
    }
    // The reader does not insist on the format name or on an entities key; both may differ or be
    // absent.
    const auto none = Scene::from_json(R"({"format":"OTHER","name":"N"})");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->name, "N");
    EXPECT_TRUE(none->entities.empty());
    EXPECT_EQ(none->next_id, 1u);
    EXPECT_EQ(Scene::from_json("{}")->name, "QuorScene");
}

TEST(SceneDocument, FailuresLeaveNoSceneAndAReason) {
    // One wrong value deep inside an entity or the environment is enough to give up the whole
    // scene.
    for (const char* text : {"[1,2]", "not json", R"({"name":5})", R"({"entities":[3]})",
                             R"({"environment":{"auto_day_night_cycle":1}})",
                             R"({"entities":[{"point_light":{"color":[1,0]}}]})"}) {
        std::string error;
        EXPECT_FALSE(Scene::from_json(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // The error argument may be left out, and the outcome is the same.
        EXPECT_FALSE(Scene::from_json(text)) << text;
    }
}

TEST(SceneDocument, OptionalKeys) {
    Scene scene;
    scene.spawn("a", {});
    // Text that is not JSON cannot be embedded as an object, so the writer leaves the key out and
    // the rest of the scene is still saved.
    scene.blueprint = "{not json";
    json doc = json::parse(scene.to_json_pretty());
    EXPECT_FALSE(doc.contains("hud_canvas"));
    EXPECT_FALSE(doc.contains("blueprint"));
    EXPECT_FALSE(doc.contains("component_types"));
    EXPECT_FALSE(doc.at("entities").at(0).contains("components"));

    // An unusable canvas or blueprint does not fail the load but leaves that part empty, although
    // HudCanvasLayout::from_json by itself refuses the same canvas.
    const auto read = Scene::from_json(
        R"({"hud_canvas":{"widgets":{}},"blueprint":"text","entities":[{"id":2}]})");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->hud_canvas.widgets.empty());
    EXPECT_TRUE(read->blueprint.empty());
    EXPECT_TRUE(Scene::from_json(R"({"blueprint":[1]})")->blueprint.empty());
}

TEST(SceneDocument, TypesRegisteredBeforeAFailureStayRegistered) {
    // Types are registered before the entities are read, since the entities may use them. The
    // registry is not part of the scene, so nothing is undone when the entity then fails.
    EXPECT_FALSE(Scene::from_json(
        R"({"component_types":[{"id":"scenedoc.left_behind"}],"entities":[{"visible":3}]})"));
    EXPECT_NE(component_registry()->find("scenedoc.left_behind"), nullptr);
}

TEST(SceneDocument, NonFiniteValuesAndInvalidTextStillReopen) {
    Scene scene;
    const auto id = scene.spawn(std::string("bad \xff name"), {});
    scene.get(id)->transform.position.y = std::numeric_limits<double>::infinity();
    scene.environment.fog_density = std::numeric_limits<float>::quiet_NaN();
    std::string error;
    const auto back = Scene::from_json(scene.to_json_pretty(), &error);
    ASSERT_TRUE(back) << error;
    // A number that could not be written comes back as the field's default: 0 for the position,
    // 0.0012 for the fog. Saving such a scene loses the bad number but not the document.
    EXPECT_EQ(back->get(id)->transform.position.y, 0.0);
    EXPECT_EQ(back->environment.fog_density, 0.0012f);  // the field's default
}

}  // namespace
}  // namespace quor
