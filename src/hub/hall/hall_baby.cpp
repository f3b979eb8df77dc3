// The baby in the hall: she hops in, names the room in a speech bubble, blinks, chatters and hops off.

#include "engine/engine.h"
#include "hub/hall/hall_scene.h"
#include "hub/hall/room_introduction.h"
#include "kit/app/layout.h"

using namespace engine;

namespace {

enum class Eyes { Open = 1, HalfClosed, Closed };
enum class Mouth { Rest = 1, Coo, Grin, Oh };

constexpr const char* kBubble = "ui_tskt.png";
constexpr const char* kBubbleWords = "ui_tskt_wz.png";
constexpr float kFrameSeconds = 0.1f;

// Each look has three eye pictures in a row, in the order of the enum: look 2 with closed eyes is
// 3 * 1 + 3, body_ryj_6.png.
Picture pictureOf(int look, Eyes eyes) {
  return format("body_ryj_%d.png", 3 * (look - 1) + static_cast<int>(eyes));
}
// Four pictures per look here: look 3 with a grin is 4 * 2 + 3, body_rzb_11.png.
Picture pictureOf(int look, Mouth mouth) {
  return format("body_rzb_%d.png", 4 * (look - 1) + static_cast<int>(mouth));
}

template <class... Frames>
ActionPtr play(int look, Frames... frames) {
  return animate(kFrameSeconds, {pictureOf(look, frames)...});
}

/// Lays a piece on the body, by the distance in pixels between their top left corners.
Sprite* addFeature(Node& body, Picture picture, float right, float down, int z = 0) {
  // Heights count upwards from the bottom, hence the minus sign before the distance down.
  return body.add(Sprite::create(std::move(picture)),
                  {.at = body.size().at(0, 1) + pixels(right, -down), .anchor = {0, 1}, .z = z});
}

// The target height is the one initPeople starts her at, so she ends each trip on the same level.
ActionPtr hopTo(float x, const Node& body) {
  return jumpTo(2.0f, {x, 0.3f * body.height()}, -10 * sizeScale, 4);
}

}  // namespace

void LX_HallScene::initPeople(Node& layer) {
  body_ = Sprite::create(format("body_rbody_%d.png", look_));
  // Her middle starts half a width left of the edge, so she is just out of sight: at a width of
  // 200 she spans -200 to 0.
  layer.add(body_, {.at = body_->size().at(-0.5f, 0.3f), .anchor = {0.5f, 0}, .z = 2});
  addFeature(*body_, format("body_rtf_%d.png", look_), 100, 12, 2);
  Sprite* eyes = addFeature(*body_, pictureOf(look_, Eyes::Open), 158, 100);
  mouth_ = addFeature(*body_, pictureOf(look_, Mouth::Rest), 176, 152);

  using enum Eyes;
  // Drawn once, so she blinks at a steady pace during this visit.
  const auto pause = static_cast<float>(roll(3) + 2);
  eyes->run(forever(sequence(play(look_, Open, HalfClosed, Closed, HalfClosed, Open), delay(pause))));
}

void LX_HallScene::peopleEnterScene() {
  body_->run(
      sequence(hopTo(kSizeDevice.width / 2, *body_), call(this, &LX_HallScene::peopleEnterSceneEndCallback)));
}

// The hop outlasts the constructor, so the wardrobe button, which is made after the hop is
// started, exists by now.
void LX_HallScene::peopleEnterSceneEndCallback() {
  initWord();
  lightDoor();
  wardrobe_->setVisible(true);
}

void LX_HallScene::initWord() {
  // The anchor near the top left corner is the point from which the bubble grows.
  bubble_ = body_->add(Sprite::create(kBubble),
                       {.at = pixels(256, 322), .anchor = {0.18f, 1}, .scale = 0.2f, .opacity = 0, .z = 100});
  const auto say = [this](const Picture& picture, float y) {
    bubble_->add(Sprite::create(picture), {.at = {bubble_->width() / 2, y * sizeScale}});
  };
  say(format("ui_ts_%d.png", room_), 92);
  say(kBubbleWords, 42);
  say(format("ui_tskt_wz_%d.png", room_), 22);

  bubble_->run(sequence(delay(0.2f), spawn(fadeIn(0.3f), scaleTo(0.3f, 1.0f)),
                        call(this, &LX_HallScene::wordActionCallback)));
  // She starts talking while the bubble is still opening.
  wordZuiAction();
}

// The arrows wait until the bubble is at full size, and only then does it begin to pulse.
void LX_HallScene::wordActionCallback() {
  bubble_->run(forever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1.0f))));
  go_->setVisible(true);
  back_->setVisible(true);
  goArrow_->setVisible(true);
  updateLevelUpArrow();
  schedule(&LX_HallScene::wordZuiAction, static_cast<float>(roll(4) + 3));
}

void LX_HallScene::wordZuiAction() {
  using enum Mouth;
  // Stops a chatter that may still be running, as two at once would fight over the mouth's
  // picture. One round takes 0.3 + 0.3 + 1.0 + 0.1 = 1.7 s.
  mouth_->stopActions();
  mouth_->run(sequence(delay(0.3f), play(look_, Rest, Coo, Oh), repeat(5, play(look_, Grin, Coo)),
                       play(look_, Rest)));
}

// Needs the bubble from initWord, so it can't come before she has arrived.
void LX_HallScene::peopleInDoorScene() {
  bubble_->removeFromParent();
  mouth_->setPicture(pictureOf(look_, Mouth::Rest));
  // Half a body beyond the window's real width takes her fully out of sight, even where the window
  // is wider than the design.
  body_->run(sequence(hopTo(windowSize().width + body_->width() / 2, *body_),
                      call(this, &LX_HallScene::peopleInDoorSceneEndCallback)));
}

void LX_HallScene::peopleInDoorSceneEndCallback() {
  director().replaceScene(LX_SelectLevelTipLayer::scene(room_), kSceneFade);
}
