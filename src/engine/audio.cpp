/*
 * Logs play calls and tracks a state per sound in a map. Play and fade create a missing entry,
 * while the other calls leave unknown sounds out of the map.
 */
#include "engine/audio.h"

namespace bonbonia {

void SilentAudio::play(int sound, int, bool loop) {
  played_.push_back(sound);
  SoundState& s = states_[sound];
  // A one-shot is never marked as playing. Volume is left alone, so a sound faded to 0.2 still
  // reports 0.2 when played again.
  s.playing = loop;
  s.paused = false;
  s.loop = loop;
}

void SilentAudio::stop(int sound) {
  if (auto it = states_.find(sound); it != states_.end()) it->second.playing = false;
}

void SilentAudio::pause(int sound) {
  // Only a playing sound can be paused, and it still counts as playing while paused.
  if (auto it = states_.find(sound); it != states_.end() && it->second.playing) {
    it->second.paused = true;
  }
}

void SilentAudio::resume(int sound) {
  if (auto it = states_.find(sound); it != states_.end()) it->second.paused = false;
}

void SilentAudio::stop_all() {
  for (auto& [sound, s] : states_) s.playing = false;
}

void SilentAudio::fade(int sound, double volume, int) {
  // No clock runs here: the fade is at its end at once.
  states_[sound].volume = volume;
}

bool SilentAudio::playing(int sound) const {
  return state(sound).playing;
}

SilentAudio::SoundState SilentAudio::state(int sound) const {
  const auto it = states_.find(sound);
  return it == states_.end() ? SoundState{} : it->second;
}

}  // namespace bonbonia
