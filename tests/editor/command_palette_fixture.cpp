/*
 * Sets up the editor state and services that the palette tests act on, and runs one palette row by
 * the start of its label. SetUp points the services at the fixture's own members, so what a row
 * does can be read back from the state, the recorded captures or the dialog counter. The rows are
 * built anew from the current state on each run, so a label that ends in its state is matched as
 * it reads now.
 */
#include "tests/editor/command_palette_fixture.h"

#include <algorithm>

#include "engine/world/scene_templates.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor::testing {

bool CaptureRecorder::ensure_size(std::uint32_t, std::uint32_t) { return false; }
void CaptureRecorder::render_scene(const Scene&, const AssetRegistry&, const ViewportCamera&, const DVec3&,
                                   std::optional<std::uint64_t>, ShadingMode, TextureViewHandle) {}
TextureViewHandle CaptureRecorder::offscreen_color_view() const { return nullptr; }
void CaptureRecorder::invalidate_mesh(const std::string&) {}
void CaptureRecorder::upload_pbr_texture(const std::string&, const PbrTextureSet&) {}
bool CaptureRecorder::save_viewport_png(const std::filesystem::path& path, std::uint32_t* w, std::uint32_t* h,
                                        std::string*) {
    captures.push_back(path);
    *w = 640;
    *h = 360;
    return true;
}

void CommandPaletteTest::SetUp() {
    s.language = Language::English;
    s.load_template(ProjectTemplate::BlankSandbox);
    s.session.export_dir = test_home() / "palette" / "Exports";
    sv.renderer = &link;
    sv.shell = &shell;
    sv.build_runner = &runner;
    sv.reload_shaders = [](std::string* error) {
        *error = "line 3: bad token";
        return false;
    };
    sv.choose_project_folder = [this] { ++folder_dialogs; };
}

std::vector<PaletteEntry> CommandPaletteTest::rows() { return build_palette_rows(s, sv); }

void CommandPaletteTest::run(std::string_view prefix) {
    // Must outlive the action: found points into this vector.
    std::vector<PaletteEntry> all = rows();
    const PaletteEntry* found = nullptr;
    for (const PaletteEntry& r : all) {
        if (r.label.rfind(prefix, 0) != 0) continue;
        // A prefix has to pick out one row. The assertion leaves only run, so the calling test
        // goes on.
        ASSERT_EQ(found, nullptr) << "two rows start with " << prefix;
        found = &r;
    }
    ASSERT_NE(found, nullptr) << "no row starts with " << prefix;
    found->action();
}

std::size_t CommandPaletteTest::tagged(std::string_view tag) const {
    return static_cast<std::size_t>(std::count_if(s.document.scene.entities.begin(), s.document.scene.entities.end(),
                                                  [&](const Entity& e) { return e.tag == tag; }));
}

}  // namespace quor::editor::testing
