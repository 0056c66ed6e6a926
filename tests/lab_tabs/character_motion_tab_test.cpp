// The character motion tab headless: the mode each choice leaves, facial weights held by the rig and the active
// count's threshold, the clip readout of the target states, staging on either football venue, presets, the
// payload's key order, sync and the character studio route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/labs/character_motion_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/motion/animation_state_policy.h"
#include "jov/motion/character_motion_director.h"
#include "jov/motion/character_motion_fields.h"
#include "jov/workspace_groups/character_motion_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Joins the three places a choice can show up: the module's director, which holds the working
// state, the record in the workspace, and the tab's status text.
class CharacterMotionTab : public testing::LabPageTest {
public:
    labs::CharacterMotionModule& module() { return lab<labs::CharacterMotionModule>(); }
    // Rebuilt at each call over the module's director and the workspace record, so an edit made
    // through one view is seen by the next.
    CharacterMotionLab motion() {
        return CharacterMotionLab{module().director, features->jov_workspace.character_motion_morph};
    }
    jov::CharacterMotionMorphDirector& director() { return module().director; }
    jov::CharacterMotionMorphRecord& group() { return features->jov_workspace.character_motion_morph; }
    lab::LabStatus& status() { return module().tab.status; }
    /// The template's scene in the document, as a template load leaves it.
    void load(ProjectTemplate tpl) {
        // The template number and the scene have to change together: staging goes by the number to
        // decide whether the venue can stay, and then builds into the scene.
        document.current_template = static_cast<std::uint8_t>(tpl);
        document.scene = build_project_template(tpl, streamer);
    }
};

TEST_F(CharacterMotionTab, EachChoiceLeavesItsModeAndTheGroupFollows) {
    // Starts in a mode that belongs to neither goalkeeper nor aerial play, so it is visible which
    // choices switch it. A phase leaves the mode alone, while an archetype switches to gk_dive_ik
    // and an aerial kind to aerial_strike.
    director().config.mode = "facial_morph";
    choose_gk_phase(motion(), "land");
    EXPECT_EQ(group().mode, "facial_morph");
    EXPECT_EQ(group().gk_phase, "land");
    choose_gk_archetype(motion(), "smother");
    EXPECT_EQ(group().mode, "gk_dive_ik");
    EXPECT_EQ(group().gk_archetype, "smother");
    // The phase is chosen again from the goalkeeper mode, to show that it keeps whichever mode is
    // set and doesn't return to an earlier one.
    choose_gk_phase(motion(), "recover");
    EXPECT_EQ(group().mode, "gk_dive_ik");
    for (const std::string_view kind : character_motion_aerial_kinds()) {
        choose_aerial_kind(motion(), kind);
        EXPECT_EQ(group().mode, "aerial_strike");
        EXPECT_EQ(group().aerial_kind, kind);
    }
    EXPECT_EQ(character_motion_aerial_kinds().size(), 5u);
    EXPECT_EQ(character_motion_gk_archetypes().size(), 8u);
    EXPECT_EQ(character_motion_gk_phases().size(), 6u);
    EXPECT_EQ(character_motion_from_states().size(), 7u);
    EXPECT_EQ(character_motion_target_states().size(), 12u);
    for (const std::string_view a : character_motion_gk_archetypes()) {
        // every archetype the combo offers is one the group reads back
        jov::CharacterMotionMorphRecord read;
        // Begins with a text that isn't an archetype, so the comparison holds only if the reader
        // really took the name from the JSON. An archetype offered by the combo but unknown to the
        // reader would otherwise be lost on the next load.
        read.gk_archetype = "-";
        jov::read_group_fields(jov::kCharacterMotionMorphRecordFields, nlohmann::json{{"gkArchetype", a}}, read);
        EXPECT_EQ(read.gk_archetype, a);
    }
}

