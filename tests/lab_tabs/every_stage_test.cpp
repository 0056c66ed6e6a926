// Every control of every registered lab's page, pressed as a user would on the studio's own parts: whatever changes
// the scene is one undo step that goes back to the scene as it was before the press (any template load it made
// included: its template, its file and its title come back, unsaved as after every step) and leaves the scene unsaved; over unsaved work away from a football venue nothing is thrown away without the
// unsaved-changes guard, and once the guard has loaded what a press waited for, the page presses it again, so its
// status no longer says to save first. The labs are walked from the registered list, so a lab added later is
// pressed with the others.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "editor/commands/studio_keys.h"
#include "editor/editor_state.h"
#include "editor/lab_tabs/held_press.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/studio_lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/registered_labs.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/scene_door_check.h"
#include "tests/lab_tabs/lab_refs.h"
#include "tests/lab_tabs/lab_tabs_fixture.h"
#include "tests/lab_tabs/recorded_link.h"

namespace quor::editor {
namespace {

using testing::LabTabTest;

constexpr std::string_view kHeldText = "Save or discard scene changes first";
constexpr const char* kUnsavedWork = "my-unsaved-work";
const std::filesystem::path kSavedFile = "/projects/club/scenes/venue.quorscene";

/// One pressable control of a page: a preset (by row) or a button anywhere on it, found again by its label.
struct Press {
    std::string label;
    std::optional<std::size_t> preset;
};

template <class Visit>
void visit_page_buttons(lab::PageItems& items, Visit& visit) {
    for (lab::PageItem& item : items.items()) {
        if (auto* b = std::get_if<lab::PageButton>(&item.what)) visit(b->label, b->press);
        if (auto* g = std::get_if<lab::PageGroup>(&item.what))
            for (lab::PageItems& part : g->parts) visit_page_buttons(part, visit);
    }
}

/// The page's presets, section and result buttons and action row, in that order.
std::vector<Press> presses_of(lab::LabPage& page) {
    std::vector<Press> out;
    for (std::size_t row = 0; row < page.presets.labels.size(); ++row) out.push_back({page.presets.labels[row], row});
    auto add = [&](const std::string& label, lab::PageAction&) { out.push_back({label, std::nullopt}); };
    for (lab::PageSection& s : page.sections) visit_page_buttons(s.items, add);
    visit_page_buttons(page.results, add);
    for (lab::PageButton& b : page.actions) out.push_back({b.label, std::nullopt});
    return out;
}

/// Presses the control on the page; false when the page no longer has it.
bool press_on(lab::LabPage& page, const Press& press) {
    if (press.preset) {
        if (*press.preset >= page.presets.labels.size() || !page.presets.pick) return false;
        page.presets.pick(*press.preset);
        return true;
    }
    lab::PageAction found;
    auto find = [&](const std::string& label, lab::PageAction& action) {
        if (!found && label == press.label) found = action;
    };
    for (lab::PageSection& s : page.sections) visit_page_buttons(s.items, find);
    visit_page_buttons(page.results, find);
    for (lab::PageButton& b : page.actions) find(b.label, b.press);
    if (!found) return false;
    found();
    return true;
}

class EveryStage : public LabTabTest {
protected:
    /// The lab's page as the game manager builds it at its slot, over the studio's context with a recording
    /// live-game link (no workspace file, no web game) and template loads that note the scene they leave.
    lab::LabPage page_of(const testing::LabRef& ref) {
        context_ = std::make_unique<LabPageContext>(studio_lab_context(state, shell, nullptr));
        context_->link = recorded.link();
        context_->launch_venue_live = [] {};
        const auto note = [this] { loaded_scene = state.document.scene.to_json_pretty(); };
        auto load = context_->stage.load_template;
        context_->stage.load_template = [load, note](ProjectTemplate tpl) {
            if (load) load(tpl);
            note();
        };
        auto football = context_->football->load_template;
        context_->football->load_template = [football, note](ProjectTemplate tpl, const RendererLink* renderer) {
            if (football) football(tpl, renderer);
            note();
        };
        lab::LabPage page = ref.studio_page(*state.labs, *context_);
        lab::remember_held_presses(page, shell.guard, ref.slot);
        return page;
    }
    /// Lab `Lab`'s page at slot `slot`.
    template <class Lab>
    lab::LabPage page_of(std::size_t slot) {
        return page_of(testing::lab_ref<Lab>(slot));
    }

