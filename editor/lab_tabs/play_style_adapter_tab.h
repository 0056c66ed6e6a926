// The play styles and affinity adapter lab tab: the formation of the adapter director, one focused squad player's
// play styles and playing style with their effect on a sample attribute profile, the greedy affinity lineup, the
// appearance atlas (skin tier, nearest hair colour, readable kit text), the home players of the 3D scene moved onto
// the lineup, its workspace group and the "apply_playstyle_adapter" command. Its page is built as data
// (editor/lab_tabs/lab_page.h), with the formations for presets and a squad button for the stage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "jov/rules/tactics/play_style_adapter_record.h"
#include "jov/rules/tactics/play_styles.h"

namespace quor::jov {
class PlayerPlayStyleAdapterDirector;
struct PlayStyleAdapterRecord;
struct SquadAdapterPlayer;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct PlayStyleAdapterLab {
    jov::PlayerPlayStyleAdapterDirector& director;
    jov::PlayStyleAdapterRecord& record;  ///< its workspace group record
};

/// The formation row's ids, in order.
inline constexpr const auto& kAdapterFormations = jov::kPlayStyleAdapterFormations;

/// The focused player of this page: an index past the squad falls back to the first player (kept in the tab).
/// Null only for an empty squad.
const jov::SquadAdapterPlayer* focus_adapter_player(const jov::PlayerPlayStyleAdapterDirector& director,
                                                    PlayStyleAdapterTabState& tab);

/// The fixed sample profile the focused player's styles are tried on.
jov::PlayerAttrProfile sample_attribute_profile();
/// The sample profile with the player's play styles (strength 1) and then the playing style applied, and the play
/// styles' curl and dead-ball bonuses.
struct PlayStyleFocusView {
    jov::PlayerAttrProfile profile;
    double curl_bonus = 0.0;
    double dead_ball_bonus = 0.0;
};
PlayStyleFocusView evaluate_playstyle_focus(const jov::SquadAdapterPlayer& player);

/// The summary: formation, affinity cost, the focused player and its bonuses.
std::string playstyle_adapter_summary(const jov::PlayerPlayStyleAdapterDirector& director,
                                      const jov::SquadAdapterPlayer& player, const PlayStyleFocusView& view,
                                      Language lang);
/// Shot, pass, vision, dribble, defence and pace of the tried profile.
std::string playstyle_profile_line(const jov::PlayerAttrProfile& profile);
/// A colour packed as 0xRRGGBB, each channel held to 0..1 (not a number: 0) before it is scaled to 0..255.
std::uint32_t pack_colour_rgb(const std::array<float, 3>& rgb);
/// "Tier n/4 · Hair:…" of the skin colour.
std::string skin_atlas_line(const std::array<float, 3>& skin);
/// "Text: #RRGGBB", the readable text colour on the kit colour.
std::string kit_text_line(const std::array<float, 3>& kit);

/// The playing style combo's items: "(None)" first, then the ten playing styles, all in the language.
std::vector<std::string> playing_style_items(Language lang);
/// What the closed playing style combo shows: the stored id, or "(None)" in the language when there is none.
std::string playing_style_preview(const jov::SquadAdapterPlayer& player, Language lang);
/// A play style box's label: its name in the language and its category as stored, "Name [Category]".
std::string play_style_box_label(const jov::PlayStyleDef& style, Language lang);

/// Copies the formation and the affinity cost (jov::capture_play_style_adapter_record), the focused player's styles
/// and the squad order switch (off) into the group record.
void copy_playstyle_adapter(const PlayStyleAdapterLab& lab, std::size_t focus);
/// The payload of "apply_playstyle_adapter": the record's rows as the group writes them.
std::string playstyle_adapter_payload(const jov::PlayStyleAdapterRecord& record);

/// Formation button of the row; a row past the buttons does nothing.
void press_adapter_formation(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row,
                             Language lang);
/// Squad button: the home players of the scene onto the lineup; returns how many were moved.
std::size_t apply_adapter_squad(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab,
                                lab::LabStageTarget& target, Language lang);
/// Player combo: focus squad player `row`; a row past the squad changes nothing.
void choose_adapter_player(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row);
/// Playing style combo: row 0 clears the focused player's playing style, row 1 + k sets catalogue style k.
void choose_adapter_playing_style(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row,
                                  Language lang);
/// Check box of play style `row` of the catalogue: toggled on the focused player.
void toggle_adapter_play_style(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row);
/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps playstyle_adapter_steps(const PlayStyleAdapterLab& lab, const PlayStyleAdapterTabState& tab);

/// The page: the formations as presets (the current one highlighted), the player section (player, playing style, the
/// thirty play style boxes, the profile line), the lineup and appearance section, then the squad, sync and open
/// actions; the summary and the lines show the focused player as it was when the page was built.
lab::LabPage playstyle_adapter_page(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab,
                                    const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
