/*
 * Converts text between UTF-8 and UTF-16 and moves it in and out of Java strings. Both directions
 * go through whole code points: one side is decoded a character at a time, with U+FFFD for broken
 * input, and the character is then encoded for the other side. The two JNI functions at the end
 * wrap these conversions around arrays of UTF-16 units.
 */
#include "kit/bridge/java_text.h"

#include <array>
#include <vector>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char16_t kFirstSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

/// The bytes that may follow a lead byte in UTF-8. Only the second byte has narrower bounds, which keep out
/// long forms, surrogates and what lies beyond U+10FFFF.
struct Sequence {
  unsigned char firstLead, lastLead;
  int following;
  unsigned char lowSecond, highSecond;
};

// Lead bytes in no row, such as 0x80 to 0xC1 and 0xF5 upwards, are broken by themselves. The
// narrow rows do the rest: 0xE0 needs a second byte from 0xA0, or the character would have fitted
// in two bytes, and 0xED stops at 0x9F, just before the surrogates.
constexpr std::array kSequences{
    Sequence{0xC2, 0xDF, 1, 0x80, 0xBF}, Sequence{0xE0, 0xE0, 2, 0xA0, 0xBF},
    Sequence{0xE1, 0xEC, 2, 0x80, 0xBF}, Sequence{0xED, 0xED, 2, 0x80, 0x9F},
    Sequence{0xEE, 0xEF, 2, 0x80, 0xBF}, Sequence{0xF0, 0xF0, 3, 0x90, 0xBF},
    Sequence{0xF1, 0xF3, 3, 0x80, 0xBF}, Sequence{0xF4, 0xF4, 3, 0x80, 0x8F},
};

/// The character that starts at `at`, which moves past it. A broken sequence gives U+FFFD and moves past the
/// bytes that could still have begun a character, no further.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  for (const Sequence& sequence : kSequences) {
    if (lead < sequence.firstLead || lead > sequence.lastLead) continue;
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three following bytes.
    char32_t character = lead & (0x3F >> sequence.following);
    for (int i = 0; i < sequence.following; ++i, ++at) {
      // The end of the text reads as 0, which is below every lower bound, so a sequence cut short
      // counts as broken.
      const auto next = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
      if (next < (i == 0 ? sequence.lowSecond : 0x80) || next > (i == 0 ? sequence.highSecond : 0xBF)) {
        // The offending byte is not consumed and is read next as a lead: E2 82 41 gives U+FFFD and
        // then "A".
        return kReplacement;
      }
      character = character << 6 | (next & 0x3F);
    }
    return character;
  }
  return kReplacement;
}

void appendUtf8(std::string& text, char32_t character) {
  const auto add = [&](char32_t bits) { text += static_cast<char>(bits); };
  if (character < 0x80) {
    add(character);
  } else if (character < 0x800) {
    add(0xC0 | character >> 6);
    add(0x80 | (character & 0x3F));
  } else if (character < kFirstSupplementary) {
    add(0xE0 | character >> 12);
    add(0x80 | (character >> 6 & 0x3F));
    add(0x80 | (character & 0x3F));
  } else {
    add(0xF0 | character >> 18);
    add(0x80 | (character >> 12 & 0x3F));
    add(0x80 | (character >> 6 & 0x3F));
    add(0x80 | (character & 0x3F));
  }
}

bool isSurrogate(char32_t unit) { return unit >= kFirstSurrogate && unit <= kLastSurrogate; }
bool isHighSurrogate(char32_t unit) { return unit >= kFirstSurrogate && unit < kFirstLowSurrogate; }
bool isLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastSurrogate; }

}  // namespace

std::u16string utf16Of(std::string_view text) {
  std::u16string units;
  // Enough for any input, as no character takes more units than it had bytes; four bytes become
  // two units.
  units.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t character = nextCharacter(text, at);
    if (character < kFirstSupplementary) {
      units += static_cast<char16_t>(character);
    } else {
      // For U+1F600 the offset is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten,
      // 0x200, give 0xDE00.
      units += static_cast<char16_t>(kFirstSurrogate + ((character - kFirstSupplementary) >> 10));
      units += static_cast<char16_t>(kFirstLowSurrogate + ((character - kFirstSupplementary) & 0x3FF));
    }
  }
  return units;
}

std::string utf8Of(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    char32_t character = text[at];
    if (isHighSurrogate(character) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
      // The increment also consumes the low half, so the loop does not meet it again as a lone
      // surrogate.
      character =
          kFirstSupplementary + ((character - kFirstSurrogate) << 10) + (text[++at] - kFirstLowSurrogate);
    } else if (isSurrogate(character)) {
      // Half a pair has no valid UTF-8 form.
      character = kReplacement;
    }
    appendUtf8(bytes, character);
  }
  return bytes;
}

std::string textOf(JNIEnv* env, jstring string) {
  if (!string) return {};
  // The length counts UTF-16 units, without a terminator, which is also what GetStringRegion
  // expects.
  std::vector<jchar> units(env->GetStringLength(string));
  env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
  return utf8Of(std::u16string(units.begin(), units.end()));
}

jstring javaStringOf(JNIEnv* env, std::string_view text) {
  const std::u16string characters = utf16Of(text);
  // jchar and char16_t are distinct types, so the units are copied rather than the pointer cast.
  const std::vector<jchar> units(characters.begin(), characters.end());
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}
