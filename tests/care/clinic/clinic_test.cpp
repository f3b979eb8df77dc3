/*
 * Tests the clinic in both its cases, fever and injection. The tests cover the choice of the case,
 * tools that miss, examinations that must not overlap, the reading of the thermometer before and
 * after treatment, and the dropper and plaster, which count only while a finger holds them. The
 * case is fixed through RoomVisit, so a test knows which tools are there. Most tests then play up
 * to the task in question and judge by ticks, pictures and sounds.
 */
#include "care/activity/tool.h"
#include "care/clinic/clinic_rules.h"
#include "engine/core/chance.h"
#include "kit/app/layout.h"
#include "tests/care/clinic/clinic_player.h"
#include "tests/care/room_game.h"

using namespace clinic;
using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

constexpr RoomVisit kFever{.clinicCase = 0};
constexpr RoomVisit kInjection{.clinicCase = 1};

constexpr const char* kDropper = "yl_tool_tsy_3.png";
constexpr const char* kPlaster = "yl_tool_ckt_1.png";
constexpr Vec2 kBesideBaby{290, 250};

/// Takes her temperature, and answers how far up its scale the mercury came.
float readThermometer(RoomGame& game) {
  game.player.carryToArrow(kThermometer);
  float reached = 0;
  game.player.await("the scale", [&] { return game.shows("yl_tool_tw_1.png"); });
  game.player.await("the end of the reading", [&] {
    const Node* mercury = game.find("yl_tool_tw_1.png");
    // The height is taken as a share of the scale, so 60 in a parent 100 high reads 0.6. The last
    // value seen before the mercury goes is the result.
    if (mercury) reached = mercury->y() / mercury->parent()->height();
    return !mercury;
  });
  return reached;
}

}  // namespace

TEST(ClinicRules, EachCaseComesOnceAndThenOneInFiveIsAFever) {
  // A fixed seed makes the counts below the same at each run.
  seedRandom48(1);
  int visits = 0;
  EXPECT_EQ(nextClinicCase(visits), ClinicCase::Fever);
  EXPECT_EQ(nextClinicCase(visits), ClinicCase::Injection);
  int fevers = 0;
  for (int visit = 0; visit < 2000; ++visit) fevers += nextClinicCase(visits) == ClinicCase::Fever;
  // One in five of 2000 is 400. Chance alone strays by about 18, so 60 leaves ample room.
  EXPECT_NEAR(fevers, 400, 60);
  // The count stops at 2, once both cases have been seen, and the choices by chance leave it
  // there.
  EXPECT_EQ(visits, 2);
}

TEST(Clinic, AMissedDropPutsTheToolBackAsItWas) {
  struct Miss {
    RoomVisit visit;
    int tasksBefore;
    const char* tool;
    Vec2 home;
    float scale;
  };
  for (const Miss& miss :
       {Miss{kFever, 0, kStethoscope, {0.05f, 0.14f}, 0.8f}, Miss{kFever, 1, kEcg, {0.23f, 0.17f}, 0.8f},
        Miss{kFever, 2, kThermometer, {0.58f, 0.14f}, 0.8f}, Miss{kFever, 4, kWipe, {0.9f, 0.15f}, 0.8f},
        Miss{kInjection, 3, kSyringe, {0.7f, 0.19f}, 1}}) {
    SCOPED_TRACE(miss.tool);
    RoomGame game("clinic", miss.visit);
    playClinic(game, miss.tasksBefore);
    // The call is made for tools without a lock too, so buying has to accept those.
    game.player.buy(miss.tool);
    game.player.carry(miss.tool, kBesideBaby);
    game.wait(3);

    const Tool& tool = game.player.tool(miss.tool);
    EXPECT_EQ(tool.pictureName(), miss.tool);
    // The homes in the table are shares of the screen size, unlike the points in the window used
    // for dragging.
    EXPECT_THAT(tool.position(), IsNear(kSizeDevice.at(miss.home)));
    EXPECT_EQ(tool.scaleX(), miss.scale);
    EXPECT_TRUE(tool.children().empty());
    EXPECT_FALSE(game.shows("ui_jt 2.png") || game.shows(tool.setup().banner));
    EXPECT_EQ(game.player.ticks(), miss.tasksBefore);
    // The tool must still do its task after the miss, not just look right on the tray.
    playClinic(game, miss.tasksBefore + 1);
  }
}

TEST(Clinic, OneExaminationRunsAtATimeAndItsSoundEndsWithIt) {
  RoomGame game("clinic");
  playClinic(game, 1);
  game.wait(1);
  game.takeSounds();

  game.player.carryToArrow(kStethoscope);
  // The listening is still going on, so this must not start a second examination.
  game.player.carryToArrow(kEcg);
  game.wait(8);
  const std::vector<std::string> sounds = game.takeSounds();
  // Three heartbeats and no more in 8 s show that the sound stops with the examination.
  EXPECT_THAT(sounds, Contains("xintiao.mp3").Times(3));
  EXPECT_THAT(sounds, Not(Contains("xindiantu.mp3")));
  EXPECT_EQ(game.player.ticks(), 1);

  playClinic(game, 2);
  game.wait(3);
  EXPECT_THAT(game.takeSounds(), Contains("xindiantu.mp3").Times(4));
}

