// The stadium lab tab headless: its option tables, presets, the pitch preview drawn into a recording sink, the
// nets' figures, and its buttons over the fixture's football stage (template rule, 3D view, scene, camera, status, toast,
// payload, page script, route).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/labs/stadium_lab.h"
#include "editor/services/renderer_link.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/render/camera.h"
#include "engine/world/pitch_surface.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace/stadium_environment_fields.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "tests/editor/upload_recorder.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

// Every test gets a fresh instance with the football stadium already loaded. Actions report in two
// ways: status_ is the out-parameter they fill, and toast_ holds whatever the last toast said, so
// comparing the two shows whether an action also raised a toast. Members stay public because one
// test reaches them through a StadiumTab reference inside plain lambdas.
class StadiumTab : public LabPageTest {
public:
    StadiumTab() { load_template(ProjectTemplate::FootballStadium); }
    // Builds a new StadiumLab on each call over the same stage and environment, so an edit through
    // env() is seen by the next action. The third argument is the renderer link, null here, so
    // actions run without a device unless a test builds its own lab. The name does not clash with
    // the lab namespace, because a name before :: is looked up among namespaces and types only.
    StadiumLab lab() {
        return StadiumLab{football_stage(), features->jov_workspace.stadium_environment, nullptr, nullptr,
                          [this](const lab::LabStatus& s) { toast_ = s.text; }};
    }
    jov::StadiumEnvironmentSnapshot& env() { return features->jov_workspace.stadium_environment; }
    std::uint8_t current() const { return document.current_template; }
    const std::string& toast() const { return toast_; }
    // Keeps the latest toast only and is not cleared between actions. A test that needs to know
    // which action raised the toast must clear it or compare it with a saved copy.
    std::string toast_;

    lab::LabStatus status_;
};

// The document keeps its current template as a byte, so the enum values are cast before they are
// compared with current().
constexpr std::uint8_t tpl(ProjectTemplate t) { return static_cast<std::uint8_t>(t); }

TEST_F(StadiumTab, OptionTablesHoldTheStoredIdsAndShowRawTextForUnknownOnes) {
    // Each text row's combo offers words its group keeps as they are, each labelled in both languages.
    const struct {
        const char* key;
        std::size_t options;
    } rows[] = {{"pitchStyle", 12}, {"grassStyle", 6}, {"pitchCondition", 7}, {"pitchLineColor", 5},
                {"goalStyle", 11},  {"goalNetSystem", 6}, {"timeOfDay", 3},  {"weather", 6}};
    // The option counts are exact, so adding or removing a choice in a field's label table means
    // updating its row here.
    for (const auto& row : rows) {
        const jov::Field<jov::StadiumEnvironmentSnapshot>* found = nullptr;
        for (const auto& r : jov::kStadiumEnvironmentFields)
            if (r.name == row.key) found = &r;
        // An ASSERT rather than an EXPECT: a key missing from the field table leaves the pointer
        // null, and the next line dereferences it.
        ASSERT_NE(found, nullptr) << row.key;
        EXPECT_EQ(found->hint.labels.size(), row.options) << row.key;
        for (const jov::WordLabel& w : found->hint.labels) {
            // A word that normalized to something else would be offered in the combo but stored
            // differently, and the closed combo would then no longer match the choice just made.
            EXPECT_EQ(jov::normalize_stadium_text(row.key, w.word), w.word) << row.key;
            EXPECT_FALSE(w.en.empty());
            EXPECT_FALSE(w.tr.empty());
        }
    }
    for (const jov::WordLabel& w : jov::kStadiumGoalStyleLabels) EXPECT_TRUE(is_valid_goal_style_id(w.word)) << w.word;
    for (const jov::WordLabel& w : jov::kStadiumGoalNetLabels) EXPECT_TRUE(is_valid_goal_net_system_id(w.word)) << w.word;

    // What a closed combo shows: the label of the stored id, or the stored text itself (an exact match only).
    const struct {
        const char* held;
        Language lang;
        const char* shown;
    } shown[] = {{"broadcast", Language::English, "Broadcast Stripes (18)"},
                 {"broadcast", Language::Turkish, "TV Çizgili (18 Bant)"},
                 {"moon-craters", Language::Turkish, "moon-craters"},
                 {"Broadcast", Language::English, "Broadcast"}};
    for (const auto& s : shown) {
        env().pitch_style = s.held;
        language = s.lang;
        // The page is built after the field and language are set, since both decide its text. The
        // combo's own label is translated as well, so the search below has to pick the name in the
        // row's language.
        const lab::LabPage built = page<labs::StadiumModule>();
        const auto* combo = lab::testing::find_control<lab::PageCombo>(
            built, s.lang == Language::English ? "Mowing Pattern" : "Biçme Deseni");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->preview, s.shown) << s.held;
    }
    // The combos edit the fields they are named after.
    language = Language::English;
    // The picks go by position, so reordering the weather or net tables breaks these checks even
    // when the stored words stay the same. The page is built again for each pick.
    lab::testing::pick(page<labs::StadiumModule>(), "Weather", 1);
    EXPECT_EQ(env().weather, "rain");
    lab::testing::pick(page<labs::StadiumModule>(), "Net Weave System", 3);
    EXPECT_EQ(env().goal_net_system, "hex");
}

