#pragma once

#include "engine/core/callback.h"
#include "engine/scene/sprite.h"

/// The record player at the bedside. It plays the lullaby in place of the game's music while sixteen notes
/// float up, and then gives the game's music back.
class MusicBox : public engine::Sprite {
 public:
  MusicBox(engine::Callback onNote, engine::Callback onSongEnded);

  /// Where a record lies on it.
  engine::Vec2 spindle() const { return size().at(77.0f / 156, 88.0f / 176); }
  /// Lowers the needle and starts the song. The record turns from then on.
  void play(engine::Node& record);
  /// For leaving the room: ends the song, and starts none again.
  void switchOff();

 private:
  void PlayMusicProcess();
  void addNote();
  void stopSong();
  void scheduleTaiJiaoSound();
  void scheduleBackSound();
  void onExit() override;

  engine::Callback onNote_;
  engine::Callback onSongEnded_;
  engine::Sprite* crank_ = nullptr;
  int notesShown_ = 0;
  bool switchedOff_ = false;
};
