/*
 * Gives network tests a stage to step, a temporary download folder and a scripted server.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/services/files.h"
#include "kit/support/http_request.h"
#include "tests/kit/http/loopback_server.h"
#include "tests/support/test_game.h"

/// A bare engine and a server. Transfers take real time, so waiting for them sleeps between steps.
class NetworkTest : public testing::Test {
 protected:
  using Halfway = LoopbackServer::Halfway;

  // The low speed time is shared by all requests, so a test's change would otherwise leak into the
  // next test.
  ~NetworkTest() override { PZSupports::PZHttpRequest::setLowSpeedTime(usualLowSpeedTime_); }

  [[nodiscard]] bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // The condition is checked before the first step. Each step lets the engine deliver what
    // workers have finished; after 30 seconds the wait gives up with false.
    for (const auto deadline = steady_clock::now() + 30s; !condition(); stage_.step()) {
      if (steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  [[nodiscard]] bool serverGets(std::size_t requests) {
    return eventually([&] { return server_.requests().size() == requests; });
  }

  std::string savePath() const { return downloads_.path() + "file"; }

  auto filesBesideSavePath() const {
    // Counts whatever is in the folder, the file at savePath itself included.
    return std::ranges::distance(std::filesystem::directory_iterator(downloads_.path()));
  }

  const unsigned usualLowSpeedTime_ = PZSupports::PZHttpRequest::getLowSpeedTime();
  drive::Stage stage_;
  drive::TemporaryFolder downloads_;
  LoopbackServer server_;
};