TEST_F(StadiumTab, APresetReplacesTheWholeEnvironmentAndRebuildsTheNets) {
    ASSERT_EQ(stadium_presets().size(), 5u);
    EXPECT_EQ(stadium_presets()[1].name, "velora_night");
    // A value from outside the preset, which the press must overwrite. The comparison with
    // preset_by_name covers the whole snapshot, so any field the press left behind would fail it.
    env().weather = "snow-heavy";
    live_view = true;
    press_stadium_preset(lab(), 1, status_, Language::English);
    // A copy, not a reference, so the checks below describe the state right after this press.
    const jov::StadiumEnvironmentSnapshot velora = env();
    EXPECT_EQ(velora, jov::StadiumEnvironmentSnapshot::preset_by_name("velora_night"));
    EXPECT_EQ(velora.pitch_style, "broadcast");
    EXPECT_EQ(velora.grass_style, "hybrid");
    EXPECT_EQ(velora.goal_style, "championship");
    EXPECT_EQ(velora.goal_net_system, "hex");
    EXPECT_EQ(velora.net_tension, 1.15f);
    EXPECT_EQ(velora.time_of_day, "night");
    EXPECT_EQ(features->away_goal_net.params().tension, 1.15f);  // nets rebuilt from the preset
    // The preset also reaches the scene: the night setting shows up as an hour of day in the
    // scene's environment.
    EXPECT_EQ(document.scene.environment.time_of_day_hours, 21.8f);
    EXPECT_TRUE(live_view) << "a preset does not switch the viewport";
    EXPECT_TRUE(status_.ok);
    EXPECT_EQ(status_.text, "✓ Applied stadium preset: Velora Night (09:05:03)");
    EXPECT_EQ(toast(), status_.text);

    press_stadium_preset(lab(), 0, status_, Language::Turkish);  // a name the presets do not know: the defaults
    EXPECT_EQ(env(), jov::StadiumEnvironmentSnapshot{});
    EXPECT_EQ(status_.text, "✓ Stadyum ön ayarı uygulandı: Altın Yayın (09:05:03)");
    // Index 9 is past the five presets. English is asked for, yet the status remains the Turkish
    // text of the previous press, which shows that the call wrote nothing.
    press_stadium_preset(lab(), 9, status_, Language::English);  // no such button: nothing happens
    EXPECT_EQ(status_.text, "✓ Stadyum ön ayarı uygulandı: Altın Yayın (09:05:03)");
}

