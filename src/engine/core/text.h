#pragma once

#include <string>

namespace engine {

/// printf into a string: `format("body_rl_%d.png", look)`.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace engine
