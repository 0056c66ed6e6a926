// Documents built the way a hostile or broken file would be: each case reads without losing the
// scene's promises (finite unit rotations, finite floats, ids that read back, bounded nesting).
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/documents.h"
#include "engine/scene/entity_json.h"
#include "engine/scene/hud_canvas.h"
#include "engine/scene/scene.h"

namespace quor {
namespace {

// Comparisons with this value are exact. It widens to double without loss, so a saturated number
// can be saved and read again unchanged.
constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Entity parse_entity(const std::string& text) { return entity_from_json(nlohmann::json::parse(text)); }

// Wraps a single 0 in the given number of levels: with brackets and levels 2 the result is [[0]].
// The loops keep the helper itself free of recursion.
std::string nested(const std::string& open, const std::string& close, int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += open;
    s += "0";
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

bool finite_unit(const Quat& q) {
    // Non-finite parts are ruled out first, so a failure does not depend on how NaN behaves in the
    // length below.
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) return false;
    // The sum is taken in double, so float rounding does not blur the comparison with 1.
    const double len = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    return std::fabs(len - 1.0) < 1e-6;
}

TEST(HostileEntityDocuments, RotationsReadAsFiniteUnitQuaternions) {
    struct Row {
        const char* rotation;
        Quat expected;
    };
    // The rows go past the range of a float and then past what can be squared in a double: 1e308
    // squared overflows, so the parts must be scaled before the length is taken. In the first row
    // 1 / 1e39 leaves 1e-39, still a representable tiny float. A length of 1e-9 counts as no
    // rotation and gives the identity, just like zero.
    const Row rows[] = {
        {"[1e39,0,0,1]", {1.0f, 0.0f, 0.0f, 1e-39f}},
        {"[0,1e20,0,1]", {0.0f, 1.0f, 0.0f, 1e-20f}},
        {"[1e308,1e308,0,0]", {0.70710677f, 0.70710677f, 0.0f, 0.0f}},
        {"[-1e300,0,0,0]", {-1.0f, 0.0f, 0.0f, 0.0f}},
        {"[0,0,0,0]", {}},
        {"[1e-9,0,0,0]", {}},
        {"[0,0,0,2]", {0, 0, 0, 1}},
        {"[0,1,0,1]", {0.0f, 0.70710677f, 0.0f, 0.70710677f}},
    };
    for (const auto& row : rows) {
        const Quat q =
            parse_entity(std::string(R"({"transform":{"rotation":)") + row.rotation + "}}").transform.rotation;
        // The exact value is checked as well as the length, since the identity would pass the
        // length test for every row.
        EXPECT_EQ(q, row.expected) << row.rotation;
        EXPECT_TRUE(finite_unit(q)) << row.rotation;
    }
}

TEST(HostileEntityDocuments, AStoredRotationReadsBackBitForBit) {
    // Normalising an already unit rotation keeps it: load, save, load gives the same floats.
    for (const char* rotation : {"[0,1,0,1]", "[0.1,0.2,0.3,0.4]", "[0.5,0.5,0.5,0.5]", "[0.3,-0.7,0.2,0.9]"}) {
        // The first read does the normalising, for example of [0.1,0.2,0.3,0.4]; the second read
        // then meets a rotation that is only as close to unit length as floats allow.
        const Entity first = parse_entity(std::string(R"({"transform":{"rotation":)") + rotation + "}}");
        const Entity second = entity_from_json(entity_to_json(first));
        EXPECT_EQ(second.transform.rotation, first.transform.rotation) << rotation;
        // Comparing the text also shows that repeated saving does not make a file drift.
        EXPECT_EQ(entity_to_json(second).dump(), entity_to_json(first).dump()) << rotation;
    }
}

TEST(HostileEntityDocuments, NumbersBeyondTheFloatRangeSaturate) {
    // 1e39 is above the largest float, about 3.4e38, and a plain conversion would not give a
    // finite value. The reader stops at the largest float of the same sign.
    const Entity e = parse_entity(R"({"transform":{"scale":[1e39,-1e39,1]},
        "material":{"base_color":[1e300,0,0,1],"metallic":1e39,"uv_scale":-1e39},
        "point_light":{"intensity":1e39,"color":[1e39,1,1]},
        "camera":{"fov_y_deg":1e39,"far_clip":-1e39}})");
    EXPECT_EQ(e.transform.scale, (Vec3{kFloatMax, -kFloatMax, 1.0f}));
    EXPECT_EQ(e.material.base_color[0], kFloatMax);
    // Inside an entity, metallic has no 0 to 1 clamp, so the saturated value stays; the material
    // document reader does clamp it.
    EXPECT_EQ(e.material.metallic, kFloatMax);
    EXPECT_EQ(e.material.uv_scale, -kFloatMax);
    EXPECT_EQ(e.point_light->intensity, kFloatMax);
    EXPECT_EQ(e.point_light->color[0], kFloatMax);
    EXPECT_EQ(e.camera->fov_y_deg, 120.0f);  // the field's clamp
    // The far plane has a lower bound of 20, which catches the huge negative number.
    EXPECT_EQ(e.camera->far_clip, 20.0f);
    // Saved and read again, the values stay.
    const Entity back = entity_from_json(entity_to_json(e));
    EXPECT_EQ(back.transform.scale, e.transform.scale);
    EXPECT_EQ(back.material.metallic, kFloatMax);
}

TEST(HostileEntityDocuments, NonFiniteFieldsAreWrittenAsTheFieldsDefault) {
    // Every float of every part NaN: the document reads back as the parts' defaults.
    Entity e;
    e.camera.emplace();
    e.point_light.emplace();
    e.physics.emplace();
    e.nav_agent.emplace();
    e.particle_emitter.emplace();
    e.audio_emitter.emplace();
    e.animator.emplace();
    // The reference is taken before any member is damaged, with the same parts present, so the two
    // documents can be compared as a whole at the end.
    const Entity defaults = entity_from_json(entity_to_json(e));
    e.transform.scale = {kNaN, kNaN, kNaN};
    // Only two components are NaN, yet the rotation as a whole returns to the identity.
    e.transform.rotation = {kNaN, 0, 0, kNaN};
    e.material.metallic = kNaN;
    e.material.uv_scale = std::numeric_limits<float>::infinity();
    e.material.base_color[1] = kNaN;
    e.camera->fov_y_deg = kNaN;
    e.camera->follow_offset.y = kNaN;
    // Negative infinity is replaced as well; it is not saved as the lowest float, as an oversized
    // number in a document would be.
    e.point_light->intensity = -std::numeric_limits<float>::infinity();
    e.point_light->color[2] = kNaN;
    e.physics->friction = kNaN;
    e.nav_agent->goal.x = std::numeric_limits<double>::quiet_NaN();
    e.particle_emitter->emit_rate = kNaN;
    e.audio_emitter->gain = kNaN;
    e.animator->blend_duration_sec = kNaN;
    const Entity back = entity_from_json(entity_to_json(e));
    EXPECT_EQ(back.camera->fov_y_deg, 60.0f);
    EXPECT_EQ(back.material.metallic, 0.1f);
    EXPECT_EQ(back.material.uv_scale, 1.0f);
    EXPECT_EQ(back.transform.scale, (Vec3{1, 1, 1}));
    EXPECT_EQ(back.transform.rotation, Quat{});
    // The goal's default is not zero, so this shows that the field's own default is used and not a
    // general 0.
    EXPECT_EQ(back.nav_agent->goal.x, 24.0);
    // Covers the fields not checked one by one above, such as friction, gain and emit_rate.
    EXPECT_EQ(entity_to_json(back).dump(), entity_to_json(defaults).dump());
}

TEST(HostileSceneDocuments, EnvironmentNumbersSaturateAndNonFiniteOnesSaveAsDefaults) {
    // The scene reader applies the same saturation to its entities and to its environment.
    const auto scene = Scene::from_json(
        R"({"entities":[{"transform":{"scale":[1e39,1,1]}}],
            "environment":{"fog_density":1e39,"sun_color":[1e39,0,-1e39],"day_cycle_speed":-1e39}})");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->entities[0].transform.scale.x, kFloatMax);
    // Fog density has no upper clamp of its own, so the largest float remains.
    EXPECT_EQ(scene->environment.fog_density, kFloatMax);
    EXPECT_EQ(scene->environment.sun_color, (Vec3{kFloatMax, 0.0f, -kFloatMax}));
    // A second trip shows that the extreme values are themselves writable and readable.
    const auto again = Scene::from_json(scene->to_json_pretty());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->entities[0].transform.scale.x, kFloatMax);
    EXPECT_EQ(again->environment.fog_density, kFloatMax);
    EXPECT_EQ(again->environment.day_cycle_speed, -kFloatMax);

    struct Row {
        const char* name;
        // A pointer to member lets one loop damage and check a different field for each row; the
        // name is only there for the failure message.
        float EnvironmentSettings::*field;
        float expected;
    };
    const Row rows[] = {
        {"sun_intensity", &EnvironmentSettings::sun_intensity, 2.6f},
        {"time_of_day_hours", &EnvironmentSettings::time_of_day_hours, 15.25f},
        {"fog_density", &EnvironmentSettings::fog_density, 0.0012f},
        {"sun_azimuth_deg", &EnvironmentSettings::sun_azimuth_deg, 32.0f},
    };
    for (const auto& row : rows) {
        // A new scene for each row keeps the NaN of one field from hiding the result of another.
        Scene s;
        s.environment.*row.field = kNaN;
        const auto back = Scene::from_json(s.to_json_pretty());
        ASSERT_TRUE(back) << row.name;
        EXPECT_EQ(back->environment.*row.field, row.expected) << row.name;
    }
}

