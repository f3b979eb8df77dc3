/*
 * Checks small helpers that stand apart from each other: colours, scales, version numbers, file
 * extensions, a keyed digest and merged sprites. Only the sprite test needs a running game.
 */
#include "kit/support/helpers.h"

#include <limits>

#include "tests/support/test_game.h"

using namespace engine;
using PZSupports::PZUtility;

TEST(Helpers, PackColoursAndFitSizes) {
  EXPECT_EQ(PZUtility::intToccc3(0x123456), (Color{0x12, 0x34, 0x56}));
  EXPECT_EQ(PZUtility::ccc3ToInt({0xfe, 0x34, 0x56}), 0xfe3456U);

  // The ratios of the sides are 0.5 and 0.8, then 2 and 0.5, then 2 and 3. When both are below 1
  // the larger is taken, in the other two cases the smaller.
  EXPECT_FLOAT_EQ(PZUtility::scaleFit({100, 100}, {50, 80}), 0.8f);
  EXPECT_FLOAT_EQ(PZUtility::scaleFit({100, 100}, {200, 50}), 0.5f);
  EXPECT_FLOAT_EQ(PZUtility::scaleFit({100, 100}, {200, 300}), 2);
}

// The answer is the difference of the first numbers that differ, as in 9 - 12 = -3. Missing
// numbers count as 0, a fourth number is ignored, and a number too big for an int ends at the
// int's limit.
TEST(Helpers, CompareVersionsNumberByNumber) {
  const std::tuple<std::string, std::string, int> cases[] = {
      {"1.2.10", "1.2.9", 1},
      {"1.9", "1.12", -3},
      {"2", "1.9.9", 1},
      {"1.0", "1", 0},
      {"1.2.3.4", "1.2.3.9", 0},
      {"", "0.1", -1},
      {std::string(500, '9'), "-5", std::numeric_limits<int>::max()},
  };
  for (const auto& [a, b, difference] : cases) {
    EXPECT_EQ(PZUtility::compareVerstionString(a, b), difference) << a << " against " << b;
  }
}

// The dot stays in the answer, letters become small, and a dot in a folder name does not count.
TEST(Helpers, TakeTheExtensionFromTheFileNameAlone) {
  EXPECT_EQ(PZUtility::fileExtention("my.folder/Pic.PNG"), ".png");
  EXPECT_EQ(PZUtility::fileExtention("my.folder/readme"), "");
  EXPECT_EQ(PZUtility::fileExtention("readme"), "");
  EXPECT_EQ(PZUtility::fileExtention("a.tar.gz"), ".gz");
}

// From `printf keyb | openssl sha1 -binary | base64 | tr +/ -_`.
TEST(Helpers, KeyedDigestAgreesWithOpenSsl) {
  // The key goes in front of the text, so "keyb" is digested although the text is the first
  // argument.
  EXPECT_EQ(PZUtility::sha1StringBase64Encoded("b", "key"), "GfcnR2eWFs7AH-1yW3pNL4CxpOs=");
}

TEST(Helpers, MergeSpritesCentresTheOverlaysInOrder) {
  TestGame game;
  const Sprite* merged = PZUtility::mergeSprites("timer_dial.png", {"timer_knob.png", "timer_mark.png"});
  ASSERT_EQ(merged->children().size(), 2U);
  EXPECT_EQ(merged->children().back()->pictureName(), "timer_mark.png");
  // Overlays sit at the centre of the base picture, given in the base's own coordinates.
  for (const Node* overlay : merged->children()) EXPECT_EQ(overlay->position(), merged->center());
}
