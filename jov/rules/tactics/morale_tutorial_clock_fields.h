// The field rows of the morale tutorial clock lab's settings record (`morale_tutorial_clock_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/tactics/morale_tutorial_clock_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull, the payload and the lab page need, in record order. The group
/// holds every setting as it is (the engine time and the pause flag stay out); its reader snaps the match length.
inline constexpr Field<MoraleTutorialClockConfig> kMoraleTutorialClockConfigFields[] = {
    field<&MoraleTutorialClockConfig::season>("season")
        .in_group(truncated(1, 99))
        .in_payload()
        .edited(slider_hint("Season", "Sezon", 1, 10)),
    field<&MoraleTutorialClockConfig::week>("week")
        .in_group(truncated(1, 52))
        .in_payload()
        .edited(slider_hint("Week", "Hafta", 1, 38)),
    field<&MoraleTutorialClockConfig::fixture_id>("fixtureId").in_group(whole_text(1, 64)).in_payload(),
    field<&MoraleTutorialClockConfig::match_length_minutes>("matchLengthMinutes")
        .in_group(truncated_through(&nearest_match_length))
        .in_payload(),
    field<&MoraleTutorialClockConfig::engine_elapsed_sec>("engineElapsedSec")
        .edited(slider_hint("Engine Elapsed (s)", "Motor Süresi (sn)", 0, 720, "%.0fs")),
    field<&MoraleTutorialClockConfig::second_half>("secondHalf")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Second Half (45+)", "İkinci Yarı (45+)")),
    field<&MoraleTutorialClockConfig::match_state>("matchState").in_group(word(kMatchClockStates)).in_payload(),
    field<&MoraleTutorialClockConfig::clock_paused>("clockPaused"),
    field<&MoraleTutorialClockConfig::tutorial_completed>("tutorialCompleted")
        .in_group("tutorialCompletedCount", truncated(0, 16))  // the page picks the row as "tutorialCompleted"
        .in_payload()
        .edited(slider_hint("Tutorial Steps (0-16)", "Tamamlanan Ders (0-16)", 0, 16)),
    field<&MoraleTutorialClockConfig::active_tutorial_step>("activeTutorialStep")
        .in_group(word(kGameTutorialSteps))
        .in_payload()
        .edited(combo_hint("Active Tutorial Step", "Aktif Ders Adımı")),
    field<&MoraleTutorialClockConfig::input_deadzone>("inputDeadzone")
        .in_group(fraction(0.05f, 0.4f))
        .in_payload()
        .edited(slider_hint("Radial Deadzone", "Analog Ölü Bölge", 0.05f, 0.40f, "%.2f")),
    field<&MoraleTutorialClockConfig::input_response_rate>("inputResponseRate")
        .in_group(fraction(2.0f, 30.0f))
        .in_payload()
        .edited(slider_hint("Input Response (1/s)", "Tepki Hızı (1/s)", 2.0f, 30.0f, "%.1f")),
    field<&MoraleTutorialClockConfig::show_heavy_rain_puddles>("showHeavyRainPuddles")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("10 Heavy-Rain Puddles", "10 Yağmur Birikintisi")),
};

/// The lab's group in the workspace document.
inline constexpr auto kMoraleTutorialClockGroup = document_group<kMoraleTutorialClockConfigFields>("moraleTutorialClock");

}  // namespace quor::jov
