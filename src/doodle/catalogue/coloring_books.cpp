/*
 * Builds the list of colouring books from a fixed table, one book to a row and eight cards to a
 * book. Book and card numbers start at 1 and go into the names of covers and thumbnails, so moving
 * a row gives its book another number and other pictures.
 */
#include "doodle/catalogue/coloring_books.h"

#include "engine/core/text.h"
#include "engine/services/files.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr int kCardsPerBook = 8;

struct Artwork {
  int series;
  int number;
};

/// Where a book's files are. One without stems keeps each card in a numbered folder.
struct Shelf {
  const char* name;
  const char* folder;
  const char* framesStem = nullptr;
  const char* maskStem = nullptr;
  const char* grayStem = nullptr;
  // Stays all zeros in a row without stems, where makeCard returns before reading it.
  Artwork artworks[kCardsPerBook]{};
};

constexpr Shelf kShelves[] = {
    {"Cars", "cars", "car", "car", "c", {{1, 1}, {3, 1}, {3, 4}, {4, 2}, {5, 1}, {5, 2}, {5, 5}, {6, 3}}},
    {"Girls",
     "girls",
     "girl",
     "girl",
     "gz",
     {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
    {"Dogs", "dogs", "g", "dog", "g", {{1, 2}, {1, 4}, {2, 5}, {3, 3}, {3, 5}, {4, 3}, {5, 2}, {6, 1}}},
    {"Cats", "cat"},
    {"Kids", "kids"},
    {"Animals", "animals"},
    {"Fruits", "fruits"},
};

Card makeCard(const Shelf& shelf, int bookId, int cardId) {
  const std::string folder = format("ColoringRes/%s/", shelf.folder);
  const auto card = [&](Card::Kind kind, const std::string& frames, const std::string& mask,
                        const std::string& gray) {
    return Card{.bookId = bookId,
                .cardId = cardId,
                .kind = kind,
                .thumbnail = format("coloring/card/%d/%d.png", bookId, cardId),
                .frames = folder + frames,
                .mask = files().fullPath(folder + mask),
                .gray = files().fullPath(folder + gray)};
  };
  // The frames stem alone decides the layout, so a row that has it needs the other two stems as
  // well. Without it, card 2 of Cats has its frames in ColoringRes/cat/2/frames.plist.
  if (!shelf.framesStem) {
    return card(Card::Kind::NumberedFolder, format("%d/frames.plist", cardId), format("%d/x.png", cardId),
                format("%d/g.png", cardId));
  }
  // Card numbers start at 1 and the array at 0. Card 3 of Cars is {3, 4}, which gives
  // frames/car3-4.plist, mask/car_3_4.plist and gray/c3-4-bottom.png in the book's folder.
  const auto [series, number] = shelf.artworks[cardId - 1];
  return card(Card::Kind::NamedArtwork, format("frames/%s%d-%d.plist", shelf.framesStem, series, number),
              format("mask/%s_%d_%d.plist", shelf.maskStem, series, number),
              format("gray/%s%d-%d-bottom.png", shelf.grayStem, series, number));
}

}  // namespace

std::vector<Book> listColoringBooks() {
  std::vector<Book> books;
  for (const Shelf& shelf : kShelves) {
    // Taken before the book is added, so the first one, with the list still empty, gets 1.
    const int id = static_cast<int>(books.size()) + 1;
    Book book{.id = id, .name = shelf.name, .cover = format("coloring/book/book_%d.png", id)};
    for (int cardId = 1; cardId <= kCardsPerBook; ++cardId) book.cards.push_back(makeCard(shelf, id, cardId));
    books.push_back(std::move(book));
  }
  return books;
}

}  // namespace QuilloDraw
