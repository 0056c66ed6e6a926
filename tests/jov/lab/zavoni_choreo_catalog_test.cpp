/*
 * Checks two catalogs, animation clips and choreography definitions, that each come from a
 * built-in list or from scanned TypeScript source. The parsing tests feed one dense text in which
 * every record probes a separate rule, then look at the resulting entries. The loading tests
 * change a temporary SourceTree step by step and reload the same catalog, so each expected count
 * depends on the steps before it. The two scanners differ on repeated ids: the clip catalog drops
 * the later one, while the choreography catalog keeps both and finds the first.
 */
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/choreo_catalog.h"
#include "jov/lab/zavoni_catalog.h"
#include "tests/jov/lab/catalog_fixture.h"

namespace quor::jov {
namespace {

using catalog_test::kChoreoFile;
using catalog_test::kZavoniFolder;
using catalog_test::SourceTree;

TEST(JovZavoniCatalog, BuiltInClipsAndSummary) {
    JovZavoniCatalog c;
    c.load_builtin_core();
    ASSERT_EQ(c.items.size(), 6u);
    const auto s = c.to_animation_bank_snapshot();
    EXPECT_EQ(s.total_clips, 6u);
    EXPECT_EQ(s.looped_clips, 2u);
    EXPECT_EQ(s.contact_marked_clips, 2u);
    EXPECT_EQ(s.families_count, 4u);
    EXPECT_EQ(s.goalkeeper_clips, 2u);
    EXPECT_EQ(s.celebration_clips, 1u);
    EXPECT_EQ(s.locomotion_clips, 2u);
    EXPECT_EQ(c.find("zavoni-gk-b1-backpedal-tip-over-bar")->contact_frame, 87u);
    EXPECT_FLOAT_EQ(c.find("zavoni-run-long-powerful")->speed_mps, 4.58f);
    EXPECT_TRUE(c.find("celebration-jump-fist-pump")->label.starts_with("Celebration · "));
    // Category ids are matched with case, so the capitalised form is Other.
    EXPECT_EQ(zavoni_category_from_id("Goalkeeper"), ZavoniCategory::Other);
    EXPECT_EQ(zavoni_category_from_id("tackle-reaction"), ZavoniCategory::Tackle);
    EXPECT_EQ(zavoni_category_label(ZavoniCategory::Tackle, true), "İkili Mücadele");
}

TEST(JovZavoniCatalog, ScansClipObjects) {
    const std::string label300(300, 'L');
    const std::string text =
        "const skipped = { id: 'before-array', clipPath: 'x.anim' };\n"
        "export const CLIPS = [\n"
        "  { id: 'gk-1', clipPath: 'a b.anim', category: 'goalkeeper', nativeFPS: 0, contactFrame: 0,\n"
        "    nested: { id: 'inner', clipPath: 'inner.anim' } },\n"
        "  { \"id\": \"run-1\", \"clipPath\": \"run.anim\", \"loop\": false, \"speedMps\": 5.5, nativeFPS: -3,\n"
        "    label: 'Run\\u0041BCD \\'quoted\\'', nativeFrameCount: 64 },\n"
        "  { uuid: 'no-id', clipPath: 'u.anim' },\n"
        "  { id: 'q', clipPath: 'q.anim', contactFrame: \"12\", label: '" + label300 + "', note: '}{' },\n"
        "  { id: 'gk-1', clipPath: 'dup.anim' },\n"
        "  { id: 'huge', clipPath: 'h.anim', nativeFrameCount: 1e30, speedMps: 3 },\n"
        "];\n";
    JovZavoniCatalog c;
    // Six objects sit directly in the array. The one without an id and the second gk-1 are
    // dropped, which leaves four.
    EXPECT_EQ(c.parse_ts_catalog_text(text), 4u);
    EXPECT_FALSE(c.find("before-array"));
    // A nested object belongs to its parent and is not a clip of its own; its id and path do not
    // replace those of gk-1 either.
    EXPECT_FALSE(c.find("inner"));
    const auto* gk = c.find("gk-1");
    ASSERT_TRUE(gk);
    EXPECT_EQ(gk->clip_path, "a b.anim");
    // A frame rate of 0 is unusable and becomes 100, as does the negative one of run-1.
    EXPECT_EQ(gk->native_fps, 100u);
    // Frame 0 is a real contact frame, so its presence is kept in a flag apart from the number.
    EXPECT_TRUE(gk->has_contact_frame);
    EXPECT_EQ(gk->contact_frame, 0u);
    // With no label given, the id serves as one.
    EXPECT_EQ(gk->label, "gk-1");
    EXPECT_EQ(gk->category, ZavoniCategory::Goalkeeper);
    const auto* run = c.find("run-1");
    ASSERT_TRUE(run);
    // The record says loop: false and still comes out looped, so the result does not rest on that
    // field alone.
    EXPECT_TRUE(run->looped);
    EXPECT_FLOAT_EQ(run->speed_mps, 5.5f);
    EXPECT_EQ(run->native_fps, 100u);
    EXPECT_EQ(run->native_frame_count, 64u);
    // The unicode escape comes out as a space, not as the character it names; the escaped quotes
    // only lose their backslashes.
    EXPECT_EQ(run->label, "Run BCD 'quoted'");
    const auto* q = c.find("q");
    ASSERT_TRUE(q);
    // The contact frame is written as a quoted "12", which does not count as a number.
    EXPECT_FALSE(q->has_contact_frame);
    // Labels are cut to 180 bytes, here from 300.
    EXPECT_EQ(q->label.size(), 180u);
    // The key "uuid" ends in "id" but must not be taken for it.
    EXPECT_FALSE(c.find("no-id"));
    const auto* huge = c.find("huge");
    ASSERT_TRUE(huge);
    // 1e30 fits no integer field; the count comes out as 100 instead of a wrapped number.
    EXPECT_EQ(huge->native_frame_count, 100u);
    EXPECT_FALSE(huge->looped);
    // The clip route carries the path with its space escaped as %20, while the studio route
    // carries the id.
    EXPECT_EQ(JovZavoniCatalog::build_preview_route(*gk, false), "cppanimedit.html?clip=a%20b.anim");
    EXPECT_EQ(JovZavoniCatalog::build_preview_route(*gk, true), "character-studio.html?zavoni=gk-1");
}

TEST(JovZavoniCatalog, ArrayInsideAnEarlierObjectHidesTheClips) {
    JovZavoniCatalog c;
    // The empty list inside the first object comes before the clip array, and the clip in b is not
    // reached. In the text of the test above, the object ahead of the array holds no brackets, so
    // the clips there are found.
    EXPECT_EQ(c.parse_ts_catalog_text("const a = { list: [] };\nconst b = [ { id: 'x', clipPath: 'x.anim' } ];"), 0u);
}

TEST(JovZavoniCatalog, LoadsFromTheSourceTree) {
    SourceTree tree;
    JovZavoniCatalog c;
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 6u);
    EXPECT_FALSE(c.loaded_from_disk);
    tree.write(std::string(kZavoniFolder) + "/zavoniAnimationCatalog.ts",
               "[{ id: 'a', clipPath: 'a.anim', family: 'f1' }, { id: 'shared', clipPath: 'first.anim' }]");
    tree.write(std::string(kZavoniFolder) + "/zavoniRunningV2.generated.ts",
               "[{ id: 'shared', clipPath: 'second.anim' }, { id: 'b', clipPath: 'b.anim', loop: true }]");
    // a, shared and b: the second "shared" is dropped, and the path from the file read first
    // stays.
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 3u);
    EXPECT_TRUE(c.loaded_from_disk);
    EXPECT_EQ(c.find("shared")->clip_path, "first.anim");
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 3u);
    std::filesystem::remove(tree.root / kZavoniFolder / "zavoniRunningV2.generated.ts");
    // A directory under the file's name must be passed over without failing the load; a and shared
    // from the other file remain.
    std::filesystem::create_directory(tree.root / kZavoniFolder / "zavoniRunningV2.generated.ts");
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 2u);
}

