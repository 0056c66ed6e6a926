#include "engine/core/text_util.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::detail {
namespace {

TEST(PercentEncode, KeepsUnreservedBytesAndEncodesTheRestInUpperCaseHex) {
  const struct {
    std::string in, also_plain, out;
  } cases[] = {
      {"", "", ""},
      {"a b", "", "a%20b"},
      {"shot/shot_right_power.anim", "", "shot%2Fshot_right_power.anim"},
      {"shot/shot_right_power.anim", "/", "shot/shot_right_power.anim"},
      {"\xc3\xa7", "", "%C3%A7"},
      {"~-._AZaz09", "", "~-._AZaz09"},
      {"?&=#%+", "", "%3F%26%3D%23%25%2B"},
      {std::string("\x00\xff", 2), "", "%00%FF"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(percent_encode(c.in, c.also_plain), c.out) << c.in;
}

TEST(PercentEncode, EveryByteIsKeptOrBecomesThreeCharacters) {
  for (int b = 0; b < 256; ++b) {
    const char ch = static_cast<char>(b);
    const bool unreserved = ascii_alpha(ch) || ascii_digit(ch) || ch == '-' ||
                            ch == '.' || ch == '_' || ch == '~';
    const std::string out = percent_encode(std::string(1, ch));
    EXPECT_EQ(out.size(), unreserved ? 1u : 3u) << b;
    if (!unreserved) {
      EXPECT_EQ(out[0], '%') << b;
    }
  }
}

TEST(EditDistance, CountsInsertedDeletedAndReplacedBytesEitherWay) {
  struct Case {
    std::string_view a, b;
    std::size_t edits;
  };
  const Case cases[] = {
      {"", "", 0},
      {"", "abc", 3},
      {"--platform", "--platform", 0},
      {"--platfor", "--platform", 1},      // one byte left out
      {"--smoke-frame", "--smoke-frames", 1},
      {"--hepl", "--help", 2},             // two bytes swapped: two replacements
      {"studiotabs", "studioTabs", 1},     // bytes, not letters regardless of case
      {"kitten", "sitting", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edit_distance(c.a, c.b), c.edits) << c.a << " / " << c.b;
    EXPECT_EQ(edit_distance(c.b, c.a), c.edits) << c.b << " / " << c.a;
  }
}

TEST(Utf8FirstChar, TakesWellFormedCharactersAndRefusesEveryIllFormedOne) {
  struct Case {
    std::string_view bytes;
    char32_t code_point;
    std::size_t length;  // 0: no character
  };
  const Case cases[] = {
      {"A", U'A', 1},
      {std::string_view("\0", 1), 0, 1},
      {"\xC3\xA7", 0xE7, 2},           // ç
      {"\xC2\x80", 0x80, 2},           // the first C1 control: well-formed, printable_text hides it
      {"\xE2\x80\x94", 0x2014, 3},     // em dash
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"", 0, 0},
      {"\x80", 0, 0},                  // a continuation byte alone
      {"\xC3", 0, 0},                  // cut short
      {"\xC3" "A", 0, 0},              // no continuation byte after the lead
      {"\xC0\x80", 0, 0},              // NUL, overlong
      {"\xC1\x81", 0, 0},              // 'A', overlong
      {"\xE0\x80\xAF", 0, 0},          // '/', overlong in three bytes
      {"\xF0\x82\x82\xAC", 0, 0},      // the euro sign, overlong in four bytes
      {"\xED\xA0\x80", 0, 0},          // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},      // past U+10FFFF
      {"\xF8\x88\x80\x80\x80", 0, 0},  // five-byte form
      {"\xFF", 0, 0},
  };
  for (const Case& c : cases) {
    const Utf8Char ch = utf8_first_char(c.bytes);
    EXPECT_EQ(ch.bytes, c.length) << testing::PrintToString(c.bytes);
    if (c.length != 0) {
      EXPECT_EQ(ch.code_point, c.code_point) << testing::PrintToString(c.bytes);
    }
    EXPECT_EQ(utf8_well_formed(c.bytes), c.bytes.empty() || c.length == c.bytes.size())
        << testing::PrintToString(c.bytes);
  }
}

TEST(PrintableText, ShowsEachUnprintableByteAsOneMarkAndCutsOnACharacterBoundary) {
  struct Case {
    std::string_view in;
    std::size_t max_bytes;
    std::string_view out;
  };
  const Case cases[] = {
      {"scene.json", kWholeText, "scene.json"},
      {"Hiyerarşi — ▶ Play", kWholeText, "Hiyerarşi — ▶ Play"},
      {"a\nb\r\nc\td", kWholeText, "a?b??c?d"},
      {std::string_view("x\0y", 3), kWholeText, "x?y"},
      {"\x1b[31mred\x1b[0m", kWholeText, "?[31mred?[0m"},
      {"del\x7f", kWholeText, "del?"},
      {"\xC2\x9B" "2J", kWholeText, "??2J"},      // the C1 CSI as a character: two marks
      {"\x9B" "2J", kWholeText, "?2J"},           // and as a stray byte
      {"\xC0\x80\xC1\x81", kWholeText, "????"},   // overlong forms are not decoded
      {"\xFF\xFE", kWholeText, "??"},
      {"\xC3", kWholeText, "?"},
      // Cuts: never inside a character; a stray byte counts as one.
      {"abcdef", 3, "abc"},
      {"ab\xC3\xA7", 3, "ab"},
      {"ab\xC3\xA7", 4, "ab\xC3\xA7"},
      {"a\nb", 2, "a?"},
      {"\xFF\xFF\xFF", 2, "??"},
      {"\xE2\x80\x94x", 2, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    const std::string shown = printable_text(c.in, c.max_bytes);
    EXPECT_EQ(shown, c.out) << testing::PrintToString(c.in) << " cut to " << c.max_bytes;
    EXPECT_TRUE(utf8_well_formed(shown)) << testing::PrintToString(c.in);
    EXPECT_EQ(printable_text(shown), shown) << "printing twice changes nothing";
  }
  // A long hostile text stays one line of the same byte count, and a cut one at most the cut.
  std::string hostile;
  for (std::size_t i = 0; hostile.size() < 100000; ++i) hostile += static_cast<char>(i * 37 % 256);
  const std::string whole = printable_text(hostile);
  EXPECT_EQ(whole.size(), hostile.size());
  for (const char ch : whole) {
    const auto b = static_cast<unsigned char>(ch);
    EXPECT_FALSE(b < 0x20 || b == 0x7F) << int(b);
  }
  EXPECT_TRUE(utf8_well_formed(whole));
  EXPECT_LE(printable_text(hostile, 64).size(), 64u);
}

TEST(EchoedPath, AShortPathPrintsAsAValueAndALongOneKeepsItsEndFromAWholeFolder) {
  const std::string dashes = [] {
    std::string d;
    for (int i = 0; i < 30; ++i) d += "\xE2\x80\x94";  // 90 bytes of three-byte characters, no folder
    return d;
  }();
  struct Case {
    std::string path;
    char quote;
    std::string out;
  };
  const Case cases[] = {
      {"/tmp/a.txt", kNoQuote, "/tmp/a.txt"},
      {"/tmp/a \"b\".txt", '"', R"("/tmp/a \"b\".txt")"},
      {std::string(64, 'p'), kNoQuote, std::string(64, 'p')},  // fits: as echoed_value shows it
      {"/home/someone/Applications/Installed/opt/QuorGameStudio-4.92.5/bin/shaders/instanced.wgsl", kNoQuote,
       "...Installed/opt/QuorGameStudio-4.92.5/bin/shaders/instanced.wgsl (89 bytes)"},
      {"/home/someone/Applications/Installed/opt/QuorGameStudio-4.92.5/bin/shaders/instanced.wgsl", '"',
       R"(..."Installed/opt/QuorGameStudio-4.92.5/bin/shaders/instanced.wgsl" (89 bytes))"},
      // The cut falls on a folder's first byte: that folder is whole.
      {"/" + std::string(63, 'a') + "/" + std::string(58, 'b') + "/c.txt", kNoQuote,
       std::string("...") + std::string(58, 'b') + "/c.txt (129 bytes)"},
      // A name longer than the cut keeps its own last bytes.
      {"/tmp/" + std::string(100, 'n') + ".json", kNoQuote, "..." + std::string(59, 'n') + ".json (110 bytes)"},
      // Never inside a character.
      {dashes, kNoQuote, "..." + dashes.substr(27) + " (90 bytes)"},
      // Escaped before it is cut: a line break in a name is a mark, one for one.
      {"/tmp/" + std::string(100, 'x') + "/evil\nname.txt", kNoQuote, "...evil?name.txt (119 bytes)"},
  };
  for (const Case& c : cases) {
    const std::string shown = echoed_path(c.path, c.quote);
    EXPECT_EQ(shown, c.out) << testing::PrintToString(c.path);
    EXPECT_TRUE(utf8_well_formed(shown));
    if (c.path.size() <= kEchoedValueBytes) {
      EXPECT_EQ(shown, echoed_value(c.path, c.quote));
    }
  }
  // Values that are not paths keep the cut at their start.
  EXPECT_EQ(echoed_value(std::string(70, 'v'), kNoQuote), std::string(64, 'v') + "... (70 bytes)");
}

} // namespace
} // namespace quor::detail
