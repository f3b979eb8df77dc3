// Plays the real game with no window: one command for each line of standard input, one line of JSON for each
// answer. docs/driver.md lists the commands.

#include <charconv>
#include <ctime>
#include <iostream>
#include <span>

#include "drive/commands.h"
#include "drive/game.h"

namespace {

constexpr const char* kUsage =
    "usage: drive [--size 640x1138] [--data DIR] [--assets DIR] [--seed N] [--now EPOCH] [--set "
    "KEY=VALUE]...";

// The whole text must be the number: `640px` stops at the p, short of the end, and is refused. So
// are a leading blank, a plus sign and a value too large for the type.
template <class Number>
Number parseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc{} || end != text.end())
    throw std::runtime_error("not a number: " + std::string(text));
  return value;
}

// Cuts at the first separator only, so `a=b=c` gives `a` and `b=c`. Either half may be empty.
std::pair<std::string, std::string> split(const std::string& text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) throw std::runtime_error(kUsage);
  return {text.substr(0, at), text.substr(at + 1)};
}

drive::Options parseOptions(std::span<char*> words) {
  drive::Options options{.now = std::time(nullptr)};
  // Options come as pairs of name and value. Refusing an odd count here is what makes `words[i +
  // 1]` below valid.
  if (words.size() % 2 != 0) throw std::runtime_error(kUsage);
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string name = words[i];
    const std::string value = words[i + 1];
    if (name == "--size") {
      const auto [width, height] = split(value, 'x');
      options.size = {parseNumber<int>(width), parseNumber<int>(height)};
      if (options.size.width <= 0 || options.size.height <= 0) throw std::runtime_error(kUsage);
    } else if (name == "--data") {
      options.data = value;
    } else if (name == "--assets") {
      options.assets = value;
    } else if (name == "--seed") {
      options.seed = parseNumber<std::uint32_t>(value);
    } else if (name == "--now") {
      options.now = parseNumber<std::int64_t>(value);
    } else if (name == "--set") {
      const auto [key, text] = split(value, '=');
      // A key given twice keeps its last value.
      options.store[key] = text;
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    drive::Game game(parseOptions({argv + 1, argv + argc}));
    // `std::endl` flushes every answer, so a program at the other end of a pipe can wait for it
    // before it sends the next line. The loop ends with the input.
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::answer(game, line) << std::endl;
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
