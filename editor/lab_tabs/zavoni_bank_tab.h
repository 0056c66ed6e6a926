// The Zavoni clip bank tab (sub-tab 8): the web game's humanoid animation clips in a filtered table with the bank's
// counts, a rescan of the game's sources, and per clip its page in the animation editor or the character studio,
// and its contact frame copied as an impact marker onto the studio's demo rig. It reports on the studio's shared
// status line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/labs/lab_kit.h"
#include "editor/labs/zavoni_bank_lab.h"

namespace quor {
struct AssetRegistry;
}

namespace quor::jov {
struct JovZavoniCatalog;
struct ZavoniClipEntry;
struct AnimationBankSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// Capacity of the search field's buffer, its terminating zero included.
inline constexpr std::size_t kZavoniSearchBytes = 96;

/// Whether the table lists the clip: its category passes the filter, it is contact-marked when only those are
/// asked for, and the search (ASCII letters without case) is in its id, label, family or clip path.
bool zavoni_clip_shown(const jov::ZavoniClipEntry& clip, const ZavoniBankTabState& filters);

/// "Zavoni Animation Bank (n clips · n looped · n contact-marked · n families · Loaded from disk)".
std::string zavoni_summary_text(const jov::AnimationBankSnapshot& bank, bool loaded_from_disk, Language lang);
/// "1.30s (130f@100Hz)": the length at the clip's rate (1.00 s when it has no rate).
std::string zavoni_length_text(const jov::ZavoniClipEntry& clip);
/// Whether the clip has a contact frame to show and import: contact-marked with at least one frame.
bool zavoni_has_contact(const jov::ZavoniClipEntry& clip);
/// The contact frame as a fraction of the clip, at most 1.
float zavoni_contact_time(const jov::ZavoniClipEntry& clip);
/// The contact / loop cell: "★ F22 (17%)" in gold, "⟳ 4.64 m/s" in green for a looped clip, else a dim "—" (no
/// colour).
struct ZavoniContactCell {
    std::string text;
    std::optional<lab::LabColour> colour;
};
ZavoniContactCell zavoni_contact_cell(const jov::ZavoniClipEntry& clip);

/// The command and payload that open a clip in the animation editor page.
inline constexpr std::string_view kZavoniOpenClipCommand = "open_zavoni_clip";
/// {"clipId":…,"clipPath":…,"tool":"cppanimedit"}.
std::string zavoni_anim_edit_payload(const jov::ZavoniClipEntry& clip);

/// Rescan: the catalogue reloaded from the game's sources (the built-in clips when they hold none), the bank's
/// counts taken from it; "✓ Zavoni catalog scanned: n clips (time)".
lab::LabStatus rescan_zavoni_bank(jov::JovZavoniCatalog& catalog, jov::AnimationBankSnapshot& bank,
                                  const std::filesystem::path& game_root, Language lang);
/// "AnimEdit": the open command queued, the clip's animation editor route shown; "✓ Opened Anim Editor: id (time)".
lab::LabStatus open_zavoni_anim_edit(const jov::ZavoniClipEntry& clip, const lab::LabLiveLink& link, Language lang);
/// "3D Lab": the clip's character studio route shown; "✓ Opened Character Studio: id (time)".
lab::LabStatus open_zavoni_character_studio(const jov::ZavoniClipEntry& clip, const lab::LabLiveLink& link,
                                            Language lang);
/// "+3D Marker": an "impact" marker named with the clip id at its contact time, appended to the demo rig's "Run"
/// clip (a locomotion clip) or "Kick" clip; "✓ Imported contact marker to 3D rig: id (time)". Nothing (and no
/// status) without a contact frame, without the "humanoid_demo" mesh or without that clip on it.
std::optional<lab::LabStatus> import_zavoni_contact_marker(const jov::ZavoniClipEntry& clip, AssetRegistry& assets,
                                                           Language lang);

}  // namespace quor::editor
