// Building and ending the studio state; its labs are built and ended in editor_lab_set.cpp.
#include "editor/editor_state.h"

#include <memory>
#include <optional>
#include <string>

#include "editor/features/football_features.h"
#include "editor/field_edits.h"
#include "editor/operations/component_types.h"
#include "editor/services/studio_folders.h"
#include "engine/core/product_version.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

EditorState::EditorState() : EditorState(ProjectTemplate::OpenWorldCity) {}

EditorState::EditorState(std::optional<ProjectTemplate> first_template)
    : features_storage(std::make_unique<FootballFeatures>()), features(*features_storage), labs(make_studio_labs()) {
    document.beside.read = [this] { return read_beside(); };
    document.beside.put = [this](const BesideScene& beside) { put_beside(beside); };
    document.end_edits = [this] { end_edits_under_way(*this); };
    document.keep_types = [this] { keep_definitions_after_step(*this); };
    document.give_back_lent = [this](Scene& copy) {
        if (features.celebration_loans.empty()) return false;
        give_back_celebration_loans(features, copy);
        // A light whose behaviour the change replaced leaves the celebration now, as the copy has it.
        settle_celebration_loans(features, document.scene);
        return true;
    };
    viewport.camera.distance = 18.0f;
    session.export_dir = default_projects_dir() / "Exports";

    modals.new_project_folder = (default_projects_dir() / "Projects").string();
    if (modals.new_project_folder.size() > 511) modals.new_project_folder.resize(511);

    // A missing device leaves the engine not ready; nothing else depends on it.
    services.audio.init();

    // Built-in plugins and their saved enable flags and settings (a missing or bad file keeps defaults).
    start_studio_plugins(plugins);

    // Catalogues with their built-in content.
    features.v3_mechanism_catalog.load_builtin_core();
    features.jov_club_catalog.load_featured_defaults();
    features.jov_zavoni_catalog.load_builtin_core();
    features.jov_workspace.animation_bank = features.jov_zavoni_catalog.to_animation_bank_snapshot();
    features.jov_choreo_catalog.load_builtin_fallback();

    gameplay.save_slots = SaveSlotManager::list_slots(SaveSlotManager::default_saves_dir(), SaveSlotManager::legacy_saves_dir());

    if (first_template) load_template(*first_template, nullptr);
    // The studio opens on the demo match's own opening score; a scene chosen later starts a match of its own.
    features.match_score = MatchScore{};
    log("QuorGameStudio " + std::string(kQuorVersion) + " ready: scene editing, play mode, gameplay modules, football directors");
}

EditorState::~EditorState() = default;

}  // namespace quor::editor