TEST(HostileSceneDocuments, DeepNestingIsRefusedWithAReason) {
    struct Row {
        const char* what;
        std::string text;
    };
    // The depth is far beyond the limit, enough that walking the value recursively could exhaust
    // the stack. The refusal therefore has to come while the text is being read.
    const std::string deep_object = nested(R"({"a":)", "}", 100000);
    const std::string deep_array = nested("[", "]", 100000);
    // The rows place the nesting in different sections, as the limit covers the whole document. In
    // the last one the outer object adds a level to the 256 arrays, which makes 257.
    const Row rows[] = {
        {"blueprint", R"({"blueprint":)" + deep_object + "}"},
        {"hud_canvas", R"({"hud_canvas":)" + deep_object + "}"},
        {"entity components", R"({"entities":[{"components":)" + deep_array + "}]}"},
        {"just past the limit", R"({"blueprint":)" + nested("[", "]", 256) + "}"},
    };
    for (const auto& row : rows) {
        std::string error;
        EXPECT_FALSE(Scene::from_json(row.text, &error)) << row.what;
        // The reason is checked too, because these texts could also be refused for an unrelated
        // fault, such as a section of the wrong type.
        EXPECT_NE(error.find("nesting deeper than 256 levels"), std::string::npos) << row.what << ": " << error;
    }
    // 256 levels in all are still read.
    EXPECT_TRUE(Scene::from_json(R"({"blueprint":)" + nested(R"({"a":)", "}", 254) + "}"));

    std::string error;
    // The other document readers have to hold the same limit, each with its own entry point.
    EXPECT_FALSE(PrefabAsset::from_json(R"({"entity":{},"components":)" + deep_array + "}", &error));
    EXPECT_NE(error.find("nesting deeper"), std::string::npos) << error;
    EXPECT_FALSE(MaterialAsset::from_json(R"({"material":)" + deep_object + "}", &error));
    EXPECT_NE(error.find("nesting deeper"), std::string::npos) << error;
    EXPECT_FALSE(HudCanvasLayout::from_json(R"({"widgets":)" + deep_array + "}"));
    Scene scene;
    // A paste has no error text to return, so the empty id list is the only sign of refusal.
    EXPECT_TRUE(scene.paste_entities_clipboard(R"({"format":"QUORCLIP1","entities":)" + deep_array + "}", {})
                    .empty());
}

