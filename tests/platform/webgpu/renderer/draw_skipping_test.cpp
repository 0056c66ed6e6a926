// The work a frame leaves out (lights out of reach, the sky under opaque draws, unchanged shadow layers) never
// shows in the picture.
#include "tests/platform/webgpu/renderer/renderer_test_util.h"

namespace quor::test {
namespace {

class RendererSkipping : public RendererTest {
protected:
    static void add_light(Scene& scene, DVec3 position, Rgb color, float range) {
        Transform64 t;
        t.position = position;
        const std::uint64_t id = scene.spawn("Lamp", t);
        PointLightComponent light;
        light.color = color;
        light.intensity = 40.0f;
        light.radius_m = range;
        scene.get(id)->point_light = light;
    }
    static std::unique_ptr<WgpuRenderer> quiet_renderer(std::uint32_t size) {
        auto r = make_renderer(size, size);
        r->film_grain = 0.0f;
        r->vignette = 0.0f;
        r->chromatic_aberration = 0.0f;
        return r;
    }
    /// An afternoon without fog over a flat ground `ground` metres square; `shade` gives the ground point
    /// `metres` from `from` in the direction the sun's shadows fall (toward the sun when negative).
    struct Afternoon {
        Scene scene;
        double away_x = 0.0;
        double away_z = 0.0;
        float sun_height = 0.0f;  ///< height of the direction toward the sun
        DVec3 shade(DVec3 from, double metres) const {
            return DVec3{from.x + metres * away_x, 0.0, from.z + metres * away_z};
        }
    };
    static Afternoon afternoon(float ground) {
        Afternoon a;
        a.scene.environment.time_of_day_hours = 15.25f;
        a.scene.environment.fog_density = 0.0f;
        add_mesh(a.scene, MeshKind::Plane, {0, 0, 0}, {ground, 1, ground}, {}, "Ground");
        const SunState sun = compute_sun(a.scene.environment);
        const double hx = -sun.light_dir.x, hz = -sun.light_dir.z;
        const double hl = std::sqrt(hx * hx + hz * hz);
        a.away_x = hx / hl;
        a.away_z = hz / hl;
        a.sun_height = sun.light_dir.y / static_cast<float>(hl);
        return a;
    }
};

TEST_F(RendererSkipping, EachPointLightLightsTheDrawsInItsRangeAndNoOthers) {
    auto r = quiet_renderer(128);
    const auto scene_with = [](bool red_left, bool blue_right) {
        Scene scene;
        scene.environment.time_of_day_hours = 0.0f;  // night: the lamps dominate
        scene.environment.fog_density = 0.0f;
        add_mesh(scene, MeshKind::Cube, {-4, 0.5, 0}, {1, 1, 1}, {}, "Left");
        add_mesh(scene, MeshKind::Cube, {4, 0.5, 0}, {1, 1, 1}, {}, "Right");
        // The blue lamp comes first in the list, so a mix-up of list places would light the wrong cube.
        if (blue_right) add_light(scene, {4, 2.5, 0}, {0.1f, 0.2f, 1.0f}, 3.0f);
        if (red_left) add_light(scene, {-4, 2.5, 0}, {1.0f, 0.1f, 0.05f}, 3.0f);
        return scene;
    };
    const ViewportCamera cam = camera_at({0, 0.5, 0}, 14.0f, 0.0f, 0.5f);
    const Frame both = draw(*r, scene_with(true, true), cam);
    const Frame red_only = draw(*r, scene_with(true, false), cam);
    const Frame blue_only = draw(*r, scene_with(false, true), cam);
    const Frame none = draw(*r, scene_with(false, false), cam);
    const auto [lx, ly] = pixel_of(both, cam, {-4, 1, 0});  // top faces, under the lamps
    const auto [rx, ry] = pixel_of(both, cam, {4, 1, 0});

    // Each lamp tints the cube below it...
    EXPECT_GT(both.at(lx, ly)[0], none.at(lx, ly)[0] + 30);
    EXPECT_GT(both.at(rx, ry)[2], none.at(rx, ry)[2] + 30);
    // ...and leaves the other cube exactly as without it.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(both.at(lx, ly)[c], red_only.at(lx, ly)[c]) << c;
        EXPECT_EQ(both.at(rx, ry)[c], blue_only.at(rx, ry)[c]) << c;
    }
}

TEST_F(RendererSkipping, TheSkyStillShowsThroughAHalfTransparentObject) {
    auto r = quiet_renderer(64);
    const auto scene_with = [](float alpha) {
        Scene scene;
        scene.environment.time_of_day_hours = 12.0f;
        scene.environment.fog_density = 0.0f;
        MaterialPbr dark;
        dark.base_color = {0.02f, 0.02f, 0.02f, alpha};
        dark.roughness = 1.0f;
        add_mesh(scene, MeshKind::Cube, {0, 0, 0}, {2, 2, 2}, dark, "Glass");
        return scene;
    };
    const ViewportCamera cam = camera_at({0, 0, 0}, 6.0f, 0.0f, -0.35f);  // looking up: sky behind the cube
    const Frame solid = draw(*r, scene_with(1.0f), cam);
    const Frame glass = draw(*r, scene_with(0.35f), cam);
    const Frame sky = draw(*r, Scene{}, cam);
    const std::uint8_t* s = solid.at(32, 32);
    const std::uint8_t* g = glass.at(32, 32);
    const std::uint8_t* b = sky.at(32, 32);
    ASSERT_GT(b[2], 90) << "the cube must stand in front of daylight sky";
    // Two thirds of the sky's light come through the glass: every channel lies well past halfway from the
    // solid cube to the bare sky (over the dark clear colour instead it would stay near the solid cube).
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(g[c], (s[c] + b[c]) / 2) << c << ": glass " << int(g[c]) << " solid " << int(s[c]) << " sky " << int(b[c]);
        EXPECT_LT(g[c], b[c]) << c;
    }
}

