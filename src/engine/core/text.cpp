/*
 * Formats in two passes of vsnprintf: the first counts the characters, the second writes them into
 * a string of that length.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
  va_end(arguments);

  std::string text(std::max(length, 0), '\0');
  // The first pass used the list up, so it is started again.
  va_start(arguments, pattern);
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  va_end(arguments);
  return text;
}

}  // namespace engine
