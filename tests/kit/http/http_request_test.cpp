/*
 * Sends real requests to the loopback server and checks the outcome, the data and the files left
 * behind. The fixture is the request's delegate: send starts a transfer, outcome steps the engine
 * until the worker has let go of the request, and the callbacks record what was reported in
 * between. Tests with a save path place a good file there first and expect a failure to leave it
 * untouched, with no partial file beside it.
 */
#include "kit/support/http_request.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>

#include "tests/kit/http/network_fixture.h"
#include "tests/kit/http/test_copies.h"

using namespace engine;
using namespace PZSupports;
using testing::ElementsAre;

namespace {

constexpr const char* kFinished = "finished";
constexpr const char* kFailed = "failed";

class HttpRequest : public NetworkTest, public PZHttpRequestDelegate {
 protected:
  // The callbacks write to members of this fixture, so no worker may still be running when it is
  // destroyed.
  void TearDown() override { EXPECT_TRUE(workersEnd()); }

  [[nodiscard]] bool workersEnd() {
    // A running worker holds a reference of its own. A count of 1 means that request_ is the last
    // holder.
    return eventually([this] { return request_->referenceCount() == 1; });
  }

  void send(const std::string& url) {
    // Forgets the previous outcome, so that a repeated fetch is judged by its own report.
    outcomes_.clear();
    request_->setRequestURL(url);
    request_->sendRequest();
  }

  std::string outcome() {
    EXPECT_TRUE(workersEnd());
    EXPECT_LE(outcomes_.size(), 1U);
    // A cancelled request reports neither success nor failure, which shows up here as "nothing".
    return outcomes_.empty() ? "nothing" : outcomes_.front();
  }

  std::string fetch(const std::string& url) {
    send(url);
    return outcome();
  }

  void sendAndStallHalfway(const std::string& body) {
    send(server_.serve("/slow", {.body = body, .halfway = Halfway::WaitForRelease}));
    // The body needs an even length: 5 of 10 bytes is exactly 0.5, but the server would send 5 of
    // 11 and this would wait in vain.
    ASSERT_TRUE(eventually([this] { return progress_ == 0.5; }));
  }

  /// In a copy of the exit test: leaves the process at the word, halfway through a download that trickles on,
  /// so that its worker hears of the exit at once, as every other copy's does.
  void exitHalfwayThroughADownload() {
    request_->setFileSavePath(savePath());
    send(server_.serve("/trickle", {.body = std::string(1'000'000, 'x'), .halfway = Halfway::Trickle}));
    // At a byte a millisecond the second half takes over eight minutes, so the download cannot end
    // by itself before the exit.
    const bool underWay = eventually([this] { return progress_ > 0.5; }) && filesBesideSavePath() == 1;
    TestCopies::readyAndWait();
    // The status tells the parent whether the copy really was in the middle of a download. The
    // exit runs with the worker still busy.
    std::exit(underWay ? 0 : 1);
  }

  void keepAGoodFile() {
    ASSERT_TRUE(writeFileAtomically(savePath(), "good"));
    request_->setFileSavePath(savePath());
  }

  void expectTheGoodFileAlone() {
    EXPECT_EQ(readFile(savePath()), "good");
    EXPECT_EQ(filesBesideSavePath(), 1);
    if (!outcomes_.empty()) {
      // The partial file must be gone before the delegate hears of the failure, not merely some
      // time later.
      EXPECT_EQ(filesWhenReported_, 1) << "when the outcome was reported";
    }
  }

  void requestDidStarted(PZHttpRequest*) override { ++starts_; }
  void progressDidChanged(PZHttpRequest* request) override { progress_ = request->getCurrentProgress(); }
  void requestDidFinished(PZHttpRequest*) override { note(kFinished); }
  void requestDidFailed(PZHttpRequest*) override { note(kFailed); }

  void note(const char* outcome) {
    // Outcomes must be reported on the thread that runs the test, which is why outcomes_ needs no
    // lock.
    EXPECT_EQ(std::this_thread::get_id(), mainThread_);
    outcomes_.emplace_back(outcome);
    filesWhenReported_ = filesBesideSavePath();
  }

