// The keyed shift of the settings values.
#include "data/scrambler.h"

#include <gtest/gtest.h>

#include "data/scrambler_key.h"
#include "engine/random.h"

namespace bonbonia {
namespace {

constexpr std::string_view kKey = "ABCDEFG";

std::string scramble(std::string_view text, std::string_view key = kKey) {
  return keyed_shift(text, key, ShiftMode::scramble);
}
std::string unscramble(std::string_view text, std::string_view key = kKey) {
  return keyed_shift(text, key, ShiftMode::unscramble);
}

TEST(Scrambler, ShiftsEachCharacterByTheKeyCharacterAtItsPosition) {
  // 'H'(40) + 'A'(33) = 73 -> 'i'; 'e'(69) + 'B'(34) = 103 - 95 = 8 -> '(' ...
  EXPECT_EQ(scramble("Hello"), "i(015");
  EXPECT_EQ(unscramble("i(015"), "Hello");
  // The key repeats every 7 characters: the eighth is shifted by 'A' again.
  EXPECT_EQ(scramble("!!!!!!!!"), "BCDEFGHB");
  EXPECT_EQ(scramble(""), "");
}

TEST(Scrambler, WritesTheFourEscapedCharactersAsTokensInTheirOrder) {
  // With a key of spaces the shift is 0, so each character maps to itself.
  EXPECT_EQ(scramble("a;b#c d\"e", "       "), "a[SmE]b[HsH]c[SpC]d[Quo]e");
  EXPECT_EQ(unscramble("a[SmE]b[HsH]c[SpC]d[Quo]e", "       "), "a;b#c d\"e");
  // ' ' + ';'(27) lands on ';'.
  EXPECT_EQ(scramble(" ", ";"), "[SmE]");
  // A token written as ordinary characters is read back as its character.
  EXPECT_EQ(unscramble("[SpC]", "       "), " ");
  EXPECT_NE(unscramble(scramble("[SpC]", "       "), "       "), "[SpC]");
}

TEST(Scrambler, ClampsCharactersOutsideThePrintableRange) {
  EXPECT_EQ(scramble("\t\x7f\xc3", "       "), "[SpC]~~");
  EXPECT_EQ(unscramble("\t", "       "), " ");
}

TEST(Scrambler, EveryPrintableTextOfUpToThreeCharactersComesBack) {
  std::string text(3, ' ');
  for (int a = 32; a <= 126; ++a) {
    for (int b = 32; b <= 126; ++b) {
      for (int c = 32; c <= 126; ++c) {
        text[0] = static_cast<char>(a);
        text[1] = static_cast<char>(b);
        text[2] = static_cast<char>(c);
        const std::string stored = encrypt(text);
        ASSERT_EQ(stored.find_first_of(";# \""), std::string::npos) << text;
        ASSERT_EQ(decrypt(stored), text);
      }
    }
  }
}

TEST(Scrambler, LongRandomPrintableTextsComeBackWithTheLengthRule) {
  Random random(7);
  for (int i = 0; i < 20000; ++i) {
    std::string text(random.range(0, 80), ' ');
    for (char& c : text) c = static_cast<char>(random.range(32, 126));
    const std::string stored = encrypt(text);
    const size_t tokens = (stored.size() - text.size()) / 4;
    ASSERT_EQ(stored.size(), text.size() + 4 * tokens);
    ASSERT_EQ(decrypt(stored), text);
  }
}

TEST(Scrambler, NumbersAreWrittenWithoutAFraction) {
  EXPECT_EQ(encrypt(5), encrypt("5"));
  EXPECT_EQ(decrypt(encrypt(-12)), "-12");
  EXPECT_EQ(decrypt(encrypt(2.5)), "2.5");
}

TEST(Scrambler, TheBuildKeyNeverMakesAStoredDigitLookLikeADefaultText) {
  EXPECT_TRUE(is_usable_key(kScramblerKey));
  for (int digit = 0; digit <= 9; ++digit) {
    EXPECT_NE(encrypt(digit), "0");
    EXPECT_NE(encrypt(digit), "1");
  }
  EXPECT_FALSE(is_usable_key("short"));
  EXPECT_FALSE(is_usable_key("tab\there"));
  EXPECT_EQ(keyed_shift("5", "{      ", ShiftMode::scramble), "1");  // why such keys are refused
  EXPECT_FALSE(is_usable_key("v123456"));
  EXPECT_FALSE(is_usable_key(" 123456"));
}

}  // namespace
}  // namespace bonbonia
