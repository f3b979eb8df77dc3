

/*
 * Draws small scenes and reads the pixels back, to pin down order, blending, clipping, batching
 * and what survives a lost context. Most tests use flag(), whose three colours tell at once
 * whether a picture is mirrored, upside down or stretched. Stage coordinates are in points and
 * count upwards, while image rows count downwards at two pixels a point. Where a test compares
 * whole shots, it first makes sure that there is something to see.
 */
#include "engine/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/render_texture.h"
#include "engine/services/files.h"
#include "engine/widgets/nine_slice.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/scroll_view.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kNight{0, 0, 0, 255};

/// 30 x 30 points: red at the top left, green at the top right, blue below.
Picture flag() {
  // The texture gets a function instead of an image, so its pixels can be made again. Each call of
  // flag() makes a texture of its own; sprites share one only by sharing a Picture.
  return Picture(make<Texture>("flag", [] {
    Image image(60, 60);
    for (int y = 0; y < 60; ++y) {
      // Rows count from the top: the first 20 of 60 are the upper 10 points, so red and green lie
      // at y = 20 to 30.
      for (int x = 0; x < 60; ++x) image.at(x, y) = y >= 20 ? kBlue : x < 20 ? kRed : kGreen;
    }
    return image;
  }));
}

Node* square(Color color, int opacity = kOpaque) {
  Node* node = ColorLayer::create(color, opacity);
  node->setSize({100, 100});
  return node;
}

class Drawing : public testing::Test {
 protected:
  // The stage has to be declared first, because members are set up in this order and the running
  // scene is asked for next.
  drive::Stage stage;
  Scene* scene = director().runningScene();
};

TEST_F(Drawing, GoesByZThenArrivalWithNegativeZBehindTheParent) {
  Node* parent = scene->add(square({255, 0, 0}));
  // The child covers x = 50 to 150. At 75 both overlap and the parent wins; at 125 the child
  // stands alone.
  parent->add(square({0, 255, 0}), {.at = {50, 0}, .z = -1});
  EXPECT_EQ(stage.pixelAt({75, 50}), kRed);
  EXPECT_EQ(stage.pixelAt({125, 50}), kGreen);

  parent->add(square({0, 0, 255}), {.z = 1});
  Node* late = parent->add(square({0, 255, 0}));
  EXPECT_EQ(stage.pixelAt({25, 50}), kBlue);
  // Now both have a z of 1, and the one that arrived later lies on top.
  late->setZ(1);
  parent->setOpacity(0);
  EXPECT_EQ(stage.pixelAt({25, 50}), kGreen) << "opacity is not inherited";
  parent->setVisible(false);
  EXPECT_EQ(stage.pixelAt({25, 50}), kNight);
}

TEST_F(Drawing, TintsFlipsAndBlends) {
  scene->add(square({0, 0, 255}));
  Sprite* sprite = scene->add(Sprite::create(flag()), {.anchor = {0, 0}});
  EXPECT_EQ(stage.pixelAt({5, 25}), kRed);
  sprite->setFlippedX(true);
  EXPECT_EQ(stage.pixelAt({25, 25}), kRed);

  // 102 of 255 is 0.4, so red gives 102 and the blue beneath keeps 255 * 0.6 = 153.
  sprite->setOpacity(102);
  EXPECT_EQ(stage.pixelAt({25, 25}), (Pixel{102, 0, 153, 255}));
  sprite->setOpacity(kOpaque);
  sprite->setColor({50, 50, 50});
  sprite->setBlend(kAdditiveBlend);
  // The tint turns the red into 50, which is added to the blue without dimming it.
  EXPECT_EQ(stage.pixelAt({25, 25}), (Pixel{50, 0, 255, 255}));
}

