// The Zavoni clip bank tab's rules: the row filter (category, contact-marked only, a search folded over ASCII
// letters in the id, label, family and clip path), the cell texts, the rescan, the two page openers and the contact
// marker copied onto the demo rig.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/lab_tabs/zavoni_bank_tab.h"
#include "engine/assets/asset_registry.h"
#include "jov/lab/zavoni_catalog.h"
#include "tests/editor/editor_test_home.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using jov::ZavoniCategory;
using jov::ZavoniClipEntry;

// Builds a clip from the few values the rules look at. A negative contact means no contact frame,
// and a negative loop speed, the default, means not looped; a loop speed of 0 would still count as
// looped.
ZavoniClipEntry clip(std::string id, ZavoniCategory category, std::string family, std::string path,
                     std::uint32_t frames, std::uint32_t fps, int contact, float loop_speed = -1.0f) {
    ZavoniClipEntry c;
    c.id = std::move(id);
    // Uses c.id, since the parameter id has already been moved from. The label differs from the id
    // in its first words, which lets a search hit the label alone.
    c.label = "Label of " + c.id;
    c.category = category;
    c.family = std::move(family);
    c.clip_path = std::move(path);
    c.native_frame_count = frames;
    c.native_fps = fps;
    c.has_contact_frame = contact >= 0;
    c.contact_frame = contact >= 0 ? static_cast<std::uint32_t>(contact) : 0;
    c.looped = loop_speed >= 0.0f;
    c.speed_mps = c.looped ? loop_speed : 0.0f;
    return c;
}

class ZavoniBankTab : public testing::LabPageTest {
protected:
    // The tests pick clips by position: items[0] is the goalkeeper clip, items[1] a loop without
    // contact, items[2] a locomotion clip with contact. Adding or reordering clips also changes
    // the counts in the summary test.
    ZavoniBankTab() {
        catalog.items = {
            clip("gk-low-parry", ZavoniCategory::Goalkeeper, "gk-save-v2", "zavoni_gk/gk-low-parry.anim", 130, 100, 22),
            clip("run-natural", ZavoniCategory::Locomotion, "running-v2", "zavoni_running/run-natural/000.anim", 58, 100,
                 -1, 4.64f),
            clip("run-first-touch", ZavoniCategory::Locomotion, "", "zavoni_running/touch/000.anim", 60, 60, 30),
            clip("knee-slide", ZavoniCategory::Celebration, "slide", "celebration/HiddenWord/000.anim", 200, 100, -1),
        };
    }
    // Keeps the catalogue's order, so the expected ids in the rows must be listed in that order
    // too.
    std::vector<std::string> shown(const ZavoniBankTabState& filters) const {
        std::vector<std::string> out;
        for (const ZavoniClipEntry& c : catalog.items)
            if (zavoni_clip_shown(c, filters)) out.push_back(c.id);
        return out;
    }
    jov::JovZavoniCatalog catalog;
};

