// Post settings that change the picture only while they are on.
#include "tests/platform/webgpu/renderer/renderer_test_util.h"

namespace quor::test {
namespace {

class RendererPost : public RendererTest {
protected:
    static ViewportCamera camera_at(DVec3 target, float distance) {
        ViewportCamera c;
        c.target = target;
        c.distance = distance;
        c.yaw = 0.4f;
        c.pitch = 0.25f;
        return c;
    }
    /// A near box at the camera's target and a row of far boxes whose edges stand against the sky.
    static Scene boxes() {
        Scene scene;
        scene.environment.time_of_day_hours = 12.0f;
        scene.environment.fog_density = 0.0f;
        MaterialPbr white;
        white.base_color = {0.9f, 0.9f, 0.9f, 1.0f};
        MaterialPbr dark;
        dark.base_color = {0.05f, 0.05f, 0.05f, 1.0f};
        add_mesh(scene, MeshKind::Cube, {0, 0, 0}, {1, 1, 1}, white, "Near");
        for (int i = -4; i <= 4; ++i) {
            add_mesh(scene, MeshKind::Cube, {i * 9.0, 4, -70}, {4, 8, 4}, i % 2 == 0 ? dark : white, "Far");
        }
        return scene;
    }
    static std::unique_ptr<WgpuRenderer> quiet_renderer() {
        auto r = make_renderer(96, 96);
        r->film_grain = 0.0f;
        r->vignette = 0.0f;
        r->chromatic_aberration = 0.0f;
        return r;
    }
    /// Sum of absolute channel differences inside a rectangle.
    static long difference(const Frame& a, const Frame& b, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1,
                           std::uint32_t y1) {
        long sum = 0;
        for (std::uint32_t y = y0; y < y1; ++y) {
            for (std::uint32_t x = x0; x < x1; ++x) {
                for (int c = 0; c < 3; ++c) sum += std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c]));
            }
        }
        return sum;
    }
};

TEST_F(RendererPost, DepthOfFieldBlursWhatLiesAwayFromTheFocusAndNothingWhileOff) {
    auto r = quiet_renderer();
    const Scene scene = boxes();
    const ViewportCamera cam = camera_at({0, 0, 0}, 6.0f);  // auto focus at 6 m: the near box
    const Frame sharp = draw(*r, scene, cam);
    r->dof_aperture = 1.2f;
    r->dof_auto_focus = false;
    r->dof_focus_distance = 90.0f;
    EXPECT_EQ(draw(*r, scene, cam).rgba, sharp.rgba) << "aperture and focus do nothing while depth of field is off";

    r->dof_enabled = true;
    r->dof_auto_focus = true;
    r->dof_aperture = 0.8f;
    const Frame blurred = draw(*r, scene, cam);
    const auto [fx, fy] = pixel_of(sharp, cam, {0, 4, -70});  // the far row
    const auto [nx, ny] = pixel_of(sharp, cam, {0, 0, 0.5});  // the near box's face
    const long far_change = difference(sharp, blurred, 0, fy > 6 ? fy - 6 : 0, sharp.width, std::min(fy + 6, sharp.height));
    EXPECT_GT(far_change, 2000) << "the far row's edges soften";
    EXPECT_LE(difference(sharp, blurred, nx - 1, ny - 1, nx + 2, ny + 2), 9 * 3 * 2) << "the focused box stays sharp";
}

TEST_F(RendererPost, RadialBlurSmearsTowardTheEdgesAndLeavesTheCentre) {
    auto r = quiet_renderer();
    const Scene scene = boxes();
    const ViewportCamera cam = camera_at({0, 2, -40}, 30.0f);
    const Frame still = draw(*r, scene, cam);
    r->radial_blur = 0.8f;
    const Frame fast = draw(*r, scene, cam);
    EXPECT_GT(difference(still, fast, 0, 0, still.width, still.height), 3000);
    // The centre pixel samples only itself.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(int(still.at(48, 48)[c]), int(fast.at(48, 48)[c]), 1) << c;
    r->radial_blur = 0.0f;
    EXPECT_EQ(draw(*r, scene, cam).rgba, still.rgba);
}

// Edge smoothing and sharpening work on the edges of the far row and leave flat areas alone.
TEST_F(RendererPost, EdgeSmoothingAndSharpenChangeOnlyEdgesAndNothingWhileOff) {
    struct Case {
        const char* name;
        void (*turn_on)(WgpuRenderer&);
        long least_change;
    };
    const Case cases[] = {
        {"fxaa", [](WgpuRenderer& r) { r.fxaa_enabled = true; }, 600},
        {"sharpen", [](WgpuRenderer& r) { r.sharpen = 0.8f; }, 600},
    };
    const Scene scene = boxes();
    const ViewportCamera cam = camera_at({0, 2, -40}, 30.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = quiet_renderer();
        r->fxaa_enabled = false;
        r->sharpen = 0.0f;
        r->ssao_enabled = false;
        const Frame off = draw(*r, scene, cam);
        c.turn_on(*r);
        const Frame on = draw(*r, scene, cam);
        EXPECT_GT(difference(off, on, 0, 0, off.width, off.height), c.least_change);
        // The top rows are open sky, smooth enough to count as flat for both filters.
        EXPECT_LE(difference(off, on, 0, 0, off.width, 4), long(off.width) * 4 * 3) << "the sky stays as it was";
    }
}