TEST_F(RendererSkipping, ShadowLayersFollowEveryChangeOfTheirCasters) {
    auto r = quiet_renderer(128);
    Afternoon a = afternoon(40.0f);
    Scene& scene = a.scene;
    const std::uint64_t box = add_mesh(scene, MeshKind::Cube, {0, 1, 0}, {2, 2, 2}, {}, "Box");
    const ViewportCamera cam = camera_at({0.5, 0, 0.5}, 11.0f, 0.55f, 0.75f);
    const DVec3 shadow_point = a.shade({0, 0, 0}, 2.0);

    const Frame first = draw(*r, scene, cam);
    const auto [sx, sy] = pixel_of(first, cam, shadow_point);
    const Frame again = draw(*r, scene, cam);  // nothing changed: the layers are kept, the picture is the same
    EXPECT_EQ(first.rgba, again.rgba);

    scene.get(box)->transform.position = {0, 1, 12};  // the box walks away: its shadow goes with it
    const Frame moved = draw(*r, scene, cam);
    EXPECT_GT(moved.luma(sx, sy), first.luma(sx, sy) + 30.0f);

    // Moved back while shadows are off, the layers still hold the walked-away box; turned on, they catch up.
    r->shadows_enabled = false;
    scene.get(box)->transform.position = {0, 1, 0};
    draw(*r, scene, cam);
    r->shadows_enabled = true;
    const Frame back = draw(*r, scene, cam);
    EXPECT_EQ(back.rgba, first.rgba);

    // A scene without casters leaves cleared layers behind.
    scene.get(box)->visible = false;
    const Frame gone = draw(*r, scene, cam);
    EXPECT_GT(gone.luma(sx, sy), first.luma(sx, sy) + 30.0f);
}

TEST_F(RendererSkipping, CastersSharingAMeshEachCastTheirOwnShadow) {
    // The three boxes are one mesh and so one instanced shadow draw; each instance must take its own record.
    auto r = quiet_renderer(128);
    Afternoon a = afternoon(40.0f);
    const std::array<DVec3, 3> boxes{DVec3{-5, 1, 0}, DVec3{0, 1, 0}, DVec3{5, 1, 0}};
    for (const DVec3& p : boxes) add_mesh(a.scene, MeshKind::Cube, p, {2, 2, 2}, {}, "Box");
    const ViewportCamera cam = camera_at({0.5, 0, 0.5}, 18.0f, 0.55f, 0.75f);
    const Frame f = draw(*r, a.scene, cam);
    for (const DVec3& p : boxes) {
        const auto [sx, sy] = pixel_of(f, cam, a.shade(p, 2.0));
        const auto [lx, ly] = pixel_of(f, cam, a.shade(p, -2.6));
        EXPECT_LT(f.luma(sx, sy) + 30.0f, f.luma(lx, ly)) << "box at x " << p.x << ": shadow " << f.luma(sx, sy)
                                                          << " lit " << f.luma(lx, ly);
    }
}

TEST_F(RendererSkipping, CastersShadowThePixelsOfEveryCascade) {
    // Seen from ever farther, the box's shadow is read from cascade 0, 1 and 2 in turn; each layer must still
    // hold the box even though layers 1 and 2 leave out casters whose shadows cannot fall that far away.
    auto r = quiet_renderer(256);
    struct Case {
        float distance;
        float size;
    };
    for (const Case c : {Case{11.0f, 2.0f}, Case{55.0f, 6.0f}, Case{150.0f, 14.0f}}) {
        Afternoon a = afternoon(600.0f);
        add_mesh(a.scene, MeshKind::Cube, {0, c.size / 2.0, 0}, {c.size, c.size, c.size}, {}, "Box");
        const ViewportCamera cam = camera_at({0.0, 0.0, 0.0}, c.distance, 0.55f, 0.75f);
        const Frame f = draw(*r, a.scene, cam);
        // Half a box beyond its edge, away from the sun and toward it.
        const auto [sx, sy] = pixel_of(f, cam, a.shade({0, 0, 0}, c.size));
        const auto [lx, ly] = pixel_of(f, cam, a.shade({0, 0, 0}, -1.3 * c.size));
        EXPECT_LT(f.luma(sx, sy) + 30.0f, f.luma(lx, ly)) << "camera at " << c.distance << " m: shadow "
                                                          << f.luma(sx, sy) << " lit " << f.luma(lx, ly);
    }
}

TEST_F(RendererSkipping, APlaneAboveTheGroundStillCastsItsShadow) {
    // The ground lies at the lowest height of the scene and has nothing beneath it to shadow; a plane held up
    // above it is a caster like any other.
    auto r = quiet_renderer(128);
    Afternoon a = afternoon(40.0f);
    add_mesh(a.scene, MeshKind::Plane, {0, 1.5, 0}, {3, 1, 3}, {}, "Shelf");
    // The shelf's shadow lies 1.5 m / tan(elevation) away from the sun.
    const double run = 1.5 / a.sun_height;
    const ViewportCamera cam = camera_at({0.5, 0, 0.5}, 14.0f, 0.55f, 0.75f);
    const Frame f = draw(*r, a.scene, cam);
    const auto [sx, sy] = pixel_of(f, cam, a.shade({0, 0, 0}, run));
    const auto [lx, ly] = pixel_of(f, cam, a.shade({0, 0, 0}, -(run + 3.0)));
    EXPECT_LT(f.luma(sx, sy) + 30.0f, f.luma(lx, ly)) << "shadow " << f.luma(sx, sy) << " lit " << f.luma(lx, ly);
}

}  // namespace
}  // namespace quor::test
