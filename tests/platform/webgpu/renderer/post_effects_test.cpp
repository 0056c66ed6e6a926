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

}  // namespace
}  // namespace quor::test