TEST(JovChoreoCatalog, BuiltInEntries) {
    JovChoreoCatalog c;
    // A new catalog already holds the built-in entries, with no load call before this.
    ASSERT_EQ(c.entries.size(), 12u);
    EXPECT_FALSE(c.loaded_from_disk);
    EXPECT_EQ(c.scene_count(), 4u);
    EXPECT_EQ(c.anim_pose_count(), 8u);
    EXPECT_TRUE(c.find("penalty_runup_ritual")->uses_ball);
    EXPECT_EQ(c.find("pose_strike_swing")->bones_count, 24);
    EXPECT_FLOAT_EQ(c.find("ball_place_freekick")->duration_s, 2.95f);
}

TEST(JovChoreoCatalog, ReadsDefinitions) {
    // Thirty phases, of which an entry keeps 24.
    std::string many_names;
    for (int i = 0; i < 30; ++i) many_names += "{ name: 'p" + std::to_string(i) + "' },";
    const std::string text =
        "// CHOREO_DEFS in a comment is still the first match\n"
        "import x from 'y';\n"
        "export const CHOREO_DEFS = {\n"
        "  // a comment with a } brace\n"
        "  free_kick: { type: 'scene', phases: [ { name: 'carry', seconds: 1.5 }, { name: \"place\", seconds: 0.5 } ],\n"
        "               retime: true, attach: { element: 'ball' }, label: 'a } in a string' },\n"
        "  'pose_a': { type: \"anim\", bones: {}, bones: {}, seconds: 0, filename: 'f.anim' },\n"
        "  pose_b: { type:'anim', seconds: -1, other: { seconds: 60 }, more: { seconds: abc } },\n"
        "  count: 5,\n"
        "  text: 'hello',\n"
        "  many: { phases: [" + many_names + "] },\n"
        "  free_kick: { seconds: 2 },\n"
        "};\n";
    JovChoreoCatalog c;
    // Five objects become entries, the repeated free_kick included; the number and the string
    // among them do not. Braces inside comments and strings must not end an entry early, or
    // free_kick would lose its label and the rest would shift.
    EXPECT_EQ(c.parse_ts_definitions(text), 5u);
    ASSERT_EQ(c.entries.size(), 5u);
    const auto& fk = c.entries[0];
    EXPECT_EQ(fk.id, "free_kick");
    EXPECT_EQ(fk.kind, "scene");
    EXPECT_EQ(fk.phases, (std::vector<std::string>{"carry", "place"}));
    // The duration is the sum of the phases: 1.5 + 0.5.
    EXPECT_FLOAT_EQ(fk.duration_s, 2.0f);
    EXPECT_TRUE(fk.has_retime);
    EXPECT_TRUE(fk.uses_ball);
    const auto& a = c.entries[1];
    EXPECT_EQ(a.id, "pose_a");
    EXPECT_EQ(a.kind, "anim");
    // Bones are counted by occurrence, so writing the key twice gives 2.
    EXPECT_EQ(a.bones_count, 2);
    // An entry without phases takes its file name as the only one.
    EXPECT_EQ(a.phases, (std::vector<std::string>{"f.anim"}));
    // When no usable length is found the duration is 0.8; for pose_b below, -1, 60 and abc are all
    // passed over.
    EXPECT_FLOAT_EQ(a.duration_s, 0.8f);
    const auto& b = c.entries[2];
    // "type:'anim'" without the space is not recognised, so the kind stays at scene.
    EXPECT_EQ(b.kind, "scene");
    EXPECT_FLOAT_EQ(b.duration_s, 0.8f);
    EXPECT_EQ(c.entries[3].phases.size(), 24u);
    EXPECT_EQ(c.find("free_kick"), &c.entries[0]);
    EXPECT_FLOAT_EQ(c.entries[4].duration_s, 2.0f);

    EXPECT_EQ(c.parse_ts_definitions("const CHOREO_DEFS = { a: 1 };"), 0u);
    // A text that yields no entry leaves the earlier ones in place, so the return value is what
    // tells failure.
    EXPECT_EQ(c.entries.size(), 5u);
    EXPECT_EQ(c.parse_ts_definitions("const CHOREO_DEFS = { a: { unbalanced: 1 };"), 0u);
}

