// The window title a window manager reads from WM_NAME (Latin-1) when it reads no _NET_WM_NAME: the UTF-8 title
// letter by letter, dashes as "-", what Latin-1 lacks as "?".
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/window_title.h"

namespace quor {
namespace {

TEST(WindowTitle, TheLatin1NameKeepsWhatLatin1HasAndMarksTheRest) {
    struct Row {
        std::string utf8;
        std::string latin1;
    };
    const Row rows[] = {
        {"QuorGameStudio v4.92.5", "QuorGameStudio v4.92.5"},
        {"QuorGameStudio v4.92.5 \xE2\x80\x94 Selin PBR Arena *", "QuorGameStudio v4.92.5 - Selin PBR Arena *"},
        {"A \xE2\x80\x93 B", "A - B"},                                  // en dash
        {"G\xC3\xBC\xC3\xA7 \xC3\x87", "G\xFC\xE7 \xC7"},               // ü ç Ç are Latin-1
        {"Ba\xC5\x9F" "ar\xC4\xB1m", "Ba?ar?m"},                        // ş ı are not
        {"\xF0\x9F\x8F\x86 Kupa", "? Kupa"},                              // four bytes, one letter
        {"bad \xC3 end", "bad ? end"},                                    // a lead byte without its follower
        {"cut \xE2\x80", "cut ??"},                                       // a letter cut short at the end
        {"nul \xC0\x80 A \xC1\x81", "nul ?? A ??"},                   // overlong forms are never decoded
        {"two\nlines\r\x1b[2J", "two?lines??[2J"},                     // control characters
        {"nel \xC2\x85 csi \xC2\x9B del \x7F", "nel ? csi ? del ?"},  // C1 controls and DEL
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(latin1_window_name(row.utf8), row.latin1) << row.utf8;
}

}  // namespace
}  // namespace quor