TEST_F(CharacterMotionTab, FacialWeightsAreHeldByTheRigAndCountFromTheThreshold) {
    struct Row {
        float typed, stored;
    };
    // Weights are held to -1 to 1, so 2.5 is stored as 1 and -7 as -1. The group gets the held
    // value and not the typed one, which keeps the rig and the record equal.
    for (const Row row : {Row{2.5f, 1.0f}, Row{-7.0f, -1.0f}, Row{0.3f, 0.3f}}) {
        set_facial_channel(motion(), "smile", row.typed);
        EXPECT_FLOAT_EQ(director().facial.get_channel("smile"), row.stored);
        EXPECT_FLOAT_EQ(group().smile_weight, row.stored);
    }
    // The mouth is closed before the base count is taken, so this channel isn't already in it and
    // the later step of one comes from it alone.
    set_facial_channel(motion(), "mouthOpen", 0.0f);
    const int base = director().facial.active_channel_count(0.005f);
    // 0.004 is under the threshold of 0.005 and adds nothing; 0.006 is over it and adds one. Tiny
    // leftovers of a weight therefore don't count as active.
    set_facial_channel(motion(), "mouthOpen", 0.004f);
    EXPECT_EQ(director().facial.active_channel_count(0.005f), base);
    set_facial_channel(motion(), "mouthOpen", 0.006f);
    EXPECT_EQ(director().facial.active_channel_count(0.005f), base + 1);
    // The summary must agree with the count at the same threshold. With another cut-off the
    // mouth's 0.006 could drop out and the number would be one short.
    EXPECT_NE(character_motion_summary(director(), Language::English).find("(" + std::to_string(base + 1) + "/122 active)"),
              std::string::npos)
        << character_motion_summary(director(), Language::English);
    EXPECT_EQ(character_motion_summary(director(), Language::Turkish).rfind("Morph v23 (", 0), 0u);
    // The jaw width is the rig's only: the group has no place for it.
    const jov::CharacterMotionMorphRecord before = group();
    set_facial_channel(motion(), "jawWidth", 0.8f);
    // The whole record is compared, so a jaw width that ended up in some other field of the group
    // would show as well.
    EXPECT_EQ(group(), before);
}

TEST_F(CharacterMotionTab, TheStateLineShowsTheTargetsClipRange) {
    for (const std::string_view target : character_motion_target_states()) {
        // The state is set on the director with no copy to the group, so the line has to read the
        // director. The fade is passed in and printed as given.
        director().config.state = std::string(target);
        const std::string line = character_motion_state_line(director(), 0.25f);
        EXPECT_EQ(line.rfind("Fade 0.25s · Hold ", 0), 0u) << line;
        const std::string clip = "Clip [" + std::to_string(jov::animation_start_frame(target)) + ".." +
                                 std::to_string(jov::animation_end_frame(target)) + "]";
        EXPECT_NE(line.find(clip), std::string::npos) << line;
        // All target states but one show 0..-1, an end before the start, so the range holds no
        // frames. Code that loops over a clip has to accept such an empty range.
        if (target != "coming_and_kicking_2") { EXPECT_NE(line.find("Clip [0..-1]"), std::string::npos) << target; }
    }
    // The argument order matters: the state being entered comes first and the one being left
    // second. Swapping them would ask for the fade of the opposite change.
    director().config.state = "bicycle_kick";
    director().config.from_state = "dive";
    EXPECT_FLOAT_EQ(character_motion_fade(director()), jov::state_fade_seconds("bicycle_kick", "dive", director().config.once));
}

