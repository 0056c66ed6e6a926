// The stadium architect tab headless: the catalogue filter and lines, the blueprint drawn into a recording sink with
// the maintenance the club's groundskeepers allow, and its buttons over the page fixture (purchases now and queued,
// career days, the build into the 3D stadium, the elite preset, the push and the tours with what the link saw), and
// the group the lab's copy step writes and the build the pull gives back.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/features/shared_directors.h"
#include "editor/features/stadium_architect_steps.h"
#include "editor/lab_tabs/stadium_architect_tab.h"
#include "editor/labs/stadium_architect_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/stadium_architect_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

// Runs the tab's functions against the shared architect director and checks three places that must
// agree: the director, the workspace records and the status line. Purchases, career steps and
// presets change the director, then the stadium and club economy records follow. The build, the
// push and the tours carry that state on to the scene or to a recording link. The blueprint test
// stands apart, drawing a hand-made build into a sink. Tests start from the starter stadium with
// 600 seats and a budget of 45000.
class StadiumArchitectTab : public LabPageTest {
public:
    // Hides the base fixture's lab template of the same name, which is why tab() below has to
    // spell out LabPageTest::lab. Each call gives a new value over the same workspace records.
    StadiumArchitectLab lab() {
        return StadiumArchitectLab{football_stage(), features->jov_workspace.stadium_architect,
                                   features->jov_workspace.club_economy, nullptr};
    }
    // The director is the source of the build; arch() is the workspace copy written from it.
    // Editing the director directly leaves arch() behind until a tab function or the copy step
    // runs.
    StadiumArchitectDirector& architect() { return features->shared->stadium_architect_director; }
    StadiumArchitectTabState& tab() { return LabPageTest::lab<labs::StadiumArchitectModule>().tab; }
    jov::StadiumArchitectRecord& arch() { return features->jov_workspace.stadium_architect; }
    void fire_groundskeepers() {
        // The call does the work and reports whether someone was fired, so the empty loop ends
        // once the role has nobody left.
        while (features->shared->club_management.fire_last_in_role("groundskeeper")) {
        }
    }

    // Carried from call to call within one test, so each check must follow the call it belongs to.
    lab::LabStatus status_;
};

TEST_F(StadiumArchitectTab, TheFilterRowsTheCatalogueAndItsLines) {
    const auto buttons = stadium_category_buttons();
    // One button for All plus one for each of the eight categories.
    ASSERT_EQ(buttons.size(), 9u);
    int per_row[3] = {0, 0, 0};
    // The row number is used as an index unchecked, so a button placed on a fourth row would write
    // past the array; enlarge per_row along with the layout.
    for (const StadiumCategoryButton& b : buttons) ++per_row[b.row];
    EXPECT_EQ(per_row[0], 4);  // All, Pitch, Grass, Pattern
    EXPECT_EQ(per_row[1], 4);  // Lines, Goals, Capacity, Seat Paint
    EXPECT_EQ(per_row[2], 1);  // Mascots
    // Category -1 stands for All, in the labels and in the catalogue filter alike.
    EXPECT_EQ(stadium_category_button_label(-1, Language::English), "All");
    EXPECT_EQ(stadium_category_button_label(-1, Language::Turkish), "Tümü");
    EXPECT_EQ(stadium_category_button_label(4, Language::English), "Goals");
    EXPECT_EQ(stadium_category_button_label(7, Language::Turkish), "Maskotlar");

    EXPECT_EQ(stadium_catalog_shown(-1).size(), 32u);
    std::size_t total = 0;
    // Each filtered list holds only its own category and the sizes add up to the full 32, so no
    // item is lost or left without a button.
    for (int c = 0; c < 8; ++c) {
        const auto shown = stadium_catalog_shown(c);
        for (const StadiumUpgradeItemDef& item : shown) EXPECT_EQ(static_cast<int>(item.category), c);
        total += shown.size();
    }
    EXPECT_EQ(total, 32u);
    const StadiumUpgradeItemDef seats = *find_stadium_upgrade_item("seats-2000");
    // The expected line takes the label and build days from the item itself; only the bracketed
    // category, the price and the layout are fixed here.
    EXPECT_EQ(stadium_item_line(seats, Language::English), "[Capacity] " + std::string(seats.label_en) + " · 18500€ (" +
                                                   std::to_string(seats.build_days) + "g)");
    EXPECT_EQ(stadium_item_line(seats, Language::Turkish).rfind("[Kapasite] " + std::string(seats.label_tr), 0), 0u);
}

