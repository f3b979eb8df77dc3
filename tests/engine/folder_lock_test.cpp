// One launch at a time keeps a data folder: a second one on it plays from what is stored, saves nothing and
// says so, whether it runs in another process or in the same one.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/store.h"
#include "tests/support/store_folder.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

bool sendAll(int file, const void* bytes, std::size_t size) {
  return write(file, bytes, size) == static_cast<ssize_t>(size);
}

bool receiveAll(int file, void* bytes, std::size_t size) {
  auto* at = static_cast<char*>(bytes);
  while (size > 0) {
    const ssize_t count = read(file, at, size);
    if (count <= 0) return false;
    at += count;
    size -= count;
  }
  return true;
}

/// In a process just forked: closes what it has of the other children's pipes, which would keep them from
/// ending, and keeps `first` and `second`.
void keepOnly(int first, int second) {
  const int highest = std::max(first, second);
  for (int file = 3; file < highest; ++file) {
    if (file != first && file != second) close(file);
  }
  close_range(highest + 1, ~0U, 0);
}

/// A launch in a process of its own. It opens the store of a folder and saves as it is told, each time an
/// entry of its own, until it is ended or killed. It tells what it logged.
class Launch {
 public:
  explicit Launch(const std::string& folder) {
    int orders[2], answers[2];
    if (pipe(orders) != 0 || pipe(answers) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ == 0) {
      keepOnly(orders[0], answers[1]);
      serve(folder, orders[0], answers[1]);
      _exit(0);
    }
    close(orders[0]);
    close(answers[1]);
    orders_ = orders[1];
    answers_ = answers[0];
    takeAnswer();
  }
  ~Launch() { end(); }
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  /// Stores `key` and flushes: true when the flush says that it saved.
  bool save(const std::string& key) {
    const std::uint32_t size = key.size();
    if (!sendAll(orders_, &size, sizeof size) || !sendAll(orders_, key.data(), size)) return false;
    return takeAnswer();
  }
  /// Lets the launch end as it does when it is closed.
  void end() {
    if (child_ <= 0) return;
    close(orders_);
    waitpid(child_, nullptr, 0);
    close(answers_);
    child_ = 0;
  }
  void kill() {
    ::kill(child_, SIGKILL);
    end();
  }
  const std::vector<std::string>& log() const { return log_; }

 private:
  static void serve(const std::string& folder, int orders, int answers) {
    std::vector<std::string> log;
    setLogSink([&](LogLevel, const std::string& line) { log.push_back(line); });
    Store store(folder);
    const auto answer = [&](bool saved) {
      std::string lines;
      for (const std::string& line : std::exchange(log, {})) lines += line + '\n';
      const std::uint32_t size = lines.size();
      return sendAll(answers, &saved, sizeof saved) && sendAll(answers, &size, sizeof size) &&
             sendAll(answers, lines.data(), size);
    };
    answer(true);
    for (std::uint32_t size; receiveAll(orders, &size, sizeof size);) {
      std::string key(size, '\0');
      if (!receiveAll(orders, key.data(), size)) return;
      store.setText(key, "saved");
      if (!answer(store.flush())) return;
    }
  }

  bool takeAnswer() {
    bool saved = false;
    std::uint32_t size = 0;
    if (!receiveAll(answers_, &saved, sizeof saved) || !receiveAll(answers_, &size, sizeof size))
      return false;
    std::string lines(size, '\0');
    if (!receiveAll(answers_, lines.data(), size)) return false;
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
      log_.push_back(lines.substr(start, end - start));
    }
    return saved;
  }

  pid_t child_ = 0;
  int orders_ = -1;
  int answers_ = -1;
  std::vector<std::string> log_;
};

/// Takes a lock of the kind that belongs to a process, as a shell's own lock on the file does, in a process
/// that holds it until it ends.
class ProcessLock {
 public:
  explicit ProcessLock(const std::string& path) {
    int held[2];
    if (pipe(held) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ == 0) {
      keepOnly(held[1], held[1]);
      const int file = open(path.c_str(), O_RDWR | O_CREAT, 0644);
      struct flock whole {};
      whole.l_type = F_WRLCK;
      whole.l_whence = SEEK_SET;
      const bool taken = file >= 0 && fcntl(file, F_SETLK, &whole) == 0;
      if (!sendAll(held[1], &taken, sizeof taken)) _exit(1);
      for (;;) pause();
    }
    close(held[1]);
    bool taken = false;
    receiveAll(held[0], &taken, sizeof taken);
    close(held[0]);
    if (!taken) throw std::runtime_error("the process lock was not taken");
  }
  ~ProcessLock() {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  ProcessLock(const ProcessLock&) = delete;
  ProcessLock& operator=(const ProcessLock&) = delete;

 private:
  pid_t child_ = 0;
};

/// Every file of a folder, with what it holds, or how it stands when it is no plain file.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    contents[entry.path().filename()] = entry.is_regular_file() && !entry.is_symlink()
                                            ? readFile(entry.path()).value_or("unreadable")
                                            : "of type " + std::to_string(int(entry.symlink_status().type()));
  }
  return contents;
}

class HeldFolders : public StoreFolder {
 protected:
  // As the log names it.
  std::string folderName = folder.path().substr(0, folder.path().size() - 1);
  std::string lock = folder.path() + Store::kLockName;
};

