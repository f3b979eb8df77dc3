/*
 * Swaps the game's music for a lullaby while notes rise, then swaps it back. play() starts two
 * timers, one for the notes and one for the lullaby after a pause. The last note, or switchOff(),
 * leads to stopSong(), which cancels both and sets a third timer to bring the game's music back.
 */
#include "care/bedtime/music_box.h"

#include "engine/engine.h"
#include "kit/app/layout.h"
#include "kit/app/shared_service.h"
#include "kit/app/sounds.h"

using namespace engine;

namespace {

constexpr const char* kBox = "sleep_tool_yyh_3.png";
constexpr const char* kCrank = "sleep_tool_yyh_1.png";
constexpr const char* kLullaby = "taijiao.mp3";

constexpr int kNotesInSong = 16;
/// The silence between one piece of music and the next.
constexpr float kPauseSeconds = 0.5f;

float randomSign() { return roll(101) < 50 ? 1 : -1; }

}  // namespace

MusicBox::MusicBox(Callback onNote, Callback onSongEnded)
    : Sprite(kBox), onNote_(std::move(onNote)), onSongEnded_(std::move(onSongEnded)) {
  crank_ = add(Sprite::create(kCrank), {.at = size().at(132.0f / 156, 156.0f / 176), .rotation = 60, .z = 2});
}

void MusicBox::play(Node& record) {
  if (switchedOff_) return;
  crank_->run(rotateTo(0.3f, 0));
  record.run(sequence(delay(0.3f), forever(rotateBy(5, 360))));
  // One interval is drawn for the whole song: 0.3 to 0.6 seconds, so sixteen notes take roughly 5
  // to 10.
  schedule(&MusicBox::PlayMusicProcess, static_cast<float>(roll(4) + 3) / 10);
  audio().stopMusic();
  scheduleOnce(&MusicBox::scheduleTaiJiaoSound, kPauseSeconds);
}

void MusicBox::PlayMusicProcess() {
  addNote();
  onNote_();
  if (++notesShown_ < kNotesInSong) return;
  stopSong();
  onSongEnded_();
}

void MusicBox::addNote() {
  Sprite* note = add(Sprite::create(format("sleep_tool_music_%d.png", roll(4) + 1)),
                     {.at = pixels(70, 280), .scale = 0.1f, .opacity = 0, .z = 2});
  const auto across = static_cast<float>(roll(31) + 30);
  const auto up = static_cast<float>(roll(61) + 20);
  const Vec2 signs{randomSign(), randomSign()};
  note->run(
      sequence(spawn(moveBy(0.5f, pixels(signs.x * across, signs.y * up)), scaleTo(0.5f, 1), fadeIn(0.5f)),
               fadeOut(0.5f)));
}

void MusicBox::switchOff() {
  // play() checks this, so a record that lands afterwards starts nothing.
  switchedOff_ = true;
  stopSong();
}

void MusicBox::stopSong() {
  unschedule(&MusicBox::PlayMusicProcess);
  // switchOff() can come within the first pause, when the lullaby is still due and would start
  // after the stop.
  unschedule(&MusicBox::scheduleTaiJiaoSound);
  audio().stopMusic();
  // It repeats because scheduleBackSound() cancels it only once the music has started: with the
  // switch off it keeps looking, and the music returns when the switch is turned on.
  schedule(&MusicBox::scheduleBackSound, kPauseSeconds);
}

/// It plays whatever the music switch says.
void MusicBox::scheduleTaiJiaoSound() { audio().playMusic(kLullaby); }

void MusicBox::scheduleBackSound() {
  if (!GameSharedService::getGameInstance()->musicOn) return;
  audio().playMusic(sounds::kGameMusic);
  unschedule(&MusicBox::scheduleBackSound);
}

/// A timer stands still off the stage, so the pause must not outlast the room.
void MusicBox::onExit() {
  if (isScheduled(&MusicBox::scheduleBackSound)) scheduleBackSound();
}
