#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Names one playing of an effect. Stopping `None`, or an effect that has ended, does nothing.
enum class EffectId { None };

enum class Playback { Once, Loop };

/// One piece of background music and any number of effects, by asset name. Without an audio device, and for a
/// sound that cannot be read, everything works as usual but in silence.
class Audio {
 public:
  Audio();
  ~Audio();

  void preloadMusic(const std::string& name);
  void playMusic(const std::string& name, Playback playback = Playback::Loop);
  void stopMusic();
  void pauseMusic();
  /// Starts nothing when the music was stopped.
  void resumeMusic();
  /// From 0 to 1.
  void setMusicVolume(float volume);
  /// The music that was started and not stopped since; empty when there is none.
  const std::string& currentMusic() const { return currentMusic_; }

  void preloadEffect(const std::string& name);
  EffectId playEffect(const std::string& name, Playback playback = Playback::Once);
  void stopEffect(EffectId id);
  void stopAllEffects();
  /// Holds every effect where it is, or lets them all go on.
  void setEffectsPaused(bool paused);

  /// Hears the name of every music and effect that is started.
  void setListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

 private:
  class Device;

  bool announce(const std::string& name);

  std::unique_ptr<Device> device_;  // none when there is no audio device
  std::string currentMusic_;
  int effectsStarted_ = 0;
  std::function<void(const std::string&)> listener_;
};

Audio& audio();

}  // namespace engine
