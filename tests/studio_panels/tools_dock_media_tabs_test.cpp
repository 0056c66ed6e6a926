// The Studio Tools dock's media and content tabs in headless UI frames: shaders, sounds, textures, the content
// browser, the shortcuts modal and the dialogue box.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/app/game_manager_panel.h"
#include "editor/app/modal_keys.h"
#include "editor/app/studio_modals.h"
#include "editor/editor_state.h"
#include "editor/commands/studio_keys.h"
#include "engine/render/render_device.h"
#include "imgui.h"
#include "tests/studio_panels/tools_dock_fixture.h"

namespace quor::editor {
namespace {

// Drives the shader, sound, texture and content tabs, the shortcuts modal and the dialogue box,
// and checks both the items drawn and the editor state behind them. Render settings, sound
// parameters and dialogues are written straight into the state, and the next frame picks them up.
// The modal and the dialogue are drawn by the fixture outside the dock window, so each has an item
// record of its own. Both get two frames before the first click on them.
TEST_F(ToolsDock, ShaderTabShowsTheDepthOfFieldControlsOnlyWhileTheyApply) {
    open_tab(ToolTab::Shader);
    struct Case {
        bool dof, autofocus;
        bool focus_slider, aperture_slider;
    };
    // With the effect off, none of the three controls is drawn. Auto-focus hides only the distance
    // slider, since the distance is then not set by hand; the aperture stays.
    for (const Case c : {Case{false, false, false, false}, Case{true, true, false, true}, Case{true, false, true, true}}) {
        // The dock reaches settings_ through link_, so a direct write shows in the next frame.
        settings_.dof_enabled = c.dof;
        settings_.dof_auto_focus = c.autofocus;
        frame();
        EXPECT_EQ(tools_dock_items().has("DoF Auto-Focus (Camera Distance)"), c.dof);
        EXPECT_EQ(tools_dock_items().has("DoF Focus Distance (m)"), c.focus_slider);
        EXPECT_EQ(tools_dock_items().has("DoF Bokeh Aperture"), c.aperture_slider);
    }
}

TEST_F(ToolsDock, SoundTabMutatesWithTheSeedPlusSeventeenAndExportsTheWav) {
    const auto root = fresh_temp_folder("quor-dock-sfx");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    open_tab(ToolTab::Sound);
    state_->gameplay.sfx_params = sfx_default_params(SfxPreset::V8EngineRev);
    const std::uint32_t seed = state_->gameplay.sfx_params.seed;
    press("Mutate");
    // The expected value is computed from untouched defaults with the same function, which pins
    // both the starting parameters and the seed handed over.
    EXPECT_EQ(state_->gameplay.sfx_params, sfx_mutated(sfx_default_params(SfxPreset::V8EngineRev), seed + 17u));
    EXPECT_EQ(state_->gameplay.sfx_params.seed, seed + 17u);
    press("Mutate");
    // Each press continues from the last result: 17 and 17 make 34 above the first seed.
    EXPECT_EQ(state_->gameplay.sfx_params.seed, seed + 34u);
    EXPECT_EQ(state_->gameplay.sfx_waveform.size(), 96u);
    std::filesystem::create_directories(root / "SFX");
    // A three-byte file is put where the export will go. The stream is a temporary, so the file is
    // closed before the press.
    std::ofstream(root / "SFX" / "v8_engine_rev.wav") << "old";
    press("Export WAV");
    EXPECT_EQ(state_->services.log.toast_text, "WAV saved: v8_engine_rev.wav");
    // A plain WAV header takes 44 bytes, so a larger file has replaced the old text and holds
    // samples too. The folder SFX lies beside the export folder, not inside it.
    EXPECT_GT(std::filesystem::file_size(root / "SFX" / "v8_engine_rev.wav"), 44u);
    std::filesystem::remove_all(root);
}

TEST_F(ToolsDock, TextureTabPutsThePresetOnTheSelectedEntityEvenWithoutARenderer) {
    const std::uint64_t id = state_->spawn_primitive_entity("Box", MeshRef{MeshKind::Cube, ""});
    state_->select_single(id);
    open_tab(ToolTab::Texture);
    press("Generate to GPU & Apply to Selected");
    // The id is taken from the preset currently chosen in the services, so the test does not
    // depend on which one is the default.
    const std::string expected(pbr_preset_id(state_->services.pbr_tex_params.preset));
    EXPECT_EQ(state_->document.scene.get(id)->material.texture_id, expected);
    EXPECT_EQ(state_->services.log.toast_text, "QuorTex PBR uploaded: " + expected);
}

TEST_F(ToolsDock, ContentBrowserSpawnsMeshesAndAppliesTexturePresets) {
    open_tab(ToolTab::ContentBrowser);
    press("Built-in Assets");
    press("3D Meshes");
    frame();
    // The first card is the registry's first mesh.
    const std::string first = state_->services.assets.meshes.begin()->first;
    // The spawn is checked as exactly one more entity, which must also become the selection.
    const std::size_t before = state_->document.scene.entities.size();
    press("+ Spawn");
    ASSERT_EQ(state_->document.scene.entities.size(), before + 1);
    ASSERT_TRUE(state_->document.selected_entity.has_value());
    EXPECT_STREQ(state_->document.scene.get(*state_->document.selected_entity)->mesh->key(), first.c_str());
    // Texture presets: nothing selected refreshes the preset's textures; two selected entities are both retextured.
    press("QuorTex PBR (7)");
    frame();
    // With no selection the same button takes its other path and refreshes the textures without
    // touching an entity.
    state_->select_single(std::nullopt);
    press("Apply Selected");
    // A value-initialised preset is the enum's zero value, and its id is what the pressed card is
    // expected to apply.
    const std::string id(pbr_preset_id(PbrMaterialPreset{}));
    EXPECT_EQ(state_->services.log.toast_text, "Refreshed GPU PBR: " + id);
    const std::uint64_t a = state_->spawn_primitive_entity("A", MeshRef{MeshKind::Cube, ""});
    const std::uint64_t b = state_->spawn_primitive_entity("B", MeshRef{MeshKind::Cube, ""});
    // The selection is set directly to both entities, and the toast's count of 2 shows that the
    // button went through all of them.
    state_->document.multi_selection = {a, b};
    frame();
    press("Apply Selected");
    EXPECT_EQ(state_->document.scene.get(a)->material.texture_id, id);
    EXPECT_EQ(state_->document.scene.get(b)->material.texture_id, id);
    EXPECT_EQ(state_->services.log.toast_text, "Applied PBR texture to 2 entity(s): " + id);
    // An empty prefab library shows only its hint.
    press("Prefabs");
    frame();
    EXPECT_FALSE(tools_dock_items().has("+ Stamp"));
}

TEST_F(ToolsDock, F1OpensTheShortcutsModalAndCloseClearsIt) {
    frame();
    EXPECT_FALSE(shortcuts_modal_items().has("Close"));
    // The key goes straight to the command handler, without passing through ImGui's keyboard
    // input.
    apply_studio_key(*state_, shell_, StudioKeyPress{"F1"}, nullptr);
    ASSERT_TRUE(state_->viewport.show_shortcuts);
    frame();
    frame();
    ASSERT_TRUE(shortcuts_modal_items().has("Close"));
    // While it is up the keys see a modal over the studio: F1 again waits behind it.
    StudioKeyPress over{"F1"};
    // Fills in the press's popup flags from what is open now. The handler reads them from the
    // press, so this has to come before apply_studio_key.
    note_popups_over_studio(over);
    EXPECT_TRUE(over.modal_open);
    apply_studio_key(*state_, shell_, over, nullptr);
    EXPECT_TRUE(state_->viewport.show_shortcuts);
    click(centre_of(shortcuts_modal_items().rect("Close")));
    EXPECT_FALSE(state_->viewport.show_shortcuts);
    frame();
    EXPECT_FALSE(shortcuts_modal_items().has("Close"));
    // The reference list has a fixed length here, so adding or removing a shortcut line means
    // changing this number.
    EXPECT_EQ(shortcut_reference_lines().size(), 12u);
    // Closed, it lies over nothing (the UI may keep the window undrawn among its popups): F1 opens it again.
    StudioKeyPress again{"F1"};
    note_popups_over_studio(again);
    EXPECT_FALSE(again.modal_open);
    EXPECT_FALSE(again.popup_open);
    apply_studio_key(*state_, shell_, again, nullptr);
    EXPECT_TRUE(state_->viewport.show_shortcuts);
}

TEST_F(ToolsDock, DialogueBoxAnswersApplyTheirRewards) {
    DialogueTree tree;
    DialogueNode intro;
    intro.id = "intro";
    intro.speaker = "Vega";
    intro.text_en = "Deal?";
    intro.text_tr = "Anla\xC5\x9Ft\xC4\xB1k m\xC4\xB1?";
    // The Turkish label is split into two literals because a hex escape takes every hex digit that
    // follows: the d and e of the word would otherwise become part of the escape.
    intro.choices.push_back(DialogueChoice{"Pay", "\xC3\x96" "de", "", 150, false, false});
    tree.nodes.push_back(intro);
    state_->gameplay.dialogue.start(tree, "intro");
    // A score other than zero shows that the reward is added and not assigned: 10 + 150 = 160.
    state_->services.missions.score = 10;
    frame();
    frame();
    // The box puts the choice's number before its text, so the label to look for is not just the
    // text.
    ASSERT_TRUE(dialogue_box_items().has("1. Pay"));
    click(centre_of(dialogue_box_items().rect("1. Pay")));
    EXPECT_EQ(state_->services.missions.score, 160u);
    EXPECT_FALSE(state_->gameplay.dialogue.active);
    EXPECT_EQ(state_->services.log.toast_text, "Dialogue Reward Applied: Pay");
    frame();
    EXPECT_FALSE(dialogue_box_items().has("1. Pay"));
    // Close ends it without rewards.
    state_->gameplay.dialogue.start(tree, "intro");
    frame();
    frame();
    click(centre_of(dialogue_box_items().rect("Close")));
    EXPECT_FALSE(state_->gameplay.dialogue.active);
    // The score is still 160 from the first run, so closing paid nothing.
    EXPECT_EQ(state_->services.missions.score, 160u);
}

}  // namespace
}  // namespace quor::editor
