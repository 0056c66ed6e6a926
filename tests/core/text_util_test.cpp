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

} // namespace
} // namespace quor::detail