TEST_F(HeldFolders, TwoLaunchesAtOnceLoseNothingThatEitherSavedWithoutAWord) {
  enum Act { kOpen, kSave, kEnd, kKill };
  struct Step {
    int launch;  // 0 starts first
    Act act;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
    bool secondSaves;
  } cases[] = {
      {"the first to start saves last",
       {{0, kOpen}, {1, kOpen}, {0, kSave}, {1, kSave}, {0, kSave}, {1, kEnd}, {0, kEnd}},
       false},
      {"the second to start saves last, after the first has ended",
       {{0, kOpen}, {1, kOpen}, {0, kSave}, {1, kSave}, {0, kEnd}, {1, kSave}, {1, kEnd}},
       false},
      {"the first is killed while the second plays",
       {{0, kOpen}, {0, kSave}, {1, kOpen}, {0, kKill}, {1, kSave}, {1, kEnd}},
       false},
      {"the second starts once the first has been killed",
       {{0, kOpen}, {0, kSave}, {0, kKill}, {1, kOpen}, {1, kSave}, {1, kEnd}},
       true},
      {"one after the other", {{0, kOpen}, {0, kSave}, {0, kEnd}, {1, kOpen}, {1, kSave}, {1, kEnd}}, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    emptyFolder();
    std::optional<Launch> launches[2];
    std::vector<std::string> logs[2];
    std::map<std::string, bool> saves;  // each entry, and whether its launch said that it was saved
    for (const auto& [launch, act] : row.steps) {
      auto& running = launches[launch];
      switch (act) {
        case kOpen: running.emplace(folder.path()); break;
        case kSave: {
          const std::string key =
              "Launch_" + std::to_string(launch) + "_save_" + std::to_string(saves.size());
          saves[key] = running->save(key);
          EXPECT_EQ(saves[key], launch == 0 || row.secondSaves) << key;
          break;
        }
        case kEnd:
        case kKill:
          act == kEnd ? running->end() : running->kill();
          logs[launch] = running->log();
          running.reset();
          break;
      }
    }

    const Store next = reopen();
    for (const auto& [key, saved] : saves) {
      EXPECT_EQ(next.text(key).has_value(), saved) << key;
    }
    EXPECT_THAT(logs[0], IsEmpty());
    if (row.secondSaves) {
      EXPECT_THAT(logs[1], IsEmpty());
    } else {
      EXPECT_THAT(logs[1], ElementsAre(AllOf(HasSubstr("The data folder " + folderName + " is in use"),
                                             HasSubstr("saves nothing"))));
    }
  }
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(HeldFolders, TwoStoresInOneProcessHoldTheFolderAsTwoProcessesDo) {
  {
    Store first = reopen();
    first.setInt("coins", 5);
    ASSERT_TRUE(first.flush());
    // What a second store must leave alone: the first's flush under way, and a copy that is damaged.
    ASSERT_TRUE(writeFileAtomically(folder.path() + "progress.txt.new-Abc123", ""));
    ASSERT_TRUE(writeFileAtomically(folder.path() + "progress.txt.spare", "checksum 0\n"));
    const auto before = contentsOf(folder.path());

    Store second = reopen();
    EXPECT_FALSE(first.heldElsewhere());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.getInt("coins"), 5);
    second.setInt("coins", 900);
    EXPECT_FALSE(second.flush());
    EXPECT_EQ(contentsOf(folder.path()), before);
    first.setInt("coins", 6);
    EXPECT_TRUE(first.flush());
    EXPECT_FALSE(second.flush());
    EXPECT_THAT(log,
                ElementsAre(HasSubstr("The data folder " + folderName + " is in use by another launch")));

    // A descriptor of the lock's file that closes, as a shell's own lock lets go, lets go of nothing here.
    close(open(lock.c_str(), O_RDONLY));
    Launch another(folder.path());
    EXPECT_FALSE(another.save("Elsewhere"));
  }
  log.clear();
  Store third = reopen();
  EXPECT_FALSE(third.heldElsewhere());
  EXPECT_EQ(third.getInt("coins"), 6);
  third.setInt("coins", 7);
  EXPECT_TRUE(third.flush());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(HeldFolders, ALockOfAnotherProcessOnTheFileHoldsTheFolder) {
  {
    const ProcessLock shell(lock);
    Store store = reopen();
    EXPECT_TRUE(store.heldElsewhere());
    store.setInt("coins", 5);
    EXPECT_FALSE(store.flush());
  }
  Store store = reopen();
  EXPECT_FALSE(store.heldElsewhere());
  EXPECT_EQ(store.text("coins"), std::nullopt);
}

TEST_F(HeldFolders, AnythingButAPlainFileAtTheLocksNameIsLeftAsItIsAndTheLaunchSavesAsUsual) {
  const drive::TemporaryFolder elsewhere;
  const std::string outside = elsewhere.path() + "notes.txt";
  const struct {
    const char* what;
    std::function<void()> make;
  } things[] = {
      {"a link to a file elsewhere",
       [&] {
         ASSERT_TRUE(writeFileAtomically(outside, "my own notes"));
         std::filesystem::create_symlink(outside, lock);
       }},
      {"a link that leads nowhere", [&] { std::filesystem::create_symlink(outside, lock); }},
      {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", lock); }},
      {"a folder", [&] { std::filesystem::create_directory(lock); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},  // opening it would wait for a writer
  };
  for (const auto& [what, make] : things) {
    SCOPED_TRACE(what);
    emptyFolder();
    std::filesystem::remove(outside);
    make();
    const auto outsideBefore = readFile(outside);
    const auto lockType = std::filesystem::symlink_status(lock).type();
    log.clear();
    {
      Store store = reopen();
      EXPECT_FALSE(store.heldElsewhere());
      store.setInt("coins", 7);
      EXPECT_TRUE(store.flush());
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("Could not lock the data folder " + folderName +
                                           " (progress.lock is not")));
    EXPECT_EQ(reopen().getInt("coins"), 7);
    EXPECT_EQ(readFile(outside), outsideBefore);
    EXPECT_EQ(std::filesystem::symlink_status(lock).type(), lockType);
  }
}

}  // namespace
