#pragma once

#include <string>
#include <vector>

/// A family of numbered pictures whose names follow one printf pattern. The pattern takes, in this order: a
/// prefix (if the family has a pair to choose from), a middle index (if it has that second range), an index.
class PZItems {
 public:
  PZItems(int first, int count, std::string pattern, std::string prefixA = "", std::string prefixB = "",
          int middleFirst = -1, int middleLast = -1);

  int getIndexFirst() const { return first_; }
  int getIndexLast() const { return first_ + count_ - 1; }
  int getMiddleIndexFirst() const { return middleFirst_; }
  int getMiddleIndexLast() const { return middleLast_; }
  bool isMiddleIndexable() const { return middleFirst_ >= 0 && middleFirst_ < middleLast_; }

  /// A name has at most 99 characters, and is empty when the pattern wants more than it is given.
  std::string getFileName(int index, bool usePrefixA) const;
  std::string getFileName(int middle, int index, bool usePrefixA) const;

 private:
  int first_;
  int count_;
  int middleFirst_;
  int middleLast_;
  std::string pattern_;
  std::string prefixA_;
  std::string prefixB_;
};

/// The catalogue of item pictures: the same seven families as thumbnails and at full size.
class PZResources {
 public:
  virtual ~PZResources() = default;

  /// Built on first use, and valid until `clearResources`.
  static PZResources& shareResouces();
  static void clearResources();

  const std::vector<PZItems>& thumbnails() const { return thumbnails_; }
  const std::vector<PZItems>& pictures() const { return pictures_; }

 private:
  PZResources();

  std::vector<PZItems> thumbnails_;
  std::vector<PZItems> pictures_;
};