TEST(JovChoreoCatalog, EditorRoutes) {
    EXPECT_EQ(JovChoreoCatalog::build_editor_route("pose_receive"), "choreoedit.html?choreo=pose_receive");
    // Ids over 80 characters, empty ids and ids with a space are left out of the route, which then
    // opens the plain editor.
    EXPECT_EQ(JovChoreoCatalog::build_editor_route(std::string(81, 'a')), "choreoedit.html");
    EXPECT_EQ(JovChoreoCatalog::build_editor_route(std::string(80, 'a')), "choreoedit.html?choreo=" + std::string(80, 'a'));
    EXPECT_EQ(JovChoreoCatalog::build_editor_route(""), "choreoedit.html");
    EXPECT_EQ(JovChoreoCatalog::build_editor_route("a b"), "choreoedit.html");
}

TEST(JovChoreoCatalog, LoadsFromTheSourceTreeOrFallsBack) {
    SourceTree tree;
    JovChoreoCatalog c;
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 12u);
    tree.write(kChoreoFile, "export const CHOREO_DEFS = { one: { type: 'anim', seconds: 1 } };");
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 1u);
    EXPECT_TRUE(c.loaded_from_disk);
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 1u);
    // The file exists but defines nothing; that counts as a failed load and brings back the
    // built-in entries.
    tree.write(kChoreoFile, "nothing here");
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 12u);
    EXPECT_FALSE(c.loaded_from_disk);
    std::filesystem::remove(tree.root / kChoreoFile);
    // A link whose target does not exist must end in the same fallback, not in an error.
    std::filesystem::create_symlink(tree.root / "missing.ts", tree.root / kChoreoFile);
    EXPECT_EQ(c.load_from_quorjov_root(tree.root), 12u);
}

}  // namespace
}  // namespace quor::jov