TEST_F(ZavoniBankTab, TheRowFilterTakesCategoryContactAndASearchOverIdLabelFamilyAndPath) {
    struct Row {
        ZavoniBankTabState filters;
        std::vector<std::string> ids;
    };
    // The three filter values are search, contact-marked only and category. Category -1 takes
    // every clip, 2 is Locomotion and 6 matches none of the fixture's clips. The conditions are
    // joined with "and", so an empty search leaves the other two to decide.
    const Row rows[] = {
        {{"", false, -1}, {"gk-low-parry", "run-natural", "run-first-touch", "knee-slide"}},
        {{"", true, -1}, {"gk-low-parry", "run-first-touch"}},
        {{"", false, 2}, {"run-natural", "run-first-touch"}},
        // Locomotion and contact-marked only.
        {{"", true, 2}, {"run-first-touch"}},
        {{"", false, 6}, {}},
        // Found only in the clip path, in any mix of cases.
        {{"hiddenWORD", false, -1}, {"knee-slide"}},
        {{"RUNNING-V2", false, -1}, {"run-natural"}},  // the family
        {{"label of GK", false, -1}, {"gk-low-parry"}},  // the label
        {{"RUN-", false, -1}, {"run-natural", "run-first-touch"}},
        {{"knee", false, 2}, {}},  // the search never widens the category
        {{"zzz", false, -1}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(shown(row.filters), row.ids) << row.filters.search << " / " << row.filters.contact_only << " / "
                                                << row.filters.category;
}

TEST_F(ZavoniBankTab, TheLengthAndContactCellsFollowTheClipsFrames) {
    struct Row {
        ZavoniClipEntry c;
        const char* length;
        const char* contact;
        bool coloured;
        bool marker;
        float t;
    };
    // Length is frames over rate: 130 / 100 = 1.30 s. The contact share is 22 / 130 = 0.169, shown
    // as 17%. The cell prefers a usable contact frame, then the loop speed, then the dash. Its
    // colour is checked apart from the marker, since a loop text is coloured without having one.
    const Row rows[] = {
        {clip("a", ZavoniCategory::Goalkeeper, "", "p", 130, 100, 22), "1.30s (130f@100Hz)", "★ F22 (17%)", true, true,
         22.0f / 130.0f},
        // No rate: one second.
        {clip("b", ZavoniCategory::Other, "", "p", 90, 0, -1), "1.00s (90f@0Hz)", "—", false, false, 0.0f},
        // A contact frame past the last frame: 100 % and the end of the clip.
        {clip("c", ZavoniCategory::Ball, "", "p", 40, 20, 55), "2.00s (40f@20Hz)", "★ F55 (100%)", true, true, 1.0f},
        // Contact-marked without frames: the loop text, or the dash, and no marker.
        {clip("d", ZavoniCategory::Locomotion, "", "p", 0, 30, 5, 4.58f), "0.00s (0f@30Hz)", "⟳ 4.58 m/s", true, false,
         0.0f},
        {clip("e", ZavoniCategory::Sliding, "", "p", 0, 30, 5), "0.00s (0f@30Hz)", "—", false, false, 0.0f},
        {clip("f", ZavoniCategory::Locomotion, "", "p", 58, 100, -1, 4.64f), "0.58s (58f@100Hz)", "⟳ 4.64 m/s", true,
         false, 0.0f},
    };
    for (const Row& row : rows) {
        // Puts the clip's id into each failure message, as the checks below are shared by the
        // rows.
        SCOPED_TRACE(row.c.id);
        EXPECT_EQ(zavoni_length_text(row.c), row.length);
        const ZavoniContactCell cell = zavoni_contact_cell(row.c);
        EXPECT_EQ(cell.text, row.contact);
        EXPECT_EQ(cell.colour.has_value(), row.coloured);
        EXPECT_EQ(zavoni_has_contact(row.c), row.marker);
        // The time is compared only where there is a marker; the 0.0f in the other rows is a
        // filler that is not checked.
        if (row.marker) { EXPECT_FLOAT_EQ(zavoni_contact_time(row.c), row.t); }
    }
}

TEST_F(ZavoniBankTab, TheSummaryNamesTheCountsAndWhereTheClipsCameFrom) {
    // The fixture gives one looped clip (run-natural), two with a contact frame, and three
    // families: run-first-touch has an empty family, which is not counted. The flag passed below
    // chooses between the built-in and the loaded-from-disk wording.
    const jov::AnimationBankSnapshot bank = catalog.to_animation_bank_snapshot();
    EXPECT_EQ(zavoni_summary_text(bank, false, Language::English),
              "Zavoni Animation Bank (4 clips · 1 looped · 2 contact-marked · 3 families · Built-in core)");
    EXPECT_EQ(zavoni_summary_text(bank, true, Language::Turkish),
              "Zavoni Animasyon Bankası (4 klip · 1 döngülü · 2 temas işaretli · 3 aile · Diskten yüklendi)");
}

TEST_F(ZavoniBankTab, TheOpenersQueueShowAndReport) {
    testing::RecordedLink rec;
    // A copy, so the path can be changed without touching the fixture's catalogue.
    ZavoniClipEntry c = catalog.items[0];
    // A space and a non-ASCII letter show the difference between the two outputs: the command's
    // payload keeps the path as plain UTF-8, while the route percent-encodes it.
    c.clip_path = "zavoni gk/ü.anim";
    lab::LabStatus status = open_zavoni_anim_edit(c, rec.link(), Language::English);
    EXPECT_EQ(status.text, "✓ Opened Anim Editor: gk-low-parry (09:05:03)");
    EXPECT_TRUE(status.ok);
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "open_zavoni_clip");
    EXPECT_EQ(rec.commands[0].second,
              R"({"clipId":"gk-low-parry","clipPath":"zavoni gk/ü.anim","tool":"cppanimedit"})");
    ASSERT_EQ(rec.routes.size(), 1u);
    // The space becomes %20 and ü its two UTF-8 bytes, %C3%BC. The slash stays, so the folders in
    // the path remain readable.
    EXPECT_EQ(rec.routes[0], "cppanimedit.html?clip=zavoni%20gk/%C3%BC.anim");
    // Opening a page does not save the workspace.
    EXPECT_EQ(rec.saves, 0);

    status = open_zavoni_character_studio(c, rec.link(), Language::Turkish);
    EXPECT_EQ(status.text, "✓ Karakter Stüdyosu açıldı: gk-low-parry (09:05:03)");
    EXPECT_EQ(rec.commands.size(), 1u);  // no command
    ASSERT_EQ(rec.routes.size(), 2u);
    // This page is told the clip by its id and not by its path, so the odd path set above does not
    // appear in the route.
    EXPECT_EQ(rec.routes[1], "character-studio.html?zavoni=gk-low-parry");
    EXPECT_EQ(open_zavoni_anim_edit(c, rec.link(), Language::Turkish).text, "✓ Animasyon Editörü açıldı: gk-low-parry (09:05:03)");
}

TEST_F(ZavoniBankTab, TheContactMarkerLandsOnRunForLocomotionElseKickAndRepeats) {
    AssetRegistry& assets = services->assets;
    // Looks the clip up afresh on each call and returns a copy of its markers, so lists taken
    // before and after an import are independent. A missing clip is reported as a failure and
    // gives an empty list, which lets the test go on.
    const auto events = [&](const char* name) {
        for (const AnimationClip& a : assets.get("humanoid_demo")->skeleton.clips)
            if (a.name == name) return a.events;
        ADD_FAILURE() << name;
        return std::vector<AnimEventMarker>{};
    };
    // Later checks are relative to these counts, so markers the demo rig already has do not
    // matter.
    const std::size_t run_before = events("Run").size(), kick_before = events("Kick").size();

    // Locomotion and contact-marked: "Run", twice over.
    const ZavoniClipEntry& touch = catalog.items[2];
    // The same import twice must leave two markers: a repeated press adds another and does not
    // replace the first.
    for (int i = 0; i < 2; ++i) {
        const auto status = import_zavoni_contact_marker(touch, assets, Language::English);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->text, "✓ Imported contact marker to 3D rig: run-first-touch (09:05:03)");
    }
    std::vector<AnimEventMarker> run = events("Run");
    ASSERT_EQ(run.size(), run_before + 2);
    // New markers are appended, so they start at the old count. Their time is a share of the clip:
    // frame 30 of 60 gives 0.5.
    for (std::size_t i = run_before; i < run.size(); ++i) {
        EXPECT_FLOAT_EQ(run[i].time, 0.5f);
        EXPECT_EQ(run[i].name, "run-first-touch");
        EXPECT_EQ(run[i].kind, "impact");
    }
    EXPECT_EQ(events("Kick").size(), kick_before);

    // Any other category: "Kick"; past the end: time 1.
    const ZavoniClipEntry late = clip("late", ZavoniCategory::Ball, "", "p", 40, 20, 55);
    EXPECT_EQ(import_zavoni_contact_marker(late, assets, Language::Turkish)->text,
              "✓ 3B rige temas işareti aktarıldı: late (09:05:03)");
    ASSERT_EQ(events("Kick").size(), kick_before + 1);
    // 55 / 40 would be past the end, so the time is held to 1.
    EXPECT_EQ(events("Kick").back().time, 1.0f);

    // Nothing without a contact frame, without frames, without the clip or without the mesh.
    EXPECT_FALSE(import_zavoni_contact_marker(catalog.items[1], assets, Language::English).has_value());
    EXPECT_FALSE(import_zavoni_contact_marker(clip("z", ZavoniCategory::Ball, "", "p", 0, 30, 5), assets, Language::English));
    // From here on the rig is taken apart step by step, so the order matters: first the Kick clip
    // goes, then the whole mesh. The events helper must not be asked for "Kick" any more.
    auto& clips = assets.get_mut("humanoid_demo")->skeleton.clips;
    std::erase_if(clips, [](const AnimationClip& a) { return a.name == "Kick"; });
    const std::size_t idle_events = events("Idle").size();
    EXPECT_FALSE(import_zavoni_contact_marker(late, assets, Language::English).has_value());
    EXPECT_EQ(events("Idle").size(), idle_events);  // no fallback onto another clip
    assets.meshes.erase("humanoid_demo");
    // This clip belongs on "Run", which was still there before the mesh was erased, so the missing
    // mesh is what stops the import.
    EXPECT_FALSE(import_zavoni_contact_marker(touch, assets, Language::English).has_value());
}

