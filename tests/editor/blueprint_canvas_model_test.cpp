// The visual-script editor's rules: where nodes and pins sit, the zoom around the mouse, the grid, the distance to
// a link, the node lines and colours, the context menu's rows and the toolbar's, pins' and inspector's actions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/editor_state.h"
#include "editor/operations/blueprint_canvas_model.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// The tolerance holds for each axis on its own. A NaN coordinate makes the comparison false, so it
// can't pass as near.
bool near(Vec2 a, Vec2 b, float tol = 1e-4f) { return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol; }

TEST(BlueprintCanvasModel, NodesAndPinsOnTheCanvas) {
    BlueprintView view;
    BlueprintNode node;
    node.x = 100.0f;
    node.y = 36.0f;
    struct Case {
        float zoom;
        BlueprintNodeKind kind;
        Vec2 corner, in, out;
    };
    // The corner is origin + pan + position * zoom, with a default pan of (12, 12): at zoom 1, 10
    // + 12 + 100 = 122 and 20 + 12 + 36 = 68; at zoom 0.5, 10 + 12 + 50 = 72. A node is 196 by 68
    // before zoom, with the input pin on its left edge and the output on its right. Branch has its
    // true pin higher, at 0.44 of the height instead of 0.58, as its false pin sits at 0.78.
    const Case cases[] = {
        {1.0f, BlueprintNodeKind::MoveOffset, {122.0f, 68.0f}, {122.0f, 68.0f + 68.0f * 0.58f}, {318.0f, 68.0f + 68.0f * 0.58f}},
        {1.0f, BlueprintNodeKind::Branch, {122.0f, 68.0f}, {122.0f, 68.0f + 68.0f * 0.58f}, {318.0f, 68.0f + 68.0f * 0.44f}},
        {0.5f, BlueprintNodeKind::Branch, {72.0f, 50.0f}, {72.0f, 50.0f + 34.0f * 0.58f}, {170.0f, 50.0f + 34.0f * 0.44f}},
    };
    for (const Case& c : cases) {
        view.zoom = c.zoom;
        node.kind = c.kind;
        const Vec2 corner = blueprint_node_corner(view, Vec2{10.0f, 20.0f}, node);
        EXPECT_TRUE(near(corner, c.corner)) << c.zoom;
        EXPECT_TRUE(near(blueprint_input_pin(corner, c.zoom), c.in)) << c.zoom;
        EXPECT_TRUE(near(blueprint_true_pin(corner, c.zoom, c.kind), c.out)) << c.zoom;
    }
    EXPECT_TRUE(near(blueprint_false_pin(Vec2{0.0f, 0.0f}, 1.0f), Vec2{196.0f, 68.0f * 0.78f}));
    // A false-branch link leaves the false pin only from a Branch node.
    node.kind = BlueprintNodeKind::SetAddVariable;
    // The false flag is set here, but a node of this kind has no false pin, so the link starts at
    // the ordinary output.
    EXPECT_TRUE(near(blueprint_link_start(Vec2{}, 1.0f, node, true), blueprint_true_pin(Vec2{}, 1.0f, node.kind)));
    node.kind = BlueprintNodeKind::Branch;
    EXPECT_TRUE(near(blueprint_link_start(Vec2{}, 1.0f, node, true), blueprint_false_pin(Vec2{}, 1.0f)));

    EXPECT_TRUE(near(blueprint_new_node_position(0), Vec2{100.0f, 36.0f}));
    // Index 10 is back at the height of index 0 but 20 further right, so the two nodes don't cover
    // each other exactly.
    EXPECT_TRUE(near(blueprint_new_node_position(10), Vec2{120.0f, 36.0f}));
    EXPECT_TRUE(near(blueprint_new_node_position(3), Vec2{232.0f, 144.0f}));
}

