// The off-screen page without a display: its frames, input, scripts, size, navigation filter, pacing and the
// end of its web process.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/webview/offscreen_web_page.h"
#include "tests/platform/webview/web_page_test_util.h"

namespace quor::webview {
namespace {

using test::CopiedFrame;
using test::pump_until;
using test::script_result;
using test::script_result_becomes;

// Four coloured quarters let a pixel test tell both position and channel order: red and green
// above, blue and yellow below. The script records input in global arrays that the tests read back
// with scripts. Wheel deltas are cut to their sign, so the expected text does not depend on how
// the engine scales a scroll step.
constexpr const char* kBlocksPage = R"(<!doctype html><html><head><style>
html,body{margin:0;height:100%;overflow:hidden;background:#000}
.b{position:absolute;width:50%;height:50%}
#r{left:0;top:0;background:#ff0000}#g{left:50%;top:0;background:#00ff00}
#bl{left:0;top:50%;background:#0000ff}#y{left:50%;top:50%;background:#ffff00}
#t{position:absolute;left:8px;top:8px;font:18px sans-serif;color:#fff}
</style></head><body><div class=b id=r></div><div class=b id=g></div><div class=b id=bl></div><div class=b id=y></div>
<div id=t>QUOR WEB VIEW 57</div>
<script>
window.clicks=[];window.keys=[];window.wheels=[];
addEventListener('mousedown',e=>clicks.push(e.button+':'+e.clientX+','+e.clientY));
addEventListener('keydown',e=>keys.push(e.key));
addEventListener('wheel',e=>wheels.push(Math.sign(e.deltaX)+','+Math.sign(e.deltaY)));
</script></body></html>)";

// Gives each test a home directory of its own process and a way to open the blocks page. The
// helpers return or take plain values, so a test may also build its page itself when it needs
// other settings.
class WebPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // files.
        home_ = std::filesystem::temp_directory_path() / ("quor-webpage-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(home_);
        // Set before any page is created in the test, so that settings, data and cache looked up
        // through these variables land under the temporary directory and not in the user's own.
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
        std::string why;
        ASSERT_TRUE(web_pages_available(&why)) << why;
    }

    // Returns once the page has visibly drawn, so callers can sample pixels and send input right
    // away. `frame` is filled while pumping and holds that drawing afterwards. The result is null
    // when creation failed, which callers assert on.
    std::unique_ptr<OffscreenWebPage> blocks_page(std::uint32_t w, std::uint32_t h, CopiedFrame* frame) {
        PageSettings settings;
        settings.width = w;
        settings.height = h;
        std::string error;
        auto page = OffscreenWebPage::create(settings, &error);
        // A fatal assertion needs a function returning void, so this one records the failure and
        // the next line returns the null page.
        EXPECT_NE(page, nullptr) << error;
        if (!page) return page;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the page loads it.
        std::ofstream(home_ / "blocks.html") << kBlocksPage;
        EXPECT_TRUE(page->load_url(blocks_url()));
        // Drawn: the red block shows in a frame of the page's size.
        EXPECT_TRUE(pump_until(*page, [&] { return frame->width == w && frame->height == h && red_at(*frame, w / 4, h * 3 / 8); },
                               frame));
        return page;
    }

    // Bytes are in B, G, R, A order, so red is p[2]. The alpha must be exactly opaque.
    static bool red_at(const CopiedFrame& f, std::uint32_t x, std::uint32_t y) {
        const std::uint8_t* p = f.at(x, y);
        return p[2] > 250 && p[1] < 5 && p[0] < 5 && p[3] == 255;
    }

    std::string blocks_url() const { return "file://" + (home_ / "blocks.html").string(); }

