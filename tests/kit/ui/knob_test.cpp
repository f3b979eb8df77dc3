/*
 * Plays a finger on a kitchen timer: its knob turns with the finger, and once it reaches the mark
 * the timer runs for two seconds and reports start and stop. The fixture is the delegate and
 * collects the reports in one string, while circle drives the finger and reads the knob. The knob
 * keeps its angle between strokes, so each expected value builds on the one before.
 */
#include "kit/ui/knob.h"

#include "engine/scene/director.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

constexpr Vec2 kPlace{160, 240};

class TimerSwitch : public testing::Test, public MicroWaveSwitchSptriteDelegate {
 protected:
  // The mark stands at 180 degrees, straight below the centre.
  TimerSwitch() {
    auto* timer = MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
        "timer_dial.png", "timer_knob.png", "timer_mark.png", 180);
    director().runningScene()->add(timer, {.at = kPlace})->setDelegate(this);
  }

  void didStartMicroWave(MicroWaveSwitchSptrite*) override { heard_ += "start "; }
  void didStopMicroWave(MicroWaveSwitchSptrite*) override { heard_ += "stop "; }

  /// Moves a finger through the angles, clockwise from the top, and answers how far the knob then stands.
  float circle(const std::vector<float>& angles) {
    // Sine goes to x and cosine to y, so 0 is straight up and 90 is to the right, 90 points from
    // the centre.
    const auto at = [](float angle) {
      return kPlace + Vec2{std::sin(toRadians(angle)), std::cos(toRadians(angle))} * 90;
    };
    stage_.down(at(angles.front()));
    for (const float angle : angles) stage_.move(at(angle));
    stage_.up(at(angles.back()));
    return std::round(stage_.find("timer_knob.png")->rotation());
  }

  drive::Stage stage_;
  std::string heard_;
};

// The strokes add up: 40 to 130 turns 90; then 150 to 170 adds 20 and 190 to 220 adds 30, with the
// jump over 180 left out, giving 140; 300 to 280 takes 20 off. A turn back from 0 stays at 0.
TEST_F(TimerSwitch, TheKnobFollowsTheFingerButNotBelowZero) {
  EXPECT_EQ(circle({100, 40}), 0);
  EXPECT_EQ(circle({40, 80, 130}), 90);
  EXPECT_EQ(circle({150, 170, 190, 220}), 140) << "the move across the vertical turns nothing";
  EXPECT_EQ(circle({300, 280}), 120);
  stage_.wait(3);
  EXPECT_EQ(heard_, "");
}

TEST_F(TimerSwitch, TurnedToItsMarkItRunsOnceForTwoSeconds) {
  EXPECT_THAT(stage_.placeOf("timer_mark.png"), IsNear(kPlace - Vec2{0, 60}));
  // The knob gets 160 from the first move and would pass 180 with the next 60, so it stops at the
  // mark. The last move back by 50 no longer turns it.
  EXPECT_EQ(circle({10, 170, 190, 250, 200}), 180);
  EXPECT_FALSE(stage_.shows("timer_mark.png"));
  stage_.wait(1.9);
  EXPECT_EQ(heard_, "start ");

  // While the timer runs, a stroke does not move the knob.
  EXPECT_EQ(circle({100, 40}), 180);
  stage_.wait(0.1);
  EXPECT_EQ(heard_, "start stop ");
}

}  // namespace
