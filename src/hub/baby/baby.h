#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/sprite.h"
#include "engine/services/audio.h"
#include "hub/baby/baby_look.h"

/// The baby lying on her back, as the five rooms and the wardrobe show her: her pieces, and all that her face
/// and voice do.
///
/// The node's space is the design area, and scenes add to it whatever they put on her. She is still until
/// told otherwise. Her timers and animations are her own, so they go wherever she goes and never call a
/// scene.
class Baby : public engine::Node {
 public:
  /// Decides her pose, what she wears, and the small differences in her moods.
  enum class Setting { Clinic, Feeding, Diaper, Bath, Bedtime, DressUp };

  Baby(Setting setting, int look);
  static Baby* create(Setting setting, int look) { return engine::make<Baby>(setting, look); }

  /// The place in her space of a pixel of the 640 × 960 sheet from which her pictures are cut; y runs down
  /// it.
  static engine::Vec2 sheetPoint(engine::Vec2 pixel);
  /// Lays a picture on her with its top-left corner at that pixel of the sheet.
  engine::Sprite* addPiece(const std::string& picture, engine::Vec2 pixel, int z);

  // The pieces, each anchored at its top-left corner.

  engine::Sprite* torso() const { return torso_; }
  engine::Sprite* arms() const { return arms_; }
  engine::Sprite* head() const { return head_; }
  /// Eyes and mouth together.
  engine::Sprite* face() const { return face_; }
  /// None in the bath, or once a scene has removed it.
  engine::Sprite* diaper() const { return diaper_; }

  /// Starts the blinking that her setting opens with.
  void startBlinking();
  /// Ends every mood and sound, and leaves her looking out with open eyes.
  void keepStill();
  /// Silences the laugh and its repeats; the face stays as it is.
  void stopLaughing();

  /// Cries, with tears, until told to stop; then she blinks again.
  void playCryAnimation();
  void stopCryAnimation();

  // In the clinic, the bath and at bedtime she blinks at an even pace.

  /// Closes her eyes until `updateLookAnimation`.
  void playBiYan();
  /// Laughs once, or until `updateLookAnimation`. Does nothing while she is laughing.
  void playSmile(bool repeat);
  /// Back to blinking.
  void updateLookAnimation();
  void playSuckAnimation();
  /// Folds her arms around the teddy, which their last picture shows.
  void playHugAnimation();

  // While fed or changed she draws a new pause after each blink.

  /// Laughs for two seconds, or until `stopLaughing` and `updateWomanAnimation`.
  void playSmileAnimation(bool repeat);
  /// Back to blinking.
  void updateWomanAnimation();
  /// Drinks until `updateWomanAnimation`.
  void playEatAnimation();
  void playTalkAnimation();
  void playPainAnimation();

  // In the wardrobe a blink or a laugh always plays to its end.

  void playSmileAnimation();

 private:
  void initBody();
  void updateTexture();

  void playZhaYanAnimation();
  void updateLook();
  void playBlinkAnimation();
  void playBodyNictationAnimation();
  void setAnimationTrueOrFalse();
  void stopBlinking();

  void laugh(bool repeat);
  void playlaughSound();
  void scheduleSmileSound();
  void playCrySound();
  void yanLeiAnimation();
  void scheduleYanleiAction();
  void dryTears();

  void showFace(Expression expression);
  void playOnFace(engine::ActionPtr animation);
  engine::ActionPtr faces(float secondsEach, const std::vector<Expression>& expressions) const;
  engine::ActionPtr slowBlink() const;

  Setting setting_;
  BabyLook look_;
  engine::Sprite* shadow_ = nullptr;
  engine::Sprite* torso_ = nullptr;
  engine::Sprite* arms_ = nullptr;
  engine::Sprite* head_ = nullptr;
  engine::Sprite* face_ = nullptr;
  engine::Weak<engine::Sprite> diaper_;
  engine::Sprite* tears_ = nullptr;
  bool faceIsBusy_ = false;
  engine::EffectId laughSound_ = engine::EffectId::None;
  engine::EffectId crySound_ = engine::EffectId::None;
};
