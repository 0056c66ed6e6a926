/*
 * Runs the template audits, the scene comparison and the project inspection in process, capturing
 * what each prints in string streams. The audit helpers pair the exit code with the raw text and
 * the parsed JSON, so a test can hold one against the other. Verdicts that no built-in template
 * gives are provoked with scenes built by hand and passed straight to the print functions. The
 * inspection test works on a real folder under the system's temporary directory and removes it at
 * the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/scene.h"
#include "runtime/cli/ci_scene_audits.h"
#include "runtime/cli/runtime_program.h"
#include "runtime/cli/template_modes.h"

namespace quor::runtime {
namespace {

struct Printed {
    int exit_code = -1;
    std::string out;
    nlohmann::json doc;
};

// Parses with exceptions turned off, so malformed output gives a discarded document instead of a
// throw. A test that reads fields must therefore check is_discarded() first.
Printed audit_template(std::string_view slug) {
    std::ostringstream out;
    Printed p;
    p.exit_code = run_ci_template_audit(slug, out);
    p.out = out.str();
    p.doc = nlohmann::json::parse(p.out, nullptr, false);
    return p;
}

// Passes the bias on unchanged, so any limit seen in the output was applied by the audit itself.
Printed audit_budget(std::string_view slug, float bias) {
    std::ostringstream out;
    Printed p;
    p.exit_code = run_ci_budget_audit(slug, bias, out);
    p.out = out.str();
    p.doc = nlohmann::json::parse(p.out, nullptr, false);
    return p;
}

TEST(TemplateModes, HealthAuditExitCodeFollowsTheScoreOfEveryTemplate) {
    for (const char* slug : {"openworld", "drift", "stadium", "halisaha", "facility", "character", "sandbox"}) {
        const auto p = audit_template(slug);
        ASSERT_FALSE(p.doc.is_discarded()) << slug;
        EXPECT_EQ(p.out.back(), '\n');
        EXPECT_EQ(p.doc["format"], "QUORAUDIT1");
        EXPECT_EQ(p.doc["engine"], "QuorGameStudio v4.92.5");
        EXPECT_EQ(p.doc["template"], slug);
        // The expected code is worked out from the printed score, so no template's score is fixed
        // here. The limit is strict: 59 is unhealthy, 60 exits with 0.
        EXPECT_EQ(p.exit_code, p.doc["health_score"].get<int>() < 60 ? kExitSceneUnhealthy : 0) << slug;
    }
}

TEST(TemplateModes, AnUnknownSlugAuditsTheCityUnderItsOwnName) {
    const auto city = audit_template("openworld");
    // The quotes and the backslash must be escaped when the slug is printed; printed raw, they
    // would end the JSON string early and the parse would fail.
    const auto odd = audit_template("nowhere \"x\"\\");
    ASSERT_FALSE(odd.doc.is_discarded()) << odd.out;
    EXPECT_EQ(odd.doc["template"], "nowhere \"x\"\\");
    auto a = city.doc;
    auto b = odd.doc;
    // The slug is the one field allowed to differ. With it removed from both documents, everything
    // else must match the openworld audit exactly.
    a.erase("template");
    b.erase("template");
    EXPECT_EQ(a, b);
    EXPECT_EQ(odd.exit_code, city.exit_code);
}

TEST(TemplateModes, BudgetAuditHoldsTheBiasAndFailsOnlyWithoutMeshes) {
    const struct {
        float bias;
        const char* printed;
    } biases[] = {{5.0f, "2.20"}, {0.1f, "0.40"}, {1.0f, "1.00"}};
    for (const auto& b : biases) {
        const auto p = audit_budget("stadium", b.bias);
        ASSERT_FALSE(p.doc.is_discarded());
        // Searches the raw text because a parsed number loses its format: 2.20 and 2.2 would
        // compare equal. This also fixes the two decimals, the indent and the comma after the
        // value.
        EXPECT_NE(p.out.find(std::string("\n  \"lod_bias\": ") + b.printed + ",\n"), std::string::npos) << b.printed;
    }
    for (const char* slug : {"openworld", "drift", "stadium", "halisaha", "facility", "character", "sandbox"}) {
        const auto p = audit_budget(slug, 1.0f);
        ASSERT_FALSE(p.doc.is_discarded()) << slug;
        EXPECT_EQ(p.doc["format"], "QUORBUDGET1");
        EXPECT_EQ(p.doc["template"], slug);
        EXPECT_EQ(p.exit_code, p.doc["total_mesh_entities"].get<int>() == 0 ? kExitNoMeshEntity : 0) << slug;
    }
}

TEST(TemplateModes, EveryTemplateIsHealthyAndHasMeshes) {
    // The built-in templates pass both audits; the failing verdicts need a scene of their own (below).
    for (const char* slug : {"openworld", "drift", "stadium", "halisaha", "facility", "character", "sandbox"}) {
        EXPECT_EQ(audit_template(slug).exit_code, 0) << slug;
        EXPECT_EQ(audit_budget(slug, 1.0f).exit_code, 0) << slug;
    }
}

TEST(TemplateModes, AnUnhealthySceneExitsTenAndAMeshlessSceneExitsEleven) {
    Scene broken;
    broken.name = "Broken";
    // Each of the three entities carries both faults, a mesh asset that cannot be found and a
    // parent that does not exist, so both counters must reach 3.
    for (int i = 0; i < 3; ++i) {
        MeshRef mesh;
        mesh.kind = MeshKind::Imported;
        mesh.asset_id = "missing_" + std::to_string(i);
        const auto id = broken.spawn_mesh("m" + std::to_string(i), Transform64{}, mesh, MaterialPbr{});
        broken.get(id)->parent = 9000 + i;  // a parent that is not in the scene
    }
    std::ostringstream health;
    EXPECT_EQ(print_scene_health_audit("broken", broken, health), kExitSceneUnhealthy);
    // Parsed with exceptions on, so malformed output throws and fails the test without a separate
    // check.
    const auto doc = nlohmann::json::parse(health.str());
    EXPECT_EQ(doc["health_score"], 35);  // 100 - 40 (missing meshes) - 25 (orphan parents)
    EXPECT_EQ(doc["missing_mesh_refs"], 3);
    EXPECT_EQ(doc["orphan_parents"], 3);
    EXPECT_EQ(doc["scene"], "Broken");

    Scene empty;
    empty.name = "Empty";
    // The scene holds an entity, only none with a mesh, so the budget verdict must come from the
    // mesh count and not from the entity count.
    empty.spawn("marker", Transform64{});
    std::ostringstream budget;
    EXPECT_EQ(print_render_budget_audit("empty", empty, DVec3{}, 1.0f, budget), kExitNoMeshEntity);
    const auto b = nlohmann::json::parse(budget.str());
    EXPECT_EQ(b["total_mesh_entities"], 0);
    EXPECT_EQ(b["template"], "empty");
    std::ostringstream healthy;
    // The same scene passes the health audit: having no meshes fails the budget audit alone.
    EXPECT_EQ(print_scene_health_audit("empty", empty, healthy), 0);
}

TEST(TemplateModes, TemplateComparisonPrintsTheDiffOfTwoBuiltScenes) {
    std::ostringstream same;
    EXPECT_EQ(run_template_diff("stadium", "jov2027", same), 0);
    const auto doc = nlohmann::json::parse(same.str(), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << same.str();
    EXPECT_EQ(same.str().back(), '\n');
    EXPECT_EQ(doc["format"], "QUORDIFF1");
    // Both slugs build the stadium from nothing: the same ids at the same places.
    EXPECT_EQ(doc["has_changes"], false);

    std::ostringstream other;
    // A difference is not a failure. The exit code stays 0 and only has_changes tells the two
    // outcomes apart.
    EXPECT_EQ(run_template_diff("stadium", "sandbox", other), 0);
    const auto diff = nlohmann::json::parse(other.str(), nullptr, false);
    ASSERT_FALSE(diff.is_discarded());
    EXPECT_EQ(diff["has_changes"], true);
}

TEST(TemplateModes, ProjectInspectionPrintsTheIndexOrRejectsAMissingFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The remove_all that follows clears anything left under the same name by an earlier run.
    const fs::path dir = fs::temp_directory_path() / ("quor_inspect_project_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "src");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the inspection reads the folder.
    std::ofstream(dir / "src" / "main.ts") << "export {};\n";

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_project_inspection(dir.string(), out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(nlohmann::json::accept(out.str())) << out.str();
    EXPECT_NE(out.str().find("QUORPROJ_INDEX1"), std::string::npos);
    EXPECT_EQ(out.str().back(), '\n');

    const std::string missing = (dir / "no \"such\" folder").string();
    std::ostringstream out2;
    std::ostringstream err2;
    EXPECT_EQ(run_project_inspection(missing, out2, err2), kExitProjectNotFound);
    // Failures go to the error stream only. The later failing runs write to the same out2, so it
    // has to stay empty across them.
    EXPECT_EQ(out2.str(), "");
    EXPECT_EQ(err2.str(), "Project path not found or unreadable: " + echoed_path(missing) + ": No such file or directory\n");

    // A file is no project folder, whatever the index would make of it.
    const fs::path file = dir / "file.txt";
    std::ofstream(file) << "x";
    std::ostringstream err4;
    EXPECT_EQ(run_project_inspection(file.string(), out2, err4), kExitProjectNotFound);
    EXPECT_EQ(err4.str(), "Project path not found or unreadable: " + echoed_path(file.string()) + ": Not a directory\n");
    EXPECT_EQ(out2.str(), "");

    // A control byte in the folder name never splits the message.
    std::ostringstream err3;
    // The newline is echoed as a question mark, so the expected text is built from "a?b" and the
    // message stays on one line.
    EXPECT_EQ(run_project_inspection((dir / "a\nb").string(), out2, err3), kExitProjectNotFound);
    EXPECT_EQ(err3.str(),
              "Project path not found or unreadable: " + echoed_path((dir / "a?b").string()) + ": No such file or directory\n");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace quor::runtime
