/*
 * Checks the colour tables and the file names of the colouring books. Colours are compared by
 * address where a repeat is looked for, and by value where two tables must agree.
 */
#include <set>

#include "doodle/catalogue/resources_loader.h"
#include "engine/services/files.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace QuilloDraw;

TEST(Catalogue, RandomColoursCoverTheWheelAndNeverRepeat) {
  ResourcesLoader loader;
  std::set<const Color*> seen;
  const Color* last = nullptr;
  for (int draw = 0; draw < 1000; ++draw) {
    const Color* color = &loader.randomColor();
    // The exchange answers the colour drawn before and stores the new one; at first that is null,
    // which equals no colour.
    ASSERT_NE(color, std::exchange(last, color));
    seen.insert(color);
  }
  EXPECT_EQ(seen.size(), 21u);
}

TEST(Catalogue, PairsFollowThePaletteAfterTheGreys) {
  const ResourcesLoader loader;
  for (int index = 3; index < ResourcesLoader::kColorCount; ++index) {
    EXPECT_EQ(loader.getDoubleColors()[index].inside, loader.getUsedColorAtIndex(index)) << index;
  }
  // An index outside the palette gives the nearest end.
  EXPECT_EQ(loader.getUsedColorAtIndex(-1), loader.getUsedColors().front());
  EXPECT_EQ(loader.getUsedColorAtIndex(24), loader.getUsedColors().back());
}

TEST(Catalogue, BooksNameTheirFilesByArtworkOrByFolder) {
  const drive::Stage stage;
  const std::vector<Book> books = catalogue().getBooks();
  ASSERT_EQ(books.size(), 7u);

  // The second book's eighth card: the thumbnail counts from one, as 2/8, while the other files go
  // by the artwork, 2-4.
  const Card& girl = books[1].cards.at(7);
  EXPECT_EQ(girl.thumbnail, "coloring/card/2/8.png");
  EXPECT_EQ(girl.frames, "ColoringRes/girls/frames/girl2-4.plist");
  EXPECT_EQ(girl.mask, files().assetRoot() + "ColoringRes/girls/mask/girl_2_4.plist");
  EXPECT_EQ(girl.gray, files().assetRoot() + "ColoringRes/girls/gray/gz2-4-bottom.png");

  const Card& cat = books[3].cards.at(0);
  EXPECT_EQ(cat.kind, Card::Kind::NumberedFolder);
  EXPECT_EQ(cat.frames, "ColoringRes/cat/1/frames.plist");
  EXPECT_EQ(cat.gray, files().assetRoot() + "ColoringRes/cat/1/g.png");
}
