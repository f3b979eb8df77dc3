#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Something went wrong and the game goes on without it.
void logError(const std::string& line);
void logDebug(const std::string& line);

/// Redirects the log. With no sink, errors go to standard error and debug lines nowhere.
void setLogSink(LogSink sink);

}  // namespace engine
