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

} // namespace
} // namespace quor::detail