TEST_F(StadiumArchitectTab, AnInstantPurchaseSpendsAndActivatesAndASecondIsRefused) {
    tab().instant = true;
    // Guards the arithmetic below: 45000 less the 18500 for the seats leaves 26500.
    ASSERT_EQ(architect().budget, 45000);
    ASSERT_TRUE(build_stadium_item(lab(), tab(), "seats-2000", status_, Language::English));
    EXPECT_EQ(architect().budget, 26500);
    // 2000 seats count as tier 4, the tier the blueprint test draws with thick stands.
    EXPECT_EQ(architect().state.stand_tier_level(), 4);
    EXPECT_TRUE(architect().is_item_active("seats-2000"));
    const std::string label(find_stadium_upgrade_item("seats-2000")->label_en);
    EXPECT_EQ(status_.text, "✓ Stadium upgrade applied/queued: " + label + " (09:05:03)");
    EXPECT_TRUE(status_.ok);
    // The groups follow at once.
    EXPECT_EQ(arch().seat_capacity, 2000);
    EXPECT_EQ(arch().budget, 26500);
    // The club economy keeps its own capacity figure, which has to move together with the
    // architect's.
    EXPECT_EQ(features->jov_workspace.club_economy.stadium_capacity, 2000);

    // The seats are already built, so buying them again must fail without charging. The refusal
    // has one message for all its reasons, and the unknown id below gets it too.
    EXPECT_FALSE(build_stadium_item(lab(), tab(), "seats-2000", status_, Language::Turkish));
    EXPECT_EQ(status_.text, "⚠ Bütçe yetersiz, kategori meşgul veya kapasite daha düşük");
    EXPECT_FALSE(status_.ok);
    EXPECT_EQ(architect().budget, 26500);
    EXPECT_FALSE(build_stadium_item(lab(), tab(), "no-such-item", status_, Language::English));
    EXPECT_EQ(status_.text, "⚠ Insufficient budget, category busy, or lower capacity");
}

TEST_F(StadiumArchitectTab, AQueuedProjectFinishesOnItsThirdCareerStepAndABusyCategoryIsRefused) {
    tab().instant = false;
    ASSERT_TRUE(build_stadium_item(lab(), tab(), "seats-900", status_, Language::English));
    EXPECT_EQ(architect().projects.size(), 1u);
    // A queued project changes nothing in the build until it is finished, so the starter 600 seats
    // still stand.
    EXPECT_EQ(architect().state.seat_capacity, 600);
    // Each step moves three days. The seats are unfinished after 6 days and finished by day 9, so
    // the counts are 0, 0 and then 1.
    const int expected[] = {0, 0, 1};
    for (const int n : expected) {
        EXPECT_EQ(advance_stadium_projects(lab(), status_, Language::English), n);
        EXPECT_EQ(status_.text, "✓ Advanced +3d · Finished: " + std::to_string(n) + " (09:05:03)");
    }
    EXPECT_EQ(architect().state.seat_capacity, 900);
    // The record must follow a finish reached through career days just as it follows an instant
    // purchase.
    EXPECT_EQ(arch().seat_capacity, 900);

    // A grass project running: another grass item waits its turn.
    std::vector<std::string> grass;
    for (const StadiumUpgradeItemDef& item : stadium_catalog_shown(static_cast<int>(StadiumUpgradeCategory::Grass)))
        if (!architect().is_item_active(item.id)) grass.emplace_back(item.id);  // the starter grass is bought
    // Two unbought grass items are needed: one to occupy the category and one to be refused.
    ASSERT_GE(grass.size(), 2u);
    ASSERT_TRUE(build_stadium_item(lab(), tab(), grass[0], status_, Language::English));
    // Taken after the first grass project was accepted, so the comparison below shows that a
    // refusal costs nothing.
    const std::int32_t budget = architect().budget;
    EXPECT_FALSE(build_stadium_item(lab(), tab(), grass[1], status_, Language::English));
    EXPECT_EQ(status_.text.rfind("⚠ ", 0), 0u);
    EXPECT_EQ(architect().budget, budget);
    // Only the grass project is left, because the seats finished in the loop above; hence the
    // count of 1.
    EXPECT_EQ(finish_stadium_projects(lab(), status_, Language::Turkish), 1);
    EXPECT_EQ(status_.text, "✓ Tüm stadyum projeleri tamamlandı: 1 (09:05:03)");
    EXPECT_TRUE(architect().projects.empty());
}