    std::filesystem::path home_;
};

// Allows 2 steps of difference per colour channel for rounding in the engine, but none for alpha.
bool bgra_near(const std::uint8_t* p, int r, int g, int b) {
    return std::abs(p[2] - r) <= 2 && std::abs(p[1] - g) <= 2 && std::abs(p[0] - b) <= 2 && p[3] == 255;
}

// At 320x200 the quarters meet at (160, 100), and the four points lie one in each. A swapped
// channel order or a flipped image would put a wrong colour at one of them.
TEST_F(WebPage, DrawsItsBlocksIntoFramesOfItsSize) {
    CopiedFrame frame;
    auto page = blocks_page(320, 200, &frame);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(frame.width, 320u);
    ASSERT_EQ(frame.height, 200u);
    EXPECT_TRUE(bgra_near(frame.at(120, 70), 255, 0, 0));
    EXPECT_TRUE(bgra_near(frame.at(240, 70), 0, 255, 0));
    EXPECT_TRUE(bgra_near(frame.at(80, 150), 0, 0, 255));
    EXPECT_TRUE(bgra_near(frame.at(240, 150), 255, 255, 0));
    // The text is drawn: white pixels inside its line, on the red block.
    int white = 0;
    // The area stays inside the red quarter, which ends at x = 160. Red has neither blue nor
    // green, so testing bytes 0 and 1 counts the bright text pixels and leaves the background out.
    // The threshold of 40 does not depend on a certain font.
    for (std::uint32_t y = 8; y < 30; ++y)
        for (std::uint32_t x = 8; x < 150; ++x)
            if (frame.at(x, y)[0] > 200 && frame.at(x, y)[1] > 200) ++white;
    EXPECT_GT(white, 40);
    EXPECT_EQ(script_result(*page, "document.getElementById('t').textContent"), "QUOR WEB VIEW 57");
    EXPECT_EQ(page->url(), blocks_url());

    // A new size: the next frame comes at it and the layout follows.
    page->resize(200, 120);
    // At 200x120 the quarters meet at (100, 60), so (150, 90) is yellow only if the layout was
    // done again for the new size. Frames of the old size may still come first, so the size is
    // part of the condition.
    ASSERT_TRUE(pump_until(
        *page, [&] { return frame.width == 200u && frame.height == 120u && bgra_near(frame.at(150, 90), 255, 255, 0); },
        &frame));
    EXPECT_EQ(script_result(*page, "innerWidth + 'x' + innerHeight"), "200x120");
}

// Sends input through the host's calls and reads what the page's listeners recorded. The last
// argument of these calls is a time, which keeps growing through the test.
TEST_F(WebPage, PointerWheelAndKeysReachThePage) {
    CopiedFrame frame;
    auto page = blocks_page(320, 200, &frame);
    ASSERT_NE(page, nullptr);
    page->pointer_motion(80, 50, 0, 1000);
    page->pointer_button(80, 50, PageButton::Left, true, 0, 1001);
    page->pointer_button(80, 50, PageButton::Left, false, 0, 1002);
    page->pointer_motion(200, 150, 0, 1003);
    page->pointer_button(200, 150, PageButton::Right, true, 0, 1004);
    page->pointer_button(200, 150, PageButton::Right, false, 0, 1005);
    page->wheel(100, 100, 0.0, 40.0, 0, 1006);
    page->wheel(100, 100, -40.0, 0.0, 0, 1007);
    // The page listens for mousedown, so the two releases leave no entry. Left is button 0 and
    // right is button 2 in the DOM, and the positions arrive unchanged, as page coordinates.
    EXPECT_EQ(script_result_becomes(*page, "clicks.join(' ')", "0:80,50 2:200,150"), "0:80,50 2:200,150");
    // The vertical step of 40 becomes 0,1 and the horizontal one of -40 becomes -1,0, which fixes
    // both the order of the two deltas and their sign.
    EXPECT_EQ(script_result_becomes(*page, "wheels.join(' ')", "0,1 -1,0"), "0,1 -1,0");

    // The page's focus follows the host's.
    EXPECT_EQ(script_result(*page, "document.hasFocus()"), "false");
    page->set_focused(true);
    EXPECT_EQ(script_result_becomes(*page, "document.hasFocus()", "true"), "true");
    struct Key {
        std::uint32_t sym;
        std::uint32_t mods;
    };
    // Keys are given as X keysyms. The last is the Unicode form, 0x01000000 plus the code point:
    // 0x11f is U+011F, whose UTF-8 bytes are the C4 9F expected below. The capital letter is sent
    // together with its shift modifier.
    const Key keys[] = {{'a', 0}, {'A', kPageModShift}, {0xff0d, 0}, {0xff08, 0}, {0xff51, 0}, {0x0100011f, 0}};
    std::uint32_t t = 1020;
    for (const Key& k : keys) {
        page->key(k.sym, 0, true, k.mods, t++);
        page->key(k.sym, 0, false, k.mods, t++);
    }
    const std::string typed = "a A Enter Backspace ArrowLeft \xC4\x9F";
    EXPECT_EQ(script_result_becomes(*page, "keys.join(' ')", typed), typed);
}

TEST_F(WebPage, ScriptsGiveTheirResultOrTheirError) {
    CopiedFrame frame;
    auto page = blocks_page(160, 100, &frame);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(script_result(*page, "1 + 2"), "3");
    EXPECT_EQ(script_result(*page, "'x'.repeat(3)"), "xxx");
    // A script that throws comes back as text starting with "<error> "; rfind from position 0
    // tests just that prefix, since the rest is the engine's wording.
    EXPECT_EQ(script_result(*page, "throw new Error('nope')").rfind("<error> ", 0), 0u);
    // A page destroyed before its script answers never calls back.
    bool called = false;
    // The first script never settles and the second would answer at once, so both a waiting and a
    // nearly finished call are covered when the page goes away.
    page->run_script("new Promise(() => {})", [&](bool, std::string) { called = true; });
    page->run_script("1", [&](bool, std::string) { called = true; });
    page.reset();
    // Keeps handling events for at least 100 ms after the page is gone, so a late answer would
    // have its chance to set the flag.
    for (int i = 0; i < 50; ++i) {
        pump_web_page_events();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
}

// Each row runs a script that opens a dialog, checks that the script stands still until the host
// answers, and then checks the value it ends with. The rows cover an alert, both answers to a
// confirm, and a confirm without a message, which arrives as an empty text.
TEST_F(WebPage, AlertsAndConfirmsWaitForTheHostsAnswer) {
    CopiedFrame frame;
    auto page = blocks_page(160, 100, &frame);
    ASSERT_NE(page, nullptr);
    struct Row {
        const char* script;
        bool confirm;
        const char* message;
        bool accept;
        const char* result;
    };
    const Row rows[] = {
        {"alert('Saved'); 'after'", false, "Saved", true, "after"},
        {"String(confirm('Start the match?'))", true, "Start the match?", true, "true"},
        {"String(confirm('Leave?'))", true, "Leave?", false, "false"},
        {"String(confirm())", true, "", true, "true"},
    };
    for (const Row& row : rows) {
        bool have = false;
        std::string result;
        // The callback writes to locals of this row by reference, so the row waits for `have`
        // before it ends.
        page->run_script(row.script, [&](bool, std::string text) {
            result = std::move(text);
            have = true;
        });
        PageDialog dialog;
        ASSERT_TRUE(pump_until(*page, [&] { return page->pending_dialog(&dialog); })) << row.script;
        EXPECT_EQ(dialog.confirm, row.confirm);
        EXPECT_EQ(dialog.message, row.message);
        // The script waits for the answer.
        pump_until(*page, [] { return false; }, nullptr, std::chrono::milliseconds(100));
        EXPECT_FALSE(have);
        page->answer_dialog(row.accept);
        // The dialog is gone as soon as it is answered, without pumping. Passing null asks whether
        // one is waiting without reading it.
        EXPECT_FALSE(page->pending_dialog(nullptr));
        ASSERT_TRUE(pump_until(*page, [&] { return have; }));
        EXPECT_EQ(result, row.result);
    }
    // Prompts take the engine's answer at once; answering nothing changes nothing.
    page->answer_dialog(true);
    EXPECT_EQ(script_result(*page, "String(prompt('name?', 'x'))"), "null");
    // A page destroyed while its dialog waits lets it go.
    page->run_script("alert('bye')");
    // Waits until the dialog is really open, so the reset below destroys a page whose script is
    // blocked in it.
    ASSERT_TRUE(pump_until(*page, [&] { return page->pending_dialog(nullptr); }));
    page.reset();
    pump_web_page_events();
}

TEST_F(WebPage, FramesArePacedByTheHost) {
    PageSettings settings;
    settings.width = 160;
    settings.height = 100;
    auto page = OffscreenWebPage::create(settings);
    ASSERT_NE(page, nullptr);
    // The block changes colour in each animation callback, so there is always something new to
    // draw and the number of frames depends on the pacing alone.
    page->load_html("<body style='margin:0'><div id=d style='width:50px;height:50px'></div><script>"
                    "window.n=0;(function f(){n++;d.style.background='rgb('+(n%256)+',0,0)';"
                    "requestAnimationFrame(f);})();</script></body>",
                    "http://127.0.0.1:9/");
    ASSERT_TRUE(pump_until(*page, [&] { return page->health().loads_finished >= 1 && page->health().frames_received >= 2; }));
    // Without frame_shown the page stops after the frame it handed over.
    const std::uint64_t held = page->health().frames_received;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until) {
        pump_web_page_events();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more frame is allowed, as it may already have been on its way when the count was taken.
    // An unpaced page would add many in 400 ms.
    EXPECT_LE(page->health().frames_received, held + 1);
    // Shown every 20 ms for a second: about 50 frames, far from the engine's unthrottled rate.
    const std::uint64_t before = page->health().frames_received;
    const auto second = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < second) {
        pump_web_page_events();
        // The frame is taken and dropped: the test needs the hand-over, not the pixels. The
        // frame_shown call after it lets the page produce the next one.
        page->take_frame([](const PageFrame&) {});
        page->frame_shown();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::uint64_t shown = page->health().frames_received - before;
    // 1000 ms in steps of 20 ms gives at most about 50 rounds. The lower bound is far below that
    // for slow machines, and the upper one leaves room for a few frames around the edges.
    EXPECT_GE(shown, 10u);
    EXPECT_LE(shown, 60u);
}

TEST_F(WebPage, TheNavigationFilterDecidesEveryNavigation) {
    const auto site = home_ / "site";
    std::filesystem::create_directories(site);
    std::ofstream(site / "one.html") << "<body><a id=out href='https://example.org/'>out</a>"
                                        "<a id=two href='two.html'>two</a></body>";
    std::ofstream(site / "two.html") << "<body>two</body>";
    // The closing slash matters to the prefix test in the filter: without it, a sibling directory
    // whose name starts with "site" would be allowed too.
    const std::string base = "file://" + site.string() + "/";
    std::vector<std::string> refused;
    PageSettings settings;
    settings.width = 160;
    settings.height = 100;
    // Both callbacks capture locals by reference. `base` and `refused` are declared before the
    // page and so outlive it.
    settings.allow_navigation = [&](std::string_view url) { return url.rfind(base, 0) == 0 || url == "about:blank"; };
    settings.refused = [&](std::string_view url) { refused.emplace_back(url); };
    auto page = OffscreenWebPage::create(settings);
    ASSERT_NE(page, nullptr);

    EXPECT_FALSE(page->load_url("https://example.org/"));
    // An empty address fails without reaching the `refused` callback, so the count below is 1, not
    // 2.
    EXPECT_FALSE(page->load_url(""));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], "https://example.org/");
    ASSERT_TRUE(page->load_url(base + "one.html"));
    ASSERT_TRUE(pump_until(*page, [&] { return page->health().loads_finished >= 1; }));
    EXPECT_EQ(page->url(), base + "one.html");

