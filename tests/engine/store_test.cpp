/*
 * Checks that a store keeps what it flushed through kills, failed writes, damaged files and copies
 * that disagree. A store writes two copies, progress.txt and a spare beside it, and chooses
 * between them when it opens. Most tests prepare these files in an emptied folder, open a store as
 * a launch would, and compare its values, the captured log and the files left behind. They then
 * save and reopen, because a choice that reads well may still lose data at the next flush. A store
 * must be closed before another one on its folder can save, which is why many stand in a block of
 * their own.
 */
#include "engine/services/store.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "tests/support/store_folder.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// Ways for a file to fail that stop root as well: a link to itself cannot be opened, and every read of the
// reading process's own memory from address 0 fails with EIO.
enum class Fault { kNone, kAbsent, kDamaged, kOpenFails, kReadFails };
// Indexed by the value of Fault, so a new fault needs its name at the same place here.
constexpr const char* kFaultNames[] = {"none", "absent", "damaged", "cannot be opened", "cannot be read"};

// Tells the faults behind which good data may still stand. What is absent or damaged may be
// replaced; what cannot be read may not.
bool isUnreadable(Fault fault) { return fault == Fault::kOpenFails || fault == Fault::kReadFails; }

/// Puts the fault where the file was, and keeps the file beside it for `mend`.
void inflict(const std::string& path, Fault fault) {
  // Returns before the rename: a sound file stays in place and has no held twin, so `mend` must
  // not be called for it.
  if (fault == Fault::kNone) return;
  // The move alone makes the file absent, and it clears the path for the links below, which could
  // not be created over an existing file.
  std::filesystem::rename(path, path + ".held");
  if (fault == Fault::kDamaged) {
    ASSERT_TRUE(writeFileAtomically(path, "checksum 0\n"));
  }
  if (fault == Fault::kOpenFails) std::filesystem::create_symlink(path, path);
  if (fault == Fault::kReadFails) std::filesystem::create_symlink("/proc/self/mem", path);
}

/// Makes a file that could not be read readable again.
void mend(const std::string& path) {
  // Removes the link itself and not what it leads to. The held file must exist, so this goes only
  // with a fault that was inflicted before.
  std::filesystem::remove(path);
  std::filesystem::rename(path + ".held", path);
}

// Gives the tests a folder with the paths of both copies, and ways to bring those copies into a
// given state before a launch.
class Stores : public StoreFolder {
 protected:
  /// An empty folder but for a store that holds `coins`, with a fault in each copy.
  void startWith(int coins, Fault mainFault, Fault spareFault) const {
    emptyFolder();
    // One flush writes both copies alike, so whichever of them is left sound holds the same coins.
    flushCoins(coins);
    inflict(file, mainFault);
    inflict(spare, spareFault);
  }
  /// A launch in an empty folder but for the two copies given.
  Store launchWith(const std::string& mainBytes, const std::string& spareBytes) {
    emptyFolder();
    EXPECT_TRUE(writeFileAtomically(file, mainBytes));
    EXPECT_TRUE(writeFileAtomically(spare, spareBytes));
    // The log is emptied just before the store opens, so it holds only what this launch says about
    // the two files.
    log.clear();
    return reopen();
  }
  void flushCoins(int coins) const {
    // The store closes at the end of this method and lets go of the folder, so the next one may
    // save.
    Store store = reopen();
    store.setInt("coins", coins);
    ASSERT_TRUE(store.flush());
  }
  /// The main file of a store of another folder that holds `value` at `key`, after `flushes` flushes.
  static std::string fileOfAnotherStore(const std::string& key, int value, int flushes = 1) {
    // The folder goes away on return, after the store in it, and only the bytes of the file
    // remain. Each flush raises the number in them, even when no value has changed.
    const drive::TemporaryFolder other;
    Store store(other.path());
    store.setInt(key, value);
    for (int flush = 0; flush < flushes; ++flush) EXPECT_TRUE(store.flush());
    return readFile(other.path() + "progress.txt").value_or("");
  }

  std::string file = folder.path() + "progress.txt";
  // Built from `file`, so it has to be declared after it.
  std::string spare = file + ".spare";
};

std::string faultsNamed(Fault main, Fault spare) {
  return std::string("main ") + kFaultNames[int(main)] + ", spare " + kFaultNames[int(spare)];
}

// What the store wrote before it numbered its flushes, and then before it named its stores.
constexpr std::string_view kUnnumberedFile = "checksum 3969dd7d\n\"My_Coins\" \"77\"\n\"My_Level\" \"4\"\n";
// This one has a number but no name of its store. The checksum belongs to exactly these bytes; a
// change to an entry alone would make it a damaged file.
constexpr std::string_view kUnnamedFile =
    "checksum 543f29a3\n\"Store_Generation\" \"2\"\n\"My_Coins\" \"99\"\n\"My_Level\" \"4\"\n";

