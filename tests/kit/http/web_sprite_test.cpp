/*
 * Checks a sprite that shows a placeholder while its picture is fetched from a URL, then the
 * picture itself or a failure picture. The fixture is also the sprite's delegate: a test serves
 * something under /picture, shows a sprite for that URL and waits with reports until enough
 * outcomes are in heard_. Loading goes on beside the test, so exact lists are compared after such
 * a wait, or without one where the outcome must come at once. Replies held halfway let a test act
 * in mid-download.
 */
#include "kit/support/web_sprite.h"

#include "engine/scene/director.h"
#include "kit/support/cache_manager.h"
#include "tests/kit/http/network_fixture.h"

using namespace engine;
using namespace PZUI;
using testing::ElementsAre;

namespace {

constexpr const char* kPlaceholder = "timer_knob.png";
constexpr const char* kFailure = "timer_mark.png";
constexpr const char* kAsset = "timer_dial.png";
constexpr Pixel kGreen{0, 200, 0, 255};
constexpr Vec2 kPlace{100, 100};

class WebSprite : public NetworkTest, public PZSpriteWebDelegate {
 protected:
  /// The URL of a green picture, 20 by 10 points.
  std::string servePicture(Halfway halfway = Halfway::GoOn) {
    // Two pixels to a point: 40 by 20 pixels make the 20 by 10 points that a resizing sprite takes
    // on.
    Image image(40, 20);
    std::ranges::fill(image.pixels, kGreen);
    EXPECT_TRUE(image.save(savePath()));
    return server_.serve("/picture", {.body = readFile(savePath()).value(), .halfway = halfway});
  }

  PZSpriteWeb* show(const std::string& url, bool autoResize = false) {
    auto* sprite = PZSpriteWeb::create(url, kPlaceholder, kFailure, this, autoResize);
    return director().runningScene()->add(sprite, {.at = kPlace});
  }

  // Waits for at least this many outcomes. A surplus does not fail here, so tests compare heard_
  // itself afterwards.
  [[nodiscard]] bool reports(std::size_t count) {
    return eventually([&] { return heard_.size() >= count; });
  }

  void spriteDidFail(PZSpriteWeb*) override { heard_.emplace_back("failed"); }
  void spriteDidLoad(PZSpriteWeb*) override { heard_.emplace_back("loaded"); }

  std::vector<std::string> heard_;
};

TEST_F(WebSprite, ShowsTheServedPictureAndThenHasItAtOnce) {
  const std::string url = servePicture();
  const PZSpriteWeb* resizing = show(url, true);
  EXPECT_TRUE(stage_.shows(kPlaceholder));

  ASSERT_TRUE(reports(1));
  EXPECT_EQ(stage_.pixelAt(kPlace), kGreen);
  EXPECT_EQ(resizing->size(), (Size{20, 10}));

  // There is no wait before the next check: the second outcome must come within this call, from
  // the cache, and the server still counts one request. Without autoResize the sprite keeps its
  // placeholder's size.
  const PZSpriteWeb* fixed = show(url);
  EXPECT_THAT(heard_, ElementsAre("loaded", "loaded"));
  EXPECT_EQ(fixed->size(), Picture(kPlaceholder).size());
  EXPECT_EQ(server_.requests().size(), 1U);
}

TEST_F(WebSprite, ShowsItsFailurePictureAndTriesAgainWhenAsked) {
  const std::string url = server_.url("/picture");
  PZSpriteWeb* sprite = show(url);
  ASSERT_TRUE(reports(1));
  EXPECT_TRUE(stage_.shows(kFailure));

  // An answer that arrives but holds no picture is a failure too.
  server_.serve("/picture", {.body = "no picture"});
  sprite->setRequestUrl(url);
  ASSERT_TRUE(reports(2));

  sprite->setImage(servePicture(), kAsset);
  EXPECT_TRUE(stage_.shows(kAsset));
  ASSERT_TRUE(reports(3));
  EXPECT_THAT(heard_, ElementsAre("failed", "failed", "loaded"));
  EXPECT_EQ(stage_.pixelAt(kPlace), kGreen);
}

TEST_F(WebSprite, GivesUpOffTheStageAndStartsAgainOnIt) {
  // The Ref keeps the sprite alive while it has no parent.
  const Ref<PZSpriteWeb> sprite = show(servePicture(Halfway::WaitForRelease));
  ASSERT_TRUE(serverGets(1));
  sprite->removeFromParent();
  director().runningScene()->add(sprite);
  // Back on the stage the sprite asks again. The abandoned first request must add no report once
  // both are released.
  ASSERT_TRUE(serverGets(2));
  server_.release();

  ASSERT_TRUE(reports(1));
  EXPECT_THAT(heard_, ElementsAre("loaded"));
}

TEST_F(WebSprite, WithdrawsWhenItTurnsToAnAssetOrIsDestroyed) {
  const std::string url = servePicture(Halfway::WaitForRelease);
  PZSpriteWeb* turning = show(url);
  PZSpriteWeb::create(url, kPlaceholder, kFailure, this);  // nobody keeps it
  show(url);
  turning->setRequestUrl(std::string("bundle://") + kAsset);
  EXPECT_EQ(turning->pictureName(), kAsset);
  server_.release();

  ASSERT_TRUE(reports(2));
  // Gives the withdrawn downloads time to report wrongly before the exact comparison. The two
  // outcomes expected are the asset's and that of the sprite still on the URL.
  stage_.step(3);
  EXPECT_THAT(heard_, ElementsAre("loaded", "loaded"));
}

TEST_F(WebSprite, AnOutcomeNotYetShownGoesWithItsUrl) {
  const std::string url = servePicture();
  // Off the stage the download ends in the cache without a report. The new URL discards that
  // outcome, so the one report is the asset's.
  const Ref<PZSpriteWeb> sprite = PZSpriteWeb::create(url, kPlaceholder, kFailure, this);
  ASSERT_TRUE(
      eventually([&] { return PZSupports::PZCacheManager::shareManager()->imageForUrl(url).has_value(); }));

  sprite->setRequestUrl(std::string("bundle://") + kAsset);
  director().runningScene()->add(sprite);
  stage_.step(3);
  EXPECT_THAT(heard_, ElementsAre("loaded"));
}

TEST_F(WebSprite, FailsForWhatIsNoAsset) {
  EXPECT_EQ(PZSpriteWeb::create("", "no_such_placeholder.png"), nullptr);
  PZSpriteWeb* sprite = show("bundle://no_such_picture.png");
  sprite->setRequestUrl("bundle://" + files().fullPath(kAsset));
  sprite->setRequestUrl("");
  EXPECT_THAT(heard_, ElementsAre("failed", "failed", "failed"));
}

}  // namespace