TEST(BlueprintCanvasModel, ZoomKeepsThePointUnderTheMouseAndStopsAtItsLimits) {
    BlueprintView view;
    BlueprintNode node;
    node.x = 300.0f;
    node.y = 200.0f;
    const Vec2 origin{50.0f, 80.0f};
    // The corner serves as the fixed point: whatever the zoom does, the node must stay under this
    // mouse position.
    const Vec2 mouse = blueprint_node_corner(view, origin, node);  // the mouse on the node's corner
    // One wheel step up multiplies the starting zoom of 1 by 1.1.
    zoom_blueprint_view(view, origin, mouse, 1.0f);
    EXPECT_FLOAT_EQ(view.zoom, 1.1f);
    EXPECT_TRUE(near(blueprint_node_corner(view, origin, node), mouse, 1e-3f));
    for (int i = 0; i < 20; ++i) zoom_blueprint_view(view, origin, mouse, 3.0f);
    EXPECT_FLOAT_EQ(view.zoom, kBlueprintMaxZoom);
    // The pan has to follow the clamped zoom. If it used the unclamped one, the corner would slide
    // away with each further step at the limit.
    EXPECT_TRUE(near(blueprint_node_corner(view, origin, node), mouse, 1e-2f));
    for (int i = 0; i < 40; ++i) zoom_blueprint_view(view, origin, mouse, -3.0f);
    EXPECT_FLOAT_EQ(view.zoom, kBlueprintMinZoom);
    const Vec2 pan = view.pan;
    // A wheel movement this small is ignored. Were it applied, the pan would shift by far more
    // than the tolerance of near().
    zoom_blueprint_view(view, origin, mouse, 0.005f);
    EXPECT_TRUE(near(view.pan, pan));

    EXPECT_FLOAT_EQ(blueprint_grid_step(1.0f), 28.0f);
    // The step scales with the zoom: 28 * 0.45 = 12.6.
    EXPECT_FLOAT_EQ(blueprint_grid_step(0.45f), 12.6f);
    EXPECT_EQ(blueprint_grid_lines(12.0f, 28.0f, 100.0f), (std::vector<float>{12.0f, 40.0f, 68.0f, 96.0f}));
    // Lines that fall before the visible area are left out: -30 and -2 are skipped, and 26 and 54
    // lie inside the 60.
    EXPECT_EQ(blueprint_grid_lines(-30.0f, 28.0f, 60.0f), (std::vector<float>{26.0f, 54.0f}));
}

TEST(BlueprintCanvasModel, LinkHoverDistanceAndDrawing) {
    // A level link: the curve is the straight line between its pins.
    EXPECT_FLOAT_EQ(blueprint_link_control(Vec2{0.0f, 0.0f}, Vec2{200.0f, 0.0f}, 1.0f), 104.0f);
    // At the ratio of the line above, 104 for 200, a gap of 20 would give 10.4. The lower bound of
    // 40 takes over and keeps short links curved.
    EXPECT_FLOAT_EQ(blueprint_link_control(Vec2{0.0f, 0.0f}, Vec2{20.0f, 0.0f}, 1.0f), 40.0f);
    EXPECT_NEAR(blueprint_link_distance(Vec2{0.0f, 0.0f}, Vec2{200.0f, 0.0f}, 1.0f, Vec2{100.0f, 5.0f}), 5.0f, 1e-3f);
    EXPECT_GT(blueprint_link_distance(Vec2{0.0f, 0.0f}, Vec2{200.0f, 0.0f}, 1.0f, Vec2{100.0f, 8.0f}), kBlueprintLinkHoverPx);
    // The point lies before the link's start, so the nearest point is the start pin itself: 3
    // across and 4 down make 5.
    EXPECT_NEAR(blueprint_link_distance(Vec2{0.0f, 0.0f}, Vec2{200.0f, 0.0f}, 1.0f, Vec2{-3.0f, 4.0f}), 5.0f, 1e-3f);

    BlueprintLink link;
    struct Case {
        float glow;
        bool false_branch, lit;
        Rgba8 colour;
        float width;
    };
    // Shows which state wins. Lit beats glow, and glow beats the false-branch colour: the second
    // row is a false branch but has the glow colour, and the last one glows at 0.9 but has the lit
    // colour. Either state also widens the line from 2.2 to 3.4.
    const Case cases[] = {
        {0.0f, false, false, {64, 198, 238, 195}, 2.2f},  {0.5f, true, false, {255, 230, 96, 255}, 3.4f},
        {0.0f, true, false, {255, 140, 68, 215}, 2.2f},   {0.9f, true, true, {255, 86, 98, 255}, 3.4f},
    };
    for (const Case& c : cases) {
        link.glow = c.glow;
        link.false_branch = c.false_branch;
        EXPECT_EQ(blueprint_link_colour(link, c.lit), c.colour) << c.glow;
        // At zoom 0.5 the width falls to 0.75 of its full value, not to half, so 2.2 becomes 1.65
        // and links stay visible when zoomed out.
        EXPECT_FLOAT_EQ(blueprint_link_width(link, c.lit, 0.5f), c.width * 0.75f) << c.glow;
    }
}

