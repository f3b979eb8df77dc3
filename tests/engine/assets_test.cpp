/*
 * Feeds the engine damaged, oversized and ordinary asset files, and checks what it loads, logs and
 * plays. The damaged ones are written to a temporary folder and used by their full path, so that
 * the log can be searched for that path. Two tests walk the whole asset folder, and each counts
 * what it found so that an empty walk cannot pass. The sound tests ask SDL_mixer itself what is
 * playing, except where there is no device.
 */
#include <SDL_mixer.h>
#include <sys/resource.h>

#include <filesystem>
#include <numeric>
#include <span>

#include "engine/engine.h"
#include "engine/services/files.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The bytes of an opaque picture with some detail in it, in the format that the name's extension says.
std::string pictureFile(const std::string& name, int width, int height) {
  const drive::TemporaryFolder folder;
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // The casts wrap around at 256, so the pattern repeats: x = 52 gives 260 - 256 = 4. The detail
    // keeps the files from shrinking to almost nothing.
    for (int x = 0; x < width; ++x)
      image.at(x, y) = {std::uint8_t(x * 5), std::uint8_t(y * 3), std::uint8_t(x ^ y), 255};
  }
  const std::string path = folder.path() + name;
  // TIFF goes by way of a PNG and the convert program, which has to be installed where the tests
  // run.
  if (name.ends_with(".tiff")) {
    EXPECT_TRUE(image.save(path + ".png"));
    EXPECT_EQ(std::system(("convert " + path + ".png " + path).c_str()), 0);
  } else {
    EXPECT_TRUE(image.save(path));
  }
  return readFile(path).value_or("");
}

/// A PNG whose header claims another size, with its checksum made right so that a reader believes it.
std::string pngClaiming(std::string png, std::uint32_t width, std::uint32_t height) {
  const auto putBigEndian = [&](std::size_t at, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) png[at++] = static_cast<char>(value >> shift);
  };
  constexpr std::size_t kHeader = 12;  // the header chunk's type; its 13 bytes and checksum follow
  // Eight bytes of signature and four of chunk length come before the type at 12. The width
  // therefore goes to byte 16, the height to 20 and the checksum to 29.
  putBigEndian(kHeader + 4, width);
  putBigEndian(kHeader + 8, height);
  std::uint32_t crc = ~0u;
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes, but not its length. It has
  // to be worked out after the new size is in place.
  for (const char byte : std::string_view(png).substr(kHeader, 17)) {
    crc ^= static_cast<std::uint8_t>(byte);
    // The bracket is all ones when the lowest bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0 - (crc & 1)));
  }
  putBigEndian(kHeader + 17, ~crc);
  return png;
}

long peakKilobytes() {
  // The peak does not fall when memory is freed, so a test can compare two readings and miss
  // nothing in between. Linux counts it in kilobytes.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(Assets, AMissingOrDamagedOneIsLoggedOnceByNameAndDoesNoHarm) {
  drive::Stage stage;
  const drive::TemporaryFolder folder;
  const std::string picture = *files().read("ui_start_1.png");
  const std::string photo = pictureFile("photo.jpg", 128, 128);
  const long peakBefore = peakKilobytes();
  // Twenty thousand nested arrays would exhaust the stack of a reader that calls itself for each
  // level without a limit.
  std::string deep = "<plist><dict><key>a</key>";
  for (int i = 0; i < 20000; ++i) deep += "<array>";
  for (int i = 0; i < 20000; ++i) deep += "</array>";

  Scene* scene = director().runningScene();
  using Use = std::function<void(const std::string&)>;
  const Use asPicture = [&](const std::string& name) { scene->add(Sprite::create(name), {.at = {50, 50}}); };
  const Use asParticles = [&](const std::string& name) { scene->add(ParticleSystem::burst(name)); };
  const Use asSheet = [](const std::string& name) { assetPack().addSheet(name); };
  const Use asEffect = [](const std::string& name) { audio().playEffect(name); };
  const Use asMusic = [](const std::string& name) { audio().playMusic(name); };
  // No bytes means that the file is never written. The sides of 4097 are one pixel more than the
  // longest side that loads, 4096, which the next test covers.
  const std::tuple<const char*, std::optional<std::string>, Use> cases[] = {
      {"absent.png", std::nullopt, asPicture},
      {"empty.png", "", asPicture},
      {"cut.png", picture.substr(0, picture.size() / 2), asPicture},
      {"cut.jpg", photo.substr(0, photo.size() / 2), asPicture},
      {"huge.png", pngClaiming(picture, 30000, 30000), asPicture},
      {"wide.png", pictureFile("wide.png", 4097, 64), asPicture},
      {"tall.jpg", pictureFile("tall.jpg", 64, 4097), asPicture},
      {"wide.tiff", pictureFile("wide.tiff", 4097, 64), asPicture},
      {"cut.plist", "<plist><dict><key>life</key><rea", asParticles},
      {"keyless.plist", "<plist><dict><real>1</real></dict></plist>", asParticles},
      {"deep.plist", deep + "</dict></plist>", asSheet},
      {"noise.wav", "RIFF and then nonsense", asEffect},
      {"absent.mp3", std::nullopt, asMusic},
  };
  for (const auto& [name, bytes, use] : cases) {
    const std::string path = folder.path() + name;
    ASSERT_TRUE(!bytes || writeFileAtomically(path, *bytes));
    use(path);
    // The second use must add nothing to the log, since one line in all is expected.
    use(path);
    stage.step(3);
    EXPECT_THAT(stage.takeLog(), ElementsAre(HasSubstr(path)));
  }
  // The pictures were all placed here, and the stage is still black: a missing one draws nothing.
  EXPECT_EQ(stage.pixelAt({50, 50}), (Pixel{0, 0, 0, 255}));
  EXPECT_TRUE(stage.findAll<ParticleSystem>().empty());
  EXPECT_TRUE(Picture::frame("unheard of.png").isMissing());
  // At four bytes a pixel, 30000 x 30000 would take 3.6 GB, far beyond the 100 MB allowed here.
  EXPECT_LT(peakKilobytes() - peakBefore, 100'000) << "a picture was decoded at the size its header claims";
}

TEST(Assets, PicturesUpToTheLongestSideLoadInEveryFormat) {
  drive::Stage stage;
  const drive::TemporaryFolder folder;
  for (const auto& [name, width, height] : {std::tuple{"long.png", 4096, 8},
                                            {"tall.jpg", 8, 4096},
                                            {"long.tiff", 4096, 8},
                                            {"small.jpg", 2, 2}}) {
    const std::string path = folder.path() + name;
    ASSERT_TRUE(writeFileAtomically(path, pictureFile(name, width, height)));
    const Picture loaded(path);
    EXPECT_FALSE(loaded.isMissing()) << name;
    EXPECT_EQ(loaded.texture->pixelWidth(), width);
    EXPECT_EQ(loaded.texture->pixelHeight(), height);
  }
  int inPack = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(files().assetRoot())) {
    const std::string extension = entry.path().extension();
    if (extension != ".png" && extension != ".jpg" && extension != ".tiff") continue;
    EXPECT_TRUE(Image::decode(*readFile(entry.path()))) << entry.path();
    ++inPack;
  }
  // Without this, a wrong asset folder with no pictures in it would pass.
  EXPECT_GT(inPack, 500);
  EXPECT_THAT(stage.takeLog(), IsEmpty());
}

