/*
 * Builds the parts a lab page acts on and wires them so that a page's actions end in fields a test
 * can read. The context gathers the stage target and the football stage, whose callbacks capture
 * the fixture, so neither may be used after the fixture is gone. Template loads asked for through
 * either one meet in one counted function, while scenes handed over ready-made and loads a test
 * makes itself bypass the count.
 */
#include "tests/lab_tabs/lab_page_fixture.h"

#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "editor/labs/workspace_lab_settings.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor::testing {

LabPageTest::LabPageTest() : clock_([] { return lab::ClockTime{9, 5, 3}; }) {
    features->v3_mechanism_catalog.load_builtin_core();
    features->jov_club_catalog.load_featured_defaults();
    features->jov_zavoni_catalog.load_builtin_core();
    // The bank is a snapshot of the catalogue, so this comes after the catalogue's built-in
    // content is loaded.
    features->jov_workspace.animation_bank = features->jov_zavoni_catalog.to_animation_bank_snapshot();
    features->jov_choreo_catalog.load_builtin_fallback();
}

LabPageTest::~LabPageTest() = default;

void LabPageTest::load_template(ProjectTemplate tpl) {
    ++template_loads;
    document.current_template = static_cast<std::uint8_t>(tpl);
    document.scene = build_project_template(tpl, streamer);
}

lab::LabStageTarget LabPageTest::stage_target() {
    lab::LabStageTarget t;
    // Taken by value: a load through this target changes the document but not this field, so a
    // test that needs the new template builds a new target.
    t.current_template = document.current_template;
    t.load_template = [this](ProjectTemplate tpl) { load_template(tpl); };
    t.live_view = &live_view;
    // The explicit reference return lets callers edit the document's own scene; a deduced return
    // type would give them a copy.
    t.scene = [this]() -> Scene& { return document.scene; };
    t.unsaved_work = [this] { return unsaved_work; };
    // Only records the request; the document keeps its scene.
    t.ask_to_load = [this](ProjectTemplate tpl) { asked_loads.push_back(tpl); };
    t.change = [this](const std::function<void()>& change) { change_scene(document, change); };
    return t;
}

void LabPageTest::load(ProjectTemplate tpl) {
    document.current_template = static_cast<std::uint8_t>(tpl);
    document.scene = build_project_template(tpl, streamer);
}

FootballStage LabPageTest::football_stage() {
    return FootballStage{*features,
                         document,
                         *services,
                         viewport,
                         live_view,
                         [this](ProjectTemplate tpl, const RendererLink*) { load_template(tpl); },
                         [] {},
                         [](ProjectTemplate) {},
                         SceneStart([this](Scene scene, ProjectTemplate tpl) {
                             document.current_template = static_cast<std::uint8_t>(tpl);
                             document.scene = std::move(scene);
                             // Runs last, once the document holds the new template and scene.
                             start_history(document);
                         })};
}

LabPageContext LabPageTest::context() {
    LabPageContext ctx{*features};
    ctx.language = language;
    ctx.link = recorded.link();
    ctx.stage = stage_target();
    ctx.studio_status = studio_status;
    ctx.set_studio_status = [this](const lab::LabStatus& status) { studio_status = status; };
    ctx.toast = [this](std::string text) {
        // Logged before the move below, which leaves the text unspecified.
        toast_log.toast(text);
        toasts.push_back(std::move(text));
    };
    ctx.toast_in_both = [this](std::string en, std::string tr) {
        toast_log.toast_in_both(en, tr, is_turkish(language));
        toasts.push_back(is_turkish(language) ? std::move(tr) : std::move(en));
    };
    ctx.document = &document;
    ctx.services = services.get();
    ctx.viewport = &viewport;
    ctx.plugins = &plugins;
    ctx.football.emplace(football_stage());
    ctx.launch_venue_live = [this] { ++venue_launches; };
    ctx.club_matchup = [this](const jov::ClubSquad& home, const jov::ClubSquad& away) {
        matchups.push_back(home.name + " vs " + away.name);
    };
    return ctx;
}

lab::LabPage LabPageTest::page(const LabRef& ref) {
    page_context = std::make_unique<LabPageContext>(context());
    return ref.studio_page(*labs, *page_context);
}

nlohmann::json LabPageTest::copied_group(std::string_view key) {
    jov::JovProjectWorkspace written = features->jov_workspace;
    capture_workspace_labs(*labs, *features->shared, written);
    // A missing key gives null rather than an error, since indexing a mutable JSON object inserts
    // it; text that does not parse throws.
    return nlohmann::json::parse(written.to_json_pretty())[std::string(key)];
}

}  // namespace quor::editor::testing
