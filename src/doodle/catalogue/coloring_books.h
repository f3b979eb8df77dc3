#pragma once

#include <string>
#include <vector>

namespace QuilloDraw {

/// One page of a colouring book.
struct Card {
  enum class Kind { NamedArtwork = 0, NumberedFolder = 1 };

  int bookId = 0;
  int cardId = 0;
  Kind kind = Kind::NamedArtwork;
  std::string thumbnail;
  std::string frames;  // an asset's name; the next two are full paths
  std::string mask;
  std::string gray;
};

/// A colouring book. No screen shows them yet, and the asset pack has none of their files.
struct Book {
  int id = 0;
  std::string name;
  std::string cover;
  std::vector<Card> cards;
};

std::vector<Book> listColoringBooks();

}  // namespace QuilloDraw
