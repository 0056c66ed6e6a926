// The studio's shortcut table without a window.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/studio_keys.h"
#include "editor/studio_shell.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

StudioKeyPress press(std::string_view name, bool cmd = false, bool shift = false) {
    StudioKeyPress k;
    k.name = name;
    k.command = cmd;
    k.shift = shift;
    return k;
}

class StudioKeys : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        state_.turkish = false;
        state_.scene_dirty = false;
        state_.scene_path.clear();
    }
    EditorState state_;
    StudioShell shell_;
};

TEST_F(StudioKeys, EditModeSingleKeys) {
    struct Row {
        const char* key;
        bool rmb;
        std::uint8_t gizmo;
    };
    const Row rows[] = {{"E", false, 1}, {"R", false, 2}, {"W", false, 0}, {"E", true, 0}, {"R", true, 0}};
    for (const Row& row : rows) {
        StudioKeyPress k = press(row.key);
        k.right_mouse = row.rmb;
        apply_studio_key(state_, shell_, k, nullptr);
        EXPECT_EQ(state_.gizmo_operation, row.gizmo) << row.key << " rmb " << row.rmb;
    }
    const bool snap = state_.snap_enabled;
    apply_studio_key(state_, shell_, press("G"), nullptr);
    EXPECT_NE(state_.snap_enabled, snap);
    apply_studio_key(state_, shell_, press("X"), nullptr);
    EXPECT_EQ(state_.toast_text, state_.gizmo_space == 1 ? "Gizmo Space: Local" : "Gizmo Space: World");

    struct TabRow {
        float before;
        float after;
        const char* toast;
    };
    const TabRow tabs[] = {{1.0f, 0.25f, "Bullet-Time Slow-Mo (0.25x)"},
                           {0.25f, 1.0f, "Normal Speed (1.0x)"},
                           {0.49f, 1.0f, "Normal Speed (1.0x)"},
                           {0.5f, 0.25f, "Bullet-Time Slow-Mo (0.25x)"}};
    for (const TabRow& row : tabs) {
        state_.time_scale = row.before;
        apply_studio_key(state_, shell_, press("Tab"), nullptr);
        EXPECT_FLOAT_EQ(state_.time_scale, row.after);
        EXPECT_EQ(state_.toast_text, row.toast);
    }
}

TEST_F(StudioKeys, PaletteAndTextInput) {
    state_.palette_query = "old";
    apply_studio_key(state_, shell_, press("K", true), nullptr);
    EXPECT_TRUE(state_.palette_open);
    EXPECT_TRUE(state_.palette_query.empty());
    state_.palette_query = "typed";
    apply_studio_key(state_, shell_, press("K", true), nullptr);
    EXPECT_FALSE(state_.palette_open);
    EXPECT_EQ(state_.palette_query, "typed");  // closing keeps the query

    // While typing: Ctrl+S still acts (no scene file: the save dialog), Ctrl+Z and single keys do not.
    StudioKeyPress save = press("S", true);
    save.text_input = true;
    EXPECT_EQ(apply_studio_key(state_, shell_, save, nullptr), StudioKeyEffect::SaveSceneDialog);
    StudioKeyPress e = press("E");
    e.text_input = true;
    state_.gizmo_operation = 0;
    apply_studio_key(state_, shell_, e, nullptr);
    EXPECT_EQ(state_.gizmo_operation, 0);
}

TEST_F(StudioKeys, RenameNeedsASelectionAndPlayKeys) {
    state_.selected_entity.reset();
    apply_studio_key(state_, shell_, press("F2"), nullptr);
    EXPECT_FALSE(state_.rename_entity);
    ASSERT_FALSE(state_.scene.entities.empty());
    state_.select_single(state_.scene.entities.front().id);
    apply_studio_key(state_, shell_, press("F2"), nullptr);
    ASSERT_TRUE(state_.rename_entity);
    EXPECT_EQ(state_.rename_buffer, state_.scene.entities.front().name.substr(0, 127));
    EXPECT_TRUE(state_.rename_focus_pending);

    state_.enter_play();
    ASSERT_EQ(state_.play_state, 1);
    state_.play_camera_mode = 4;
    apply_studio_key(state_, shell_, press("C"), nullptr);
    EXPECT_EQ(state_.play_camera_mode, 0);
    EXPECT_EQ(state_.toast_text, "Camera: Chase");
    EXPECT_EQ(apply_studio_key(state_, shell_, press("F"), nullptr), StudioKeyEffect::Interact);
    state_.stop_play();
    // C in edit mode without Control does nothing beyond the key event.
    const std::uint8_t mode = state_.play_camera_mode;
    apply_studio_key(state_, shell_, press("C"), nullptr);
    EXPECT_EQ(state_.play_camera_mode, mode);
}

TEST_F(StudioKeys, GuardedNewProjectAndHub) {
    apply_studio_key(state_, shell_, press("N", true, true), nullptr);
    EXPECT_TRUE(shell_.show_new_project_modal);
    apply_studio_key(state_, shell_, press("O", true), nullptr);
    EXPECT_TRUE(shell_.show_project_hub);
    state_.scene_dirty = true;
    shell_.show_new_project_modal = false;
    apply_studio_key(state_, shell_, press("N", true, true), nullptr);
    EXPECT_FALSE(shell_.show_new_project_modal);
    EXPECT_TRUE(shell_.show_unsaved_guard);
}

}  // namespace
}  // namespace quor::editor