TEST(Assets, ABurstShowsAndThenRemovesItself) {
  drive::Stage stage;
  const Image empty = stage.shot();
  director().runningScene()->add(ParticleSystem::burst("starEffect.plist"), {.at = {160, 240}});
  stage.wait(0.3);
  EXPECT_FALSE(stage.shot() == empty);
  EXPECT_TRUE(stage.waitUntil([&] { return !stage.find<ParticleSystem>(); }, 5));
}

TEST(Sound, ResumingMusicThatWasStoppedStartsNothing) {
  drive::Stage stage;
  audio().playMusic("game.mp3");
  audio().pauseMusic();
  audio().resumeMusic();
  // Mix_PlayingMusic also says yes to music that is paused, so both have to be asked.
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
  audio().stopMusic();
  audio().resumeMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(Sound, AnIdStopsItsOwnEffectAndNoLaterOne) {
  drive::Stage stage;
  const EffectId first = audio().playEffect("shower.mp3", Playback::Loop);
  audio().stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio().playEffect("shower.mp3", Playback::Loop);
  // The first effect is long over, and the second may be playing on the same channel. The old id
  // must not reach it: one channel has to be left playing.
  audio().stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(Sound, WithoutADeviceTheGameRunsSilent) {
  // The driver's name has to be in place before the game starts up, and is taken away straight
  // after so that later tests can open a device.
  setenv("SDL_AUDIODRIVER", "none at all", 1);
  TestGame game;
  unsetenv("SDL_AUDIODRIVER");
  game.tap("ui_music_1.png");
  EXPECT_THAT(game.takeSounds(), ElementsAre("game.mp3", "sub_button.wav"));
}

TEST(Sound, EveryOneInThePackIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
  drive::Stage stage;
  constexpr double kFullScale = 32768;
  // Two channels of 44100 samples each, as the decoded samples of both lie in one row.
  constexpr std::size_t kSamplesASecond = 2 * 44100;
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(files().assetRoot())) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".mp3" && path.extension() != ".wav") continue;
    SCOPED_TRACE(path);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound(Mix_LoadWAV(path.c_str()),
                                                                     Mix_FreeChunk);
    ASSERT_TRUE(sound);
    // The length is in bytes and a sample takes two.
    const std::span samples(reinterpret_cast<const std::int16_t*>(sound->abuf), sound->alen / 2);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The sum of the squares, kept as a double because a long piece would overflow an integer.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // The signs turn both into int: -32768 can be negated without overflow, and std::max gets two
    // arguments of one type. The limit is a peak of about 29491.
    EXPECT_LT(std::max(-lowest, +highest) / kFullScale, 0.9);
    // The root of the mean square, a measure of loudness that one lone peak cannot lift: it has to
    // exceed about 983 of 32768.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())) / kFullScale, 0.03);
    EXPECT_LT(std::abs(samples.front() - samples.back()) / kFullScale, 0.005) << "a loop would click";
    if (path.stem() == "game" || path.stem() == "taijiao") {
      // Both pieces have to last at least 30 seconds, which is 30 * 88200 = 2646000 samples.
      EXPECT_GE(samples.size(), 30 * kSamplesASecond);
    }
    ++sounds;
  }
  EXPECT_GT(sounds, 20);
}

}  // namespace