TEST_F(Stores, KeepWhatWasFlushedAndNothingElse) {
  {
    Store store = reopen();
    store.setText("a \"key\"\n", "a\\value\n");
    // More digits than a default print of a double keeps, so a short form would lose the quarter.
    store.setDouble("time", 1800000000.25);
    store.setBool("bought", true);
    // Twenty digits do not fit into 64 bits. The text is kept as it is, while reading it as a
    // number gives the fallback, 7.
    store.setText("huge", "99999999999999999999");
    store.flush();
    // Set after the flush and never flushed: closing the store does not save it.
    store.setInt("late", 1);
  }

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
  // Each round kills the child 137 microseconds later than the one before, up to about 5.3
  // milliseconds, to meet different moments of a flush.
  for (int round = 0; round < 40; ++round) {
    int flushed[2];
    ASSERT_EQ(pipe(flushed), 0);
    const pid_t child = fork();
    if (child == 0) {
      for (Store store = reopen();;) {
        const int next = store.getInt("first") + 1;
        // The two counters are set on either side of 20000 bytes of padding, so a file written in
        // part would show them apart.
        store.setInt("first", next);
        store.setText("padding", std::string(20000, 'x'));
        store.setInt("second", next);
        // The number is sent only after its flush has succeeded, so whatever the parent has read
        // must be in the store. Leaving by _exit skips the cleanup that belongs to the parent.
        if (!store.flush() || write(flushed[1], &next, sizeof next) < 0) _exit(1);
      }
    }
    // Without this the parent would hold a writing end itself, and the loop that drains the pipe
    // would never see its end.
    close(flushed[1]);
    ASSERT_GT(read(flushed[0], &reached, sizeof reached), 0);
    usleep(137 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Reads on to the last number that the child sent before it died.
    while (read(flushed[0], &reached, sizeof reached) > 0) {
    }
    close(flushed[0]);

    const Store store = reopen();
    EXPECT_EQ(store.getInt("first"), store.getInt("second"));
    // One more than the last number is right too: the child may have died after a flush and before
    // it could tell of it.
    EXPECT_THAT(store.getInt("first"), testing::AnyOf(reached, reached + 1));
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(Stores, ADamagedFileIsSetAsideAndNothingIsLost) {
  flushCoins(120);
  const std::string good = *readFile(file);
  std::string garbled = good;
  // Of the three damaged forms, one is cut short, one has a single character changed and one is
  // empty. The spare gives the 120 each time.
  garbled[good.find("120")] = '9';

  int count = 0;
  for (const std::string& damaged : {good.substr(0, good.size() - 3), garbled, std::string()}) {
    ASSERT_TRUE(writeFileAtomically(file, damaged));
    log.clear();
    EXPECT_EQ(reopen().getInt("coins"), 120);
    EXPECT_THAT(log, Contains(HasSubstr("is damaged")));
    // The number rises with each file set aside, so an earlier one is not overwritten.
    EXPECT_EQ(readFile(file + ".damaged-" + std::to_string(++count)), damaged);
  }
}

TEST_F(Stores, AWriteThatFailsHalfWayIsLoggedAndKeepsTheOldFile) {
  flushCoins(120);
  Store store = reopen();
  store.setInt("coins", 130);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may grow to 10 bytes only, so a write starts and then fails. Just the soft limit is
  // lowered, as a process without privileges could not raise the hard one again.
  const rlimit fullDisk{10, usual.rlim_max};
  // Going over the limit also raises a signal that would end the test process. It has to be
  // ignored before the limit is set.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool flushed = store.flush();
  // Lifted before any expectation runs, since the limit holds for every file that this process
  // writes.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(flushed);
  EXPECT_THAT(log, Contains(HasSubstr("Could not write")));
  EXPECT_EQ(reopen().getInt("coins"), 120);
  // The failed flush has not dropped the change: the same store saves it at the second attempt
  // without setting it again.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(reopen().getInt("coins"), 130);
}

TEST_F(Stores, AFileThatCannotBeReadIsNeverSetAsideWrittenOverOrHiddenByAFreshOne) {
  using enum Fault;
  // With the spare sound, play goes on from it and the 999 saved there is the newer afterwards.
  // With only the main copy unreadable and no spare, play starts from 0 and saves, but the 120
  // comes back. With an unreadable spare and nothing to play from, saving is refused, as a fresh
  // main copy would hide the spare.
  const struct {
    Fault main, spare;
    int coins;  // while the fault lasts
    bool saves;
    int afterwards;  // once the file can be read again
  } cases[] = {
      {kReadFails, kReadFails, 0, false, 120}, {kOpenFails, kOpenFails, 0, false, 120},
      {kReadFails, kNone, 120, true, 999},     {kOpenFails, kAbsent, 0, true, 120},
      {kAbsent, kReadFails, 0, false, 120},    {kDamaged, kOpenFails, 0, false, 120},
  };
  for (const auto& [mainFault, spareFault, coins, saves, afterwards] : cases) {
    SCOPED_TRACE(faultsNamed(mainFault, spareFault));
    startWith(120, mainFault, spareFault);
    log.clear();

    Store store = reopen();
    EXPECT_EQ(store.getInt("coins"), coins);
    store.setInt("coins", 999);
    EXPECT_EQ(store.flush(), saves);
    EXPECT_THAT(log, Contains(HasSubstr("Could not read the store")));
    for (const auto& [path, fault] : {std::pair(file, mainFault), std::pair(spare, spareFault)}) {
      // An absent or damaged copy may be replaced, so only the unreadable ones are checked and
      // mended.
      if (!isUnreadable(fault)) continue;
      EXPECT_TRUE(std::filesystem::is_symlink(path)) << path << " was replaced";
      EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1")) << path << " was set aside";
      mend(path);
    }
    EXPECT_EQ(reopen().getInt("coins"), afterwards);
  }
}

TEST_F(Stores, ALaunchAfterAPassingFaultTakesTheCopyThatWasSavedMeanwhile) {
  using enum Fault;
  const std::pair<Fault, Fault> cases[] = {
      {kReadFails, kNone}, {kOpenFails, kNone}, {kNone, kReadFails}, {kNone, kOpenFails}};
  for (const auto& [mainFault, spareFault] : cases) {
    SCOPED_TRACE(faultsNamed(mainFault, spareFault));
    // Both copies start with 77 at generation 1. The flush during the fault brings the readable
    // one to 99 at generation 2, and the other stays behind.
    startWith(77, mainFault, spareFault);
    {
      Store whileItLasts = reopen();
      EXPECT_EQ(whileItLasts.getInt("coins"), 77);
      whileItLasts.setInt("coins", 99);
      EXPECT_TRUE(whileItLasts.flush());
    }
    const std::string& faulty = mainFault != kNone ? file : spare;
    EXPECT_TRUE(std::filesystem::is_symlink(faulty)) << "the file that could not be read was written over";
    mend(faulty);
    log.clear();

    // Two launches, because the first has to choose between unequal copies and the second shows
    // that its flush made them equal again: they read 99 and then 100.
    for (int launch = 0; launch < 2; ++launch) {
      Store store = reopen();
      EXPECT_EQ(store.getInt("coins"), 99 + launch) << "launch " << launch;
      store.setInt("coins", 100 + launch);
      EXPECT_TRUE(store.flush());
      EXPECT_EQ(readFile(file), readFile(spare)) << "both copies are written again";
    }
    const auto tookTheSpare =
        Contains(AllOf(HasSubstr("newer"), HasSubstr("generation 2"), HasSubstr("generation 1")));
    // Only a stale main copy is worth a message. A main copy that is ahead of its spare is played
    // without one.
    if (mainFault != kNone) {
      EXPECT_THAT(log, tookTheSpare);
    } else {
      EXPECT_THAT(log, Not(tookTheSpare));
    }
  }
}

TEST_F(Stores, AnUnnumberedCopyIsTheOlderAndADamagedOneIsSetAsideBesideAGoodOne) {
  const std::string numbered = fileOfAnotherStore("My_Coins", 99);
  const std::string unnumbered(kUnnumberedFile), unnamed(kUnnamedFile), damaged = "checksum 0\n";
  // Rows refer to the strings above instead of copying them, which the comparison of addresses
  // further down relies on.
  const struct {
    const std::string &main, &spare;
    int coins;
  } cases[] = {
      {unnumbered, unnumbered, 77}, {unnumbered, unnamed, 99}, {unnamed, unnumbered, 99},
      {numbered, damaged, 99},      {damaged, numbered, 99},
  };
  for (const auto& [mainBytes, spareBytes, coins] : cases) {
    SCOPED_TRACE(testing::Message() << "main " << mainBytes << ", spare " << spareBytes);
    Store store = launchWith(mainBytes, spareBytes);
    EXPECT_EQ(store.getInt("My_Coins"), coins);
    for (const auto& [path, bytes] : {std::pair(file, &mainBytes), std::pair(spare, &spareBytes)}) {
      // Compares addresses, not contents: it asks whether this row put the damaged string in this
      // place.
      if (bytes != &damaged) continue;
      EXPECT_THAT(log, Contains(HasSubstr(path + " is damaged")));
      EXPECT_EQ(readFile(path + ".damaged-1"), damaged);
    }
    store.setInt("My_Coins", coins + 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(readFile(file), readFile(spare));
    EXPECT_EQ(reopen().getInt("My_Coins"), coins + 1);
  }

  // What is saved from nothing beside a copy that cannot be read never outranks that copy.
  emptyFolder();
  ASSERT_TRUE(writeFileAtomically(file, unnumbered));
  inflict(file, Fault::kReadFails);
  // Plays from nothing and saves 5 into the spare. Once the main copy can be read, its 77 wins
  // although it has no number at all.
  Store fromNothing = reopen();
  fromNothing.setInt("My_Coins", 5);
  EXPECT_TRUE(fromNothing.flush());
  mend(file);
  EXPECT_EQ(reopen().getInt("My_Coins"), 77);
}

TEST_F(Stores, AMainCopyPutInPlaceIsPlayedUnlessAFaultLeftItBehindAndTheSpareIsKept) {
  // The store closes when this returns, so each call is a session of its own with the given number
  // of flushes.
  const auto flushes = [](const std::string& at, int coins, int count) {
    Store store(at);
    store.setInt("My_Coins", coins);
    for (int flush = 0; flush < count; ++flush) EXPECT_TRUE(store.flush());
  };
  // This folder's store has had six flushes, with both copies written each time; a copy of its main file was
  // kept after three. Then one session could not read that file, and wrote the spare alone.
  flushes(folder.path(), 3, 3);
  // This backup holds 3 coins after three flushes. Three more bring both copies to 5, and the
  // session during the fault brings the spare alone to 7.
  const std::string ownBackup = *readFile(file);
  flushes(folder.path(), 5, 3);
  const std::string leftBehind = *readFile(file), together = *readFile(spare);
  inflict(file, Fault::kReadFails);
  flushes(folder.path(), 7, 1);
  mend(file);
  const std::string alone = *readFile(spare);

  // A higher number does not decide by itself. The spare is played only in the last row, where the
  // main copy is the very state from which the spare went on alone. In the other rows somebody put
  // the main copy there, so it is played.
  const struct {
    const char* what;
    std::string main;
    const std::string& spare;
    int coins;
    bool spareKept;  // rather than played
  } cases[] = {
      {"another store's, numbered lower", fileOfAnotherStore("My_Coins", 900, 3), together, 900, true},
      {"another store's, new", fileOfAnotherStore("My_Coins", 900, 1), together, 900, true},
      {"another store's, numbered higher", fileOfAnotherStore("My_Coins", 900, 9), together, 900, true},
      {"an unnumbered one of an older build", std::string(kUnnumberedFile), together, 77, true},
      {"a numbered one of an older build", std::string(kUnnamedFile), together, 99, true},
      {"this store's own, three flushes back", ownBackup, together, 3, true},
      {"this store's own, put back after a spare written alone", ownBackup, alone, 3, true},
      {"this store's own, left behind by the spare written alone", leftBehind, alone, 7, false},
  };
  const std::string aside = spare + ".not-played-1";
  for (const auto& [what, mainBytes, spareBytes, coins, spareKept] : cases) {
    SCOPED_TRACE(what);
    Store store = launchWith(mainBytes, spareBytes);
    EXPECT_EQ(store.getInt("My_Coins"), coins);
    // Reading a file that does not exist gives no value, so this also checks that nothing is set
    // aside when the spare is played.
    EXPECT_EQ(readFile(aside), spareKept ? std::optional(spareBytes) : std::nullopt);
    EXPECT_THAT(log, Contains(HasSubstr(spareKept ? "kept as " + aside : "newer than")));
    // The flush writes over the spare, so from here on the file set aside is the only one that
    // holds its former contents.
    store.setInt("My_Coins", coins + 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(readFile(file), readFile(spare));
    EXPECT_EQ(reopen().getInt("My_Coins"), coins + 1);
    EXPECT_EQ(readFile(aside), spareKept ? std::optional(spareBytes) : std::nullopt)
        << "and is left as it was";
  }
}

TEST_F(Stores, WhatIsPlayedFromNothingBesideACopyThatCannotBeReadNeverTakesItsPlace) {
  const struct {
    const char* what;
    std::string_view main;  // none: this build's, with 900 coins and a damaged spare
    bool removed;           // rather than read again
    int coins;              // afterwards
  } cases[] = {
      {"this build's", {}, false, 900},
      {"a numbered one of an older build", kUnnamedFile, false, 99},
      {"an unnumbered one", kUnnumberedFile, false, 77},
      {"this build's, removed", {}, true, 12},
      {"an unnumbered one, removed", kUnnumberedFile, true, 12},
  };
  const std::string aside = spare + ".not-played-1";
  // Each row makes the main copy unreadable, plays nine launches into the spare, and then brings
  // the main copy back or removes it for good.
  for (const auto& [what, mainBytes, removed, coins] : cases) {
    SCOPED_TRACE(what);
    emptyFolder();
    if (mainBytes.empty()) {
      Store store = reopen();
      store.setInt("My_Coins", 900);
      for (int flush = 0; flush < 3; ++flush) ASSERT_TRUE(store.flush());
      inflict(spare, Fault::kDamaged);
    } else {
      ASSERT_TRUE(writeFileAtomically(file, mainBytes));
    }
    inflict(file, Fault::kReadFails);
    // Nine launches that earn from nothing to 12 coins.
    for (int launch = 0; launch < 9; ++launch) {
      Store standIn = reopen();
      // The first launch finds nothing and saves 4, the second finds 1 + 3 = 4 and saves 5, and so
      // on until the ninth saves 12.
      EXPECT_EQ(standIn.getInt("My_Coins"), launch == 0 ? 0 : launch + 3) << "launch " << launch;
      standIn.setInt("My_Coins", launch + 4);
      EXPECT_TRUE(standIn.flush());
    }
    if (removed) {
      std::filesystem::remove(file);
      std::filesystem::remove(file + ".held");
    } else {
      mend(file);
    }
    log.clear();

    Store store = reopen();
    EXPECT_EQ(store.getInt("My_Coins"), coins);
    if (removed) {
      EXPECT_FALSE(std::filesystem::exists(aside));
    } else {
      EXPECT_THAT(log, Contains(HasSubstr("kept as " + aside)));
      const drive::TemporaryFolder other;
      // Takes the error of a copy that is missing, so the expectation below fails in the usual way
      // instead of an exception ending the test.
      std::error_code absent;
      std::filesystem::copy_file(aside, other.path() + "progress.txt", absent);
      EXPECT_EQ(Store(other.path()).getInt("My_Coins"), 12) << "the stand-in is kept whole";
    }
    store.setInt("My_Coins", coins + 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(readFile(file), readFile(spare));
    EXPECT_EQ(reopen().getInt("My_Coins"), coins + 1);
  }
}

// Two copies of an older build that went on apart, each for a launch of its own, and two alike.
constexpr std::string_view kOlderMain =
    "checksum 7f8ec9a3\n\"Store_Generation\" \"2\"\n\"Launch_1\" \"1\"\n\"Launch_2\" \"2\"\n";
// Both copies carry the number 2, so the number cannot order them. Each has an entry that the
// other lacks, so neither may be dropped.
constexpr std::string_view kOlderSpare =
    "checksum 918236f3\n\"Store_Generation\" \"2\"\n\"Launch_1\" \"1\"\n\"Launch_3\" \"3\"\n";

TEST_F(Stores, EveryLaunchIsPlayedOrKeptWhenTheCopiesWentOnApart) {
  // A launch earns an entry of its own and saves; some meet a fault, some happen on another computer.
  enum Step {
    kBoth,             // both copies read and are written
    kMainUnreadable,   // for this launch alone
    kSpareUnreadable,  // for this launch alone
    kOnlyMain,         // killed between the two copies' writes
    kAway,             // a launch on the other computer
    kCopyFolderAway,   // the whole folder, to the other computer
    kCopyMainBack,     // its progress.txt, into this folder
    kBackUp,           // progress.txt
    kPutBack,          // the backup, as progress.txt
  };
  // Launch n stores the entry n, so the lists read as histories. In the first row launch 2 reaches
  // only the main copy, with 1 and 2, and launch 3 only the spare, with 1 and 3. The main copy is
  // played and the spare set aside, or launch 3 would be lost.
  const struct {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> played;  // by the launch after them
    bool setAside;            // rather than both copies alone
    std::string_view olderMain = {}, olderSpare = {};
    int olderLaunches = 0;  // that the older copies hold
  } cases[] = {
      {"the spare could not be read, then the main",
       {kBoth, kSpareUnreadable, kMainUnreadable},
       {1, 2},
       true},
      {"the spare once, then the main twice",
       {kBoth, kSpareUnreadable, kMainUnreadable, kMainUnreadable},
       {1, 2},
       true},
      {"the main could not be read, then the spare",
       {kBoth, kMainUnreadable, kSpareUnreadable},
       {1, 3},
       true},
      {"a flush reached only the main file, then the main could not be read",
       {kBoth, kOnlyMain, kMainUnreadable},
       {1, 2},
       true},
      {"moved back from a computer that played more",
       {kBoth, kBoth, kCopyFolderAway, kAway, kAway, kAway, kBoth, kCopyMainBack},
       {1, 2, 3, 4, 5},
       true},
      {"moved back from a computer that played less",
       {kBoth, kBoth, kCopyFolderAway, kAway, kBoth, kBoth, kBoth, kCopyMainBack},
       {1, 2, 3},
       true},
      {"a backup put back beside a spare that could not be read",
       {kBoth, kBackUp, kBoth, kBoth, kPutBack, kSpareUnreadable, kSpareUnreadable},
       {1, 4, 5},
       true},
      {"two copies of an older build that went on apart", {}, {1, 2}, true, kOlderMain, kOlderSpare, 3},
      {"two copies of an older build alike", {}, {1, 2}, false, kOlderMain, kOlderMain, 2},
      {"the spare could not be read for longer than a file remembers",
       [] {
         // One launch writes both copies and sixty more write the main one alone. The spare holds
         // just the first entry, an earlier state of the main copy, but the main copy no longer
         // remembers that far back, so the spare is kept.
         std::vector<Step> steps(61, kSpareUnreadable);
         steps[0] = kBoth;
         return steps;
       }(),
       [] {
         std::vector<int> all(61);
         std::iota(all.begin(), all.end(), 1);
         return all;
       }(),
       true},
      // The ordinary faults leave one copy an earlier state of the other.
      {"a flush reached only the main file", {kBoth, kOnlyMain}, {1, 2}, false},
      {"the main could not be read", {kBoth, kMainUnreadable, kMainUnreadable}, {1, 2, 3}, false},
      {"the spare could not be read", {kBoth, kSpareUnreadable, kSpareUnreadable}, {1, 2, 3}, false},
  };
  const auto launchName = [](int launch) { return "Launch_" + std::to_string(launch); };
  // Asks for every number up to `launches`, so the result is in rising order and can be compared
  // with `played` directly.
  const auto entriesOf = [&](const Store& store, int launches) {
    std::vector<int> held;
    for (int launch = 1; launch <= launches; ++launch) {
      if (store.text(launchName(launch))) held.push_back(launch);
    }
    return held;
  };
  const drive::TemporaryFolder away;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    emptyFolder();
    if (!row.olderMain.empty()) {
      ASSERT_TRUE(writeFileAtomically(file, row.olderMain));
      ASSERT_TRUE(writeFileAtomically(spare, row.olderSpare));
    }
    // Starts after the entries that the given copies already hold, so that no launch reuses one of
    // their names.
    int launches = row.olderLaunches;
    // One counter serves both computers, so an entry found later names one launch wherever it took
    // place.
    const auto launchAt = [&](const std::string& at) {
      Store store(at);
      ++launches;
      store.setInt(launchName(launches), launches);
      EXPECT_TRUE(store.flush()) << "launch " << launches;
    };
    std::string backup;
    for (const Step step : row.steps) {
      switch (step) {
        case kBoth: launchAt(folder.path()); break;
        case kMainUnreadable:
        case kSpareUnreadable: {
          const std::string& faulty = step == kMainUnreadable ? file : spare;
          // The copy must exist already, as it is moved aside. Rows with these steps therefore
          // begin with a launch that writes both.
          inflict(faulty, Fault::kReadFails);
          launchAt(folder.path());
          mend(faulty);
          break;
        }
        case kOnlyMain: {
          // Putting the former spare back after a whole launch leaves the main copy one flush
          // ahead, just as a kill between the two writes would.
          const std::string before = *readFile(spare);
          launchAt(folder.path());
          ASSERT_TRUE(writeFileAtomically(spare, before));
          break;
        }
        case kAway: launchAt(away.path()); break;
        case kCopyFolderAway:
          // Removes what an earlier row left there; the copy below would fail on files that
          // already exist.
          std::filesystem::remove_all(away.path());
          std::filesystem::copy(folder.path(), away.path());
          break;
        case kCopyMainBack:
          ASSERT_TRUE(writeFileAtomically(file, *readFile(away.path() + "progress.txt")));
          break;
        case kBackUp: backup = *readFile(file); break;
        case kPutBack: ASSERT_TRUE(writeFileAtomically(file, backup)); break;
      }
    }
    {
      Store store = reopen();
      EXPECT_EQ(entriesOf(store, launches), row.played);
      // This launch saves as well, since its flush writes over both copies and would destroy
      // whatever had not been set aside by then.
      ++launches;
      store.setInt(launchName(launches), launches);
      EXPECT_TRUE(store.flush());
    }

    // Every entry earned is in some file of the folder, each opened as a store of its own.
    std::set<int> held;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename() == Store::kLockName) continue;  // it holds no entries
      names.push_back(entry.path().filename());
      const drive::TemporaryFolder alone;
      // Under this name and with no spare beside it, any file of the folder is opened as a main
      // copy, so its entries can be read whatever it was called.
      std::filesystem::copy_file(entry.path(), alone.path() + "progress.txt");
      for (const int launch : entriesOf(Store(alone.path()), launches)) held.insert(launch);
    }
    for (int launch = 1; launch <= launches; ++launch) {
      EXPECT_TRUE(held.contains(launch)) << "launch " << launch << " is in no file of the folder";
    }
    // The two copies are always there; a third name means that something was set aside.
    EXPECT_EQ(names.size() > 2, row.setAside) << testing::PrintToString(names);
  }
}

TEST_F(Stores, ACopyIsSetAsideWhereNothingStandsNotEvenALinkThatLeadsNowhere) {
  // Another store's main copy makes the launch play 900 and set the spare aside, while a damaged
  // one makes it play the 5 of the spare and set the main copy aside.
  const std::string theirs = fileOfAnotherStore("coins", 900);
  const struct {
    std::string aside;  // where the copy set aside goes, when nothing stands there
    std::string copy, in;
    int coins;
  } cases[] = {
      {spare + ".not-played-", spare, theirs, 900},
      {file + ".damaged-", file, "checksum 0\n", 5},
  };
  for (const auto& [aside, copy, in, coins] : cases) {
    SCOPED_TRACE(aside);
    emptyFolder();
    flushCoins(5);
    // A check that follows links would find nothing at this name and take it for free. The link
    // has to stay, and the copy goes to the next number.
    std::filesystem::create_symlink(folder.path() + "nowhere", aside + "1");
    // Read before the main copy is replaced: in the first row this is the spare that should turn
    // up under the new name.
    const std::string before = *readFile(copy);
    ASSERT_TRUE(writeFileAtomically(file, in));
    EXPECT_EQ(reopen().getInt("coins"), coins);
    EXPECT_TRUE(std::filesystem::is_symlink(aside + "1"));
    // The damaged file was put in place just now, so there the bytes set aside are `in`; otherwise
    // they are those of the former spare.
    EXPECT_EQ(readFile(aside + "2"), copy == file ? in : before);
  }
}

TEST_F(Stores, WhatStandsWhereANewFileIsWrittenIsNeverWrittenThroughAndALinkStays) {
  const drive::TemporaryFolder elsewhere;
  const std::string notes = elsewhere.path() + "notes.txt";
  for (const std::string& temporary : {file + ".new", spare + ".new"}) {
    for (const bool hard : {false, true}) {
      SCOPED_TRACE(temporary + (hard ? ", a hard link to its copy" : ", a link to a file elsewhere"));
      emptyFolder();
      flushCoins(120);
      ASSERT_TRUE(writeFileAtomically(notes, "my own notes"));
      // The file that the link names, under a name of its own that no flush touches.
      const std::string linked = hard ? temporary.substr(0, temporary.size() - 4) : notes;
      const std::string witness = folder.path() + "witness";
      // Another name for the same file: it shows any byte written through the link, but keeps the
      // old contents when the store replaces its copy by a new file.
      std::filesystem::create_hard_link(linked, witness);
      const std::string before = *readFile(witness);
      if (hard) {
        std::filesystem::create_hard_link(linked, temporary);
      } else {
        std::filesystem::create_symlink(linked, temporary);
      }

      flushCoins(130);
      EXPECT_EQ(readFile(witness), before) << "the flush wrote into the file that the link names";
      // A second name of the store's own file is its own to replace; a link is somebody's.
      EXPECT_EQ(std::filesystem::is_symlink(temporary), !hard);
      // Looks at the name itself without following it, so a link counts as present wherever it
      // leads.
      EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(temporary)), !hard);
      // Neither copy may have become a link, as would happen if the planted one were renamed into
      // place.
      for (const auto& path : {file, spare}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << path;
      }
      EXPECT_EQ(reopen().getInt("coins"), 130);
    }
  }
}

TEST_F(Stores, OnlyWhatAFlushLeftAsideIsRemovedAndSomebodysFileAtItsNameIsKept) {
  flushCoins(77);
  const std::string stored = *readFile(file);
  // What counts as the store's own is any beginning of a flushed file, from no bytes at all to the
  // whole. The last row comes close, with eight characters after the word, but one of them is no
  // hexadecimal digit.
  const struct {
    const char* what;
    std::string bytes;
    bool own;
  } contents[] = {
      {"nothing yet", "", true},
      {"the start of a flush", stored.substr(0, 6), true},
      {"a flush cut short", stored.substr(0, stored.size() / 2), true},
      {"a whole flush", stored, true},
      {"somebody's notes", "my own notes", false},
      {"a checksum of somebody's", "checksum of my holiday\n", false},
      {"nearly the store's form", "checksum 0123abcX\n", false},
  };
  // Each name that a flush writes under: the usual one beside each copy, and one of its own when that is
  // taken.
  const std::string names[] = {file + ".new", spare + ".new", file + ".new-backup", spare + ".new-Q9q9Q9"};
  for (const auto& [what, bytes, own] : contents) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name + " holds " + what);
      ASSERT_TRUE(writeFileAtomically(name, bytes));
      {
        Store store = reopen();
        EXPECT_EQ(store.getInt("coins"), 77);
        store.setInt("coins", 78);
        EXPECT_TRUE(store.flush());
      }
      if (own) {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(name)));
      } else {
        EXPECT_EQ(readFile(name), bytes);
      }
      EXPECT_EQ(reopen().getInt("coins"), 78);
      // Brings the coins back to 77, which the next round expects to find. The line below clears
      // away what was rightly kept.
      flushCoins(77);
      std::filesystem::remove(name);
    }
  }
  // What a flush leaves aside is written by the store itself under names of that shape, and only those.
  const std::string others[] = {
      file + ".new-a1B2c", file + ".new-a1B2c3d", file + ".old-a1B2c3",
      file + ".damaged-1", spare + ".new-abc",    folder.path() + "notes.txt.new-a1B2c3",
  };
  for (const auto& path : others) ASSERT_TRUE(writeFileAtomically(path, ""));
  // "folder" and "linked" do have six characters, so these names fit, and only the kind of file
  // keeps them from being removed.
  std::filesystem::create_directory(file + ".new-folder");
  std::filesystem::create_symlink(file, file + ".new-linked");

  EXPECT_EQ(reopen().getInt("coins"), 77);
  for (const auto& path : others) EXPECT_EQ(readFile(path), "") << path;
  EXPECT_TRUE(std::filesystem::is_directory(file + ".new-folder"));
  EXPECT_TRUE(std::filesystem::is_symlink(file + ".new-linked"));
}

