#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "jov/workspace/jov_workspace.h"

namespace quor::jov {
namespace {

using G = GraphicsProfileSnapshot;

TEST(GraphicsProfile, ProfileIsReadBeforeItsValues) {
    struct Case {
        std::string group;
        std::function<G()> expected;
    };
    const Case cases[] = {
        {R"({"profile":"low"})", [] { return G::preset_by_name("low"); }},
        {R"({"maxFps":90,"fxaaEnabled":true,"profile":"low"})",
         [] {
             G g = G::preset_by_name("low");
             g.fxaa_enabled = true;
             g.max_fps = 90;
             return g;
         }},
        {R"({"profile":"broadcast2027","sharpening":0.5})",
         [] {
             G g = G::preset_by_name("ultra");
             g.sharpening = 0.5f;
             return g;
         }},
        {R"({"profile":"Low"})", [] { return G::preset_by_name("ultra"); }},
        {R"({"profile":"custom"})", [] {
             G g;
             g.profile = "custom";
             return g;
         }},
        {R"({"maxFps":75})", [] { G g = G::preset_by_name("ultra"); g.max_fps = 120; return g; }},
        {R"({"maxFps":0})", [] { G g = G::preset_by_name("ultra"); g.max_fps = 0; return g; }},
        {R"({"maxFps":60.0})", [] { return G::preset_by_name("ultra"); }},
        {R"({"maxFps":-30})", [] { return G::preset_by_name("ultra"); }},
        {R"({"shadowMapSize":3000})", [] { G g = G::preset_by_name("ultra"); g.shadow_map_size = 2048; return g; }},
        {R"({"shadowMapSize":1024})", [] { G g = G::preset_by_name("ultra"); g.shadow_map_size = 1024; return g; }},
        {R"({"shadowQuality":"hard"})", [] { return G::preset_by_name("ultra"); }},
        {R"({"shadowQuality":"basic"})", [] { G g = G::preset_by_name("ultra"); g.shadow_quality = "basic"; return g; }},
        {R"({"sharpening":1.7,"grassFeel":-0.2})",
         [] { G g = G::preset_by_name("ultra"); g.sharpening = 1.0f; g.grass_feel = 0.0f; return g; }},
        {R"({"renderStyle":"classic","crowdV2":1,"stadiumHdTextures":false})",
         [] { G g = G::preset_by_name("ultra"); g.render_style = "classic"; g.stadium_hd_textures = false; return g; }},
    };
    for (const Case& c : cases) {
        JovProjectWorkspace w;
        w.graphics_profile = G::preset_by_name("ultra");
        ASSERT_TRUE(w.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1","graphicsProfile":)" + c.group + "}")) << c.group;
        EXPECT_EQ(w.graphics_profile, c.expected()) << c.group;
    }
}

TEST(GraphicsProfile, PresetsAndValidators) {
    EXPECT_EQ(G::preset_by_name("broadcast120"), G{});
    EXPECT_EQ(G::preset_by_name("anything"), G{});
    EXPECT_FALSE(G::is_valid_profile("Low"));
    EXPECT_TRUE(G::is_valid_profile("broadcast120"));
    EXPECT_FALSE(G::is_valid_render_style("broadcast120"));
    const G low = G::preset_by_name("low");
    EXPECT_EQ(low.render_style, "classic");
    EXPECT_EQ(low.shadow_map_size, 512u);
    EXPECT_FALSE(low.crowd_v2);
    EXPECT_TRUE(low.secondary_articulation);
    EXPECT_EQ(G::preset_by_name("ultra").grass_feel, 1.0f);
    EXPECT_EQ(G::preset_by_name("normal").sharpening, 0.28f);
    EXPECT_EQ(G::preset_by_name("high").grass_feel, 0.88f);
}

}  // namespace
}  // namespace quor::jov
