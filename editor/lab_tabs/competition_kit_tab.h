// The tournaments and kits tab: a kit forge over the competition and kit group (two drawn kit cards, the clash
// guard between the shirts, automatic away and third kits, the pattern and colours of the edited side, 22 colour
// presets, the kits dressed on the 3D players and pushed to the web game as "apply_kit_design") and a competition
// engine over the studio competition (league, knockout cup or nations cup; draw, play one match, a round or all,
// standings or the bracket, the competition hub opened in the web game with "open_competition_mode", the next
// fixture played live). A page over the group and the director, reporting on the studio's line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/draw_kit/draw_sink.h"
#include "editor/features/football_stage.h"
#include "editor/labs/competition_kit_lab.h"
#include "editor/labs/lab_kit.h"
#include "jov/workspace_groups/competition_kit_record.h"

namespace quor {
struct TeamKitDesign;
}

namespace quor::jov {
class CompetitionDirector;
struct CompetitionFixture;
struct CompetitionStandingRow;
}  // namespace quor::jov

namespace quor::editor {

struct FootballFeatures;
struct RendererLink;

/// What the kit forge's 3D buttons act on: the football stage, the renderer (null headless) and the stage target
/// whose unsaved-changes guard asks before the stadium replaces unsaved work (none: the stage loads at once).
struct CompetitionKitLab {
    FootballStage stage;
    const RendererLink* renderer = nullptr;
    lab::LabStageTarget* target = nullptr;
};

// --- kit forge ---------------------------------------------------------------------------------------------------

/// The four colour texts of one side in the editors' order: shirt, pattern, shorts, socks.
struct KitColourTexts {
    std::string* shirt;
    std::string* pattern;
    std::string* shorts;
    std::string* socks;
};
KitColourTexts kit_colour_texts(jov::CompetitionKitWorkspaceSnapshot& group, bool away);
/// The edited side's pattern index.
std::int32_t& kit_pattern_field(jov::CompetitionKitWorkspaceSnapshot& group, bool away);

/// The clash line under the cards: the verdict and the contrast of the two shirts out of 320, red on a clash.
lab::StatusLine kit_contrast_line(std::uint32_t home_shirt, std::uint32_t away_shirt, Language lang);
/// "Auto-Fix Away": the away colours from the automatic away kit (the away pattern stays). Reports.
void auto_fix_away_kit(jov::CompetitionKitWorkspaceSnapshot& group, lab::LabStatus& status, Language lang);
/// "Gen 3rd Kit": the away colours from the automatic third kit and the classic pattern. Reports.
void generate_third_kit(jov::CompetitionKitWorkspaceSnapshot& group, lab::LabStatus& status, Language lang);
/// A colour preset on the edited side: its shirt, shorts and socks, and its accent made to read on the shirt as the
/// pattern colour; the pattern index stays and nothing is reported.
void apply_kit_colour_preset(jov::CompetitionKitWorkspaceSnapshot& group, bool away, std::size_t index);
/// A colour editor's new colour written into its text as "#rrggbb".
void store_kit_colour(std::string& text, const float (&rgb)[3]);
/// "Dress 3D Squad": the stadium unless a football venue is loaded, the kits on the players, the 3D view shown.
/// Reports the count; returns it.
std::size_t dress_3d_squad(const CompetitionKitLab& lab, lab::LabStatus& status, Language lang);
/// The "apply_kit_design" payload: both patterns, the eight colour texts as stored and "autoResolveClash".
std::string kit_design_payload(const jov::CompetitionKitWorkspaceSnapshot& group);
/// "Sync Kits Live": the kits on the players (no template load), save, queue "apply_kit_design" whatever the
/// save did. Reports success; returns whether the save worked.
bool sync_kits_live(const CompetitionKitLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang);

/// The preview card's width for the room of the column: half of it less 5, at least 125.
float kit_card_width(float available);
/// One kit card with its corner at `origin`: the card, the title, the sleeves (the right one in the pattern colour
/// for the half-and-half pattern), a 16 x 20 torso of pattern cells, its outline, the collar, shorts and socks.
void draw_kit_preview_card(DrawSink& sink, Vec2 origin, float width, float height, const TeamKitDesign& design,
                           std::string_view title);

// --- competition engine ----------------------------------------------------------------------------------------

/// The label of a fixture stage in the studio language ("League"/"Lig" for any unknown stage).
std::string_view competition_stage_label(std::string_view stage, Language lang);
/// The team-count buttons of a format text: 8 and 16 for "league", 4 to 32 for "cup", none for anything else.
std::span<const int> team_count_choices(std::string_view format);

/// At the top of each frame: a rebuild while the director holds no teams, unless the same group was refused.
void rebuild_competition_when_empty(FootballFeatures& features, CompetitionKitTabState& tab);
/// A format button: the format, its normalised count and its fixed label, then a rebuild. No report.
void press_competition_format(FootballFeatures& features, std::string_view format);
/// A team-count button: the count, then a rebuild. No report.
void press_team_count(FootballFeatures& features, int count);
/// The seed field's edit: at least 1; the competition is not rebuilt.
void store_competition_seed(jov::CompetitionKitWorkspaceSnapshot& group, std::uint32_t value);
/// "New Draw": the seed one on (past the largest seed back to 1), a rebuild; reports the fixture count.
void new_competition_draw(FootballFeatures& features, lab::LabStatus& status, Language lang);
/// "Sim 1 Match": the next ready fixture played and reported with its score; nothing when none was ready.
void simulate_one_fixture(jov::CompetitionDirector& director, lab::LabStatus& status);
/// "Sim Round": the current round played; reports the count, 0 too.
void simulate_competition_round(jov::CompetitionDirector& director, lab::LabStatus& status, Language lang);
/// "Sim To Champion": every remaining fixture played; reports the champion ("?" without one) and the count.
void simulate_to_champion(jov::CompetitionDirector& director, lab::LabStatus& status, Language lang);
/// The "open_competition_mode" payload: the format text and the team count.
std::string competition_mode_payload(const jov::CompetitionKitWorkspaceSnapshot& group);
/// "Open Competition Hub": save (its result unused), queue "open_competition_mode", show the competition route.
/// Reports the route and returns it.
std::string open_competition_hub(const jov::CompetitionKitWorkspaceSnapshot& group, const lab::LabLiveLink& link,
                                 lab::LabStatus& status, Language lang);
/// "Play Next Fixture": when both teams of the ready fixture are known, the venue preset takes the stadium and
/// their names and `launch` runs; true then.
bool play_next_fixture(FootballFeatures& features, const std::function<void()>& launch);
/// The progress line: the champion in gold, or the competition's name and played / total as a dim line.
lab::StatusLine competition_progress_line(const jov::CompetitionDirector& director, Language lang);

/// One line of the bracket child: a text in a colour, a dim text (an unplayed fixture) or a separator.
struct CompetitionLine {
    std::string text;
    std::optional<lab::LabColour> colour;  ///< none: plain, or dim when `dim`
    bool dim = false;
    bool separator = false;
};
/// The nations cup: per group its heading and standings (the first two green), a separator, then every knockout
/// fixture.
std::vector<CompetitionLine> nations_cup_lines(const jov::CompetitionDirector& director, Language lang);
/// The knockout cup: a heading before each new stage, then each fixture with its score or "vs".
std::vector<CompetitionLine> knockout_cup_lines(const jov::CompetitionDirector& director, Language lang);

}  // namespace quor::editor
