/*
 * Plays the baby's animations on a test stage and checks which pictures she shows and which sounds
 * are heard; two further tests count pixels in the picture files themselves. Each animation test
 * lays a fresh baby in a new scene, starts an animation and lets time pass, mostly through
 * facesDuring(), whose list of faces is compared with the expected one. Reading the sounds also
 * empties their log, so each check covers only what was played since the reading before.
 */
#include "hub/baby/baby.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/engine.h"
#include "engine/services/files.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum Baby::Setting;

namespace {

/// The first look alone on the stage.
class BabyTest : public testing::Test {
 protected:
  // Swaps in a new scene, so baby and the returned reference stand for the newest baby only.
  // Sounds made while she is set up are dropped, so that a test counts just its own.
  Baby& lay(Baby::Setting setting, int look = 1) {
    director().runScene(Scene::create());
    baby = director().runningScene()->add(Baby::create(setting, look));
    game.takeSounds();
    return *baby;
  }

  /// Each picture that her face takes on in that time, without "body_" and ".png".
  std::vector<std::string> facesDuring(double seconds) {
    std::vector<std::string> faces;
    for (int step = 0; step < seconds * 60; ++step) {
      game.step();
      const std::string name = baby->face()->pictureName();
      // The 9 characters taken off are the 5 in front and the 4 behind: body_dk_dk_8.png gives
      // dk_dk_8.
      const std::string face = name.substr(5, name.size() - 9);
      // Equal neighbours merge, but a face that comes back later is listed again. The list starts
      // empty, so the face seen after the first step is always in it.
      if (faces.empty() || faces.back() != face) faces.push_back(face);
    }
    return faces;
  }

  int tearsShown() const {
    return static_cast<int>(std::ranges::count_if(
        game.nodes(), [](const Node* node) { return node->pictureName().starts_with("body_dk_yl"); }));
  }

  TestGame game;
  Baby* baby = nullptr;
};

TEST_F(BabyTest, EachLookHasItsOwnPicturesInEverySetting) {
  const struct {
    int look;
    std::string skin, head, smile;
  } kLooks[] = {
      {1, "w", "3", "6"}, {2, "w", "4", "8"}, {3, "b", "1", "2"}, {4, "y", "2", "4"}, {0, "y", "2", "4"}};

  // Look 0 is expected to show the same pictures as look 4.
  for (const auto& [look, skin, head, smile] : kLooks) {
    for (const auto setting : {Clinic, Feeding, Diaper, Bath, Bedtime, DressUp}) {
      lay(setting, look);
      EXPECT_TRUE(baby->torso()->pictureName().ends_with("_st" + skin + ".png"));
      EXPECT_EQ(baby->head()->pictureName(), "body_rl_" + head + ".png");
      EXPECT_EQ(game.shows("body_nb.png"), setting != Bath);
    }
    lay(Bedtime, look).playSmile(false);
    baby->playHugAnimation();
    game.wait(0.5);
    EXPECT_TRUE(game.shows("body_kx_kx_" + smile + ".png"));
    EXPECT_TRUE(game.shows("body_sleep_sb" + skin + "_3 2.png"));
    EXPECT_TRUE(game.shows("ui_rwyy_.png"));
  }
}

TEST_F(BabyTest, CriesWithOnePairOfTearsUntilComfortedAndThenBlinks) {
  for (const auto setting : {Clinic, Diaper}) {
    lay(setting).playCryAnimation();
    EXPECT_THAT(facesDuring(9.5), Each(testing::AnyOf("dk_dk_8", "dk_dk_9")));
    EXPECT_EQ(tearsShown(), 1);
    // Ten sounds in 9.5 s fit one cry at the start and one each second after it.
    EXPECT_THAT(game.takeSounds(), testing::AllOf(SizeIs(10), Each("babycry.mp3")));

    baby->stopCryAnimation();
    EXPECT_THAT(facesDuring(7), testing::AllOf(testing::Contains("zy_zy_6"), Each(testing::StartsWith("z"))));
    EXPECT_EQ(tearsShown(), 0);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
  }
}

TEST_F(BabyTest, ClosedEyesStayClosedEvenWhenTheyCutALaughShort) {
  lay(Bath).startBlinking();
  baby->playSmile(true);
  baby->playSmile(true);
  EXPECT_THAT(facesDuring(4.5), ElementsAre("kx_kx_6"));
  // Two laughs started together and both left running would give an even number of sounds; three
  // fit a single one.
  EXPECT_THAT(game.takeSounds(), SizeIs(3));

  baby->playBiYan();
  // Ten seconds is long enough for a blink to open the eyes again, had blinking gone on
  // underneath; zy_zy_6 has to stay to the end.
  EXPECT_THAT(facesDuring(10), ElementsAre("zy_zy_5", "zy_zy_6"));
  EXPECT_THAT(game.takeSounds(), IsEmpty());

  baby->updateLookAnimation();
  baby->playSmile(false);
  // The closing zy_zy_5 shows that blinking is back after updateLookAnimation().
  EXPECT_THAT(facesDuring(2.3), ElementsAre("kx_kx_6", "zc_zc_3", "zy_zy_5"));
}

TEST_F(BabyTest, DrinkingIsNotBrokenByABlinkAndASmileEndsByItself) {
  lay(Feeding).startBlinking();
  baby->playEatAnimation();
  // A blink would bring in a face starting with zy, as it does within the same 7 s after crying.
  EXPECT_THAT(facesDuring(7), Each(testing::StartsWith("hn_hn")));

  baby->playSmileAnimation(false);
  EXPECT_THAT(facesDuring(3), ElementsAre("kx_kx_6", "zc_zc_3"));

  lay(Clinic).playSuckAnimation();
  EXPECT_THAT(facesDuring(2.1), ElementsAre("zc_zc_3", "hn_hn_7", "hn_hn_8", "hn_hn_9", "hn_hn_8", "hn_hn_9",
                                            "hn_hn_8", "hn_hn_9", "hn_hn_7", "zc_zc_3"));
}

TEST_F(BabyTest, PainTurnsIntoTalking) {
  lay(Feeding).playPainAnimation();
  EXPECT_THAT(facesDuring(1.55), testing::AllOf(SizeIs(8), Each(testing::StartsWith("bq_tk"))));
  // Steps over the change from one animation to the next, so that the list below starts cleanly on
  // bq.
  game.wait(0.1);
  EXPECT_THAT(facesDuring(1.3), ElementsAre("bq", "bq_jj_1", "bq_jj_2", "bq_jj_3", "bq_jj_4", "bq"));
}

/// How many opaque pixels of each colour the picture has.
std::map<std::uint32_t, int> opaqueColours(const std::string& picture) {
  std::map<std::uint32_t, int> counts;
  const std::optional<Image> image = Image::decode(files().read(picture).value_or(""));
  EXPECT_TRUE(image) << picture;
  for (const Pixel pixel : image ? image->pixels : std::vector<Pixel>{}) {
    // Packs the colour as 0xRRGGBB, so red 255, green 128, blue 0 counts under 0xff8000. Partly
    // transparent pixels, such as soft edges, are left out because their colours are blends.
    if (pixel.a == 255) ++counts[pixel.r << 16 | pixel.g << 8 | pixel.b];
  }
  return counts;
}

}  // namespace