TEST_F(CharacterMotionTab, StagingKeepsEitherFootballVenueAndPresetsReportTheirIds) {
    struct Row {
        ProjectTemplate before, after;
        bool turkish;
    };
    // The cage is a football venue and stays. The open city isn't one, so staging replaces it with
    // the stadium.
    for (const Row row : {Row{ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, true},
                          Row{ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium, false}}) {
        load(row.before);
        // Switched on beforehand so that the check after staging means something: staging has to
        // leave the live view for its result to be seen in the editor.
        live_view = true;
        lab::LabStageTarget target = stage_target();
        const std::size_t placed = lab::stage_column_lab(character_motion_steps(motion()),
                                                         status(), target, language_of(row.turkish));
        EXPECT_GT(placed, 0u);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.after));
        EXPECT_FALSE(live_view);
        // The closing word "parts" is the same in both languages; only the text before the count
        // is translated.
        EXPECT_EQ(status().text, (row.turkish ? "[09:05:03] 3B sahada prosedürel poz + GK IK hedefi kuruldu ("
                                              : "[09:05:03] Staged 3D procedural pose + GK IK target (") +
                                     std::to_string(placed) + " parts)");
    }
    // The third row is pressed in Turkish and the rest in English, which covers both texts in one
    // pass over the list.
    for (std::size_t row = 0; row < character_motion_presets().size(); ++row) {
        lab::press_column_preset(character_motion_steps(motion()), status(), row, language_of(row == 2));
        const std::string id(character_motion_presets()[row]);
        EXPECT_EQ(status().text, (row == 2 ? "[09:05:03] Karakter hareket/morph şablonu uygulandı: "
                                           : "[09:05:03] Applied character motion preset: ") +
                                     id);
        // Compared with the rig's own preset and not with the pressed id, because the two are
        // separate names: a motion preset picks a facial preset along with its other settings.
        EXPECT_EQ(group().morph_preset, director().facial.preset);
    }
}

TEST_F(CharacterMotionTab, ThePayloadSortsItsThirteenKeysAndSyncQueuesWhateverTheSaveDid) {
    // The payload is written from the group, so the director's state has to be copied there first.
    copy_character_motion(motion());
    const std::string payload = character_motion_payload(group());
    const char* keys[] = {"aerialKind", "aerialPower", "aerialProgress", "animOnce", "animState",       "fromAnimState",
                          "gkArchetype", "gkPhase",    "gkProgress",     "mode",     "morphPreset",     "mouthOpenWeight",
                          "smileWeight"};
    std::size_t previous = 0;
    for (const char* key : keys) {
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    // The power is a float, and 0.88 has no exact float value. Widened to a double for the JSON it
    // is written with all its digits, so a reader should compare this number with a tolerance.
    EXPECT_NE(payload.find("\"aerialPower\":0.8799999952316284,"), std::string::npos) << payload;
    for (const bool save_ok : {true, false}) {
        RecordedLink rec;
        rec.save_ok = save_ok;
        // Changed on the director just before the sync, with no copy in between. Finding 0.5 in
        // the group and in the command shows that the sync copies first and then builds the
        // payload.
        director().config.strike_power = 0.5f;
        EXPECT_EQ(lab::sync_column_lab(character_motion_steps(motion()),
                                       status(), rec.link(), Language::English), save_ok);
        EXPECT_FLOAT_EQ(group().aerial_power, 0.5f);
        ASSERT_EQ(rec.commands.size(), 1u);
        // The command is queued after a failed save too, so the running game gets the new values
        // even though the status reports the failure.
        EXPECT_EQ(rec.commands[0],
                  (std::pair<std::string, std::string>{"apply_character_motion_morph", character_motion_payload(group())}));
        EXPECT_EQ(status().text, save_ok ? "[09:05:03] Synced Character Morph/FSM/IK to live QuorJOV"
                                         : "[09:05:03] Failed to save workspace");
    }
    RecordedLink rec;
    // The route comes back to the caller and is repeated in the status. It is built from the
    // group, so it carries the values last copied there.
    const std::string route = lab::open_column_lab(character_motion_steps(motion()),
                                                   status(), rec.link(), Language::Turkish);
    EXPECT_EQ(route, jov::build_character_motion_route(group()));
    EXPECT_EQ(status().text, "[09:05:03] Karakter Stüdyosu açıldı: " + route);
}

}  // namespace
}  // namespace quor::editor
