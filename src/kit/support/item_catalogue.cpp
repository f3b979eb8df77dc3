/*
 * Builds the file names of numbered pictures from printf patterns. `getFileName` picks a prefix,
 * `nameOf` leaves it out when it is empty, and `fill` checks the pattern against the values before
 * it formats. The catalogue holds the families in two lists, made together on first use and
 * dropped together by `clearResources`.
 */
#include "kit/support/item_catalogue.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

constexpr std::size_t kMaxNameLength = 99;

std::unique_ptr<PZResources> sharedCatalogue;

/// One letter for each value that a printf pattern reads: "sdd" for "%stp%d_%02d.png".
std::string conversionsOf(std::string_view pattern) {
  std::string letters;
  for (auto at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%', at + 1)) {
    // Skips flags, width and precision, so "%02d" yields 'd'. For "%%" it stops at the second
    // sign, which adds no letter, and the search goes on after it.
    at = pattern.find_first_not_of("-+ #.0123456789", at + 1);
    // A pattern that ends inside a conversion gets a '?', which matches no value, so `fill`
    // refuses it.
    if (at == std::string_view::npos) return letters + '?';
    if (pattern[at] != '%') letters += pattern[at];
  }
  return letters;
}

template <class... Values>
std::string fill(const std::string& pattern, Values... values) {
  const std::string given{(std::is_same_v<Values, int> ? 'd' : 's')...};
  // Keeps `snprintf` from reading values that were not passed: "sd" does not start with "sdd", so
  // the name is empty. Surplus values are allowed, as printf ignores them.
  if (!given.starts_with(conversionsOf(pattern))) return {};
  std::array<char, kMaxNameLength + 1> name{};
  std::snprintf(name.data(), name.size(), pattern.c_str(), values...);
  return name.data();
}

template <class... Indexes>
std::string nameOf(const std::string& pattern, const std::string& prefix, Indexes... indexes) {
  // An empty prefix is not passed at all; as a leading string it would not match a pattern such as
  // "sw_jz_%d.png", whose first value is a number.
  return prefix.empty() ? fill(pattern, indexes...) : fill(pattern, prefix.c_str(), indexes...);
}

}  // namespace

PZItems::PZItems(int first, int count, std::string pattern, std::string prefixA, std::string prefixB,
                 int middleFirst, int middleLast)
    : first_(first),
      count_(count),
      middleFirst_(middleFirst),
      middleLast_(middleLast),
      pattern_(std::move(pattern)),
      prefixA_(std::move(prefixA)),
      prefixB_(std::move(prefixB)) {}

std::string PZItems::getFileName(int index, bool usePrefixA) const {
  return nameOf(pattern_, usePrefixA ? prefixA_ : prefixB_, index);
}

// Middle 2 and index 7 with prefix A turn "%stp_dmz%d_%d.png" into "ztp_dmz2_7.png". On a family
// without a middle range the middle takes the index's place: "szsp_d%d.png" gives "szsp_d2.png".
std::string PZItems::getFileName(int middle, int index, bool usePrefixA) const {
  return nameOf(pattern_, usePrefixA ? prefixA_ : prefixB_, middle, index);
}

PZResources::PZResources() {
  thumbnails_ = {
      PZItems(1, 16, "sl_tp_dmz1_%d.png"),
      PZItems(1, 6, "sl_szsp_d%d.png"),
      PZItems(1, 8, "sl_fst%d.png"),
      PZItems(1, 16, "sl_yzjy_dmz1_%d.png"),
      PZItems(1, 8, "sl_st_%s%d.png", "z", "y"),
      PZItems(1, 6, "sl_sw_jz_%d.png"),
      PZItems(1, 4, "sl_sm_sbg%d.png"),
  };
  // In the same order and with the same counts as the thumbnails, so one position and index mean
  // the same item in both. Where a middle runs from 1 to 5 here, the thumbnail's name is fixed at
  // "dmz1".
  pictures_ = {
      PZItems(1, 16, "%stp_dmz%d_%d.png", "z", "y", 1, 5),
      PZItems(1, 6, "szsp_d%d.png"),
      PZItems(1, 8, "%sfst%d.png", "z", "y"),
      PZItems(1, 16, "%szjy_dmz%d_%d.png", "z", "y", 1, 5),
      PZItems(1, 8, "st_%s%d.png", "z", "y"),
      PZItems(1, 6, "sw_jz_%d.png"),
      PZItems(1, 4, "sm_%sbg%d.png", "h", "s"),
  };
}

PZResources& PZResources::shareResouces() {
  // The constructor is private, so `make_unique` could not call it.
  if (!sharedCatalogue) sharedCatalogue.reset(new PZResources);
  return *sharedCatalogue;
}

void PZResources::clearResources() { sharedCatalogue.reset(); }