TEST_F(StadiumArchitectTab, MascotsNeverShowActiveAndASecondOneTakesTheCorner) {
    // The tab's chosen corner decides where a bought mascot goes. Index 3 is the south-east one,
    // as the record's mascot_se shows below.
    tab().corner = 3;
    ASSERT_TRUE(build_stadium_item(lab(), tab(), "mascot-static-lion", status_, Language::English));
    // A mascot is never reported as active, so it stays open to being bought again for any corner.
    EXPECT_FALSE(architect().is_item_active("mascot-static-lion"));
    ASSERT_TRUE(build_stadium_item(lab(), tab(), "mascot-live-eagle", status_, Language::English));
    // The eagle replaces the lion instead of being refused, since an occupied corner does not
    // block a purchase.
    EXPECT_EQ(architect().state.mascots[3].mascot_id, "live-eagle");
    EXPECT_TRUE(architect().state.mascots[3].live);
    EXPECT_EQ(arch().mascot_se, "live-eagle");
    // Only live mascots are counted, and the static lion is gone, so one remains.
    EXPECT_EQ(features->jov_workspace.club_economy.live_mascot_count, 1);
}

TEST_F(StadiumArchitectTab, WithoutAGroundskeeperThePitchIsMuddyAndTheLinesFade) {
    const StadiumMaintenanceReport kept = stadium_architect_maintenance(*features);
    // The fixture's club must start with a groundskeeper, or the contrast with the dismissed staff
    // would prove nothing.
    ASSERT_GE(stadium_groundskeepers(*features), 1);
    EXPECT_TRUE(kept.groundskeeper);
    fire_groundskeepers();
    EXPECT_EQ(stadium_groundskeepers(*features), 0);
    // The report is worked out anew from the club's staff, so it has to be asked for again after
    // the firing; kept still holds the old answer.
    const StadiumMaintenanceReport r = stadium_architect_maintenance(*features);
    EXPECT_FALSE(r.groundskeeper);
    EXPECT_EQ(r.pitch_condition, "muddy");
    EXPECT_LE(r.line_visibility, 28);
    // The lines fade but do not vanish: visibility drops to 28 percent or less while the drawing
    // alpha keeps a floor of 0.18.
    EXPECT_GE(r.line_alpha, 0.18f);
    EXPECT_EQ(stadium_maintenance_text(r, architect().state, Language::English),
              "Pitch: muddy · Lines: " + std::to_string(r.line_visibility) + "% · Max Gross: " +
                  std::to_string(r.max_gross_per_match) + "€/match · Mascots: 0 (0 live)");
    // Turkish puts the percent sign before the number, so this prefix can end at the sign without
    // naming the value.
    EXPECT_EQ(stadium_maintenance_text(r, architect().state, Language::Turkish).rfind("Zemin: muddy · Çizgi: %", 0), 0u);
}

