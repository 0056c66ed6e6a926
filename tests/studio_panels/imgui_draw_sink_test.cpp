// The drawing interface over a real draw list in a headless UI frame: each call lands in the list with its exact
// colour bytes, and texts are measured in the UI's font.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "editor/app/imgui_draw_sink.h"
#include "imgui.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

// Runs drawing calls through an ImDrawListSink into a real window's draw list and checks the
// vertices they leave behind. A test stores its calls in body_ and then runs frame(), which
// reaches draw(): the window opens, the vertex count is noted, body_ runs, the window closes.
// Colours are read back after the frame through list_ and vertices_before_, so colours_added() is
// meaningful only once a frame has run.
class ImDrawListSinkTest : public HeadlessUiTest {
protected:
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 300));
        ImGui::Begin("Sink");
        list_ = ImGui::GetWindowDrawList();
        // Begin has already put the window's background and title bar into this list; only
        // vertices from this index on belong to the body.
        vertices_before_ = list_->VtxBuffer.Size;
        if (body_) body_(*list_);
        ImGui::End();
    }
    /// Packed colours of the vertices the body added.
    std::set<ImU32> colours_added() const {
        // A set folds the many vertices of one shape into its few distinct colours, so a test
        // compares colours and not vertex counts.
        std::set<ImU32> out;
        for (int i = vertices_before_; i < list_->VtxBuffer.Size; ++i) out.insert(list_->VtxBuffer[i].col);
        return out;
    }

    std::function<void(ImDrawList&)> body_;
    ImDrawList* list_ = nullptr;
    int vertices_before_ = 0;
};

TEST_F(ImDrawListSinkTest, EveryShapeLandsInTheListInItsExactColour) {
    // The three colour bytes differ, so a swapped channel order would fail the comparison.
    const Rgba8 colour{12, 34, 56, 255};
    const std::array<Vec2, 4> square{Vec2{10, 10}, Vec2{60, 10}, Vec2{60, 60}, Vec2{10, 60}};
    using Call = std::function<void(DrawSink&)>;
    const std::vector<std::pair<const char*, Call>> calls = {
        {"line", [&](DrawSink& s) { s.line({10, 10}, {90, 40}, colour, 2.0f); }},
        {"polyline", [&](DrawSink& s) { s.polyline(square, colour, false, 1.5f); }},
        {"closed polyline", [&](DrawSink& s) { s.polyline(square, colour, true, 1.5f); }},
        {"triangle", [&](DrawSink& s) { s.triangle_filled({10, 10}, {60, 10}, {10, 60}, colour); }},
        {"quad", [&](DrawSink& s) { s.quad_filled(square[0], square[1], square[2], square[3], colour); }},
        {"convex", [&](DrawSink& s) { s.convex_poly_filled(square, colour); }},
        {"circle", [&](DrawSink& s) { s.circle({50, 50}, 8.0f, colour, 16, 2.0f); }},
        {"filled circle", [&](DrawSink& s) { s.circle_filled({50, 50}, 5.0f, colour, 0); }},
        {"rect", [&](DrawSink& s) { s.rect({10, 10}, {80, 40}, colour, 6.0f, 1.4f); }},
        {"filled rect", [&](DrawSink& s) { s.rect_filled({10, 10}, {80, 40}, colour, 6.0f); }},
        {"bezier", [&](DrawSink& s) { s.bezier_cubic({10, 10}, {40, 10}, {40, 80}, {90, 80}, colour, 2.0f, 0); }},
        {"text", [&](DrawSink& s) { s.text({10, 10}, colour, "%s%n##x"); }},
    };
    for (const auto& [name, call] : calls) {
        body_ = [&](ImDrawList& list) {
            ImDrawListSink sink(&list);
            call(sink);
        };
        frame();
        const std::set<ImU32> added = colours_added();
        // The loop below passes on an empty set, so this line is what catches a call that drew
        // nothing.
        EXPECT_FALSE(added.empty()) << name;
        // Anti-aliased edges fade the alpha; the colour bytes stay.
        for (ImU32 c : added) EXPECT_EQ(c & 0x00FFFFFFu, colour.packed() & 0x00FFFFFFu) << name;
        // Text is excused from showing the full-alpha colour; its colour bytes are still compared
        // above.
        EXPECT_TRUE(added.count(colour.packed()) == 1 || std::string(name) == "text") << name;
    }
}

TEST_F(ImDrawListSinkTest, EmptyTextsAndShortPointListsDrawNothing) {
    // Two points are one short of a polygon, and the one-point span below is one short of a line.
    const std::array<Vec2, 2> two{Vec2{1, 1}, Vec2{2, 2}};
    body_ = [&](ImDrawList& list) {
        ImDrawListSink sink(&list);
        sink.text({10, 10}, Rgba8{1, 2, 3, 255}, "");
        sink.polyline(std::span<const Vec2>(two.data(), 1), Rgba8{1, 2, 3, 255}, false, 1.0f);
        sink.convex_poly_filled(two, Rgba8{1, 2, 3, 255});
    };
    frame();
    EXPECT_TRUE(colours_added().empty());
}

TEST_F(ImDrawListSinkTest, TextsAreMeasuredInTheCurrentFont) {
    Vec2 measured{};
    float line = 0.0f;
    body_ = [&](ImDrawList& list) {
        ImDrawListSink sink(&list);
        measured = sink.text_size("Dünya ##x");
        line = sink.line_height();
        // The last argument false measures the "##x" tail as well, so the sink must count it and
        // not hide it as a widget label would.
        const ImVec2 expected = ImGui::CalcTextSize("Dünya ##x", nullptr, false);
        EXPECT_EQ(measured.x, expected.x);
        EXPECT_EQ(sink.text_size("").x, 0.0f);
    };
    frame();
    EXPECT_GT(measured.x, 0.0f);
    // The text has one line, so its height is exactly one line height.
    EXPECT_EQ(line, measured.y);
}

}  // namespace
}  // namespace quor::editor
