/*
 * Builds the baby from pictures cut out of one sheet. Her setting picks a pose, a table of names,
 * places and z values, and initBody makes a child sprite of each entry, named for her look and
 * placed through sheetPoint. In the bath she has neither shadow nor diaper, so code that touches
 * those must allow for none. The hug is the one change of pictures made here after that.
 */
#include "hub/baby/baby.h"

#include "engine/engine.h"
#include "kit/app/layout.h"

using namespace engine;

namespace {

/// What differs from setting to setting. Places are top-left corners on the sheet.
struct Pose {
  const char* shadow = "ui_rwyy_2.png";
  int shadowZ = 1;
  const char* torso = "body_sleep_st";
  Vec2 torsoPlace{108, 300};
  const char* arms = "body_sleep_sb";
  const char* armsFrame = "_1";
  Vec2 armsPlace{100, 332};
  int armsZ = 4;
  int diaperZ = 1;
};

// Takes every default of Pose; the two poses below name only the fields in which they differ.
constexpr Pose kInCot;
constexpr Pose kAtClinic{.shadow = "ui_rwyy_1.png",
                         .torso = "body_st",
                         .arms = "body_sb",
                         .armsFrame = "",
                         .armsPlace = {93, 348},
                         .diaperZ = 2};
constexpr Pose kOnDayBed{.shadowZ = 0,
                         .torso = "body_st",
                         .torsoPlace = {109, 295},
                         .arms = "body_sb",
                         .armsFrame = "",
                         .armsPlace = {93, 343},
                         .armsZ = 2,
                         .diaperZ = 2};

constexpr Vec2 kHeadPlace{174, 58};
constexpr Vec2 kFacePlace{190, 192};
constexpr Vec2 kDiaperPlace{198, 503};
constexpr const char* kDiaper = "body_nb.png";
constexpr const char* kHuggingShadow = "ui_rwyy_.png";

const Pose& poseIn(Baby::Setting setting) {
  using enum Baby::Setting;
  if (setting == Clinic) return kAtClinic;
  // The bath, bedtime and the wardrobe all fall through to the cot's pose.
  return setting == Feeding || setting == Diaper ? kOnDayBed : kInCot;
}

}  // namespace

Baby::Baby(Setting setting, int look) : setting_(setting), look_(look) { initBody(); }

// Flips y, because the sheet counts down from its top and the node counts up: pixel row 0 lands at
// the full design height.
Vec2 Baby::sheetPoint(Vec2 pixel) { return {pixel.x * sizeScale, kSizeDevice.height - pixel.y * sizeScale}; }

Sprite* Baby::addPiece(const std::string& picture, Vec2 pixel, int z) {
  // The anchor {0, 1} is the top-left corner, to match places measured from the sheet's top left.
  return add(Sprite::create(picture), {.at = sheetPoint(pixel), .anchor = {0, 1}, .z = z});
}

void Baby::initBody() {
  const Pose& pose = poseIn(setting_);
  const bool isBathing = setting_ == Setting::Bath;
  if (!isBathing) shadow_ = addPiece(pose.shadow, {0, 0}, pose.shadowZ);
  // Look 1 has index 2 and the letter w, so in the cot this is body_sleep_stw.png, with the head
  // body_rl_3.png and the open face body_zc_zc_3.png.
  torso_ = addPiece(look_.limb(pose.torso), pose.torsoPlace, 1);
  head_ = addPiece(look_.head(), kHeadPlace, 1);
  face_ = addPiece(look_.face(Expression::Open), kFacePlace, 2);
  arms_ = addPiece(look_.limb(pose.arms, pose.armsFrame), pose.armsPlace, pose.armsZ);
  if (!isBathing) diaper_ = addPiece(kDiaper, kDiaperPlace, pose.diaperZ);

  // As part of the torso, a piece lies under whatever the room puts on her.
  if (isBathing) torso_->adopt(arms_, pose.armsZ);
  if (setting_ == Setting::Bedtime) torso_->adopt(diaper_, pose.diaperZ);
}

void Baby::playHugAnimation() {
  // Takes the cot's arms whatever her setting is, as the numbered frames carry that stem.
  const auto frame = [this](const char* ending) { return look_.limb(kInCot.arms, ending); };
  arms_->run(animate(0.2f, {frame("_1"), frame("_2"), frame("_3 2")}));
  // Waits for one frame, so the shadow changes just as the arms reach their second picture.
  run(sequence(delay(0.2f), call(this, &Baby::updateTexture)));
}

void Baby::updateTexture() {
  if (shadow_) shadow_->setPicture(kHuggingShadow);
}
