// The embedded web view's placement and visibility, with the null backend and a recording one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/session/web_view.h"
#include "engine/core/text_util.h"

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

// Input reaches a visible view only; keys only while the page holds the keyboard, which it loses when
// hidden, when the studio takes it back and when detached.
TEST(WebView, InputAndKeyboardFollowVisibilityAndFocus) {
    std::vector<WebViewCall> calls;
    auto backend = std::make_unique<RecordingWebViewBackend>(&calls, 920.0, true);
    int image = 0;
    backend->set_image(&image);
    EmbeddedGameViewport view(std::move(backend));
    EXPECT_EQ(view.image(), nullptr) << "no image before attaching";
    int window = 0;
    ASSERT_TRUE(view.attach(&window));
    EXPECT_EQ(view.image(), &image);

    WebViewInput click;
    click.kind = WebViewInput::Kind::Button;
    click.pressed = true;
    WebViewInput key;
    key.kind = WebViewInput::Kind::Key;
    key.keysym = 'q';
    const auto inputs = [&] {
        int n = 0;
        for (const WebViewCall& c : calls) n += c.name == "input";
        return n;
    };

    view.send_input(click);
    view.focus_view();
    EXPECT_EQ(inputs(), 0) << "hidden view";
    EXPECT_FALSE(view.has_keyboard());

    view.set_rect_and_visible(0, 0, 400, 300, true);
    view.send_input(key);
    EXPECT_EQ(inputs(), 0) << "a key before the page has the keyboard";
    view.send_input(click);
    view.focus_view();
    view.focus_view();  // already has it: one call
    view.send_input(key);
    EXPECT_EQ(inputs(), 2);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const WebViewCall& c) { return c.name == "focus_view"; }), 1);
    EXPECT_EQ(calls.back().input.keysym, static_cast<std::uint32_t>('q'));

    view.return_keyboard_focus_to_host();
    EXPECT_FALSE(view.has_keyboard());
    view.send_input(key);
    EXPECT_EQ(inputs(), 2);

    view.focus_view();
    view.set_rect_and_visible(0, 0, 400, 300, false);
    EXPECT_FALSE(view.has_keyboard()) << "hidden";
    view.set_rect_and_visible(0, 0, 400, 300, true);
    view.focus_view();
    view.detach();
    EXPECT_FALSE(view.has_keyboard()) << "detached";
    EXPECT_EQ(view.image(), nullptr);
    EXPECT_EQ(view.trouble(), WebViewTrouble::None);
}

TEST(WebView, NullBackendTellsWhyOnceAndAnAttachedViewNever) {
    EmbeddedGameViewport empty(make_null_web_view_backend("no web engine"));
    int window = 0;
    EXPECT_FALSE(empty.attach(&window));
    EXPECT_EQ(empty.take_unavailable_note(), "no web engine");
    EXPECT_EQ(empty.take_unavailable_note(), "");

    std::vector<WebViewCall> calls;
    EmbeddedGameViewport attached(std::make_unique<RecordingWebViewBackend>(&calls));
    ASSERT_TRUE(attached.attach(&window));
    EXPECT_EQ(attached.take_unavailable_note(), "");
}

