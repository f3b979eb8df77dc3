/*
 * Gathers the engine's log lines in the fixture while a test runs, and empties its folder on
 * request.
 */
#include "tests/support/store_folder.h"

#include <filesystem>

#include "engine/core/log.h"

StoreFolder::StoreFolder() {
  engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
}

// The sink holds `this`, so it must not outlive the fixture.
StoreFolder::~StoreFolder() { engine::setLogSink({}); }

void StoreFolder::emptyFolder() const {
  std::filesystem::remove_all(folder.path());
  std::filesystem::create_directory(folder.path());
}
