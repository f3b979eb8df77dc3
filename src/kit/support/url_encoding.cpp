/*
 * Wraps libcurl's escaping calls so that callers get an ordinary string and need not free
 * anything.
 */
#include "kit/support/url_encoding.h"

#include <curl/curl.h>

namespace PZSupports {
namespace {

std::string copyAndFree(char* result) {
  // A null result becomes an empty text. The copy must be made before curl's buffer is freed.
  std::string text = result ? result : "";
  curl_free(result);
  return text;
}

}  // namespace

std::string PZUrlEncoding::encoding(const std::string& text) {
  return copyAndFree(curl_escape(text.c_str(), static_cast<int>(text.size())));
}

std::string PZUrlEncoding::decoding(const std::string& text) {
  return copyAndFree(curl_unescape(text.c_str(), static_cast<int>(text.size())));
}

}  // namespace PZSupports
