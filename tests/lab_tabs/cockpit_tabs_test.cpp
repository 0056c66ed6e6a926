// The cockpit core tabs' rules: the graphics payload and its page script, the frame-cap items, the layer health
// checks, the last build line, the venue rule and the articulation rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/lab_tabs/cockpit_tabs.h"
#include "engine/project/build_runner.h"
#include "engine/render/render_settings.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

/// What the page does with a studio script's argument: undo the single-quote escaping, then parse.
std::string page_unescape(std::string_view escaped) {
    std::string out;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\' || i + 1 == escaped.size()) {
            out += escaped[i];
            continue;
        }
        const char next = escaped[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

TEST(CockpitTabs, TheGraphicsPayloadIsCompactSortedAndWidened) {
    jov::GraphicsProfileSnapshot g = jov::GraphicsProfileSnapshot::preset_by_name("broadcast120");
    g.sharpening = 0.35f;
    const std::string payload = graphics_profile_payload(g);
    const auto doc = nlohmann::json::parse(payload);
    std::vector<std::string> keys;
    for (const auto& [k, v] : doc.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"crowdV2", "fxaaEnabled", "grassFeel", "maxFps", "profile",
                                               "renderStyle", "secondaryArticulation", "shadowMapSize",
                                               "shadowQuality", "sharpening", "stadiumHdTextures"}));
    EXPECT_NE(payload.find("\"sharpening\":0.3499999940395355"), std::string::npos) << payload;
    EXPECT_EQ(payload.find(' '), std::string::npos);
    EXPECT_TRUE(doc["maxFps"].is_number_integer());
    EXPECT_TRUE(doc["crowdV2"].is_boolean());
}

TEST(CockpitTabs, AProfileTextWithQuotesReachesThePageIntact) {
    jov::GraphicsProfileSnapshot g;
    g.profile = "it's \"high\"\\ \n\r é";
    const std::string payload = graphics_profile_payload(g);
    const std::string script = lab::studio_control_script("apply_graphics_profile", payload);
    const std::string head =
        "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute("
        "'apply_graphics_profile', JSON.parse('";
    ASSERT_EQ(script.rfind(head, 0), 0u);
    ASSERT_EQ(script.substr(script.size() - 4), "'));");
    const std::string inside = script.substr(head.size(), script.size() - head.size() - 4);
    // No unescaped single quote can end the script's string early.
    for (std::size_t i = 0; i < inside.size(); ++i)
        if (inside[i] == '\'') EXPECT_EQ(inside[i - 1], '\\') << i;
    EXPECT_EQ(page_unescape(inside), payload);
    EXPECT_EQ(nlohmann::json::parse(page_unescape(inside))["profile"], g.profile);

    const std::pair<std::string, std::string> rows[] = {
        {"", ""}, {"a'b", "a\\'b"}, {"a\"b", "a\\\"b"}, {"a\\b", "a\\\\b"}, {"a\nb\rc", "a\\nb\\rc"}, {"é€", "é€"}};
    for (const auto& [in, out] : rows) EXPECT_EQ(lab::escape_single_quoted(in), out);
}

TEST(CockpitTabs, FrameCapItems) {
    const std::pair<std::uint32_t, std::size_t> rows[] = {{0, 0}, {30, 1}, {60, 2}, {90, 3}, {120, 4}, {144, 4}, {45, 4}};
    for (const auto& [fps, item] : rows) EXPECT_EQ(fps_cap_item(fps), item) << fps;
}

TEST(CockpitTabs, LayerHealthChecksNeverThrow) {
    const LayerHealth none = layer_health("");
    EXPECT_FALSE(none.client_page || none.engine_module || none.plugin_manifest || none.native_build);

    const fs::path root = testing::test_home() / "cockpit-health";
    fs::remove_all(root);
    fs::create_directories(root / "client" / "dist");
    fs::create_directories(root / "assets" / "public" / "engine");
    fs::create_directories(root / "plugins");
    fs::create_directories(root / "build");
    std::ofstream(root / "client" / "dist" / "index.html") << "<html></html>";
    std::ofstream(root / "plugins" / "quor-jov.quorplugin.json") << "{}";
    {
        std::ofstream wasm(root / "assets" / "public" / "engine" / std::string(kEngineModuleFile), std::ios::binary);
        wasm << std::string(2 * 1048576 + 524288, '\0');
    }
    const LayerHealth all = layer_health(root.string());
    EXPECT_TRUE(all.client_page && all.engine_module && all.plugin_manifest && all.native_build);
    EXPECT_DOUBLE_EQ(all.engine_module_mib, 2.5);

    // A root that is a file: every check meets a file-system error and counts as false.
    const fs::path file = root / "client" / "dist" / "index.html";
    const LayerHealth broken = layer_health(file.string());
    EXPECT_FALSE(broken.client_page || broken.engine_module || broken.plugin_manifest || broken.native_build);
    fs::remove_all(root);
}

TEST(CockpitTabs, TheLastBuildLineShowsItsOutcome) {
    ProjectBuildCompletion build;
    build.kind = ProjectBuildKind::NativeCmake;
    build.exit_code = 2;
    build.elapsed_sec = 3.4;
    const std::string label = project_build_kind_label(ProjectBuildKind::NativeCmake, false);
    EXPECT_EQ(last_build_line(build, false),
              (lab::StatusLine{"✗ " + label + " (exit 2 · 3.4s)", {1.0f, 0.42f, 0.42f, 1.0f}}));
    build.exit_code = 0;
    EXPECT_EQ(last_build_line(build, false),
              (lab::StatusLine{"✓ " + label + " (exit 0 · 3.4s)", {0.34f, 0.96f, 0.66f, 1.0f}}));
}

TEST(CockpitTabs, OnlyTheTurfCourtCountsAsTurf) {
    const std::pair<const char*, bool> rows[] = {{"turf-court", true}, {"stadium", false}, {"Turf-Court", false}, {"", false}};
    for (const auto& [venue, turf] : rows) {
        jov::VenueMatchPresetSnapshot v;
        v.venue = venue;
        EXPECT_EQ(venue_is_turf(v), turf) << venue;
    }
}

TEST(CockpitTabs, TheArticulationRuleOverwritesTheIntensity) {
    EditorState state;
    struct Row {
        bool plugin;
        bool profile_switch;
        bool enabled;
        float intensity;
    };
    const Row rows[] = {{true, true, true, 1.0f}, {true, false, false, 1.0f}, {false, true, false, 0.0f}};
    for (const Row& row : rows) {
        ASSERT_TRUE(state.plugins.manager.set_enabled(kArticulationPluginId, row.plugin));
        state.features.jov_workspace.graphics_profile.secondary_articulation = row.profile_switch;
        RenderSettings settings;
        settings.articulation_intensity = 1.4f;  // the rig slider's value lasts until the next call
        apply_articulation_rule(state, &settings);
        EXPECT_EQ(settings.articulation_enabled, row.enabled);
        EXPECT_EQ(settings.articulation_intensity, row.intensity);
    }
    apply_articulation_rule(state, nullptr);  // nothing to change
}

}  // namespace
}  // namespace quor::editor
