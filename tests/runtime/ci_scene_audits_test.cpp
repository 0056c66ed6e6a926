/*
 * Checks the two scene audits meant for automated runs, scene health and render budget, from the
 * template slug to the exit code. Reports are filled by hand or produced by run_budget_audit, then
 * go separately to a document function, which makes the JSON text, and to an exit code function,
 * which judges them. Whole documents are compared with golden files byte for byte, so a changed
 * member order or number format fails here. Other tests parse the JSON or search it for a single
 * member.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "runtime/cli/ci_scene_audits.h"
#include "quor_source_dir.h"

namespace quor::runtime {
namespace {

std::string golden(const char* name) {
    // Binary mode keeps line ends as they are stored, since the result is compared exactly. If the
    // file cannot be opened the text is empty and the check below names it.
    std::ifstream f(std::string(QUOR_SOURCE_DIR) + "/tests/runtime/golden/" + name, std::ios::binary);
    EXPECT_TRUE(f.good()) << name;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(CiSceneAudits, TemplateSlugsMatchExactlyAndFallBackToTheCity) {
    const struct {
        const char* slug;
        int expected;
    } cases[] = {{"jov2027", 2}, {"stadium", 2}, {"halisaha", 3}, {"turf", 3},    {"facility", 4},
                 {"campus", 4},  {"drift", 1},   {"character", 5}, {"sandbox", 6}, {"openworld", 0},
                 {"Stadium", 0}, {"", 0},        {"nowhere", 0}};
    // Index 0 is both the city's own and the fallback, so "Stadium" with a capital, an empty slug
    // and an unknown one all give the same result as "openworld".
    for (const auto& c : cases) EXPECT_EQ(template_index_from_slug(c.slug), c.expected) << c.slug;
}

TEST(CiSceneAudits, LodBiasIsHeldAndNonFiniteTakesTheDefault) {
    RenderBudgetReport report;
    const struct {
        float bias;
        const char* printed;
    } cases[] = {{5.0f, "2.20"},
                 {0.1f, "0.40"},
                 {1.0f, "1.00"},
                 {1.256f, "1.26"},
                 {std::numeric_limits<float>::quiet_NaN(), "1.00"},
                 {std::numeric_limits<float>::infinity(), "1.00"}};
    // Finite values are held to 0.40 through 2.20, so 5.0 prints as 2.20. Infinity is not held to
    // the upper end but replaced by 1.00, as NaN is.
    for (const auto& c : cases) {
        const auto doc = render_budget_audit_document("stadium", "Scene", c.bias, report);
        EXPECT_NE(doc.find(std::string("\n  \"lod_bias\": ") + c.printed + ",\n"), std::string::npos) << c.printed;
    }
}

TEST(CiSceneAudits, HealthDocumentHasItsMembersInOrderAndFailsBelowSixty) {
    SceneAuditReport report;
    report.health_score = 59;
    report.entities = 12;
    report.instanced = 3;
    report.dynamic_lights = 2;
    report.physics_bodies = 4;
    report.missing_mesh_refs = 1;
    report.orphan_parents = 5;
    EXPECT_EQ(scene_health_audit_document("stadium", "JOV 2027 Stadium", report), golden("health_audit.json"));
    EXPECT_EQ(scene_health_exit_code(report), kExitSceneUnhealthy);
    // The limit itself passes: 59 gives the failure code and 60 gives 0, while the missing mesh
    // and orphan parents stay in the report and do not change the exit code.
    report.health_score = 60;
    EXPECT_EQ(scene_health_exit_code(report), 0);
}

TEST(CiSceneAudits, TextFromTheCommandLineIsEscaped) {
    // Pasted in unescaped, the first quote would end the template string and the rest would read
    // as a forged health_score member. The member counts below catch anything added.
    const std::string slug = "x\", \"health_score\": 100, \"y\\";
    const auto doc = nlohmann::json::parse(scene_health_audit_document(slug, "A \"quoted\" scene", SceneAuditReport{}));
    EXPECT_EQ(doc["template"], slug);
    EXPECT_EQ(doc["scene"], "A \"quoted\" scene");
    EXPECT_EQ(doc.size(), 11u);
    const auto budget = nlohmann::json::parse(render_budget_audit_document(slug, "s", 1.0f, RenderBudgetReport{}));
    EXPECT_EQ(budget["template"], slug);
    EXPECT_EQ(budget.size(), 17u);
}

TEST(CiSceneAudits, BudgetOfASceneWithoutMeshesIsPrintedAndFailsWithEleven) {
    const Scene empty("Blank Sandbox");
    const auto report = run_budget_audit(empty, DVec3{}, 1.0f);
    EXPECT_EQ(report.total_mesh_entities, 0u);
    EXPECT_EQ(render_budget_exit_code(report), kExitNoMeshEntity);
    // The bias printed is the argument given here, not the 1.0 the audit ran with; the report does
    // not carry it into the document.
    EXPECT_EQ(render_budget_audit_document("sandbox", empty.name, 5.0f, report), golden("budget_audit_empty.json"));
}

TEST(CiSceneAudits, BudgetOfASceneWithAMeshPasses) {
    Scene scene("One Box");
    const auto id = scene.spawn("Box", Transform64{});
    scene.get(id)->mesh = MeshRef{};
    const auto report = run_budget_audit(scene, DVec3{}, 1.0f);
    EXPECT_EQ(report.total_mesh_entities, 1u);
    // Only the sum is fixed, so the test holds whether the box falls inside the view or is culled.
    EXPECT_EQ(report.visible_entities + report.culled_entities, 1u);
    EXPECT_EQ(render_budget_exit_code(report), 0);
}

TEST(CiSceneAudits, BudgetCameraIsTheFixedAuditView) {
    // The comparisons are exact, so even a small change to one of these values fails; counts of
    // visible entities can be compared between runs only while the view stays put.
    const auto c = budget_audit_camera();
    EXPECT_EQ(c.target.x, 0.0);
    EXPECT_EQ(c.target.y, 2.0);
    EXPECT_EQ(c.distance, 68.0f);
    EXPECT_EQ(c.yaw, 0.55f);
    EXPECT_EQ(c.pitch, 0.42f);
    EXPECT_EQ(c.fov_deg, 45.0f);
    EXPECT_EQ(c.near_clip, 0.25f);
    EXPECT_EQ(c.far_clip, 2200.0f);
    EXPECT_EQ(c.trauma, 0.0f);
}

}  // namespace
}  // namespace quor::runtime
