/*
 * Turns an XML property list asset into a tree of `Property` values by walking the parsed document
 * recursively; a fault at any depth fails the whole load.
 */
#include "engine/services/property_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/services/files.h"

namespace engine {

struct PropertyReader {
  static constexpr int kDeepestNesting = 16;

  static bool read(pugi::xml_node element, Property& value, int depth) {
    const std::string_view type = element.name();
    if (type == "dict" || type == "array") {
      // The top dictionary is at depth 0, so 16 containers may nest and a seventeenth fails, which
      // bounds the recursion.
      return depth < kDeepestNesting && readEntries(element, type == "dict", value, depth + 1);
    }
    value.text_ = type == "true" || type == "false" ? element.name() : element.text().get();
    // A missing node has an empty name, as when a key has no value after it.
    return !type.empty();
  }

  static bool readEntries(pugi::xml_node container, bool keyed, Property& value, int depth) {
    for (pugi::xml_node element = container.first_child(); element; element = element.next_sibling()) {
      Property& entry = value.entries_.emplace_back();
      if (keyed) {
        if (std::string_view(element.name()) != "key") return false;
        entry.key_ = element.text().get();
        element = element.next_sibling();
      }
      if (!read(element, entry, depth)) return false;
    }
    return true;
  }
};

std::optional<Property> Property::load(const std::string& name) {
  pugi::xml_document document;
  Property top;
  const auto bytes = files().read(name);
  if (bytes && document.load_buffer(bytes->data(), bytes->size()) &&
      PropertyReader::read(document.child("plist").child("dict"), top, 0)) {
    return top;
  }
  files().reportUnusable(name);
  return std::nullopt;
}

// The first of duplicate keys wins, and the shared empty value lets lookups be chained through
// absent entries.
const Property& Property::operator[](std::string_view key) const {
  static const Property kNothing;
  const auto entry = std::ranges::find(entries_, key, &Property::key_);
  return entry == entries_.end() ? kNothing : *entry;
}

float Property::number(float fallback) const {
  float value = fallback;
  // Text that starts with no number leaves the fallback in place; "12px" gives 12, while "inf" and
  // "nan" parse but are turned down below.
  std::from_chars(text_.data(), text_.data() + text_.size(), value);
  return std::isfinite(value) ? value : fallback;
}

}  // namespace engine
