// The football workspace groups that the studio shows put back into the running studio: the broadcast atmosphere
// into the scene's sky and the viewport camera, the audio mix into the audio engine, the replay moment into the
// replay tool and the shoot-out into the demo match's shoot-out. Plain mappings: they neither save nor send, and
// they report nothing.
#pragma once

#include "editor/texts/ui_texts.h"

namespace quor::editor {

struct FootballFeatures;
struct StudioDocument;
struct StudioGameplay;
struct StudioServices;
struct ViewportView;

/// The atmosphere group into the scene's weather, sun, fog and the viewport camera's distance, pitch and view.
void apply_broadcast_atmosphere_to_studio(const FootballFeatures& features, StudioDocument& document,
                                          ViewportView& viewport);
/// The audio mix group into the audio engine (mute, bus gains, crowd bed, music) and the studio's language: a
/// commentary language of "en" gives the English texts, any other the Turkish ones.
void apply_audio_mix_to_studio(const FootballFeatures& features, StudioServices& services, StudioGameplay& gameplay,
                               Language& language);
/// The replay moment group into the replay tool (ball camera, speed, a replay of the window when there is a
/// recording), the telemetry's bookmark and the broadcast caption.
void apply_replay_moment_to_studio(FootballFeatures& features);
/// The shoot-out group replayed kick by kick into a fresh shoot-out; the group then shows what the shoot-out took
/// and the caption its tally. An idle group with no kicks leaves the shoot-out reset and the rest as it was.
void apply_shootout_snapshot_to_studio(FootballFeatures& features);
/// The demo match's shoot-out copied into the shoot-out group (the regulation score stays).
void sync_shootout_snapshot_from_engine(FootballFeatures& features);
/// The demo match's momentum history as the momentum group, sample i at minute min(3 (i + 1), 120); an empty
/// history leaves the group as it is.
void sync_momentum_from_studio_analytics(FootballFeatures& features);

}  // namespace quor::editor