TEST_F(Stores, WhatIsNoPlainFileOrIsFarTooLargeIsDamagedAtOnce) {
  flushCoins(120);
  // Makes a whole and valid store with two mebibytes of padding, so its size is the only thing
  // that can be held against it.
  const auto oversized = [&] {
    const drive::TemporaryFolder other;
    Store large(other.path());
    large.setText("padding", std::string(2 << 20, 'x'));
    ASSERT_TRUE(large.flush());
    std::filesystem::copy_file(other.path() + "progress.txt", file);
  };
  const std::function<void()> faults[] = {
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },            // a read waits for a writer
      [&] { std::filesystem::create_symlink("/dev/zero", file); },  // a read never ends
      [&] { std::filesystem::create_directory(file); },             // a folder
      oversized,
  };
  int count = 0;
  for (const auto& inflictFault : faults) {
    SCOPED_TRACE(count);
    // Clears the place for the next fault, which is created directly at this name. The spare stays
    // untouched and gives the 120 each time.
    std::filesystem::remove(file);
    inflictFault();
    log.clear();
    EXPECT_EQ(reopen().getInt("coins"), 120);
    EXPECT_THAT(log, Contains(HasSubstr("is damaged")));
    // Asks about the name itself: what is set aside may be a link or a pipe, and must have been
    // moved as it stands.
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::symlink_status(file + ".damaged-" + std::to_string(++count))));
  }
}

TEST_F(Stores, AFolderWhereTheNewFileIsWrittenStopsNoFlushAndChangesNoMode) {
  const auto mode = [](const std::string& path) {
    return static_cast<int>(std::filesystem::status(path).permissions());
  };
  flushCoins(110);
  // Taken from an ordinary flush, to compare with files that had to be written under another name,
  // where the permissions could come out differently.
  const auto usualMode = mode(file);
  std::filesystem::create_directory(file + ".new");
  // Two flushes in a row, so the second also has to replace copies that were themselves written
  // the unusual way.
  flushCoins(120);
  flushCoins(130);
  EXPECT_EQ(reopen().getInt("coins"), 130);
  EXPECT_EQ(mode(file), usualMode);
  EXPECT_TRUE(std::filesystem::is_directory(file + ".new"));
  EXPECT_THAT(log, Not(Contains(HasSubstr("Could not"))));
}

}  // namespace