TEST(BabyPictures, ThoseThatStandForWhicheverChildShowNoneOfTheFour) {
  const drive::Stage stage;
  // What sets a child apart: the colours that fill much of her head and none of the others'.
  std::vector<std::map<std::uint32_t, int>> heads;
  for (int look = 1; look <= 4; ++look) heads.push_back(opaqueColours(format("body_rl_%d.png", look)));
  std::vector<std::set<std::uint32_t>> ownColours(heads.size());
  for (std::size_t look = 0; look < heads.size(); ++look) {
    for (const auto& [colour, count] : heads[look]) {
      const bool isShared = std::ranges::any_of(
          heads, [&](const auto& other) { return &other != &heads[look] && other.contains(colour); });
      // A single opaque pixel of the colour in another head is enough to rule it out, however
      // often it occurs in this one.
      if (count >= 100 && !isShared) ownColours[look].insert(colour);
    }
    // With no colours of her own, a look would pass the pixel check below whatever the pictures
    // show.
    ASSERT_FALSE(ownColours[look].empty());
  }

  std::vector<std::string> pictures;
  for (int room = 1; room <= 5; ++room) pictures.push_back(format("ui_wzbg_%d.png", room));
  for (const auto& entry : std::filesystem::directory_iterator(files().assetRoot())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("tsb_")) pictures.push_back(name);
  }
  // Five names are added by hand, so this needs at least 21 from the folder; a scan that finds too
  // few must not pass unnoticed.
  ASSERT_GT(pictures.size(), 25U);
  for (const std::string& picture : pictures) {
    const auto colours = opaqueColours(picture);
    for (std::size_t look = 0; look < heads.size(); ++look) {
      int shown = 0;
      for (const std::uint32_t colour : ownColours[look])
        shown += colours.contains(colour) ? colours.at(colour) : 0;
      // The limit is for all of a child's own colours together, and leaves room for a few pixels
      // that match by chance.
      EXPECT_LT(shown, 50) << picture << " shows the child of body_rl_" << look + 1 << ".png";
    }
  }
}

TEST(BabyPictures, TheRoomIntroductionsShowNoChildAtAll) {
  const drive::Stage stage;
  // What every child's face is drawn with, whatever her look: the colours, white aside, that fill much of
  // each face.
  std::set<std::uint32_t> faceColours;
  for (int look = 1; look <= 4; ++look) {
    std::set<std::uint32_t> colours;
    for (const auto& [colour, count] : opaqueColours(format("body_zc_zc_%d.png", look))) {
      // Look 1 supplies the candidates and each later look keeps only those that also reach 100
      // pixels in its own face. A colour with 150 pixels in three faces and 80 in the fourth drops
      // out.
      if (count >= 100 && colour != 0xffffff && (look == 1 || faceColours.contains(colour)))
        colours.insert(colour);
    }
    // Replaced only after the whole face is read, since the loop above still looks up the previous
    // set.
    faceColours = std::move(colours);
  }
  ASSERT_FALSE(faceColours.empty());

  for (int room = 1; room <= 5; ++room) {
    const std::string picture = format("ui_wzbg_%d.png", room);
    const auto colours = opaqueColours(picture);
    int shown = 0;
    for (const std::uint32_t colour : faceColours) shown += colours.contains(colour) ? colours.at(colour) : 0;
    EXPECT_LT(shown, 50) << picture << " shows a child's face";
  }
}
