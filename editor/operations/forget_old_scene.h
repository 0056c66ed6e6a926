// What the studio shows over a scene that goes with it when another scene takes its place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quor {
class Scene;
}

namespace quor::editor {

struct FootballFeatures;
struct StudioGameplay;
struct ProjectSession;
class LabSet;
class EditorState;

/// The parts of the studio that hold what was shown over a scene, and the scene and template that arrive (the scene
/// shown, when the way keeps it). Only the studio's arrival of a scene (`EditorState::arrive_at_venue`) makes one, so
/// nothing else reaches the forgetting below.
struct OldSceneHolders {
    FootballFeatures& features;
    StudioGameplay& gameplay;
    LabSet* labs;  ///< may be null (a studio built without them)
    ProjectSession& session;
    Scene& scene;
    std::uint8_t scene_template;
    /// The scene shown stays (the football project opened over the venue shown); else `scene` is a new one.
    bool scene_kept;

private:
    friend class EditorState;
    OldSceneHolders(FootballFeatures& features_in, StudioGameplay& gameplay_in, LabSet* labs_in, ProjectSession& session_in,
                    Scene& scene_in, std::uint8_t scene_template_in, bool scene_kept_in)
        : features(features_in), gameplay(gameplay_in), labs(labs_in), session(session_in), scene(scene_in),
          scene_template(scene_template_in), scene_kept(scene_kept_in) {}
};

/// Every kind of what belonged to the scene being replaced, in the order they are forgotten: the goal replay, the
/// choreography launched on it, the cards over the viewport (combo, time trial, enemy wave), what the old scene's game
/// left in the world (floating texts, the motion trail, decals, queued graph commands, a goal's floodlight strobe
/// still running on a scene kept), the broadcast lower third
/// (a goal's banner taken down, back to the venue's own line; a line the user typed stays), the scoreboard's headline, the labs' status lines and
/// the studio's status line.
enum class OldSceneKind : std::uint8_t {
    GoalReplay,
    Choreography,
    ComboCard,
    TimeTrial,
    EnemyWave,
    FloatingTexts,
    MotionTrail,
    Decals,
    GraphCommands,
    FloodlightStrobe,
    LowerThird,
    Headline,
    LabLines,
    StudioLine,
    Count
};

/// One kind of what belonged to the scene being replaced, and how the studio lets it go.
struct OldScenePart {
    OldSceneKind kind;
    std::string_view name;  ///< for messages: "goal replay"
    void (*forget)(const OldSceneHolders& holders);
};

namespace forget_detail {
/// Never constant: the table's maker calls it where a row is missing, out of order or has no forget, so the table
/// does not compile.
inline void old_scene_row_missing(const char*) {}
}  // namespace forget_detail

/// The table of every kind, as long as its rows: each kind of `OldSceneKind` has its row, in the kinds' order, with
/// its forget. Built at compile time; a kind left without its row (or a row out of order, or without its forget)
/// stops the build.
template <std::size_t N>
consteval std::array<OldScenePart, N> old_scene_table(const OldScenePart (&rows)[N]) {
    if (N != static_cast<std::size_t>(OldSceneKind::Count))
        forget_detail::old_scene_row_missing("every kind of what belongs to a scene has its row");
    std::array<OldScenePart, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].kind) != i)
            forget_detail::old_scene_row_missing("the rows follow the kinds' order");
        if (rows[i].forget == nullptr) forget_detail::old_scene_row_missing("every row forgets its kind");
        table[i] = rows[i];
    }
    return table;
}

/// Every kind's row, in `OldSceneKind` order.
std::span<const OldScenePart> old_scene_parts();

/// Forgets every kind of `old_scene_parts`. Every way a scene arrives passes here, through
/// `EditorState::arrive_at_venue` alone: `EditorState::begin_scene` (templates, scene files, the hub, new scenes and
/// projects), a quick load, an undo or redo whose step brings back another template, and the football project's
/// opening over a venue already shown.
void forget_old_scene(const OldSceneHolders& holders);

}  // namespace quor::editor
