/*
 * Checks the catalogue of numbered pictures and the way an entry turns its pattern into file
 * names. Entries are reached through one shared catalogue, which is built on demand and can be
 * cleared; the pattern rules are tested on entries made on the spot.
 */
#include "kit/support/item_catalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemCatalogue, NamesItemsWithTheirPrefixAndMiddleIndex) {
  const PZResources& catalogue = PZResources::shareResouces();
  const PZItems& plain = catalogue.thumbnails().at(0);
  EXPECT_EQ(plain.getFileName(plain.getIndexFirst(), true), "sl_tp_dmz1_1.png");
  EXPECT_EQ(plain.getFileName(plain.getIndexLast(), false), "sl_tp_dmz1_16.png");
  EXPECT_FALSE(plain.isMiddleIndexable());

  // The flag chooses between the entry's two prefixes, here "z" for true and "y" for false.
  const PZItems& paired = catalogue.pictures().at(4);
  EXPECT_EQ(paired.getFileName(5, true), "st_z5.png");
  EXPECT_EQ(paired.getFileName(5, false), "st_y5.png");

  const PZItems& twoRanges = catalogue.pictures().at(0);
  EXPECT_TRUE(twoRanges.isMiddleIndexable());
  // The middle index comes first, then the item's own: 3 and 12 give "dmz3_12".
  EXPECT_EQ(twoRanges.getFileName(3, 12, true), "ztp_dmz3_12.png");
}

TEST(ItemCatalogue, IsBuiltAgainAfterClearing) {
  PZResources::shareResouces();
  PZResources::clearResources();
  // Clearing an already empty catalogue must do no harm.
  PZResources::clearResources();
  EXPECT_EQ(PZResources::shareResouces().pictures().size(), 7U);
}

TEST(ItemCatalogue, APatternNeverReadsMoreThanItIsGiven) {
  // A pattern that asks for more than the call supplies gives an empty name: here two numbers are
  // wanted and one is given, below a prefix is wanted and none exists.
  EXPECT_EQ(PZItems(1, 2, "%stp%d_%d.png", "z", "y").getFileName(1, true), "");
  EXPECT_EQ(PZItems(1, 2, "%s%d.png").getFileName(1, 2, true), "");
  EXPECT_EQ(PZItems(1, 2, "%d%n").getFileName(1, 2, true), "");
  EXPECT_EQ(PZItems(1, 2, "%d%").getFileName(1, true), "");
  EXPECT_EQ(PZItems(1, 2, "%%_%02d.png").getFileName(1, true), "%_01.png");
  // Long names are cut to 99 characters, so the number is lost here.
  EXPECT_EQ(PZItems(1, 2, std::string(200, 'x') + "%d").getFileName(1, true), std::string(99, 'x'));
}

}  // namespace
