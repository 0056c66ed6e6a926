// What the studio shows over a scene that goes with it when another scene takes its place.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quor::editor {

struct FootballFeatures;
struct StudioGameplay;
struct ProjectSession;
class LabSet;

/// The parts of the studio that hold what was shown over a scene, and the template of the scene that arrives.
struct OldSceneHolders {
    FootballFeatures& features;
    StudioGameplay& gameplay;
    LabSet* labs;  ///< may be null (a studio built without them)
    ProjectSession& session;
    std::uint8_t scene_template;
};

/// One kind of what belonged to the scene being replaced, and how the studio lets it go.
struct OldScenePart {
    std::string_view name;  ///< for messages: "goal replay"
    void (*forget)(const OldSceneHolders& holders);
};

/// Every kind, in the order they are forgotten: the goal replay, the cards over the viewport (combo, time trial,
/// enemy wave), what the old scene's game left in the world (floating texts, the motion trail, decals, queued
/// graph commands), the broadcast lower third (back to the venue's own line; a line the user typed stays), the
/// scoreboard's headline, the labs' status lines and the studio's status line.
std::span<const OldScenePart> old_scene_parts();

/// Forgets every kind of `old_scene_parts`. Every way a scene arrives passes here, through
/// `EditorState::forget_old_scene`: `EditorState::begin_scene` (templates, scene files, the hub, new scenes and
/// projects) and the football project's opening over a venue already shown.
void forget_old_scene(const OldSceneHolders& holders);

/// Every lab's own status line as it stood before the lab's first press (what they tell of is a scene no longer
/// shown: a step back or forward onto another venue). `labs` may be null.
void forget_lab_statuses(LabSet* labs);

}  // namespace quor::editor
