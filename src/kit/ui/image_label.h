#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/node.h"

enum class YRImageLabelSpriteFileType { File, SpriteFrame };
enum class YRImageLabelSpriteTextAlignment { Left, Center, Right };

/// A short text drawn with one picture for each character. A character without a picture is skipped.
class YRImageLabelSprite : public engine::Node {
 public:
  using FileType = YRImageLabelSpriteFileType;
  using Alignment = YRImageLabelSpriteTextAlignment;

  static YRImageLabelSprite* node() { return engine::make<YRImageLabelSprite>(); }

  void mapTextWithImageName(char character, std::string picture) {
    pictures_[character] = std::move(picture);
  }
  /// Maps "0" to "9" to the pictures `prefix` + number + ".png", numbered from `firstNumber`.
  void mapDigits(const std::string& prefix, int firstNumber = 0);

  /// The settings are kept for later texts, except that a text of fewer than two characters keeps no spacing.
  void setTextWithSpace(const std::string& text, float spacing, FileType fileType, Alignment alignment);
  virtual void setText(const std::string& text) { setTextWithSpace(text, spacing_, fileType_, alignment_); }
  virtual std::string getText() const { return text_; }
  int getImageLabelCount() const { return static_cast<int>(children().size()); }

  // These take effect with the next text.

  /// The anchor of each character, not of the label.
  void setAnchorPoint(engine::Vec2 anchor) { characterAnchor_ = anchor; }
  float getSpace() const { return spacing_; }
  void setSpace(float spacing) { spacing_ = spacing; }
  FileType getFileType() const { return fileType_; }
  void setFileType(FileType fileType) { fileType_ = fileType; }
  Alignment getAlignment() const { return alignment_; }
  void setAlignment(Alignment alignment) { alignment_ = alignment; }

  std::string shownText() const override { return text_; }

 private:
  std::map<char, std::string> pictures_;
  std::string text_;
  engine::Vec2 characterAnchor_;
  float spacing_ = 0;
  FileType fileType_ = FileType::File;
  Alignment alignment_ = Alignment::Left;
};

/// A number that can count from its old value to a new one.
class YRImageLabelSpriteFormated : public YRImageLabelSprite {
 public:
  static YRImageLabelSpriteFormated* create(FileType fileType, Alignment alignment, unsigned maxLength,
                                            unsigned remainder);

  /// The value that it shows or is counting towards.
  std::string getText() const override { return targetText_; }
  void setText(const std::string& text) override { setText(text, 0); }
  /// Counts on from the previous target, even when that has not been reached.
  void setText(const std::string& text, float duration);
  /// Shows a text without changing the target.
  void displayString(const std::string& text);

  unsigned getMaxLength() const { return maxLength_; }
  void setMaxLength(unsigned maxLength) { maxLength_ = maxLength; }
  unsigned getRemainder() const { return remainder_; }
  void setRemainder(unsigned remainder) { remainder_ = remainder; }

 private:
  std::string targetText_;
  unsigned maxLength_ = 0;
  unsigned remainder_ = 0;
};

/// The action that counts a `YRImageLabelSpriteFormated`. It ends exactly on its target.
class YRImageLabelSpriteFromTo : public engine::IntervalAction {
 public:
  static std::unique_ptr<YRImageLabelSpriteFromTo> create(float duration, std::int64_t from,
                                                          std::int64_t to) {
    return std::make_unique<YRImageLabelSpriteFromTo>(duration, from, to);
  }

  YRImageLabelSpriteFromTo(float duration, std::int64_t from, std::int64_t to)
      : IntervalAction(duration), from_(from), to_(to) {}

  std::unique_ptr<YRImageLabelSpriteFromTo> reverse() const { return create(duration(), to_, from_); }
  void update(float progress) override;

 private:
  std::int64_t from_;
  std::int64_t to_;
};
