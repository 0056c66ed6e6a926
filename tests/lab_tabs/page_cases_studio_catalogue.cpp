// The page cases of the studio and catalogue labs: the v3 flags, the zavoni bank, audio and choreography (see
// page_cases.h); a lab's case names the lab, presses and sets its page's controls through the probe and checks what
// follows.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/audio_tab.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/zavoni_bank_tab.h"
#include "editor/labs/audio_lab.h"
#include "editor/labs/ball_training_lab.h"
#include "editor/labs/camera_assist_lab.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/club_catalog_lab.h"
#include "editor/labs/competition_kit_lab.h"
#include "editor/labs/crowd_char_lab.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/stadium_lab.h"
#include "editor/labs/tactics_board_lab.h"
#include "editor/labs/v3_flags_lab.h"
#include "editor/labs/zavoni_bank_lab.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/audio_engine.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "engine/world/team_kit.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/lab/zavoni_catalog.h"
#include "jov/motion/choreography_player.h"
#include "jov/rules/career/competition.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::press;
using lab::testing::row_page;
using lab::testing::table_rows;

// One walk through the page in which every step starts from the state the step before left behind:
// the override map, the filters, the toasts and the revision are never reset. Moving or dropping a
// step therefore changes the counts expected further down.
void v3_flags_force_filter_preset_sync_and_launch(LabPageTest& t) {
    using Module = labs::V3FlagsModule;
    V3FlagsTabState& filters = t.lab<Module>().tab;
    jov::V3FlagOverridesSnapshot& overrides = t.features->jov_workspace.v3_flags;
    // The page is asked for again on every call, so the rows show the overrides and filters as
    // they are now. The header row is not among them, which is why an empty result can stand for a
    // table without matches.
    const auto rows = [&t] { return table_rows(t.page<Module>(), "##V3FlagsTable"); };
    // Forced off up front, so that "ON" has to flip an existing override instead of adding a first
    // one. It is also the only override, which lets the count fall to 0 after "Auto".
    overrides.overrides["v3-epv"] = false;
    EXPECT_EQ(rows().size(), 15u);

    // A search narrows the table to one row; "ON" turns the forced-off flag on, "Auto" removes the override.
    lab::testing::set_text(t.page<Module>(), "##V3FlagSearch", "EPV");
    EXPECT_EQ(filters.search, "EPV");
    ASSERT_EQ(rows().size(), 1u);
    press(row_page(rows()[0]), "ON");
    EXPECT_EQ(v3_flag_force(overrides, "v3-epv"), V3FlagForce::On);
    press(row_page(rows()[0]), "Auto");
    EXPECT_EQ(v3_flag_force(overrides, "v3-epv"), V3FlagForce::Auto);
    EXPECT_EQ(overrides.active_count(), 0u);

    // Active only without overrides: the header row alone.
    filters.search.clear();
    lab::testing::set_check(t.page<Module>(), "Active Only", true);
    EXPECT_TRUE(filters.active_only);
    EXPECT_TRUE(rows().empty());
    // Unticked before the domain filter is tried, as the two would otherwise combine and no row
    // without an override could count towards the four goalkeeper rows.
    lab::testing::set_check(t.page<Module>(), "Active Only", false);

    // The domain filter stays while another lab's page is shown.
    press(t.page<Module>(), "Goalkeeper");
    EXPECT_EQ(filters.domain, 1);
    EXPECT_EQ(rows().size(), 4u);
    // Asked for only for its effect of showing another lab; the result is dropped. The filter
    // lives in the lab's tab state and not in the page, so it has to survive this.
    t.page<labs::ManagerDisciplineModule>();
    EXPECT_EQ(filters.domain, 1);
    EXPECT_EQ(rows().size(), 4u);

    // A full side takes no 25th name: the box shows unticked again.
    for (int i = 0; i < 24; ++i) overrides.home_off.push_back("flag" + std::to_string(i));
    lab::testing::set_check(row_page(rows()[0]), "H-OFF", true);
    EXPECT_EQ(overrides.home_off.size(), 24u);
    EXPECT_FALSE(overrides.has_side_off(true, "v3-gk-depth"));
    // The box is read from a page fetched after the click, so it shows what the overrides hold and
    // not what was clicked.
    EXPECT_FALSE(lab::testing::find_control<lab::PageCheck>(row_page(rows()[0]), "H-OFF")->value);

    press(t.page<Module>(), "GK Lab");
    // The whole snapshot is compared, so the preset must replace the overrides and not merge into
    // them: the 24 home names from above have to be gone as well.
    EXPECT_EQ(overrides, jov::V3FlagOverridesSnapshot::preset_by_name("gk_lab"));
    // The time is part of the exact text, so this and the other status checks rely on the test
    // clock standing at 09:05:03.
    EXPECT_EQ(t.studio_status.text, "✓ Applied V3 preset: GK Lab (4 flags · 09:05:03)");
    ASSERT_EQ(t.toasts.size(), 1u);
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);

    // The sync reports the revision its save wrote, and toasts nothing.
    const lab::LabPage synced = t.page<Module>();
    t.page_context->link = t.recorded.revision_link(t.features->workspace_revision);
    // Read after the page is fetched and just before the press, so the expected text covers only
    // the one step the press adds: from revision 7 the status must say 8.
    const std::uint32_t rev = t.features->workspace_revision;
    press(synced, "✓ Sync to Workspace");
    EXPECT_EQ(t.studio_status.text, "✓ V3 flags synced to workspace (4 · rev " + std::to_string(rev + 1) + " · 09:05:03)");
    EXPECT_EQ(t.toasts.size(), 1u);

    press(t.page<Module>(), "▶ Launch Match With These V3 Flags");
    EXPECT_EQ(t.venue_launches, 1);
    // The heading counts the whole flag list: this case never clears the Goalkeeper filter, which
    // left four rows, yet 15 flags are expected. The 4 overrides are those of the preset.
    EXPECT_EQ(lab::testing::page_lines(t.page<Module>()).front(),
              "V3 AI Mechanism Flags (15 flags · 4 active overrides · Built-in core)");
}