TEST(BlueprintCanvasModel, NodeLinesAndColours) {
    BlueprintNode node;
    node.param_a = 2.5f;
    node.param_b = 18.0f;
    node.last_signal = 0.25f;
    // 0.25 is exact in binary, so one decimal is a tie that rounds to the even digit, 0.2.
    EXPECT_EQ(blueprint_node_detail(node), "A:2.50 B:18.0 [0.2]");
    node.text = "An entity with a long name";
    // With a text set, the line shows the text's first 18 characters and param_a, and drops
    // param_b and the signal.
    EXPECT_EQ(blueprint_node_detail(node), "\"An entity with a l\" (2.5)");
    node.text = "%s%n";
    // Percent signs must come out unchanged, so the text has to be an argument and never the
    // format string.
    EXPECT_EQ(blueprint_node_detail(node), "\"%s%n\" (2.5)");

    EXPECT_EQ(blueprint_header_colour(BlueprintNodeKind::ManualFire), (Rgba8{185, 58, 72, 240}));
    EXPECT_EQ(blueprint_header_colour(BlueprintNodeKind::SpawnProp), (Rgba8{26, 134, 188, 240}));
    EXPECT_EQ(blueprint_header_colour(BlueprintNodeKind::GetVariable), (Rgba8{34, 152, 114, 240}));
    EXPECT_EQ(blueprint_header_colour(BlueprintNodeKind::Branch), (Rgba8{126, 68, 198, 240}));
    node.glow = 0.06f;
    // Glow wins over selection. 0.06 is enough to count as glowing, while 0.05 below is not, and
    // the border then depends on whether the node is selected.
    EXPECT_EQ(blueprint_border_colour(node, true), (Rgba8{255, 224, 92, 255}));
    EXPECT_FLOAT_EQ(blueprint_border_width(node, false), 2.4f);
    node.glow = 0.05f;
    EXPECT_EQ(blueprint_border_colour(node, true), (Rgba8{82, 232, 255, 255}));
    EXPECT_EQ(blueprint_border_colour(node, false), (Rgba8{65, 98, 135, 200}));
    EXPECT_FLOAT_EQ(blueprint_border_width(node, false), 1.2f);

    EXPECT_EQ(blueprint_text_label(BlueprintNodeKind::OnKeyPressed), "Key (J/E/Space)");
    EXPECT_EQ(blueprint_text_label(BlueprintNodeKind::Branch), "Var Name");
    EXPECT_EQ(blueprint_text_label(BlueprintNodeKind::ArithmeticOp), "Op (add/sub/mul/div)");
    EXPECT_EQ(blueprint_text_label(BlueprintNodeKind::BroadcastToast), "Entity / Text");
    // A kind with no label of its own gets the plain "Text".
    EXPECT_EQ(blueprint_text_label(BlueprintNodeKind::CooldownGate), "Text");
}

TEST(BlueprintCanvasModel, MenuRowsAddTheirNodesUnderTheMouse) {
    EXPECT_EQ(blueprint_menu_items(BlueprintMenu::Events).size(), 6u);
    EXPECT_EQ(blueprint_menu_items(BlueprintMenu::FlowVariables).size(), 6u);
    // An ASSERT, unlike the two above, because the eighth row is indexed just below.
    ASSERT_EQ(blueprint_menu_items(BlueprintMenu::EntityActions).size(), 8u);
    EXPECT_EQ(blueprint_menu_title(BlueprintMenu::FlowVariables, Language::English), "+ Flow & Variables");
    const BlueprintMenuItem& sound = blueprint_menu_items(BlueprintMenu::EntityActions)[7];
    EXPECT_EQ(sound.kind, BlueprintNodeKind::PlaySound3d);
    EXPECT_EQ(sound.text, "Explosion");

    BlueprintGraph graph;
    BlueprintView view;
    view.zoom = 0.5f;
    view.pan = Vec2{20.0f, 10.0f};
    // The mouse position goes back through origin, pan and zoom: (170 - 100 - 20) / 0.5 = 100 and
    // (160 - 100 - 10) / 0.5 = 100. The new node also becomes the selected one.
    const std::uint32_t id = add_blueprint_menu_node(graph, view, sound, Vec2{100.0f, 100.0f}, Vec2{170.0f, 160.0f});
    const BlueprintNode* node = graph.find_node(id);
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->x, 100.0f);
    EXPECT_FLOAT_EQ(node->y, 100.0f);
    EXPECT_FLOAT_EQ(node->param_a, 0.9f);
    EXPECT_FLOAT_EQ(node->param_b, 90.0f);
    EXPECT_EQ(node->text, "Explosion");
    EXPECT_EQ(view.selected_node, id);
}

// GoogleTest builds a new fixture for each test, so the state and view of one test never reach the
// next.
class BlueprintActions : public ::testing::Test {
protected:
    void SetUp() override {
        s.language = Language::English;
        s.gameplay.blueprint = BlueprintGraph{};
        // Saving writes beside this folder, so it has to lie inside the test home.
        s.session.export_dir = testing::test_home() / "bp" / "Exports";
    }
    EditorState s;
    BlueprintView view;
};

