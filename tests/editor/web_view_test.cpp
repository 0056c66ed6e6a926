// The embedded web view's placement and visibility, with the null backend and a recording one.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/session/web_view.h"

namespace quor::editor {
namespace {

TEST(WebView, NullBackendNeverAttachesAndIgnoresEverything) {
    EmbeddedGameViewport view;
    int window = 0;
    EXPECT_FALSE(view.attach(&window));
    view.load_url("http://127.0.0.1:8080/index.html#menu");
    view.set_rect_and_visible(10, 10, 400, 300, true);
    EXPECT_FALSE(view.is_attached());
    EXPECT_FALSE(view.is_visible());
    EXPECT_EQ(view.current_url(), "");
}

TEST(WebView, PlacementFlipsForAnUnflippedHostAndHidesSmallRects) {
    std::vector<WebViewCall> calls;
    EmbeddedGameViewport view(std::make_unique<RecordingWebViewBackend>(&calls, 920.0, false));
    int window = 0;
    EXPECT_FALSE(view.attach(nullptr));
    ASSERT_TRUE(view.attach(&window));
    EXPECT_FALSE(view.is_visible());
    calls.clear();

    struct Row {
        float x, y, w, h;
        bool asked;
        bool visible;
    };
    const Row rows[] = {
        {300, 100, 800, 500, true, true},    // shown at y = 920 - (100 + 500) = 320
        {300, 100, 800, 500, true, true},    // unchanged: no call
        {300, 100, 47, 500, true, false},    // narrower than 48: hidden
        {300, 100, 48, 48, true, true},      // exactly 48 x 48: shown
        {300, 100, 800, 500, false, false},  // covered by a modal: hidden
    };
    std::vector<std::size_t> call_counts;
    for (const Row& row : rows) {
        view.set_rect_and_visible(row.x, row.y, row.w, row.h, row.asked);
        EXPECT_EQ(view.is_visible(), row.visible);
        call_counts.push_back(calls.size());
    }
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "set_frame");
    EXPECT_DOUBLE_EQ(calls[0].y, 320.0);
    EXPECT_EQ(calls[1].name, "set_hidden");
    EXPECT_FALSE(calls[1].flag);
    EXPECT_EQ(call_counts[1], call_counts[0]);  // nothing new for the same rectangle
    // Hiding gives the keyboard back to the studio.
    EXPECT_EQ(calls[call_counts[2] - 1].name, "focus_host");
    EXPECT_EQ(calls.back().name, "focus_host");

    view.load_url("not a url");
    EXPECT_EQ(view.current_url(), "");
    view.load_url("http://127.0.0.1:8080/index.html#menu");
    EXPECT_EQ(view.current_url(), "http://127.0.0.1:8080/index.html#menu");
    view.detach();
    EXPECT_FALSE(view.is_attached());
    EXPECT_EQ(calls.back().name, "detach");
}

TEST(WebView, FlippedHostKeepsY) {
    std::vector<WebViewCall> calls;
    EmbeddedGameViewport view(std::make_unique<RecordingWebViewBackend>(&calls, 920.0, true));
    int window = 0;
    ASSERT_TRUE(view.attach(&window));
    view.set_rect_and_visible(10, 70, 640, 360, true);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[1].name, "set_frame");
    EXPECT_DOUBLE_EQ(calls[1].y, 70.0);
}

}  // namespace
}  // namespace quor::editor