// Edits one clip of the loaded catalogue in memory, works on it through the filters, and at the
// end uses the rescan to show that the edit is replaced by what the scan finds.
void zavoni_filters_opens_imports_and_rescans(LabPageTest& t) {
    using Module = labs::ZavoniBankModule;
    ZavoniBankTabState& filters = t.lab<Module>().tab;
    const auto rows = [&t] { return table_rows(t.page<Module>(), "##ZavoniClipsTable"); };
    // Counts the import buttons over all visible rows; each comparison adds 0 or 1 to the sum.
    const auto markers = [&] {
        std::size_t n = 0;
        for (const lab::PageTableRow& row : rows())
            lab::testing::walk_page(row_page(row), [&](const lab::PageItem& item) { n += lab::testing::label_of(item) == "+3D Marker"; });
        return n;
    };
    // Number of events on the demo rig's "Run" clip, or 0 if the rig has no clip of that name. It
    // is looked up afresh on each call, so a marker added between two calls shows as a difference.
    const auto run_events = [&t] {
        for (const AnimationClip& a : t.services->assets.get("humanoid_demo")->skeleton.clips)
            if (a.name == "Run") return a.events.size();
        return std::size_t{0};
    };
    jov::JovZavoniCatalog& catalog = t.features->jov_zavoni_catalog;
    // Without this edit two clips carry a contact mark; with it there are three, hence the three
    // marker buttons below and the two marked clips after the rescan.
    catalog.items[3].has_contact_frame = true;  // a contact-marked locomotion clip
    catalog.items[3].contact_frame = 29;
    EXPECT_EQ(rows().size(), 6u);
    EXPECT_EQ(markers(), 3u);

    press(t.page<Module>(), "Locomotion");
    EXPECT_EQ(filters.category, 2);
    EXPECT_EQ(rows().size(), 2u);
    lab::testing::set_check(t.page<Module>(), "Contact-Marked Only", true);
    ASSERT_EQ(rows().size(), 1u);
    // Taken before the press, so the check asks for exactly one event more and does not depend on
    // how many the rig came with.
    const std::size_t before = run_events();
    press(row_page(rows()[0]), "+3D Marker");
    EXPECT_EQ(run_events(), before + 1);
    EXPECT_EQ(t.studio_status.text, "✓ Imported contact marker to 3D rig: " + catalog.items[3].id + " (09:05:03)");
    ASSERT_EQ(t.toasts.size(), 1u);
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);

    // The filters combine and stay set between pages, so category and contact box are cleared
    // first; otherwise the search would look only among contact-marked locomotion clips.
    press(t.page<Module>(), "All");
    lab::testing::set_check(t.page<Module>(), "Contact-Marked Only", false);
    lab::testing::set_text(t.page<Module>(), "##ZavoniSearch", "SHOT-REACTION");  // the family of one clip
    ASSERT_EQ(rows().size(), 1u);
    press(row_page(rows()[0]), "AnimEdit");
    EXPECT_EQ(t.studio_status.text, "✓ Opened Anim Editor: shooter-head-grab-stagger-yell (09:05:03)");
    ASSERT_EQ(t.recorded.commands.size(), 1u);
    EXPECT_EQ(t.recorded.commands[0].first, "open_zavoni_clip");
    press(row_page(rows()[0]), "3D Lab");
    EXPECT_EQ(t.studio_status.text, "✓ Opened Character Studio: shooter-head-grab-stagger-yell (09:05:03)");
    // Counted over both presses together: the editor and the studio page add up to two routes,
    // while the one command was checked before the second press.
    EXPECT_EQ(t.recorded.routes.size(), 2u);

    // Set before the page is fetched, because buttons are found by their visible label and the
    // Turkish one has to be on the page.
    t.language = Language::Turkish;
    press(t.page<Module>(), "↻ Katalogu Tara");
    EXPECT_EQ(t.studio_status.text, "✓ Zavoni kataloğu tarandı: 6 klip (09:05:03)");
    // The search text still narrows the table to one row, but the totals describe the whole
    // catalogue, so all six clips are counted.
    EXPECT_EQ(t.features->jov_workspace.animation_bank.total_clips, 6u);
    EXPECT_EQ(t.features->jov_workspace.animation_bank.contact_marked_clips, 2u);  // the edited clip is gone
    EXPECT_EQ(t.toasts.size(), 2u);
}

