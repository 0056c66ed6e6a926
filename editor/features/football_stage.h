// The parts of the studio a football operation reads and writes, named one by one so that an operation never
// takes the whole state: the football features, the document, the engine services, the viewport's view, the live
// game's view switch, and the studio's own template load for the operations that need a football venue first.
#pragma once

#include <functional>
#include <utility>

#include "engine/world/scene_templates.h"

namespace quor::editor {

struct FootballFeatures;
struct StudioDocument;
struct StudioServices;
struct ViewportView;
struct RendererLink;

/// How a stage puts a scene of its own in place of the one shown: the studio's whole start of a scene, its arrival
/// included (what belonged to the old scene let go, its history started afresh). It has no empty form, so a stage
/// cannot be built that swaps a scene in without it.
class SceneStart {
public:
    explicit SceneStart(std::function<void(Scene, ProjectTemplate)> start) : start_(std::move(start)) {}
    void operator()(Scene scene, ProjectTemplate tpl) const { start_(std::move(scene), tpl); }

private:
    std::function<void(Scene, ProjectTemplate)> start_;
};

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
    /// The studio's start of a scene of its own built here (a template's without a file): play stopped, the scene and
    /// its template put in place and arrived at as every scene the studio shows arrives. No stage is built without it.
    SceneStart begin_scene;
};

}  // namespace quor::editor
