/*
 * Starts further processes of the running test and lets them go on at one moment. Two pipes join
 * them to the parent: each copy writes a byte into the ready pipe and then blocks on the go pipe,
 * which the parent releases by closing its end. The calls belong in the order start, allReady,
 * cleanEnds; faults then describes what went wrong. The destructor kills and reaps copies that are
 * left over.
 */
#include "tests/kit/http/test_copies.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include "engine/services/files.h"

extern char** environ;

namespace {

// Where a copy finds its two ends of the pipes.
constexpr int kReadyDescriptor = 3;
constexpr int kGoDescriptor = 4;
constexpr std::size_t kFaultsShown = 3;

using Clock = std::chrono::steady_clock;

/// A pipe whose ends are clear of the descriptors that a copy's ends are moved to, and closed in every copy.
void openPipe(int (&ends)[2]) {
  int made[2];
  if (pipe(made) != 0) return;
  for (int end = 0; end < 2; ++end) {
    // Takes the lowest free descriptor from 5 up, so that moving the ends to 3 and 4 in a copy
    // cannot overwrite one of them. Close-on-exec keeps the parent's ends out of the copies.
    ends[end] = fcntl(made[end], F_DUPFD_CLOEXEC, kGoDescriptor + 1);
    close(made[end]);
  }
}

void closeEnd(int& end) {
  if (end >= 0) close(end);
  end = -1;
}

std::string describe(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("was killed by ") + strsignal(WTERMSIG(status));
  return "ended oddly";
}

}  // namespace

TestCopies::TestCopies(std::string folder, std::string marker)
    : folder_(std::move(folder)), marker_(std::move(marker)) {
  openPipe(readyPipe_);
  openPipe(goPipe_);
}

TestCopies::~TestCopies() {
  for (Copy& copy : copies_) {
    if (copy.ended) continue;
    kill(copy.pid, SIGKILL);
    // Waits for the killed process, so that no zombie stays behind.
    reap(copy, true);
  }
  for (int* end : {&readyPipe_[0], &readyPipe_[1], &goPipe_[0], &goPipe_[1]}) closeEnd(*end);
}

bool TestCopies::start() {
  if (readyPipe_[1] < 0 || goPipe_[0] < 0) return false;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
  // The same executable again, limited by the filter to the test that is running now.
  const char* const arguments[] = {"/proc/self/exe", filter.c_str(), nullptr};

  std::vector<std::string> variables = {marker_ + "=1", "TMPDIR=" + folder_};
  for (char** variable = environ; *variable; ++variable) {
    // The inherited TMPDIR is left out, since a second entry would make it unclear which one the
    // copy sees.
    if (std::strncmp(*variable, "TMPDIR=", 7) != 0) variables.emplace_back(*variable);
  }
  std::vector<char*> environment;
  // These pointers lead into the strings of variables, which must not change or go away before the
  // spawn.
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  Copy copy{.log = folder_ + "copy-" + std::to_string(copies_.size()) + ".log"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, copy.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // The duplicates made by dup2 are not close-on-exec, so these two ends stay open in the copy.
  posix_spawn_file_actions_adddup2(&actions, readyPipe_[1], kReadyDescriptor);
  posix_spawn_file_actions_adddup2(&actions, goPipe_[0], kGoDescriptor);
  const int failed = posix_spawn(&copy.pid, arguments[0], &actions, nullptr,
                                 const_cast<char* const*>(arguments), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns an error number instead of setting errno. A copy that did not start is not
  // added to the list.
  if (failed != 0) return false;
  copies_.push_back(std::move(copy));
  return true;
}

bool TestCopies::allReady() {
  const auto deadline = Clock::now() + std::chrono::minutes(1);
  while (readyCopies_ < copies_.size()) {
    if (Clock::now() > deadline) return false;
    // The poll waits for at most 100 ms, so the loop also gets to look at the deadline and at
    // copies that ended.
    pollfd said{.fd = readyPipe_[0], .events = POLLIN, .revents = 0};
    char words[64];
    if (poll(&said, 1, 100) > 0) {
      const ssize_t count = read(readyPipe_[0], words, sizeof words);
      // Each copy sends a single byte, so the bytes read are the number of copies that became
      // ready, perhaps several at once.
      if (count > 0) readyCopies_ += static_cast<std::size_t>(count);
    }
    for (Copy& copy : copies_) {
      reap(copy, false);
      // No copy may end before the go, so waiting for the others would be pointless.
      if (copy.ended) return false;
    }
  }
  return true;
}

int TestCopies::cleanEnds() {
  // The copies hold no writing end, so closing this one gives all of them end of file at the same
  // moment.
  closeEnd(goPipe_[1]);
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  for (bool waiting = true; waiting; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    waiting = false;
    for (Copy& copy : copies_) {
      reap(copy, false);
      // Before the deadline a running copy merely keeps the loop going. After it, the copy is
      // killed, marked as such and reaped, so it cannot pass for a clean end.
      if (copy.ended || Clock::now() <= deadline) {
        waiting = waiting || !copy.ended;
        continue;
      }
      copy.killed = kill(copy.pid, SIGKILL) == 0;
      reap(copy, true);
    }
  }
  return static_cast<int>(std::ranges::count_if(copies_, &Copy::endedCleanly));
}

std::string TestCopies::faults() const {
  std::ostringstream faults;
  faults << readyCopies_ << " of " << copies_.size() << " copies were ready\n";
  std::size_t shown = 0;
  for (std::size_t index = 0; index < copies_.size() && shown < kFaultsShown; ++index) {
    const Copy& copy = copies_[index];
    // Copies that are still running are passed over, as they have no status to describe yet.
    if (!copy.ended || copy.endedCleanly()) continue;
    ++shown;
    faults << "copy " << index << ' ' << (copy.killed ? "did not end and was killed" : describe(copy.status))
           << "; its log:\n"
           << engine::readFile(copy.log).value_or("(none)") << '\n';
  }
  return faults.str();
}

void TestCopies::reap(Copy& copy, bool wait) {
  if (copy.ended) return;
  // With WNOHANG, waitpid returns 0 while the process runs, so ended stays false and the copy can
  // be asked again.
  copy.ended = waitpid(copy.pid, &copy.status, wait ? 0 : WNOHANG) == copy.pid;
}

void TestCopies::readyAndWait() {
  char word = 0;
  // No byte comes back: the read returns when the parent closes its end, or when the parent itself
  // is gone. If the ready byte cannot be written, there is no wait.
  if (write(kReadyDescriptor, "!", 1) == 1) static_cast<void>(read(kGoDescriptor, &word, 1));
}