void audio_applies_presets_and_sliders_fires_cues_and_syncs(LabPageTest& t) {
    using Module = labs::AudioModule;
    // A reference into the workspace, so the later checks read the live values after each control
    // and not a copy from the start.
    const auto& audio = t.features->jov_workspace.studio_audio;
    AudioEngine& engine = t.services->audio;
    t.page<Module>();
    EXPECT_EQ(t.features->stadium_sfx_preview.size(), 96u);  // the default whistle, filled once
    press(t.page<Module>(), "Silent");
    EXPECT_TRUE(engine.is_muted());
    EXPECT_EQ(t.studio_status.text, "✓ Applied audio preset: Silent (09:05:03)");
    // A slider moved applies the profile at once.
    lab::testing::set_slider(t.page<Module>(), "Master Volume", 50.0);
    EXPECT_FLOAT_EQ(audio.master_volume, 0.5f);
    EXPECT_FALSE(engine.is_muted());
    EXPECT_FLOAT_EQ(engine.bus_gain(AudioBus::Master), audio.master_volume);
    lab::testing::pick(t.page<Module>(), "Announcer Lang", 2);
    EXPECT_EQ(audio.announcer_language, "en");
    // The choice must reach both the saved profile and the director that speaks the cues.
    EXPECT_EQ(t.features->audio_cue_director->language, "en");

    press(t.page<Module>(), "Ref");
    EXPECT_EQ(t.lab<Module>().tab.filter, "referee");
    const auto& cues = *t.features->audio_cue_director;
    const std::size_t history = cues.history.size();
    // The cue buttons share the visible text "▶" and differ only after "##", so the full label is
    // needed to press one. The empty check keeps the first match, and the filter set above makes
    // that a referee cue.
    std::string first_cue;
    for (const std::string& label : lab::testing::page_labels(t.page<Module>()))
        if (first_cue.empty() && label.rfind("▶##", 0) == 0) first_cue = label;
    ASSERT_FALSE(first_cue.empty());
    press(t.page<Module>(), first_cue);  // the first listed referee cue
    ASSERT_EQ(cues.history.size(), history + 1);
    for (const AudioCueRule& r : cues.rules)
        if (r.id == cues.history.front().rule_id) { EXPECT_EQ(r.category, "referee") << r.id; }
    // Only the start of the text is compared, since the rest depends on which cue came first in
    // the list.
    EXPECT_EQ(t.studio_status.text.rfind("✓ [", 0), 0u) << t.studio_status.text;
    ASSERT_EQ(t.toasts.size(), 1u);
    EXPECT_EQ(t.toasts[0], t.studio_status.text);
    press(t.page<Module>(), "🎺 Goal Horn");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Auditioned PA SFX: ", 0), 0u) << t.studio_status.text;
    // Still the one toast from the cue: an audition changes the status line but raises no toast.
    EXPECT_EQ(t.toasts.size(), 1u);
    press(t.page<Module>(), "Clear##CueHist");
    EXPECT_TRUE(cues.history.empty());

    press(t.page<Module>(), "✓ Push 7-Bus Audio & Announcer Live to QuorJOV (Sync →)");
    // "en" and 50% come from the picker and the slider above. The comparison stops before the
    // revision number, so that number is left open.
    EXPECT_EQ(t.studio_status.text.rfind("✓ Synced 7-Bus Audio & Announcer (en · Master 50%) eşitlendi (rev ", 0), 0u)
        << t.studio_status.text;
    EXPECT_EQ(t.recorded.only_command().first, "apply_audio_settings");
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);
}