TEST_F(StadiumArchitectTab, TheBlueprintDrawsStandsPitchLinesAndCornerMascots) {
    StadiumBuildState build;
    // Pure red is easy to recognise in the recorded outline, where it comes back with alpha 220.
    build.seat_paint_hex = "#ff0000";
    build.mascots[0] = StadiumMascotSlot{"live-lion", true};
    build.mascots[2] = StadiumMascotSlot{"static-ball", false};
    StadiumMaintenanceReport report;
    report.line_alpha = 0.5f;
    // The width is the space given less 8, but at least 240: 400 gives 392, and 100 is raised to
    // 240. The height stays 112.
    EXPECT_EQ(stadium_blueprint_size(100.0f), (Vec2{240.0f, 112.0f}));
    EXPECT_EQ(stadium_blueprint_size(400.0f), (Vec2{392.0f, 112.0f}));
    RecordingDrawSink sink;
    draw_stadium_blueprint(sink, Vec2{10.0f, 20.0f}, Vec2{300.0f, 112.0f}, build, report);

    // The stand thickness is 7 plus 2.5 for each tier, so 9.5 here. It also sets how far the pitch
    // lies inside the frame.
    const float t = 7.0f + 2.5f * 1.0f;  // tier 1
    const auto fills = sink.of(DrawOp::RectFilled);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].colour, (Rgba8{14, 22, 34, 255}));
    EXPECT_EQ(fills[0].rounding, 8.0f);
    EXPECT_EQ(fills[1].colour, (Rgba8{22, 92, 54, 255}));
    // The pitch starts past the stands plus a margin of 8 across and 6 down: 10 + 9.5 + 8 = 27.5
    // and 20 + 9.5 + 6 = 35.5.
    EXPECT_EQ(fills[1].points[0], (Vec2{10.0f + t + 8.0f, 20.0f + t + 6.0f}));
    EXPECT_EQ(fills[1].points[1], (Vec2{310.0f - t - 8.0f, 132.0f - t - 6.0f}));
    const auto outlines = sink.of(DrawOp::Rect);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].colour, (Rgba8{255, 0, 0, 220}));
    EXPECT_EQ(outlines[0].thickness, t);
    // The line alpha of 0.5 scales 255 to 127.5, which is cut to 127 and not rounded up.
    EXPECT_EQ(outlines[1].colour, (Rgba8{235, 248, 240, 127}));
    EXPECT_EQ(outlines[1].thickness, 1.5f);
    const auto lines = sink.of(DrawOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The halfway line sits in the middle of the frame: 10 + 300 / 2 = 160.
    EXPECT_EQ(lines[0].points[0].x, 160.0f);
    EXPECT_EQ(lines[0].thickness, 1.2f);

    const auto discs = sink.of(DrawOp::CircleFilled);
    ASSERT_EQ(discs.size(), 4u);
    const Vec2 a = fills[1].points[0], b = fills[1].points[1];
    struct Corner {
        Vec2 at;
        float radius;
        Rgba8 colour;
    };
    // The discs come in slot order: north-west, north-east, south-west, south-east. Each lies 2
    // units outside its pitch corner; an occupied corner is larger, and its colour tells live from
    // static.
    const Corner corners[] = {
        {{a.x - 2, a.y - 2}, 6.5f, {250, 204, 21, 255}},  // live
        {{b.x + 2, a.y - 2}, 4.0f, {80, 95, 115, 160}},   // free
        {{a.x - 2, b.y + 2}, 6.5f, {56, 189, 248, 255}},  // static
        {{b.x + 2, b.y + 2}, 4.0f, {80, 95, 115, 160}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(discs[i].points[0], corners[i].at) << i;
        EXPECT_EQ(discs[i].radius, corners[i].radius) << i;
        EXPECT_EQ(discs[i].colour, corners[i].colour) << i;
        EXPECT_EQ(discs[i].segments, 16);
    }
    // A seat colour that is no colour paints the stands off-white; tier 4 thickens them.
    build.seat_paint_hex = "red";
    // At 2000 seats the tier is 4, so the expected thickness is 7 + 2.5 * 4 = 17.
    build.seat_capacity = 2000;
    // Without clearing, index 0 below would still be the outline from the first drawing.
    sink.clear();
    draw_stadium_blueprint(sink, Vec2{0, 0}, Vec2{300, 112}, build, report);
    EXPECT_EQ(sink.of(DrawOp::Rect)[0].colour, (Rgba8{242, 244, 242, 220}));
    EXPECT_EQ(sink.of(DrawOp::Rect)[0].thickness, 17.0f);
}

TEST_F(StadiumArchitectTab, TheStarterBuildDressesTheStadiumAndReportsItsTier) {
    // Set beforehand so that finding it false afterwards shows the build left the live view.
    live_view = true;
    const StadiumSceneUpgradeResult r = build_stadium_into_scene(lab(), status_, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_EQ(r.tier, 1);
    EXPECT_EQ(r.mascots, 0u);
    const jov::StadiumEnvironmentSnapshot& env = features->jov_workspace.stadium_environment;
    // The build also fills the environment snapshot, turning the starter state into the style
    // words checked here.
    EXPECT_EQ(env.pitch_condition, "worn");
    EXPECT_EQ(env.grass_style, "community");
    EXPECT_EQ(env.pitch_style, "classic");
    EXPECT_EQ(env.goal_style, "classic");
    EXPECT_EQ(env.goal_net_system, "loose");
    // The counts of structures and LED boards come from the returned result, so the test ties the
    // text to the result without fixing those numbers.
    EXPECT_EQ(status_.text, "✓ Upgraded 3D stadium: Tier 1 · " + std::to_string(r.spawned) + " structs · 0 mascots · " +
                                std::to_string(r.led_boards) + " LED (09:05:03)");
    build_stadium_into_scene(lab(), status_, Language::Turkish);
    // size() counts bytes, and the Turkish letters and the symbols take more than one each, so
    // this bounds the stored length and not the visible characters.
    EXPECT_LE(status_.text.size(), 159u);
    EXPECT_EQ(status_.text.rfind("✓ 3B stadyum güncellendi: Tier 1 · ", 0), 0u);
}

TEST_F(StadiumArchitectTab, TheElitePresetSpends30900OfItsBudgetAndBuildsTheStadium) {
    apply_stadium_elite_preset(lab(), status_, Language::English);
    // The preset works from a budget of 100000, not from the 45000 in hand: 100000 - 30900 =
    // 69100.
    EXPECT_EQ(architect().budget, 69100);
    EXPECT_EQ(architect().state.seat_capacity, 2000);
    EXPECT_EQ(architect().state.mascots[0].mascot_id, "static-lion");
    EXPECT_EQ(architect().state.mascots[1].mascot_id, "static-ball");
    EXPECT_EQ(architect().state.mascots[3].mascot_id, "live-eagle");
    EXPECT_EQ(arch().budget, 69100);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    std::size_t pieces = 0;
    // The comparison yields a bool, so the sum counts the scene pieces whose tag has the
    // architect's prefix.
    for (const Entity& e : document.scene.entities) pieces += e.tag.starts_with("StadiumArch");
    EXPECT_GT(pieces, 0u);
    EXPECT_EQ(status_.text, "✓ Built 2,000-seat Elite 3D stadium (09:05:03)");
    // Again: the active items are skipped, the mascots bought again.
    apply_stadium_elite_preset(lab(), status_, Language::English);
    EXPECT_LT(architect().budget, 100000);
    std::size_t again = 0;
    for (const Entity& e : document.scene.entities) again += e.tag.starts_with("StadiumArch");
    // Building again must replace the earlier pieces; an equal count shows that they do not pile
    // up.
    EXPECT_EQ(again, pieces);
}

TEST_F(StadiumArchitectTab, ThePushReportsTheSaveAndQueuesWhateverItDid) {
    // The target and budget are set to unusual values so they can be recognised in the payload.
    // The budget is set on the director alone, so the push has to copy it across first.
    arch().target_route = "career-stadium";
    architect().budget = 777;
    struct Row {
        bool save_ok, queue_ok, ok;
        std::string text;
    };
    // The expected texts are prefixes, since the revision and clock follow. Each row fails at most
    // one of the two steps.
    const Row rows[] = {
        {true, true, true, "✓ Pushed stadium architect live (600 seats · rev "},
        {false, true, false, "✗ Workspace write failed"},
        {true, false, false, "✓ Pushed stadium architect live (600 seats · rev "},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.queue_ok = row.queue_ok;
        // The return value follows the save alone, while the status is ok only when both save and
        // queue succeed. The third row separates them: it returns true with a status that is not
        // ok.
        EXPECT_EQ(push_stadium_architect(lab(), rec.link(), status_, Language::English), row.save_ok);
        EXPECT_EQ(status_.ok, row.ok);
        EXPECT_EQ(status_.text.rfind(row.text, 0), 0u) << status_.text;
        // Compares two truths: the note about the command appears exactly when the queue refused
        // it.
        EXPECT_EQ(status_.text.find("command not queued") != std::string::npos, !row.queue_ok);
        if (!row.queue_ok) continue;
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_stadium_architect");
        // Even the row whose save failed queues this whole payload. Empty strings mark corners
        // without a mascot.
        EXPECT_EQ(rec.commands[0].second,
                  R"({"budget":777,"lineQuality":45,"mascotNe":"","mascotNw":"","mascotSe":"","mascotSw":"",)"
                  R"("seatCapacity":600,"seatColorHex":"#f4f5f2","targetRoute":"career-stadium"})");
    }
    RecordedLink rec;
    push_stadium_architect(lab(), rec.link(), status_, Language::English);
    // The revision is read after the push has returned, so the text must carry the number reached
    // by the save.
    EXPECT_EQ(status_.text, "✓ Pushed stadium architect live (600 seats · rev " +
                                std::to_string(features->workspace_revision) + " · 09:05:03)");
}

TEST_F(StadiumArchitectTab, TheToursStoreTheirTargetSaveQueueAndShowTheRoute) {
    struct Row {
        const char* target;
        const char* opening;
    };
    const Row rows[] = {{"career-stadium", "✓ Opened Career Stadium: "}, {"tour", "✓ Opened 3D stadium tour: "}};
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = false;  // the tours report the navigation whatever the save did
        const std::string route = open_stadium_tour(lab(), rec.link(), row.target, status_, Language::English);
        // The target has to be stored before the route is built, because build_stadium_route reads
        // it from the record.
        EXPECT_EQ(arch().target_route, row.target);
        EXPECT_EQ(route, jov::build_stadium_route(arch()));
        // The save is attempted once even though it fails, and neither the command nor the
        // navigation waits for its success.
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        // A tour sends only its target, unlike the push, which sends the whole build.
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{
                                       "open_stadium_tour", std::string(R"({"targetRoute":")") + row.target + "\"}"}));
        EXPECT_EQ(rec.routes, std::vector<std::string>{route});
        EXPECT_EQ(status_.text, row.opening + route + " (09:05:03)");
        EXPECT_TRUE(status_.ok);
    }
    // The temporary link owner lives until the end of the full expression, which is long enough
    // for the call.
    EXPECT_EQ(open_stadium_tour(lab(), RecordedLink{}.link(), "career-stadium", status_, Language::English),
              "index.html#career-stadium");
}