TEST(HostileSceneDocuments, ARefusedPasteLeavesTheSceneAsItWas) {
    Scene scene;
    scene.spawn("kept", {});
    // The whole saved text serves as the snapshot, which covers every saved part of the scene and
    // not only the entity list.
    const std::string before = scene.to_json_pretty();
    const std::uint64_t next_before = scene.next_id;
    // The faulty entry comes last in both texts, after one or two good ones, so entities already
    // built have to be taken back.
    for (const char* text : {R"({"format":"QUORCLIP1","entities":[{"name":"a"},{"name":5}]})",
                             R"({"format":"QUORCLIP1","entities":[{"name":"a"},{"name":"b"},{"visible":3}]})"}) {
        EXPECT_TRUE(scene.paste_entities_clipboard(text, {}).empty()) << text;
        EXPECT_EQ(scene.next_id, next_before) << text;
        EXPECT_EQ(scene.entities.size(), 1u) << text;
        EXPECT_EQ(scene.to_json_pretty(), before) << text;
    }
    // The next spawn gets the very id that was due before the refused pastes, so they left no gap.
    EXPECT_EQ(scene.spawn("next", {}), next_before);
}

TEST(HostileSceneDocuments, IdsHandedOutAlwaysReadBack) {
    constexpr std::uint64_t kTop = kMaxDocumentEntityId - 1;  // 2^53 - 1, the largest id a document keeps
    // The first entity already holds the largest id a document keeps, so counting on from the
    // highest id in use is impossible.
    const auto loaded = Scene::from_json(
        R"({"entities":[{"id":9007199254740991,"name":"top"},{"id":1,"name":"one"},{"name":"no id"}]})");
    ASSERT_TRUE(loaded);
    Scene scene = *loaded;
    EXPECT_EQ(scene.entities[0].id, kTop);
    // The entity without an id could not go above the top: it took the lowest free id.
    EXPECT_EQ(scene.entities[2].id, 2u);
    // With 1, 2 and the top id taken, the lowest free ids are 3 and then 4.
    const auto child = scene.spawn("child", {});
    const auto parent = scene.spawn("parent", {});
    // An id equal to this limit would be read back as 0 and the entity's links would be lost.
    EXPECT_LT(child, kMaxDocumentEntityId);
    EXPECT_LT(parent, kMaxDocumentEntityId);
    EXPECT_EQ(child, 3u);
    EXPECT_EQ(parent, 4u);
    // The parent has the higher id and comes later in the list, so the link must not depend on
    // parents being read before their children.
    ASSERT_TRUE(scene.set_parent(child, parent));
    const auto back = Scene::from_json(scene.to_json_pretty());
    ASSERT_TRUE(back);
    ASSERT_NE(back->get(child), nullptr);
    EXPECT_EQ(back->get(child)->parent, std::optional<std::uint64_t>(parent));
    EXPECT_EQ(back->entities.size(), scene.entities.size());
    // A counter set by hand past the top restarts below it, skipping ids in use.
    scene.next_id = std::numeric_limits<std::uint64_t>::max();
    // Ids 1 to 4 are in use by now, so the search from the bottom arrives at 5.
    EXPECT_EQ(scene.spawn("again", {}), 5u);
}