    /// The scene a user left: the template, an entity of their own, saved (or not), nothing pending.
    void leave(ProjectTemplate tpl, bool unsaved) {
        state.load_template(tpl, nullptr);
        if (unsaved) state.document.scene.spawn(kUnsavedWork, Transform64{});
        set_unsaved(state.document, unsaved);
        state.modals.show_unsaved_guard = false;
        shell.guard = UnsavedChangesGuard{};
        loaded_scene.reset();
    }
    bool work_kept() const {
        for (const Entity& e : state.document.scene.entities)
            if (e.name == kUnsavedWork) return true;
        return false;
    }
    /// How many template loads the log shows.
    std::size_t loads_logged() const {
        std::size_t n = 0;
        for (const std::string& line : state.services.log.lines)
            if (line.find("Template loaded: ") != std::string::npos) ++n;
        return n;
    }
    /// Every status the press may have written: the lab's own line and the studio's shared one.
    std::vector<std::string> statuses(const lab::LabPage& page) const {
        std::vector<std::string> out;
        if (page.status) out.push_back(page.status->text);
        out.push_back(shell.build_status);
        return out;
    }

    StudioShell shell;
    testing::RecordedLink recorded;
    std::unique_ptr<LabPageContext> context_;
    std::optional<std::string> loaded_scene;  ///< the scene right after the last template load a press made
};

TEST_F(EveryStage, EveryLabThatChangesTheSceneIsOneUndoStepAndHonoursTheGuard) {
    std::size_t staging_presses = 0;
    std::size_t loading_presses = 0;  ///< of those, the ones that loaded a venue first
    std::size_t guarded_presses = 0;
    const auto each = [&](const testing::LabRef& ref) {
        SCOPED_TRACE(std::string(ref.name));
        leave(ProjectTemplate::FootballStadium, false);
        lab::LabPage first = page_of(ref);
        for (const Press& press : presses_of(first)) {
            SCOPED_TRACE(press.label);
            // From a saved scene, on the stadium and away from any venue (where a stage loads one): a press that
            // changes the scene is one undo step back to it, the file and its clean title included.
            bool staged = false;
            bool staged_on_venue = false;  ///< the press changes the scene on a venue already loaded
            for (const ProjectTemplate start : {ProjectTemplate::FootballStadium, ProjectTemplate::OpenWorldCity}) {
                SCOPED_TRACE(std::string(template_label(start, false)));
                leave(start, false);
                state.session.scene_path = kSavedFile;
                const std::string saved_title = window_title_string(state, shell);
                lab::LabPage page = page_of(ref);
                const std::string before = state.document.scene.to_json_pretty();
                const std::size_t loads = loads_logged();
                if (!press_on(page, press)) continue;  // a control the page shows only in another state
                // A load outside the lab's stage (a whole scene of its own, as a workspace sync's): not a stage.
                const bool loaded = loads_logged() != loads || state.document.current_template != static_cast<std::uint8_t>(start);
                if (loaded && !loaded_scene) continue;
                const std::string after = state.document.scene.to_json_pretty();
                if (after == before) continue;
                staged = true;
                if (start == ProjectTemplate::FootballStadium) staged_on_venue = true;
                ++staging_presses;
                if (loaded_scene) ++loading_presses;
                EXPECT_TRUE(unsaved(state.document)) << "quitting now must ask";
                EXPECT_EQ(undo_steps(state.document), 1u) << "one undo step for one press";
                state.undo();
                EXPECT_EQ(state.document.scene.to_json_pretty(), before) << "the step goes back to the scene before the press";
                EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(start));
                EXPECT_EQ(state.session.scene_path, kSavedFile);
                EXPECT_TRUE(unsaved(state.document)) << "every step taken leaves the scene unsaved";
                EXPECT_EQ(window_title_string(state, shell), saved_title + " *");
                EXPECT_FALSE(can_undo(state.document));
                state.undo();  // nothing further back
                EXPECT_EQ(state.document.scene.to_json_pretty(), before);
                state.redo();
                EXPECT_EQ(state.document.scene.to_json_pretty(), after) << "redo brings the stage back";
                EXPECT_TRUE(unsaved(state.document));
            }
            if (!staged) continue;

            // Over unsaved work away from a venue: the work stays, and a template load the press needs is the guard's.
            leave(ProjectTemplate::OpenWorldCity, true);
            lab::LabPage guarded = page_of(ref);
            if (!press_on(guarded, press)) continue;
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
            EXPECT_TRUE(work_kept()) << "unsaved work thrown away without the guard";
            if (!state.modals.show_unsaved_guard) continue;
            ++guarded_presses;
            ASSERT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
            ASSERT_TRUE(shell.guard.held_press.has_value());
            EXPECT_EQ(shell.guard.held_press->label, press.label);
            // The guard's Discard Changes: the load runs, the next frame's page presses the control again.
            set_unsaved(state.document, false);
            execute_pending_dirty_action(state, shell);
            lab::LabPage resumed = page_of(ref);
            EXPECT_TRUE(lab::resume_held_press(resumed, shell.guard, ref.slot));
            EXPECT_FALSE(shell.guard.held_press.has_value());
            EXPECT_FALSE(state.modals.show_unsaved_guard);
            if (staged_on_venue) {
                EXPECT_TRUE(unsaved(state.document)) << "the stage after the load leaves the scene unsaved";
            }
            lab::LabPage shown = page_of(ref);
            for (const std::string& status : statuses(shown))
                EXPECT_EQ(status.find(kHeldText), std::string::npos) << status;
        }
    };
    for (const testing::LabRef& ref : testing::lab_refs()) each(ref);
    // The walk reached the labs that stage (the column labs, the street match, the table labs...).
    EXPECT_GT(staging_presses, 30u);
    EXPECT_GT(loading_presses, 20u);
    EXPECT_GT(guarded_presses, 10u);
}

// Every press of every registered lab's page (its stages, applies, pulls, syncs and presets), from a saved stadium
// scene in edit, play and pause, passes the scene's one door (tests/editor/scene_door_check.h): the scene changed
// exactly when there is one undo step and the unsaved mark, the step brings back the scene, template, file, title and
// view, stop brings back the scene of before play, and what a save writes opens as the scene the editor shows.
TEST_F(EveryStage, EveryPressOfEveryLabInEveryModePassesTheDoor) {
    const std::filesystem::path folder = testing::test_home() / "lab-door";
    std::filesystem::create_directories(folder);
    const std::filesystem::path base = folder / "saved.quorscene";
    const std::filesystem::path scratch = folder / "written.quorscene";
    state.load_template(ProjectTemplate::FootballStadium, nullptr);
    ASSERT_TRUE(save_project_file(state, base, nullptr));
    EditorState viewer;  // another studio, started on the city, that opens what is saved
    std::size_t presses = 0;
    std::size_t changed = 0;
    const auto each = [&](const testing::LabRef& ref) {
        ASSERT_TRUE(load_project_file(state, base, nullptr));
        lab::LabPage first = page_of(ref);
        for (const Press& press : presses_of(first)) {
            for (const testing::DoorMode mode :
                 {testing::DoorMode::Edit, testing::DoorMode::Playing, testing::DoorMode::Paused}) {
                ASSERT_TRUE(load_project_file(state, base, nullptr));
                state.modals.show_unsaved_guard = false;
                shell.guard = UnsavedChangesGuard{};
                lab::LabPage page = page_of(ref);
                std::string name(ref.name);
                name.append(": ").append(press.label);
                ++presses;
                const testing::DoorOutcome outcome = testing::expect_through_door_in(
                    state, shell, name, mode, scratch, viewer, [&] { press_on(page, press); });
                changed += outcome == testing::DoorOutcome::Changed ? 1 : 0;
            }
        }
    };
    for (const testing::LabRef& ref : testing::lab_refs()) each(ref);
    EXPECT_GT(presses, 300u);
    EXPECT_GT(changed, 60u) << "the walk reached the presses that change the scene";
}

// With the demo match playing on after a stage on the stadium (its players and ball moving, goals scored and the
// venue's lights pulsing for them), the history holds the stage alone: one Ctrl+Z takes it back to the scene before
// the press. The first stages the walk finds stand for the others.
TEST_F(EveryStage, WithTheDemoMatchPlayingOnOneCtrlZTakesBackAStage) {
    constexpr std::size_t kStages = 3;
    const auto stadium = static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
    std::size_t undone = 0;
    const auto each = [&](const testing::LabRef& ref) {
        if (undone >= kStages) return;
        leave(ProjectTemplate::FootballStadium, false);
        lab::LabPage first = page_of(ref);
        for (const Press& press : presses_of(first)) {
            if (undone >= kStages) return;
            leave(ProjectTemplate::FootballStadium, false);
            lab::LabPage page = page_of(ref);
            const std::string before = state.document.scene.to_json_pretty();
            if (!press_on(page, press) || state.document.current_template != stadium ||
                undo_steps(state.document) != 1)
                continue;
            SCOPED_TRACE(std::string(ref.name) + ": " + press.label);
            const std::string staged = state.document.scene.to_json_pretty();
            for (int i = 0; i < 600; ++i) {
                state.run_frame(testing::frame_of(1.0f / 20.0f));
                if (i % 100 == 99) state.trigger_goal_celebration(i % 200 == 99, nullptr, false);
            }
            EXPECT_NE(state.document.scene.to_json_pretty(), staged) << "the demo match moved the players";
            EXPECT_EQ(undo_steps(state.document), 1u) << "the match's frames and goals are no steps";
            StudioKeyPress key;
            key.name = "Z";
            key.command = true;
            apply_studio_key(state, shell, key, nullptr);
            EXPECT_EQ(state.document.scene.to_json_pretty(), before) << "one Ctrl+Z takes the stage back";
            EXPECT_FALSE(can_undo(state.document));
            ++undone;
        }
    };
    for (const testing::LabRef& ref : testing::lab_refs()) each(ref);
    EXPECT_EQ(undone, kStages);
}

// Undoing a stage that loaded its venue brings back the view and the selection of before it, and the lab's line of
// what it staged goes with the staging.
TEST_F(EveryStage, UndoingAStageThatLoadedItsVenueBringsBackTheViewSelectionAndStatus) {
    leave(ProjectTemplate::OpenWorldCity, false);
    state.viewport.camera.target = DVec3{5.0, 1.0, -3.0};
    state.viewport.camera.distance = 27.0f;
    const std::uint64_t picked = state.document.scene.entities[3].id;
    state.select_single(picked);
    const ViewportCamera view = state.viewport.camera;
    std::size_t slot = 0, street = 0;
    for_each_lab([&]<class Lab>() {
        if constexpr (std::is_same_v<Lab, labs::StreetMatchModule>) street = slot;
        ++slot;
    });
    lab::LabPage page = page_of<labs::StreetMatchModule>(street);
    ASSERT_TRUE(press_on(page, Press{"Stage in 3D Halı Saha", std::nullopt}));
    ASSERT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    ASSERT_FALSE(state.labs->get<labs::StreetMatchModule>().tab.status.text.empty());
    ASSERT_NE(state.viewport.camera.distance, view.distance) << "the stage shows its venue";
    state.undo();
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
    EXPECT_EQ(state.viewport.camera.target, view.target);
    EXPECT_EQ(state.viewport.camera.distance, view.distance);
    EXPECT_EQ(state.document.selected_entity, picked) << "the entity selected before, not one of the same index";
    EXPECT_TRUE(state.labs->get<labs::StreetMatchModule>().tab.status.text.empty());
}

// The guard's Cancel: nothing was loaded, so the press that waited is not repeated.
TEST_F(EveryStage, ACancelledGuardForgetsTheHeldPress) {
    leave(ProjectTemplate::OpenWorldCity, true);
    std::size_t slot = 0, street = 0;
    for_each_lab([&]<class Lab>() {
        if constexpr (std::is_same_v<Lab, labs::StreetMatchModule>) street = slot;
        ++slot;
    });
    lab::LabPage page = page_of<labs::StreetMatchModule>(street);
    ASSERT_TRUE(press_on(page, Press{"Stage in 3D Halı Saha", std::nullopt}));
    ASSERT_TRUE(shell.guard.held_press.has_value());
    cancel_pending_dirty_action(state.modals, shell.guard);
    EXPECT_FALSE(shell.guard.held_press.has_value());
    lab::LabPage next = page_of<labs::StreetMatchModule>(street);
    EXPECT_FALSE(lab::resume_held_press(next, shell.guard, street));
    EXPECT_TRUE(work_kept());
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
}

}  // namespace
}  // namespace quor::editor