void choreo_launches_adds_phases_filters_saves_and_pushes(LabPageTest& t) {
    using Module = labs::ChoreoModule;
    ChoreoLabTabState& tab = t.lab<Module>().tab;
    jov::ChoreographyPlayer& player = t.features->choreo_player;
    const std::filesystem::path folder = jov::default_jov_workspace_file().parent_path();
    // Clears the whole folder that holds the default workspace file, so the later check for the
    // saved JSON cannot pass on a file from an earlier run. A failed ASSERT leaves the function
    // before the cleanup at the end, and this line then covers for it.
    std::filesystem::remove_all(folder);
    // Nothing launched yet: the free-kick sequence fills the empty player and waits.
    t.page<Module>();
    EXPECT_EQ(player.sequence.id, "ball_place_freekick");
    EXPECT_FALSE(player.playing);

    press(t.page<Module>(), "Corner Setup");
    EXPECT_EQ(player.sequence.id, "corner_flag_setup");
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(t.studio_status.text, "✓ Playing 3D choreography: corner_flag_setup (09:05:03)");
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    press(t.page<Module>(), "⏸ Pause");
    EXPECT_FALSE(player.playing);

    const std::size_t phases = player.sequence.phases.size();
    press(t.page<Module>(), "+");
    ASSERT_EQ(player.sequence.phases.size(), phases + 1);
    // The new phase is appended and selected, so its index equals the old count: with phases 0 to
    // 2, the added one is 3.
    EXPECT_EQ(tab.selected_phase, static_cast<int>(phases));
    // Selects the first phase before the box is ticked, because "Disabled" acts on the selected
    // phase; without this the newly added one would be switched off. The label comes from the
    // page's own helper, so the two cannot drift apart.
    press(t.page<Module>(), choreo_phase_button_label(0, player.sequence.phases[0].name));
    EXPECT_EQ(tab.selected_phase, 0);
    lab::testing::set_check(t.page<Module>(), "Disabled", true);
    EXPECT_TRUE(player.sequence.phases[0].disabled);
    press(t.page<Module>(), "Save JSON");
    EXPECT_EQ(t.studio_status.text, "✓ Saved QUORCHOREO1: corner_flag_setup.quorchoreo.json (09:05:03)");
    EXPECT_TRUE(std::filesystem::exists(folder / "corner_flag_setup.quorchoreo.json"));

    // The search and the kind narrow the catalogue to the one micro-pose; its row launches it, its button opens it.
    lab::testing::set_text(t.page<Module>(), "##ChoreoSearch", "SWING");
    press(t.page<Module>(), "Micro-Pose");
    EXPECT_EQ(tab.kind_filter, 2);
    const std::vector<std::string> labels = lab::testing::page_labels(t.page<Module>());
    // Each catalogue row has one such button, so counting them counts the rows that pass both
    // filters.
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [](const std::string& l) { return l.rfind("Edit##", 0) == 0; }),
              1);
    press(t.page<Module>(), "pose_strike_swing");
    EXPECT_EQ(player.sequence.id, "pose_strike_swing");
    EXPECT_EQ(tab.selected_phase, 0);
    press(t.page<Module>(), "Edit##pose_strike_swing");
    EXPECT_EQ(t.studio_status.text, "✓ Opened ChoreoEdit: choreoedit.html?choreo=pose_strike_swing (09:05:03)");

    lab::testing::set_check(t.page<Module>(), "Mirror Left Foot", true);
    EXPECT_EQ(player.side_sign, -1.0f);
    press(t.page<Module>(), "✓ Push Live to QuorJOV (Sync →)");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Synced choreography to QuorJOV: pose_strike_swing (rev ", 0), 0u)
        << t.studio_status.text;
    // The player holds the side as a float and the workspace as an integer; the mirrored side must
    // arrive there as -1 with the push.
    EXPECT_EQ(t.features->jov_workspace.choreography.side_sign, -1);
    EXPECT_EQ(t.features->jov_workspace.choreography.type, "anim");

    t.language = Language::Turkish;
    press(t.page<Module>(), "⏸ Duraklat");
    EXPECT_FALSE(player.playing);
    press(t.page<Module>(), "▶ 3B Oynat");
    EXPECT_TRUE(player.playing);
    std::filesystem::remove_all(folder);
}

// A case runs only if it is entered here with its display name; defining the function is not
// enough.
constexpr PageCase kStudioCatalogueCases[] = {
    {"v3 flags: force, filter, side switch, preset, sync and launch", v3_flags_force_filter_preset_sync_and_launch},
    {"audio: presets, sliders into the engine, the cue browser, auditions and push",
     audio_applies_presets_and_sliders_fires_cues_and_syncs},
    {"choreography: presets, pause, phases and +, disabled, save, catalogue filter and pick, edit, mirror and push",
     choreo_launches_adds_phases_filters_saves_and_pushes},
    {"zavoni bank: filters, the editor and studio pages, the rig marker and the rescan",
     zavoni_filters_opens_imports_and_rescans},
};

}  // namespace

// The span points into the constant array above, which lives as long as the program, so callers
// may keep it. This is the one function here visible outside the file.
std::span<const PageCase> studio_catalogue_page_cases() { return kStudioCatalogueCases; }

}  // namespace quor::editor::testing
