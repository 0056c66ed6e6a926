// The club builder and store lab tab: the founded club's name, short code and kit colours with the home clash
// guard and the automatic third kit, the club identity dressed on the 3D stadium's home side, the in-game credit
// packs (game currency only: claiming one adds its credits to the draft budget, nothing is paid anywhere), the
// starter squad draft market within the budget and the 32-player cap, the "clubBuilder" workspace group with the
// "apply_club_builder" command, and the builder, store and settings screens of the web game. The lab has a status
// line of its own; edits of the names and colours reach the group with the next button press.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/club_builder_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class ClubBuilderDirector;
struct ClubBuilderRecord;
struct ClubOverrideSnapshot;
struct ClubSquad;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record.
struct ClubBuilderLab {
    jov::ClubBuilderDirector& director;
    jov::ClubBuilderRecord& record;
};

/// The role filter's items: "ALL", "GK", "DEF", "MID", "FWD".
std::span<const std::string_view> club_builder_roles();
/// The sort combo's labels in the language.
std::array<std::string, 3> club_builder_sort_labels(Language lang);

/// The payload of "apply_club_builder" from the group record: its eight rows, as the group writes them.
std::string club_builder_payload(const jov::ClubBuilderRecord& record);

/// What a colour editor shows for a colour text: its channels in 0..1, the builder's green for a text that is not
/// a colour.
std::array<float, 3> builder_colour_channels(std::string_view hex);
/// The colour text an editor writes: "#rrggbb" of each channel times 255, rounded and held to 0..255.
std::string builder_colour_hex(const std::array<float, 3>& rgb);

/// The name or code field edited: the director takes the text unless it is empty. Whether it took it.
bool edit_club_builder_text(std::string& field, const std::string& typed);
/// One of the three kit colour editors (0 home shirt, 1 home shorts, 2 away shirt) picked a colour: the director
/// stores it and works out the third kit again.
void edit_club_builder_colour(const ClubBuilderLab& lab, std::size_t editor, const std::array<float, 3>& rgb);
/// The line under the colours: the clash warning, or the readable text colour and the third kit.
lab::StatusLine club_builder_clash_line(const jov::ClubBuilderDirector& director, Language lang);

/// The studio parts the identity step writes: the club colour override, the home squad, the match-up of the
/// studio's two squads, and the stage target (its unsaved-work guard and the live view).
struct ClubIdentityStage {
    jov::ClubOverrideSnapshot& club_override;
    jov::ClubSquad& home_squad;
    std::function<void()> matchup;
    lab::LabStageTarget target;
};
/// The identity step over the page's context: the studio's override and squads, its club match-up, the stage target
/// with the unsaved-changes guard.
ClubIdentityStage club_identity_stage(LabPageContext& ctx);

// "The copy" below: the group record takes the director's name, four shirt colours, starting budget and drafted
// count (jov::capture_club_builder_record); the record's screen stays.

/// The identity button: the override and the home squad take the club's name, code and colours, the match-up
/// dresses the stadium (loaded unless a football venue is), the live view goes off, the copy runs and the
/// identity is reported. Away from a football venue with unsaved work the guard asks instead and nothing
/// changes (false).
bool apply_club_identity_3d(const ClubBuilderLab& lab, ClubBuilderTabState& tab, ClubIdentityStage& stage,
                            Language lang);
/// A pack's claim button: the credits and bonus added, the copy, the added sum reported (ok only when positive).
/// Returns the added sum.
int claim_club_builder_pack(const ClubBuilderLab& lab, ClubBuilderTabState& tab, std::string_view pack_id,
                            Language lang);
/// A player's draft button: the director drafts within the cap and budget, the copy, the outcome reported.
bool draft_club_builder_player(const ClubBuilderLab& lab, ClubBuilderTabState& tab, std::string_view player_id,
                               Language lang);
/// Reset button: the default draft with 120000, the copy, reported.
void reset_club_builder_draft(const ClubBuilderLab& lab, ClubBuilderTabState& tab, Language lang);
/// Sync button: copy, save, queue the command whatever the save did, report. Whether it saved.
bool sync_club_builder(const ClubBuilderLab& lab, ClubBuilderTabState& tab, const lab::LabLiveLink& link,
                       Language lang);
/// A screen button ("builder", "store" or "settings"): copy, the group's target screen, its route shown, the
/// "open_club_builder_screen" command with the screen queued (no save); returns the route.
std::string open_club_builder_screen(const ClubBuilderLab& lab, ClubBuilderTabState& tab, const lab::LabLiveLink& link,
                                     std::string_view screen, Language lang);

}  // namespace quor::editor