    // A link and a script leading elsewhere are refused; the page stays.
    script_result(*page, "document.getElementById('out').click(); 0");
    script_result(*page, "location.href = 'http://192.0.2.1/x'; 0");
    // The refusals may come after the scripts have returned. The result is not checked here
    // because the next line asserts the exact count, which also catches a refusal reported twice.
    pump_until(*page, [&] { return refused.size() >= 3; }, nullptr, std::chrono::seconds(5));
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[1], "https://example.org/");
    EXPECT_EQ(refused[2], "http://192.0.2.1/x");
    EXPECT_EQ(page->url(), base + "one.html");

    // A page that wants a new window opens it in place.
    script_result(*page, "window.open('two.html', '_blank'); 0");
    // The same page object must show the new address, so the request was turned into an ordinary
    // navigation. It passes the filter because two.html lies under `base`, and the count of
    // refusals stays at 3.
    ASSERT_TRUE(pump_until(*page, [&] { return page->url() == base + "two.html" && page->health().loads_finished >= 2; }));
    EXPECT_EQ(script_result(*page, "document.body.textContent"), "two");
    EXPECT_EQ(refused.size(), 3u);
}

TEST_F(WebPage, AKilledWebProcessIsReportedAndReloadBringsThePageBack) {
    CopiedFrame frame;
    auto page = blocks_page(160, 100, &frame);
    ASSERT_NE(page, nullptr);
    const std::vector<test::ChildProcess> web = test::child_processes("WPEWebProcess");
    ASSERT_FALSE(web.empty());
    // Every web process found under this test process is killed, so it does not matter which of
    // them draws the page.
    for (const test::ChildProcess& child : web) kill(child.pid, SIGKILL);
    ASSERT_TRUE(pump_until(*page, [&] { return page->health().process_end != PageProcessEnd::None; }));
    // A kill from outside counts as a crash; an end asked for with terminate_web_process has its
    // own value, as the test of the hung page shows. The address outlives the process, which gives
    // reload something to load.
    EXPECT_EQ(page->health().process_end, PageProcessEnd::Crashed);
    EXPECT_EQ(page->url(), blocks_url());

    // A new web process loads the page again and draws it.
    const std::uint64_t loads = page->health().loads_finished;
    // Clears the picture from before the kill. Otherwise its red block would satisfy the condition
    // below without the new process having drawn.
    frame = CopiedFrame{};
    page->reload();
    // reload() resets the reported end at once, before any event is handled, so a later end can be
    // told from this one.
    EXPECT_EQ(page->health().process_end, PageProcessEnd::None);
    ASSERT_TRUE(pump_until(
        *page, [&] { return page->health().loads_finished > loads && frame.width == 160u && red_at(frame, 40, 37); },
        &frame));
    EXPECT_EQ(script_result(*page, "6 * 7"), "42");
}