  Ref<PZHttpRequest> request_ = PZHttpRequest::requestWithURL("", this);
  std::thread::id mainThread_ = std::this_thread::get_id();
  std::vector<std::string> outcomes_;
  // Atomic because the start and progress callbacks, unlike the outcomes, are not required here to
  // come on the main thread.
  std::atomic<int> starts_ = 0;
  std::atomic<double> progress_ = 0;
  std::ptrdiff_t filesWhenReported_ = 0;
};

TEST_F(HttpRequest, GetsThroughARedirectIntoMemoryOrAFile) {
  // The NUL inside shows that the body is handled by its length and not as a C string.
  const std::string body = std::string(300'000, 'm') + '\0' + "ilk";
  const std::string url = server_.serve("/old", {.status = 302, .location = "/new"});
  server_.serve("/new", {.body = body});

  EXPECT_EQ(fetch(url), kFinished);
  EXPECT_TRUE(request_->getResponseData() == body);
  EXPECT_THAT(server_.requests(), ElementsAre("GET /old", "GET /new"));

  keepAGoodFile();
  EXPECT_EQ(fetch(url), kFinished);
  EXPECT_TRUE(readFile(savePath()) == body);
  // A download into a file leaves nothing in memory.
  EXPECT_EQ(request_->getResponseData(), "");
  EXPECT_EQ(filesBesideSavePath(), 1);
}

TEST_F(HttpRequest, PostsOnlyWhenItIsAPostAndHasData) {
  const std::string url = server_.serve("/form", {});
  // The first fetch has no fields yet and goes out as a GET in spite of the flag. The last one
  // still has its fields, but the flag is off, so they are not sent.
  request_->setIsPostMethod(true);
  fetch(url);
  request_->putPostField("a", "b c");
  request_->putPostField("d", "e&");
  fetch(url);
  request_->setIsPostMethod(false);
  fetch(url);
  EXPECT_THAT(server_.requests(), ElementsAre("GET /form", "POST /form a=b%20c&d=e%26", "GET /form"));
}

TEST_F(HttpRequest, ReportsItsStartAndProgressAndIgnoresASecondSend) {
  sendAndStallHalfway("0123456789");
  // The first transfer is still halfway, so this call must do nothing: one start, one outcome and
  // the whole body.
  request_->sendRequest();
  server_.release();

  EXPECT_EQ(outcome(), kFinished);
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(progress_, 1);
  EXPECT_EQ(request_->getResponseData(), "0123456789");
}

TEST_F(HttpRequest, AnErrorPageIsAnAnswerInMemory) {
  // Without a save path a 404 counts as finished and its page is the data. The next test expects
  // the same answer to fail when it would go into a file.
  EXPECT_EQ(fetch(server_.url("/missing")), kFinished);
  EXPECT_EQ(request_->getResponseData(), "No such page");
}

TEST_F(HttpRequest, AFailedDownloadLeavesTheSavePathAsItWas) {
  keepAGoodFile();
  request_->setTimeout(1);
  for (const std::string& url : {
           server_.url("/missing"),
           server_.serve("/bad", {.status = 400, .body = "Bad"}),
           server_.serve("/cut", {.body = "half and half", .halfway = Halfway::HangUp}),
           server_.serve("/stalled", {.body = "half and half", .halfway = Halfway::WaitForRelease}),
       }) {
    SCOPED_TRACE(url);
    EXPECT_EQ(fetch(url), kFailed);
    expectTheGoodFileAlone();
  }
}

TEST_F(HttpRequest, GivesUpOnASilentServer) {
  using namespace std::chrono;
  // The setting is shared by all requests; the base fixture puts the usual value back. No timeout
  // is set on this request, so the low speed limit has to end it.
  PZHttpRequest::setLowSpeedTime(1);
  keepAGoodFile();
  const auto start = steady_clock::now();
  EXPECT_EQ(fetch(server_.serve("/silent", {.body = "too late", .silent = true})), kFailed);
  EXPECT_LT(steady_clock::now() - start, 5s);
  expectTheGoodFileAlone();
}

TEST_F(HttpRequest, FollowsTenRedirectsButNoLoop) {
  // Path /1 leads to /2 and so on up to /11, which makes exactly ten redirects.
  for (int hop = 1; hop <= 10; ++hop) {
    server_.serve("/" + std::to_string(hop), {.status = 302, .location = "/" + std::to_string(hop + 1)});
  }
  server_.serve("/11", {.body = "here"});
  EXPECT_EQ(fetch(server_.url("/1")), kFinished);
  EXPECT_EQ(request_->getResponseData(), "here");

  request_->setTimeout(3);  // ends a loop that would be followed for ever
  EXPECT_EQ(fetch(server_.serve("/loop", {.status = 302, .location = "/loop"})), kFailed);
  // The first request plus ten followed redirects make 11; the next redirect is refused.
  EXPECT_EQ(std::ranges::count(server_.requests(), "GET /loop"), 11);
}

TEST_F(HttpRequest, FailsWhenTheFileCannotBeWritten) {
  const std::string url = server_.serve("/file", {.body = std::string(100, 'x')});
  request_->setFileSavePath(downloads_.path() + "no/such/folder");
  EXPECT_EQ(fetch(url), kFailed);

  keepAGoodFile();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A file may now grow to 50 bytes, and the body has 100, so writing fails partway as it would on
  // a full disk.
  const rlimit full{.rlim_cur = 50, .rlim_max = usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which would kill the test process. Ignored, it lets the
  // write return an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const std::string onAFullDisk = fetch(url);
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(onAFullDisk, kFailed);
  expectTheGoodFileAlone();
}

TEST_F(HttpRequest, ACancelledDownloadEndsSilentlyAndSavesNothing) {
  keepAGoodFile();
  sendAndStallHalfway("0123456789");
  request_->cancelRequest();
  EXPECT_EQ(outcome(), "nothing");
  expectTheGoodFileAlone();
}

TEST_F(HttpRequest, ACancelledTransferNeverTouchesTheNextOne) {
  sendAndStallHalfway("old old old!");
  request_->cancelRequest();
  send(server_.serve("/next", {.body = "new news", .halfway = Halfway::WaitForRelease}));
  // Both transfers must have reached the server before the release, so that the rest of the old
  // body is sent while the new one is being received.
  ASSERT_TRUE(serverGets(2));
  server_.release();

  EXPECT_EQ(outcome(), kFinished);
  EXPECT_EQ(request_->getResponseData(), "new news");
}

// Exits that race the end of a download's worker go wrong only now and then, and most often on a busy
// machine: the test starts many processes at once, more than there are cores, that all leave at one moment,
// halfway through a download each. They are this test again, told apart by this variable.
constexpr const char* kExitingProcess = "NURSERY_TEST_EXITING_PROCESS";

TEST_F(HttpRequest, ExitingDuringADownloadEndsCleanlyAndLeavesNoPartialFile) {
  if (std::getenv(kExitingProcess)) return exitHalfwayThroughADownload();

  // hardware_concurrency may return 0 when the number is unknown; the test then starts 4 copies.
  const int processes = 4 * static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  TestCopies copies(downloads_.path(), kExitingProcess);
  for (int copy = 0; copy < processes; ++copy) ASSERT_TRUE(copies.start()) << "copy " << copy;
  ASSERT_TRUE(copies.allReady()) << copies.faults();
  EXPECT_EQ(copies.cleanEnds(), processes) << copies.faults();

  std::vector<std::string> partial;
  // The copies get this folder as their TMPDIR, so the search goes down into the folders made
  // below it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(downloads_.path())) {
    if (entry.path().filename().string().find(".part") != std::string::npos) partial.push_back(entry.path());
  }
  EXPECT_THAT(partial, testing::IsEmpty());
}

TEST_F(HttpRequest, OutlivesItsSenderAndIsFreedAfterItsReport) {
  const Weak<PZHttpRequest> unheld = PZHttpRequest::requestWithURL(server_.serve("/", {}), this);
  unheld->sendRequest();
  // A Weak does not keep the request alive. It turns empty once the request is freed, which may
  // happen only after the report.
  ASSERT_TRUE(eventually([&] { return !unheld; }));
  EXPECT_THAT(outcomes_, ElementsAre(kFinished));
}

TEST_F(HttpRequest, ReadsAnAssetAtOnce) {
  request_->setFileSavePath(savePath());
  send("bundle://pack.plist");
  // Read without stepping the engine, so the outcome must be there when send returns. Unlike a
  // download, an asset ends up both in memory and in the file.
  EXPECT_THAT(outcomes_, ElementsAre(kFinished));
  EXPECT_EQ(request_->getResponseData(), files().read("pack.plist"));
  EXPECT_EQ(readFile(savePath()), files().read("pack.plist"));

  send("bundle://no_such_asset");
  EXPECT_THAT(outcomes_, ElementsAre(kFailed));
}

TEST_F(HttpRequest, ReachesNoOtherFileAndNoOtherProtocol) {
  ASSERT_TRUE(writeFileAtomically(savePath(), "secret"));
  // The same file as seen from the asset root, to check that a bundle URL cannot climb out of it,
  // not even by way of a subfolder.
  const std::string outside = std::filesystem::relative(savePath(), files().assetRoot());
  for (const std::string& url : {
           "file://" + savePath(),
           "bundle://" + savePath(),
           "bundle://" + outside,
           "bundle://bonus/../" + outside,
           std::string("bundle://"),
           server_.serve("/away", {.status = 302, .location = "file://" + savePath()}),
       }) {
    EXPECT_EQ(fetch(url), kFailed) << url;
    EXPECT_EQ(request_->getResponseData(), "") << url;
  }
}

}  // namespace
