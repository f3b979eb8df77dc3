#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <string>
#include <vector>

/// Copies of the running test, each in a process of its own, for what shows only when many processes do it at
/// once. A copy finds MARKER in its environment, and its folder for temporary files in FOLDER, which also
/// holds its log (standard output and error). It says it is ready with `readyAndWait`, which returns once
/// `cleanEnds` lets every copy go on at the same moment.
class TestCopies {
 public:
  TestCopies(std::string folder, std::string marker);
  TestCopies(const TestCopies&) = delete;
  TestCopies& operator=(const TestCopies&) = delete;
  /// Kills whatever copy is left.
  ~TestCopies();

  [[nodiscard]] bool start();
  /// Whether every copy said it was ready within a minute; false as soon as one ends before that.
  [[nodiscard]] bool allReady();
  /// Lets every copy go on, and answers how many exited with status 0 within half a minute. The rest are
  /// killed.
  int cleanEnds();
  /// How many were ready, and what went wrong with the first few copies that did not end cleanly, their logs
  /// included.
  std::string faults() const;

  /// In a copy: says it is ready, and waits for the word.
  static void readyAndWait();

 private:
  struct Copy {
    pid_t pid = 0;
    std::string log;
    int status = -1;  // as waitpid gives it, once ended
    bool ended = false;
    bool killed = false;

    bool endedCleanly() const { return ended && !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
  };

  void reap(Copy& copy, bool wait);

  std::string folder_;
  std::string marker_;
  int readyPipe_[2] = {-1, -1};
  int goPipe_[2] = {-1, -1};
  std::vector<Copy> copies_;
  std::size_t readyCopies_ = 0;
};
