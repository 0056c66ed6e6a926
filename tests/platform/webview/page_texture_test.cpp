// Page frames into a WebGPU texture on the software driver: bytes as they are, padded rows, opaque frames,
// a new size, and a real page's frame read back from the texture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/webview/offscreen_web_page.h"
#include "platform/webview/page_texture.h"
#include "tests/platform/webgpu/webgpu_test_util.h"
#include "tests/platform/webview/web_page_test_util.h"

namespace quor::webview {
namespace {

class PageTextureTest : public gpu::test::GpuTest {
protected:
    std::vector<std::uint8_t> read_texture(const PageTexture& texture) {
        const std::uint32_t row = (texture.width() * 4 + 255) / 256 * 256;
        return gpu::test::read_layer(context(), texture.texture(), texture.width(), texture.height(), 0, row,
                                     WGPUTextureAspect_All);
    }
};

TEST_F(PageTextureTest, UploadsPaddedAndOpaqueFramesAndFollowsTheSize) {
    PageTexture texture(device(), queue());
    EXPECT_EQ(texture.view(), nullptr);
    EXPECT_FALSE(texture.upload(PageFrame{}));

    // 3 x 2 pixels, rows 16 bytes apart: the padding never reaches the texture.
    std::vector<std::uint8_t> bytes(32, 0xEE);
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 4; ++c) {
            bytes[i * 4 + c] = static_cast<std::uint8_t>(10 * i + c);
            bytes[16 + i * 4 + c] = static_cast<std::uint8_t>(100 + 10 * i + c);
        }
    }
    PageFrame frame{bytes.data(), 3, 2, 16, false};
    ASSERT_TRUE(texture.upload(frame));
    ASSERT_NE(texture.view(), nullptr);
    std::vector<std::uint8_t> back = read_texture(texture);
    ASSERT_EQ(back.size(), 512u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(back[i], bytes[i]) << i;
        EXPECT_EQ(back[256 + i], bytes[16 + i]) << i;
    }

    // Same size: same view. An opaque frame's alpha bytes become 255.
    WGPUTextureView first = texture.view();
    frame.opaque = true;
    ASSERT_TRUE(texture.upload(frame));
    EXPECT_EQ(texture.view(), first);
    back = read_texture(texture);
    ASSERT_EQ(back.size(), 512u);
    EXPECT_EQ(back[3], 255);
    EXPECT_EQ(back[256 + 11], 255);
    EXPECT_EQ(back[4], bytes[4]);

    // A new size makes a new texture.
    std::vector<std::uint8_t> wide(5 * 4, 7);
    ASSERT_TRUE(texture.upload(PageFrame{wide.data(), 5, 1, 20, false}));
    EXPECT_EQ(texture.width(), 5u);
    EXPECT_EQ(texture.height(), 1u);
    // A frame whose rows are shorter than its width is refused and changes nothing.
    EXPECT_FALSE(texture.upload(PageFrame{wide.data(), 5, 1, 12, false}));
    EXPECT_EQ(texture.width(), 5u);
    texture.reset();
    EXPECT_EQ(texture.view(), nullptr);
}

TEST_F(PageTextureTest, APageFrameReadsBackWithThePagesColours) {
    const auto home = std::filesystem::temp_directory_path() / ("quor-pagetex-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    std::ofstream(home / "colours.html")
        << "<body style='margin:0;background:rgb(18,52,86)'><div style='width:50%;height:100vh;"
           "background:rgb(200,100,50)'></div></body>";
    PageSettings settings;
    settings.width = 128;
    settings.height = 64;
    auto page = OffscreenWebPage::create(settings);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->load_url("file://" + (home / "colours.html").string()));
    PageTexture texture(device(), queue());
    bool uploaded = false;
    // Frames until one shows the page (the first may come before it is drawn).
    test::CopiedFrame frame;
    ASSERT_TRUE(test::pump_until(*page, [&] { return frame.width == 128u && frame.at(20, 32)[2] == 200; }, &frame));
    // The next frame goes into the texture: the page asks for one again when shown.
    page->run_script("document.body.style.outline = '1px solid rgb(18,52,86)'");
    ASSERT_TRUE(test::pump_until(*page, [&] {
        page->take_frame([&](const PageFrame& f) { uploaded = texture.upload(f); });
        return uploaded;
    }));
    const std::vector<std::uint8_t> back = read_texture(texture);
    ASSERT_EQ(back.size(), 512u * 64u);
    const std::uint8_t* left = &back[512 * 32 + 4 * 20];
    const std::uint8_t* right = &back[512 * 32 + 4 * 100];
    EXPECT_EQ((std::vector<int>{left[2], left[1], left[0], left[3]}), (std::vector<int>{200, 100, 50, 255}));
    EXPECT_EQ((std::vector<int>{right[2], right[1], right[0], right[3]}), (std::vector<int>{18, 52, 86, 255}));
}

}  // namespace
}  // namespace quor::webview
