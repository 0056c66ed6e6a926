// An SDL3 window presenting through a WebGPU surface (run under a virtual X server).
#include "platform/webgpu/gpu_surface.h"
#include "tests/platform/webgpu/webgpu_test_util.h"

#include <SDL3/SDL.h>
#if defined(QUOR_TEST_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include <cstdlib>

namespace quor::gpu::test {
namespace {

// Looks at the environment alone, before SDL is touched, so a machine without a display skips the
// tests instead of failing in SDL_Init. A variable that is set counts, whatever it holds.
bool has_display() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

TEST(WebGpuWindow, SurfacePresentsTenClearedFramesAndShutsDownCleanly) {
    if (!has_display()) GTEST_SKIP() << "no display (this test runs under xvfb-run)";
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    constexpr int kWidth = 320, kHeight = 240;
    SDL_Window* window = SDL_CreateWindow("Quor WebGPU window test", kWidth, kHeight, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Window requests may be carried out later by the window system; this waits for them, so the
    // surface is made for a window that has settled.
    SDL_SyncWindow(window);

    {
        // The inner scope ends the context, and with it the use of the window, before
        // SDL_DestroyWindow runs below.
        Context ctx;
        ContextSettings settings;
        settings.window = window;
        std::string error;
        ASSERT_TRUE(ctx.create(settings, &error)) << error;
        ASSERT_NE(ctx.surface(), nullptr);
        SurfaceSetup setup;
        ASSERT_TRUE(configure_surface(ctx.surface(), ctx.adapter(), ctx.device(), kWidth, kHeight, &setup, &error)) << error;
        // An sRGB or float format fails here even if the surface offers it.
        EXPECT_TRUE(setup.format == WGPUTextureFormat_BGRA8Unorm || setup.format == WGPUTextureFormat_RGBA8Unorm) << setup.format;
        // Fifo is the present mode WebGPU guarantees on every surface, so the expectation does not
        // depend on the driver.
        EXPECT_EQ(setup.present_mode, std::uint32_t(WGPUPresentMode_Fifo));
        EXPECT_EQ(setup.width, std::uint32_t(kWidth));

        int presented = 0;
        // These follow the current size, 320x240 for frames 0 to 4 and 160x120 from frame 5, and
        // serve the texture checks and the pixel read at the end.
        std::uint32_t width = kWidth, height = kHeight;
        for (int frame = 0; frame < 10; ++frame) {
            if (frame == 5) {  // a resize half way: the surface is configured again at the new size
                width = kWidth / 2;
                height = kHeight / 2;
                ASSERT_TRUE(SDL_SetWindowSize(window, int(width), int(height))) << SDL_GetError();
                SDL_SyncWindow(window);
                // Done before this frame takes its texture and after the previous frame released
                // its own, so no texture of the old size is in use across the change.
                ASSERT_TRUE(configure_surface(ctx.surface(), ctx.adapter(), ctx.device(), width, height, &setup, &error)) << error;
                EXPECT_EQ(setup.width, width);
            }
            // The events themselves do not matter, but polling keeps SDL handling the window
            // system's messages between frames.
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            WGPUSurfaceTexture st{};
            wgpuSurfaceGetCurrentTexture(ctx.surface(), &st);
            // Suboptimal still delivers a texture that can be drawn and presented, so it passes; a
            // timeout, an outdated or a lost surface ends the test.
            ASSERT_TRUE(st.status == WGPUSurfaceGetCurrentTextureStatus_SuccessOptimal ||
                        st.status == WGPUSurfaceGetCurrentTextureStatus_SuccessSuboptimal)
                << "frame " << frame << " status " << st.status;
            ASSERT_NE(st.texture, nullptr);
            EXPECT_EQ(wgpuTextureGetWidth(st.texture), width);
            EXPECT_EQ(wgpuTextureGetHeight(st.texture), height);
            EXPECT_EQ(std::uint32_t(wgpuTextureGetFormat(st.texture)), setup.format);
            WGPUTextureView view = wgpuTextureCreateView(st.texture, nullptr);
            WGPURenderPassColorAttachment ca{};
            ca.view = view;
            // A 2D view must carry this value. The zero left by the initialiser would name slice
            // 0, which is valid for 3D views alone.
            ca.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
            ca.loadOp = WGPULoadOp_Clear;
            ca.storeOp = WGPUStoreOp_Store;
            // Green climbs from 0 in frame 0 through 1/3 in frame 3 to 1 in frame 9, so the frames
            // differ and the last can be told from the one before it.
            ca.clearValue = {0.0, frame / 9.0, 1.0, 1.0};  // the last frame is cyan (0, 1, 1)
            WGPURenderPassDescriptor rp{};
            rp.label = sv("WindowClearPass");
            rp.colorAttachmentCount = 1;
            rp.colorAttachments = &ca;
            WGPUCommandEncoder enc = wgpuDeviceCreateCommandEncoder(ctx.device(), nullptr);
            // Nothing is drawn: the load operation clears the attachment when the pass begins, and
            // the store operation keeps the result for presenting.
            WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(enc, &rp);
            wgpuRenderPassEncoderEnd(pass);
            WGPUCommandBuffer cmd = wgpuCommandEncoderFinish(enc, nullptr);
            wgpuQueueSubmit(ctx.queue(), 1, &cmd);
            // Presenting comes after the submit that fills the texture, and the texture reference
            // is dropped only afterwards.
            wgpuSurfacePresent(ctx.surface());
            ctx.process_events();
            wgpuCommandBufferRelease(cmd);
            wgpuRenderPassEncoderRelease(pass);
            wgpuCommandEncoderRelease(enc);
            wgpuTextureViewRelease(view);
            wgpuTextureRelease(st.texture);
            ++presented;
        }
        EXPECT_EQ(presented, 10);
        EXPECT_TRUE(ctx.wait_idle());

#if defined(QUOR_TEST_X11)
        // The last cleared colour is what the window shows.
        const char* driver = SDL_GetCurrentVideoDriver();
        // A build with X11 support can still run on another SDL video driver, where the X11 window
        // properties are not there to read.
        if (driver != nullptr && std::string(driver) == "x11") {
            SDL_PropertiesID props = SDL_GetWindowProperties(window);
            auto* display = static_cast<Display*>(SDL_GetPointerProperty(props, SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr));
            const auto xwin = static_cast<::Window>(SDL_GetNumberProperty(props, SDL_PROP_WINDOW_X11_WINDOW_NUMBER, 0));
            ASSERT_NE(display, nullptr);
            unsigned long pixel = 0;
            for (int attempt = 0; attempt < 50; ++attempt) {  // presentation to the X server is asynchronous
                // Sends what is buffered and waits for the server to handle it; False keeps queued
                // events for SDL.
                XSync(display, False);
                XImage* image = XGetImage(display, xwin, int(width) / 2, int(height) / 2, 1, 1, AllPlanes, ZPixmap);
                ASSERT_NE(image, nullptr);
                pixel = XGetPixel(image, 0, 0);
                XDestroyImage(image);
                // The mask drops the bits above the 24 colour bits. Cyan is 0x00FFFF, while frame
                // 8 has green 8/9, about 0xE3, so an older frame does not match and the loop tries
                // again, for about half a second in all.
                if ((pixel & 0xFFFFFFu) == 0x00FFFFu) break;
                SDL_Delay(10);
            }
            EXPECT_EQ(pixel & 0xFFFFFFu, 0x00FFFFu) << std::hex << "window centre shows 0x" << pixel;
        }
#endif
        EXPECT_EQ(ctx.uncaptured_error_count(), 0u) << ctx.last_uncaptured_error();
        // The surface is unconfigured while the context that holds it and the window are both
        // still alive.
        wgpuSurfaceUnconfigure(ctx.surface());
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

TEST(WebGpuWindow, ConfigureRejectsAZeroSize) {
    if (!has_display()) GTEST_SKIP() << "no display (this test runs under xvfb-run)";
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("Quor WebGPU zero size", 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        Context ctx;
        ContextSettings settings;
        settings.window = window;
        std::string error;
        ASSERT_TRUE(ctx.create(settings, &error)) << error;
        // One zero side is enough to be refused: the height here is a valid 64. The null setup
        // shows that the caller may leave that result out.
        EXPECT_FALSE(configure_surface(ctx.surface(), ctx.adapter(), ctx.device(), 0, 64, nullptr, &error));
        EXPECT_EQ(error, "the surface size is zero");
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
}  // namespace quor::gpu::test
