/*
 * Defines the two labs' staging preparations here, where the full director types are included,
 * because the header only declares those directors.
 */
#include "editor/features/lab_modules.h"

#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/tactics/morale_tutorial_director.h"

namespace quor::editor::labs {

void SetpieceProbeModule::prepare_staging(Director& director) { director.apply_preset("free-kick"); }

void MoraleTutorialModule::prepare_staging(Director& director) { director.config.show_heavy_rain_puddles = true; }

}  // namespace quor::editor::labs