TEST(WebView, TroubleLines) {
    struct Row {
        WebViewTrouble trouble;
        const char* english;
        const char* turkish;
    };
    const Row rows[] = {
        {WebViewTrouble::None, "", ""},
        {WebViewTrouble::NotResponding, "The game page is not responding.", "Oyun sayfas\xC4\xB1 yan\xC4\xB1t vermiyor."},
        {WebViewTrouble::Crashed, "The game page's web process crashed.",
         "Oyun sayfas\xC4\xB1n\xC4\xB1n web i\xC5\x9Flemi \xC3\xA7\xC3\xB6kt\xC3\xBC."},
        {WebViewTrouble::OutOfMemory, "The game page's web process ran out of memory.",
         "Oyun sayfas\xC4\xB1n\xC4\xB1n web i\xC5\x9Flemi belle\xC4\x9Fi a\xC5\x9Ft\xC4\xB1."},
        {WebViewTrouble::Ended, "The game page's web process was ended.",
         "Oyun sayfas\xC4\xB1n\xC4\xB1n web i\xC5\x9Flemi sonland\xC4\xB1r\xC4\xB1ld\xC4\xB1."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(web_view_trouble_line(row.trouble, Language::English), row.english);
        EXPECT_EQ(web_view_trouble_line(row.trouble, Language::Turkish), row.turkish);
        // One line each.
        EXPECT_EQ(std::string(web_view_trouble_line(row.trouble, Language::Turkish)).find('\n'), std::string::npos);
    }
}

// The view opens the live-game server's pages, the project's own files and the blank page; nothing else,
// however the URL is dressed up.
TEST(WebView, OpensOnlyTheProjectsOwnPages) {
    namespace fs = std::filesystem;
    const fs::path scratch = fs::temp_directory_path() / ("quor-web-view-open-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch / "game" / "dist");
    fs::create_directories(scratch / "other");
    std::ofstream(scratch / "game" / "dist" / "index.html") << "<p>game</p>";
    std::ofstream(scratch / "other" / "secret.html") << "<p>other</p>";
    fs::create_symlink(scratch / "other", scratch / "game" / "link");
    fs::create_directories(scratch / "secret");
    std::ofstream(scratch / "secret" / "key.txt") << "key";
    fs::create_symlink(scratch / "secret" / "key.txt", scratch / "game" / "key.txt");
    std::ofstream(scratch / "game" / "key.txt\x1D") << "a harmless file the link's name hides behind";
    fs::create_directories(scratch / "game" / "my dist");
    std::ofstream(scratch / "game" / "my dist" / "index.html") << "<p>game</p>";
    const fs::path root = scratch / "game";
    const std::string base = "http://127.0.0.1:41747";
    const std::string file = "file://" + root.string();
    struct Row {
        std::string url;
        bool allowed;
    };
    const Row rows[] = {
        {"about:blank", true},
        {base, true},
        {base + "/", true},
        {base + "/index.html#menu", true},
        {base + "?x=1", true},
        {base + "#menu", true},
        {base + "0/index.html", false},                   // another port that starts the same
        {"http://127.0.0.1:41747.example.com/", false},   // a host that starts the same
        {"http://127.0.0.1:41747@example.com/", false},   // user info before another host
        {"https://127.0.0.1:41747/index.html", false},    // another scheme
        {"http://localhost:41747/index.html", false},
        {"https://example.com/", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<p>x</p>", false},
        {"about:config", false},
        {file + "/dist/index.html", true},
        {"file://localhost" + root.string() + "/dist/index.html", true},
        {file + "/dist/%69ndex.html", true},                 // an escaped letter
        {file + "/dist/../../other/secret.html", false},     // climbs out
        {file + "/dist/%2E%2E/%2E%2E/other/secret.html", false},
        {file + "/link/secret.html", false},                 // a link that leads out
        {file + "-evil/index.html", false},                  // a sibling folder sharing the name's start
        {file + "/dist/index.html%00.png", false},
        {file + "/dist/index.html?x=1", false},
        {file + "/dist/%zz.html", false},
        {"file://example.com" + root.string() + "/dist/index.html", false},
        {"file:///etc/passwd", false},
        // The web engine takes "\" for "/", drops tabs and line breaks and trims control bytes at the ends,
        // so these lead out of the project however they read as raw text.
        {file + "/..\\secret/key.txt", false},
        {file + "/.\t./secret/key.txt", false},
        {file + "/..\x13", false},
        {file + "/key.txt\x1D", false},
        {file + "/dist/index.html\n", false},
        {"\x01" + file + "/dist/index.html", false},
        {file + "/dist/index.html\x7F", false},
        {file + "/dist/%5Cindex.html", false},
        {file + "/dist/%09index.html", false},
        {file + "/my%20dist/index.html", true},            // an escaped space is a plain name
        {file + "/my dist/index.html", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(web_view_may_open(row.url, base, root), row.allowed) << row.url;
    // Without a running server or an open project only the blank page is left.
    EXPECT_FALSE(web_view_may_open(base + "/index.html", "", root));
    EXPECT_FALSE(web_view_may_open(file + "/dist/index.html", base, fs::path()));
    EXPECT_TRUE(web_view_may_open("about:blank", "", fs::path()));
    fs::remove_all(scratch);
}

TEST(WebView, TypedCharactersBecomeKeySymbols) {
    struct Row {
        char32_t c;
        std::uint32_t keysym;
    };
    const Row rows[] = {
        {U'q', 0x71},          {U'Q', 0x51},         {U' ', 0x20},          {U'~', 0x7E},
        {U'\u00E7', 0xE7},     {U'\u00FF', 0xFF},    {U'\u00A0', 0xA0},     {U'\u0131', 0x01000131},
        {U'\u20AC', 0x010020AC}, {U'\U0001F600', 0x0101F600},
        {U'\r', 0},            {U'\t', 0},           {U'\x7F', 0},          {U'\u0085', 0},
        {char32_t(0xD800), 0}, {char32_t(0x110000), 0},
    };
    for (const Row& row : rows) EXPECT_EQ(web_view_keysym_of_char(row.c), row.keysym) << std::hex << std::uint32_t(row.c);
}

/// The bytes of `c` in UTF-8's form, also for a surrogate or a number past U+10FFFF (up to U+1FFFFF).
std::string utf8_form(char32_t c) {
    const auto byte = [](std::uint32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
    const auto cont = [&](int shift) { return byte(0x80 | ((c >> shift) & 0x3F)); };
    if (c < 0x80) return std::string(1, byte(c));
    if (c < 0x800) return {byte(0xC0 | (c >> 6)), cont(0)};
    if (c < 0x10000) return {byte(0xE0 | (c >> 12)), cont(6), cont(0)};
    return {byte(0xF0 | (c >> 18)), cont(12), cont(6), cont(0)};
}

// A typed character is sent to the page exactly when the printer of outside text keeps it: the two answer by one
// rule, over every number a character could carry.
TEST(WebView, ACharacterIsTypedExactlyWhenThePrinterKeepsIt) {
    std::size_t typed = 0;
    for (char32_t c = 0; c < 0x200000; ++c) {
        const std::string form = utf8_form(c);
        const bool kept = detail::printable_text(form) == form;
        ASSERT_EQ(web_view_keysym_of_char(c) != 0, kept) << std::hex << std::uint32_t(c);
        typed += kept ? 1 : 0;
    }
    // Every scalar value but the 65 controls and the 2,048 surrogates.
    EXPECT_EQ(typed, 0x110000u - 65u - 2048u);
}

}  // namespace
}  // namespace quor::editor
