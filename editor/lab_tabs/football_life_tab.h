// The Zuzadere Vivi story tab (sub-tab 17). Left, the story campaign: chapters, episodes, dialogue tones,
// relationship meters and the trophy cabinet. Right, the hero's integer physique rules (height, weight, body-mass
// index and the stat deltas they give), the physique on the 3D hero player, and the monthly mastery training. Under
// both, the story screen of the web game and the "apply_football_life" push. It reports on the studio's shared
// status line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/lab_kit.h"

namespace quor::jov {
class StoryCampaignDirector;
struct PlayerRpgProfile;
struct ZuzadereViviWorkspaceSnapshot;
struct CharacterAppearanceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// What the tab edits: the story director (with the hero's profile), the workspace group and the character
/// appearance the physique writes.
struct FootballLifeLab {
    jov::StoryCampaignDirector& story;
    jov::ZuzadereViviWorkspaceSnapshot& snapshot;
    jov::CharacterAppearanceSnapshot& appearance;
};

/// One button of a fixed choice: its id and its label in both languages.
struct FootballLifeChoice {
    std::string_view id;
    lab::LabText label;
};
/// The four dialogue tones and the five training focuses, in button order.
std::span<const FootballLifeChoice> story_tones();
std::span<const FootballLifeChoice> training_focuses();
/// An episode kind's label; an unknown kind reads as dialogue.
std::string_view story_episode_kind_label(std::string_view kind, Language lang);

// --- story ----------------------------------------------------------------------------------------------------

/// "1. Zuzadere Vivi Story Director (2/19 · 1/7 Trophies)".
std::string story_title_text(const jov::StoryCampaignDirector& story, Language lang);
/// A chapter button: the group's chapter and the first episode of it (the episode stays when it has none).
void choose_story_chapter(jov::ZuzadereViviWorkspaceSnapshot& snapshot, std::string_view chapter_id);
/// "Ch 1: Dust of the Streets (11 - 13)" for the group's chapter; none for an unknown one.
std::optional<std::string> story_chapter_line(const jov::ZuzadereViviWorkspaceSnapshot& snapshot, Language lang);
/// One episode row of the group's chapter.
struct StoryEpisodeRow {
    std::string id;
    std::string label;  ///< "✓ #01 [Dialogue] First Pass, Old Ball (+100 XP)"
    bool selected = false;
};
std::vector<StoryEpisodeRow> story_episode_rows(const FootballLifeLab& lab, Language lang);
/// "✓ Complete Episode": the director completes the group's episode and the group follows its chapter, episode and
/// meters; "✓ Completed episode · Trophies: n/7 (time)". Nothing (no status) for an episode it does not know.
std::optional<lab::LabStatus> complete_story_episode(const FootballLifeLab& lab, Language lang);
/// "Reset": the director's story from the start; the group follows. No status.
void reset_story(const FootballLifeLab& lab);
/// A tone button: the choice recorded under "<episode>_<tone>"; the meters follow;
/// "✓ Recorded dialogue tone: <label> (time)".
lab::LabStatus record_story_tone(const FootballLifeLab& lab, std::size_t tone, Language lang);

/// One meter bar: its label, value (0..100) and colour.
struct StoryMeter {
    std::string label;
    int value = 0;
    lab::LabColour colour;
};
std::vector<StoryMeter> story_meters(const jov::ZuzadereViviWorkspaceSnapshot& snapshot, Language lang);
/// One trophy line: " 🏆 name" unlocked (gold) or " 🔒 name" (grey).
std::vector<lab::StatusLine> story_trophy_lines(const jov::StoryCampaignDirector& story, Language lang);

// --- physique and training --------------------------------------------------------------------------------------

/// The frame's hold: the weight within the range of the height. Whether it moved.
bool hold_story_weight(jov::ZuzadereViviWorkspaceSnapshot& snapshot);
/// "BMI: 23.1 (19.0–27.0) · OVR: 63 · XP: 0 · 0€".
std::string physique_summary_text(const jov::ZuzadereViviWorkspaceSnapshot& snapshot,
                                  const jov::PlayerRpgProfile& profile);
/// "DRI 62 (+0) · FIN 60 (+0) · PAS 61 (+0) · PAC 64 (+0) · STA 65 (+0)".
std::string physique_stat_text(const jov::ZuzadereViviWorkspaceSnapshot& snapshot, const jov::PlayerRpgProfile& profile);
/// The hero's build for a body-mass index in tenths: 0.96 + 0.0045 × (bmi − 220) in one fused multiply-add, held to
/// 0.8..1.24.
float physique_build_width(int bmi_tenths);
/// The physique apply: height held to 168..198, weight to its range, both into the profile, the character
/// appearance's height and build from them (the look the scene's hero player takes). Returns the body-mass index in
/// tenths.
int apply_football_life_physique(const FootballLifeLab& lab);
/// "✓ Updated 3D hero physique: 180cm / 75kg (BMI 23.1 · time)" in at most 127 bytes.
lab::LabStatus physique_applied_status(const jov::ZuzadereViviWorkspaceSnapshot& snapshot, Language lang);
/// "🏋 Run Training": the flags into the profile, one session of the group's focus;
/// "✓ Trained (pace): +m mastery, +p permanent stat · Monthly k/2 (time)" in at most 159 bytes.
lab::LabStatus run_story_training(const FootballLifeLab& lab, Language lang);
/// "Monthly Stat Cap: 0 / 2 · Fatigue: 10% · Skill Pts: 0".
std::string story_training_line(const jov::StoryCampaignDirector& story, Language lang);
/// A mastery bar's overlay: "Pace (64) · 30/100", the stat adjusted by the physique.
std::string story_mastery_overlay(const FootballLifeLab& lab, std::size_t focus, Language lang);

// --- web game ---------------------------------------------------------------------------------------------------

inline constexpr std::string_view kFootballLifeCommand = "apply_football_life";
/// The group's chapter, meters, episode, flags, physique and focus.
std::string football_life_payload(const jov::ZuzadereViviWorkspaceSnapshot& snapshot);
/// Open: the workspace saved, the chapter command queued, the story route shown; "✓ Opened Zuzadere Vivi route:
/// route (time)". Returns the route.
std::string open_football_life(const FootballLifeLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                               Language lang);
/// Sync: the workspace saved, the command queued whatever the save did; "✓ Pushed Zuzadere Vivi workspace to
/// QuorJOV (time)" when saved, else "✗ Workspace write failed".
lab::LabStatus sync_football_life(const FootballLifeLab& lab, const lab::LabLiveLink& link, Language lang);

}  // namespace quor::editor
