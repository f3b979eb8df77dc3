/*
 * Has several parties ask the download manager for the same URL and checks who is told what, and
 * when. The scripted answer stops halfway until the server is released, which leaves each test
 * time to add or withdraw parties while the transfer is under way. Reports arrive while eventually
 * steps the engine, except for assets, which are reported during the call.
 */
#include "kit/support/download_manager.h"

#include "kit/support/cache_manager.h"
#include "tests/kit/http/network_fixture.h"

using namespace engine;
using namespace PZSupports;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

PZDownloadManager& manager() { return *PZDownloadManager::shareManager(); }

// Keeps each report as text with its tag.
struct Party final : PZDownloadManagerDelegate {
  void downloadDidFail(const std::string&, int tag) override { hear("failed " + std::to_string(tag)); }
  void downloadDidFinish(const std::string&, const std::string& path, int tag) override {
    hear(path + " " + std::to_string(tag));
  }
  void hear(std::string news) {
    heard.push_back(std::move(news));
    // The report is stored first, so that the hook can count it.
    if (then) then();
  }

  std::vector<std::string> heard;
  std::function<void()> then;
};

class DownloadManager : public NetworkTest {
 protected:
  [[nodiscard]] bool hears(const Party& party) {
    return eventually([&] { return !party.heard.empty(); });
  }

  std::string url_ = server_.serve("/song", {.body = "la la la", .halfway = Halfway::WaitForRelease});
  Party first_;
  Party second_;
};

TEST_F(DownloadManager, PartiesShareOneTransferOnTheFirstOnesTerms) {
  manager().addDownloadURL(&first_, url_, savePath(), 1);
  // The same party asking again for a URL under way gets no second report, so tag 2 is not heard.
  // The second party hears the path and tag of the first request, not its own tag 3.
  manager().addDownloadURL(&first_, url_, "", 2);
  manager().addDownloadURL(&second_, url_, "", 3);
  server_.release();

  ASSERT_TRUE(hears(first_));
  EXPECT_THAT(first_.heard, ElementsAre(savePath() + " 1"));
  EXPECT_EQ(second_.heard, first_.heard);
  EXPECT_EQ(readFile(savePath()), "la la la");
  EXPECT_THAT(server_.requests(), ElementsAre("GET /song"));
}

TEST_F(DownloadManager, GoesOnIntoTheCacheForThePartyThatStays) {
  manager().addDownloadURL(&first_, url_, "", 0);
  manager().addDownloadURL(&second_, url_, "", 0);
  manager().cancelDelegateForURL(&first_, url_);
  // Withdrawing from a URL that was not asked for must leave the real request alone.
  manager().cancelDelegateForURL(&second_, "another URL");
  server_.release();

  ASSERT_TRUE(hears(second_));
  EXPECT_THAT(first_.heard, IsEmpty());
  // Without a save path the data goes into the cache, under the URL as its key.
  EXPECT_EQ(PZCacheManager::shareManager()->getDataForKey(url_), "la la la");
}

TEST_F(DownloadManager, CancelsWhenTheLastPartyWithdraws) {
  manager().addDownloadURL(&first_, url_, savePath(), 0);
  ASSERT_TRUE(serverGets(1));
  // This one file is the unfinished download, since nothing stands at the save path yet.
  ASSERT_EQ(filesBesideSavePath(), 1);
  manager().cancelDelegate(&first_);

  EXPECT_TRUE(eventually([this] { return filesBesideSavePath() == 0; }));
  EXPECT_THAT(first_.heard, IsEmpty());
}

TEST_F(DownloadManager, APartyThatGoesWhileOthersAreToldIsNotCalled) {
  std::array<std::unique_ptr<Party>, 3> parties;
  int told = 0;
  for (auto& party : parties) {
    party = std::make_unique<Party>();
    manager().addDownloadURL(party.get(), url_, "", 0);
  }
  // Whoever is told first makes the next one withdraw, and destroys the one after.
  for (std::size_t i = 0; i < parties.size(); ++i) {
    parties[i]->then = [&, i] {
      ++told;
      // If party 0 is told first, it withdraws 1 and destroys 2. The manager must notice both
      // before it goes on, or it would call a withdrawn or a dead party.
      manager().cancelDelegateForURL(parties[(i + 1) % 3].get(), url_);
      parties[(i + 2) % 3].reset();
    };
  }
  server_.release();

  ASSERT_TRUE(eventually([&] { return told > 0; }));
  EXPECT_EQ(told, 1);
}

TEST_F(DownloadManager, APartyMayAskAgainFromInsideItsReport) {
  // The path has no script yet, so the first download meets a 404 and fails. The hook then scripts
  // it and asks again.
  const std::string url = server_.url("/late");
  first_.then = [&] {
    // Ends the chain: the second report must not ask for a third download.
    if (first_.heard.size() > 1) return;
    server_.serve("/late", {.body = "here now"});
    manager().addDownloadURL(&first_, url, savePath(), 2);
  };
  manager().addDownloadURL(&first_, url, savePath(), 1);

  ASSERT_TRUE(eventually([this] { return first_.heard.size() == 2; }));
  EXPECT_THAT(first_.heard, ElementsAre("failed 1", savePath() + " 2"));
}

TEST_F(DownloadManager, AnAssetIsSavedAndReportedAtOnce) {
  manager().addDownloadURL(&first_, "bundle://pack.plist", savePath(), 7);
  // Nothing steps the engine in between, so the report must have come before the call returned.
  EXPECT_THAT(first_.heard, ElementsAre(savePath() + " 7"));
  EXPECT_EQ(readFile(savePath()), files().read("pack.plist"));
}

}  // namespace
