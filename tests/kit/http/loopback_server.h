#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free port of 127.0.0.1 that gives scripted answers, each connection on a thread of
/// its own. A path without an answer gets a 404 page.
class LoopbackServer {
 public:
  /// What happens once half of the body is sent. A trickle is a byte a millisecond until released.
  enum class Halfway { GoOn, WaitForRelease, Trickle, HangUp };

  struct Answer {
    int status = 200;
    std::string body = {};
    std::string location = {};
    Halfway halfway = Halfway::GoOn;
    bool silent = false;  // says nothing at all until released
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Scripts the answer to a path and returns its URL.
  std::string serve(const std::string& path, Answer answer);
  std::string url(const std::string& path) const;

  /// Lets the answers that wait halfway, now or later, run to their end.
  void release();

  /// The requests so far, each as "GET /path" or "POST /path body".
  std::vector<std::string> requests() const;

 private:
  void acceptConnections();
  void handle(int connection);
  void waitForRelease();
  bool isReleased() const;
  Answer answerTo(const std::string& request);

  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable releasedChanged_;
  bool released_ = false;
  std::map<std::string, Answer> answers_;
  std::vector<std::string> requests_;
  std::thread acceptor_;
};