TEST_F(Drawing, ErasesInARenderTextureWhichShowsUprightAndCentred) {
  scene->add(square({0, 255, 0}));
  auto* sheet = scene->add(RenderTexture::create({100, 100}), {.at = {50, 50}});
  sheet->clear({1, 0, 0, 1});
  // The parent stands far away, yet the stamp must land at the sprite's own position in the sheet.
  Node* elsewhere = scene->add(Node::create(), {.at = {5000, 5000}});
  Sprite* eraser = elsewhere->add(Sprite::create(flag()), {.at = {20, 80}});
  eraser->setBlend(kEraseBlend);
  sheet->stamp(*eraser);

  EXPECT_EQ(stage.pixelAt({20, 80}), kGreen);
  // Had the sheet been shown upside down, the hole would be here instead of at y = 80.
  EXPECT_EQ(stage.pixelAt({20, 20}), kRed);
  // Pixel 40 from the left and from the top is the point {20, 80}, in the middle of the hole.
  EXPECT_EQ(sheet->toImage().at(40, 40), Pixel{});
}

TEST_F(Drawing, ClipsOnTheScreenAndInATexture) {
  auto* view = scene->add(ScrollView::create({50, 40}), {.at = {10, 10}});
  view->container()->add(square({255, 0, 0}), {.at = {-20, -20}});
  // The view spans x = 10 to 60 and y = 10 to 50. Each point lies one beyond an edge, where the
  // square would show if it were not clipped.
  for (const Vec2 outside : {Vec2{9, 30}, {61, 30}, {30, 9}, {30, 51}})
    EXPECT_EQ(stage.pixelAt(outside), kNight);
  EXPECT_EQ(stage.pixelAt({59, 49}), kRed);

  const Image onScreen = stage.shot();
  auto* copy = RenderTexture::create({100, 100});
  copy->stamp(*view);
  // Hidden, so that the second shot shows the copy alone.
  view->setVisible(false);
  scene->add(copy, {.anchor = {0, 0}});
  EXPECT_TRUE(stage.shot() == onScreen);
}

TEST_F(Drawing, BatchesOneTextureAndSkipsWhatCannotBeSeen) {
  const Picture shared = flag();
  for (int i = 0; i < 2000; ++i) {
    scene->add(Sprite::create(shared), {.at = {100, 100}});
    // These have textures of their own, and each would break the batch if it were drawn: one kind
    // lies off the screen, the other is fully transparent.
    if (i % 500 == 0) scene->add(Sprite::create(flag()), {.at = {-100, 100}});
    if (i % 500 == 1) scene->add(Sprite::create(flag()), {.at = {100, 100}, .opacity = 0});
  }
  EXPECT_EQ(stage.drawCalls(), 1);
}

TEST_F(Drawing, SkippingTheTransparentPartsOfALargePictureChangesNothing) {
  Sprite* logo = scene->add(Sprite::create("ui_yw.png"), {.at = {150.3f, 240.7f}, .scale = 1.37f});
  // Without bands to skip, both shots would be drawn the same way and the comparison would prove
  // nothing.
  ASSERT_FALSE(logo->picture().texture->inkBands().empty());
  const Image trimmed = stage.shot();
  logo->setBlend(kAdditiveBlend);  // drawn whole, and on black it comes to the same
  EXPECT_TRUE(std::ranges::equal(trimmed.pixels, stage.shot().pixels, [](Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.b - b.b) <= 2;
  }));
}

