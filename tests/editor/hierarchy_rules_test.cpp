// The hierarchy panel's tree, flat list, labels, rename and payload rules.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "editor/rules/hierarchy_rules.h"

namespace quor::editor {
namespace {

// Spawns an entity with a default transform and returns its id, with no parent unless one is
// given. The parent is not checked, so an id that no entity has, such as 999, can be passed.
std::uint64_t add(Scene& s, const char* name, std::optional<std::uint64_t> parent = std::nullopt) {
    const std::uint64_t id = s.spawn(name, Transform64{});
    s.get(id)->parent = parent;  // written directly so that the tests can build orphans and cycles
    return id;
}

// Rows come from a depth-first walk of the roots, then a pass in scene order over entities the
// walk did not reach. Each entity appears once, so a cycle ends by itself: x and y are no roots, x
// is picked up at depth 0, y follows at depth 1, and x is not repeated below y.
TEST(HierarchyRules, TreeOrderOrphansCyclesAndClosedRows) {
    Scene s;
    const std::uint64_t a = add(s, "A");
    const std::uint64_t b = add(s, "B", a);
    const std::uint64_t c = add(s, "C", b);
    const std::uint64_t orphan = add(s, "Orphan", 999);  // its parent does not exist: a root
    const std::uint64_t self = add(s, "Self");
    s.get(self)->parent = self;                            // its own parent: a root
    const std::uint64_t x = add(s, "X");
    const std::uint64_t y = add(s, "Y", x);
    // The loop can be closed only now, because y's id did not exist when x was spawned.
    s.get(x)->parent = y;                                  // x and y are each other's parent
    const std::uint64_t d = add(s, "D", a);

    const HierarchyTree tree = build_hierarchy_tree(s);
    EXPECT_EQ(tree.roots, (std::vector<std::uint64_t>{a, orphan, self}));
    // Children keep scene order: d comes after b although other entities were spawned between
    // them.
    EXPECT_EQ(tree.children.at(a), (std::vector<std::uint64_t>{b, d}));

    struct Case {
        const char* name;
        // Ids whose rows are closed. The function asks the opposite question, whether a row is
        // open, so the lambda below negates the lookup. With A closed, b returns at depth 0 with c
        // under it, while d comes last because it was spawned last.
        std::set<std::uint64_t> closed;
        std::vector<HierarchyRow> rows;
    };
    const Case cases[] = {
        {"all open", {}, {{a, 0}, {b, 1}, {c, 2}, {d, 1}, {orphan, 0}, {self, 0}, {x, 0}, {y, 1}}},
        // A closed row hides its children in the tree; they follow as top-level rows in scene order.
        {"B closed", {b}, {{a, 0}, {b, 1}, {d, 1}, {orphan, 0}, {self, 0}, {c, 0}, {x, 0}, {y, 1}}},
        {"A closed", {a}, {{a, 0}, {orphan, 0}, {self, 0}, {b, 0}, {c, 1}, {x, 0}, {y, 1}, {d, 0}}},
    };
    for (const Case& k : cases) {
        const auto rows = hierarchy_rows(s, [&](std::uint64_t id) { return !k.closed.count(id); });
        EXPECT_EQ(rows, k.rows) << k.name;
    }
}

// The text is matched without regard to case against the name or the tag, anywhere inside it, and
// the kind must fit as well: 0 takes all, 1 needs a mesh, 2 a point light, 3 a camera. "cube" with
// kind 1 therefore drops the tagged box, which has no mesh.
TEST(HierarchyRules, FlatListFiltersByTextAndKind) {
    Scene s;
    const std::uint64_t cube = add(s, "Cube");
    s.get(cube)->mesh = MeshRef{};
    const std::uint64_t tagged = add(s, "Box");
    s.get(tagged)->tag = "bigCUBEstack";
    const std::uint64_t lamp = add(s, "Lamp");
    s.get(lamp)->point_light = PointLightComponent{};
    const std::uint64_t cam = add(s, "Cam");
    s.get(cam)->camera = CameraComponent{};
    struct Row {
        const char* filter;
        std::uint8_t kind;
        std::vector<std::uint64_t> ids;
    };
    const Row rows[] = {
        {"CUBE", 0, {cube, tagged}},
        {"cube", 1, {cube}},
        {"", 2, {lamp}},
        {"", 3, {cam}},
        {"la", 2, {lamp}},
        {"la", 3, {}},
        {"zzz", 0, {}},
        {"", 0, {cube, tagged, lamp, cam}},
    };
    // The kind is an eight-bit integer, which a stream would print as a character; the cast makes
    // it a readable number.
    for (const Row& r : rows) EXPECT_EQ(hierarchy_flat_rows(s, r.filter, r.kind), r.ids) << r.filter << " " << int(r.kind);
}

TEST(HierarchyRules, RowLabelsRenameAndPayload) {
    Scene s;
    const std::uint64_t mesh = add(s, "Crate");
    s.get(mesh)->mesh = MeshRef{};
    const std::uint64_t trigger = add(s, "Gate");
    s.get(trigger)->trigger_volume = TriggerVolumeComponent{};
    const std::uint64_t rig = add(s, "Rig");
    // Taken after the last spawn, so no later insertion can move the entity while the reference is
    // in use.
    Entity& r = *s.get(rig);
    r.camera = CameraComponent{};
    r.point_light = PointLightComponent{};
    r.physics = PhysicsBodyComponent{};
    r.audio_emitter = AudioEmitterComponent{};
    struct LabelRow { std::uint64_t id; std::string label; };
    // Components add their marks in a fixed order. A trigger volume alone still counts as empty,
    // so the gate gets both [TRG] and [Empty], while the mesh needs no mark.
    for (const LabelRow& l : {LabelRow{mesh, "Crate"}, LabelRow{trigger, "Gate [TRG] [Empty]"},
                              LabelRow{rig, "Rig [CAM] [L] [P] [SFX]"}}) {
        EXPECT_EQ(hierarchy_row_label(*s.get(l.id)), l.label);
    }
    s.get(trigger)->tag = "";
    // The flat label shows the tag in brackets even when it is empty. The id after ## keeps labels
    // distinct for entities that share name and tag.
    EXPECT_EQ(hierarchy_flat_label(*s.get(trigger)), "Gate []##" + std::to_string(trigger));

    struct RenameRow { const char* name; const char* buffer; std::optional<std::string> result; };
    // No value means there is nothing to rename: the buffer is empty or equals the current name.
    // An entity without a name can still receive one.
    for (const RenameRow& n : {RenameRow{"Crate", "", std::nullopt}, RenameRow{"Crate", "Crate", std::nullopt},
                               RenameRow{"Crate", "Crate 2", "Crate 2"}, RenameRow{"", "x", "x"}}) {
        EXPECT_EQ(rename_commit_name(n.name, n.buffer), n.result) << n.buffer;
    }
    // Eight different bytes, so a lost or swapped byte would show. The buffer has nine, so the
    // call with size 9 stays inside it; only a size of exactly 8 with a non-null pointer yields an
    // id.
    const std::uint64_t id = 0x0102030405060708ull;
    unsigned char bytes[9] = {};
    std::memcpy(bytes, &id, 8);
    EXPECT_EQ(hierarchy_payload_id(bytes, 8), id);
    EXPECT_EQ(hierarchy_payload_id(bytes, 9), std::nullopt);
    EXPECT_EQ(hierarchy_payload_id(bytes, 4), std::nullopt);
    EXPECT_EQ(hierarchy_payload_id(nullptr, 8), std::nullopt);
}

}  // namespace
// The header names the open file, else the scene itself (never the project's game name).
TEST(HierarchyRules, HeaderNamesTheSceneFileElseTheScene) {
    struct Row {
        const char* path;
        const char* scene;
        bool dirty;
        std::size_t entities;
        const char* expected;
    };
    // A non-empty path wins over the scene's name and is cut to its file name. The unsaved star
    // comes before the entity count, and an empty name leaves just the space and the count, "
    // (3)".
    const Row rows[] = {
        {"", "JOV 2027 \xE2\x80\x94 Selin PBR Arena", false, 80, "JOV 2027 \xE2\x80\x94 Selin PBR Arena (80)"},
        {"", "Untitled", true, 0, "Untitled * (0)"},
        {"/p/scenes/main.quorscene", "QuorCity Open World", true, 231, "main.quorscene * (231)"},
        {"", "", false, 3, " (3)"},
    };
    for (const Row& r : rows) EXPECT_EQ(hierarchy_header_text(r.path, r.scene, r.dirty, r.entities), r.expected);
}

}  // namespace quor::editor
