/*
 * Plays music and effects by asset name through SDL_mixer, and keeps names and ids going when no
 * device opens. Device owns the audio subsystem, the mixer and both caches, and its presence is
 * checked before the mixer is used. Starting a sound first tells the listener, then takes the
 * sound from a cache that loads it once. Each channel remembers the id of its latest effect, which
 * is how one playing can be stopped later.
 */
#include "engine/services/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;

/// Sounds of one kind, loaded on first use. One that cannot be read is remembered as null.
template <class Sound, Sound* (*load)(const char*), void (*release)(Sound*)>
class SoundCache {
 public:
  Sound* get(const std::string& name) {
    auto [entry, isNew] = sounds_.try_emplace(name, nullptr, release);
    // A failed load stays in the map as null, so the file is not tried again until the cache is
    // cleared.
    if (isNew) entry->second.reset(load(files().fullPath(name).c_str()));
    if (!entry->second) files().reportUnusable(name);
    return entry->second.get();
  }
  void clear() { sounds_.clear(); }

 private:
  std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> sounds_;
};

int repeats(Playback playback) { return playback == Playback::Loop ? -1 : 0; }

}  // namespace

class Audio::Device {
 public:
  static std::unique_ptr<Device> open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
      // No Device exists yet whose destructor would undo the initialisation.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<Device>();
  }

  ~Device() {
    // The sounds must be freed while the mixer is still open; left to the members' own
    // destructors, that would happen after it closed.
    music.clear();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
  SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
  std::array<EffectId, kChannels> playing{};
};

Audio::Audio() : device_(Device::open()) {
  if (!device_) logDebug("No audio device: the game runs silent");
}

Audio::~Audio() = default;

/// Tells the listener, and says whether there is anything to hear it on.
bool Audio::announce(const std::string& name) {
  if (listener_) listener_(name);
  // Without a device nothing is loaded, so a missing file would otherwise go unreported.
  if (!device_ && !files().exists(name)) files().reportUnusable(name);
  return device_ != nullptr;
}

void Audio::preloadMusic(const std::string& name) {
  if (device_) device_->music.get(name);
}

void Audio::playMusic(const std::string& name, Playback playback) {
  stopMusic();
  currentMusic_ = name;
  // The current music keeps its name even when the game runs silent.
  if (!announce(name)) return;
  if (Mix_Music* music = device_->music.get(name)) Mix_PlayMusic(music, repeats(playback));
}

void Audio::stopMusic() {
  currentMusic_.clear();
  if (device_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
  if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  if (device_) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
  if (device_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void Audio::preloadEffect(const std::string& name) {
  if (device_) device_->effects.get(name);
}

EffectId Audio::playEffect(const std::string& name, Playback playback) {
  // Counting up first makes the ids start at 1, since 0 is `None`.
  const EffectId id{++effectsStarted_};
  if (!announce(name)) return id;
  if (Mix_Chunk* effect = device_->effects.get(name)) {
    // -1 asks for a free channel. When all 24 are busy the result is -1 and the effect is not
    // heard, though its id is still returned.
    const int channel = Mix_PlayChannel(-1, effect, repeats(playback));
    if (channel >= 0) device_->playing.at(channel) = id;
  }
  return id;
}

void Audio::stopEffect(EffectId id) {
  if (!device_) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    // A reused channel holds the newer id, so an old one cannot stop its successor.
    if (device_->playing.at(channel) == id) Mix_HaltChannel(channel);
  }
}

void Audio::stopAllEffects() {
  if (device_) Mix_HaltChannel(-1);
}

void Audio::setEffectsPaused(bool paused) {
  if (device_) (paused ? Mix_Pause : Mix_Resume)(-1);
}

}  // namespace engine