// Blocks the page's script thread for good, waits until the page is reported as unresponsive, then
// ends its process and loads it again.
TEST_F(WebPage, AHungPageIsReportedAndCanBeEnded) {
    CopiedFrame frame;
    auto page = blocks_page(160, 100, &frame);
    ASSERT_NE(page, nullptr);
    page->run_script("for (;;) {}");
    // The engine notices an unanswered input event after a few seconds.
    std::uint32_t t = 2000;
    ASSERT_TRUE(pump_until(
        *page,
        [&] {
            // Each poll sends one more event: an even t presses and an odd t releases, so 2000 is
            // a press and 2001 its release. The page must have input waiting, since the hang is
            // noticed by an event left unanswered.
            page->pointer_button(20, 20, PageButton::Left, (t & 1) == 0, 0, t);
            ++t;
            return !page->health().responsive;
        },
        nullptr, std::chrono::seconds(20)));
    page->terminate_web_process();
    ASSERT_TRUE(pump_until(*page, [&] { return page->health().process_end == PageProcessEnd::Terminated; }));
    // The hang ended with its process, so the page no longer counts as unresponsive even before it
    // is loaded again.
    EXPECT_TRUE(page->health().responsive);
    const std::uint64_t loads = page->health().loads_finished;
    page->reload();
    // Compared with the count taken before the reload, so the first load of the page cannot
    // satisfy it.
    ASSERT_TRUE(pump_until(*page, [&] { return page->health().loads_finished > loads; }));
    EXPECT_EQ(script_result(*page, "'alive'"), "alive");
}


TEST_F(WebPage, AClosedPageLeavesNoWebProcessRunning) {
    CopiedFrame frame;
    auto page = blocks_page(160, 100, &frame);
    ASSERT_NE(page, nullptr);
    // The list is taken while the page is alive and must not be empty; otherwise the check at the
    // end would pass without having watched a process.
    const std::vector<test::ChildProcess> web = test::child_processes("WPEWebProcess");
    ASSERT_FALSE(web.empty());
    page.reset();
    // A web process found ended stays ended: the answer of the last look is the result.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool running = true;
    while (running && std::chrono::steady_clock::now() < deadline) {
        // One process still running is enough to keep waiting. The loop ends when all have gone or
        // after 10 seconds, and in the second case `running` is still true and fails the test.
        running = std::any_of(web.begin(), web.end(), test::child_running);
        if (!running) break;
        // Events are handled while waiting, so that closing work the page left to the event loop
        // can be carried out.
        pump_web_page_events();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(running);
}

}  // namespace
}  // namespace quor::webview
