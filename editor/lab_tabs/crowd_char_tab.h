// The crowd and character lab tab: the stadium crowd's tifo edited in place (stand text, card-stunt pattern, wave,
// four colours, occupancy) with a drawn seat-lettering preview and the letter colour's contrast, rebuilt into the 3D
// stadium; the character appearance (hair, beard, colours, height, build, shirt) with a player of the scene scaled to
// it, the web game's character studio opened on it, and both pushed to the web game ("apply_crowd_tifo",
// "apply_character_appearance"). It reports on the studio's status line and toasts.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "editor/features/football_stage.h"
#include "editor/labs/crowd_char_lab.h"
#include "editor/labs/lab_kit.h"
#include "engine/world/crowd_tifo.h"

namespace quor::jov {
struct ClubSquad;
struct CrowdTifoSnapshot;
struct CharacterAppearanceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

struct RendererLink;

/// What the tab acts on: the football operations' parts (squads and scene), its two workspace groups, the renderer
/// (null headless), the stage target whose guard asks before the stadium replaces unsaved work (none: loads at once)
/// and the toast (none shows nothing).
struct CrowdCharLab {
    FootballStage stage;
    jov::CrowdTifoSnapshot& tifo;
    jov::CharacterAppearanceSnapshot& look;
    const RendererLink* renderer = nullptr;
    lab::LabStageTarget* target = nullptr;
    /// Toasts a status, in both languages when it holds both.
    std::function<void(const lab::LabStatus&)> toast;
};


// --- the seat-lettering preview -----------------------------------------------------------------------------------

inline constexpr int kTifoPreviewRows = 12;
inline constexpr int kTifoPreviewColumns = 42;
/// The preview's width for the canvas's width: that width less 8 pixels, at least 1.
float tifo_preview_width(float available);
/// The colour the banner letters are drawn in: the accent, else the primary, when it reads on the base; else a
/// light or dark grey.
TifoRgb tifo_letter_colour(const CrowdTifoSpec& spec);
/// The colour of the preview seat in row r (0 = the front row) and column k under the spec's pattern.
TifoRgb tifo_seat_colour(const CrowdTifoSpec& spec, const TifoRgb& letter, int r, int k);
/// The preview at `origin`, `width` wide: 12 rows of 42 seats, 6 pixels a row, front row at the bottom.
void draw_tifo_seat_preview(DrawSink& sink, Vec2 origin, float width, const CrowdTifoSpec& spec);
/// The contrast line of the letter colour on the base, readable from 1.65:1.
lab::StatusLine tifo_contrast_line(const CrowdTifoSpec& spec, Language lang);

// --- actions --------------------------------------------------------------------------------------------------------

inline constexpr std::string_view kCrowdTifoCommand = "apply_crowd_tifo";
inline constexpr std::string_view kCharacterCommand = "apply_character_appearance";
/// The payloads, from the groups as they stand.
std::string crowd_tifo_payload(const jov::CrowdTifoSnapshot& tifo);
std::string character_payload(const jov::CharacterAppearanceSnapshot& look, bool open_studio);

/// An edit of the stand text: the group's banner code becomes the text sanitised.
void edit_tifo_banner(jov::CrowdTifoSnapshot& tifo, std::string_view typed);
/// Pull Club Colors: the home club's code and colour, the away club's colour; the accent (and the base, which the
/// squads do not carry) stay.
void pull_tifo_club_colours(jov::CrowdTifoSnapshot& tifo, const jov::ClubSquad& home, const jov::ClubSquad& away);
/// Randomize: three steps of the generator pick hair, beard and height (1.70..1.97 m); nothing else changes.
void randomize_character(jov::CharacterAppearanceSnapshot& look, std::uint32_t& rng);

/// Apply button: the crowd rebuilt in the 3D stadium; status and toast. Returns the crowd members placed.
std::size_t apply_tifo_to_stadium(const CrowdCharLab& lab, lab::LabStatus& status, Language lang);
/// Mexican wave button: the wave mode set to the 360° wave, then the crowd rebuilt; status and toast.
std::size_t start_tifo_mexican_wave(const CrowdCharLab& lab, lab::LabStatus& status, Language lang);
/// Player button: a player scaled to the appearance, or the failure; status and toast either way.
bool apply_character_to_player(const CrowdCharLab& lab, lab::LabStatus& status, Language lang);
/// Studio button: the character command queued with "openStudio" true and the studio route shown; status. Returns
/// the route.
std::string open_character_studio(const CrowdCharLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                                  Language lang);
/// Sync button: the workspace saved, both commands queued whatever the save did, one page script carrying both
/// while the game shows; status (the save's result) and toast. Returns the save's result.
bool sync_crowd_character(const CrowdCharLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang);

}  // namespace quor::editor