TEST(Clinic, APlasterLetFallDuringAnExaminationLetsNoSecondOneBegin) {
  RoomGame game("clinic", kInjection);
  playClinic(game, 4);
  game.player.buy(kPaste);
  game.wait(1);
  game.takeSounds();

  game.player.carryToArrow(kStethoscope);
  // The plaster's miss ends while the stethoscope is still at work; it must not make the room
  // believe that it is free.
  game.drag(game.placeOf(kPaste), kBesideBaby);
  game.player.carryToArrow(kEcg);
  game.wait(8);
  EXPECT_THAT(game.takeSounds(), Not(Contains("xindiantu.mp3")));
}

TEST(Clinic, EitherMedicineBringsTheFeverDownAndOnlyTheLastTaskEndsTheCrying) {
  for (const RoomVisit& visit : {kFever, kInjection}) {
    RoomGame game("clinic", visit);
    playClinic(game, 2);
    // With two tasks done, this reading is itself the third task and comes before any medicine.
    EXPECT_THAT(readThermometer(game), testing::AllOf(testing::Ge(0.48f), testing::Le(0.975f)));
    playClinic(game, 4);
    game.takeSounds();
    // The two ranges meet at 0.48, which this one leaves out, so a reading after the medicine is
    // lower than any before it.
    EXPECT_THAT(readThermometer(game), testing::AllOf(testing::Ge(0.23f), testing::Lt(0.48f)));
    EXPECT_THAT(game.takeSounds(), Contains("babycry.mp3"));

    playClinic(game);
    game.takeSounds();
    game.wait(3);
    EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
  }
}

TEST(Clinic, OnlyADropperThatIsStillHeldGivesADose) {
  RoomGame game("clinic", kFever);
  const Vec2 bottle = game.placeOf(kBottle);
  game.down(bottle);
  EXPECT_FALSE(game.shows(kDropper)) << "before its turn";
  game.up(bottle);
  playClinic(game, 3);

  // No dropper is out yet, so a finger that merely passes over to the mouth must give nothing.
  game.drag(kBesideBaby, mouthPlace(game));
  game.drag(bottle, kBesideBaby);
  ASSERT_TRUE(game.shows(kDropper)) << "on its way back";
  // The dropper has been let go and is on its way back; a finger that sweeps from there to the
  // mouth must not pick it up again.
  game.drag(kBesideBaby, mouthPlace(game), 2);
  game.wait(4);
  EXPECT_EQ(game.player.ticks(), 3);
  EXPECT_FALSE(game.shows(kDropper));
  EXPECT_TRUE(game.shows(kBottle)) << "closed again";

  // The dropper that is leaving does not take the next one with it.
  game.drag(bottle, kBesideBaby);
  playClinic(game, 4);
}

TEST(Clinic, SheSucksAtADoseOnceSheIsWell) {
  RoomGame game("clinic", kFever);
  playClinic(game);
  game.wait(4);
  // This is the count to return to; a dropper, drop or tick left behind would raise it.
  const std::size_t nodesBefore = game.nodes().size();
  game.takeLog();

  game.drag(game.placeOf(kBottle), mouthPlace(game));
  EXPECT_TRUE(game.waitUntil([&] { return game.shows("body_hn_hn_8.png"); }, 2));
  // A full dose writes 21 lines to the log, the one for 20 among them.
  EXPECT_THAT(game.takeLog(), testing::AllOf(testing::SizeIs(21), Contains("---------m==20-----------")));
  game.wait(4);
  EXPECT_EQ(game.nodes().size(), nodesBefore) << "no dropper, drop or tick is left over";
}

TEST(Clinic, OnlyAPlasterThatIsStillHeldSticksAndOnlyOnce) {
  RoomGame game("clinic", kInjection);
  playClinic(game, 4);
  game.player.buy(kPaste);
  const Vec2 mark = game.placeOf(kMark);

  game.drag(game.placeOf(kPaste), kBesideBaby);
  ASSERT_TRUE(game.shows(kPlaster)) << "still falling";
  // The plaster that fell is still in sight, but the finger that now goes to the mark does not
  // hold it.
  game.drag(kBesideBaby, mark, 2);
  game.wait(1);
  EXPECT_EQ(game.player.ticks(), 4);
  EXPECT_FALSE(game.shows(kPlaster));

  playClinic(game);
  // With the task done, another plaster brought to the mark must not stick beside the first.
  game.drag(game.placeOf(kPaste), mark);
  game.wait(1);
  EXPECT_EQ(game.findAll(kPlaster).size(), 1u);
}

TEST(Clinic, ASecondFingerDoesNotGetPastALock) {
  for (const auto& [visit, picture] : {std::pair{kFever, kWipe}, {kInjection, kPaste}}) {
    RoomGame game("clinic", visit);
    playClinic(game, 4);
    const Vec2 lock = game.placeOf(picture);
    // Finger 1 rests on the lock first, then the other finger presses the same spot, which must
    // neither move the tool nor bring out a plaster.
    game.down(lock, 1);
    game.down(lock);
    EXPECT_FALSE(game.player.tool(picture).isMoving() || game.shows(kPlaster)) << picture;
  }
}

TEST(Clinic, TheOpenBookSilencesTheLockAndTakesTheDropperAway) {
  RoomGame game("clinic", kFever);
  playClinic(game, 3);
  game.down(game.placeOf(kBottle), 1);
  game.player.openBook();
  // Finger 1 took the dropper out before the book opened; reaching the mouth now must give no
  // dose.
  game.move(mouthPlace(game), 1);
  game.tap(kWipe);
  game.wait(3);
  EXPECT_FALSE(game.shows("ui_un_1.png"));
  EXPECT_EQ(game.player.ticks(), 3);
}
