/*
 * Moves the ball, paddle, bricks, pick-ups and rocket, each through its own play(), which the
 * shared update() calls only while the game is playing. Pieces find one another through the scene
 * and meet when their bounding boxes overlap. Visibility doubles as state: a hidden ball is lost,
 * and a hidden pick-up is free to drop.
 */
#include "minigames/break_out/pieces.h"

#include <algorithm>

#include "minigames/break_out/break_out_scene.h"
#include "minigames/frame/actors.h"

using namespace engine;
using break_out::Drop;

namespace {

constexpr float kBallSpeed = 4;
constexpr float kFallSpeed = 1.5f;
constexpr float kRocketSpeed = 2;
constexpr int kRowsWithoutProps = 6;

constexpr auto path = MiniGameUtil::getBreakOutPath;
const std::string kBall = path("qiu.png");
const std::string kPaddle = path("hengtiao.png");
const std::string kBrick = path("zhuankuai");
const std::string kRocketPickUp = path("daoju1.png");
const std::string kRocket = path("daoju2.png");
const std::string kExtraBallPickUp = path("daoju3.png");

}  // namespace

BreakOutPiece::BreakOutPiece(MiniGameBreakOutScene& game, Picture picture)
    : Sprite(std::move(picture)), game_(game) {
  setUpdating(true);
}

void BreakOutPiece::update() {
  if (game_.isPlaying()) play();
}

Ball::Ball(MiniGameBreakOutScene& game) : BreakOutPiece(game, kBall) {
  // Half the draws rise to the right at 25 to 75 degrees and half to the left at 115 to 165, so no
  // ball starts upright or nearly flat.
  const int degrees = createRandomInt(0, 99) < 50 ? createRandomInt(25, 75) : createRandomInt(115, 165);
  speed_ = Vec2{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * kBallSpeed;
  // Its lower edge starts a tenth of its height above the paddle, so the two do not meet at once.
  setPosition({game.paddle().x(), game.court().y + game.paddle().height() + 0.6f * height()});
}

void Ball::play() {
  if (!isLost()) SetBallPostion();
}

void Ball::SetBallPostion() {
  const Rect& court = game().court();
  const Vec2 wanted = position() + speed_;
  // A clamped coordinate that differs from the wanted one means a wall was hit. With a limit of
  // 300, a ball at 298 moving by 3 wants 301, stops at 300 and turns to -3. The bottom is not
  // clamped, so the ball can fall out there.
  setPosition({std::clamp(wanted.x, court.x + width() / 2, court.right() - width() / 2),
               std::min(wanted.y, court.top() - height() / 2)});
  if (x() != wanted.x) reverseX();
  if (y() != wanted.y) reverseY();
  if (y() < court.y) lose();
}

Plate::Plate(MiniGameBreakOutScene& game) : BreakOutPiece(game, kPaddle) {
  setPosition({kMiniGameSizeDevice.width / 2, game.court().y + height() / 2});
}

void Plate::slide(float distance) {
  const Rect& court = game().court();
  setX(std::clamp(x() + distance, court.x + width() / 2, court.right() - width() / 2));
}

void Plate::play() {
  for (Ball* ball : game().balls()) {
    if (ball->isLost() || !meets(*ball)) continue;
    if (ball->y() > y() + height() / 2) {
      ball->reverseY();
      // The lift helps the ball clear the paddle, because an overlap in the next frame would turn
      // it down again.
      ball->setY(ball->y() + 0.1f * ball->height());
    } else {
      ball->lose();
    }
  }
}

Size Brick::standardSize() { return minigames::numbered(kBrick, 1).size(); }

Brick::Brick(MiniGameBreakOutScene& game, int pictureNumber)
    : BreakOutPiece(game, minigames::numbered(kBrick, pictureNumber)) {}

void Brick::play() {
  for (Ball* ball : game().balls()) {
    if (ball->isLost() || !meets(*ball)) continue;
    deflect(*ball);
    CreateProp();
    // Returning after the first ball keeps the brick from being counted twice.
    return shatter();
  }
  HitRockrt();
}

void Brick::deflect(Ball& ball) const {
  // A ball whose centre is above or below the brick turns vertically, otherwise sideways. For a
  // brick 20 high at y = 100, a ball at 112 turns vertically and one at 105 sideways.
  if (std::abs(ball.y() - y()) > height() / 2) {
    ball.reverseY();
  } else {
    ball.reverseX();
  }
}

void Brick::CreateProp() {
  // Rows count from 0, and row 6 has its centre seven brick heights below the top, so it is the
  // first one clearly past the limit of six.
  if (y() < game().court().top() - kRowsWithoutProps * height()) game().maybeDropProp(position());
}

void Brick::HitRockrt() {
  const BreakOutRocket* rocket = game().rocket();
  if (rocket && rocket->isFlying() && meets(*rocket)) shatter();
}

void Brick::shatter() {
  game().countBrick();
  // Removal comes last because the brick may not outlive it.
  removeFromParent();
}

PropElement::PropElement(MiniGameBreakOutScene& game, Drop kind)
    : BreakOutPiece(game, kind == Drop::Rocket ? kRocketPickUp : kExtraBallPickUp), kind_(kind) {
  setVisible(false);
}

void PropElement::dropFrom(Vec2 place) {
  // The stock is spent on the drop, not on the catch, so a missed pick-up is used up as well.
  --stock_;
  setPosition(place);
  setVisible(true);
}

void PropElement::play() {
  if (!isVisible() || !game().hasBallInPlay()) return;
  setY(y() - kFallSpeed);
  const Plate& paddle = game().paddle();
  if (!meets(paddle) || y() <= 0.8f * paddle.height()) return;

  setVisible(false);
  if (kind_ == Drop::Rocket) {
    game().addRocket();
  } else {
    // This adds to the list of balls outside the loops that the paddle and bricks run over it;
    // growing it inside one could invalidate the iteration.
    game().AddBallToScene();
  }
}

BreakOutRocket::BreakOutRocket(MiniGameBreakOutScene& game) : BreakOutPiece(game, kRocket) {
  setPosition({game.paddle().x(), game.paddle().height() + height() / 2});
}

void BreakOutRocket::RocketProcess() {
  if (!flying_) return setX(game().paddle().x());
  setY(y() + kRocketSpeed);
  // Once removed, the rocket no longer counts as present, and another may drop.
  if (y() > game().court().top() + 0.1f * kMiniGameSizeDevice.height) removeFromParent();
}