TEST_F(ZavoniBankTab, RescanReadsTheSourcesOrFallsBackToTheBuiltInClips) {
    jov::AnimationBankSnapshot bank;
    const std::filesystem::path root = testing::test_home() / "zavoni-rescan";
    // Clears what an earlier run may have left, so that the first scan finds no source and takes
    // the built-in clips.
    std::filesystem::remove_all(root);
    lab::LabStatus status = rescan_zavoni_bank(catalog, bank, root, Language::English);
    // The six built-in clips replace the fixture's four; they are not added to them.
    EXPECT_EQ(status.text, "✓ Zavoni catalog scanned: 6 clips (09:05:03)");
    EXPECT_FALSE(catalog.loaded_from_disk);
    // The bank handed to the rescan must match a snapshot made from the rescanned catalogue, so
    // the two cannot drift apart.
    const jov::AnimationBankSnapshot fresh = catalog.to_animation_bank_snapshot();
    EXPECT_EQ(bank.looped_clips, fresh.looped_clips);
    EXPECT_EQ(bank.contact_marked_clips, fresh.contact_marked_clips);
    EXPECT_EQ(bank.families_count, fresh.families_count);
    EXPECT_EQ(bank.goalkeeper_clips, fresh.goalkeeper_clips);
    EXPECT_EQ(bank.total_clips, 6u);

    std::filesystem::create_directories(root / "client" / "src" / "devtools");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // rescan opens the file.
    std::ofstream(root / "client" / "src" / "devtools" / "zavoniAnimationCatalog.ts")
        << R"(export const CLIPS = [ { id: "a", clipPath: "a.anim", category: "locomotion", loop: true, speedMps: 3 },
               { id: "b", clipPath: "b.anim", contactFrame: 4 } ];)";
    status = rescan_zavoni_bank(catalog, bank, root, Language::Turkish);
    EXPECT_EQ(status.text, "✓ Zavoni kataloğu tarandı: 2 klip (09:05:03)");
    EXPECT_TRUE(catalog.loaded_from_disk);
    // Two and not eight: a scan from disk replaces the built-in clips. Entry "a" gives the looped
    // and the locomotion count, entry "b" the contact-marked one.
    EXPECT_EQ(bank.total_clips, 2u);
    EXPECT_EQ(bank.looped_clips, 1u);
    EXPECT_EQ(bank.contact_marked_clips, 1u);
    EXPECT_EQ(bank.locomotion_clips, 1u);
}

}  // namespace
}  // namespace quor::editor