TEST_F(Drawing, TilesARepeatingTextureTheSameTenThousandScreensAlong) {
  const Picture tile = flag();
  tile.texture->setRepeat(Repeat::Horizontally);
  Sprite* strip = scene->add(Sprite::create(tile), {.anchor = {0, 0}});
  strip->setTextureRect({0, 0, 3'200'000, 30});
  strip->setX(-7);
  const Image atStart = stage.shot();
  // The strip starts at -7, so x = 298 is 305 points along it, which is 5 points into a tile and
  // therefore red.
  EXPECT_EQ(stage.pixelAt({298, 25}), kRed);
  // A shift by 106000 whole tiles must look the same. So far out a float moves in steps of a
  // quarter point, which would show as a shifted pattern if it got into the texture coordinates.
  strip->setX(-7 - 30 * 106'000);
  EXPECT_TRUE(stage.shot() == atStart);
}

TEST_F(Drawing, NineSlicesKeepTheirCornersAndBarsFillUpwards) {
  scene->add(NineSlice::create(flag()), {.anchor = {0, 0}})->setSize({200, 100});
  EXPECT_EQ(stage.pixelAt({8, 92}), kRed);
  // Stretched as a whole, the picture would be red here and at {8, 80} too. As nine slices, the
  // red corner keeps its 10 points.
  EXPECT_EQ(stage.pixelAt({30, 92}), kGreen);
  EXPECT_EQ(stage.pixelAt({8, 80}), kBlue);

  scene->add(ProgressBar::create(flag()), {.at = {0, 200}, .anchor = {0, 0}})->setPercentage(80);
  // The bar is 30 points high, and 80 percent of that is 24: it ends at y = 224, between the two
  // points.
  EXPECT_EQ(stage.pixelAt({5, 222}), kRed);
  EXPECT_EQ(stage.pixelAt({5, 226}), kNight);
}

TEST_F(Drawing, CrossFadesFromTheOldSceneToTheNew) {
  scene->add(square({255, 0, 0}));
  Scene* next = Scene::create();
  next->add(square({0, 0, 255}));
  director().replaceScene(next, 0.3f);
  // The fade lasts 18 steps of a sixtieth of a second, so 9 are half of it.
  stage.step(9);
  const Pixel halfway = stage.pixelAt({50, 50});
  EXPECT_NEAR(halfway.r, 127, 2);
  EXPECT_NEAR(halfway.b, 127, 2);
  stage.step(9);
  EXPECT_EQ(stage.pixelAt({50, 50}), kBlue);
}

TEST_F(Drawing, LooksTheSameAfterALostContext) {
  scene->add(Sprite::create("ui_bg_kj.jpg"), {.at = {160, 240}});
  scene->add(Label::create("Pencil えんぴつ", {.font = "Nobody has this", .size = 22}), {.at = {160, 500}});
  scene->add(square({0, 0, 255}, 100));
  auto* sheet = scene->add(RenderTexture::create({100, 100}), {.at = {200, 200}});
  // The second round stamps on a sheet that has already been brought back once, and both marks
  // have to survive the next loss.
  for (const float x : {20.0f, 70.0f}) {
    sheet->stamp(*Node::create()->add(Sprite::create(flag()), {.at = {x, 70}, .opacity = 200}));
    const Image before = stage.shot();
    stage.loseContext();
    EXPECT_TRUE(stage.shot() == before);
  }
}

TEST_F(Drawing, LabelsFallBackOnAFontThatHasTheirLetters) {
  const auto set = [](const char* text) { return typeset(text, {.font = "Nobody has this", .size = 22}); };
  ASSERT_TRUE(set("あ") && set("ん"));
  EXPECT_FALSE(set("あ") == set("ん")) << "both would be the same empty box";
  EXPECT_EQ(Label::create("a few words that wrap", {.size = 20, .box = Size{80, 90}})->size(),
            (Size{80, 90}));
}

TEST_F(Drawing, PurgingKeepsOnlyTheTexturesInUse) {
  scene->add(Sprite::create("ui_start_1.png"));
  const std::size_t inUse = Texture::totalBytes();
  // This sprite joins no scene, so the step lets it go, but its texture stays loaded until the
  // purge.
  Sprite::create("ui_bg_kj.jpg");
  stage.step();
  EXPECT_GT(Texture::totalBytes(), inUse);
  assetPack().purgeUnusedTextures();
  EXPECT_EQ(Texture::totalBytes(), inUse);
}

TEST_F(Drawing, SavedPicturesReadBackAndAFailedSaveSaysSo) {
  const drive::TemporaryFolder folder;
  Image image(8, 8);
  image.at(1, 2) = kRed;
  image.at(2, 1) = {0, 128, 0, 128};
  ASSERT_TRUE(image.save(folder.path() + "a.png"));
  EXPECT_TRUE(Image::decode(*readFile(folder.path() + "a.png")) == image);
  ASSERT_TRUE(image.save(folder.path() + "a.jpg", Alpha::Drop));
  // Eight pixels are four points. JPEG loses detail, so the size is compared and not the pixels.
  EXPECT_EQ(Picture(folder.path() + "a.jpg").size(), (Size{4, 4}));
  // The folder does not exist, and a save does not create it.
  EXPECT_FALSE(image.save(folder.path() + "no folder/a.png"));

  ASSERT_EQ(std::system(("cd " + folder.path() + " && convert a.png a.tiff").c_str()), 0);
  EXPECT_EQ(Image::decode(*readFile(folder.path() + "a.tiff"))->at(1, 2), kRed);
}

}  // namespace
