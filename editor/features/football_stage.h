// The parts of the studio a football operation reads and writes, named one by one so that an operation never
// takes the whole state: the football features, the document, the engine services, the viewport's view, the live
// game's view switch, and the studio's own template load for the operations that need a football venue first.
#pragma once

#include <functional>

#include "engine/world/scene_templates.h"

namespace quor::editor {

struct FootballFeatures;
struct StudioDocument;
struct StudioServices;
struct ViewportView;
struct RendererLink;

struct FootballStage {
    FootballFeatures& features;
    StudioDocument& document;
    StudioServices& services;
    ViewportView& viewport;
    /// The project session's live game view: an operation that shows the studio's scene turns it off.
    bool& live_view;
    /// The studio's whole template load: the scene, the services' reset, the selection and the bookmarks.
    std::function<void(ProjectTemplate, const RendererLink*)> load_template;
    /// Ends play mode, bringing back the scene from before play.
    std::function<void()> leave_play;
    /// Gives the viewport's camera bookmarks the rows of a template.
    std::function<void(ProjectTemplate)> reset_bookmarks;
    /// The studio's start of a scene of its own built here (a template's without a file): play stopped, what belonged
    /// to the old scene reset, the template taken up (none: the scene and its template are only put in place).
    std::function<void(Scene, ProjectTemplate)> begin_scene{};
};

}  // namespace quor::editor
