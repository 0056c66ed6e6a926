// Shared by the lab page tests: the labs' modules with the parts their pages act on (the football features with the
// shared directors, a document whose scene a stage builds into, the engine services, the viewport and the plugins'
// state), a fixed lab clock, a recording live-game link, a stage target and football stage whose template loads build
// the template's scene, and the studio's status line, toasts, venue launches and club match-ups recorded. No studio
// state: a page is built with `context()` exactly as the studio builds it each frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/lab_set.h"
#include "editor/services/studio_log.h"
#include "editor/services/studio_plugins.h"
#include "editor/services/studio_services.h"
#include "editor/views/viewport_view.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"
#include "jov/lab/lab_squads.h"
#include "tests/lab_tabs/lab_refs.h"
#include "tests/lab_tabs/recorded_link.h"

namespace quor::editor::testing {

/// Public, so that the case tables' functions over a fixture reach what it holds.
class LabPageTest : public ::testing::Test {
public:
    /// The catalogues hold their built-in content, as the studio's do when it starts.
    /// Built and ended in lab_page_fixture.cpp, so the parts' construction and destruction are compiled once.
    LabPageTest();
    ~LabPageTest() override;

    /// The module of lab M.
    template <class M>
    M& lab() {
        return labs->get<M>();
    }

    /// A template load: the template's scene built into the document, counted.
    void load_template(ProjectTemplate tpl);

    /// The stage target over the document: a template load builds that template's scene (and is counted), the live
    /// view is `live_view`, a change passes the document's door (its undo steps are the document's).
    lab::LabStageTarget stage_target();

    /// The document shows the template's scene, as after a load the page did not ask for (nothing is counted).
    void load(ProjectTemplate tpl);

    /// The football operations' parts over the fixture: its features, document, services, viewport and live view;
    /// their template load is `load_template`.
    FootballStage football_stage();

    /// The context of a page built now: the language, the recording link and stage target, the status line,
    /// toasts (in one language or in both), venue launches and club match-ups recorded, the features, the document, the services, the viewport,
    /// the plugins' state and the football stage over them.
    LabPageContext context();

    /// Lab M's page as it is built now. Its context is kept until the next page is built, as the studio keeps a
    /// frame's context while the page's actions run: press a page's controls before building the next one.
    template <class M>
    lab::LabPage page() {
        return page(lab_ref<M>());
    }
    lab::LabPage page(const LabRef& ref);

    /// The group `key` as the labs' copy step writes it (the step a lab's buttons run before they push), into a copy
    /// of the features' workspace: the document written from that copy, read, at `key`.
    nlohmann::json copied_group(std::string_view key);

    lab::ScopedLabClock clock_;
    Language language = Language::English;
    std::unique_ptr<FootballFeatures> features = std::make_unique<FootballFeatures>();
    std::unique_ptr<LabSet> labs = std::make_unique<LabSet>();
    StudioDocument document;
    std::unique_ptr<StudioServices> services = std::make_unique<StudioServices>();
    ViewportView viewport;
    StudioPlugins plugins;
    WorldStreamer streamer;
    RecordedLink recorded;
    bool live_view = false;
    bool unsaved_work = false;
    lab::LabStatus studio_status;
    std::vector<std::string> toasts;  ///< each toast as shown when it was written
    StudioLog toast_log;               ///< the toasts as the studio keeps them (in both languages when given both)
    std::vector<ProjectTemplate> asked_loads;
    std::vector<std::string> matchups;  ///< "<home> vs <away>" of each club match-up asked for
    int template_loads = 0;
    int venue_launches = 0;
    std::unique_ptr<LabPageContext> page_context;
};

}  // namespace quor::editor::testing