// Ambient occlusion darkens the crease where a box stands on the ground and nothing on the open ground.
TEST_F(RendererPost, AmbientOcclusionDarkensTheCreaseAndLeavesFlatGround) {
    auto r = quiet_renderer();
    r->fxaa_enabled = false;
    r->sharpen = 0.0f;
    r->ssao_enabled = false;
    r->ssao_strength = 1.0f;
    r->shadows_enabled = false;
    Scene scene;
    scene.environment.time_of_day_hours = 12.0f;
    scene.environment.fog_density = 0.0f;
    add_mesh(scene, MeshKind::Plane, {0, 0, 0}, {30, 1, 30}, {}, "Ground");
    add_mesh(scene, MeshKind::Cube, {0, 1, 0}, {2, 2, 2}, {}, "Box");
    const ViewportCamera cam = test::camera_at({0, 0.5, 0}, 8.0f, 0.5f, 0.45f);
    const Frame off = draw(*r, scene, cam);
    r->ssao_enabled = true;
    const Frame on = draw(*r, scene, cam);
    // The foot of the box's face toward the camera, just on the ground.
    const double fx = 1.15 * std::sin(0.5), fz = 1.15 * std::cos(0.5);
    const auto [cx, cy] = pixel_of(off, cam, {fx * 0.3, 0.02, fz});
    float darker = 0.0f;
    for (std::uint32_t y = cy > 3 ? cy - 3 : 0; y < std::min(cy + 4, off.height); ++y) {
        for (std::uint32_t x = cx > 3 ? cx - 3 : 0; x < std::min(cx + 4, off.width); ++x) darker += off.luma(x, y) - on.luma(x, y);
    }
    EXPECT_GT(darker, 40.0f) << "the crease darkens";
    const auto [gx, gy] = pixel_of(off, cam, {-4.0, 0.0, 4.5});
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(int(off.at(gx, gy)[ch]), int(on.at(gx, gy)[ch]), 1) << "open ground " << ch;
    r->ssao_enabled = false;
    EXPECT_EQ(draw(*r, scene, cam).rgba, off.rgba);
}

// The wire view draws the triangles' edges in the wire colour and leaves the inside of the faces empty.
TEST_F(RendererPost, WireViewDrawsTriangleEdgesInsteadOfFaces) {
    auto r = quiet_renderer();
    Scene scene;
    scene.environment.time_of_day_hours = 12.0f;
    scene.environment.fog_density = 0.0f;
    MaterialPbr red;
    red.base_color = {0.9f, 0.1f, 0.1f, 1.0f};
    add_mesh(scene, MeshKind::Cube, {0, 0, 0}, {2, 2, 2}, red, "Box");
    const ViewportCamera cam = test::camera_at({0, 0, 0}, 7.0f, 0.0f, 0.0f);
    const Frame lit = draw(*r, scene, cam);
    const Frame wire = draw(*r, scene, cam, std::nullopt, ShadingMode::Wire);
    const auto cyan = [](const Frame& f) {
        int n = 0;
        for (std::uint32_t y = 0; y < f.height; ++y) {
            for (std::uint32_t x = 0; x < f.width; ++x) {
                const std::uint8_t* p = f.at(x, y);
                if (p[1] > 150 && p[2] > 150 && p[0] + 60 < p[2]) ++n;
            }
        }
        return n;
    };
    EXPECT_GT(cyan(wire), 60) << "edges in the wire colour";
    EXPECT_LT(cyan(lit), 5);
    // A point of the front face away from its edges and its diagonal: the sky of an empty scene shows there in the
    // wire view, and the lit face covers it otherwise.
    Scene empty;
    empty.environment = scene.environment;
    const Frame sky = draw(*r, empty, cam);
    const auto [px, py] = pixel_of(lit, cam, {0.0, 0.45, 1.0});
    int lit_change = 0;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(int(wire.at(px, py)[c]), int(sky.at(px, py)[c]), 2) << "the face is not filled " << c;
        lit_change += std::abs(int(lit.at(px, py)[c]) - int(sky.at(px, py)[c]));
    }
    EXPECT_GT(lit_change, 60);
}

}  // namespace
}  // namespace quor::test