// The lab's copy step (run by its buttons before they push) writes the group from the architect; the target route is the lab's
// own. The pull gives the build back, each corner live exactly when its id begins with "live-".
TEST_F(StadiumArchitectTab, TheCopyStepWritesTheGroupFromTheArchitectAndThePullGivesTheBuildBack) {
    arch().target_route = "career-stadium";
    // Bought on the director directly, so the workspace record knows nothing of it until
    // copied_group runs the copy step.
    ASSERT_TRUE(architect().start_upgrade_project("seats-2000", StadiumMascotCorner::NorthWest, true));
    ASSERT_TRUE(architect().start_upgrade_project("mascot-live-eagle", StadiumMascotCorner::SouthWest, true));
    // Read after both purchases, so the group must show what is left and not the starting sum.
    const int budget = architect().budget;
    const nlohmann::json w = copied_group("stadiumArchitect");
    EXPECT_EQ(w["seatCapacity"], 2000);
    EXPECT_EQ(w["seatColorHex"], "#f4f5f2");
    EXPECT_EQ(w["lineQuality"], 45);
    EXPECT_EQ(w["mascotSw"], "live-eagle");
    EXPECT_EQ(w["mascotNw"], "");
    EXPECT_EQ(w["budget"], budget);
    EXPECT_EQ(w["targetRoute"], "career-stadium");

    // Fields not set here keep the record's own defaults, which supply the 1200 seats, the green
    // paint, the full line visibility and the eagle in the south-east corner.
    jov::StadiumArchitectRecord pulled;
    // A negative budget is raised to 0 when the pull is taken.
    pulled.budget = -20;
    pulled.mascot_nw = "live-lion";
    // Holds "live-" but not at the start, so a search anywhere in the id would wrongly make this
    // mascot live.
    pulled.mascot_ne = "alive-lion";
    StadiumArchitectDirector fresh;
    take_stadium_architect_record(pulled, fresh);
    EXPECT_EQ(fresh.budget, 0);
    EXPECT_EQ(fresh.state.seat_capacity, 1200);
    EXPECT_EQ(fresh.state.seat_paint_hex, "#15805c");
    EXPECT_EQ(fresh.state.line_visibility, 100);
    // Slot order again: only the first and last ids start with "live-", and an empty corner is not
    // live.
    const bool live[] = {true, false, false, true};
    const char* ids[] = {"live-lion", "alive-lion", "", "live-eagle"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fresh.state.mascots[i].mascot_id, ids[i]) << i;
        EXPECT_EQ(fresh.state.mascots[i].live, live[i]) << i;
    }
}

}  // namespace
}  // namespace quor::editor
