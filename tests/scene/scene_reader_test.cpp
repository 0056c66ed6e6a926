// The one-pass scene reader against the tree reader: the same scene, or the same error, for every text.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/components/builtin_catalog.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "quor_source_dir.h"

namespace quor {
namespace {

// Binary mode keeps the bytes on disk unchanged, line endings included, so a reader sees exactly
// the stored text. A file that cannot be opened gives an empty string rather than an error, so a
// wrong path shows up later as a document that does not load.
std::string read_text(const char* relative) {
    std::ifstream in(std::filesystem::path(QUOR_SOURCE_DIR) / relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Everything a load decides: every entity with its data components (saved ones or not), the
// persistence flags the document form hides, the id counter and the index.
std::string describe(const Scene& scene) {
    // Work on a copy: the loop below overwrites persistence flags, and the caller's scene is
    // const.
    Scene all = scene;
    std::string flags;
    for (Entity& e : all.entities) {
        // The flag must be noted before the next line overwrites it. Letters follow entity order,
        // so a persistent entity followed by a streamed one gives "p-".
        flags += e.persistent ? 'p' : '-';
        e.persistent = true;
    }
    // The id counter and index size come from the scene passed in, while the JSON comes from the
    // copy whose entities were all made persistent.
    return all.to_json_pretty() + "\nflags " + flags + "\nnext_id " + std::to_string(scene.next_id) +
           "\nindex " + std::to_string(scene.id_index.size());
}

// One shape for the answer of any reader. Because text holds either the described scene or the
// error, comparing loaded and text covers success and failure alike.
struct Outcome {
    bool loaded = false;
    bool handed_over = false;
    std::string text;  // the scene described, or the error
};

// The error is used only when no scene came back. When handed_over is set, the reader has left the
// document to the tree reader, so callers must check that flag before comparing loaded or text.
Outcome one_pass(std::string_view doc) {
    Outcome o;
    std::string error;
    const auto scene = detail::read_scene_one_pass(doc, &error, &o.handed_over);
    o.loaded = scene.has_value();
    o.text = scene ? describe(*scene) : error;
    return o;
}

// This is the reference answer the other two readers are measured against. It has no hand-over, so
// that flag keeps its default of false.
Outcome tree(std::string_view doc) {
    Outcome o;
    std::string error;
    const auto scene = detail::read_scene_tree(doc, &error);
    o.loaded = scene.has_value();
    o.text = scene ? describe(*scene) : error;
    return o;
}

// Goes through Scene::from_json, which does not report whether a hand-over took place; handed_over
// therefore stays false here and says nothing about the path taken.
Outcome public_reader(std::string_view doc) {
    Outcome o;
    std::string error;
    const auto scene = Scene::from_json(doc, &error);
    o.loaded = scene.has_value();
    o.text = scene ? describe(*scene) : error;
    return o;
}

TEST(OnePassSceneReader, ReadsAVariedDocumentAsTheTreeReaderDoes) {
    // Every entity part and data components, missing keys, wrongly typed members that fall back to
    // defaults, repeated keys, long arrays, deep unknown members, ids that are absent, repeated,
    // fractional or past the limit.
    const std::string doc = read_text("tests/scene/data/varied_scene.quorscene");
    // The reference has to load first. Otherwise two equal error texts would satisfy the
    // comparison below without any scene having been read.
    const Outcome expected = tree(doc);
    ASSERT_TRUE(expected.loaded) << expected.text;
    const Outcome got = one_pass(doc);
    EXPECT_FALSE(got.handed_over);
    ASSERT_TRUE(got.loaded) << got.text;
    EXPECT_EQ(got.text, expected.text);

    // A few values read straight from the fixture, so both readers cannot drift together.
    const auto scene = Scene::from_json(doc);
    ASSERT_TRUE(scene);
    // The two escapes are the UTF-8 bytes of one letter, c with a cedilla. The second escape ends
    // at "i", which is not a hex digit, so the literal needs no split.
    EXPECT_EQ(scene->name, "Varied \xC3\xA7ity");
    ASSERT_EQ(scene->entities.size(), 7u);
    const Entity& first = scene->entities[0];
    EXPECT_EQ(first.id, 7u);
    EXPECT_EQ(first.parent, std::optional<std::uint64_t>(9));
    EXPECT_EQ(first.transform.scale.x, 1.0f);  // a boolean reads as a number in 32-bit members
    EXPECT_EQ(first.material.base_color[2], 0.75f);
    EXPECT_EQ(first.destructible->shard_count, 12);
    EXPECT_EQ(first.camera->fov_y_deg, 120.0f);
    EXPECT_EQ(first.joint->target_entity, 0u);
    // The expected values spell out their type as well as their number: weight is a double, count
    // a 64-bit integer and target an entity reference, not a plain 9.
    EXPECT_EQ(scene->get_field(7, "varied.crate", "weight"), std::optional<FieldValue>(FieldValue{12.5}));
    EXPECT_EQ(scene->get_field(7, "varied.crate", "count"), std::optional<FieldValue>(FieldValue{std::int64_t{5}}));
    EXPECT_EQ(scene->get_field(7, "varied.crate", "target"), std::optional<FieldValue>(FieldValue{EntityRef{9}}));
    const Entity& defaults = scene->entities[1];
    EXPECT_EQ(defaults.id, 10u);  // "12" is no id: a fresh one above the largest stored id (9)
    EXPECT_FALSE(defaults.mesh.has_value());
    EXPECT_FALSE(defaults.physics.has_value());
    EXPECT_EQ(scene->entities[2].id, 11u);  // repeats 7
    EXPECT_FALSE(scene->entities[2].parent.has_value());
    EXPECT_EQ(scene->entities[3].tag, "Last tag wins");
    EXPECT_EQ(scene->entities[3].physics->mass_kg, 0.0f);  // the last "physics" object alone counts
    EXPECT_EQ(scene->entities[3].physics->radius, 3.0f);
    EXPECT_EQ(scene->get_field(scene->entities[3].id, "varied.crate", "label"),
              std::optional<FieldValue>(FieldValue{std::string("second")}));
    EXPECT_FALSE(scene->has_component(11, "varied.crate"));
    // This is the largest 64-bit unsigned value. A double cannot hold it exactly, so a detour
    // through floating point would change it. The next line checks the largest 32-bit value in the
    // same way.
    EXPECT_EQ(scene->entities[4].joint->target_entity, 18446744073709551615ull);
    EXPECT_EQ(scene->entities[4].pickup->quantity, 4294967295u);
    EXPECT_EQ(scene->next_id, 15u);
    EXPECT_EQ(scene->hud_canvas.widgets.size(), 1u);
    EXPECT_NE(scene->blueprint.find("OnStart"), std::string::npos);
}

TEST(OnePassSceneReader, ReadsSavedScenesWithoutHandingOver) {
    for (const char* path : {"tests/scene/data/golden_scene.quorscene", "tests/scene/data/varied_scene.quorscene"}) {
        // Loading and saving first puts the text into the writer's own form. The one-pass reader
        // has to manage that form by itself, without falling back to the tree.
        const std::string saved = Scene::from_json(read_text(path))->to_json_pretty();
        const Outcome got = one_pass(saved);
        EXPECT_FALSE(got.handed_over) << path;
        EXPECT_TRUE(got.loaded) << path;
        EXPECT_EQ(got.text, tree(saved).text) << path;
    }
}

TEST(OnePassSceneReader, GivesTheTreeReadersResultForOddAndBrokenDocuments) {
    // The brackets balance, so depth alone makes this text fail: 300 levels against a limit of
    // 256.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // hands_over is the expected decision of the one-pass reader, not the expected success: a
    // document may be handed over and still load, or be refused without a hand-over.
    struct Case {
        const char* what;
        std::string doc;
        bool hands_over;
    };
    // Wrong types at the root or inside the entity list hand over, while wrong types in the name,
    // the environment or the component types do not: {"name": 5} is answered directly, but
    // {"entities": [{"name": 1}]} is not. Broken text is answered directly unless a bad entity
    // came before it. The repeated name shows that a wrong type may not be reported at once, since
    // a later key can replace it.
    const Case cases[] = {
        {"empty text", "", false},
        {"cut short", R"({"entities": [{"name": "a"})", false},
        {"trailing text", R"({"name": "a"} x)", false},
        {"number too large for a double", R"({"entities": [{"transform": {"position": [1e400, 0, 0]}}]})", false},
        {"invalid UTF-8", "{\"name\": \"\xff\"}", false},
        {"nesting too deep", "{\"entities\": [{\"x\": " + deep + "}]}", false},
        {"root is an array", "[]", true},
        {"root is a number", "3", true},
        {"name is a number", R"({"name": 5})", false},
        {"environment number is a string", R"({"environment": {"fog_density": "thick"}})", false},
        {"component type category is a number", R"({"component_types": [{"id": "t.x", "category": 5}]})", false},
        {"entity is a number", R"({"entities": [1]})", true},
        {"entity name is a number", R"({"entities": [{"name": 1}]})", true},
        {"position element is a string", R"({"entities": [{"transform": {"position": ["a", 0, 0]}}]})", true},
        {"position element is a boolean", R"({"entities": [{"transform": {"position": [true, 0, 0]}}]})", true},
        {"rotation element is null", R"({"entities": [{"transform": {"rotation": [0, 0, 0, null]}}]})", true},
        {"base colour too short", R"({"entities": [{"material": {"base_color": [1, 2]}}]})", true},
        {"base colour is an object", R"({"entities": [{"material": {"base_color": {"r": 1}}}]})", true},
        {"flag is a text", R"({"entities": [{"visible": "yes"}]})", true},
        {"mesh kind is a text", R"({"entities": [{"mesh": {"kind": "cube"}}]})", true},
        {"joint target is a text", R"({"entities": [{"joint": {"target_entity": "7"}}]})", true},
        {"colour start of four with a text", R"({"entities": [{"particle_emitter": {"color_start": [1, 1, 1, "a"]}}]})",
         true},
        {"a bad entity, then broken text", R"({"entities": [{"name": 1}], "x": })", true},
        {"a bad entity, then a bad environment", R"({"entities": [{"name": 1}], "environment": {"fog_density": "a"}})",
         true},
        {"a bad first list, the last list good", R"({"entities": [{"name": 1}], "entities": [{"name": "b"}]})", true},
        {"a good first list, the last no list", R"({"entities": [{"name": "a"}], "entities": 5})", true},
        {"a repeated name keeps the last", R"({"name": 5, "name": "ok", "entities": [{"name": "a", "id": 4}]})", false},
        {"an empty object", "{}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome expected = tree(c.doc);
        const Outcome got = one_pass(c.doc);
        EXPECT_EQ(got.handed_over, c.hands_over);
        // After a hand-over the one-pass result is no answer, so only a result the reader stands
        // by is compared.
        if (!got.handed_over) {
            EXPECT_EQ(got.loaded, expected.loaded);
            EXPECT_EQ(got.text, expected.text);
        }
        // Runs for every row, so the rows that hand over also prove that the caller still gets the
        // tree reader's scene or error.
        const Outcome answer = public_reader(c.doc);
        EXPECT_EQ(answer.loaded, expected.loaded);
        EXPECT_EQ(answer.text, expected.text);
    }
}

// Fixed texts pin the messages themselves. Comparing the readers with each other would not notice
// if both changed their wording together.
TEST(OnePassSceneReader, ReportsTheLibrarysMessages) {
    struct Case {
        std::string doc;
        const char* error;
    };
    // The third row has two faults and expects the one in the environment, although the bad entity
    // stands earlier in the text. In the fourth, the syntax error outranks the bad entity; column
    // 34 is the closing brace where the value of "x" should begin. In the last, byte 257 is the
    // first bracket past 256 levels.
    const Case cases[] = {
        {R"({"entities": [{"name": 1}]})", "[json.exception.type_error.302] type must be string, but is number"},
        {R"({"entities": [{"material": {"base_color": [1, 2]}}]})", "[json.exception.out_of_range.401] array index 2 is out of range"},
        {R"({"entities": [{"name": 1}], "environment": {"fog_density": "a"}})",
         "[json.exception.type_error.302] type must be number, but is string"},
        {R"({"entities": [{"name": 1}], "x": })",
         "[json.exception.parse_error.101] parse error at line 1, column 34: syntax error while parsing value - "
         "unexpected '}'; expected '[', '{', or a literal"},
        {std::string(300, '['), "[json.exception.parse_error.101] parse error at byte 257: nesting deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Scene::from_json(c.doc, &error));
        EXPECT_EQ(error, c.error) << c.doc;
    }
}

// A scene's document read back as the scene was (a step of a history) gives its data-defined types back as it
// describes them, with every value of theirs it holds; one read from a file keeps the registered types (the
// definitions file decides). Every reader does the same under either rule.
TEST(SceneReaderTypes, ADocumentReadBackAsTheSceneWasGivesItsTypesBack) {
    ComponentTypeDesc wide;
    wide.id = "reader.types_back";
    FieldDesc hp;
    hp.name = "hp";
    FieldDesc bonus;
    bonus.name = "bonus";
    wide.fields = {hp, bonus};
    // The registry is shared by all the readers, and the type has to be registered before
    // components of it can be added and saved below.
    ASSERT_TRUE(component_registry()->register_type(wide).ok);
    Scene scene;
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(scene.spawn("carrier", {}));
        ASSERT_TRUE(scene.add_component(ids.back(), wide.id));
        // The three entities get 2.5, 3.5 and 4.5, so a value that ended up on the wrong entity
        // would be noticed.
        ASSERT_TRUE(scene.set_field(ids.back(), wide.id, "bonus", FieldValue{2.5 + i}));
    }
    // Saved while the wide type is registered, so the document describes both fields and holds the
    // bonus values.
    const std::string doc = scene.to_json_pretty();
    ComponentTypeDesc narrow = wide;
    narrow.fields = {hp};

    struct Reader {
        const char* name;
        std::function<std::optional<Scene>(std::string_view, DocumentTypes)> read;
    };
    const Reader readers[] = {
        {"one pass",
         [](std::string_view text, DocumentTypes types) {
             // Starts as true so that the check passes only if the reader itself clears it.
             bool handed_over = true;
             auto read = detail::read_scene_one_pass(text, nullptr, &handed_over, types);
             EXPECT_FALSE(handed_over);
             return read;
         }},
        {"tree", [](std::string_view text, DocumentTypes types) { return detail::read_scene_tree(text, nullptr, types); }},
        {"public", [](std::string_view text, DocumentTypes types) { return Scene::from_json(text, nullptr, types); }},
    };
    for (const Reader& reader : readers) {
        for (const DocumentTypes types : {DocumentTypes::KeepRegistered, DocumentTypes::TakeDocument}) {
            const bool back = types == DocumentTypes::TakeDocument;
            SCOPED_TRACE(std::string(reader.name) + (back ? ", types back" : ", registered kept"));
            // Every round starts from the one-field type. A TakeDocument read puts the two-field
            // type back into the registry, and without this line the next reader's KeepRegistered
            // round would find it there.
            ASSERT_TRUE(component_registry()->register_type(narrow).ok);
            const auto read = reader.read(doc, types);
            ASSERT_TRUE(read);
            EXPECT_EQ(component_registry()->find(wide.id)->fields.size(), back ? 2u : 1u);
            for (int i = 0; i < 3; ++i) {
                const auto value = read->get_field(ids[i], wide.id, "bonus");
                // For the second entity this is 3.5 when the document's types are taken. Otherwise
                // the registered type has no bonus field, and the lookup gives nothing.
                EXPECT_EQ(value, back ? std::optional<FieldValue>(FieldValue{2.5 + i}) : std::nullopt);
            }
            // Only this rule can return the same text: with the registered type kept, the bonus
            // field and its values are gone.
            if (back) EXPECT_EQ(read->to_json_pretty(), doc);
        }
    }
}

}  // namespace
}  // namespace quor