TEST_F(StadiumTab, BakeApplyAndTheShotLoadTheStadiumOnlyOffAFootballVenue) {
    struct Row {
        ProjectTemplate loaded;
        std::uint8_t after;
    };
    // Venues without a football pitch are swapped for the stadium, while the five-a-side cage
    // counts as a football venue and is kept. Without that distinction, a bake in the cage would
    // throw the user's venue away.
    const Row rows[] = {{ProjectTemplate::ClubFacilityCampus, tpl(ProjectTemplate::FootballStadium)},
                        {ProjectTemplate::BlankSandbox, tpl(ProjectTemplate::FootballStadium)},
                        {ProjectTemplate::FiveVsFiveCage, tpl(ProjectTemplate::FiveVsFiveCage)},
                        {ProjectTemplate::FootballStadium, tpl(ProjectTemplate::FootballStadium)}};
    using Action = void (*)(StadiumTab&);
    // Lambdas without captures convert to plain function pointers, which lets the three actions
    // share one table. The test object therefore comes in as a parameter.
    const std::pair<const char*, Action> actions[] = {
        {"bake", [](StadiumTab& t) { bake_stadium_pitch(t.lab(), t.status_, Language::English); }},
        {"apply", [](StadiumTab& t) { apply_stadium_to_scene(t.lab(), t.status_, Language::English); }},
        {"shot", [](StadiumTab& t) { fire_stadium_test_shot(t.lab(), t.status_, Language::English); }},
    };
    for (const auto& [name, act] : actions) {
        for (const Row& row : rows) {
            // Reloaded for each of the twelve action and venue pairs, because the action before
            // may have replaced the template.
            load_template(row.loaded);
            // Switched on first so that the check for false proves the action itself turned the
            // live view off. In contrast, pressing a preset leaves it alone.
            live_view = true;
            toast_.clear();
            act(*this);
            EXPECT_EQ(current(), row.after) << name << " " << int(row.loaded);
            EXPECT_FALSE(live_view) << name;
            // A template load may raise its own toast first. The last one is kept, so equality
            // with the status means the action's message came after it.
            EXPECT_EQ(toast(), status_.text) << name << ": after any template toast, the action's own";
        }
    }
    // The environment reached the scene: the night sky of a night environment after Apply.
    env().time_of_day = "night";
    // The loop ends with the football stadium loaded, so Apply has no template to swap here and
    // the sun intensity below comes from applying the night environment.
    apply_stadium_to_scene(lab(), status_, Language::English);
    EXPECT_EQ(document.scene.environment.sun_intensity, 0.85f);
    EXPECT_EQ(status_.text, "✓ Applied stadium atmosphere, PBR pitch & net to 3D scene (09:05:03)");
    // Two values that the bake message quotes as style/condition, giving "rings/muddy" in both
    // languages.
    env().pitch_style = "rings";
    env().pitch_condition = "muddy";
    bake_stadium_pitch(lab(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ 256px GPU PBR çim pişirildi: rings/muddy (09:05:03)");
    bake_stadium_pitch(lab(), status_, Language::English);
    EXPECT_EQ(status_.text, "✓ Baked 256px GPU PBR pitch: rings/muddy (09:05:03)");
}

TEST_F(StadiumTab, BakeAndPushUploadTheTurfThroughTheRenderer) {
    testing::UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    // The device and link are declared first because the lab holds pointers to them and must not
    // outlive them. The toast callback is left empty, so both actions here run with nobody
    // listening.
    const StadiumLab with_renderer{football_stage(), features->jov_workspace.stadium_environment, &link, nullptr, {}};
    bake_stadium_pitch(with_renderer, status_, Language::English);
    // Compares the whole list, so a missing, repeated or reordered upload fails.
    EXPECT_EQ(device.uploads, (std::vector<std::string>{"football_turf", "pro_artificial_turf_3g"}));
    // Emptied so that the second comparison sees the push's uploads alone. The push must send the
    // turf itself and not rely on an earlier bake.
    device.uploads.clear();
    RecordedLink rec;
    push_stadium_live(with_renderer, rec.link(), status_, Language::English);
    EXPECT_EQ(device.uploads, (std::vector<std::string>{"football_turf", "pro_artificial_turf_3g"}));
}

TEST_F(StadiumTab, TheTestShotRipplesTheEastNetAndFramesItsGoal) {
    struct Row {
        ProjectTemplate venue;
        DVec3 target;
        float distance;
    };
    // The camera's aim and distance follow the venue: 52.5 along x from 14.5 away in the stadium,
    // 21.0 from 10.5 away in the cage. Height, yaw and pitch are the same for both.
    const Row rows[] = {{ProjectTemplate::FootballStadium, {52.5, 1.4, 0.0}, 14.5f},
                        {ProjectTemplate::FiveVsFiveCage, {21.0, 1.4, 0.0}, 10.5f}};
    for (const Row& row : rows) {
        load_template(row.venue);
        env().goal_style = "retro";
        env().goal_net_system = "loose";
        // Read just before the shot and compared as a difference, so the check holds whatever
        // count the net already carries from an earlier row.
        const std::uint32_t impacts = features->away_goal_net.stats().impact_count;
        EXPECT_TRUE(fire_stadium_test_shot(lab(), status_, Language::English));
        EXPECT_EQ(features->away_goal_net.stats().impact_count, impacts + 1);
        EXPECT_FALSE(features->away_goal_net.at_rest());
        // The shot disturbs the away net alone. A home net set moving as well would show up here.
        EXPECT_TRUE(features->home_goal_net.at_rest());
        const ViewportCamera& c = viewport.camera;
        EXPECT_EQ(c.target.x, row.target.x);
        EXPECT_EQ(c.target.y, row.target.y);
        EXPECT_EQ(c.target.z, row.target.z);
        EXPECT_EQ(c.distance, row.distance);
        EXPECT_EQ(c.yaw, 0.85f);
        EXPECT_EQ(c.pitch, 0.24f);
        EXPECT_EQ(status_.text, "✓ Test shot rippled 3D East goal net (retro/loose · 09:05:03)");
        EXPECT_EQ(toast(), status_.text);
    }
    fire_stadium_test_shot(lab(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ Test şutu 3B Doğu kale ağını dalgalandırdı (retro/loose · 09:05:03)");
}

TEST_F(StadiumTab, TheNetLinesShowSleepOrRippleWithTheAwayNetsCounts) {
    // Copies of the figures. The text functions take plain stats, so the cases below can be made
    // by editing these copies without running the cloth simulation.
    const ClothNetStats away = features->away_goal_net.stats(), home = features->home_goal_net.stats();
    ASSERT_TRUE(away.at_rest && home.at_rest);
    // Node and triangle counts come from the away net only; they are not summed over the two nets.
    const std::string counts = " · " + std::to_string(away.particle_count) + " nodes / " +
                               std::to_string(away.triangle_count) + " tris";
    lab::StatusLine line = stadium_net_state_line(away, home, Language::English);
    EXPECT_EQ(line.text, "○ SLEEPING (0.0% CPU)" + counts);
    EXPECT_EQ(line.colour, (lab::LabColour{0.34f, 0.96f, 0.66f, 1.0f}));
    EXPECT_EQ(stadium_net_motion_text(away, home, Language::English), "Max Bulge: 0.0 cm | Energy: 0.00 | Impacts: 0");

    // Only the home copy is marked as moving, while the away copy keeps at_rest true. The line
    // must still report rippling, so one moving net is enough.
    ClothNetStats moving = home;
    moving.at_rest = false;
    moving.max_displacement_now = 0.4236f;
    moving.kinetic_energy = 1.5f;
    moving.impact_count = 2;
    ClothNetStats away_moving = away;
    away_moving.kinetic_energy = 0.25f;
    away_moving.impact_count = 1;
    away_moving.max_displacement_now = 0.1f;
    line = stadium_net_state_line(away_moving, moving, Language::Turkish);  // either net moving counts
    EXPECT_EQ(line.text, "● AKTİF DALGALANMA · " + std::to_string(away.particle_count) + " düğüm / " +
                             std::to_string(away.triangle_count) + " üçgen");
    EXPECT_EQ(line.colour, (lab::LabColour{0.98f, 0.82f, 0.28f, 1.0f}));
    // The bulge is the larger of the two, 0.4236 against 0.1, turned from metres into 42.4 cm.
    // Energy and impacts are added: 1.5 + 0.25 = 1.75 and 2 + 1 = 3.
    EXPECT_EQ(stadium_net_motion_text(away_moving, moving, Language::English), "Max Bulge: 42.4 cm | Energy: 1.75 | Impacts: 3");
    EXPECT_EQ(stadium_net_motion_text(away_moving, moving, Language::Turkish), "Maks. Esneme: 42.4 cm | Enerji: 1.75 | Darbe: 3");

    // An unknown style yields the same figures as "broadcast" below, so a stray id in a workspace
    // still gives a usable profile.
    EXPECT_EQ(stadium_net_depth_text(goal_net_profile_by_style("no-such"), Language::English),
              "Depth: top 1.08m / base 2.38m · Post Metal: 76%");
    EXPECT_EQ(stadium_net_depth_text(goal_net_profile_by_style("broadcast"), Language::Turkish),
              "Derinlik: üst 1.08m / taban 2.38m · Direk Metal: 76%");
}

TEST_F(StadiumTab, RebuildAndCalmPutTheNetsAtRestWithoutAToast) {
    ASSERT_TRUE(fire_stadium_test_shot(lab(), status_, Language::English));
    // A copy of the shot's toast. Calm and rebuild change the status, and the toast must still
    // equal this text afterwards.
    const std::string shot_toast = toast();
    calm_stadium_nets(lab(), status_, Language::English);
    EXPECT_TRUE(features->away_goal_net.at_rest());
    EXPECT_EQ(status_.text, "✓ Goal nets calmed to rest (09:05:03)");
    EXPECT_EQ(toast(), shot_toast);
    // The nets are already at rest here, and calming them again still reports success.
    calm_stadium_nets(lab(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ Kale ağları dinlenme konumuna alındı (09:05:03)");

    // The nets keep their own parameters, so a new tension in the environment counts only once
    // they are rebuilt.
    env().net_tension = 1.7f;
    rebuild_stadium_nets(lab(), status_, Language::English);
    EXPECT_EQ(features->home_goal_net.params().tension, 1.7f);
    EXPECT_EQ(status_.text, "✓ Rebuilt 3D goal nets (09:05:03)");
    rebuild_stadium_nets(lab(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ 3B kale ağları yeniden oluşturuldu (09:05:03)");
    EXPECT_EQ(toast(), shot_toast);
}

TEST_F(StadiumTab, ThePitchPreviewShadesStripesWetMudAndSnow) {
    // A dry pristine pitch: the pattern's shade alone.
    PitchPhysicsModifiers dry;
    // Set by hand so the expected colour does not depend on the struct's default values.
    dry.wetness = dry.mud_amount = dry.snow_cover = 0.0f;
    const float s = sample_pitch_mowing_pattern("broadcast", 0.1f, 0.5f);
    lab::LabColour c = stadium_pitch_cell_colour("broadcast", 0.1f, 0.5f, dry);
    // The pattern sample scales a small addition to a base green. With s = 0 a cell is (0.15,
    // 0.49, 0.19), and with s = 1 it is (0.22, 0.60, 0.24).
    EXPECT_FLOAT_EQ(c.r, 0.15f + 0.07f * s);
    EXPECT_FLOAT_EQ(c.g, 0.49f + 0.11f * s);
    EXPECT_FLOAT_EQ(c.b, 0.19f + 0.05f * s);

    struct Row {
        const char* what;
        float wet, mud, snow;
        float u, v;
        bool brown, pale;
    };
    // Mud shows only where three things hold: the cell is near a goal end in u, near the middle in
    // v, and there is enough mud. The midfield, corner and 0.05 rows each break one of them and
    // must keep the plain wet grass colour.
    const Row rows[] = {
        {"wet, no mud", 1.0f, 0.0f, 0.0f, 0.1f, 0.5f, false, false},
        {"mud in a goalmouth", 0.6f, 0.8f, 0.0f, 0.1f, 0.5f, true, false},
        {"mud in midfield", 0.6f, 0.8f, 0.0f, 0.5f, 0.5f, false, false},
        {"mud by the corner flag", 0.6f, 0.8f, 0.0f, 0.9f, 0.1f, false, false},
        {"mud too little to show", 0.0f, 0.05f, 0.0f, 0.9f, 0.5f, false, false},
        {"heavy snow", 0.3f, 0.0f, 1.0f, 0.5f, 0.5f, false, true},
    };
    for (const Row& row : rows) {
        PitchPhysicsModifiers m;
        m.wetness = row.wet;
        m.mud_amount = row.mud;
        m.snow_cover = row.snow;
        const float sh = sample_pitch_mowing_pattern("wide", row.u, row.v);
        // Wetness darkens red most and blue least: at 1.0 the factors are 0.78, 0.82 and 0.86. The
        // steps are worked in floats like the colours they check, as EXPECT_FLOAT_EQ allows a
        // difference of only 4 units in the last place.
        float r = (1.0f - 0.22f * row.wet) * (0.15f + 0.07f * sh);
        float g = (1.0f - 0.18f * row.wet) * (0.49f + 0.11f * sh);
        float b = (1.0f - 0.14f * row.wet) * (0.19f + 0.05f * sh);
        if (row.brown) {
            // Full mud would cover 65% of the grass colour. The goalmouth row has 0.8 × 0.65 =
            // 0.52, so just over half of its colour is mud.
            const float k = row.mud * 0.65f;
            r += (0.24f - r) * k, g += (0.19f - g) * k, b += (0.12f - b) * k;
        }
        if (row.pale) {
            const float k = row.snow * 0.72f;
            r += (0.92f - r) * k, g += (0.95f - g) * k, b += (0.98f - b) * k;
        }
        c = stadium_pitch_cell_colour("wide", row.u, row.v, m);
        EXPECT_FLOAT_EQ(c.r, r) << row.what;
        EXPECT_FLOAT_EQ(c.g, g) << row.what;
        EXPECT_FLOAT_EQ(c.b, b) << row.what;
        EXPECT_EQ(c.a, 1.0f);
        // Full snow mixes at 0.72 and brings 0.95 × 0.72 = 0.684 of green by itself. The wet grass
        // below supplies the rest through its 0.28 share.
        if (row.pale) { EXPECT_GT(c.g, 0.8f) << "snow turns the pitch almost white"; }
        // With a pattern sample of 0, the goalmouth row gives red 0.187 and green 0.309, a ratio
        // of about 0.61. Mud-free grass falls well short of the 0.5 limit.
        if (row.brown) { EXPECT_GT(c.r / c.g, 0.5f) << "mud browns the goalmouth (grass is near 0.3)"; }
    }
}

TEST_F(StadiumTab, ThePreviewDrawsItsCellsThenTheLinesInTheLineColour) {
    constexpr Vec2 o{30.0f, 20.0f};
    // The width is the available space less 6, but at least 1: an input of 3 would give -3 and is
    // raised to 1, so the cell size never becomes zero or negative.
    EXPECT_EQ(stadium_preview_width(400.0f), 394.0f);
    EXPECT_EQ(stadium_preview_width(100.0f), 94.0f);
    EXPECT_EQ(stadium_preview_width(3.0f), 1.0f);
    const float w = 280.0f;  // 10 px cells
    env().pitch_line_color = "ivory";
    env().pitch_style = "checker";
    PitchPhysicsModifiers mods;
    mods.wetness = 0.5f;
    mods.mud_amount = mods.snow_cover = 0.0f;
    RecordingDrawSink sink;
    draw_stadium_pitch_preview(sink, o, w, env(), mods);
    const auto cells = sink.of(DrawOp::RectFilled);
    // Stops the test on a wrong count, because the lines below index the list and take its last
    // element.
    ASSERT_EQ(cells.size(), 28u * 14u);
    // Row by row: cell (r, c) from (x0 + 10c, y0 + 76r/14) to half a pixel past the next cell's corner.
    const DrawCommand& last = cells.back();
    EXPECT_FLOAT_EQ(cells[0].points[0].x, 30.0f);
    EXPECT_FLOAT_EQ(cells[0].points[1].x, 40.5f);
    EXPECT_FLOAT_EQ(cells[0].points[1].y, 20.0f + 76.0f / 14.0f + 0.5f);
    // Index 29 is 28 + 1, the second cell of the second row, which proves that cells are drawn
    // along the length first.
    EXPECT_FLOAT_EQ(cells[29].points[0].x, 40.0f);  // row 1, column 1
    EXPECT_FLOAT_EQ(cells[29].points[0].y, 20.0f + 76.0f / 14.0f);
    // The last cell also reaches half a pixel too far, past the preview's right edge at 30 + 280 =
    // 310 and its bottom edge at 20 + 76 = 96.
    EXPECT_FLOAT_EQ(last.points[1].x, 310.5f);
    EXPECT_FLOAT_EQ(last.points[1].y, 96.5f);
    // The colour is sampled at the cell's centre, hence the 0.5 in both coordinates. Sampling at
    // the corner could pick the neighbouring square of a checker pattern.
    const lab::LabColour first = stadium_pitch_cell_colour("checker", 0.5f / 28.0f, 0.5f / 14.0f, mods);
    EXPECT_EQ(cells[0].colour, rgba8_from_unit(first.r, first.g, first.b, 1.0f));
    EXPECT_EQ(cells[0].colour.a, 255);

    const PitchRgb01 ivory = pitch_line_rgb01("ivory");
    const Rgba8 ink = rgba8_from_unit(ivory.r, ivory.g, ivory.b, 0.92f);
    // 0.92 × 255 is 234.6, so 234 means the conversion drops the fraction instead of rounding.
    EXPECT_EQ(ink.a, 234);
    const auto outline = sink.of(DrawOp::Rect);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].colour, ink);
    // The outline lies 4 pixels inside the preview on each side: 30 + 4 and 20 + 4 here, 310 - 4
    // and 96 - 4 at the far corner.
    EXPECT_EQ(outline[0].points[0], (Vec2{34.0f, 24.0f}));
    EXPECT_EQ(outline[0].points[1], (Vec2{306.0f, 92.0f}));
    EXPECT_FLOAT_EQ(outline[0].thickness, 1.4f);
    const auto halfway = sink.of(DrawOp::Line);
    ASSERT_EQ(halfway.size(), 1u);
    // The halfway line is at 30 + 280 / 2 = 170 and runs exactly between the outline's top and
    // bottom. The circle's centre lies on it, at 20 + 76 / 2 = 58.
    EXPECT_EQ(halfway[0].points[0], (Vec2{170.0f, 24.0f}));
    EXPECT_EQ(halfway[0].points[1], (Vec2{170.0f, 92.0f}));
    const auto circle = sink.of(DrawOp::Circle);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].points[0], (Vec2{170.0f, 58.0f}));
    EXPECT_FLOAT_EQ(circle[0].radius, 12.92f);
    EXPECT_EQ(circle[0].segments, 24);
    EXPECT_EQ(circle[0].colour, ink);
    EXPECT_EQ(sink.commands().back().op, DrawOp::Circle) << "the lines go over the grass";
}

TEST_F(StadiumTab, ResultLinesQuoteTheBallFactorsAndFatigue) {
    PitchPhysicsModifiers m;
    m.ball_drag = 0.714f;
    m.bounce = 0.5f;
    m.wetness = 0.86f;
    // 12.5% falls exactly between two whole numbers and is expected as 12%, so a change to
    // rounding halves up would show here as 13%.
    m.snow_cover = 0.125f;
    m.fatigue_multiplier = 1.1f;
    EXPECT_EQ(stadium_ball_factors_text(m, Language::English), "Ball Drag: 0.71 | Bounce: 0.50 | Wet: 86% | Snow: 12%");
    EXPECT_EQ(stadium_ball_factors_text(m, Language::Turkish), "Top Sürtünmesi: 0.71 | Sekme: 0.50 | Nem: 86% | Kar: 12%");
    EXPECT_EQ(stadium_fatigue_text(m, Language::English), "Fatigue Multiplier: 1.10x (Noon sun +10%)");
    EXPECT_EQ(stadium_fatigue_text(m, Language::Turkish), "Yorgunluk Çarpanı: 1.10x (Öğlen güneşi +%10)");
}

// The payload is the group as the document writes it, from the same rows (and the relaunch flag beside them).
TEST_F(StadiumTab, ThePayloadIsTheGroupAsTheDocumentWritesIt) {
    env() = jov::StadiumEnvironmentSnapshot::preset_by_name("velora_night");
    // JSON has no NaN, so the writer must put something else in its place. Running both texts
    // through the same check ensures that the payload and the saved document agree on what that
    // is.
    for (const float tension : {1.3f, std::numeric_limits<float>::quiet_NaN()}) {
        env().net_tension = tension;
        const nlohmann::json doc = nlohmann::json::parse(features->jov_workspace.to_json_pretty());
        nlohmann::json payload = nlohmann::json::parse(stadium_environment_payload(env()));
        EXPECT_EQ(payload["relaunch"], false);
        // The relaunch flag is the one key the document's group lacks, so it is checked and then
        // removed before the two objects are compared.
        payload.erase("relaunch");
        EXPECT_EQ(payload, doc["stadiumEnvironment"]) << tension;
    }
}

TEST_F(StadiumTab, PushSendsElevenKeysWhateverTheSaveDidAndScriptsOnlyWhileTheGameShows) {
    env() = jov::StadiumEnvironmentSnapshot::preset_by_name("velora_night");
    env().weather = "it's \"wet\"\\";  // reaches the page through the script's escaping
    // Compared as text, so key order counts as well: the keys are sorted by name. The tension
    // reads 1.149999976158142 because the float 1.15 is widened to a double before it is written.
    const std::string payload =
        "{\"goalNetSystem\":\"hex\",\"goalStyle\":\"championship\",\"grassStyle\":\"hybrid\",\"netDamping\":1.0,"
        "\"netTension\":1.149999976158142,\"pitchCondition\":\"pristine\",\"pitchLineColor\":\"white\","
        "\"pitchStyle\":\"broadcast\",\"relaunch\":false,\"timeOfDay\":\"night\",\"weather\":\"it's \\\"wet\\\"\\\\\"}";
    EXPECT_EQ(stadium_environment_payload(env()), payload);

    struct Row {
        bool save_ok, shown, turkish;
        const char* status;
    };
    // All four pairs of save result and game visibility. A failed save changes the return value
    // and the status but not what is sent, and visibility alone decides whether a script runs.
    const Row rows[] = {
        {true, true, false, "✓ Stadium environment synced to QuorJOV (rev 7 · 09:05:03)"},
        {true, false, true, "✓ Stadyum ortamı canlı QuorJOV'ye gönderildi (rev 7 · 09:05:03)"},
        {false, true, false, "✗ Failed to write workspace"},
        {false, false, true, "✗ Çalışma alanı diske yazılamadı"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.game_shown = row.shown;
        // Set again for every row so the "rev 7" in the expected text does not depend on what an
        // earlier push did to the counter.
        features->workspace_revision = 7;
        load_template(ProjectTemplate::ClubFacilityCampus);
        EXPECT_EQ(push_stadium_live(lab(), rec.link(), status_, language_of(row.turkish)), row.save_ok);
        EXPECT_EQ(current(), tpl(ProjectTemplate::ClubFacilityCampus)) << "the push loads no template";
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_stadium_environment");
        EXPECT_EQ(rec.commands[0].second, payload);
        // Ends the test on a wrong count before the first script is read. With the game hidden the
        // list must be empty, though the command has still gone out.
        ASSERT_EQ(rec.scripts.size(), row.shown ? 1u : 0u);
        if (row.shown) {
            EXPECT_EQ(rec.scripts[0], lab::studio_control_script("apply_stadium_environment", payload));
            // The text searched for has a backslash before each JSON quote and before the
            // apostrophe in "it's". Unescaped, such a character could end the script's string
            // early and break the call.
            EXPECT_NE(rec.scripts[0].find("\\\"weather\\\":\\\"it\\'s"), std::string::npos) << rec.scripts[0];
        }
        EXPECT_EQ(status_.ok, row.save_ok);
        EXPECT_EQ(status_.text, row.status);
        EXPECT_EQ(toast(), status_.text);
    }
}

TEST_F(StadiumTab, LaunchOpensTheMatchRouteWithTheStadiumsValuesEncoded) {
    jov::JovProjectWorkspace& ws = features->jov_workspace;
    // The watch mode and speed gear set here match the arguments passed to build_live_route below,
    // so the route must take them from the studio bridge.
    ws.studio_bridge.watch_mode = true;
    ws.studio_bridge.game_speed_gear = 3;
    env() = jov::StadiumEnvironmentSnapshot::preset_by_name("derby_rain");
    const std::string venue =
        ws.venue_preset.build_live_route(true, false, 3, &features->jov_workspace.v3_flags);
    // The stadium part is appended to the venue's route as eight parameters in a fixed order. Net
    // tension and damping are not among them.
    EXPECT_EQ(stadium_match_route(*features),
              venue + "&pitch=wide&grass=stadium&condition=muddy&lineColor=ivory&weather=rain-heavy&timeOfDay=night"
                      "&goalStyle=broadcast&goalNet=heavy");
    // A value from a hand-edited workspace cannot add parameters of its own to the route.
    env().weather = "sunny&skip=1#x";
    // The &, = and # turn into %26, %3D and %23. Left bare, & would start a new parameter and #
    // would cut off the rest of the route. The closing & in the search shows that the next
    // parameter still follows.
    EXPECT_NE(stadium_match_route(*features).find("&weather=sunny%26skip%3D1%23x&"), std::string::npos)
        << stadium_match_route(*features);

    struct Row {
        bool save_ok, turkish;
        const char* status;
    };
    // The status quotes the weather as stored, not in its encoded form. The second row fails the
    // save and still expects the success message, unlike the push, which reports the failure.
    const Row rows[] = {{true, false, "✓ Launched live match with stadium environment (wide/sunny&skip=1#x · 09:05:03)"},
                        {false, true, "✓ Canlı maç yeni stadyum ortamıyla başlatıldı (wide/sunny&skip=1#x · 09:05:03)"}};
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        load_template(ProjectTemplate::ClubFacilityCampus);
        const std::string route = launch_stadium_match(lab(), rec.link(), status_, language_of(row.turkish));
        EXPECT_EQ(current(), tpl(ProjectTemplate::ClubFacilityCampus)) << "the launch loads no template";
        // The route is built again after the launch and must match, so the launch returns the same
        // route the builder gives and leaves the values behind it unchanged.
        EXPECT_EQ(route, stadium_match_route(*features));
        EXPECT_EQ(rec.saves, 1);
        // The launch passes its values through the route alone; unlike the push it sends no
        // command.
        EXPECT_TRUE(rec.commands.empty());
        EXPECT_EQ(rec.routes, (std::vector<std::string>{route}));
        EXPECT_TRUE(status_.ok);
        EXPECT_EQ(status_.text, row.status);
        EXPECT_EQ(toast(), status_.text);
    }
}

}  // namespace
}  // namespace quor::editor