TEST(HostileHudDocuments, NumbersSaturateAndNonFiniteOnesSaveAsDefaults) {
    // Colours are only held to the float range, while value and width have clamps of their own, 1
    // and 960.
    const auto layout = HudCanvasLayout::from_json(
        R"({"widgets":[{"id":1,"bg_color":[1e39,-1e39,0,1],"value":1e39,"width_px":1e39}]})");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->widgets[0].bg_color[0], kFloatMax);
    EXPECT_EQ(layout->widgets[0].bg_color[1], -kFloatMax);
    EXPECT_EQ(layout->widgets[0].value, 1.0f);
    EXPECT_EQ(layout->widgets[0].width_px, 960.0f);

    HudCanvasLayout hud;
    // The widget starts with valid numbers, which are overwritten below after it has been added.
    hud.add_widget(HudWidgetKind::Bar, "bar", "", 0.1f, 0.1f, 100, 20);
    hud.widgets[0].value = kNaN;
    hud.widgets[0].width_px = kNaN;
    hud.widgets[0].norm_x = std::numeric_limits<float>::infinity();
    hud.widgets[0].accent_color[0] = kNaN;
    const auto back = HudCanvasLayout::from_json(hud.to_json_pretty());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->widgets[0].value, 0.75f);
    // The default of the field returns, not the 100 passed to add_widget: the NaN has already
    // replaced that number when the text is written.
    EXPECT_EQ(back->widgets[0].width_px, 160.0f);
    EXPECT_EQ(back->widgets[0].norm_x, 0.05f);
    EXPECT_EQ(back->widgets[0].accent_color[0], HudWidget{}.accent_color[0]);
}

TEST(HostileMaterialDocuments, NumbersSaturateAndNonFiniteOnesSaveAsDefaults) {
    const auto parse_entity = MaterialAsset::from_json(R"({"material":{"base_color":[1e39,0,0,1],"metallic":-1e39}})");
    ASSERT_TRUE(parse_entity);
    EXPECT_EQ(parse_entity->material.base_color[0], kFloatMax);
    // Saturation and the clamp work together: -1e39 ends at the lower bound 0. The colour above
    // has no such bound and keeps the largest float.
    EXPECT_EQ(parse_entity->material.metallic, 0.0f);

    MaterialAsset m;
    m.material.metallic = kNaN;
    m.material.uv_scale = kNaN;
    // Infinity would be a candidate for the upper clamp, but the default 0.55 comes back, so the
    // replacement happens before any range is applied.
    m.material.roughness = std::numeric_limits<float>::infinity();
    m.material.emissive[0] = kNaN;
    // The read must succeed at all: JSON has no notation for NaN or infinity, so the writer has to
    // put ordinary numbers in their place.
    const auto back = MaterialAsset::from_json(m.to_json_pretty());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->material.metallic, 0.1f);
    EXPECT_EQ(back->material.uv_scale, 1.0f);
    EXPECT_EQ(back->material.roughness, 0.55f);
    EXPECT_EQ(back->material.emissive[0], MaterialPbr{}.emissive[0]);
}

}  // namespace
}  // namespace quor
