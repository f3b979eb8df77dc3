#include "engine/services/store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

class Stores : public testing::Test {
 protected:
  Stores() {
    setLogSink([this](LogLevel, const std::string& line) { log.push_back(line); });
  }
  ~Stores() override { setLogSink({}); }

  Store reopen() const { return Store(folder.path()); }
  void flushCoins(int coins) const {
    Store store = reopen();
    store.setInt("coins", coins);
    ASSERT_TRUE(store.flush());
  }

  drive::TemporaryFolder folder;
  std::string file = folder.path() + "progress.txt";
  std::vector<std::string> log;
};

TEST_F(Stores, KeepWhatWasFlushedAndNothingElse) {
  Store store = reopen();
  store.setText("a \"key\"\n", "a\\value\n");
  store.setDouble("time", 1800000000.25);
  store.setBool("bought", true);
  store.setText("huge", "99999999999999999999");
  store.flush();
  store.setInt("late", 1);

  const Store again = reopen();
  EXPECT_EQ(again.text("a \"key\"\n"), "a\\value\n");
  EXPECT_EQ(again.getDouble("time"), 1800000000.25);
  EXPECT_TRUE(again.getBool("bought"));
  EXPECT_EQ(again.getInt("huge", 7), 7);
  EXPECT_EQ(again.text("late"), std::nullopt);
  EXPECT_TRUE(log.empty());
}

TEST_F(Stores, KilledInTheMiddleOfFlushesReopenWithAnOldOrANewState) {
  int reached = 0;
  for (int round = 0; round < 40; ++round) {
    int flushed[2];
    ASSERT_EQ(pipe(flushed), 0);
    const pid_t child = fork();
    if (child == 0) {
      for (Store store = reopen();;) {
        const int next = store.getInt("first") + 1;
        store.setInt("first", next);
        store.setText("padding", std::string(20000, 'x'));
        store.setInt("second", next);
        if (!store.flush() || write(flushed[1], &next, sizeof next) < 0) _exit(1);
      }
    }
    close(flushed[1]);
    ASSERT_GT(read(flushed[0], &reached, sizeof reached), 0);
    usleep(137 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(flushed[0], &reached, sizeof reached) > 0) {
    }
    close(flushed[0]);

    const Store store = reopen();
    EXPECT_EQ(store.getInt("first"), store.getInt("second"));
    EXPECT_THAT(store.getInt("first"), testing::AnyOf(reached, reached + 1));
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(Stores, ADamagedFileIsSetAsideAndNothingIsLost) {
  flushCoins(120);
  const std::string good = *readFile(file);
  std::string garbled = good;
  garbled[good.find("120")] = '9';

  int count = 0;
  for (const std::string& damaged : {good.substr(0, good.size() - 3), garbled, std::string()}) {
    ASSERT_TRUE(writeFileAtomically(file, damaged));
    log.clear();
    EXPECT_EQ(reopen().getInt("coins"), 120);
    EXPECT_THAT(log, Contains(HasSubstr("is damaged")));
    EXPECT_EQ(readFile(file + ".damaged-" + std::to_string(++count)), damaged);
  }
}

TEST_F(Stores, AWriteThatFailsHalfWayIsLoggedAndKeepsTheOldFile) {
  flushCoins(120);
  Store store = reopen();
  store.setInt("coins", 130);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{10, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool flushed = store.flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(flushed);
  EXPECT_THAT(log, Contains(HasSubstr("Could not write")));
  EXPECT_EQ(reopen().getInt("coins"), 120);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(reopen().getInt("coins"), 130);
}

}  // namespace
