/*
 * Sends both kinds of line through `write`, which looks up the one shared sink for each line, so a
 * new sink takes effect from the next line on.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink currentSink;

void write(LogLevel level, const std::string& line) {
  if (currentSink) {
    currentSink(level, line);
  } else if (level == LogLevel::Error) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace

void logError(const std::string& line) { write(LogLevel::Error, line); }

void logDebug(const std::string& line) { write(LogLevel::Debug, line); }

void setLogSink(LogSink sink) { currentSink = std::move(sink); }

}  // namespace engine