TEST_F(BlueprintActions, PinsStartCancelAndConnectLinks) {
    BlueprintGraph& g = s.gameplay.blueprint;
    const std::uint32_t branch = g.add_node(BlueprintNodeKind::Branch);
    const std::uint32_t toast = g.add_node(BlueprintNodeKind::BroadcastToast);
    click_blueprint_output_pin(view, branch, false);
    click_blueprint_output_pin(view, branch, false);  // the same pin again cancels
    // 0 means that no link is pending; the selection ids use the same convention.
    EXPECT_EQ(view.pending_source, 0u);
    click_blueprint_output_pin(view, branch, false);
    click_blueprint_output_pin(view, branch, true);   // another pin moves the start
    EXPECT_EQ(view.pending_source, branch);
    // Remembered until the input pin is clicked, when it becomes the false_branch of the new link.
    EXPECT_TRUE(view.pending_from_false);
    click_blueprint_input_pin(g, view, toast);
    ASSERT_EQ(g.links.size(), 1u);
    EXPECT_TRUE(g.links[0].false_branch);
    EXPECT_EQ(view.pending_source, 0u);
    // A refused link (to itself) still ends the pending link.
    click_blueprint_output_pin(view, branch, false);
    click_blueprint_input_pin(g, view, branch);
    EXPECT_EQ(g.links.size(), 1u);
    EXPECT_EQ(view.pending_source, 0u);

    view.selected_link = g.links[0].id;
    // Removing the selected link must also clear the selection, or the view would keep the id of a
    // link that is gone.
    remove_blueprint_link(s, view, g.links[0].id);
    EXPECT_TRUE(g.links.empty());
    EXPECT_EQ(view.selected_link, 0u);
    EXPECT_EQ(s.services.log.toast_text, "Disconnected Blueprint link");

    // A fresh link, so that deleting the node has one to take along: a link must not outlive
    // either of its ends.
    g.connect(branch, toast);
    view.selected_node = branch;
    delete_blueprint_node(g, view, branch);
    EXPECT_TRUE(g.links.empty());
    EXPECT_EQ(view.selected_node, 0u);
}

TEST_F(BlueprintActions, ToolbarSamplesNodesViewAndSave) {
    BlueprintGraph& g = s.gameplay.blueprint;
    EXPECT_EQ(g.find_node(add_blueprint_node(g, view))->kind, BlueprintNodeKind::Branch);
    // The graph was empty, so the node lands on the position for index 0.
    EXPECT_FLOAT_EQ(g.nodes[0].x, 100.0f);
    EXPECT_FLOAT_EQ(g.nodes[0].y, 36.0f);

    // Made-up ids that stand for state left over from the previous graph; loading a sample has to
    // clear all three.
    view.selected_node = 5;
    view.selected_link = 6;
    view.pending_source = 7;
    view.zoom = 1.5f;
    load_blueprint_sample(s, view, BlueprintSample::JovPyro);
    EXPECT_EQ(view.selected_node + view.selected_link + view.pending_source, 0u);
    // This sample leaves the user's zoom alone, while ScoreIfElse below sets its own of 0.92.
    EXPECT_FLOAT_EQ(view.zoom, 1.5f);
    EXPECT_EQ(s.services.log.toast_text, "Loaded Blueprint: " + g.name);
    load_blueprint_sample(s, view, BlueprintSample::ScoreIfElse);
    EXPECT_FLOAT_EQ(view.zoom, 0.92f);
    reset_blueprint_view(view);
    EXPECT_FLOAT_EQ(view.zoom, 1.0f);

    ASSERT_TRUE(save_blueprint_json(s));
    EXPECT_EQ(s.services.log.toast_text, "Blueprint saved: active_graph.quorbp.json");
    // The file goes into a Blueprints folder next to Exports, not inside it.
    const auto path = s.session.export_dir.parent_path() / "Blueprints" / "active_graph.quorbp.json";
    std::ifstream in(path);
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BlueprintGraph back;
    EXPECT_NE(body.find(g.name), std::string::npos);

    // Variables: an empty name adds nothing, an existing one is overwritten.
    view.new_variable_name.clear();
    EXPECT_FALSE(add_blueprint_variable(g, view));
    view.new_variable_name = "lap";
    view.new_variable_value = 3.0f;
    EXPECT_TRUE(add_blueprint_variable(g, view));
    view.new_variable_value = 4.0f;
    // The same name again replaces 3 with 4. The 0.0f passed to get_variable is the fallback, so a
    // missing variable would show as 0.
    add_blueprint_variable(g, view);
    EXPECT_FLOAT_EQ(g.get_variable("lap", 0.0f), 4.0f);
}

}  // namespace
}  // namespace quor::editor
